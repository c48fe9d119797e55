// The plot control in memory: scaling, the plot list, the layout, and what lands on its pages.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "Fixtures.h"
#include "MyPaintBox.h"

using namespace fixtures;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
const COLORREF kUnpainted = RGB(1, 2, 3);
// White background, blue plots and red axes, so each kind of pixel can be told apart.
const TColor kBack = clWhite, kPlot = clBlue, kAxis = clRed;

// Only the plot page: no labels, titles or read-out, so the plot page is the whole control.
void PlotOnly(TMyPaintBox* b, int w, int h) {
  b->SetColor(kBack);
  b->SetShowXLabel(false);
  b->SetShowYLabel(false);
  b->SetShowXTitle(false);
  b->SetShowYTitle(false);
  b->SetShowPlotTitle(false);
  b->SetShowCoordinates(false);
  b->SetBounds(0, 0, w, h);
  // Lays the pages out now, so ScreenX and ScreenY map onto w x h before anything is painted.
  b->ResizePaintPage();
}

// Manual bounds on both axes.
void Manual(TMyPaintBox* b, double xmin, double xmax, double ymin, double ymax) {
  // Auto-scale goes off on both axes first, so the bounds given are the ones read back.
  b->SetXAutoScale(false);
  b->SetYAutoScale(false);
  b->SetXYMinMax(xmin, xmax, ymin, ymax);
}

// Nothing on the plot page but the plots.
void Bare(TMyPaintBox* b) {
  b->SetAxisStyle(TAxisStyle::None);
  b->SetShowHorzGrid(false);
  b->SetShowVertGrid(false);
  b->SetShowHorzTicks(false);
  b->SetShowVertTicks(false);
}

void Plot(TMyPaintBox* b, std::vector<double> x, std::vector<double> y, int id = 1, TColor color = kPlot,
          TPlotStyle style = TPlotStyle::Line) {
  // The count passed is taken from x, so y must be at least as long.
  b->MyPaintBox(x.data(), y.data(), static_cast<int>(x.size()), id, color, style);
}

struct Painted {
  TPixels pixels;
  // Paints the whole control into a picture prefilled with kUnpainted; tests that never lay out
  // rely on this paint to do it.
  explicit Painted(TMyPaintBox* b) : pixels(b->Width(), b->Height(), kUnpainted) { b->PaintTo(pixels.DC()); }
  COLORREF At(int x, int y) { return pixels.At(x, y); }
};

COLORREF PagePixel(const TPaintPage& page, int x, int y) {
  return static_cast<COLORREF>(page.PageBitmap->Canvas()->Pixels(x, y));
}

std::vector<int> Ids(const TMyPaintBox* b) {
  std::vector<int> ids;
  // Walks from the front through Next, so the ids come out in list order.
  for (const TPlotListMember* m = b->Plots(); m; m = m->Next.get()) ids.push_back(m->PlotId);
  return ids;
}

// ---- scaling and mapping

struct Scaling {
  const char* name;
  int size;  // the plot page is size x size
  std::function<void(TMyPaintBox*)> setup;
  // NaN skips the check of that bound, for rows whose bounds are not pinned down.
  double xmin, xmax, ymin, ymax;  // NaN: not checked
  std::vector<std::pair<double, double>> xPixels, yPixels;
};

void PrintTo(const Scaling& row, std::ostream* os) { *os << row.name; }

class ScalingTest : public ::testing::TestWithParam<Scaling> {};

