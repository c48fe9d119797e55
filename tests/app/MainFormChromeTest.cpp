// The main window's chrome on one window, driven by hand: the notification-area icon and its
// callback, power broadcasts, dragging, page cycling, the logo, minimise, the core-clock
// buttons and the autostart switch. The shell, the cursor and the Run key are recorders.
#include <string>
#include <vector>

#include "MainFormFixture.h"
#include "SystemCalls.h"
#include "USetingDialogform.h"
#include "support/Capture.h"
#include "support/Pump.h"

namespace {

// A shell that keeps one icon per window and ID, as the real one does, and records every call.
class RecordingSystem : public SystemCalls {
public:
  // Keeps a copy of the record as it was at the call, so later checks see the fields that were
  // passed.
  struct IconCall {
    DWORD action;
    NOTIFYICONDATAA data;
  };
  std::vector<IconCall> icons;
  // When set, every call is still recorded but answered with failure.
  bool refuseAll = false;
  // The shell's single icon: an add fails while it is present, and a modify or delete fails while
  // it is absent.
  bool iconPresent = false;
  bool cursorReadable = true;
  // The popup menu must open at this point (checked at 811); cursorReadable false makes CursorPos
  // fail instead.
  POINT cursor{321, 456};
  // The path keeps a leading backslash; AutostartTest skips it with +1 when it creates the key
  // itself.
  std::string runPath = "\\Software\\VelmoraChromeTest\\Run";

  // Records before it answers, so refused calls still appear in `icons`. For example, a second add
  // while the icon is present is recorded and returns false.
  bool NotifyIcon(DWORD action, NOTIFYICONDATAA* data) override {
    icons.push_back({action, *data});
    if (refuseAll) return false;
    switch (action) {
      case NIM_ADD:
        if (iconPresent) return false;
        return iconPresent = true;
      case NIM_MODIFY:
        return iconPresent;
      case NIM_DELETE:
        if (!iconPresent) return false;
        iconPresent = false;
        return true;
    }
    // Any action other than add, modify or delete fails.
    return false;
  }
  bool CursorPos(POINT* point) override {
    if (!cursorReadable) return false;
    *point = cursor;
    return true;
  }
  // Current user rather than local machine, so the autostart tests write only under a scratch user
  // key.
  HKEY RunKeyRoot() override { return HKEY_CURRENT_USER; }
  const char* RunKeyPath() override { return runPath.c_str(); }
  // The shutdown is refused at its first step.
  BOOL OpenToken(HANDLE, DWORD, HANDLE*) override { return Refuse(); }
  BOOL LookupPrivilege(const char*, const char*, LUID*) override { return Refuse(); }
  BOOL AdjustPrivileges(HANDLE, TOKEN_PRIVILEGES*) override { return Refuse(); }
  BOOL ShutDownSystem(UINT, DWORD) override { return Refuse(); }
  // Sets ERROR_ACCESS_DENIED before returning FALSE, so a caller reading GetLastError sees the
  // refusal.
  static BOOL Refuse() {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
};

class ChromeTest : public WithSettingDialog<MainFormFixture> {
protected:
  void SetUp() override {
    MainFormFixture::SetUp();
    SetSystemCalls(&system);
    // Each popup request is recorded and answered with menuAnswer, where nullptr stands for a
    // dismissed menu.
    oldPopup = SetPopupFunction([this](TPopupRequest& r) {
      popups.push_back(r);
      return menuAnswer;
    });
    MainForm->Show();
    // Image1 starts hidden so the icon tests see whether the form itself shows it (699, 719).
    MainForm->Image1->Hide();
    // The poll is stopped so that StampTimer's state afterwards reflects only what the handler
    // under test did (807, 842).
    MainForm->StampTimer->SetEnabled(false);
  }
  void TearDown() override {
    SetPopupFunction(oldPopup);
    SetSystemCalls(nullptr);
    MainForm->StampTimer->SetEnabled(false);
    // The minimise test leaves the window iconified; it is restored before Show so the next test
    // starts with a normal window.
    if (IsIconic(MainForm->Handle())) ShowWindow(MainForm->Handle(), SW_RESTORE);
    MainForm->Show();
    SettingDialogForm->Hide();
    MainFormFixture::TearDown();
  }
  // Counts as shown only when both the form's flag and the OS's visibility agree.
  bool WindowShown() { return MainForm->Visible() && IsWindowVisible(MainForm->Handle()); }
  // Sends the icon's callback message with wParam 1006, the icon ID every record carries (688),
  // and the mouse message as lParam.
  void Tray(LPARAM mouse) { SendMessageA(MainForm->Handle(), kTrayCallbackMessage, 1006, mouse); }
  void Power(WPARAM event) { SendMessageA(MainForm->Handle(), WM_POWERBROADCAST, event, 0); }
  std::vector<std::vector<int64_t>> CallsOf(const VelmoraDoubleState* s, const char* name) {
    std::vector<std::vector<int64_t>> calls;
    // The loop stops at kCallCapacity as well as CallCount, so it never reads past the Calls
    // array.
    for (int i = 0; i < s->CallCount && i < VelmoraDoubleState::kCallCapacity; ++i)
      if (std::string(s->Calls[i].Name) == name) calls.emplace_back(s->Calls[i].Arg, s->Calls[i].Arg + s->Calls[i].Argc);
    return calls;
  }

