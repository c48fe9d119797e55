// Settings loaders of the main window: settings file into the shared records and the controls.
//
// Each loader overwrites only what it names, so running one again after an editor has written
// the file brings records and labels back in line with the file. The defaults are this reader's
// own; other readers of the same keys may pass others.
#include <optional>

#include "Binding.h"
#include "MainFormChannels.h"

namespace {

const char* const kFanSpeedSection[3] = {"Fan1_Speed", "Fan2_Speed", "Fan3_Speed"};
const char* const kFanDefaultName[3] = {"CPUFAN", "SYSFAN1", "SYSFAN2"};
const int kBoundaryDefault[4] = {70, 60, 50, 30};

_FAN_SPEED& DefaultFan(int i) { return DefaultSetting.Channel[i].Fan; }
_TEMPEATURE& DefaultTemp(int i) { return DefaultSetting.Channel[i].Temp; }

// A temperature in the unit shown; nothing for a unit the labels do not know.
std::optional<String> TemperatureText(int celsius) {
  switch (NowSetting.TempUnit) {
    case 1: return FormatNumber(3, celsius);
    case 2: return FormatNumber(3, ConvertTemperature(celsius, 1));
  }
  return std::nullopt;
}

// A voltage limit: two decimals below 10 V, one from 10 V up.
String VoltageText(float volts) { return FormatNumber(volts < 10.0f ? 1 : 5, volts); }

// The twelve fan-table boundaries, kept in degrees C, shown in the current unit.
void LoadBoundaries(TMainForm* form, TSettingsFile& ini) {
  for (int n = 0; n < 3; ++n)
    for (int j = 0; j < 4; ++j) {
      int value = ini.Int(FanTableSection(n + 1), Format("TemperatureThr%d", j + 1), kBoundaryDefault[j]);
      DefaultFan(n).CurveTemp[j] = value;
      if (auto text = TemperatureText(value)) (form->*kFanControls[n].Boundary[j].Value)->SetCaption(*text);
    }
}

}  // namespace

void TMainForm::LoadFanEnable() {
  TSettingsFile ini;
  FanVisibleBits = 0;
  FanEnableBits = 0;
  for (int n = 1; n <= 3; ++n) {
    if (ini.On("Fan_Enable", Format("Fan%d", n), 1)) FanEnableBits |= ChannelBit(n);
    if (ini.On("Fan_Enable", Format("Fan%dVisible", n), 1)) FanVisibleBits |= ChannelBit(n);
    FanTableOffset[n - 1] = ini.Int("Fan_Enable", Format("Fan%dTableOffset", n), 0);
  }
}

void TMainForm::LoadFanMessages() {
  TSettingsFile ini;
  // Only switches on: in BIOS-function mode the alarm part owns these switches.
  for (int n = 1; n <= 3; ++n)
    if (ini.On("Fan_Message", Format("Fan%d", n), 1)) FanStopWarnOn[n - 1] = 1;
}

void TMainForm::LoadAlarmOptions() {
  TSettingsFile ini;
  // Setting a check state runs the box's click handler when the state changes; the handlers
  // write the same values back.
  if (ini.On("Fan_ControlMode", "PCBeepEnable", 0)) {
    PCBeep->Show();
    bool on = ini.On("Fan_ControlMode", "PCBeepAlarm", 0);
    PCBeep->SetChecked(on);
    PcBeepAlarmOn = on ? 1 : 0;
  } else {
    PCBeep->Hide();
    PcBeepAlarmOn = 0;
  }
  // Stored temperature warnings count in every mode, as the fan warnings do; only switches on.
  for (int k = 1; k <= 3; ++k)
    if (ini.On("Temperature_Message", Format("Tp%d", k), 0)) TempWarnOn[k - 1] = 1;
  BeepAlarm->SetCaption(ini.Text("Fan_ControlMode", "BeepName", "BeepAlarm"));
  PCBeep->SetCaption(ini.Text("Fan_ControlMode", "PCBeepName", "PCBeep"));

  if (ini.On("Case_Open", "CaseOpenDisplay", 0)) {
    CaseOpen->Show();
    if (ini.On("Case_Open", "CaseOpenStatus", 0)) {
      CaseOpenOn = true;
      CaseOpen->SetChecked(true);
      if (PcBeepAlarmOn && LibHandle) LibCall(lib::SetCaseOpenBeepStatusRegister, 1);
    } else {
      CaseOpenOn = false;
      CaseOpen->SetChecked(false);
    }
  } else {
    // The watch is not offered: off, and the box stays hidden as the form has it.
    CaseOpenOn = false;
    CaseOpen->SetChecked(false);
  }
}

