/*
 * Implements painted controls (TImage, TBevel, TShape, TPaintBox) that draw through their canvas
 * in Paint, the bevelled TPanel, the paged TNotebook with its TPage children, and the non-visual
 * TTimer. TNotebook keeps its pages in FPages and shows only the page at FPageIndex, putting that
 * choice off until loading ends. Every TTimer shares a map from timer id to object and one hidden
 * window whose procedure turns WM_TIMER into Fire calls.
 */
#include "vcl/extctrls.h"

#include <algorithm>
#include <map>

#include "internal.h"

// ---- TImage

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner), FPicture(new TPicture) {
  // Any change to the picture, including a newly loaded graphic, comes back through
  // PictureChanged.
  FPicture->OnChange = TNotifyEvent(this, &TImage::PictureChanged);
  FWidth = 105;
  FHeight = 105;
}

TImage::~TImage() { delete FPicture; }

void TImage::PictureChanged(TObject*) {
  if (TGraphic* g = FPicture->Graphic()) {
    if (dynamic_cast<TBitmap*>(g) && g->Transparent() != FTransparent) {
      g->SetTransparent(FTransparent);
      return;  // that change comes back here
    }
    // AutoSize resizes the control to the graphic only when both sides are positive, and keeps the
    // current position.
    if (FAutoSize && g->Width() > 0 && g->Height() > 0) SetBounds(FLeft, FTop, g->Width(), g->Height());
  }
  Invalidate();
}

VCL_CHANGE_SETTER(TImage, Stretch, bool, Invalidate())

VCL_CHANGE_SETTER(TImage, Center, bool, Invalidate())

VCL_CHANGE_SETTER(TImage, Transparent, bool, PictureChanged(FPicture))

void TImage::SetAutoSize(bool value) {
  FAutoSize = value;
  PictureChanged(FPicture);
}

void TImage::Paint() {
  TGraphic* g = FPicture->Graphic();
  if (!g || g->Empty()) return;
  TRect r;
  // Stretch wins over Center. A 105-pixel control with a 65-pixel graphic gets a centring offset
  // of (105 - 65) / 2 = 20; a larger graphic gets a negative offset.
  if (FStretch) r = ClientRect();
  else if (FCenter) r = Bounds((Width() - g->Width()) / 2, (Height() - g->Height()) / 2, g->Width(), g->Height());
  else r = Bounds(0, 0, g->Width(), g->Height());
  Canvas()->StretchDraw(r, g);
}

// ---- TBevel

TBevel::TBevel(TComponent* AOwner) : TGraphicControl(AOwner) {
  FWidth = 50;
  FHeight = 50;
}

VCL_CHANGE_SETTER(TBevel, Shape, TBevelShape, Invalidate())

VCL_CHANGE_SETTER(TBevel, Style, TBevelStyle, Invalidate())

void TBevel::Paint() {
  TCanvas* c = Canvas();
  // Lowered puts the shadow on the top and left edges and the highlight on the bottom and right;
  // raised swaps them.
  TColor c1 = FStyle == bsLowered ? clBtnShadow : clBtnHighlight;
  TColor c2 = FStyle == bsLowered ? clBtnHighlight : clBtnShadow;
  auto line = [c](TColor color, int x1, int y1, int x2, int y2) {
    c->Pen()->SetColor(color);
    c->MoveTo(x1, y1);
    c->LineTo(x2, y2);
  };
  // Top and left edges in the first colour, bottom and right in the second.
  auto rect = [&line](TColor a, TColor b, int l, int t, int r, int bo) {
    line(a, l, bo, l, t);
    line(a, l, t, r, t);
    line(b, r, t, r, bo);
    // Ending at l - 1 makes the bottom edge reach column l, because LineTo leaves out its final
    // pixel.
    line(b, r, bo, l - 1, bo);
  };
  int w = Width(), h = Height();
  c->Pen()->SetWidth(1);
  switch (FShape) {
    case bsBox:
      rect(c1, c2, 0, 0, w - 1, h - 1);
      break;
    case bsFrame:
      // Frame draws the second colour inset by one pixel, then the first colour one pixel up and
      // to the left, giving a doubled outline.
      rect(c2, c2, 1, 1, w - 1, h - 1);
      rect(c1, c1, 0, 0, w - 2, h - 2);
      break;
    case bsTopLine:
      line(c1, 0, 0, w, 0);
      line(c2, 0, 1, w, 1);
      break;
    case bsBottomLine:
      line(c1, 0, h - 2, w, h - 2);
      line(c2, 0, h - 1, w, h - 1);
      break;
    case bsLeftLine:
      line(c1, 0, 0, 0, h);
      line(c2, 1, 0, 1, h);
      break;
    case bsRightLine:
      line(c1, w - 2, 0, w - 2, h);
      line(c2, w - 1, 0, w - 1, h);
      break;
    case bsSpacer:
      break;
  }
}