  RecordingSystem system;
  std::vector<TPopupRequest> popups;
  TMenuItem* menuAnswer = nullptr;
  TPopupFunction oldPopup;
};

using Calls = std::vector<std::vector<int64_t>>;

// ---- The icon record

struct IconCase {
  // The argument to SetTrayIcon; the instantiation pairs 0 with add, 1 with modify and 2 with
  // delete.
  int action;
  DWORD shellAction;
  bool withIconAndTip;
};

class TrayIconRecordTest : public ChromeTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(TrayIconRecordTest, FillsTheShellFiveRecordForEachAction) {
  const IconCase& c = GetParam();
  MainForm->SetTrayIcon(c.action);
  ASSERT_EQ(1u, system.icons.size());
  const RecordingSystem::IconCall& call = system.icons[0];
  EXPECT_EQ(c.shellAction, call.action);
  // The expected record size depends on pointer width: 504 bytes in a 64-bit build and 488 in a
  // 32-bit one.
  EXPECT_EQ(sizeof(void*) == 8 ? 504u : 488u, call.data.cbSize);
  EXPECT_EQ(MainForm->Handle(), call.data.hWnd);
  EXPECT_EQ(1006u, call.data.uID);
  EXPECT_EQ(7u, call.data.uFlags);
  EXPECT_EQ(0x8064u, call.data.uCallbackMessage);
  // Only the modify carries the icon handle and the tip; add and delete send neither.
  if (c.withIconAndTip) {
    EXPECT_EQ(MainForm->Image1->Picture()->Icon()->Handle(), call.data.hIcon);
    EXPECT_NE(nullptr, call.data.hIcon);
    EXPECT_STREQ("Velmora", call.data.szTip);
  } else {
    EXPECT_EQ(nullptr, call.data.hIcon);
    EXPECT_STREQ("", call.data.szTip);
  }
  // Image1 shows on the window only after the modify action.
  EXPECT_EQ(c.withIconAndTip, MainForm->Image1->Visible());
}

INSTANTIATE_TEST_SUITE_P(Actions, TrayIconRecordTest,
                         ::testing::Values(IconCase{0, NIM_ADD, false}, IconCase{1, NIM_MODIFY, true},
                                           IconCase{2, NIM_DELETE, false}));

// ---- Close to the notification area

TEST_F(ChromeTest, CloseHidesTheWindowBehindOneIconAndShowsTheIconPictureOnTheWindow) {
  // Close hides the window after two shell calls, an add then a modify.
  MainForm->MainFormCloseVelmoraBitBtn->OnClick(MainForm->MainFormCloseVelmoraBitBtn);
  EXPECT_FALSE(WindowShown());
  EXPECT_TRUE(system.iconPresent);
  ASSERT_EQ(2u, system.icons.size());
  EXPECT_EQ(static_cast<DWORD>(NIM_ADD), system.icons[0].action);
  EXPECT_EQ(static_cast<DWORD>(NIM_MODIFY), system.icons[1].action);

  // Back by a double click, and away a second time: the shell refuses the second add.
  Tray(WM_LBUTTONDBLCLK);
  EXPECT_TRUE(WindowShown());
  EXPECT_TRUE(MainForm->Image1->Visible());
  // Once the window is back, the icon picture sits at 722, 46 on it.
  EXPECT_EQ(722, MainForm->Image1->Left());
  EXPECT_EQ(46, MainForm->Image1->Top());
  // The double click did not delete the icon, so the second close's add is refused. Its modify
  // still succeeds, giving four records with the icon kept.
  MainForm->MainFormCloseVelmoraBitBtn->OnClick(MainForm->MainFormCloseVelmoraBitBtn);
  EXPECT_FALSE(WindowShown());
  EXPECT_EQ(4u, system.icons.size());
  EXPECT_TRUE(system.iconPresent);
  Tray(WM_LBUTTONDBLCLK);
  // Lets the restored window repaint before its capture.
  Pump(150);
  CaptureWindow(MainForm->Handle(), "MainForm_AfterTray.bmp");
  // Deletes the icon so the form does not carry one into later tests.
  MainForm->SetTrayIcon(2);
}

TEST_F(ChromeTest, AShellThatRefusesTheIconLeavesTheWindowOnTheTaskbar) {
  // Both the add and the modify are recorded and refused, and the window is iconified rather than
  // hidden.
  system.refuseAll = true;
  MainForm->MainFormCloseVelmoraBitBtn->OnClick(MainForm->MainFormCloseVelmoraBitBtn);
  EXPECT_EQ(2u, system.icons.size());
  EXPECT_TRUE(MainForm->Visible());
  EXPECT_TRUE(IsIconic(MainForm->Handle()));
}

// Explorer restarted: its broadcast brings the icon back for a window that had one, hidden or
// shown again, and adds none for a window that never had one or deleted it.
TEST_F(ChromeTest, TaskbarCreatedAddsTheIconAgainOnlyWhenTheWindowHadOne) {
  // A zero here would mean the message could not be registered, so the broadcast below would be
  // meaningless.
  const UINT taskbarCreated = RegisterWindowMessageA("TaskbarCreated");
  ASSERT_NE(0u, taskbarCreated);
  // Empties the shell's state and the record before the broadcast, as a restarted shell holds no
  // icons.
  auto restartShell = [&] {
    system.iconPresent = false;
    system.icons.clear();
    SendMessageA(MainForm->Handle(), taskbarCreated, 0, 0);
  };
  auto actions = [&] {
    std::vector<DWORD> a;
    for (const RecordingSystem::IconCall& call : system.icons) a.push_back(call.action);
    return a;
  };
  const std::vector<DWORD> addAgain = {NIM_ADD, NIM_MODIFY};

  MainForm->SetTrayIcon(2);  // whatever an earlier test left
  restartShell();
  EXPECT_TRUE(actions().empty()) << "never had one";

  MainForm->MainFormCloseVelmoraBitBtn->OnClick(MainForm->MainFormCloseVelmoraBitBtn);
  restartShell();
  EXPECT_EQ(addAgain, actions()) << "hidden in the notification area";
  EXPECT_TRUE(system.iconPresent);
  EXPECT_STREQ("Velmora", system.icons.back().data.szTip);
  EXPECT_EQ(MainForm->Handle(), system.icons.back().data.hWnd);
  EXPECT_FALSE(WindowShown());

  // Showing the window keeps the icon, so a restart adds it again.
  Tray(WM_LBUTTONDBLCLK);
  restartShell();
  EXPECT_EQ(addAgain, actions()) << "shown again, the icon kept";

  // After a delete the form no longer counts an icon, so a restart adds none.
  MainForm->SetTrayIcon(2);
  restartShell();
  EXPECT_TRUE(actions().empty()) << "deleted";
}

TEST_F(ChromeTest, MinimiseIconifiesAndARestoreRequestBringsTheWindowBack) {
  MainForm->MainFormMinVelmoraBitBtn->OnClick(MainForm->MainFormMinVelmoraBitBtn);
  EXPECT_TRUE(IsIconic(MainForm->Handle()));
  // Minimise makes no shell call.
  EXPECT_TRUE(system.icons.empty());
  // A restore request arrives as WM_SIZE with SIZE_RESTORED.
  SendMessageA(MainForm->Handle(), WM_SIZE, SIZE_RESTORED, 0);
  EXPECT_FALSE(IsIconic(MainForm->Handle()));
}

// ---- The icon's callback

struct CallbackCase {
  const char* what;
  LPARAM mouse;
  bool cursorReadable;
  const char* menuChoice;  // "Show", "none" (menu dismissed)
  bool shown;
  size_t menus;
};

class TrayCallbackTest : public ChromeTest, public ::testing::WithParamInterface<CallbackCase> {};

TEST_P(TrayCallbackTest, ShowsTheWindowOrItsMenuByMouseMessage) {
  const CallbackCase& c = GetParam();
  SCOPED_TRACE(c.what);
  system.cursorReadable = c.cursorReadable;
  // "Show" answers with the Show_Velmora item; any other choice answers nullptr, as a dismissed
  // menu does.
  menuAnswer = std::string(c.menuChoice) == "Show" ? MainForm->Show_Velmora : nullptr;
  // Hidden first, so any shown result comes from the callback.
  MainForm->Hide();
  Tray(c.mouse);
  EXPECT_EQ(c.shown, WindowShown());
  EXPECT_EQ(c.shown, MainForm->StampTimer->Enabled());  // showing the window restarts the poll
  // This is an ASSERT so that popups[0] is read only when a menu was actually opened.
  ASSERT_EQ(c.menus, popups.size());
  if (c.menus) {
    EXPECT_EQ(MainForm->PopupMenu1, popups[0].Menu);
    // The menu opens at the cursor the recorder reports.
    EXPECT_EQ(321, popups[0].X);
    EXPECT_EQ(456, popups[0].Y);
    EXPECT_EQ(MainForm, MainForm->PopupMenu1->PopupComponent());
    EXPECT_EQ(MainForm->Handle(), popups[0].Owner);
    EXPECT_EQ((std::vector<TMenuItem*>{MainForm->Show_Velmora, MainForm->Close_Velmora}), popups[0].Items);
  }
}

// An unreadable cursor shows the window without a menu. Right press, left release and mouse move
// leave it hidden even though the answer would be Show.
INSTANTIATE_TEST_SUITE_P(
    Messages, TrayCallbackTest,
    ::testing::Values(CallbackCase{"double click", WM_LBUTTONDBLCLK, true, "none", true, 0},
                      CallbackCase{"menu, Show Velmora", WM_RBUTTONUP, true, "Show", true, 1},
                      CallbackCase{"menu dismissed", WM_RBUTTONUP, true, "none", false, 1},
                      CallbackCase{"cursor unreadable", WM_RBUTTONUP, false, "none", true, 0},
                      CallbackCase{"right press", WM_RBUTTONDOWN, true, "Show", false, 0},
                      CallbackCase{"left release", WM_LBUTTONUP, true, "Show", false, 0},
                      CallbackCase{"mouse move", WM_MOUSEMOVE, true, "Show", false, 0}));

// ---- Power broadcasts

struct StopCase {
  WPARAM event;
  bool stops;
};

class PowerStopTest : public ChromeTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(PowerStopTest, QueryAndSuspendStopThePollOtherEventsDoNothing) {
  // A library is loaded so that any call a power event made would be recorded; none is expected.
  VelmoraDoubleState* s = UseLibrary();
  MainForm->StampTimer->SetEnabled(true);
  Power(GetParam().event);
  EXPECT_EQ(!GetParam().stops, MainForm->StampTimer->Enabled());
  EXPECT_EQ(0, s->CallCount);
}

INSTANTIATE_TEST_SUITE_P(Events, PowerStopTest,
                         ::testing::Values(StopCase{PBT_APMQUERYSUSPEND, true}, StopCase{PBT_APMSUSPEND, true},
                                           StopCase{PBT_APMRESUMESUSPEND, false},
                                           StopCase{PBT_APMPOWERSTATUSCHANGE, false}, StopCase{0x0B, false}));

// stopRpmAfter holds one digit per fan, converted at 881 by subtracting '0'.
struct ResumeCase {
  const char* what;
  const char* library;
  int biosFunction;
  bool smart;
  uint16_t fanEnable;
  Calls modes;  // SetLPCFanSpeedMode calls
  size_t chipTables;  // SetBiosFanAndTemperValue calls
  const char* stopRpmAfter;  // fans 1..3's StopRpmState afterwards, from 1
};

class PowerResumeTest : public ChromeTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(PowerResumeTest, ReappliesTheFanControlReloadsTheTablesAndRestartsThePoll) {
  const ResumeCase& c = GetParam();
  SCOPED_TRACE(c.what);
  // The ini values are checked at 883 and 884, showing that resume reloads the tables from the
  // file.
  WriteIni("[Temperature_Enable]\nTemp1NamePosOffset=7\n[Fan1_Speed]\nName=Pump\n"
           "[Special_Function]\nUserBiosMode_0x96=21\n");
  VelmoraDoubleState* s = UseLibrary(c.library);
  OpenByBiosFunction = c.biosFunction;
  PWMFanControl = 1;
  FanEnableBits = c.fanEnable;
  FanVisibleBits = 7;
  MainForm->Smart->SetChecked(c.smart);
  // Every fan starts in stop-RPM state 1, so each case shows which fans the resume takes out of
  // it.
  for (int& state : StopRpmState) state = 1;

