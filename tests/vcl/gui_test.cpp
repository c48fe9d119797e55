// Real windows under Xvfb: a form holding one of every class, painting, mouse routing,
// exceptions in handlers, modal forms and notebook pages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>
#include <vector>

#include <vcl/vcl.h>

#include <commctrl.h>
#include "support/DamagedClip.h"
#include "support/Pump.h"

namespace {

// A custom graphic control as the controls library writes them: own property, message map.
class TProbe : public TGraphicControl {
public:
  explicit TProbe(TComponent* owner) : TGraphicControl(owner) {}
  void SetMarker(const String& value) { Marker = value; }
  String Marker;
  std::vector<UINT> seen;

protected:
  // Fills the whole client area fuchsia, the RGB(255,0,255) that the paint test reads at (160,30).
  void Paint() override {
    Canvas()->Brush()->SetColor(clFuchsia);
    Canvas()->FillRect(ClientRect());
  }
  // Each handler records its message id, so a test can check that enter comes before leave and
  // each arrives once.
  void CMMouseEnter(TMessage&) { seen.push_back(CM_MOUSEENTER); }
  void CMMouseLeave(TMessage&) { seen.push_back(CM_MOUSELEAVE); }

  BEGIN_MESSAGE_MAP
    VCL_MESSAGE_HANDLER(CM_MOUSEENTER, TMessage, CMMouseEnter)
    VCL_MESSAGE_HANDLER(CM_MOUSELEAVE, TMessage, CMMouseLeave)
  END_MESSAGE_MAP(TGraphicControl)
};

// Registers TProbe so form text can create it by class name and set Marker through SetMarker. The
// test form's text gives it "probe".
const TFormClassRegistration<TProbe, TGraphicControl> probeClass("TProbe", [](TPropertyList<TProbe>& p) {
  p.Property("Marker", &TProbe::SetMarker);
});

// An owner-drawn button subclass, as the skinned button is written on top of TBitBtn.
class TSkinButton : public TBitBtn {
public:
  explicit TSkinButton(TComponent* owner) : TBitBtn(owner) {}
  int draws = 0, creates = 0;
  std::vector<UINT> seen;

protected:
  // Adds WS_EX_TRANSPARENT on top of the base parameters, and the test reads it back from the
  // window's extended style.
  void CreateParams(TCreateParams& p) override {
    TBitBtn::CreateParams(p);
    p.ExStyle |= WS_EX_TRANSPARENT;
  }
  // Counts window creations, and the test expects exactly one after asking for the handle.
  void CreateWnd() override {
    TBitBtn::CreateWnd();
    ++creates;
  }
  // Clears the caption once the handle exists, so "design caption", set beforehand, reads back as
  // "" afterwards.
  void CreateHandle() override {
    TBitBtn::CreateHandle();
    SetCaption("");
  }
  void CMMouseEnter(TMessage&) { seen.push_back(CM_MOUSEENTER); }
  void CMMouseLeave(TMessage&) { seen.push_back(CM_MOUSELEAVE); }
  // Fills the item rectangle with RGB(0,128,128), the colour PixelAt reads in the middle of the
  // button.
  void CMDrawItem(TMessage& m) {
    ++draws;
    auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(m.LParam);
    HBRUSH b = CreateSolidBrush(RGB(0, 128, 128));
    FillRect(item->hDC, &item->rcItem, b);
    DeleteObject(b);
  }

  BEGIN_MESSAGE_MAP
    VCL_MESSAGE_HANDLER(CM_MOUSEENTER, TMessage, CMMouseEnter)
    VCL_MESSAGE_HANDLER(CM_MOUSELEAVE, TMessage, CMMouseLeave)
    VCL_MESSAGE_HANDLER(CN_DRAWITEM, TMessage, CMDrawItem)
  END_MESSAGE_MAP(TBitBtn)
};

// A private message id that only the form's message map handles; the handler answers 42.
const UINT WM_TEST_PING = WM_APP + 7;

// Test form with one component of each class, all bound from its form text. events collects
// handler calls in order, and each test clears it in SetUp.
class TTestForm : public TForm {
public:
  explicit TTestForm(TComponent* owner);
  TImage *Back, *IconImage, *SecondImage, *GlyphImage;
  TLabel *OverLabel, *OpaqueLabel, *RightLabel, *InGroupLabel, *FirstLabel, *SecondLabel;
  TShape *RedShape, *LimeShape, *HiddenShape;
  TProbe* Probe;
  TBevel* Bevel1;
  TSpeedButton* Speed;
  TBitBtn* BitBtn;
  TButton* Button;
  TEdit* Edit;
  TCheckBox* Check;
  TRadioGroup* Radio;
  TGroupBox* Group;
  TPanel* Panel;
  TTrackBar* Track;
  TAnimate* Animate;
  TNotebook* Book;
  TPaintBox* PaintBox;
  TMediaPlayer* Player;
  TPopupMenu* Popup;
  TImageList* Images;
  TTimer* Ticker;

  std::vector<String> events;
  int pings = 0;
  void FormCreate(TObject*) { events.push_back("create"); }
  void FormShow(TObject*) { events.push_back("show"); }
  // Records the sender's name with ".click", for example "LimeShape.click".
  void ControlClick(TObject* sender) { events.push_back(static_cast<TComponent*>(sender)->Name() + ".click"); }
  void ControlDblClick(TObject* sender) { events.push_back(static_cast<TComponent*>(sender)->Name() + ".dblclick"); }
  // x and y are local to the shape: a form click at (50,45) must record "RedShape.down 10,5".
  void ShapeMouseDown(TObject*, TMouseButton, TShiftState, int x, int y) {
    events.push_back(Format("RedShape.down %d,%d", x, y));
  }
  // Bound as a button's click handler, so the exception test expects "click failed." in the
  // dialog.
  void ThrowClick(TObject*) { throw EConvertError("click failed"); }
  // The timer is disabled before the throw, so the exception is raised once and the test sees
  // exactly one timer dialog.
  void TickerTimer(TObject*) {
    Ticker->SetEnabled(false);
    throw Exception("tick failed");
  }
  // Swallows 'x' by zeroing it, so typing a, x, b leaves "ab".
  void EditKeyPress(TObject*, char& key) {
    if (key == 'x') key = 0;
  }
  void BookPageChanged(TObject*) { events.push_back("page " + IntToStr(Book->PageIndex())); }
  void PaintBoxPaint(TObject*) {
    PaintBox->Canvas()->Brush()->SetColor(clNavy);
    PaintBox->Canvas()->FillRect(PaintBox->ClientRect());
  }
  // The Result set here is what SendMessageA returns to the sender.
  void WMTestPing(TMessage& m) {
    ++pings;
    m.Result = 42;
  }

