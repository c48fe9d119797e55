// Password window: a right password carries out the warning window's Ignore or Disable.
#pragma once

#include <vcl/vcl.h>

class TPasswordForm : public TForm {
public:
  explicit TPasswordForm(TComponent* Owner);
  ~TPasswordForm() override;

  // Bound by name from forms/PasswordForm.dfm.
  TLabel* Label1;
  TButton* OKButton;
  TEdit* passwordString;

  void FormClose(TObject* Sender, TCloseAction& Action);
  void OKButtonClick(TObject* Sender);

  // The chip's case-open beep and latch; they need no password window.
  static void SetCaseOpenBeepStatus(int on);
  static void ClearCaseOpenStatus();
};

// The open password window, null again once it is destroyed.
extern TPasswordForm* PasswordForm;
