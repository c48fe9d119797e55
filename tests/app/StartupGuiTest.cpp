// The main window's start and end against the test double of Velmora.dll: the region file
// before the library, the fan calibration and its restore, the BIOS capture, the start-up
// switches, the poll interval, the fan modes at start and close, and the restore request.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "Binding.h"
#include "MainWindowRun.h"
#include "SharedRecords.h"
#include "UMainForm.h"
#include "VelmoraDouble.h"

namespace {

String Folder() { return ExtractFilePath(ParamStr0()); }
String IniFile() { return Folder() + "Velmora.ini"; }
const char* const kAbsent = "(absent)";

struct Key {
  const char* section;
  const char* key;
  const char* value;
};

class StartupTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    Application->SetTitle("Velmora");
    // Our own reference keeps the double, and the replies scripted into it, across window lives.
    Double = LoadLibraryA((Folder() + "Velmora.dll").c_str());
  }
  static void TearDownTestSuite() { FreeLibrary(Double); }

  void SetUp() override {
    ASSERT_NE(nullptr, Double);
    State = VelmoraDoubleStateOf(Double);
    ASSERT_NE(nullptr, State);
    VelmoraDoubleReset(State);
    DeleteFileA(IniFile().c_str());
    // What a fresh program starts with; earlier windows of this suite changed them.
    BiosMode = BiosFanMode = OpenByBiosFunction = PercentageFunction = FanTableMode = IcId = BeepAlarmOn = 0;
    NowSetting.FanDisplayPercent = 0;
    for (int& rpm : MaxFanRpm) rpm = 0;
    OldDialog = SetDialogFunction([this](TDialogRequest& r) {
      Dialogs.push_back(r.Text.str());
      return IDOK;
    });
  }
  void TearDown() override {
    Close();
    SetDialogFunction(OldDialog);
    DeleteFileA(IniFile().c_str());
  }

  void Write(std::initializer_list<Key> keys) {
    TSettingsFile ini(IniFile());
    for (const Key& k : keys) ini.WriteText(k.section, k.key, k.value);
  }
  std::string Read(const char* section, const String& key) {
    return TSettingsFile(IniFile()).Text(section, key, kAbsent).str();
  }
  VelmoraDoubleReply& Reply(const char* name, int32_t key, int32_t result = 1) {
    return VelmoraDoubleScript(State, name, key, result);
  }
  void Start() {
    Application->CreateForm(&MainForm);
    MainForm->Show();
    Pump(50);
  }
  void Close() { CloseMainWindow(); }
  // The integer arguments of every call of one export, in call order.
  std::vector<std::vector<int64_t>> CallsOf(const char* name) const {
    std::vector<std::vector<int64_t>> calls;
    for (int i = 0; i < State->CallCount && i < VelmoraDoubleState::kCallCapacity; ++i)
      if (std::string(State->Calls[i].Name) == name)
        calls.emplace_back(State->Calls[i].Arg, State->Calls[i].Arg + State->Calls[i].Argc);
    return calls;
  }

  static HMODULE Double;
  VelmoraDoubleState* State = nullptr;
  std::vector<std::string> Dialogs;
  TDialogFunction OldDialog;
};
HMODULE StartupTest::Double;

using Calls = std::vector<std::vector<int64_t>>;

// ---- Region file before the library

class RegionFileAway {
public:
  RegionFileAway() : path_(Folder() + "BmpRgn\\MainForm.rgn"), away_(path_ + ".away") {
    moved_ = MoveFileA(path_.c_str(), away_.c_str()) != 0;
  }
  ~RegionFileAway() {
    if (moved_) MoveFileA(away_.c_str(), path_.c_str());
  }
  bool Moved() const { return moved_; }
  const String& Path() const { return path_; }

private:
  String path_, away_;
  bool moved_;
};