  BEGIN_MESSAGE_MAP
    VCL_MESSAGE_HANDLER(WM_TEST_PING, TMessage, WMTestPing)
  END_MESSAGE_MAP(TForm)
};

// C shortens each component binding and is undefined once the table is built.
#define C(name) VCL_COMPONENT(TTestForm, name)
const TFormBinding kTestBindings[] = {
    C(Back), C(IconImage), C(SecondImage), C(GlyphImage), C(OverLabel), C(OpaqueLabel), C(RightLabel), C(InGroupLabel),
    C(FirstLabel), C(SecondLabel), C(RedShape), C(LimeShape), C(HiddenShape), C(Probe), C(Bevel1), C(Speed),
    C(BitBtn), C(Button), C(Edit), C(Check), C(Radio), C(Group), C(Panel), C(Track), C(Animate), C(Book),
    C(PaintBox), C(Player), C(Popup), C(Images), C(Ticker),
    VCL_HANDLER(TTestForm, FormCreate), VCL_HANDLER(TTestForm, FormShow), VCL_HANDLER(TTestForm, ControlClick),
    VCL_HANDLER(TTestForm, ControlDblClick), VCL_HANDLER(TTestForm, ShapeMouseDown),
    VCL_HANDLER(TTestForm, ThrowClick), VCL_HANDLER(TTestForm, TickerTimer), VCL_HANDLER(TTestForm, EditKeyPress),
    VCL_HANDLER(TTestForm, BookPageChanged), VCL_HANDLER(TTestForm, PaintBoxPaint),
};
#undef C

// Loads the form text from inside the constructor. Every field and handler in kTestBindings must
// resolve here.
TTestForm::TTestForm(TComponent* owner) : TForm(owner) { LoadForm(this, kTestBindings); }

// Small form used for modal, OnCreate and close tests. failCreate is read during construction, so
// tests set it just before CreateForm and clear it right after.
class TModalForm : public TForm {
public:
  explicit TModalForm(TComponent* owner);
  TButton* OkButton;
  static bool failCreate;
  void FormCreate(TObject*) {
    if (failCreate) throw Exception("create failed");
  }
};
bool TModalForm::failCreate = false;

const TFormBinding kModalBindings[] = {VCL_COMPONENT(TModalForm, OkButton), VCL_HANDLER(TModalForm, FormCreate)};
TModalForm::TModalForm(TComponent* owner) : TForm(owner) { LoadForm(this, kModalBindings); }

TTestForm* TestForm = nullptr;

class GuiTest : public ::testing::Test {
protected:
  // One test form serves the whole suite. CreateForm fills TestForm, the first form becomes
  // MainForm, and the pump lets it paint before any pixel is read.
  static void SetUpTestSuite() {
    Application->SetTitle("VclGuiTest");
    Application->CreateForm(&TestForm);
    TestForm->Show();
    Pump(300);
  }
  static void TearDownTestSuite() {
    TestForm->Free();
    TestForm = nullptr;
  }
  // Each test records dialogs and answers IDOK, so a shown exception never blocks the test.
  void SetUp() override {
    old_ = SetDialogFunction([this](TDialogRequest& r) {
      dialogs.push_back(r);
      return IDOK;
    });
    TestForm->events.clear();
  }
  void TearDown() override { SetDialogFunction(old_); }

