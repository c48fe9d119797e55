// What the window frame would do on a borderless window: dragging by the background,
// cycling the pages, the hidden way into the setting dialog, the core-clock buttons and the
// autostart switch.
#include "Binding.h"
#include "SystemCalls.h"
#include "UMainForm.h"
#include "USetingDialogform.h"

namespace {

constexpr WPARAM kMoveByCaption = 0xF012;  // SC_MOVE with the caption bar grabbed
const char* const kRunValue = "Velmora";

}  // namespace

// Sent to our own window, as if its caption bar had been grabbed.
void TMainForm::MainFormImageMouseDown(TObject* /*Sender*/, TMouseButton Button, TShiftState /*Shift*/,
                                       int /*X*/, int /*Y*/) {
  if (Button != mbLeft) return;
  ReleaseCapture();
  SendMessageA(Handle(), WM_SYSCOMMAND, kMoveByCaption, 0);
  Application->ProcessMessages();
}

// An editor left open on the page being left is closed, its entry dropped.
void TMainForm::NextPageSpeedButtonClick(TObject* /*Sender*/) {
  switch (Notebook->PageIndex()) {
    case 0:
      Notebook->SetPageIndex(1);
      break;
    case 1:
      Notebook->SetPageIndex(2);
      HidePage2Edits();
      break;
    case 2:
      Notebook->SetPageIndex(0);
      HidePage3Edits();
      break;
    default:
      break;
  }
}

// Ctrl+Alt+Shift and a left click on the logo: the only way to the setting dialog.
void TMainForm::LogoImageMouseUp(TObject* /*Sender*/, TMouseButton Button, TShiftState Shift, int /*X*/,
                                 int /*Y*/) {
  if (Button == mbLeft && Shift.Contains(ssShift) && Shift.Contains(ssAlt) && Shift.Contains(ssCtrl))
    SettingDialogForm->Show();
}

void TMainForm::CoreClockAddVelmoraBitBtnClick(TObject* /*Sender*/) { SetCoreVID(1); }
void TMainForm::CoreClockSubVelmoraBitBtnClick(TObject* /*Sender*/) { SetCoreVID(0); }

// Our library has no "SetVID": with it loaded, every click ends in the operation's message.
void TMainForm::SetCoreVID(int direction) {
  LibOperation op(LibOp::CoreClock);
  op.Call(lib::SetVID, direction);
  op.End();
}

void TMainForm::UpdateStartUpButton() {
  SystemCalls& system = CurrentSystemCalls();
  TRegistry registry(KEY_READ);
  registry.SetRootKey(system.RunKeyRoot());
  registry.OpenKeyReadOnly(system.RunKeyPath());
  ShowStartUpGlyph(registry.ValueExists(kRunValue));
}

// The glyph follows what the key holds afterwards, also when the write or the delete failed.
void TMainForm::StartUpSpeedButtonClick(TObject* /*Sender*/) {
  SystemCalls& system = CurrentSystemCalls();
  TRegistry registry(KEY_QUERY_VALUE | KEY_SET_VALUE);
  registry.SetRootKey(system.RunKeyRoot());
  registry.OpenKey(system.RunKeyPath(), false);
  try {
    if (registry.ValueExists(kRunValue)) registry.DeleteValue(kRunValue);
    else registry.WriteString(kRunValue, String("\"") + Application->ExeName() + "\"");
  } catch (...) {
    ShowStartUpGlyph(registry.ValueExists(kRunValue));
    throw;
  }
  ShowStartUpGlyph(registry.ValueExists(kRunValue));
}

// Image 1 of the list when the program starts with Windows, image 0 when it does not.
void TMainForm::ShowStartUpGlyph(bool on) {
  if (!StartUpGlyph) StartUpGlyph = new TBitmap;
  ImageList->GetBitmap(on ? 1 : 0, StartUpGlyph);
  StartUpSpeedButton->SetGlyph(StartUpGlyph);
  StartUpSpeedButton->SetHint("");
}