TEST_P(ScalingTest, BoundsAndPixelsAsTheRulesSay) {
  const Scaling& row = GetParam();
  Owned<TMyPaintBox> b;
  PlotOnly(b.c, row.size, row.size);
  row.setup(b.c);
  // Pairs each expected bound with the one read back; a NaN expected value is not checked.
  for (auto [expected, actual] : {std::pair{row.xmin, b->XMin()}, {row.xmax, b->XMax()}, {row.ymin, b->YMin()},
                                  {row.ymax, b->YMax()}})
    if (!std::isnan(expected)) {
      EXPECT_DOUBLE_EQ(expected, actual);
    }
  // Whatever came in, the bounds stay finite and apart, and so do the pixels.
  EXPECT_TRUE(std::isfinite(b->XMin()) && std::isfinite(b->XMax()) && b->XMin() != b->XMax());
  EXPECT_TRUE(std::isfinite(b->YMin()) && std::isfinite(b->YMax()) && b->YMin() != b->YMax());
  for (double v : {b->XMin(), b->XMax(), 0.0, -1.0}) EXPECT_TRUE(std::isfinite(b->ScreenX(v))) << v;
  for (double v : {b->YMin(), b->YMax(), 0.0, -1.0}) EXPECT_TRUE(std::isfinite(b->ScreenY(v))) << v;
  // The pixel is compared with ScreenX truncated, for example -1, 0 and 1 on a 200-pixel page give
  // 0, 100 and 200; y runs downward, so 1 gives 0.
  for (auto [value, pixel] : row.xPixels) EXPECT_EQ(pixel, std::trunc(b->ScreenX(value))) << "x " << value;
  for (auto [value, pixel] : row.yPixels) EXPECT_EQ(pixel, std::trunc(b->ScreenY(value))) << "y " << value;
  Painted p(b.c);  // and drawing it neither crashes nor hangs
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScalingTest,
    ::testing::Values(
        Scaling{"LinearMinusOneToOne", 200, [](TMyPaintBox* b) { Manual(b, -1, 1, -1, 1); }, -1, 1, -1, 1,
                {{-1, 0}, {0, 100}, {1, 200}}, {{-1, 200}, {0, 100}, {1, 0}}},
        Scaling{"LogOneToThousand", 300,
                [](TMyPaintBox* b) {
                  // 300 pixels over three decades is 100 per decade: 10 maps to 100 and 100 to
                  // 200, while 0 and -5 both land one decade left, at -100; on y, 10 maps to 200
                  // and 0 to 400.
                  Manual(b, 1, 1000, 1, 1000);
                  b->SetXAxisFormat(TAxisFormat::Log);
                  b->SetYAxisFormat(TAxisFormat::Log);
                },
                1, 1000, 1, 1000, {{10, 100}, {100, 200}, {0, -100}, {-5, -100}}, {{10, 200}, {0, 400}}},
        Scaling{"EqualValuesLinear", 100, [](TMyPaintBox* b) { Plot(b, {1, 2, 3}, {5, 5, 5}); }, 1, 3, 5, 6, {}, {}},
        Scaling{"EqualValuesLog", 100,
                [](TMyPaintBox* b) {
                  // Equal y values of 5 on a log axis must widen to one decade, 5..50, where the
                  // linear row before widens them to 5..6.
                  b->SetYAxisFormat(TAxisFormat::Log);
                  Plot(b, {1, 2, 3}, {5, 5, 5});
                },
                1, 3, 5, 50, {}, {}},
        Scaling{"EmptyList", 100, [](TMyPaintBox* b) { b->SetXAutoScale(true); }, -1, 1, -1, 1, {}, {}},
        Scaling{"LogAutoScaleOfNegativeMin", 100,
                [](TMyPaintBox* b) {
                  // A negative x cannot be shown on a log axis; the row expects x bounds 2..200.
                  b->SetXAxisFormat(TAxisFormat::Log);
                  Plot(b, {-3, 50, 200}, {1, 2, 3});
                },
                2, 200, 1, 3, {}, {}},
        Scaling{"ManualAxisSwitchedToLog", 100,
                [](TMyPaintBox* b) {
                  // A log minimum of 0 must become 4, one decade under 40, and 4 must map to pixel
                  // 0.
                  Manual(b, 0, 40, -1, 1);
                  b->SetXAxisFormat(TAxisFormat::Log);
                },
                4, 40, -1, 1, {{4, 0}}, {}},
        Scaling{"EqualLogBoundsGetOneDecade", 100,
                [](TMyPaintBox* b) {
                  // The check just below asks for exactly one decade between equal bounds, giving
                  // 5..50.
                  b->SetXAxisFormat(TAxisFormat::Log);
                  Manual(b, 5, 5, -1, 1);
                  EXPECT_DOUBLE_EQ(1, b->LogXMax() - b->LogXMin());
                },
                5, 50, -1, 1, {{5, 0}}, {}},
        Scaling{"HugeEqualValues", 100, [](TMyPaintBox* b) { Plot(b, {1e300, 1e300}, {-1e300, -1e300}); }, kNaN, kNaN,
                kNaN, kNaN, {{1e300, 0}}, {{-1e300, 100}}},
        Scaling{"HugeEqualValuesLog", 100,
                [](TMyPaintBox* b) {
                  // Widening 1e308 by a decade would pass the largest double, so only the y bounds
                  // and finiteness are checked.
                  b->SetXAxisFormat(TAxisFormat::Log);
                  Plot(b, {1e308, 1e308}, {1, 2});
                },
                kNaN, kNaN, 1, 2, {}, {}},
        Scaling{"ValuesThatAreNotFiniteIgnored", 100,
                [](TMyPaintBox* b) { Plot(b, {0, kNaN, 2, kInf, 1}, {1, 5, -kInf, 3, kNaN}); }, 0, 2, 1, 5, {}, {}},
        Scaling{"NothingFiniteIsAnEmptyList", 100, [](TMyPaintBox* b) { Plot(b, {kNaN, kInf}, {-kInf, kNaN}); }, -1,
                1, -1, 1, {}, {}},
        Scaling{"BoundsThatAreNotFiniteRefused", 100,
                [](TMyPaintBox* b) {
                  // The infinite xmax must be refused, keeping 10; then only the finite 20 and 5
                  // are taken, giving x 0..20 and y 0..5, so 10 maps to pixel 50.
                  Manual(b, 0, 10, 0, 10);
                  b->SetXMax(kInf);
                  b->SetXYMinMax(kNaN, 20, -kInf, 5);
                },
                0, 20, 0, 5, {{10, 50}}, {}},
        Scaling{"LogFormatReceivedWithAutoScaleOff", 100,
                [](TMyPaintBox* b) {
                  // The source is set to manual log bounds 1..100 and is not redrawn; b must take
                  // these over, mapping 10 to 50 and 100 to 100.
                  Owned<TMyPaintBox> source;
                  Manual(source.c, 1, 100, -1, 1);
                  source->SetXAxisFormat(TAxisFormat::Log);
                  source->SetAutoRedraw(false);
                  b->AssignPlotProperties(source.c);
                },
                1, 100, -1, 1, {{10, 50}, {100, 100}}, {}}),
    [](const ::testing::TestParamInfo<Scaling>& info) { return std::string(info.param.name); });

