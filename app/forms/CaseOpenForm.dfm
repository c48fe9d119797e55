object CaseOpenForm: TCaseOpenForm
  Left = 0
  Top = 0
  BorderStyle = bsSingle
  BorderIcons = [biSystemMenu, biMinimize]
  Caption = 'CaseOpen Warning !!'
  ClientHeight = 222
  ClientWidth = 465
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -13
  Font.Name = 'MS Sans Serif'
  Position = poOwnerFormCenter
  Visible = True
  OnClose = FormClose
  PixelsPerInch = 96
  TextHeight = 16
  object WarningWord: TLabel
    Left = 16
    Top = 16
    Width = 442
    Height = 29
    Caption = 'Warning!!    Your  PC  case  was opended'
    Font.Color = clRed
    Font.Height = -23
    Font.Name = 'MS Sans Serif'
  end
  object Ignore: TButton
    Left = 40
    Top = 64
    Width = 89
    Height = 33
    Caption = 'Ignore'
    TabOrder = 0
    OnClick = IgnoreClick
  end
  object Label1: TLabel
    Left = 144
    Top = 72
    Caption = 'Ignore this warning message'
    Font.Color = clWindowText
    Font.Height = -17
    Font.Name = 'MS Sans Serif'
  end
  object PowerOff: TButton
    Left = 40
    Top = 120
    Width = 89
    Height = 33
    Caption = 'Shutdown'
    TabOrder = 1
    OnClick = PowerOffClick
  end
  object Label3: TLabel
    Left = 144
    Top = 128
    Caption = 'Exit Windows'
    Font.Color = clWindowText
    Font.Height = -17
    Font.Name = 'MS Sans Serif'
  end
  object Disable: TButton
    Left = 40
    Top = 176
    Width = 89
    Height = 33
    Caption = 'Disable'
    TabOrder = 2
    OnClick = DisableClick
  end
  object Label2: TLabel
    Left = 144
    Top = 184
    Caption = 'No more monitor this item'
    Font.Color = clWindowText
    Font.Height = -17
    Font.Name = 'MS Sans Serif'
  end
  object MessageTime: TTimer
    Enabled = True
    Interval = 1000
    OnTimer = MessageTimeTimer
  end
  object CloseFormTime: TTimer
    Enabled = True
    Interval = 1000
    OnTimer = CloseFormTimeTimer
  end
end
