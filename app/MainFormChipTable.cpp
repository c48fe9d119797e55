// BIOS-function mode: the chip runs its own fan table, loaded from the BIOS copy or from the
// user table; the user table is made once, from defaults or from the BIOS copy.
#include "Binding.h"
#include "FanDrive.h"
#include "FanUnits.h"
#include "SharedRecords.h"
#include "UMainForm.h"

using namespace fanunits;

namespace {

// Absent user fan-mode key: no user table yet.
const int kNoUserTable = 256;

const int kBoundaryDefault[4] = {60, 50, 40, 30};

// One of the two tables the chip can be loaded from: its keys and the values a missing key takes.
struct ChipTableColumn {
  const char* Config;
  int ConfigDefault;
  const char* Mode;
  int ModeDefault;
  const char* Hyst12;
  int Hyst12Default;
  const char* Hyst34;
  int Hyst34Default;
  bool SendsExpectedSpeeds;  // the BIOS's manual fans run at their stored expected speed
  const char* Boundary;      // + 1..4
  const char* Section;       // + 1..5
};

const ChipTableColumn kBiosColumn = {"BiosConfigR", 19, "BiosFanMode_0x96", 0x15, "BiosFan12Hyst", 68,
                                     "BiosFan34Hyst", 4, true, "BiosTemperatureThr", "BiosFanSpeed"};
const ChipTableColumn kUserColumn = {"USERConfigR", 19, "UserBiosMode_0x96", 0, "APFan12Hyst", 17,
                                     "APFan34Hyst", 1, false, "UserTemperatureThr", "UserFanSpeed"};
const int kSectionDefault[5] = {255, 204, 178, 153, 127};

struct FanTable {
  int T[4];
  int S[5];
};

FanTable ReadTable(TSettingsFile& ini, int fan, const char* boundary, const char* section, const int* sectionDefault) {
  FanTable t;
  String s = FanTableSection(fan);
  for (int j = 0; j < 4; ++j) t.T[j] = ClampBoundary(ini.Int(s, Format("%s%d", boundary, j + 1), kBoundaryDefault[j]));
  for (int j = 0; j < 5; ++j) t.S[j] = ClampChipValue(ini.Int(s, Format("%s%d", section, j + 1), sectionDefault[j]));
  return t;
}

void WriteUserTable(TSettingsFile& ini, int fan, const FanTable& t) {
  String s = FanTableSection(fan);
  for (int j = 0; j < 4; ++j) ini.WriteInt(s, Format("UserTemperatureThr%d", j + 1), t.T[j]);
  for (int j = 0; j < 5; ++j) ini.WriteInt(s, Format("UserFanSpeed%d", j + 1), t.S[j]);
}

void WriteRpmColumn(TSettingsFile& ini, int fan, const int* percent) {
  for (int j = 0; j < 5; ++j)
    ini.WriteInt(FanTableSection(fan), Format("FanSpeedRPM%d", j + 1), PercentToRpm(percent[j], MaxFanRpm[fan - 1]));
}

// The first steps of making the user table: false when it exists already; else the user
// configuration is written and `userMode` is the new table's fan-mode value, written too.
bool BeginUserTable(TSettingsFile& ini, int& userMode) {
  if (ini.Int(kSpecial, "UserBiosMode_0x96", kNoUserTable) != kNoUserTable) return false;
  ini.WriteInt(kSpecial, "USERConfigR", ini.Int(kSpecial, "BiosConfigR", 19) | 0x10);
  userMode = PWMFanControl ? 0x15 : 0;
  ini.WriteInt(kSpecial, "UserBiosMode_0x96", userMode);
  return true;
}

bool BiosHysteresisStored(TSettingsFile& ini) {
  return !ini.Text(kSpecial, kBiosColumn.Hyst12, "").IsEmpty() && !ini.Text(kSpecial, kBiosColumn.Hyst34, "").IsEmpty();
}

}  // namespace

bool BiosHysteresisReadFailed;