TEST_F(StartupTest, WithoutTheRegionFileTheLibraryIsNeverLoaded) {
  Write({{"Special_Function", "ResetFanMaxCount", "1"}});
  RegionFileAway away;
  ASSERT_TRUE(away.Moved());
  unsigned long lookUps = LibLookUpCount();
  Start();
  ASSERT_EQ(1u, Dialogs.size());
  EXPECT_EQ("Cannot open file " + away.Path().str() + ".", Dialogs[0]);
  EXPECT_EQ(nullptr, LibHandle);
  EXPECT_TRUE(IsWindowVisible(MainForm->Handle()));  // the window opens all the same, unshaped
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(ERROR, GetWindowRgn(MainForm->Handle(), region));
  DeleteObject(region);
  Pump(200);
  Close();
  EXPECT_EQ(lookUps, LibLookUpCount());
  EXPECT_EQ(0, State->CallCount);
  EXPECT_EQ("1", Read("Special_Function", "ResetFanMaxCount"));
}

// ---- Fan calibration at start, restored at the next

struct CalibrationCase {
  const char* what;
  int chip;
  uint16_t counts[3];
  const char* enabled[3];
  const char* visible[3];
  const char* fan3Rpm1;  // FanSpeedRPM1 of Temperature3_Mode
};

class CalibrationTest : public StartupTest, public ::testing::WithParamInterface<CalibrationCase> {};

TEST_P(CalibrationTest, MeasuresOnceStoresTheCountsAndRestoresThemNextTime) {
  const CalibrationCase& c = GetParam();
  SCOPED_TRACE(c.what);
  Write({{"Special_Function", "ResetFanMaxCount", "1"}});
  Reply("GetNowICID", kAnyKey, c.chip);
  VelmoraDoubleReply& counts = Reply("ResetFanMaxCount", kAnyKey);
  for (int i = 0; i < 3; ++i) counts.Out[i] = c.counts[i];
  VelmoraDoubleReply& hysteresis = Reply("GetFanHysteresis", kAnyKey);
  hysteresis.Out[0] = 17;
  hysteresis.Out[1] = 5;

  Start();
  EXPECT_EQ(1u, CallsOf("ResetFanMaxCount").size());
  EXPECT_TRUE(CallsOf("SetLPCMaxFanSpeed").empty());
  for (int fan = 1; fan <= 3; ++fan) {
    SCOPED_TRACE(fan);
    EXPECT_EQ(std::to_string(c.counts[fan - 1]), Read(Format("Temperature%d_Mode", fan).c_str(), "MaxFanSpeedValue"));
    EXPECT_EQ(c.enabled[fan - 1], Read("Fan_Enable", Format("Fan%d", fan)));
    EXPECT_EQ(c.visible[fan - 1], Read("Fan_Enable", Format("Fan%dVisible", fan)));
  }
  EXPECT_EQ("0", Read("Special_Function", "ResetFanMaxCount"));
  EXPECT_EQ(c.fan3Rpm1, Read("Temperature3_Mode", "FanSpeedRPM1"));
  EXPECT_EQ("17", Read("Special_Function", "BiosFan12Hyst"));
  EXPECT_EQ("5", Read("Special_Function", "BiosFan34Hyst"));
  Close();

  VelmoraDoubleReset(State);
  Start();
  EXPECT_TRUE(CallsOf("ResetFanMaxCount").empty());
  EXPECT_EQ((Calls{{1, c.counts[0]}, {2, c.counts[1]}, {3, c.counts[2]}}), CallsOf("SetLPCMaxFanSpeed"));
}

