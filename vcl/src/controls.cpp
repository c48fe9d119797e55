/*
 * Core of the control tree: TControl holds position, visibility, font, colour and mouse events for
 * every control, and TWinControl adds a real window, a child list and message routing. Each window
 * created here belongs to a class registered with VclWndProc, which finds the owning object
 * through a window property and passes messages to WndProc, then Dispatch, then DefaultHandler,
 * which calls the system procedure of the class it was built over. Windowless children are painted
 * into their parent's off-screen bitmap and receive mouse messages the parent routes to them by
 * position. Notifications a child window sends to its parent are reflected back to that child as
 * CN_ messages.
 */
#include "vcl/controls.h"

#include <windowsx.h>

#include <algorithm>
#include <map>

#include "internal.h"

using namespace vcl_internal;

namespace {

// Name of the window property that holds the TWinControl pointer of each attached window.
const char kControlProp[] = "VclControl";
// Set only around CreateWindowExA, so the first message a new window receives can link it to its
// object before any property exists.
TWinControl* gCreating = nullptr;

// Window classes we registered, with the system procedure of the ones built over a system class.
std::map<std::string, WNDPROC>& RegisteredClasses() {
  // Never destroyed: windows can still get messages while the program exits.
  static auto& classes = *new std::map<std::string, WNDPROC>;
  // Keyed by class name; the stored procedure is null for classes registered with no system base.
  return classes;
}

// Double clicks count as presses, so they also take capture and cancel hints.
bool IsButtonDown(UINT msg) {
  return msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN || msg == WM_LBUTTONDBLCLK ||
         msg == WM_RBUTTONDBLCLK || msg == WM_MBUTTONDBLCLK;
}

bool IsButtonUp(UINT msg) { return msg == WM_LBUTTONUP || msg == WM_RBUTTONUP || msg == WM_MBUTTONUP; }

// Buttons, Shift and Ctrl come from the message's key flags; Alt is not among those flags and is
// read from the keyboard state.
TShiftState MouseShift(WPARAM keys) {
  TShiftState s;
  if (keys & MK_SHIFT) s << ssShift;
  if (keys & MK_CONTROL) s << ssCtrl;
  if (keys & MK_LBUTTON) s << ssLeft;
  if (keys & MK_RBUTTON) s << ssRight;
  if (keys & MK_MBUTTON) s << ssMiddle;
  // GetKeyState sets the high bit, seen here as a negative value, while the key is down.
  if (GetKeyState(VK_MENU) < 0) s << ssAlt;
  return s;
}

// A canvas lent to a paint DC for the length of one paint.
struct CanvasOnDC {
  TCanvas& canvas;
  // The canvas draws on the DC only while this object lives; the destructor clears the handle even
  // when painting throws, so the canvas never keeps a DC past the paint.
  CanvasOnDC(TCanvas& c, HDC dc) : canvas(c) { canvas.SetHandle(dc); }
  ~CanvasOnDC() { canvas.SetHandle(nullptr); }
};

}  // namespace

// Reads the live keyboard state rather than a message's flags, for key events.
TShiftState KeyboardShiftState() {
  TShiftState s;
  if (GetKeyState(VK_SHIFT) < 0) s << ssShift;
  if (GetKeyState(VK_CONTROL) < 0) s << ssCtrl;
  if (GetKeyState(VK_MENU) < 0) s << ssAlt;
  return s;
}

// Null for a null handle or for a window with no object attached.
TWinControl* FindControl(HWND hwnd) { return hwnd ? static_cast<TWinControl*>(GetPropA(hwnd, kControlProp)) : nullptr; }

LRESULT CALLBACK VclWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  TWinControl* control = FindControl(hwnd);
  // A window receives messages during CreateWindowExA before its handle is returned; the control
  // being created claims the first of them and is attached, and gCreating is cleared so no later
  // window takes it.
  if (!control && gCreating) {
    control = gCreating;
    gCreating = nullptr;
    control->Attach(hwnd);
  }
  // A window of one of these classes with no attached object still needs default handling: the
  // system procedure registered for its class, else DefWindowProcA.
  if (!control) {
    char name[128] = {};
    GetClassNameA(hwnd, name, sizeof name);
    auto it = RegisteredClasses().find(name);
    WNDPROC base = it != RegisteredClasses().end() ? it->second : nullptr;
    return base ? CallWindowProcA(base, hwnd, msg, wParam, lParam) : DefWindowProcA(hwnd, msg, wParam, lParam);
  }
  // Result starts at 0, which is what the caller gets if a handler sets nothing or throws.
  TMessage m = {msg, wParam, lParam, 0};
  // Exceptions never leave a window procedure: they are shown and the message ends there.
  try {
    control->WndProc(m);
  } catch (...) {
    HandleException(control);
  }
  return m.Result;
}

