// For suites that create the real main window: let its messages and timers run, and end it as
// the tray menu's close does without ending the suite's own message loop.
#pragma once

#include "UMainForm.h"
#include "support/Pump.h"

inline void CloseMainWindow() {
  if (!MainForm) return;
  TCloseAction action = caFree;
  MainForm->FormClose(MainForm, action);
  MainForm->Free();
  MainForm = nullptr;
}