void TMainForm::InitUserFanTable() {
  TSettingsFile ini;
  int userMode = 0;
  if (!BeginUserTable(ini, userMode)) return;
  static const int kUserDefault[5] = {255, 217, 178, 153, 128};
  for (int fan = 1; fan <= 3; ++fan) {
    // The default sections are duties.
    FanTable t = ReadTable(ini, fan, "BiosTemperatureThr", "UserFanSpeed", kUserDefault);
    int p[5];
    for (int j = 0; j < 5; ++j) p[j] = DutyToPercent(t.S[j]);
    WriteRpmColumn(ini, fan, p);
    if (userMode == 0)
      for (int j = 0; j < 5; ++j) t.S[j] = PercentToSpeed(p[j]);
    WriteUserTable(ini, fan, t);
  }
}

void TMainForm::ConvertBiosFanTableToUser() {
  TSettingsFile ini;
  int userMode = 0;
  if (!BeginUserTable(ini, userMode)) return;
  int biosMode = ini.Int(kSpecial, "BiosFanMode_0x96", 0x15);
  for (int fan = 1; fan <= 3; ++fan) {
    String section = FanTableSection(fan);
    FanTable t = ReadTable(ini, fan, "BiosTemperatureThr", "BiosFanSpeed", kSectionDefault);
    bool biosDuty = (biosMode & UnitBit(fan)) != 0;
    bool userDuty = (userMode & UnitBit(fan)) != 0;

    if (biosMode & ManualBit(fan)) {
      // A fan the BIOS ran by hand becomes a flat table at that speed.
      int m = ClampCount(ini.Int(section, "ManualValue", 255));
      int p;
      if (biosDuty) {
        m &= 0xFF;
        p = DutyToPercent(m);
        for (int j = 1; j <= 5; ++j) ini.WriteInt(section, Format("FanSpeedRPM%d", j), PercentToRpm(p, MaxFanRpm[fan - 1]));
      } else {
        // m is the expected fan count.
        int rpm = m == 0 ? MaxFanRpm[fan - 1] : CountToRpm(m);
        for (int j = 1; j <= 5; ++j) ini.WriteInt(section, Format("FanSpeedRPM%d", j), rpm);
        if (m == 0) {
          m = 255;
          p = 100;
        } else {
          if (MaxFanRpm[fan - 1] == 0) {
            MaxFanRpm[fan - 1] = rpm;
            NowSetting.Channel[fan - 1].Fan.MaxRpm = rpm;
          }
          int max = MaxFanRpm[fan - 1];
          p = max > 0 ? ClampPercent(rpm * 100 / max) : 0;
          m = PercentToDuty(p);
        }
      }
      int value = PWMFanControl ? m : PercentToSpeed(p);
      for (int& s : t.S) s = value;
    } else {
      int p[5];
      for (int j = 0; j < 5; ++j) p[j] = ChipToPercent(t.S[j], biosDuty);
      // Chip 0x1001 keeps fan 3's RPM column: it starts at the fan's own measured maximum.
      if (!(biosDuty == userDuty && IcId == 0x1001 && fan == 3)) WriteRpmColumn(ini, fan, p);
      if (biosDuty != userDuty)
        for (int j = 0; j < 5; ++j) t.S[j] = PercentToChip(p[j], userDuty);
    }

    for (int j = 1; j < 4; ++j)
      if (t.T[j - 1] < t.T[j]) t.T[j] = t.T[j - 1];
    WriteUserTable(ini, fan, t);
  }
}

