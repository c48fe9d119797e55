// The in-place editors: fan tables and temperature maxima on page 3, voltage limits on page 2.
// Double-clicks fire the labels' bound events; keys reach the edit boxes as WM_CHAR, so the
// window's own dispatch (and its exception display) handles them.
#include <cfloat>
#include <climits>
#include <cstring>
#include <fstream>
#include <iterator>

#include "MainFormChannels.h"
#include "MainFormFixture.h"
#include "support/Capture.h"
#include "support/Pump.h"

namespace {

const char kEnter = '\r';
const char kEscape = '\x1B';

std::string ReadIni() {
  std::ifstream in(IniPath.c_str(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Setting(const char* section, const String& key) {
  return TSettingsFile().Text(section, key, "(absent)").str();
}

class EditorsTest : public MainFormFixture {
protected:
  void SetUp() override {
    MainFormFixture::SetUp();
    savedSeparator_ = DecimalSeparator;
    DecimalSeparator = '.';
    // Every channel enabled as the layout shows it.
    for (const FanControls& c : kFanControls) (MainForm->*c.ColumnName)->Font()->SetColor(clYellow);
    for (const TemperatureControls& c : kTemperatureControls) (MainForm->*c.Page3Name)->Font()->SetColor(clLime);
    for (const VoltageControls& c : kVoltageControls) (MainForm->*c.ThrName)->Font()->SetColor(clLime);
    HideAll();
  }
  void TearDown() override {
    HideAll();
    DecimalSeparator = savedSeparator_;
    MainFormFixture::TearDown();
  }
  static void HideAll() {
    MainForm->HidePage2Edits();
    MainForm->HidePage3Edits();
  }
  static void ShowPage(int page) {
    MainForm->Notebook->SetPageIndex(page);
    Pump(20);
  }
  static void DblClick(TLabel* label) {
    ASSERT_TRUE(static_cast<bool>(label->OnDblClick)) << label->Name().c_str();
    label->OnDblClick(label);
  }
  // Types text into an open edit box, then sends one key through the window's dispatch.
  static void Type(TEdit* edit, const char* text, char key) {
    edit->SetText(text);
    SendMessageA(edit->Handle(), WM_CHAR, static_cast<unsigned char>(key), 0);
  }
  template <size_t N>
  static void SetCaptions(const FanTableCell (&cells)[N], std::initializer_list<const char*> texts) {
    int k = 0;
    for (const char* t : texts) (MainForm->*cells[k++].Value)->SetCaption(t);
  }
  // The visible TEdit boxes of the window.
  static std::vector<TEdit*> OpenEdits() {
    std::vector<TEdit*> open;
    for (int i = 0; i < MainForm->ComponentCount(); ++i)
      if (auto* e = dynamic_cast<TEdit*>(MainForm->Components(i)); e && e->Visible()) open.push_back(e);
    return open;
  }
  char savedSeparator_ = '.';
};

// ---- Validators

TEST_F(EditorsTest, SpeedAndBoundaryValidators) {
  const FanControls& fan1 = kFanControls[0];
  struct Case {
    int display;  // FanDisplayPercent: 1 percent labels, 0 RPM labels
    int tableMode;
    std::initializer_list<const char*> sections;
    int section, value;
    bool accepted;
  } cases[] = {
      {1, 45, {"100", " 90", " 80", " 70", " 60"}, 2, 86, true},
      {1, 45, {"100", " 90", " 80", " 70", " 60"}, 2, 95, false},  // not below 100 - 5
      {1, 45, {"100", " 90", " 80", " 70", " 60"}, 2, 85, false},  // not above 80 + 5
      {1, 45, {"100", " 90", " 80", " 70", " 60"}, 5, 0, true},
      {1, 45, {"100", " 90", " 80", " 70", " 60"}, 5, 65, false},
      {1, 45, {"100", " 90", " 80", " 70", " 60"}, 5, -1, false},
      {1, 45, {"100", " 90", " 80", " 70", " 60"}, 4, 66, true},
      {1, 45, {"100", " 90", " 80", " 70", " 60"}, 4, 75, false},
      // The reduced table: section 3 is bounded below by 0, not by the hidden fourth.
      {1, 23, {"100", " 90", " 80", " 70", " 60"}, 3, 10, true},
      {1, 45, {"100", " 90", " 80", " 70", " 60"}, 3, 10, false},
      // RPM labels: 300 apart, whatever the BIOS-function switch says.
      {0, 45, {"4000", "2500", "2000", "1500", "1000"}, 3, 1801, true},
      {0, 45, {"4000", "2500", "2000", "1500", "1000"}, 3, 1800, false},
      {0, 45, {"4000", "2500", "2000", "1500", "1000"}, 3, 2199, true},
      {0, 45, {"4000", "2500", "2000", "1500", "1000"}, 3, 2200, false},
      {0, 45, {"4000", "2500", "2000", "1500", "1000"}, 2, 2100, false},
      // Neighbours at the integer limits from a hand-edited file let nothing through.
      {1, 45, {"2147483647", " 90", "2147483647", " 70", " 60"}, 2, 100, false},
      {1, 45, {"-2147483648", " 90", " 80", " 70", " 60"}, 2, 100, false},
      {1, 45, {"100", " 90", "100", " 70", "2147483647"}, 4, 85, false},
  };
  OpenByBiosFunction = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.display << "/" << c.tableMode << " section " << c.section << " = " << c.value);
    Boxes().clear();
    NowSetting.FanDisplayPercent = c.display;
    FanTableMode = c.tableMode;
    SetCaptions(fan1.Section, c.sections);
    EXPECT_EQ(c.accepted, MainForm->CheckFan1SpeedSection(c.value, c.section));
    EXPECT_EQ(c.accepted ? std::vector<std::string>{} : std::vector<std::string>{"Invalid value!!"}, Boxes());
  }

  struct Bound {
    int unit, tableMode;
    std::initializer_list<const char*> bounds;
    int boundary, value;
    bool accepted;
  } bounds[] = {
      {1, 45, {" 70", " 60", " 50", " 30"}, 1, 65, true},
      {1, 45, {" 70", " 60", " 50", " 30"}, 1, 100, true},
      {1, 45, {" 70", " 60", " 50", " 30"}, 1, 64, false},
      {1, 45, {" 70", " 60", " 50", " 30"}, 1, 101, false},
      {1, 45, {" 70", " 60", " 50", " 30"}, 4, 0, true},
      {1, 45, {" 70", " 60", " 50", " 30"}, 4, 45, true},
      {1, 45, {" 70", " 60", " 50", " 30"}, 4, 46, false},
      {1, 45, {" 70", " 60", " 50", " 30"}, 4, -1, false},
      {1, 45, {" 70", " 60", " 50", " 30"}, 3, 36, true},
      {1, 45, {" 70", " 60", " 50", " 30"}, 3, 56, false},
      {1, 23, {" 70", " 60", " 50", " 30"}, 2, 10, true},
      {1, 45, {" 70", " 60", " 50", " 30"}, 2, 10, false},
      {2, 45, {"158", "140", "122", " 86"}, 1, 212, true},
      {1, 45, {"-2147483648", " 60", " 50", " 30"}, 2, 55, false},
  };
  for (const Bound& b : bounds) {
    SCOPED_TRACE(testing::Message() << "unit " << b.unit << " boundary " << b.boundary << " = " << b.value);
    Boxes().clear();
    NowSetting.TempUnit = b.unit;
    FanTableMode = b.tableMode;
    SetCaptions(kFanControls[2].Boundary, b.bounds);
    EXPECT_EQ(b.accepted, MainForm->CheckFan3TempThreshold(b.value, b.boundary));
    EXPECT_EQ(b.accepted ? 0u : 1u, Boxes().size());
  }
}

// ---- Wiring

// Each cell's label opens its own edit box over its own bevel, and only that one on its page.
TEST_F(EditorsTest, EveryCellOpensItsOwnEditorOverItsBevel) {
  struct Cell {
    TLabel* label;
    TBevel* bevel;
    TEdit* edit;
    int page;
  };
  std::vector<Cell> cells;
  for (const FanControls& f : kFanControls) {
    for (const FanTableCell& c : f.Boundary) cells.push_back({MainForm->*c.Value, MainForm->*c.Bevel, MainForm->*c.Edit, 2});
    for (const FanTableCell& c : f.Section) cells.push_back({MainForm->*c.Value, MainForm->*c.Bevel, MainForm->*c.Edit, 2});
  }
  for (const TemperatureControls& t : kTemperatureControls)
    cells.push_back({MainForm->*t.MaxValue, MainForm->*t.MaxBevel, MainForm->*t.MaxEdit, 2});
  for (const VoltageControls& v : kVoltageControls) {
    cells.push_back({MainForm->*v.MaxValue, MainForm->*v.MaxBevel, MainForm->*v.MaxEdit, 1});
    cells.push_back({MainForm->*v.MinValue, MainForm->*v.MinBevel, MainForm->*v.MinEdit, 1});
  }
  ASSERT_EQ(27u + 3u + 22u, cells.size());

  int n = 0;
  for (const Cell& c : cells) {
    SCOPED_TRACE(c.label->Name().c_str());
    ShowPage(c.page);
    c.label->SetCaption(IntToStr(10 + n++));
    DblClick(c.label);
    ASSERT_EQ(std::vector<TEdit*>{c.edit}, OpenEdits());
    EXPECT_EQ(c.bevel->Left(), c.edit->Left());
    EXPECT_EQ(c.bevel->Width(), c.edit->Width());
    EXPECT_EQ(c.bevel->Height(), c.edit->Height());
    EXPECT_EQ(c.label->Caption(), c.edit->Text());
    EXPECT_TRUE(c.edit->Focused());
    HideAll();
  }
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(EditorsTest, DisabledChannelsAndUnitsOpenNothing) {
  ShowPage(2);
  const FanControls& fan2 = kFanControls[1];
  (MainForm->*fan2.ColumnName)->Font()->SetColor(clBackground);
  MainForm->Page3DRAMNameLabel->Font()->SetColor(clBackground);
  MainForm->ThrV3NameLabel->Font()->SetColor(clBackground);
  for (TLabel* l : {MainForm->*fan2.Section[1].Value, MainForm->*fan2.Boundary[0].Value, MainForm->Thr2DRAMMaxLabel,
                    MainForm->ThrV3MaxLabel, MainForm->ThrV3MinLabel}) {
    SCOPED_TRACE(l->Name().c_str());
    DblClick(l);
    EXPECT_TRUE(OpenEdits().empty());
  }

  // A table held in RPM opens in either unit, a percent table only in percent; the labels are
  // yellow exactly when they open.
  struct {
    int percentageFunction, display;
    bool opens;
  } units[] = {{0, 1, true}, {0, 0, false}, {1, 0, true}, {1, 1, true}};
  for (const auto& u : units) {
    SCOPED_TRACE(testing::Message() << u.percentageFunction << "/" << u.display);
    PercentageFunction = u.percentageFunction;
    NowSetting.FanDisplayPercent = u.display;
    MainForm->ResetTempColor();
    EXPECT_EQ(u.opens, MainForm->Fan1SpeedThirdSectionValueLabel->Font()->Color() == clYellow);
    DblClick(MainForm->Fan1SpeedThirdSectionValueLabel);
    EXPECT_EQ(u.opens, MainForm->Fan1SpeedThirdSectionValueEdit->Visible());
    HideAll();
  }
}

TEST_F(EditorsTest, OneEditorPerPageAndTheBackgroundClosesIt) {
  ShowPage(2);
  DblClick(MainForm->Fan1TempSecondSaperateValueLabel);
  DblClick(MainForm->Thr2T3MaxLabel);  // closes the fan-table editor without a commit
  EXPECT_EQ(std::vector<TEdit*>{MainForm->Thr2T3MaxEdit}, OpenEdits());
  ShowPage(1);
  DblClick(MainForm->ThrV5MinLabel);  // page 2's editor leaves page 3's alone
  EXPECT_EQ((std::vector<TEdit*>{MainForm->ThrV5MinEdit, MainForm->Thr2T3MaxEdit}), OpenEdits());
  MainForm->Page2Image->OnClick(MainForm->Page2Image);
  EXPECT_EQ(std::vector<TEdit*>{MainForm->Thr2T3MaxEdit}, OpenEdits());
  MainForm->Page3Image->OnClick(MainForm->Page3Image);
  EXPECT_TRUE(OpenEdits().empty());
  EXPECT_EQ("", ReadIni());
}

// ---- Keys

TEST_F(EditorsTest, KeysInFanTableEditors) {
  const std::string percentTable =
      "[Temperature1_Mode]\nFanSpeedPercentage1=100\nFanSpeedPercentage2=90\nFanSpeedPercentage3=80\n"
      "FanSpeedPercentage4=70\nFanSpeedPercentage5=60\nTemperatureThr1=70\nTemperatureThr2=60\n"
      "TemperatureThr3=50\nTemperatureThr4=30\n";
  struct Case {
    const char* name;
    TLabel* label;
    TEdit* edit;
    int biosMode;
    const char* text;
    char key;
    std::vector<std::string> boxes;
    bool openAfter;
    const char* key2;     // the key that must hold the stored text afterwards ("" : file unchanged)
    const char* stored;
    const char* shown;    // the label after the reload
  };
  TMainForm* f = MainForm;
  const Case cases[] = {
      {"speed accepted", f->Fan1SpeedThirdSectionValueLabel, f->Fan1SpeedThirdSectionValueEdit, 0, "78", kEnter, {}, false,
       "FanSpeedPercentage3", "78", " 78"},
      {"boundary accepted as typed", f->Fan1TempThirdSaperateValueLabel, f->Fan1TempThirdSaperateValueEdit, 0, "045",
       kEnter, {}, false, "TemperatureThr3", "045", " 45"},
      {"speed refused", f->Fan1SpeedThirdSectionValueLabel, f->Fan1SpeedThirdSectionValueEdit, 0, "86", kEnter,
       {"Invalid value!!"}, false, "", "", ""},
      {"boundary refused", f->Fan1TempFirstSaperateValueLabel, f->Fan1TempFirstSaperateValueEdit, 0, "101", kEnter,
       {"Invalid value!!"}, false, "", "", ""},
      {"escape", f->Fan1SpeedFourthSectionValueLabel, f->Fan1SpeedFourthSectionValueEdit, 0, "66", kEscape, {}, false,
       "", "", ""},
      {"typing", f->Fan1SpeedFourthSectionValueLabel, f->Fan1SpeedFourthSectionValueEdit, 0, "66", '7', {}, true, "",
       "", ""},
      {"bios mode, a digit", f->Fan1SpeedFourthSectionValueLabel, f->Fan1SpeedFourthSectionValueEdit, 1, "66", '7',
       {"Bios Mode!! Can't Change value!!"}, false, "", "", ""},
      {"bios mode, enter", f->Fan1TempFourthSaperateValueLabel, f->Fan1TempFourthSaperateValueEdit, 1, "20", kEnter,
       {"Bios Mode!! Can't Change value!!"}, false, "", "", ""},
      {"bios mode, escape", f->Fan1TempFourthSaperateValueLabel, f->Fan1TempFourthSaperateValueEdit, 1, "20", kEscape,
       {"Bios Mode!! Can't Change value!!"}, false, "", "", ""},
      {"first section", f->Fan1SpeedFirstSectionValueLabel, f->Fan1SpeedFirstSectionValueEdit, 0, "100", kEnter,
       {"Can't Change value!!"}, false, "", "", ""},
      {"first section in bios mode", f->Fan1SpeedFirstSectionValueLabel, f->Fan1SpeedFirstSectionValueEdit, 1, "100",
       'x', {"Can't Change value!!"}, false, "", "", ""},
      {"no integer", f->Fan1SpeedThirdSectionValueLabel, f->Fan1SpeedThirdSectionValueEdit, 0, "7x", kEnter,
       {"'7x' is not a valid integer value."}, true, "", "", ""},
  };
  ShowPage(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetState();
    WriteIni(percentTable);
    MainForm->LoadFanSettings();
    MainForm->LoadFanTempThresholds();
    const std::string before = ReadIni();
    BiosMode = c.biosMode;
    DblClick(c.label);
    ASSERT_TRUE(c.edit->Visible());
    Type(c.edit, c.text, c.key);
    EXPECT_EQ(c.boxes, Boxes());
    EXPECT_EQ(c.openAfter, c.edit->Visible());
    if (*c.key2) {
      EXPECT_EQ(c.stored, Setting("Temperature1_Mode", c.key2));
      if (String(c.key2).Pos("TemperatureThr") == 1) {
        EXPECT_EQ(c.stored, Setting("Temperature1_Mode", String("User") + c.key2));
      }
      EXPECT_EQ(c.shown, c.label->Caption().str());
    } else {
      EXPECT_EQ(before, ReadIni());
    }
    HideAll();
  }
}

// An RPM table: labels in RPM, percentages of the fan's measured maximum and the chip values of
// the user table in the fan's unit, whose bit in the user fan mode picks duty or speed.
TEST_F(EditorsTest, RpmCommitWritesPercentagesAndChipValues) {
  const char* const rpm = "FanSpeedRPM1=3200\nFanSpeedRPM2=2500\nFanSpeedRPM3=2000\nFanSpeedRPM4=1500\nFanSpeedRPM5=1000\n";
  struct {
    int fan, mode;
    std::vector<std::string> user;
  } cases[] = {
      {2, 0x04, {"255", "211", "168", "127", "84"}},  // duty unit
      {2, 0x00, {"0", "6", "16", "32", "64"}},        // speed unit
      {3, 0x04, {"0", "6", "16", "32", "64"}},        // fan 3 reads bit 0x10, not fan 2's
      {3, 0x10, {"255", "211", "168", "127", "84"}},
  };
  ShowPage(2);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "fan " << c.fan << " mode " << c.mode);
    ResetState();
    PercentageFunction = 1;
    NowSetting.FanDisplayPercent = 0;
    MaxFanRpm[c.fan - 1] = 3000;
    const String section = Format("Temperature%d_Mode", c.fan);
    WriteIni(Format("[Special_Function]\nUserBiosMode_0x96=%d\n[%s]\n%s", c.mode, section.c_str(), rpm).str());
    MainForm->LoadFanSettings();
    const FanTableCell& third = kFanControls[c.fan - 1].Section[2];
    DblClick(MainForm->*third.Value);
    Type(MainForm->*third.Edit, "2000", kEnter);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE((MainForm->*third.Edit)->Visible());
    std::vector<std::string> rpmKeys, percent, user;
    for (int k = 1; k <= 5; ++k) {
      rpmKeys.push_back(TSettingsFile().Text(section, Format("FanSpeedRPM%d", k), "").str());
      percent.push_back(TSettingsFile().Text(section, Format("FanSpeedPercentage%d", k), "").str());
      user.push_back(TSettingsFile().Text(section, Format("UserFanSpeed%d", k), "").str());
    }
    EXPECT_EQ((std::vector<std::string>{"3200", "2500", "2000", "1500", "1000"}), rpmKeys);
    EXPECT_EQ((std::vector<std::string>{"100", "83", "66", "50", "33"}), percent);  // the first capped from 106
    EXPECT_EQ(c.user, user);
  }

  // No measured maximum: refused before anything is written, with the reason.
  ResetState();
  PercentageFunction = 1;
  NowSetting.FanDisplayPercent = 0;
  WriteIni(Format("[Temperature1_Mode]\n%s", rpm).str());
  MainForm->LoadFanSettings();
  const std::string before = ReadIni();
  DblClick(MainForm->Fan1SpeedFourthSectionValueLabel);
  Type(MainForm->Fan1SpeedFourthSectionValueEdit, "1400", kEnter);
  ASSERT_EQ(1u, Boxes().size());
  EXPECT_NE(std::string::npos, Boxes()[0].find("Fan Detect"));
  EXPECT_EQ(before, ReadIni());
  EXPECT_EQ("1500", MainForm->Fan1SpeedFourthSectionValueLabel->Caption().str());
  EXPECT_FALSE(MainForm->Fan1SpeedFourthSectionValueEdit->Visible());

}

// An RPM table shown in percent: the typed percent becomes RPM through the measured maximum,
// rounded up so it shows as typed again; the sections not edited keep their RPM.
TEST_F(EditorsTest, PercentShownRpmTableTakesTheTypedPercentThroughTheMaximum) {
  struct {
    int maxRpm;
    const char* typed;
    const char* rpm5;
    const char* percent5;
  } cases[] = {
      {3000, "40", "1200", "40"},
      {2999, "34", "1020", "34"},  // 1019.66 RPM: rounded down it would show 33
      {3000, "33", "1000", "33"},  // the percent it showed: the RPM stays as it was
      {3000, "0", "0", "0"},
  };
  ShowPage(2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ResetState();
    PercentageFunction = 1;
    NowSetting.FanDisplayPercent = 1;
    MaxFanRpm[0] = c.maxRpm;
    WriteIni("[Temperature1_Mode]\nFanSpeedRPM1=3200\nFanSpeedRPM2=2500\nFanSpeedRPM3=2000\nFanSpeedRPM4=1500\n"
             "FanSpeedRPM5=1000\nFanSpeedPercentage1=100\nFanSpeedPercentage2=83\nFanSpeedPercentage3=66\n"
             "FanSpeedPercentage4=50\nFanSpeedPercentage5=33\n");
    MainForm->LoadFanSettings();
    MainForm->ResetTempColor();
    DblClick(MainForm->Fan1SpeedFivethSectionValueLabel);
    ASSERT_TRUE(MainForm->Fan1SpeedFivethSectionValueEdit->Visible());
    if (c.maxRpm == 2999) {
      // A picture for a person: the yellow percent labels of an RPM table, one open for editing.
      MainForm->Fan1SpeedFivethSectionValueEdit->SetText(c.typed);
      RedrawWindow(MainForm->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
      Pump(300);
      CaptureWindow(MainForm->Handle(), "Editors_PercentOfRpmTable.bmp");
    }
    Type(MainForm->Fan1SpeedFivethSectionValueEdit, c.typed, kEnter);
    EXPECT_TRUE(Boxes().empty());
    std::vector<std::string> rpm;
    for (int k = 1; k <= 5; ++k) rpm.push_back(Setting("Temperature1_Mode", Format("FanSpeedRPM%d", k)));
    EXPECT_EQ((std::vector<std::string>{"3200", "2500", "2000", "1500", c.rpm5}), rpm);
    EXPECT_EQ(c.percent5, Setting("Temperature1_Mode", "FanSpeedPercentage5"));
    EXPECT_EQ(c.percent5, MainForm->Fan1SpeedFivethSectionValueLabel->Caption().Trim().str());
  }
}

// As at start: the labels are filled, then Smart recomputes the percentages from the RPM the
// table holds. The labels show the recomputed percentages, so an edit of one section leaves the
// others' RPM as they were.
TEST_F(EditorsTest, PercentShownRpmTableAfterSmartRecomputesEditsOnlyTheTypedSection) {
  struct {
    TLabel* label;
    TEdit* edit;
    const char* typed;
    std::vector<std::string> rpm, percent;
  } cases[] = {
      {MainForm->Fan1SpeedSecondSectionValueLabel, MainForm->Fan1SpeedSecondSectionValueEdit, "88",
       {"3000", "2640", "2000", "1500", "1000"}, {"100", "88", "66", "50", "33"}},
      {MainForm->Fan1SpeedFivethSectionValueLabel, MainForm->Fan1SpeedFivethSectionValueEdit, "20",
       {"3000", "2500", "2000", "1500", "600"}, {"100", "83", "66", "50", "20"}},
  };
  ShowPage(2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label->Name().c_str());
    ResetState();
    PercentageFunction = 1;
    NowSetting.FanDisplayPercent = 1;
    MaxFanRpm[0] = 3000;
    SmartFirstCall = false;
    // No percentages stored: the loader shows its defaults 100, 90, 80, 70, 60.
    WriteIni("[Temperature1_Mode]\nFanSpeedRPM1=3000\nFanSpeedRPM2=2500\nFanSpeedRPM3=2000\nFanSpeedRPM4=1500\n"
             "FanSpeedRPM5=1000\n");
    MainForm->LoadFanSettings();
    MainForm->Smart->SetChecked(true);
    MainForm->SmartClick(MainForm->Smart);
    std::vector<std::string> shown;
    for (const FanTableCell& cell : kFanControls[0].Section) shown.push_back((MainForm->*cell.Value)->Caption().str());
    EXPECT_EQ((std::vector<std::string>{"100", " 83", " 66", " 50", " 33"}), shown);

    DblClick(c.label);
    Type(c.edit, c.typed, kEnter);
    EXPECT_TRUE(Boxes().empty());
    std::vector<std::string> rpm, percent;
    for (int k = 1; k <= 5; ++k) {
      rpm.push_back(Setting("Temperature1_Mode", Format("FanSpeedRPM%d", k)));
      percent.push_back(Setting("Temperature1_Mode", Format("FanSpeedPercentage%d", k)));
    }
    EXPECT_EQ(c.rpm, rpm);
    EXPECT_EQ(c.percent, percent);
  }
}

// With Smart checked a commit sends the tables of fan 1 and of the enabled fans; a refused entry
// and an unchecked box send nothing.
TEST_F(EditorsTest, SmartCommitsUploadFanOneAndTheEnabledFans) {
  VelmoraDoubleState* lib = UseLibrary();
  ASSERT_NE(nullptr, lib);
  ShowPage(2);
  struct {
    bool smart;
    TLabel* label;
    TEdit* edit;
    const char* text;
    const char* call;
    std::vector<int> fans;
  } cases[] = {
      {true, MainForm->Fan2SpeedThirdSectionValueLabel, MainForm->Fan2SpeedThirdSectionValueEdit, "78",
       "SetLPCFanSpeedSectionValue", {1, 3}},
      {true, MainForm->Fan2TempThirdSaperateValueLabel, MainForm->Fan2TempThirdSaperateValueEdit, "40",
       "SetLPCTemperatureThreshold", {1, 3}},
      {true, MainForm->Fan2SpeedThirdSectionValueLabel, MainForm->Fan2SpeedThirdSectionValueEdit, "95",
       "SetLPCFanSpeedSectionValue", {}},
      {false, MainForm->Fan2SpeedThirdSectionValueLabel, MainForm->Fan2SpeedThirdSectionValueEdit, "78",
       "SetLPCFanSpeedSectionValue", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.smart << " " << c.call << " " << c.text);
    ResetState();
    VelmoraDoubleReset(lib);
    FanEnableBits = ChannelBit(1) | ChannelBit(3);
    MainForm->Smart->SetChecked(c.smart);
    MainForm->LoadFanSettings();
    MainForm->LoadFanTempThresholds();
    DblClick(c.label);
    Type(c.edit, c.text, kEnter);
    std::vector<int> fans;
    for (int i = 0; i < lib->CallCount && i < VelmoraDoubleState::kCallCapacity; ++i)
      if (std::string(lib->Calls[i].Name) == c.call) fans.push_back(lib->Calls[i].Arg[0]);
    EXPECT_EQ(c.fans, fans);
  }
}

// Boundaries are typed and stored in degrees C.
TEST_F(EditorsTest, BoundariesAreEditedInCelsius) {
  WriteIni("[Temperature1_Mode]\nTemperatureThr1=70\nTemperatureThr2=60\nTemperatureThr3=50\nTemperatureThr4=30\n");
  NowSetting.TempUnit = 2;
  MainForm->LoadFanTempThresholds();
  ASSERT_EQ("158", MainForm->Fan1TempFirstSaperateValueLabel->Caption().str());
  ShowPage(2);
  DblClick(MainForm->Fan1TempSecondSaperateValueLabel);
  EXPECT_EQ(1, NowSetting.TempUnit);
  EXPECT_TRUE(MainForm->Fan1TempSecondSaperateValueEdit->Visible());
  EXPECT_EQ(" 60", MainForm->Fan1TempSecondSaperateValueEdit->Text().str());

  // Switching to F closes the editor; an Enter reaching it afterwards stores nothing.
  const std::string before = ReadIni();
  MainForm->ConvertDegreeSpeedButtonClick(MainForm->ConvertDegreeSpeedButton);
  EXPECT_EQ(2, NowSetting.TempUnit);
  EXPECT_TRUE(OpenEdits().empty());
  Type(MainForm->Fan1TempSecondSaperateValueEdit, "140", kEnter);
  EXPECT_EQ(before, ReadIni());
  EXPECT_EQ("140", MainForm->Fan1TempSecondSaperateValueLabel->Caption().str());  // 60 C again
}

// ---- Limits

TEST_F(EditorsTest, TemperatureMaximaKeepWhatWasNotEdited) {
  WriteIni("[Temperature]\nTemperature1Threshold=61\nTemperature2Threshold=61\nTemperature3Threshold=61\n");
  NowSetting.TempUnit = 2;
  TSettingsFile ini;
  MainForm->LoadTemperatureThresholds(ini);
  ASSERT_EQ("141", MainForm->Thr2CPUMaxLabel->Caption().str());
  ShowPage(2);
  MessageList[3] = "Temp. Warning : CPU";
  DblClick(MainForm->Thr2CPUMaxLabel);
  Type(MainForm->Thr2CPUMaxEdit, "212", kEnter);
  EXPECT_EQ("", MessageList[3].str());  // alarms are announced afresh
  EXPECT_EQ("100", Setting("Temperature", "Temperature1Threshold"));
  EXPECT_EQ("61", Setting("Temperature", "Temperature2Threshold"));
  EXPECT_EQ("61", Setting("Temperature", "Temperature3Threshold"));
  EXPECT_EQ("212", MainForm->Thr2CPUMaxLabel->Caption().str());
  EXPECT_FALSE(MainForm->Thr2CPUMaxEdit->Visible());

  // In degrees C the text is stored as typed; what is no integer is refused and the box stays.
  NowSetting.TempUnit = 1;
  MainForm->LoadTemperatureThresholds(ini);
  for (const char* text : {"abc", "4.5", ""}) {
    SCOPED_TRACE(text);
    Boxes().clear();
    const std::string before = ReadIni();
    DblClick(MainForm->Thr2T3MaxLabel);
    Type(MainForm->Thr2T3MaxEdit, text, kEnter);
    EXPECT_EQ(std::vector<std::string>{"Invalid value!!"}, Boxes());
    EXPECT_EQ(before, ReadIni());
    EXPECT_EQ(" 61", MainForm->Thr2T3MaxLabel->Caption().str());
    EXPECT_TRUE(MainForm->Thr2T3MaxEdit->Visible());
  }
  Type(MainForm->Thr2T3MaxEdit, "105", kEnter);  // above 100 C: stored, as asked
  EXPECT_EQ("105", Setting("Temperature", "Temperature3Threshold"));
  EXPECT_EQ("100", Setting("Temperature", "Temperature1Threshold"));
}

// Degrees F are converted in 64 bits. A limit in either unit whose degrees C could not be shown
// in F again without wrapping is refused and the box stays open.
TEST_F(EditorsTest, TemperatureMaximaAtTheExtremesNeverWrap) {
  struct {
    int unit;  // 1 C, 2 F
    const char* typed;
    const char* stored;  // nullptr: refused
    const char* shown;
  } cases[] = {
      {2, "212", "100", "212"},
      {2, "429496762", "238609294", "429496761"},    // the largest C whose F view fits 32 bits
      {2, "429496763", nullptr, nullptr},
      {2, "2147483647", nullptr, nullptr},
      {2, "-429496698", "-238609294", "-429496697"},  // the smallest
      {2, "-429496699", nullptr, nullptr},
      {2, "-2147483648", nullptr, nullptr},
      {2, "2147483648", nullptr, nullptr},
      {1, "238609294", "238609294", "238609294"},
      {1, "238609295", nullptr, nullptr},
      {1, "-238609294", "-238609294", "-238609294"},
      {1, "-238609295", nullptr, nullptr},
  };
  ShowPage(2);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.unit << " " << c.typed);
    ResetState();
    WriteIni("[Temperature]\nTemperature1Threshold=60\n");
    NowSetting.TempUnit = c.unit;
    TSettingsFile ini;
    MainForm->LoadTemperatureThresholds(ini);
    DblClick(MainForm->Thr2CPUMaxLabel);
    Type(MainForm->Thr2CPUMaxEdit, c.typed, kEnter);
    if (c.stored) {
      EXPECT_TRUE(Boxes().empty());
      EXPECT_EQ(c.stored, Setting("Temperature", "Temperature1Threshold"));
      EXPECT_EQ(c.shown, MainForm->Thr2CPUMaxLabel->Caption().Trim().str());
      EXPECT_FALSE(MainForm->Thr2CPUMaxEdit->Visible());
    } else {
      EXPECT_EQ(std::vector<std::string>{"Invalid value!!"}, Boxes());
      EXPECT_EQ("60", Setting("Temperature", "Temperature1Threshold"));
      EXPECT_EQ(c.unit == 2 ? "140" : "60", MainForm->Thr2CPUMaxLabel->Caption().Trim().str());
      EXPECT_TRUE(MainForm->Thr2CPUMaxEdit->Visible());
    }
  }
  NowSetting.TempUnit = 1;
}

