// The plot control's layout and drawing: each area into its own page, then onto the screen.
#include <algorithm>
#include <cmath>

#include "MyPaintBox.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Pixels beyond this are clamped: far off any page, and within what GDI draws.
constexpr double kFarPixel = 1 << 26;

// Every pixel the control draws at goes through here.
int Pixel(double v) {
  if (std::isnan(v)) v = -kFarPixel;
  return TruncToInt32(std::clamp(std::trunc(v), -kFarPixel, kFarPixel));
}

// Grid lines of one axis: no more than one per pixel of the page.
int LineCount(int count, int extent) { return std::max(0, std::min(count, extent)); }

// Evenly between lo and hi, n values, steps 1 .. n of n + 1; halves keep the range finite.
void Between(std::vector<double>& out, double lo, double hi, int n) {
  double step = (0.5 * hi - 0.5 * lo) / (n + 1.0);
  for (int i = 1; i <= n; ++i) out.push_back(lo + i * step + i * step);
}

// A device context of a window's client area, given back at once.
class TWindowDC {
public:
  explicit TWindowDC(HWND window) : FWindow(window), FDC(GetDC(window)) {}
  ~TWindowDC() {
    if (FDC) ReleaseDC(FWindow, FDC);
  }
  TWindowDC(const TWindowDC&) = delete;
  TWindowDC& operator=(const TWindowDC&) = delete;
  HDC Handle() const { return FDC; }

private:
  HWND FWindow;
  HDC FDC;
};

}  // namespace

// Layout runs only when the size differs from the last one seen, so an ordinary repaint redraws
// the pages without measuring any text again.
void TMyPaintBox::Paint() {
  if (Width() != FLastWidth || Height() != FLastHeight) {
    FLastWidth = Width();
    FLastHeight = Height();
    ResizePaintPage();
  }
  // Every page is drawn while the canvas holds the paint DC, so each page is copied through
  // UpdatePaintPage's first branch.
  Redraw();
  TPaintBox::Paint();
}

// Inside Paint the control's canvas has the paint DC. Outside it the page goes straight onto the
// parent window, clipped to the control, so a change shows without a repaint.
void TMyPaintBox::UpdatePaintPage(TPaintPage* page) {
  // An empty page has nothing to copy, and zero-size pages come from PlacePage when an area has no
  // room.
  if (page->Empty()) return;
  if (Canvas()->HandleAllocated()) {
    Canvas()->CopyRect(page->Dest, page->PageBitmap->Canvas(), page->Source);
    return;
  }
  TWinControl* parent = Parent();
  if (!Visible() || !parent || !parent->HandleAllocated() || !IsWindowVisible(parent->Handle())) return;
  // GetDC can fail, and TWindowDC then releases nothing; the early return below covers that case.
  TWindowDC dc(parent->Handle());
  if (!dc.Handle()) return;
  // Dest is relative to the control, so Left and Top move it into the parent's coordinates, and
  // the clip stops a page that is larger than the control from painting over its neighbours.
  IntersectClipRect(dc.Handle(), Left(), Top(), Left() + Width(), Top() + Height());
  BitBlt(dc.Handle(), Left() + page->Dest.left, Top() + page->Dest.top, page->Source.Width(),
         page->Source.Height(), page->PageBitmap->Canvas()->Handle(), 0, 0, SRCCOPY);
}

void TMyPaintBox::ClearPage(TPaintPage* page) {
  if (page->Empty()) return;
  TCanvas* c = page->PageBitmap->Canvas();
  c->Brush()->SetStyle(bsSolid);
  // Each page starts over in the control's own colour, which also makes open squares in
  // DrawOnePlot look hollow.
  c->Brush()->SetColor(Color());
  c->FillRect(page->Source);
}

void TMyPaintBox::PlacePage(TPaintPage* page, int left, int top, int right, int bottom) {
  // A negative span, such as right < left, becomes a zero-size page instead of a negative bitmap
  // size.
  int w = std::max(0, right - left), h = std::max(0, bottom - top);
  page->PageBitmap->SetSize(w, h);
  page->Source = TRect(0, 0, w, h);
  page->Dest = TRect(left, top, right, bottom);
}

