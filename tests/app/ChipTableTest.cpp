// BIOS-function mode: the user table made on first use, what each table sends to the chip and
// writes back for page 3, and the toggle between them.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

#include "FanDrive.h"
#include "MainFormFixture.h"

namespace {

// Reads the settings file as raw bytes, so that two reads can be compared byte for byte to show
// that a call wrote nothing at all.
std::string ReadIni() {
  std::ifstream in(IniPath.c_str(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each call opens a fresh TSettingsFile, so it sees what is on disk in section
// Temperature<fan>_Mode. An absent key gives -1, which the tests use to mean "not written".
int FanKey(const std::string& key, int fan = 1) {
  return TSettingsFile().Int(Format("Temperature%d_Mode", fan), key.c_str(), -1);
}

// Reads prefix1 to prefix<count> in order. For example, FanKeys("UserFanSpeed", 5) gives
// UserFanSpeed1..5 of fan 1.
std::vector<int> FanKeys(const char* prefix, int count, int fan = 1) {
  std::vector<int> values;
  for (int j = 1; j <= count; ++j) values.push_back(FanKey(prefix + std::to_string(j), fan));
  return values;
}

class ChipTableTest : public MainFormFixture {
protected:
  // Every test starts in BIOS-function mode, in the speed unit, with each fan's maximum at 3000
  // rpm. The rpm columns below rest on that maximum: a half-speed section gives 1500.
  void SetUp() override {
    MainFormFixture::SetUp();
    OpenByBiosFunction = 1;
    PWMFanControl = 0;
    for (int& m : MaxFanRpm) m = 3000;
  }
};

// One first-use run: a file body and a unit in, and the user table of fan 1 expected out.
struct FirstUseCase {
  const char* what;
  std::string ini;
  int pwm;
  std::vector<int> user;  // UserFanSpeed1..5 of fan 1
  std::vector<int> rpm;   // FanSpeedRPM1..5 of fan 1
  std::vector<int> bounds;  // UserTemperatureThr1..4 of fan 1
};

// Shared by two cases. One converts it to the speed unit and the other keeps it in the duty unit,
// so the two differ only in PWMFanControl.
const std::string kBiosDuty =
    "[Special_Function]\nUserModeDataForBios=1\nBiosFanMode_0x96=21\n[Temperature1_Mode]\nBiosFanSpeed1=255\n"
    "BiosFanSpeed2=204\nBiosFanSpeed3=178\nBiosFanSpeed4=153\nBiosFanSpeed5=127\n";

TEST_F(ChipTableTest, FirstUseMakesTheUserTableOnce) {
  // Compare the two boundary cases. Without UserModeDataForBios the BIOS boundaries 60, 65, 40, 50
  // are copied as they are. With it, each boundary is capped by the one before it, giving 60, 60,
  // 40, 40.
  const FirstUseCase cases[] = {
      {"defaults in speed unit", "", 0, {0, 5, 14, 21, 32}, {3000, 2550, 2070, 1800, 1500}, {60, 50, 40, 30}},
      {"defaults in duty unit", "", 1, {255, 217, 178, 153, 128}, {3000, 2550, 2070, 1800, 1500}, {60, 50, 40, 30}},
      {"from defaults, BIOS boundaries copied as they are",
       "[Temperature1_Mode]\nBiosTemperatureThr1=60\nBiosTemperatureThr2=65\nBiosTemperatureThr3=40\n"
       "BiosTemperatureThr4=50\n",
       0, {0, 5, 14, 21, 32}, {3000, 2550, 2070, 1800, 1500}, {60, 65, 40, 50}},
      {"BIOS duty to user speed", kBiosDuty, 0, {0, 8, 14, 21, 33}, {3000, 2400, 2070, 1800, 1470}, {60, 50, 40, 30}},
      {"BIOS duty kept in duty", kBiosDuty, 1, {255, 204, 178, 153, 127}, {3000, 2400, 2070, 1800, 1470},
       {60, 50, 40, 30}},
      {"BIOS speed to user duty",
       "[Special_Function]\nUserModeDataForBios=1\nBiosFanMode_0x96=0\n[Temperature1_Mode]\nBiosFanSpeed1=0\n"
       "BiosFanSpeed2=8\nBiosFanSpeed3=14\nBiosFanSpeed4=21\nBiosFanSpeed5=255\n",
       1, {255, 204, 175, 153, 0}, {3000, 2400, 2070, 1800, 0}, {60, 50, 40, 30}},
      {"BIOS boundaries made non-rising",
       "[Special_Function]\nUserModeDataForBios=1\n[Temperature1_Mode]\nBiosTemperatureThr1=60\n"
       "BiosTemperatureThr2=65\nBiosTemperatureThr3=40\nBiosTemperatureThr4=50\n",
       1, {255, 204, 178, 153, 127}, {3000, 2400, 2070, 1800, 1470}, {60, 60, 40, 40}},
      {"manual duty fan, speed unit",
       "[Special_Function]\nUserModeDataForBios=1\nBiosFanMode_0x96=23\n[Temperature1_Mode]\nManualValue=384\n", 0,
       {32, 32, 32, 32, 32}, {1500, 1500, 1500, 1500, 1500}, {60, 50, 40, 30}},
      {"manual duty fan, duty unit",
       "[Special_Function]\nUserModeDataForBios=1\nBiosFanMode_0x96=23\n[Temperature1_Mode]\nManualValue=384\n", 1,
       {128, 128, 128, 128, 128}, {1500, 1500, 1500, 1500, 1500}, {60, 50, 40, 30}},
      {"manual speed fan at count 0",
       "[Special_Function]\nUserModeDataForBios=1\nBiosFanMode_0x96=2\n[Temperature1_Mode]\nManualValue=0\n", 0,
       {0, 0, 0, 0, 0}, {3000, 3000, 3000, 3000, 3000}, {60, 50, 40, 30}},
      {"manual speed fan at count 0, duty unit",
       "[Special_Function]\nUserModeDataForBios=1\nBiosFanMode_0x96=2\n[Temperature1_Mode]\nManualValue=0\n", 1,
       {255, 255, 255, 255, 255}, {3000, 3000, 3000, 3000, 3000}, {60, 50, 40, 30}},
      // Out of range: clamped, never a division by zero or a value the chip cannot hold.
      {"BIOS sections out of range",
       "[Special_Function]\nUserModeDataForBios=1\nBiosFanMode_0x96=0\n[Temperature1_Mode]\nBiosFanSpeed1=-32\n"
       "BiosFanSpeed2=300\nBiosFanSpeed3=-1\nBiosTemperatureThr1=500\nBiosTemperatureThr2=-9\n",
       1, {255, 0, 255, 43, 51}, {3000, 0, 3000, 510, 600}, {127, 0, 0, 0}},
      {"manual speed fan with a huge count",
       "[Special_Function]\nUserModeDataForBios=1\nBiosFanMode_0x96=2\n[Temperature1_Mode]\nManualValue=99999999\n", 0,
       {255, 255, 255, 255, 255}, {22, 22, 22, 22, 22}, {60, 50, 40, 30}},
  };
  // Each case rewrites the whole file, so no table made by an earlier case carries over.
  for (const FirstUseCase& c : cases) {
    // BiosConfigR=3 is appended to every case, and the USERConfigR checked below must come out as
    // 0x13 from it whatever the case.
    WriteIni(c.ini + "[Special_Function]\nBiosConfigR=3\n");
    PWMFanControl = c.pwm;
    MainForm->ApplyChipFanTable();  // no library: the settings file only
    EXPECT_EQ(c.user, FanKeys("UserFanSpeed", 5)) << c.what;
    EXPECT_EQ(c.rpm, FanKeys("FanSpeedRPM", 5)) << c.what;
    EXPECT_EQ(c.bounds, FanKeys("UserTemperatureThr", 4)) << c.what;
    // The stored user fan mode depends only on the unit: 0x15 in the duty unit and 0 in the speed
    // unit, whatever BiosFanMode_0x96 held.
    EXPECT_EQ(c.pwm ? 0x15 : 0, TSettingsFile().Int("Special_Function", "UserBiosMode_0x96", -1)) << c.what;
    EXPECT_EQ(0x13, TSettingsFile().Int("Special_Function", "USERConfigR", -1)) << c.what;
    // Made once: a second run writes nothing.
    std::string after = ReadIni();
    // The second run sees the table the first one made, so the file must stay byte-identical.
    MainForm->ApplyChipFanTable();
    EXPECT_EQ(after, ReadIni()) << c.what;
  }
}

// UserBiosMode_0x96 is already present, so the user table counts as existing and is sent to the
// chip as the file has it. Missing keys fall back to defaults.
TEST_F(ChipTableTest, ExistingUserTableIsProgrammedWithItsFallbacks) {
  WriteIni("[Special_Function]\nUserBiosMode_0x96=0\nBiosMode=0\n");
  VelmoraDoubleState* s = UseLibrary();
  MainForm->ApplyChipFanTable();
  std::vector<std::string> names = CallNames(s);
  ASSERT_EQ((std::vector<std::string>{"SetConfigurationRegister", "SetFanHysteresis", "SetFanMode",
                                      "SetBiosFanAndTemperValue", "SetBiosFanAndTemperValue",
                                      "SetBiosFanAndTemperValue"}),
            names);
  // The file has no configuration or hysteresis keys, so these are the fallbacks: 19 for the
  // register, and 17 and 1 for the two hysteresis bytes.
  EXPECT_EQ(19, s->Calls[0].Arg[0]);
  EXPECT_EQ(17, s->Calls[1].Arg[0]);
  EXPECT_EQ(1, s->Calls[1].Arg[1]);
  // The last upload is fan 3: its number, four boundaries, then five sections. These are the duty
  // defaults that first use stores.
  const int64_t table[10] = {3, 60, 50, 40, 30, 255, 204, 178, 153, 127};
  EXPECT_TRUE(std::equal(table, table + 10, s->Calls[5].Arg));
  // Write-back in speed unit: 255 is 0 %.
  EXPECT_EQ((std::vector<int>{0, 13, 15, 17, 20}), FanKeys("FanSpeedPercentage", 5, 3));
  // The boundaries are written back to fan 3's TemperatureThr keys exactly as they were sent.
  EXPECT_EQ((std::vector<int>{60, 50, 40, 30}), FanKeys("TemperatureThr", 4, 3));
  // No table is made here, so fan 1 gets no UserFanSpeed keys.
  EXPECT_EQ(-1, FanKey("UserFanSpeed1"));
}

// The BIOS table is preceded by one expected speed per fan, between the fan mode and the three
// uploads.
TEST_F(ChipTableTest, BiosTableAlsoSendsTheExpectedSpeeds) {
  WriteIni("[Special_Function]\nUserBiosMode_0x96=0\nBiosConfigR=7\nBiosFanMode_0x96=21\n"
           "[Temperature2_Mode]\nManualValue=70000\nBiosFanSpeed1=0\n");
  VelmoraDoubleState* s = UseLibrary();
  MainForm->ApplyChipFanTable();  // BiosMode absent: the BIOS table
  ASSERT_EQ((std::vector<std::string>{"SetConfigurationRegister", "SetFanHysteresis", "SetFanMode",
                                      "SetLPCFanExpectSpeed", "SetLPCFanExpectSpeed", "SetLPCFanExpectSpeed",
                                      "SetBiosFanAndTemperValue", "SetBiosFanAndTemperValue",
                                      "SetBiosFanAndTemperValue"}),
            CallNames(s));
  EXPECT_EQ(7, s->Calls[0].Arg[0]);
  // These hysteresis bytes differ from the user table's fallbacks of 17 and 1.
  EXPECT_EQ(68, s->Calls[1].Arg[0]);
  EXPECT_EQ(4, s->Calls[1].Arg[1]);
  EXPECT_EQ(21, s->Calls[2].Arg[0]);
  EXPECT_EQ(255, s->Calls[3].Arg[1]);
  EXPECT_EQ(0xFFFF, s->Calls[4].Arg[1]);  // a count beyond 16 bits is clamped
  // Duty unit write-back: 0 is 0 %.
  EXPECT_EQ((std::vector<int>{0, 80, 69, 60, 49}), FanKeys("FanSpeedPercentage", 5, 2));
}

// With no library, no export is looked up at all. First use still stores the user fan mode, but
// nothing is written back for page 3.
TEST_F(ChipTableTest, WithoutTheLibraryOrItsTableExportNothingIsWrittenBack) {
  WriteIni("[Special_Function]\nBiosMode=0\n");
  unsigned long lookUps = LibLookUpCount();
  MainForm->ApplyChipFanTable();
  EXPECT_EQ(lookUps, LibLookUpCount());
  EXPECT_EQ(0, TSettingsFile().Int("Special_Function", "UserBiosMode_0x96", -1));
  EXPECT_EQ(-1, FanKey("FanSpeedPercentage1"));

  // This library lacks the table export. The configuration, hysteresis and fan mode still go out,
  // but there are no uploads, no write-back and no message box.
  VelmoraDoubleState* s = UseLibrary("double_no_detect");
  MainForm->ApplyChipFanTable();
  EXPECT_EQ((std::vector<std::string>{"SetConfigurationRegister", "SetFanHysteresis", "SetFanMode"}), CallNames(s));
  EXPECT_EQ(-1, FanKey("FanSpeedPercentage1"));
  EXPECT_EQ(-1, FanKey("TemperatureThr1"));
  EXPECT_TRUE(Boxes().empty());
}

// A table the chip refused is not what it runs: page 3 keeps what it showed for that fan.
TEST_F(ChipTableTest, ARefusedTableIsNotWrittenBack) {
  WriteIni("[Special_Function]\nUserBiosMode_0x96=0\nBiosFanMode_0x96=21\n");
  VelmoraDoubleState* s = UseLibrary();
  // Only fan 2's upload returns 0. Fans 1 and 3 are still taken and written back.
  VelmoraDoubleScript(s, "SetBiosFanAndTemperValue", 2, 0);
  MainForm->ApplyChipFanTable();
  for (int fan : {1, 3}) {
    // The duty-unit write-back is value*100/255 rounded down. For example, 178 gives 69.8, stored
    // as 69, and 127 gives 49.8, stored as 49.
    EXPECT_EQ((std::vector<int>{100, 80, 69, 60, 49}), FanKeys("FanSpeedPercentage", 5, fan)) << fan;
    EXPECT_EQ((std::vector<int>{60, 50, 40, 30}), FanKeys("TemperatureThr", 4, fan)) << fan;
  }
  // Fan 2's keys stay absent, so page 3 keeps whatever it showed for that fan.
  EXPECT_EQ((std::vector<int>(5, -1)), FanKeys("FanSpeedPercentage", 5, 2));
  EXPECT_EQ((std::vector<int>(4, -1)), FanKeys("TemperatureThr", 4, 2));
  // The refusal marks fan 2, at index 1, as lost, so that a later poll sends its table again.
  EXPECT_TRUE(fandrive::Fans[1].Lost);
}

// The BIOS hysteresis is read at any BIOS-function start whose file lacks it, not only at the one
// that measures the fans; values the user table would have left are not the BIOS's.
TEST_F(ChipTableTest, BiosHysteresisIsReadWhileTheFileLacksIt) {
  // Each case runs in one fresh file. The read either answers (answer 1) or fails (answer 0).
  const struct {
    const char* what;
    std::string ini;
    int answer;
    int h12, h34;  // -1: not written
    bool read;
    // This defaults to BIOS-function mode, so only the case that sets 0 leaves it.
    int biosFunction = 1;
  } cases[] = {
      {"absent", "", 1, 0x33, 5, true},
      {"outside BIOS-function mode", "", 1, -1, -1, false, 0},
      {"one absent", "[Special_Function]\nBiosFan12Hyst=68\n", 1, 0x33, 5, true},
      {"present", "[Special_Function]\nBiosFan12Hyst=68\nBiosFan34Hyst=4\n", 1, 68, 4, false},
      {"read failed", "", 0, -1, -1, true},
      {"the user table's", "[Special_Function]\nUserBiosMode_0x96=0\nAPFan12Hyst=51\nAPFan34Hyst=5\n", 1, -1, -1,
       true},
  };
  // One library double serves every case and is reset in each, so the call count covers only that
  // case's capture.
  VelmoraDoubleState* s = UseLibrary();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteIni(c.ini);
    OpenByBiosFunction = c.biosFunction;
    VelmoraDoubleReset(s);
    // An answering read reports 0x33 for fans 1 and 2 and 5 for fans 3 and 4. These are the values
    // expected in the file when a read is stored.
    VelmoraDoubleReply& r = VelmoraDoubleScript(s, "GetFanHysteresis", kAnyKey, c.answer);
    r.Out[0] = 0x33;
    r.Out[1] = 5;
    TSettingsFile ini;
    MainForm->CaptureBiosHysteresis(ini);
    // The capture makes exactly one library call when it reads, and none otherwise.
    EXPECT_EQ(c.read ? 1 : 0, s->CallCount);
    EXPECT_EQ(c.h12, TSettingsFile().Int("Special_Function", "BiosFan12Hyst", -1));
    EXPECT_EQ(c.h34, TSettingsFile().Int("Special_Function", "BiosFan34Hyst", -1));
  }
}

// A start whose hysteresis read failed: the BIOS table reads once more and, with no answer again,
// sends none rather than its defaults in place of the BIOS's. The user table is not concerned.
TEST_F(ChipTableTest, BiosTableSendsNoHysteresisWhileTheBiosOnesIsUnknown) {
  // Two reads are scripted per case: one for the start's capture and one for the table's own read.
  const struct {
    const char* what;
    std::string ini;
    int startRead, tableRead;  // answers of the start's and the table's read; -1: no read
    int chip12;                // what the chip holds, read with 5 for fans 3 and 4
    int sent12, sent34;        // SetFanHysteresis; -1: not sent
    int stored12;              // BiosFan12Hyst afterwards; -1: absent
  } cases[] = {
      {"read failing twice", "", 0, 0, 0x33, -1, -1, -1},
      {"read failing, then answering", "", 0, 1, 0x33, 0x33, 5, 0x33},
      {"keys present", "[Special_Function]\nBiosFan12Hyst=17\nBiosFan34Hyst=5\n", -1, -1, 0x33, 17, 5, 17},
      {"read answering the user table's", "[Special_Function]\nUserBiosMode_0x96=0\nAPFan12Hyst=51\nAPFan34Hyst=5\n", 1,
       -1, 51, 68, 4, -1},
      {"user table, read failing", "[Special_Function]\nBiosMode=0\n", 0, -1, 0x33, 17, 1, -1},
  };
  VelmoraDoubleState* s = UseLibrary();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteIni(c.ini);
    VelmoraDoubleReset(s);
    // This scripts the next GetFanHysteresis reply. The chip value comes from the case, and fans 3
    // and 4 always read 5.
    auto answer = [&](int result) {
      VelmoraDoubleReply& r = VelmoraDoubleScript(s, "GetFanHysteresis", kAnyKey, result);
      r.Out[0] = c.chip12;
      r.Out[1] = 5;
    };
    // The inner block ends the TSettingsFile's lifetime before ApplyChipFanTable runs.
    answer(c.startRead);
    {
      TSettingsFile ini;
      MainForm->CaptureBiosHysteresis(ini);
    }
    answer(c.tableRead);
    MainForm->ApplyChipFanTable();
    const std::vector<std::string> names = CallNames(s);
    // Adding the two comparisons counts the expected reads. For example, "read failing twice"
    // expects 2 and "keys present" expects 0.
    EXPECT_EQ((c.startRead != -1) + (c.tableRead != -1), std::count(names.begin(), names.end(), "GetFanHysteresis"));
    auto sent = std::find(names.begin(), names.end(), "SetFanHysteresis");
    // This stops the case before indexing when a send was expected and did not happen, or the
    // other way round.
    ASSERT_EQ(c.sent12 != -1, sent != names.end());
    if (sent != names.end()) {
      const VelmoraDoubleCall& call = s->Calls[sent - names.begin()];
      EXPECT_EQ(c.sent12, call.Arg[0]);
      EXPECT_EQ(c.sent34, call.Arg[1]);
    }
    // Whatever happens to the hysteresis, the three table uploads still go out.
    EXPECT_EQ(3, std::count(names.begin(), names.end(), "SetBiosFanAndTemperValue"));
    EXPECT_EQ(c.stored12, TSettingsFile().Int("Special_Function", "BiosFan12Hyst", -1));
  }
}

TEST_F(ChipTableTest, ToggleGoesFromAnyBiosModeToUserAndBack) {
  WriteIni("[Special_Function]\nBiosMode=5\n");
  // Mode 5 is set both in memory and in the file, to show that any non-zero BIOS mode toggles to
  // the user table.
  BiosMode = 5;
  VelmoraDoubleState* s = UseLibrary();
  MainForm->BiosModePictClick(MainForm->BiosModePict);
  EXPECT_EQ(0, BiosMode);
  EXPECT_EQ("User Mode", std::string(MainForm->BiosModeLabel->Caption().c_str()));
  EXPECT_EQ(0, TSettingsFile().Int("Special_Function", "BiosMode", -1));
  // The user table reaches the chip: no expected speeds.
  std::vector<std::string> names = CallNames(s);
  EXPECT_EQ(names.end(), std::find(names.begin(), names.end(), "SetLPCFanExpectSpeed"));
  EXPECT_NE(names.end(), std::find(names.begin(), names.end(), "SetBiosFanAndTemperValue"));

  VelmoraDoubleReset(s);
  // The second click goes to mode 1, not back to 5, so the earlier BIOS mode is not remembered.
  MainForm->BiosModePictClick(MainForm->BiosModePict);
  EXPECT_EQ(1, BiosMode);
  EXPECT_EQ("Bios Mode", std::string(MainForm->BiosModeLabel->Caption().c_str()));
  names = CallNames(s);
  EXPECT_NE(names.end(), std::find(names.begin(), names.end(), "SetLPCFanExpectSpeed"));
  // The BIOS table runs itself: no fan mode afterwards.
  EXPECT_EQ(names.end(), std::find(names.begin(), names.end(), "SetLPCFanSpeedMode"));
}

}  // namespace
