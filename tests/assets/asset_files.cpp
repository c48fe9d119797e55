/*
 * Finds the staged folder from VELMORA_STAGE, or the current directory, ending in a backslash, and
 * reads a whole file as raw bytes.
 */
#include "asset_files.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

std::string stageDir() {
    const char* s = std::getenv("VELMORA_STAGE");
    std::string dir = s ? s : ".";
    if (dir.back() != '\\') dir += '\\';
    return dir;
}

std::vector<unsigned char> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
