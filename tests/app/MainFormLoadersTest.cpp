// The settings loaders: settings file into the shared records, the mirror globals and the
// controls of the main window, with the check boxes' handler side effects and the library reads.
#include <algorithm>

#include "MainFormFixture.h"

namespace {

// Every test here runs with the global DecimalSeparator forced to '.', so expected captions such
// as "9.99" do not depend on the machine's locale. VoltageLimitTexts changes it per case and
// relies on TearDown to put the saved value back.
class LoadersTest : public MainFormFixture {
protected:
  void SetUp() override {
    MainFormFixture::SetUp();
    // The separator is saved before it is overwritten, so TearDown restores whatever the process
    // had, not just '.'.
    savedSeparator_ = DecimalSeparator;
    DecimalSeparator = '.';
  }
  void TearDown() override {
    // The separator is restored before the base TearDown, the reverse of SetUp's order.
    DecimalSeparator = savedSeparator_;
    MainFormFixture::TearDown();
  }
  // Every file-reading loader, in start-up order.
  static void LoadAll() {
    // Each loader reads whatever file WriteIni last wrote. With none written, each falls back to
    // its defaults, which EmptyFileGivesEveryDefault checks through this same sequence.
    MainForm->LoadTemperatureSettings();
    MainForm->LoadVoltageSettings();
    MainForm->LoadFanSettings();
    MainForm->LoadFanTempThresholds();
    MainForm->LoadGeneralSettings();
    MainForm->LoadTemperatureEnable();
    MainForm->LoadFanEnable();
    MainForm->LoadFanMessages();
    MainForm->LoadAlarmOptions();
    MainForm->LoadVoltageFontSizes();
  }
  char savedSeparator_ = '.';
};

// Converts a caption to std::string so EXPECT_EQ can compare it with a literal and print both
// sides on failure.
std::string Caption(TControl* c) { return c->Caption().str(); }

// Fan numbers are 1-based, as in the form's control names. The reference points into
// DefaultSetting, so it sees what the loaders stored.
_FAN_SPEED& Fan(int n) { return DefaultSetting.Channel[n - 1].Fan; }

// Copies a fixed-size array into a vector whose length N comes from the array type, so a whole
// table is compared and printed in one EXPECT_EQ.
template <size_t N>
std::vector<int> Values(const int (&a)[N]) {
  return std::vector<int>(a, a + N);
}

TEST_F(LoadersTest, EmptyFileGivesEveryDefault) {
  // The derived RPM tables below are these maxima times each percentage over 100: fan 1's
  // animation threshold is 80 % of 3000 = 2400, and fan 2's curve is 90 % of 2250 = 2025.
  MaxFanRpm[0] = 3000;
  MaxFanRpm[1] = 2250;  // fan 3: no fan
  LoadAll();
  TMainForm* f = MainForm;

  EXPECT_EQ("CPU", Caption(f->GPULabel));
  EXPECT_EQ("SYSTEM2", Caption(f->Page3T3NameLabel));
  EXPECT_EQ("SYSTEM1", DefaultSetting.Channel[1].Temp.Name.str());
  EXPECT_EQ((std::vector<int>{60, 60, 60}), Values(DefaultSetting.Channel[0].Temp.Celsius));
  // Two-digit temperatures carry a leading space in their captions.
  EXPECT_EQ(" 60", Caption(f->Thr2DRAMMaxLabel));
  EXPECT_EQ((std::vector<int>{70, 60, 50, 30}), Values(Fan(2).CurveTemp));
  EXPECT_EQ(" 30", Caption(f->Fan3TempFourthSaperateValueLabel));

  EXPECT_EQ("VCC3", Caption(f->VCC3Label));
  EXPECT_EQ("VIN1", Caption(f->ThrV1NameLabel));
  EXPECT_EQ("VBAT", DefaultSetting.Voltage[10].Name.str());
  EXPECT_FLOAT_EQ(9.99f, DefaultSetting.Voltage[4].Max);
  // Limits below 10 V show with two decimals.
  EXPECT_EQ("9.99", Caption(f->ThrV4MaxLabel));
  EXPECT_EQ("0.00", Caption(f->ThrVSB3MinLabel));

  EXPECT_EQ("CPUFAN", Caption(f->Fan1Label));
  EXPECT_EQ("SYSFAN1", Caption(f->Page3Fan2NameLabel));
  EXPECT_EQ("SYSFAN2", Caption(f->Page3Fan3NameLabel));
  EXPECT_EQ((std::vector<int>{80, 60, 40, 20}), Values(Fan(1).AnimPercent));
  EXPECT_EQ((std::vector<int>{2400, 1800, 1200, 600}), Values(Fan(1).AnimRpm));
  EXPECT_EQ((std::vector<int>{100, 90, 80, 70, 60}), Values(Fan(2).CurvePercent));
  EXPECT_EQ((std::vector<int>{2250, 2025, 1800, 1575, 1350}), Values(Fan(2).CurveRpm));
  // No fan: every derived RPM is 0.
  EXPECT_EQ((std::vector<int>{0, 0, 0, 0}), Values(Fan(3).AnimRpm));
  EXPECT_EQ((std::vector<int>{0, 0, 0, 0, 0}), Values(Fan(3).CurveRpm));
  // The maximum used for fan 2 is also mirrored into NowSetting's channel record.
  EXPECT_EQ(2250, NowSetting.Channel[1].Fan.MaxRpm);
  EXPECT_EQ("100", Caption(f->Fan1SpeedFirstSectionValueLabel));
  EXPECT_EQ(" 60", Caption(f->Fan3SpeedFivethSectionValueLabel));
  EXPECT_EQ(3, Fan(3).WaitForZeroTime);

  EXPECT_FLOAT_EQ(2.0f, DefaultSetting.VoltFactor[0]);
  EXPECT_FLOAT_EQ(1.0f, DefaultSetting.VoltFactor[10]);
  EXPECT_EQ(5, DefaultSetting.MsgTime);
  EXPECT_EQ("Velmora", DefaultSetting.Company.Name.str());
  EXPECT_EQ("Velmora", Caption(f->CompanyTitleLabel));
  EXPECT_EQ("http://www.harlox.com", Caption(f->CompanyURLLabel));

  // 7 sets the low three bits, one per fan or temperature channel: everything is enabled and shown
  // when the file is silent.
  EXPECT_EQ(7, FanEnableBits);
  EXPECT_EQ(7, FanVisibleBits);
  EXPECT_EQ(7, TempEnableBits);
  EXPECT_EQ((std::vector<int>{0, 0, 0}), Values(FanTableOffset));
  EXPECT_EQ((std::vector<int>{1, 1, 1}), Values(FanStopWarnOn));
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(0, DefaultSetting.Channel[n].Fan.NamePosOffset);
    EXPECT_EQ(0, DefaultSetting.Channel[n].Temp.NamePosOffset);
  }
  // With no [Fan_ControlMode] or [Case_Open] entries, both optional alarm boxes stay hidden and
  // their switches stay off.
  EXPECT_FALSE(f->PCBeep->Visible());
  EXPECT_EQ(0, PcBeepAlarmOn);
  EXPECT_FALSE(f->CaseOpen->Visible());
  EXPECT_FALSE(CaseOpenOn);
  EXPECT_EQ("BeepAlarm", Caption(f->BeepAlarm));
  EXPECT_EQ("PCBeep", Caption(f->PCBeep));
  EXPECT_EQ(10, f->V5Label->Font()->Size());
  EXPECT_EQ(10, f->ThrVBATNameLabel->Font()->Size());
  // Smart defaults to checked. Because that changes the box from unchecked, its click handler ran
  // exactly once.
  EXPECT_TRUE(f->Smart->Checked());
  EXPECT_EQ(1, smartClicks);
}