  Power(PBT_APMRESUMEAUTOMATIC);
  ASSERT_NE(nullptr, s);
  EXPECT_EQ(c.modes, CallsOf(s, "SetLPCFanSpeedMode"));
  EXPECT_EQ(c.chipTables, CallsOf(s, "SetBiosFanAndTemperValue").size());
  for (int fan = 0; fan < 3; ++fan) EXPECT_EQ(c.stopRpmAfter[fan] - '0', StopRpmState[fan]) << "fan " << fan + 1;
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(7, DefaultSetting.Channel[0].Temp.NamePosOffset);
  EXPECT_EQ(String("Pump"), DefaultSetting.Channel[0].Fan.Name);
  EXPECT_TRUE(MainForm->StampTimer->Enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PowerResumeTest,
    ::testing::Values(
        // The start-up modes: the table in the stored duty unit (0x15) for the fans shown on
        // page 3, full speed for the others.
        ResumeCase{"BIOS function", "", 1, false, 4 | 1, {{1, 1}, {2, 4}, {3, 1}}, 3, "000"},
        // Smart: each driven fan back on its table, whose mode write ends the stop-RPM mode;
        // fan 2, not driven, keeps its state.
        ResumeCase{"Smart, fans 1 and 3", "", 0, true, 4 | 1, {{1, 1}, {3, 1}}, 0, "010"},
        ResumeCase{"Smart, all fans", "", 0, true, 7, {{1, 1}, {2, 1}, {3, 1}}, 0, "000"},
        // Smart clear: every driven fan at full speed again, out of stop-RPM mode.
        ResumeCase{"Smart clear", "", 0, false, 7, {{1, 4}, {2, 4}, {3, 4}}, 0, "000"},
        // No mode was written: the chip's stop-RPM mode stands.
        ResumeCase{"library without the mode call", "double_many_missing", 0, true, 7, {}, 0, "111"}));

// With no library, resume does not even look up a function, as the unchanged lookup count shows.
TEST_F(ChromeTest, ResumeWithoutALibrarySendsNothingAndStillRestartsThePoll) {
  OpenByBiosFunction = 0;
  MainForm->Smart->SetChecked(true);
  unsigned long lookUps = LibLookUpCount();
  Power(PBT_APMRESUMEAUTOMATIC);
  EXPECT_EQ(lookUps, LibLookUpCount());
  EXPECT_TRUE(MainForm->StampTimer->Enabled());
}

// ---- Dragging, pages, logo

// Records the window's system commands instead of running the move loop.
WNDPROC originalProc = nullptr;
std::vector<std::pair<WPARAM, LPARAM>> sysCommands;
// Swallows WM_SYSCOMMAND and returns 0, so no modal move loop starts and blocks the test; every
// other message goes to the original procedure.
LRESULT CALLBACK RecordSysCommand(HWND h, UINT msg, WPARAM w, LPARAM l) {
  if (msg == WM_SYSCOMMAND) {
    sysCommands.emplace_back(w, l);
    return 0;
  }
  return CallWindowProcA(originalProc, h, msg, w, l);
}

TEST_F(ChromeTest, ALeftPressOnTheBackgroundDragsTheWindowARightPressDoesNot) {
  HWND h = MainForm->Handle();
  sysCommands.clear();
  // Replaces the window procedure before the presses; it is restored at 933 before any ASSERT can
  // return early and leave it replaced.
  originalProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordSysCommand)));
  // A right press sends no system command.
  MainForm->n->OnMouseDown(MainForm->n, mbRight, TShiftState(), 5, 5);
  EXPECT_TRUE(sysCommands.empty());
  MainForm->n->OnMouseDown(MainForm->n, mbLeft, TShiftState(), 5, 5);
  SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(originalProc));
  ASSERT_EQ(1u, sysCommands.size());
  // The left press sends exactly one system command, with this value and a zero lParam.
  EXPECT_EQ(0xF012u, sysCommands[0].first);
  EXPECT_EQ(0, sysCommands[0].second);
}