TEST(MyPaintBoxTest, SettersClampSizesAndCounts) {
  Owned<TMyPaintBox> b;
  // Point size clamps to 1..10: 0 and -3 become 1, 25 becomes 10.
  for (auto [in, out] : {std::pair{0, 1}, {-3, 1}, {25, 10}, {5, 5}}) {
    b->SetPointSize(in);
    EXPECT_EQ(out, b->PointSize()) << in;
  }
  // The caps are 300 for horizontal and 250 for vertical tick lengths, with 0 as the least; the
  // grid count cannot go below 0.
  b->SetHorzTickLength(1000);
  EXPECT_EQ(300, b->HorzTickLength());
  b->SetVertTickLength(1000);
  EXPECT_EQ(250, b->VertTickLength());
  b->SetVertTickLength(-1);
  EXPECT_EQ(0, b->VertTickLength());
  b->SetNumHorzGrid(-4);
  EXPECT_EQ(0, b->NumHorzGrid());
}

// ---- the plot list

TEST(MyPaintBoxTest, AnIdAddedTwiceIsReplacedKeepingItsColourAndStyle) {
  Owned<TMyPaintBox> b;
  Plot(b.c, {1, 2}, {3, 4}, 7, clRed, TPlotStyle::OpenSquares);
  double x[] = {5, 6, 7}, y[] = {8, 9, 10};
  // Returns true because id 7 is already there: its data is replaced while its colour and style
  // are kept.
  EXPECT_TRUE(b->MyPaintBox(x, y, 3, 7, clLime, TPlotStyle::Line));
  EXPECT_EQ(std::vector<int>{7}, Ids(b.c));
  TColor color;
  TPlotStyle style;
  int n = 0;
  ASSERT_TRUE(b->GetPlotColor(color, 7) && b->GetPlotStyle(style, 7) && b->GetPlotNumPoints(n, 7));
  EXPECT_EQ(clRed, color);
  EXPECT_EQ(TPlotStyle::OpenSquares, style);
  ASSERT_EQ(3, n);
  double xs[3], ys[3];
  ASSERT_TRUE(b->GetPlotX(xs, 7) && b->GetPlotY(ys, 7));
  EXPECT_EQ((std::vector<double>{5, 6, 7, 8, 9, 10}), (std::vector<double>{xs[0], xs[1], xs[2], ys[0], ys[1], ys[2]}));
  EXPECT_FALSE(b->GetPlotNumPoints(n, 8));
  // The bounds follow the new data: YMax is 10, from the second call.
  EXPECT_EQ(10, b->YMax());
}

TEST(MyPaintBoxTest, NewPlotsGoInFrontAndACopiedListIsReversed) {
  Owned<TMyPaintBox> b, other;
  // Returns false for each new id; each new plot goes to the front, giving 3, 2, 1.
  for (int id : {1, 2, 3}) EXPECT_FALSE(b->MyPaintBox(std::vector<double>{1.0 * id}.data(), 1, id, kPlot, TPlotStyle::Line));
  EXPECT_EQ((std::vector<int>{3, 2, 1}), Ids(b.c));
  // Copying walks the source from the front and puts each plot at the front of the copy, which
  // reverses the order.
  other->AssignPlotData(b.c);
  EXPECT_EQ((std::vector<int>{1, 2, 3}), Ids(other.c));
  // Duplicate ids: searches find the first from the front.
  Plot(b.c, {0}, {0}, 2, clLime);
  Plot(other.c, {0}, {0}, 4);
  b->AppendPlotData(other.c);
  EXPECT_EQ((std::vector<int>{4, 3, 2, 1}), Ids(b.c));
}

TEST(MyPaintBoxTest, RemovePlotOfAnUnknownIdChangesAndDrawsNothing) {
  Owned<TMyPaintBox> b;
  PlotOnly(b.c, 100, 100);
  Plot(b.c, {0, 10}, {0, 10}, 1);
  Plot(b.c, {0, 1}, {0, 1}, 2);
  Painted first(b.c);
  const TPaintPage& page = b->PlotPage();
  // A mark on the page's bitmap: it survives only if no redraw happens.
  page.PageBitmap->Canvas()->SetPixels(5, 5, clLime);  // a mark that any redraw wipes out
  // An unknown id must return false and neither redraw nor rescale.
  EXPECT_FALSE(b->RemovePlot(9));
  EXPECT_EQ(RGB(0, 255, 0), PagePixel(page, 5, 5));
  EXPECT_EQ(10, b->XMax());
  EXPECT_TRUE(b->RemovePlot(1));
  EXPECT_NE(RGB(0, 255, 0), PagePixel(page, 5, 5));
  // Removing id 1 must redraw and rescale to the remaining plot, whose x reaches only 1.
  EXPECT_EQ(1, b->XMax());
  EXPECT_EQ(std::vector<int>{2}, Ids(b.c));
}