TEST_F(LoadersTest, ValuesFromTheFile) {
  // Hex values with leading spaces are accepted: "  0x30" is 48, "0x10" is 16 and "0x0A" is 10.
  // Section and key names such as Scorll_Message are matched exactly as written.
  WriteIni(
      "[Temperature]\nTemperature1Name=Core\nTemperature2Threshold=  0x30\n"
      "[Temperature_Enable]\nTemp2NamePosOffset=-7\n"
      "[Temperature1_Mode]\nTemperatureThr1=  75\n"
      "[Voltage_Name]\nVIN1=Vcore\n"
      "[Voltage_WORD_SIZE]\nVIN5=14\n"
      "[Fan_Enable]\nFan1TableOffset=0x10\nFan3NamePosOffset=12\n"
      "[Fan2_Speed]\nName=Rear\nFan2ThresholdTitleName=Rear fan\n"
      "[Fan3_Speed]\nFan2ThresholdTitleName=Front fan\nFan3ThresholdTitleName=unused\nWaitForZeroTime=9\n"
      "[Vin_Factor]\nVin8Factor=1.5\n"
      "[Scorll_Message]\nTime=0x0A\n"
      "[Company]\nTitle=Acme Monitor\nURL=\n"
      "[Fan_ControlMode]\nBeepName=Sound\nPCBeepName=Speaker\n");
  LoadAll();
  TMainForm* f = MainForm;

  EXPECT_EQ("Core", Caption(f->GPULabel));
  EXPECT_EQ("Core", Caption(f->Page3CPUNameLabel));
  EXPECT_EQ(48, DefaultSetting.Channel[0].Temp.Celsius[1]);
  EXPECT_EQ(" 48", Caption(f->Thr2DRAMMaxLabel));
  // Name position offsets may be negative.
  EXPECT_EQ(-7, DefaultSetting.Channel[1].Temp.NamePosOffset);
  EXPECT_EQ(75, Fan(1).CurveTemp[0]);
  EXPECT_EQ(" 75", Caption(f->Fan1TempFirstSaperateValueLabel));
  EXPECT_EQ("Vcore", Caption(f->VcoreLabel));
  EXPECT_EQ("Vcore", Caption(f->ThrV1NameLabel));
  // A size under [Voltage_WORD_SIZE] applies to both the live label and the threshold page's name
  // label of that channel. VIN4, absent from the file, keeps 10.
  EXPECT_EQ(14, f->V5Label->Font()->Size());
  EXPECT_EQ(14, f->ThrV5NameLabel->Font()->Size());
  EXPECT_EQ(10, f->V4Label->Font()->Size());
  EXPECT_EQ(16, FanTableOffset[0]);
  EXPECT_EQ(12, Fan(3).NamePosOffset);
  EXPECT_EQ("Rear", Caption(f->Fan2Label));
  EXPECT_EQ("Rear fan", Caption(f->Page3Fan2NameLabel));
  // Fan 3's column title is read under fan 2's key name in fan 3's own section.
  EXPECT_EQ("Front fan", Caption(f->Page3Fan3NameLabel));
  EXPECT_EQ(9, Fan(3).WaitForZeroTime);
  // Vin8Factor lands at index 8 of VoltFactor.
  EXPECT_FLOAT_EQ(1.5f, DefaultSetting.VoltFactor[8]);
  EXPECT_EQ(10, DefaultSetting.MsgTime);
  EXPECT_EQ("Acme Monitor", Caption(f->CompanyTitleLabel));
  // An empty URL= entry clears the caption rather than falling back to the default address.
  EXPECT_EQ("", Caption(f->CompanyURLLabel));
  EXPECT_EQ("Sound", Caption(f->BeepAlarm));
  EXPECT_EQ("Speaker", Caption(f->PCBeep));
}

