#include "LabelFit.h"

namespace {

// Below this the figures and names stop being readable on the skin.
const int kSmallestFont = 8;

int FontPixels(TLabel* label) {
  int h = label->Font()->Height();
  return h < 0 ? -h : h;
}

// Shrinks the font one pixel at a time until `fits` holds or the smallest size is reached.
template <class Fits>
bool ShrinkUntil(TLabel* label, Fits fits) {
  while (!fits()) {
    int pixels = FontPixels(label);
    if (pixels <= kSmallestFont) return false;
    label->Font()->SetHeight(-(pixels - 1));
  }
  return true;
}

}  // namespace

int CaptionWidth(TLabel* label, const String& text) {
  TBitmap scratch;
  scratch.SetSize(1, 1);
  scratch.Canvas()->SetFont(label->Font());
  return scratch.Canvas()->TextWidth(text);
}

void FitFigure(TLabel* label) {
  if (CaptionWidth(label, label->Caption()) <= label->Width()) return;
  ShrinkUntil(label, [label] { return CaptionWidth(label, label->Caption()) <= label->Width(); });
  label->SetLayout(tlCenter);
}

void FitCentredLine(TLabel* label, int spanLeft, int spanRight) {
  int span = spanRight - spanLeft;
  if (CaptionWidth(label, label->Caption()) > label->Width()) {
    label->SetWidth(span);
    bool oneLine = ShrinkUntil(label, [label] { return CaptionWidth(label, label->Caption()) <= label->Width(); });
    if (!oneLine) {
      label->SetWordWrap(true);
      TBitmap scratch;
      scratch.SetSize(1, 1);
      scratch.Canvas()->SetFont(label->Font());
      label->SetHeight(2 * scratch.Canvas()->TextHeight("Ag"));
    }
  }
  label->SetLeft(spanLeft + (span - label->Width()) / 2);
}
