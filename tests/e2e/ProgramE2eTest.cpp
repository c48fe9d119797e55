// The program against the staged library, the real service manager and the simulated driver:
// the main window starts, calibrates, shows the machine and on close leaves no driver service;
// a library that refuses to load gives "DLL is not connected!!" and an orderly end.
//
// The window is created in this process from a folder laid out like the staged one: the
// staged files are copied beside this program when the suite starts.
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "Binding.h"
#include "FanUnits.h"
#include "MainFormChannels.h"
#include "ProgramE2eFixture.h"
#include "ScrollMessage.h"
#include "SharedRecords.h"
#include "UMainForm.h"
#include "USetingDialogform.h"
#include "Unit1.h"
#include "Unit2.h"
#include "support/Capture.h"
#include "support/CopyOver.h"
#include "support/DamagedClip.h"

namespace {


std::string RegistryText(const char* value) {
  char text[256] = "";
  DWORD size = sizeof text;
  RegGetValueA(HKEY_LOCAL_MACHINE, "HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0", value, RRF_RT_REG_SZ,
               nullptr, text, &size);
  return text;
}

DWORD RegistryNumber(const char* value) {
  DWORD number = 0, size = sizeof number;
  RegGetValueA(HKEY_LOCAL_MACHINE, "HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0", value, RRF_RT_REG_DWORD,
               nullptr, &number, &size);
  return number;
}

std::string SingleBlanks(const std::string& text) {
  std::istringstream words(text);
  std::string word, joined;
  while (words >> word) joined += (joined.empty() ? "" : " ") + word;
  return joined;
}


TEST_F(ProgramE2e, StartsCalibratesShowsTheMachineAndLeavesNoServiceOnClose) {
  // Fans of 3000 and 2250 RPM, nothing on the third header.
  simhost::StartScenario scenario;
  scenario.chip.fanRpm[2] = 0;
  ASSERT_EQ("", simhost::StoreStartScenario(scenario));
  std::vector<std::string> dialogs;
  TDialogFunction old = SetDialogFunction([&](TDialogRequest& r) {
    dialogs.push_back(r.Text.str());
    return IDOK;
  });

  TSettingsFile((HereFolder() / "Velmora.ini").string().c_str()).WriteInt("Special_Function", "ResetFanMaxCount", 1);
  Application->CreateForm(&MainForm);
  MainForm->Show();
  Pump(200);
  SetDialogFunction(old);

  EXPECT_TRUE(dialogs.empty()) << dialogs.front();
  ASSERT_NE(nullptr, LibHandle);
  EXPECT_EQ(e2e::Service::kRunning, e2e::ServiceState());
  EXPECT_EQ("500", Setting("Temperature1_Mode", "MaxFanSpeedValue"));
  EXPECT_EQ("667", Setting("Temperature2_Mode", "MaxFanSpeedValue"));
  EXPECT_EQ("1023", Setting("Temperature3_Mode", "MaxFanSpeedValue"));
  EXPECT_EQ("0", Setting("Fan_Enable", "Fan3Visible"));
  EXPECT_EQ("0", Setting("Special_Function", "ResetFanMaxCount"));

  EXPECT_EQ(Format("%4lu", RegistryNumber("~MHz")).str(), MainForm->CPUClockLabel->Caption().str());
  EXPECT_EQ(SingleBlanks(RegistryText("ProcessorNameString")), MainForm->CPUTypeLabel->Caption().str());
  int megabytes = LibCall(lib::Get_RAM_Size).value_or(-1);
  EXPECT_GT(megabytes, 0);
  EXPECT_EQ(Format("%4d", megabytes).str(), MainForm->MemorySizeLabel->Caption().str());

  TCloseAction action = caFree;
  MainForm->FormClose(MainForm, action);
  EXPECT_EQ(nullptr, LibHandle);
  EXPECT_TRUE(e2e::ServiceGone());
}

// The case-open watch on the simulated chip: the chip's latch is register 0x42 bit 0 and its
// case-open beep register 0x41 bit 6 in the default chip's map.
class CaseOpenE2e : public ProgramE2e {
protected:
  void SetUp() override {
    ProgramE2e::SetUp();
    // What a fresh run starts with: nothing ignored or disabled yet.
    CaseOpenState = 0;
    ASSERT_EQ("", simhost::StoreStartScenario(simhost::StartScenario{}));
    TSettingsFile ini((HereFolder() / "Velmora.ini").string().c_str());
    ini.WriteInt("Case_Open", "CaseOpenDisplay", 1);
    ini.WriteInt("Case_Open", "CaseOpenStatus", 1);
    ini.WriteInt("Fan_ControlMode", "PCBeepEnable", 1);
    ini.WriteInt("Fan_ControlMode", "PCBeepAlarm", 1);
    oldDialog_ = SetDialogFunction([this](TDialogRequest& r) {
      dialogs.push_back(r.Text.str());
      return IDOK;
    });
  }
  void TearDown() override {
    if (PasswordForm) PasswordForm->Free();
    if (CaseOpenForm) CaseOpenForm->Free();
    // Our handle on the device would keep the driver from stopping.
    device.reset();
    SetDialogFunction(oldDialog_);
    ProgramE2e::TearDown();
  }
  // Starts the program, opens the case and waits for the warning.
  void WarnAfterOpeningTheCase() {
    Application->CreateForm(&MainForm);
    MainForm->Show();
    Pump(200);
    ASSERT_TRUE(CaseOpenOn);
    device = std::make_unique<simhost::Device>();
    ASSERT_TRUE(device->IsOpen());
    EXPECT_EQ(0x40, Register(0x41) & 0x40) << "the beep goes on with the watch and the speaker alarm";
    ASSERT_TRUE(device->OpenCase());
    DWORD start = GetTickCount();
    while (!CaseOpenForm && GetTickCount() - start < 2000) Pump(10);
    ASSERT_NE(nullptr, CaseOpenForm) << "no warning within two seconds";
  }
  // Ignore or Disable with the shipped default password; the warning then goes by itself.
  // With a picture name, the main window with both windows over it is saved for a person to see.
  void AnswerWithThePassword(bool disable, const char* picture = nullptr) {
    if (disable) CaseOpenForm->DisableClick(CaseOpenForm->Disable);
    else CaseOpenForm->IgnoreClick(CaseOpenForm->Ignore);
    ASSERT_NE(nullptr, PasswordForm);
    PasswordForm->passwordString->SetText("Velmora");
    if (picture) {
      for (TForm* form : {static_cast<TForm*>(CaseOpenForm), static_cast<TForm*>(PasswordForm)})
        SetWindowPos(form->Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
      Pump(300);
      CaptureWindow(MainForm->Handle(), picture);
    }
    PasswordForm->OKButtonClick(PasswordForm->OKButton);
    for (DWORD start = GetTickCount(); CaseOpenForm && GetTickCount() - start < 5000;) Pump(10);
    EXPECT_EQ(nullptr, CaseOpenForm);
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();
  }
  int Register(uint8_t index) {
    uint8_t value = 0xEE;
    EXPECT_TRUE(device && device->GetHwmRegister(index, &value));
    return value;
  }

  std::unique_ptr<simhost::Device> device;
  std::vector<std::string> dialogs;

private:
  TDialogFunction oldDialog_;
};

TEST_F(CaseOpenE2e, DisableClearsTheChipsLatchAndBeepAndNoWarningFollows) {
  ASSERT_NO_FATAL_FAILURE(WarnAfterOpeningTheCase());
  ASSERT_NO_FATAL_FAILURE(AnswerWithThePassword(true, "CaseOpenE2e_Password.bmp"));
  EXPECT_EQ(0, Register(0x42) & 0x01);
  EXPECT_EQ(0, Register(0x41) & 0x40);
  Pump(1500);
  EXPECT_EQ(nullptr, CaseOpenForm);
  // The tear-down closes the program and finds no driver service left.
}

TEST_F(CaseOpenE2e, IgnoreLeavesTheLatchSetAndSilencesTheBeep) {
  ASSERT_NO_FATAL_FAILURE(WarnAfterOpeningTheCase());
  ASSERT_NO_FATAL_FAILURE(AnswerWithThePassword(false));
  EXPECT_EQ(1, Register(0x42) & 0x01);
  EXPECT_EQ(0, Register(0x41) & 0x40);
  Pump(1500);
  EXPECT_EQ(nullptr, CaseOpenForm);
}


TEST_F(ProgramE2e, HotCpuSoundsTheAlarmAndAStoppedFanJoinsIt) {
  simhost::StartScenario scenario;
  ASSERT_EQ("", simhost::StoreStartScenario(scenario));
  {
    TSettingsFile ini((HereFolder() / "Velmora.ini").string().c_str());
    ini.WriteInt("Fan_ControlMode", "PCBeepEnable", 1);
    ini.WriteInt("Fan_ControlMode", "PCBeepAlarm", 1);
    ini.WriteInt("Scorll_Message", "Time", 1);
    ini.WriteInt("Special_Function", "ResetFanMaxCount", 1);
  }
  std::vector<std::string> dialogs;
  TDialogFunction old = SetDialogFunction([&](TDialogRequest& r) {
    dialogs.push_back(r.Text.str());
    return IDOK;
  });
  Application->CreateForm(&MainForm);
  // The chip's own table stops fan 3 while the CPU is hot: no warning for it here (the start
  // only ever switches warnings on, and an earlier window of this process did).
  FanStopWarnOn[2] = 0;
  MainForm->Show();
  simhost::Device device;
  ASSERT_TRUE(device.IsOpen());
  ASSERT_TRUE(device.SetDrift(false));  // whatever a demo run left in the driver's settings
  TScrollMessage* strip = MainForm->ScrollMessage;
  const std::string hot = "Temp. Warning : CPU is too hot!";

  // Live readings first: the chip's 45 degrees and its fans.
  EXPECT_TRUE(PumpUntil([] { return MainForm->NowGPULabel->Caption() == " 45"; }, 5000));
  MainForm->ConvertDegreeSpeedButtonClick(MainForm->ConvertDegreeSpeedButton);
  EXPECT_EQ("113", MainForm->NowGPULabel->Caption().str());
  Pump(300);
  CaptureWindow(MainForm->Handle(), "MainForm_Fahrenheit.bmp");
  MainForm->ConvertDegreeSpeedButtonClick(MainForm->ConvertDegreeSpeedButton);
  EXPECT_EQ(" 45", MainForm->NowGPULabel->Caption().str());
  ASSERT_TRUE(device.SetTemperature(1, 80));
  EXPECT_TRUE(PumpUntil([&] { return strip->Text().str() == hot; }, 8000)) << strip->Text().c_str();
  EXPECT_EQ(clRed, strip->Font()->Color());
  EXPECT_TRUE(MainForm->DogEyesTimer->Enabled());
  bool shown = false, hidden = false;
  PumpUntil([&] {
    (MainForm->LeftRedEyeImage->Visible() ? shown : hidden) = true;
    return shown && hidden;
  }, 4000);
  EXPECT_TRUE(shown && hidden) << "the eyes do not blink";
  // A picture of the alarm with the eyes open, for a person to look at.
  PumpUntil([] { return MainForm->LeftRedEyeImage->Visible(); }, 3000);
  CaptureWindow(MainForm->Handle(), "MainForm_Alarm.bmp");

  // The speaker on alternate ticks, taken by hand so that no tick of the timer comes between.
  MainForm->DogEyesTimer->SetEnabled(false);
  std::vector<bool> speaker;
  for (int tick = 0; tick < 3; ++tick) {
    MainForm->DogEyesTimerTimer(MainForm->DogEyesTimer);
    simhost::Device::Speaker state{};
    ASSERT_TRUE(device.GetSpeaker(&state));
    speaker.push_back(state.on);
  }
  EXPECT_TRUE(speaker[0] != speaker[1] && speaker[1] != speaker[2]);

  // Cooled: quiet, the speaker off, an idle text back.
  ASSERT_TRUE(device.SetTemperature(1, 45));
  EXPECT_TRUE(PumpUntil([&] { return strip->Font()->Color() == clYellow; }, 5000)) << [] {
    std::string flags;
    for (bool a : TempAlarm) flags += a ? "T" : "t";
    for (bool a : VoltAlarm) flags += a ? "V" : "v";
    for (bool a : FanStopAlarm) flags += a ? "F" : "f";
    return flags + " " + MainForm->NowGPULabel->Caption().str();
  }();
  simhost::Device::Speaker state{};
  ASSERT_TRUE(device.GetSpeaker(&state));
  EXPECT_FALSE(state.on);
  EXPECT_FALSE(MainForm->LeftRedEyeImage->Visible());
  EXPECT_TRUE(PumpUntil([&] { return strip->Text().Pos("Warning") == 0; }, 5000)) << strip->Text().c_str();

  // A fan taken off its header raises its alarm after its wait.
  ASSERT_TRUE(device.SetFan(2, 0));
  const std::string stopped = "Fan Warning : SYSFAN1 has stopped!";
  EXPECT_TRUE(PumpUntil([&] { return strip->Text().str() == stopped; }, 12000)) << strip->Text().c_str();
  EXPECT_EQ(clRed, strip->Font()->Color());
  SetDialogFunction(old);
  EXPECT_TRUE(dialogs.empty()) << dialogs.front();
}

// Fan 1's speed as the simulated chip runs it (the library's two-byte count can tear while the
// chip moves it).
int Fan1Rpm() {
  simhost::Device device;
  uint32_t rpm = 0;
  device.GetFanRpm(1, &rpm);
  return static_cast<int>(rpm);
}

// Fan 1 (3000 RPM at full duty) on the shipped tables: hot, the table runs it near full; Smart
// cleared holds it at full over many polls, also when cool; Smart set gives the table back; the
// setting dialog's speed mode holds the Silent preset.
TEST_F(ProgramE2e, FansAnswerSmartAndTheSettingDialog) {
  simhost::StartScenario scenario;
  ASSERT_EQ("", simhost::StoreStartScenario(scenario));
  {
    TSettingsFile ini((HereFolder() / "Velmora.ini").string().c_str());
    ini.WriteInt("Special_Function", "ResetFanMaxCount", 1);
    ini.WriteInt("Interface", "IF", 14);
  }
  std::vector<std::string> dialogs;
  TDialogFunction old = SetDialogFunction([&](TDialogRequest& r) {
    dialogs.push_back(r.Text.str());
    return IDOK;
  });
  Application->CreateForm(&MainForm);
  Application->CreateForm(&SettingDialogForm);
  MainForm->Show();
  simhost::Device device;
  ASSERT_TRUE(device.IsOpen());
  ASSERT_TRUE(MainForm->Smart->Checked());

  ASSERT_TRUE(device.SetTemperature(1, 80));
  EXPECT_TRUE(PumpUntil([] { return Fan1Rpm() >= 2850; }, 8000)) << Fan1Rpm();
  ASSERT_TRUE(device.SetTemperature(1, 45));
  EXPECT_TRUE(PumpUntil([] { return Fan1Rpm() < 2400; }, 8000)) << Fan1Rpm();

  MainForm->Smart->SetChecked(false);
  EXPECT_TRUE(PumpUntil([] { return Fan1Rpm() >= 2850; }, 8000)) << Fan1Rpm();
  int lowest = 9999;
  PumpUntil([&] {
    lowest = std::min(lowest, Fan1Rpm());
    return false;
  }, 4000);
  EXPECT_GE(lowest, 2850) << "full speed did not hold over the polls";

  MainForm->Smart->SetChecked(true);
  EXPECT_TRUE(PumpUntil([] { return Fan1Rpm() < 2400; }, 8000)) << Fan1Rpm();

  // On its table the fan reads back as temperature mode: the dialog shows the percentage the
  // main window shows. Saved for a person to look at.
  TSettingDialogForm* d = SettingDialogForm;
  d->FanNumberRadioGroup->SetItemIndex(0);
  MainForm->SetBounds(0, 0, MainForm->Width(), MainForm->Height());
  d->Show();
  Pump(2500);
  EXPECT_EQ(1, d->ControlPanelNotebook->PageIndex());
  const String figure = (MainForm->*kFanControls[0].Speed)->Caption();
  EXPECT_EQ(figure.Trim(), d->FanSpeedPercentageLabel->Caption().Trim());
  CaptureWindow(GetDesktopWindow(), "ProgramE2e_SettingDialogPercentage.bmp");
  d->Hide();

  d->FanNumberRadioGroup->SetItemIndex(0);
  d->VelmoraModeRadioGroup->SetItemIndex(0);
  d->SettingDeviceModeSettingBitBtnClick(d->SettingDeviceModeSettingBitBtn);
  d->FanSpeedRadioGroup->SetItemIndex(3);
  int percent = d->FanSpeedTrackBar->Position();
  d->FanSpeedSettingBitBtnClick(d->FanSpeedSettingBitBtn);
  EXPECT_EQ(clGreen, d->FanSpeedSettingBitBtn->Font()->Color());
  int target = 3000 * percent / 100;
  EXPECT_TRUE(PumpUntil([&] { return std::abs(Fan1Rpm() - target) < 150; }, 8000)) << Fan1Rpm() << " " << target;
  int highest = 0;
  PumpUntil([&] {
    highest = std::max(highest, Fan1Rpm());
    return false;
  }, 3000);
  EXPECT_LT(highest, target + 150) << "the chosen speed did not hold";
  SetDialogFunction(old);
  EXPECT_TRUE(dialogs.empty()) << dialogs.front();
  SettingDialogForm->Free();
  SettingDialogForm = nullptr;
}

// Fan 1's table as the chip holds it: boundaries 1 and 2, sections 1 to 3 (what every table
// mode writes).
std::vector<int> ChipTableOfFan1() {
  int v[9] = {};
  LibCall(lib::GetBiosFanAndTemperValue, 1, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8]);
  return {v[0], v[1], v[4], v[5], v[6]};
}

std::vector<int> StoredTableOfFan1(const char* boundary, const char* section) {
  TSettingsFile ini((HereFolder() / "Velmora.ini").string().c_str());
  std::vector<int> t;
  for (int j = 1; j <= 2; ++j) t.push_back(ini.Int("Temperature1_Mode", Format("%s%d", boundary, j), -1));
  for (int j = 1; j <= 3; ++j) t.push_back(ini.Int("Temperature1_Mode", Format("%s%d", section, j), -1));
  return t;
}

// BIOS-function mode: the user table reaches the chip's table registers, the toggle loads the
// BIOS copy, and "Fan Renew" with fan 3 taken off disables fan 3 alone.
TEST_F(ProgramE2e, ChipRunsTheSelectedTableAndFanRenewFindsAFanGone) {
  simhost::StartScenario scenario;
  ASSERT_EQ("", simhost::StoreStartScenario(scenario));
  {
    TSettingsFile ini((HereFolder() / "Velmora.ini").string().c_str());
    ini.WriteInt("Special_Function", "ResetFanMaxCount", 1);
    ini.WriteInt("Special_Function", "OpenByBiosFunction", 1);
    ini.WriteInt("Special_Function", "BiosMode", 0);
  }
  std::vector<std::string> dialogs;
  TDialogFunction old = SetDialogFunction([&](TDialogRequest& r) {
    dialogs.push_back(r.Text.str());
    return IDOK;
  });
  Application->CreateForm(&MainForm);
  MainForm->Show();
  Pump(200);
  EXPECT_EQ("User Mode", MainForm->BiosModeLabel->Caption().str());
  std::vector<int> user = StoredTableOfFan1("UserTemperatureThr", "UserFanSpeed");
  EXPECT_EQ(user, ChipTableOfFan1());

  MainForm->BiosModePictClick(MainForm->BiosModePict);
  EXPECT_EQ("Bios Mode", MainForm->BiosModeLabel->Caption().str());
  std::vector<int> bios = StoredTableOfFan1("BiosTemperatureThr", "BiosFanSpeed");
  EXPECT_NE(user, bios);
  EXPECT_EQ(bios, ChipTableOfFan1());

  simhost::Device device;
  ASSERT_TRUE(device.SetFan(3, 0));
  MainForm->FanDetectButtonClick(MainForm->FanDetectButton);
  EXPECT_EQ("1", Setting("Fan_Enable", "Fan1"));
  EXPECT_EQ("1", Setting("Fan_Enable", "Fan2"));
  EXPECT_EQ("0", Setting("Fan_Enable", "Fan3"));
  EXPECT_EQ("0", Setting("Fan_Enable", "Fan3Visible"));
  EXPECT_EQ(0, MaxFanRpm[2]);
  EXPECT_GT(MaxFanRpm[0], 2800);
  SetDialogFunction(old);
  EXPECT_TRUE(dialogs.empty()) << dialogs.front();
}

// Windows of one process: its main window and a message box titled as the program.
struct ProcessWindows {
  DWORD process;
  HWND main = nullptr;
  HWND box = nullptr;
};

BOOL CALLBACK Classify(HWND hwnd, LPARAM param) {
  auto* w = reinterpret_cast<ProcessWindows*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid != w->process) return TRUE;
  char cls[64] = "", title[64] = "";
  GetClassNameA(hwnd, cls, sizeof cls);
  GetWindowTextA(hwnd, title, sizeof title);
  if (std::string(cls) == "TMainForm") w->main = hwnd;
  if (std::string(cls) == "#32770" && std::string(title) == "Velmora" && IsWindowVisible(hwnd)) w->box = hwnd;
  return TRUE;
}