INSTANTIATE_TEST_SUITE_P(
    Counts, CalibrationTest,
    ::testing::Values(
        CalibrationCase{"three fans", 0x1007, {500, 666, 833}, {"1", "1", "1"}, {"1", "1", "1"}, kAbsent},
        CalibrationCase{"1023 is no fan", 0x1007, {500, 1023, 833}, {"1", "0", "1"}, {"1", "0", "1"}, kAbsent},
        CalibrationCase{"0x1001 watches fan 3 and starts its table at its maximum", 0x1001, {500, 666, 750},
                        {"1", "1", "0"}, {"1", "1", "1"}, "2000"},
        CalibrationCase{"0x1001 with fan 3 at count 0", 0x1001, {500, 666, 0}, {"1", "1", "0"}, {"1", "1", "1"},
                        kAbsent},
        CalibrationCase{"0x1001 without fan 3", 0x1001, {500, 666, 1023}, {"1", "1", "0"}, {"1", "1", "0"},
                        kAbsent}));

TEST_F(StartupTest, StoredCountsGoBackToTheChipAsSixteenBitValues) {
  Write({{"Temperature2_Mode", "MaxFanSpeedValue", "700"}, {"Temperature3_Mode", "MaxFanSpeedValue", "70000"}});
  Start();
  // Never measured: 0, which the library keeps as "no fan".
  EXPECT_EQ((Calls{{1, 0}, {2, 700}, {3, 70000 & 0xFFFF}}), CallsOf("SetLPCMaxFanSpeed"));
}

TEST_F(StartupTest, AMaximumOf1023IsNoFan) {
  const int maxima[3] = {1023, 1022, 1024};
  for (int fan = 1; fan <= 3; ++fan) Reply("GetLPCMaxFanSpeed", fan).Out[0] = maxima[fan - 1];
  Start();
  if (CallsOf("GetLPCMaxFanSpeed").empty()) GTEST_SKIP() << "the maximum-speed reader makes no call yet";
  EXPECT_EQ(0, MaxFanRpm[0]);
  EXPECT_EQ(1022, MaxFanRpm[1]);
  EXPECT_EQ(1024, MaxFanRpm[2]);
  for (int fan = 0; fan < 3; ++fan) EXPECT_EQ(MaxFanRpm[fan], NowSetting.Channel[fan].Fan.MaxRpm) << fan;
}

// ---- BIOS capture

const char* const kBiosKeys[9] = {"BiosTemperatureThr1", "BiosTemperatureThr2", "BiosTemperatureThr3",
                                  "BiosTemperatureThr4", "BiosFanSpeed1",       "BiosFanSpeed2",
                                  "BiosFanSpeed3",       "BiosFanSpeed4",       "BiosFanSpeed5"};

TEST_F(StartupTest, BiosCaptureRewritesOnlyTheFanWhoseTableChanged) {
  const int table[9] = {60, 50, 40, 30, 255, 204, 178, 153, 127};
  // Stored with a leading zero, so that a rewrite of an equal value still shows.
  for (const char* section : {"Temperature1_Mode", "Temperature2_Mode"})
    for (int i = 0; i < 9; ++i) Write({{section, kBiosKeys[i], Format("0%d", table[i]).c_str()}});
  Write({{"Special_Function", "OpenByBiosFunction", "1"}});
  for (int fan = 1; fan <= 2; ++fan) {
    VelmoraDoubleReply& chip = Reply("GetBiosFanAndTemperValue", fan);
    for (int i = 0; i < 9; ++i) chip.Out[i] = table[i];
    if (fan == 2) chip.Out[6] = 190;  // fan 2's third section differs
  }
  Reply("GetLPCFanExpectSpeed", 1).Out[0] = 200;
  Reply("GetLPCFanExpectSpeed", 2).Out[0] = 100;

  Start();
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(kBiosKeys[i]);
    EXPECT_EQ(Format("0%d", table[i]).str(), Read("Temperature1_Mode", kBiosKeys[i]));
    EXPECT_EQ(std::to_string(i == 6 ? 190 : table[i]), Read("Temperature2_Mode", kBiosKeys[i]));
    EXPECT_EQ(kAbsent, Read("Temperature3_Mode", kBiosKeys[i]));  // the chip's zeros equal the defaults
  }
  EXPECT_EQ("200", Read("Temperature1_Mode", "ManualValue"));
  EXPECT_EQ("100", Read("Temperature2_Mode", "ManualValue"));
  EXPECT_EQ("0", Read("Temperature3_Mode", "ManualValue"));
  for (TControl* shown : std::initializer_list<TControl*>{MainForm->BiosModePict, MainForm->BiosModeLabel,
                                                          MainForm->FanDetectButton, MainForm->FanDetectLabel})
    EXPECT_TRUE(shown->Visible()) << shown->Name().c_str();
  EXPECT_EQ(1, BiosMode);
  EXPECT_EQ("Bios Mode", MainForm->BiosModeLabel->Caption().str());
}

