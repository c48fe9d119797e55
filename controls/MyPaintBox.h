// The XY plot control: any number of plots, each a list of points under an id chosen by the caller,
// drawn over linear or base-10 logarithmic axes with auto-scaling, grid, ticks, labels, three titles
// and a coordinate read-out. Every area of the control is drawn into a page of its own and copied
// to the screen in one piece, so a change redraws only the areas it touches.
#pragma once

#include <memory>
#include <vector>

#include <vcl/vcl.h>

enum class TPlotStyle { Line, FilledSquares, OpenSquares, LineFilledSquares, LineOpenSquares };
enum class TAxisStyle { Box, Centered, CenteredBox, LB, None };
enum class TAxisFormat { Linear, Log };

// One plot. X and Y hold NumPoints values each.
struct TPlotListMember {
  std::vector<double> X, Y;
  TColor PlotColor = clBlack;
  TPlotStyle Style = TPlotStyle::Line;
  int NumPoints = 0;
  int PlotId = 0;
  std::unique_ptr<TPlotListMember> Next;
};

// New plots go in front; every walk starts at Head. Ids need not be unique: a search finds the
// first from Head.
struct TPlotList {
  std::unique_ptr<TPlotListMember> Head;
  TPlotList() = default;
  TPlotList(TPlotList&&) = default;
  TPlotList& operator=(TPlotList&& other);
  ~TPlotList();  // unlinks member by member, so a long list cannot exhaust the stack
};

// One off-screen area of the control: its pixels, where it lies on the control, and its own extent.
struct TPaintPage {
  std::unique_ptr<TBitmap> PageBitmap = std::make_unique<TBitmap>();
  TRect Dest;
  TRect Source;
  bool Empty() const { return Source.Width() <= 0 || Source.Height() <= 0; }
};

class TMyPaintBox : public TPaintBox {
public:
  explicit TMyPaintBox(TComponent* Owner);
  // A complete control under the source's owner, then AssignPlot from the source.
  TMyPaintBox(const TMyPaintBox& source);
  TMyPaintBox& operator=(const TMyPaintBox&) = delete;
  ~TMyPaintBox() override;

  // Each of these may take the control itself as source.
  void AssignPlot(const TMyPaintBox* source);
  void AssignPlotData(const TMyPaintBox* source);
  void AppendPlotData(const TMyPaintBox* source);
  void AssignPlotProperties(const TMyPaintBox* source);

  // Add-or-replace: true when a plot with the id was there (its points replaced, colour and style
  // kept), false when a new plot went in front. A count of 0 or less makes an empty plot.
  bool MyPaintBox(const double* x, const double* y, int n, int id, TColor color, TPlotStyle style);
  // x values 0, 1, ..., n - 1.
  bool MyPaintBox(const double* y, int n, int id, TColor color, TPlotStyle style);
  // x values evenly from xFirst to xLast; a single point gets xFirst.
  bool MyPaintBox(const double* y, int n, double xFirst, double xLast, int id, TColor color, TPlotStyle style);
  bool RemovePlot(int id);
  bool SetPlotColor(TColor color, int id);
  bool SetPlotStyle(TPlotStyle style, int id);
  bool GetPlotStyle(TPlotStyle& style, int id) const;
  bool GetPlotColor(TColor& color, int id) const;
  bool GetPlotNumPoints(int& numPoints, int id) const;
  // Copy NumPoints values into out, which the caller makes large enough (GetPlotNumPoints).
  bool GetPlotX(double* out, int id) const;
  bool GetPlotY(double* out, int id) const;
  const TPlotListMember* Plots() const { return FPlotList.Head.get(); }
  void SetXYMinMax(double xmin, double xmax, double ymin, double ymax);

  virtual void Change();
  TNotifyEvent OnChange;

  // Value to plot-page pixel, as doubles (pixel 0 is the page's left or top edge; y grows downward).
  double ScreenX(double x) const;
  double ScreenY(double y) const;

  void Redraw();
  void DrawPlotsAndLabels();
  void DrawAllPlots();
  void DrawGrid();
  void DrawTicks();
  void DrawAxis();
  void DrawOnePlot(const TPlotListMember* plot);
  void DrawXAxisLabels();
  void DrawYAxisLabels();
  void DrawTitles();
  void DrawMouseCoord();
  void ClearPlot();
  void RedrawScreen();
  void ResizePaintPage();