  // Forces a synchronous repaint of the form and all its children, then reads one screen pixel at
  // form client coordinates.
  COLORREF PixelAt(int x, int y) {
    HWND h = TestForm->Handle();
    RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    HDC dc = GetDC(h);
    COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(h, dc);
    return c;
  }
  // Messages go to the form's own window, so routing to graphic controls is what is tested. The
  // double variant follows a click with a double-click and a button-up, in the order the system
  // sends them.
  void Click(int x, int y, bool twice = false) {
    HWND h = TestForm->Handle();
    LPARAM at = MAKELPARAM(x, y);
    SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(h, WM_LBUTTONUP, 0, at);
    if (twice) {
      SendMessageA(h, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
      SendMessageA(h, WM_LBUTTONUP, 0, at);
    }
  }

  std::vector<TDialogRequest> dialogs;
  TDialogFunction old_;
};

TEST_F(GuiTest, TheFormWithOneOfEveryClassComesUp) {
  HWND h = TestForm->Handle();
  EXPECT_TRUE(IsWindowVisible(h));
  char cls[64];
  GetClassNameA(h, cls, sizeof cls);
  EXPECT_STREQ("TTestForm", cls);
  EXPECT_EQ(h, FindWindowA("TTestForm", "Velmora test form"));
  RECT client;
  GetClientRect(h, &client);
  EXPECT_EQ(400, client.right);
  EXPECT_EQ(300, client.bottom);
  // CreateForm names the form after the variable, and the first form created becomes MainForm.
  EXPECT_EQ(TestForm, Application->MainForm());
  EXPECT_EQ(String("TestForm"), TestForm->Name());

  const char* classes[] = {"TImage", "TLabel", "TShape", "TProbe", "TBevel", "TSpeedButton", "TBitBtn",
                           "TButton", "TEdit", "TCheckBox", "TRadioGroup", "TGroupBox", "TPanel", "TTrackBar",
                           "TAnimate", "TNotebook", "TPage", "TPaintBox", "TMediaPlayer", "TPopupMenu",
                           "TMenuItem", "TImageList", "TTimer"};
  for (const char* name : classes) {
    bool found = false;
    for (int i = 0; i < TestForm->ComponentCount(); ++i) found |= TestForm->Components(i)->ClassName() == name;
    EXPECT_TRUE(found) << name;
  }
  EXPECT_EQ(String("probe"), TestForm->Probe->Marker);
  EXPECT_TRUE(IsWindowVisible(TestForm->BitBtn->Handle()));
  EXPECT_TRUE(IsWindowVisible(TestForm->Track->Handle()));
  // The track bar's position 6 and the checked box come from the form text.
  EXPECT_EQ(6, SendMessageA(TestForm->Track->Handle(), TBM_GETPOS, 0, 0));
  EXPECT_EQ(BST_CHECKED, SendMessageA(TestForm->Check->Handle(), BM_GETCHECK, 0, 0));
  EXPECT_EQ(2, TestForm->Images->Count());
  TBitmap glyph;
  ASSERT_TRUE(TestForm->Images->GetBitmap(1, &glyph));
  EXPECT_EQ(16, glyph.Width());
  // The second image in the list is 16 pixels wide and starts with RGB(0,0,200).
  EXPECT_EQ(RGB(0, 0, 200), static_cast<COLORREF>(glyph.Canvas()->Pixels(0, 0)));
  EXPECT_EQ(16, TestForm->IconImage->Picture()->Icon()->Width());

  // Setting VELMORA_VCL_HOLD to a number of seconds keeps the form on screen that long for
  // inspection.
  if (const char* hold = getenv("VELMORA_VCL_HOLD")) Pump(static_cast<DWORD>(atoi(hold)) * 1000);
}

TEST_F(GuiTest, PaintsGraphicControlsInZOrderAndLabelsTransparently) {
  EXPECT_EQ(RGB(0, 0, 255), PixelAt(5, 140));     // the picture
  EXPECT_EQ(RGB(0, 0, 255), PixelAt(125, 26));    // through the transparent label, right of its text
  EXPECT_EQ(RGB(255, 0, 0), PixelAt(50, 45));     // red shape over the picture
  EXPECT_EQ(RGB(0, 255, 0), PixelAt(80, 70));     // lime shape, later in z-order, over the red one
  EXPECT_EQ(RGB(255, 255, 0), PixelAt(85, 125));  // the opaque label fills its colour
  EXPECT_EQ(RGB(255, 0, 255), PixelAt(160, 30));  // the custom control
  EXPECT_EQ(RGB(0, 0, 128), PixelAt(170, 120));   // the paint box's own painting
  EXPECT_EQ(RGB(255, 0, 0), PixelAt(218, 18));    // the icon
  EXPECT_EQ(RGB(0, 0, 255), PixelAt(151, 56));    // a transparent picture's see-through colour
  EXPECT_EQ(RGB(0, 160, 0), PixelAt(158, 62));    // and its other pixels
  // Raising the red shape covers the lime one at (80,70). The hidden shape, raised and shown on
  // top, paints white there, and hiding it again reveals the lime shape, since hidden controls are
  // not painted.
  TestForm->RedShape->BringToFront();
  EXPECT_EQ(RGB(255, 0, 0), PixelAt(80, 70));
  TestForm->LimeShape->BringToFront();
  TestForm->HiddenShape->BringToFront();
  TestForm->HiddenShape->Show();
  EXPECT_EQ(RGB(255, 255, 255), PixelAt(80, 70));
  TestForm->HiddenShape->Hide();
  EXPECT_EQ(RGB(0, 255, 0), PixelAt(80, 70));
}

// At (80,70) the topmost lime shape takes the click. At (50,45) only the red shape lies under the
// mouse, and its mouse-down handler fires before its click. At (150,140) the background picture
// receives it.
TEST_F(GuiTest, MouseClicksReachTheTopmostVisibleGraphicControl) {
  Click(80, 70);
  Click(50, 45);
  Click(150, 140);
  std::vector<String> expected = {"LimeShape.click", "RedShape.down 10,5", "RedShape.click", "Back.click"};
  EXPECT_EQ(expected, TestForm->events);
}

// The second press arrives as a double-click, so the label gets one click and one double-click,
// not two clicks.
TEST_F(GuiTest, DoubleClicksReachTheControlOnceAsClickAndOnceAsDoubleClick) {
  Click(120, 20, true);
  std::vector<String> expected = {"OverLabel.click", "OverLabel.dblclick"};
  EXPECT_EQ(expected, TestForm->events);
}

// Two moves inside the probe give a single enter, and moving onto the background gives the single
// leave.
TEST_F(GuiTest, MouseEnterAndLeaveFollowTheGraphicControlUnderTheMouse) {
  HWND h = TestForm->Handle();
  TestForm->Probe->seen.clear();
  SendMessageA(h, WM_MOUSEMOVE, 0, MAKELPARAM(160, 30));
  SendMessageA(h, WM_MOUSEMOVE, 0, MAKELPARAM(165, 35));
  SendMessageA(h, WM_MOUSEMOVE, 0, MAKELPARAM(5, 140));
  std::vector<UINT> expected = {CM_MOUSEENTER, CM_MOUSELEAVE};
  EXPECT_EQ(expected, TestForm->Probe->seen);
}

// Keeps the last visible tooltip window of the thread, and returns TRUE so enumeration goes on
// through all windows.
BOOL CALLBACK FindVisibleTip(HWND hwnd, LPARAM found) {
  char cls[64];
  GetClassNameA(hwnd, cls, sizeof cls);
  if (lstrcmpiA(cls, TOOLTIPS_CLASSA) == 0 && IsWindowVisible(hwnd)) *reinterpret_cast<HWND*>(found) = hwnd;
  return TRUE;
}

HWND VisibleTip() {
  HWND found = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindVisibleTip, reinterpret_cast<LPARAM>(&found));
  return found;
}

// The mouse rests on the speed button at (310,50) long enough for the hint to appear. The tool is
// queried on the application window with id 1. A click hides the tip, and the final move off the
// button keeps the hint from showing in later tests.
TEST_F(GuiTest, AHintShowsWhileTheMouseRestsOnAControl) {
  HWND h = TestForm->Handle();
  SendMessageA(h, WM_MOUSEMOVE, 0, MAKELPARAM(310, 50));
  Pump(800);
  HWND tip = VisibleTip();
  ASSERT_NE(nullptr, tip);
  char text[64] = {};
  GetWindowTextA(tip, text, sizeof text);
  TOOLINFOA ti = {};
  ti.cbSize = sizeof ti;
  ti.hwnd = Application->Handle();
  ti.uId = 1;
  ti.lpszText = text;
  SendMessageA(tip, TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&ti));
  EXPECT_STREQ("Speed button", text);
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(310, 50));
  SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(310, 50));
  EXPECT_EQ(nullptr, VisibleTip());
  SendMessageA(h, WM_MOUSEMOVE, 0, MAKELPARAM(5, 140));
}

