/*
 * Implements the plot control: it registers its properties for loading from forms, keeps the plots
 * in a singly linked list, maps values to plot-page pixels, and applies property changes. Plot
 * data enters through the MyPaintBox overloads, or through the Assign and Append methods.
 * FindXMaxMin and FindYMaxMin then rebuild any auto-scaled bounds, CompareMaxMin keeps each min
 * and max apart, and CalculateLogMaxMin derives the log bounds that ScreenX and ScreenY read for
 * Log axes. Those log bounds are shared state, so they must be derived again after any bound or
 * axis format changes. Most setters store their value and, while FAutoRedraw is on, redraw only
 * the areas the change touches.
 */
#include "MyPaintBox.h"

#include <algorithm>
#include <cmath>
#include <limits>

// The names are listed in the same order as the enumerators declared in the header.
VCL_ENUM_NAMES(TPlotStyle, Line, FilledSquares, OpenSquares, LineFilledSquares, LineOpenSquares);
VCL_ENUM_NAMES(TAxisStyle, Box, Centered, CenteredBox, LB, None);
VCL_ENUM_NAMES(TAxisFormat, Linear, Log);

namespace {

// A name's position in this list is cast straight to TStringFloatFormat, so this order must match
// that enum's order.
constexpr const char* kFloatFormatNames = "sffGeneral, sffExponent, sffFixed, sffNumber, sffCurrency";

TStringFloatFormat FloatFormatValue(const TFormValue& v) {
  // A form value that is not a bare name, such as a number or a string, is refused with an error
  // naming its kind.
  if (v.kind != TFormValue::Ident) throw EFormValueError(String("expected a name, got ") + v.KindName());
  return static_cast<TStringFloatFormat>(vcl_detail::EnumIndex(kFloatFormatNames, v.text, "TStringFloatFormat"));
}

// Each entry binds a form property name to a setter, a font object or the event, so a loaded form
// goes through the same clamping and redraw logic as code does.
const TFormClassRegistration<TMyPaintBox, TPaintBox> myPaintBoxClass(
    "TMyPaintBox", [](TPropertyList<TMyPaintBox>& p) {
      p.Property("AutoRedraw", &TMyPaintBox::SetAutoRedraw)
          .Color("AxisColor", &TMyPaintBox::SetAxisColor)
          .Property("AxisStyle", &TMyPaintBox::SetAxisStyle)
          .Property("XAxisFormat", &TMyPaintBox::SetXAxisFormat)
          .Property("YAxisFormat", &TMyPaintBox::SetYAxisFormat)
          .Property("ShowXLabel", &TMyPaintBox::SetShowXLabel)
          .Property("ShowYLabel", &TMyPaintBox::SetShowYLabel)
          .Property("YAutoScale", &TMyPaintBox::SetYAutoScale)
          .Property("XAutoScale", &TMyPaintBox::SetXAutoScale)
          .Property("YMax", &TMyPaintBox::SetYMax)
          .Property("YMin", &TMyPaintBox::SetYMin)
          .Property("XMax", &TMyPaintBox::SetXMax)
          .Property("XMin", &TMyPaintBox::SetXMin)
          .Property("ShowCoordinates", &TMyPaintBox::SetShowCoordinates)
          .Property("YLabelPrecision", &TMyPaintBox::SetYLabelPrecision)
          .Property("XLabelPrecision", &TMyPaintBox::SetXLabelPrecision)
          .Property("XLabelDigits", &TMyPaintBox::SetXLabelDigits)
          .Property("YLabelDigits", &TMyPaintBox::SetYLabelDigits)
          .Custom("YLabelFormat", [](TMyPaintBox* b, const TFormValue& v) { b->SetYLabelFormat(FloatFormatValue(v)); })
          .Custom("XLabelFormat", [](TMyPaintBox* b, const TFormValue& v) { b->SetXLabelFormat(FloatFormatValue(v)); })
          .Property("PointSize", &TMyPaintBox::SetPointSize)
          .Property("MouseControl", &TMyPaintBox::SetMouseControl)
          .Property("ShowVertGrid", &TMyPaintBox::SetShowVertGrid)
          .Property("ShowHorzGrid", &TMyPaintBox::SetShowHorzGrid)
          .Property("ShowVertTicks", &TMyPaintBox::SetShowVertTicks)
          .Property("ShowHorzTicks", &TMyPaintBox::SetShowHorzTicks)
          .Property("VertTickLength", &TMyPaintBox::SetVertTickLength)
          .Property("HorzTickLength", &TMyPaintBox::SetHorzTickLength)
          .Property("NumVertGrid", &TMyPaintBox::SetNumVertGrid)
          .Property("NumHorzGrid", &TMyPaintBox::SetNumHorzGrid)
          .Color("GridColor", &TMyPaintBox::SetGridColor)
          .Property("ShowXTitle", &TMyPaintBox::SetShowXTitle)
          .Property("ShowYTitle", &TMyPaintBox::SetShowYTitle)
          .Property("ShowPlotTitle", &TMyPaintBox::SetShowPlotTitle)
          .Property("XTitle", &TMyPaintBox::SetXTitle)
          .Property("YTitle", &TMyPaintBox::SetYTitle)
          .Property("PlotTitle", &TMyPaintBox::SetPlotTitle)
          .Object("PlotTitleFont", &TMyPaintBox::PlotTitleFont)
          .Object("AxisTitleFont", &TMyPaintBox::AxisTitleFont)
          .Object("AxisLabelFont", &TMyPaintBox::AxisLabelFont)
          .Object("MouseCoordFont", &TMyPaintBox::MouseCoordFont)
          .Event("OnChange", &TMyPaintBox::OnChange);
    });

// (v - lo) * extent / (hi - lo) on halves, so that no difference of finite values overflows; an
// empty or endless range maps everything to 0.
double Scaled(double v, double lo, double hi, int extent) {
  // Worked example: v = 5, lo = 0, hi = 10, extent = 200 gives range 5, offset 2.5, product 500
  // and result 100. With lo = -DBL_MAX and hi = DBL_MAX, hi - lo would overflow, but the halved
  // range is exactly DBL_MAX.
  double range = 0.5 * hi - 0.5 * lo;
  if (range == 0 || !std::isfinite(range)) return 0;
  double offset = 0.5 * v - 0.5 * lo;
  double product = offset * extent;
  // When offset * extent overflows, dividing first keeps the result finite whenever the quotient
  // fits.
  return std::isfinite(product) ? product / range : offset / range * extent;
}

// log10 of a Log axis bound; a bound that is not positive counts as the smallest positive double.
double BoundLog(double v) { return std::log10(v > 0 ? v : std::numeric_limits<double>::denorm_min()); }

// A value on a Log axis: one that is not positive maps one decade before the axis start.
double ValueLog(double v, double logMin) { return v > 0 ? std::log10(v) : logMin - 1; }

// Max and min apart, whatever their size.
void Separate(double& lo, double& hi, TAxisFormat format) {
  if (hi != lo) return;
  // On a Log axis, equal bounds become one decade apart: 5 and 5 become 5 and 50. At DBL_MAX the
  // decade goes downward instead, to DBL_MAX / 10 and DBL_MAX. A pair that is zero or negative
  // stays unseparated here; LogBounds repairs it afterwards.
  if (format == TAxisFormat::Log) {
    hi = lo * 10;
    if (!std::isfinite(hi)) {
      hi = lo;
      lo = hi / 10;
    }
    return;
  }
  // Adding 1 separates ordinary values (3 becomes 3..4). At a magnitude like 1e20 the sum rounds
  // back to lo, so a relative step of 1e-6 is used instead (1e20..1e20 + 1e14). That step goes
  // downward when it would overflow.
  hi = lo + 1;
  if (hi != lo) return;
  hi = lo + std::fabs(lo) * 1e-6;
  if (!std::isfinite(hi)) {
    hi = lo;
    lo = hi - std::fabs(hi) * 1e-6;
  }
}

// The log bounds step of one Log axis.
void LogBounds(double& lo, double& hi, double& logLo, double& logHi) {
  // Example: lo = -3, hi = 50 gives lo = 0.5, logLo ≈ -0.301, logHi ≈ 1.699. A non-positive max
  // becomes 10; a non-positive min becomes two decades below the max.
  if (hi <= 0) hi = 10;
  if (lo <= 0) lo = hi * 0.01;
  logLo = BoundLog(lo);
  logHi = BoundLog(hi);
}

// Copies everything except Next, so the result is unlinked and the caller decides where it goes.
void CopyMember(const TPlotListMember& from, TPlotListMember& to) {
  to.X = from.X;
  to.Y = from.Y;
  to.PlotColor = from.PlotColor;
  to.Style = from.Style;
  to.NumPoints = from.NumPoints;
  to.PlotId = from.PlotId;
}

// A copy built by putting each member in front: the copy holds the plots in reverse order.
TPlotList ReversedCopy(const TPlotList& source) {
  // A source ordered A, B, C yields a copy ordered C, B, A. With duplicate ids, Find in the copy
  // reaches the member that came last in the source.
  TPlotList copy;
  for (const TPlotListMember* m = source.Head.get(); m; m = m->Next.get()) {
    auto member = std::make_unique<TPlotListMember>();
    CopyMember(*m, *member);
    member->Next = std::move(copy.Head);
    copy.Head = std::move(member);
  }
  return copy;
}

}  // namespace

