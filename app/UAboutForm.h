// About window: version, company and logo, created at start and opened by no control.
#pragma once

#include <vcl/vcl.h>

class TAboutForm : public TForm {
public:
  explicit TAboutForm(TComponent* Owner);

  TImage* AboutLogoImage;
  TLabel* VersionTitleLabel;
  TLabel* AboutVersionLabel;
  TLabel* CompanyTitleLabel;
  TLabel* AboutCompanyNameLabel;
  TSpeedButton* AboutCloseSpeedButton;

  void FormShow(TObject* Sender);
  void AboutCloseSpeedButtonClick(TObject* Sender);
};

extern TAboutForm* AboutForm;
