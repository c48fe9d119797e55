// Suites and tools that lay out a program folder of their own from the staged one.
#pragma once

#include <windows.h>

#include <filesystem>

// Copies a file, or a folder with its files, over what is there.
inline bool CopyOver(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code error;
  if (!std::filesystem::is_directory(from, error)) return CopyFileA(from.string().c_str(), to.string().c_str(), FALSE) != 0;
  std::filesystem::create_directories(to, error);
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(from, error))
    if (!CopyOver(entry.path(), to / entry.path().filename())) return false;
  return !error;
}
