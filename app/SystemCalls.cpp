#include "SystemCalls.h"

namespace {

class WindowsSystemCalls : public SystemCalls {
 public:
  // --- Shutdown ---


  // --- Notification area, cursor and autostart ---
  bool NotifyIcon(DWORD action, NOTIFYICONDATAA* data) override { return Shell_NotifyIconA(action, data) != FALSE; }
  bool CursorPos(POINT* point) override { return GetCursorPos(point) != FALSE; }
  HKEY RunKeyRoot() override { return HKEY_LOCAL_MACHINE; }
  const char* RunKeyPath() override { return "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run"; }

};

WindowsSystemCalls production;
SystemCalls* current = &production;

}  // namespace

SystemCalls& CurrentSystemCalls() { return *current; }

void SetSystemCalls(SystemCalls* calls) { current = calls ? calls : &production; }
