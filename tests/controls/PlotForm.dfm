object PlotForm: TPlotForm
  Left = 40
  Top = 40
  ClientWidth = 700
  ClientHeight = 320
  BorderStyle = bsNone
  Caption = 'Velmora plot test'
  Color = clWhite
  object LinearPlot: TMyPaintBox
    Left = 10
    Top = 10
    Width = 330
    Height = 300
    AxisStyle = CenteredBox
    XAutoScale = False
    XMin = -5
    XMax = 5
    NumVertGrid = 4
    ShowCoordinates = False
    XTitle = 'Time (s)'
    YTitle = 'Speed (RPM)'
    PlotTitle = 'Linear axes'
    PlotTitleFont.Height = -14
    PlotTitleFont.Style = [fsBold]
    AxisTitleFont.Color = clNavy
  end
  object LogPlot: TMyPaintBox
    Left = 360
    Top = 10
    Width = 330
    Height = 300
    AxisStyle = LB
    XAxisFormat = Log
    YAxisFormat = Log
    XAutoScale = False
    YAutoScale = False
    XMin = 1
    XMax = 10000
    YMin = 0.1
    YMax = 1000
    NumHorzGrid = 1
    NumVertGrid = 1
    GridColor = clSilver
    ShowCoordinates = False
    XLabelFormat = sffGeneral
    YLabelPrecision = 3
    XTitle = 'Frequency (Hz)'
    YTitle = 'Level'
    PlotTitle = 'Log axes'
  end
end
