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
  object Panel1: TPanel
    Left = 42
    Top = 32
    Width = 333
    Height = 185
    BevelInner = bvRaised
    BevelOuter = bvLowered
    object FanNumberRadioGroup: TRadioGroup
      Left = 197
      Top = 10
      Width = 119
      Height = 80
      Caption = 'Fan Number'
      ItemIndex = 0
      Items.Strings = (
        'CPUFAN'
        'SYSFAN1'
        'SYSFAN2')
    end
    object GetDutyCycleValueEdit: TEdit
      Left = 127
      Top = 160
      Width = 72
      Height = 24
      Color = clBtnFace
      ReadOnly = True
      Text = '0'
    end
  end
  object Panel2: TPanel
    Left = 374
    Top = 33
    Width = 356
    Height = 185
    BevelInner = bvRaised
    BevelOuter = bvLowered
    object ControlPanelNotebook: TNotebook
      Left = 0
      Top = 1
      Width = 354
      Height = 182
      PageIndex = 0
      object TPage
        Caption = 'SettingSpeed'
      end
      object TPage
        Caption = 'ShowPercentage'
        object FanSpeedPercentGroupBox: TGroupBox
          Left = 10
          Top = 6
          Width = 331
          Height = 163
          Caption = 'Fan Speed Percentage'
          object FanSpeedPercentageLabel: TLabel
            Left = 179
            Top = 32
            Width = 60
            Height = 124
            Alignment = taRightJustify
            AutoSize = False
            Caption = '0'
            Font.Color = clRed
            Font.Height = -108
            Font.Name = 'Arial'
            Font.Style = [fsBold]
          end
        end
      end
    end
  end
end
