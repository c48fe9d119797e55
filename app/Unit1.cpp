#include "Unit1.h"

#include "Binding.h"
#include "SystemCalls.h"
#include "Unit2.h"

TCaseOpenForm* CaseOpenForm = nullptr;
int CaseOpenAction = 0;
bool CaseOpenCloseRequest = false;
bool WarningBlink = true;

namespace {

const TFormBinding CaseOpenFormBindings[] = {
    VCL_COMPONENT(TCaseOpenForm, WarningWord),
    VCL_COMPONENT(TCaseOpenForm, Ignore),
    VCL_COMPONENT(TCaseOpenForm, Label1),
    VCL_COMPONENT(TCaseOpenForm, PowerOff),
    VCL_COMPONENT(TCaseOpenForm, Label3),
    VCL_COMPONENT(TCaseOpenForm, Disable),
    VCL_COMPONENT(TCaseOpenForm, Label2),
    VCL_COMPONENT(TCaseOpenForm, MessageTime),
    VCL_COMPONENT(TCaseOpenForm, CloseFormTime),
    VCL_HANDLER(TCaseOpenForm, FormClose),
    VCL_HANDLER(TCaseOpenForm, IgnoreClick),
    VCL_HANDLER(TCaseOpenForm, PowerOffClick),
    VCL_HANDLER(TCaseOpenForm, DisableClick),
    VCL_HANDLER(TCaseOpenForm, MessageTimeTimer),
    VCL_HANDLER(TCaseOpenForm, CloseFormTimeTimer),
};

// A process token, closed on every way out.
class TokenHandle {
public:
  TokenHandle() = default;
  ~TokenHandle() {
    if (FHandle) CloseHandle(FHandle);
  }
  TokenHandle(const TokenHandle&) = delete;
  TokenHandle& operator=(const TokenHandle&) = delete;
  HANDLE* Receive() { return &FHandle; }
  HANDLE Get() const { return FHandle; }

private:
  HANDLE FHandle = nullptr;
};

// The call's name and the last error, taken before anything else can change it.
void ReportFailure(const char* call) {
  unsigned long error = GetLastError();
  ShowMessage(Format("%s FAILED  ERROR =0x%lx", call, error));
}

// Enables the shutdown privilege and shuts the system down at once; a refusal at any step is
// reported and nothing further is tried.
void ShutDownNow() {
  SystemCalls& system = CurrentSystemCalls();
  TokenHandle token;
  if (!system.OpenToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, token.Receive())) {
    ReportFailure("OpenProcessToken");
    return;
  }
  TOKEN_PRIVILEGES privileges{};
  if (!system.LookupPrivilege(nullptr, "SeShutdownPrivilege", &privileges.Privileges[0].Luid)) {
    ReportFailure("LookupPrivilegeValue");
    return;
  }
  privileges.PrivilegeCount = 1;
  privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
  // The call succeeds without the privilege and says so only through the last error.
  SetLastError(ERROR_SUCCESS);
  if (!system.AdjustPrivileges(token.Get(), &privileges) || GetLastError() != ERROR_SUCCESS) {
    ReportFailure("AdjustTokenPrivileges");
    return;
  }
  if (!system.ShutDownSystem(EWX_SHUTDOWN | EWX_FORCE, 0)) ReportFailure("ExitWindowsEx");
}

}  // namespace

TCaseOpenForm::TCaseOpenForm(TComponent* Owner) : TForm(Owner) {
  LoadForm(this, CaseOpenFormBindings);
  CaseOpenCloseRequest = false;
  CaseOpenForm = this;
  WarningWord->SetVisible(WarningBlink);
  // A failed load leaves nothing behind: the program's own handle stays as it is.
  for (int attempt = 0; attempt < 3 && !FLibrary; ++attempt) FLibrary.reset(LoadVelmoraLibraryReference());
}

TCaseOpenForm::~TCaseOpenForm() {
  if (CaseOpenForm == this) CaseOpenForm = nullptr;
}

void TCaseOpenForm::FormClose(TObject* /*Sender*/, TCloseAction& Action) { Action = caFree; }

void TCaseOpenForm::MessageTimeTimer(TObject* /*Sender*/) {
  WarningBlink = !WarningBlink;
  WarningWord->SetVisible(WarningBlink);
}

void TCaseOpenForm::CloseFormTimeTimer(TObject* /*Sender*/) {
  if (!CaseOpenCloseRequest) return;
  CaseOpenCloseRequest = false;
  Close();
}

void TCaseOpenForm::PowerOffClick(TObject* /*Sender*/) {
  if (MessageBox(nullptr, "Shout down?", "Shout down!!", MB_YESNO) != IDYES) return;
  TPasswordForm::SetCaseOpenBeepStatus(0);
  ShutDownNow();
}

void TCaseOpenForm::IgnoreClick(TObject* /*Sender*/) { AskPassword(kCaseOpenActionIgnore); }

void TCaseOpenForm::DisableClick(TObject* /*Sender*/) { AskPassword(kCaseOpenActionDisable); }

void TCaseOpenForm::AskPassword(int action) {
  if (!PasswordForm) PasswordForm = CreateForm<TPasswordForm>(Application);
  PasswordForm->passwordString->SetText("");
  CaseOpenAction = action;
}
