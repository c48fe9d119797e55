/*
 * DrawFace lays out and paints a glyph and a caption inside a rectangle, and both buttons here
 * call it from their own painting. TSpeedButton paints itself in Paint from two flags: FPressed,
 * set by left-button mouse presses, and FMouseInControl, set by the enter and leave messages.
 * TBitBtn makes its button window owner-drawn and paints in DrawItem through a canvas attached to
 * the device context only while drawing. Both pass DrawFace a state index: 0 when up, 1 when
 * disabled, 2 when pressed. Property setters repaint through Invalidate.
 */
#include "vcl/buttons.h"

#include <algorithm>

#include "internal.h"

// The glyph bitmap holds FNumGlyphs images side by side, with the count clamped to 1..4, and
// `state` picks one of them. A state without an image falls back to image 0. Example: a
// 64-pixel-wide glyph with NumGlyphs 4 gives images 16 wide, and state 2 is read from x = 32; with
// NumGlyphs 2, state 2 draws image 0.
void TGlyphSettings::DrawFace(TCanvas* canvas, const TRect& r, const String& caption, int state, bool enabled) {
  HDC dc = canvas->Handle();
  int images = std::max(1, std::min(FNumGlyphs, 4));
  int gw = FGlyph.Empty() ? 0 : FGlyph.Width() / images, gh = FGlyph.Empty() ? 0 : FGlyph.Height();
  if (state >= images) state = 0;
  // DT_CALCRECT below measures with whatever font the DC has selected, so the canvas font must be
  // in place before measuring.
  canvas->TextExtent("");  // selects the canvas font
  SIZE ts = {0, 0};
  RECT calc = {0, 0, 0, 0};
  if (!caption.IsEmpty()) {
    // Measures without drawing. `calc` starts at the origin, so its right and bottom come back as
    // the text's width and height.
    DrawTextA(dc, caption.c_str(), caption.Length(), &calc, DT_CALCRECT | DT_SINGLELINE);
    ts.cx = calc.right;
    ts.cy = calc.bottom;
  }
  bool horizontal = FLayout == blGlyphLeft || FLayout == blGlyphRight;
  // The gap only counts when there is both a glyph and some text.
  int spacing = gw > 0 && ts.cx > 0 ? FSpacing : 0;
  int total = horizontal ? gw + spacing + ts.cx : gh + spacing + ts.cy;
  int extent = horizontal ? r.Width() : r.Height();
  // A negative margin centres the glyph-plus-text block. Example: extent 75 and total 16 + 4 + 30
  // = 50 give start (75 - 50) / 2 = 12.
  int start = FMargin < 0 ? (extent - total) / 2 : FMargin;
  TPoint glyph, text;
  if (horizontal) {
    glyph.y = r.top + (r.Height() - gh) / 2;
    text.y = r.top + (r.Height() - ts.cy) / 2;
    if (FLayout == blGlyphLeft) {
      glyph.x = r.left + start;
      text.x = glyph.x + gw + spacing;
    } else {
      // For a glyph on the right, the margin counts from the right edge and the text sits to the
      // glyph's left.
      glyph.x = r.right - start - gw;
      text.x = glyph.x - spacing - ts.cx;
    }
  } else {
    // In the vertical layouts, the glyph and the text are each centred across the width on their
    // own.
    glyph.x = r.left + (r.Width() - gw) / 2;
    text.x = r.left + (r.Width() - ts.cx) / 2;
    if (FLayout == blGlyphTop) {
      glyph.y = r.top + start;
      text.y = glyph.y + gh + spacing;
    } else {
      glyph.y = r.bottom - start - gh;
      text.y = glyph.y - spacing - ts.cy;
    }
  }
  if (gw > 0) {
    // The glyph's bottom-left pixel is its see-through colour.
    TransparentBlt(dc, glyph.x, glyph.y, gw, gh, FGlyph.Canvas()->Handle(), state * gw, 0, gw, gh,
                   ColorToRGB(FGlyph.Canvas()->Pixels(0, gh - 1)));
  }
  // Nothing is drawn for an empty caption, since its measured width stays 0.
  if (ts.cx > 0) {
    RECT tr = {text.x, text.y, text.x + ts.cx, text.y + ts.cy};
    SetBkMode(dc, TRANSPARENT);
    // Disabled text is drawn twice: first in the highlight colour shifted one pixel down and
    // right, then in the shadow colour at its own place, which gives an engraved look.
    if (!enabled) {
      OffsetRect(&tr, 1, 1);
      SetTextColor(dc, ColorToRGB(clBtnHighlight));
      DrawTextA(dc, caption.c_str(), caption.Length(), &tr, DT_SINGLELINE);
      OffsetRect(&tr, -1, -1);
      SetTextColor(dc, ColorToRGB(clBtnShadow));
    } else {
      SetTextColor(dc, ColorToRGB(canvas->Font()->Color()));
    }
    DrawTextA(dc, caption.c_str(), caption.Length(), &tr, DT_SINGLELINE);
  }
}