ProcessWindows WindowsOf(DWORD process) {
  ProcessWindows w{process};
  EnumWindows(Classify, reinterpret_cast<LPARAM>(&w));
  return w;
}

TEST_F(ProgramE2e, ALibraryThatCannotFindItsChipEndsTheProgramAfterItsMessage) {
  simhost::StartScenario scenario;
  scenario.chip.configPort = 0x60;  // no chip answers
  ASSERT_EQ("", simhost::StoreStartScenario(scenario));

  std::string exe = (Stage() / "Velmora.exe").string();
  std::string command = "\"" + exe + "\"";
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi = {};
  ASSERT_TRUE(CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, Stage().string().c_str(), &si,
                             &pi));

  // The message is all there is to see: the main window never shows.
  bool windowShown = false;
  auto look = [&] {
    ProcessWindows w = WindowsOf(pi.dwProcessId);
    windowShown = windowShown || (w.main && IsWindowVisible(w.main));
    return w;
  };
  ProcessWindows w{pi.dwProcessId};
  for (DWORD start = GetTickCount(); !w.box && GetTickCount() - start < 20000; Sleep(20)) w = look();
  if (w.box) {
    char text[256] = "";
    GetDlgItemTextA(w.box, 0xFFFF, text, sizeof text);
    EXPECT_STREQ("DLL is not connected!!", text);
    EXPECT_EQ(e2e::Service::kMissing, e2e::ServiceState());
    PostMessageA(w.box, WM_COMMAND, IDOK, 0);
  } else {
    ADD_FAILURE() << "no message box appeared";
  }
  for (DWORD start = GetTickCount(); WaitForSingleObject(pi.hProcess, 10) == WAIT_TIMEOUT;) {
    look();
    if (GetTickCount() - start > 15000) {
      TerminateProcess(pi.hProcess, 1);
      break;
    }
  }
  DWORD exitCode = STILL_ACTIVE;
  GetExitCodeProcess(pi.hProcess, &exitCode);
  EXPECT_FALSE(windowShown);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  EXPECT_EQ(0u, exitCode);
}