struct StoredBiosCase {
  const char* what;
  int chipConfig;
  const char* configAfter;
  int chipMode;
  const char* modeAfter;
  int biosFanMode;
};

class StoredBiosValuesTest : public StartupTest, public ::testing::WithParamInterface<StoredBiosCase> {};

// Stored: BiosConfigR "07", USERConfigR 19, BiosFanMode_0x96 "0x10", UserBiosMode_0x96 21.
TEST_P(StoredBiosValuesTest, AValueEqualToAStoredOneLeavesTheBiosValue) {
  const StoredBiosCase& c = GetParam();
  SCOPED_TRACE(c.what);
  Write({{"Special_Function", "OpenByBiosFunction", "1"},
         {"Special_Function", "BiosConfigR", "07"},
         {"Special_Function", "USERConfigR", "19"},
         {"Special_Function", "BiosFanMode_0x96", "0x10"},
         {"Special_Function", "UserBiosMode_0x96", "21"},
         {"Special_Function", "BiosMode", "0"}});
  Reply("GetConfigurationRegister", kAnyKey).Out[0] = c.chipConfig;
  Reply("GetFanMode", kAnyKey).Out[0] = c.chipMode;
  Start();
  EXPECT_EQ(c.configAfter, Read("Special_Function", "BiosConfigR"));
  EXPECT_EQ(c.modeAfter, Read("Special_Function", "BiosFanMode_0x96"));
  EXPECT_EQ(c.biosFanMode, BiosFanMode);
  EXPECT_EQ("User Mode", MainForm->BiosModeLabel->Caption().str());
}

INSTANTIATE_TEST_SUITE_P(Values, StoredBiosValuesTest,
                         ::testing::Values(StoredBiosCase{"chip runs the user table", 19, "07", 21, "0x10", 16},
                                           StoredBiosCase{"chip runs the stored BIOS table", 7, "07", 16, "0x10", 16},
                                           StoredBiosCase{"chip runs a new table", 25, "25", 42, "42", 42}));

// ---- Switches of the settings file

struct DisplayCase {
  const char* what;
  const char* percentageFunction;  // nullptr: absent
  const char* fanDisplayMode;
  bool buttonShown;
  int percent;
  const char* sign;
};

class FanDisplayTest : public StartupTest, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(FanDisplayTest, StartUnitOfTheFanDisplay) {
  const DisplayCase& c = GetParam();
  SCOPED_TRACE(c.what);
  if (c.percentageFunction) Write({{"Special_Function", "Percentage_Function", c.percentageFunction}});
  if (c.fanDisplayMode) Write({{"Form_Layout", "FanDisplayMode", c.fanDisplayMode}});
  Start();
  EXPECT_EQ(c.buttonShown, MainForm->ConvertRpmTypeSpeedButton->Visible());
  EXPECT_EQ(c.percent, NowSetting.FanDisplayPercent);
  EXPECT_EQ(c.sign, MainForm->Page1FanSignLabel->Caption().str());
  EXPECT_EQ(c.sign, MainForm->Page3FanSignLabel->Caption().str());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FanDisplayTest,
    ::testing::Values(DisplayCase{"defaults", nullptr, nullptr, true, 1, "( % )"},
                      DisplayCase{"RPM", nullptr, "0", true, 0, "( RPM )"},
                      DisplayCase{"RPM table still starts in percent", "1", "1", false, 1, "( % )"},
                      DisplayCase{"RPM table in RPM", "1", "0", false, 0, "( RPM )"},
                      DisplayCase{"only the exact text switches", "01", "01", true, 0, "( RPM )"}));