TEST(MyPaintBoxTest, OnePointRangePlotsAndEmptyPlots) {
  Owned<TMyPaintBox> b;
  PlotOnly(b.c, 100, 100);
  double y[] = {4};
  // One y value with an x range starts at the range's low end, 3.5.
  b->MyPaintBox(y, 1, 3.5, 9.0, 1, kPlot, TPlotStyle::FilledSquares);
  double x = 0;
  ASSERT_TRUE(b->GetPlotX(&x, 1));
  EXPECT_EQ(3.5, x);
  double ys[] = {1, 2, 3};
  b->MyPaintBox(ys, 3, 0.0, 1.0, 3, kPlot, TPlotStyle::Line);
  double xs[3];
  b->GetPlotX(xs, 3);
  // Three values are spread evenly over 0..1: 0, 0.5, 1.
  EXPECT_EQ((std::vector<double>{0, 0.5, 1}), (std::vector<double>{xs[0], xs[1], xs[2]}));
  b->RemovePlot(3);
  // Empty plots: kept, skipped by auto-scaling and drawing.
  EXPECT_FALSE(b->MyPaintBox(nullptr, nullptr, 0, 2, kPlot, TPlotStyle::LineOpenSquares));
  // A count of -5 with id 5 must still store an empty plot, which GetPlotNumPoints reports as 0.
  EXPECT_FALSE(b->MyPaintBox(nullptr, -5, 5, kPlot, TPlotStyle::Line));
  int n = -1;
  ASSERT_TRUE(b->GetPlotNumPoints(n, 5));
  EXPECT_EQ(0, n);
  // Only the single point at 3.5 counts, and its one-value range must widen to 3.5..4.5.
  EXPECT_EQ(3.5, b->XMin());
  EXPECT_EQ(4.5, b->XMax());
  Painted p(b.c);
  b->RemovePlot(1);
  // With only empty plots left, the bounds must fall back to those of an empty list, -1..1.
  EXPECT_EQ(-1, b->XMin());
  EXPECT_EQ(1, b->XMax());
  Painted q(b.c);
}

// Plots large enough that their freed arrays go back to the system: a read of them would fault.
void BigPlots(TMyPaintBox* b) {
  // 300000 doubles are 2.4 MB per array.
  const int n = 300000;
  std::vector<double> x(n), y(n);
  for (int i = 0; i < n; ++i) {
    x[i] = i;
    y[i] = std::sin(i * 0.001) * 1000;
  }
  b->MyPaintBox(x.data(), y.data(), n, 1, kPlot, TPlotStyle::Line);
  for (double& v : y) v = -v;
  // The second plot is half as long, with y negated, so the two plots differ in both length and
  // values.
  b->MyPaintBox(x.data(), y.data(), n / 2, 2, clRed, TPlotStyle::LineFilledSquares);
}

// An unknown id leaves n at 0, which gives an empty vector.
std::vector<double> Values(TMyPaintBox* b, int id, bool ofX) {
  int n = 0;
  b->GetPlotNumPoints(n, id);
  std::vector<double> v(static_cast<size_t>(n));
  if (ofX) b->GetPlotX(v.data(), id);
  else b->GetPlotY(v.data(), id);
  return v;
}

struct SelfCopy {
  const char* name;
  void (TMyPaintBox::*op)(const TMyPaintBox*);
};

class SelfCopyTest : public ::testing::TestWithParam<SelfCopy> {};

TEST_P(SelfCopyTest, WithItselfAsSourceGivesWhatAnIdenticalControlGives) {
  // other and twin start as copies of self: other takes twin as source, self takes itself.
  Owned<TMyPaintBox> self, twin, other;
  for (TMyPaintBox* b : {self.c, twin.c, other.c}) {
    PlotOnly(b, 120, 80);
    b->SetAutoRedraw(false);  // drawn once, below
    BigPlots(b);
    b->SetPlotTitle("Self");
    b->AxisTitleFont()->SetHeight(-20);
  }
  (self.c->*GetParam().op)(self.c);
  (other.c->*GetParam().op)(twin.c);
  EXPECT_EQ(Ids(other.c), Ids(self.c));
  for (int id : {1, 2})
    for (bool ofX : {true, false}) EXPECT_EQ(Values(other.c, id, ofX), Values(self.c, id, ofX)) << id;
  EXPECT_EQ(other->XMax(), self->XMax());
  EXPECT_EQ(other->YMin(), self->YMin());
  EXPECT_EQ(other->PlotTitle(), self->PlotTitle());
  EXPECT_EQ(other->AxisTitleFont()->Height(), self->AxisTitleFont()->Height());
  Painted p(self.c);
}