TPoint TMyPaintBox::TextSize(TFont* font, const String& text) const {
  TCanvas* c = FMeasure.Canvas();
  // The font is assigned on every call because one measuring canvas serves every font.
  c->Font()->Assign(font);
  return c->TextExtent(text);
}

String TMyPaintBox::XLabelText(double value) const {
  return FloatToStrF(value, FXLabelFormat, FXLabelPrecision, FXLabelDigits);
}

String TMyPaintBox::YLabelText(double value) const {
  return FloatToStrF(value, FYLabelFormat, FYLabelPrecision, FYLabelDigits);
}

// The widest text of pi times every power of ten from 1e-100 to 1e100.
int TMyPaintBox::ProbeWidth(TFont* font, const String& prefix, TStringFloatFormat format, int precision, int digits,
                            int* lastHeight) const {
  int widest = 0;
  for (int k = -100; k <= 100; ++k) {
    TPoint size = TextSize(font, prefix + FloatToStrF(kPi * std::pow(10.0, k), format, precision, digits));
    widest = std::max(widest, static_cast<int>(size.x));
    // Ends as the height of the last text measured, at k = 100.
    if (lastHeight) *lastHeight = static_cast<int>(size.y);
  }
  return widest;
}

void TMyPaintBox::ResizePaintPage() {
  // Each failed pass turns flags off, so the next pass has fewer bands to place; with nothing
  // left, T is 0 and L is 0, which passes both checks.
  while (!Layout()) {
  }
}

// One pass of the layout; false when it ran out of room and switched titles or labels off.
bool TMyPaintBox::Layout() {
  const int W = Width(), H = Height();
  // T is the bottom of the plot title band, B the bottom of the plot area, XT the top of the x
  // title band, L the left edge of the plot, and YR the right edge of the y title band. For
  // example, with H = 300, a label height of 15 and a title height of 16, B = 300 − 18 − 32 = 250
  // and XT = 268.
  int L = 0, T = 0, B = H, XT = H, YR = 0;
  TPoint scratch(0, 0);
  if (FShowXLabel) {
    // Fonts are assigned to the page canvases here, and DrawTitles later measures its text with
    // these canvases, so Layout has to run before the first draw.
    FXLabelPage->PageBitmap->Canvas()->Font()->Assign(FAxisLabelFont.get());
    B -= TruncToInt32(1.2 * TextSize(FAxisLabelFont.get(), XLabelText(FXMin)).y);
  }
  if (FShowXTitle) {
    FXTitlePage->PageBitmap->Canvas()->Font()->Assign(FAxisTitleFont.get());
    int h = TextSize(FAxisTitleFont.get(), FXTitle).y;
    B -= 2 * h;
    XT -= 2 * h;
  }
  if (FShowYLabel) {
    FYLabelPage->PageBitmap->Canvas()->Font()->Assign(FAxisLabelFont.get());
    L += ProbeWidth(FAxisLabelFont.get(), "", FXLabelFormat, std::max(FXLabelPrecision, FYLabelPrecision),
                    std::max(FXLabelDigits, FYLabelDigits), nullptr) +
         4;
  }
  if (FShowYTitle) {
    FYTitlePage->PageBitmap->Canvas()->Font()->Assign(FAxisTitleFont.get());
    FYTitleScratch->PageBitmap->Canvas()->Font()->Assign(FAxisTitleFont.get());
    scratch = TextSize(FAxisTitleFont.get(), FYTitle);
    L += 2 * scratch.y;
    YR += 2 * scratch.y;
  }
  if (FShowPlotTitle) {
    FPlotTitlePage->PageBitmap->Canvas()->Font()->Assign(FPlotTitleFont.get());
    T += 2 * TextSize(FPlotTitleFont.get(), FPlotTitle).y;
  }
  if (FShowCoordinates) {
    FCoordPage->PageBitmap->Canvas()->Font()->Assign(FMouseCoordFont.get());
    int h = 0;
    int widest = ProbeWidth(FMouseCoordFont.get(), "x = ", FYLabelFormat, FYLabelPrecision, FYLabelDigits, &h);
    // This is a box at the top right, just below the plot title, tall enough for two text lines
    // plus margins.
    PlacePage(FCoordPage.get(), W - widest - 5, T + 4, W - 5, T + 2 * h + 12);
  }
  // When there is no plot area, every page keeps the place it had from the last pass that fit.
  if (T < B && L < W) {
    PlacePage(FPlotPage.get(), L, T, W, B);
    PlacePage(FXLabelPage.get(), L, B, W, XT);
    PlacePage(FXTitlePage.get(), L, XT, W, H);
    PlacePage(FYLabelPage.get(), YR, T, L, H);
    PlacePage(FYTitlePage.get(), 0, T, YR, H);
    // The scratch page has the size of the unrotated y title, which DrawTitles turns onto the y
    // title page.
    PlacePage(FYTitleScratch.get(), 0, 0, scratch.x, scratch.y);
    PlacePage(FPlotTitlePage.get(), 0, 0, W, T);
  }
  if (T > B) {
    FShowPlotTitle = FShowXLabel = FShowXTitle = false;
    return false;
  }
  if (L > W) {
    FShowYLabel = FShowYTitle = false;
    return false;
  }
  return true;
}

