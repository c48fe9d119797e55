// The sensor poll and what it shows: fans (speed, animation, stop counting, stop-RPM mode),
// temperatures with their bars, voltages, and the setting dialog's two live fields.
//
// A reading is a call that ran and answered 1. A channel whose read was skipped or failed keeps
// everything it showed and counted: a failed call is not a 0.
#include <algorithm>
#include <cmath>
#include <deque>
#include <exception>
#include <optional>

#include "Binding.h"
#include "FanDrive.h"
#include "FanUnits.h"
#include "MainFormChannels.h"
#include "USetingDialogform.h"

int FanStopCount[3];
int StopRpmState[3];
int PollCount;
int TempNegative[3];
bool UnmeasuredFanSeen;
bool UnmeasuredFansTold;
int SilentPolls;
bool ChipSilenceTold;

namespace {

// Polls in a row without one reading of the chip before the user is told.
const int kSilentPollsTold = 3;
// Readings that answered in the poll running now.
int PollReadings;

std::deque<String> PendingNotices;
// The text of the box open now; none while no box is.
std::optional<String> OpenNotice;

// What differs between the three fans of the poll.
struct FanPoll {
  Member<TLabel> HiddenRpm;      // the last reading, the store the shown speeds are read from
  bool StopValueFollowsIf;       // false: the stop value is always 0x0FFF
  std::optional<LibOp> Missing;  // the report of a missing speed export; fan 1 has none
};

const FanPoll kFanPoll[3] = {
    {&TMainForm::NowFan1TempSpeedLabel, false, std::nullopt},
    {&TMainForm::NowFan2TempSpeedLabel, true, LibOp::Fan2Poll},
    {&TMainForm::NowFan3TempSpeedLabel, true, LibOp::Fan3Poll},
};

const char* const kAnimationFile[4] = {"MaxFan.avi", "TurboFan.avi", "NormalFan.avi", "SilentFan.avi"};

// The expected-speed value at which a stopped fan is meant to stand still and is not counted.
uint16_t StopValue(int fan) {
  return kFanPoll[fan - 1].StopValueFollowsIf && InterfaceKind != 14 ? 0xFFFF : 0x0FFF;
}

bool Answered(const std::optional<int>& result) { return result && *result == 1; }

struct FanReading {
  std::optional<int> Rpm;
  std::optional<uint16_t> Expected;
};

FanReading ReadFan(int fan) {
  int rpm = 0;
  uint16_t expected = 0;
  std::optional<int> speedResult, expectedResult;
  if (auto op = kFanPoll[fan - 1].Missing) {
    LibOperation call(*op);
    speedResult = call.Call(lib::GetLPCFanSpeed, fan, &rpm);
    expectedResult = call.Call(lib::GetLPCFanExpectSpeed, fan, &expected);
    call.End();
  } else {
    speedResult = LibCall(lib::GetLPCFanSpeed, fan, &rpm);
    expectedResult = LibCall(lib::GetLPCFanExpectSpeed, fan, &expected);
  }
  FanReading r;
  if (Answered(speedResult)) r.Rpm = rpm;
  if (Answered(expectedResult)) r.Expected = expected;
  return r;
}

std::optional<int> LabelInt(TLabel* label) {
  int value = 0;
  if (!TryStrToInt(label->Caption(), value)) return std::nullopt;
  return value;
}

}  // namespace

// ---- The poll

void TMainForm::StampTimerTimer(TObject* /*Sender*/) {
  StampTimer->SetEnabled(false);
  // On again on every way out, also when something below throws.
  struct Rearm {
    TTimer* Timer;
    ~Rearm() {
      if (Timer) Timer->SetEnabled(true);
    }
  } rearm{StampTimer};
  // Every fan, temperature and voltage step shows the quiet state again: one file read will do.
  std::optional<PollIdleTexts> idleTexts(std::in_place);
  // The settings file is looked at once; unchanged, its keys come from memory.
  std::optional<SettingsBatch> settings(std::in_place);
  PollReadings = 0;
  ResendLostFanSettings();

  int mask = 0;
  {
    TSettingsFile ini;
    for (int k = 1; k <= 3; ++k)
      mask = Add32(mask, Mul32(ini.Int(kSpecial, Format("TimelyShowFan%d", k), 0), 1 << (k - 1)));
  }
  FanDetect(mask);

  bool read[3];
  for (int k = 1; k <= 3; ++k) read[k - 1] = UpdateFan(k);
  RaiseFanStopAlarms(read);

  PollCount = Add32(PollCount, 1);
  if (PollCount == DefaultSetting.MsgTime) {
    IdleMessageIndex = Add32(IdleMessageIndex, 1);
    PollCount = 0;
  }

  UpdateTemperatures();
  UpdateVoltages();
  ShowDialogFanPercent();
  ShowDialogDutyCycle();
  TellUnmeasuredFans();
  TellSilentChip();
  // The poll is over before any box: the readings go on while it waits for the user, and a
  // suspend that stops the timer meanwhile is not undone when it closes.
  settings.reset();
  idleTexts.reset();
  StampTimer->SetEnabled(true);
  rearm.Timer = nullptr;
  ShowNotices();
}

