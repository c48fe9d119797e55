object TestForm: TTestForm
  Left = 40
  Top = 40
  ClientWidth = 400
  ClientHeight = 300
  BorderStyle = bsNone
  Caption = 'Velmora test form'
  Color = clBtnFace
  Font.Name = 'MS Sans Serif'
  Font.Height = -11
  Font.Style = []
  ShowHint = True
  OnCreate = FormCreate
  OnShow = FormShow
  object Back: TImage
    Left = 0
    Top = 0
    Width = 200
    Height = 150
    Stretch = True
    Picture.Resource = 'TestForm_Back'
    OnClick = ControlClick
  end
  object OverLabel: TLabel
    Left = 10
    Top = 10
    Width = 120
    Height = 20
    AutoSize = False
    Caption = 'Over'
    Transparent = True
    Font.Color = clYellow
    Font.Height = -16
    Font.Style = [fsBold]
    OnClick = ControlClick
    OnDblClick = ControlDblClick
  end
  object RedShape: TShape
    Left = 40
    Top = 40
    Width = 60
    Height = 40
    Brush.Color = clRed
    Pen.Color = clRed
    OnClick = ControlClick
    OnMouseDown = ShapeMouseDown
  end
  object LimeShape: TShape
    Left = 70
    Top = 60
    Width = 60
    Height = 40
    Brush.Color = clLime
    Pen.Color = clLime
    OnClick = ControlClick
  end
  object HiddenShape: TShape
    Left = 0
    Top = 0
    Width = 200
    Height = 150
    Visible = False
    OnClick = ControlClick
  end
  object GlyphImage: TImage
    Left = 150
    Top = 55
    Width = 32
    Height = 16
    Transparent = True
    Picture.Resource = 'TestForm_Glyph'
  end
  object OpaqueLabel: TLabel
    Left = 10
    Top = 110
    Width = 80
    Height = 20
    AutoSize = False
    Caption = ''
    Color = clYellow
  end
  object Probe: TProbe
    Left = 150
    Top = 20
    Width = 30
    Height = 30
    Marker = 'probe'
  end
  object RightLabel: TLabel
    Left = 300
    Top = 10
    Width = 80
    Height = 13
    Alignment = taRightJustify
    Caption = 'Right'
  end
  object IconImage: TImage
    Left = 210
    Top = 10
    Width = 16
    Height = 16
    Picture.Resource = 'TestForm_Icon'
  end
  object Bevel1: TBevel
    Left = 236
    Top = 8
    Width = 50
    Height = 22
    Shape = bsFrame
  end
  object Speed: TSpeedButton
    Left = 300
    Top = 36
    Width = 33
    Height = 33
    Flat = True
    NumGlyphs = 2
    Glyph.Resource = 'TestForm_Glyph'
    Hint = 'Speed button'
  end
  object BitBtn: TBitBtn
    Left = 210
    Top = 40
    Width = 84
    Height = 27
    Caption = 'ok'
    Font.Color = clGreen
    Font.Height = -16
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    Glyph.Resource = 'TestForm_Glyph'
    NumGlyphs = 2
    Margin = 4
    Spacing = 4
    TabOrder = 0
  end
  object Button: TButton
    Left = 340
    Top = 40
    Width = 55
    Height = 25
    Caption = 'Throw'
    OnClick = ThrowClick
  end
  object Edit: TEdit
    Left = 210
    Top = 75
    Width = 80
    Height = 21
    MaxLength = 5
    PasswordChar = '*'
    OnKeyPress = EditKeyPress
  end
  object Check: TCheckBox
    Left = 300
    Top = 75
    Width = 90
    Height = 17
    Caption = 'CaseOpen'
    Color = clBlack
    Font.Color = clLime
    Checked = True
  end
  object Radio: TRadioGroup
    Left = 210
    Top = 100
    Width = 180
    Height = 75
    Caption = 'Fan Mode'
    ItemIndex = 1
    Items.Strings = (
      'SPEED Mode'
      'TEMPERATURE Mode'
      'MANUAL Mode')
  end
  object Group: TGroupBox
    Left = 10
    Top = 155
    Width = 190
    Height = 60
    Caption = 'Group'
    object InGroupLabel: TLabel
      Left = 10
      Top = 20
      Caption = 'A label in a group box'
    end
  end
  object Panel: TPanel
    Left = 10
    Top = 220
    Width = 190
    Height = 75
    BevelInner = bvRaised
    BevelOuter = bvLowered
    Caption = ''
    object Track: TTrackBar
      Left = 5
      Top = 5
      Width = 180
      Height = 30
      Max = 12
      Position = 6
      Frequency = 1
    end
    object Animate: TAnimate
      Left = 5
      Top = 38
      Width = 30
      Height = 30
      StopFrame = 3
    end
  end
  object Book: TNotebook
    Left = 210
    Top = 180
    Width = 180
    Height = 110
    PageIndex = 1
    OnPageChanged = BookPageChanged
    object TPage
      Caption = 'FirstPage'
      object FirstLabel: TLabel
        Left = 10
        Top = 10
        Caption = 'Page one'
      end
    end
    object TPage
      Caption = 'SecondPage'
      object SecondImage: TImage
        Left = 0
        Top = 0
        Width = 180
        Height = 110
        Align = alClient
        Stretch = True
        Picture.Resource = 'TestForm_Back'
      end
      object SecondLabel: TLabel
        Left = 10
        Top = 10
        Caption = 'Page two over a picture'
        Transparent = True
        Font.Color = clWhite
      end
    end
  end
  object PaintBox: TPaintBox
    Left = 150
    Top = 100
    Width = 40
    Height = 40
    OnPaint = PaintBoxPaint
  end
  object Player: TMediaPlayer
    Left = 0
    Top = 0
    Visible = False
  end
  object Popup: TPopupMenu
    object ShowItem: TMenuItem
      Caption = '&Show Velmora'
    end
    object CloseItem: TMenuItem
      Caption = '&Close Velmora'
    end
  end
  object Images: TImageList
    Images.Resources = (
      'TestForm_List_0'
      'TestForm_List_1')
  end
  object Ticker: TTimer
    Enabled = False
    Interval = 30
    OnTimer = TickerTimer
  end
end