// ---- TControl

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {
  FControlStyle << csCaptureMouse << csClickEvents << csSetCaption << csDoubleClicks;
  // Every change to the font runs FontChanged, which also decides whether ParentFont stays on.
  FFont.OnChange = TNotifyEvent(this, &TControl::FontChanged);
}

TControl::~TControl() {
  ControlDestroyed(this);
  // Unlinks from the parent's list so the parent keeps no pointer to a freed control.
  if (FParent) FParent->RemoveControl(this);
}

void TControl::SetParentComponent(TComponent* parent) {
  // Parents that are not windowed controls are ignored.
  if (auto* w = dynamic_cast<TWinControl*>(parent)) SetParent(w);
}

void TControl::SetParent(TWinControl* value) {
  if (value == FParent) return;
  if (value == this) throw EInvalidOperation("A control cannot have itself as its parent");
  if (FParent) FParent->RemoveControl(this);
  if (value) {
    value->InsertControl(this);
    // A new parent hands down its font and colour, which take effect only where ParentFont or
    // ParentColor is on.
    ParentFontChanged();
    ParentColorChanged();
  }
}

void TControl::SetBounds(int left, int top, int width, int height) {
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
  // Invalidating before and after the change repaints both the old and the new area in the parent.
  Invalidate();
  FLeft = left;
  FTop = top;
  FWidth = width;
  FHeight = height;
  Invalidate();
  // A size change of an aligned control makes the parent lay out all its aligned children again.
  if (FAlign != alNone) RequestAlign();
}

void TControl::SetVisible(bool value) {
  if (value == FVisible) return;
  FVisible = value;
  Perform(CM_VISIBLECHANGED, value, 0);
  Invalidate();
  if (FAlign != alNone) RequestAlign();
}

void TControl::SetEnabled(bool value) {
  if (value == FEnabled) return;
  FEnabled = value;
  Perform(CM_ENABLEDCHANGED, 0, 0);
}

void TControl::SetText(const String& value) {
  // Compares with GetText, which for a windowed control reads the live window text, so text typed
  // into the window counts.
  if (GetText() == value) return;
  FText = value;
  TextChanged();
}

void TControl::TextChanged() { Perform(CM_TEXTCHANGED, 0, 0); }

void TControl::FontChanged(TObject*) {
  // A font changed directly turns ParentFont off; changes copied from the parent run with
  // FFollowingParent set and leave it on.
  if (!FFollowingParent) FParentFont = false;
  Perform(CM_FONTCHANGED, 0, 0);
}

void TControl::SetParentFont(bool value) {
  // Turning ParentFont on copies the parent's font at once; turning it off keeps the current font.
  FParentFont = value;
  if (value) ParentFontChanged();
}

void TControl::ParentFontChanged() {
  if (!FParentFont || !FParent) return;
  FFollowingParent = true;
  // Assign fires the font's OnChange, i.e. FontChanged, which sees FFollowingParent and so keeps
  // ParentFont on.
  FFont.Assign(FParent->Font());
  FFollowingParent = false;
}

void TControl::SetColor(TColor value) {
  // Cleared before the equality test, so setting the same colour still turns ParentColor off.
  if (!FFollowingParent) FParentColor = false;
  if (value == FColor) return;
  FColor = value;
  Perform(CM_COLORCHANGED, 0, 0);
}

void TControl::SetParentColor(bool value) {
  if (value == FParentColor) return;
  FParentColor = value;
  if (value) ParentColorChanged();
}

void TControl::ParentColorChanged() {
  if (!FParentColor || !FParent) return;
  FFollowingParent = true;
  // Following the parent is the base's business, as in the VCL: a subclass's own SetColor is for
  // colours set on purpose (and may clear ParentColor).
  TControl::SetColor(FParent->Color());
  FFollowingParent = false;
}

bool TControl::ShowHint() const {
  // With ParentShowHint on, the answer comes from the nearest ancestor that does not follow its
  // own parent.
  if (FParentShowHint && FParent) return FParent->ShowHint();
  return FShowHint;
}

void TControl::SetShowHint(bool value) {
  FShowHint = value;
  // Setting ShowHint explicitly stops following the parent.
  FParentShowHint = false;
}

void TControl::SetAlign(TAlign value) {
  if (value == FAlign) return;
  FAlign = value;
  RequestAlign();
}

// Only stores the flag; nothing here resizes.
void TControl::SetAutoSize(bool value) { FAutoSize = value; }

void TControl::RequestAlign() {
  // The parent lays out all its aligned children at once.
  if (FParent) FParent->AlignControls();
}