INSTANTIATE_TEST_SUITE_P(Ops, SelfCopyTest,
                         ::testing::Values(SelfCopy{"AppendPlotData", &TMyPaintBox::AppendPlotData},
                                           SelfCopy{"AssignPlotData", &TMyPaintBox::AssignPlotData},
                                           SelfCopy{"AssignPlot", &TMyPaintBox::AssignPlot}),
                         [](const ::testing::TestParamInfo<SelfCopy>& info) { return std::string(info.param.name); });

TEST(MyPaintBoxTest, TheCopyConstructorBuildsAWholeControlWithTheSourcesPlotsAndProperties) {
  Owned<TMyPaintBox> source;
  Plot(source.c, {1, 2, 3}, {4, 5, 6}, 1);
  Plot(source.c, {0, 1}, {0, 1}, 2);
  source->SetGridColor(clRed);
  source->SetXTitle("Time");
  // Freed with Free rather than delete, as the control's other instances are.
  std::unique_ptr<TMyPaintBox, void (*)(TMyPaintBox*)> copy(new TMyPaintBox(*source.c),
                                                            [](TMyPaintBox* b) { b->Free(); });
  EXPECT_EQ((std::vector<int>{1, 2}), Ids(copy.get()));
  EXPECT_EQ(clRed, copy->GridColor());
  EXPECT_EQ(String("Time"), copy->XTitle());
  // XMax 3 comes from auto-scaling over plot 1.
  EXPECT_EQ(3, copy->XMax());
  // Its pages and fonts are its own: it lays out and paints.
  Painted p(copy.get());
  EXPECT_FALSE(copy->PlotPage().Empty());
}

// ---- layout

std::vector<int> Corners(const TRect& r) { return {r.left, r.top, r.right, r.bottom}; }

// Measures text in the given font on a 1 x 1 bitmap's canvas.
TPoint Extent(TFont* font, const String& text) {
  TBitmap probe;
  probe.SetSize(1, 1);
  probe.Canvas()->Font()->Assign(font);
  return probe.Canvas()->TextExtent(text);
}

TEST(MyPaintBoxTest, DefaultLayoutLeavesRoomForLabelsAndTitles) {
  Owned<TMyPaintBox> b;
  Painted p(b.c);
  TFont font;  // every font of the control starts as the platform's
  int widest = 0;
  // The widest label any decade can give: pi times 10^k for k -100..100, formatted as the labels
  // are, general with 4 digits.
  for (int k = -100; k <= 100; ++k)
    widest = std::max<int>(widest, Extent(&font, FloatToStrF(3.14159265358979323846 * std::pow(10.0, k), sffGeneral, 4, 4)).x);
  int titleH = Extent(&font, "Y Axis").y, labelH = Extent(&font, "-1").y, plotTitleH = Extent(&font, "XY Plot").y,
      xTitleH = Extent(&font, "X Axis").y;
  // The plot page on the default 300 x 250 control: the left edge leaves the widest label plus 4
  // and two y-title heights, the top two plot-title heights, the bottom 1.2 label heights and two
  // x-title heights.
  int left = widest + 4 + 2 * titleH, top = 2 * plotTitleH;
  int bottom = 250 - static_cast<int>(1.2 * labelH) - 2 * xTitleH;
  EXPECT_EQ(Corners(TRect(left, top, 300, bottom)), Corners(b->PlotPage().Dest));
  EXPECT_EQ(Corners(TRect(left, bottom, 300, 250 - 2 * xTitleH)), Corners(b->XLabelPage().Dest));
  EXPECT_EQ(Corners(TRect(2 * titleH, top, left, 250)), Corners(b->YLabelPage().Dest));
  EXPECT_EQ(Corners(TRect(0, top, 2 * titleH, 250)), Corners(b->YTitlePage().Dest));
  EXPECT_EQ(Corners(TRect(0, 0, 300, top)), Corners(b->PlotTitlePage().Dest));
  // The plot title sits over the plot area's centre, right of the control's.
  const TPaintPage& title = b->PlotTitlePage();
  // The first column holding any ink on the title page, compared below with the centring formula,
  // within 2 pixels.
  int firstInk = -1;
  for (int x = 0; x < 300 && firstInk < 0; ++x)
    for (int y = 0; y < title.Source.Height(); ++y)
      if (PagePixel(title, x, y) != ColorToRGB(b->Color())) {
        firstInk = x;
        break;
      }
  EXPECT_NEAR((300 - left - Extent(&font, "XY Plot").x) / 2 + left, firstInk, 2);
}