TEST_F(LoadersTest, MasksAndSwitches) {
  WriteIni(
      "[Fan_Enable]\nFan1=0\nFan2=2\nFan3=1\nFan1Visible=1\nFan2Visible=0\nFan3Visible=0\n"
      "[Temperature_Enable]\nTemperature1=1\nTemperature2=0\nTemperature3=0\n"
      "[Fan_Message]\nFan1=1\nFan2=0\nFan3=2\n");
  FanEnableBits = FanVisibleBits = 7;  // rebuilt from scratch
  TempEnableBits = 2;                  // only ever ORed into
  FanStopWarnOn[1] = 1;                // only ever switched on
  MainForm->LoadFanEnable();
  MainForm->LoadTemperatureEnable();
  MainForm->LoadFanMessages();
  // Fan n maps to bit 3 - n and is set only by the value 1. Fan3=1 gives bit 0, while Fan2=2 and
  // Fan1=0 set nothing, so the rebuilt mask is 1.
  EXPECT_EQ(1, FanEnableBits);
  // Only Fan1Visible=1, on bit 2, is set: 4.
  EXPECT_EQ(4, FanVisibleBits);
  // Temperature1=1 adds bit 2 to the 2 already there: 6.
  EXPECT_EQ(6, TempEnableBits);
  // Fan1=1 switches entry 0 on, and Fan2=0 leaves entry 1's earlier 1 in place. Fan3=2 is not 1,
  // so entry 2 is not switched on.
  EXPECT_EQ((std::vector<int>{1, 1, 0}), Values(FanStopWarnOn));
}

