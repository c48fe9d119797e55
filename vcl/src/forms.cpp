/*
 * Implements top-level form windows and the application object that runs the message loop. TForm
 * stores its client size as the real size and derives its outer size from the frame its border
 * style implies; its window is owned by the application's hidden window. ShowModal disables the
 * thread's other windows and pumps messages through the application until a modal result survives
 * CloseQuery and OnClose. TApplication pumps messages, turns plain Tab keys into focus moves and
 * reports exceptions as dialogs. It also tracks the control under the mouse and shows hints on
 * timers set on its hidden window.
 */
#include "vcl/forms.h"

#include <commctrl.h>

#include <algorithm>
#include <exception>

#include "internal.h"

namespace {

// Timer IDs on the application window: the first shows a pending hint, the second hides one that
// is shown.
const UINT_PTR kHintShowTimer = 1, kHintHideTimer = 2;
// The mouse must rest 500 ms on a control before its hint appears; a shown hint disappears after
// 2500 ms.
const UINT kHintPause = 500, kHintHidePause = 2500;

// keep is the modal form's window; list collects only the windows this code disabled, so only
// those are enabled again.
struct DisabledWindows {
  HWND keep;
  std::vector<HWND> list;
};

BOOL CALLBACK DisableOne(HWND hwnd, LPARAM param) {
  auto* d = reinterpret_cast<DisabledWindows*>(param);
  // Hidden and already disabled windows are left alone and keep their state after the modal run.
  if (hwnd != d->keep && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd)) {
    EnableWindow(hwnd, FALSE);
    d->list.push_back(hwnd);
  }
  return TRUE;
}

}  // namespace

namespace vcl_internal {
void HandleException(TObject* sender) { Application->HandleException(sender); }
void MouseOver(TControl* control, HWND hwnd) { Application->SetMouseControl(control, hwnd); }
void MouseLeft(TWinControl* owner) { Application->MouseLeftWindow(owner); }
void ControlDestroyed(TControl* control) { Application->ControlDestroyed(control); }
void CancelHint() { Application->CancelHint(); }
HWND ApplicationHandle() { return Application->Handle(); }
}  // namespace vcl_internal

// ---- TForm

TForm::TForm(TComponent* AOwner) : TCustomControl(AOwner) {
  // A form starts hidden; it appears through Show, ShowModal or a Visible = True in its form file.
  FVisible = false;
  FParentColor = false;
  FParentFont = false;
  FColor = clBtnFace;
  FBorderIcons << biSystemMenu << biMinimize << biMaximize;
  FFont.SetColor(clWindowText);
}

TForm::~TForm() { Application->Forget(this); }

TForm* GetParentForm(TControl* control) {
  while (control && control->Parent()) control = control->Parent();
  return dynamic_cast<TForm*>(control);
}

// bsNone has no caption and so no system menu or boxes; dialog and tool-window styles get no
// minimize or maximize box, and both boxes also need the system menu icon.
void TForm::StyleOf(DWORD& style, DWORD& exStyle) const {
  style = WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
  exStyle = 0;
  bool caption = true, minmax = true;
  switch (FBorderStyle) {
    case bsNone:
      style |= WS_POPUP;
      caption = minmax = false;
      break;
    case bsSingle:
      style |= WS_CAPTION;
      break;
    case bsSizeable:
      style |= WS_CAPTION | WS_THICKFRAME;
      break;
    case bsDialog:
      style |= WS_POPUP | WS_CAPTION;
      exStyle |= WS_EX_DLGMODALFRAME;
      minmax = false;
      break;
    case bsToolWindow:
      style |= WS_CAPTION;
      exStyle |= WS_EX_TOOLWINDOW;
      minmax = false;
      break;
    case bsSizeToolWin:
      style |= WS_CAPTION | WS_THICKFRAME;
      exStyle |= WS_EX_TOOLWINDOW;
      minmax = false;
      break;
  }
  if (caption && FBorderIcons.Contains(biSystemMenu)) {
    style |= WS_SYSMENU;
    if (minmax && FBorderIcons.Contains(biMinimize)) style |= WS_MINIMIZEBOX;
    if (minmax && FBorderIcons.Contains(biMaximize)) style |= WS_MAXIMIZEBOX;
  }
  // The main form, or any form while there is none, gets its own taskbar button.
  if (Application->MainForm() == this || !Application->MainForm()) exStyle |= WS_EX_APPWINDOW;
}