void TControl::Invalidate() {
  // A windowless control has no window of its own, so it invalidates its bounds in the parent's
  // window, without erasing, since PaintMessage fills the background itself.
  if (FParent && FParent->HandleAllocated()) {
    TRect r = BoundsRect();
    InvalidateRect(FParent->Handle(), &r, FALSE);
  }
}

void TControl::Update() {
  if (FParent && FParent->HandleAllocated()) UpdateWindow(FParent->Handle());
}

void TControl::Repaint() {
  Invalidate();
  Update();
}

void TControl::BringToFront() {
  if (!FParent) return;
  auto& list = FParent->FControls;
  // Order in FControls is the painting and hit-testing order: the last one is painted last and is
  // found first by ControlAtPos.
  list.erase(std::find(list.begin(), list.end(), this));
  list.push_back(this);
  Invalidate();
}

void TControl::SendToBack() {
  if (!FParent) return;
  auto& list = FParent->FControls;
  list.erase(std::find(list.begin(), list.end(), this));
  // The front of the list is painted first and so lies beneath its siblings.
  list.insert(list.begin(), this);
  Invalidate();
}

LRESULT TControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam) {
  // Runs the message through this control's own WndProc with no window involved, so it works for
  // windowless controls too.
  TMessage m = {msg, wParam, lParam, 0};
  WndProc(m);
  return m.Result;
}

TPoint TControl::ClientToScreen(const TPoint& p) const {
  // Each level adds its own Left and Top as the walk goes up through the parents.
  if (FParent) return FParent->ClientToScreen(TPoint(p.x + FLeft, p.y + FTop));
  return TPoint(p.x + FLeft, p.y + FTop);
}

TPoint TControl::ScreenToClient(const TPoint& p) const {
  // Subtracts the screen position of this control's origin, so it undoes ClientToScreen.
  TPoint origin = ClientToScreen(TPoint(0, 0));
  return TPoint(p.x - origin.x, p.y - origin.y);
}

void TControl::WndProc(TMessage& Message) { Dispatch(Message); }

void TControl::Dispatch(TMessage& m) {
  switch (m.Msg) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
      MouseMessage(m);
      break;
    case CM_FONTCHANGED:
    case CM_COLORCHANGED:
    case CM_TEXTCHANGED:
    case CM_ENABLEDCHANGED:
      // Property changes only ask for a repaint here; TWinControl handles colour changes in its
      // own Dispatch.
      Invalidate();
      break;
    default:
      DefaultHandler(m);
  }
}

// Windowless controls have no window procedure below them, so unhandled messages end here.
void TControl::DefaultHandler(TMessage&) {}

void TControl::MouseMessage(TMessage& m) {
  // The default handling runs first, so a system control sees the mouse message before the events
  // fire.
  DefaultHandler(m);
  int x = GET_X_LPARAM(m.LParam), y = GET_Y_LPARAM(m.LParam);
  TShiftState shift = MouseShift(m.WParam);
  switch (m.Msg) {
    case WM_MOUSEMOVE:
      MouseMove(shift, x, y);
      break;
    case WM_LBUTTONDBLCLK:
      // Without csDoubleClicks a double click falls through and counts as a plain press.
      if (FControlStyle.Contains(csDoubleClicks)) {
        if (FControlStyle.Contains(csClickEvents)) DblClick();
        // The double click's MouseDown carries ssDouble; FClicked is not set, so the release after
        // a double click raises no Click.
        MouseDown(mbLeft, shift << ssDouble, x, y);
        break;
      }
      [[fallthrough]];
    case WM_LBUTTONDOWN:
      if (FControlStyle.Contains(csClickEvents)) FClicked = true;
      MouseDown(mbLeft, shift, x, y);
      break;
    case WM_LBUTTONUP: {
      bool clicked = FClicked;
      FClicked = false;
      // Click fires only when the release lands inside the control, in its own coordinates; e.g.
      // with width 50, a release at x 50 gives no Click.
      if (clicked && x >= 0 && y >= 0 && x < Width() && y < Height()) Click();
      MouseUp(mbLeft, shift, x, y);
      break;
    }
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      MouseDown(mbRight, m.Msg == WM_RBUTTONDBLCLK ? shift << ssDouble : shift, x, y);
      break;
    case WM_RBUTTONUP:
      MouseUp(mbRight, shift, x, y);
      break;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
      MouseDown(mbMiddle, m.Msg == WM_MBUTTONDBLCLK ? shift << ssDouble : shift, x, y);
      break;
    case WM_MBUTTONUP:
      MouseUp(mbMiddle, shift, x, y);
      break;
  }
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) { OnMouseDown(this, button, shift, x, y); }
void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) { OnMouseUp(this, button, shift, x, y); }
void TControl::MouseMove(TShiftState shift, int x, int y) { OnMouseMove(this, shift, x, y); }
void TControl::Click() { OnClick(this); }
void TControl::DblClick() { OnDblClick(this); }

