// Suites of the settings copy: a file's write time set back, so the copy trusts its stamp (a file
// written within the last two seconds is always read again).
#pragma once

#include <windows.h>

// Sets the file's write time `seconds` before now; false when the file cannot be opened.
inline bool AgeFile(const char* path, int seconds) {
  HANDLE h = CreateFileA(path, FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  ULARGE_INTEGER t;
  t.LowPart = now.dwLowDateTime;
  t.HighPart = now.dwHighDateTime;
  t.QuadPart -= static_cast<ULONGLONG>(seconds) * 10000000ULL;
  FILETIME then{t.LowPart, t.HighPart};
  const bool ok = SetFileTime(h, nullptr, nullptr, &then) != 0;
  CloseHandle(h);
  return ok;
}