struct PageCase {
  int from, to;
  // Page numbers in these names count from 1: leaving index 1 hides page 2's editor, leaving index
  // 2 hides page 3's, and leaving index 0 hides neither.
  bool closesPage2, closesPage3;  // the open editors of the page left behind
};

class NextPageTest : public ChromeTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(NextPageTest, CyclesThePagesAndClosesTheEditorsOfThePageLeft) {
  const PageCase& c = GetParam();
  MainForm->Notebook->SetPageIndex(c.from);
  MainForm->ThrVCC3MaxEdit->Show();
  MainForm->Fan1TempFirstSaperateValueEdit->Show();
  MainForm->NextPageSpeedButton->OnClick(MainForm->NextPageSpeedButton);
  EXPECT_EQ(c.to, MainForm->Notebook->PageIndex());
  EXPECT_EQ(!c.closesPage2, MainForm->ThrVCC3MaxEdit->Visible());
  EXPECT_EQ(!c.closesPage3, MainForm->Fan1TempFirstSaperateValueEdit->Visible());
  // The editors and page index are reset so the next case starts from the same state.
  MainForm->ThrVCC3MaxEdit->Hide();
  MainForm->Fan1TempFirstSaperateValueEdit->Hide();
  MainForm->Notebook->SetPageIndex(0);
}

