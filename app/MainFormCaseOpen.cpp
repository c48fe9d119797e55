// The main window's case-open watch: the check box, the once-a-second look at the chip's
// intrusion latch, and the state that Ignore and Disable leave for the rest of the run.
#include "Binding.h"
#include "SharedRecords.h"
#include "UMainForm.h"
#include "Unit1.h"

int CaseOpenState = 0;

void TMainForm::CaseOpenClick(TObject* /*Sender*/) {
  bool checked = CaseOpen->Checked();
  TSettingsFile().WriteInt("Case_Open", "CaseOpenStatus", checked ? 1 : 0);
  CaseOpenOn = checked;
  // Clearing the box stops the watch only; the chip's own beep is left as it is.
  if (checked && PcBeepAlarmOn && LibHandle) LibCall(lib::SetCaseOpenBeepStatusRegister, 1);
}

void TMainForm::CaseOpenTimeTimer(TObject* /*Sender*/) {
  if (!CaseOpenOn || !LibHandle) return;
  int status = 0;
  // A read that failed tells nothing about the case.
  std::optional<int> done = LibCall(lib::GetCaseOpenStatus, 1, &status);
  if (!done || *done == 0 || !(status & 1)) return;
  // Only our own warning window counts: another program's window of that caption must not
  // be able to silence the warning.
  if (CaseOpenForm) return;
  if (CaseOpenState & (kCaseOpenIgnored | kCaseOpenDisabled)) return;
  CreateForm<TCaseOpenForm>(Application);
}

void TMainForm::SetCaseOpenFromStatus(int bits) { CaseOpenState |= bits; }
