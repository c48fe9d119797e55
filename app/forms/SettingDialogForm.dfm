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
  OnCreate = FormCreate
  OnShow = FormShow
  object SettingDialogImage: TImage
    Left = 0
    Top = 0
    Width = 769
    Height = 238
    Picture.Resource = 'SettingDialogForm_SettingDialogImage'
    OnMouseDown = SettingDialogImageMouseDown
  end
  object Label2: TLabel
    Left = 324
    Top = 12
    Width = 128
    Height = 23
    Caption = 'Control Panel'
    Font.Color = clRed
    Font.Height = -20
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentFont = False
    Transparent = True
  end
  object SettingDialogFormCloseVelmoraBitBtn: TVelmoraBitBtn
    Left = 693
    Top = 9
    Width = 22
    Height = 21
    Hint = 'Close'
    ShowHint = True
    Glyph.Resource = 'SettingDialogForm_SettingDialogFormCloseVelmoraBitBtn'
    Margin = 0
    Spacing = 0
    EnterGlyphFileName = 'Enter_FormClose.bmp'
    LeaveGlyphFileName = 'FormClose.bmp'
    RegionFileName = 'FormClose.rgn'
    OnClick = SettingDialogFormCloseVelmoraBitBtnClick
  end
  object Panel1: TPanel
    Left = 42
    Top = 32
    Width = 333
    Height = 185
    BevelInner = bvRaised
    BevelOuter = bvLowered
    TabOrder = 0
    object DutyCycleLabel: TLabel
      Left = 12
      Top = 96
      Width = 104
      Height = 16
      Caption = 'Adjust DutyCycle :'
    end
    object FanCtrlTrack0Label: TLabel
      Left = 128
      Top = 122
      Width = 20
      Height = 16
      Alignment = taCenter
      Caption = '0%'
    end
    object FanCtrlTrack50Label: TLabel
      Left = 212
      Top = 122
      Width = 27
      Height = 16
      Alignment = taCenter
      Caption = '50%'
    end
    object FanCtrlTrack100Label: TLabel
      Left = 294
      Top = 122
      Width = 34
      Height = 16
      Alignment = taCenter
      Caption = '100%'
    end
    object FanCtrlUnitLabel: TLabel
      Left = 37
      Top = 117
      Width = 60
      Height = 16
      Caption = '(Volatge)'
      Visible = False
    end
    object SetNowFanCtrlUnitLabel: TLabel
      Left = 203
      Top = 140
      Width = 24
      Height = 16
      Caption = 'Volt'
      Visible = False
    end
    object GetNowDutyCycleLabel: TLabel
      Left = 14
      Top = 161
      Width = 110
      Height = 16
      Caption = 'Now DutyCycle    :'
    end
    object GetNowFanCtrlUnitLabel: TLabel
      Left = 203
      Top = 165
      Width = 14
      Height = 17
      Caption = '%'
      Font.Height = -15
      Font.Name = 'Arial'
      ParentFont = False
    end
    object VelmoraModeRadioGroup: TRadioGroup
      Left = 10
      Top = 10
      Width = 178
      Height = 81
      Caption = 'Fan Mode'
      ItemIndex = 0
      Items.Strings = (
        'SPEED Mode'
        'TEMPERATURE Mode'
        'MANUAL Mode')
      TabOrder = 0
      OnClick = VelmoraModeRadioGroupClick
    end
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
      TabOrder = 1
    end
    object FanCtrlTrackBar: TTrackBar
      Left = 118
      Top = 91
      Width = 198
      Height = 32
      Enabled = False
      Max = 12
      Position = 12
      Frequency = 1
      TickMarks = tmBottomRight
      TabOrder = 2
      OnChange = FanCtrlTrackBarChange
    end
    object VoltageEdit: TEdit
      Left = 127
      Top = 138
      Width = 72
      Height = 24
      Color = clBtnFace
      TabOrder = 3
      Visible = False
    end
    object GetDutyCycleValueEdit: TEdit
      Left = 127
      Top = 160
      Width = 72
      Height = 24
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 4
      Text = '0'
    end
    object SettingDeviceModeSettingBitBtn: TBitBtn
      Left = 231
      Top = 151
      Width = 84
      Height = 27
      Caption = 'ok'
      Font.Color = clGreen
      Font.Height = -20
      Font.Name = 'Arial'
      Font.Style = [fsBold]
      ParentFont = False
      TabOrder = 5
      OnClick = SettingDeviceModeSettingBitBtnClick
    end
  end
  object Panel2: TPanel
    Left = 374
    Top = 33
    Width = 356
    Height = 185
    BevelInner = bvRaised
    BevelOuter = bvLowered
    TabOrder = 1
    object ControlPanelNotebook: TNotebook
      Left = 0
      Top = 1
      Width = 354
      Height = 182
      PageIndex = 0
      object TPage
        Caption = 'SettingSpeed'
        object TrackMinLabel: TLabel
          Left = 17
          Top = 47
          Width = 23
          Height = 20
          Caption = '0%'
          Font.Height = -17
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ParentFont = False
        end
        object TrackMiddleLabel: TLabel
          Left = 161
          Top = 47
          Width = 33
          Height = 20
          Caption = '50%'
          Font.Height = -17
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ParentFont = False
        end
        object TrackMaxLabel: TLabel
          Left = 308
          Top = 47
          Width = 42
          Height = 20
          Caption = '100%'
          Font.Height = -17
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ParentFont = False
        end
        object Label1: TLabel
          Left = 288
          Top = 78
          Width = 30
          Height = 23
          Caption = 'rpm'
          Font.Height = -20
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ParentFont = False
        end
        object FanSpeedTrackBar: TTrackBar
          Left = 6
          Top = 10
          Width = 331
          Height = 33
          Enabled = False
          Max = 100
          PageSize = 1
          Frequency = 10
          Position = 0
          TickMarks = tmBottomRight
          TabOrder = 0
          OnChange = FanSpeedTrackBarChange
        end
        object FanSpeedRadioGroup: TRadioGroup
          Left = 17
          Top = 68
          Width = 159
          Height = 103
          Caption = 'Fan Speed'
          Enabled = False
          ItemIndex = 0
          Items.Strings = (
            'Max'
            'Turbo'
            'Normal'
            'Silent')
          TabOrder = 1
          OnClick = FanSpeedRadioGroupClick
        end
        object RpmEdit: TEdit
          Left = 194
          Top = 73
          Width = 89
          Height = 24
          Color = clBtnFace
          ReadOnly = True
          TabOrder = 2
        end
        object FanSpeedSettingBitBtn: TBitBtn
          Left = 256
          Top = 142
          Width = 84
          Height = 27
          Caption = 'ok'
          Enabled = False
          Font.Color = clGreen
          Font.Height = -20
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          ParentFont = False
          TabOrder = 3
          OnClick = FanSpeedSettingBitBtnClick
        end
      end
      object TPage
        Caption = 'ShowPercentage'
        object FanSpeedPercentGroupBox: TGroupBox
          Left = 10
          Top = 6
          Width = 331
          Height = 163
          Caption = 'Fan Speed Percentage'
          TabOrder = 0
          object Bevel1: TBevel
            Left = 49
            Top = 27
            Width = 190
            Height = 112
          end
          object FanSpeedPercentageLabel: TLabel
            Left = 179
            Top = 32
            Width = 60
            Height = 124
            Alignment = taRightJustify
            Caption = '0'
            Font.Color = clRed
            Font.Height = -108
            Font.Name = 'Arial'
            Font.Style = [fsBold]
            ParentFont = False
          end
          object PercentLabel: TLabel
            Left = 240
            Top = 80
            Width = 33
            Height = 69
            Caption = '%'
            Font.Color = clRed
            Font.Height = -60
            Font.Name = 'Arial'
            Font.Style = [fsBold]
            ParentFont = False
          end
        end
      end
    end
  end
end