// ---- What the poll has to tell: one box at a time, after the poll

// A text open or waiting already is not queued again: a fault that comes and goes while the
// user is away leaves one box, not one per return.
void TMainForm::QueueNotice(const String& text) {
  if (OpenNotice == text) return;
  if (std::find(PendingNotices.begin(), PendingNotices.end(), text) != PendingNotices.end()) return;
  PendingNotices.push_back(text);
}

// A poll that runs while a box waits queues its own text behind it.
void TMainForm::ShowNotices() {
  if (OpenNotice) return;
  struct Closed {
    ~Closed() { OpenNotice.reset(); }
  } closed;
  while (!PendingNotices.empty()) {
    const String text = PendingNotices.front();
    PendingNotices.pop_front();
    OpenNotice = text;
    ShowMessage(text);
  }
}

// How the fans' full speed gets measured, fitted to what this run shows.
String FanMeasureAdvice() {
  const bool renew = MainForm && MainForm->FanDetectButton->Visible();
  const bool pending = TSettingsFile().Int(kSpecial, "ResetFanMaxCount", 0) != 0;
  String text;
  if (renew) text = "Press Fan Renew to measure it now.";
  if (pending) text = text + (renew ? " " : "") + "Velmora measures it at its next start.";
  if (!renew && !pending) text = "Set ResetFanMaxCount=1 in Velmora.ini and Velmora measures it at its next start.";
  return text;
}

// Once a run: why a turning fan shows no percentage and how its full speed gets measured.
void TMainForm::TellUnmeasuredFans() {
  if (!UnmeasuredFanSeen || UnmeasuredFansTold) return;
  UnmeasuredFansTold = true;
  QueueNotice("The fans' full speed has not been measured, so their speed cannot be shown in percent. " +
              FanMeasureAdvice());
}

// A chip that answers no reading for a few polls is said once; nothing more while it stays so.
void TMainForm::TellSilentChip() {
  if (!LibHandle) return;
  if (PollReadings > 0) {
    SilentPolls = 0;
    ChipSilenceTold = false;
    return;
  }
  SilentPolls = Add32(SilentPolls, 1);
  if (SilentPolls < kSilentPollsTold || ChipSilenceTold) return;
  ChipSilenceTold = true;
  QueueNotice("The hardware monitor chip does not answer: no fan speed, temperature or voltage could be read. "
              "The values shown are not current; Velmora keeps trying.");
}

void TMainForm::RaiseFanStopAlarms(const bool read[3]) {
  for (int k = 1; k <= 3; ++k) {
    if (FanStopWarnOn[k - 1] && AlarmSwitchOn()) {
      // Only a fan read in this poll counts on; switching its alarm off needs no reading.
      if (!read[k - 1]) continue;
      // A wait below 1 would raise the alarm for a turning fan.
      int wait = DefaultSetting.Channel[k - 1].Fan.WaitForZeroTime;
      if (wait < 1) wait = 1;
      if (FanStopCount[k - 1] >= wait) {
        FanStopCount[k - 1] = 0;
        FanStopAlarm[k - 1] = true;
        EvaluateAlarms(240 + k);
      }
    } else {
      FanStopAlarm[k - 1] = false;
    }
  }
}

// ---- Fans

void TMainForm::UpdateFan1() { UpdateFan(1); }
void TMainForm::UpdateFan2() { UpdateFan(2); }
void TMainForm::UpdateFan3() { UpdateFan(3); }