void TMainForm::LoadVoltageFontSizes() {
  TSettingsFile ini;
  for (const VoltageControls& c : kVoltageControls) {
    TFont* font = (this->*c.Name)->Font();
    font->SetSize(ini.Int("Voltage_WORD_SIZE", c.Key, 10));
    (this->*c.ThrName)->Font()->SetHeight(font->Height());
  }
}

void TMainForm::LoadTemperatureEnable() {
  TSettingsFile ini;
  // Accumulates: the mask is 0 from program start and this runs once. The page-3 limit
  // offsets of this section are not used.
  for (int k = 1; k <= 3; ++k)
    if (ini.On("Temperature_Enable", Format("Temperature%d", k), 1)) TempEnableBits |= ChannelBit(k);
}

uint16_t TMainForm::ReadVoltageEnableMask() {
  int mask = 0;
  LibCall(lib::GetLPCVoltageEnableStatus, &mask);
  VoltEnableBits = static_cast<uint16_t>(mask & 0xFFFF);
  return VoltEnableBits;
}

int TMainForm::ReadMaxFanSpeed(int fan, int& rpm) {
  if (!LibHandle || fan < 1 || fan > 3) {
    rpm = 0;
    return 0;
  }
  int value = 0;
  LibOperation op(LibOp::MaxFanSpeed);
  std::optional<int> result = op.Call(lib::GetLPCMaxFanSpeed, fan, &value);
  if (op.End()) return 0;  // reported; the caller's value stays as it was
  rpm = value;
  return *result;
}

void TMainForm::LoadTemperatureThresholds(TSettingsFile& ini) {
  _TEMPEATURE& limits = DefaultTemp(0);  // the first record holds all three maxima
  for (int k = 0; k < 3; ++k) {
    limits.Celsius[k] = ini.Int("Temperature", Format("Temperature%dThreshold", k + 1), 60);
    if (NowSetting.TempUnit == 2) NowSetting.Channel[0].Temp.Fahrenheit[k] = ConvertTemperature(limits.Celsius[k], 1);
    if (auto text = TemperatureText(limits.Celsius[k])) (this->*kTemperatureControls[k].MaxValue)->SetCaption(*text);
  }
}

void TMainForm::LoadTemperatureSettings() {
  static const char* const defaultName[3] = {"CPU", "SYSTEM1", "SYSTEM2"};
  TSettingsFile ini;
  for (int k = 0; k < 3; ++k) {
    const TemperatureControls& c = kTemperatureControls[k];
    DefaultTemp(k).Name = ini.Text("Temperature", Format("Temperature%dName", k + 1), defaultName[k]);
    (this->*c.Name)->SetCaption(DefaultTemp(k).Name);
    (this->*c.Page3Name)->SetCaption((this->*c.Name)->Caption());
  }
  LoadTemperatureThresholds(ini);
  LoadBoundaries(this, ini);
}

void TMainForm::LoadVoltageSettings() {
  TSettingsFile ini;
  for (int i = 0; i < kVoltageCount; ++i) {
    const VoltageControls& c = kVoltageControls[i];
    _VOLTAGE& v = DefaultSetting.Voltage[i];
    v.Name = ini.Text("Voltage_Name", c.Key, c.Key);
    (this->*c.Name)->SetCaption(v.Name);
    (this->*c.ThrName)->SetCaption((this->*c.Name)->Caption());
    v.Max = ini.Float("Voltage_Limit", String(c.Key) + "_Max", 9.99f);
    (this->*c.MaxValue)->SetCaption(VoltageText(v.Max));
    v.Min = ini.Float("Voltage_Limit", String(c.Key) + "_Min", 0.0f);
    (this->*c.MinValue)->SetCaption(VoltageText(v.Min));
  }
}