// The real program from a folder of its own whose fan clip claims 0x40000001 frames: the clip's
// message once, the window up and polling, and after the close no driver service.
TEST_F(ProgramE2e, ADamagedFanClipIsReportedOnceAndTheProgramRunsAndEndsCleanly) {
  ASSERT_EQ("", simhost::StoreStartScenario(simhost::StartScenario{}));
  const fs::path folder = HereFolder() / "DamagedClip";
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  ASSERT_TRUE(CopyOver(Stage(), folder));
  const fs::path clip = folder / "AVI" / "NormalFan.avi";
  damagedclip::Write(clip.string(), damagedclip::WithFrames(damagedclip::Read(clip.string()), 0x40000001));

  std::string command = "\"" + (folder / "Velmora.exe").string() + "\"";
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi = {};
  ASSERT_TRUE(
      CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, folder.string().c_str(), &si, &pi));

  int boxes = 0;
  HWND main = nullptr;
  auto answerBoxes = [&] {
    ProcessWindows w = WindowsOf(pi.dwProcessId);
    if (w.box) {
      char text[512] = "";
      GetDlgItemTextA(w.box, 0xFFFF, text, sizeof text);
      EXPECT_EQ("Cannot open AVI " + clip.string() + ".", std::string(text));
      ++boxes;
      SendMessageA(w.box, WM_COMMAND, IDOK, 0);
    }
    if (w.main && IsWindowVisible(w.main)) main = w.main;
    return w;
  };
  DWORD_PTR answer = 0;
  for (DWORD start = GetTickCount(); !main && GetTickCount() - start < 30000; Sleep(20)) answerBoxes();
  ASSERT_NE(nullptr, main) << "no main window";
  // Several polls, each choosing a clip for the fans, and the window still answering.
  for (DWORD start = GetTickCount(); GetTickCount() - start < 3000; Sleep(20)) answerBoxes();
  EXPECT_TRUE(SendMessageTimeoutA(main, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 2000, &answer));
  EXPECT_EQ(1, boxes);
  EXPECT_EQ(e2e::Service::kRunning, e2e::ServiceState());
  CaptureWindow(main, "ProgramE2e_DamagedClip.bmp");

  PostMessageA(main, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(pi.hProcess, 15000) == WAIT_TIMEOUT) {
    ADD_FAILURE() << "the program did not end";
    TerminateProcess(pi.hProcess, 1);
  }
  DWORD exitCode = STILL_ACTIVE;
  GetExitCodeProcess(pi.hProcess, &exitCode);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  EXPECT_EQ(0u, exitCode);
  EXPECT_TRUE(e2e::ServiceGone());
}

