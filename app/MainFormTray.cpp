// The main window in the notification area: hiding into it, its icon and pop-up menu,
// minimising, and the power broadcasts around a suspend.
#include <cstring>

#include "Binding.h"
#include "SharedRecords.h"
#include "SystemCalls.h"
#include "UMainForm.h"

namespace {

constexpr UINT kTrayIconId = 1006;
constexpr DWORD kTrayActions[] = {NIM_ADD, NIM_MODIFY, NIM_DELETE};

// The shell-5 layout of the ANSI record, whatever the headers' newest layout is.
constexpr DWORD kTrayRecordSize = NOTIFYICONDATAA_V2_SIZE;
#ifndef _WIN64
static_assert(kTrayRecordSize == 488, "the 32-bit shell expects the 488-byte icon record");
#endif

// The shell's broadcast after Explorer restarts, 0 when it cannot be registered.
UINT TaskbarCreatedMessage() {
  static const UINT message = RegisterWindowMessageA("TaskbarCreated");
  return message;
}

// The program runs elevated; the shell does not, and its broadcast reaches this window only
// when the window lets it through. Looked up by name: older systems have no such filter.
void LetTaskbarCreatedThrough(HWND window) {
  using Filter = BOOL(WINAPI*)(HWND, UINT, DWORD, void*);
  static const Filter filter = reinterpret_cast<Filter>(
      reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleA("user32.dll"), "ChangeWindowMessageFilterEx")));
  if (filter && TaskbarCreatedMessage() != 0) filter(window, TaskbarCreatedMessage(), MSGFLT_ALLOW, nullptr);
}

}  // namespace

// The window hides only when the shell holds an icon to bring it back by; otherwise it goes
// to the taskbar, so it is never out of reach.
void TMainForm::MainFormCloseVelmoraBitBtnClick(TObject* /*Sender*/) {
  bool added = SetTrayIcon(0);
  bool modified = SetTrayIcon(1);
  if (added || modified) Hide();
  else Application->Minimize();
}

void TMainForm::MainFormMinVelmoraBitBtnClick(TObject* /*Sender*/) { Application->Minimize(); }

void TMainForm::Show_VelmoraClick(TObject* /*Sender*/) { Show(); }

// The main window's close ends the program.
void TMainForm::Close_VelmoraClick(TObject* /*Sender*/) { Close(); }

bool TMainForm::SetTrayIcon(int action) {
  if (action < 0 || action > 2) return false;
  NOTIFYICONDATAA data;
  std::memset(&data, 0, sizeof data);
  data.cbSize = kTrayRecordSize;
  data.hWnd = Handle();
  data.uID = kTrayIconId;
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = kTrayCallbackMessage;
  bool modify = action == 1;
  if (modify) {
    data.hIcon = Image1->Picture()->Icon()->Handle();
    // The tip keeps within the original record's limit: eight bytes, the zero included.
    static const char kTip[] = "Velmora";
    static_assert(sizeof kTip <= 8, "the tip is limited to eight bytes");
    std::memcpy(data.szTip, kTip, sizeof kTip);
  }
  Image1->SetVisible(modify);
  bool accepted = CurrentSystemCalls().NotifyIcon(kTrayActions[action], &data);
  if (action == 2) {
    TrayIconHeld = false;
  } else if (accepted && !TrayIconHeld) {
    TrayIconHeld = true;
    LetTaskbarCreatedThrough(Handle());
  }
  return accepted;
}

// A restarted Explorer starts with an empty notification area: a window hidden there would
// have nothing left to bring it back by.
void TMainForm::WndProc(TMessage& Message) {
  if (TaskbarCreatedMessage() != 0 && Message.Msg == TaskbarCreatedMessage()) {
    if (TrayIconHeld) {
      SetTrayIcon(0);
      SetTrayIcon(1);
    }
    return;
  }
  TForm::WndProc(Message);
}

void TMainForm::WMTrayNotify(TMessage& Message) {
  switch (Message.LParam) {
    case WM_LBUTTONDBLCLK:
      Show();
      break;
    case WM_RBUTTONUP: {
      POINT at;
      if (!CurrentSystemCalls().CursorPos(&at)) {
        Show();
        break;
      }
      PopupMenu1->SetPopupComponent(this);
      SetForegroundWindow(Handle());
      PopupMenu1->Popup(at.x, at.y);
      break;
    }
    default:
      break;
  }
}

// The poll stops before a suspend, so it never touches the chip while the machine sleeps.
void TMainForm::WMPowerBroadcast(TMessage& Message) {
  switch (Message.WParam) {
    case PBT_APMRESUMEAUTOMATIC:
      ResumeFanControl();
      break;
    case PBT_APMQUERYSUSPEND:
    case PBT_APMSUSPEND:
      StampTimer->SetEnabled(false);
      break;
    default:
      break;
  }
}

// The chip forgets what it was told while the machine slept: tell it again.
void TMainForm::ResumeFanControl() {
  if (OpenByBiosFunction) {
    LayoutFans();
    HideUnusedFanTableCells();
    ApplyChipFanTable();
    ApplyFanSpeedModes();
    for (int& state : StopRpmState) state = 0;
  } else {
    // Each driven fan as Smart says: its table's mode, or full speed.
    DriveFansAsSmartSays();
  }
  LoadFanSettings();
  LoadFanTempThresholds();
  StampTimer->SetEnabled(true);
}