void TMainForm::LoadFanSettings() {
  static const char* const animKey[4] = {"MaxFanSpeedPercentage", "TurboFanSpeedPercentage",
                                         "NormalFanSpeedPercentage", "SilentFanSpeedPercentage"};
  static const int animDefault[4] = {80, 60, 40, 20};
  static const int percentDefault[5] = {100, 90, 80, 70, 60};
  static const int rpmDefault[5] = {4000, 2500, 2000, 1500, 1000};
  // Fan 3's column has no title key of its own and shares fan 2's key name.
  static const char* const titleKey[3] = {"Fan1ThresholdTitleName", "Fan2ThresholdTitleName",
                                          "Fan2ThresholdTitleName"};
  TSettingsFile ini;
  for (int n = 0; n < 3; ++n) {
    _FAN_SPEED& fan = DefaultFan(n);
    const FanControls& c = kFanControls[n];
    const int maxRpm = MaxFanRpm[n];
    NowSetting.Channel[n].Fan.MaxRpm = maxRpm;
    fan.NamePosOffset = ini.Int("Fan_Enable", Format("Fan%dNamePosOffset", n + 1), 0);
    fan.Name = ini.Text(kFanSpeedSection[n], "Name", kFanDefaultName[n]);
    (this->*c.ColumnName)->SetCaption(ini.Text(kFanSpeedSection[n], titleKey[n], kFanDefaultName[n]));

    for (int i = 0; i < 4; ++i) {
      fan.AnimPercent[i] = ini.Int(kFanSpeedSection[n], animKey[i], animDefault[i]);
      fan.AnimRpm[i] = MulDiv32(fan.AnimPercent[i], maxRpm, 100);
    }
    for (int i = 0; i < 5; ++i)
      fan.CurvePercent[i] = ini.Int(FanTableSection(n + 1), Format("FanSpeedPercentage%d", i + 1), percentDefault[i]);

    // The table is kept in RPM only with the percentage function; BIOS mode shows the chip's
    // own table, whose lower sections follow from the percentages.
    for (int i = 0; i < 5; ++i) {
      bool fromFile = PercentageFunction != 0 && (i == 0 || BiosMode == 0);
      fan.CurveRpm[i] = fromFile ? ini.Int(FanTableSection(n + 1), Format("FanSpeedRPM%d", i + 1), rpmDefault[i])
                                 : MulDiv32(fan.CurvePercent[i], maxRpm, 100);
    }

    (this->*c.Name)->SetCaption(fan.Name);
  }
  ShowFanSpeedLabels();
}

// The page-3 speed labels show the held table in the display's unit.
void TMainForm::ShowFanSpeedLabels() {
  for (int n = 0; n < 3; ++n) {
    const _FAN_SPEED& fan = DefaultFan(n);
    for (int i = 0; i < 5; ++i) {
      TLabel* label = this->*kFanControls[n].Section[i].Value;
      if (NowSetting.FanDisplayPercent == 0) label->SetCaption(FormatNumber(4, fan.CurveRpm[i]));
      else if (NowSetting.FanDisplayPercent == 1) label->SetCaption(FormatNumber(3, fan.CurvePercent[i]));
    }
  }
}

void TMainForm::LoadGeneralSettings() {
  TSettingsFile ini;
  // Runs SmartClick when the state changes.
  Smart->SetChecked(ini.Int("Temperature", "Smart", 1) != 0);

  DefaultSetting.VoltFactor[0] = ini.Float("Vin_Factor", "VCC3Factor", 2.0f);
  for (int i = 1; i < kVoltageCount; ++i)
    DefaultSetting.VoltFactor[i] = ini.Float("Vin_Factor", Format("Vin%dFactor", i), 1.0f);

  // ShowMessageItem of this section is not used.
  // The message ring must keep turning: below a second or above an hour gives the default.
  DefaultSetting.MsgTime = ini.Int("Scorll_Message", "Time", 5);
  if (DefaultSetting.MsgTime < 1 || DefaultSetting.MsgTime > kMaxTimerSeconds) DefaultSetting.MsgTime = 5;
  for (int n = 0; n < 3; ++n) DefaultFan(n).WaitForZeroTime = ini.Int(kFanSpeedSection[n], "WaitForZeroTime", 3);

  _COMPANY& company = DefaultSetting.Company;
  company.Name = ini.Text("Company", "Name", "Velmora");
  company.Title = ini.Text("Company", "Title", "Velmora");
  CompanyTitleLabel->SetCaption(company.Title);
  company.URL = ini.Text("Company", "URL", "http://www.harlox.com");
  CompanyURLLabel->SetCaption(company.URL);
}

void TMainForm::LoadFanTempThresholds() {
  TSettingsFile ini;
  for (int k = 0; k < 3; ++k)
    DefaultTemp(k).NamePosOffset = ini.Int("Temperature_Enable", Format("Temp%dNamePosOffset", k + 1), 0);
  LoadBoundaries(this, ini);
}
