// The sensor poll against the test double: fan speeds, stop counting and the fan alarm,
// animations, the stop-RPM hysteresis, temperatures with their bars, voltages, the degree
// toggle and the setting dialog's live fields.
#include "PollFixture.h"
#include "support/Pump.h"

namespace {

class PollTest : public WithSettingDialog<PollFixture> {
protected:
  void SetUp() override {
    PollFixture::SetUp();
    NowSetting.FanDisplayPercent = 0;
    for (int i = 0; i < 3; ++i) {
      _FAN_SPEED& fan = DefaultSetting.Channel[i].Fan;
      const int rpm[4] = {1600, 1200, 800, 400};
      for (int t = 0; t < 4; ++t) fan.AnimRpm[t] = rpm[t];
      NowSetting.Channel[i].Fan.MaxRpm = 2000;
    }
    FanStopWarnOn[0] = FanStopWarnOn[1] = FanStopWarnOn[2] = 1;
    savedAvi_ = AviDir;
    AviDir = ExeDir + "AVI\\";
  }
  void TearDown() override {
    AviDir = savedAvi_;
    PollFixture::TearDown();
  }
  void Poll() { MainForm->StampTimerTimer(MainForm->StampTimer); }

  String savedAvi_;
};

struct StopCase {
  int fan, interfaceKind, expected;
  bool counts;
};

TEST_F(PollTest, StoppedFanCountsUnlessExpectedIsItsStopValue) {
  const StopCase cases[] = {
      {1, 3, 0x0FFF, false}, {1, 3, 0xFFFF, true},   {1, 14, 0xFFFF, true},  {2, 3, 0xFFFF, false},
      {2, 3, 0x0FFF, true},  {2, 14, 0x0FFF, false}, {2, 14, 0xFFFF, true},  {3, 3, 0xFFFF, false},
      {3, 14, 0xFFFF, true},
  };
  for (const StopCase& c : cases) {
    FanStopCount[c.fan - 1] = 0;
    InterfaceKind = c.interfaceKind;
    ScriptFan(c.fan, 0, c.expected);
    EXPECT_TRUE(MainForm->UpdateFan(c.fan));
    EXPECT_EQ(c.counts ? 1 : 0, FanStopCount[c.fan - 1]) << "fan " << c.fan << " IF " << c.interfaceKind;
  }
}

TEST_F(PollTest, StoppedFanRaisesItsAlarmOnTheWaitingPollAndStartsCountingAgain) {
  ScriptFan(1, 0);
  ScriptFan(2, 1500);
  ScriptFan(3, 1500);
  for (int poll = 1; poll <= 2; ++poll) {
    Poll();
    EXPECT_FALSE(FanStopAlarm[0]) << poll;
    EXPECT_EQ(poll, FanStopCount[0]);
  }
  Poll();
  EXPECT_TRUE(FanStopAlarm[0]);
  EXPECT_EQ(0, FanStopCount[0]);
  EXPECT_TRUE(InRing("Fan Warning : CPUFAN "));
  EXPECT_TRUE(MainForm->DogEyesTimer->Enabled());
  EXPECT_EQ(clRed, MainForm->ScrollMessage->Font()->Color());
  // The flag stays between the raising polls.
  Poll();
  EXPECT_TRUE(FanStopAlarm[0]);
  EXPECT_EQ(1, FanStopCount[0]);
  EXPECT_TRUE(MainForm->StampTimer->Enabled());

  // Turning again: count and flag cleared, the strip quiet.
  ScriptFan(1, 1500);
  Poll();
  EXPECT_FALSE(FanStopAlarm[0]);
  EXPECT_FALSE(MainForm->DogEyesTimer->Enabled());
  EXPECT_FALSE(InRing("Fan Warning : CPUFAN "));
}

TEST_F(PollTest, FanWithoutValidMaximumOrWithoutWaitNeverAlarmsWhileTurning) {
  ScriptFan(2, 1500);
  ScriptFan(3, 1500);
  // Status 2: the count goes back to 0 in the same poll.
  ScriptFan(1, 0, 0x80, 0, 2);
  for (int poll = 0; poll < 5; ++poll) Poll();
  EXPECT_FALSE(FanStopAlarm[0]);
  EXPECT_EQ(0, FanStopCount[0]);

  // A wait of 0 counts as 1: a turning fan never raises, a stopped one on its first poll.
  DefaultSetting.Channel[0].Fan.WaitForZeroTime = 0;
  ScriptFan(1, 1500);
  for (int poll = 0; poll < 3; ++poll) Poll();
  EXPECT_FALSE(FanStopAlarm[0]);
  ScriptFan(1, 0);
  Poll();
  EXPECT_TRUE(FanStopAlarm[0]);
}

TEST_F(PollTest, FailedSpeedReadKeepsWhatTheFanShowedAndCounted) {
  ScriptFan(2, 1500);
  ScriptFan(3, 1500);
  ScriptFan(1, 0);
  Poll();
  Poll();
  ASSERT_EQ(2, FanStopCount[0]);
  std::string shown = Text(MainForm->NowFan1SpeedLabel);
  VelmoraDoubleScript(s, "GetLPCFanSpeed", 1, 0).Out[0] = 0;
  for (int poll = 0; poll < 3; ++poll) Poll();
  EXPECT_EQ(2, FanStopCount[0]);
  EXPECT_FALSE(FanStopAlarm[0]);
  EXPECT_EQ(shown, Text(MainForm->NowFan1SpeedLabel));
  EXPECT_EQ(4, NowSetting.AnimState[0].State);

  // No library: nothing is looked up and nothing changes.
  LibHandle = nullptr;
  unsigned long lookUps = LibLookUpCount();
  EXPECT_FALSE(MainForm->UpdateFan(1));
  EXPECT_EQ(lookUps, LibLookUpCount());
}

// A channel whose read fails keeps its alarm while its warning and a switch are on, and loses
// it when its warning box or both switches are cleared: the alarm can always be switched off.
TEST_F(PollTest, AFailedChannelsAlarmEndsWithItsWarningBoxOrBothSwitches) {
  const struct {
    const char* what;
    bool fan;  // fan 1, else temperature channel 2
    bool byWarningBox;
  } cases[] = {
      {"fan, warning box", true, true},
      {"fan, both switches", true, false},
      {"temperature, warning box", false, true},
      {"temperature, both switches", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MainForm->BeepAlarm->SetChecked(true);
    PcBeepAlarmOn = 0;
    TCheckBox* box = c.fan ? MainForm->CPUFWarning : MainForm->SYSTWarning;
    box->SetChecked(true);
    TempWarnOn[1] = 1;
    VelmoraDoubleReset(s);
    for (int fan = 1; fan <= 3; ++fan) ScriptFan(fan, 1500);
    bool& flag = c.fan ? FanStopAlarm[0] : TempAlarm[1];
    flag = true;
    if (c.fan) VelmoraDoubleScript(s, "GetLPCFanSpeed", 1, 0);
    else VelmoraDoubleScript(s, "GetLPCTemperatureValue", 2, 0);

    Poll();
    EXPECT_TRUE(flag);
    EXPECT_TRUE(MainForm->DogEyesTimer->Enabled());

    if (c.byWarningBox) box->SetChecked(false);
    else MainForm->BeepAlarm->SetChecked(false);
    Poll();
    EXPECT_FALSE(flag);
    EXPECT_FALSE(MainForm->DogEyesTimer->Enabled());
    EXPECT_FALSE(MainForm->LeftRedEyeImage->Visible());
    EXPECT_EQ(clYellow, MainForm->ScrollMessage->Font()->Color());
  }
}

struct SpeedCase {
  int displayPercent, rpm;
  const char* shown;
};

TEST_F(PollTest, SpeedShowsCappedRpmOrPercentOfTheMaximum) {
  const SpeedCase cases[] = {{0, 12000, "9999"}, {0, 1500, "1500"}, {1, 2500, "100"}, {1, 1000, " 50"}};
  for (const SpeedCase& c : cases) {
    NowSetting.FanDisplayPercent = c.displayPercent;
    ScriptFan(1, c.rpm);
    MainForm->UpdateFan(1);
    EXPECT_EQ(c.shown, Text(MainForm->NowFan1SpeedLabel)) << c.rpm;
  }
  EXPECT_EQ("1000", Text(MainForm->NowFan1TempSpeedLabel));
}

// No full-speed count: a turning fan shows no percentage rather than "0", and the first poll
// that meets one says why, once a run.
TEST_F(PollTest, UnmeasuredTurningFanShowsNoPercentageAndTheUserIsToldOnce) {
  UnmeasuredFanSeen = UnmeasuredFansTold = false;
  WriteIni("[Special_Function]\nResetFanMaxCount=1\n");
  NowSetting.FanDisplayPercent = 1;
  FanVisibleBits = 7;
  for (int fan = 1; fan <= 3; ++fan) {
    ScriptFan(fan, fan == 3 ? 0 : 1500, 0x80, 0, 2);
    NowSetting.Channel[fan - 1].Fan.MaxRpm = 0;
  }
  Boxes().clear();
  Poll();
  EXPECT_EQ("", Text(MainForm->NowFan1SpeedLabel));
  EXPECT_EQ("", Text(MainForm->NowFan2SpeedLabel));
  EXPECT_EQ("0", Text(MainForm->NowFan3SpeedLabel));  // a standing fan is 0 % of any speed
  ASSERT_EQ(1u, Boxes().size());
  EXPECT_NE(std::string::npos, Boxes()[0].find("full speed has not been measured"));
  EXPECT_NE(std::string::npos, Boxes()[0].find("measures it at its next start"));
  Poll();
  Poll();
  EXPECT_EQ(1u, Boxes().size());

  // Once measured, the percentage is back.
  NowSetting.Channel[0].Fan.MaxRpm = 3000;
  Poll();
  EXPECT_EQ(" 50", Text(MainForm->NowFan1SpeedLabel));
  UnmeasuredFanSeen = UnmeasuredFansTold = false;
}

TEST_F(PollTest, MeasuredOrStandingFansTellNothing) {
  UnmeasuredFanSeen = UnmeasuredFansTold = false;
  NowSetting.FanDisplayPercent = 1;
  for (int fan = 1; fan <= 3; ++fan) ScriptFan(fan, fan == 1 ? 0 : 1500);
  NowSetting.Channel[0].Fan.MaxRpm = 0;
  Boxes().clear();
  Poll();
  EXPECT_EQ("0", Text(MainForm->NowFan1SpeedLabel));
  EXPECT_TRUE(Boxes().empty());
}

// A fan is unmeasured only while it is shown and has no stored count: one that calibration found
// too slow or absent (1023) is hidden and was measured, and re-measuring would find 1023 again.
TEST_F(PollTest, OnlyAShownFanWithoutAStoredCountIsUnmeasured) {
  const struct {
    const char* what;
    int visibleBits;
    const char* count;  // fan 3's MaxFanSpeedValue; "" = absent
    bool told;
  } cases[] = {
      {"shown, never measured", 1, "", true},
      {"shown, stored 0", 1, "0", true},
      {"shown, stored a count no calibration gives", 1, "4095", true},
      {"hidden, measured too slow", 0, "1023", false},
      {"shown, measured too slow", 1, "1023", false},
      {"hidden, never measured", 0, "", false},
  };
  NowSetting.FanDisplayPercent = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    UnmeasuredFanSeen = UnmeasuredFansTold = false;
    WriteIni(*c.count ? std::string("[Temperature3_Mode]\nMaxFanSpeedValue=") + c.count + "\n" : "");
    FanVisibleBits = static_cast<uint16_t>(4 | 2 | c.visibleBits);
    ScriptFan(1, 1500);
    ScriptFan(2, 1500);
    ScriptFan(3, 900, 0x80, 0, 2);
    NowSetting.Channel[2].Fan.MaxRpm = 0;
    Boxes().clear();
    Poll();
    EXPECT_EQ(c.told ? 1u : 0u, Boxes().size());
  }
  UnmeasuredFanSeen = UnmeasuredFansTold = false;
}

// The box waits after the poll with the poll's timer on: readings go on while it is open, and a
// box the polls under it have to show waits for it to close instead of piling up on it.
TEST_F(PollTest, ABoxOfThePollLetsThePollGoOnAndAnotherWaitsForIt) {
  UnmeasuredFanSeen = UnmeasuredFansTold = false;
  WriteIni("[Special_Function]\nResetFanMaxCount=1\n");
  NowSetting.FanDisplayPercent = 1;
  FanVisibleBits = 7;
  for (int fan = 1; fan <= 3; ++fan) {
    ScriptFan(fan, 1500, 0x80, 0, 2);
    NowSetting.Channel[fan - 1].Fan.MaxRpm = 0;
  }
  struct Seen {
    std::string text;
    bool timerOn;
    int readsWhileOpen;
  };
  std::vector<Seen> seen;
  int open = 0, mostOpen = 0;
  TDialogFunction old = SetDialogFunction([&](TDialogRequest& r) -> int {
    mostOpen = std::max(mostOpen, ++open);
    const int before = Count("GetLPCFanSpeed");
    const bool timerOn = MainForm->StampTimer->Enabled();
    // While the first box waits the chip stops answering: the polls under it find that out.
    if (seen.empty()) {
      for (const char* name : {"GetLPCTemperatureValue", "GetLPC3VccVoltage", "GetLPCVinVoltage", "GetLPCVsbVoltage",
                               "GetLPCVbatVoltage"})
        VelmoraDoubleScript(s, name, kAnyKey, 0);
      for (int fan = 1; fan <= 3; ++fan) VelmoraDoubleScript(s, "GetLPCFanSpeed", fan, 0);
    }
    Pump(1500);
    seen.push_back({r.Text.str(), timerOn, Count("GetLPCFanSpeed") - before});
    --open;
    return IDOK;
  });
  MainForm->StampTimer->SetInterval(100);
  MainForm->StampTimer->SetEnabled(true);
  for (int i = 0; i < 100 && seen.size() < 2; ++i) Pump(50);
  MainForm->StampTimer->SetEnabled(false);
  SetDialogFunction(old);
  UnmeasuredFanSeen = UnmeasuredFansTold = false;

  ASSERT_EQ(2u, seen.size());
  EXPECT_EQ(1, mostOpen);
  EXPECT_EQ(0u, seen[0].text.find("The fans' full speed has not been measured")) << seen[0].text;
  EXPECT_EQ(0u, seen[1].text.find("The hardware monitor chip does not answer")) << seen[1].text;
  for (const Seen& box : seen) {
    EXPECT_TRUE(box.timerOn);
    // At a tenth of a second, about fifteen polls of three fans each.
    EXPECT_GE(box.readsWhileOpen, 15) << box.text;
  }
}

// No reading of the chip for three polls in a row: said once, and not again while it stays so;
// a poll that reads something starts the count afresh.
TEST_F(PollTest, AChipThatAnswersNoReadingIsToldOnce) {
  const char* const kReadings[] = {"GetLPCFanSpeed", "GetLPCTemperatureValue", "GetLPC3VccVoltage",
                                   "GetLPCVinVoltage", "GetLPCVsbVoltage", "GetLPCVbatVoltage"};
  for (const char* name : kReadings) VelmoraDoubleScript(s, name, kAnyKey, 0);
  for (int poll = 1; poll <= 6; ++poll) {
    Poll();
    EXPECT_EQ(poll >= 3 ? 1u : 0u, Boxes().size()) << poll;
  }
  ASSERT_EQ(1u, Boxes().size());
  EXPECT_NE(std::string::npos, Boxes()[0].find("does not answer")) << Boxes()[0];

  // One voltage read: the chip answers again.
  VelmoraDoubleScript(s, "GetLPCVbatVoltage", kAnyKey, 1);
  Poll();
  VelmoraDoubleScript(s, "GetLPCVbatVoltage", kAnyKey, 0);
  Boxes().clear();
  for (int poll = 1; poll <= 2; ++poll) Poll();
  EXPECT_TRUE(Boxes().empty());
  Poll();
  EXPECT_EQ(1u, Boxes().size());
}

// A chip that answers one poll and falls silent again, over and over while its box is open:
// the text open already is not queued again, and after the box only a new fall is told.
TEST_F(PollTest, AChipFailingOnAndOffWhileItsBoxIsOpenGivesOneBox) {
  const char* const kReadings[] = {"GetLPCFanSpeed", "GetLPCTemperatureValue", "GetLPC3VccVoltage",
                                   "GetLPCVinVoltage", "GetLPCVsbVoltage", "GetLPCVbatVoltage"};
  auto silent = [&](bool on) {
    for (const char* name : kReadings) VelmoraDoubleScript(s, name, kAnyKey, on ? 0 : 1);
  };
  int boxes = 0;
  TDialogFunction old = SetDialogFunction([&](TDialogRequest&) -> int {
    // The polls under the first box: four times the chip answers once and falls silent.
    if (++boxes == 1)
      for (int cycle = 0; cycle < 4; ++cycle) {
        silent(false);
        Poll();
        silent(true);
        for (int poll = 0; poll < 3; ++poll) Poll();
      }
    return IDOK;
  });
  silent(true);
  for (int poll = 0; poll < 3; ++poll) Poll();
  EXPECT_EQ(1, boxes);
  Poll();  // still silent: nothing more
  EXPECT_EQ(1, boxes);
  silent(false);
  Poll();
  silent(true);
  for (int poll = 0; poll < 3; ++poll) Poll();
  SetDialogFunction(old);
  EXPECT_EQ(2, boxes);
}

struct AnimationCase {
  int rpm;
  const char* file;
  int state;
};

TEST_F(PollTest, AnimationFollowsTheThresholdsAndStopsWithTheFan) {
  const AnimationCase cases[] = {
      {1600, "MaxFan.avi", 1}, {1599, "TurboFan.avi", 2}, {799, "SilentFan.avi", 4}, {100, "SilentFan.avi", 4}};
  for (const AnimationCase& c : cases) {
    ScriptFan(2, c.rpm);
    MainForm->UpdateFan(2);
    EXPECT_EQ((AviDir + c.file).str(), MainForm->Fan2Animate->FileName().str()) << c.rpm;
    EXPECT_TRUE(MainForm->Fan2Animate->Active());
    EXPECT_EQ(c.state, NowSetting.AnimState[1].State);
  }
  ScriptFan(2, 0);
  MainForm->UpdateFan(2);
  EXPECT_FALSE(MainForm->Fan2Animate->Active());
  EXPECT_EQ((AviDir + "SilentFan.avi").str(), MainForm->Fan2Animate->FileName().str());

  // Percent display: thresholds from the maximum just read; a maximum of 0 makes every fan "Max".
  NowSetting.FanDisplayPercent = 1;
  DefaultSetting.Channel[1].Fan.AnimPercent[0] = 80;
  ScriptFan(2, 10, 0x80, 0);
  MainForm->UpdateFan(2);
  EXPECT_EQ(1, NowSetting.AnimState[1].State);
}

TEST_F(PollTest, MissingAnimationOrFailingBoxLeavesThePollRunning) {
  AviDir = ExeDir + "NoSuchFolder\\";
  ScriptFan(1, 1700);
  ScriptFan(2, 1500);
  ScriptFan(3, 1500);
  Poll();
  EXPECT_EQ("1700", Text(MainForm->NowFan1SpeedLabel));
  EXPECT_TRUE(MainForm->StampTimer->Enabled());

  // A box that throws ends the poll early; the timer is armed again all the same.
  MainForm->StampTimer->SetEnabled(false);
  UseLibrary("double_one_missing");
  TDialogFunction old = SetDialogFunction([](TDialogRequest&) -> int { throw Exception("box failed"); });
  EXPECT_ANY_THROW(Poll());
  SetDialogFunction(old);
  EXPECT_TRUE(MainForm->StampTimer->Enabled());
}

TEST_F(PollTest, LibraryLackingNamesReportsEachReadingGroupOnce) {
  UseLibrary("double_one_missing");
  Poll();
  for (const char* text : {"4 message via alternative method\n", "5 message via alternative method\n",
                           "6 message via alternative method\n", "7 message via alternative method\n"})
    EXPECT_EQ(1, std::count(Boxes().begin(), Boxes().end(), text)) << text;

  Boxes().clear();
  LibHandle = nullptr;
  unsigned long lookUps = LibLookUpCount();
  Poll();
  EXPECT_EQ(lookUps, LibLookUpCount());
  EXPECT_TRUE(Boxes().empty());
}

struct StopRpmStep {
  const char* temperature;
  const char* lowest;
  const char* call;  // "" = none
  int state;
};

TEST_F(PollTest, StopRpmHysteresisAroundTheLowestBoundary) {
  MainForm->Fan1TempFourthSaperateValueLabel->SetCaption(" 30");
  const StopRpmStep steps[] = {
      {" 29", "  0", "", 0},
      {" 28", "  0", "EnableStopRPMModeCount", 1},
      {" 30", "  0", "", 1},
      {" 31", "  0", "DisableStopRPMModeCount", 0},
      {"-  5", "  0", "EnableStopRPMModeCount", 1},
      {" 20", " 40", "DisableStopRPMModeCount", 0},
      {" 20", " 40", "DisableStopRPMModeCount", 0},
  };
  for (const StopRpmStep& step : steps) {
    VelmoraDoubleReset(s);
    MainForm->NowGPULabel->SetCaption(step.temperature);
    MainForm->Fan1SpeedFivethSectionValueLabel->SetCaption(step.lowest);
    MainForm->UpdateStopRpmMode(1);
    std::vector<std::string> expected;
    if (*step.call) expected.push_back(step.call);
    EXPECT_EQ(expected, CallNames(s)) << step.temperature << " / " << step.lowest;
    EXPECT_EQ(step.state, StopRpmState[0]) << step.temperature;
    if (*step.call) {
      EXPECT_EQ(1, s->Calls[0].Arg[0]);
    }
  }

  // The reduced table uses the third section and the second boundary.
  FanTableMode = 23;
  StopRpmState[1] = 0;
  MainForm->NowDRAMLabel->SetCaption(" 20");
  MainForm->Fan2SpeedFivethSectionValueLabel->SetCaption(" 40");
  MainForm->Fan2TempFourthSaperateValueLabel->SetCaption(" 10");
  MainForm->Fan2SpeedThirdSectionValueLabel->SetCaption("  0");
  MainForm->Fan2TempSecondSaperateValueLabel->SetCaption(" 30");
  VelmoraDoubleReset(s);
  MainForm->UpdateStopRpmMode(2);
  EXPECT_EQ(std::vector<std::string>{"EnableStopRPMModeCount"}, CallNames(s));
  EXPECT_EQ(1, StopRpmState[1]);
}

struct TemperatureCase {
  int raw;
  const char* celsius;
  const char* fahrenheit;
};

TEST_F(PollTest, TemperatureTextsInBothUnits) {
  const TemperatureCase cases[] = {
      {45, " 45", "113"},      {256 - 5, "-  5", " 23"},   {256 - 18, "- 18", "  0"},
      {256 - 19, "- 19", "-  2"}, {256 - 20, "- 20", "-  4"}, {0x80, "- 128", "- 198"},
  };
  for (const TemperatureCase& c : cases) {
    VelmoraDoubleScript(s, "GetLPCTemperatureValue", 2, 1).Out[0] = c.raw;
    NowSetting.TempUnit = 1;
    MainForm->UpdateTemperatures();
    EXPECT_EQ(c.celsius, Text(MainForm->NowDRAMLabel)) << c.raw;
    NowSetting.TempUnit = 2;
    MainForm->UpdateTemperatures();
    EXPECT_EQ(c.fahrenheit, Text(MainForm->NowDRAMLabel)) << c.raw;
    EXPECT_EQ(c.raw >= 0x80, TempNegative[1] == 1);
  }
  // A failed read keeps the channel's text.
  VelmoraDoubleScript(s, "GetLPCTemperatureValue", 2, 0);
  MainForm->UpdateTemperatures();
  EXPECT_EQ("- 198", Text(MainForm->NowDRAMLabel));
}

TEST_F(PollTest, ScaleBarsLightByTensAndTurnRedAboveTheMaximum) {
  TShape* bars[8] = {MainForm->GPUScale1Shape, MainForm->GPUScale2Shape, MainForm->GPUScale3Shape,
                     MainForm->GPUScale4Shape, MainForm->GPUScale5Shape, MainForm->GPUScale6Shape,
                     MainForm->GPUScale7Shape, MainForm->GPUScale8Shape};
  DefaultSetting.Channel[0].Temp.Celsius[0] = 100;
  const int lit[][2] = {{10, 0}, {11, 1}, {19, 1}, {20, 2}, {79, 7}, {80, 8}};
  for (const auto& c : lit) {
    MainForm->UpdateTemperatureScale(c[0], 1);
    for (int j = 0; j < 8; ++j)
      EXPECT_EQ(j < c[1] ? clLime : static_cast<TColor>(0xC4C4FF), bars[j]->Brush()->Color()) << c[0] << " bar " << j;
  }

  // The maximum itself is no alarm; above it the bars are red, the flag needs a switch and the warning.
  DefaultSetting.Channel[0].Temp.Celsius[0] = 60;
  struct {
    int t, beep, pcBeep, warn;
    TColor colour;
    bool alarm;
  } const matrix[] = {
      {60, 1, 0, 1, clLime, false}, {61, 1, 0, 1, clRed, true}, {61, 0, 1, 1, clRed, true},
      {61, 0, 0, 1, clRed, false},  {61, 1, 1, 0, clRed, false},
  };
  for (const auto& m : matrix) {
    BeepAlarmOn = m.beep;
    PcBeepAlarmOn = m.pcBeep;
    TempWarnOn[0] = m.warn;
    MainForm->UpdateTemperatureScale(m.t, 1);
    EXPECT_EQ(m.colour, bars[0]->Brush()->Color()) << m.t;
    EXPECT_EQ(m.alarm, TempAlarm[0]) << m.t << " " << m.beep << m.pcBeep << m.warn;
  }
  // A disabled channel never alarms and keeps its bars' colours.
  MainForm->Page3CPUNameLabel->Font()->SetColor(clBackground);
  BeepAlarmOn = TempWarnOn[0] = 1;
  MainForm->UpdateTemperatureScale(90, 1);
  EXPECT_FALSE(TempAlarm[0]);
  EXPECT_EQ(clRed, bars[0]->Brush()->Color());
}

TEST_F(PollTest, VoltagesShowTwoDecimalsBelowTenAndFlagOutsideTheirLimits) {
  const struct {
    double volts;
    const char* text;
  } cases[] = {{9.994, "9.99"}, {9.998, "10.00"}, {10.0, "10.0"}, {12.1, "12.1"}};
  for (const auto& c : cases) {
    VelmoraDoubleScript(s, "GetLPCVinVoltage", 2, 1).Out[0] = c.volts;
    MainForm->UpdateVoltages();
    EXPECT_EQ(c.text, Text(MainForm->NowVddLabel)) << c.volts;
  }

  // VCC3 with its factor 2: exactly on a limit is inside.
  DefaultSetting.VoltFactor[0] = 2.0f;
  DefaultSetting.Voltage[0].Max = 3.5f;
  DefaultSetting.Voltage[0].Min = 3.0f;
  for (const auto& c : {std::make_pair(1.75, false), std::make_pair(1.5, false), std::make_pair(1.8, true),
                        std::make_pair(1.4, true)}) {
    VelmoraDoubleScript(s, "GetLPC3VccVoltage", 0, 1).Out[0] = c.first;
    MainForm->UpdateVoltages();
    EXPECT_EQ(c.second, VoltAlarm[0]) << c.first;
    EXPECT_EQ(c.second ? clRed : clYellow, MainForm->NowVCC3Label->Font()->Color());
  }

  // Disabled: the colour stays, no flag, the text is written all the same.
  MainForm->ThrVBATNameLabel->Font()->SetColor(clBackground);
  MainForm->NowVBATLabel->Font()->SetColor(clBlue);
  VelmoraDoubleScript(s, "GetLPCVbatVoltage", 0, 1).Out[0] = 200.0;
  MainForm->UpdateVoltages();
  EXPECT_FALSE(VoltAlarm[10]);
  EXPECT_EQ(clBlue, MainForm->NowVBATLabel->Font()->Color());
  EXPECT_EQ("200.0", Text(MainForm->NowVBATLabel));
}

// A factor that is a float but takes the product past a float's range (Vin1Factor=-3.4e38 on a
// 1.7 V reading): no "-inf" shown, no alarm, the channel as it was.
TEST_F(PollTest, AVoltageScaledPastAFloatsRangeIsNoReading) {
  DefaultSetting.VoltFactor[1] = -3.4e38f;
  DefaultSetting.Voltage[1].Min = 0.0f;
  MainForm->NowVcoreLabel->SetCaption("1.70");
  NowSetting.Voltage[1].Value = 1.7f;
  VoltAlarm[1] = false;
  VelmoraDoubleScript(s, "GetLPCVinVoltage", 1, 1).Out[0] = 1.7;
  MainForm->UpdateVoltages();
  EXPECT_EQ("1.70", Text(MainForm->NowVcoreLabel));
  EXPECT_FLOAT_EQ(1.7f, NowSetting.Voltage[1].Value);
  EXPECT_FALSE(VoltAlarm[1]);
}

TEST_F(PollTest, DegreeToggleConvertsPageThreeAndTheSecondRestoresItFromTheFile) {
  WriteIni("[Temperature]\nTemperature1Threshold=61\n[Temperature2_Mode]\nTemperatureThr1=45\n");
  FanVisibleBits = ChannelBit(1) | ChannelBit(2);
  MainForm->LoadTemperatureSettings();
  MainForm->Thr2T3MaxLabel->SetCaption("abc");
  VelmoraDoubleScript(s, "GetLPCTemperatureValue", 1, 1).Out[0] = 45;

  MainForm->ConvertDegreeSpeedButtonClick(nullptr);
  EXPECT_EQ(2, NowSetting.TempUnit);
  EXPECT_EQ("141", Text(MainForm->Thr2CPUMaxLabel));
  EXPECT_EQ("113", Text(MainForm->Fan2TempFirstSaperateValueLabel));
  EXPECT_EQ("86", Text(MainForm->Fan3TempFourthSaperateValueLabel));
  EXPECT_EQ("abc", Text(MainForm->Thr2T3MaxLabel));
  EXPECT_EQ("113", Text(MainForm->NowGPULabel));
  EXPECT_TRUE(MainForm->DegreeFImage->Visible());
  EXPECT_FALSE(MainForm->DegreeCImage->Visible());
  EXPECT_TRUE(MainForm->Thr23DegreeFImage->Visible());
  EXPECT_FALSE(MainForm->Thr24DegreeFImage->Visible());
  EXPECT_FALSE(MainForm->Thr24DegreeCImage->Visible());

  MainForm->ConvertDegreeSpeedButtonClick(nullptr);
  EXPECT_EQ(1, NowSetting.TempUnit);
  EXPECT_EQ(" 61", Text(MainForm->Thr2CPUMaxLabel));
  EXPECT_EQ(" 45", Text(MainForm->Fan2TempFirstSaperateValueLabel));
  EXPECT_EQ(" 60", Text(MainForm->Thr2T3MaxLabel));
  EXPECT_EQ(" 45", Text(MainForm->NowGPULabel));
  EXPECT_TRUE(MainForm->Thr22DegreeCImage->Visible());
}

TEST_F(PollTest, DialogFieldsFollowTheFanTheDialogShows) {
  SettingDialogForm->FanNumberRadioGroup->SetItemIndex(1);
  MainForm->NowFan2TempSpeedLabel->SetCaption("1000");
  VelmoraDoubleScript(s, "GetLPCDutyCycle", 2, 1).Out[0] = 5.0;
  MainForm->ShowDialogFanPercent();
  MainForm->ShowDialogDutyCycle();
  EXPECT_EQ(" 50", Text(SettingDialogForm->FanSpeedPercentageLabel));
  EXPECT_EQ("500", SettingDialogForm->GetDutyCycleValueEdit->Text().str());

  // No maximum, a failed duty read: both keep their text.
  NowSetting.Channel[1].Fan.MaxRpm = 0;
  VelmoraDoubleScript(s, "GetLPCDutyCycle", 2, 0);
  MainForm->ShowDialogFanPercent();
  MainForm->ShowDialogDutyCycle();
  EXPECT_EQ(" 50", Text(SettingDialogForm->FanSpeedPercentageLabel));
  EXPECT_EQ("500", SettingDialogForm->GetDutyCycleValueEdit->Text().str());
  SettingDialogForm->FanNumberRadioGroup->SetItemIndex(0);
}

}  // namespace