// The button's click handler throws. The dialog shows the text with a full stop added and the
// application title as caption, and the timer's exception is shown the same way. Afterwards the
// form still routes clicks.
TEST_F(GuiTest, ExceptionsInMessageAndTimerHandlersAreShownAndTheProgramGoesOn) {
  SendMessageA(TestForm->Button->Handle(), BM_CLICK, 0, 0);
  ASSERT_EQ(1u, dialogs.size());
  EXPECT_EQ(TDialogKind::Exception, dialogs[0].Kind);
  EXPECT_EQ(String("click failed."), dialogs[0].Text);
  EXPECT_EQ(String("VclGuiTest"), dialogs[0].Caption);

  TestForm->Ticker->SetEnabled(true);
  Pump(300);
  ASSERT_EQ(2u, dialogs.size());
  EXPECT_EQ(String("tick failed."), dialogs[1].Text);

  EXPECT_TRUE(IsWindowVisible(TestForm->Handle()));
  Click(150, 140);
  EXPECT_EQ(std::vector<String>{"Back.click"}, TestForm->events);
}

// OnCreate throws during CreateForm. The exception is shown as a dialog, and the form is still
// returned with its components bound and able to show.
TEST_F(GuiTest, AFailingOnCreateIsShownAndTheFormStillWorks) {
  TModalForm::failCreate = true;
  TModalForm* form = CreateForm<TModalForm>(Application);
  TModalForm::failCreate = false;
  ASSERT_EQ(1u, dialogs.size());
  EXPECT_EQ(String("create failed."), dialogs[0].Text);
  ASSERT_NE(nullptr, form->OkButton);
  form->Show();
  EXPECT_TRUE(IsWindowVisible(form->Handle()));
  form->Free();
}

// The timer fires inside ShowModal's loop, checks that the main form is disabled, and posts a
// click on OK, which ends the loop with mrOk. A posted WM_CLOSE later ends a second ShowModal with
// mrCancel. The original timer handler is put back at the end.
TEST_F(GuiTest, ShowModalReturnsItsResultAndReleasesTheOtherWindows) {
  TModalForm* form = CreateForm<TModalForm>(Application);
  bool mainDisabled = false;
  // The click comes from inside the modal loop, once the other windows are disabled.
  TestForm->Ticker->OnTimer = [&](TObject*) {
    TestForm->Ticker->SetEnabled(false);
    mainDisabled = !IsWindowEnabled(TestForm->Handle());
    PostMessageA(form->OkButton->Handle(), BM_CLICK, 0, 0);
  };
  TestForm->Ticker->SetEnabled(true);
  EXPECT_EQ(mrOk, form->ShowModal());
  EXPECT_TRUE(mainDisabled);
  EXPECT_FALSE(IsWindowVisible(form->Handle()));
  // Centred on the main form.
  RECT m, f;
  GetWindowRect(TestForm->Handle(), &m);
  GetWindowRect(form->Handle(), &f);
  // The modal form's centre lies within one pixel of the main form's centre on both axes.
  EXPECT_NEAR((m.left + m.right) / 2, (f.left + f.right) / 2, 1);
  EXPECT_NEAR((m.top + m.bottom) / 2, (f.top + f.bottom) / 2, 1);
  EXPECT_TRUE(IsWindowEnabled(TestForm->Handle()));

  PostMessageA(form->Handle(), WM_CLOSE, 0, 0);
  EXPECT_EQ(mrCancel, form->ShowModal());
  TestForm->Ticker->OnTimer = TNotifyEvent(TestForm, &TTestForm::TickerTimer);
  form->Free();
}

// Setting the current index again raises no event, and index 5, past the pages, is ignored. So
// only "page 0" is recorded and the first page stays active. The index is set back to 1 for later
// tests.
TEST_F(GuiTest, TheNotebookSwitchesPages) {
  TNotebook* book = TestForm->Book;
  EXPECT_EQ(1, book->PageIndex());
  EXPECT_TRUE(IsWindowVisible(book->Page(1)->Handle()));
  EXPECT_FALSE(IsWindowVisible(book->Page(0)->Handle()));
  // The image on the second page takes the page's client width of 180.
  EXPECT_EQ(180, TestForm->SecondImage->Width());  // aligned to the page's client area
  book->SetPageIndex(0);
  EXPECT_TRUE(IsWindowVisible(book->Page(0)->Handle()));
  EXPECT_FALSE(IsWindowVisible(book->Page(1)->Handle()));
  book->SetPageIndex(0);
  book->SetPageIndex(5);
  EXPECT_EQ(std::vector<String>{"page 0"}, TestForm->events);
  EXPECT_EQ(String("FirstPage"), book->ActivePage());
  book->SetPageIndex(1);
}

TEST_F(GuiTest, AKeyPressHandlerCanSwallowAKey) {
  HWND edit = TestForm->Edit->Handle();
  // Each character is sent as WM_CHAR. The handler swallows 'x', and the length limit 5 and
  // password char '*' come from the form text.
  for (char c : {'a', 'x', 'b'}) SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(c), 0);
  EXPECT_EQ(String("ab"), TestForm->Edit->Text());
  EXPECT_EQ(5, SendMessageA(edit, EM_GETLIMITTEXT, 0, 0));
  EXPECT_EQ('*', SendMessageA(edit, EM_GETPASSWORDCHAR, 0, 0));
  TestForm->Edit->SetText("");
}

// TabList holds only windowed controls that take focus, in tab order. Tab from Edit moves to
// Check, and tab from the last control, Track, wraps round to BitBtn.
TEST_F(GuiTest, TheTabKeyMovesTheFocusInTabOrder) {
  std::vector<TWinControl*> list = TestForm->TabList();
  std::vector<TWinControl*> expected = {TestForm->BitBtn, TestForm->Button, TestForm->Edit, TestForm->Check,
                                        TestForm->Track};
  EXPECT_EQ(expected, list);
  TestForm->Edit->SetFocus();
  PostMessageA(TestForm->Edit->Handle(), WM_KEYDOWN, VK_TAB, 0);
  Pump(50);
  EXPECT_TRUE(TestForm->Check->Focused());
  // The key is posted before SetFocus but handled in the pump, after Track already holds the
  // focus.
  PostMessageA(TestForm->Track->Handle(), WM_KEYDOWN, VK_TAB, 0);
  TestForm->Track->SetFocus();
  Pump(50);
  EXPECT_TRUE(TestForm->BitBtn->Focused());
}