TEST_F(EditorsTest, VoltageCommitKeepsEveryOtherLimit) {
  DecimalSeparator = ',';
  WriteIni("[Voltage_Limit]\nVCC3_Max=3,456\nVCC3_Min=3,1\nVIN1_Max=12,345\nVBAT_Min=-0,5\nVSB3_Max=abc\n");
  MainForm->LoadVoltageSettings();
  float before[kVoltageCount][2];
  for (int i = 0; i < kVoltageCount; ++i) {
    before[i][0] = DefaultSetting.Voltage[i].Max;
    before[i][1] = DefaultSetting.Voltage[i].Min;
  }
  ShowPage(1);
  DblClick(MainForm->ThrV4MinLabel);
  Type(MainForm->ThrV4MinEdit, "1,25", kEnter);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_FALSE(MainForm->ThrV4MinEdit->Visible());
  EXPECT_EQ("1,25", Setting("Voltage_Limit", "VIN4_Min"));
  before[4][1] = 1.25f;
  for (int i = 0; i < kVoltageCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(before[i][0], DefaultSetting.Voltage[i].Max);
    EXPECT_EQ(before[i][1], DefaultSetting.Voltage[i].Min);
    EXPECT_NE("(absent)", Setting("Voltage_Limit", String(kVoltageControls[i].Key) + "_Max"));
    EXPECT_NE("(absent)", Setting("Voltage_Limit", String(kVoltageControls[i].Key) + "_Min"));
  }

  // Text the reader cannot read back is refused; nothing changes and the box stays open.
  for (const char* text : {"abc", "1;25", ""}) {
    SCOPED_TRACE(text);
    Boxes().clear();
    const std::string file = ReadIni();
    const String label = MainForm->ThrVBATMaxLabel->Caption();
    MessageList[0] = "Volt. Warning : VBAT";
    DblClick(MainForm->ThrVBATMaxLabel);
    Type(MainForm->ThrVBATMaxEdit, text, kEnter);
    EXPECT_EQ("Volt. Warning : VBAT", MessageList[0].str());
    EXPECT_EQ(std::vector<std::string>{"Invalid value!!"}, Boxes());
    EXPECT_EQ(file, ReadIni());
    EXPECT_EQ(label, MainForm->ThrVBATMaxLabel->Caption());
    EXPECT_TRUE(MainForm->ThrVBATMaxEdit->Visible());
  }
  // A minimum above its maximum, or negative: stored as typed.
  Type(MainForm->ThrVBATMaxEdit, "-2", kEnter);
  EXPECT_EQ("-2", Setting("Voltage_Limit", "VBAT_Max"));
  EXPECT_EQ("", MessageList[0].str());
  // An unchanged value empties the ring all the same.
  MessageList[0] = "Volt. Warning : VBAT";
  DblClick(MainForm->ThrVBATMaxLabel);
  Type(MainForm->ThrVBATMaxEdit, "-2", kEnter);
  EXPECT_EQ("", MessageList[0].str());
  DblClick(MainForm->ThrVBATMaxLabel);
  Type(MainForm->ThrVBATMaxEdit, "x", kEscape);
  EXPECT_FALSE(MainForm->ThrVBATMaxEdit->Visible());
  EXPECT_EQ("-2", Setting("Voltage_Limit", "VBAT_Max"));
}