// Measures the frame by growing a 100 by 100 client rect for the current styles; if it becomes
// {-8,-31,108,108}, the extra is 16 by 39.
SIZE TForm::FrameExtra() const {
  DWORD style, exStyle;
  StyleOf(style, exStyle);
  RECT r = {0, 0, 100, 100};
  AdjustWindowRectEx(&r, style, FALSE, exStyle);
  return SIZE{r.right - r.left - 100, r.bottom - r.top - 100};
}

// Derived from the stored client size, so a style change alters the outer size and keeps the
// client area.
int TForm::Width() const { return FClientWidth + FrameExtra().cx; }
int TForm::Height() const { return FClientHeight + FrameExtra().cy; }

VCL_CHANGE_SETTER(TForm, BorderStyle, TFormBorderStyle, RecreateWnd())

VCL_CHANGE_SETTER(TForm, BorderIcons, const TBorderIcons&, RecreateWnd())

void TForm::SetClientWidth(int value) { SetBounds(FLeft, FTop, value + FrameExtra().cx, Height()); }
// Converts the client size to an outer size; SetBounds subtracts the frame again.
void TForm::SetClientHeight(int value) { SetBounds(FLeft, FTop, Width(), value + FrameExtra().cy); }

// Stores the client size, clamped at zero. It returns early when the position and client size are
// unchanged, and realigns children only on a size change.
void TForm::SetBounds(int left, int top, int width, int height) {
  SIZE extra = FrameExtra();
  int cw = std::max(0, width - static_cast<int>(extra.cx)), ch = std::max(0, height - static_cast<int>(extra.cy));
  bool resized = cw != FClientWidth || ch != FClientHeight;
  if (left == FLeft && top == FTop && !resized) return;
  FLeft = left;
  FTop = top;
  FClientWidth = cw;
  FClientHeight = ch;
  FWidth = width;
  FHeight = height;
  if (HandleAllocated())
    SetWindowPos(Handle(), nullptr, left, top, Width(), Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  if (resized) AlignControls();
}

void TForm::UpdateBoundsFromWindow() {
  RECT w, c;
  GetWindowRect(Handle(), &w);
  GetClientRect(Handle(), &c);
  // A minimized window's rectangles do not describe its normal bounds, so nothing is stored.
  if (IsIconic(Handle())) return;
  bool resized = c.right != FClientWidth || c.bottom != FClientHeight;
  FLeft = w.left;
  FTop = w.top;
  FClientWidth = c.right;
  FClientHeight = c.bottom;
  if (resized) AlignControls();
}

// The window class is named after the form's class, and the application's hidden window owns the
// window.
void TForm::CreateParams(TCreateParams& p) {
  p.Caption = FText;
  p.WinClassName = ClassName();
  StyleOf(p.Style, p.ExStyle);
  if (!FEnabled) p.Style |= WS_DISABLED;
  p.X = FLeft;
  p.Y = FTop;
  p.Width = Width();
  p.Height = Height();
  p.WndParent = Application->Handle();
}

void TForm::CreateWnd() {
  TCustomControl::CreateWnd();
  // The frame of the real window decides; keep the client size the form asked for.
  RECT c;
  // The real frame can differ from the estimate, for example when a menu bar is added. A form that
  // asked for 300 wide and got 280 grows its window by 20.
  GetClientRect(Handle(), &c);
  if (c.right != FClientWidth || c.bottom != FClientHeight) {
    RECT w;
    GetWindowRect(Handle(), &w);
    SetWindowPos(Handle(), nullptr, 0, 0, w.right - w.left + FClientWidth - c.right,
                 w.bottom - w.top + FClientHeight - c.bottom, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  }
  // During loading, showing is left to AfterConstruction.
  if (FVisible && !FComponentState.Contains(csLoading)) ShowWindow(Handle(), SW_SHOW);
}

// Runs once per form. The two form-centering positions use the main form's bounds when it is
// another visible form and the screen otherwise; screen and desktop centering use the screen, and
// other positions keep the bounds. On a 1920 by 1080 screen a 400 by 300 form goes to 760, 390.
void TForm::PlaceForFirstShow() {
  if (FPlaced) return;
  FPlaced = true;
  int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  TRect area(0, 0, sw, sh);
  TForm* main = Application->MainForm();
  if ((FPosition == poMainFormCenter || FPosition == poOwnerFormCenter) && main && main != this &&
      main->HandleAllocated() && IsWindowVisible(main->Handle()))
    area = Bounds(main->Left(), main->Top(), main->Width(), main->Height());
  else if (FPosition != poScreenCenter && FPosition != poDesktopCenter && FPosition != poMainFormCenter &&
           FPosition != poOwnerFormCenter)
    return;
  SetBounds(area.left + (area.Width() - Width()) / 2, area.top + (area.Height() - Height()) / 2, Width(), Height());
}

void TForm::SetVisible(bool value) {
  // A form file's Visible = True shows the form once it is made (AfterConstruction).
  if (FComponentState.Contains(csLoading)) {
    FVisible = value;
    return;
  }
  if (value == FVisible) return;
  if (value) {
    // The form is placed and has a window before OnShow runs, so the handler sees both.
    PlaceForFirstShow();
    HandleNeeded();
    FVisible = true;
    OnShow(this);
    // OnShow may hide the form, which clears FVisible; the window then never appears.
    if (FVisible) {
      ShowWindow(Handle(), SW_SHOW);
      // As a dialog does: the first control in tab order takes the focus.
      HWND focus = GetFocus();
      // Focus moves only when it lies outside this form.
      if (!focus || (focus != Handle() && !IsChild(Handle(), focus))) {
        std::vector<TWinControl*> list = TabList();
        if (!list.empty()) list.front()->SetFocus();
      }
    }
  } else {
    FVisible = false;
    OnHide(this);
    if (HandleAllocated()) ShowWindow(Handle(), SW_HIDE);
  }
}

void TForm::Show() {
  SetVisible(true);
  if (HandleAllocated() && FVisible) SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

bool TForm::CloseQuery() {
  bool canClose = true;
  OnCloseQuery(this, canClose);
  return canClose;
}

void TForm::Close() {
  // A modal form only records mrCancel if no result is set; ShowModal's loop then runs CloseQuery
  // and OnClose.
  if (FModal) {
    if (FModalResult == mrNone) FModalResult = mrCancel;
    return;
  }
  if (!CloseQuery()) return;
  // OnClose starts from caHide and caNone cancels. Closing the main form ends the program whatever
  // other action is chosen. Otherwise caHide hides, caMinimize minimizes and any other action
  // releases the form.
  TCloseAction action = caHide;
  OnClose(this, action);
  if (action == caNone) return;
  if (Application->MainForm() == this) Application->Terminate();
  else if (action == caHide) Hide();
  else if (action == caMinimize) ShowWindow(Handle(), SW_MINIMIZE);
  else Release();
}

int TForm::ShowModal() {
  if (FVisible || FModal) throw EInvalidOperation("Cannot make a visible window modal");
  // Handle creates the window first, so it can be excluded from disabling.
  DisabledWindows disabled{Handle(), {}};
  EnumThreadWindows(GetCurrentThreadId(), DisableOne, reinterpret_cast<LPARAM>(&disabled));
  FModal = true;
  FModalResult = mrNone;
  // Its destructor runs on return and when an exception leaves the loop. It re-enables windows
  // that still exist, ends the modal state and hides the form; the return value is read before it
  // runs.
  struct Restore {
    TForm* form;
    DisabledWindows& disabled;
    ~Restore() {
      for (HWND h : disabled.list)
        if (IsWindow(h)) EnableWindow(h, TRUE);
      form->FModal = false;
      form->Hide();
    }
  } restore{this, disabled};
  Show();
  for (;;) {
    // One message per turn, waiting when none is queued, so handlers that set ModalResult get to
    // run.
    Application->HandleMessage();
    if (Application->Terminated()) {
      // A quit request ends the run and counts as a cancel when no result was set.
      if (FModalResult == mrNone) FModalResult = mrCancel;
      break;
    }
    if (FModalResult == mrNone) continue;
    TCloseAction action = caHide;
    // A set result closes the form only if CloseQuery allows it and OnClose does not answer
    // caNone; otherwise the result is cleared and the run goes on.
    if (CloseQuery()) OnClose(this, action);
    else action = caNone;
    if (action != caNone) break;
    FModalResult = mrNone;
  }
  return FModalResult;
}

void TForm::Release() {
  // Posting CM_RELEASE defers Free until the message loop reaches it, after the current message's
  // handlers have returned; without a window the form is freed at once.
  if (HandleAllocated()) PostMessageA(Handle(), CM_RELEASE, 0, 0);
  else Free();
}

void TForm::AfterConstruction() {
  if (FCreated) return;
  FCreated = true;
  // A failing OnCreate ends there; the window is still made and shown as usual.
  try {
    OnCreate(this);
  } catch (...) {
    Application->HandleException(this);
  }
  // A Visible recorded during loading is replayed: clearing the flag first lets SetVisible see a
  // change and really show the form.
  if (FVisible) {
    FVisible = false;
    Show();
  }
}

void TForm::BeforeDestruction() {
  // OnDestroy runs once; an exception from it is reported instead of propagating.
  if (FDestroyed) return;
  FDestroyed = true;
  try {
    OnDestroy(this);
  } catch (...) {
    Application->HandleException(this);
  }
}

void TForm::Dispatch(TMessage& m) {
  switch (m.Msg) {
    // WM_CLOSE goes through Close, so default handling never destroys the window; CM_RELEASE frees
    // the form from its own queue.
    case WM_CLOSE:
      Close();
      break;
    case CM_RELEASE:
      Free();
      break;
    default:
      TCustomControl::Dispatch(m);
  }
}

// ---- TApplication

const TApplicationRef Application;

// Created on first use and destroyed at program exit.
TApplication* TApplicationRef::Get() {
  static TApplication app;
  return &app;
}

TApplication::TApplication() : TComponent(nullptr) {
  // Loads the common control classes, including the tooltip class used for hints.
  INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_WIN95_CLASSES | ICC_ANIMATE_CLASS | ICC_BAR_CLASSES};
  InitCommonControlsEx(&icc);
}

TApplication::~TApplication() {
  // Forms go first so their OnDestroy still finds the rest of the program alive.
  DestroyComponents();
  if (FHintWindow) DestroyWindow(FHintWindow);
  if (FHandle) DestroyWindow(FHandle);
}

// Creates the hidden application window on first use; it owns the forms, receives the hint timers
// and carries the title.
HWND TApplication::Handle() {
  if (!FHandle) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = AppWndProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "TApplication";
    RegisterClassA(&wc);
    FHandle = CreateWindowExA(0, "TApplication", FTitle.c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                              0, 0, 0, 0, nullptr, nullptr, wc.hInstance, nullptr);
  }
  return FHandle;
}

LRESULT CALLBACK TApplication::AppWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Each hint timer fires once because it is killed before acting. Exceptions may not leave a
  // window procedure, so they are reported here.
  if (msg == WM_TIMER && (wParam == kHintShowTimer || wParam == kHintHideTimer)) {
    KillTimer(hwnd, wParam);
    try {
      if (wParam == kHintShowTimer) Application->ShowHintNow();
      else Application->CancelHint();
    } catch (...) {
      Application->HandleException(Application);
    }
    return 0;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

void TApplication::SetTitle(const String& value) {
  FTitle = value;
  if (FHandle) SetWindowTextA(FHandle, value.c_str());
}

void TApplication::Forget(TForm* form) {
  if (FMainForm == form) FMainForm = nullptr;
}

void TApplication::Run() {
  if (FMainForm && !FTerminated) FMainForm->Show();
  while (!FTerminated) HandleMessage();
}

// Only posts the quit message; Terminated turns true when ProcessMessage takes WM_QUIT from the
// queue.
void TApplication::Terminate() { PostQuitMessage(0); }

// Returns false only when the queue is empty; WM_QUIT is consumed and marks the application
// terminated.
bool TApplication::ProcessMessage() {
  MSG msg;
  if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
  if (msg.message == WM_QUIT) {
    FTerminated = true;
    return true;
  }
  // Tab without Ctrl or Alt moves focus inside the form, with Shift reversing the direction;
  // GetKeyState is negative while a key is down. When TabTo cannot move focus, the key is
  // dispatched normally.
  if (msg.message == WM_KEYDOWN && msg.wParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0 &&
      TabTo(FindControl(msg.hwnd), GetKeyState(VK_SHIFT) >= 0))
    return true;
  TranslateMessage(&msg);
  DispatchMessageA(&msg);
  return true;
}

// Wraps around: with four controls, forward from the last goes to the first and backward from the
// first goes to the last. A control not in the list starts at the first or last.
bool TApplication::TabTo(TWinControl* from, bool forward) {
  TForm* form = GetParentForm(from);
  if (!form) return false;
  std::vector<TWinControl*> list = form->TabList();
  if (list.empty()) return false;
  auto at = std::find(list.begin(), list.end(), from);
  size_t i = at == list.end() ? 0 : static_cast<size_t>(at - list.begin());
  size_t n = list.size();
  size_t next = at == list.end() ? (forward ? 0 : n - 1) : (forward ? (i + 1) % n : (i + n - 1) % n);
  list[next]->SetFocus();
  return true;
}

void TApplication::ProcessMessages() {
  while (ProcessMessage()) {
    if (FTerminated) break;
  }
}

void TApplication::HandleMessage() {
  // When the queue is empty, WaitMessage blocks until a message arrives, so loops that call this
  // do not spin.
  if (!ProcessMessage()) WaitMessage();
}

void TApplication::Minimize() {
  if (FMainForm && FMainForm->HandleAllocated()) ShowWindow(FMainForm->Handle(), SW_MINIMIZE);
}

void TApplication::Restore() {
  if (FMainForm && FMainForm->HandleAllocated() && IsIconic(FMainForm->Handle()))
    ShowWindow(FMainForm->Handle(), SW_RESTORE);
}

int TApplication::MessageBox(const char* text, const char* caption, int flags) {
  TDialogRequest r;
  r.Kind = TDialogKind::MessageBoxCall;
  r.Text = text;
  r.Caption = caption ? String(caption) : String("Error");
  r.Flags = static_cast<UINT>(flags);
  r.Owner = GetActiveWindow();
  return ShowDialog(r);
}

// Rethrows the exception in flight to sort it, so it only acts inside a catch handler. Other
// exception types are wrapped in an Exception with the same or empty text.
void TApplication::HandleException(TObject*) {
  if (!std::current_exception()) return;
  try {
    throw;
  } catch (Exception& e) {
    ShowException(&e);
  } catch (std::exception& e) {
    Exception wrapped(e.what());
    ShowException(&wrapped);
  } catch (...) {
    Exception empty("");
    ShowException(&empty);
  }
}

void TApplication::ShowException(const Exception* E) {
  // Codes up to '.', such as '!', ',' and '.', end the text as it is: "Disk full" becomes "Disk
  // full.", while "Stop!" stays.
  String text = E ? E->Message : String();
  // As the VCL shows it: a full stop is added unless the text ends in punctuation.
  if (!text.IsEmpty() && static_cast<unsigned char>(text[text.Length()]) > '.') text += ".";
  TDialogRequest r;
  r.Kind = TDialogKind::Exception;
  r.Caption = FTitle;
  r.Text = text;
  r.Flags = MB_OK | MB_ICONSTOP;
  r.Owner = GetActiveWindow();
  ShowDialog(r);
}

// Arms WM_MOUSELEAVE tracking once per window entered. On a change of control, any hint is
// cancelled, the old control gets CM_MOUSELEAVE and the new one CM_MOUSEENTER, and the hint timer
// starts when hints apply.
void TApplication::SetMouseControl(TControl* control, HWND hwnd) {
  if (hwnd && hwnd != FTrackedWindow) {
    TRACKMOUSEEVENT t = {sizeof t, TME_LEAVE, hwnd, 0};
    TrackMouseEvent(&t);
    FTrackedWindow = hwnd;
  }
  if (control == FMouseControl) return;
  TControl* old = FMouseControl;
  FMouseControl = control;
  CancelHint();
  if (old) old->Perform(CM_MOUSELEAVE, 0, 0);
  // The old control's leave handler may change the mouse control, so the new one is entered only
  // if it is still current.
  if (FMouseControl == control && control) {
    control->Perform(CM_MOUSEENTER, 0, 0);
    if (FShowHint && control->ShowHint() && !control->Hint().IsEmpty()) {
      FHintControl = control;
      SetTimer(Handle(), kHintShowTimer, kHintPause, nullptr);
    }
  }
}

void TApplication::MouseLeftWindow(TWinControl* owner) {
  // Clearing the tracked window makes the next entry arm tracking again; the mouse control is
  // cleared only if it is this window or a non-windowed child of it.
  if (owner->HandleAllocated() && owner->Handle() == FTrackedWindow) FTrackedWindow = nullptr;
  // Only when the mouse control lies in the window that was left; the next window reports its own.
  if (FMouseControl && (FMouseControl == owner || (!FMouseControl->IsWindowed() && FMouseControl->Parent() == owner)))
    SetMouseControl(nullptr, nullptr);
}

// Drops pointers to a dying control, so no message or hint reaches it later.
void TApplication::ControlDestroyed(TControl* control) {
  if (FMouseControl == control) FMouseControl = nullptr;
  if (FHintControl == control) CancelHint();
}

void TApplication::ShowHintNow() {
  // Shows only if the mouse still rests on the control that started the timer.
  if (!FHintControl || FHintControl != FMouseControl) return;
  // The tooltip is made once, with one tracking tool of ID 1 on the application window; later
  // shows only update its text and position.
  if (!FHintWindow) {
    FHintWindow = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0,
                                  0, 0, 0, Handle(), nullptr, GetModuleHandleA(nullptr), nullptr);
    TOOLINFOA ti = {};
    ti.cbSize = sizeof ti;
    ti.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    ti.hwnd = Handle();
    ti.uId = 1;
    ti.lpszText = const_cast<char*>("");
    SendMessageA(FHintWindow, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&ti));
  }
  TOOLINFOA ti = {};
  ti.cbSize = sizeof ti;
  ti.hwnd = Handle();
  ti.uId = 1;
  String text = FHintControl->Hint();
  ti.lpszText = const_cast<char*>(text.c_str());
  SendMessageA(FHintWindow, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&ti));
  POINT p;
  GetCursorPos(&p);
  // Placed 20 pixels below the cursor.
  SendMessageA(FHintWindow, TTM_TRACKPOSITION, 0, MAKELPARAM(p.x, p.y + 20));
  SendMessageA(FHintWindow, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&ti));
  SetTimer(Handle(), kHintHideTimer, kHintHidePause, nullptr);
}

void TApplication::CancelHint() {
  // The pending hint is dropped even before the application window exists; the timers and tooltip
  // live only on that window.
  FHintControl = nullptr;
  if (!FHandle) return;
  KillTimer(FHandle, kHintShowTimer);
  KillTimer(FHandle, kHintHideTimer);
  if (FHintWindow) {
    TOOLINFOA ti = {};
    ti.cbSize = sizeof ti;
    ti.hwnd = FHandle;
    ti.uId = 1;
    SendMessageA(FHintWindow, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&ti));
  }
}