void TMyPaintBox::Redraw() {
  DrawPlotsAndLabels();
  DrawTitles();
}

void TMyPaintBox::DrawPlotsAndLabels() {
  DrawAllPlots();
  DrawXAxisLabels();
  DrawYAxisLabels();
}

void TMyPaintBox::DrawAllPlots() {
  // The order matters: the grid, ticks and axis lie under the curves, and the whole page is copied
  // to the screen once, at the end.
  if (!Visible() || FPlotPage->Empty()) return;
  ClearPage(FPlotPage.get());
  DrawGrid();
  DrawTicks();
  DrawAxis();
  for (const TPlotListMember* m = FPlotList.Head.get(); m; m = m->Next.get()) DrawOnePlot(m);
  UpdatePaintPage(FPlotPage.get());
}

std::vector<double> TMyPaintBox::GridValues(bool isX) const {
  const TRect& page = FPlotPage->Source;
  // For example, with 20 requested lines and a page 10 pixels wide, n becomes 10.
  int n = LineCount(isX ? FNumVertGrid : FNumHorzGrid, isX ? page.Width() : page.Height());
  std::vector<double> values;
  if ((isX ? FXAxisFormat : FYAxisFormat) == TAxisFormat::Linear) {
    // The ends are left out: with a range of 0..10 and n = 4, the values are 2, 4, 6 and 8.
    Between(values, isX ? FXMin : FYMin, isX ? FXMax : FYMax, n);
    return values;
  }
  double logMax = isX ? FLogXMax : FLogYMax;
  // Each decade gives its own start plus n evenly spaced values up to the next decade. With logMin
  // 0.5, logMax 2 and n = 8, this yields 1, 2 .. 9, then 10, 20 .. 90.
  for (double k = std::floor(isX ? FLogXMin : FLogYMin); k < logMax; ++k) {
    double decade = std::pow(10.0, k);
    values.push_back(decade);
    Between(values, decade, std::pow(10.0, k + 1), n);
  }
  return values;
}

std::vector<double> TMyPaintBox::DecadeValues(bool isX) const {
  std::vector<double> values;
  double logMax = isX ? FLogXMax : FLogYMax;
  // Starting one above the floor skips the lowest decade: with logMin 0.5 and logMax 2, the only
  // value is 10.
  for (double k = std::floor(isX ? FLogXMin : FLogYMin) + 1; k < logMax; ++k) values.push_back(std::pow(10.0, k));
  return values;
}

