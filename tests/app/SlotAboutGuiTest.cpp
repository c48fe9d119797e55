// The profile-slot and about windows, shown by hand: slot captions from the slot files and
// the settings file, the slot buttons in both modes, and the about window's logo and company.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "SettingsFile.h"
#include "SharedRecords.h"
#include "UAboutForm.h"
#include "USaveLoadForm.h"
#include "support/Capture.h"
#include "support/Pump.h"

namespace {

// The folder of the running test program. The paths below append their names to it directly.
String Folder() { return ExtractFilePath(ParamStr0()); }

// Keeps the settings file and the slot folder beside the suite as they were.
class SmallWindowTest : public ::testing::Test {
protected:
  // Runs once for the suite. It keeps the real settings file beside the suite byte for byte, or
  // notes that there was none. It makes sure the Configuration folder exists for the slot files,
  // and it builds both windows once for all tests.
  static void SetUpTestSuite() {
    ExeDir = Folder();
    IniPath = ExeDir + "Velmora.ini";
    std::ifstream in(IniPath.c_str(), std::ios::binary);
    hadIni = static_cast<bool>(in);
    // Reads the whole file in binary, so the restore writes it back unchanged.
    if (hadIni) savedIni.assign(std::istreambuf_iterator<char>(in), {});
    // If the folder already exists, the call just fails, which is harmless here.
    CreateDirectoryA((ExeDir + "Configuration").c_str(), nullptr);
    SaveLoadForm = CreateForm<TSaveLoadForm>(Application);
    AboutForm = CreateForm<TAboutForm>(Application);
  }
  // Frees both windows, then puts back the saved file, or deletes the one the tests created if
  // none was there before.
  static void TearDownTestSuite() {
    SaveLoadForm->Free();
    SaveLoadForm = nullptr;
    AboutForm->Free();
    AboutForm = nullptr;
    if (hadIni) WriteIni(savedIni);
    else DeleteFileA(IniPath.c_str());
  }
  // Each test starts with an empty settings file, no slot files, load mode, an empty loaded path,
  // and a dialog hook that records instead of showing.
  void SetUp() override {
    WriteIni("");
    for (int k = 1; k <= 5; ++k) DeleteFileA(SlotFile(k).c_str());
    SaveLoadMode = 0;
    LoadedSlotPath = "";
    // Each request is recorded before it is answered, so an input box's Value still holds its
    // pre-filled text. Message boxes get IDOK. An input box is cancelled when inputAnswer is null;
    // otherwise the answer goes into Value and mrOk is returned.
    oldDialog = SetDialogFunction([this](TDialogRequest& r) {
      dialogs.push_back(r);
      if (r.Kind != TDialogKind::InputBox) return IDOK;
      if (!inputAnswer) return static_cast<int>(mrCancel);
      r.Value = inputAnswer;
      return static_cast<int>(mrOk);
    });
  }
  void TearDown() override {
    SaveLoadForm->Hide();
    AboutForm->Hide();
    for (int k = 1; k <= 5; ++k) DeleteFileA(SlotFile(k).c_str());
    SetDialogFunction(oldDialog);
  }
  static void WriteIni(const std::string& text) {
    std::ofstream out(IniPath.c_str(), std::ios::binary | std::ios::trunc);
    out << text;
  }
  static String SlotFile(int k) { return Folder() + Format("Configuration\\slot%d.cfg", k); }
  // Only the file's existence matters to the captions, so one character is enough.
  static void MakeSlotFile(int k) { std::ofstream(SlotFile(k).c_str()) << "x"; }
  // The "(absent)" default keeps a missing key apart from a key stored as empty text.
  static std::string SlotName(int k) {
    return TSettingsFile(Folder() + "Velmora.ini").Text("SaveLoadSlotName", Format("Slot%d", k), "(absent)").str();
  }
  // Maps slot numbers 1 to 5 onto the five buttons. k must be within that range.
  TBitBtn* Button(int k) {
    TBitBtn* const buttons[5] = {SaveLoadForm->SaveLoadBitBtn1, SaveLoadForm->SaveLoadBitBtn2,
                                 SaveLoadForm->SaveLoadBitBtn3, SaveLoadForm->SaveLoadBitBtn4,
                                 SaveLoadForm->SaveLoadBitBtn5};
    return buttons[k - 1];
  }