TEST_F(GuiTest, APopupMenuOffersItsVisibleItemsAndRunsTheChosenOne) {
  TPopupMenu* menu = TestForm->Popup;
  TMenuItem* show = menu->Items()->Items(0);
  TMenuItem* close = menu->Items()->Items(1);
  std::vector<TPopupRequest> asked;
  TMenuItem* answer = close;
  // Replaces the menu display: each request is recorded, and the item in answer is returned as the
  // choice.
  TPopupFunction old = SetPopupFunction([&](TPopupRequest& r) {
    asked.push_back(r);
    return answer;
  });
  int shows = 0, closes = 0;
  show->OnClick = [&](TObject*) { ++shows; };
  close->OnClick = [&](TObject*) { ++closes; };
  menu->SetPopupComponent(TestForm->OverLabel);

  menu->Popup(40, 50);
  ASSERT_EQ(1u, asked.size());
  EXPECT_EQ(menu, asked[0].Menu);
  EXPECT_EQ(40, asked[0].X);
  EXPECT_EQ(50, asked[0].Y);
  // The owner is the window of the form holding the pop-up component, not the menu's.
  EXPECT_EQ(TestForm->Handle(), asked[0].Owner);  // the form of the pop-up component
  EXPECT_EQ((std::vector<TMenuItem*>{show, close}), asked[0].Items);
  EXPECT_EQ(1, closes);

  // A hidden item is not offered; a dismissed menu or a disabled item runs nothing.
  show->SetVisible(false);
  answer = nullptr;
  // With answer nullptr the menu counts as dismissed; the hidden item is missing from the offered
  // list.
  menu->Popup(0, 0);
  EXPECT_EQ(std::vector<TMenuItem*>{close}, asked[1].Items);
  close->SetEnabled(false);
  answer = close;
  // Choosing a disabled item runs nothing, so closes stays 1.
  menu->Popup(0, 0);
  EXPECT_EQ(0, shows);
  EXPECT_EQ(1, closes);

  // Restores item state, handlers and the popup function so later tests start from the form text's
  // menu.
  show->SetVisible(true);
  close->SetEnabled(true);
  show->OnClick = nullptr;
  close->OnClick = nullptr;
  menu->SetPopupComponent(nullptr);
  SetPopupFunction(old);
}

TEST_F(GuiTest, TheFormsMessageMapTakesItsOwnMessages) {
  EXPECT_EQ(42, SendMessageA(TestForm->Handle(), WM_TEST_PING, 0, 0));
  EXPECT_EQ(1, TestForm->pings);
}

TEST_F(GuiTest, UserClicksOnWindowedControlsChangeTheirState) {
  int radioClicks = 0, checkClicks = 0;
  TestForm->Radio->OnClick = [&](TObject*) { ++radioClicks; };
  TestForm->Check->OnClick = [&](TObject*) { ++checkClicks; };
  // The first child window of the radio group, then the next two siblings, give the third button,
  // so clicking it sets ItemIndex 2.
  HWND third = GetWindow(GetWindow(GetWindow(TestForm->Radio->Handle(), GW_CHILD), GW_HWNDNEXT), GW_HWNDNEXT);
  SendMessageA(third, BM_CLICK, 0, 0);
  EXPECT_EQ(2, TestForm->Radio->ItemIndex());
  // The box starts checked from the form text, so one click clears it; each OnClick runs exactly
  // once.
  SendMessageA(TestForm->Check->Handle(), BM_CLICK, 0, 0);
  EXPECT_FALSE(TestForm->Check->Checked());
  EXPECT_EQ(1, radioClicks);
  EXPECT_EQ(1, checkClicks);
  TestForm->Radio->OnClick = nullptr;
  TestForm->Check->OnClick = nullptr;
}

// The test clip holds 3 frames, so StopFrame is 3. A missing file raises EInvalidOperation.
TEST_F(GuiTest, TheAnimationPlaysAnAviFile) {
  TAnimate* a = TestForm->Animate;
  a->SetFileName(VCL_TEST_PICS "TestAnim.avi");
  EXPECT_EQ(3, a->FrameCount());
  EXPECT_EQ(3, a->StopFrame());
  a->SetActive(true);
  Pump(100);
  EXPECT_TRUE(a->Active());
  a->SetActive(false);
  EXPECT_FALSE(a->Active());
  EXPECT_THROW(a->SetFileName(VCL_TEST_PICS "missing.avi"), EInvalidOperation);
}

TEST_F(GuiTest, AnOpenedClipShowsItsFirstFrameBeforeItPlays) {
  // A control of its own: one that has played before keeps showing its last frame.
  auto* a = new TAnimate(TestForm);
  a->SetTransparent(false);  // a solid test frame would otherwise be all background
  a->SetBounds(60, 38, 30, 30);  // beside the form's own clip, in its panel
  a->SetParent(TestForm->Panel);
  a->SetFileName(VCL_TEST_PICS "TestAnim.avi");
  Pump(300);
  HWND h = a->Handle();
  RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  HDC dc = GetDC(h);
  // An 8 by 8 clip in a 30 by 30 control covers the centre pixel (15,15).
  COLORREF c = GetPixel(dc, 15, 15);  // the 8 x 8 clip is centred in the 30 x 30 control
  ReleaseDC(h, dc);
  EXPECT_FALSE(a->Active());
  // RGB(255,200,0) is frame 0's colour as shaped::Frame builds it: bytes 0, 200, 255 in blue,
  // green, red order.
  EXPECT_EQ(RGB(255, 200, 0), c);  // frame 1's colour, not a blank control
  a->Free();
}

// ---- AVI clips checked against their file before the control sees them

namespace clip = damagedclip;

// A clip test row. name also names the file written and the test; damage turns TestAnim.avi's
// bytes into the clip under test; plays is the expected outcome.
struct ClipCase {
  const char* name;
  std::function<clip::Bytes(clip::Bytes)> damage;
  bool plays;
};

// Lets googletest print a row by its name rather than as raw bytes.
void PrintTo(const ClipCase& row, std::ostream* os) { *os << row.name; }

// A field of the first index entry: 8 its offset, 12 its size.
clip::Bytes WithIndexField(clip::Bytes b, size_t field, uint32_t value) {
  // The index entries start 8 bytes past the "idx1" id, after its id and size fields, so field 8
  // is the first entry's offset and field 12 its size.
  clip::Set32(b, clip::Find(b, "idx1") + 8 + field, value);
  return b;
}

class ClipTest : public GuiTest, public ::testing::WithParamInterface<ClipCase> {
protected:
  // Every clip the control is asked to open, seen in front of its window procedure.
  static LRESULT CALLBACK Spy(HWND h, UINT msg, WPARAM w, LPARAM l) {
    // ACM_OPENA with a non-null lParam opens a clip, while a null one closes it, so only real
    // opens are counted.
    if (msg == ACM_OPENA && l) ++opens;
    return CallWindowProcA(inner, h, msg, w, l);
  }
  static inline WNDPROC inner = nullptr;
  static inline int opens = 0;
};

