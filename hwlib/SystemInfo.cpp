// The two system queries: the CPU clock as Windows recorded it, and the installed memory.
#include <windows.h>

#include "Exports.h"

extern "C" {

int __cdecl Get_CPU_Speed(void) {
  HKEY key;
  if (RegOpenKeyA(HKEY_LOCAL_MACHINE, "HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0", &key) != ERROR_SUCCESS) {
    return 0;
  }
  DWORD mhz = 0, type = 0, size = sizeof mhz;
  LONG rc = RegQueryValueExA(key, "~MHz", nullptr, &type, reinterpret_cast<BYTE*>(&mhz), &size);
  RegCloseKey(key);
  return rc == ERROR_SUCCESS && type == REG_DWORD && size == sizeof mhz ? static_cast<int>(mhz) : 0;
}

int __cdecl Get_RAM_Size(void) {
  MEMORYSTATUSEX status = {};
  status.dwLength = sizeof status;
  if (!GlobalMemoryStatusEx(&status)) return 0;
  return static_cast<int>(static_cast<uint32_t>(status.ullTotalPhys >> 20));
}

}  // extern "C"
