// The main window as its form file builds it: the window, the control inventory per class and
// page, the editor and scale-bar tags, the binding of every member and handler, and a picture of
// each notebook page (written beside this program as MainForm_Page<N>.bmp for a person to look at).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "UMainForm.h"
#include "support/Capture.h"
#include "support/Pump.h"

namespace {

// Which page a component lies on: 0..2, or -1 for the window itself.
int PageOf(TComponent* c) {
  // Only controls have a parent, so timers, menus and image lists get -1; a control counts for a
  // page when any ancestor, not just its direct parent, is that page, and one whose chain ends at
  // the window also gets -1.
  auto* control = dynamic_cast<TControl*>(c);
  for (TWinControl* p = control ? control->Parent() : nullptr; p; p = p->Parent())
    for (int i = 0; i < MainForm->Notebook->PageCount(); ++i)
      if (p == MainForm->Notebook->Page(i)) return i;
  return -1;
}

// The form's components without the notebook's unnamed pages.
std::vector<TComponent*> NamedComponents() {
  // The notebook's pages are owned by the form but carry no name; leaving them out makes the class
  // totals below add up to the 386 that the member table declares.
  std::vector<TComponent*> all;
  for (int i = 0; i < MainForm->ComponentCount(); ++i)
    if (!dynamic_cast<TPage*>(MainForm->Components(i))) all.push_back(MainForm->Components(i));
  return all;
}

class MainFormTest : public ::testing::Test {
protected:
  // The form is built and shown once for the whole suite, and messages are pumped so that handles
  // exist and the first paint has finished before any test reads sizes or pixels.
  static void SetUpTestSuite() {
    Application->SetTitle("Velmora");
    Application->CreateForm(&MainForm);
    MainForm->Show();
    Pump(300);
  }
  // The global is cleared after freeing so that the null check here, and any later suite that
  // tests it, sees no form rather than a freed one.
  static void TearDownTestSuite() {
    if (MainForm) MainForm->Free();
    MainForm = nullptr;
  }
};

TEST_F(MainFormTest, WindowIsBorderlessAndFoundByClassAndTitle) {
  HWND h = MainForm->Handle();
  char cls[64];
  GetClassNameA(h, cls, sizeof cls);
  EXPECT_STREQ("TMainForm", cls);
  EXPECT_EQ(h, FindWindowA("TMainForm", "Velmora"));
  RECT client, window;
  GetClientRect(h, &client);
  GetWindowRect(h, &window);
  // The client area and the whole window are both 878 by 470, so the window has no non-client area
  // at all.
  EXPECT_EQ(878, client.right);
  EXPECT_EQ(470, client.bottom);
  EXPECT_EQ(878, window.right - window.left);  // no border, no caption
  EXPECT_EQ(470, window.bottom - window.top);
  EXPECT_EQ(0, GetWindowLongA(h, GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME | WS_BORDER));
}

TEST_F(MainFormTest, ComponentsPerClassAndPage) {
  using Counts = std::map<std::string, int>;
  Counts perClass;
  // The index is PageOf plus one: -1 (the window) lands in slot 0 and pages 0..2 in slots 1..3.
  Counts perPage[4];  // window, then the three pages
  for (TComponent* c : NamedComponents()) {
    std::string cls = c->ClassName().str();
    ++perClass[cls];
    ++perPage[PageOf(c) + 1][cls];
  }
  // The class totals add up to 386 (160 labels + 74 bevels + ... + five classes with one each),
  // and the four per-page maps add up to the same: 37 on the window, then 101, 102 and 146 on the
  // pages.
  EXPECT_EQ((Counts{{"TLabel", 160}, {"TBevel", 74}, {"TEdit", 52}, {"TImage", 42}, {"TShape", 24},
                    {"TCheckBox", 9}, {"TSpeedButton", 7}, {"TVelmoraBitBtn", 4}, {"TTimer", 4}, {"TAnimate", 3},
                    {"TMenuItem", 2}, {"TNotebook", 1}, {"TScrollMessage", 1}, {"TMediaPlayer", 1},
                    {"TImageList", 1}, {"TPopupMenu", 1}}),
            perClass);
  EXPECT_EQ((Counts{{"TImage", 5}, {"TLabel", 11}, {"TBevel", 2}, {"TSpeedButton", 5}, {"TNotebook", 1},
                    {"TVelmoraBitBtn", 4}, {"TMediaPlayer", 1}, {"TTimer", 4}, {"TImageList", 1},
                    {"TPopupMenu", 1}, {"TMenuItem", 2}}),
            perPage[0]);
  EXPECT_EQ((Counts{{"TImage", 10}, {"TLabel", 43}, {"TBevel", 20}, {"TShape", 24}, {"TAnimate", 3},
                    {"TScrollMessage", 1}}),
            perPage[1]);
  EXPECT_EQ((Counts{{"TImage", 1}, {"TLabel", 57}, {"TBevel", 22}, {"TEdit", 22}}), perPage[2]);
  EXPECT_EQ((Counts{{"TImage", 26}, {"TLabel", 49}, {"TBevel", 30}, {"TEdit", 30}, {"TCheckBox", 9},
                    {"TSpeedButton", 2}}),
            perPage[3]);
  EXPECT_EQ(386u, NamedComponents().size());
}

TEST_F(MainFormTest, NamesAreUnique) {
  std::set<std::string> names;
  for (TComponent* c : NamedComponents()) {
    // A duplicate makes insert return false in second, and the failure message names the
    // component.
    EXPECT_FALSE(c->Name().IsEmpty());
    EXPECT_TRUE(names.insert(c->Name().str()).second) << c->Name().c_str();
  }
}

// A missing component is reported here and yields -1, which matches none of the expected tags, so
// the calling check fails as well.
int TagOf(const String& name) {
  TComponent* c = MainForm->FindComponent(name);
  EXPECT_NE(nullptr, c) << name.c_str();
  return c ? c->Tag() : -1;
}

TEST_F(MainFormTest, EditorAndScaleBarTags) {
  // Voltage limit editors 1..22 in channel order, maximum before minimum.
  const char* const voltages[] = {"VCC3", "V1", "V2", "V3", "V4", "V5", "V6", "V7", "V8", "VSB3", "VBAT"};
  for (int i = 1; i <= 11; ++i) {
    // Channel i gets tags 2i-1 and 2i: VCC3 (i = 1) gets 1 and 2, and VBAT (i = 11) gets 21 and
    // 22.
    EXPECT_EQ(2 * i - 1, TagOf(Format("Thr%sMaxEdit", voltages[i - 1])));
    EXPECT_EQ(2 * i, TagOf(Format("Thr%sMinEdit", voltages[i - 1])));
  }
  // Temperature maxima 31..33; each fan's boundaries and sections share tags in pairs.
  EXPECT_EQ(31, TagOf("Thr2CPUMaxEdit"));
  EXPECT_EQ(32, TagOf("Thr2DRAMMaxEdit"));
  EXPECT_EQ(33, TagOf("Thr2T3MaxEdit"));
  const char* const ordinals[] = {"First", "Second", "Third", "Fourth", "Fiveth"};
  for (int n = 1; n <= 3; ++n) {
    // Fan n starts at 34, 40 or 46; its four boundaries take base, base, base+1, base+1, and its
    // five sections take base+3, base+3, base+4, base+4, base+5, so fan 1 has 34,34,35,35 and
    // 37,37,38,38,39.
    int base = 34 + 6 * (n - 1);
    for (int j = 0; j < 4; ++j)
      EXPECT_EQ(base + j / 2, TagOf(Format("Fan%dTemp%sSaperateValueEdit", n, ordinals[j]))) << n << j;
    for (int j = 0; j < 5; ++j)
      EXPECT_EQ(base + 3 + j / 2, TagOf(Format("Fan%dSpeed%sSectionValueEdit", n, ordinals[j]))) << n << j;
  }
  // Scale bars 0..23, bottom bar first.
  const char* const channels[] = {"GPU", "DRAM", "T3"};
  // Tag is 8k + i - 1: GPUScale1Shape gets 0, DRAMScale1Shape gets 8, and T3Scale8Shape gets 23.
  for (int k = 0; k < 3; ++k)
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(8 * k + i - 1, TagOf(Format("%sScale%dShape", channels[k], i)));
}

// The member pointer must be the very component that carries that name, and the class is compared
// only when the name was found.
void CheckMember(TComponent* member, const char* cls, const char* name) {
  TComponent* found = MainForm->FindComponent(name);
  EXPECT_EQ(found, member) << name;
  if (found) {
    EXPECT_EQ(String(cls), found->ClassName()) << name;
  }
}

TEST_F(MainFormTest, EveryMemberHoldsItsComponent) {
  int members = 0;
// Each MEMBER line of the include file runs a check and, through the comma operator, adds one to
// the count; 386 equals the named component count, so the members and the form's components pair
// one to one.
#define MEMBER(Class, Name) CheckMember(MainForm->Name, #Class, #Name), ++members;
#include "MainFormMembers.inc"
#undef MEMBER
  EXPECT_EQ(386, members);
}

// The form file's event lines: component, event and handler.
struct EventLine {
  std::string component, event, handler;
};

// A stack of open object names attributes each event line to the innermost object: an object line
// pushes its name, or an empty string when it has none, and an end line pops. Carriage returns are
// stripped so that CRLF files match, and any other line is ignored.
std::vector<EventLine> FormFileEvents() {
  std::ifstream dfm(VELMORA_MAINFORM_DFM);
  std::vector<EventLine> events;
  std::vector<std::string> objects;
  const std::regex object(R"(^\s*object\s+(?:(\w+)\s*:\s*)?\w+\s*$)"), end(R"(^\s*end\s*$)"),
      event(R"(^\s*(On\w+)\s*=\s*(\w+)\s*$)");
  std::smatch m;
  for (std::string line; std::getline(dfm, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (std::regex_match(line, m, object)) objects.push_back(m[1]);
    else if (std::regex_match(line, end) && !objects.empty()) objects.pop_back();
    else if (std::regex_match(line, m, event) && !objects.empty()) events.push_back({objects.back(), m[1], m[2]});
  }
  return events;
}

// The event name is checked against the component's dynamic type: form events first, then the
// single event of a timer or a menu item, key presses on any windowed control, and clicks and
// mouse events on any control. An event name not listed here gives false, so the test reports it.
bool EventIsSet(TComponent* c, const std::string& event) {
  if (auto* form = dynamic_cast<TForm*>(c)) {
    if (event == "OnCreate") return static_cast<bool>(form->OnCreate);
    if (event == "OnShow") return static_cast<bool>(form->OnShow);
    if (event == "OnClose") return static_cast<bool>(form->OnClose);
    if (event == "OnDestroy") return static_cast<bool>(form->OnDestroy);
  }
  if (auto* timer = dynamic_cast<TTimer*>(c)) return event == "OnTimer" && timer->OnTimer;
  if (auto* item = dynamic_cast<TMenuItem*>(c)) return event == "OnClick" && item->OnClick;
  if (auto* edit = dynamic_cast<TWinControl*>(c); edit && event == "OnKeyPress") return static_cast<bool>(edit->OnKeyPress);
  if (auto* control = dynamic_cast<TControl*>(c)) {
    if (event == "OnClick") return static_cast<bool>(control->OnClick);
    if (event == "OnDblClick") return static_cast<bool>(control->OnDblClick);
    if (event == "OnMouseDown") return static_cast<bool>(control->OnMouseDown);
    if (event == "OnMouseUp") return static_cast<bool>(control->OnMouseUp);
  }
  return false;
}

// The form file's handler names are exactly the binding table's, and every declared handler is
// what some of those names bind to: its own name, or a family of names sharing it.
TEST_F(MainFormTest, EveryHandlerIsBoundToTheEventsThatNameIt) {
  std::set<std::string> declared;
#define HANDLER(Name) declared.insert(#Name);
#include "MainFormHandlers.inc"
#undef HANDLER
  // The handler include file declares 41 distinct handlers.
  EXPECT_EQ(41u, declared.size());

  std::set<std::string> names, targets;
  // Entries without a handler are skipped. A binding's target is its Member when set, otherwise
  // its own Name, so several names can fold into one declared handler while the names stay
  // distinct, 137 of them.
  for (size_t i = 0; i < MainFormBindingCount; ++i) {
    const TFormBinding& b = MainFormBindings[i];
    if (!b.Handler) continue;
    names.insert(b.Name);
    targets.insert(b.Member ? b.Member : b.Name);
  }
  EXPECT_EQ(137u, names.size());
  EXPECT_EQ(declared, targets);

  std::set<std::string> used;
  std::vector<EventLine> events = FormFileEvents();
  ASSERT_FALSE(events.empty());
  for (const EventLine& e : events) {
    // The top object of the form file names the form itself and is taken directly; every other
    // object is looked up by its name on the form.
    TComponent* c = e.component == "MainForm" ? MainForm : MainForm->FindComponent(e.component.c_str());
    ASSERT_NE(nullptr, c) << e.component;
    EXPECT_TRUE(EventIsSet(c, e.event)) << e.component << "." << e.event << " = " << e.handler;
    used.insert(e.handler);
  }
  // Equality in both directions: every bound name occurs in the form file, and the form file uses
  // no handler name that the table lacks.
  EXPECT_EQ(names, used);
}

TEST_F(MainFormTest, EachPageShowsItsOwnDesign) {
  // Other suites' windows share the screen; run this suite alone for clean pictures
  // (tools/test.sh -R app_mainform_gui).
  HWND h = MainForm->Handle();
  // Topmost keeps other windows from covering the form while it is captured; the repaint with all
  // children and the pump let each page finish drawing before its picture is taken.
  SetWindowPos(h, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  std::vector<std::vector<uint8_t>> pictures;
  for (int page = 0; page < 3; ++page) {
    MainForm->Notebook->SetPageIndex(page);
    RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Pump(300);
    pictures.push_back(CaptureWindow(h, Format("MainForm_Page%d.bmp", page + 1).str()));
  }
  EXPECT_NE(pictures[0], pictures[1]);
  EXPECT_NE(pictures[1], pictures[2]);
  // The first page and the normal z-order are restored so that later tests in the suite start as
  // the suite set up.
  MainForm->Notebook->SetPageIndex(0);
  SetWindowPos(h, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

}  // namespace