// ---- TGraphicControl

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner) {}
TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::PaintTo(HDC dc) {
  // The DC was already clipped and offset to this control by PaintControls, so Paint draws from
  // (0, 0).
  CanvasOnDC attach(FCanvas, dc);
  Paint();
}

// ---- TWinControl

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) { FColor = clBtnFace; }

TWinControl::~TWinControl() {
  // Children go first, while this control is still whole: they unlink themselves from it.
  while (!FControls.empty()) {
    // Freed from the back; each child's destructor removes it from this list through
    // RemoveControl.
    TControl* child = FControls.back();
    child->Free();
    // A child still at the back after being freed is popped here, so the loop always ends.
    if (!FControls.empty() && FControls.back() == child) FControls.pop_back();
  }
  DestroyWnd();
  if (FBrush) DeleteObject(FBrush);
}

HWND TWinControl::Handle() {
  // Creates the window on demand; CreateParams asks the parent for its handle, so missing ancestor
  // windows are created first.
  if (!FHandle) CreateHandle();
  return FHandle;
}

void TWinControl::Attach(HWND hwnd) {
  FHandle = hwnd;
  // FindControl and VclWndProc use this property to map the window back to this object.
  SetPropA(hwnd, kControlProp, this);
}

void TWinControl::Detach() {
  if (!FHandle) return;
  RemovePropA(FHandle, kControlProp);
  FHandle = nullptr;
  // A capture held for a windowless child belongs to the old window, so it is dropped too.
  FCaptureControl = nullptr;
}

void TWinControl::CreateParams(TCreateParams& p) {
  p.Caption = FText;
  p.Style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
  if (FVisible) p.Style |= WS_VISIBLE;
  if (!FEnabled) p.Style |= WS_DISABLED;
  p.X = FLeft;
  p.Y = FTop;
  p.Width = Width();
  p.Height = Height();
  // Every window made here is a child window, so creation fails without a parent.
  if (!Parent()) throw EInvalidOperation(Format("Control '%s' has no parent window", Name().c_str()));
  p.WndParent = Parent()->Handle();
  // The window class is named after the C++ class, so each class registers once and all its
  // windows share it.
  p.WinClassName = ClassName();
}

// A base class name makes CreateWnd build this window class over that system control class.
void TWinControl::CreateSubClass(TCreateParams& p, const char* controlClassName) { p.BaseClassName = controlClassName; }

void TWinControl::CreateWnd() {
  TCreateParams p;
  CreateParams(p);
  HINSTANCE instance = GetModuleHandleA(nullptr);
  auto& classes = RegisteredClasses();
  auto it = classes.find(p.WinClassName.str());
  if (it == classes.end()) {
    WNDCLASSA wc = {};
    WNDPROC base = nullptr;
    if (!p.BaseClassName.IsEmpty()) {
      // The system class's data is copied so the new class keeps its cursor, brush and styles but
      // gets VclWndProc; the system procedure is kept for passing messages on.
      if (!GetClassInfoA(nullptr, p.BaseClassName.c_str(), &wc))
        throw EOutOfResources(Format("Window class %s is not available", p.BaseClassName.c_str()));
      base = wc.lpfnWndProc;
      wc.style &= ~CS_GLOBALCLASS;
    } else {
      wc.style = p.ClassStyle;
      wc.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512) /* IDC_ARROW */);
    }
    wc.lpfnWndProc = VclWndProc;
    wc.hInstance = instance;
    wc.lpszClassName = p.WinClassName.c_str();
    if (!RegisterClassA(&wc)) throw EOutOfResources(Format("Cannot register window class %s", p.WinClassName.c_str()));
    it = classes.emplace(p.WinClassName.str(), base).first;
  }
  // Stored per control so DefaultHandler can call the system procedure without looking up the
  // class.
  FDefWndProc = it->second;
  gCreating = this;
  HWND h = CreateWindowExA(p.ExStyle, p.WinClassName.c_str(), p.Caption.c_str(), p.Style, p.X, p.Y, p.Width, p.Height,
                           p.WndParent, nullptr, instance, nullptr);
  gCreating = nullptr;
  if (!h) throw EOutOfResources(Format("Error creating window %s", Name().c_str()));
  // Normally VclWndProc already attached the window from inside CreateWindowExA; this covers a
  // window that received no message there.
  if (!FHandle) Attach(h);
  // System controls draw their text in the font whose handle is sent here; FALSE skips the redraw.
  SendMessageA(h, WM_SETFONT, reinterpret_cast<WPARAM>(FFont.Handle()), FALSE);
}