TEST_F(LoadersTest, TemperaturesInTheUnitShown) {
  WriteIni(
      "[Temperature]\nTemperature1Threshold=60\nTemperature2Threshold=-1\n"
      "[Temperature2_Mode]\nTemperatureThr1=100\n");
  struct {
    int unit;
    const char* cpuMax;
    const char* dramMax;
    const char* boundary;
  } cases[] = {
      {1, " 60", " -1", "100"},
      {2, "140", " 31", "212"},  // -1 C truncates to 31 F
      {0, "888", "888", "888"},  // an unknown unit leaves the labels
  };
  // Unit 1 is Celsius and unit 2 is Fahrenheit in integer arithmetic. 60 × 9 / 5 + 32 = 140, while
  // -1 × 9 / 5 truncates to -1, giving 31. Any other unit leaves the "888" written before each
  // load.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unit);
    for (TLabel* l : {MainForm->Thr2CPUMaxLabel, MainForm->Thr2DRAMMaxLabel, MainForm->Fan2TempFirstSaperateValueLabel})
      l->SetCaption("888");
    NowSetting.TempUnit = c.unit;
    MainForm->LoadTemperatureSettings();
    EXPECT_EQ(c.cpuMax, Caption(MainForm->Thr2CPUMaxLabel));
    EXPECT_EQ(c.dramMax, Caption(MainForm->Thr2DRAMMaxLabel));
    EXPECT_EQ(c.boundary, Caption(MainForm->Fan2TempFirstSaperateValueLabel));
    // Kept in Celsius whatever the unit.
    EXPECT_EQ(-1, DefaultSetting.Channel[0].Temp.Celsius[1]);
    EXPECT_EQ(100, Fan(2).CurveTemp[0]);
  }
  // The converted threshold is kept in NowSetting beside the Celsius value in DefaultSetting.
  EXPECT_EQ(31, NowSetting.Channel[0].Temp.Fahrenheit[1]);
}