std::vector<int> TMyPaintBox::GridPixels(bool isX) const {
  std::vector<int> pixels;
  // Pixel clamps values far off the page, so the grid lines always reach GDI as finite ints.
  for (double v : GridValues(isX)) pixels.push_back(Pixel(isX ? ScreenX(v) : ScreenY(v)));
  return pixels;
}

void TMyPaintBox::DrawGrid() {
  if (FPlotPage->Empty()) return;
  TCanvas* c = FPlotPage->PageBitmap->Canvas();
  int w = FPlotPage->Source.Width(), h = FPlotPage->Source.Height();
  c->Pen()->SetColor(FGridColor);
  if (FShowHorzGrid)
    for (int y : GridPixels(false)) {
      c->MoveTo(0, y);
      c->LineTo(w, y);
    }
  if (FShowVertGrid)
    for (int x : GridPixels(true)) {
      c->MoveTo(x, 0);
      c->LineTo(x, h);
    }
}

// At the grid's places: along the left edge for y, up from the bottom edge for x.
void TMyPaintBox::DrawTicks() {
  if (FPlotPage->Empty()) return;
  TCanvas* c = FPlotPage->PageBitmap->Canvas();
  int h = FPlotPage->Source.Height();
  c->Pen()->SetColor(FAxisColor);
  if (FShowHorzTicks)
    for (int y : GridPixels(false)) {
      c->MoveTo(0, y);
      c->LineTo(FHorzTickLength, y);
    }
  if (FShowVertTicks)
    for (int x : GridPixels(true)) {
      c->MoveTo(x, h);
      c->LineTo(x, h - FVertTickLength);
    }
}

void TMyPaintBox::DrawAxis() {
  if (!Visible() || FPlotPage->Empty()) return;
  TCanvas* c = FPlotPage->PageBitmap->Canvas();
  int w = FPlotPage->Source.Width(), h = FPlotPage->Source.Height();
  c->Pen()->SetColor(FAxisColor);
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(FAxisColor);
  bool box = FAxisStyle == TAxisStyle::Box || FAxisStyle == TAxisStyle::CenteredBox;
  bool centred = FAxisStyle == TAxisStyle::Centered || FAxisStyle == TAxisStyle::CenteredBox;
  if (box) c->FrameRect(FPlotPage->Source);
  // The zero lines are skipped when a range is empty.
  if (centred && FYMax != FYMin) {
    int y0 = Pixel(ScreenY(0));
    c->MoveTo(0, y0);
    c->LineTo(w, y0);
  }
  if (centred && FXMax != FXMin) {
    int x0 = Pixel(ScreenX(0));
    c->MoveTo(x0, 0);
    c->LineTo(x0, h);
  }
  if (FAxisStyle == TAxisStyle::LB) {
    c->MoveTo(0, 0);
    // The last row and column are h − 1 and w − 1, and the left edge is column 0.
    c->LineTo(0, h - 1);
    c->LineTo(w, h - 1);
  }
}

void TMyPaintBox::DrawOnePlot(const TPlotListMember* plot) {
  if (!Visible() || FPlotPage->Empty() || plot->NumPoints <= 0) return;
  TCanvas* c = FPlotPage->PageBitmap->Canvas();
  const double w = FPlotPage->Source.Width(), h = FPlotPage->Source.Height();
  const TPlotStyle style = plot->Style;
  const bool filled = style == TPlotStyle::FilledSquares || style == TPlotStyle::LineFilledSquares;
  const bool line = style == TPlotStyle::Line || style == TPlotStyle::LineFilledSquares ||
                    style == TPlotStyle::LineOpenSquares;
  const bool marker = style != TPlotStyle::Line;
  c->Pen()->SetColor(plot->PlotColor);
  c->Brush()->SetStyle(bsSolid);
  // Brushing the squares in the background colour is what makes the open marker styles look open.
  c->Brush()->SetColor(filled ? plot->PlotColor : Color());
  const int s = FPointSize;
  bool start = true;  // a point that is not finite ends the segment; the next one starts anew
  for (int i = 0; i < plot->NumPoints; ++i) {
    double vx = plot->X[i], vy = plot->Y[i];
    if (!std::isfinite(vx) || !std::isfinite(vy)) {
      start = true;
      continue;
    }
    // The skip is decided on the truncated doubles, before anything becomes an int.
    double px = std::trunc(ScreenX(vx)), py = std::trunc(ScreenY(vy));
    int x = Pixel(px), y = Pixel(py);
    // The first point, and the first one after a gap, starts a new segment without a line from the
    // previous point.
    if (start) c->MoveTo(x, y);
    start = false;
    // A point more than two page sizes outside the page gets no marker and no line into it, but
    // the pen moves there, so the line out of it to the next point is still drawn.
    if (px < -2 * w || px >= 3 * w || py < -2 * h || py >= 3 * h) {
      c->MoveTo(x, y);
      continue;
    }
    if (line) c->LineTo(x, y);
    if (marker) c->Rectangle(x - s, y - s, x + s, y + s);
    // This puts the pen back at the point's centre, so the next segment starts from the point and
    // not from the square.
    if (marker && line) c->MoveTo(x, y);
  }
}