TPlotList& TPlotList::operator=(TPlotList&& other) {
  // The old list moves into a local, so ~TPlotList frees it member by member when that local
  // leaves scope, after Head has taken the other list.
  TPlotList gone(std::move(*this));
  Head = std::move(other.Head);
  return *this;
}

// Each step moves Next into Head, which destroys the old head after its Next has already been
// emptied, so destruction never recurses.
TPlotList::~TPlotList() {
  while (Head) Head = std::move(Head->Next);
}

// ---- construction and copying

TMyPaintBox::TMyPaintBox(TComponent* Owner) : TPaintBox(Owner) {
  // SetProperties sets the plain values; Initialize then creates the pages and fonts that the
  // drawing code dereferences.
  SetProperties();
  Initialize();
  FMeasure.SetSize(1, 1);
}

// Delegates to the normal constructor first, so the control is complete before AssignPlot frees
// and rebuilds its parts.
TMyPaintBox::TMyPaintBox(const TMyPaintBox& source) : TMyPaintBox(source.Owner()) { AssignPlot(&source); }

TMyPaintBox::~TMyPaintBox() { CleanUp(); }

void TMyPaintBox::SetProperties() {
  FWidth = 300;
  FHeight = 250;
  FLastWidth = FLastHeight = 0;
  FMouseX = FMouseY = 0;
  FXTitle = "X Axis";
  FYTitle = "Y Axis";
  FPlotTitle = "XY Plot";
}

