// Fan modes and fan detection: the Smart switch, the modes start-up and resume give the fans,
// the periodic and the full-speed measurement of each fan's maximum.
#include <algorithm>
#include <iterator>

#include "Binding.h"
#include "FanDrive.h"
#include "FanUnits.h"
#include "SharedRecords.h"
#include "UMainForm.h"
#include "USetingDialogform.h"

bool SmartFirstCall = true;

namespace {

bool FanDriven(int fan) { return fan == 1 || (FanEnableBits & ChannelBit(fan)) != 0; }

// A measured fan is enabled and shown; chip 0x1001 shows its fan 3 without driving it.
void WriteFanEnable(TSettingsFile& ini, int fan, int rpm) {
  bool present = rpm != 0;
  bool enabled = present && !(fan == 3 && IcId == 0x1001);
  ini.WriteInt("Fan_Enable", Format("Fan%d", fan), enabled ? 1 : 0);
  ini.WriteInt("Fan_Enable", Format("Fan%dVisible", fan), present ? 1 : 0);
}

void SetMaxFanRpm(int fan, int rpm) {
  MaxFanRpm[fan - 1] = rpm;
  NowSetting.Channel[fan - 1].Fan.MaxRpm = rpm;
}

}  // namespace

// Fan 1 and the enabled fans 2 and 3: on the table in the unit PWMFanControl names while Smart
// is checked, else at full speed.
void TMainForm::DriveFansAsSmartSays() {
  if (!LibHandle) return;
  for (int fan = 1; fan <= 3; ++fan) {
    if (!FanDriven(fan)) continue;
    if (Smart->Checked()) {
      // The mode write ends the stop-RPM mode: the step starts afresh. A refused one is sent
      // again by the poll, which starts it afresh then.
      if (fandrive::RunOnTable(fan, PWMFanControl)) StopRpmState[fan - 1] = 0;
    } else {
      fandrive::RunAtFullSpeed(fan);
    }
  }
}

namespace {

const int kResendsBeforeTelling = 3;
const int kLongestResendGapSeconds = 60;

bool AnyFanLost() {
  for (const fandrive::FanDrive& d : fandrive::Fans)
    if (d.Lost) return true;
  return false;
}

String LostFanNames() {
  String names;
  for (int fan = 1; fan <= 3; ++fan)
    if (fandrive::Fans[fan - 1].Lost)
      names = names + (names.IsEmpty() ? "" : ", ") + DefaultSetting.Channel[fan - 1].Fan.Name;
  return names;
}

// In BIOS-function mode a fan not held by hand runs the chip's table: a loss of its sends the
// table again, whose fan-mode write ends every hold, and page 3 shows what the file now holds, as
// after a resume. Then the holds as they stand.
void ResendLostChipTable(TMainForm* form) {
  fandrive::FanDrive before[3];
  std::copy(std::begin(fandrive::Fans), std::end(fandrive::Fans), before);
  bool tableLost = false;
  for (fandrive::FanDrive& d : fandrive::Fans) {
    tableLost = tableLost || (d.Lost && !d.Held);
    d.Lost = false;
  }
  if (tableLost) {
    form->ApplyChipFanTable();
    for (fandrive::FanDrive& d : fandrive::Fans) d.Held = false;
    form->ApplyFanSpeedModes();
    for (int& state : StopRpmState) state = 0;
    form->LoadFanSettings();
    form->LoadFanTempThresholds();
  }
  for (int fan = 1; fan <= 3; ++fan) {
    const fandrive::FanDrive& was = before[fan - 1];
    const fandrive::FanDrive& now = fandrive::Fans[fan - 1];
    if (!was.Held || !(tableLost || was.Lost)) continue;
    // A fan the start-up modes hold at full speed got that already.
    if (tableLost && now.Held && now.HeldPercent == was.HeldPercent) continue;
    fandrive::Hold(fan, was.HeldPercent);
  }
}

}  // namespace