// ---- TShape

TShape::TShape(TComponent* AOwner) : TGraphicControl(AOwner) {
  FWidth = 65;
  FHeight = 65;
  FPen.OnChange = TNotifyEvent(this, &TShape::StyleChanged);
  FBrush.OnChange = TNotifyEvent(this, &TShape::StyleChanged);
}

VCL_CHANGE_SETTER(TShape, Shape, TShapeType, Invalidate())

void TShape::Paint() {
  TCanvas* c = Canvas();
  c->Pen()->Assign(&FPen);
  c->Brush()->Assign(&FBrush);
  int pw = FPen.Width();
  // Half the pen width is kept inside the control. For a 65-pixel control, pen 1 gives x 0 and w
  // 65, and pen 3 gives x 1 and w 63. Pen 0 gives 66, which the correction below brings back to
  // 65.
  int x = pw / 2, y = x;
  int w = Width() - pw + 1, h = Height() - pw + 1;
  if (pw == 0) {
    --w;
    --h;
  }
  // The square kinds take the shorter side and centre along the longer one: w 100 and h 60 move x
  // by 20 and set w to 60.
  if (FShape == stSquare || FShape == stRoundSquare || FShape == stCircle) {
    if (w < h) {
      y += (h - w) / 2;
      h = w;
    } else {
      x += (w - h) / 2;
      w = h;
    }
  }
  switch (FShape) {
    case stRectangle:
    case stSquare:
      c->Rectangle(x, y, x + w, y + h);
      break;
    case stRoundRect:
    case stRoundSquare: {
      // The corner ellipse size is a quarter of the smaller side.
      int s = std::min(w, h) / 4;
      c->RoundRect(x, y, x + w, y + h, s, s);
      break;
    }
    case stEllipse:
    case stCircle:
      c->Ellipse(x, y, x + w, y + h);
      break;
  }
}

TPaintBox::TPaintBox(TComponent* AOwner) : TGraphicControl(AOwner) {
  FWidth = 105;
  FHeight = 105;
}

// ---- TPanel

TPanel::TPanel(TComponent* AOwner) : TCustomControl(AOwner) {
  FControlStyle << csAcceptsControls << csOpaque;
  FWidth = 185;
  FHeight = 41;
}

VCL_CHANGE_SETTER(TPanel, BevelInner, TPanelBevel, Invalidate())
VCL_CHANGE_SETTER(TPanel, BevelOuter, TPanelBevel, Invalidate())
VCL_CHANGE_SETTER(TPanel, BevelWidth, int, Invalidate())
VCL_CHANGE_SETTER(TPanel, BorderWidth, int, Invalidate())
VCL_CHANGE_SETTER(TPanel, Alignment, TAlignment, Invalidate())