  // Where the pages lie; read only.
  const TPaintPage& PlotPage() const { return *FPlotPage; }
  const TPaintPage& XLabelPage() const { return *FXLabelPage; }
  const TPaintPage& YLabelPage() const { return *FYLabelPage; }
  const TPaintPage& PlotTitlePage() const { return *FPlotTitlePage; }
  const TPaintPage& XTitlePage() const { return *FXTitlePage; }
  const TPaintPage& YTitlePage() const { return *FYTitlePage; }
  const TPaintPage& YTitleScratch() const { return *FYTitleScratch; }
  const TPaintPage& CoordPage() const { return *FCoordPage; }
  double LogXMin() const { return FLogXMin; }
  double LogXMax() const { return FLogXMax; }
  double LogYMin() const { return FLogYMin; }
  double LogYMax() const { return FLogYMax; }

  bool AutoRedraw() const { return FAutoRedraw; }
  virtual void SetAutoRedraw(bool value);
  TColor AxisColor() const { return FAxisColor; }
  virtual void SetAxisColor(TColor value);
  TAxisStyle AxisStyle() const { return FAxisStyle; }
  virtual void SetAxisStyle(TAxisStyle value);
  TAxisFormat XAxisFormat() const { return FXAxisFormat; }
  virtual void SetXAxisFormat(TAxisFormat value);
  TAxisFormat YAxisFormat() const { return FYAxisFormat; }
  virtual void SetYAxisFormat(TAxisFormat value);
  bool ShowXLabel() const { return FShowXLabel; }
  virtual void SetShowXLabel(bool value);
  bool ShowYLabel() const { return FShowYLabel; }
  virtual void SetShowYLabel(bool value);
  bool YAutoScale() const { return FYAutoScale; }
  virtual void SetYAutoScale(bool value);
  bool XAutoScale() const { return FXAutoScale; }
  virtual void SetXAutoScale(bool value);
  // A bound that is not finite is refused.
  double YMax() const { return FYMax; }
  virtual void SetYMax(double value);
  double YMin() const { return FYMin; }
  virtual void SetYMin(double value);
  double XMax() const { return FXMax; }
  virtual void SetXMax(double value);
  double XMin() const { return FXMin; }
  virtual void SetXMin(double value);
  bool ShowCoordinates() const { return FShowCoordinates; }
  virtual void SetShowCoordinates(bool value);
  int YLabelPrecision() const { return FYLabelPrecision; }
  virtual void SetYLabelPrecision(int value);
  int XLabelPrecision() const { return FXLabelPrecision; }
  virtual void SetXLabelPrecision(int value);
  int XLabelDigits() const { return FXLabelDigits; }
  virtual void SetXLabelDigits(int value);
  int YLabelDigits() const { return FYLabelDigits; }
  virtual void SetYLabelDigits(int value);
  TStringFloatFormat YLabelFormat() const { return FYLabelFormat; }
  virtual void SetYLabelFormat(TStringFloatFormat value);
  TStringFloatFormat XLabelFormat() const { return FXLabelFormat; }
  virtual void SetXLabelFormat(TStringFloatFormat value);
  int PointSize() const { return FPointSize; }
  virtual void SetPointSize(int value);
  bool MouseControl() const { return FMouseControl; }
  void SetMouseControl(bool value) { FMouseControl = value; }
  bool ShowVertGrid() const { return FShowVertGrid; }
  virtual void SetShowVertGrid(bool value);
  bool ShowHorzGrid() const { return FShowHorzGrid; }
  virtual void SetShowHorzGrid(bool value);
  bool ShowVertTicks() const { return FShowVertTicks; }
  virtual void SetShowVertTicks(bool value);
  bool ShowHorzTicks() const { return FShowHorzTicks; }
  virtual void SetShowHorzTicks(bool value);
  int VertTickLength() const { return FVertTickLength; }
  virtual void SetVertTickLength(int value);
  int HorzTickLength() const { return FHorzTickLength; }
  virtual void SetHorzTickLength(int value);
  int NumVertGrid() const { return FNumVertGrid; }
  virtual void SetNumVertGrid(int value);
  int NumHorzGrid() const { return FNumHorzGrid; }
  virtual void SetNumHorzGrid(int value);
  TColor GridColor() const { return FGridColor; }
  virtual void SetGridColor(TColor value);
  double MouseX() const { return FMouseX; }
  double MouseY() const { return FMouseY; }
  bool ShowXTitle() const { return FShowXTitle; }
  virtual void SetShowXTitle(bool value);
  bool ShowYTitle() const { return FShowYTitle; }
  virtual void SetShowYTitle(bool value);
  bool ShowPlotTitle() const { return FShowPlotTitle; }
  virtual void SetShowPlotTitle(bool value);
  const String& XTitle() const { return FXTitle; }
  virtual void SetXTitle(const String& value);
  const String& YTitle() const { return FYTitle; }
  virtual void SetYTitle(const String& value);
  const String& PlotTitle() const { return FPlotTitle; }
  virtual void SetPlotTitle(const String& value);
  TFont* PlotTitleFont() { return FPlotTitleFont.get(); }
  virtual void SetPlotTitleFont(TFont* value);
  TFont* AxisTitleFont() { return FAxisTitleFont.get(); }
  virtual void SetAxisTitleFont(TFont* value);
  TFont* AxisLabelFont() { return FAxisLabelFont.get(); }
  virtual void SetAxisLabelFont(TFont* value);
  TFont* MouseCoordFont() { return FMouseCoordFont.get(); }
  virtual void SetMouseCoordFont(TFont* value);

protected:
  void Paint() override;
  void UpdatePaintPage(TPaintPage* page);

private:
  void SetProperties();
  void Initialize();
  void CleanUp();
  void CopyProperties(const TMyPaintBox& source, TFont* const fonts[4]);
  bool AddOrReplace(std::vector<double> x, std::vector<double> y, int id, TColor color, TPlotStyle style);
  TPlotListMember* Find(int id) const;
  void AutoScaleBoth();
  void FindXMaxMin();
  void FindYMaxMin();
  void CompareMaxMin();
  void CalculateLogMaxMin();
  void SetAxisFormat(TAxisFormat& format, TAxisFormat value, bool isX);
  void SetBound(double& bound, double value);
  void SetFlag(bool& flag, bool value);
  void SetFont(std::unique_ptr<TFont>& font, TFont* value, std::initializer_list<TPaintPage*> pages);
  bool Layout();
  void ClearPage(TPaintPage* page);
  void PlacePage(TPaintPage* page, int left, int top, int right, int bottom);
  // Where the grid lines and ticks of an axis sit, and the decades a Log axis labels.
  std::vector<double> GridValues(bool isX) const;
  std::vector<double> DecadeValues(bool isX) const;
  std::vector<int> GridPixels(bool isX) const;
  TPoint TextSize(TFont* font, const String& text) const;
  int ProbeWidth(TFont* font, const String& prefix, TStringFloatFormat format, int precision, int digits,
                 int* lastHeight) const;
  String XLabelText(double value) const;
  String YLabelText(double value) const;

