object MainForm: TMainForm
  Left = 0
  Top = 0
  BorderStyle = bsNone
  Caption = 'Velmora'
  ClientHeight = 470
  ClientWidth = 878
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Position = poScreenCenter
  OnClose = FormClose
  OnCreate = FormCreate
  OnDestroy = FormDestroy
  OnShow = FormShow
  object n: TImage
    Left = 0
    Top = 0
    Width = 862
    Height = 470
    Picture.Resource = 'MainForm_n'
    OnMouseDown = MainFormImageMouseDown
  end
  object LogoImage: TImage
    Left = 671
    Top = 397
    Width = 103
    Height = 54
    Stretch = True
    OnMouseUp = LogoImageMouseUp
  end
  object CPUSpeedTitleLabel: TLabel
    Left = 118
    Top = 104
    Width = 124
    Height = 26
    Caption = 'CPU Speed'
    Font.Color = clBlue
    Font.Height = -23
    Font.Name = 'Arial'
    Font.Style = [fsBold, fsItalic]
    ParentFont = False
    Transparent = True
  end
  object CPUClockBevel: TBevel
    Left = 136
    Top = 172
    Width = 66
    Height = 25
    Shape = bsBox
    Style = bsLowered
  end
  object CPUClockLabel: TLabel
    Left = 141
    Top = 170
    Width = 60
    Height = 32
    Alignment = taRightJustify
    AutoSize = False
    Caption = '8888'
    Font.Color = clRed
    Font.Height = -27
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentFont = False
    Transparent = True
  end
  object CPUClockUnitLabel: TLabel
    Left = 202
    Top = 179
    Width = 33
    Height = 19
    Caption = 'MHz'
    Font.Color = clBlue
    Font.Height = -16
    Font.Name = 'Arial'
    Font.Style = [fsBold, fsItalic]
    ParentFont = False
    Transparent = True
  end
  object CPUTypeLabel: TLabel
    Left = 96
    Top = 144
    Width = 187
    Height = 15
    Alignment = taCenter
    AutoSize = False
    Caption = 'x86 Processor 3.00GHz'
    Font.Color = clYellow
    Font.Height = -12
    Font.Name = 'Arial'
    Font.Style = [fsBold, fsItalic]
    ParentFont = False
    Transparent = True
  end
  object MinLabel: TLabel
    Left = 78
    Top = 143
    Width = 19
    Height = 13
    Caption = 'Min'
    Transparent = True
    Visible = False
  end
  object MaxLabel: TLabel
    Left = 265
    Top = 142
    Width = 19
    Height = 13
    Caption = 'Max'
    Transparent = True
    Visible = False
  end
  object MemorySizeTitleLabel: TLabel
    Left = 136
    Top = 344
    Width = 98
    Height = 19
    Caption = 'Memory Size'
    Font.Color = clYellow
    Font.Height = -16
    Font.Name = 'Arial'
    Font.Style = [fsBold, fsItalic]
    ParentFont = False
    Transparent = True
  end
  object MemorySizeBevel: TBevel
    Left = 152
    Top = 372
    Width = 56
    Height = 22
    Shape = bsBox
    Style = bsLowered
  end
  object MemorySizeLabel: TLabel
    Left = 159
    Top = 373
    Width = 48
    Height = 24
    Alignment = taRightJustify
    AutoSize = False
    Caption = '8888'
    Font.Color = clRed
    Font.Height = -21
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentFont = False
    Transparent = True
  end
  object MemorySizeUnitLabel: TLabel
    Left = 210
    Top = 379
    Width = 23
    Height = 18
    Caption = 'MB'
    Font.Color = clYellow
    Font.Height = -15
    Font.Name = 'Arial'
    Font.Style = [fsBold, fsItalic]
    ParentFont = False
    Transparent = True
  end
  object LeftRedEyeImage: TImage
    Left = 77
    Top = 284
    Width = 41
    Height = 41
    Picture.Resource = 'MainForm_LeftRedEyeImage'
  end
  object RightRedEyeImage: TImage
    Left = 246
    Top = 282
    Width = 41
    Height = 41
    Picture.Resource = 'MainForm_RightRedEyeImage'
  end
  object ConvertWhichFanSpeedButton: TSpeedButton
    Left = 784
    Top = 160
    Width = 33
    Height = 33
    Hint = 'Help'
    Flat = True
    Glyph.Resource = 'MainForm_ConvertWhichFanSpeedButton'
    ShowHint = True
    Visible = False
  end
  object NextPageSpeedButton: TSpeedButton
    Left = 784
    Top = 193
    Width = 33
    Height = 33
    Hint = 'Next Page'
    Flat = True
    Glyph.Resource = 'MainForm_NextPageSpeedButton'
    ShowHint = True
    OnClick = NextPageSpeedButtonClick
  end
  object ConvertDegreeSpeedButton: TSpeedButton
    Left = 784
    Top = 226
    Width = 33
    Height = 33
    Hint = 'Change status Degree C or Degree F'
    Flat = True
    Glyph.Resource = 'MainForm_ConvertDegreeSpeedButton'
    ShowHint = True
    OnClick = ConvertDegreeSpeedButtonClick
  end
  object StartUpSpeedButton: TSpeedButton
    Left = 784
    Top = 259
    Width = 33
    Height = 33
    Hint = 'Start Up '
    Flat = True
    Glyph.Resource = 'MainForm_StartUpSpeedButton'
    ShowHint = True
    Visible = False
    OnClick = StartUpSpeedButtonClick
  end
  object ConvertRpmTypeSpeedButton: TSpeedButton
    Left = 784
    Top = 259
    Width = 33
    Height = 33
    Hint = 'Change display mode of fan speed'
    Flat = True
    Glyph.Resource = 'MainForm_ConvertRpmTypeSpeedButton'
    ShowHint = True
    OnClick = ConvertRpmTypeSpeedButtonClick
  end
  object CompanyTitleLabel: TLabel
    Left = 480
    Top = 408
    Width = 158
    Height = 26
    Caption = 'Harlox Velmora'
    Font.Color = clYellow
    Font.Height = -23
    Font.Name = 'Arial'
    Font.Style = [fsItalic]
    ParentFont = False
    Transparent = True
  end
  object CompanyURLLabel: TLabel
    Left = 528
    Top = 432
    Width = 128
    Height = 14
    Caption = 'http://www.harlox.com'
    Font.Color = clWhite
    Font.Height = -12
    Font.Name = 'Arial'
    Font.Style = [fsBold, fsItalic]
    ParentFont = False
    Transparent = True
  end
  object Image1: TImage
    Left = 722
    Top = 46
    Width = 26
    Height = 26
    Picture.Resource = 'MainForm_Image1'
    Visible = False
  end
  object Notebook: TNotebook
    Left = 348
    Top = 125
    Width = 413
    Height = 255
    PageIndex = 0
    object TPage
      Caption = 'MainInfoPage'
      object Page1Image: TImage
        Left = 0
        Top = 0
        Width = 413
        Height = 255
        Align = alClient
        Picture.Resource = 'MainForm_Page1Image'
      end
      object NowTemperatureLabel: TLabel
        Left = 52
        Top = -1
        Width = 90
        Height = 18
        Caption = 'Temperature'
        Font.Color = clWhite
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold, fsItalic]
        ParentFont = False
        Transparent = True
      end
      object NowFanSpeedAndControlLabel: TLabel
        Left = 210
        Top = -1
        Width = 159
        Height = 18
        Caption = 'Fan Speed && Control'
        Font.Color = clWhite
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold, fsItalic]
        ParentFont = False
        Transparent = True
      end
      object Page1VoltageLabel: TLabel
        Left = 50
        Top = 148
        Width = 54
        Height = 18
        Caption = 'Voltage'
        Font.Color = clWhite
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold, fsItalic]
        ParentFont = False
        Transparent = True
      end
      object SystemMsgLabel: TLabel
        Left = -1
        Top = 231
        Width = 130
        Height = 18
        Caption = 'System Message :'
        Font.Color = clWhite
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
      end
      object Page1TempSignLabel: TLabel
        Left = 144
        Top = 0
        Width = 31
        Height = 18
        Caption = '(     )'
        Font.Color = clWhite
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
      end
      object DegreeSignImage: TImage
        Left = 150
        Top = 2
        Width = 4
        Height = 5
        Picture.Resource = 'MainForm_DegreeSignImage'
      end
      object DegreeCImage: TImage
        Left = 155
        Top = 1
        Width = 11
        Height = 16
        Picture.Resource = 'MainForm_DegreeCImage'
      end
      object DegreeFImage: TImage
        Left = 155
        Top = 1
        Width = 12
        Height = 16
        Picture.Resource = 'MainForm_DegreeFImage'
        Visible = False
      end
      object Page1FanSignLabel: TLabel
        Left = 357
        Top = 0
        Width = 41
        Height = 14
        Caption = '( RPM )'
        Font.Color = clWhite
        Font.Height = -12
        Font.Name = 'Arial'
        Font.Style = [fsBold, fsItalic]
        ParentFont = False
        Transparent = True
      end
      object VLine1Image: TImage
        Left = 201
        Top = 10
        Width = 4
        Height = 114
        Picture.Resource = 'MainForm_VLine1Image'
      end
      object HLine1Image: TImage
        Left = 7
        Top = 129
        Width = 391
        Height = 5
        Picture.Resource = 'MainForm_HLine1Image'
      end
      object HLine2Image: TImage
        Left = 7
        Top = 223
        Width = 391
        Height = 5
        Picture.Resource = 'MainForm_HLine2Image'
      end
      object ScrollMessage: TScrollMessage
        Left = 124
        Top = 231
        Width = 280
        Height = 20
        ParentColor = False
        Color = clBtnFace
        Font.Color = clYellow
        Font.Height = -12
        Font.Name = 'Arial'
        Font.Style = [fsBold, fsItalic]
        TextToCenter = False
        TextWindowLeft = 4
        TextWindowTop = 2
        Text = 'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA'
      end
      object GPULabel: TLabel
        Left = 13
        Top = 15
        Width = 25
        Height = 14
        Alignment = taCenter
        Caption = 'CPU'
        Font.Color = clYellow
        Font.Height = -12
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
      end
      object TempBall1Image: TImage
        Left = 13
        Top = 104
        Width = 21
        Height = 21
        Picture.Resource = 'MainForm_TempBall1Image'
      end
      object GPUBevel: TBevel
        Left = 35
        Top = 104
        Width = 38
        Height = 20
        Shape = bsBox
        Style = bsLowered
      end
      object NowGPULabel: TLabel
        Left = 37
        Top = 103
        Width = 36
        Height = 24
        AutoSize = False
        Caption = '888'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
      end
      object GPUScaleBevel: TBevel
        Left = 16
        Top = 31
        Width = 14
        Height = 73
        Shape = bsBox
        Style = bsLowered
      end
      object GPUScale1Shape: TShape
        Left = 18
        Top = 96
        Width = 10
        Height = 8
        Tag = 0
        Brush.Color = $00C4C4FF
        Pen.Color = clYellow
        Shape = stRectangle
      end
      object GPUScale2Shape: TShape
        Left = 18
        Top = 87
        Width = 10
        Height = 8
        Tag = 1
        Brush.Color = $00C4C4FF
        Pen.Color = clYellow
        Shape = stRectangle
      end
      object GPUScale3Shape: TShape
        Left = 18
        Top = 78
        Width = 10
        Height = 8
        Tag = 2
        Brush.Color = $00C4C4FF
        Pen.Color = clYellow
        Shape = stRectangle
      end
      object GPUScale4Shape: TShape
        Left = 18
        Top = 69
        Width = 10
        Height = 8
        Tag = 3
        Brush.Color = $00C4C4FF
        Pen.Color = clYellow
        Shape = stRectangle
      end
      object GPUScale5Shape: TShape
        Left = 18
        Top = 60
        Width = 10
        Height = 8
        Tag = 4
        Brush.Color = $00C4C4FF
        Pen.Color = clYellow
        Shape = stRectangle
      end
      object GPUScale6Shape: TShape
        Left = 18
        Top = 51
        Width = 10
        Height = 8
        Tag = 5
        Brush.Color = $00C4C4FF
        Pen.Color = clYellow
        Shape = stRectangle
      end
      object GPUScale7Shape: TShape
        Left = 18
        Top = 42
        Width = 10
        Height = 8
        Tag = 6
        Brush.Color = $00C4C4FF
        Pen.Color = clYellow
        Shape = stRectangle
      end
      object GPUScale8Shape: TShape
        Left = 18
        Top = 33
        Width = 10
        Height = 8
        Tag = 7
        Brush.Color = $00C4C4FF
        Pen.Color = clYellow
        Shape = stRectangle
      end
      object DRAMLabel: TLabel
        Left = 64
        Top = 15
        Width = 56
        Height = 14
        Alignment = taCenter
        Caption = 'SYSTEM1'
        Font.Color = clYellow
        Font.Height = -12
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
      end
      object TempBall2Image: TImage
        Left = 76
        Top = 104
        Width = 21
        Height = 21
        Picture.Resource = 'MainForm_TempBall2Image'
      end
      object DRAMBevel: TBevel
        Left = 99
        Top = 105
        Width = 38
        Height = 20
        Shape = bsBox
        Style = bsLowered
      end
      object NowDRAMLabel: TLabel
        Left = 101
        Top = 104
        Width = 36
        Height = 24
        AutoSize = False
        Caption = '888'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
      end
      object DRAMScaleBevel: TBevel
        Left = 79
        Top = 29
        Width = 14
        Height = 75
        Shape = bsBox
        Style = bsLowered
      end
      object DRAMScale1Shape: TShape
        Left = 81
        Top = 94
        Width = 10
        Height = 8
        Tag = 8
        Brush.Color = $00C4C4FF
        Pen.Color = clYellow
        Shape = stRectangle
      end
      object DRAMScale2Shape: TShape
        Left = 81
        Top = 85
        Width = 10
        Height = 8
        Tag = 9
        Brush.Color = $00C4C4FF
        Pen.Color = clYellow
        Shape = stRectangle
      end
      object DRAMScale3Shape: TShape
        Left = 81
        Top = 76
        Width = 10
        Height = 8
        Tag = 10
        Brush.Color = $00C4C4FF
        Pen.Color = clYellow
        Shape = stRectangle
      end
      object DRAMScale4Shape: TShape
        Left = 81
        Top = 67
        Width = 10
        Height = 8
        Tag = 11
        Brush.Color = $00C4C4FF
        Pen.Color = clYellow
        Shape = stRectangle
      end
      object DRAMScale5Shape: TShape
        Left = 81
        Top = 58
        Width = 10
        Height = 8
        Tag = 12
        Brush.Color = $00C4C4FF
        Pen.Color = clYellow
        Shape = stRectangle
      end
      object DRAMScale6Shape: TShape
        Left = 81
        Top = 49
        Width = 10
        Height = 8
        Tag = 13
        Brush.Color = $00C4C4FF
        Pen.Color = clYellow
        Shape = stRectangle
      end
      object DRAMScale7Shape: TShape
        Left = 81
        Top = 40
        Width = 10
        Height = 8
        Tag = 14
        Brush.Color = $00C4C4FF
        Pen.Color = clYellow
        Shape = stRectangle
      end
      object DRAMScale8Shape: TShape
        Left = 81
        Top = 31
        Width = 10
        Height = 8
        Tag = 15
        Brush.Color = $00C4C4FF
        Pen.Color = clYellow
        Shape = stRectangle
      end
      object T3Label: TLabel
        Left = 128
        Top = 15
        Width = 56
        Height = 14
        Alignment = taCenter
        Caption = 'SYSTEM2'
        Font.Color = clYellow
        Font.Height = -12
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
      end
      object TempBall3Image: TImage
        Left = 139
        Top = 104
        Width = 21
        Height = 21
        Picture.Resource = 'MainForm_TempBall3Image'
      end
      object T3Bevel: TBevel
        Left = 161
        Top = 104
        Width = 38
        Height = 20
        Shape = bsBox
        Style = bsLowered
      end
      object NowT3Label: TLabel
        Left = 162
        Top = 103
        Width = 36
        Height = 24
        AutoSize = False
        Caption = '888'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
      end
      object T3ScaleBevel: TBevel
        Left = 142
        Top = 29
        Width = 14
        Height = 75
        Shape = bsBox
        Style = bsLowered
      end
      object T3Scale1Shape: TShape
        Left = 144
        Top = 94
        Width = 10
        Height = 8
        Tag = 16
        Brush.Color = $00C4C4FF
        Pen.Color = clYellow
        Shape = stRectangle
      end
      object T3Scale2Shape: TShape
        Left = 144
        Top = 85
        Width = 10
        Height = 8
        Tag = 17
        Brush.Color = $00C4C4FF
        Pen.Color = clYellow
        Shape = stRectangle
      end
      object T3Scale3Shape: TShape
        Left = 144
        Top = 76
        Width = 10
        Height = 8
        Tag = 18
        Brush.Color = $00C4C4FF
        Pen.Color = clYellow
        Shape = stRectangle
      end
      object T3Scale4Shape: TShape
        Left = 144
        Top = 67
        Width = 10
        Height = 8
        Tag = 19
        Brush.Color = $00C4C4FF
        Pen.Color = clYellow
        Shape = stRectangle
      end
      object T3Scale5Shape: TShape
        Left = 144
        Top = 58
        Width = 10
        Height = 8
        Tag = 20
        Brush.Color = $00C4C4FF
        Pen.Color = clYellow
        Shape = stRectangle
      end
      object T3Scale6Shape: TShape
        Left = 144
        Top = 49
        Width = 10
        Height = 8
        Tag = 21
        Brush.Color = $00C4C4FF
        Pen.Color = clYellow
        Shape = stRectangle
      end
      object T3Scale7Shape: TShape
        Left = 144
        Top = 40
        Width = 10
        Height = 8
        Tag = 22
        Brush.Color = $00C4C4FF
        Pen.Color = clYellow
        Shape = stRectangle
      end
      object T3Scale8Shape: TShape
        Left = 144
        Top = 31
        Width = 10
        Height = 8
        Tag = 23
        Brush.Color = $00C4C4FF
        Pen.Color = clYellow
        Shape = stRectangle
      end
      object Fan1Label: TLabel
        Left = 213
        Top = 16
        Width = 49
        Height = 14
        Alignment = taCenter
        Caption = 'CPUFAN'
        Font.Color = clBlue
        Font.Height = -12
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
      end
      object Fan1Animate: TAnimate
        Left = 207
        Top = 32
        Width = 62
        Height = 62
        Active = False
        StopFrame = 3
      end
      object NowFan1RpmBevel: TBevel
        Left = 214
        Top = 100
        Width = 50
        Height = 23
        Shape = bsBox
        Style = bsLowered
      end
      object NowFan1SpeedLabel: TLabel
        Left = 215
        Top = 100
        Width = 48
        Height = 24
        Alignment = taCenter
        AutoSize = False
        Caption = '8888'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
      end
      object NowFan1TempSpeedLabel: TLabel
        Left = 220
        Top = 122
        Width = 36
        Height = 19
        Caption = '8888'
        Font.Color = clYellow
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        Visible = False
      end
      object Fan2Label: TLabel
        Left = 279
        Top = 16
        Width = 55
        Height = 14
        Alignment = taCenter
        Caption = 'SYSFAN1'
        Font.Color = clBlue
        Font.Height = -12
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
      end
      object Fan2Animate: TAnimate
        Left = 275
        Top = 32
        Width = 62
        Height = 62
        Active = False
        StopFrame = 3
      end
      object NowFan2RpmBevel: TBevel
        Left = 282
        Top = 100
        Width = 50
        Height = 23
        Shape = bsBox
        Style = bsLowered
      end
      object NowFan2SpeedLabel: TLabel
        Left = 283
        Top = 100
        Width = 48
        Height = 24
        Alignment = taCenter
        AutoSize = False
        Caption = '8888'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
      end
      object NowFan2TempSpeedLabel: TLabel
        Left = 293
        Top = 122
        Width = 36
        Height = 19
        Caption = '8888'
        Font.Color = clYellow
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        Visible = False
      end
      object Fan3Label: TLabel
        Left = 351
        Top = 16
        Width = 55
        Height = 14
        Alignment = taCenter
        Caption = 'SYSFAN2'
        Font.Color = clBlue
        Font.Height = -12
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
      end
      object Fan3Animate: TAnimate
        Left = 343
        Top = 31
        Width = 62
        Height = 62
        Active = False
        StopFrame = 3
      end
      object NowFan3RpmBevel: TBevel
        Left = 348
        Top = 100
        Width = 50
        Height = 23
        Shape = bsBox
        Style = bsLowered
      end
      object NowFan3SpeedLabel: TLabel
        Left = 349
        Top = 101
        Width = 48
        Height = 24
        Alignment = taCenter
        AutoSize = False
        Caption = '8888'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
      end
      object NowFan3TempSpeedLabel: TLabel
        Left = 357
        Top = 122
        Width = 36
        Height = 19
        Caption = '8888'
        Font.Color = clYellow
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        Visible = False
      end
      object Vcc3Bevel: TBevel
        Left = 146
        Top = 148
        Width = 46
        Height = 23
        Shape = bsBox
        Style = bsLowered
      end
      object NowVCC3Label: TLabel
        Left = 149
        Top = 149
        Width = 42
        Height = 24
        AutoSize = False
        Caption = '8.88'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
      end
      object VCC3Label: TLabel
        Left = 119
        Top = 154
        Width = 27
        Height = 18
        Alignment = taRightJustify
        Caption = 'Vcc'
        Font.Color = clYellow
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
      end
      object VcoreBevel: TBevel
        Left = 246
        Top = 148
        Width = 46
        Height = 23
        Shape = bsBox
        Style = bsLowered
      end
      object NowVcoreLabel: TLabel
        Left = 249
        Top = 149
        Width = 42
        Height = 24
        AutoSize = False
        Caption = '8.88'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
      end
      object VcoreLabel: TLabel
        Left = 228
        Top = 154
        Width = 18
        Height = 18
        Alignment = taRightJustify
        Caption = 'V1'
        Font.Color = clYellow
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
      end
      object VddBevel: TBevel
        Left = 347
        Top = 148
        Width = 46
        Height = 23
        Shape = bsBox
        Style = bsLowered
      end
      object NowVddLabel: TLabel
        Left = 350
        Top = 149
        Width = 42
        Height = 24
        AutoSize = False
        Caption = '8.88'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
      end
      object VddLabel: TLabel
        Left = 329
        Top = 154
        Width = 18
        Height = 18
        Alignment = taRightJustify
        Caption = 'V2'
        Font.Color = clYellow
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
      end
      object Vdd2Bevel: TBevel
        Left = 52
        Top = 173
        Width = 46
        Height = 23
        Shape = bsBox
        Style = bsLowered
      end
      object NowVdd2Label: TLabel
        Left = 55
        Top = 174
        Width = 42
        Height = 24
        AutoSize = False
        Caption = '8.88'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
      end
      object Vdd2Label: TLabel
        Left = 34
        Top = 179
        Width = 18
        Height = 18
        Alignment = taRightJustify
        Caption = 'V3'
        Font.Color = clYellow
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
      end
      object V4Bevel: TBevel
        Left = 146
        Top = 173
        Width = 46
        Height = 23
        Shape = bsBox
        Style = bsLowered
      end
      object NowV4Label: TLabel
        Left = 149
        Top = 174
        Width = 42
        Height = 24
        AutoSize = False
        Caption = '8.88'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
      end
      object V4Label: TLabel
        Left = 128
        Top = 179
        Width = 18
        Height = 18
        Alignment = taRightJustify
        Caption = 'V4'
        Font.Color = clYellow
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
      end
      object V5Bevel: TBevel
        Left = 246
        Top = 173
        Width = 46
        Height = 23
        Shape = bsBox
        Style = bsLowered
      end
      object NowV5Label: TLabel
        Left = 249
        Top = 174
        Width = 42
        Height = 24
        AutoSize = False
        Caption = '8.88'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
      end
      object V5Label: TLabel
        Left = 228
        Top = 179
        Width = 18
        Height = 18
        Alignment = taRightJustify
        Caption = 'V5'
        Font.Color = clYellow
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
      end
      object V6Bevel: TBevel
        Left = 347
        Top = 173
        Width = 46
        Height = 23
        Shape = bsBox
        Style = bsLowered
      end
      object NowV6Label: TLabel
        Left = 350
        Top = 174
        Width = 42
        Height = 24
        AutoSize = False
        Caption = '8.88'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
      end
      object V6Label: TLabel
        Left = 329
        Top = 179
        Width = 18
        Height = 18
        Alignment = taRightJustify
        Caption = 'V6'
        Font.Color = clYellow
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
      end
      object V7Bevel: TBevel
        Left = 52
        Top = 200
        Width = 46
        Height = 23
        Shape = bsBox
        Style = bsLowered
      end
      object NowV7Label: TLabel
        Left = 55
        Top = 201
        Width = 42
        Height = 24
        AutoSize = False
        Caption = '8.88'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
      end
      object V7Label: TLabel
        Left = 34
        Top = 206
        Width = 18
        Height = 18
        Alignment = taRightJustify
        Caption = 'V7'
        Font.Color = clYellow
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
      end
      object V8Bevel: TBevel
        Left = 146
        Top = 200
        Width = 46
        Height = 23
        Shape = bsBox
        Style = bsLowered
      end
      object NowV8Label: TLabel
        Left = 149
        Top = 201
        Width = 42
        Height = 24
        AutoSize = False
        Caption = '8.88'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
      end
      object V8Label: TLabel
        Left = 128
        Top = 206
        Width = 18
        Height = 18
        Alignment = taRightJustify
        Caption = 'V8'
        Font.Color = clYellow
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
      end
      object VSB3Bevel: TBevel
        Left = 246
        Top = 200
        Width = 46
        Height = 23
        Shape = bsBox
        Style = bsLowered
      end
      object NowVSB3Label: TLabel
        Left = 249
        Top = 201
        Width = 42
        Height = 24
        AutoSize = False
        Caption = '8.88'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
      end
      object VSB3Label: TLabel
        Left = 207
        Top = 206
        Width = 39
        Height = 18
        Alignment = taRightJustify
        Caption = 'VSB3'
        Font.Color = clYellow
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
      end
      object VBATBevel: TBevel
        Left = 347
        Top = 200
        Width = 46
        Height = 23
        Shape = bsBox
        Style = bsLowered
      end
      object NowVBATLabel: TLabel
        Left = 350
        Top = 201
        Width = 42
        Height = 24
        AutoSize = False
        Caption = '8.88'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
      end
      object VBATLabel: TLabel
        Left = 307
        Top = 206
        Width = 40
        Height = 18
        Alignment = taRightJustify
        Caption = 'VBAT'
        Font.Color = clYellow
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
      end
    end
    object TPage
      Caption = 'VoltThresholdPage'
      object Page2Image: TImage
        Left = 0
        Top = 0
        Width = 413
        Height = 255
        Align = alClient
        Picture.Resource = 'MainForm_Page2Image'
        OnClick = Page2ImageClick
      end
      object Page2ThrSetTitleLabel: TLabel
        Left = 140
        Top = -1
        Width = 127
        Height = 18
        Caption = 'Threshold Setting'
        Font.Color = clBlue
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold, fsItalic]
        ParentFont = False
        Transparent = True
        OnClick = Page2ImageClick
      end
      object Page2VoltageTitleLabel: TLabel
        Left = 6
        Top = 26
        Width = 54
        Height = 18
        Caption = 'Voltage'
        Font.Color = clBlue
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold, fsItalic]
        ParentFont = False
        Transparent = True
        OnClick = Page2ImageClick
      end
      object ThrVCC3NameLabel: TLabel
        Left = 64
        Top = 26
        Width = 32
        Height = 18
        Alignment = taRightJustify
        Caption = 'VCC'
        Font.Color = clYellow
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page2ImageClick
      end
      object ThrVCC3MaxBevel: TBevel
        Left = 110
        Top = 22
        Width = 45
        Height = 23
        Shape = bsBox
        Style = bsLowered
      end
      object ThrVCC3MaxLabel: TLabel
        Left = 112
        Top = 23
        Width = 42
        Height = 24
        AutoSize = False
        Caption = '8.88'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = ThrVCC3MaxLabelDblClick
      end
      object ThrVCC3MaxEdit: TEdit
        Left = 120
        Top = 22
        Width = 45
        Height = 21
        Tag = 1
        Visible = False
        OnKeyPress = ThrVCC3MaxEditKeyPress
      end
      object VCC3MaxThrLabel: TLabel
        Left = 155
        Top = 32
        Width = 21
        Height = 13
        Caption = 'Max'
        Font.Color = clNavy
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page2ImageClick
      end
      object ThrVCC3MinBevel: TBevel
        Left = 190
        Top = 22
        Width = 45
        Height = 23
        Shape = bsBox
        Style = bsLowered
      end
      object ThrVCC3MinLabel: TLabel
        Left = 192
        Top = 23
        Width = 42
        Height = 24
        AutoSize = False
        Caption = '8.88'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = ThrVCC3MinLabelDblClick
      end
      object ThrVCC3MinEdit: TEdit
        Left = 200
        Top = 22
        Width = 45
        Height = 21
        Tag = 2
        Visible = False
        OnKeyPress = ThrVCC3MinEditKeyPress
      end
      object VCC3MinThrLabel: TLabel
        Left = 235
        Top = 32
        Width = 19
        Height = 13
        Caption = 'Min'
        Font.Color = clNavy
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page2ImageClick
      end
      object ThrV1NameLabel: TLabel
        Left = 14
        Top = 58
        Width = 18
        Height = 18
        Alignment = taRightJustify
        Caption = 'V1'
        Font.Color = clYellow
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page2ImageClick
      end
      object ThrV1MaxBevel: TBevel
        Left = 70
        Top = 54
        Width = 45
        Height = 23
        Shape = bsBox
        Style = bsLowered
      end
      object ThrV1MaxLabel: TLabel
        Left = 72
        Top = 55
        Width = 42
        Height = 24
        AutoSize = False
        Caption = '8.88'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = ThrV1MaxLabelDblClick
      end
      object ThrV1MaxEdit: TEdit
        Left = 80
        Top = 54
        Width = 45
        Height = 21
        Tag = 3
        Visible = False
        OnKeyPress = ThrV1MaxEditKeyPress
      end
      object V1MaxThrLabel: TLabel
        Left = 115
        Top = 64
        Width = 21
        Height = 13
        Caption = 'Max'
        Font.Color = clNavy
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page2ImageClick
      end
      object ThrV1MinBevel: TBevel
        Left = 142
        Top = 54
        Width = 45
        Height = 23
        Shape = bsBox
        Style = bsLowered
      end
      object ThrV1MinLabel: TLabel
        Left = 144
        Top = 55
        Width = 42
        Height = 24
        AutoSize = False
        Caption = '8.88'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = ThrV1MinLabelDblClick
      end
      object ThrV1MinEdit: TEdit
        Left = 152
        Top = 54
        Width = 45
        Height = 21
        Tag = 4
        Visible = False
        OnKeyPress = ThrV1MinEditKeyPress
      end
      object V1MinThrLabel: TLabel
        Left = 187
        Top = 64
        Width = 19
        Height = 13
        Caption = 'Min'
        Font.Color = clNavy
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page2ImageClick
      end
      object ThrV2NameLabel: TLabel
        Left = 14
        Top = 90
        Width = 18
        Height = 18
        Alignment = taRightJustify
        Caption = 'V2'
        Font.Color = clYellow
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page2ImageClick
      end
      object ThrV2MaxBevel: TBevel
        Left = 70
        Top = 86
        Width = 45
        Height = 23
        Shape = bsBox
        Style = bsLowered
      end
      object ThrV2MaxLabel: TLabel
        Left = 72
        Top = 87
        Width = 42
        Height = 24
        AutoSize = False
        Caption = '8.88'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = ThrV2MaxLabelDblClick
      end
      object ThrV2MaxEdit: TEdit
        Left = 80
        Top = 86
        Width = 45
        Height = 21
        Tag = 5
        Visible = False
        OnKeyPress = ThrV2MaxEditKeyPress
      end
      object V2MaxThrLabel: TLabel
        Left = 115
        Top = 96
        Width = 21
        Height = 13
        Caption = 'Max'
        Font.Color = clNavy
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page2ImageClick
      end
      object ThrV2MinBevel: TBevel
        Left = 142
        Top = 86
        Width = 45
        Height = 23
        Shape = bsBox
        Style = bsLowered
      end
      object ThrV2MinLabel: TLabel
        Left = 144
        Top = 87
        Width = 42
        Height = 24
        AutoSize = False
        Caption = '8.88'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = ThrV2MinLabelDblClick
      end
      object ThrV2MinEdit: TEdit
        Left = 152
        Top = 86
        Width = 45
        Height = 21
        Tag = 6
        Visible = False
        OnKeyPress = ThrV2MinEditKeyPress
      end
      object V2MinThrLabel: TLabel
        Left = 187
        Top = 96
        Width = 19
        Height = 13
        Caption = 'Min'
        Font.Color = clNavy
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page2ImageClick
      end
      object ThrV3NameLabel: TLabel
        Left = 14
        Top = 122
        Width = 18
        Height = 18
        Alignment = taRightJustify
        Caption = 'V3'
        Font.Color = clYellow
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page2ImageClick
      end
      object ThrV3MaxBevel: TBevel
        Left = 70
        Top = 118
        Width = 45
        Height = 23
        Shape = bsBox
        Style = bsLowered
      end
      object ThrV3MaxLabel: TLabel
        Left = 72
        Top = 119
        Width = 42
        Height = 24
        AutoSize = False
        Caption = '8.88'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = ThrV3MaxLabelDblClick
      end
      object ThrV3MaxEdit: TEdit
        Left = 80
        Top = 118
        Width = 45
        Height = 21
        Tag = 7
        Visible = False
        OnKeyPress = ThrV3MaxEditKeyPress
      end
      object V3MaxThrLabel: TLabel
        Left = 115
        Top = 128
        Width = 21
        Height = 13
        Caption = 'Max'
        Font.Color = clNavy
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page2ImageClick
      end
      object ThrV3MinBevel: TBevel
        Left = 142
        Top = 118
        Width = 45
        Height = 23
        Shape = bsBox
        Style = bsLowered
      end
      object ThrV3MinLabel: TLabel
        Left = 144
        Top = 119
        Width = 42
        Height = 24
        AutoSize = False
        Caption = '8.88'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = ThrV3MinLabelDblClick
      end
      object ThrV3MinEdit: TEdit
        Left = 152
        Top = 118
        Width = 45
        Height = 21
        Tag = 8
        Visible = False
        OnKeyPress = ThrV3MinEditKeyPress
      end
      object V3MinThrLabel: TLabel
        Left = 187
        Top = 128
        Width = 19
        Height = 13
        Caption = 'Min'
        Font.Color = clNavy
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page2ImageClick
      end
      object ThrV4NameLabel: TLabel
        Left = 14
        Top = 154
        Width = 18
        Height = 18
        Alignment = taRightJustify
        Caption = 'V4'
        Font.Color = clYellow
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page2ImageClick
      end
      object ThrV4MaxBevel: TBevel
        Left = 70
        Top = 150
        Width = 45
        Height = 23
        Shape = bsBox
        Style = bsLowered
      end
      object ThrV4MaxLabel: TLabel
        Left = 72
        Top = 151
        Width = 42
        Height = 24
        AutoSize = False
        Caption = '8.88'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = ThrV4MaxLabelDblClick
      end
      object ThrV4MaxEdit: TEdit
        Left = 80
        Top = 150
        Width = 45
        Height = 21
        Tag = 9
        Visible = False
        OnKeyPress = ThrV4MaxEditKeyPress
      end
      object V4MaxThrLabel: TLabel
        Left = 115
        Top = 160
        Width = 21
        Height = 13
        Caption = 'Max'
        Font.Color = clNavy
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page2ImageClick
      end
      object ThrV4MinBevel: TBevel
        Left = 142
        Top = 150
        Width = 45
        Height = 23
        Shape = bsBox
        Style = bsLowered
      end
      object ThrV4MinLabel: TLabel
        Left = 144
        Top = 151
        Width = 42
        Height = 24
        AutoSize = False
        Caption = '8.88'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = ThrV4MinLabelDblClick
      end
      object ThrV4MinEdit: TEdit
        Left = 152
        Top = 150
        Width = 45
        Height = 21
        Tag = 10
        Visible = False
        OnKeyPress = ThrV4MinEditKeyPress
      end
      object V4MinThrLabel: TLabel
        Left = 187
        Top = 160
        Width = 19
        Height = 13
        Caption = 'Min'
        Font.Color = clNavy
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page2ImageClick
      end
      object ThrV5NameLabel: TLabel
        Left = 214
        Top = 58
        Width = 18
        Height = 18
        Alignment = taRightJustify
        Caption = 'V5'
        Font.Color = clYellow
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page2ImageClick
      end
      object ThrV5MaxBevel: TBevel
        Left = 270
        Top = 54
        Width = 45
        Height = 23
        Shape = bsBox
        Style = bsLowered
      end
      object ThrV5MaxLabel: TLabel
        Left = 272
        Top = 55
        Width = 42
        Height = 24
        AutoSize = False
        Caption = '88.8'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = ThrV5MaxLabelDblClick
      end
      object ThrV5MaxEdit: TEdit
        Left = 280
        Top = 54
        Width = 45
        Height = 21
        Tag = 11
        Visible = False
        OnKeyPress = ThrV5MaxEditKeyPress
      end
      object V5MaxThrLabel: TLabel
        Left = 315
        Top = 64
        Width = 21
        Height = 13
        Caption = 'Max'
        Font.Color = clNavy
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page2ImageClick
      end
      object ThrV5MinBevel: TBevel
        Left = 342
        Top = 54
        Width = 45
        Height = 23
        Shape = bsBox
        Style = bsLowered
      end
      object ThrV5MinLabel: TLabel
        Left = 344
        Top = 55
        Width = 42
        Height = 24
        AutoSize = False
        Caption = '88.8'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = ThrV5MinLabelDblClick
      end
      object ThrV5MinEdit: TEdit
        Left = 352
        Top = 54
        Width = 45
        Height = 21
        Tag = 12
        Visible = False
        OnKeyPress = ThrV5MinEditKeyPress
      end
      object V5MinThrLabel: TLabel
        Left = 387
        Top = 64
        Width = 19
        Height = 13
        Caption = 'Min'
        Font.Color = clNavy
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page2ImageClick
      end
      object ThrV6NameLabel: TLabel
        Left = 214
        Top = 90
        Width = 18
        Height = 18
        Alignment = taRightJustify
        Caption = 'V6'
        Font.Color = clYellow
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page2ImageClick
      end
      object ThrV6MaxBevel: TBevel
        Left = 270
        Top = 86
        Width = 45
        Height = 23
        Shape = bsBox
        Style = bsLowered
      end
      object ThrV6MaxLabel: TLabel
        Left = 272
        Top = 87
        Width = 42
        Height = 24
        AutoSize = False
        Caption = '8.88'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = ThrV6MaxLabelDblClick
      end
      object ThrV6MaxEdit: TEdit
        Left = 280
        Top = 86
        Width = 45
        Height = 21
        Tag = 13
        Visible = False
        OnKeyPress = ThrV6MaxEditKeyPress
      end
      object V6MaxThrLabel: TLabel
        Left = 315
        Top = 96
        Width = 21
        Height = 13
        Caption = 'Max'
        Font.Color = clNavy
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page2ImageClick
      end
      object ThrV6MinBevel: TBevel
        Left = 342
        Top = 86
        Width = 45
        Height = 23
        Shape = bsBox
        Style = bsLowered
      end
      object ThrV6MinLabel: TLabel
        Left = 344
        Top = 87
        Width = 42
        Height = 24
        AutoSize = False
        Caption = '8.88'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = ThrV6MinLabelDblClick
      end
      object ThrV6MinEdit: TEdit
        Left = 352
        Top = 86
        Width = 45
        Height = 21
        Tag = 14
        Visible = False
        OnKeyPress = ThrV6MinEditKeyPress
      end
      object V6MinThrLabel: TLabel
        Left = 387
        Top = 96
        Width = 19
        Height = 13
        Caption = 'Min'
        Font.Color = clNavy
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page2ImageClick
      end
      object ThrV7NameLabel: TLabel
        Left = 214
        Top = 122
        Width = 18
        Height = 18
        Alignment = taRightJustify
        Caption = 'V7'
        Font.Color = clYellow
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page2ImageClick
      end
      object ThrV7MaxBevel: TBevel
        Left = 270
        Top = 118
        Width = 45
        Height = 23
        Shape = bsBox
        Style = bsLowered
      end
      object ThrV7MaxLabel: TLabel
        Left = 272
        Top = 119
        Width = 42
        Height = 24
        AutoSize = False
        Caption = '8.88'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = ThrV7MaxLabelDblClick
      end
      object ThrV7MaxEdit: TEdit
        Left = 280
        Top = 118
        Width = 45
        Height = 21
        Tag = 15
        Visible = False
        OnKeyPress = ThrV7MaxEditKeyPress
      end
      object V7MaxThrLabel: TLabel
        Left = 315
        Top = 128
        Width = 21
        Height = 13
        Caption = 'Max'
        Font.Color = clNavy
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page2ImageClick
      end
      object ThrV7MinBevel: TBevel
        Left = 342
        Top = 118
        Width = 45
        Height = 23
        Shape = bsBox
        Style = bsLowered
      end
      object ThrV7MinLabel: TLabel
        Left = 344
        Top = 119
        Width = 42
        Height = 24
        AutoSize = False
        Caption = '8.88'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = ThrV7MinLabelDblClick
      end
      object ThrV7MinEdit: TEdit
        Left = 352
        Top = 118
        Width = 45
        Height = 21
        Tag = 16
        Visible = False
        OnKeyPress = ThrV7MinEditKeyPress
      end
      object V7MinThrLabel: TLabel
        Left = 387
        Top = 128
        Width = 19
        Height = 13
        Caption = 'Min'
        Font.Color = clNavy
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page2ImageClick
      end
      object ThrV8NameLabel: TLabel
        Left = 214
        Top = 154
        Width = 18
        Height = 18
        Alignment = taRightJustify
        Caption = 'V8'
        Font.Color = clYellow
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page2ImageClick
      end
      object ThrV8MaxBevel: TBevel
        Left = 270
        Top = 150
        Width = 45
        Height = 23
        Shape = bsBox
        Style = bsLowered
      end
      object ThrV8MaxLabel: TLabel
        Left = 272
        Top = 151
        Width = 42
        Height = 24
        AutoSize = False
        Caption = '8.88'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = ThrV8MaxLabelDblClick
      end
      object ThrV8MaxEdit: TEdit
        Left = 280
        Top = 150
        Width = 45
        Height = 21
        Tag = 17
        Visible = False
        OnKeyPress = ThrV8MaxEditKeyPress
      end
      object V8MaxThrLabel: TLabel
        Left = 315
        Top = 160
        Width = 21
        Height = 13
        Caption = 'Max'
        Font.Color = clNavy
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page2ImageClick
      end
      object ThrV8MinBevel: TBevel
        Left = 342
        Top = 150
        Width = 45
        Height = 23
        Shape = bsBox
        Style = bsLowered
      end
      object ThrV8MinLabel: TLabel
        Left = 344
        Top = 151
        Width = 42
        Height = 24
        AutoSize = False
        Caption = '8.88'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = ThrV8MinLabelDblClick
      end
      object ThrV8MinEdit: TEdit
        Left = 352
        Top = 150
        Width = 45
        Height = 21
        Tag = 18
        Visible = False
        OnKeyPress = ThrV8MinEditKeyPress
      end
      object V8MinThrLabel: TLabel
        Left = 387
        Top = 160
        Width = 19
        Height = 13
        Caption = 'Min'
        Font.Color = clNavy
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page2ImageClick
      end
      object ThrVSB3NameLabel: TLabel
        Left = 214
        Top = 186
        Width = 39
        Height = 18
        Alignment = taRightJustify
        Caption = 'VSB3'
        Font.Color = clYellow
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page2ImageClick
      end
      object ThrVSB3MaxBevel: TBevel
        Left = 270
        Top = 182
        Width = 45
        Height = 23
        Shape = bsBox
        Style = bsLowered
      end
      object ThrVSB3MaxLabel: TLabel
        Left = 272
        Top = 183
        Width = 42
        Height = 24
        AutoSize = False
        Caption = '8.88'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = ThrVSB3MaxLabelDblClick
      end
      object ThrVSB3MaxEdit: TEdit
        Left = 280
        Top = 182
        Width = 45
        Height = 21
        Tag = 19
        Visible = False
        OnKeyPress = ThrVSB3MaxEditKeyPress
      end
      object VSB3MaxThrLabel: TLabel
        Left = 315
        Top = 192
        Width = 21
        Height = 13
        Caption = 'Max'
        Font.Color = clNavy
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page2ImageClick
      end
      object ThrVSB3MinBevel: TBevel
        Left = 342
        Top = 182
        Width = 45
        Height = 23
        Shape = bsBox
        Style = bsLowered
      end
      object ThrVSB3MinLabel: TLabel
        Left = 344
        Top = 183
        Width = 42
        Height = 24
        AutoSize = False
        Caption = '8.88'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = ThrVSB3MinLabelDblClick
      end
      object ThrVSB3MinEdit: TEdit
        Left = 352
        Top = 182
        Width = 49
        Height = 21
        Tag = 20
        Visible = False
        OnKeyPress = ThrVSB3MinEditKeyPress
      end
      object VSB3MinThrLabel: TLabel
        Left = 387
        Top = 192
        Width = 19
        Height = 13
        Caption = 'Min'
        Font.Color = clNavy
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page2ImageClick
      end
      object ThrVBATNameLabel: TLabel
        Left = 214
        Top = 218
        Width = 40
        Height = 18
        Alignment = taRightJustify
        Caption = 'VBAT'
        Font.Color = clYellow
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page2ImageClick
      end
      object ThrVBATMaxBevel: TBevel
        Left = 270
        Top = 214
        Width = 45
        Height = 23
        Shape = bsBox
        Style = bsLowered
      end
      object ThrVBATMaxLabel: TLabel
        Left = 272
        Top = 215
        Width = 42
        Height = 24
        AutoSize = False
        Caption = '8.88'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = ThrVBATMaxLabelDblClick
      end
      object ThrVBATMaxEdit: TEdit
        Left = 280
        Top = 214
        Width = 45
        Height = 21
        Tag = 21
        Visible = False
        OnKeyPress = ThrVBATMaxEditKeyPress
      end
      object VBATMaxThrLabel: TLabel
        Left = 315
        Top = 224
        Width = 21
        Height = 13
        Caption = 'Max'
        Font.Color = clNavy
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page2ImageClick
      end
      object ThrVBATMinBevel: TBevel
        Left = 342
        Top = 214
        Width = 45
        Height = 23
        Shape = bsBox
        Style = bsLowered
      end
      object ThrVBATMinLabel: TLabel
        Left = 344
        Top = 215
        Width = 42
        Height = 24
        AutoSize = False
        Caption = '8.88'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = ThrVBATMinLabelDblClick
      end
      object ThrVBATMinEdit: TEdit
        Left = 352
        Top = 214
        Width = 45
        Height = 21
        Tag = 22
        Visible = False
        OnKeyPress = ThrVBATMinEditKeyPress
      end
      object VBATMinThrLabel: TLabel
        Left = 387
        Top = 224
        Width = 19
        Height = 13
        Caption = 'Min'
        Font.Color = clNavy
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page2ImageClick
      end
    end
    object TPage
      Caption = 'TempFanThresholdPage'
      object Page3Image: TImage
        Left = 0
        Top = 0
        Width = 413
        Height = 255
        Align = alClient
        Picture.Resource = 'MainForm_Page3Image'
        OnClick = Page3ImageClick
      end
      object Thr201HLineImage: TImage
        Left = 8
        Top = 71
        Width = 393
        Height = 6
        Picture.Resource = 'MainForm_Thr201HLineImage'
      end
      object Page3ThrSetTitleLabel: TLabel
        Left = 140
        Top = -1
        Width = 127
        Height = 18
        Caption = 'Threshold Setting'
        Font.Color = clBlue
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold, fsItalic]
        ParentFont = False
        Transparent = True
        OnClick = Page3ImageClick
      end
      object Page3TempTitleLabel: TLabel
        Left = 22
        Top = 26
        Width = 90
        Height = 18
        Caption = 'Temperature'
        Font.Color = clBlue
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold, fsItalic]
        ParentFont = False
        Transparent = True
        OnClick = Page3ImageClick
      end
      object Page31TempSignLabel: TLabel
        Left = 112
        Top = 24
        Width = 31
        Height = 18
        Caption = '(     )'
        Font.Color = clBlue
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page3ImageClick
      end
      object Thr21DegreeSignImage: TImage
        Left = 118
        Top = 26
        Width = 4
        Height = 5
        Picture.Resource = 'MainForm_Thr21DegreeSignImage'
      end
      object Thr21DegreeCImage: TImage
        Left = 123
        Top = 25
        Width = 11
        Height = 16
        Picture.Resource = 'MainForm_Thr21DegreeCImage'
      end
      object Thr21DegreeFImage: TImage
        Left = 123
        Top = 25
        Width = 12
        Height = 16
        Picture.Resource = 'MainForm_Thr21DegreeFImage'
        Visible = False
      end
      object Page3CPUNameLabel: TLabel
        Left = 155
        Top = 24
        Width = 32
        Height = 18
        Alignment = taRightJustify
        Caption = 'CPU'
        Font.Color = clYellow
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page3ImageClick
      end
      object Thr2CPUMaxBevel: TBevel
        Left = 191
        Top = 22
        Width = 38
        Height = 20
        Shape = bsBox
        Style = bsLowered
      end
      object Thr2CPUMaxLabel: TLabel
        Left = 192
        Top = 22
        Width = 36
        Height = 24
        Alignment = taRightJustify
        AutoSize = False
        Caption = '888'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = Thr2CPUMaxLabelDblClick
      end
      object Thr2CPUMaxEdit: TEdit
        Left = 265
        Top = 22
        Width = 38
        Height = 21
        Tag = 31
        Visible = False
        OnKeyPress = Thr2CPUMaxEditKeyPress
      end
      object CPUMaxThrLabel: TLabel
        Left = 236
        Top = 29
        Width = 23
        Height = 14
        Caption = 'Max'
        Font.Color = clBlue
        Font.Height = -12
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page3ImageClick
      end
      object Page3DRAMNameLabel: TLabel
        Left = 32
        Top = 52
        Width = 62
        Height = 18
        Alignment = taRightJustify
        Caption = 'System1'
        Font.Color = clYellow
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page3ImageClick
      end
      object Thr2DRAMMaxBevel: TBevel
        Left = 96
        Top = 50
        Width = 38
        Height = 20
        Shape = bsBox
        Style = bsLowered
      end
      object Thr2DRAMMaxLabel: TLabel
        Left = 98
        Top = 49
        Width = 36
        Height = 24
        Alignment = taRightJustify
        AutoSize = False
        Caption = '888'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = Thr2DRAMMaxLabelDblClick
      end
      object Thr2DRAMMaxEdit: TEdit
        Left = 141
        Top = 49
        Width = 38
        Height = 21
        Tag = 32
        Visible = False
        OnKeyPress = Thr2DRAMMaxEditKeyPress
      end
      object DRAMMaxThrLabel: TLabel
        Left = 138
        Top = 55
        Width = 23
        Height = 14
        Caption = 'Max'
        Font.Color = clBlue
        Font.Height = -12
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page3ImageClick
      end
      object Page3T3NameLabel: TLabel
        Left = 178
        Top = 52
        Width = 62
        Height = 18
        Alignment = taRightJustify
        Caption = 'System2'
        Font.Color = clYellow
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page3ImageClick
      end
      object Thr2T3MaxBevel: TBevel
        Left = 244
        Top = 50
        Width = 37
        Height = 20
        Shape = bsBox
        Style = bsLowered
      end
      object Thr2T3MaxLabel: TLabel
        Left = 244
        Top = 49
        Width = 36
        Height = 24
        Alignment = taRightJustify
        AutoSize = False
        Caption = '888'
        Font.Color = clRed
        Font.Height = -21
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = Thr2T3MaxLabelDblClick
      end
      object Thr2T3MaxEdit: TEdit
        Left = 277
        Top = 49
        Width = 38
        Height = 21
        Tag = 33
        Visible = False
        OnKeyPress = Thr2T3MaxEditKeyPress
      end
      object T3MaxThrLabel: TLabel
        Left = 284
        Top = 55
        Width = 23
        Height = 14
        Caption = 'Max'
        Font.Color = clBlue
        Font.Height = -12
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page3ImageClick
      end
      object Page3FanTitleLabel: TLabel
        Left = 158
        Top = 77
        Width = 76
        Height = 18
        Caption = 'Fan Speed'
        Font.Color = clBlue
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold, fsItalic]
        ParentFont = False
        Transparent = True
        OnClick = Page3ImageClick
      end
      object Page3FanSignLabel: TLabel
        Left = 234
        Top = 78
        Width = 41
        Height = 14
        Caption = '( RPM )'
        Font.Color = clBlue
        Font.Height = -12
        Font.Name = 'Arial'
        Font.Style = [fsBold, fsItalic]
        ParentFont = False
        Transparent = True
        OnClick = Page3ImageClick
      end
      object Thr202HLineImage: TImage
        Left = 42
        Top = 134
        Width = 73
        Height = 5
        Picture.Resource = 'MainForm_Thr202HLineImage'
        OnClick = Page3ImageClick
      end
      object Thr203HLineImage: TImage
        Left = 42
        Top = 157
        Width = 73
        Height = 5
        Picture.Resource = 'MainForm_Thr203HLineImage'
        OnClick = Page3ImageClick
      end
      object Thr204HLineImage: TImage
        Left = 42
        Top = 180
        Width = 73
        Height = 5
        Picture.Resource = 'MainForm_Thr204HLineImage'
        OnClick = Page3ImageClick
      end
      object Thr205HLineImage: TImage
        Left = 42
        Top = 203
        Width = 73
        Height = 5
        Picture.Resource = 'MainForm_Thr205HLineImage'
        OnClick = Page3ImageClick
      end
      object Page3Fan1NameLabel: TLabel
        Left = 54
        Top = 98
        Width = 62
        Height = 18
        Caption = 'CPUFAN'
        Font.Color = clYellow
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page3ImageClick
      end
      object Page32TempSignLabel: TLabel
        Left = 16
        Top = 107
        Width = 30
        Height = 18
        AutoSize = False
        Caption = '(     )'
        Font.Color = clBlue
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page3ImageClick
      end
      object Thr22DegreeSignImage: TImage
        Left = 22
        Top = 106
        Width = 4
        Height = 5
        Picture.Resource = 'MainForm_Thr22DegreeSignImage'
      end
      object Thr22DegreeCImage: TImage
        Left = 27
        Top = 105
        Width = 11
        Height = 16
        Picture.Resource = 'MainForm_Thr22DegreeCImage'
      end
      object Thr22DegreeFImage: TImage
        Left = 27
        Top = 105
        Width = 12
        Height = 16
        Picture.Resource = 'MainForm_Thr22DegreeFImage'
        Visible = False
      end
      object Fan1TempFirstSaperateValueBevel: TBevel
        Left = 11
        Top = 126
        Width = 30
        Height = 18
        Shape = bsBox
        Style = bsLowered
      end
      object Fan1TempFirstSaperateValueLabel: TLabel
        Left = 13
        Top = 126
        Width = 27
        Height = 19
        Alignment = taRightJustify
        AutoSize = False
        Caption = '888'
        Font.Color = clRed
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = Fan1TempFirstSaperateValueLabelDblClick
      end
      object Fan1TempFirstSaperateValueEdit: TEdit
        Left = 40
        Top = 126
        Width = 22
        Height = 21
        Tag = 34
        Visible = False
        OnKeyPress = Fan1TempFirstSaperateValueEditKeyPress
      end
      object Fan1TempSecondSaperateValueBevel: TBevel
        Left = 11
        Top = 150
        Width = 30
        Height = 18
        Shape = bsBox
        Style = bsLowered
      end
      object Fan1TempSecondSaperateValueLabel: TLabel
        Left = 13
        Top = 150
        Width = 27
        Height = 19
        Alignment = taRightJustify
        AutoSize = False
        Caption = '888'
        Font.Color = clRed
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = Fan1TempSecondSaperateValueLabelDblClick
      end
      object Fan1TempSecondSaperateValueEdit: TEdit
        Left = 40
        Top = 150
        Width = 22
        Height = 21
        Tag = 34
        Visible = False
        OnKeyPress = Fan1TempSecondSaperateValueEditKeyPress
      end
      object Fan1TempThirdSaperateValueBevel: TBevel
        Left = 11
        Top = 174
        Width = 30
        Height = 18
        Shape = bsBox
        Style = bsLowered
      end
      object Fan1TempThirdSaperateValueLabel: TLabel
        Left = 13
        Top = 174
        Width = 27
        Height = 19
        Alignment = taRightJustify
        AutoSize = False
        Caption = '888'
        Font.Color = clRed
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = Fan1TempThirdSaperateValueLabelDblClick
      end
      object Fan1TempThirdSaperateValueEdit: TEdit
        Left = 40
        Top = 174
        Width = 22
        Height = 21
        Tag = 35
        Visible = False
        OnKeyPress = Fan1TempThirdSaperateValueEditKeyPress
      end
      object Fan1TempFourthSaperateValueBevel: TBevel
        Left = 11
        Top = 198
        Width = 30
        Height = 18
        Shape = bsBox
        Style = bsLowered
      end
      object Fan1TempFourthSaperateValueLabel: TLabel
        Left = 13
        Top = 198
        Width = 27
        Height = 19
        Alignment = taRightJustify
        AutoSize = False
        Caption = '888'
        Font.Color = clRed
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = Fan1TempFourthSaperateValueLabelDblClick
      end
      object Fan1TempFourthSaperateValueEdit: TEdit
        Left = 40
        Top = 198
        Width = 22
        Height = 21
        Tag = 35
        Visible = False
        OnKeyPress = Fan1TempFourthSaperateValueEditKeyPress
      end
      object Fan1SpeedFirstSectionValueBevel: TBevel
        Left = 59
        Top = 116
        Width = 38
        Height = 18
        Shape = bsBox
        Style = bsLowered
      end
      object Fan1SpeedFirstSectionValueLabel: TLabel
        Left = 61
        Top = 116
        Width = 36
        Height = 19
        Alignment = taRightJustify
        AutoSize = False
        Caption = '8888'
        Font.Color = clRed
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = Fan1SpeedFirstSectionValueLabelDblClick
      end
      object Fan1SpeedFirstSectionValueEdit: TEdit
        Left = 104
        Top = 116
        Width = 38
        Height = 21
        Tag = 37
        Visible = False
        OnKeyPress = Fan1SpeedFirstSectionValueEditKeyPress
      end
      object Fan1SpeedSecondSectionValueBevel: TBevel
        Left = 59
        Top = 139
        Width = 38
        Height = 18
        Shape = bsBox
        Style = bsLowered
      end
      object Fan1SpeedSecondSectionValueLabel: TLabel
        Left = 61
        Top = 139
        Width = 36
        Height = 19
        Alignment = taRightJustify
        AutoSize = False
        Caption = '8888'
        Font.Color = clRed
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = Fan1SpeedSecondSectionValueLabelDblClick
      end
      object Fan1SpeedSecondSectionValueEdit: TEdit
        Left = 104
        Top = 139
        Width = 38
        Height = 21
        Tag = 37
        Visible = False
        OnKeyPress = Fan1SpeedSecondSectionValueEditKeyPress
      end
      object Fan1SpeedThirdSectionValueBevel: TBevel
        Left = 59
        Top = 163
        Width = 38
        Height = 18
        Shape = bsBox
        Style = bsLowered
      end
      object Fan1SpeedThirdSectionValueLabel: TLabel
        Left = 61
        Top = 163
        Width = 36
        Height = 19
        Alignment = taRightJustify
        AutoSize = False
        Caption = '8888'
        Font.Color = clRed
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = Fan1SpeedThirdSectionValueLabelDblClick
      end
      object Fan1SpeedThirdSectionValueEdit: TEdit
        Left = 104
        Top = 163
        Width = 38
        Height = 21
        Tag = 38
        Visible = False
        OnKeyPress = Fan1SpeedThirdSectionValueEditKeyPress
      end
      object Fan1SpeedFourthSectionValueBevel: TBevel
        Left = 59
        Top = 185
        Width = 38
        Height = 18
        Shape = bsBox
        Style = bsLowered
      end
      object Fan1SpeedFourthSectionValueLabel: TLabel
        Left = 61
        Top = 185
        Width = 36
        Height = 19
        Alignment = taRightJustify
        AutoSize = False
        Caption = '8888'
        Font.Color = clRed
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = Fan1SpeedFourthSectionValueLabelDblClick
      end
      object Fan1SpeedFourthSectionValueEdit: TEdit
        Left = 104
        Top = 185
        Width = 38
        Height = 21
        Tag = 38
        Visible = False
        OnKeyPress = Fan1SpeedFourthSectionValueEditKeyPress
      end
      object Fan1SpeedFivethSectionValueBevel: TBevel
        Left = 59
        Top = 208
        Width = 38
        Height = 18
        Shape = bsBox
        Style = bsLowered
      end
      object Fan1SpeedFivethSectionValueLabel: TLabel
        Left = 61
        Top = 208
        Width = 36
        Height = 19
        Alignment = taRightJustify
        AutoSize = False
        Caption = '8888'
        Font.Color = clRed
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = Fan1SpeedFivethSectionValueLabelDblClick
      end
      object Fan1SpeedFivethSectionValueEdit: TEdit
        Left = 104
        Top = 208
        Width = 38
        Height = 21
        Tag = 39
        Visible = False
        OnKeyPress = Fan1SpeedFivethSectionValueEditKeyPress
      end
      object Thr207HLineImage: TImage
        Left = 173
        Top = 134
        Width = 73
        Height = 5
        Picture.Resource = 'MainForm_Thr207HLineImage'
        OnClick = Page3ImageClick
      end
      object Thr208HLineImage: TImage
        Left = 173
        Top = 157
        Width = 73
        Height = 5
        Picture.Resource = 'MainForm_Thr208HLineImage'
        OnClick = Page3ImageClick
      end
      object Thr209HLineImage: TImage
        Left = 173
        Top = 180
        Width = 73
        Height = 5
        Picture.Resource = 'MainForm_Thr209HLineImage'
        OnClick = Page3ImageClick
      end
      object Thr210HLineImage: TImage
        Left = 173
        Top = 203
        Width = 73
        Height = 5
        Picture.Resource = 'MainForm_Thr210HLineImage'
        OnClick = Page3ImageClick
      end
      object Page3Fan2NameLabel: TLabel
        Left = 182
        Top = 98
        Width = 68
        Height = 18
        Caption = 'SYSFAN1'
        Font.Color = clYellow
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page3ImageClick
      end
      object Page33TempSignLabel: TLabel
        Left = 144
        Top = 107
        Width = 30
        Height = 18
        AutoSize = False
        Caption = '(     )'
        Font.Color = clBlue
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page3ImageClick
      end
      object Thr23DegreeSignImage: TImage
        Left = 150
        Top = 106
        Width = 4
        Height = 5
        Picture.Resource = 'MainForm_Thr23DegreeSignImage'
      end
      object Thr23DegreeCImage: TImage
        Left = 155
        Top = 105
        Width = 11
        Height = 16
        Picture.Resource = 'MainForm_Thr23DegreeCImage'
      end
      object Thr23DegreeFImage: TImage
        Left = 155
        Top = 105
        Width = 12
        Height = 16
        Picture.Resource = 'MainForm_Thr23DegreeFImage'
        Visible = False
      end
      object Fan2TempFirstSaperateValueBevel: TBevel
        Left = 139
        Top = 126
        Width = 30
        Height = 18
        Shape = bsBox
        Style = bsLowered
      end
      object Fan2TempFirstSaperateValueLabel: TLabel
        Left = 141
        Top = 126
        Width = 27
        Height = 19
        Alignment = taRightJustify
        AutoSize = False
        Caption = '888'
        Font.Color = clRed
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = Fan2TempFirstSaperateValueLabelDblClick
      end
      object Fan2TempFirstSaperateValueEdit: TEdit
        Left = 168
        Top = 126
        Width = 22
        Height = 21
        Tag = 40
        Visible = False
        OnKeyPress = Fan2TempFirstSaperateValueEditKeyPress
      end
      object Fan2TempSecondSaperateValueBevel: TBevel
        Left = 139
        Top = 150
        Width = 30
        Height = 18
        Shape = bsBox
        Style = bsLowered
      end
      object Fan2TempSecondSaperateValueLabel: TLabel
        Left = 141
        Top = 150
        Width = 27
        Height = 19
        Alignment = taRightJustify
        AutoSize = False
        Caption = '888'
        Font.Color = clRed
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = Fan2TempSecondSaperateValueLabelDblClick
      end
      object Fan2TempSecondSaperateValueEdit: TEdit
        Left = 168
        Top = 150
        Width = 22
        Height = 21
        Tag = 40
        Visible = False
        OnKeyPress = Fan2TempSecondSaperateValueEditKeyPress
      end
      object Fan2TempThirdSaperateValueBevel: TBevel
        Left = 139
        Top = 174
        Width = 30
        Height = 18
        Shape = bsBox
        Style = bsLowered
      end
      object Fan2TempThirdSaperateValueLabel: TLabel
        Left = 141
        Top = 174
        Width = 27
        Height = 19
        Alignment = taRightJustify
        AutoSize = False
        Caption = '888'
        Font.Color = clRed
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = Fan2TempThirdSaperateValueLabelDblClick
      end
      object Fan2TempThirdSaperateValueEdit: TEdit
        Left = 168
        Top = 174
        Width = 22
        Height = 21
        Tag = 41
        Visible = False
        OnKeyPress = Fan2TempThirdSaperateValueEditKeyPress
      end
      object Fan2TempFourthSaperateValueBevel: TBevel
        Left = 139
        Top = 198
        Width = 30
        Height = 18
        Shape = bsBox
        Style = bsLowered
      end
      object Fan2TempFourthSaperateValueLabel: TLabel
        Left = 141
        Top = 198
        Width = 27
        Height = 19
        Alignment = taRightJustify
        AutoSize = False
        Caption = '888'
        Font.Color = clRed
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = Fan2TempFourthSaperateValueLabelDblClick
      end
      object Fan2TempFourthSaperateValueEdit: TEdit
        Left = 168
        Top = 198
        Width = 22
        Height = 21
        Tag = 41
        Visible = False
        OnKeyPress = Fan2TempFourthSaperateValueEditKeyPress
      end
      object Fan2SpeedFirstSectionValueBevel: TBevel
        Left = 191
        Top = 116
        Width = 38
        Height = 18
        Shape = bsBox
        Style = bsLowered
      end
      object Fan2SpeedFirstSectionValueLabel: TLabel
        Left = 193
        Top = 116
        Width = 36
        Height = 19
        Alignment = taRightJustify
        AutoSize = False
        Caption = '8888'
        Font.Color = clRed
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = Fan2SpeedFirstSectionValueLabelDblClick
      end
      object Fan2SpeedFirstSectionValueEdit: TEdit
        Left = 232
        Top = 116
        Width = 38
        Height = 21
        Tag = 43
        Visible = False
        OnKeyPress = Fan2SpeedFirstSectionValueEditKeyPress
      end
      object Fan2SpeedSecondSectionValueBevel: TBevel
        Left = 191
        Top = 139
        Width = 38
        Height = 18
        Shape = bsBox
        Style = bsLowered
      end
      object Fan2SpeedSecondSectionValueLabel: TLabel
        Left = 193
        Top = 139
        Width = 36
        Height = 19
        Alignment = taRightJustify
        AutoSize = False
        Caption = '8888'
        Font.Color = clRed
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = Fan2SpeedSecondSectionValueLabelDblClick
      end
      object Fan2SpeedSecondSectionValueEdit: TEdit
        Left = 232
        Top = 139
        Width = 38
        Height = 21
        Tag = 43
        Visible = False
        OnKeyPress = Fan2SpeedSecondSectionValueEditKeyPress
      end
      object Fan2SpeedThirdSectionValueBevel: TBevel
        Left = 191
        Top = 163
        Width = 38
        Height = 18
        Shape = bsBox
        Style = bsLowered
      end
      object Fan2SpeedThirdSectionValueLabel: TLabel
        Left = 193
        Top = 163
        Width = 36
        Height = 19
        Alignment = taRightJustify
        AutoSize = False
        Caption = '8888'
        Font.Color = clRed
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = Fan2SpeedThirdSectionValueLabelDblClick
      end
      object Fan2SpeedThirdSectionValueEdit: TEdit
        Left = 232
        Top = 163
        Width = 38
        Height = 21
        Tag = 44
        Visible = False
        OnKeyPress = Fan2SpeedThirdSectionValueEditKeyPress
      end
      object Fan2SpeedFourthSectionValueBevel: TBevel
        Left = 191
        Top = 185
        Width = 38
        Height = 18
        Shape = bsBox
        Style = bsLowered
      end
      object Fan2SpeedFourthSectionValueLabel: TLabel
        Left = 193
        Top = 185
        Width = 36
        Height = 19
        Alignment = taRightJustify
        AutoSize = False
        Caption = '8888'
        Font.Color = clRed
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = Fan2SpeedFourthSectionValueLabelDblClick
      end
      object Fan2SpeedFourthSectionValueEdit: TEdit
        Left = 232
        Top = 185
        Width = 38
        Height = 21
        Tag = 44
        Visible = False
        OnKeyPress = Fan2SpeedFourthSectionValueEditKeyPress
      end
      object Fan2SpeedFivethSectionValueBevel: TBevel
        Left = 191
        Top = 208
        Width = 38
        Height = 18
        Shape = bsBox
        Style = bsLowered
      end
      object Fan2SpeedFivethSectionValueLabel: TLabel
        Left = 193
        Top = 208
        Width = 36
        Height = 19
        Alignment = taRightJustify
        AutoSize = False
        Caption = '8888'
        Font.Color = clRed
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = Fan2SpeedFivethSectionValueLabelDblClick
      end
      object Fan2SpeedFivethSectionValueEdit: TEdit
        Left = 232
        Top = 208
        Width = 38
        Height = 21
        Tag = 45
        Visible = False
        OnKeyPress = Fan2SpeedFivethSectionValueEditKeyPress
      end
      object Thr212HLineImage: TImage
        Left = 305
        Top = 134
        Width = 73
        Height = 5
        Picture.Resource = 'MainForm_Thr212HLineImage'
        OnClick = Page3ImageClick
      end
      object Thr213HLineImage: TImage
        Left = 305
        Top = 157
        Width = 73
        Height = 5
        Picture.Resource = 'MainForm_Thr213HLineImage'
        OnClick = Page3ImageClick
      end
      object Thr214HLineImage: TImage
        Left = 305
        Top = 180
        Width = 73
        Height = 5
        Picture.Resource = 'MainForm_Thr214HLineImage'
        OnClick = Page3ImageClick
      end
      object Thr215HLineImage: TImage
        Left = 305
        Top = 203
        Width = 73
        Height = 5
        Picture.Resource = 'MainForm_Thr215HLineImage'
        OnClick = Page3ImageClick
      end
      object Page3Fan3NameLabel: TLabel
        Left = 318
        Top = 98
        Width = 68
        Height = 18
        Caption = 'SYSFAN2'
        Font.Color = clYellow
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page3ImageClick
      end
      object Page34TempSignLabel: TLabel
        Left = 280
        Top = 107
        Width = 30
        Height = 18
        AutoSize = False
        Caption = '(     )'
        Font.Color = clBlue
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnClick = Page3ImageClick
      end
      object Thr24DegreeSignImage: TImage
        Left = 286
        Top = 106
        Width = 4
        Height = 5
        Picture.Resource = 'MainForm_Thr24DegreeSignImage'
      end
      object Thr24DegreeCImage: TImage
        Left = 291
        Top = 105
        Width = 11
        Height = 16
        Picture.Resource = 'MainForm_Thr24DegreeCImage'
      end
      object Thr24DegreeFImage: TImage
        Left = 291
        Top = 105
        Width = 12
        Height = 16
        Picture.Resource = 'MainForm_Thr24DegreeFImage'
        Visible = False
      end
      object Fan3TempFirstSaperateValueBevel: TBevel
        Left = 275
        Top = 126
        Width = 30
        Height = 18
        Shape = bsBox
        Style = bsLowered
      end
      object Fan3TempFirstSaperateValueLabel: TLabel
        Left = 277
        Top = 126
        Width = 27
        Height = 19
        Alignment = taRightJustify
        AutoSize = False
        Caption = '888'
        Font.Color = clRed
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = Fan3TempFirstSaperateValueLabelDblClick
      end
      object Fan3TempFirstSaperateValueEdit: TEdit
        Left = 304
        Top = 126
        Width = 22
        Height = 21
        Tag = 46
        Visible = False
        OnKeyPress = Fan3TempFirstSaperateValueEditKeyPress
      end
      object Fan3TempSecondSaperateValueBevel: TBevel
        Left = 275
        Top = 150
        Width = 30
        Height = 18
        Shape = bsBox
        Style = bsLowered
      end
      object Fan3TempSecondSaperateValueLabel: TLabel
        Left = 277
        Top = 150
        Width = 27
        Height = 19
        Alignment = taRightJustify
        AutoSize = False
        Caption = '888'
        Font.Color = clRed
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = Fan3TempSecondSaperateValueLabelDblClick
      end
      object Fan3TempSecondSaperateValueEdit: TEdit
        Left = 304
        Top = 150
        Width = 22
        Height = 21
        Tag = 46
        Visible = False
        OnKeyPress = Fan3TempSecondSaperateValueEditKeyPress
      end
      object Fan3TempThirdSaperateValueBevel: TBevel
        Left = 275
        Top = 174
        Width = 30
        Height = 18
        Shape = bsBox
        Style = bsLowered
      end
      object Fan3TempThirdSaperateValueLabel: TLabel
        Left = 277
        Top = 174
        Width = 27
        Height = 19
        Alignment = taRightJustify
        AutoSize = False
        Caption = '888'
        Font.Color = clRed
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = Fan3TempThirdSaperateValueLabelDblClick
      end
      object Fan3TempThirdSaperateValueEdit: TEdit
        Left = 304
        Top = 174
        Width = 22
        Height = 21
        Tag = 47
        Visible = False
        OnKeyPress = Fan3TempThirdSaperateValueEditKeyPress
      end
      object Fan3TempFourthSaperateValueBevel: TBevel
        Left = 275
        Top = 198
        Width = 30
        Height = 18
        Shape = bsBox
        Style = bsLowered
      end
      object Fan3TempFourthSaperateValueLabel: TLabel
        Left = 277
        Top = 198
        Width = 27
        Height = 19
        Alignment = taRightJustify
        AutoSize = False
        Caption = '888'
        Font.Color = clRed
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = Fan3TempFourthSaperateValueLabelDblClick
      end
      object Fan3TempFourthSaperateValueEdit: TEdit
        Left = 304
        Top = 198
        Width = 22
        Height = 21
        Tag = 47
        Visible = False
        OnKeyPress = Fan3TempFourthSaperateValueEditKeyPress
      end
      object Fan3SpeedFirstSectionValueBevel: TBevel
        Left = 323
        Top = 116
        Width = 38
        Height = 18
        Shape = bsBox
        Style = bsLowered
      end
      object Fan3SpeedFirstSectionValueLabel: TLabel
        Left = 324
        Top = 116
        Width = 36
        Height = 19
        Alignment = taRightJustify
        AutoSize = False
        Caption = '8888'
        Font.Color = clRed
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = Fan3SpeedFirstSectionValueLabelDblClick
      end
      object Fan3SpeedFirstSectionValueEdit: TEdit
        Left = 367
        Top = 116
        Width = 38
        Height = 21
        Tag = 49
        Visible = False
        OnKeyPress = Fan3SpeedFirstSectionValueEditKeyPress
      end
      object Fan3SpeedSecondSectionValueBevel: TBevel
        Left = 323
        Top = 139
        Width = 38
        Height = 18
        Shape = bsBox
        Style = bsLowered
      end
      object Fan3SpeedSecondSectionValueLabel: TLabel
        Left = 324
        Top = 139
        Width = 36
        Height = 19
        Alignment = taRightJustify
        AutoSize = False
        Caption = '8888'
        Font.Color = clRed
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = Fan3SpeedSecondSectionValueLabelDblClick
      end
      object Fan3SpeedSecondSectionValueEdit: TEdit
        Left = 367
        Top = 139
        Width = 38
        Height = 21
        Tag = 49
        Visible = False
        OnKeyPress = Fan3SpeedSecondSectionValueEditKeyPress
      end
      object Fan3SpeedThirdSectionValueBevel: TBevel
        Left = 323
        Top = 163
        Width = 38
        Height = 18
        Shape = bsBox
        Style = bsLowered
      end
      object Fan3SpeedThirdSectionValueLabel: TLabel
        Left = 324
        Top = 163
        Width = 36
        Height = 19
        Alignment = taRightJustify
        AutoSize = False
        Caption = '8888'
        Font.Color = clRed
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = Fan3SpeedThirdSectionValueLabelDblClick
      end
      object Fan3SpeedThirdSectionValueEdit: TEdit
        Left = 367
        Top = 163
        Width = 38
        Height = 21
        Tag = 50
        Visible = False
        OnKeyPress = Fan3SpeedThirdSectionValueEditKeyPress
      end
      object Fan3SpeedFourthSectionValueBevel: TBevel
        Left = 323
        Top = 185
        Width = 38
        Height = 18
        Shape = bsBox
        Style = bsLowered
      end
      object Fan3SpeedFourthSectionValueLabel: TLabel
        Left = 324
        Top = 185
        Width = 36
        Height = 19
        Alignment = taRightJustify
        AutoSize = False
        Caption = '8888'
        Font.Color = clRed
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = Fan3SpeedFourthSectionValueLabelDblClick
      end
      object Fan3SpeedFourthSectionValueEdit: TEdit
        Left = 367
        Top = 185
        Width = 38
        Height = 21
        Tag = 50
        Visible = False
        OnKeyPress = Fan3SpeedFourthSectionValueEditKeyPress
      end
      object Fan3SpeedFivethSectionValueBevel: TBevel
        Left = 323
        Top = 208
        Width = 38
        Height = 18
        Shape = bsBox
        Style = bsLowered
      end
      object Fan3SpeedFivethSectionValueLabel: TLabel
        Left = 324
        Top = 208
        Width = 36
        Height = 19
        Alignment = taRightJustify
        AutoSize = False
        Caption = '8888'
        Font.Color = clRed
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        Transparent = True
        OnDblClick = Fan3SpeedFivethSectionValueLabelDblClick
      end
      object Fan3SpeedFivethSectionValueEdit: TEdit
        Left = 367
        Top = 208
        Width = 38
        Height = 21
        Tag = 51
        Visible = False
        OnKeyPress = Fan3SpeedFivethSectionValueEditKeyPress
      end
      object CaseOpen: TCheckBox
        Left = 319
        Top = 4
        Width = 81
        Height = 16
        Caption = 'CaseOpen'
        Color = $002B221D
        Font.Color = clLime
        Font.Height = -11
        Font.Name = 'Arial'
        ParentFont = False
        Visible = False
        OnClick = CaseOpenClick
      end
      object BeepAlarm: TCheckBox
        Left = 319
        Top = 20
        Width = 81
        Height = 17
        Caption = 'BeepAlarm'
        Color = $002B221D
        Font.Color = clRed
        Font.Height = -11
        Font.Name = 'Arial'
        ParentFont = False
        OnClick = BeepAlarmClick
      end
      object PCBeep: TCheckBox
        Left = 319
        Top = 37
        Width = 81
        Height = 17
        Caption = 'PCBeep'
        Color = $002B221D
        Font.Color = clYellow
        Font.Height = -11
        Font.Name = 'Arial'
        ParentFont = False
        OnClick = PCBeepClick
      end
      object Smart: TCheckBox
        Left = 319
        Top = 54
        Width = 65
        Height = 18
        Hint = 'Smart Fan'
        Caption = 'Smart     '
        Color = $002B221D
        Font.Color = clFuchsia
        Font.Height = -11
        Font.Name = 'Arial'
        ParentFont = False
        ShowHint = True
        OnClick = SmartClick
      end
      object CPUTWarning: TCheckBox
        Left = 7
        Top = 236
        Width = 90
        Height = 13
        Caption = 'CPU Temp'
        Color = $002B221D
        Font.Color = clLime
        Font.Height = -11
        Font.Name = 'Arial'
        ParentFont = False
        Visible = False
        OnClick = CPUTWarningClick
      end
      object SYSTWarning: TCheckBox
        Left = 98
        Top = 236
        Width = 90
        Height = 13
        Caption = 'System Temp'
        Color = $002B221D
        Font.Color = clLime
        Font.Height = -11
        Font.Name = 'Arial'
        ParentFont = False
        Visible = False
        OnClick = SYSTWarningClick
      end
      object CPUFWarning: TCheckBox
        Left = 195
        Top = 234
        Width = 69
        Height = 13
        Caption = 'CPU Fan'
        Color = $002B221D
        Font.Color = clLime
        Font.Height = -11
        Font.Name = 'Arial'
        ParentFont = False
        Visible = False
        OnClick = CPUFWarningClick
      end
      object SYSF1Warning: TCheckBox
        Left = 273
        Top = 234
        Width = 69
        Height = 13
        Caption = 'SYS Fan1'
        Color = $002B221D
        Font.Color = clLime
        Font.Height = -11
        Font.Name = 'Arial'
        ParentFont = False
        Visible = False
        OnClick = SYSF1WarningClick
      end
      object SYSF2Warning: TCheckBox
        Left = 345
        Top = 234
        Width = 69
        Height = 13
        Caption = 'SYS Fan2'
        Color = $002B221D
        Font.Color = clLime
        Font.Height = -11
        Font.Name = 'Arial'
        ParentFont = False
        Visible = False
        OnClick = SYSF2WarningClick
      end
      object FanDetectButton: TSpeedButton
        Left = 13
        Top = 77
        Width = 20
        Height = 21
        Glyph.Resource = 'MainForm_FanDetectButton'
        Visible = False
        OnClick = FanDetectButtonClick
      end
      object FanDetectLabel: TLabel
        Left = 36
        Top = 80
        Width = 61
        Height = 15
        AutoSize = False
        Caption = 'Fan Renew'
        Font.Color = clGradientActiveCaption
        Font.Height = -12
        Font.Name = 'MS Sans Serif'
        ParentFont = False
        Transparent = True
        Visible = False
      end
      object BiosModePict: TSpeedButton
        Left = 319
        Top = 77
        Width = 20
        Height = 21
        Glyph.Resource = 'MainForm_BiosModePict'
        Visible = False
        OnClick = BiosModePictClick
      end
      object BiosModeLabel: TLabel
        Left = 341
        Top = 80
        Width = 57
        Height = 15
        AutoSize = False
        Caption = 'BiosMode'
        Font.Color = clGradientActiveCaption
        Font.Height = -12
        Font.Name = 'MS Sans Serif'
        ParentFont = False
        Transparent = True
        Visible = False
      end
    end
  end
  object CoreClockSubVelmoraBitBtn: TVelmoraBitBtn
    Left = 90
    Top = 227
    Width = 87
    Height = 56
    Glyph.Resource = 'MainForm_CoreClockSubVelmoraBitBtn'
    Margin = 0
    Spacing = 0
    EnterGlyphFileName = 'Enter_BigCirle5.bmp'
    LeaveGlyphFileName = 'BigCircle5.bmp'
    RegionFileName = 'BigCircle5.rgn'
    OnClick = CoreClockSubVelmoraBitBtnClick
  end
  object CoreClockAddVelmoraBitBtn: TVelmoraBitBtn
    Left = 185
    Top = 225
    Width = 88
    Height = 58
    Glyph.Resource = 'MainForm_CoreClockAddVelmoraBitBtn'
    Margin = 0
    Spacing = 0
    EnterGlyphFileName = 'Enter_BigCircle4.bmp'
    LeaveGlyphFileName = 'BigCircle4.bmp'
    RegionFileName = 'BigCircle4.rgn'
    OnClick = CoreClockAddVelmoraBitBtnClick
  end
  object MainFormMinVelmoraBitBtn: TVelmoraBitBtn
    Left = 784
    Top = 96
    Width = 22
    Height = 24
    Hint = 'Minimize'
    ShowHint = True
    Glyph.Resource = 'MainForm_MainFormMinVelmoraBitBtn'
    Margin = 0
    Spacing = 0
    EnterGlyphFileName = 'Enter_FormMin.bmp'
    LeaveGlyphFileName = 'FormMin.bmp'
    RegionFileName = 'FormMin.rgn'
    OnClick = MainFormMinVelmoraBitBtnClick
  end
  object MainFormCloseVelmoraBitBtn: TVelmoraBitBtn
    Left = 808
    Top = 104
    Width = 22
    Height = 21
    Hint = 'close'
    ShowHint = True
    Glyph.Resource = 'MainForm_MainFormCloseVelmoraBitBtn'
    Margin = 0
    Spacing = 0
    EnterGlyphFileName = 'Enter_FormClose.bmp'
    LeaveGlyphFileName = 'FormClose.bmp'
    RegionFileName = 'FormClose.rgn'
    OnClick = MainFormCloseVelmoraBitBtnClick
  end
  object MediaPlayer: TMediaPlayer
    Left = 56
    Top = 208
    Width = 253
    Height = 22
    Visible = False
  end
  object StampTimer: TTimer
    Enabled = False
    Interval = 1000
    OnTimer = StampTimerTimer
  end
  object DogEyesTimer: TTimer
    Enabled = True
    Interval = 1000
    OnTimer = DogEyesTimerTimer
  end
  object MsgChangeTimer: TTimer
    Enabled = False
    Interval = 1000
    OnTimer = MsgChangeTimerTimer
  end
  object CaseOpenTime: TTimer
    Enabled = True
    Interval = 1000
    OnTimer = CaseOpenTimeTimer
  end
  object ImageList: TImageList
    Width = 16
    Height = 16
    Images.Resources = (
      'MainForm_ImageList_0'
      'MainForm_ImageList_1'
      'MainForm_ImageList_2'
      'MainForm_ImageList_3')
  end
  object PopupMenu1: TPopupMenu
    object Show_Velmora: TMenuItem
      Caption = '&Show Velmora'
      OnClick = Show_VelmoraClick
    end
    object Close_Velmora: TMenuItem
      Caption = '&Close Velmora'
      OnClick = Close_VelmoraClick
    end
  end
end
