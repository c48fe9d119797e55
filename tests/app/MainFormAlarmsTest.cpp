// The alarms: the message ring and its rotation, the alarm texts, the idle texts, the three
// alarm states with sound, speaker and eyes, the alarm switches and the warning boxes.
#include "PollFixture.h"

namespace {

class AlarmsTest : public PollFixture {
protected:
  void SetUp() override {
    PollFixture::SetUp();
    savedPCBeep_ = MainForm->PCBeep->OnClick;
    // The real switch handler, not the fixture's counter.
    MainForm->PCBeep->OnClick = Closure(MainForm, &TMainForm::PCBeepClick);
  }
  void TearDown() override {
    MainForm->PCBeep->OnClick = savedPCBeep_;
    PollFixture::TearDown();
  }
  static std::string Strip() { return MainForm->ScrollMessage->Text().str(); }

  TNotifyEvent savedPCBeep_;
};

TEST_F(AlarmsTest, RingFillsTwentyOneSlotsThenOverwritesSlotZero) {
  for (int i = 0; i < kMessageSlots; ++i) MainForm->AddScrollMessage(Format("text %d", i));
  for (int i = 0; i < kMessageSlots; ++i) EXPECT_EQ(Format("text %d", i).str(), MessageList[i].str());
  MainForm->AddScrollMessage("text 20");
  EXPECT_EQ("text 0", MessageList[0].str());
  MainForm->AddScrollMessage("new");
  EXPECT_EQ("new", MessageList[0].str());
  EXPECT_EQ("text 1", MessageList[1].str());

  MainForm->ClearMessageList();
  MainForm->MsgChangeTimer->SetEnabled(false);
  MainForm->AddScrollMessage("same");
  EXPECT_TRUE(MainForm->MsgChangeTimer->Enabled());
  MainForm->MsgChangeTimer->SetEnabled(false);
  MainForm->AddScrollMessage("same");
  EXPECT_FALSE(MainForm->MsgChangeTimer->Enabled());
  EXPECT_EQ("", MessageList[1].str());
}

TEST_F(AlarmsTest, RotationShowsEachSlotThenStaysStillForOneInterval) {
  MainForm->ScrollMessage->SetText("before");
  MainForm->AddScrollMessage("first");
  MainForm->AddScrollMessage("second");
  std::vector<std::string> shown;
  for (int tick = 0; tick < 4; ++tick) {
    MainForm->MsgChangeTimerTimer(MainForm->MsgChangeTimer);
    shown.push_back(Strip());
  }
  EXPECT_EQ((std::vector<std::string>{"first", "second", "second", "first"}), shown);
  EXPECT_TRUE(MainForm->MsgChangeTimer->Enabled());
}

TEST_F(AlarmsTest, AlarmTextsJoinPrefixNameAndMessageWithBlanks) {
  TempAlarm[1] = true;
  TempWarnOn[1] = 1;
  MainForm->EvaluateAlarms(1);
  EXPECT_EQ("Temp. Warning : SYSTEM1 ", MessageList[0].str());

  WriteIni("[Scorll_Message]\nMessage5=is out of range!\nMessage6=has stopped!\n");
  DefaultSetting.Voltage[3].Name = "VIN3";
  VoltAlarm[3] = true;
  MainForm->EvaluateAlarms(3);
  EXPECT_TRUE(InRing("Volt. Warning : VIN3 is out of range!"));
  FanStopWarnOn[2] = 1;
  FanStopAlarm[2] = true;
  MainForm->EvaluateAlarms(243);
  EXPECT_TRUE(InRing("Fan Warning : SYSFAN2 has stopped!"));

  // Without its warning switch a hot channel adds nothing.
  MainForm->ClearMessageList();
  TempWarnOn[1] = 0;
  MainForm->EvaluateAlarms(1);
  EXPECT_FALSE(InRing("Temp. Warning : SYSTEM1 "));
}

TEST_F(AlarmsTest, IdleTextsSkipAnEmptyOneAndWrap) {
  WriteIni("[Scorll_Message]\nMessage2=second idle\n");
  MainForm->ScrollMessage->SetText("form text");
  MainForm->EvaluateAlarms(1);
  EXPECT_EQ("form text", Strip());
  EXPECT_EQ(1, IdleMessageIndex);
  MainForm->EvaluateAlarms(1);
  EXPECT_EQ("second idle", Strip());

  // An index pushed past the last text shows nothing this time and starts again at 0.
  IdleMessageIndex = 3;
  MainForm->ScrollMessage->SetText("kept");
  MainForm->EvaluateAlarms(1);
  EXPECT_EQ("kept", Strip());
  EXPECT_EQ(0, IdleMessageIndex);
}

// A poll shows the quiet state once per fan, temperature and voltage step: it reads each idle
// text once, and the next poll sees the file as it is then.
TEST_F(AlarmsTest, APollReadsEachIdleTextOnceAndTheNextPollAgain) {
  WriteIni("[Scorll_Message]\nMessage1=first\n");
  IdleMessageIndex = 0;
  {
    PollIdleTexts poll;
    MainForm->EvaluateAlarms(1);
    EXPECT_EQ("first", Strip());
    WriteIni("[Scorll_Message]\nMessage1=changed\n");
    MainForm->EvaluateAlarms(3);
    EXPECT_EQ("first", Strip());
  }
  MainForm->EvaluateAlarms(1);
  EXPECT_EQ("changed", Strip());
}

struct StateCase {
  const char* name;
  bool alarm;
  int beep, pcBeep;
  bool eyesTimer;
  TColor font;
  bool textAdded;
  int soundStops;
};

TEST_F(AlarmsTest, QuietSoundingAndSilentStates) {
  const StateCase cases[] = {
      {"quiet", false, 1, 1, false, clYellow, false, 1},
      {"sounding", true, 1, 0, true, clRed, true, 0},
      {"sounding by speaker", true, 0, 1, true, clRed, true, 0},
      {"silent", true, 0, 0, false, clYellow, false, 0},
  };
  for (const StateCase& c : cases) {
    ClearAll();
    BeepAlarmOn = c.beep;
    PcBeepAlarmOn = c.pcBeep;
    MainForm->PCBeep->SetChecked(c.pcBeep != 0);
    VoltAlarm[0] = c.alarm;
    stops = 0;
    VelmoraDoubleReset(s);
    MainForm->MsgChangeTimer->SetEnabled(false);
    MainForm->LeftRedEyeImage->SetVisible(true);
    MainForm->EvaluateAlarms(3);
    EXPECT_EQ(c.eyesTimer, MainForm->DogEyesTimer->Enabled()) << c.name;
    EXPECT_EQ(c.font, MainForm->ScrollMessage->Font()->Color()) << c.name;
    EXPECT_EQ(c.textAdded, InRing("Volt. Warning : V ")) << c.name;
    EXPECT_EQ(c.textAdded, MainForm->MsgChangeTimer->Enabled()) << c.name;
    EXPECT_EQ(c.soundStops, stops) << c.name;
    if (!c.eyesTimer) {
      EXPECT_FALSE(MainForm->LeftRedEyeImage->Visible()) << c.name;
    }
    // Quiet with the speaker switch on stops the speaker.
    EXPECT_EQ(!c.alarm && c.pcBeep ? 1 : 0, Count("StopBeep")) << c.name;
  }
  VoltAlarm[0] = false;
}

TEST_F(AlarmsTest, BlinkTicksPlayTheSoundToggleTheSpeakerAndTheEyes) {
  MainForm->PCBeep->SetChecked(true);
  BeepAlarmOn = PcBeepAlarmOn = 1;
  MainForm->LeftRedEyeImage->SetVisible(false);
  MainForm->RightRedEyeImage->SetVisible(false);
  for (int tick = 0; tick < 3; ++tick) MainForm->DogEyesTimerTimer(MainForm->DogEyesTimer);
  EXPECT_EQ(3, plays);
  EXPECT_EQ((std::vector<std::string>{"StartBeep", "StopBeep", "StartBeep"}), CallNames(s));
  EXPECT_TRUE(PcBeepToggle);
  EXPECT_TRUE(MainForm->LeftRedEyeImage->Visible());
  EXPECT_TRUE(MainForm->RightRedEyeImage->Visible());

  // Going silent with the speaker on from the last tick switches it off.
  VelmoraDoubleReset(s);
  BeepAlarmOn = PcBeepAlarmOn = 0;
  VoltAlarm[0] = true;
  MainForm->EvaluateAlarms(3);
  EXPECT_EQ(std::vector<std::string>{"StopBeep"}, CallNames(s));
  EXPECT_FALSE(PcBeepToggle);
  VoltAlarm[0] = false;
}

// A stop not answered with 1 may have left the speaker sounding: the flag stays, and the next
// tick, the next quiet evaluation and the close try the stop again until it is answered.
TEST_F(AlarmsTest, AFailedStopIsTriedAgainUntilTheSpeakerIsOff) {
  MainForm->PCBeep->SetChecked(true);
  BeepAlarmOn = 0;
  PcBeepAlarmOn = 1;
  PcBeepToggle = false;
  VelmoraDoubleReset(s);
  VelmoraDoubleScript(s, "StopBeep", kAnyKey, 0);
  for (int tick = 0; tick < 3; ++tick) MainForm->DogEyesTimerTimer(MainForm->DogEyesTimer);
  EXPECT_EQ((std::vector<std::string>{"StartBeep", "StopBeep", "StopBeep"}), CallNames(s));
  EXPECT_TRUE(PcBeepToggle);

  // The alarm ends with the speaker switch off: the stop is still owed.
  MainForm->PCBeep->SetChecked(false);
  VelmoraDoubleReset(s);
  VelmoraDoubleScript(s, "StopBeep", kAnyKey, 0);
  MainForm->EvaluateAlarms(0);
  EXPECT_TRUE(PcBeepToggle);
  MainForm->EvaluateAlarms(0);
  EXPECT_EQ((std::vector<std::string>{"StopBeep", "StopBeep"}), CallNames(s));
  EXPECT_TRUE(PcBeepToggle);

  VelmoraDoubleReset(s);
  MainForm->EvaluateAlarms(0);
  EXPECT_EQ(std::vector<std::string>{"StopBeep"}, CallNames(s));
  EXPECT_FALSE(PcBeepToggle);
  MainForm->EvaluateAlarms(0);
  EXPECT_EQ(std::vector<std::string>{"StopBeep"}, CallNames(s));  // nothing owed any more
}

// Clearing the speaker switch mid-alarm with a stop that was refused: the sound's ticks go on
// and each tries the stop until it is answered, and none starts the speaker again.
TEST_F(AlarmsTest, ARefusedStopAfterClearingPCBeepIsTriedOnEveryTickOfTheAlarm) {
  MainForm->BeepAlarm->SetChecked(true);
  MainForm->PCBeep->SetChecked(true);
  VoltAlarm[0] = true;
  MainForm->EvaluateAlarms(3);
  ASSERT_TRUE(MainForm->DogEyesTimer->Enabled());
  MainForm->DogEyesTimerTimer(MainForm->DogEyesTimer);
  ASSERT_TRUE(PcBeepToggle);

  VelmoraDoubleReset(s);
  VelmoraDoubleScript(s, "StopBeep", kAnyKey, 0);
  MainForm->PCBeep->SetChecked(false);
  MainForm->EvaluateAlarms(3);  // a poll while the alarm lasts
  for (int tick = 0; tick < 2; ++tick) MainForm->DogEyesTimerTimer(MainForm->DogEyesTimer);
  EXPECT_EQ((std::vector<std::string>{"StopBeep", "SetCaseOpenBeepStatusRegister", "StopBeep", "StopBeep"}),
            CallNames(s));
  EXPECT_TRUE(PcBeepToggle);
  EXPECT_TRUE(MainForm->DogEyesTimer->Enabled());

  VelmoraDoubleReset(s);
  for (int tick = 0; tick < 3; ++tick) MainForm->DogEyesTimerTimer(MainForm->DogEyesTimer);
  EXPECT_EQ(std::vector<std::string>{"StopBeep"}, CallNames(s));
  EXPECT_FALSE(PcBeepToggle);
  EXPECT_EQ(6, plays);  // the sound went on all along
  VoltAlarm[0] = false;
}

// The sound plays on a tick only while its switch is on; the speaker follows its own switch.
TEST_F(AlarmsTest, BlinkTicksPlayTheSoundOnlyWhileTheSoundSwitchIsOn) {
  const std::vector<std::string> speaker = {"StartBeep", "StopBeep", "StartBeep", "StopBeep"};
  const struct {
    int beep, pcBeep;
    int plays;
    bool speaks;
  } cases[] = {{1, 1, 4, true}, {1, 0, 4, false}, {0, 1, 0, true}, {0, 0, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "BeepAlarm " << c.beep << " PCBeep " << c.pcBeep);
    MainForm->PCBeep->SetChecked(c.pcBeep != 0);
    BeepAlarmOn = c.beep;
    PcBeepAlarmOn = c.pcBeep;
    PcBeepToggle = false;
    VelmoraDoubleReset(s);
    plays = 0;
    for (int tick = 0; tick < 4; ++tick) MainForm->DogEyesTimerTimer(MainForm->DogEyesTimer);
    EXPECT_EQ(c.plays, plays);
    EXPECT_EQ(c.speaks ? speaker : std::vector<std::string>{}, CallNames(s));
  }
}

// A failed play costs no box and rests the sound for the rest of this alarm; the next alarm
// tries again.
TEST_F(AlarmsTest, AFailedSoundRestsUntilTheNextAlarm) {
  VoltAlarm[0] = true;
  MainForm->EvaluateAlarms(3);
  failSound = true;
  for (int tick = 0; tick < 3; ++tick) MainForm->DogEyesTimerTimer(MainForm->DogEyesTimer);
  EXPECT_EQ(1, plays);
  failSound = false;
  MainForm->DogEyesTimerTimer(MainForm->DogEyesTimer);
  EXPECT_EQ(1, plays);

  VoltAlarm[0] = false;
  MainForm->EvaluateAlarms(3);  // quiet: the alarm is over
  EXPECT_EQ(0, stops);          // the failed device is not asked to stop
  VoltAlarm[0] = true;
  MainForm->EvaluateAlarms(3);
  for (int tick = 0; tick < 2; ++tick) MainForm->DogEyesTimerTimer(MainForm->DogEyesTimer);
  EXPECT_EQ(3, plays);
  EXPECT_EQ(1, SoundAvailable);
  EXPECT_TRUE(Boxes().empty());
  VoltAlarm[0] = false;
  MainForm->EvaluateAlarms(3);
  EXPECT_EQ(1, stops);
}

// Switching the sound off and on again, during the same alarm, asks the device again.
TEST_F(AlarmsTest, AFailedSoundIsTriedAgainWhenBeepAlarmIsSwitchedBackOn) {
  MainForm->BeepAlarm->SetChecked(true);
  VoltAlarm[0] = true;
  MainForm->EvaluateAlarms(3);
  failSound = true;
  MainForm->DogEyesTimerTimer(MainForm->DogEyesTimer);
  failSound = false;
  MainForm->DogEyesTimerTimer(MainForm->DogEyesTimer);
  EXPECT_EQ(1, plays);
  MainForm->BeepAlarm->SetChecked(false);
  EXPECT_EQ(0, stops);  // still resting
  MainForm->BeepAlarm->SetChecked(true);
  EXPECT_EQ(1, BeepAlarmOn);
  MainForm->EvaluateAlarms(3);
  for (int tick = 0; tick < 2; ++tick) MainForm->DogEyesTimerTimer(MainForm->DogEyesTimer);
  EXPECT_EQ(3, plays);
  EXPECT_TRUE(Boxes().empty());
  VoltAlarm[0] = false;
  MainForm->EvaluateAlarms(3);
  EXPECT_EQ(1, stops);
}

TEST_F(AlarmsTest, ClearingBeepAlarmStopsTheSoundButKeepsTheSpeakerBlinking) {
  MainForm->BeepAlarm->SetChecked(true);
  PcBeepAlarmOn = 1;
  MainForm->DogEyesTimer->SetEnabled(true);
  stops = 0;
  MainForm->BeepAlarm->SetChecked(false);
  EXPECT_EQ(0, BeepAlarmOn);
  EXPECT_EQ("0", TSettingsFile().Text("Fan_ControlMode", "BeepAlarm", "").str());
  EXPECT_TRUE(MainForm->DogEyesTimer->Enabled());
  EXPECT_EQ(1, stops);

  PcBeepAlarmOn = 0;
  MainForm->BeepAlarm->SetChecked(true);
  MainForm->BeepAlarm->SetChecked(false);
  EXPECT_FALSE(MainForm->DogEyesTimer->Enabled());
}

TEST_F(AlarmsTest, ClearingPCBeepMidBeepSilencesTheSpeakerAndTheCaseOpenBeep) {
  MainForm->PCBeep->SetChecked(true);
  EXPECT_EQ(1, PcBeepAlarmOn);
  EXPECT_EQ(0, Count("SetCaseOpenBeepStatusRegister"));  // the case-open watch is off
  MainForm->DogEyesTimerTimer(MainForm->DogEyesTimer);
  ASSERT_TRUE(PcBeepToggle);
  VelmoraDoubleReset(s);
  MainForm->PCBeep->SetChecked(false);
  EXPECT_EQ((std::vector<std::string>{"StopBeep", "SetCaseOpenBeepStatusRegister"}), CallNames(s));
  EXPECT_EQ(0, s->Calls[1].Arg[0]);
  EXPECT_FALSE(PcBeepToggle);
  EXPECT_EQ("0", TSettingsFile().Text("Fan_ControlMode", "PCBeepAlarm", "").str());

  // With the watch on, switching on arms the chip's case-open beep.
  CaseOpenOn = true;
  VelmoraDoubleReset(s);
  MainForm->PCBeep->SetChecked(true);
  EXPECT_EQ(1, Count("SetCaseOpenBeepStatusRegister", 1));
}

TEST_F(AlarmsTest, WarningBoxesStoreTheirKeyAndSwitchTheirChannel) {
  const struct {
    TCheckBox* TMainForm::*box;
    const char* section;
    const char* key;
    int* flag;
  } boxes[] = {
      {&TMainForm::CPUTWarning, "Temperature_Message", "Tp1", &TempWarnOn[0]},
      {&TMainForm::SYSTWarning, "Temperature_Message", "Tp2", &TempWarnOn[1]},
      {&TMainForm::CPUFWarning, "Fan_Message", "Fan1", &FanStopWarnOn[0]},
      {&TMainForm::SYSF1Warning, "Fan_Message", "Fan2", &FanStopWarnOn[1]},
      {&TMainForm::SYSF2Warning, "Fan_Message", "Fan3", &FanStopWarnOn[2]},
  };
  for (const auto& b : boxes) {
    TCheckBox* box = MainForm->*b.box;
    box->SetChecked(true);
    EXPECT_EQ(1, *b.flag) << b.key;
    EXPECT_EQ("1", TSettingsFile().Text(b.section, b.key, "").str());
    box->SetChecked(false);
    EXPECT_EQ(0, *b.flag) << b.key;
    EXPECT_EQ("0", TSettingsFile().Text(b.section, b.key, "").str());
  }
}

TEST_F(AlarmsTest, BiosFunctionLayoutPlacesAndChecksTheWarningBoxes) {
  WriteIni("[Fan_Message]\nFan1=1\nFan3=1\n[Fan_Enable]\nFan3Visible=0\n[Temperature_Message]\nTp2=1\nTp3=1\n");
  MainForm->SetupWarningCheckBoxes();
  TMainForm* f = MainForm;
  EXPECT_EQ(335, f->CPUFWarning->Left());
  EXPECT_EQ(21, f->CPUFWarning->Top());
  EXPECT_EQ(f->CPUFWarning->Top() + f->CPUFWarning->Height() + 1, f->SYSF1Warning->Top());
  EXPECT_EQ(f->SYSF1Warning->Top() + f->SYSF1Warning->Height() + 1, f->SYSF2Warning->Top());
  EXPECT_EQ(335 - 5 - f->SYSTWarning->Width(), f->SYSTWarning->Left());
  EXPECT_EQ(f->SYSF1Warning->Top(), f->SYSTWarning->Top());
  EXPECT_EQ(300, f->BeepAlarm->Left());
  EXPECT_FALSE(f->PCBeep->Visible());
  EXPECT_EQ("0", TSettingsFile().Text("Fan_ControlMode", "PCBeepEnable", "").str());

  EXPECT_EQ((std::vector<int>{1, 0, 0}), std::vector<int>(FanStopWarnOn, FanStopWarnOn + 3));
  EXPECT_EQ((std::vector<int>{0, 1, 1}), std::vector<int>(TempWarnOn, TempWarnOn + 3));
  EXPECT_TRUE(f->CPUFWarning->Checked());
  EXPECT_TRUE(f->SYSTWarning->Checked());
  EXPECT_FALSE(f->SYSF2Warning->Checked());
  // The sound switch is on: the visible fans' boxes and the temperature boxes show.
  EXPECT_TRUE(f->CPUTWarning->Visible());
  EXPECT_TRUE(f->SYSF1Warning->Visible());
  EXPECT_FALSE(f->SYSF2Warning->Visible());
  for (TCheckBox* box : {f->CPUTWarning, f->SYSTWarning, f->CPUFWarning, f->SYSF1Warning, f->SYSF2Warning}) {
    box->SetChecked(false);
    box->Hide();
  }
}

TEST_F(AlarmsTest, StoredTemperatureWarningsSwitchOnAtStartInEveryMode) {
  WriteIni("[Temperature_Message]\nTp1=1\nTp2=0\nTp3=1\n");
  TempWarnOn[1] = 1;  // nothing is switched off
  MainForm->LoadAlarmOptions();
  EXPECT_EQ((std::vector<int>{1, 1, 1}), std::vector<int>(TempWarnOn, TempWarnOn + 3));
}

}  // namespace