TEST(MyPaintBoxTest, ARunOutOfRoomSwitchesTitlesAndLabelsOffForGood) {
  Owned<TMyPaintBox> low, narrow;
  low->SetBounds(0, 0, 300, 30);
  Painted a(low.c);
  // A 30-pixel height has no room for the plot title, x labels or x title, so all three must be
  // off, while the y items stay.
  EXPECT_FALSE(low->ShowPlotTitle() || low->ShowXLabel() || low->ShowXTitle());
  EXPECT_TRUE(low->ShowYLabel() && low->ShowYTitle());
  EXPECT_EQ(30, low->PlotPage().Dest.bottom);
  low->SetHeight(250);
  Painted b(low.c);
  // They must stay off after the control grows again.
  EXPECT_FALSE(low->ShowPlotTitle() || low->ShowXLabel() || low->ShowXTitle());

  narrow->SetBounds(0, 0, 40, 250);
  Painted c(narrow.c);
  EXPECT_FALSE(narrow->ShowYLabel() || narrow->ShowYTitle());
  EXPECT_TRUE(narrow->ShowPlotTitle() && narrow->ShowXLabel() && narrow->ShowXTitle());
  // At 40 pixels wide the y items go, and the plot page must start at the left edge.
  EXPECT_EQ(0, narrow->PlotPage().Dest.left);
}

TEST(MyPaintBoxTest, NothingIsDrawnBeforeTheFirstLayout) {
  Owned<TMyPaintBox> b;
  Plot(b.c, {1, 2}, {1, 2});
  b->SetPlotColor(clRed, 1);
  b->Redraw();
  b->RedrawScreen();
  EXPECT_TRUE(b->PlotPage().Empty());
  // A zero height leaves no room at all; the paint must still leave the plot page empty.
  b->SetBounds(0, 0, 300, 0);  // a control with no room at all
  TPixels dc(1, 1, kUnpainted);
  b->PaintTo(dc.DC());
  EXPECT_TRUE(b->PlotPage().Empty());
}

// ---- pixels

