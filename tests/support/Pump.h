// GUI suites: let the message loop run (messages, timers, painting) for a while.
#pragma once

#include <vcl/vcl.h>

inline void Pump(DWORD ms) {
  DWORD start = GetTickCount();
  do {
    Application->ProcessMessages();
    Sleep(5);
  } while (GetTickCount() - start < ms);
}
