// Velmora.dll's entry: gathers what the load needs from Windows and runs the core.
#include <string.h>

#include "HwLib.h"

namespace {

DWORD PlatformId() {
  OSVERSIONINFOEXA version = {};
  version.dwOSVersionInfoSize = sizeof version;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  BOOL known = GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&version));
#pragma GCC diagnostic pop
  return known ? version.dwPlatformId : 0;  // unknown counts as not NT
}

// The folder of this DLL, not the current directory: a caller with another current
// directory must not make the library install some other kernel driver. Empty when it
// cannot be learned; the load then fails.
void ModuleFolder(HINSTANCE instance, char* folder, DWORD size) {
  DWORD n = GetModuleFileNameA(instance, folder, size);
  char* slash = n > 0 && n < size ? strrchr(folder, '\\') : nullptr;
  if (slash) {
    *slash = '\0';
  } else {
    folder[0] = '\0';
  }
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  char folder[1024] = {};
  if (reason == DLL_PROCESS_ATTACH) ModuleFolder(instance, folder, sizeof folder);
  return hwlib::LibraryEntry(reason, PlatformId(), folder);
}