// A fan whose last step answered 0 gets its whole setting again: the mode, then the table in
// that mode's unit, or the held speed. A chip that keeps refusing is asked less often: after the
// n-th failed re-send in a row the next waits 2^(n-1) polls, at most about a minute.
void TMainForm::ResendLostFanSettings() {
  if (!LibHandle) return;
  fandrive::ResendBackoff& backoff = fandrive::Backoff;
  if (!AnyFanLost()) {
    backoff.Failures = backoff.Wait = 0;
    return;
  }
  if (backoff.Wait > 0) {
    --backoff.Wait;
    return;
  }
  if (OpenByBiosFunction) {
    ResendLostChipTable(this);
  } else {
    for (int fan = 1; fan <= 3; ++fan) {
      fandrive::FanDrive& d = fandrive::Fans[fan - 1];
      if (!d.Lost) continue;
      d.Lost = false;
      // The mode write clears the manual bit: the stop-RPM step starts afresh.
      StopRpmState[fan - 1] = 0;
      if (d.Held) fandrive::Hold(fan, d.HeldPercent);
      else if (fandrive::RunOnTable(fan, d.TableMode)) TSettingDialogForm::SendFanTable(fan);
    }
  }
  if (!AnyFanLost()) {
    backoff.Failures = 0;
    return;
  }
  backoff.Failures = std::min(backoff.Failures + 1, 31);
  const int longest = std::max(1, kLongestResendGapSeconds / std::max(1, DefaultSetting.StampInterval));
  backoff.Wait = std::min(1 << std::min(backoff.Failures - 1, 16), longest) - 1;
  if (backoff.Failures < kResendsBeforeTelling || backoff.Told) return;
  backoff.Told = true;
  QueueNotice("The fan chip keeps refusing the settings of " + LostFanNames() +
              ". Velmora sends them again at longer and longer intervals, up to a minute apart, until the chip "
              "takes them.");
}

void TMainForm::SmartClick(TObject* /*Sender*/) {
  if (OpenByBiosFunction) {
    // The chip runs its own table; the switch has nothing to say.
    if (!Smart->Checked()) Smart->SetChecked(true);
    Smart->SetVisible(false);
    return;
  }
  if (SmartFirstCall) {
    LoadFanEnable();
    PWMFanControl = TSettingsFile().Switch("Fan_ControlMode", "PWMFanControl", "0", "0") ? 0 : 1;
  }
  DriveFansAsSmartSays();
  if (Smart->Checked()) {
    if (PercentageFunction) RecalcFanSpeedPercentages();
    TSettingDialogForm::SendFanTempThresholds();
    TSettingDialogForm::SendFanSpeedSectionValues();
  }
  if (SmartFirstCall) {
    SmartFirstCall = false;
    TSettingDialogForm::SendFanSpeedSectionValues();
    TSettingDialogForm::SendFanTempThresholds();
  }
  TSettingsFile().WriteInt("Temperature", "Smart", Smart->Checked() ? 1 : 0, 1);
}

// Fans shown on page 3 run what Smart shows, in the unit their table was written in; the
// others run at full speed.
void TMainForm::ApplyFanSpeedModes() {
  if (BiosMode != 0 || !LibHandle) return;
  int userMode = OpenByBiosFunction ? TSettingsFile().Int(kSpecial, "UserBiosMode_0x96", 0) : 0;
  bool manual = !OpenByBiosFunction && !Smart->Checked();
  TLabel* const names[3] = {Page3Fan1NameLabel, Page3Fan2NameLabel, Page3Fan3NameLabel};
  for (int fan = 1; fan <= 3; ++fan) {
    if (!names[fan - 1]->Visible() || manual) {
      fandrive::RunAtFullSpeed(fan);
    } else {
      int mode = OpenByBiosFunction ? ((userMode & fanunits::UnitBit(fan)) ? 1 : 0) : PWMFanControl;
      fandrive::RunOnTable(fan, mode);
    }
  }
}

void TMainForm::RecalcFanSpeedPercentages() {
  TSettingsFile ini;
  for (int fan = 1; fan <= 3; ++fan) {
    int max = MaxFanRpm[fan - 1];
    // Below 100 RPM there is no hundredth to divide by: the percentages stay as they are.
    if (max < 100) continue;
    _FAN_SPEED& f = DefaultSetting.Channel[fan - 1].Fan;
    String section = FanTableSection(fan);
    for (int j = 1; j < 5; ++j)
      ini.WriteInt(section, Format("FanSpeedPercentage%d", j + 1), fanunits::RpmToPercent(f.CurveRpm[j], max));
    for (int j = 1; j < 5; ++j) f.CurvePercent[j] = ini.Int(section, Format("FanSpeedPercentage%d", j + 1), 0);
  }
  // The editor reads the labels as the held table: they show the new percentages.
  ShowFanSpeedLabels();
}

