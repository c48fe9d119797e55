object ControlsForm: TControlsForm
  Left = 60
  Top = 60
  ClientWidth = 440
  ClientHeight = 200
  BorderStyle = bsNone
  Caption = 'Velmora controls test'
  Color = $00241C16
  object CloseButton: TVelmoraBitBtn
    Left = 404
    Top = 12
    Width = 30
    Height = 30
    Hint = 'close'
    Caption = 'Close'
    Margin = 0
    Spacing = 0
    EnterGlyphFileName = 'Enter_FormClose.bmp'
    LeaveGlyphFileName = 'C:\Skins\FormClose.bmp'
    RegionFileName = 'FormClose.rgn'
    OnMouseEnter = ButtonEnter
    OnMouseLeave = ButtonLeave
  end
  object MinButton: TVelmoraBitBtn
    Left = 378
    Top = 8
    Hint = 'Minimize'
    EnterGlyphFileName = 'Enter_FormMin.bmp'
    LeaveGlyphFileName = 'FormMin.bmp'
    RegionFileName = 'FormMin.rgn'
  end
  object SubButton: TVelmoraBitBtn
    Left = 20
    Top = 12
    EnterGlyphFileName = 'Enter_BigCirle5.bmp'
    LeaveGlyphFileName = 'BigCircle5.bmp'
    RegionFileName = 'BigCircle5.rgn'
  end
  object AddButton: TVelmoraBitBtn
    Left = 115
    Top = 10
    EnterGlyphFileName = 'Enter_BigCircle4.bmp'
    LeaveGlyphFileName = 'BigCircle4.bmp'
    RegionFileName = 'BigCircle4.rgn'
  end
  object Strip: TScrollMessage
    Left = 124
    Top = 110
    Width = 280
    Height = 20
    Font.Color = clYellow
    Font.Height = -12
    Font.Name = 'Arial'
    Font.Style = [fsBold, fsItalic]
    ParentColor = False
    Color = clBtnFace
    TextWindowLeft = 4
    TextWindowTop = 2
    TextToCenter = False
    Text = 'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA'
  end
end
