// For suites that create the real main window: let its messages and timers run, and end it as
// the tray menu's close does without ending the suite's own message loop.
#pragma once

#include "UMainForm.h"

inline void PumpMessages(DWORD ms) {
  DWORD start = GetTickCount();
  do {
    Application->ProcessMessages();
    Sleep(5);
  } while (GetTickCount() - start < ms);
}

inline void CloseMainWindow() {
  if (!MainForm) return;
  TCloseAction action = caFree;
  MainForm->FormClose(MainForm, action);
  MainForm->Free();
  MainForm = nullptr;
}
