// Paths and bytes of the staged asset files.
#pragma once

#include <string>
#include <vector>

// The staged program folder (VELMORA_STAGE), with a trailing backslash.
std::string stageDir();
// The whole file, or an empty vector when it cannot be read.
std::vector<unsigned char> readFile(const std::string& path);
