object AboutForm: TAboutForm
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'About'
  ClientHeight = 133
  ClientWidth = 280
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poScreenCenter
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object AboutLogoImage: TImage
    Left = 16
    Top = 20
    Width = 72
    Height = 43
    Picture.Resource = 'AboutForm_AboutLogoImage'
    Stretch = True
    Transparent = True
  end
  object VersionTitleLabel: TLabel
    Left = 108
    Top = 24
    Width = 38
    Height = 13
    Caption = 'Version:'
  end
  object AboutVersionLabel: TLabel
    Left = 172
    Top = 24
    Width = 72
    Height = 13
    Caption = '4.0.2004.0617'
  end
  object CompanyTitleLabel: TLabel
    Left = 108
    Top = 48
    Width = 50
    Height = 13
    Caption = 'Company :'
  end
  object AboutCompanyNameLabel: TLabel
    Left = 172
    Top = 48
    Width = 32
    Height = 13
    Caption = 'Harlox'
  end
  object AboutCloseSpeedButton: TSpeedButton
    Left = 236
    Top = 96
    Width = 28
    Height = 25
    Flat = True
    Glyph.Resource = 'AboutForm_AboutCloseSpeedButton'
    OnClick = AboutCloseSpeedButtonClick
  end
end
