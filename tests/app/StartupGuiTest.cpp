// The main window's start and end against the test double of Velmora.dll: the region file
// before the library, the fan calibration and its restore, the BIOS capture, the start-up
// switches, the poll interval, the fan modes at start and close, and the restore request.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "Binding.h"
#include "LabelFit.h"
#include "MainWindowRun.h"
#include "SharedRecords.h"
#include "UMainForm.h"
#include "VelmoraDouble.h"
#include "support/DamagedClip.h"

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

// Moves a skin file of the program folder aside for one test.
class FileAway {
public:
  explicit FileAway(const char* relative) : path_(Folder() + relative), away_(path_ + ".away") {
    moved_ = MoveFileA(path_.c_str(), away_.c_str()) != 0;
  }
  ~FileAway() {
    DeleteFileA(path_.c_str());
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
  FileAway away("BmpRgn\\MainForm.rgn");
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

// A region file that would hide the window: the window stays rectangular and the start goes on.
class HidingRegionTest : public StartupTest, public ::testing::WithParamInterface<RECT> {};

TEST_P(HidingRegionTest, LeavesTheWindowRectangularAndTheMonitorStarts) {
  FileAway away("BmpRgn\\MainForm.rgn");
  ASSERT_TRUE(away.Moved());
  RGNDATAHEADER header{sizeof header, RDH_RECTANGLES, 0, 0, GetParam()};
  std::ofstream(away.Path().c_str(), std::ios::binary).write(reinterpret_cast<const char*>(&header), sizeof header);
  Start();
  EXPECT_TRUE(Dialogs.empty()) << Dialogs.front();
  EXPECT_NE(nullptr, LibHandle);
  EXPECT_TRUE(IsWindowVisible(MainForm->Handle()));
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(ERROR, GetWindowRgn(MainForm->Handle(), region));
  DeleteObject(region);
}

// No rectangles within the window's bounds, and bounds at the ends of the int range.
INSTANTIATE_TEST_SUITE_P(Files, HidingRegionTest,
                         ::testing::Values(RECT{0, 0, 878, 470}, RECT{LONG_MIN, LONG_MIN, LONG_MAX, LONG_MAX}));

// ---- Fan animation

struct AviCase {
  const char* what;
  std::function<damagedclip::Bytes(const damagedclip::Bytes& shipped)> content;  // empty: no file
};

std::function<damagedclip::Bytes(const damagedclip::Bytes&)> Text(const char* text) {
  return [text](const damagedclip::Bytes&) { return damagedclip::Bytes(text, text + strlen(text)); };
}

class BrokenAnimationTest : public StartupTest, public ::testing::WithParamInterface<AviCase> {};

TEST_P(BrokenAnimationTest, LeavesTheAnimationBlankAndTheMonitorStarts) {
  SCOPED_TRACE(GetParam().what);
  const damagedclip::Bytes shipped = damagedclip::Read((Folder() + "AVI\\NormalFan.avi").str());
  FileAway away("AVI\\NormalFan.avi");
  ASSERT_TRUE(away.Moved());
  if (GetParam().content) damagedclip::Write(away.Path().str(), GetParam().content(shipped));
  Reply("Get_RAM_Size", kAnyKey, 2048);
  Start();
  EXPECT_EQ((std::vector<std::string>{"Cannot open AVI " + away.Path().str() + "."}), Dialogs);
  ASSERT_NE(nullptr, MainForm);
  EXPECT_TRUE(IsWindowVisible(MainForm->Handle()));
  EXPECT_NE(nullptr, LibHandle);
  EXPECT_EQ("2048", MainForm->MemorySizeLabel->Caption().str());
  EXPECT_TRUE(MainForm->StampTimer->Enabled());
  for (TAnimate* fan : {MainForm->Fan1Animate, MainForm->Fan2Animate, MainForm->Fan3Animate})
    EXPECT_TRUE(fan->FileName().IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenAnimationTest,
                         ::testing::Values(AviCase{"missing", nullptr}, AviCase{"garbage", Text("not a clip at all")},
                                           AviCase{"header without frames", Text("RIFFxxxxAVI LIST")},
                                           AviCase{"frame count past the file", [](const damagedclip::Bytes& b) {
                                                     return damagedclip::WithFrames(b, 0x40000001);
                                                   }}));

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

std::string FileBytes(const String& path) {
  std::ifstream f(path.c_str(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// A measurement that did not happen must not turn into "no fan" everywhere: the file keeps its
// counts and the request, and the chip gets the stored counts for this run.
TEST_F(StartupTest, AFailedCalibrationLeavesTheSettingsFileAsItWasAndRunsAgainNextStart) {
  const Key stored[] = {{"Special_Function", "ResetFanMaxCount", "1"}, {"Temperature1_Mode", "MaxFanSpeedValue", "500"},
                        {"Temperature2_Mode", "MaxFanSpeedValue", "666"}, {"Temperature3_Mode", "MaxFanSpeedValue", "1023"},
                        {"Fan_Enable", "Fan3", "0"}, {"Fan_Enable", "Fan3Visible", "0"},
                        // What the alarm and Smart boxes write back as every start checks them.
                        {"Fan_ControlMode", "BeepAlarm", "1"}, {"Temperature", "Smart", "1"}};
  const Calls restored = {{1, 500}, {2, 666}, {3, 1023}};
  for (const Key& k : stored) Write({k});
  const std::string before = FileBytes(IniFile());

  // The export answers 0, at this start and the next.
  Reply("ResetFanMaxCount", kAnyKey, 0).Out[0] = 1023;
  Start();
  EXPECT_EQ(1u, CallsOf("ResetFanMaxCount").size());
  EXPECT_EQ(restored, CallsOf("SetLPCMaxFanSpeed"));
  EXPECT_EQ(before, FileBytes(IniFile()));
  Close();
  VelmoraDoubleReset(State);
  Reply("ResetFanMaxCount", kAnyKey, 0);
  Start();
  EXPECT_EQ(1u, CallsOf("ResetFanMaxCount").size());
  EXPECT_EQ(before, FileBytes(IniFile()));

  // A library without the export.
  HMODULE running = LibHandle;
  HMODULE lacking = LoadLibraryExA(VELMORA_DOUBLE_DIR "double_no_calibration\\Velmora.dll", nullptr,
                                   LOAD_WITH_ALTERED_SEARCH_PATH);
  ASSERT_NE(nullptr, lacking);
  VelmoraDoubleState* lackingState = VelmoraDoubleStateOf(lacking);
  VelmoraDoubleReset(lackingState);
  LibHandle = lacking;
  {
    TSettingsFile ini;
    MainForm->CalibrateFans(ini);
  }
  LibHandle = running;
  EXPECT_EQ(before, FileBytes(IniFile()));
  EXPECT_EQ(3, lackingState->CallCount);  // the three stored counts, nothing else
  FreeLibrary(lacking);
}

// Only counts a calibration reports (1..1499, the no-fan mark 1023 among them) go back to the
// chip; any other stored value counts as never measured: 0, which the library keeps as "no fan".
TEST_F(StartupTest, StoredCountsGoBackToTheChipOnlyWhenACalibrationCouldHaveStoredThem) {
  const struct {
    const char* stored;
    int given;
  } cases[] = {{"1", 1},       {"700", 700}, {"1023", 1023}, {"1499", 1499}, {"0", 0},          {"1500", 0},
               {"4095", 0},    {"65535", 0}, {"70000", 0},   {"66036", 0},   {"-1023", 0}};
  Write({{"Temperature2_Mode", "MaxFanSpeedValue", "700"}});
  Start();
  EXPECT_EQ((Calls{{1, 0}, {2, 700}, {3, 0}}), CallsOf("SetLPCMaxFanSpeed"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Write({{"Temperature2_Mode", "MaxFanSpeedValue", c.stored}});
    VelmoraDoubleReset(State);
    TSettingsFile ini;
    MainForm->RestoreFanMaxCounts(ini);
    EXPECT_EQ((Calls{{1, 0}, {2, c.given}, {3, 0}}), CallsOf("SetLPCMaxFanSpeed"));
  }
}

TEST_F(StartupTest, AMaximumOf1023IsNoFan) {
  const int maxima[3] = {1023, 1022, 1024};
  for (int fan = 1; fan <= 3; ++fan) Reply("GetLPCMaxFanSpeed", fan).Out[0] = maxima[fan - 1];
  Start();
  ASSERT_EQ(3u, CallsOf("GetLPCMaxFanSpeed").size());
  EXPECT_EQ(0, MaxFanRpm[0]);
  EXPECT_EQ(1022, MaxFanRpm[1]);
  EXPECT_EQ(1024, MaxFanRpm[2]);
  for (int fan = 0; fan < 3; ++fan) EXPECT_EQ(MaxFanRpm[fan], NowSetting.Channel[fan].Fan.MaxRpm) << fan;
}

// A read that failed left nothing to take: the maximum is the stored count's, which the start
// has just given the chip.
TEST_F(StartupTest, AMaximumThatCannotBeReadIsTheStoredCounts) {
  Write({{"Special_Function", "ResetFanMaxCount", "0"}, {"Temperature1_Mode", "MaxFanSpeedValue", "500"}});
  Reply("GetLPCMaxFanSpeed", 1, 0).Out[0] = 777;
  Reply("GetLPCMaxFanSpeed", 2).Out[0] = 2250;
  Start();
  ASSERT_EQ(3u, CallsOf("GetLPCMaxFanSpeed").size());
  EXPECT_EQ(3000, MaxFanRpm[0]);
  EXPECT_EQ(2250, MaxFanRpm[1]);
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

// A BIOS-function start that does not measure the fans still reads the BIOS hysteresis while the
// file lacks it (the measuring start's read may have failed); once stored it is not read again.
TEST_F(StartupTest, BiosHysteresisIsReadAtAStartWhoseFileLacksIt) {
  Write({{"Special_Function", "OpenByBiosFunction", "1"}});
  VelmoraDoubleReply& hysteresis = Reply("GetFanHysteresis", kAnyKey);
  hysteresis.Out[0] = 17;
  hysteresis.Out[1] = 5;
  Start();
  EXPECT_TRUE(CallsOf("ResetFanMaxCount").empty());
  EXPECT_EQ(1u, CallsOf("GetFanHysteresis").size());
  EXPECT_EQ("17", Read("Special_Function", "BiosFan12Hyst"));
  EXPECT_EQ("5", Read("Special_Function", "BiosFan34Hyst"));
  Close();

  VelmoraDoubleReset(State);
  Start();
  EXPECT_TRUE(CallsOf("GetFanHysteresis").empty());
}

// A BIOS read that answered 0 left nothing worth keeping: its key keeps what it held.
TEST_F(StartupTest, FailedBiosReadsLeaveTheirKeysAsTheyWere) {
  Write({{"Special_Function", "ResetFanMaxCount", "1"}});
  const Key stored[] = {{"Special_Function", "OpenByBiosFunction", "1"},
                        {"Special_Function", "BiosConfigR", "7"},
                        {"Special_Function", "BiosFanMode_0x96", "16"},
                        {"Special_Function", "UserBiosMode_0x96", "21"},
                        {"Special_Function", "BiosFan12Hyst", "17"},
                        {"Special_Function", "BiosFan34Hyst", "5"},
                        {"Temperature1_Mode", "ManualValue", "200"},
                        {"Temperature1_Mode", "BiosTemperatureThr1", "45"},
                        {"Temperature1_Mode", "BiosFanSpeed1", "99"}};
  for (const Key& k : stored) Write({k});
  VelmoraDoubleReply& counts = Reply("ResetFanMaxCount", kAnyKey);
  for (int i = 0; i < 3; ++i) counts.Out[i] = 500;
  for (const char* failing : {"GetConfigurationRegister", "GetFanMode", "GetFanHysteresis"}) Reply(failing, kAnyKey, 0);
  Reply("GetLPCFanExpectSpeed", 1, 0);
  Reply("GetBiosFanAndTemperValue", 1, 0);
  Start();
  ASSERT_EQ(1u, CallsOf("GetFanHysteresis").size());
  ASSERT_FALSE(CallsOf("GetBiosFanAndTemperValue").empty());
  for (const Key& k : stored) EXPECT_EQ(k.value, Read(k.section, k.key)) << k.key;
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
  bool speedEditable;  // the speed labels are yellow and a double click opens their editor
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

  // One rule for colour and double click; where the labels cannot be edited, the button that
  // switches to the unit they can be edited in is there.
  MainForm->Notebook->SetPageIndex(2);
  Pump(20);
  TLabel* label = MainForm->Fan1SpeedThirdSectionValueLabel;
  ASSERT_NE(clBackground, MainForm->Page3Fan1NameLabel->Font()->Color());
  EXPECT_EQ(c.speedEditable, label->Font()->Color() == clYellow);
  label->OnDblClick(label);
  EXPECT_EQ(c.speedEditable, MainForm->Fan1SpeedThirdSectionValueEdit->Visible());
  EXPECT_TRUE(c.speedEditable || MainForm->ConvertRpmTypeSpeedButton->Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FanDisplayTest,
    ::testing::Values(DisplayCase{"defaults", nullptr, nullptr, true, 1, "( % )", true},
                      DisplayCase{"RPM", nullptr, "0", true, 0, "( RPM )", false},
                      DisplayCase{"RPM table still starts in percent", "1", "1", false, 1, "( % )", true},
                      DisplayCase{"RPM table in RPM", "1", "0", false, 0, "( RPM )", true},
                      DisplayCase{"only the exact text switches", "01", "01", true, 0, "( RPM )", false}));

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

struct TimerCase {
  const char* what;
  Key key;
  unsigned pollMs, messageMs;
  bool reported;
};

class BadTimerValueTest : public StartupTest, public ::testing::WithParamInterface<TimerCase> {};

// One bad value neither stops a timer nor cuts the rest of the start-up short.
TEST_P(BadTimerValueTest, TimersKeepRunningAndTheStartUpCompletes) {
  const TimerCase& c = GetParam();
  SCOPED_TRACE(c.what);
  Write({c.key});
  Reply("Get_RAM_Size", kAnyKey, 2048);
  Start();
  if (c.reported) {
    ASSERT_EQ(1u, Dialogs.size());
    EXPECT_EQ("'" + std::string(c.key.value) + "' is not a valid integer value for StampInterval in [Timer_Setting] of " +
                  IniFile().str() + "; the readings are taken every 1 s.",
              Dialogs[0]);
  } else {
    EXPECT_TRUE(Dialogs.empty());
  }
  EXPECT_EQ(c.pollMs, MainForm->StampTimer->Interval());
  EXPECT_TRUE(MainForm->StampTimer->Enabled());
  EXPECT_EQ(c.messageMs, MainForm->MsgChangeTimer->Interval());
  // What comes after the interval: machine labels, layout markers, fan modes, the first alarm evaluation.
  EXPECT_EQ("2048", MainForm->MemorySizeLabel->Caption().str());
  TColor marker = MainForm->Page3CPUNameLabel->Font()->Color();
  EXPECT_TRUE(marker == clLime || marker == clBackground) << marker;
  // Smart's table modes from the loaders, then the start-up modes.
  EXPECT_EQ(6u, CallsOf("SetLPCFanSpeedMode").size());
  EXPECT_FALSE(MainForm->DogEyesTimer->Enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Values, BadTimerValueTest,
    ::testing::Values(TimerCase{"not an integer", {"Timer_Setting", "StampInterval", "2s"}, 1000, 5000, true},
                      TimerCase{"zero seconds", {"Timer_Setting", "StampInterval", "0"}, 1000, 5000, false},
                      TimerCase{"negative seconds", {"Timer_Setting", "StampInterval", "-1"}, 1000, 5000, false},
                      TimerCase{"messages every 0 s", {"Scorll_Message", "Time", "0"}, 1000, 5000, false},
                      TimerCase{"messages every 2 s", {"Scorll_Message", "Time", "2"}, 1000, 2000, false},
                      // An hour at most: the seconds never wrap when they become milliseconds.
                      TimerCase{"poll every 1 s", {"Timer_Setting", "StampInterval", "1"}, 1000, 5000, false},
                      TimerCase{"poll every hour", {"Timer_Setting", "StampInterval", "3600"}, 3600000, 5000, false},
                      TimerCase{"poll above an hour", {"Timer_Setting", "StampInterval", "3601"}, 1000, 5000, true},
                      TimerCase{"poll wrapping to 0 ms", {"Timer_Setting", "StampInterval", "536870912"}, 1000, 5000,
                                true},
                      TimerCase{"poll wrapping to 704 ms", {"Timer_Setting", "StampInterval", "4294968"}, 1000, 5000,
                                true},
                      TimerCase{"messages every 1 s", {"Scorll_Message", "Time", "1"}, 1000, 1000, false},
                      TimerCase{"messages every hour", {"Scorll_Message", "Time", "3600"}, 1000, 3600000, false},
                      TimerCase{"messages above an hour", {"Scorll_Message", "Time", "3601"}, 1000, 5000, false},
                      TimerCase{"messages wrapping to 0 ms", {"Scorll_Message", "Time", "536870912"}, 1000, 5000,
                                false},
                      TimerCase{"messages wrapping to 704 ms", {"Scorll_Message", "Time", "4294968"}, 1000, 5000,
                                false}));

// Start-up writes (reduced table, calibration) to a file it may not change: one message, and
// everything else still starts.
TEST_F(StartupTest, AnUnwritableSettingsFileIsReportedOnceAndTheStartUpCompletes) {
  Write({{"Special_Function", "ResetFanMaxCount", "1"}});
  Reply("GetNowICFanTableMode", kAnyKey, 23);
  Reply("Get_RAM_Size", kAnyKey, 2048);
  // Held open for reading only: readers get in, writers do not (a read-only flag does not hold
  // for the superuser that runs the suites).
  HANDLE held = CreateFileA(IniFile().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, held);
  Start();
  CloseHandle(held);
  EXPECT_EQ((std::vector<std::string>{"Unable to write to " + IniFile().str()}), Dialogs);
  EXPECT_EQ(1u, CallsOf("ResetFanMaxCount").size());
  EXPECT_EQ("1", Read("Special_Function", "ResetFanMaxCount"));
  EXPECT_EQ("2048", MainForm->MemorySizeLabel->Caption().str());
  EXPECT_EQ(6u, CallsOf("SetLPCFanSpeedMode").size());
  EXPECT_TRUE(MainForm->StampTimer->Enabled());
}

// A file start-up has nothing to change in stays as it is: held unwritable it gives no message,
// and binary garbage, which the profile functions would rewrite into something else, is left alone.
struct UnchangedFileCase {
  const char* what;
  std::string content;
  bool held;  // open for reading only, so that no write gets in
};

std::string Garbage() {
  std::string bytes;
  uint32_t x = 12345;
  for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((x = x * 1103515245 + 12345) >> 16);
  return bytes;
}

class UnchangedSettingsFileTest : public StartupTest, public ::testing::WithParamInterface<UnchangedFileCase> {};

TEST_P(UnchangedSettingsFileTest, StartUpLeavesItByteForByteAndSaysNothing) {
  SCOPED_TRACE(GetParam().what);
  const std::string content = GetParam().content;
  std::ofstream(IniFile().c_str(), std::ios::binary) << content;
  HANDLE held = INVALID_HANDLE_VALUE;
  if (GetParam().held) {
    held = CreateFileA(IniFile().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
  }
  Start();
  EXPECT_NE(nullptr, LibHandle);
  EXPECT_TRUE(MainForm->BeepAlarm->Checked());
  EXPECT_TRUE(MainForm->Smart->Checked());
  Pump(1200);  // a poll too
  Close();
  if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
  EXPECT_TRUE(Dialogs.empty()) << Dialogs.front();
  std::ifstream in(IniFile().c_str(), std::ios::binary);
  EXPECT_TRUE(content == std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnchangedSettingsFileTest,
    ::testing::Values(
        UnchangedFileCase{"start-up's own switches, held", "[Fan_ControlMode]\r\nBeepAlarm=1\r\n[Temperature]\r\nSmart=1\r\n", true},
        UnchangedFileCase{"empty, held", "", true}, UnchangedFileCase{"binary garbage", Garbage(), false},
        UnchangedFileCase{"binary garbage, held", Garbage(), true}));

// ---- Machine figures and CPU name in their place of the skin

TEST_F(StartupTest, EveryDigitOfTheMemorySizeShowsInsideItsBox) {
  for (int mib : {2048, 24103, 123456}) {
    SCOPED_TRACE(mib);
    VelmoraDoubleReset(State);
    Reply("Get_RAM_Size", kAnyKey, mib);
    Start();
    TLabel* label = MainForm->MemorySizeLabel;
    EXPECT_EQ(std::to_string(mib), label->Caption().str());
    EXPECT_LE(CaptionWidth(label, label->Caption()), label->Width());
    EXPECT_EQ(159 + 48, label->Left() + label->Width());  // the skin's right edge
    if (mib < 10000) {
      EXPECT_EQ(-21, label->Font()->Height());  // what fits keeps the skin's font
    }
    Close();
  }
}

class CpuNameScope {
public:
  explicit CpuNameScope(const char* name) {
    RegOpenKeyExA(HKEY_LOCAL_MACHINE, kKey, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, &key_);
    DWORD size = sizeof old_;
    had_ = RegQueryValueExA(key_, "ProcessorNameString", nullptr, nullptr, reinterpret_cast<BYTE*>(old_), &size) == 0;
    Set(name);
  }
  ~CpuNameScope() {
    if (had_) Set(old_);
    else RegDeleteValueA(key_, "ProcessorNameString");
    RegCloseKey(key_);
  }

private:
  void Set(const char* name) {
    RegSetValueExA(key_, "ProcessorNameString", 0, REG_SZ, reinterpret_cast<const BYTE*>(name),
                   static_cast<DWORD>(strlen(name) + 1));
  }
  static constexpr const char* kKey = "HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0";
  HKEY key_ = nullptr;
  char old_[256] = {};
  bool had_ = false;
};

TEST_F(StartupTest, ACpuNameOfAnyLengthShowsWholeAndCentredBetweenTheMarkers) {
  const char* const names[] = {"x86 CPU", "Oxide Virtual Turin-like Processor",
                               "Harlox Octa-Core Workstation Processor 48 chars!"};
  Start();
  for (const char* name : names) {
    SCOPED_TRACE(name);
    CpuNameScope scope(name);
    MainForm->ShowCPUInfo();
    TLabel* label = MainForm->CPUTypeLabel;
    ASSERT_EQ(name, label->Caption().str());
    int left = MainForm->MinLabel->Left(), right = MainForm->MaxLabel->Left() + MainForm->MaxLabel->Width();
    EXPECT_GE(label->Left(), left);
    EXPECT_LE(label->Left() + label->Width(), right);
    EXPECT_NEAR(left + right, 2 * label->Left() + label->Width(), 1);
    int lines = label->WordWrap() ? 2 : 1;
    EXPECT_LE(CaptionWidth(label, label->Caption()), lines * label->Width());
  }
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
  EXPECT_EQ((Calls{{1, 0}, {2, 4}, {3, 0}}), CallsOf("SetLPCFanSpeedMode"));
  EXPECT_EQ((Calls{{2}}), CallsOf("SetLPCFanSpeed"));

  // Smart cleared: every fan at full speed.
  MainForm->Smart->SetChecked(false);
  VelmoraDoubleReset(State);
  MainForm->ApplyFanSpeedModes();
  EXPECT_EQ((Calls{{1, 4}, {2, 4}, {3, 4}}), CallsOf("SetLPCFanSpeedMode"));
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