// A hidden child gets its window when it is first shown or asked for its handle, as in the VCL.
void TWinControl::CreateHandle() {
  if (FHandle) return;
  CreateWnd();
  // A copy of the list is walked, so changes to FControls during a child's creation do not disturb
  // the loop; only visible windowed children get windows now, hidden ones wait.
  for (TControl* c : std::vector<TControl*>(FControls))
    if (auto* w = dynamic_cast<TWinControl*>(c))
      if (w->FVisible) w->HandleNeeded();
}

void TWinControl::DestroyWnd() {
  // DestroyWindow leads to WM_NCDESTROY, whose handler detaches; Detach then does nothing, or
  // clears the fields if that message never arrived.
  if (FHandle) DestroyWindow(FHandle);
  Detach();
}

void TWinControl::RecreateWnd() {
  // With no window there is nothing to redo; new settings apply when the window is first created.
  if (!FHandle) return;
  DestroyWnd();
  CreateHandle();
}

void TWinControl::InsertControl(TControl* control) {
  FControls.push_back(control);
  control->FParent = this;
  if (auto* w = dynamic_cast<TWinControl*>(control)) {
    // A negative tab order means none was set; the list already holds the new control, so e.g. the
    // third windowed child gets 2.
    if (w->FTabOrder < 0) {
      int windowed = 0;
      for (TControl* c : FControls) windowed += c->IsWindowed() ? 1 : 0;
      w->FTabOrder = windowed - 1;
    }
    if (FHandle) {
      // A child that already has a window is moved under this one; a visible child without one
      // gets it now.
      if (w->FHandle) ::SetParent(w->FHandle, FHandle);
      else if (w->FVisible) w->HandleNeeded();
    }
  } else {
    // Windowless controls are drawn by the parent, so the parent's area under it is repainted.
    control->Invalidate();
  }
  if (control->Align() != alNone) AlignControls();
}

void TWinControl::RemoveControl(TControl* control) {
  auto it = std::find(FControls.begin(), FControls.end(), control);
  if (it == FControls.end()) return;
  // Invalidated while FParent is still set, since Invalidate paints through the parent.
  control->Invalidate();
  FControls.erase(it);
  control->FParent = nullptr;
  if (FCaptureControl == control) FCaptureControl = nullptr;
  if (auto* w = dynamic_cast<TWinControl*>(control))
    if (w->FHandle && !FComponentState.Contains(csDestroying)) w->DestroyWnd();
  if (control->Align() != alNone) AlignControls();
}

TControl* TWinControl::ControlAtPos(const TPoint& p, bool allowDisabled) const {
  // Searched from the back, so where controls overlap the one painted last wins; windowed children
  // are skipped because they receive their own mouse messages.
  for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
    TControl* c = *it;
    if (c->IsWindowed() || !c->Visible() || (!c->Enabled() && !allowDisabled)) continue;
    TRect r = c->BoundsRect();
    // The right and bottom edges lie outside.
    if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) return c;
  }
  return nullptr;
}

bool TWinControl::Focused() const { return FHandle && GetFocus() == FHandle; }

// Handle() creates the window if needed before focusing it.
void TWinControl::SetFocus() { ::SetFocus(Handle()); }

