#include "USetingDialogform.h"

#include <algorithm>
#include <utility>

#include "Binding.h"
#include "FanDrive.h"
#include "FanUnits.h"
#include "RegionFile.h"
#include "SettingsFile.h"
#include "SharedRecords.h"
#include "UMainForm.h"

TSettingDialogForm* SettingDialogForm;

static const TFormBinding SettingDialogFormBindings[] = {
    VCL_COMPONENT(TSettingDialogForm, SettingDialogImage),
    VCL_COMPONENT(TSettingDialogForm, Label2),
    VCL_COMPONENT(TSettingDialogForm, SettingDialogFormCloseVelmoraBitBtn),
    VCL_COMPONENT(TSettingDialogForm, Panel1),
    VCL_COMPONENT(TSettingDialogForm, DutyCycleLabel),
    VCL_COMPONENT(TSettingDialogForm, FanCtrlTrack0Label),
    VCL_COMPONENT(TSettingDialogForm, FanCtrlTrack50Label),
    VCL_COMPONENT(TSettingDialogForm, FanCtrlTrack100Label),
    VCL_COMPONENT(TSettingDialogForm, FanCtrlUnitLabel),
    VCL_COMPONENT(TSettingDialogForm, SetNowFanCtrlUnitLabel),
    VCL_COMPONENT(TSettingDialogForm, GetNowDutyCycleLabel),
    VCL_COMPONENT(TSettingDialogForm, GetNowFanCtrlUnitLabel),
    VCL_COMPONENT(TSettingDialogForm, VelmoraModeRadioGroup),
    VCL_COMPONENT(TSettingDialogForm, FanNumberRadioGroup),
    VCL_COMPONENT(TSettingDialogForm, FanCtrlTrackBar),
    VCL_COMPONENT(TSettingDialogForm, VoltageEdit),
    VCL_COMPONENT(TSettingDialogForm, GetDutyCycleValueEdit),
    VCL_COMPONENT(TSettingDialogForm, SettingDeviceModeSettingBitBtn),
    VCL_COMPONENT(TSettingDialogForm, Panel2),
    VCL_COMPONENT(TSettingDialogForm, ControlPanelNotebook),
    VCL_COMPONENT(TSettingDialogForm, TrackMinLabel),
    VCL_COMPONENT(TSettingDialogForm, TrackMiddleLabel),
    VCL_COMPONENT(TSettingDialogForm, TrackMaxLabel),
    VCL_COMPONENT(TSettingDialogForm, Label1),
    VCL_COMPONENT(TSettingDialogForm, FanSpeedTrackBar),
    VCL_COMPONENT(TSettingDialogForm, FanSpeedRadioGroup),
    VCL_COMPONENT(TSettingDialogForm, RpmEdit),
    VCL_COMPONENT(TSettingDialogForm, FanSpeedSettingBitBtn),
    VCL_COMPONENT(TSettingDialogForm, FanSpeedPercentGroupBox),
    VCL_COMPONENT(TSettingDialogForm, Bevel1),
    VCL_COMPONENT(TSettingDialogForm, FanSpeedPercentageLabel),
    VCL_COMPONENT(TSettingDialogForm, PercentLabel),
    VCL_HANDLER(TSettingDialogForm, FormCreate),
    VCL_HANDLER(TSettingDialogForm, FormShow),
    VCL_HANDLER(TSettingDialogForm, SettingDialogImageMouseDown),
    VCL_HANDLER(TSettingDialogForm, SettingDialogFormCloseVelmoraBitBtnClick),
    VCL_HANDLER(TSettingDialogForm, VelmoraModeRadioGroupClick),
    VCL_HANDLER(TSettingDialogForm, SettingDeviceModeSettingBitBtnClick),
    VCL_HANDLER(TSettingDialogForm, FanCtrlTrackBarChange),
    VCL_HANDLER(TSettingDialogForm, FanSpeedRadioGroupClick),
    VCL_HANDLER(TSettingDialogForm, FanSpeedTrackBarChange),
    VCL_HANDLER(TSettingDialogForm, FanSpeedSettingBitBtnClick),
};

