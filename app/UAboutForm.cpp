#include "UAboutForm.h"

#include "SettingsFile.h"
#include "SharedRecords.h"

TAboutForm* AboutForm;

static const TFormBinding AboutFormBindings[] = {
    VCL_COMPONENT(TAboutForm, AboutLogoImage),
    VCL_COMPONENT(TAboutForm, VersionTitleLabel),
    VCL_COMPONENT(TAboutForm, AboutVersionLabel),
    VCL_COMPONENT(TAboutForm, CompanyTitleLabel),
    VCL_COMPONENT(TAboutForm, AboutCompanyNameLabel),
    VCL_COMPONENT(TAboutForm, AboutCloseSpeedButton),
    VCL_HANDLER(TAboutForm, FormShow),
    VCL_HANDLER(TAboutForm, AboutCloseSpeedButtonClick),
};

TAboutForm::TAboutForm(TComponent* Owner) : TForm(Owner) { LoadForm(this, AboutFormBindings); }

// No loader names a logo file, so the form's own logo normally stays; a named file that is
// missing keeps it too, without an error.
void TAboutForm::FormShow(TObject* /*Sender*/) {
  const _COMPANY& company = DefaultSetting.Company;
  AboutCompanyNameLabel->SetCaption(company.Name);
  if (company.LogoFile.IsEmpty()) return;
  String logo = ExeDir + "Bitmap\\" + company.LogoFile;
  if (FileExists(logo)) AboutLogoImage->Picture()->LoadFromFile(logo);
}

void TAboutForm::AboutCloseSpeedButtonClick(TObject* /*Sender*/) { Close(); }
