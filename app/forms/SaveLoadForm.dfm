object SaveLoadForm: TSaveLoadForm
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'Core Colok Save Dialog'
  ClientHeight = 259
  ClientWidth = 289
  Color = clGreen
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poScreenCenter
  PixelsPerInch = 96
  TextHeight = 13
end