// False when the fan's speed was not read; it then shows and counts what it did before.
bool TMainForm::UpdateFan(int fan) {
  const int i = fan - 1;
  int max = 0;
  int status = ReadMaxFanSpeed(fan, max);
  // Without a fresh answer the thresholds rest on the maximum known.
  if (status != 1 && status != 2) max = NowSetting.Channel[i].Fan.MaxRpm;

  FanReading reading = ReadFan(fan);
  if (!reading.Rpm) return false;
  ++PollReadings;
  const int rpm = *reading.Rpm;

  TAnimate* animate = this->*kFanControls[i].Animate;
  if (rpm == 0) {
    NowSetting.AnimState[i].State = 4;
    animate->SetActive(false);
    // An unknown expected value cannot tell a fan meant to stand still: not counted.
    if (reading.Expected && *reading.Expected != StopValue(fan)) FanStopCount[i] = Add32(FanStopCount[i], 1);
    if (status == 2) ResetFanStopAlarm(fan);
  } else {
    ResetFanStopAlarm(fan);
  }

  (this->*kFanPoll[i].HiddenRpm)->SetCaption(rpm > 9999 ? String("9999") : FormatNumber(4, rpm));
  ShowFanSpeed(i);
  if (rpm != 0) ShowFanAnimation(fan, rpm, max);
  return true;
}

void TMainForm::ShowFanAnimation(int fan, int rpm, int max) {
  const int i = fan - 1;
  const _FAN_SPEED& setting = DefaultSetting.Channel[i].Fan;
  int threshold[3];
  for (int t = 0; t < 3; ++t)
    threshold[t] = NowSetting.FanDisplayPercent == 1 ? MulDiv32(max, setting.AnimPercent[t], 100) : setting.AnimRpm[t];
  int cls = 4;
  for (int t = 2; t >= 0; --t)
    if (rpm >= threshold[t]) cls = t + 1;
  NowSetting.AnimState[i].State = cls;

  TAnimate* animate = this->*kFanControls[i].Animate;
  try {
    animate->SetFileName(AviDir + kAnimationFile[cls - 1]);
    animate->SetActive(true);
  } catch (const std::exception&) {
    // An animation that cannot be opened is left out; the reading is shown all the same.
  }
}

void TMainForm::ResetFanStopAlarm(int fan) {
  FanStopCount[fan - 1] = 0;
  FanStopAlarm[fan - 1] = false;
  ClearMessageList();
  EvaluateAlarms(4);
}

void TMainForm::ShowFanSpeed(int index) {
  if (index < 0 || index > 2) return;
  TLabel* hidden = this->*kFanPoll[index].HiddenRpm;
  TLabel* shown = this->*kFanControls[index].Speed;
  if (NowSetting.FanDisplayPercent == 1) {
    int max = NowSetting.Channel[index].Fan.MaxRpm;
    auto rpm = LabelInt(hidden);
    if (max == 0) {
      // Without a full speed a turning fan has no percentage, and 0 would say it stands.
      const bool turning = rpm && *rpm > 0;
      shown->SetCaption(turning ? "" : "0");
      // A fan measured too slow or absent has its count (1023) and is hidden: it was measured.
      // A stored value no calibration gives counts as never measured, as at start.
      if (turning && (FanVisibleBits & ChannelBit(index + 1)) &&
          !fanunits::IsFullSpeedCount(TSettingsFile().Int(FanTableSection(index + 1), "MaxFanSpeedValue", 0)))
        UnmeasuredFanSeen = true;
      return;
    }
    if (!rpm) return;
    int percent = MulDiv32(*rpm, 100, max);
    if (percent > 100) percent = 100;
    shown->SetCaption(FormatNumber(3, percent));
  } else if (NowSetting.FanDisplayPercent == 0) {
    shown->SetCaption(hidden->Caption());
  }
}

// Below the lowest boundary (less one degree of hysteresis) a fan whose lowest section is 0
// may stop; above the boundary it runs again. Texts are read in the unit the pages show.
void TMainForm::UpdateStopRpmMode(int fan) {
  if (fan < 1 || fan > 3) return;
  const int i = fan - 1;
  // A fan held by hand (Smart off, the setting dialog) keeps its manual mode.
  if (fandrive::Fans[i].Held) return;
  int state = StopRpmState[i];

  TLabel* temperature = this->*kTemperatureControls[i].Value;
  std::optional<int> t = temperature->Caption().Pos("-") == 1 ? 0 : LabelInt(temperature);
  const bool reduced = FanTableMode == 23;
  std::optional<int> low = LabelInt(this->*kFanControls[i].Section[reduced ? 2 : 4].Value);
  std::optional<int> bound = LabelInt(this->*kFanControls[i].Boundary[reduced ? 1 : 3].Value);
  if (!t || !low || !bound) return;

  // A step the chip refused is noted: the next poll gives the fan its mode and table again.
  if (*low != 0) {
    fandrive::Note(fan, LibCall(lib::DisableStopRPMModeCount, fan));
    state = 0;
  } else if (*t < Sub32(*bound, 1) && state == 0) {
    fandrive::Note(fan, LibCall(lib::EnableStopRPMModeCount, fan));
    state = 1;
  } else if (*t > *bound && state == 1) {
    fandrive::Note(fan, LibCall(lib::DisableStopRPMModeCount, fan));
    state = 0;
  }
  StopRpmState[i] = state;
}