namespace {

// Draws width nested one-pixel frames and shrinks r by one pixel after each, so on return r is the
// area inside the bevel.
void Frame3D(HDC dc, RECT& r, COLORREF topLeft, COLORREF bottomRight, int width) {
  for (int i = 0; i < width; ++i) {
    HPEN a = CreatePen(PS_SOLID, 1, topLeft), b = CreatePen(PS_SOLID, 1, bottomRight);
    HGDIOBJ old = SelectObject(dc, a);
    MoveToEx(dc, r.left, r.bottom - 1, nullptr);
    LineTo(dc, r.left, r.top);
    LineTo(dc, r.right - 1, r.top);
    SelectObject(dc, b);
    LineTo(dc, r.right - 1, r.bottom - 1);
    LineTo(dc, r.left - 1, r.bottom - 1);
    SelectObject(dc, old);
    DeleteObject(a);
    DeleteObject(b);
    InflateRect(&r, -1, -1);
  }
}

void PanelBevel(HDC dc, RECT& r, TPanelBevel bevel, int width) {
  if (bevel == bvNone) return;
  // bvSpace draws nothing but still reserves its width.
  if (bevel == bvSpace) {
    InflateRect(&r, -width, -width);
    return;
  }
  COLORREF hi = ColorToRGB(clBtnHighlight), sh = ColorToRGB(clBtnShadow);
  Frame3D(dc, r, bevel == bvLowered ? sh : hi, bevel == bvLowered ? hi : sh, width);
}

}  // namespace

void TPanel::Paint() {
  HDC dc = Canvas()->Handle();
  RECT r = ClientRect();
  // The order matters: each step shrinks r, so the outer bevel, the border gap and the inner bevel
  // nest inward, and the caption is laid out in what is left.
  PanelBevel(dc, r, FBevelOuter, FBevelWidth);
  InflateRect(&r, -FBorderWidth, -FBorderWidth);
  PanelBevel(dc, r, FBevelInner, FBevelWidth);
  String text = Caption();
  if (text.IsEmpty()) return;
  Canvas()->SetFont(&FFont);
  Canvas()->TextExtent("");
  // Indexed by FAlignment, following its order: taLeftJustify, taRightJustify, taCenter.
  static const UINT align[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ColorToRGB(FFont.Color()));
  DrawTextA(dc, text.c_str(), text.Length(), &r, DT_VCENTER | DT_SINGLELINE | align[FAlignment]);
}

// ---- TPage, TNotebook

TPage::TPage(TComponent* AOwner) : TCustomControl(AOwner) {
  FControlStyle << csAcceptsControls;
  FVisible = false;
}

void TPage::SetParent(TWinControl* value) {
  // A null parent is still accepted, so a page can be detached.
  if (value && !dynamic_cast<TNotebook*>(value))
    throw EInvalidOperation("A notebook page can only lie on a notebook");
  TCustomControl::SetParent(value);
}

TNotebook::TNotebook(TComponent* AOwner) : TCustomControl(AOwner) {
  FControlStyle << csAcceptsControls;
  FWidth = 150;
  FHeight = 150;
}

TStrings* TNotebook::Pages() {
  // Rebuilt from the page captions on each call, in FPages order.
  std::vector<String> names;
  for (TPage* p : FPages) names.push_back(p->Caption());
  FPageNames.SetList(names);
  return &FPageNames;
}

void TNotebook::InsertControl(TControl* control) {
  TCustomControl::InsertControl(control);
  if (auto* page = dynamic_cast<TPage*>(control)) {
    FPages.push_back(page);
    // A new page fills the client area, and ShowPage hides it again unless it is the selected one.
    page->SetBounds(0, 0, ClientWidth(), ClientHeight());
    ShowPage();
  }
}

void TNotebook::RemoveControl(TControl* control) {
  auto it = std::find(FPages.begin(), FPages.end(), control);
  if (it != FPages.end()) FPages.erase(it);
  TCustomControl::RemoveControl(control);
}

void TNotebook::SetBounds(int left, int top, int width, int height) {
  TCustomControl::SetBounds(left, top, width, height);
  for (TPage* p : FPages) p->SetBounds(0, 0, ClientWidth(), ClientHeight());
}