// ---- TSpeedButton

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner) {
  // Default size 23 by 22 pixels.
  FWidth = 23;
  FHeight = 22;
  FGlyph.OnChange = TNotifyEvent(this, &TSpeedButton::GlyphChanged);
}

// Each setter's last argument is the step taken for the new value; every one here repaints the
// button.
VCL_CHANGE_SETTER(TSpeedButton, NumGlyphs, int, Invalidate())
VCL_CHANGE_SETTER(TSpeedButton, Margin, int, Invalidate())
VCL_CHANGE_SETTER(TSpeedButton, Spacing, int, Invalidate())
VCL_CHANGE_SETTER(TSpeedButton, Layout, TButtonLayout, Invalidate())
VCL_CHANGE_SETTER(TSpeedButton, Flat, bool, Invalidate())
VCL_CHANGE_SETTER(TSpeedButton, Transparent, bool, Invalidate())
VCL_CHANGE_SETTER(TBitBtn, NumGlyphs, int, Invalidate())
VCL_CHANGE_SETTER(TBitBtn, Margin, int, Invalidate())
VCL_CHANGE_SETTER(TBitBtn, Spacing, int, Invalidate())
VCL_CHANGE_SETTER(TBitBtn, Layout, TButtonLayout, Invalidate())

void TSpeedButton::Dispatch(TMessage& m) {
  if (m.Msg == CM_MOUSEENTER || m.Msg == CM_MOUSELEAVE) {
    // Only a flat button looks different while hovered, so only a flat one repaints on enter and
    // leave.
    FMouseInControl = m.Msg == CM_MOUSEENTER;
    if (FFlat) Invalidate();
  }
  TGraphicControl::Dispatch(m);
}

void TSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // A press counts only for the left button on an enabled button. The release below clears only a
  // press that was recorded, so other buttons never change the look.
  if (button == mbLeft && Enabled()) {
    FPressed = true;
    Invalidate();
  }
  TGraphicControl::MouseDown(button, shift, x, y);
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft && FPressed) {
    FPressed = false;
    Invalidate();
  }
  TGraphicControl::MouseUp(button, shift, x, y);
}

void TSpeedButton::Paint() {
  TCanvas* c = Canvas();
  TRect r = ClientRect();
  HDC dc = c->Handle();
  // A flat transparent button skips the fill, so whatever lies beneath shows through.
  if (!FFlat || !FTransparent) {
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(clBtnFace);
    c->FillRect(r);
  }
  // A normal button always gets a full push-button frame. A flat one gets an edge only while
  // pressed, or while hovered and enabled.
  if (!FFlat) {
    DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (FPressed ? DFCS_PUSHED : 0));
  } else if (FPressed || (FMouseInControl && Enabled())) {
    DrawEdge(dc, &r, FPressed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
  }
  // Pressed content shifts one pixel down and right.
  if (FPressed) OffsetRect(&r, 1, 1);
  c->SetFont(&FFont);
  DrawFace(c, r, Caption(), !Enabled() ? 1 : FPressed ? 2 : 0, Enabled());
}

// ---- TBitBtn

TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner) {
  FGlyph.OnChange = TNotifyEvent(this, &TBitBtn::GlyphChanged);
}

void TBitBtn::CreateParams(TCreateParams& p) {
  TButton::CreateParams(p);
  // With BS_OWNERDRAW the system draws nothing itself, and the face comes only from DrawItem.
  p.Style = (p.Style & ~BS_PUSHBUTTON) | BS_OWNERDRAW;
}

void TBitBtn::Dispatch(TMessage& m) {
  if (m.Msg == CN_DRAWITEM) {
    DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(m.LParam));
    // A result of TRUE reports the item as drawn, and the early return keeps the message away from
    // the base handler.
    m.Result = TRUE;
    return;
  }
  TButton::Dispatch(m);
}

void TBitBtn::DrawItem(const DRAWITEMSTRUCT& item) {
  // The DC is valid only during this draw. Detach resets the canvas handle on every way out,
  // exceptions included, so the canvas never keeps a stale DC.
  FDrawCanvas.SetHandle(item.hDC);
  struct Detach {
    TCanvas& c;
    ~Detach() { c.SetHandle(nullptr); }
  } detach{FDrawCanvas};
  bool down = item.itemState & ODS_SELECTED;
  TRect r = item.rcItem;
  HDC dc = item.hDC;
  FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
  DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (down ? DFCS_PUSHED : 0));
  if (item.itemState & ODS_FOCUS) {
    RECT f = r;
    // The focus rectangle sits 4 pixels inside the frame.
    InflateRect(&f, -4, -4);
    DrawFocusRect(dc, &f);
  }
  if (down) OffsetRect(&r, 1, 1);
  FDrawCanvas.SetFont(&FFont);
  DrawFace(&FDrawCanvas, r, Caption(), !Enabled() ? 1 : down ? 2 : 0, Enabled());
}