// ---- The setting dialog's live fields, for the fan it shows

void TMainForm::ShowDialogFanPercent() {
  if (!SettingDialogForm) return;
  int n = SettingDialogForm->FanNumberRadioGroup->ItemIndex();
  if (n < 0 || n > 2) return;
  int max = NowSetting.Channel[n].Fan.MaxRpm;
  auto rpm = LabelInt(this->*kFanPoll[n].HiddenRpm);
  if (max == 0 || !rpm) return;
  int percent = MulDiv32(*rpm, 100, max);
  if (percent > 100) percent = 100;
  SettingDialogForm->FanSpeedPercentageLabel->SetCaption(FormatNumber(3, percent));
}

void TMainForm::ShowDialogDutyCycle() {
  if (!SettingDialogForm) return;
  int n = SettingDialogForm->FanNumberRadioGroup->ItemIndex();
  if (n < 0 || n > 2) return;
  float rate = 0;
  if (Answered(LibCall(lib::GetLPCDutyCycle, n + 1, &rate)))
    SettingDialogForm->GetDutyCycleValueEdit->SetText(IntToStr(TruncToInt32(static_cast<double>(rate) * 100.0)));
}

// ---- Temperatures

int TMainForm::ConvertNegativeTemperature(int magnitude) { return Sub32(32, Div32(Mul32(magnitude, 9), 5)); }

void TMainForm::UpdateTemperatures() {
  uint8_t raw[3] = {};
  bool read[3] = {};
  {
    LibOperation op(LibOp::TemperaturePoll);
    for (int k = 0; k < 3; ++k) read[k] = Answered(op.Call(lib::GetLPCTemperatureValue, k + 1, &raw[k]));
    op.End();
  }
  PollReadings += static_cast<int>(std::count(read, read + 3, true));

  for (int k = 0; k < 3; ++k) {
    if (!read[k]) {
      // Not read: its display stays, but a warning or both switches cleared end its alarm.
      if (TempAlarm[k] && !(AlarmSwitchOn() && TempWarnOn[k])) {
        TempAlarm[k] = false;
        EvaluateAlarms(1);
      }
      continue;
    }
    int magnitude = raw[k];
    TempNegative[k] = 0;
    if (raw[k] >= 0x80) {
      magnitude = 256 - raw[k];
      TempNegative[k] = 1;
    }
    const bool negative = TempNegative[k] != 0;
    TLabel* label = this->*kTemperatureControls[k].Value;
    if (NowSetting.TempUnit == 2) {
      int f = negative ? ConvertNegativeTemperature(magnitude) : ConvertTemperature(magnitude, 1);
      NowSetting.Channel[0].Temp.Fahrenheit[k] = f;
      label->SetCaption(f >= 0 ? FormatNumber(3, f) : "- " + FormatNumber(2, -f));
    } else if (NowSetting.TempUnit == 1) {
      label->SetCaption(negative ? "- " + FormatNumber(2, magnitude) : FormatNumber(3, magnitude));
    }
    UpdateTemperatureScale(negative ? 0 : magnitude, k + 1);
    if (PWMFanControl == 0 && BiosMode == 0 && (FanEnableBits & ChannelBit(k + 1))) UpdateStopRpmMode(k + 1);
  }
}

void TMainForm::UpdateTemperatureScale(int t, int k) {
  if (k < 1 || k > 3) return;
  int lit = t <= 10 ? 0 : (t - 10) / 10 + 1;
  if (lit > 8) lit = 8;

  const bool enabled = (this->*kTemperatureControls[k - 1].Page3Name)->Font()->Color() == clLime;
  TColor colour = clLime;
  if (enabled) {
    bool over = t > DefaultSetting.Channel[0].Temp.Celsius[k - 1];
    colour = over ? clRed : clLime;
    TempAlarm[k - 1] = over && AlarmSwitchOn() && TempWarnOn[k - 1];
  } else {
    TempAlarm[k - 1] = false;
  }
  EvaluateAlarms(1);
  if (!enabled) return;

  const int first = 8 * (k - 1);
  for (int c = 0; c < ComponentCount(); ++c) {
    auto* bar = dynamic_cast<TShape*>(Components(c));
    if (!bar || bar->Tag() < first || bar->Tag() > first + 7) continue;
    bar->Brush()->SetColor(bar->Tag() - first < lit ? colour : static_cast<TColor>(0xC4C4FF));
  }
}