// The check accepts what the settings reader reads: either mark under either locale.
TEST_F(EditorsTest, VoltageLimitsAcceptEitherDecimalMarkUnderEitherLocale) {
  ShowPage(1);
  for (char separator : {'.', ','})
    for (const char* text : {"3.3", "3,3"}) {
      SCOPED_TRACE(testing::Message() << "'" << separator << "' " << text);
      ResetState();
      DecimalSeparator = separator;
      DblClick(MainForm->ThrVCC3MaxLabel);
      Type(MainForm->ThrVCC3MaxEdit, text, kEnter);
      EXPECT_TRUE(Boxes().empty());
      EXPECT_FALSE(MainForm->ThrVCC3MaxEdit->Visible());
      EXPECT_EQ(text, Setting("Voltage_Limit", "VCC3_Max"));
      EXPECT_FLOAT_EQ(3.3f, DefaultSetting.Voltage[0].Max);
    }
}

// A limit the reader would take as its default (past a float's range) is refused, not stored;
// one that rounds to the largest float is stored.
TEST_F(EditorsTest, VoltageLimitPastAFloatsRangeIsRefused) {
  ShowPage(1);
  for (const char* text : {"1e39", "3.4028236e38", "3.4028235e38"}) {
    SCOPED_TRACE(text);
    const bool fits = strcmp(text, "3.4028235e38") == 0;
    ResetState();
    WriteIni("[Voltage_Limit]\nVCC3_Max=3.6\n");
    MainForm->LoadVoltageSettings();
    DblClick(MainForm->ThrVCC3MaxLabel);
    Type(MainForm->ThrVCC3MaxEdit, text, kEnter);
    EXPECT_EQ(fits ? std::vector<std::string>{} : std::vector<std::string>{"Invalid value!!"}, Boxes());
    EXPECT_EQ(!fits, MainForm->ThrVCC3MaxEdit->Visible());
    EXPECT_EQ(fits ? text : "3.6", Setting("Voltage_Limit", "VCC3_Max"));
    EXPECT_FLOAT_EQ(fits ? FLT_MAX : 3.6f, DefaultSetting.Voltage[0].Max);
  }
}