// Fan 1's third section and first boundary edited through their events with Smart on: stored,
// programmed into the chip (the section in fan 1's unit), and programmed again at the next start.
TEST_F(ProgramE2e, EditedFanTableReachesTheChipAndComesBackAtTheNextStart) {
  ASSERT_EQ("", simhost::StoreStartScenario(simhost::StartScenario{}));
  std::vector<std::string> dialogs;
  TDialogFunction old = SetDialogFunction([&](TDialogRequest& r) {
    dialogs.push_back(r.Text.str());
    return IDOK;
  });
  auto start = [] {
    Application->CreateForm(&MainForm);
    MainForm->Show();
    Pump(200);
    ASSERT_NE(nullptr, LibHandle);
    MainForm->Notebook->SetPageIndex(2);
    Pump(50);
  };
  auto enter = [](TLabel* label, TEdit* edit, int value) {
    label->OnDblClick(label);
    ASSERT_TRUE(edit->Visible());
    edit->SetText(IntToStr(value));
    SendMessageA(edit->Handle(), WM_CHAR, '\r', 0);
  };
  const FanControls& fan1 = kFanControls[0];
  auto number = [](TLabel* l) { return StrToInt(l->Caption()); };

  start();
  ASSERT_TRUE(MainForm->Smart->Checked());
  ASSERT_EQ(1, NowSetting.FanDisplayPercent);  // a percent table shown in percent
  const int section = (number(MainForm->*fan1.Section[1].Value) + number(MainForm->*fan1.Section[3].Value)) / 2;
  const int boundary = std::min(100, number(MainForm->*fan1.Boundary[1].Value) + 10);
  enter(MainForm->*fan1.Section[2].Value, MainForm->*fan1.Section[2].Edit, section);
  enter(MainForm->*fan1.Boundary[0].Value, MainForm->*fan1.Boundary[0].Edit, boundary);
  EXPECT_TRUE(dialogs.empty()) << dialogs.front();
  EXPECT_EQ(std::to_string(section), Setting("Temperature1_Mode", "FanSpeedPercentage3"));
  EXPECT_EQ(std::to_string(boundary), Setting("Temperature1_Mode", "TemperatureThr1"));

  const IOData_t* layout = simchip::LayoutFor(static_cast<uint16_t>(IcId));
  ASSERT_NE(nullptr, layout);
  auto programmed = [&](uint8_t* sectionValue, uint8_t* boundaryValue, bool* duty) {
    simhost::Device device;
    uint8_t mode = 0;
    ASSERT_TRUE(device.GetHwmRegister(layout->mFan[0].*regmap::kSectionFields[2], sectionValue));
    ASSERT_TRUE(device.GetHwmRegister(layout->mFan[0].*regmap::kBoundFields[0], boundaryValue));
    ASSERT_TRUE(device.GetHwmRegister(layout->mFanSpeedMode, &mode));
    *duty = (mode & fanunits::UnitBit(1)) != 0;
  };
  uint8_t sectionValue = 0, boundaryValue = 0;
  bool duty = false;
  programmed(&sectionValue, &boundaryValue, &duty);
  EXPECT_EQ(fanunits::PercentToChip(section, duty), sectionValue);
  EXPECT_EQ(boundary, boundaryValue);

  // Closed, the service goes and the chip starts afresh; the next start programs it again.
  CloseMainWindow();
  EXPECT_TRUE(e2e::ServiceGone());
  start();
  EXPECT_EQ(section, number(MainForm->*fan1.Section[2].Value));
  EXPECT_EQ(boundary, number(MainForm->*fan1.Boundary[0].Value));
  programmed(&sectionValue, &boundaryValue, &duty);
  EXPECT_EQ(fanunits::PercentToChip(section, duty), sectionValue);
  EXPECT_EQ(boundary, boundaryValue);
  SetDialogFunction(old);
  EXPECT_TRUE(dialogs.empty()) << dialogs.front();
}

}  // namespace