void TMainForm::ApplyChipFanTable() {
  {
    TSettingsFile ini;
    bool fromBios = ini.Int(kSpecial, "UserModeDataForBios", 0) != 0;
    // Each opens the file for itself.
    if (fromBios) ConvertBiosFanTableToUser();
    else InitUserFanTable();
  }
  if (!LibHandle) return;

  TSettingsFile ini;
  const ChipTableColumn& c = ini.Int(kSpecial, "BiosMode", 1) != 0 ? kBiosColumn : kUserColumn;
  int mode = ClampChipValue(ini.Int(kSpecial, c.Mode, c.ModeDefault));
  // A chip-wide step the chip refused is every fan's; the poll applies the table again.
  auto noteAll = [](const std::optional<int>& result) {
    for (int fan = 1; fan <= 3; ++fan) fandrive::Note(fan, result);
  };
  noteAll(LibCall(lib::SetConfigurationRegister, ClampChipValue(ini.Int(kSpecial, c.Config, c.ConfigDefault))));
  // The BIOS's hysteresis unknown after a failed read: one more read, and should that fail too
  // the chip keeps its own rather than take the defaults as the BIOS's.
  bool hysteresisKnown = true;
  if (&c == &kBiosColumn && BiosHysteresisReadFailed && !BiosHysteresisStored(ini)) {
    CaptureBiosHysteresis(ini);
    hysteresisKnown = !BiosHysteresisReadFailed;
  }
  if (hysteresisKnown)
    noteAll(LibCall(lib::SetFanHysteresis, ClampChipValue(ini.Int(kSpecial, c.Hyst12, c.Hyst12Default)),
                    ClampChipValue(ini.Int(kSpecial, c.Hyst34, c.Hyst34Default))));
  noteAll(LibCall(lib::SetFanMode, mode));
  if (c.SendsExpectedSpeeds)
    for (int fan = 1; fan <= 3; ++fan)
      fandrive::Note(fan, LibCall(lib::SetLPCFanExpectSpeed, fan,
                                  static_cast<unsigned>(ClampCount(ini.Int(FanTableSection(fan), "ManualValue", 255)))));

  for (int fan = 1; fan <= 3; ++fan) {
    FanTable t = ReadTable(ini, fan, c.Boundary, c.Section, kSectionDefault);
    std::optional<int> sent = LibCall(lib::SetBiosFanAndTemperValue, fan, t.T[0], t.T[1], t.T[2], t.T[3], t.S[0],
                                      t.S[1], t.S[2], t.S[3], t.S[4]);
    if (!sent) break;
    // The page-3 table shows what the chip now runs, in percent of the fan's unit: a table the
    // chip did not take is not shown as running.
    if (!fandrive::Note(fan, sent)) continue;
    String section = FanTableSection(fan);
    bool duty = (mode & UnitBit(fan)) != 0;
    for (int j = 0; j < 5; ++j) ini.WriteInt(section, Format("FanSpeedPercentage%d", j + 1), ChipToPercent(t.S[j], duty));
    for (int j = 0; j < 4; ++j) ini.WriteInt(section, Format("TemperatureThr%d", j + 1), t.T[j]);
  }
}

// The hysteresis the BIOS table loads back, read from the chip at a BIOS-function start whose
// file lacks it: a read that failed stores nothing, the BIOS table tries once more, and the next
// start reads again. Other starts leave the file alone; nothing but the BIOS table writes the
// chip's hysteresis. Values equal to the user table's are that table running, not the BIOS's.
void TMainForm::CaptureBiosHysteresis(TSettingsFile& ini) {
  if (!LibHandle || !OpenByBiosFunction) return;
  if (BiosHysteresisStored(ini)) return;
  int h12 = 0, h34 = 0;
  BiosHysteresisReadFailed = LibCall(lib::GetFanHysteresis, &h12, &h34) != 1;
  if (BiosHysteresisReadFailed) return;
  const bool userTable = ini.Int(kSpecial, "UserBiosMode_0x96", kNoUserTable) != kNoUserTable;
  if (userTable && h12 == ini.Int(kSpecial, kUserColumn.Hyst12, kUserColumn.Hyst12Default) &&
      h34 == ini.Int(kSpecial, kUserColumn.Hyst34, kUserColumn.Hyst34Default))
    return;
  ini.WriteInt(kSpecial, "BiosFan12Hyst", h12);
  ini.WriteInt(kSpecial, "BiosFan34Hyst", h34);
}

void TMainForm::BiosModePictClick(TObject* /*Sender*/) {
  BiosMode = BiosMode != 0 ? 0 : 1;
  BiosModeLabel->SetCaption(BiosMode ? "Bios Mode" : "User Mode");
  TSettingsFile().WriteInt(kSpecial, "BiosMode", BiosMode);
  LayoutFans();
  HideUnusedFanTableCells();
  ApplyChipFanTable();
  LoadFanSettings();
  LoadFanTempThresholds();
  ApplyFanSpeedModes();
  for (int& state : StopRpmState) state = 0;
}
