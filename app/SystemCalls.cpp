/*
 * Each virtual call is forwarded unchanged to the matching Windows function. A file-scope instance
 * is the default. SetSystemCalls swaps the pointer that CurrentSystemCalls hands out, and falls
 * back to that instance when given nullptr.
 */
#include "SystemCalls.h"

namespace {

class WindowsSystemCalls : public SystemCalls {
 public:
  // --- Shutdown ---
  BOOL OpenToken(HANDLE process, DWORD access, HANDLE* token) override {
    return ::OpenProcessToken(process, access, token);
  }
  BOOL LookupPrivilege(const char* system, const char* name, LUID* luid) override {
    return ::LookupPrivilegeValueA(system, name, luid);
  }
  BOOL AdjustPrivileges(HANDLE token, TOKEN_PRIVILEGES* state) override {
    // FALSE leaves the other privileges as they are; a zero length and null outputs mean the
    // previous state is not returned.
    return ::AdjustTokenPrivileges(token, FALSE, state, 0, nullptr, nullptr);
  }
  BOOL ShutDownSystem(UINT flags, DWORD reason) override { return ::ExitWindowsEx(flags, reason); }

  // --- Notification area, cursor and autostart ---
  bool NotifyIcon(DWORD action, NOTIFYICONDATAA* data) override { return Shell_NotifyIconA(action, data) != FALSE; }
  bool CursorPos(POINT* point) override { return GetCursorPos(point) != FALSE; }
  // The Run key under HKEY_LOCAL_MACHINE applies to every user of the machine.
  HKEY RunKeyRoot() override { return HKEY_LOCAL_MACHINE; }
  const char* RunKeyPath() override { return "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run"; }

};

WindowsSystemCalls production;
SystemCalls* current = &production;

}  // namespace

SystemCalls& CurrentSystemCalls() { return *current; }

void SetSystemCalls(SystemCalls* calls) { current = calls ? calls : &production; }
