// The main window with the full test double, for the poll and the alarms: every channel
// enabled, the poll's and the alarms' state cleared, sound plays and stops counted.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "MainFormFixture.h"
#include "USetingDialogform.h"

class PollFixture : public MainFormFixture {
protected:
  void SetUp() override {
    MainFormFixture::SetUp();
    // The double's state is kept so that ScriptFan and Count can script its answers and read back
    // the calls it recorded.
    s = UseLibrary();
    TMainForm* f = MainForm;
    for (TLabel* name : {f->Page3CPUNameLabel, f->Page3DRAMNameLabel, f->Page3T3NameLabel}) name->Font()->SetColor(clLime);
    for (TLabel* name : {f->ThrVCC3NameLabel, f->ThrV1NameLabel, f->ThrV2NameLabel, f->ThrV3NameLabel, f->ThrV4NameLabel,
                         f->ThrV5NameLabel, f->ThrV6NameLabel, f->ThrV7NameLabel, f->ThrV8NameLabel,
                         f->ThrVSB3NameLabel, f->ThrVBATNameLabel})
      name->Font()->SetColor(clLime);
    for (int i = 0; i < 3; ++i) {
      FanStopCount[i] = StopRpmState[i] = TempNegative[i] = TempWarnOn[i] = 0;
      TempAlarm[i] = FanStopAlarm[i] = false;
      DefaultSetting.Channel[i].Fan.WaitForZeroTime = 3;
      DefaultSetting.Channel[i].Temp.Name = i == 0 ? "CPU" : i == 1 ? "SYSTEM1" : "SYSTEM2";
      DefaultSetting.Channel[i].Fan.Name = i == 0 ? "CPUFAN" : i == 1 ? "SYSFAN1" : "SYSFAN2";
      DefaultSetting.Channel[0].Temp.Celsius[i] = 60;
    }
    for (int v = 0; v < kVoltageCount; ++v) {
      VoltAlarm[v] = false;
      DefaultSetting.VoltFactor[v] = 1.0f;
      DefaultSetting.Voltage[v].Max = 100.0f;
      DefaultSetting.Voltage[v].Name = "V";
    }
    DefaultSetting.MsgTime = 5;
    ClearAll();
    PollCount = IdleMessageIndex = 0;
    PcBeepToggle = false;
    BeepAlarmOn = 1;
    InterfaceKind = 3;
    PWMFanControl = 0;
    // The sound flag and the sound hook are saved here and put back in TearDown, so a test's
    // changes do not reach the next suite.
    savedSound_ = SoundAvailable;
    SoundAvailable = 1;
    plays = stops = 0;
    failSound = false;
    // Each play or stop bumps its own counter; while failSound is set the hook reports failure, so
    // a test can make the alarm sound fail on purpose.
    oldSound_ = SetAlarmSoundFunction([this](AlarmSound op) {
      ++(op == AlarmSound::Play ? plays : stops);
      return !failSound;
    });
    // These timers stay off so that each test fires the poll and the message changes by hand.
    for (TTimer* t : {f->StampTimer, f->DogEyesTimer, f->MsgChangeTimer}) t->SetEnabled(false);
  }
  void TearDown() override {
    SetAlarmSoundFunction(oldSound_);
    SoundAvailable = savedSound_;
    for (TTimer* t : {MainForm->StampTimer, MainForm->DogEyesTimer, MainForm->MsgChangeTimer}) t->SetEnabled(false);
    MainFormFixture::TearDown();
  }
  // Every message slot is emptied and both ring indices go back to 0, so the ring reads as empty.
  static void ClearAll() {
    for (String& slot : MessageList) slot = String();
    MessageWriteIndex = MessageReadIndex = 0;
  }
  // Fan `fan` reads `rpm` with its expected value; its maximum answers `status` with `max`.
  void ScriptFan(int fan, int rpm, int expected = 0x80, int max = 2000, int status = 1) {
    VelmoraDoubleScript(s, "GetLPCFanSpeed", fan, 1).Out[0] = rpm;
    VelmoraDoubleScript(s, "GetLPCFanExpectSpeed", fan, 1).Out[0] = expected;
    VelmoraDoubleScript(s, "GetLPCMaxFanSpeed", fan, status).Out[0] = max;
  }
  // The scan stops at the recorded array's capacity even when CallCount is larger. An arg of
  // kAnyKey matches any first argument.
  int Count(const char* name, int arg = kAnyKey) const {
    int n = 0;
    for (int i = 0; i < s->CallCount && i < VelmoraDoubleState::kCallCapacity; ++i)
      if (std::string(s->Calls[i].Name) == name && (arg == kAnyKey || s->Calls[i].Arg[0] == arg)) ++n;
    return n;
  }
  // A slot must equal the whole text; part of a message does not count.
  static bool InRing(const std::string& text) {
    return std::any_of(std::begin(MessageList), std::end(MessageList), [&](const String& m) { return m.str() == text; });
  }

  VelmoraDoubleState* s = nullptr;
  int plays = 0, stops = 0;
  bool failSound = false;

private:
  AlarmSoundFunction oldSound_;
  int savedSound_ = 0;
};

inline std::string Text(TControl* c) { return c->Caption().str(); }