namespace {

// An "ok" reads green once what it applies has reached the library, red until then.
void MarkSent(TBitBtn* ok, bool sent) { ok->Font()->SetColor(sent ? clGreen : clRed); }

// Fan 1 is always driven; fans 2 and 3 only when present.
bool FanUploaded(int fan) { return fan == 1 || (FanEnableBits & ChannelBit(fan)) != 0; }

template <class Export, size_t N, size_t... I>
std::optional<int> CallForFan(LibOperation* op, const Export& fn, int fan, const int (&v)[N], std::index_sequence<I...>) {
  return fandrive::Call(op, fn, fan, v[I]...);
}

// One row (boundaries or sections) of a fan's table, clamped to what the chip holds.
template <size_t N>
void CopyRow(int fan, int (_FAN_SPEED::*row)[N], int (*clamp)(int), int (&v)[N]) {
  for (size_t j = 0; j < N; ++j) v[j] = clamp((DefaultSetting.Channel[fan - 1].Fan.*row)[j]);
}

// The row of one fan to the chip; a refusal is noted for the poll to send the fan's setting again.
template <class Export, size_t N>
bool SendRow(LibOperation* op, const Export& fn, int fan, const int (&v)[N]) {
  return fandrive::Note(fan, CallForFan(op, fn, fan, v, std::make_index_sequence<N>()));
}

// One row of every fan's table to the chip: a copy first; fan 1 always, fans 2 and 3 when
// present; a missing name said once. A fan whose setting the chip refused is left to the poll,
// which sends its mode first: the library writes a table in the unit the fan is in now. True
// when every fan's call answered 1.
template <class Export, size_t N>
bool UploadFanTables(const Export& fn, int (_FAN_SPEED::*row)[N], int (*clamp)(int)) {
  int v[3][N];
  for (int fan = 1; fan <= 3; ++fan) CopyRow(fan, row, clamp, v[fan - 1]);
  LibOperation op(LibOp::SettingDialog);
  bool all = LibHandle != nullptr;
  for (int fan = 1; fan <= 3; ++fan) {
    if (!FanUploaded(fan)) continue;
    if (fandrive::Fans[fan - 1].Lost || !SendRow(&op, fn, fan, v[fan - 1])) all = false;
    if (op.Missing()) break;
  }
  op.End();
  return all;
}

// Why a fan has no maximum to take a percentage of, and what the window offers to measure it.
String NoMaximumText(int fan) {
  if (TSettingsFile().Int(FanTableSection(fan), "MaxFanSpeedValue", 0) == fanunits::kNoFanCount) {
    String text = "No speed was set: when the fans were measured this fan was too slow or not there, so it has no "
                  "maximum speed.";
    if (MainForm && MainForm->FanDetectButton->Visible()) text = text + "\nPress Fan Renew to measure it again.";
    return text;
  }
  return "No speed was set: this fan's maximum speed has not been measured.\n" + FanMeasureAdvice() +
         "\nThen choose the speed again.";
}

// A call of the dialog's own that the chip took: the fan's earlier loss is made good.
void Taken(int fan) {
  if (fan >= 1 && fan <= 3) fandrive::Fans[fan - 1].Lost = false;
}
const char* const kNoModeText = "No speed was set: the fan mode could not be read from the chip.";

// The duty rates the library knows, slowest first.
const float kDutyRates[4] = {2.5f, 5.0f, 10.0f, 20.0f};

}  // namespace

TSettingDialogForm::TSettingDialogForm(TComponent* Owner) : TForm(Owner) {
  LoadForm(this, SettingDialogFormBindings);
  SpeedTrackFirstChange = 1;
  SpeedRadioFirstClick = 1;
}

void TSettingDialogForm::FormCreate(TObject* /*Sender*/) {
  // A missing region file ends set-up here; the dialog keeps its rectangle.
  TWindowRegion::LoadFromFile(ExeDir + "BmpRgn\\SettingDialog.rgn", Width(), Height()).ApplyTo(Handle());
  if (DutyShowPercent) SetAdjustLabels();

  int k = NowSetting.SelectedFan;
  if (MainForm) MainForm->UpdateDialogFan(k);
  int state = NowSetting.AnimState[k].State;
  if (state >= 1 && state <= 4) {
    FanSpeedRadioGroup->SetItemIndex(state - 1);
    FanSpeedTrackBar->SetPosition(PresetPosition(state - 1));
  }
}

void TSettingDialogForm::SetAdjustLabels() {
  DutyCycleLabel->SetCaption("Adjust DutyCycle :");
  FanCtrlTrack0Label->SetCaption("0%");
  FanCtrlTrack50Label->SetCaption("50%");
  FanCtrlTrack100Label->SetCaption("100%");
  FanCtrlUnitLabel->SetVisible(false);
  VoltageEdit->SetVisible(false);
  SetNowFanCtrlUnitLabel->SetVisible(false);
  GetNowDutyCycleLabel->SetCaption("Now DutyCycle :");
  GetNowFanCtrlUnitLabel->SetCaption("%");
}