TEST_F(LoadersTest, FanTableInRpmOrPercent) {
  WriteIni(
      "[Temperature1_Mode]\nFanSpeedRPM1=5000\nFanSpeedRPM2=4000\nFanSpeedRPM3=3000\nFanSpeedRPM4=2000\n"
      "FanSpeedRPM5=1000\n"
      "[Temperature2_Mode]\nFanSpeedPercentage1=2147483647\n");
  // With both maxima at 3000, percentage mode makes each default section 3000 × percent / 100, so
  // 100, 90, 80, 70 and 60 give 3000 down to 1800.
  MaxFanRpm[0] = MaxFanRpm[1] = 3000;
  struct {
    int percentageFunction, biosMode;
    std::vector<int> fan1, fan2;
  } cases[] = {
      // Percentages of the measured maximum; a product beyond 32 bits wraps as 32-bit code does.
      {0, 0, {3000, 2700, 2400, 2100, 1800}, {-30, 2700, 2400, 2100, 1800}},
      {0, 1, {3000, 2700, 2400, 2100, 1800}, {-30, 2700, 2400, 2100, 1800}},
      // The table kept in RPM; the BIOS table takes only its first section from the file.
      {1, 0, {5000, 4000, 3000, 2000, 1000}, {4000, 2500, 2000, 1500, 1000}},
      {1, 1, {5000, 2700, 2400, 2100, 1800}, {4000, 2700, 2400, 2100, 1800}},
  };
  // For fan 2, 2147483647 × 3000 wraps in 32 bits. 3000 × 2^31 is a multiple of 2^32, which leaves
  // -3000, and -3000 / 100 = -30 in the first section.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.percentageFunction << "/" << c.biosMode);
    PercentageFunction = c.percentageFunction;
    BiosMode = c.biosMode;
    MainForm->LoadFanSettings();
    EXPECT_EQ(c.fan1, Values(Fan(1).CurveRpm));
    EXPECT_EQ(c.fan2, Values(Fan(2).CurveRpm));
  }

  struct {
    int display;
    const char* first;
    const char* fifth;
  } shows[] = {{0, "5000", "1000"}, {1, "100", " 60"}, {7, "keep", "keep"}};
  // RPM mode without BIOS, so fan 1's table is the file's 5000 down to 1000.
  PercentageFunction = 1;
  BiosMode = 0;
  for (const auto& s : shows) {
    SCOPED_TRACE(s.display);
    MainForm->Fan1SpeedFirstSectionValueLabel->SetCaption("keep");
    MainForm->Fan1SpeedFivethSectionValueLabel->SetCaption("keep");
    // FanDisplayPercent 0 shows the table's RPM and 1 its percentages. Any other value leaves the
    // captions untouched, seen as "keep".
    NowSetting.FanDisplayPercent = s.display;
    MainForm->LoadFanSettings();
    EXPECT_EQ(s.first, Caption(MainForm->Fan1SpeedFirstSectionValueLabel));
    EXPECT_EQ(s.fifth, Caption(MainForm->Fan1SpeedFivethSectionValueLabel));
  }
}

// Limits written under either mark show with the locale's own, as the editors will store them back.
TEST_F(LoadersTest, VoltageLimitTexts) {
  // 10 and 12.345 are not below 10 V and show one decimal. 9.999 is below 10, so it keeps two
  // decimals and rounds to 10.00. "1,5" reads as 1.5 even when '.' is the separator.
  WriteIni("[Voltage_Limit]\nVCC3_Max=9.99\nVIN1_Max=10\nVIN2_Max=12.345\nVIN3_Max=9.999\nVSB3_Min=-0.5\nVBAT_Min=1,5\n");
  for (char separator : {'.', ','}) {
    SCOPED_TRACE(separator);
    DecimalSeparator = separator;
    // Builds the expected text with the separator under test.
    auto local = [separator](std::string text) {
      std::replace(text.begin(), text.end(), '.', separator);
      return text;
    };
    MainForm->LoadVoltageSettings();
    EXPECT_EQ(local("9.99"), Caption(MainForm->ThrVCC3MaxLabel));
    EXPECT_EQ(local("10.0"), Caption(MainForm->ThrV1MaxLabel));
    EXPECT_EQ(local("12.3"), Caption(MainForm->ThrV2MaxLabel));
    EXPECT_EQ(local("10.00"), Caption(MainForm->ThrV3MaxLabel));  // below 10 V; rounded only when shown
    EXPECT_EQ(local("-0.50"), Caption(MainForm->ThrVSB3MinLabel));
    EXPECT_EQ(local("1.50"), Caption(MainForm->ThrVBATMinLabel));
    // The stored limit keeps full precision; only the caption is rounded.
    EXPECT_FLOAT_EQ(12.345f, DefaultSetting.Voltage[2].Max);
  }
}

