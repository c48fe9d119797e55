#include "ScrollMessage.h"

#include <algorithm>

VCL_ENUM_NAMES(TScrollDirection, sdHorizontal, sdVertical);

namespace {

const TFormClassRegistration<TScrollMessage, TGraphicControl> scrollMessageClass(
    "TScrollMessage", [](TPropertyList<TScrollMessage>& p) {
      p.Property("Text", &TScrollMessage::SetText)
          .Object("Bitmap", &TScrollMessage::Bitmap)
          .Property("ScrollDirection", &TScrollMessage::SetScrollDirection)
          .Property("ScrollInterval", &TScrollMessage::SetScrollInterval)
          .Property("ScrollStep", &TScrollMessage::SetScrollStep)
          .Property("ScrollInverse", &TScrollMessage::SetScrollInverse)
          .Property("ParentCenter", &TScrollMessage::SetParentCenter)
          .Property("Pause", &TScrollMessage::SetPause)
          .Property("TextWindowLeft", &TScrollMessage::SetTextWindowLeft)
          .Property("TextWindowTop", &TScrollMessage::SetTextWindowTop)
          .Property("TextToCenter", &TScrollMessage::SetTextToCenter);
    });

// Offsets stay within 0 .. extent; extent itself is kept (it paints as 0). Each step folds back in
// one go, so no step, however large or negative, can loop, and an empty tile leaves the offset at 0.
int WrapOffset(int offset, int step, bool inverse, int extent) {
  if (extent <= 0) return 0;
  long long x = static_cast<long long>(offset) + (inverse ? -static_cast<long long>(step) : step);
  if (x > extent) x = (x - 1) % extent + 1;
  else if (x < 0) x = (x % extent + extent) % extent;
  return static_cast<int>(x);
}

TPoint TextSize(TFont* font, const String& text) {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font->Handle());
  SIZE size = {0, 0};
  GetTextExtentPoint32A(dc, text.c_str(), text.Length(), &size);
  SelectObject(dc, old);
  DeleteDC(dc);
  return TPoint(size.cx, size.cy);
}

}  // namespace

TScrollMessage::TScrollMessage(TComponent* AOwner) : TGraphicControl(AOwner), FTimer(new TTimer(this)) {
  FControlStyle << csFramed << csOpaque;
  FWidth = 100;
  FHeight = 100;
  FTimer->SetInterval(FScrollInterval);
  FTimer->OnTimer = Closure(this, &TScrollMessage::MoveImage);
}

void TScrollMessage::Loaded() {
  TGraphicControl::Loaded();
  if (FTextToCenter && !FText.IsEmpty()) SetTextToCenter(true);
  if (!FText.IsEmpty()) SetTextBitmap();
  // A bitmap from the form file was filled in place, past SetBitmap.
  if (!FBitmap.Empty()) IniMemoryBmp();
}

TColor TScrollMessage::Color() {
  if (FParentColor && Parent()) FColor = Parent()->Color();
  return FColor;
}

void TScrollMessage::SetColor(TColor value) {
  if (value == FColor) return;
  FColor = value;
  FParentColor = false;
  SetTextBitmap();
  Invalidate();
}

void TScrollMessage::SetParentColor(bool value) {
  if (value == FParentColor) return;
  FParentColor = value;
  if (value && Parent() && Parent()->Color() != FColor) {
    FColor = Parent()->Color();
    SetTextBitmap();
    Invalidate();
  }
}

void TScrollMessage::SetText(const String& value) {
  FText = value;
  if (FTextToCenter) SetTextToCenter(true);
  SetTextBitmap();
  Invalidate();
}

void TScrollMessage::SetBitmap(TBitmap* value) {
  FBitmap.Assign(value);
  IniMemoryBmp();
  Repaint();
}

void TScrollMessage::SetAutoSize(bool value) {
  if (value == FAutoSize) return;
  FAutoSize = value;
  IniMemoryBmp();
  Invalidate();
}

void TScrollMessage::SetScrollDirection(TScrollDirection value) {
  if (value == FScrollDirection) return;
  FScrollDirection = value;
  FOffsetX = FOffsetY = 0;
  Repaint();
}

void TScrollMessage::SetScrollInterval(int value) {
  if (value == FScrollInterval) return;
  FScrollInterval = value;
  FTimer->SetInterval(static_cast<unsigned>(std::max(value, 0)));
}

void TScrollMessage::SetEnabled(bool value) {
  if (value == FScrollEnabled) return;
  FScrollEnabled = value;
  FTimer->SetEnabled(value);
}

void TScrollMessage::SetPause(bool value) {
  if (value == FPause) return;
  FPause = value;
  FTimer->SetEnabled(!value);
}

// Only once: later size changes of the parent do not move the control again.
void TScrollMessage::SetParentCenter(bool value) {
  if (value == FParentCenter) return;
  FParentCenter = value;
  if (!value || !Parent()) return;
  int cw = Parent()->ClientWidth(), ch = Parent()->ClientHeight();
  int left = cw >= Width() ? (cw - Width()) / 2 : Left();
  int top = ch >= Height() ? (ch - Height()) / 2 : Top();
  SetBounds(left, top, Width(), Height());
}

void TScrollMessage::SetTextWindowLeft(int value) { SetTextWindowOffset(FTextWindowLeft, value); }
void TScrollMessage::SetTextWindowTop(int value) { SetTextWindowOffset(FTextWindowTop, value); }