  std::vector<TDialogRequest> dialogs;
  const char* inputAnswer = nullptr;  // nullptr cancels the input box
  TDialogFunction oldDialog;
  static bool hadIni;
  static std::string savedIni;
};
bool SmallWindowTest::hadIni = false;
std::string SmallWindowTest::savedIni;

// ---- Slot captions

TEST_F(SmallWindowTest, ASlotShowsItsStoredNameOnlyWhileItsSlotFileExists) {
  struct Slot {
    bool file;
    const char* stored;  // nullptr: no key
    const char* caption;
  };
  // A stored name shows only when its file exists; a missing file shows Empty whatever is stored.
  // A file without a key also shows Empty. A key stored as empty text shows an empty caption, not
  // Empty.
  const Slot slots[5] = {{true, "Quiet night", "Quiet night"},
                         {true, nullptr, "Empty"},
                         {false, "Gaming", "Empty"},
                         {false, nullptr, "Empty"},
                         {true, "", ""}};
  std::string ini = "[SaveLoadSlotName]\n";
  for (int k = 1; k <= 5; ++k) {
    if (slots[k - 1].file) MakeSlotFile(k);
    if (slots[k - 1].stored) ini += Format("Slot%d=%s\n", k, slots[k - 1].stored).str();
  }
  WriteIni(ini);
  SaveLoadForm->Show();
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(String(slots[k - 1].caption), Button(k)->Caption()) << "slot " << k;
  EXPECT_TRUE(dialogs.empty());

  // Lets the window paint before it is captured to SaveLoadForm.bmp.
  Pump(150);
  CaptureWindow(SaveLoadForm->Handle(), "SaveLoadForm.bmp");
}

// ---- Slot buttons

struct SlotClickCase {
  const char* what;
  int mode;
  const char* caption;
  const char* answer;  // the input box's answer; nullptr cancels
  const char* prompted;  // the input box's pre-filled text; nullptr: no input box
  const char* box;       // the message box shown, "" none
  const char* stored;    // Slot3 afterwards
  bool staysOpen;
  bool pathSet;
};

class SlotClickTest : public SmallWindowTest, public ::testing::WithParamInterface<SlotClickCase> {};

// Only Slot3 is named, and no slot files exist after SetUp. The caption is therefore set after
// Show, so the click acts on the case's caption rather than the one Show derived.
TEST_P(SlotClickTest, SavesTheNameOrLoadsBySlotModeAndCaption) {
  const SlotClickCase& c = GetParam();
  SCOPED_TRACE(c.what);
  WriteIni("[SaveLoadSlotName]\nSlot3=Old name\n");
  SaveLoadMode = c.mode;
  inputAnswer = c.answer;
  SaveLoadForm->Show();
  Button(3)->SetCaption(c.caption);
  Button(3)->OnClick(Button(3));

  // The recorder keeps each request as it came, before answering it.
  std::vector<std::string> boxes;
  // This marker separates "no input box" from an input box pre-filled with empty text.
  const char* none = "(no input box)";
  std::string prompted = none;
  for (const TDialogRequest& r : dialogs) {
    if (r.Kind == TDialogKind::InputBox) {
      EXPECT_EQ(String("Save Name"), r.Caption);
      EXPECT_EQ(String("What is your save name?"), r.Text);
      prompted = r.Value.str();
    } else {
      boxes.push_back(r.Text.str());
    }
  }
  EXPECT_EQ(c.prompted ? c.prompted : none, prompted);
  // At most one message box is expected, and "" means none.
  EXPECT_EQ(*c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{}, boxes);
  EXPECT_EQ(c.stored, SlotName(3));
  EXPECT_EQ(c.staysOpen, SaveLoadForm->Visible());
  // The loaded path is set only by mode 0 clicks, including the click on an empty slot.
  EXPECT_EQ(c.pathSet ? SlotFile(3) : String(""), LoadedSlotPath);
}

// Mode 0 loads and warns on Empty. Mode 1 prompts with the caption, or with "" for Empty. An empty
// answer, or a cancel on an empty slot, warns and keeps the window open. Mode 2 does nothing.
INSTANTIATE_TEST_SUITE_P(
    ModesAndCaptions, SlotClickTest,
    ::testing::Values(
        SlotClickCase{"load an empty slot", 0, "Empty", nullptr, nullptr, "Nothing be loaded!!", "Old name", true, true},
        SlotClickCase{"load a named slot", 0, "Old name", nullptr, nullptr, "", "Old name", false, true},
        SlotClickCase{"save a new name", 1, "Old name", "New name", "Old name", "", "New name", false, false},
        SlotClickCase{"save over an empty slot", 1, "Empty", "First", "", "", "First", false, false},
        SlotClickCase{"cancel on a named slot", 1, "Old name", nullptr, "Old name", "", "Old name", false, false},
        SlotClickCase{"cancel on an empty slot", 1, "Empty", nullptr, "", "Save file name can not be empty!!",
                      "Old name", true, false},
        SlotClickCase{"save an empty answer", 1, "Old name", "", "Old name", "Save file name can not be empty!!",
                      "Old name", true, false},
        SlotClickCase{"any other mode", 2, "Old name", "New name", nullptr, "", "Old name", true, false}));

// Building the window clears the global path, even when it holds a stale value.
TEST_F(SmallWindowTest, TheLoadedSlotPathStartsEmptyWithTheWindow) {
  LoadedSlotPath = "stale";
  TSaveLoadForm* fresh = CreateForm<TSaveLoadForm>(Application);
  EXPECT_EQ(String(""), LoadedSlotPath);
  fresh->Free();
}

// ---- About window

struct AboutCase {
  const char* what;
  const char* logoFile;
  bool logoReplaced;
};

class AboutTest : public SmallWindowTest, public ::testing::WithParamInterface<AboutCase> {};

TEST_P(AboutTest, ShowsTheCompanyNameAndKeepsItsOwnLogoUnlessTheNamedFileExists) {
  const AboutCase& c = GetParam();
  SCOPED_TRACE(c.what);
  CreateDirectoryA((Folder() + "Bitmap").c_str(), nullptr);
  // Captured from SaveLoadForm below, so this bitmap is as wide as that window and cannot be
  // mistaken for the form's own logo.
  String present = Folder() + "Bitmap\\present.bmp";
  {
    TForm* any = SaveLoadForm;
    any->Show();
    Pump(100);
    CaptureWindow(any->Handle(), present.str());  // a real BMP, the size of that window
    any->Hide();
  }
  // The name and logo file are set before Show, which reads them.
  DefaultSetting.Company.Name = "Harlox Labs";
  DefaultSetting.Company.LogoFile = c.logoFile;
  // The form's own logo, also after a case that replaced it.
  AboutForm->AboutLogoImage->Picture()->LoadFromResourceName(ProgramInstance(), "AboutForm_AboutLogoImage");

  AboutForm->Show();
  EXPECT_TRUE(dialogs.empty());
  EXPECT_EQ(String("Harlox Labs"), AboutForm->AboutCompanyNameLabel->Caption());
  int shown = AboutForm->AboutLogoImage->Picture()->Width();
  // A replaced logo takes the captured bitmap's width. Otherwise the form's own logo must remain.
  if (c.logoReplaced) EXPECT_EQ(SaveLoadForm->Width(), shown);
  else EXPECT_EQ(72, shown);

  // Only the case with no logo file is captured, so AboutForm.bmp shows the form's own logo.
  if (!*c.logoFile) {
    Pump(150);
    CaptureWindow(AboutForm->Handle(), "AboutForm.bmp");
  }
  AboutForm->AboutCloseSpeedButton->OnClick(AboutForm->AboutCloseSpeedButton);
  EXPECT_FALSE(AboutForm->Visible());
  DeleteFileA(present.c_str());
  // A default-built _COMPANY clears the name and logo file for the tests that follow.
  DefaultSetting.Company = _COMPANY{};
}

INSTANTIATE_TEST_SUITE_P(LogoFiles, AboutTest,
                         ::testing::Values(AboutCase{"no logo file named", "", false},
                                           AboutCase{"a missing logo file", "missing.bmp", false},
                                           AboutCase{"a logo file that exists", "present.bmp", true}));

}  // namespace