INSTANTIATE_TEST_SUITE_P(Pages, NextPageTest,
                         ::testing::Values(PageCase{0, 1, false, false}, PageCase{1, 2, true, false},
                                           PageCase{2, 0, false, true}));

struct LogoCase {
  const char* what;
  TMouseButton button;
  std::vector<TShiftStateItem> held;
  bool opens;
};

class LogoTest : public ChromeTest, public ::testing::WithParamInterface<LogoCase> {};

TEST_P(LogoTest, OnlyALeftClickWithShiftAltAndCtrlOpensTheSettingDialog) {
  const LogoCase& c = GetParam();
  SCOPED_TRACE(c.what);
  TShiftState shift;
  for (TShiftStateItem item : c.held) shift << item;
  MainForm->LogoImage->OnMouseUp(MainForm->LogoImage, c.button, shift, 10, 10);
  EXPECT_EQ(c.opens, SettingDialogForm->Visible());
  EXPECT_TRUE(Boxes().empty());
}

// Extra held keys do not prevent opening, but only the left button opens the dialog.
INSTANTIATE_TEST_SUITE_P(
    ShiftStates, LogoTest,
    ::testing::Values(LogoCase{"plain click", mbLeft, {}, false}, LogoCase{"Ctrl+Alt", mbLeft, {ssCtrl, ssAlt}, false},
                      LogoCase{"Shift+Alt", mbLeft, {ssShift, ssAlt}, false},
                      LogoCase{"Shift+Ctrl", mbLeft, {ssShift, ssCtrl}, false},
                      LogoCase{"Shift+Alt+Ctrl", mbLeft, {ssShift, ssAlt, ssCtrl}, true},
                      LogoCase{"Shift+Alt+Ctrl and more", mbLeft, {ssShift, ssAlt, ssCtrl, ssLeft}, true},
                      LogoCase{"right button", mbRight, {ssShift, ssAlt, ssCtrl}, false},
                      LogoCase{"middle button", mbMiddle, {ssShift, ssAlt, ssCtrl}, false}));

