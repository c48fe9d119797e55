// Program entry: the main window, then the message loop.
#include <vcl/vcl.h>

#include "UMainForm.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  try {
    Application->Initialize();
    Application->SetTitle("Velmora");
    Application->CreateForm(&MainForm);
    Application->Run();
  } catch (...) {
    Application->HandleException(nullptr);
  }
  return 0;
}
