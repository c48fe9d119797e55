#include "Unit2.h"

#include <vector>

#include "Binding.h"
#include "CaseOpenPassword.h"
#include "UMainForm.h"
#include "Unit1.h"

TPasswordForm* PasswordForm = nullptr;

namespace {

const TFormBinding PasswordFormBindings[] = {
    VCL_COMPONENT(TPasswordForm, Label1),
    VCL_COMPONENT(TPasswordForm, OKButton),
    VCL_COMPONENT(TPasswordForm, passwordString),
    VCL_HANDLER(TPasswordForm, FormClose),
    VCL_HANDLER(TPasswordForm, OKButtonClick),
};

// The edit's text read straight from its window into a buffer that is wiped afterwards, so
// the typed password is left nowhere but in the returned text, which the caller wipes.
String TypedText(TEdit* edit) {
  if (!edit->HandleAllocated()) return edit->Text();
  std::vector<char> buffer(static_cast<size_t>(GetWindowTextLengthA(edit->Handle())) + 1, '\0');
  GetWindowTextA(edit->Handle(), buffer.data(), static_cast<int>(buffer.size()));
  String text(buffer.data());
  SecureZeroMemory(buffer.data(), buffer.size());
  return text;
}

}  // namespace

TPasswordForm::TPasswordForm(TComponent* Owner) : TForm(Owner) { LoadForm(this, PasswordFormBindings); }

TPasswordForm::~TPasswordForm() {
  if (PasswordForm == this) PasswordForm = nullptr;
}

void TPasswordForm::FormClose(TObject* /*Sender*/, TCloseAction& Action) { Action = caFree; }

void TPasswordForm::SetCaseOpenBeepStatus(int on) { LibCall(lib::SetCaseOpenBeepStatusRegister, on); }

void TPasswordForm::ClearCaseOpenStatus() { LibCall(lib::ClearCaseOpenStatusRegister); }

void TPasswordForm::OKButtonClick(TObject* /*Sender*/) {
  String typed = TypedText(passwordString);
  PasswordVerdict verdict = CheckCaseOpenPassword(typed);
  WipeText(typed);
  if (verdict == PasswordVerdict::Unusable) {
    MessageBox(nullptr,
               "No case-open password is set up: the key PasswordDigest of [Case_Open] in Velmora.ini "
               "is missing or not valid.",
               "Error", MB_OK | MB_ICONERROR);
    return;
  }
  if (verdict == PasswordVerdict::Wrong) {
    MessageBox(nullptr, "Password Wrong", "Error", MB_OK | MB_ICONERROR);
    return;
  }
  if (!LibHandle) {
    ShowMessage(" No Find .dll ");
    return;
  }
  if (CaseOpenAction == kCaseOpenActionIgnore) {
    SetCaseOpenBeepStatus(0);
    TMainForm::SetCaseOpenFromStatus(kCaseOpenIgnored);
  } else if (CaseOpenAction == kCaseOpenActionDisable) {
    SetCaseOpenBeepStatus(0);
    ClearCaseOpenStatus();
    TMainForm::SetCaseOpenFromStatus(kCaseOpenDisabled);
  }
  CaseOpenCloseRequest = true;
  passwordString->SetText("");
  Close();
}