// Pictures for a person to look at (beside this program): each page with an editor open after a
// refused entry, the edit box level with its bevel over the label.
TEST_F(EditorsTest, OpenEditorsAfterARefusal) {
  HWND h = MainForm->Handle();
  SetWindowPos(h, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  MainForm->LoadFanSettings();
  MainForm->LoadFanTempThresholds();
  MainForm->LoadTemperatureSettings();
  MainForm->LoadVoltageSettings();
  VoltEnableBits = 0x7FF;
  MainForm->LayoutVoltages();

  ShowPage(2);
  DblClick(MainForm->Fan2SpeedThirdSectionValueLabel);
  Type(MainForm->Fan2SpeedThirdSectionValueEdit, "95", kEnter);
  EXPECT_FALSE(MainForm->Fan2SpeedThirdSectionValueEdit->Visible());
  DblClick(MainForm->Fan2SpeedThirdSectionValueLabel);
  MainForm->Fan2SpeedThirdSectionValueEdit->SetText("75");
  RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  Pump(300);
  CaptureWindow(h, "Editors_Page3.bmp");

  ShowPage(1);
  DblClick(MainForm->ThrV2MaxLabel);
  Type(MainForm->ThrV2MaxEdit, "abc", kEnter);
  EXPECT_TRUE(MainForm->ThrV2MaxEdit->Visible());
  RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  Pump(300);
  CaptureWindow(h, "Editors_Page2.bmp");
  EXPECT_EQ((std::vector<std::string>{"Invalid value!!", "Invalid value!!"}), Boxes());
  MainForm->Notebook->SetPageIndex(0);
  SetWindowPos(h, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

}  // namespace