// A negative offset is ignored; a new one ends centring (the flag only).
void TScrollMessage::SetTextWindowOffset(int& offset, int value) {
  if (value == offset || value < 0) return;
  offset = value;
  FTextToCenter = false;
  SetTextBitmap();
  Invalidate();
}

// An axis on which the text does not fit keeps its offset.
void TScrollMessage::SetTextToCenter(bool value) {
  FTextToCenter = value;
  if (FText.IsEmpty()) return;
  TPoint size = TextSize(&FFont, FText);
  if (Width() >= size.x) FTextWindowLeft = (Width() - size.x) / 2;
  if (Height() >= size.y) FTextWindowTop = (Height() - size.y) / 2;
}

void TScrollMessage::CMFontChanged(TMessage& m) {
  TGraphicControl::Dispatch(m);
  if (FText.IsEmpty()) return;
  if (FTextToCenter) SetTextToCenter(true);
  SetTextBitmap();
  Invalidate();
}

// The text picture is exactly the control's size at this moment: text past its edges is cut off,
// and a later resize alone does not render it again.
void TScrollMessage::SetTextBitmap() {
  FTextBitmap.SetSize(Width(), Height());
  if (!FTextBitmap.Empty()) {
    TCanvas* c = FTextBitmap.Canvas();
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Color());
    c->FillRect(TRect(0, 0, FTextBitmap.Width(), FTextBitmap.Height()));
    c->SetFont(&FFont);
    c->TextOut(FTextWindowLeft, FTextWindowTop, FText);
  }
  IniTextMemoryBmp();
}

void TScrollMessage::SizeToPicture(const TBitmap& picture) {
  if (FAutoSize && Align() == alNone) SetBounds(Left(), Top(), picture.Width(), picture.Height());
}

void TScrollMessage::IniTextMemoryBmp() {
  if (FTextBitmap.Empty() || FText.IsEmpty()) return;
  FTextMode = true;
  FBitmapMode = false;
  SizeToPicture(FTextBitmap);
  FMemoryBmp.SetSize(FTextBitmap.Width(), FTextBitmap.Height());
  FMemoryBmp.Canvas()->Draw(0, 0, &FTextBitmap);
  FTileWidth = FTextBitmap.Width();
  FTileHeight = FTextBitmap.Height();
}

// A grid of whole copies at least as large as the control both ways, so the wrap has no seam.
void TScrollMessage::IniMemoryBmp() {
  if (FBitmap.Empty()) return;
  FBitmapMode = true;
  FTextMode = false;
  SizeToPicture(FBitmap);
  int bw = FBitmap.Width(), bh = FBitmap.Height();
  int columns = std::max(1, (Width() + bw - 1) / bw), rows = std::max(1, (Height() + bh - 1) / bh);
  FMemoryBmp.SetSize(columns * bw, rows * bh);
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) FMemoryBmp.Canvas()->Draw(column * bw, row * bh, &FBitmap);
  FTileWidth = FMemoryBmp.Width();
  FTileHeight = FMemoryBmp.Height();
}

void TScrollMessage::MoveImage(TObject*) {
  if (FBitmap.Empty() && FText.IsEmpty()) return;
  if (FScrollDirection == sdHorizontal) FOffsetX = WrapOffset(FOffsetX, FScrollStep, FScrollInverse, FTileWidth);
  else FOffsetY = WrapOffset(FOffsetY, FScrollStep, FScrollInverse, FTileHeight);
  Repaint();
}

// The frame is copied from the tile, in one or two pieces across the wrap.
void TScrollMessage::Paint() {
  if (FBitmap.Empty() && FText.IsEmpty()) return;
  if (!FText.IsEmpty() && !FTextMode && FBitmap.Empty()) {
    if (FTextToCenter) SetTextToCenter(true);
    SetTextBitmap();
  }
  // A picture in Bitmap wins over the text.
  if (!FBitmap.Empty() && !FBitmapMode) IniMemoryBmp();
  int w = Width(), h = Height();
  if (w <= 0 || h <= 0 || FMemoryBmp.Empty()) return;
  // The parent composes its paint off screen already: the pieces go straight onto the canvas.
  TCanvas* to = Canvas();
  TCanvas* from = FMemoryBmp.Canvas();
  to->SetCopyMode(SRCCOPY);
  int tw = FTileWidth, th = FTileHeight, x = FOffsetX, y = FOffsetY;
  if (FScrollDirection == sdHorizontal) {
    if (tw - x >= w) {
      to->CopyRect(TRect(0, 0, w, h), from, TRect(x, y, x + w, y + h));
    } else {
      to->CopyRect(TRect(0, 0, tw - x, h), from, TRect(x, 0, tw, h));
      to->CopyRect(TRect(tw - x, 0, w, h), from, TRect(0, y, w - (tw - x), y + h));
    }
  } else {
    if (th - y >= h) {
      to->CopyRect(TRect(0, 0, w, h), from, TRect(x, y, x + w, y + h));
    } else {
      to->CopyRect(TRect(0, 0, w, th - y), from, TRect(0, y, w, th));
      to->CopyRect(TRect(0, th - y, w, h), from, TRect(0, 0, w, h - (th - y)));
    }
  }
}
