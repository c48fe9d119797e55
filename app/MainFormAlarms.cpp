// Alarms: the readings' flags become the warning sound, the PC speaker, the blinking eyes and the
// texts of the scrolling strip; the 21-slot message ring; the alarm and warning switches.
#include <exception>
#include <optional>

#include "Binding.h"
#include "MainFormChannels.h"

bool TempAlarm[3];
bool VoltAlarm[11];
bool FanStopAlarm[3];
bool PcBeepToggle;
String MessageList[kMessageSlots];
int MessageWriteIndex;
int MessageReadIndex;
int IdleMessageIndex;

namespace {

const char* const kMessageSection = "Scorll_Message";

bool MediaPlayerSound(AlarmSound op) {
  if (!MainForm) return false;
  try {
    if (op == AlarmSound::Play) MainForm->MediaPlayer->Play();
    else MainForm->MediaPlayer->Stop();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

AlarmSoundFunction SoundFunction = MediaPlayerSound;
// Set by a failed play or stop: the sound rests until the alarm is over, so a broken device
// costs one failure per alarm, not a box on every blink, and a passing fault mutes no later one.
bool SoundFailed = false;

void Sound(AlarmSound op) {
  if (!SoundAvailable || SoundFailed) return;
  bool ok = false;
  try {
    ok = SoundFunction(op);
  } catch (...) {
    ok = false;
  }
  if (!ok) SoundFailed = true;
}

bool AnyAlarm() {
  for (bool a : TempAlarm)
    if (a) return true;
  for (bool a : VoltAlarm)
    if (a) return true;
  for (bool a : FanStopAlarm)
    if (a) return true;
  return false;
}

// The five warning boxes: each switches one channel's warning and stores it.
struct WarningBox {
  Member<TCheckBox> Box;
  const char* Section;
  const char* Key;
  int* Flag;
  int Fan;  // 1..3 for a fan box, whose visibility follows the fan's; 0 for a temperature box
};

const WarningBox kWarningBoxes[5] = {
    {&TMainForm::CPUTWarning, "Temperature_Message", "Tp1", &TempWarnOn[0], 0},
    {&TMainForm::SYSTWarning, "Temperature_Message", "Tp2", &TempWarnOn[1], 0},
    {&TMainForm::CPUFWarning, "Fan_Message", "Fan1", &FanStopWarnOn[0], 1},
    {&TMainForm::SYSF1Warning, "Fan_Message", "Fan2", &FanStopWarnOn[1], 2},
    {&TMainForm::SYSF2Warning, "Fan_Message", "Fan3", &FanStopWarnOn[2], 3},
};

}  // namespace

bool AlarmSwitchOn() { return BeepAlarmOn != 0 || PcBeepAlarmOn != 0; }

namespace {
PollIdleTexts* LivePollIdleTexts = nullptr;
}  // namespace

PollIdleTexts::PollIdleTexts() : outer_(LivePollIdleTexts) { LivePollIdleTexts = this; }

PollIdleTexts::~PollIdleTexts() { LivePollIdleTexts = outer_; }

String PollIdleTexts::Read(TSettingsFile& ini, int index) {
  auto fromFile = [&] { return ini.Text(kMessageSection, Format("Message%d", index + 1), ""); };
  PollIdleTexts* live = LivePollIdleTexts;
  if (!live) return fromFile();
  if (!live->read_[index]) {
    live->texts_[index] = fromFile();
    live->read_[index] = true;
  }
  return live->texts_[index];
}

AlarmSoundFunction SetAlarmSoundFunction(AlarmSoundFunction f) {
  AlarmSoundFunction old = SoundFunction;
  SoundFunction = f ? std::move(f) : AlarmSoundFunction(MediaPlayerSound);
  SoundFailed = false;
  return old;
}

// ---- The three alarm states

void TMainForm::EvaluateAlarms(int kind) {
  bool alarm = AnyAlarm();
  if (!alarm) {
    Sound(AlarmSound::Stop);
    SoundFailed = false;  // the next alarm tries the sound again
    SilenceSpeaker(PCBeep->Checked());
    MsgChangeTimer->SetEnabled(false);
    DogEyesTimer->SetEnabled(false);
    LeftRedEyeImage->SetVisible(false);
    RightRedEyeImage->SetVisible(false);
    ScrollMessage->Font()->SetColor(clYellow);
    UpdateSystemMessage(0);
  } else if (AlarmSwitchOn()) {
    DogEyesTimer->SetEnabled(true);
    ScrollMessage->Font()->SetColor(clRed);
  } else {
    DogEyesTimer->SetEnabled(false);
    LeftRedEyeImage->SetVisible(false);
    RightRedEyeImage->SetVisible(false);
    ScrollMessage->Font()->SetColor(clYellow);
    // Both switches are off: a speaker left on by the last blink goes off with them.
    SilenceSpeaker(false);
  }
  // Going quiet has shown the idle text already; a second idle step would skip one.
  if (kind == 0 && !alarm) return;
  UpdateSystemMessage(kind >= 241 && kind <= 243 ? 4 : kind);
}

// Stops the speaker when asked or when the last blink left it sounding. A stop not answered
// with 1 may have left it sounding: the flag stays, so the next tick tries again.
void TMainForm::SilenceSpeaker(bool stop) {
  if (stop || PcBeepToggle) PcBeepToggle = LibCall(lib::StopBeep) != 1;
}

void TMainForm::DogEyesTimerTimer(TObject* /*Sender*/) {
  // The speaker switch alone keeps the eyes and the speaker going, without the sound.
  if (BeepAlarmOn) Sound(AlarmSound::Play);
  // A speaker that may be sounding gets its stop on every tick, whatever the switches say; only
  // the speaker switch starts it.
  if (PcBeepToggle) {
    SilenceSpeaker(false);
  } else if (PCBeep->Checked() && LibHandle) {
    LibCall(lib::StartBeep);
    PcBeepToggle = true;
  }
  LeftRedEyeImage->SetVisible(!LeftRedEyeImage->Visible());
  RightRedEyeImage->SetVisible(!RightRedEyeImage->Visible());
}

// ---- Message texts and the ring

void TMainForm::UpdateSystemMessage(int kind) {
  TSettingsFile ini;
  // The group's message key is read once, and only when a text is added: most polls add none.
  std::optional<String> message;
  auto add = [&](const char* prefix, const String& name, const char* key) {
    if (!message) message = ini.Text(kMessageSection, key, "");
    AddScrollMessage(prefix + name + " " + *message);
  };
  switch (kind) {
    case 0:
      // An index the poll pushed past the last text shows nothing this time and starts again.
      if (IdleMessageIndex < 0 || IdleMessageIndex > 2) {
        IdleMessageIndex = 0;
        return;
      }
      {
        String text = PollIdleTexts::Read(ini, IdleMessageIndex);
        // The same text again would only render the strip once more: every quiet poll shows it.
        if (text.IsEmpty()) ++IdleMessageIndex;
        else if (!(ScrollMessage->Text() == text)) ScrollMessage->SetText(text);
      }
      if (IdleMessageIndex > 2) IdleMessageIndex = 0;
      break;
    case 1:
      for (int k = 0; k < 3; ++k)
        if (TempAlarm[k] && AlarmSwitchOn() && TempWarnOn[k])
          add("Temp. Warning : ", DefaultSetting.Channel[k].Temp.Name, "Message4");
      break;
    case 3:
      for (int v = 0; v < kVoltageCount; ++v)
        if (VoltAlarm[v] && AlarmSwitchOn()) add("Volt. Warning : ", DefaultSetting.Voltage[v].Name, "Message5");
      break;
    case 4:
      for (int k = 0; k < 3; ++k)
        if (FanStopWarnOn[k] && FanStopAlarm[k] && AlarmSwitchOn())
          add("Fan Warning : ", DefaultSetting.Channel[k].Fan.Name, "Message6");
      break;
  }
}

void TMainForm::ClearMessageList() {
  for (String& slot : MessageList) slot = String();
  MessageWriteIndex = 0;
}

void TMainForm::AddScrollMessage(const String& text) {
  if (MessageWriteIndex < 0 || MessageWriteIndex >= kMessageSlots) MessageWriteIndex = 0;
  for (const String& slot : MessageList)
    if (slot == text) return;
  MessageList[MessageWriteIndex++] = text;
  MsgChangeTimer->SetEnabled(true);
}

// One slot per interval in slot order; the first empty slot is one still interval before slot 0.
void TMainForm::MsgChangeTimerTimer(TObject* /*Sender*/) {
  MsgChangeTimer->SetEnabled(false);
  if (MessageReadIndex < 0 || MessageReadIndex >= kMessageSlots) MessageReadIndex = 0;
  if (!MessageList[MessageReadIndex].IsEmpty()) {
    ScrollMessage->SetText(MessageList[MessageReadIndex]);
    if (++MessageReadIndex > kMessageSlots - 1) MessageReadIndex = 0;
  } else {
    MessageReadIndex = 0;
  }
  MsgChangeTimer->SetEnabled(true);
}

// ---- Alarm switches and warning boxes

void TMainForm::BeepAlarmClick(TObject* /*Sender*/) {
  int on = BeepAlarm->Checked() ? 1 : 0;
  TSettingsFile().WriteInt("Fan_ControlMode", "BeepAlarm", on, 1);
  BeepAlarmOn = on;
  if (on) SoundFailed = false;  // the user asks for the sound: try it again
  if (!on) {
    if (!PcBeepAlarmOn) DogEyesTimer->SetEnabled(false);
    Sound(AlarmSound::Stop);
  }
  if (OpenByBiosFunction) ShowWarningBoxes(on != 0);
}

void TMainForm::PCBeepClick(TObject* /*Sender*/) {
  int on = PCBeep->Checked() ? 1 : 0;
  TSettingsFile().WriteInt("Fan_ControlMode", "PCBeepAlarm", on);
  PcBeepAlarmOn = on;
  if (on) {
    if (CaseOpenOn) LibCall(lib::SetCaseOpenBeepStatusRegister, 1);
  } else {
    SilenceSpeaker(InterfaceKind == 14);
    LibCall(lib::SetCaseOpenBeepStatusRegister, 0);
  }
}

void TMainForm::CPUTWarningClick(TObject* /*Sender*/) { StoreWarningBox(CPUTWarning); }
void TMainForm::SYSTWarningClick(TObject* /*Sender*/) { StoreWarningBox(SYSTWarning); }
void TMainForm::CPUFWarningClick(TObject* /*Sender*/) { StoreWarningBox(CPUFWarning); }
void TMainForm::SYSF1WarningClick(TObject* /*Sender*/) { StoreWarningBox(SYSF1Warning); }
void TMainForm::SYSF2WarningClick(TObject* /*Sender*/) { StoreWarningBox(SYSF2Warning); }

void TMainForm::StoreWarningBox(TCheckBox* box) {
  for (const WarningBox& w : kWarningBoxes) {
    if (this->*w.Box != box) continue;
    int on = box->Checked() ? 1 : 0;
    TSettingsFile().WriteInt(w.Section, w.Key, on);
    *w.Flag = on;
  }
}

// The temperature boxes, and each fan box whose fan is visible, shown together; or none.
void TMainForm::ShowWarningBoxes(bool show) {
  TSettingsFile ini;
  for (const WarningBox& w : kWarningBoxes) {
    bool visible = show && (w.Fan == 0 || ini.On("Fan_Enable", Format("Fan%dVisible", w.Fan), 1));
    (this->*w.Box)->SetVisible(visible);
  }
}

void TMainForm::SetupWarningCheckBoxes() {
  CPUFWarning->SetLeft(335);
  CPUFWarning->SetTop(21);
  SYSF1Warning->SetLeft(335);
  SYSF1Warning->SetTop(CPUFWarning->Top() + CPUFWarning->Height() + 1);
  SYSF2Warning->SetLeft(335);
  SYSF2Warning->SetTop(SYSF1Warning->Top() + SYSF1Warning->Height() + 1);
  CPUTWarning->SetTop(CPUFWarning->Top());
  CPUTWarning->SetLeft(CPUFWarning->Left() - 5 - CPUTWarning->Width());
  SYSTWarning->SetTop(SYSF1Warning->Top());
  SYSTWarning->SetLeft(SYSF1Warning->Left() - 5 - SYSTWarning->Width());
  BeepAlarm->SetLeft(300);
  BeepAlarm->SetTop(2);

  CaseOpen->Hide();
  PCBeep->Hide();
  Smart->Hide();
  {
    TSettingsFile ini;
    ini.WriteInt("Case_Open", "CaseOpenDisplay", 0);
    ini.WriteInt("Fan_ControlMode", "PCBeepEnable", 0);
  }

  // Only switches on. Checking a box runs its handler, which stores the same value.
  for (const WarningBox& w : kWarningBoxes) {
    bool on = TSettingsFile().On(w.Section, w.Key, 0);
    if (on && w.Fan != 0) on = TSettingsFile().On("Fan_Enable", Format("Fan%dVisible", w.Fan), 1);
    if (!on) continue;
    *w.Flag = 1;
    (this->*w.Box)->SetChecked(true);
  }
  if (TSettingsFile().On("Temperature_Message", "Tp3", 0)) TempWarnOn[2] = 1;

  ShowWarningBoxes(AlarmSwitchOn());
}