TEST(MyPaintBoxTest, GridLinesLieAtTheirValuesOnLinearAndLogAxes) {
  struct Row {
    const char* name;
    TAxisFormat format;
    double lo, hi;
    int count;
    std::vector<double> lines, gaps;
  };
  // Linear -1..1 with 3 lines puts them at -0.5, 0 and 0.5; log 1..1000 with 1 line per decade
  // expects 5.5, 10, 55, 100 and 550, with gaps at 3, 30 and 300; a count of 2147483647 must still
  // paint and return, with a line at 0.5.
  const Row rows[] = {
      {"linear", TAxisFormat::Linear, -1, 1, 3, {-0.5, 0, 0.5}, {-0.75, 0.25}},
      {"log", TAxisFormat::Log, 1, 1000, 1, {5.5, 10, 55, 100, 550}, {3, 30, 300}},
      {"one per pixel at most", TAxisFormat::Linear, 0, 1, 2147483647, {0.5}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Owned<TMyPaintBox> b;
    PlotOnly(b.c, 200, 200);
    Bare(b.c);
    b->SetShowHorzGrid(true);
    b->SetNumHorzGrid(row.count);
    b->SetYAxisFormat(row.format);
    Manual(b.c, -1, 1, row.lo, row.hi);
    Painted p(b.c);
    // Read at column 100, on the row of ScreenY truncated.
    for (double v : row.lines) EXPECT_EQ(ColorToRGB(b->GridColor()), p.At(100, static_cast<int>(b->ScreenY(v)))) << v;
    for (double v : row.gaps) EXPECT_EQ(ColorToRGB(kBack), p.At(100, static_cast<int>(b->ScreenY(v)))) << v;
  }
}

TEST(MyPaintBoxTest, TicksAtTheLeftAndBottomEdges) {
  Owned<TMyPaintBox> b;
  PlotOnly(b.c, 200, 200);
  Bare(b.c);
  b->SetAxisColor(kAxis);
  b->SetShowHorzTicks(true);
  b->SetShowVertTicks(true);
  Manual(b.c, -1, 1, -1, 1);
  Painted p(b.c);
  // Left-edge ticks must reach x 5 but not 6; bottom-edge ticks must cover rows 195..199 but not
  // 194; row 50 and column 150 are grid positions at 0.5.
  EXPECT_EQ(ColorToRGB(kAxis), p.At(5, 50));
  EXPECT_EQ(ColorToRGB(kBack), p.At(6, 50));
  EXPECT_EQ(ColorToRGB(kAxis), p.At(150, 199));
  EXPECT_EQ(ColorToRGB(kAxis), p.At(150, 195));
  EXPECT_EQ(ColorToRGB(kBack), p.At(150, 194));
}

TEST(MyPaintBoxTest, EachAxisStyleDrawsItsLines) {
  struct Row {
    TAxisStyle style;
    bool frame, centre, lb;
  };
  for (Row row : {Row{TAxisStyle::Box, true, false, false}, Row{TAxisStyle::Centered, false, true, false},
                  Row{TAxisStyle::CenteredBox, true, true, false}, Row{TAxisStyle::LB, false, false, true},
                  Row{TAxisStyle::None, false, false, false}}) {
    SCOPED_TRACE(static_cast<int>(row.style));
    Owned<TMyPaintBox> b;
    PlotOnly(b.c, 200, 200);
    Bare(b.c);
    b->SetAxisColor(kAxis);
    b->SetAxisStyle(row.style);
    Manual(b.c, -1, 1, -1, 1);
    Painted p(b.c);
    // Checks the left and right edges, the top and bottom edges, the centre lines at pixel 100
    // (value 0), and (50, 50), which no style may touch.
    auto is = [&](bool on, int x, int y) { EXPECT_EQ(ColorToRGB(on ? kAxis : kBack), p.At(x, y)) << x << "," << y; };
    is(row.frame || row.lb, 0, 50);
    is(row.frame, 199, 50);
    is(row.frame, 50, 0);
    is(row.frame || row.lb, 50, 199);
    is(row.centre, 50, 100);
    is(row.centre, 100, 50);
    is(false, 50, 50);
  }
  // On a Log axis the centred lines lie outside the page.
  Owned<TMyPaintBox> log;
  PlotOnly(log.c, 200, 200);
  Bare(log.c);
  log->SetAxisColor(kAxis);
  log->SetAxisStyle(TAxisStyle::Centered);
  Manual(log.c, 1, 100, 1, 100);
  log->SetXAxisFormat(TAxisFormat::Log);
  log->SetYAxisFormat(TAxisFormat::Log);
  // 200 pixels over two decades is 100 per decade, so 0 lands one decade left of 1, at -100, and
  // the centred lines fall off the page.
  EXPECT_EQ(-100, log->ScreenX(0));
  Painted p(log.c);
  for (int i = 0; i < 200; i += 7) EXPECT_EQ(ColorToRGB(kBack), p.At(i, i));
}

TEST(MyPaintBoxTest, EachPlotStyleDrawsLinesAndMarkersAsNamed) {
  struct Row {
    TPlotStyle style;
    bool line, marker, filled;
  };
  for (Row row : {Row{TPlotStyle::Line, true, false, false}, Row{TPlotStyle::FilledSquares, false, true, true},
                  Row{TPlotStyle::OpenSquares, false, true, false},
                  Row{TPlotStyle::LineFilledSquares, true, true, true},
                  Row{TPlotStyle::LineOpenSquares, true, true, false}}) {
    SCOPED_TRACE(static_cast<int>(row.style));
    Owned<TMyPaintBox> b;
    PlotOnly(b.c, 200, 200);
    Bare(b.c);
    Manual(b.c, -1, 1, -1, 1);
    Plot(b.c, {-0.5, 0.5}, {0.5, 0.5}, 1, kPlot, row.style);  // (50, 50) to (150, 50)
    Painted p(b.c);
    auto is = [&](COLORREF c, int x, int y) { EXPECT_EQ(c, p.At(x, y)) << x << "," << y; };
    // The marker checks use the points at (50, 50) and (150, 50).
    COLORREF plot = ColorToRGB(kPlot), back = ColorToRGB(kBack);
    is(row.line ? plot : back, 100, 50);
    // A 4 x 4 marker from x - 2 to x + 1; hollow ones in the control's colour inside.
    is(row.marker ? plot : back, 48, 48);
    is(row.marker ? plot : back, 51, 51);
    is(row.marker ? plot : back, 148, 51);
    // (49, 49) is inside the marker's 48..51 span: plot colour when filled, background when
    // hollow.
    is(row.marker ? (row.filled ? plot : back) : back, 49, 49);
    // (150, 49) is inside the second marker but off the line at row 50, so only a filled marker
    // reaches it.
    is(row.marker && row.filled ? plot : back, 150, 49);
    is(back, 52, 47);
    is(back, 47, 52);
  }
}

TEST(MyPaintBoxTest, APointFarOffThePageIsSkippedAndTheNextSegmentStartsThere) {
  struct Row {
    double farX;
    bool drawnTo;
  };
  // On 0..1 over 100 pixels, 3.0 maps to 300 and 2.99 to 299: the first is skipped and the second
  // drawn to, so the cutoff lies between them; NaN and 1e300 are skipped as well.
  for (Row row : {Row{3.0, false}, Row{2.99, true}, Row{kNaN, false}, Row{1e300, false}}) {
    SCOPED_TRACE(row.farX);
    Owned<TMyPaintBox> b;
    PlotOnly(b.c, 100, 100);
    Bare(b.c);
    Manual(b.c, 0, 1, 0, 1);
    Plot(b.c, {0.2, row.farX, 0.8}, {0.5, 0.5, 0.2});  // (20, 50), far, (80, 80)
    Painted p(b.c);
    COLORREF plot = ColorToRGB(kPlot);
    EXPECT_EQ(row.drawnTo, p.At(50, 50) == plot);
    // The last segment comes from the far point, not from the first.
    bool fromFar = false, fromFirst = false;
    for (int y = 0; y < 100; ++y) {
      // Column 95 is reached only by a segment from a finite far point down to (80, 80); column 50
      // below row 55 would be reached only by one from the first point.
      fromFar |= p.At(95, y) == plot;
      fromFirst |= p.At(50, y) == plot && y > 55;
    }
    EXPECT_EQ(std::isfinite(row.farX), fromFar);
    EXPECT_FALSE(fromFirst);
  }
}

TEST(MyPaintBoxTest, TheYTitleIsItsScratchPageTurnedAQuarterClockwise) {
  Owned<TMyPaintBox> b;
  b->SetColor(kBack);
  b->SetYTitle("Temperature");
  Painted p(b.c);
  const TPaintPage &scratch = b->YTitleScratch(), &page = b->YTitlePage();
  int sw = scratch.Source.Width(), sh = scratch.Source.Height();
  ASSERT_GT(sw, sh);
  // offset centres the scratch page's width along the plot page's height.
  int offset = (b->PlotPage().Source.Height() - sw) / 2, ink = 0;
  for (int i = 0; i < sw; ++i)
    for (int j = 0; j < sh; ++j) {
      COLORREF c = PagePixel(scratch, i, j);
      ink += c != ColorToRGB(kBack);
      // Scratch pixel (i, j) must appear at page column sh + sh / 2 - j - 1, row offset + i: with
      // sh = 12, j = 0 lands in column 17.
      ASSERT_EQ(c, PagePixel(page, sh + sh / 2 - j - 1, offset + i)) << i << "," << j;
    }
  EXPECT_GT(ink, 20);
  // Nothing else on the page, and the page reached the control.
  EXPECT_EQ(ColorToRGB(kBack), PagePixel(page, 0, 0));
  // A page pixel, taken from the middle of the title, must appear on the control at the page's
  // destination.
  EXPECT_EQ(PagePixel(page, sh, offset + sw / 2), p.At(page.Dest.left + sh, page.Dest.top + offset + sw / 2));
}

TEST(MyPaintBoxTest, XLabelsShowTheBoundsOrTheDecades) {
  struct Row {
    const char* name;
    TAxisFormat format;
    double lo, hi;
    std::vector<std::pair<int, int>> inked, blank;  // column ranges of the 300-pixel label page
  };
  const Row rows[] = {
      // No grid lines: only the bounds, at the two ends.
      {"linear", TAxisFormat::Linear, 0, 1000, {{0, 10}, {280, 300}}, {{30, 270}}},
      // 10 and 100 centred on their places; the bounds are not labelled.
      {"log", TAxisFormat::Log, 1, 1000, {{90, 110}, {190, 210}}, {{0, 80}, {225, 300}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Owned<TMyPaintBox> b;
    b->SetColor(kBack);
    b->SetShowYLabel(false);
    b->SetShowYTitle(false);
    b->SetShowXTitle(false);
    b->SetShowPlotTitle(false);
    b->SetShowCoordinates(false);
    // No grid lines, so on the linear axis only the two bounds get labels.
    b->SetNumVertGrid(0);
    b->SetBounds(0, 0, 300, 60);
    b->SetXAxisFormat(row.format);
    Manual(b.c, row.lo, row.hi, -1, 1);
    Painted p(b.c);
    const TPaintPage& labels = b->XLabelPage();
    ASSERT_EQ(300, labels.Source.Width());
    auto inkIn = [&](std::pair<int, int> columns) {
      int ink = 0;
      for (int x = columns.first; x < columns.second; ++x)
        for (int y = 0; y < labels.Source.Height(); ++y) ink += PagePixel(labels, x, y) != ColorToRGB(kBack);
      return ink;
    };
    for (auto columns : row.inked) EXPECT_GT(inkIn(columns), 0) << columns.first;
    for (auto columns : row.blank) EXPECT_EQ(0, inkIn(columns)) << columns.first;
  }
}

}  // namespace

namespace {

// Counts the page's pixels that differ from the background colour.
int Ink(const TPaintPage& page, TColor back) {
  int ink = 0;
  for (int x = 0; x < page.Source.Width(); ++x)
    for (int y = 0; y < page.Source.Height(); ++y) ink += PagePixel(page, x, y) != ColorToRGB(back);
  return ink;
}

TEST(MyPaintBoxTest, TheReadOutIsWrittenOnRequestAndClearPlotBlanksThePages) {
  Owned<TMyPaintBox> b;
  b->SetColor(kBack);
  Painted p(b.c);
  EXPECT_EQ(0, Ink(b->CoordPage(), kBack));  // the control itself never writes it
  b->DrawMouseCoord();
  EXPECT_GT(Ink(b->CoordPage(), kBack), 0);
  // The read-out must sit at least 4 pixels below the plot page's top, and end 5 pixels short of
  // the 300-pixel right edge.
  EXPECT_GE(b->CoordPage().Dest.top, b->PlotPage().Dest.top + 4);
  EXPECT_EQ(295, b->CoordPage().Dest.right);
  for (const TPaintPage* page : {&b->PlotPage(), &b->XLabelPage(), &b->YTitlePage(), &b->PlotTitlePage()})
    EXPECT_GT(Ink(*page, kBack), 0);
  // ClearPlot must blank all four pages at once.
  b->ClearPlot();
  for (const TPaintPage* page : {&b->PlotPage(), &b->XLabelPage(), &b->YTitlePage(), &b->PlotTitlePage()})
    EXPECT_EQ(0, Ink(*page, kBack));
}

}  // namespace