bool TWinControl::CanFocus() const {
  // Fails if this control or any ancestor is hidden or disabled.
  for (const TControl* c = this; c; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return true;
}

std::vector<TWinControl*> TWinControl::TabList() const {
  std::vector<TWinControl*> children;
  for (TControl* c : FControls)
    if (auto* w = dynamic_cast<TWinControl*>(c)) children.push_back(w);
  // The stable sort keeps insertion order among equal tab orders.
  std::stable_sort(children.begin(), children.end(),
                   [](TWinControl* a, TWinControl* b) { return a->FTabOrder < b->FTabOrder; });
  std::vector<TWinControl*> list;
  for (TWinControl* w : children) {
    // A container that cannot take focus itself still contributes its children, listed right after
    // it, depth first; their CanFocus checks the container too, so children of a hidden one are
    // left out.
    if (w->FTabStop && w->CanFocus()) list.push_back(w);
    std::vector<TWinControl*> inner = w->TabList();
    list.insert(list.end(), inner.begin(), inner.end());
  }
  return list;
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  bool resized = width != Width() || height != Height();
  if (left == FLeft && top == FTop && !resized) return;
  FLeft = left;
  FTop = top;
  FWidth = width;
  FHeight = height;
  // The window is moved only when it exists; otherwise the fields take effect at creation.
  if (FHandle) SetWindowPos(FHandle, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  // Only a change of size lays out the children again; a move alone keeps their places.
  if (resized) AlignControls();
  if (Align() != alNone) RequestAlign();
}

// Reads the window's real rectangle after the system moved or sized it, so the fields follow moves
// made outside SetBounds.
void TWinControl::UpdateBoundsFromWindow() {
  RECT r;
  GetWindowRect(FHandle, &r);
  // A child window's screen coordinates are mapped into its parent's client coordinates, the same
  // ones SetBounds uses.
  if (GetWindowLongA(FHandle, GWL_STYLE) & WS_CHILD) MapWindowPoints(nullptr, GetParent(FHandle), reinterpret_cast<POINT*>(&r), 2);
  bool resized = r.right - r.left != FWidth || r.bottom - r.top != FHeight;
  FLeft = r.left;
  FTop = r.top;
  FWidth = r.right - r.left;
  FHeight = r.bottom - r.top;
  if (resized) AlignControls();
}

void TWinControl::SetVisible(bool value) {
  if (value == FVisible) return;
  FVisible = value;
  if (FHandle) ShowWindow(FHandle, value ? SW_SHOWNOACTIVATE : SW_HIDE);
  else if (value && Parent() && Parent()->HandleAllocated()) HandleNeeded();
  Perform(CM_VISIBLECHANGED, value, 0);
  if (Align() != alNone) RequestAlign();
}

void TWinControl::SetEnabled(bool value) {
  if (value == FEnabled) return;
  FEnabled = value;
  if (FHandle) EnableWindow(FHandle, value);
  Perform(CM_ENABLEDCHANGED, 0, 0);
}

void TWinControl::Invalidate() {
  if (FHandle) InvalidateRect(FHandle, nullptr, TRUE);
}

void TWinControl::Repaint() {
  if (!FHandle) return;
  InvalidateRect(FHandle, nullptr, TRUE);
  UpdateWindow(FHandle);
}

void TWinControl::TextChanged() {
  // Pushes the text into the live window, since GetText reads from there.
  if (FHandle) SetWindowTextA(FHandle, FText.c_str());
  TControl::TextChanged();
}

String TWinControl::GetText() const {
  if (!FHandle) return FText;
  int n = GetWindowTextLengthA(FHandle);
  // One byte more for the terminating null that GetWindowTextA writes.
  std::string buf(static_cast<size_t>(n) + 1, '\0');
  n = GetWindowTextA(FHandle, &buf[0], n + 1);
  // Trims to the count actually copied; 0 on failure gives an empty string.
  buf.resize(n > 0 ? static_cast<size_t>(n) : 0);
  return String(buf);
}

void TWinControl::FontChanged(TObject* sender) {
  TControl::FontChanged(sender);
  if (FHandle) SendMessageA(FHandle, WM_SETFONT, reinterpret_cast<WPARAM>(FFont.Handle()), TRUE);
  // Children that follow the parent's font pick up the change.
  for (TControl* c : std::vector<TControl*>(FControls)) c->ParentFontChanged();
}

// Lays out aligned children in passes: all top ones, then bottom, left and right, each cutting its
// strip from the remaining rectangle. E.g. a 200×100 client with a top child 20 high and a left
// child 50 wide gives the top (0,0,200,20), the left (0,20,50,80) and a client child
// (50,20,150,80).
void TWinControl::AlignControls() {
  // SetBounds on a child can call RequestAlign and come back here; the flag stops that nesting.
  if (FAligning) return;
  FAligning = true;
  TRect r = ClientRect();
  for (TAlign pass : {alTop, alBottom, alLeft, alRight, alClient}) {
    for (TControl* c : FControls) {
      if (c->Align() != pass || !c->Visible()) continue;
      int w = c->Width(), h = c->Height();
      switch (pass) {
        case alTop:
          c->SetBounds(r.left, r.top, r.Width(), h);
          r.top += h;
          break;
        case alBottom:
          c->SetBounds(r.left, r.bottom - h, r.Width(), h);
          r.bottom -= h;
          break;
        case alLeft:
          c->SetBounds(r.left, r.top, w, r.Height());
          r.left += w;
          break;
        case alRight:
          c->SetBounds(r.right - w, r.top, w, r.Height());
          r.right -= w;
          break;
        // Each alClient child gets the same remaining rectangle and does not shrink it.
        default:
          c->SetBounds(r.left, r.top, r.Width(), r.Height());
      }
    }
  }
  FAligning = false;
}

void TWinControl::RequestAlign() { TControl::RequestAlign(); }

HBRUSH TWinControl::BackgroundBrush() {
  COLORREF c = ColorToRGB(Color());
  // The brush is rebuilt only when the colour's RGB value changes and is kept for later paints;
  // the destructor frees it.
  if (!FBrush || c != FBrushColor) {
    if (FBrush) DeleteObject(FBrush);
    FBrush = CreateSolidBrush(c);
    FBrushColor = c;
  }
  return FBrush;
}

void TWinControl::KeyPress(char& key) { OnKeyPress(this, key); }

bool TWinControl::Reflect(HWND child, TMessage& m) {
  TWinControl* c = FindControl(child);
  // Only a child window with an attached object other than this one takes the message; otherwise
  // the caller handles it itself.
  if (!c || c == this) return false;
  m.Result = c->Perform(CN_BASE + m.Msg, m.WParam, m.LParam);
  return true;
}

bool TWinControl::RouteMouse(TMessage& m) {
  TPoint p(GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam));
  // While a windowless child holds the capture it gets every mouse message, even outside its
  // bounds; otherwise the child under the pointer does.
  TControl* target = FCaptureControl ? FCaptureControl : ControlAtPos(p, false);
  if (!target) return false;
  if (m.Msg == WM_MOUSEMOVE) MouseOver(target, FHandle);
  if (IsButtonDown(m.Msg) && target->ControlStyle().Contains(csCaptureMouse)) {
    FCaptureControl = target;
    // Capture is taken on this window, which owns the pixels of its windowless children.
    SetCapture(FHandle);
  }
  TMessage sub = m;
  // Coordinates are shifted into the child's own; e.g. a press at (30, 40) on a child at (10, 10)
  // reaches it as (20, 30).
  sub.LParam = MAKELPARAM(p.x - target->Left(), p.y - target->Top());
  bool up = IsButtonUp(m.Msg);
  target->WndProc(sub);
  // Any button release ends the capture, even if other buttons are still down.
  if (up && FCaptureControl == target) {
    FCaptureControl = nullptr;
    if (GetCapture() == FHandle) ReleaseCapture();
  }
  m.Result = sub.Result;
  return true;
}

void TWinControl::WndProc(TMessage& m) {
  if (m.Msg >= WM_MOUSEMOVE && m.Msg <= WM_MBUTTONDBLCLK) {
    if (IsButtonDown(m.Msg)) CancelHint();
    // Only windows that paint themselves route to windowless children; a message a child took ends
    // here, and this control's own mouse events do not fire.
    if (OwnsPainting() && RouteMouse(m)) return;
    if (m.Msg == WM_MOUSEMOVE) MouseOver(this, FHandle);
  } else if (m.Msg == WM_MOUSELEAVE) {
    MouseLeft(this);
  }
  TControl::WndProc(m);
}

void TWinControl::PaintMessage() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(FHandle, &ps);
  struct Painting {
    HWND hwnd;
    PAINTSTRUCT& ps;
    HDC mem = nullptr;
    HBITMAP bmp = nullptr;
    HGDIOBJ old = nullptr;
    // The destructor runs on every way out, including the early return for an empty area and
    // exceptions from painting, so EndPaint always pairs with BeginPaint.
    ~Painting() {
      if (mem) {
        SelectObject(mem, old);
        DeleteObject(bmp);
        DeleteDC(mem);
      }
      EndPaint(hwnd, &ps);
    }
  } painting{FHandle, ps};
  TRect r = ps.rcPaint;
  if (r.Width() <= 0 || r.Height() <= 0) return;
  // Everything is composed off screen and copied in one piece, so nothing flickers.
  painting.mem = CreateCompatibleDC(dc);
  painting.bmp = CreateCompatibleBitmap(dc, r.Width(), r.Height());
  painting.old = SelectObject(painting.mem, painting.bmp);
  // The bitmap covers only the dirty rectangle; shifting the origin lets painting use window
  // coordinates. E.g. a dirty area (100,50)-(200,80) gives a 100×30 bitmap whose (0,0) holds
  // window point (100,50).
  SetViewportOrgEx(painting.mem, -r.left, -r.top, nullptr);
  ::FillRect(painting.mem, &r, BackgroundBrush());
  // The window's own drawing comes first, then its windowless children over it.
  PaintWindow(painting.mem);
  PaintControls(painting.mem);
  BitBlt(dc, r.left, r.top, r.Width(), r.Height(), painting.mem, r.left, r.top, SRCCOPY);
}