void TMyPaintBox::DrawXAxisLabels() {
  if (!FShowXLabel || FXLabelPage->Empty()) return;
  ClearPage(FXLabelPage.get());
  TCanvas* c = FXLabelPage->PageBitmap->Canvas();
  c->Font()->Assign(FAxisLabelFont.get());
  int w = FXLabelPage->Source.Width();
  auto centredAt = [&](double v) {
    String text = XLabelText(v);
    c->TextOut(Pixel(ScreenX(v) - 0.5 * c->TextWidth(text)), 1, text);
  };
  if (FXAxisFormat == TAxisFormat::Linear) {
    // In linear mode the minimum is left-aligned at the left edge and the maximum right-aligned at
    // the right edge, and the interior grid values are centred on their pixels.
    c->TextOut(1, 1, XLabelText(FXMin));
    String last = XLabelText(FXMax);
    c->TextOut(w - c->TextWidth(last), 1, last);
    for (double v : GridValues(true)) centredAt(v);
  } else {
    // In log mode only the whole decades above the lowest one get labels.
    for (double v : DecadeValues(true)) centredAt(v);
  }
  UpdatePaintPage(FXLabelPage.get());
}

void TMyPaintBox::DrawYAxisLabels() {
  if (!FShowYLabel || FYLabelPage->Empty()) return;
  ClearPage(FYLabelPage.get());
  TCanvas* c = FYLabelPage->PageBitmap->Canvas();
  c->Font()->Assign(FAxisLabelFont.get());
  int w = FYLabelPage->Source.Width();
  auto at = [&](double v, double y) {
    String text = YLabelText(v);
    // The labels are right-aligned with a 2-pixel margin against the plot.
    c->TextOut(w - c->TextWidth(text) - 2, Pixel(y), text);
  };
  if (FYAxisFormat == TAxisFormat::Linear) {
    // The maximum's top is at the page top, the minimum's bottom sits on its pixel, and the other
    // labels are centred vertically on theirs.
    at(FYMax, 0);
    at(FYMin, ScreenY(FYMin) - c->TextHeight(YLabelText(FYMin)));
    for (double v : GridValues(false)) at(v, ScreenY(v) - c->TextHeight(YLabelText(v)) / 2);
  } else {
    for (double v : DecadeValues(false)) at(v, ScreenY(v) - c->TextHeight(YLabelText(v)) / 2);
  }
  UpdatePaintPage(FYLabelPage.get());
}