// ---- Voltages

void TMainForm::UpdateVoltages() {
  float volts[kVoltageCount] = {};
  bool read[kVoltageCount] = {};
  {
    LibOperation op(LibOp::VoltagePoll);
    read[0] = Answered(op.Call(lib::GetLPC3VccVoltage, &volts[0]));
    for (int input = 1; input <= 8; ++input) read[input] = Answered(op.Call(lib::GetLPCVinVoltage, input, &volts[input]));
    read[9] = Answered(op.Call(lib::GetLPCVsbVoltage, &volts[9]));
    read[10] = Answered(op.Call(lib::GetLPCVbatVoltage, &volts[10]));
    op.End();
  }
  PollReadings += static_cast<int>(std::count(read, read + kVoltageCount, true));

  for (int c = 0; c < kVoltageCount; ++c) {
    if (!read[c]) continue;
    // A factor that scales a reading past a float's range gives no number: nothing to show.
    const float scaled = volts[c] * DefaultSetting.VoltFactor[c];
    if (!std::isfinite(scaled)) {
      read[c] = false;
      continue;
    }
    _VOLTAGE& now = NowSetting.Voltage[c];
    const _VOLTAGE& limits = DefaultSetting.Voltage[c];
    now.Value = scaled;
    if ((this->*kVoltageControls[c].ThrName)->Font()->Color() == clLime) {
      bool outside = now.Value > limits.Max || now.Value < limits.Min;
      (this->*kVoltageControls[c].Value)->Font()->SetColor(outside ? clRed : clYellow);
      VoltAlarm[c] = outside;
    } else {
      VoltAlarm[c] = false;
    }
  }
  EvaluateAlarms(3);
  for (int c = 0; c < kVoltageCount; ++c) {
    if (!read[c]) continue;
    float value = NowSetting.Voltage[c].Value;
    (this->*kVoltageControls[c].Value)->SetCaption(FormatNumber(value < 10.0f ? 1 : 5, value));
  }
}

// ---- The degree unit

void TMainForm::ConvertDegreeSpeedButtonClick(TObject* /*Sender*/) {
  // Fan-table boundaries are stored in degrees C: an open page-3 editor closes unstored.
  HidePage3Edits();
  bool fahrenheit;
  if (NowSetting.TempUnit == 1) fahrenheit = true;
  else if (NowSetting.TempUnit == 2) fahrenheit = false;
  else return;
  NowSetting.TempUnit = fahrenheit ? 2 : 1;

  DegreeCImage->SetVisible(!fahrenheit);
  DegreeFImage->SetVisible(fahrenheit);
  Thr21DegreeCImage->SetVisible(!fahrenheit);
  Thr21DegreeFImage->SetVisible(fahrenheit);
  for (int n = 0; n < 3; ++n) {
    bool visible = (FanVisibleBits & ChannelBit(n + 1)) != 0;
    (this->*kFanControls[n].DegreeC)->SetVisible(visible && !fahrenheit);
    (this->*kFanControls[n].DegreeF)->SetVisible(visible && fahrenheit);
  }
  RefreshPage3TempUnit();
  UpdateTemperatures();
}

// To Fahrenheit: every page-3 temperature is converted, all read before any is written, so a
// text that is no number stays as it is and stops nothing. Back to Celsius: from the file, so
// the rounding of the way there never adds up.
void TMainForm::RefreshPage3TempUnit() {
  if (NowSetting.TempUnit != 2) {
    LoadTemperatureSettings();
    return;
  }
  TLabel* labels[15];
  int count = 0;
  for (const TemperatureControls& c : kTemperatureControls) labels[count++] = this->*c.MaxValue;
  for (const FanControls& c : kFanControls)
    for (const FanTableCell& cell : c.Boundary) labels[count++] = this->*cell.Value;

  std::optional<int> values[15];
  for (int i = 0; i < count; ++i) values[i] = LabelInt(labels[i]);
  for (int i = 0; i < count; ++i)
    if (values[i]) labels[i]->SetCaption(IntToStr(ConvertTemperature(*values[i], 1)));
}