void TSettingDialogForm::FormShow(TObject* /*Sender*/) {
  ShowCurrentFanMode();
  if (MainForm) {
    SetTop(MainForm->Top() + MainForm->Height() - 20);
    SetLeft(MainForm->Left());
  }
  VoltageEdit->SetText(IntToStr(FanCtrlTrackBar->Position()));
  VoltageEdit->SetBounds(103, 112, 59, 15);
  GetDutyCycleValueEdit->SetBounds(103, 130, 59, 15);
}

void TSettingDialogForm::SetSpeedControlsEnabled(bool enabled) {
  FanSpeedRadioGroup->SetEnabled(enabled);
  FanSpeedTrackBar->SetEnabled(enabled);
  FanSpeedSettingBitBtn->SetEnabled(enabled);
}

// A fan following its table reads back as temperature mode; a fan held at a speed as speed mode.
// A read that failed shows no mode at all rather than a guess, and the "ok" stays red.
void TSettingDialogForm::ShowCurrentFanMode() {
  int index = FanNumberRadioGroup->ItemIndex();
  std::optional<int> read;
  int mode = 0;
  if (index >= 0 && index <= 2) {
    LibOperation op(LibOp::SettingDialog);
    read = op.Call(lib::GetLPCFanSpeedMode, index + 1, &mode);
    op.End();
  }
  const bool known = fandrive::Answered(read) && mode >= 0 && mode <= 2;
  if (fandrive::Refused(read)) VelmoraModeRadioGroup->SetItemIndex(-1);
  if (known) {
    if (mode == 0 || mode == 1) {
      VelmoraModeRadioGroup->SetItemIndex(1);
      ControlPanelNotebook->SetPageIndex(1);
    } else if (mode == 2) {
      VelmoraModeRadioGroup->SetItemIndex(0);
      SetSpeedControlsEnabled(true);
      ControlPanelNotebook->SetPageIndex(0);
    }
  }
  MarkSent(SettingDeviceModeSettingBitBtn, known);
}

void TSettingDialogForm::VelmoraModeRadioGroupClick(TObject* /*Sender*/) {
  MarkSent(SettingDeviceModeSettingBitBtn, false);
  int index = VelmoraModeRadioGroup->ItemIndex();
  ControlPanelNotebook->SetPageIndex(index == 1 ? 1 : 0);
  FanCtrlTrackBar->SetEnabled(index == 2);
}

void TSettingDialogForm::SettingDeviceModeSettingBitBtnClick(TObject* /*Sender*/) {
  SetSpeedControlsEnabled(false);
  int index = FanNumberRadioGroup->ItemIndex();
  if (index >= 0 && index <= 2) NowSetting.SelectedFan = index;
  int fan = NowSetting.SelectedFan + 1;
  int choice = VelmoraModeRadioGroup->ItemIndex();

  // The "ok" turns green only when every call of the apply answered 1.
  bool sent = false;
  {
    LibOperation op(LibOp::SettingDialog);
    if (InterfaceKind != 14) {
      // This library has no export of that name: the operation says so, nothing is sent.
      op.Call(lib::SetFanSpeedMode, fan, choice == 1 ? PWMFanControl : 4);
    } else if (choice == 0 || choice == 2) {
      // Off its table the fan runs at full speed until a speed is chosen.
      sent = fandrive::RunAtFullSpeed(fan, &op);
    } else if (choice == 1) {
      // Its table back, in the unit the tables are written in.
      sent = fandrive::RunOnTable(fan, PWMFanControl, &op);
    }
    op.End();
  }
  if (sent) Taken(fan);
  if (sent && choice == 1) sent = ApplyTemperatureMode();
  else if (sent && choice == 2) sent = ApplyManualDutyCycle();
  MarkSent(SettingDeviceModeSettingBitBtn, sent);
  if (sent && choice == 0) SetSpeedControlsEnabled(true);
}

bool TSettingDialogForm::ApplyTemperatureMode() {
  bool thresholds = SendFanTempThresholds();
  bool sections = SendFanSpeedSectionValues();
  return thresholds && sections;
}

bool TSettingDialogForm::SendFanTempThresholds() {
  return UploadFanTables(lib::SetLPCTemperatureThreshold, &_FAN_SPEED::CurveTemp, fanunits::ClampBoundary);
}

bool TSettingDialogForm::SendFanSpeedSectionValues() {
  return UploadFanTables(lib::SetLPCFanSpeedSectionValue, &_FAN_SPEED::CurvePercent, fanunits::ClampPercent);
}