void TMyPaintBox::DrawTitles() {
  if (FShowPlotTitle && !FPlotTitlePage->Empty()) {
    ClearPage(FPlotTitlePage.get());
    TCanvas* c = FPlotTitlePage->PageBitmap->Canvas();
    TPoint size = c->TextExtent(FPlotTitle);
    // Centred over the plot area, not over the whole control.
    c->TextOut((FPlotPage->Source.Width() - size.x) / 2 + FPlotPage->Dest.left,
               FPlotTitlePage->Source.Height() - 3 * size.y / 2, FPlotTitle);
    UpdatePaintPage(FPlotTitlePage.get());
  }
  if (FShowXTitle && !FXTitlePage->Empty()) {
    ClearPage(FXTitlePage.get());
    TCanvas* c = FXTitlePage->PageBitmap->Canvas();
    TPoint size = c->TextExtent(FXTitle);
    c->TextOut((FXTitlePage->Source.Width() - size.x) / 2, FXTitlePage->Source.Height() - 3 * size.y / 2, FXTitle);
    UpdatePaintPage(FXTitlePage.get());
  }
  if (FShowYTitle && !FYTitlePage->Empty()) {
    ClearPage(FYTitlePage.get());
    if (!FYTitleScratch->Empty()) {
      // Written normally on the scratch page, then turned a quarter clockwise pixel by pixel.
      ClearPage(FYTitleScratch.get());
      TCanvas* scratch = FYTitleScratch->PageBitmap->Canvas();
      scratch->TextOut(0, 0, FYTitle);
      TCanvas* page = FYTitlePage->PageBitmap->Canvas();
      TPoint size = scratch->TextExtent(FYTitle);
      int sw = FYTitleScratch->Source.Width(), sh = FYTitleScratch->Source.Height();
      int pw = FYTitlePage->Source.Width(), ph = FYTitlePage->Source.Height();
      // The text's length runs down the page and is centred on the plot area's height; the y title
      // page starts at the same top, T.
      int offset = (FPlotPage->Source.Height() - size.x) / 2;
      for (int i = 0; i < sw; ++i) {
        int y = offset + i;
        if (y < 0 || y >= ph) continue;
        for (int j = 0; j < sh; ++j) {
          // The scratch row j goes to column sh + size.y/2 − j − 1. With sh = size.y = 16, row 0
          // lands in column 23 and row 15 in column 8, so the text's top faces right.
          int x = sh + size.y / 2 - j - 1;
          if (x >= 0 && x < pw) page->SetPixels(x, y, scratch->Pixels(i, j));
        }
      }
    }
    UpdatePaintPage(FYTitlePage.get());
  }
}

void TMyPaintBox::DrawMouseCoord() {
  if (!FShowCoordinates || !Visible() || FCoordPage->Empty()) return;
  ClearPage(FCoordPage.get());
  TCanvas* c = FCoordPage->PageBitmap->Canvas();
  String x = "x = " + XLabelText(FMouseX);
  c->TextOut(0, 0, x);
  // The y line starts 3 pixels below the height of the x line.
  c->TextOut(0, c->TextHeight(x) + 3, "y = " + YLabelText(FMouseY));
  UpdatePaintPage(FCoordPage.get());
}

void TMyPaintBox::ClearPlot() {
  // The plot page is cleared even when it is empty, since ClearPage skips empty pages itself.
  // Nothing here is copied to the screen; RedrawScreen or the next paint does that.
  ClearPage(FPlotPage.get());
  if (FShowXLabel) ClearPage(FXLabelPage.get());
  if (FShowXTitle) ClearPage(FXTitlePage.get());
  if (FShowYLabel) ClearPage(FYLabelPage.get());
  if (FShowYTitle) {
    ClearPage(FYTitlePage.get());
    ClearPage(FYTitleScratch.get());
  }
  if (FShowPlotTitle) ClearPage(FPlotTitlePage.get());
}

void TMyPaintBox::RedrawScreen() {
  // The pages are copied as they are, without being redrawn, so this shows the last drawn or
  // cleared state.
  if (FShowXLabel) UpdatePaintPage(FXLabelPage.get());
  if (FShowXTitle) UpdatePaintPage(FXTitlePage.get());
  if (FShowYLabel) UpdatePaintPage(FYLabelPage.get());
  if (FShowYTitle) UpdatePaintPage(FYTitlePage.get());
  if (FShowPlotTitle) UpdatePaintPage(FPlotTitlePage.get());
  UpdatePaintPage(FPlotPage.get());
}