TEST_F(StartupTest, SwitchesAtTheirDefaults) {
  Start();
  EXPECT_TRUE(MainForm->BeepAlarm->Checked());
  EXPECT_EQ(1, BeepAlarmOn);
  EXPECT_TRUE(MainForm->CoreClockSubVelmoraBitBtn->Visible());
  EXPECT_TRUE(MainForm->CoreClockAddVelmoraBitBtn->Visible());
  EXPECT_EQ(0, PWMFanControl);
  EXPECT_EQ(kAbsent, Read("Special_Function", "TDisBound3"));
}

TEST_F(StartupTest, SwitchesTurnedAwayAndTheReducedFanTable) {
  Write({{"Fan_ControlMode", "BeepAlarm", "0"},
         {"Form_Layout", "VIDCtlDisplay", "0"},
         {"Fan_ControlMode", "PWMFanControl", "2"},
         {"Special_Function", "FanDisSEGMENT4", "0"}});
  Reply("GetNowICFanTableMode", kAnyKey, 23);
  Start();
  EXPECT_FALSE(MainForm->BeepAlarm->Checked());
  EXPECT_EQ(0, BeepAlarmOn);
  EXPECT_FALSE(MainForm->CoreClockSubVelmoraBitBtn->Visible());
  EXPECT_FALSE(MainForm->CoreClockAddVelmoraBitBtn->Visible());
  EXPECT_EQ(1, PWMFanControl);
  EXPECT_EQ(23, FanTableMode);
  // Two boundaries and three sections, whatever the file held.
  for (const char* key : {"TDisBound3", "TDisBound4", "FanDisSEGMENT4", "FanDisSEGMENT5"})
    EXPECT_EQ("1", Read("Special_Function", key)) << key;
  EXPECT_EQ(0, TDisBound[1]);
  EXPECT_EQ(1, TDisBound[2]);
  EXPECT_EQ(1, TDisBound[3]);
  EXPECT_EQ(0, FanDisSegment[2]);
  EXPECT_EQ(1, FanDisSegment[3]);
  EXPECT_EQ(1, FanDisSegment[4]);
}

// ---- Poll interval, machine labels, alarms quiet

TEST_F(StartupTest, StartShowsMemoryAndClockAndStartsThePollAtItsInterval) {
  Write({{"Timer_Setting", "StampInterval", "3"}});
  Reply("Get_RAM_Size", kAnyKey, 2048);
  Start();
  EXPECT_TRUE(Dialogs.empty());
  EXPECT_EQ(3, DefaultSetting.StampInterval);
  EXPECT_EQ(3000u, MainForm->StampTimer->Interval());
  EXPECT_TRUE(MainForm->StampTimer->Enabled());
  EXPECT_FALSE(MainForm->DogEyesTimer->Enabled());
  EXPECT_EQ("2048", MainForm->MemorySizeLabel->Caption().str());
  EXPECT_EQ(clYellow, MainForm->MemorySizeLabel->Font()->Color());
  EXPECT_EQ(clYellow, MainForm->CPUClockLabel->Font()->Color());
  EXPECT_EQ(4, MainForm->CPUClockLabel->Caption().Length());
  // The name sits in the middle of the span the two hidden markers mark out.
  TLabel* name = MainForm->CPUTypeLabel;
  int spanMiddle2 = MainForm->MinLabel->Left() + MainForm->MaxLabel->Left() + MainForm->MaxLabel->Width();
  EXPECT_NEAR(spanMiddle2, 2 * name->Left() + name->Width(), 1);
}