void TMainForm::ReloadFanLayout() {
  LoadFanEnable();
  LayoutFans();
  HideUnusedFanTableCells();
  LoadFanSettings();
  // Outside BIOS-function mode the boxes are the alarms' business, not the detection's.
  if (OpenByBiosFunction) SetupWarningCheckBoxes();
}

void TMainForm::FanDetect(int mask) {
  mask &= 7;
  if (mask == 0) return;
  TSettingsFile ini;
  int old[3] = {};
  for (int fan = 1; fan <= 3; ++fan)
    if (mask & (1 << (fan - 1))) old[fan - 1] = fanunits::ClampCount(ini.Int(FanTableSection(fan), "MaxFanSpeedValue", 0));

  // A measurement that did not happen changes no fan.
  uint16_t now[3] = {};
  std::optional<int> measured;
  if (LibHandle) measured = LibCall(lib::ResetFanMaxCountNoFullSpeed, mask, &now[0], &now[1], &now[2]);
  if (measured && *measured == 1) {
    for (int fan = 1; fan <= 3; ++fan) {
      if (!(mask & (1 << (fan - 1)))) continue;
      int was = old[fan - 1], is = now[fan - 1];
      // Only a fan appearing or going counts; a count drifting between two speeds does not.
      if (was == is || (was != fanunits::kNoFanCount && is != fanunits::kNoFanCount)) continue;
      ini.WriteInt(FanTableSection(fan), "MaxFanSpeedValue", is);
      int rpm = fanunits::MaxCountToRpm(is);
      SetMaxFanRpm(fan, rpm);
      WriteFanEnable(ini, fan, rpm);
    }
  }
  ReloadFanLayout();
}

void TMainForm::FanDetectButtonClick(TObject* /*Sender*/) {
  uint16_t count[3] = {};
  std::optional<int> measured;
  if (LibHandle) measured = LibCall(lib::ResetFanMaxCount, &count[0], &count[1], &count[2]);
  if (!measured || *measured != 1) {
    // Nothing was measured: the stored maxima, tables and fans stay as they are, and the chip
    // gets back what it ran before the measurement drove the fans up.
    ShowMessage("Fan detection failed!! The fans were not measured.");
    if (OpenByBiosFunction) ApplyChipFanTable();
    ApplyFanSpeedModes();
    return;
  }

  TSettingsFile ini;
  int userMode = ini.Int(kSpecial, "UserBiosMode_0x96", 0);
  static const int kPercentDefault[5] = {100, 85, 70, 60, 50};
  static const int kUserDefault[5] = {255, 217, 178, 153, 128};
  for (int fan = 1; fan <= 3; ++fan) {
    String section = FanTableSection(fan);
    ini.WriteInt(section, "MaxFanSpeedValue", count[fan - 1]);
    int max = fanunits::MaxCountToRpm(count[fan - 1]);
    SetMaxFanRpm(fan, max);
    ini.WriteInt(section, "FanSpeedRPM1", max);
    for (int j = 2; j <= 5; ++j) {
      int percent;
      if (BiosMode == 0) {
        percent = ini.Int(section, Format("FanSpeedPercentage%d", j), kPercentDefault[j - 1]);
      } else {
        int value = ini.Int(section, Format("UserFanSpeed%d", j), kUserDefault[j - 1]);
        percent = fanunits::ChipToPercent(value, (userMode & fanunits::UnitBit(fan)) != 0);
      }
      ini.WriteInt(section, Format("FanSpeedRPM%d", j), fanunits::PercentToRpm(percent, max));
    }
    WriteFanEnable(ini, fan, max);
  }
  ReloadFanLayout();
  ApplyFanSpeedModes();
}

void TMainForm::UpdateDialogFan(int index) {
  if (index == 0) UpdateFan1();
  else if (index == 1) UpdateFan2();
  else if (index == 2) UpdateFan3();
}