void TMyPaintBox::Initialize() {
  // Replaces any existing list, pages and fonts; AssignPlot relies on this when it calls
  // Initialize right after CleanUp.
  FPlotList = TPlotList();
  for (auto* page : {&FPlotPage, &FXLabelPage, &FYLabelPage, &FPlotTitlePage, &FXTitlePage, &FYTitlePage,
                     &FYTitleScratch, &FCoordPage})
    *page = std::make_unique<TPaintPage>();
  for (auto* font : {&FPlotTitleFont, &FAxisTitleFont, &FAxisLabelFont, &FMouseCoordFont})
    *font = std::make_unique<TFont>();
}

// Leaves every page and font pointer null, so Initialize must follow before anything draws or
// measures.
void TMyPaintBox::CleanUp() {
  FPlotList = TPlotList();
  for (auto* page : {&FPlotPage, &FXLabelPage, &FYLabelPage, &FPlotTitlePage, &FXTitlePage, &FYTitlePage,
                     &FYTitleScratch, &FCoordPage})
    page->reset();
  for (auto* font : {&FPlotTitleFont, &FAxisTitleFont, &FAxisLabelFont, &FMouseCoordFont}) font->reset();
}

void TMyPaintBox::AssignPlot(const TMyPaintBox* source) {
  // Everything of the source is taken before anything here is freed: the source may be this control.
  TPlotList copy = ReversedCopy(source->FPlotList);
  // The fonts are copied into locals because CleanUp frees this control's fonts, and those may be
  // the source's fonts.
  TFont fonts[4];
  fonts[0].Assign(source->FPlotTitleFont.get());
  fonts[1].Assign(source->FAxisTitleFont.get());
  fonts[2].Assign(source->FAxisLabelFont.get());
  fonts[3].Assign(source->FMouseCoordFont.get());
  // Plain values survive CleanUp, so copying them from this control itself is harmless.
  CleanUp();
  Initialize();
  FPlotList = std::move(copy);
  TFont* const saved[4] = {&fonts[0], &fonts[1], &fonts[2], &fonts[3]};
  // The fonts pass through the saved copies, while the plain values come straight from the source.
  CopyProperties(*source, saved);
  FindXMaxMin();
  FindYMaxMin();
  ResizePaintPage();
  if (FAutoRedraw) Redraw();
}

