// The case-open watch on the real windows against the test double: the poll that opens the
// warning, Ignore and Disable behind the password window, the shutdown through a recorder, the
// check box, and the warning window's own library reference. Timers are driven by hand and
// every message box is answered here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainFormFixture.h"
#include "SystemCalls.h"
#include "Unit1.h"
#include "Unit2.h"
#include "support/Capture.h"
#include "support/Pump.h"

namespace {

// "Secret7", 1000 rounds.
const char* const kPasswordIni =
    "[Case_Open]\n"
    "PasswordDigest=pbkdf2-sha256$1000$00112233445566778899aabbccddeeff$"
    "1faff8a654805387ec5c08df1ba6e16b655c60bdf43b3acc582f58a54e0873be\n";

// One message box as the dialog hook saw it: its kind, text, caption, style flags and owner
// window, kept in order so a test can check what the user was asked and how.
struct Box {
  TDialogKind kind;
  std::string text, caption;
  UINT flags;
  HWND owner;
};

// Stands in for the shutdown's system calls: each step succeeds unless told to fail with an
// error code; the token it hands out is a real handle, so a test can see that it was closed.
class ShutdownRecorder : public SystemCalls {
public:
  // Names of the system calls in the order they arrived; a test compares this list with the steps
  // it expects the shutdown to reach before it stops.
  std::vector<std::string> calls;
  // Each nonzero value makes its step fail with that code as the last error; zero lets the step
  // succeed.
  DWORD openError = 0, lookupError = 0, adjustError = 0, exitError = 0;
  bool adjustReturnsTrue = false;  // with adjustError: success that leaves the error set
  // The event handed out as the token; it stays null when OpenToken fails, which tells the test
  // there is no handle that should have been closed.
  HANDLE token = nullptr;
  DWORD access = 0;
  std::string privilege;
  DWORD privilegeCount = 0, privilegeAttributes = 0;
  UINT exitFlags = 0;
  // Starts at 99 rather than 0, so a test expecting reason 0 can tell a real call from no call.
  DWORD exitReason = 99;

  // Records the access asked for, then either fails or hands back a fresh unnamed event as the
  // token, a real kernel handle whose closing can be checked afterwards.
  BOOL OpenToken(HANDLE, DWORD wanted, HANDLE* out) override {
    calls.push_back("OpenToken");
    access = wanted;
    if (openError) return Fail(openError);
    token = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    *out = token;
    return TRUE;
  }
  // A non-null system name is stored as "(remote)", so a test comparing privilege names notices a
  // lookup aimed at another machine; the LUID written on success is only a placeholder the adjust
  // step receives.
  BOOL LookupPrivilege(const char* system, const char* name, LUID* luid) override {
    calls.push_back("LookupPrivilege");
    privilege = system ? "(remote)" : name;
    if (lookupError) return Fail(lookupError);
    luid->LowPart = 19;
    luid->HighPart = 0;
    return TRUE;
  }
  // Checks the handle is the token it gave out and keeps the privilege count and first attribute.
  // With adjustError set it sets the last error and returns adjustReturnsTrue, so one case can
  // model an outright failure and another a call that reports success while leaving
  // ERROR_NOT_ALL_ASSIGNED set.
  BOOL AdjustPrivileges(HANDLE handle, TOKEN_PRIVILEGES* state) override {
    calls.push_back("AdjustPrivileges");
    EXPECT_EQ(token, handle);
    privilegeCount = state->PrivilegeCount;
    privilegeAttributes = state->Privileges[0].Attributes;
    if (adjustError) {
      SetLastError(adjustError);
      return adjustReturnsTrue;
    }
    return TRUE;
  }
  // Flags and reason are kept before the failure check, so the asserts on them also hold in the
  // refused case.
  BOOL ShutDownSystem(UINT flags, DWORD reason) override {
    calls.push_back("ShutDownSystem");
    exitFlags = flags;
    exitReason = reason;
    if (exitError) return Fail(exitError);
    return TRUE;
  }
  // GetHandleInformation fails once a handle is closed, so this is true only when a token was
  // issued and the code under test has since closed it.
  bool TokenClosed() const { return token && !GetHandleInformation(token, nullptr) ; }
  // The window chrome's calls: no shell icon, no cursor, an autostart key that does not exist.
  bool NotifyIcon(DWORD, NOTIFYICONDATAA*) override { return false; }
  bool CursorPos(POINT*) override { return false; }
  HKEY RunKeyRoot() override { return HKEY_CURRENT_USER; }
  // A path the suite never creates, so the autostart lookup always finds nothing.
  const char* RunKeyPath() override { return "\\Software\\VelmoraCaseOpenTest\\NoRun"; }

private:
  // Sets the last error and returns FALSE, the failure shape every recorded call above uses.
  static BOOL Fail(DWORD error) {
    SetLastError(error);
    return FALSE;
  }
};

// Fixture for the case-open tests: each test gets fresh globals, a hooked dialog function, the
// recorder as system calls and a settings file holding the digest of the known password.
class CaseOpenTest : public MainFormFixture {
protected:
  // The case-open globals live for the whole process, so they are reset here; otherwise a state
  // bit or action left by one test would silence or steer the next.
  void SetUp() override {
    MainFormFixture::SetUp();
    CaseOpenState = 0;
    CaseOpenAction = 0;
    CaseOpenCloseRequest = false;
    WarningBlink = true;
    // Every box is recorded and answered with answer; the previous hook is kept so TearDown can
    // put it back.
    oldDialog_ = SetDialogFunction([this](TDialogRequest& r) {
      boxes.push_back({r.Kind, r.Text.str(), r.Caption.str(), r.Flags, r.Owner});
      return answer;
    });
    SetSystemCalls(&system);
    WriteIni(kPasswordIni);
  }
  // Windows still open are freed and the pump lets their destruction run before the doubles are
  // unhooked, so anything they do while closing still reaches the recorder and the hook.
  void TearDown() override {
    if (PasswordForm) PasswordForm->Free();
    if (CaseOpenForm) CaseOpenForm->Free();
    Pump(20);
    SetSystemCalls(nullptr);
    SetDialogFunction(oldDialog_);
    MainFormFixture::TearDown();
  }

