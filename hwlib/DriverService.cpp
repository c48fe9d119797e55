// The driver service around the service control manager, and the load and unload sequences.
#include <stdio.h>
#include <string.h>

#include "HwLib.h"
#include "Seams.h"

namespace {

constexpr DWORD kPlatformNt = VER_PLATFORM_WIN32_NT;
constexpr size_t kPathBuffer = 256;
// A service deleted by the previous unload can linger "marked for delete" until the
// driver has gone; the next load waits for it up to this long.
constexpr int kDeleteWaitSteps = 30;
constexpr DWORD kDeleteWaitStepMs = 100;

DWORD g_platformId;
char g_folder[1024];

hwlib::ServiceManager& Services() { return *hwlib::CurrentSeams().services; }

// Opens the manager and the service, runs `action` on it, closes both: 1 done, 0 failed.
template <class Action>
int WithService(const char* name, Action action) {
  SC_HANDLE manager = Services().OpenManager();
  if (!manager) return 0;
  int done = 0;
  if (SC_HANDLE service = Services().Open(manager, name)) {
    done = action(service) ? 1 : 0;
    Services().Close(service);
  }
  Services().Close(manager);
  return done;
}

}  // namespace

int InstallDriverService(const char* name, const char* path) {
  SC_HANDLE manager = Services().OpenManager();
  if (!manager) return 0;
  int done = 0;
  for (int step = 0;; ++step) {
    if (SC_HANDLE service = Services().CreateDriverService(manager, name, path)) {
      Services().Close(service);
      done = 1;
      break;
    }
    DWORD error = Services().LastError();
    if (error == ERROR_SERVICE_EXISTS) {
      done = 1;
      break;
    }
    if (error != ERROR_SERVICE_MARKED_FOR_DELETE || step == kDeleteWaitSteps) break;
    hwlib::CurrentSeams().sleeper->Sleep(kDeleteWaitStepMs);
  }
  Services().Close(manager);
  return done;
}

int StartDriverService(const char* name) {
  return WithService(name, [](SC_HANDLE s) { return Services().Start(s); });
}

int StopDriverService(const char* name) {
  return WithService(name, [](SC_HANDLE s) { return Services().Stop(s); });
}

int RemoveDriverService(const char* name) {
  return WithService(name, [](SC_HANDLE s) { return Services().Delete(s); });
}

void ShutdownDriver() {
  if (hDevice != INVALID_HANDLE_VALUE) {
    hwlib::CurrentSeams().transport->Close(hDevice);
    hDevice = INVALID_HANDLE_VALUE;
  }
  if (g_platformId == kPlatformNt) {
    StopDriverService(harlox::kServiceName);
    RemoveDriverService(harlox::kServiceName);
  }
}

namespace hwlib {

void SetLibraryFolder(const char* folder) { snprintf(g_folder, sizeof g_folder, "%s", folder); }

bool LibraryFile(const char* relative, char* path, size_t size) {
  // Without its own folder the library would look at the root of the current drive.
  if (!g_folder[0]) {
    DebugTrace("Cannot learn the library's folder to find %s", relative);
    return false;
  }
  if (snprintf(path, size, "%s\\%s", g_folder, relative) >= static_cast<int>(size)) {
    DebugTrace("Path too long: %s\\%s", g_folder, relative);
    return false;
  }
  return true;
}

namespace {

bool LoadSequence() {
  if (g_platformId != kPlatformNt) {
    DebugTrace("Not support Windows 98");
    return false;
  }
  // A service left by an earlier run goes first.
  StopDriverService(harlox::kServiceName);
  RemoveDriverService(harlox::kServiceName);
  char path[kPathBuffer] = {};
  if (!LibraryFile("Harlox.SYS", path, sizeof path)) return false;
  if (!InstallDriverService(harlox::kServiceName, path)) {
    DebugTrace("Cann't install Driver");
    return false;
  }
  if (!StartDriverService(harlox::kServiceName)) {
    DebugTrace("Cann't start Driver");
    return false;
  }
  hDevice = CurrentSeams().transport->Open("\\\\.\\Harlox");
  DebugTrace("CreateFile hDevice=0x%x", static_cast<unsigned>(reinterpret_cast<uintptr_t>(hDevice)));
  if (hDevice == INVALID_HANDLE_VALUE) {
    DebugTrace("Open device driver FAIL  444");
    return false;
  }
  if (!LPCInitialSetting()) {
    DebugTrace("LPCInitialSetting False!!!");
    ShutdownDriver();
    return false;
  }
  return true;
}

}  // namespace

BOOL LibraryEntry(DWORD reason, DWORD platformId, const char* folder) {
  g_platformId = platformId;
  switch (reason) {
    case DLL_PROCESS_ATTACH:
      Port_Command = PORT_COMMAND{};
      BaseAddress = 0;
      IOData = IOData_t{};
      hDevice = INVALID_HANDLE_VALUE;
      SetLibraryFolder(folder ? folder : "");
      if (LoadSequence()) return TRUE;
      // A failed load leaves no open device and no installed service behind.
      ShutdownDriver();
      return FALSE;
    case DLL_PROCESS_DETACH:
      ShutdownDriver();
      return TRUE;
    default:
      return TRUE;
  }
}

}  // namespace hwlib
