object PasswordForm: TPasswordForm
  Left = 0
  Top = 0
  BorderStyle = bsSingle
  BorderIcons = [biSystemMenu]
  Caption = 'Confirm Password!'
  ClientHeight = 66
  ClientWidth = 240
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -15
  Font.Name = 'MS Sans Serif'
  Position = poOwnerFormCenter
  Visible = True
  OnClose = FormClose
  PixelsPerInch = 96
  TextHeight = 16
  object Label1: TLabel
    Left = 16
    Top = 8
    Width = 114
    Height = 20
    Caption = 'Input Password'
    Font.Color = clWindowText
    Font.Height = -17
    Font.Name = 'MS Sans Serif'
  end
  object OKButton: TButton
    Left = 152
    Top = 32
    Width = 65
    Height = 25
    Caption = 'OK'
    TabOrder = 0
    OnClick = OKButtonClick
  end
  object passwordString: TEdit
    Left = 16
    Top = 32
    Width = 121
    Height = 24
    MaxLength = 20
    PasswordChar = '*'
    TabOrder = 1
  end
end