void TMyPaintBox::AssignPlotData(const TMyPaintBox* source) {
  // The copy is complete before the old list is replaced, so a control can take its own data; the
  // plot order ends up reversed.
  FPlotList = ReversedCopy(source->FPlotList);
  FindXMaxMin();
  FindYMaxMin();
  ResizePaintPage();
  if (FAutoRedraw) Redraw();
}

void TMyPaintBox::AppendPlotData(const TMyPaintBox* source) {
  // Copies of the source's plots in its own order, so appending to itself reads nothing it replaced.
  std::vector<TPlotListMember> plots;
  for (const TPlotListMember* m = source->FPlotList.Head.get(); m; m = m->Next.get()) {
    plots.emplace_back();
    CopyMember(*m, plots.back());
  }
  // A plot whose id is new goes in front, so a source ordered A, B, C ends up as C, B, A ahead of
  // the existing plots. A plot whose id already exists keeps this control's colour and style and
  // takes only the source's points.
  for (TPlotListMember& m : plots) AddOrReplace(std::move(m.X), std::move(m.Y), m.PlotId, m.PlotColor, m.Style);
  FindXMaxMin();
  FindYMaxMin();
  ResizePaintPage();
  if (FAutoRedraw) Redraw();
}

void TMyPaintBox::AssignPlotProperties(const TMyPaintBox* source) {
  // Unlike AssignPlot, the source's own font objects are passed straight through, because this
  // path frees nothing.
  TFont* const fonts[4] = {source->FPlotTitleFont.get(), source->FAxisTitleFont.get(),
                           source->FAxisLabelFont.get(), source->FMouseCoordFont.get()};
  CopyProperties(*source, fonts);
}

void TMyPaintBox::CopyProperties(const TMyPaintBox& s, TFont* const fonts[4]) {
  FAutoRedraw = s.FAutoRedraw;
  FAxisColor = s.FAxisColor;
  FAxisStyle = s.FAxisStyle;
  FXAxisFormat = s.FXAxisFormat;
  FYAxisFormat = s.FYAxisFormat;
  FShowXLabel = s.FShowXLabel;
  FShowYLabel = s.FShowYLabel;
  FShowCoordinates = s.FShowCoordinates;
  FXAutoScale = s.FXAutoScale;
  FYAutoScale = s.FYAutoScale;
  FXMin = s.FXMin;
  FXMax = s.FXMax;
  FYMin = s.FYMin;
  FYMax = s.FYMax;
  FXLabelPrecision = s.FXLabelPrecision;
  FYLabelPrecision = s.FYLabelPrecision;
  FXLabelDigits = s.FXLabelDigits;
  FYLabelDigits = s.FYLabelDigits;
  FXLabelFormat = s.FXLabelFormat;
  FYLabelFormat = s.FYLabelFormat;
  FPointSize = s.FPointSize;
  FShowVertGrid = s.FShowVertGrid;
  FShowHorzGrid = s.FShowHorzGrid;
  FShowVertTicks = s.FShowVertTicks;
  FShowHorzTicks = s.FShowHorzTicks;
  FVertTickLength = s.FVertTickLength;
  FHorzTickLength = s.FHorzTickLength;
  FNumVertGrid = s.FNumVertGrid;
  FNumHorzGrid = s.FNumHorzGrid;
  FGridColor = s.FGridColor;
  FMouseControl = s.FMouseControl;
  FShowXTitle = s.FShowXTitle;
  FShowYTitle = s.FShowYTitle;
  FShowPlotTitle = s.FShowPlotTitle;
  FXTitle = s.FXTitle;
  FYTitle = s.FYTitle;
  FPlotTitle = s.FPlotTitle;
  FPlotTitleFont->Assign(fonts[0]);
  FAxisTitleFont->Assign(fonts[1]);
  FAxisLabelFont->Assign(fonts[2]);
  FMouseCoordFont->Assign(fonts[3]);
  // The log bounds are this control's own: derived again for the axes that now are Log.
  CompareMaxMin();
  CalculateLogMaxMin();
  if (FAutoRedraw) Redraw();
}

// ---- plots

TPlotListMember* TMyPaintBox::Find(int id) const {
  // Returns the first match from Head; later plots with the same id are never found.
  for (TPlotListMember* m = FPlotList.Head.get(); m; m = m->Next.get())
    if (m->PlotId == id) return m;
  return nullptr;
}