// Each row writes its clip to disk and opens it in a fresh control whose window procedure is spied
// on. A clip that should not play must be refused, report no frames, stay inactive, and never send
// ACM_OPENA.
TEST_P(ClipTest, PlaysOrIsTreatedAsMissingAndNeverReachesTheControlWhenUnsound) {
  const ClipCase& row = GetParam();
  String path = String(VCL_TEST_PICS "Clip_") + row.name + ".avi";
  clip::Write(path.str(), row.damage(clip::Read(VCL_TEST_PICS "TestAnim.avi")));
  auto* a = new TAnimate(TestForm);
  a->SetBounds(60, 38, 30, 30);
  a->SetParent(TestForm->Panel);
  // Asking for the handle creates the window. SetWindowLongPtrA returns the old procedure, which
  // Spy forwards to.
  inner = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(a->Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Spy)));
  opens = 0;

  bool refused = false;
  try {
    a->SetFileName(path);
  } catch (const EInvalidOperation& e) {
    refused = true;
    EXPECT_EQ(String("Cannot open AVI"), e.Message);
  }
  // The main window's poll starts a clip whose name it has set, refused or not.
  try {
    a->SetActive(true);
  } catch (const EInvalidOperation&) {
    refused = true;
  }
  Pump(50);
  // Refusal by either call must match the row's expectation exactly.
  EXPECT_EQ(!row.plays, refused);
  EXPECT_EQ(row.plays, a->Active());
  EXPECT_EQ(row.plays ? 3 : 0, a->FrameCount());
  if (row.plays) EXPECT_GE(opens, 1);
  else EXPECT_EQ(0, opens);
  a->Free();
}

// Each row rewrites one header field or cuts the file. FramesOneMoreThanTheMovieHolds claims 4
// frames where the movie list holds 3.
INSTANTIATE_TEST_SUITE_P(
    Headers, ClipTest,
    ::testing::Values(
        ClipCase{"Valid", [](clip::Bytes b) { return b; }, true},
        ClipCase{"FramesHuge", [](clip::Bytes b) { return clip::WithFrames(b, 0x40000001); }, false},
        ClipCase{"FramesZero", [](clip::Bytes b) { return clip::WithFrames(b, 0); }, false},
        ClipCase{"FramesOneMoreThanTheMovieHolds", [](clip::Bytes b) { return clip::WithFrames(b, 4); }, false},
        // The control sizes its buffer from the stream header, not from the main one.
        ClipCase{"MainBufferPastTheEnd", [](clip::Bytes b) { return clip::WithField(b, "avih", 28, 0xFFFFFFF0); }, true},
        ClipCase{"StreamLengthPastTheEnd", [](clip::Bytes b) { return clip::WithField(b, "strh", 32, 0x40000001); }, false},
        ClipCase{"StreamBufferPastTheEnd", [](clip::Bytes b) { return clip::WithField(b, "strh", 36, 0x7FFFFFFF); }, false},
        ClipCase{"FormatChunkPastTheEnd", [](clip::Bytes b) { return clip::WithField(b, "strf", -4, 0x7FFFFFF0); }, false},
        ClipCase{"PictureTooWide", [](clip::Bytes b) { return clip::WithField(b, "strf", 4, 0x10000); }, false},
        ClipCase{"MovieListPastTheEnd", [](clip::Bytes b) { return clip::WithField(b, "movi", -12, 0x7FFFFFF0); }, false},
        ClipCase{"IndexOffsetPastTheEnd", [](clip::Bytes b) { return WithIndexField(b, 8, 0x7FFFFFF0); }, false},
        ClipCase{"IndexSizePastTheEnd", [](clip::Bytes b) { return WithIndexField(b, 12, 0x10000); }, false},
        ClipCase{"CutShortInTheMovie",
                 [](clip::Bytes b) {
                   b.resize(clip::Find(b, "movi") + 100);
                   return b;
                 },
                 false}),
    [](const ::testing::TestParamInfo<ClipCase>& info) { return std::string(info.param.name); });

// ---- Clips laid out as encoders write them: three 8 x 8 frames of 24 bits

namespace shaped {

using clip::Bytes;

// One 8 by 8 frame at 3 bytes per pixel: 8 × 8 × 3 = 192 bytes.
const uint32_t kFrameBytes = 8 * 8 * 3;

Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes b;
  for (const Bytes& p : parts) b.insert(b.end(), p.begin(), p.end());
  return b;
}

// Writes each value as 4 little-endian bytes; 0x10 becomes 10 00 00 00.
Bytes U32s(std::initializer_list<uint32_t> values) {
  Bytes b;
  for (uint32_t v : values)
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>(v >> (8 * i)));
  return b;
}

// Takes the first four characters as a chunk or list id.
Bytes Id(const char* id) { return Bytes(id, id + 4); }

// A chunk is its id, its body size (not counting padding), then the body, padded to an even
// length. A 7-byte body gives 8 + 7 + 1 = 16 bytes.
Bytes Chunk(const char* id, const Bytes& body) {
  Bytes b = Cat({Id(id), U32s({static_cast<uint32_t>(body.size())}), body});
  if (body.size() % 2) b.push_back(0);
  return b;
}

// A list is a LIST chunk whose body starts with its type, so its size counts the 4 type bytes.
Bytes List(const char* type, const Bytes& body) { return Chunk("LIST", Cat({Id(type), body})); }

// A zero-filled chunk of size bytes, taking size + 8 bytes in the file, plus one pad byte when
// size is odd.
Bytes Junk(size_t size) { return Chunk("JUNK", Bytes(size, 0)); }

// The stream's header and picture; `width` 0x10000 makes a picture no clip may have.
Bytes Strh(uint32_t buffer = kFrameBytes) {
  // A video stream of 3 frames at rate 5 over scale 1, so 5 frames a second or 0.2 s a frame, with
  // buffer as its suggested buffer size and an 8 by 8 frame rectangle.
  return Chunk("strh", Cat({Id("vids"), Id("DIB "), U32s({0, 0, 0, 1, 5, 0, 3, buffer, 0xFFFFFFFF, 0}),
                            U32s({0, 8 | 8 << 16})}));
}
// A bitmap info header of 40 bytes: width by 8 pixels, one plane, 24 bits, uncompressed,
// kFrameBytes of image.
Bytes Strf(uint32_t width = 8) { return Chunk("strf", U32s({40, width, 8, 1 | 24 << 16, 0, kFrameBytes, 0, 0, 0, 0})); }