  TPlotList FPlotList;
  double FLogXMin = 0, FLogXMax = 0, FLogYMin = 0, FLogYMax = 0;
  std::unique_ptr<TPaintPage> FPlotPage, FXLabelPage, FYLabelPage, FPlotTitlePage, FXTitlePage, FYTitlePage,
      FYTitleScratch, FCoordPage;
  int FLastWidth = 0, FLastHeight = 0;
  std::unique_ptr<TFont> FPlotTitleFont, FAxisTitleFont, FAxisLabelFont, FMouseCoordFont;
  mutable TBitmap FMeasure;  // a one-pixel page whose canvas measures texts before any page has pixels

  bool FAutoRedraw = true;
  TColor FAxisColor = clBlack;
  TAxisStyle FAxisStyle = TAxisStyle::CenteredBox;
  TAxisFormat FXAxisFormat = TAxisFormat::Linear, FYAxisFormat = TAxisFormat::Linear;
  bool FShowXLabel = true, FShowYLabel = true;
  bool FYAutoScale = true, FXAutoScale = true;
  double FYMax = 1, FYMin = -1, FXMax = 1, FXMin = -1;
  bool FShowCoordinates = true;
  int FYLabelPrecision = 4, FXLabelPrecision = 4, FXLabelDigits = 4, FYLabelDigits = 4;
  TStringFloatFormat FYLabelFormat = sffGeneral, FXLabelFormat = sffGeneral;
  int FPointSize = 2;
  bool FMouseControl = true;
  bool FShowVertGrid = true, FShowHorzGrid = true, FShowVertTicks = true, FShowHorzTicks = true;
  int FVertTickLength = 6, FHorzTickLength = 6;
  int FNumVertGrid = 3, FNumHorzGrid = 3;
  TColor FGridColor = 0xD8E09E;
  double FMouseX = 0, FMouseY = 0;
  bool FShowXTitle = true, FShowYTitle = true, FShowPlotTitle = true;
  String FXTitle, FYTitle, FPlotTitle;
};