  // The double as the library, the watch on and the chip's latch as given.
  VelmoraDoubleState* Watch(int status, int result = 1) {
    // The library is loaded once per test and reset on each call, so every Watch starts with an
    // empty call log. The script makes GetCaseOpenStatus return result and write status to its
    // first out value; Watch(1) is a successful read with the latch set.
    if (!double_) double_ = UseLibrary();
    VelmoraDoubleReset(double_);
    VelmoraDoubleScript(double_, "GetCaseOpenStatus", 1, result).Out[0] = status;
    CaseOpenOn = true;
    return double_;
  }
  // Runs one tick of the main window's case-open timer by hand, then pumps so any window it
  // created is shown before the test looks.
  void Poll() {
    MainForm->CaseOpenTimeTimer(MainForm->CaseOpenTime);
    Pump(20);
  }
  // Windows of one class that are alive now (owned by the application, as ours are).
  static int Alive(const char* className) {
    // Counts by class name over the application's live components, so a freed window drops out and
    // a duplicate warning would count twice.
    int count = 0;
    for (int i = 0; i < Application->ComponentCount(); ++i)
      if (Application->Components(i)->ClassName() == className) ++count;
    return count;
  }
  // A warning window with its password window, for the action given.
  void AskFor(int action) {
    ASSERT_NE(nullptr, CaseOpenForm);
    if (action == kCaseOpenActionIgnore) CaseOpenForm->IgnoreClick(CaseOpenForm->Ignore);
    else CaseOpenForm->DisableClick(CaseOpenForm->Disable);
    ASSERT_NE(nullptr, PasswordForm);
  }
  // Puts text straight into the edit, as if typed.
  void Type(const char* text) { PasswordForm->passwordString->SetText(text); }
  // Presses OK and pumps, so any message box, state change or closing window it causes has
  // happened before the test checks.
  void Ok() {
    PasswordForm->OKButtonClick(PasswordForm->OKButton);
    Pump(20);
  }
  // Clicks a window's close box as the user does, and lets it free itself.
  static void CloseBox(TForm* form) {
    // SC_CLOSE goes through the form's own close handling, as a click on the close box does; the
    // longer pump lets the form free itself and clear its global pointer.
    SendMessageA(form->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
    Pump(50);
  }
  // Walks the double's log, stopping at kCallCapacity since CallCount can exceed what the log
  // holds, and returns the arguments of each call with the given name in order.
  std::vector<std::vector<int64_t>> CallsOf(VelmoraDoubleState* s, const char* name) const {
    std::vector<std::vector<int64_t>> calls;
    for (int i = 0; i < s->CallCount && i < VelmoraDoubleState::kCallCapacity; ++i)
      if (std::string(s->Calls[i].Name) == name) calls.emplace_back(s->Calls[i].Arg, s->Calls[i].Arg + s->Calls[i].Argc);
    return calls;
  }

  std::vector<Box> boxes;
  // The answer every dialog gets; the shutdown cases set it to IDYES or IDNO.
  int answer = IDOK;
  ShutdownRecorder system;

private:
  VelmoraDoubleState* double_ = nullptr;
  TDialogFunction oldDialog_;
};

// ---- The poll

TEST_F(CaseOpenTest, WatchOffOrNoLibraryMeansNoLookAtTheChip) {
  // Watch(1) scripts a set latch, so an absent read can only come from the watch being off.
  VelmoraDoubleState* s = Watch(1);
  CaseOpenOn = false;
  Poll();
  EXPECT_TRUE(CallsOf(s, "GetCaseOpenStatus").empty());

  // With the watch on but no library handle, the poll must not even look up an export: the lookup
  // count stays put and no warning opens.
  CaseOpenOn = true;
  LibHandle = nullptr;
  unsigned long lookUps = LibLookUpCount();
  Poll();
  EXPECT_EQ(lookUps, LibLookUpCount());
  EXPECT_TRUE(CallsOf(s, "GetCaseOpenStatus").empty());
  EXPECT_EQ(nullptr, CaseOpenForm);
  EXPECT_EQ(0, Alive("TCaseOpenForm"));
}

// Each case is polled twice and none may open a warning: no status bits, every bit but the lowest
// with a good read, and status 1 from a read that returns 0.
TEST_F(CaseOpenTest, NoWarningWithoutTheLatchOrFromAFailedRead) {
  struct {
    int status, result;
  } cases[] = {{0x00, 1}, {0xFE, 1}, {0x01, 0}};
  for (auto c : cases) {
    Watch(c.status, c.result);
    Poll();
    Poll();
    EXPECT_EQ(0, Alive("TCaseOpenForm")) << c.status << " " << c.result;
  }
}

// Three polls read the chip three times, each with 1 as first argument, yet only one warning
// exists, visible and with its caption.
TEST_F(CaseOpenTest, TheLatchOpensExactlyOneWarningOverSeveralPolls) {
  VelmoraDoubleState* s = Watch(0x41);
  for (int i = 0; i < 3; ++i) Poll();
  EXPECT_EQ(1, Alive("TCaseOpenForm"));
  ASSERT_NE(nullptr, CaseOpenForm);
  EXPECT_TRUE(IsWindowVisible(CaseOpenForm->Handle()));
  auto calls = CallsOf(s, "GetCaseOpenStatus");
  ASSERT_EQ(3u, calls.size());
  EXPECT_EQ(1, calls[0][0]);
  char caption[64] = "";
  GetWindowTextA(CaseOpenForm->Handle(), caption, sizeof caption);
  EXPECT_STREQ("CaseOpen Warning !!", caption);
}

// Closing by the box clears the global pointer and frees the form; the latch is still scripted, so
// the next poll opens a new one.
TEST_F(CaseOpenTest, ClosedByItsBoxTheWarningComesBackAtTheNextPoll) {
  Watch(1);
  Poll();
  ASSERT_NE(nullptr, CaseOpenForm);
  CloseBox(CaseOpenForm);
  EXPECT_EQ(nullptr, CaseOpenForm);
  EXPECT_EQ(0, Alive("TCaseOpenForm"));
  Poll();
  EXPECT_EQ(1, Alive("TCaseOpenForm"));
}

// Each state bit alone keeps the warning away even with the latch set.
TEST_F(CaseOpenTest, IgnoredOrDisabledInThisRunNoWarningOpens) {
  for (int bit : {kCaseOpenIgnored, kCaseOpenDisabled}) {
    Watch(1);
    CaseOpenState = bit;
    Poll();
    EXPECT_EQ(0, Alive("TCaseOpenForm")) << bit;
  }
}

// FindWindowA finds the impostor first, yet the poll still opens its own warning, so the poll does
// not decide by caption.
TEST_F(CaseOpenTest, AnotherWindowWithTheSameCaptionDoesNotSilenceTheWarning) {
  HWND impostor = CreateWindowExA(0, "STATIC", "CaseOpen Warning !!", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200,
                                  100, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(nullptr, impostor);
  ASSERT_EQ(impostor, FindWindowA(nullptr, "CaseOpen Warning !!"));
  Watch(1);
  Poll();
  EXPECT_EQ(1, Alive("TCaseOpenForm"));
  DestroyWindow(impostor);
}

// ---- The warning window

TEST_F(CaseOpenTest, TheTextBlinksAndTheNextWindowKeepsThePhase) {
  Watch(1);
  Poll();
  ASSERT_NE(nullptr, CaseOpenForm);
  HWND h = CaseOpenForm->Handle();
  // Topmost so both captures show the window itself rather than whatever covers it.
  SetWindowPos(h, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_TRUE(CaseOpenForm->WarningWord->Visible());
  RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  Pump(200);
  std::vector<uint8_t> shown = CaptureWindow(h, "CaseOpenForm_Shown.bmp");
  CaseOpenForm->MessageTimeTimer(CaseOpenForm->MessageTime);
  EXPECT_FALSE(CaseOpenForm->WarningWord->Visible());
  RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  Pump(200);
  std::vector<uint8_t> hidden = CaptureWindow(h, "CaseOpenForm_Hidden.bmp");
  // One blink tick must change the pixels, not only the Visible flag.
  EXPECT_NE(shown, hidden);

  // WarningBlink is shared, so after one tick left it off the new warning starts hidden, and its
  // own next tick shows the word again.
  CloseBox(CaseOpenForm);
  Poll();
  ASSERT_NE(nullptr, CaseOpenForm);
  EXPECT_FALSE(CaseOpenForm->WarningWord->Visible());
  CaseOpenForm->MessageTimeTimer(CaseOpenForm->MessageTime);
  EXPECT_TRUE(CaseOpenForm->WarningWord->Visible());
}

// A repeated click reuses the open password window and clears its edit; switching to Disable
// reuses it too, and CaseOpenAction follows the last click.
TEST_F(CaseOpenTest, IgnoreAndDisableShareOnePasswordWindowAndTheLastClickDecides) {
  Watch(1);
  Poll();
  AskFor(kCaseOpenActionIgnore);
  TPasswordForm* first = PasswordForm;
  EXPECT_EQ(kCaseOpenActionIgnore, CaseOpenAction);
  Type("abc");
  AskFor(kCaseOpenActionIgnore);
  EXPECT_EQ(first, PasswordForm);
  EXPECT_EQ("", PasswordForm->passwordString->Text().str());
  Type("abc");
  AskFor(kCaseOpenActionDisable);
  EXPECT_EQ(first, PasswordForm);
  EXPECT_EQ(1, Alive("TPasswordForm"));
  EXPECT_EQ("", PasswordForm->passwordString->Text().str());
  EXPECT_EQ(kCaseOpenActionDisable, CaseOpenAction);
  EXPECT_NE(nullptr, CaseOpenForm);

  // Closed by its box, it is gone; the next click opens a fresh one.
  CloseBox(PasswordForm);
  // The close box frees the password window and clears its pointer while the warning stays open.
  EXPECT_EQ(nullptr, PasswordForm);
  EXPECT_EQ(0, Alive("TPasswordForm"));
  EXPECT_NE(nullptr, CaseOpenForm);
  // The fresh window has the edit limit of 20 characters and masks with '*'.
  AskFor(kCaseOpenActionIgnore);
  EXPECT_EQ(1, Alive("TPasswordForm"));
  EXPECT_EQ(20, PasswordForm->passwordString->MaxLength());
  EXPECT_EQ('*', PasswordForm->passwordString->PasswordChar());
}

TEST_F(CaseOpenTest, PasswordWindowOverTheMainWindowLooksRight) {
  Watch(1);
  Poll();
  AskFor(kCaseOpenActionIgnore);
  Type("Secret7");
  HWND h = PasswordForm->Handle();
  SetWindowPos(h, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  Pump(300);
  // Both windows' rectangles are compared by centre within 2 pixels, allowing for rounding on odd
  // sizes.
  RECT r;
  GetWindowRect(MainForm->Handle(), &r);
  CaptureWindow(MainForm->Handle(), "PasswordForm_OverMain.bmp");
  RECT p;
  GetWindowRect(h, &p);
  // Centred on the main window.
  EXPECT_NEAR((r.left + r.right) / 2, (p.left + p.right) / 2, 2);
  EXPECT_NEAR((r.top + r.bottom) / 2, (p.top + p.bottom) / 2, 2);
}

// ---- The password

TEST_F(CaseOpenTest, AWrongPasswordSaysSoAndChangesNothing) {
  // The typed text differs from the password only in case: one error box with no owner, the text
  // left in place, no library calls, no state change and the warning still open.
  VelmoraDoubleState* s = Watch(1);
  Poll();
  AskFor(kCaseOpenActionDisable);
  // Counted after the click, so only what OK causes is compared.
  int callsBefore = s->CallCount;
  Type("secret7");
  Ok();
  ASSERT_EQ(1u, boxes.size());
  EXPECT_EQ(TDialogKind::MessageBoxCall, boxes[0].kind);
  EXPECT_EQ("Password Wrong", boxes[0].text);
  EXPECT_EQ("Error", boxes[0].caption);
  EXPECT_EQ(static_cast<UINT>(MB_ICONERROR), boxes[0].flags & MB_ICONMASK);
  EXPECT_EQ(nullptr, boxes[0].owner);
  ASSERT_NE(nullptr, PasswordForm);
  EXPECT_EQ("secret7", PasswordForm->passwordString->Text().str());
  EXPECT_EQ(callsBefore, s->CallCount);
  EXPECT_EQ(0, CaseOpenState);
  EXPECT_FALSE(CaseOpenCloseRequest);
  EXPECT_NE(nullptr, CaseOpenForm);
}

// A digest value written in the clear is unusable: even the matching text is refused and the error
// box names the PasswordDigest key.
TEST_F(CaseOpenTest, WithoutAUsableStoredPasswordNothingIsAcceptedAndTheBoxSaysWhy) {
  VelmoraDoubleState* s = Watch(1);
  WriteIni("[Case_Open]\nPasswordDigest=Secret7\n");
  Poll();
  AskFor(kCaseOpenActionIgnore);
  int callsBefore = s->CallCount;
  Type("Secret7");
  Ok();
  ASSERT_EQ(1u, boxes.size());
  EXPECT_NE(std::string::npos, boxes[0].text.find("PasswordDigest")) << boxes[0].text;
  EXPECT_EQ(static_cast<UINT>(MB_ICONERROR), boxes[0].flags & MB_ICONMASK);
  EXPECT_NE(nullptr, PasswordForm);
  EXPECT_EQ(callsBefore, s->CallCount);
  EXPECT_EQ(0, CaseOpenState);
}

// What the password box's window was asked, in order: its text (length or text) read, or set.
std::vector<std::string> BoxTextTraffic;
// Holds the edit's own window procedure, so RecordBoxText can forward each message after noting
// it; it is global because a window procedure gets no context pointer.
WNDPROC BoxProc = nullptr;

// Length and text queries both log as "read"; a set logs its text; every message is then passed on
// unchanged.
LRESULT CALLBACK RecordBoxText(HWND h, UINT msg, WPARAM w, LPARAM l) {
  if (msg == WM_GETTEXT || msg == WM_GETTEXTLENGTH) BoxTextTraffic.push_back("read");
  if (msg == WM_SETTEXT) BoxTextTraffic.push_back("set \"" + std::string(reinterpret_cast<const char*>(l)) + "\"");
  return CallWindowProcA(BoxProc, h, msg, w, l);
}

// "Ørsted-Grüße", 1000 rounds, made by the README's command (the text encoded as cp1252).
const char* const kNonAsciiIni =
    "[Case_Open]\nPasswordDigest=pbkdf2-sha256$1000$0011223344556677$"
    "f055591afce758f09707f2d377b3aa549ea6b1f4737f751f2ccb39e396e7f18a\n";

struct TypedPasswordCase {
  const wchar_t* typed;
  bool right;
};

// Parameterised over the text typed and whether the stored digest should accept it.
class TypedPasswordTest : public CaseOpenTest, public ::testing::WithParamInterface<TypedPasswordCase> {};

// The box is read once, in UTF-16, and the text taken as cp1252 whatever the system's code page
// (the suite runs under two); a character cp1252 has not makes it wrong. A right password
// clears the box without reading it back.
TEST_P(TypedPasswordTest, ReadOnceAsCp1252AndClearedWithoutAReadBack) {
  const TypedPasswordCase& c = GetParam();
  Watch(1);
  WriteIni(kNonAsciiIni);
  Poll();
  AskFor(kCaseOpenActionIgnore);
  // SetWindowTextW puts real UTF-16 into the edit whatever the code page; the subclass is
  // installed after this, so only what OK does is logged.
  HWND box = PasswordForm->passwordString->Handle();
  SetWindowTextW(box, c.typed);
  BoxTextTraffic.clear();
  BoxProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordBoxText)));
  Ok();
  if (c.right) {
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(kCaseOpenIgnored, CaseOpenState);
    EXPECT_EQ(nullptr, PasswordForm);
    // Two reads and one clearing set, with no read after the set.
    EXPECT_EQ((std::vector<std::string>{"read", "read", "set \"\""}), BoxTextTraffic);
  } else {
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("Password Wrong", boxes[0].text);
    EXPECT_EQ(0, CaseOpenState);
    ASSERT_NE(nullptr, PasswordForm);
    // The edit's procedure is restored here because on this path the window stays open; on the
    // right path the window is already gone.
    SetWindowLongPtrA(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(BoxProc));
    EXPECT_EQ((std::vector<std::string>{"read", "read"}), BoxTextTraffic);
  }
}

// The exact text, the same with ss for the sharp s, one with a letter cp1252 lacks, and an empty
// box; only the first passes.
INSTANTIATE_TEST_SUITE_P(Texts, TypedPasswordTest,
                         ::testing::Values(TypedPasswordCase{L"\u00D8rsted-Gr\u00FC\u00DFe", true},
                                           TypedPasswordCase{L"\u00D8rsted-Gr\u00FCsse", false},
                                           TypedPasswordCase{L"\u00D8rsted-Gr\u00FC\u0416e", false},
                                           TypedPasswordCase{L"", false}));

// The button clicked, the library calls OK must make in order, and the state bit it must leave.
struct RightPasswordCase {
  int action;
  std::vector<std::string> calls;
  int state;
};

class RightPasswordTest : public CaseOpenTest, public ::testing::WithParamInterface<RightPasswordCase> {};

// After AskFor the log is reset and the latch scripted again, so only what OK causes is compared:
// the beep register set to 0 for both actions, and for Disable also the status cleared.
TEST_P(RightPasswordTest, CarriesOutTheActionAndTheWarningStaysAwayForTheRun) {
  VelmoraDoubleState* s = Watch(1);
  Poll();
  AskFor(GetParam().action);
  VelmoraDoubleReset(s);
  VelmoraDoubleScript(s, "GetCaseOpenStatus", 1, 1).Out[0] = 1;
  Type("Secret7");
  Ok();
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(GetParam().calls, CallNames(s));
  auto beep = CallsOf(s, "SetCaseOpenBeepStatusRegister");
  ASSERT_EQ(1u, beep.size());
  EXPECT_EQ(0, beep[0][0]);
  EXPECT_EQ(GetParam().state, CaseOpenState);
  EXPECT_EQ(nullptr, PasswordForm);
  EXPECT_EQ(0, Alive("TPasswordForm"));

  // The warning goes at its own next tick, and no other follows although the latch stays.
  ASSERT_NE(nullptr, CaseOpenForm);
  // The warning closes on its own CloseFormTime tick; the close request is reset, and two polls
  // with the latch still set open nothing because the state bit holds for the run.
  CaseOpenForm->CloseFormTimeTimer(CaseOpenForm->CloseFormTime);
  Pump(50);
  EXPECT_EQ(nullptr, CaseOpenForm);
  EXPECT_FALSE(CaseOpenCloseRequest);
  Poll();
  Poll();
  EXPECT_EQ(0, Alive("TCaseOpenForm"));
}

INSTANTIATE_TEST_SUITE_P(
    Actions, RightPasswordTest,
    ::testing::Values(RightPasswordCase{kCaseOpenActionIgnore, {"SetCaseOpenBeepStatusRegister"}, kCaseOpenIgnored},
                      RightPasswordCase{kCaseOpenActionDisable,
                                        {"SetCaseOpenBeepStatusRegister", "ClearCaseOpenStatusRegister"},
                                        kCaseOpenDisabled}));

// The library handle is dropped after the password window opens, so a right password shows " No
// Find .dll " by ShowMessage and leaves state, close request and password window as they were.
TEST_F(CaseOpenTest, ARightPasswordWithoutTheLibraryChangesNothing) {
  Watch(1);
  Poll();
  AskFor(kCaseOpenActionDisable);
  LibHandle = nullptr;
  Type("Secret7");
  Ok();
  ASSERT_EQ(1u, boxes.size());
  EXPECT_EQ(TDialogKind::ShowMessage, boxes[0].kind);
  EXPECT_EQ(" No Find .dll ", boxes[0].text);
  EXPECT_EQ(0, CaseOpenState);
  EXPECT_FALSE(CaseOpenCloseRequest);
  EXPECT_NE(nullptr, PasswordForm);
}

// ---- The shutdown

struct ShutdownCase {
  // Used as the test name suffix by the instantiation's name generator.
  const char* name;
  int answer;
  DWORD openError, lookupError, adjustError;
  bool adjustReturnsTrue;
  DWORD exitError;
  std::vector<std::string> calls;
  // An empty message means only the confirmation box may appear.
  const char* message;  // "" for none
};

class ShutdownTest : public CaseOpenTest, public ::testing::WithParamInterface<ShutdownCase> {};

TEST_P(ShutdownTest, AsksThenShutsDownOrReportsTheStepThatFailed) {
  const ShutdownCase& c = GetParam();
  VelmoraDoubleState* s = Watch(1);
  Poll();
  ASSERT_NE(nullptr, CaseOpenForm);
  VelmoraDoubleReset(s);
  system.openError = c.openError;
  system.lookupError = c.lookupError;
  system.adjustError = c.adjustError;
  system.adjustReturnsTrue = c.adjustReturnsTrue;
  system.exitError = c.exitError;
  // The answer the yes/no confirmation gets.
  answer = c.answer;

  CaseOpenForm->PowerOffClick(CaseOpenForm->PowerOff);
  Pump(20);

  // The first box is the yes/no confirmation, with no owner window.
  ASSERT_GE(boxes.size(), 1u);
  EXPECT_EQ(TDialogKind::MessageBoxCall, boxes[0].kind);
  EXPECT_EQ("Shout down?", boxes[0].text);
  EXPECT_EQ("Shout down!!", boxes[0].caption);
  EXPECT_EQ(static_cast<UINT>(MB_YESNO), boxes[0].flags & MB_TYPEMASK);
  EXPECT_EQ(nullptr, boxes[0].owner);
  EXPECT_EQ(c.calls, system.calls);
  // On No neither the library nor the system is touched; on Yes the library gets only the beep-off
  // call.
  if (c.answer != IDYES) {
    EXPECT_EQ(0, s->CallCount);
  } else {
    EXPECT_EQ(std::vector<std::string>{"SetCaseOpenBeepStatusRegister"}, CallNames(s));
    EXPECT_EQ(0, CallsOf(s, "SetCaseOpenBeepStatusRegister")[0][0]);
    EXPECT_EQ(static_cast<DWORD>(TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY), system.access);
  }
  // Checks gated on how far the steps got: the second is the local lookup of SeShutdownPrivilege,
  // the third enables one privilege, the fourth forces a shutdown with reason 0.
  if (system.calls.size() >= 2) {
    EXPECT_EQ("SeShutdownPrivilege", system.privilege);
  }
  if (system.calls.size() >= 3) {
    EXPECT_EQ(1u, system.privilegeCount);
    EXPECT_EQ(static_cast<DWORD>(SE_PRIVILEGE_ENABLED), system.privilegeAttributes);
  }
  if (system.calls.size() == 4) {
    EXPECT_EQ(static_cast<UINT>(EWX_SHUTDOWN | EWX_FORCE), system.exitFlags);
    EXPECT_EQ(0u, system.exitReason);
  }
  // Any token handed out must be closed, whichever later step failed.
  if (system.token) {
    EXPECT_TRUE(system.TokenClosed());
  }
  // A failure shows as a second ShowMessage box naming the API and the error in hex, e.g. lookup
  // error 0x521 gives "LookupPrivilegeValue FAILED  ERROR =0x521".
  if (*c.message) {
    ASSERT_EQ(2u, boxes.size());
    EXPECT_EQ(TDialogKind::ShowMessage, boxes[1].kind);
    EXPECT_EQ(c.message, boxes[1].text);
  } else {
    EXPECT_EQ(1u, boxes.size());
  }
  // The warning stays open in every case, since the recorder shuts nothing down.
  EXPECT_NE(nullptr, CaseOpenForm);
}

// Every step in order, as a full shutdown reaches them.
const std::vector<std::string> kAllSteps = {"OpenToken", "LookupPrivilege", "AdjustPrivileges", "ShutDownSystem"};

// Codes print in lowercase hex without padding (5 shows as 0x5), and NotAllAssigned counts as an
// adjust failure even though the call returned TRUE.
INSTANTIATE_TEST_SUITE_P(
    Steps, ShutdownTest,
    ::testing::Values(
        ShutdownCase{"No", IDNO, 0, 0, 0, false, 0, {}, ""},
        ShutdownCase{"Yes", IDYES, 0, 0, 0, false, 0, kAllSteps, ""},
        ShutdownCase{"OpenFails", IDYES, 5, 0, 0, false, 0, {"OpenToken"}, "OpenProcessToken FAILED  ERROR =0x5"},
        ShutdownCase{"LookupFails", IDYES, 0, 0x521, 0, false, 0, {"OpenToken", "LookupPrivilege"},
                     "LookupPrivilegeValue FAILED  ERROR =0x521"},
        ShutdownCase{"NotAllAssigned", IDYES, 0, 0, ERROR_NOT_ALL_ASSIGNED, true, 0,
                     {"OpenToken", "LookupPrivilege", "AdjustPrivileges"},
                     "AdjustTokenPrivileges FAILED  ERROR =0x514"},
        ShutdownCase{"AdjustFails", IDYES, 0, 0, 0x57, false, 0, {"OpenToken", "LookupPrivilege", "AdjustPrivileges"},
                     "AdjustTokenPrivileges FAILED  ERROR =0x57"},
        ShutdownCase{"ExitRefused", IDYES, 0, 0, 0, false, 0x4ff, kAllSteps, "ExitWindowsEx FAILED  ERROR =0x4ff"}),
    [](const ::testing::TestParamInfo<ShutdownCase>& info) { return std::string(info.param.name); });

// ---- The check box

TEST_F(CaseOpenTest, TheBoxStoresTheWatchAndSwitchesTheBeepOnOnlyWithTheSpeakerAlarm) {
  // Speaker alarm on and box checked sets the beep register to 1; alarm off, or the box unchecked,
  // calls nothing; CaseOpenOn starts opposite the box so the click must change it, and the stored
  // value reads -1 if never written.
  struct {
    int pcBeep;
    bool checked;
    std::vector<std::string> calls;
  } cases[] = {{1, true, {"SetCaseOpenBeepStatusRegister"}}, {0, true, {}}, {1, false, {}}};
  VelmoraDoubleState* s = UseLibrary();
  for (const auto& c : cases) {
    VelmoraDoubleReset(s);
    PcBeepAlarmOn = c.pcBeep;
    CaseOpenOn = !c.checked;
    MainForm->CaseOpen->SetChecked(c.checked);
    MainForm->CaseOpenClick(MainForm->CaseOpen);
    EXPECT_EQ(c.checked, CaseOpenOn);
    EXPECT_EQ(c.checked ? 1 : 0, TSettingsFile().Int("Case_Open", "CaseOpenStatus", -1));
    EXPECT_EQ(c.calls, CallNames(s)) << c.pcBeep << c.checked;
    if (!c.calls.empty()) {
      EXPECT_EQ(1, CallsOf(s, "SetCaseOpenBeepStatusRegister")[0][0]);
    }
  }
}

// ---- The warning window's library reference

TEST_F(CaseOpenTest, TheWarningWindowGivesItsLibraryReferenceBack) {
  // A build of the double that nothing else in this suite holds, so its unload shows.
  String folder = String(VELMORA_DOUBLE_DIR) + "double_full\\";
  // A separate build in its own folder, so only this test holds references to it.
  String path = folder + "Velmora.dll";
  // ExeDir decides where the load looks, so the program's handle here is to this copy.
  ExeDir = folder;
  ASSERT_NE(nullptr, LoadVelmoraLibrary());
  HMODULE program = LibHandle;
  VelmoraDoubleState* s = VelmoraDoubleStateOf(program);
  VelmoraDoubleReset(s);
  // The latch is scripted so the next poll opens a warning.
  VelmoraDoubleScript(s, "GetCaseOpenStatus", 1, 1).Out[0] = 1;
  CaseOpenOn = true;
  Poll();
  ASSERT_NE(nullptr, CaseOpenForm);
  // The warning took its own reference; closing it must leave the program's handle unchanged.
  CloseBox(CaseOpenForm);
  EXPECT_EQ(nullptr, CaseOpenForm);
  EXPECT_EQ(program, LibHandle);

  // A warning whose own load fails leaves the program's handle alone too.
  ExeDir = String(VELMORA_DOUBLE_DIR) + "no_such_folder\\";
  // With a folder that does not exist the warning's own load fails, yet it still opens and the
  // program's handle stays the same.
  Poll();
  ASSERT_NE(nullptr, CaseOpenForm);
  EXPECT_EQ(program, LibHandle);
  CloseBox(CaseOpenForm);

  // Once the program releases its reference, the module must be gone: GetModuleHandleExA without
  // touching the count finds nothing only if the warnings released every reference they took.
  ReleaseVelmoraLibrary();
  HMODULE still = nullptr;
  EXPECT_FALSE(GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT, path.c_str(), &still));
}

}  // namespace
