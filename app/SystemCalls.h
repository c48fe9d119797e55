// The program's calls out to the system that no test may make for real: the shutdown,
// the notification-area icon, the cursor position and the autostart key. Production uses
// Windows; the suites put recorders in their place.
#pragma once

#include <windows.h>

#include <shellapi.h>

class SystemCalls {
 public:
  virtual ~SystemCalls() = default;

  // --- Shutdown (the case-open warning) ---
  // Each answers as the Windows call does, with the last error set on failure.
  virtual BOOL OpenToken(HANDLE process, DWORD access, HANDLE* token) = 0;
  virtual BOOL LookupPrivilege(const char* system, const char* name, LUID* luid) = 0;
  virtual BOOL AdjustPrivileges(HANDLE token, TOKEN_PRIVILEGES* state) = 0;
  virtual BOOL ShutDownSystem(UINT flags, DWORD reason) = 0;

  // --- Notification area, cursor and autostart (the window chrome) ---
  // The shell's notify-icon call: NIM_ADD, NIM_MODIFY or NIM_DELETE; true when accepted.
  virtual bool NotifyIcon(DWORD action, NOTIFYICONDATAA* data) = 0;
  // The mouse cursor in screen coordinates; false when it cannot be read.
  virtual bool CursorPos(POINT* point) = 0;
  // Where the autostart value lives: a root key and a path below it (leading backslash).
  virtual HKEY RunKeyRoot() = 0;
  virtual const char* RunKeyPath() = 0;

};

// The calls in use: Windows' own until a test replaces them.
SystemCalls& CurrentSystemCalls();
// A test's replacement, kept by the caller; nullptr brings Windows' own back.
void SetSystemCalls(SystemCalls* calls);
