// The fan clips and the strip's scrolling while the main window is out of sight: hidden in the
// notification area by its close button, or minimised. The poll, the blink tick, the sound and
// the speaker go on all the while; shown again, the window is right at once.
#include "PollFixture.h"
#include "SystemCalls.h"
#include "support/Capture.h"
#include "support/Pump.h"

namespace {

// A shell that takes the icon, so the close button hides the window; nothing else is asked.
class IconShell : public SystemCalls {
public:
  BOOL OpenToken(HANDLE, DWORD, HANDLE*) override { return FALSE; }
  BOOL LookupPrivilege(const char*, const char*, LUID*) override { return FALSE; }
  BOOL AdjustPrivileges(HANDLE, TOKEN_PRIVILEGES*) override { return FALSE; }
  BOOL ShutDownSystem(UINT, DWORD) override { return FALSE; }
  bool NotifyIcon(DWORD, NOTIFYICONDATAA*) override { return true; }
  bool CursorPos(POINT*) override { return false; }
  HKEY RunKeyRoot() override { return HKEY_CURRENT_USER; }
  const char* RunKeyPath() override { return "\\Software\\VelmoraDecorationTest\\Run"; }
};

struct AwayCase {
  const char* name;
  void (*away)();
  void (*back)();
  bool showRunsFormShow;  // which stops clips 1 and 2 until the next poll
};

const AwayCase kAway[] = {
    {"notification area", [] { MainForm->MainFormCloseVelmoraBitBtnClick(MainForm->MainFormCloseVelmoraBitBtn); },
     [] { MainForm->Show_VelmoraClick(MainForm->Show_Velmora); }, true},
    {"minimised", [] { MainForm->MainFormMinVelmoraBitBtnClick(MainForm->MainFormMinVelmoraBitBtn); },
     [] { ShowWindow(MainForm->Handle(), SW_RESTORE); }, false},
};

class DecorationTest : public PollFixture {
protected:
  void SetUp() override {
    PollFixture::SetUp();
    SetSystemCalls(&shell_);
    MainForm->PCBeep->SetChecked(true);
    PcBeepAlarmOn = 1;
    TempWarnOn[0] = 1;
    for (int fan = 1; fan <= 3; ++fan) ScriptFan(fan, 1600);
    VelmoraDoubleScript(s, "GetLPCTemperatureValue", 1, 1).Out[0] = 40;
  }
  void TearDown() override {
    if (IsIconic(MainForm->Handle())) ShowWindow(MainForm->Handle(), SW_RESTORE);
    MainForm->Show();
    SetSystemCalls(nullptr);
    TempWarnOn[0] = 0;
    PollFixture::TearDown();
  }
  static void Poll() {
    MainForm->StampTimerTimer(MainForm->StampTimer);
    MainForm->StampTimer->SetEnabled(false);
  }
  static TAnimate* Clip(int fan) {
    return fan == 1 ? MainForm->Fan1Animate : fan == 2 ? MainForm->Fan2Animate : MainForm->Fan3Animate;
  }
  int CallsSince(int from, const char* name) const {
    int n = 0;
    for (int i = from; i < s->CallCount && i < VelmoraDoubleState::kCallCapacity; ++i)
      if (std::string(s->Calls[i].Name) == name) ++n;
    return n;
  }
  // Each clip as paused, playing or stopped; the strip's scroll as paused or running.
  static std::string Decoration() {
    std::string d;
    for (int fan = 1; fan <= 3; ++fan) d += Clip(fan)->Paused() ? 'p' : Clip(fan)->Active() ? 'R' : '-';
    return d + (MainForm->ScrollMessage->Pause() ? " p" : " R");
  }

private:
  IconShell shell_;
};

TEST_F(DecorationTest, OutOfSightTheClipsAndTheStripPauseWhileThePollAndTheAlarmGoOn) {
  for (const AwayCase& c : kAway) {
    SCOPED_TRACE(c.name);
    VelmoraDoubleScript(s, "GetLPCTemperatureValue", 1, 1).Out[0] = 40;
    Poll();
    ASSERT_EQ("RRR R", Decoration());
    ASSERT_EQ(clYellow, MainForm->ScrollMessage->Font()->Color());

    c.away();
    EXPECT_FALSE(IsWindowVisible(MainForm->Handle()) && !IsIconic(MainForm->Handle()));
    EXPECT_EQ("ppp p", Decoration());
    for (int fan = 1; fan <= 3; ++fan) EXPECT_TRUE(Clip(fan)->Active()) << fan;  // kept for the return

    // Out of sight the CPU runs hot: the poll reads on and raises the alarm; the blink sounds.
    const int callsBefore = s->CallCount;
    VelmoraDoubleScript(s, "GetLPCTemperatureValue", 1, 1).Out[0] = 80;
    Poll();
    EXPECT_EQ(3, CallsSince(callsBefore, "GetLPCFanSpeed"));
    EXPECT_EQ(3, CallsSince(callsBefore, "GetLPCTemperatureValue"));
    EXPECT_TRUE(TempAlarm[0]);
    EXPECT_TRUE(MainForm->DogEyesTimer->Enabled());
    EXPECT_EQ(clRed, MainForm->ScrollMessage->Font()->Color());
    EXPECT_TRUE(InRing("Temp. Warning : CPU "));
    const int plays0 = plays, starts0 = Count("StartBeep");
    MainForm->LeftRedEyeImage->SetVisible(false);
    MainForm->RightRedEyeImage->SetVisible(false);
    MainForm->DogEyesTimerTimer(MainForm->DogEyesTimer);
    EXPECT_EQ(plays0 + 1, plays);
    EXPECT_EQ(starts0 + 1, Count("StartBeep"));
    EXPECT_EQ("ppp p", Decoration());

    // Shown again: red strip and lit eyes at once, clips and strip running.
    c.back();
    EXPECT_TRUE(IsWindowVisible(MainForm->Handle()) && !IsIconic(MainForm->Handle()));
    EXPECT_EQ(c.showRunsFormShow ? "--R R" : "RRR R", Decoration());
    EXPECT_EQ(clRed, MainForm->ScrollMessage->Font()->Color());
    EXPECT_TRUE(MainForm->LeftRedEyeImage->Visible());
    EXPECT_TRUE(MainForm->RightRedEyeImage->Visible());
    Pump(200);
    CaptureWindow(MainForm->Handle(), std::string("MainForm_ShownAgain_") + (c.showRunsFormShow ? "tray" : "min") + ".bmp");
    Poll();
    EXPECT_EQ("RRR R", Decoration());

    TempAlarm[0] = false;
    MainForm->EvaluateAlarms(1);
    MainForm->DogEyesTimer->SetEnabled(false);
    PcBeepToggle = false;
  }
}

}  // namespace