// ---- Core clock

TEST_F(ChromeTest, EachCoreClockClickReportsTheMissingCallOnlyWithALibrary) {
  // With no library loaded, neither button reports anything.
  for (TVelmoraBitBtn* button : {MainForm->CoreClockAddVelmoraBitBtn, MainForm->CoreClockSubVelmoraBitBtn})
    button->OnClick(button);
  EXPECT_TRUE(Boxes().empty());

  UseLibrary();
  for (TVelmoraBitBtn* button :
       {MainForm->CoreClockAddVelmoraBitBtn, MainForm->CoreClockSubVelmoraBitBtn, MainForm->CoreClockAddVelmoraBitBtn})
    button->OnClick(button);
  // Each of the three clicks gives its own box, not one for the first click only.
  EXPECT_EQ(std::vector<std::string>(3, "8 message via alternative method\n"), Boxes());
}

// ---- Autostart on a scratch key

class AutostartTest : public ChromeTest {
protected:
  void SetUp() override {
    ChromeTest::SetUp();
    // runPath + 1 drops the leading backslash, since RegCreateKeyExA takes a subkey relative to
    // the root.
    RegCreateKeyExA(HKEY_CURRENT_USER, system.runPath.c_str() + 1, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key_,
                    nullptr);
    // Each test starts with no autostart value.
    RegDeleteValueA(key_, "Velmora");
  }
  void TearDown() override {
    RegDeleteValueA(key_, "Velmora");
    RegCloseKey(key_);
    // The leaf is deleted before its parent, because RegDeleteKeyA does not remove a key that
    // still has subkeys.
    RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\VelmoraChromeTest\\Run");
    RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\VelmoraChromeTest");
    ChromeTest::TearDown();
  }
  // The stored text, or "(absent)".
  std::string Value() {
    char text[MAX_PATH + 8] = {};
    // Reading one byte less than the zeroed buffer leaves a terminator even when the stored value
    // has none.
    DWORD size = sizeof text - 1, type = 0;
    if (RegQueryValueExA(key_, "Velmora", nullptr, &type, reinterpret_cast<BYTE*>(text), &size) != ERROR_SUCCESS)
      return "(absent)";
    EXPECT_EQ(static_cast<DWORD>(REG_SZ), type);
    return text;
  }
  // Which image of the list the button's glyph shows, -1 for neither.
  int GlyphImage() {
    // The glyph is compared pixel for pixel with list images 0 and 1.
    std::vector<uint32_t> glyph = Pixels(MainForm->StartUpSpeedButton->Glyph());
    for (int i = 0; i < 2; ++i) {
      TBitmap image;
      MainForm->ImageList->GetBitmap(i, &image);
      if (Pixels(&image) == glyph) return i;
    }
    return -1;
  }
  static std::vector<uint32_t> Pixels(TBitmap* b) {
    std::vector<uint32_t> pixels(static_cast<size_t>(b->Width()) * b->Height());
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = b->Width();
    // A negative height asks for top-down rows; with 32 bits per pixel each pixel fills one
    // uint32_t, so the vector holds exactly width times height.
    info.bmiHeader.biHeight = -b->Height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    HDC dc = GetDC(nullptr);
    GetDIBits(dc, b->Handle(), 0, b->Height(), pixels.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    return pixels;
  }
  void Click() {
    try {
      // An exception from the click goes to Application->HandleException, so a failed write
      // appears as a recorded box (1092).
      MainForm->StartUpSpeedButton->OnClick(MainForm->StartUpSpeedButton);
    } catch (...) {
      Application->HandleException(MainForm);
    }
  }
  HKEY key_ = nullptr;
};

TEST_F(AutostartTest, TheGlyphShowsWhetherTheProgramStartsWithWindows) {
  MainForm->StartUpSpeedButton->SetHint("Start Up ");
  MainForm->UpdateStartUpButton();
  EXPECT_EQ(0, GlyphImage());
  // Updating the button clears the hint it had before.
  EXPECT_EQ(String(""), MainForm->StartUpSpeedButton->Hint());
  // Any value under the name counts as on; the size of 2 includes the terminator.
  RegSetValueExA(key_, "Velmora", 0, REG_SZ, reinterpret_cast<const BYTE*>("x"), 2);
  MainForm->UpdateStartUpButton();
  EXPECT_EQ(1, GlyphImage());
}

TEST_F(AutostartTest, AClickWritesTheQuotedProgramPathTheNextDeletesIt) {
  MainForm->UpdateStartUpButton();
  Click();
  EXPECT_EQ("\"" + ParamStr0().str() + "\"", Value());
  EXPECT_EQ(1, GlyphImage());
  Click();
  EXPECT_EQ("(absent)", Value());
  EXPECT_EQ(0, GlyphImage());
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(AutostartTest, AKeyThatCannotBeOpenedShowsOffAndAClickReportsTheFailedWrite) {
  // Points at a key that was never created, so the read and the write both fail.
  system.runPath = "\\Software\\VelmoraChromeTest\\Missing";
  MainForm->UpdateStartUpButton();
  EXPECT_EQ(0, GlyphImage());
  Click();
  ASSERT_EQ(1u, Boxes().size());
  EXPECT_EQ(0u, Boxes()[0].find("Failed to set data for 'Velmora'"));
  EXPECT_EQ(0, GlyphImage());
  HKEY missing;
  // The failed click did not create the key.
  EXPECT_NE(ERROR_SUCCESS, RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\VelmoraChromeTest\\Missing", 0, KEY_READ, &missing));
}

// The production seam's own values: HKLM, the Run key, the quoted program path as text. HKLM is
// redirected to a scratch key for this test only, so the values are used as they stand.
TEST_F(AutostartTest, TheProductionSeamWritesTheRunKeyOfTheLocalMachine) {
  const char* const kScratch = "Software\\VelmoraRunKeyTest";
  const char* const kRun = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
  // Clearing the seam brings back the production calls whose values are checked next.
  SetSystemCalls(nullptr);
  EXPECT_EQ(HKEY_LOCAL_MACHINE, CurrentSystemCalls().RunKeyRoot());
  EXPECT_STREQ("\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run", CurrentSystemCalls().RunKeyPath());

  HKEY scratch = nullptr, run = nullptr;
  ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, kScratch, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                           &scratch, nullptr));
  ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(scratch, kRun, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &run, nullptr));
  // From here until 1130, HKLM in this process opens the scratch key instead.
  ASSERT_EQ(ERROR_SUCCESS, RegOverridePredefKey(HKEY_LOCAL_MACHINE, scratch));
  // Only with the machine's own key out of reach does the click run.
  RegSetValueExA(run, "VelmoraMarker", 0, REG_SZ, reinterpret_cast<const BYTE*>("1"), 2);
  HKEY seen = nullptr;
  // Reading the marker back through HKLM proves the redirect took effect; without that, the click
  // would reach the machine's real key.
  bool redirected = RegOpenKeyExA(HKEY_LOCAL_MACHINE, kRun, 0, KEY_READ, &seen) == ERROR_SUCCESS &&
                    RegQueryValueExA(seen, "VelmoraMarker", nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
  if (seen) RegCloseKey(seen);
  if (redirected) {
    MainForm->UpdateStartUpButton();
    Click();
    char text[MAX_PATH + 8] = {};
    DWORD size = sizeof text - 1, type = 0;
    EXPECT_EQ(ERROR_SUCCESS, RegQueryValueExA(run, "Velmora", nullptr, &type, reinterpret_cast<BYTE*>(text), &size));
    EXPECT_EQ(static_cast<DWORD>(REG_SZ), type);
    EXPECT_EQ("\"" + ParamStr0().str() + "\"", std::string(text));
    Click();
    EXPECT_NE(ERROR_SUCCESS, RegQueryValueExA(run, "Velmora", nullptr, nullptr, nullptr, nullptr));
  }
  // The override is undone before the scratch tree is deleted.
  RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
  RegCloseKey(run);
  RegCloseKey(scratch);
  RegDeleteTreeA(HKEY_CURRENT_USER, kScratch);
  // Checked only after the cleanup, so a failed redirect still leaves no scratch key behind.
  EXPECT_TRUE(redirected) << "HKLM could not be redirected";
  EXPECT_TRUE(Boxes().empty());
}

// ---- The whole life of a window: the menu's close ends the program, the end removes the icon

class TrayLifeTest : public ::testing::Test {
protected:
  void SetUp() override {
    SetSystemCalls(&system);
    // Every popup answers with the Close item and every dialog with IDOK, so the close path runs
    // without anyone answering it.
    oldPopup = SetPopupFunction([this](TPopupRequest&) { return MainForm->Close_Velmora; });
    oldDialog = SetDialogFunction([](TDialogRequest&) { return IDOK; });
    Application->SetTitle("Velmora");
    Application->CreateForm(&MainForm);
    MainForm->Show();
    // Pumping processes the messages the creation and Show posted.
    Pump(50);
  }
  void TearDown() override {
    // Frees the form only if the test has not already done so.
    if (MainForm) MainForm->Free();
    MainForm = nullptr;
    SetDialogFunction(oldDialog);
    SetPopupFunction(oldPopup);
    SetSystemCalls(nullptr);
  }
  RecordingSystem system;
  TPopupFunction oldPopup;
  TDialogFunction oldDialog;
};

TEST_F(TrayLifeTest, CloseVelmoraEndsTheProgramWithTheLibraryReleasedAndTheEndDeletesTheIcon) {
  // The library is loaded when the form is created.
  ASSERT_NE(nullptr, LibHandle);
  MainForm->MainFormCloseVelmoraBitBtn->OnClick(MainForm->MainFormCloseVelmoraBitBtn);
  ASSERT_TRUE(system.iconPresent);
  // A right release opens the menu, whose answer is Close, which releases the library and posts
  // WM_QUIT.
  SendMessageA(MainForm->Handle(), kTrayCallbackMessage, 1006, WM_RBUTTONUP);
  EXPECT_EQ(nullptr, LibHandle);
  MSG quit;
  // Removes the WM_QUIT so no later message pump sees it.
  EXPECT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));

  // The handle is kept because the form is gone after Free.
  HWND window = MainForm->Handle();
  MainForm->Free();
  MainForm = nullptr;
  // Freeing the form deletes the icon it still had, with the same window and ID 1006.
  EXPECT_FALSE(system.iconPresent);
  const RecordingSystem::IconCall& last = system.icons.back();
  EXPECT_EQ(static_cast<DWORD>(NIM_DELETE), last.action);
  EXPECT_EQ(window, last.data.hWnd);
  EXPECT_EQ(1006u, last.data.uID);
}

}  // namespace