void TWinControl::PaintWindow(HDC) {}

void TWinControl::PaintControls(HDC dc) {
  for (TControl* c : std::vector<TControl*>(FControls)) {
    auto* g = dynamic_cast<TGraphicControl*>(c);
    if (!g || !g->Visible()) continue;
    TRect r = g->BoundsRect();
    // Children outside the clip region are skipped.
    if (!RectVisible(dc, &r)) continue;
    // Each child works on a saved DC state, clipped to its bounds with the origin at its top-left;
    // the state is restored afterwards, on exceptions too.
    int saved = SaveDC(dc);
    IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
    OffsetViewportOrgEx(dc, r.left, r.top, nullptr);
    try {
      g->PaintTo(dc);
    } catch (...) {
      RestoreDC(dc, saved);
      throw;
    }
    RestoreDC(dc, saved);
  }
}

void TWinControl::Dispatch(TMessage& m) {
  switch (m.Msg) {
    case WM_PAINT:
      // Windows built over a system control let that control paint itself.
      if (OwnsPainting()) PaintMessage();
      else DefaultHandler(m);
      break;
    case WM_ERASEBKGND:
      // Own windows paint everything in WM_PAINT; system controls get the control's colour, as the VCL gives it.
      if (!OwnsPainting()) {
        RECT r;
        GetClientRect(FHandle, &r);
        ::FillRect(reinterpret_cast<HDC>(m.WParam), &r, BackgroundBrush());
      }
      // Reports the background as erased in both cases.
      m.Result = 1;
      break;
    case WM_COMMAND:
      // Commands from child windows go back to the child; menu and accelerator commands carry no
      // window in LParam and are handled here.
      if (!m.LParam || !Reflect(reinterpret_cast<HWND>(m.LParam), m)) DefaultHandler(m);
      break;
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
      if (!m.LParam || !Reflect(reinterpret_cast<HWND>(m.LParam), m)) DefaultHandler(m);
      break;
    case WM_DRAWITEM: {
      auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(m.LParam);
      // Menu items have no child window to reflect to.
      if (item->CtlType == ODT_MENU || !Reflect(item->hwndItem, m)) DefaultHandler(m);
      break;
    }
    case WM_NOTIFY:
      if (!Reflect(reinterpret_cast<NMHDR*>(m.LParam)->hwndFrom, m)) DefaultHandler(m);
      break;
    case CN_CTLCOLOREDIT:
    case CN_CTLCOLORBTN:
    case CN_CTLCOLORSTATIC: {
      HDC dc = reinterpret_cast<HDC>(m.WParam);
      SetTextColor(dc, ColorToRGB(FFont.Color()));
      SetBkColor(dc, ColorToRGB(Color()));
      // This runs on the child after reflection, so the child's own font colour and colour are
      // used, and its cached brush paints its background.
      m.Result = reinterpret_cast<LRESULT>(BackgroundBrush());
      break;
    }
    case WM_CHAR: {
      char key = static_cast<char>(m.WParam);
      // KeyPress may change the key or clear it; zero swallows the key, otherwise the possibly
      // changed character goes on.
      KeyPress(key);
      if (key) {
        m.WParam = static_cast<unsigned char>(key);
        DefaultHandler(m);
      }
      break;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP: {
      WORD key = static_cast<WORD>(m.WParam);
      // A handler that sets the key to 0 keeps the message from the system procedure, for presses
      // and releases alike.
      if (m.Msg == WM_KEYDOWN || m.Msg == WM_SYSKEYDOWN) OnKeyDown(this, key, KeyboardShiftState());
      else OnKeyUp(this, key, KeyboardShiftState());
      if (key) {
        m.WParam = key;
        DefaultHandler(m);
      }
      break;
    }
    case WM_WINDOWPOSCHANGED:
      DefaultHandler(m);
      // Keeps the fields in step after the system moves the window.
      if (FHandle) UpdateBoundsFromWindow();
      break;
    case WM_CAPTURECHANGED:
      // Losing capture to another window ends any capture held for a windowless child.
      FCaptureControl = nullptr;
      DefaultHandler(m);
      break;
    case WM_NCDESTROY:
      DefaultHandler(m);
      // Detached after default handling, so the object lets go of a handle that is about to become
      // invalid.
      Detach();
      break;
    case CM_COLORCHANGED:
      Invalidate();
      // Colour changes go down to the children that follow the parent's colour.
      for (TControl* c : std::vector<TControl*>(FControls)) c->ParentColorChanged();
      break;
    default:
      TControl::Dispatch(m);
  }
}

void TWinControl::DefaultHandler(TMessage& m) {
  // Our own control messages mean nothing to the system window procedures.
  if (!FHandle || (m.Msg >= CM_BASE && m.Msg < CN_BASE + 0x400)) return;
  // Windows built over a system class get its original procedure; classes of their own get
  // DefWindowProcA.
  m.Result = FDefWndProc ? CallWindowProcA(FDefWndProc, FHandle, m.Msg, m.WParam, m.LParam)
                         : DefWindowProcA(FHandle, m.Msg, m.WParam, m.LParam);
}

// ---- TCustomControl

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner) {}

void TCustomControl::PaintWindow(HDC dc) {
  // The DC is the off-screen one from PaintMessage, so Paint draws in this window's client
  // coordinates.
  CanvasOnDC attach(FCanvas, dc);
  Paint();
}