bool TMyPaintBox::AddOrReplace(std::vector<double> x, std::vector<double> y, int id, TColor color,
                               TPlotStyle style) {
  if (TPlotListMember* m = Find(id)) {
    m->X = std::move(x);
    m->Y = std::move(y);
    // NumPoints follows the size of the new X vector.
    m->NumPoints = static_cast<int>(m->X.size());
    return true;
  }
  auto m = std::make_unique<TPlotListMember>();
  m->X = std::move(x);
  m->Y = std::move(y);
  m->NumPoints = static_cast<int>(m->X.size());
  m->PlotId = id;
  m->PlotColor = color;
  m->Style = style;
  // A new plot goes in front of the list.
  m->Next = std::move(FPlotList.Head);
  FPlotList.Head = std::move(m);
  return false;
}

bool TMyPaintBox::MyPaintBox(const double* x, const double* y, int n, int id, TColor color, TPlotStyle style) {
  std::vector<double> xs, ys;
  // With a count of 0 or less, x and y are never read and the plot is empty.
  if (n > 0) {
    xs.assign(x, x + n);
    ys.assign(y, y + n);
  }
  bool replaced = AddOrReplace(std::move(xs), std::move(ys), id, color, style);
  AutoScaleBoth();
  return replaced;
}

bool TMyPaintBox::MyPaintBox(const double* y, int n, int id, TColor color, TPlotStyle style) {
  std::vector<double> xs, ys;
  for (int i = 0; i < n; ++i) xs.push_back(i);
  if (n > 0) ys.assign(y, y + n);
  bool replaced = AddOrReplace(std::move(xs), std::move(ys), id, color, style);
  AutoScaleBoth();
  return replaced;
}

bool TMyPaintBox::MyPaintBox(const double* y, int n, double xFirst, double xLast, int id, TColor color,
                             TPlotStyle style) {
  std::vector<double> xs, ys;
  // Example: n = 5, xFirst = 0, xLast = 2 gives a step of 0.5, so x is 0, 0.5, 1, 1.5, 2. A single
  // point takes xFirst, which avoids dividing by n - 1 = 0.
  for (int i = 0; i < n; ++i) xs.push_back(n == 1 ? xFirst : xFirst + i * (xLast - xFirst) / (n - 1));
  if (n > 0) ys.assign(y, y + n);
  bool replaced = AddOrReplace(std::move(xs), std::move(ys), id, color, style);
  AutoScaleBoth();
  return replaced;
}

// After a plot came, went or changed its points.
void TMyPaintBox::AutoScaleBoth() {
  // Either call returns at once if that axis's auto-scale is off, leaving the axis's bounds as
  // they are.
  FindXMaxMin();
  FindYMaxMin();
  if (FAutoRedraw) DrawPlotsAndLabels();
}

bool TMyPaintBox::RemovePlot(int id) {
  // link points at the owning pointer, whether Head or a Next, so removing the first member and
  // removing an inner one take the same steps. Only the first match is removed.
  for (std::unique_ptr<TPlotListMember>* link = &FPlotList.Head; *link; link = &(*link)->Next) {
    if ((*link)->PlotId != id) continue;
    // The member is taken out before its successor is moved into the link; the member is freed
    // when gone leaves scope.
    std::unique_ptr<TPlotListMember> gone = std::move(*link);
    *link = std::move(gone->Next);
    AutoScaleBoth();
    return true;
  }
  return false;
}

bool TMyPaintBox::SetPlotColor(TColor color, int id) {
  TPlotListMember* m = Find(id);
  if (!m) return false;
  m->PlotColor = color;
  // Redraws just this plot and copies it to the screen, whatever FAutoRedraw says.
  DrawOnePlot(m);
  RedrawScreen();
  return true;
}

bool TMyPaintBox::SetPlotStyle(TPlotStyle style, int id) {
  TPlotListMember* m = Find(id);
  if (!m) return false;
  m->Style = style;
  if (FAutoRedraw) DrawAllPlots();
  return true;
}

bool TMyPaintBox::GetPlotStyle(TPlotStyle& style, int id) const {
  const TPlotListMember* m = Find(id);
  // When the id is absent, the result is false and the out parameter is left untouched.
  if (m) style = m->Style;
  return m;
}

bool TMyPaintBox::GetPlotColor(TColor& color, int id) const {
  const TPlotListMember* m = Find(id);
  if (m) color = m->PlotColor;
  return m;
}

