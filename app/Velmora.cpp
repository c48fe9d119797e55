// Program entry: one instance, its four windows, then the message loop.
#include <vcl/vcl.h>

#include "UAboutForm.h"
#include "UMainForm.h"
#include "USaveLoadForm.h"
#include "USetingDialogform.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // A running instance is found also while hidden in the tray; it restores itself when
  // minimised. A busy first instance must not hang the second start.
  if (HWND running = FindWindowA("TMainForm", "Velmora")) {
    DWORD_PTR ignored;
    SendMessageTimeoutA(running, WM_SIZE, 0, 0, SMTO_NORMAL, 5000, &ignored);
    return 0;
  }
  try {
    Application->Initialize();
    Application->SetTitle("Velmora");
    Application->CreateForm(&MainForm);
    Application->CreateForm(&SettingDialogForm);
    Application->CreateForm(&SaveLoadForm);
    Application->CreateForm(&AboutForm);
    // A start that already asked to end (no library) ends without showing the window.
    MSG quit;
    if (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE)) Application->ProcessMessages();
    Application->Run();
  } catch (...) {
    Application->HandleException(nullptr);
  }
  return 0;
}
