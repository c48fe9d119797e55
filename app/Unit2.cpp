/*
 * Checks the password typed into this window and, when it is right, carries out the case-open
 * action that the warning window recorded in CaseOpenAction. Ignore turns the beep off. Disable
 * also clears the case-open status register through the library. Each then reports the new state
 * through TMainForm::SetCaseOpenFromStatus. A right password sets CaseOpenCloseRequest for the
 * warning window, wipes the edit and closes this window, which frees itself; its destructor clears
 * PasswordForm so the next request creates a fresh one.
 */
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

// Checks the edit's text, read straight from its window as UTF-16 into a buffer that is wiped
// afterwards; no other copy of it is made.
PasswordVerdict CheckTypedPassword(TEdit* edit) {
  HWND box = edit->Handle();
  // One extra element holds the terminator; an empty edit gives a one-element buffer.
  std::vector<wchar_t> buffer(static_cast<size_t>(GetWindowTextLengthW(box)) + 1, L'\0');
  int length = GetWindowTextW(box, buffer.data(), static_cast<int>(buffer.size()));
  PasswordVerdict verdict = CheckCaseOpenPassword(buffer.data(), length > 0 ? static_cast<size_t>(length) : 0);
  SecureZeroMemory(buffer.data(), buffer.size() * sizeof(wchar_t));
  return verdict;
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
  PasswordVerdict verdict = CheckTypedPassword(passwordString);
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
  // Checked after the password, so a wrong password is reported even with no library loaded.
  if (!LibHandle) {
    ShowMessage(" No Find .dll ");
    return;
  }
  // Any other action value changes no status, yet still sets the close request and closes this
  // window.
  if (CaseOpenAction == kCaseOpenActionIgnore) {
    SetCaseOpenBeepStatus(0);
    TMainForm::SetCaseOpenFromStatus(kCaseOpenIgnored);
  } else if (CaseOpenAction == kCaseOpenActionDisable) {
    SetCaseOpenBeepStatus(0);
    ClearCaseOpenStatus();
    TMainForm::SetCaseOpenFromStatus(kCaseOpenDisabled);
  }
  CaseOpenCloseRequest = true;
  // Straight to the window: the control's own SetText would read the old text back first.
  SetWindowTextW(passwordString->Handle(), L"");
  Close();
}