bool TSettingDialogForm::SendFanTable(int fan) {
  if (fan < 1 || fan > 3) return false;
  int bounds[4], sections[5];
  CopyRow(fan, &_FAN_SPEED::CurveTemp, fanunits::ClampBoundary, bounds);
  CopyRow(fan, &_FAN_SPEED::CurvePercent, fanunits::ClampPercent, sections);
  return SendRow(nullptr, lib::SetLPCTemperatureThreshold, fan, bounds) &&
         SendRow(nullptr, lib::SetLPCFanSpeedSectionValue, fan, sections);
}

// Positions 0..12 spread over the four rates, rising with the position.
bool TSettingDialogForm::ApplyManualDutyCycle() {
  int position = std::clamp(StrToIntDef(VoltageEdit->Text(), 0), 0, 12);
  float rate = kDutyRates[position * 4 / 13];
  LibOperation op(LibOp::SettingDialog);
  bool sent = fandrive::Answered(op.Call(lib::SetLPCDutyCycle, NowSetting.SelectedFan + 1, rate));
  op.End();
  return sent;
}

void TSettingDialogForm::FanCtrlTrackBarChange(TObject* /*Sender*/) {
  VoltageEdit->SetText(IntToStr(FanCtrlTrackBar->Position()));
}

// A preset above 95 would sit past the track's end: it sits at the end instead.
int TSettingDialogForm::PresetPosition(int i) const {
  int percent = DefaultSetting.Channel[NowSetting.SelectedFan].Fan.AnimPercent[i];
  return std::clamp(percent + 5, 0, 100);
}

void TSettingDialogForm::FanSpeedRadioGroupClick(TObject* /*Sender*/) {
  if (SpeedRadioFirstClick != 1) MarkSent(FanSpeedSettingBitBtn, false);
  SpeedRadioFirstClick = 0;
  int i = FanSpeedRadioGroup->ItemIndex();
  if (i >= 0 && i <= 3) FanSpeedTrackBar->SetPosition(PresetPosition(i));
}

void TSettingDialogForm::FanSpeedTrackBarChange(TObject* /*Sender*/) {
  if (SpeedTrackFirstChange != 1) MarkSent(FanSpeedSettingBitBtn, false);
  SpeedTrackFirstChange = 0;
  UpdateFanSpeedFromTrackBar();
}

void TSettingDialogForm::UpdateFanSpeedFromTrackBar() {
  int p = FanSpeedTrackBar->Position();
  RpmEdit->SetText(IntToStr(fanunits::PercentToRpm(p, NowSetting.Channel[NowSetting.SelectedFan].Fan.MaxRpm)));
  int i = 3;
  for (int c = 0; c < 3; ++c)
    if (p >= PresetPosition(c)) {
      i = c;
      break;
    }
  // A move into another class snaps to its preset (the radio group's click handler).
  FanSpeedRadioGroup->SetItemIndex(i);
}

// The chosen speed becomes the fan's expected value in its unit: a duty, or the fan count of
// that speed. Without a measured maximum, or without the fan mode that tells the unit, nothing
// is written: a guessed unit can stop the fan.
void TSettingDialogForm::FanSpeedSettingBitBtnClick(TObject* /*Sender*/) {
  int fan = NowSetting.SelectedFan + 1;
  MarkSent(FanSpeedSettingBitBtn, false);
  if (NowSetting.Channel[fan - 1].Fan.MaxRpm <= 0) {
    ShowMessage(NoMaximumText(fan));
    return;
  }
  LibOperation op(LibOp::SettingDialog);
  int fanMode = 0;
  std::optional<int> read = op.Call(lib::GetFanMode, &fanMode);
  if (fandrive::Refused(read)) ShowMessage(kNoModeText);
  bool sent = fandrive::Answered(read) && fandrive::Hold(fan, FanSpeedTrackBar->Position(), &op);
  op.End();
  if (sent) Taken(fan);
  MarkSent(FanSpeedSettingBitBtn, sent);
}

void TSettingDialogForm::SettingDialogImageMouseDown(TObject* /*Sender*/, TMouseButton Button, TShiftState /*Shift*/,
                                                     int /*X*/, int /*Y*/) {
  if (Button != mbLeft) return;
  ReleaseCapture();
  SendMessage(Handle(), WM_SYSCOMMAND, 0xF012, 0);
  Application->ProcessMessages();
}

// Closing the panel leaves the poll running: the main window's readings keep coming.
void TSettingDialogForm::SettingDialogFormCloseVelmoraBitBtnClick(TObject* /*Sender*/) {
  Close();
  if (MainForm) MainForm->Show();
}