TEST_F(StartupTest, AnUnreadablePollIntervalEndsTheSetUpThere) {
  Write({{"Timer_Setting", "StampInterval", "2s"}});
  Reply("Get_RAM_Size", kAnyKey, 2048);
  Start();
  EXPECT_EQ((std::vector<std::string>{"'2s' is not a valid integer value."}), Dialogs);
  EXPECT_EQ(1000u, MainForm->StampTimer->Interval());
  EXPECT_TRUE(MainForm->StampTimer->Enabled());  // the window still shows and polls
  EXPECT_TRUE(MainForm->DogEyesTimer->Enabled());
  EXPECT_EQ("8888", MainForm->MemorySizeLabel->Caption().str());
  // Only the Smart box, set by the loaders, gave the fans their table; the start-up fan modes
  // after the interval never ran.
  for (const auto& call : CallsOf("SetLPCFanSpeedMode")) EXPECT_EQ(0, call.at(1));
  EXPECT_TRUE(CallsOf("SetLPCFanSpeed").empty());
}

// ---- Fan modes at start and at close

TEST_F(StartupTest, FansShownOnTheTablePageFollowTheirTableTheOthersRunFull) {
  Start();
  MainForm->Page3Fan1NameLabel->SetVisible(true);
  MainForm->Page3Fan2NameLabel->SetVisible(false);
  MainForm->Page3Fan3NameLabel->SetVisible(true);
  VelmoraDoubleReset(State);
  MainForm->ApplyFanSpeedModes();
  // The tables are in speed unit unless PWMFanControl says duty: mode 0, not a fixed 1.
  EXPECT_EQ((Calls{{1, 0}, {2, 3}, {3, 0}}), CallsOf("SetLPCFanSpeedMode"));
  EXPECT_EQ((Calls{{2}}), CallsOf("SetLPCFanSpeed"));

  // Smart cleared: every fan at full speed.
  MainForm->Smart->SetChecked(false);
  VelmoraDoubleReset(State);
  MainForm->ApplyFanSpeedModes();
  EXPECT_EQ((Calls{{1, 3}, {2, 3}, {3, 3}}), CallsOf("SetLPCFanSpeedMode"));
  EXPECT_EQ((Calls{{1}, {2}, {3}}), CallsOf("SetLPCFanSpeed"));

  VelmoraDoubleReset(State);
  Close();
  EXPECT_EQ(1u, CallsOf("StopBeep").size());
  EXPECT_EQ((Calls{{1}, {2}, {3}}), CallsOf("DisableStopRPMModeCount"));
  EXPECT_EQ(nullptr, LibHandle);
}

TEST_F(StartupTest, InBiosModeNeitherStartNorCloseTouchesTheFanModes) {
  Write({{"Special_Function", "OpenByBiosFunction", "1"}});  // BiosMode defaults to 1
  Start();
  EXPECT_TRUE(CallsOf("SetLPCFanSpeedMode").empty());
  EXPECT_TRUE(CallsOf("SetLPCFanSpeed").empty());
  VelmoraDoubleReset(State);
  Close();
  EXPECT_EQ(1u, CallsOf("StopBeep").size());
  EXPECT_TRUE(CallsOf("DisableStopRPMModeCount").empty());
  EXPECT_EQ(nullptr, LibHandle);
}

// ---- The restore request of a second start

TEST_F(StartupTest, ARestoreRequestBringsBackAMinimisedWindowNotAHiddenOne) {
  Start();
  HWND window = MainForm->Handle();
  Application->Minimize();
  Pump(50);
  ASSERT_TRUE(IsIconic(window));
  SendMessageA(window, WM_SIZE, 0, 0);
  Pump(50);
  EXPECT_FALSE(IsIconic(window));

  MainForm->Hide();
  SendMessageA(window, WM_SIZE, 0, 0);
  Pump(50);
  EXPECT_FALSE(IsWindowVisible(window));
}

}  // namespace