// 64 pixels, each the bytes 40f, 200 and 255 - 60f in blue, green, red order. Frame 0 is
// RGB(255,200,0) and frame 1 is RGB(195,200,40), so playback changes the colour read.
Bytes Frame(int f, const char* id = "00db") {
  Bytes pixels;
  for (int p = 0; p < 64; ++p)
    for (int c : {40 * f, 200, 255 - 60 * f}) pixels.push_back(static_cast<char>(c));
  return Chunk(id, pixels);
}

// How Build writes the index: omitted, with offsets from the movie list's type, from the file
// start, or the first entry one way and the rest the other.
enum class Index { None, Relative, Absolute, FirstRelativeThenAbsolute };

// A Layout is a sound three-frame clip by default, and each Shaped row changes one part of it.
struct Layout {
  uint32_t mainBuffer = kFrameBytes;
  Bytes strl = Cat({Strh(), Strf()});
  Bytes beforeHeaders;  // top-level chunks before the header list
  Bytes beforeMovie;    // between the header list and the movie list
  std::vector<Bytes> movie = {Frame(0), Frame(1), Frame(2)};
  Index index = Index::Relative;
  uint32_t firstOffsetShift = 0;  // taken off the first entry's offset
};

// The file, with an index entry for every chunk of the movie list but JUNK.
Bytes Build(const Layout& l) {
  // The main header says 200000 microseconds a frame, flag 0x10 for an index, 3 frames, one
  // stream, mainBuffer as its suggested buffer, and 8 by 8 pixels.
  Bytes avih = Chunk("avih", U32s({200000, 0, 0, 0x10, 3, 0, 1, l.mainBuffer, 8, 8, 0, 0, 0, 0}));
  // The RIFF size starts at 0 and is set once the whole file is known.
  Bytes head = Cat({Id("RIFF"), U32s({0}), Id("AVI "), l.beforeHeaders, List("hdrl", Cat({avih, List("strl", l.strl)})),
                    l.beforeMovie});
  // The offset of the movie list's "movi" type: the header bytes plus the list's own id and size.
  const uint32_t moviType = static_cast<uint32_t>(head.size() + 8);
  Bytes movie, index;
  for (const Bytes& c : l.movie) {
    // The file offset of this chunk's id. The first chunk sits 4 bytes after moviType, so its
    // relative offset is 4.
    const uint32_t at = moviType + 4 + static_cast<uint32_t>(movie.size());
    if (memcmp(c.data(), "JUNK", 4) != 0 && l.index != Index::None) {
      const bool first = index.empty();
      const bool relative = l.index == Index::Relative || (l.index == Index::FirstRelativeThenAbsolute && first);
      const uint32_t offset = (relative ? at - moviType : at) - (first ? l.firstOffsetShift : 0);
      // Each entry is the chunk id, flag 0x10, the offset and the body size, the size leaving out
      // id and size fields.
      index = Cat({index, Bytes(c.begin(), c.begin() + 4), U32s({0x10, offset, static_cast<uint32_t>(c.size() - 8)})});
    }
    movie = Cat({movie, c});
  }
  Bytes b = Cat({head, List("movi", movie), l.index == Index::None ? Bytes() : Chunk("idx1", index)});
  // The RIFF size counts everything after its own id and size fields, hence b.size() - 8.
  clip::Set32(b, 4, static_cast<uint32_t>(b.size() - 8));
  return b;
}

}  // namespace shaped

// The row ignores the bytes it is given and builds its clip entirely from a Layout shaped by the
// lambda.
ClipCase Shaped(const char* name, std::function<void(shaped::Layout&)> shape, bool plays) {
  return ClipCase{name,
                  [shape](clip::Bytes) {
                    shaped::Layout l;
                    shape(l);
                    return shaped::Build(l);
                  },
                  plays};
}

using shaped::Layout;

INSTANTIATE_TEST_SUITE_P(
    Layouts, ClipTest,
    ::testing::Values(
        Shaped("Plain", [](Layout&) {}, true),
        // A 1 MB buffer in the main header, an info list and an index reserve padded with JUNK.
        Shaped("MegabyteMainBufferAndJunkPadding",
               [](Layout& l) {
                 l.mainBuffer = 1 << 20;
                 l.strl = shaped::Cat({l.strl, shaped::Junk(248)});
                 l.beforeMovie = shaped::Cat({shaped::List("INFO", shaped::Chunk("ISFT", clip::Bytes(14, 'x'))),
                                              shaped::Junk(1016)});
                 l.movie = {shaped::Frame(0, "00dc"), shaped::Frame(1, "00dc"), shaped::Frame(2, "00dc")};
               },
               true),
        Shaped("AbsoluteIndex", [](Layout& l) { l.index = shaped::Index::Absolute; }, true),
        Shaped("NoIndex", [](Layout& l) { l.index = shaped::Index::None; }, true),
        // Frames padded to a sector boundary, and a repeated frame written as an empty chunk.
        Shaped("JunkBetweenFrames",
               [](Layout& l) {
                 l.movie = {shaped::Frame(0), shaped::Junk(7), shaped::Frame(1), shaped::Junk(300), shaped::Frame(2)};
               },
               true),
        Shaped("RepeatedFrame", [](Layout& l) { l.movie[1] = shaped::Chunk("00db", {}); }, true),
        Shaped("JunkFillsTheFramesTheControlTakes",  // its buffer then holds no picture
               [](Layout& l) {
                 // A stream buffer size of 0 together with three JUNK chunks placed ahead of the
                 // frames.
                 l.strl = shaped::Cat({shaped::Strh(0), shaped::Strf()});
                 l.movie.insert(l.movie.begin(), {shaped::Junk(4), shaped::Junk(4), shaped::Junk(4)});
               },
               false),
        Shaped("IndexFirstRelativeThenAbsolute", [](Layout& l) { l.index = shaped::Index::FirstRelativeThenAbsolute; },
               false),
        Shaped("IndexOffsetOnTheMovieListType", [](Layout& l) { l.firstOffsetShift = 4; }, false),
        // The control looks for the movie list after the headers, and the picture after the
        // stream's header: only those count.
        Shaped("UnsoundMovieListBeforeTheHeaders",
               [](Layout& l) { l.beforeHeaders = shaped::List("movi", shaped::Chunk("00db", clip::Bytes(4, 0))); }, true),
        Shaped("UnsoundMovieListAfterTheHeaders",
               [](Layout& l) {
                 // The real frames sit in a movie list before the headers, while the one after
                 // them holds only 4-byte chunks.
                 l.beforeHeaders = shaped::List("movi", shaped::Cat({shaped::Frame(0), shaped::Frame(1), shaped::Frame(2)}));
                 l.movie = {shaped::Chunk("00db", clip::Bytes(4, 0)), shaped::Chunk("00db", clip::Bytes(4, 0)),
                            shaped::Chunk("00db", clip::Bytes(4, 0))};
                 l.index = shaped::Index::None;
               },
               false),
        Shaped("UnsoundPictureBeforeTheStreamHeader",
               [](Layout& l) { l.strl = shaped::Cat({shaped::Strf(0x10000), shaped::Strh(), shaped::Strf()}); }, true),
        Shaped("UnsoundPictureAfterTheStreamHeader",
               [](Layout& l) { l.strl = shaped::Cat({shaped::Strf(), shaped::Strh(), shaped::Strf(0x10000)}); }, false)),
    [](const ::testing::TestParamInfo<ClipCase>& info) { return std::string(info.param.name); });

