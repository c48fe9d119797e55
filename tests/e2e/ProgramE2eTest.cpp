// The program against the staged library, the real service manager and the simulated driver:
// the main window starts, calibrates, shows the machine and on close leaves no driver service;
// a library that refuses to load gives "DLL is not connected!!" and an orderly end.
//
// The window is created in this process from a folder laid out like the staged one: the
// staged files are copied beside this program when the suite starts.
#include <windows.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "Binding.h"
#include "ScrollMessage.h"
#include "E2eSupport.h"
#include "MainWindowRun.h"
#include "SharedRecords.h"
#include "UMainForm.h"
#include "support/CopyOver.h"
#include "support/Capture.h"
#include "Unit1.h"
#include "Unit2.h"

namespace {

namespace fs = std::filesystem;

fs::path Stage() { return fs::path(std::getenv("VELMORA_STAGE")); }
fs::path HereFolder() { return fs::path(ParamStr0().c_str()).parent_path(); }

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

class ProgramE2e : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_NE(nullptr, std::getenv("VELMORA_STAGE"));
    for (const char* item : {"Velmora.dll", "Harlox.SYS", "Velmora.ini", "IOSetting", "BmpRgn", "AVI", "Sound"})
      ASSERT_TRUE(CopyOver(Stage() / item, HereFolder() / item)) << item;
    Application->SetTitle("Velmora");
  }
  void TearDown() override {
    CloseMainWindow();
    EXPECT_EQ("", simhost::ClearStartScenario());
    EXPECT_TRUE(e2e::ServiceGone());
  }
  static std::string Setting(const char* section, const char* key) {
    return TSettingsFile((HereFolder() / "Velmora.ini").string().c_str()).Text(section, key, "(absent)").str();
  }
};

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

// Pumps the window's messages until `done` holds or `ms` have passed.
template <class F>
bool PumpUntil(F done, DWORD ms) {
  for (DWORD start = GetTickCount(); GetTickCount() - start < ms;) {
    if (done()) return true;
    Pump(20);
  }
  return done();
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
  MainForm->Show();
  simhost::Device device;
  ASSERT_TRUE(device.IsOpen());
  TScrollMessage* strip = MainForm->ScrollMessage;
  const std::string hot = "Temp. Warning : CPU is too hot!";

  // Live readings first: the chip's 45 degrees and its fans.
  EXPECT_TRUE(PumpUntil([] { return MainForm->NowGPULabel->Caption() == " 45"; }, 5000));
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
  EXPECT_TRUE(PumpUntil([&] { return strip->Font()->Color() == clYellow; }, 5000));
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

}  // namespace