bool TMyPaintBox::GetPlotNumPoints(int& numPoints, int id) const {
  const TPlotListMember* m = Find(id);
  if (m) numPoints = m->NumPoints;
  return m;
}

bool TMyPaintBox::GetPlotX(double* out, int id) const {
  const TPlotListMember* m = Find(id);
  // Writes X.size() values, starting at out.
  if (m) std::copy(m->X.begin(), m->X.end(), out);
  return m;
}

bool TMyPaintBox::GetPlotY(double* out, int id) const {
  const TPlotListMember* m = Find(id);
  if (m) std::copy(m->Y.begin(), m->Y.end(), out);
  return m;
}

void TMyPaintBox::Change() { OnChange(this); }

// ---- scaling

namespace {

// The smallest and largest finite value of one coordinate over every plot; -1 and 1 for none.
template <class Coordinate>
void FindRange(const TPlotListMember* head, Coordinate coordinate, double& lo, double& hi) {
  // The first finite value seeds both ends, so the -1 and 1 defaults never widen a real range:
  // {NaN, 3, 7} gives 3..7. With no plots or no finite values, the range stays -1..1.
  bool any = false;
  lo = -1;
  hi = 1;
  for (const TPlotListMember* m = head; m; m = m->Next.get())
    for (double v : coordinate(*m)) {
      if (!std::isfinite(v)) continue;
      if (!any) lo = hi = v;
      any = true;
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
}

}  // namespace

void TMyPaintBox::FindXMaxMin() {
  if (!FXAutoScale) return;
  // The lambda returns a reference, so each plot's vector is read in place and not copied.
  FindRange(FPlotList.Head.get(), [](const TPlotListMember& m) -> const std::vector<double>& { return m.X; }, FXMin,
            FXMax);
  CompareMaxMin();
  CalculateLogMaxMin();
}

void TMyPaintBox::FindYMaxMin() {
  if (!FYAutoScale) return;
  FindRange(FPlotList.Head.get(), [](const TPlotListMember& m) -> const std::vector<double>& { return m.Y; }, FYMin,
            FYMax);
  CompareMaxMin();
  CalculateLogMaxMin();
}

void TMyPaintBox::CompareMaxMin() {
  // Each axis is separated independently, using its own format.
  Separate(FYMin, FYMax, FYAxisFormat);
  Separate(FXMin, FXMax, FXAxisFormat);
}

void TMyPaintBox::CalculateLogMaxMin() {
  if (FXAxisFormat == TAxisFormat::Log) LogBounds(FXMin, FXMax, FLogXMin, FLogXMax);
  if (FYAxisFormat == TAxisFormat::Log) LogBounds(FYMin, FYMax, FLogYMin, FLogYMax);
}

void TMyPaintBox::SetXYMinMax(double xmin, double xmax, double ymin, double ymax) {
  // Only finite arguments replace a bound: SetXYMinMax(NAN, 5, 0, 1) keeps the current XMin.
  for (auto [bound, value] : {std::pair<double*, double>{&FXMin, xmin}, {&FXMax, xmax}, {&FYMin, ymin}, {&FYMax, ymax}})
    if (std::isfinite(value)) *bound = value;
  CompareMaxMin();
  CalculateLogMaxMin();
  if (FAutoRedraw) DrawPlotsAndLabels();
}

double TMyPaintBox::ScreenX(double x) const {
  // The extent is the plot page's own width, taken from its Source rectangle.
  int w = FPlotPage->Source.Width();
  // Example: a Log axis from 1 to 100 has log bounds 0..2. With a width of 200, x = 10 maps to
  // 100, and a non-positive x maps to -100, left of the page.
  if (FXAxisFormat == TAxisFormat::Log) return Scaled(ValueLog(x, FLogXMin), FLogXMin, FLogXMax, w);
  return Scaled(x, FXMin, FXMax, w);
}

double TMyPaintBox::ScreenY(double y) const {
  int h = FPlotPage->Source.Height();
  // Subtracting from the height flips the axis, so YMax lands on pixel 0 and YMin on pixel h.
  if (FYAxisFormat == TAxisFormat::Log) return h - Scaled(ValueLog(y, FLogYMin), FLogYMin, FLogYMax, h);
  return h - Scaled(y, FYMin, FYMax, h);
}

// ---- properties

void TMyPaintBox::SetAutoRedraw(bool value) {
  FAutoRedraw = value;
  // Turning redraw on repaints everything at once; turning it off draws nothing.
  if (value) Redraw();
}

void TMyPaintBox::SetAxisColor(TColor value) {
  FAxisColor = value;
  // The axis is redrawn even while FAutoRedraw is off.
  DrawAxis();
}

void TMyPaintBox::SetAxisStyle(TAxisStyle value) {
  FAxisStyle = value;
  if (FAutoRedraw) DrawPlotsAndLabels();
}

void TMyPaintBox::SetXAxisFormat(TAxisFormat value) { SetAxisFormat(FXAxisFormat, value, true); }
void TMyPaintBox::SetYAxisFormat(TAxisFormat value) { SetAxisFormat(FYAxisFormat, value, false); }

void TMyPaintBox::SetAxisFormat(TAxisFormat& format, TAxisFormat value, bool isX) {
  format = value;
  double& lo = isX ? FXMin : FYMin;
  double& hi = isX ? FXMax : FYMax;
  // The new format is stored first, so an auto-scaled axis passes through LogBounds here already.
  if (isX) FindXMaxMin();
  else FindYMaxMin();
  // With auto-scale on, LogBounds has already made both bounds positive, so this branch changes
  // bounds only for a manually scaled axis. A non-positive min becomes a tenth of the max; a
  // non-positive max gives the range 1 to 10.
  if (value == TAxisFormat::Log) {
    if (hi > 0) {
      if (lo <= 0) lo = hi * 0.1;
    } else {
      hi = 10;
      lo = 1;
    }
    (isX ? FLogXMin : FLogYMin) = BoundLog(lo);
    (isX ? FLogXMax : FLogYMax) = BoundLog(hi);
  }
  if (FAutoRedraw) DrawPlotsAndLabels();
}

void TMyPaintBox::SetShowXLabel(bool value) { SetFlag(FShowXLabel, value); }
void TMyPaintBox::SetShowYLabel(bool value) { SetFlag(FShowYLabel, value); }
void TMyPaintBox::SetShowXTitle(bool value) { SetFlag(FShowXTitle, value); }
void TMyPaintBox::SetShowYTitle(bool value) { SetFlag(FShowYTitle, value); }
void TMyPaintBox::SetShowPlotTitle(bool value) { SetFlag(FShowPlotTitle, value); }

// A switch that takes or gives back room: lay out again and redraw everything.
void TMyPaintBox::SetFlag(bool& flag, bool value) {
  flag = value;
  ResizePaintPage();
  if (FAutoRedraw) Redraw();
}

void TMyPaintBox::SetXAutoScale(bool value) {
  FXAutoScale = value;
  FindXMaxMin();
  if (FAutoRedraw) DrawPlotsAndLabels();
}

void TMyPaintBox::SetYAutoScale(bool value) {
  FYAutoScale = value;
  FindYMaxMin();
  if (FAutoRedraw) DrawPlotsAndLabels();
}

void TMyPaintBox::SetYMax(double value) { SetBound(FYMax, value); }
void TMyPaintBox::SetYMin(double value) { SetBound(FYMin, value); }
void TMyPaintBox::SetXMax(double value) { SetBound(FXMax, value); }
void TMyPaintBox::SetXMin(double value) { SetBound(FXMin, value); }

void TMyPaintBox::SetBound(double& bound, double value) {
  if (!std::isfinite(value)) return;
  bound = value;
  CompareMaxMin();
  CalculateLogMaxMin();
  if (FAutoRedraw) DrawPlotsAndLabels();
}

void TMyPaintBox::SetShowCoordinates(bool value) {
  FShowCoordinates = value;
  // Only while the control is visible and redrawing: clears the coordinate page, copies it to the
  // screen, then redraws the plots.
  if (Visible() && FAutoRedraw) {
    ClearPage(FCoordPage.get());
    UpdatePaintPage(FCoordPage.get());
    DrawAllPlots();
  }
}

void TMyPaintBox::SetYLabelPrecision(int value) {
  FYLabelPrecision = value;
  // Reuses the show setter to lay the labels out again and redraw, because the label width depends
  // on the number format.
  SetShowYLabel(FShowYLabel);
}

void TMyPaintBox::SetXLabelPrecision(int value) {
  FXLabelPrecision = value;
  SetShowXLabel(FShowXLabel);
}

void TMyPaintBox::SetXLabelDigits(int value) {
  FXLabelDigits = value;
  SetShowXLabel(FShowXLabel);
}

void TMyPaintBox::SetYLabelDigits(int value) {
  FYLabelDigits = value;
  SetShowYLabel(FShowYLabel);
}

void TMyPaintBox::SetYLabelFormat(TStringFloatFormat value) {
  FYLabelFormat = value;
  SetShowYLabel(FShowYLabel);
}

void TMyPaintBox::SetXLabelFormat(TStringFloatFormat value) {
  FXLabelFormat = value;
  SetShowXLabel(FShowXLabel);
}

void TMyPaintBox::SetPointSize(int value) {
  // Example: 0 becomes 1 and 15 becomes 10.
  FPointSize = std::clamp(value, 1, 10);
  if (FAutoRedraw) DrawAllPlots();
}

void TMyPaintBox::SetShowVertGrid(bool value) {
  FShowVertGrid = value;
  if (FAutoRedraw) DrawAllPlots();
}

void TMyPaintBox::SetShowHorzGrid(bool value) {
  FShowHorzGrid = value;
  if (FAutoRedraw) DrawAllPlots();
}

void TMyPaintBox::SetShowVertTicks(bool value) {
  FShowVertTicks = value;
  if (FAutoRedraw) DrawAllPlots();
}

void TMyPaintBox::SetShowHorzTicks(bool value) {
  FShowHorzTicks = value;
  if (FAutoRedraw) DrawAllPlots();
}

void TMyPaintBox::SetVertTickLength(int value) {
  // The length is kept between 0 and the control's height: with a height of 250, 300 becomes 250
  // and -3 becomes 0.
  FVertTickLength = std::max(0, std::min(value, Height()));
  if (FAutoRedraw) DrawAllPlots();
}

void TMyPaintBox::SetHorzTickLength(int value) {
  FHorzTickLength = std::max(0, std::min(value, Width()));
  if (FAutoRedraw) DrawAllPlots();
}

void TMyPaintBox::SetNumVertGrid(int value) {
  // A negative count becomes 0.
  FNumVertGrid = std::max(0, value);
  if (FAutoRedraw) DrawPlotsAndLabels();
}

void TMyPaintBox::SetNumHorzGrid(int value) {
  FNumHorzGrid = std::max(0, value);
  if (FAutoRedraw) DrawPlotsAndLabels();
}

void TMyPaintBox::SetGridColor(TColor value) {
  FGridColor = value;
  if (FAutoRedraw) DrawAllPlots();
}

void TMyPaintBox::SetXTitle(const String& value) {
  FXTitle = value;
  if (FAutoRedraw) DrawTitles();
}

void TMyPaintBox::SetYTitle(const String& value) {
  FYTitle = value;
  // Of the three titles, only a Y title change lays the pages out again before drawing.
  ResizePaintPage();
  if (FAutoRedraw) DrawTitles();
}

void TMyPaintBox::SetPlotTitle(const String& value) {
  FPlotTitle = value;
  if (FAutoRedraw) DrawTitles();
}

void TMyPaintBox::SetFont(std::unique_ptr<TFont>& font, TFont* value, std::initializer_list<TPaintPage*> pages) {
  // The value is copied into the control's own font and then onto each listed page's canvas, so
  // later text measurement uses it. Layout follows because text sizes change.
  font->Assign(value);
  for (TPaintPage* page : pages) page->PageBitmap->Canvas()->Font()->Assign(font.get());
  ResizePaintPage();
}

void TMyPaintBox::SetPlotTitleFont(TFont* value) {
  SetFont(FPlotTitleFont, value, {FPlotTitlePage.get()});
  if (FAutoRedraw) Redraw();
}

void TMyPaintBox::SetAxisTitleFont(TFont* value) {
  SetFont(FAxisTitleFont, value, {FXTitlePage.get(), FYTitlePage.get(), FYTitleScratch.get()});
  if (FAutoRedraw) Redraw();
}

void TMyPaintBox::SetAxisLabelFont(TFont* value) {
  SetFont(FAxisLabelFont, value, {FXLabelPage.get(), FYLabelPage.get()});
  if (FAutoRedraw) Redraw();
}

void TMyPaintBox::SetMouseCoordFont(TFont* value) {
  SetFont(FMouseCoordFont, value, {FCoordPage.get()});
  // A new coordinate font redraws the plots and labels, not the whole control.
  if (FAutoRedraw) DrawPlotsAndLabels();
}