// PCBeep and CaseOpen as the file offers and sets them, with the clicks their state changes cause.
TEST_F(LoadersTest, AlarmCheckBoxes) {
  // Both features are fully on; only this file leads to a beep-register call.
  const char* const both = "[Fan_ControlMode]\nPCBeepEnable=1\nPCBeepAlarm=1\n[Case_Open]\nCaseOpenDisplay=1\nCaseOpenStatus=1\n";
  struct {
    const char* file;
    bool pcBeepShown, pcBeepChecked;
    int pcBeepOn, pcBeepClicks;
    bool caseShown, caseChecked, caseOn;
    int caseClicks, beepRegisterCalls;
  } cases[] = {
      {"", false, false, 0, 0, false, false, false, 0, 0},
      {"[Fan_ControlMode]\nPCBeepEnable=1\nPCBeepAlarm=1\n", true, true, 1, 1, false, false, false, 0, 0},
      {"[Fan_ControlMode]\nPCBeepEnable=1\nPCBeepAlarm=2\n", true, false, 0, 0, false, false, false, 0, 0},
      {"[Fan_ControlMode]\nPCBeepEnable=0\nPCBeepAlarm=1\n", false, false, 0, 0, false, false, false, 0, 0},
      {"[Case_Open]\nCaseOpenDisplay=1\nCaseOpenStatus=1\n", false, false, 0, 0, true, true, true, 1, 0},
      {"[Case_Open]\nCaseOpenDisplay=1\nCaseOpenStatus=0\n", false, false, 0, 0, true, false, false, 0, 0},
      {"[Case_Open]\nCaseOpenDisplay=0\nCaseOpenStatus=1\n", false, false, 0, 0, false, false, false, 0, 0},
      {both, true, true, 1, 1, true, true, true, 1, 1},
  };
  VelmoraDoubleState* lib = UseLibrary();
  ASSERT_NE(nullptr, lib);
  // PCBeep shows only for PCBeepEnable=1 and is checked only when it is also shown and
  // PCBeepAlarm=1, since 2 counts as off. A click is counted only when the load changes the box's
  // state. CaseOpen follows CaseOpenDisplay and CaseOpenStatus the same way.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // State and the double's call log are reset per case, so clicks and calls are counted for this
    // file alone.
    ResetState();
    VelmoraDoubleReset(lib);
    WriteIni(c.file);
    MainForm->LoadAlarmOptions();
    EXPECT_EQ(c.pcBeepShown, MainForm->PCBeep->Visible());
    EXPECT_EQ(c.pcBeepChecked, MainForm->PCBeep->Checked());
    EXPECT_EQ(c.pcBeepOn, PcBeepAlarmOn);
    EXPECT_EQ(c.pcBeepClicks, pcBeepClicks);
    EXPECT_EQ(c.caseShown, MainForm->CaseOpen->Visible());
    EXPECT_EQ(c.caseChecked, MainForm->CaseOpen->Checked());
    EXPECT_EQ(c.caseOn, CaseOpenOn);
    EXPECT_EQ(c.caseClicks, caseOpenClicks);
    std::vector<std::string> calls = CallNames(lib);
    // SetCaseOpenBeepStatusRegister is called only when both the PC beep alarm and the case-open
    // check are on, and the first recorded call carries 1.
    EXPECT_EQ(c.beepRegisterCalls, std::count(calls.begin(), calls.end(), "SetCaseOpenBeepStatusRegister"));
    if (c.beepRegisterCalls) {
      EXPECT_EQ(1, lib->Calls[0].Arg[0]);
    }
  }
  // None of these loads opened a message box.
  EXPECT_TRUE(Boxes().empty());

  // Without a library the beep register is left alone, silently.
  ResetState();
  // With LibHandle cleared, the unchanged look-up count shows no symbol was looked up, yet
  // CaseOpenOn is still set from the file.
  LibHandle = nullptr;
  unsigned long lookUps = LibLookUpCount();
  WriteIni(both);
  MainForm->LoadAlarmOptions();
  EXPECT_TRUE(CaseOpenOn);
  EXPECT_EQ(lookUps, LibLookUpCount());
  EXPECT_TRUE(Boxes().empty());
}

