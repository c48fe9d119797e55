// Two plot controls from a form file on a real window under Xvfb: the first paint lays them out
// and draws them, and a change made after showing reaches the screen without a repaint.
#include <gtest/gtest.h>

#include <cmath>

#include "MyPaintBox.h"
#include "support/Capture.h"
#include "support/Pump.h"

namespace {

class TPlotForm : public TForm {
public:
  explicit TPlotForm(TComponent* owner);
  TMyPaintBox *LinearPlot, *LogPlot;
};

const TFormBinding kBindings[] = {
    VCL_COMPONENT(TPlotForm, LinearPlot),
    VCL_COMPONENT(TPlotForm, LogPlot),
};

TPlotForm::TPlotForm(TComponent* owner) : TForm(owner) { LoadForm(this, kBindings); }

TPlotForm* Form = nullptr;
int Paints = 0;

const TPlotStyle kStyles[] = {TPlotStyle::Line, TPlotStyle::FilledSquares, TPlotStyle::OpenSquares,
                              TPlotStyle::LineFilledSquares, TPlotStyle::LineOpenSquares};
const TColor kColors[] = {clRed, clBlue, clGreen, clPurple, clTeal};

// Five plots, one of each style: sines on the linear axes, powers on the log axes.
void AddPlots() {
  for (int p = 0; p < 5; ++p) {
    std::vector<double> x, y;
    for (int i = 0; i <= 20; ++i) {
      x.push_back(-5 + i * 0.5);
      y.push_back(std::sin(x.back() * 0.6 + p) * (1 + p * 0.3));
    }
    Form->LinearPlot->MyPaintBox(x.data(), y.data(), static_cast<int>(x.size()), p + 1, kColors[p], kStyles[p]);
    x.clear();
    y.clear();
    for (int i = 0; i <= 8; ++i) {
      x.push_back(std::pow(10.0, i * 0.5));
      y.push_back(0.3 * std::pow(x.back(), 0.2 + 0.15 * p));
    }
    Form->LogPlot->MyPaintBox(x.data(), y.data(), static_cast<int>(x.size()), p + 1, kColors[p], kStyles[p]);
  }
}

// Where a value of a plot lies on the form's client area.
POINT OnForm(TMyPaintBox* b, double x, double y) {
  const TRect& page = b->PlotPage().Dest;
  return {b->Left() + page.left + static_cast<int>(b->ScreenX(x)), b->Top() + page.top + static_cast<int>(b->ScreenY(y))};
}

// The pixel as the screen shows it now, without asking anything to repaint.
COLORREF OnScreen(POINT p) {
  HDC dc = GetDC(Form->Handle());
  COLORREF c = GetPixel(dc, p.x, p.y);
  ReleaseDC(Form->Handle(), dc);
  return c;
}

class PlotGuiTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    Application->SetTitle("PlotGuiTest");
    Application->CreateForm(&Form);
    for (TMyPaintBox* b : {Form->LinearPlot, Form->LogPlot}) b->OnPaint = [](TObject*) { ++Paints; };
    AddPlots();
    Form->Show();
    DWORD start = GetTickCount();
    while (Paints < 2 && GetTickCount() - start < 5000) Pump(20);
    Pump(100);
  }
  static void TearDownTestSuite() {
    Form->Free();
    Form = nullptr;
  }
};

TEST_F(PlotGuiTest, TheFormFileSetsThePropertiesAndTheFirstPaintLaysOutAndDraws) {
  ASSERT_GE(Paints, 2);
  TMyPaintBox* lin = Form->LinearPlot;
  TMyPaintBox* log = Form->LogPlot;
  EXPECT_EQ(TAxisFormat::Log, log->XAxisFormat());
  EXPECT_EQ(TAxisStyle::LB, log->AxisStyle());
  EXPECT_EQ(String("Speed (RPM)"), lin->YTitle());
  EXPECT_EQ(-14, lin->PlotTitleFont()->Height());
  EXPECT_EQ(1, log->XMin());
  EXPECT_EQ(10000, log->XMax());
  EXPECT_DOUBLE_EQ(-1, log->LogYMin());
  EXPECT_EQ(-5, lin->XMin());
  for (TMyPaintBox* b : {lin, log}) {
    EXPECT_FALSE(b->PlotPage().Empty());
    EXPECT_GT(b->PlotPage().Dest.left, 0);
    EXPECT_GT(b->PlotPage().Dest.top, 0);
  }
  // A marker of the filled-square plot on each control, in its colour, where its values say.
  EXPECT_EQ(static_cast<COLORREF>(clBlue), OnScreen(OnForm(lin, -5, std::sin(-5 * 0.6 + 1) * 1.3)));
  EXPECT_EQ(static_cast<COLORREF>(clBlue), OnScreen(OnForm(log, std::pow(10.0, 2), 0.3 * std::pow(100.0, 0.35))));
  CaptureWindow(Form->Handle(), "PlotGuiTest.bmp");
}

TEST_F(PlotGuiTest, APlotColourChangedAfterShowingReachesTheScreenWithoutARepaint) {
  TMyPaintBox* lin = Form->LinearPlot;
  POINT marker = OnForm(lin, 0, std::sin(0 * 0.6 + 1) * 1.3);
  ASSERT_EQ(static_cast<COLORREF>(clBlue), OnScreen(marker));
  int paints = Paints;
  ASSERT_TRUE(lin->SetPlotColor(clFuchsia, 2));
  EXPECT_EQ(static_cast<COLORREF>(clFuchsia), OnScreen(marker));
  EXPECT_EQ(paints, Paints);
  // A later repaint shows the same.
  Form->Repaint();
  Pump(50);
  EXPECT_EQ(static_cast<COLORREF>(clFuchsia), OnScreen(marker));
  lin->SetPlotColor(clBlue, 2);
}

}  // namespace