void TNotebook::ShowPage() {
  // While loading, FPageIndex may not be valid yet, so every page stays hidden until Loaded runs.
  if (FComponentState.Contains(csLoading)) {
    for (size_t i = 0; i < FPages.size(); ++i) FPages[i]->SetVisible(false);
    return;
  }
  for (size_t i = 0; i < FPages.size(); ++i)
    if (static_cast<int>(i) != FPageIndex) FPages[i]->SetVisible(false);
  if (FPageIndex >= 0 && FPageIndex < PageCount()) {
    FPages[FPageIndex]->SetVisible(true);
    FPages[FPageIndex]->BringToFront();
  }
}

void TNotebook::SetPageIndex(int value) {
  // During loading, the raw value is stored without checks and no event fires; Loaded checks it
  // later.
  if (FComponentState.Contains(csLoading)) {
    FPageIndex = value;
    return;
  }
  // Out-of-range and unchanged indexes are ignored, so OnPageChanged fires only on a real switch.
  if (value < 0 || value >= PageCount() || value == FPageIndex) return;
  FPageIndex = value;
  ShowPage();
  OnPageChanged(this);
}

String TNotebook::ActivePage() const {
  return FPageIndex >= 0 && FPageIndex < PageCount() ? FPages[FPageIndex]->Caption() : String();
}

void TNotebook::SetActivePage(const String& name) {
  // The caption match ignores case and the first match wins; with no match, the page stays as it
  // is.
  for (int i = 0; i < PageCount(); ++i)
    if (SameText(FPages[i]->Caption(), name)) return SetPageIndex(i);
}

void TNotebook::Loaded() {
  TCustomControl::Loaded();
  // An invalid index falls back to 0. With no pages, 0 is still out of range and ShowPage shows
  // nothing.
  if (FPageIndex < 0 || FPageIndex >= PageCount()) FPageIndex = 0;
  ShowPage();
}

// ---- TTimer

namespace {

std::map<UINT_PTR, TTimer*>& Timers() {
  // Never destroyed: timers of forms freed at program exit unregister here.
  static auto& timers = *new std::map<UINT_PTR, TTimer*>;
  return timers;
}

HWND TimerWindow();

}  // namespace

LRESULT CALLBACK TimerWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg != WM_TIMER) return DefWindowProcA(hwnd, msg, wParam, lParam);
  // WM_TIMER carries the timer id in wParam; an id no longer in the map is ignored.
  auto it = Timers().find(wParam);
  if (it != Timers().end()) {
    TTimer* timer = it->second;
    try {
      timer->Fire();
    } catch (...) {
      // Exceptions from OnTimer go to HandleException instead of passing out through the window
      // procedure.
      vcl_internal::HandleException(timer);
    }
  }
  return 0;
}

namespace {

HWND TimerWindow() {
  static HWND window = [] {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = TimerWndProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "TTimerWindow";
    RegisterClassA(&wc);
    // Created once, on first use; HWND_MESSAGE makes it a message-only window that is never shown.
    return CreateWindowExA(0, wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
  }();
  return window;
}

UINT_PTR NextTimerId() {
  // Ids count up from 1, so each timer in the process gets its own nonzero id.
  static UINT_PTR next = 1;
  return next++;
}

}  // namespace

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner), FId(NextTimerId()) {
  Timers()[FId] = this;
  Update();
}

TTimer::~TTimer() {
  if (FRunning) KillTimer(TimerWindow(), FId);
  Timers().erase(FId);
}

void TTimer::Update() {
  // The timer is always stopped first and then restarted, so a change of Interval starts a fresh
  // period. While loading, it stays stopped until Loaded calls Update again.
  if (FRunning) KillTimer(TimerWindow(), FId);
  FRunning = false;
  if (FEnabled && FInterval > 0 && !FComponentState.Contains(csLoading))
    FRunning = SetTimer(TimerWindow(), FId, FInterval, nullptr) != 0;
}

VCL_CHANGE_SETTER(TTimer, Enabled, bool, Update())

VCL_CHANGE_SETTER(TTimer, Interval, unsigned, Update())

void TTimer::Loaded() {
  TComponent::Loaded();
  Update();
}

void TTimer::Fire() {
  // A tick that was already queued when the timer stopped is dropped.
  if (FRunning && FEnabled && FInterval > 0) OnTimer(this);
}