// A hidden child gets its window only when it is shown or its handle is asked for.
TEST_F(GuiTest, AHiddenChildGetsItsWindowWhenFirstShown) {
  // shown is visible when parented and gets its window at once. The two hidden ones get none until
  // they are shown or their handle is asked for.
  auto* shown = new TEdit(TestForm);
  auto* later = new TEdit(TestForm);
  auto* asked = new TEdit(TestForm);
  for (TEdit* e : {later, asked}) e->SetVisible(false);
  for (TEdit* e : {shown, later, asked}) {
    e->SetBounds(5, 300, 40, 20);
    e->SetParent(TestForm);
  }
  EXPECT_TRUE(shown->HandleAllocated());
  EXPECT_FALSE(later->HandleAllocated());
  EXPECT_FALSE(asked->HandleAllocated());
  // Text set before the window exists must appear in it once it is created.
  later->SetText("kept");
  later->Show();
  ASSERT_TRUE(later->HandleAllocated());
  EXPECT_TRUE(IsWindowVisible(later->Handle()));
  EXPECT_EQ(TestForm->Handle(), GetParent(later->Handle()));
  char text[16] = "";
  GetWindowTextA(later->Handle(), text, sizeof text);
  EXPECT_STREQ("kept", text);
  // Asking a hidden edit for its handle creates the window but leaves it invisible.
  EXPECT_FALSE(IsWindowVisible(asked->Handle()));
  for (TEdit* e : {shown, later, asked}) e->Free();
}

// A paused clip stands on its frame with Active kept; the end of the pause plays it on.
TEST_F(GuiTest, APausedClipStandsStillAndPlaysOnWhenThePauseEnds) {
  auto* a = new TAnimate(TestForm);
  a->SetTransparent(false);
  a->SetBounds(60, 38, 30, 30);
  a->SetParent(TestForm->Panel);
  a->SetFileName(VCL_TEST_PICS "TestAnim.avi");
  HWND h = a->Handle();
  // The colours the clip shows over 0.8 s (a frame lasts 0.2 s).
  auto colours = [&] {
    std::set<COLORREF> seen;
    for (int i = 0; i < 8; ++i) {
      Pump(100);
      RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
      HDC dc = GetDC(h);
      seen.insert(GetPixel(dc, 15, 15));
      ReleaseDC(h, dc);
    }
    return seen.size();
  };
  a->SetActive(true);
  EXPECT_GT(colours(), 1u);
  a->SetPaused(true);
  Pump(100);
  EXPECT_EQ(1u, colours());
  EXPECT_TRUE(a->Active());
  // Started while paused: still nothing moves until the pause ends.
  a->SetActive(false);
  a->SetActive(true);
  EXPECT_EQ(1u, colours());
  a->SetPaused(false);
  EXPECT_GT(colours(), 1u);
  a->Free();
}

TEST_F(GuiTest, AnOwnerDrawnButtonSubclassDrawsAndHoversThroughItsMessageMap) {
  auto* b = new TSkinButton(TestForm);
  b->SetCaption("design caption");
  b->SetBounds(150, 60, 30, 30);
  b->SetParent(TestForm);
  // Asking for the handle creates the window once, and CreateHandle clears the caption.
  HWND h = b->Handle();
  EXPECT_EQ(1, b->creates);
  EXPECT_EQ(String(""), b->Caption());
  EXPECT_TRUE(GetWindowLongA(h, GWL_EXSTYLE) & WS_EX_TRANSPARENT);
  EXPECT_EQ(RGB(0, 128, 128), PixelAt(165, 75));
  EXPECT_GT(b->draws, 0);
  SendMessageA(h, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  // The form reports the mouse leaving it for the button: the button keeps it.
  SendMessageA(TestForm->Handle(), WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(std::vector<UINT>{CM_MOUSEENTER}, b->seen);
  SendMessageA(TestForm->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 140));
  std::vector<UINT> expected = {CM_MOUSEENTER, CM_MOUSELEAVE};
  EXPECT_EQ(expected, b->seen);
  b->Free();
  // With the button freed, the background picture's blue shows at that spot again.
  EXPECT_EQ(RGB(0, 0, 255), PixelAt(165, 75));
}

// With caFree the form is not destroyed inside Close but after a later message is handled, and
// then the application owns one component fewer.
TEST_F(GuiTest, ClosingWithCaFreeFreesTheFormAfterTheMessage) {
  TModalForm* form = CreateForm<TModalForm>(Application);
  bool destroyed = false;
  form->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
  form->OnDestroy = [&](TObject*) { destroyed = true; };
  form->Show();
  int count = Application->ComponentCount();
  form->Close();
  EXPECT_FALSE(destroyed);
  Pump(100);
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(count - 1, Application->ComponentCount());
}

TEST_F(GuiTest, TheMediaPlayerReportsAMissingFile) {
  TestForm->Player->SetFileName(VCL_TEST_PICS "missing.wav");
  // Opening a missing file raises EMCIDeviceError, and the player stays closed.
  EXPECT_THROW(TestForm->Player->Open(), EMCIDeviceError);
  EXPECT_FALSE(TestForm->Player->IsOpen());
}

// Last: after Run the application counts as terminated.
TEST_F(GuiTest, RunReturnsOnceTheApplicationIsTerminated) {
  // The timer calls Terminate from inside Run's loop, so Run returns and the application counts as
  // terminated.
  TestForm->Ticker->OnTimer = [](TObject*) { Application->Terminate(); };
  TestForm->Ticker->SetEnabled(true);
  Application->Run();
  EXPECT_TRUE(Application->Terminated());
  TestForm->Ticker->SetEnabled(false);
}

}  // namespace
