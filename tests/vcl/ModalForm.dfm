object ModalForm: TModalForm
  Left = 0
  Top = 0
  ClientWidth = 240
  ClientHeight = 66
  BorderStyle = bsSingle
  BorderIcons = [biSystemMenu]
  Caption = 'Confirm Password!'
  Position = poMainFormCenter
  Font.Name = 'MS Sans Serif'
  Font.Height = -15
  OnCreate = FormCreate
  object OkButton: TButton
    Left = 152
    Top = 32
    Width = 65
    Height = 25
    Caption = 'OK'
    ModalResult = 1
    TabOrder = 0
  end
end