// Smart=0 leaves the box unchecked with no click, while Smart=1 or a missing key checks it and
// fires the handler once. The repeated load shows the handler follows a change of state, not the
// load itself.
TEST_F(LoadersTest, SmartRunsItsHandlerOnlyOnAChange) {
  struct {
    const char* file;
    bool checked;
    int clicks;
  } cases[] = {
      {"[Temperature]\nSmart=0\n", false, 0},
      {"[Temperature]\nSmart=1\n", true, 1},
      {"", true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    ResetState();
    WriteIni(c.file);
    MainForm->LoadGeneralSettings();
    EXPECT_EQ(c.checked, MainForm->Smart->Checked());
    EXPECT_EQ(c.clicks, smartClicks);
    MainForm->LoadGeneralSettings();  // a reload with the same value changes nothing
    EXPECT_EQ(c.clicks, smartClicks);
  }
}

TEST_F(LoadersTest, MaximumFanSpeedThroughTheLibrary) {
  // 777 shows whether the call writes its output: even without a library it is set to 0.
  int rpm = 777;
  // No library: nothing looked up, nothing shown, value and result 0.
  unsigned long lookUps = LibLookUpCount();
  EXPECT_EQ(0, MainForm->ReadMaxFanSpeed(1, rpm));
  EXPECT_EQ(0, rpm);
  EXPECT_EQ(lookUps, LibLookUpCount());

  VelmoraDoubleState* lib = UseLibrary();
  ASSERT_NE(nullptr, lib);
  // Scripts are keyed by fan number and return the given status. Fan 2 answers 1 with 2250, and
  // fan 3 answers 2, which ReadMaxFanSpeed passes on as its result while zeroing the speed.
  VelmoraDoubleScript(lib, "GetLPCMaxFanSpeed", 2, 1).Out[0] = 2250;
  VelmoraDoubleScript(lib, "GetLPCMaxFanSpeed", 3, 2).Out[0] = 0;
  EXPECT_EQ(1, MainForm->ReadMaxFanSpeed(2, rpm));
  EXPECT_EQ(2250, rpm);
  EXPECT_EQ(2, MainForm->ReadMaxFanSpeed(3, rpm));  // no valid count
  EXPECT_EQ(0, rpm);
  rpm = 777;
  // Fan 4 is outside the three fans, so 777 becomes 0 without a library call, as the two-entry
  // call log confirms.
  EXPECT_EQ(0, MainForm->ReadMaxFanSpeed(4, rpm));  // no such fan: nothing called
  EXPECT_EQ(0, rpm);
  EXPECT_EQ((std::vector<std::string>{"GetLPCMaxFanSpeed", "GetLPCMaxFanSpeed"}), CallNames(lib));
  // The fan number is passed through unchanged as the first argument.
  EXPECT_EQ(2, lib->Calls[0].Arg[0]);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(LoadersTest, MaximumFanSpeedMissingFromTheLibraryIsReportedEachTime) {
  // With GetLPCMaxFanSpeed absent from this double, each call returns 0, leaves the speed
  // untouched and opens its own box, so the missing name is not remembered between calls.
  ASSERT_NE(nullptr, UseLibrary("double_one_missing"));
  int rpm = 777;
  EXPECT_EQ(0, MainForm->ReadMaxFanSpeed(1, rpm));
  EXPECT_EQ(0, MainForm->ReadMaxFanSpeed(2, rpm));
  EXPECT_EQ(777, rpm);
  EXPECT_EQ((std::vector<std::string>{"2 message via alternative method\n", "2 message via alternative method\n"}),
            Boxes());
}

TEST_F(LoadersTest, VoltageMaskFromTheLibrary) {
  // 0x7FF, eleven set bits, shows that a read without a library clears the mask instead of keeping
  // it.
  VoltEnableBits = 0x7FF;
  EXPECT_EQ(0, MainForm->ReadVoltageEnableMask());  // no library
  EXPECT_EQ(0, VoltEnableBits);

  VelmoraDoubleState* lib = UseLibrary();
  ASSERT_NE(nullptr, lib);
  VelmoraDoubleScript(lib, "GetLPCVoltageEnableStatus", kAnyKey, 1).Out[0] = 0x10421;
  // kAnyKey answers whatever argument is passed. 0x10421 is cut to its low 16 bits, 0x0421, both
  // as the result and in VoltEnableBits.
  EXPECT_EQ(0x0421, MainForm->ReadVoltageEnableMask());  // the low 16 bits
  EXPECT_EQ(0x0421, VoltEnableBits);
  EXPECT_TRUE(Boxes().empty());
}

}  // namespace
