// The Smart switch, the modes start-up gives the fans, and both fan detections, against the
// library double.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "FanDrive.h"
#include "FanUnits.h"
#include "MainFormFixture.h"

namespace {

// Each recorded call as "Name a1 a2 ..." (integer arguments; pointers are left out).
std::vector<std::string> CallTexts(const VelmoraDoubleState* s) {
  std::vector<std::string> texts;
  for (int i = 0; i < s->CallCount; ++i) {
    const VelmoraDoubleCall& c = s->Calls[i];
    std::string text = c.Name;
    bool pointers = std::string(c.Name).rfind("Get", 0) == 0 || std::string(c.Name).rfind("Reset", 0) == 0;
    for (int a = 0; a < c.Argc && !(pointers && a > 0); ++a) text += " " + std::to_string(c.Arg[a]);
    texts.push_back(text);
  }
  return texts;
}

std::string ReadIni() {
  std::ifstream in(IniPath.c_str(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

int IniInt(const char* section, const char* key, int fallback = -1) {
  return TSettingsFile().Int(section, key, fallback);
}

class FanModesTest : public MainFormFixture {
protected:
  void SetUp() override {
    MainFormFixture::SetUp();
    SmartFirstCall = false;
    PWMFanControl = 1;
  }
  void TearDown() override {
    SmartFirstCall = true;
    MainFormFixture::TearDown();
  }
  // Every fan's table: boundaries 60, 50, 40, 30 and sections 100, 85, 70, 60, 50 %.
  static void UseTables() {
    for (int k = 0; k < 3; ++k) {
      _FAN_SPEED& f = DefaultSetting.Channel[k].Fan;
      const int temps[4] = {60, 50, 40, 30}, percents[5] = {100, 85, 70, 60, 50};
      std::copy(temps, temps + 4, f.CurveTemp);
      std::copy(percents, percents + 5, f.CurvePercent);
    }
  }
  void ShowFans(bool f1, bool f2, bool f3) {
    MainForm->Page3Fan1NameLabel->SetVisible(f1);
    MainForm->Page3Fan2NameLabel->SetVisible(f2);
    MainForm->Page3Fan3NameLabel->SetVisible(f3);
  }
};

using Calls = std::vector<std::string>;

TEST_F(FanModesTest, SmartDrivesFanOneAndTheEnabledFans) {
  const struct {
    bool checked;
    uint16_t enable;
    bool first;
    Calls calls;
  } cases[] = {
      {true, 0, false,
       {"SetLPCFanSpeedMode 1 1", "SetLPCTemperatureThreshold 1 60 50 40 30",
        "SetLPCFanSpeedSectionValue 1 100 85 70 60 50"}},
      {true, 4 | 1, false,
       {"SetLPCFanSpeedMode 1 1", "SetLPCFanSpeedMode 3 1", "SetLPCTemperatureThreshold 1 60 50 40 30",
        "SetLPCTemperatureThreshold 3 60 50 40 30", "SetLPCFanSpeedSectionValue 1 100 85 70 60 50",
        "SetLPCFanSpeedSectionValue 3 100 85 70 60 50"}},
      // Cleared: manual full speed (mode 4, then the library's full speed), which holds.
      {false, 0, false, {"SetLPCFanSpeedMode 1 4", "SetLPCFanSpeed 1"}},
      {false, 4 | 2, false,
       {"SetLPCFanSpeedMode 1 4", "SetLPCFanSpeed 1", "SetLPCFanSpeedMode 2 4", "SetLPCFanSpeed 2"}},
      // The first call reads the enable keys and the unit, then uploads again, sections first.
      {true, 0, true,
       {"SetLPCFanSpeedMode 1 0", "SetLPCTemperatureThreshold 1 60 50 40 30",
        "SetLPCFanSpeedSectionValue 1 100 85 70 60 50", "SetLPCFanSpeedSectionValue 1 100 85 70 60 50",
        "SetLPCTemperatureThreshold 1 60 50 40 30"}},
      {false, 0, true,
       {"SetLPCFanSpeedMode 1 4", "SetLPCFanSpeed 1", "SetLPCFanSpeedSectionValue 1 100 85 70 60 50",
        "SetLPCTemperatureThreshold 1 60 50 40 30"}},
  };
  VelmoraDoubleState* s = UseLibrary();
  for (const auto& c : cases) {
    // The opposite of the box in the file, so that the click has something to store.
    WriteIni(std::string("[Fan_Enable]\nFan1=1\nFan2=0\nFan3=0\n[Fan_ControlMode]\nPWMFanControl=0\n") +
             "[Temperature]\nSmart=" + (c.checked ? "0" : "1") + "\n");
    VelmoraDoubleReset(s);
    FanEnableBits = c.enable;
    SmartFirstCall = c.first;
    PWMFanControl = 1;
    UseTables();
    MainForm->Smart->SetChecked(c.checked);
    MainForm->SmartClick(MainForm->Smart);
    EXPECT_EQ(c.calls, CallTexts(s)) << c.checked << " " << c.enable << " " << c.first;
    EXPECT_EQ(c.checked ? 1 : 0, IniInt("Temperature", "Smart"));
    EXPECT_FALSE(SmartFirstCall);
    EXPECT_EQ(!c.checked, fandrive::Fans[0].Held);
  }
}

TEST_F(FanModesTest, SmartInBiosFunctionModeOnlyChecksAndHidesTheBox) {
  VelmoraDoubleState* s = UseLibrary();
  OpenByBiosFunction = 1;
  SmartFirstCall = true;
  MainForm->Smart->Show();
  MainForm->SmartClick(MainForm->Smart);
  EXPECT_TRUE(MainForm->Smart->Checked());
  EXPECT_FALSE(MainForm->Smart->Visible());
  EXPECT_TRUE(SmartFirstCall);
  EXPECT_EQ(0, s->CallCount);
  MainForm->Smart->Show();
}

TEST_F(FanModesTest, FanModesFollowSmartAndTheTablesUnit) {
  const struct {
    bool smart;
    int pwm;
    int biosFunction;
    const char* userMode;  // UserBiosMode_0x96
    Calls calls;
  } cases[] = {
      {true, 0, 0, "", {"SetLPCFanSpeedMode 1 0", "SetLPCFanSpeedMode 2 0", "SetLPCFanSpeedMode 3 4", "SetLPCFanSpeed 3"}},
      {true, 1, 0, "", {"SetLPCFanSpeedMode 1 1", "SetLPCFanSpeedMode 2 1", "SetLPCFanSpeedMode 3 4", "SetLPCFanSpeed 3"}},
      {false, 1, 0, "",
       {"SetLPCFanSpeedMode 1 4", "SetLPCFanSpeed 1", "SetLPCFanSpeedMode 2 4", "SetLPCFanSpeed 2",
        "SetLPCFanSpeedMode 3 4", "SetLPCFanSpeed 3"}},
      // The user table's own unit per fan, whatever Smart and PWMFanControl say.
      {false, 1, 1, "4", {"SetLPCFanSpeedMode 1 0", "SetLPCFanSpeedMode 2 1", "SetLPCFanSpeedMode 3 4", "SetLPCFanSpeed 3"}},
      {true, 0, 1, "21", {"SetLPCFanSpeedMode 1 1", "SetLPCFanSpeedMode 2 1", "SetLPCFanSpeedMode 3 4", "SetLPCFanSpeed 3"}},
  };
  VelmoraDoubleState* s = UseLibrary();
  ShowFans(true, true, false);
  for (const auto& c : cases) {
    WriteIni(std::string("[Special_Function]\nUserBiosMode_0x96=") + c.userMode + "\n");
    VelmoraDoubleReset(s);
    MainForm->Smart->SetChecked(c.smart);
    PWMFanControl = c.pwm;
    OpenByBiosFunction = c.biosFunction;
    MainForm->ApplyFanSpeedModes();
    EXPECT_EQ(c.calls, CallTexts(s)) << c.smart << " " << c.pwm << " " << c.biosFunction;
  }
  // The BIOS table runs itself.
  VelmoraDoubleReset(s);
  BiosMode = 1;
  MainForm->ApplyFanSpeedModes();
  EXPECT_EQ(0, s->CallCount);
}

TEST_F(FanModesTest, PercentagesFromRpmSkipAFanWithoutAHundredth) {
  MaxFanRpm[0] = 4000;
  MaxFanRpm[1] = 99;
  DefaultSetting.Channel[0].Fan.CurveRpm[1] = 2500;
  DefaultSetting.Channel[0].Fan.CurveRpm[4] = 9000;
  DefaultSetting.Channel[1].Fan.CurveRpm[1] = 50;
  DefaultSetting.Channel[1].Fan.CurvePercent[1] = 77;
  MainForm->RecalcFanSpeedPercentages();
  EXPECT_EQ(62, DefaultSetting.Channel[0].Fan.CurvePercent[1]);
  EXPECT_EQ(100, DefaultSetting.Channel[0].Fan.CurvePercent[4]);
  EXPECT_EQ(62, IniInt("Temperature1_Mode", "FanSpeedPercentage2"));
  EXPECT_EQ(77, DefaultSetting.Channel[1].Fan.CurvePercent[1]);
  EXPECT_EQ(-1, IniInt("Temperature2_Mode", "FanSpeedPercentage2"));
}

// ---- Periodic detection

struct PeriodicCase {
  const char* what;
  int stored;    // fan 2's MaxFanSpeedValue
  int measured;  // what the library measures for fan 2
  int result;    // of ResetFanMaxCountNoFullSpeed
  int count, rpm, enabled;  // afterwards; rpm -1 = untouched
};

TEST_F(FanModesTest, PeriodicDetectionNoticesOnlyFansAppearingOrGoing) {
  const PeriodicCase cases[] = {
      {"appears", 1023, 500, 1, 500, 3000, 1},
      {"drifts", 500, 520, 1, 500, -1, -1},
      {"still absent", 1023, 1023, 1, 1023, -1, -1},
      {"goes", 500, 1023, 1, 1023, 0, 0},
      {"measurement failed", 1023, 500, 0, 1023, -1, -1},
  };
  VelmoraDoubleState* s = UseLibrary();
  for (const PeriodicCase& c : cases) {
    WriteIni("[Temperature2_Mode]\nMaxFanSpeedValue=" + std::to_string(c.stored) + "\n");
    VelmoraDoubleReset(s);
    VelmoraDoubleScript(s, "ResetFanMaxCountNoFullSpeed", kAnyKey, c.result).Out[1] = c.measured;
    MaxFanRpm[1] = -1;
    MainForm->FanDetect(2);
    EXPECT_EQ(c.count, IniInt("Temperature2_Mode", "MaxFanSpeedValue")) << c.what;
    EXPECT_EQ(c.rpm, MaxFanRpm[1]) << c.what;
    EXPECT_EQ(c.enabled, IniInt("Fan_Enable", "Fan2")) << c.what;
    EXPECT_EQ(c.enabled, IniInt("Fan_Enable", "Fan2Visible")) << c.what;
    EXPECT_EQ(-1, IniInt("Fan_Enable", "Fan1")) << c.what;
  }
  EXPECT_EQ("ResetFanMaxCountNoFullSpeed 2", CallTexts(s).at(0));
}

TEST_F(FanModesTest, PeriodicDetectionWithoutAMeasurementChangesNoFan) {
  const std::string ini = "[Temperature1_Mode]\nMaxFanSpeedValue=1023\n[Temperature3_Mode]\nMaxFanSpeedValue=1023\n";
  WriteIni(ini);
  MainForm->FanDetect(5);  // no library
  EXPECT_EQ(ini, ReadIni());
  UseLibrary("double_no_detect");
  MainForm->FanDetect(5);
  EXPECT_EQ(ini, ReadIni());
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(FanModesTest, ChipWithItsOwnRulesShowsFanThreeWithoutDrivingIt) {
  IcId = 0x1001;
  WriteIni("[Temperature3_Mode]\nMaxFanSpeedValue=1023\n");
  VelmoraDoubleState* s = UseLibrary();
  VelmoraDoubleScript(s, "ResetFanMaxCountNoFullSpeed", kAnyKey, 1).Out[2] = 750;
  MainForm->FanDetect(4);
  EXPECT_EQ(2000, MaxFanRpm[2]);
  EXPECT_EQ(0, IniInt("Fan_Enable", "Fan3"));
  EXPECT_EQ(1, IniInt("Fan_Enable", "Fan3Visible"));
}

TEST_F(FanModesTest, DetectionOutsideBiosFunctionModeLeavesTheAlarmBoxesAlone) {
  WriteIni("[Case_Open]\nCaseOpenDisplay=1\n[Fan_ControlMode]\nPCBeepEnable=1\n");
  MainForm->Smart->Show();
  UseLibrary();
  MainForm->FanDetect(7);
  EXPECT_EQ(1, IniInt("Case_Open", "CaseOpenDisplay"));
  EXPECT_EQ(1, IniInt("Fan_ControlMode", "PCBeepEnable"));
  EXPECT_TRUE(MainForm->Smart->Visible());
}

// ---- Fan Renew

TEST_F(FanModesTest, FanRenewMeasuresEveryFanAndRewritesTheRpmTable) {
  WriteIni("[Temperature2_Mode]\nFanSpeedPercentage3=75\n");
  VelmoraDoubleState* s = UseLibrary();
  VelmoraDoubleReply& r = VelmoraDoubleScript(s, "ResetFanMaxCount", kAnyKey, 1);
  r.Out[0] = 1023;
  r.Out[1] = 250;
  r.Out[2] = 100;
  MainForm->FanDetectButtonClick(MainForm->FanDetectButton);
  EXPECT_EQ(0, MaxFanRpm[0]);
  EXPECT_EQ(6000, MaxFanRpm[1]);
  EXPECT_EQ(9999, MaxFanRpm[2]);
  EXPECT_EQ(6000, NowSetting.Channel[1].Fan.MaxRpm);
  const int rpm2[5] = {6000, 5100, 4500, 3600, 3000};
  for (int j = 0; j < 5; ++j)
    EXPECT_EQ(rpm2[j], IniInt("Temperature2_Mode", ("FanSpeedRPM" + std::to_string(j + 1)).c_str())) << j;
  EXPECT_EQ(250, IniInt("Temperature2_Mode", "MaxFanSpeedValue"));
  EXPECT_EQ(0, IniInt("Fan_Enable", "Fan1"));
  EXPECT_EQ(0, IniInt("Fan_Enable", "Fan1Visible"));
  EXPECT_EQ(1, IniInt("Fan_Enable", "Fan3"));
  EXPECT_EQ(0, IniInt("Temperature1_Mode", "FanSpeedRPM2"));
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(FanModesTest, FanRenewInUserModeTakesTheUserSectionsInTheirUnit) {
  // Fan 1 in speed unit: 32 is half speed; fan 2 in duty unit: 255 is full.
  WriteIni("[Special_Function]\nUserBiosMode_0x96=4\n[Temperature1_Mode]\nUserFanSpeed2=32\nUserFanSpeed5=255\n"
           "[Temperature2_Mode]\nUserFanSpeed2=255\n");
  BiosMode = 1;
  VelmoraDoubleState* s = UseLibrary();
  VelmoraDoubleReply& r = VelmoraDoubleScript(s, "ResetFanMaxCount", kAnyKey, 1);
  r.Out[0] = r.Out[1] = 500;
  r.Out[2] = 1023;
  MainForm->FanDetectButtonClick(MainForm->FanDetectButton);
  EXPECT_EQ(1500, IniInt("Temperature1_Mode", "FanSpeedRPM2"));
  EXPECT_EQ(0, IniInt("Temperature1_Mode", "FanSpeedRPM5"));
  EXPECT_EQ(3000, IniInt("Temperature2_Mode", "FanSpeedRPM2"));
}

// In BIOS-function mode the measurement leaves the chip's table behind: a failed one puts it back,
// and the file stays as the start left it, byte for byte.
TEST_F(FanModesTest, FailedFanRenewInBiosFunctionModePutsTheChipTableBack) {
  WriteIni("[Special_Function]\nOpenByBiosFunction=1\nBiosMode=1\n[Temperature1_Mode]\nMaxFanSpeedValue=500\n");
  OpenByBiosFunction = 1;
  BiosMode = 1;
  VelmoraDoubleState* s = UseLibrary();
  MainForm->ApplyChipFanTable();  // as the start does
  const std::string ini = ReadIni();
  VelmoraDoubleReset(s);
  VelmoraDoubleScript(s, "ResetFanMaxCount", kAnyKey, 0);
  MainForm->FanDetectButtonClick(MainForm->FanDetectButton);
  EXPECT_EQ(ini, ReadIni());
  EXPECT_EQ(1u, Boxes().size());
  const Calls names = CallNames(s);
  EXPECT_EQ(1, std::count(names.begin(), names.end(), "SetFanMode"));
  EXPECT_EQ(3, std::count(names.begin(), names.end(), "SetBiosFanAndTemperValue"));
  EXPECT_LT(std::find(names.begin(), names.end(), "ResetFanMaxCount"), std::find(names.begin(), names.end(), "SetFanMode"));
}

TEST_F(FanModesTest, FailedFanRenewKeepsTheSettingsAndSaysSo) {
  const std::string ini =
      "[Temperature1_Mode]\nMaxFanSpeedValue=500\nFanSpeedRPM1=3000\n[Fan_Enable]\nFan1=1\nFan1Visible=1\n";
  const struct {
    const char* what;
    const char* library;  // nullptr: none
    int result;
  } cases[] = {{"no library", nullptr, 1}, {"export missing", "double_no_detect", 1}, {"failed", "", 0}};
  for (const auto& c : cases) {
    WriteIni(ini);
    Boxes().clear();
    MaxFanRpm[0] = 3000;
    VelmoraDoubleState* s = nullptr;
    if (c.library) {
      s = UseLibrary(c.library);
      VelmoraDoubleScript(s, "ResetFanMaxCount", kAnyKey, c.result).Out[0] = 1023;
    }
    MainForm->FanDetectButtonClick(MainForm->FanDetectButton);
    EXPECT_EQ(ini, ReadIni()) << c.what;
    EXPECT_EQ(3000, MaxFanRpm[0]) << c.what;
    EXPECT_EQ(1u, Boxes().size()) << c.what;
    // The fan modes are applied again all the same.
    if (s) {
      Calls calls = CallTexts(s);
      EXPECT_NE(calls.end(), std::find_if(calls.begin(), calls.end(), [](const std::string& t) {
                  return t.rfind("SetLPCFanSpeedMode 1 ", 0) == 0;
                })) << c.what;
    }
  }
}

}  // namespace

namespace {

// The stop-RPM step would clear the manual bit of fan 1 (low section 40) or stop it (28 C under
// a lowest boundary of 30 with section 0); a fan held by hand is left alone until Smart is set.
TEST_F(FanModesTest, FullSpeedFromSmartHoldsAgainstTheStopRpmStep) {
  VelmoraDoubleState* s = UseLibrary();
  MainForm->Fan1TempFourthSaperateValueLabel->SetCaption(" 30");
  MainForm->NowGPULabel->SetCaption(" 28");
  MainForm->Smart->SetChecked(false);
  MainForm->SmartClick(MainForm->Smart);
  for (const char* lowest : {" 40", "  0"}) {
    VelmoraDoubleReset(s);
    MainForm->Fan1SpeedFivethSectionValueLabel->SetCaption(lowest);
    MainForm->UpdateStopRpmMode(1);
    EXPECT_EQ(0, s->CallCount) << lowest;
  }
  MainForm->Smart->SetChecked(true);
  MainForm->SmartClick(MainForm->Smart);
  VelmoraDoubleReset(s);
  MainForm->UpdateStopRpmMode(1);
  EXPECT_EQ(std::vector<std::string>{"EnableStopRPMModeCount"}, CallNames(s));

  // A change of table starts the stop-RPM hysteresis afresh.
  OpenByBiosFunction = 1;
  MainForm->BiosModePictClick(MainForm->BiosModePict);
  for (int state : StopRpmState) EXPECT_EQ(0, state);
}

}  // namespace

namespace {

// The calls that set a fan's mode, speed or table, as text.
Calls FanSettingCalls(const VelmoraDoubleState* s) {
  static const std::set<std::string> kNames = {"SetLPCFanSpeedMode", "SetLPCFanSpeed", "SetLPCFanExpectSpeed",
                                               "SetLPCTemperatureThreshold", "SetLPCFanSpeedSectionValue",
                                               "EnableStopRPMModeCount", "DisableStopRPMModeCount"};
  Calls out;
  for (const std::string& t : CallTexts(s))
    if (kNames.count(t.substr(0, t.find(' ')))) out.push_back(t);
  return out;
}

int Count(const VelmoraDoubleState* s, const char* name) {
  int n = 0;
  for (int i = 0; i < s->CallCount && i < VelmoraDoubleState::kCallCapacity; ++i)
    if (std::string(s->Calls[i].Name) == name) ++n;
  return n;
}

class FanResendTest : public FanModesTest {
protected:
  void SetUp() override {
    FanModesTest::SetUp();
    FanEnableBits = 7;
    UseTables();
  }
  void Poll() {
    MainForm->StampTimerTimer(MainForm->StampTimer);
    MainForm->StampTimer->SetEnabled(false);
  }
};

// A step the chip refused is not forgotten: the next poll sends that fan's whole setting (the
// mode, then its table in that mode's unit, or its held speed), and keeps sending it until the
// chip takes it; then the polls send nothing more.
TEST_F(FanResendTest, ARefusedStepSendsTheFansWholeSettingAgainAtTheNextPoll) {
  const struct {
    const char* what;
    bool smart;
    const char* refused;
    int fan;
    Calls resent;
  } cases[] = {
      {"mode change", true, "SetLPCFanSpeedMode", 1,
       {"SetLPCFanSpeedMode 1 1", "SetLPCTemperatureThreshold 1 60 50 40 30",
        "SetLPCFanSpeedSectionValue 1 100 85 70 60 50"}},
      {"table upload", true, "SetLPCFanSpeedSectionValue", 3,
       {"SetLPCFanSpeedMode 3 1", "SetLPCTemperatureThreshold 3 60 50 40 30",
        "SetLPCFanSpeedSectionValue 3 100 85 70 60 50"}},
      {"full speed", false, "SetLPCFanSpeed", 2, {"SetLPCFanSpeedMode 2 4", "SetLPCFanSpeed 2"}},
  };
  VelmoraDoubleState* s = UseLibrary();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (fandrive::FanDrive& d : fandrive::Fans) d = fandrive::FanDrive{};
    VelmoraDoubleReset(s);
    VelmoraDoubleScript(s, c.refused, c.fan, 0);
    MainForm->Smart->SetChecked(c.smart);
    MainForm->SmartClick(MainForm->Smart);
    EXPECT_TRUE(fandrive::Fans[c.fan - 1].Lost);
    if (std::string(c.refused) == "SetLPCFanSpeedMode") {
      // Its table would be written in the unit the refused mode left: it waits for the mode.
      Calls sent = FanSettingCalls(s);
      EXPECT_EQ(sent.end(), std::find(sent.begin(), sent.end(), c.resent[1]));
    }

    // Still refused: sent again, and noted again.
    VelmoraDoubleReset(s);
    VelmoraDoubleScript(s, c.refused, c.fan, 0);
    Poll();
    Calls first = FanSettingCalls(s);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(c.resent[0], first[0]);
    EXPECT_TRUE(fandrive::Fans[c.fan - 1].Lost);

    VelmoraDoubleReset(s);
    Poll();
    EXPECT_EQ(c.resent, FanSettingCalls(s));
    EXPECT_FALSE(fandrive::Fans[c.fan - 1].Lost);
    VelmoraDoubleReset(s);
    Poll();
    EXPECT_EQ(Calls{}, FanSettingCalls(s));
  }
}

// BIOS-function mode: a lost step of a fan on the chip's table sends the table again, then the
// fans held in the setting dialog get their speed back; a lost hold sends only that hold.
TEST_F(FanResendTest, InBiosFunctionModeTheTableGoesAgainThenTheHoldsAsTheyStand) {
  const struct {
    const char* what;
    int lostFan;
    bool tableSent;
  } cases[] = {{"table fan lost", 1, true}, {"held fan lost", 2, false}};
  VelmoraDoubleState* s = UseLibrary();
  OpenByBiosFunction = 1;
  BiosMode = 0;
  WriteIni("[Special_Function]\nBiosMode=0\nUserBiosMode_0x96=21\n");
  ShowFans(true, true, true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (fandrive::FanDrive& d : fandrive::Fans) d = fandrive::FanDrive{};
    NowSetting.Channel[1].Fan.MaxRpm = 3000;
    fandrive::Hold(2, 40);
    fandrive::Fans[c.lostFan - 1].Lost = true;
    VelmoraDoubleReset(s);
    VelmoraDoubleScript(s, "GetFanMode", kAnyKey, 1).Out[0] = 0x15;
    Poll();
    const std::vector<std::string> names = CallNames(s);
    EXPECT_EQ(c.tableSent ? 3 : 0, std::count(names.begin(), names.end(), "SetBiosFanAndTemperValue"));
    // Fan 2's last word is its hold: mode 4, then 40 % as a duty.
    Calls fan2;
    for (const std::string& t : FanSettingCalls(s))
      if (t.find(" 2") == t.find(' ')) fan2.push_back(t);
    ASSERT_GE(fan2.size(), 2u);
    EXPECT_EQ("SetLPCFanSpeedMode 2 4", fan2[fan2.size() - 2]);
    EXPECT_EQ("SetLPCFanExpectSpeed 2 102", fan2.back());
    EXPECT_TRUE(fandrive::Fans[1].Held);
    EXPECT_EQ(40, fandrive::Fans[1].HeldPercent);
    for (const fandrive::FanDrive& d : fandrive::Fans) EXPECT_FALSE(d.Lost);
  }
}

// A table re-sent by the poll and taken: page 3 and the held table show what the file now
// holds, not the table the chip refused.
TEST_F(FanResendTest, InBiosFunctionModeATableResentAndTakenIsWhatPageThreeShows) {
  VelmoraDoubleState* s = UseLibrary();
  OpenByBiosFunction = BiosMode = 1;
  WriteIni("[Special_Function]\nBiosMode=1\nUserBiosMode_0x96=21\nBiosFanMode_0x96=21\nBiosFan12Hyst=68\n"
           "BiosFan34Hyst=4\n[Temperature2_Mode]\nFanSpeedPercentage1=50\nFanSpeedPercentage2=40\n"
           "FanSpeedPercentage3=30\nFanSpeedPercentage4=20\nFanSpeedPercentage5=10\nTemperatureThr1=70\n"
           "TemperatureThr2=65\nTemperatureThr3=55\nTemperatureThr4=45\n");
  ShowFans(true, true, true);
  MainForm->LoadFanSettings();
  MainForm->LoadFanTempThresholds();
  VelmoraDoubleScript(s, "SetBiosFanAndTemperValue", 2, 0);
  MainForm->ApplyChipFanTable();
  ASSERT_TRUE(fandrive::Fans[1].Lost);
  ASSERT_EQ(50, IniInt("Temperature2_Mode", "FanSpeedPercentage1"));

  VelmoraDoubleReset(s);
  Poll();
  ASSERT_EQ(3, Count(s, "SetBiosFanAndTemperValue"));
  const _FAN_SPEED& fan2 = DefaultSetting.Channel[1].Fan;
  const TLabel* const sections[5] = {MainForm->Fan2SpeedFirstSectionValueLabel, MainForm->Fan2SpeedSecondSectionValueLabel,
                                     MainForm->Fan2SpeedThirdSectionValueLabel, MainForm->Fan2SpeedFourthSectionValueLabel,
                                     MainForm->Fan2SpeedFivethSectionValueLabel};
  const int taken[5] = {100, 80, 69, 60, 49};
  for (int j = 0; j < 5; ++j) {
    SCOPED_TRACE(j + 1);
    EXPECT_EQ(taken[j], IniInt("Temperature2_Mode", ("FanSpeedPercentage" + std::to_string(j + 1)).c_str()));
    EXPECT_EQ(taken[j], fan2.CurvePercent[j]);
    EXPECT_EQ(std::to_string(taken[j]), sections[j]->Caption().Trim().str());
  }
  const TLabel* const boundaries[4] = {MainForm->Fan2TempFirstSaperateValueLabel, MainForm->Fan2TempSecondSaperateValueLabel,
                                       MainForm->Fan2TempThirdSaperateValueLabel, MainForm->Fan2TempFourthSaperateValueLabel};
  const int bounds[4] = {60, 50, 40, 30};
  for (int j = 0; j < 4; ++j) {
    EXPECT_EQ(bounds[j], fan2.CurveTemp[j]);
    EXPECT_EQ(std::to_string(bounds[j]), boundaries[j]->Caption().Trim().str());
  }
}

// A chip that keeps refusing is asked again after 1, 2, 4 ... polls, at most a minute apart
// (60 polls of a second, 6 of ten seconds), and the user is told once, at the third refusal.
TEST_F(FanResendTest, ResendsTheChipKeepsRefusingAreSpacedOutAndToldOnce) {
  const struct {
    int interval;
    std::vector<int> resentAt;
  } cases[] = {{1, {1, 2, 4, 8, 16, 32, 64, 124}}, {10, {1, 2, 4, 8, 14, 20, 26, 32, 38, 44, 50, 56, 62, 68, 74, 80,
                                                          86, 92, 98, 104, 110, 116, 122}}};
  VelmoraDoubleState* s = UseLibrary();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.interval);
    DefaultSetting.StampInterval = c.interval;
    fandrive::Backoff = fandrive::ResendBackoff{};
    for (fandrive::FanDrive& d : fandrive::Fans) d = fandrive::FanDrive{};
    DefaultSetting.Channel[0].Fan.Name = "CPUFAN";
    VelmoraDoubleReset(s);
    VelmoraDoubleScript(s, "SetLPCFanSpeedMode", 1, 0);
    MainForm->Smart->SetChecked(true);
    MainForm->SmartClick(MainForm->Smart);
    Boxes().clear();
    std::vector<int> resentAt;
    size_t boxesAfterThird = 0;
    for (int poll = 1; poll <= 125; ++poll) {
      const int before = Count(s, "SetLPCFanSpeedMode");
      Poll();
      if (Count(s, "SetLPCFanSpeedMode") > before) resentAt.push_back(poll);
      if (poll == 4) boxesAfterThird = Boxes().size();
    }
    EXPECT_EQ(c.resentAt, resentAt);
    EXPECT_EQ(1u, boxesAfterThird);
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_NE(std::string::npos, Boxes()[0].find("keeps refusing the settings of CPUFAN")) << Boxes()[0];

    // Taken at last: nothing more is sent, and a later loss is sent again at the next poll.
    s->CallCount = 0;
    VelmoraDoubleScript(s, "SetLPCFanSpeedMode", 1, 1);
    for (int poll = 0; poll < 60; ++poll) Poll();
    EXPECT_FALSE(fandrive::Fans[0].Lost);
    fandrive::Fans[0].Lost = true;
    const int before = Count(s, "SetLPCFanSpeedMode");
    Poll();
    EXPECT_EQ(before + 1, Count(s, "SetLPCFanSpeedMode"));
    EXPECT_EQ(1u, Boxes().size());
  }
  DefaultSetting.StampInterval = 0;
}

// The stop-RPM step's refusal may leave the fan in manual mode in its table's unit: the fan gets
// its mode and table back, and the step starts afresh.
TEST_F(FanResendTest, ARefusedStopRpmStepGivesTheFanItsModeAndTableBack) {
  VelmoraDoubleState* s = UseLibrary();
  PWMFanControl = 0;
  MainForm->Smart->SetChecked(true);
  MainForm->SmartClick(MainForm->Smart);
  MainForm->Fan1TempFourthSaperateValueLabel->SetCaption(" 30");
  MainForm->Fan1SpeedFivethSectionValueLabel->SetCaption("  0");
  MainForm->NowGPULabel->SetCaption(" 28");
  VelmoraDoubleReset(s);
  VelmoraDoubleScript(s, "EnableStopRPMModeCount", 1, 0);
  MainForm->UpdateStopRpmMode(1);
  EXPECT_TRUE(fandrive::Fans[0].Lost);
  VelmoraDoubleReset(s);
  MainForm->ResendLostFanSettings();
  EXPECT_EQ((Calls{"SetLPCFanSpeedMode 1 0", "SetLPCTemperatureThreshold 1 60 50 40 30",
                   "SetLPCFanSpeedSectionValue 1 100 85 70 60 50"}),
            FanSettingCalls(s));
  EXPECT_EQ(0, StopRpmState[0]);
  EXPECT_FALSE(fandrive::Fans[0].Lost);
}

}  // namespace
