object SettingDialogForm: TSettingDialogForm
  Left = 0
  Top = 0
  BorderStyle = bsNone
  Caption = 'SettingDialog'
  ClientHeight = 238
  ClientWidth = 772
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -14
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  PixelsPerInch = 120
  TextHeight = 16
end
