// The main window layout: voltage slots on pages 1 and 2, temperature groups and bars, fan groups
// and table columns, the reduced table, the enable markers and the fan-display button.
#include <algorithm>
#include <climits>
#include <map>
#include <tuple>

#include "MainFormFixture.h"

namespace {

class LayoutTest : public MainFormFixture {
protected:
  // The same order as a full layout: voltages, temperatures and fans, then the fan table cells
  // that its mode does not use are hidden after LayoutFans has placed them.
  static void LayoutAll() {
    MainForm->LayoutVoltages();
    MainForm->LayoutTemperatures();
    MainForm->LayoutFans();
    MainForm->HideUnusedFanTableCells();
  }
};

TControl* Control(const String& name) {
  auto* c = dynamic_cast<TControl*>(MainForm->FindComponent(name));
  EXPECT_NE(nullptr, c) << name.c_str();
  return c;
}

struct Place {
  int left, top;
  // Comparing left and top as a pair, together with the stream operator, lets gtest print both
  // coordinates when a place differs.
  bool operator==(const Place& o) const { return left == o.left && top == o.top; }
};
std::ostream& operator<<(std::ostream& os, const Place& p) { return os << "(" << p.left << ", " << p.top << ")"; }
Place At(TControl* c) { return {c->Left(), c->Top()}; }
Place At(const String& name) { return At(Control(name)); }
// A design place is where the form file put a control; layouts and offsets are measured from it.
Place Design(const String& name) { return {Control(name)->DesignLeft(), Control(name)->DesignTop()}; }
bool Shown(const String& name) { return Control(name)->Visible(); }
TColor Colour(const String& name) { return Control(name)->Font()->Color(); }

// Page-2 control names per channel, and the enable bit of each.
const char* const kVoltKeys[] = {"VCC3", "V1", "V2", "V3", "V4", "V5", "V6", "V7", "V8", "VSB3", "VBAT"};
// The value labels run in the same order as kVoltKeys, so index i names channel i on both pages;
// the first-page label names do not follow the keys.
const char* const kVoltValues[] = {"NowVCC3Label", "NowVcoreLabel", "NowVddLabel", "NowVdd2Label",
                                   "NowV4Label",   "NowV5Label",    "NowV6Label",  "NowV7Label",
                                   "NowV8Label",   "NowVSB3Label",  "NowVBATLabel"};
const char* const kOrdinals[] = {"First", "Second", "Third", "Fourth", "Fiveth"};

// j is 1-based: boundaries 1..4 and sections 1..5; part picks the label, bevel or edit of that
// cell.
String Boundary(int fan, int j, const char* part = "Label") {
  return Format("Fan%dTemp%sSaperateValue%s", fan, kOrdinals[j - 1], part);
}
String Section(int fan, int j, const char* part = "Label") {
  return Format("Fan%dSpeed%sSectionValue%s", fan, kOrdinals[j - 1], part);
}
// The separator after section j of a fan.
String Line(int fan, int j) { return Format("Thr2%02dHLineImage", 5 * (fan - 1) + j + 1); }

// Every control's place and visibility, to compare two runs.
std::map<std::string, std::tuple<int, int, bool>> Snapshot() {
  // Keyed by name, so two snapshots compare control by control, and gtest shows which entry
  // differs.
  std::map<std::string, std::tuple<int, int, bool>> all;
  for (int i = 0; i < MainForm->ComponentCount(); ++i)
    if (auto* c = dynamic_cast<TControl*>(MainForm->Components(i)))
      all[c->Name().str()] = {c->Left(), c->Top(), c->Visible()};
  return all;
}

TEST_F(LayoutTest, RunningAgainGivesTheSamePlaces) {
  // A mixed set of enabled channels, so that moved, kept and hidden controls all appear in the
  // snapshot.
  VoltEnableBits = 0x5A5;
  TempEnableBits = 6;
  FanEnableBits = FanVisibleBits = 7;
  // Fan 3's group and column end a few pixels inside their page: larger offsets count as none.
  const int tempOffset[3] = {10, -5, 7}, fanOffset[3] = {4, -3, 5}, tableOffset[3] = {6, -2, 6};
  for (int n = 0; n < 3; ++n) {
    DefaultSetting.Channel[n].Temp.NamePosOffset = tempOffset[n];
    DefaultSetting.Channel[n].Fan.NamePosOffset = fanOffset[n];
    FanTableOffset[n] = tableOffset[n];
  }
  LayoutAll();
  auto first = Snapshot();
  // Two more runs must leave everything where the first run put it: offsets are added to design
  // places, not to current ones, so TempBall1Image stays at 13 + 10 = 23 rather than drifting to
  // 33 and then 43.
  LayoutAll();
  LayoutAll();
  EXPECT_EQ(first, Snapshot());

  // The offsets land once, on the design places.
  EXPECT_EQ(Place({13 + 10, 104}), At("TempBall1Image"));
  EXPECT_EQ(Place({18 + 10, 96}), At("GPUScale1Shape"));
  EXPECT_EQ(Place({81 - 5, 31}), At("DRAMScale8Shape"));
  EXPECT_EQ(MainForm->Fan3Animate->DesignLeft() + 5, MainForm->Fan3Animate->Left());
  EXPECT_EQ(Place({182 - 2, 98}), At("Page3Fan2NameLabel"));
  EXPECT_EQ(Place({324 + 6, 208}), At(Section(3, 5)));
  EXPECT_EQ(Place({305 + 6, 203}), At(Line(3, 4)));
}

// Offsets from the file at the ends of the int range wrap, and large ones throw a group off its
// page: such an offset counts as none. One that keeps every control of its group on the page counts.
TEST_F(LayoutTest, OffsetsThatWouldPushAGroupOffItsPageCountAsNone) {
  // Every offset is applied to all three channels and to all three kinds of offset. With a
  // rejected offset the shift is 0, so each control must sit exactly on its design place; with 4
  // or -3 it must sit that far from it.
  TempEnableBits = 7;
  FanEnableBits = FanVisibleBits = 7;
  struct Row {
    int offset;
    bool kept;
  };
  for (Row r : {Row{INT_MAX, false}, Row{INT_MIN, false}, Row{2000, false}, Row{-2000, false}, Row{4, true},
                Row{-3, true}}) {
    SCOPED_TRACE(r.offset);
    for (int n = 0; n < 3; ++n) {
      DefaultSetting.Channel[n].Temp.NamePosOffset = r.offset;
      DefaultSetting.Channel[n].Fan.NamePosOffset = r.offset;
      FanTableOffset[n] = r.offset;
    }
    LayoutAll();
    const int shift = r.kept ? r.offset : 0;
    for (const char* name : {"TempBall1Image", "GPUScale1Shape", "DRAMScale8Shape", "Fan3Animate", "Fan2Label",
                             "Page3Fan2NameLabel", "Fan3SpeedFivethSectionValueLabel", "Thr215HLineImage"}) {
      SCOPED_TRACE(name);
      EXPECT_EQ(Place({Design(name).left + shift, Design(name).top}), At(name));
    }
  }

  // Right up to the page's edge, and one pixel past it, for fan 3's group on page 1 (the name's
  // width follows its font).
  const char* const group[] = {"Fan3Label", "Fan3Animate", "NowFan3SpeedLabel", "NowFan3RpmBevel"};
  // For each control of the group, the gap between its right edge at the design place and the
  // right edge of its page; the smallest gap is the largest offset that still keeps the whole
  // group on the page.
  int room = INT_MAX;
  for (const char* name : group) {
    TControl* c = Control(name);
    room = std::min(room, c->Parent()->ClientWidth() - c->DesignLeft() - c->Width());
  }
  // The group must have at least one pixel of room, or the kept case below would not test
  // anything.
  ASSERT_GT(room, 0);
  // Only fan 3's name offset changes here; the other offsets keep -3 from the last row above. An
  // offset of exactly room puts the tightest control flush with the edge and is kept, while room +
  // 1 is rejected and the group stays on its design places.
  for (Row r : {Row{room, true}, Row{room + 1, false}}) {
    SCOPED_TRACE(r.offset);
    DefaultSetting.Channel[2].Fan.NamePosOffset = r.offset;
    LayoutAll();
    for (const char* name : group) EXPECT_EQ(Design(name).left + (r.kept ? r.offset : 0), At(name).left) << name;
  }
}

TEST_F(LayoutTest, OnlyVin5TakesTheFirstSlotOnBothPages) {
  // With only this channel enabled it takes the first slot on both pages, the slot that VCC3 holds
  // when all eleven are on.
  VoltEnableBits = VoltageBit(5);
  MainForm->LayoutVoltages();
  EXPECT_EQ(Place({149, 149}), At("NowV5Label"));
  EXPECT_EQ(Place({146, 148}), At("V5Bevel"));
  TControl* name = Control("V5Label");
  // The name is right-aligned to the value: 149 - 3 = 146.
  EXPECT_EQ(146, name->Left() + name->Width());  // ends 3 pixels left of the value
  EXPECT_EQ(154, name->Top());
  EXPECT_EQ(Place({120, 22}), At("ThrV5MaxEdit"));
  EXPECT_EQ(Place({64, 26}), At("ThrV5NameLabel"));
  EXPECT_EQ(Place({112, 23}), At("ThrV5MaxLabel"));
  EXPECT_EQ(Place({110, 22}), At("ThrV5MaxBevel"));
  EXPECT_EQ(Place({155, 32}), At("V5MaxThrLabel"));
  EXPECT_EQ(Place({200, 22}), At("ThrV5MinEdit"));
  EXPECT_EQ(Place({192, 23}), At("ThrV5MinLabel"));
  EXPECT_EQ(Place({190, 22}), At("ThrV5MinBevel"));
  EXPECT_EQ(Place({235, 32}), At("V5MinThrLabel"));
  // The edit itself stays hidden even for the enabled channel; the layout only places it.
  EXPECT_FALSE(MainForm->ThrV5MaxEdit->Visible());

  for (int i = 0; i < kVoltageCount; ++i) {
    SCOPED_TRACE(kVoltKeys[i]);
    // Index 5 in kVoltKeys is V5, the only enabled channel; every part of every other channel must
    // be hidden and painted in the background colour.
    bool on = i == 5;
    EXPECT_EQ(on, Shown(kVoltValues[i]));
    for (const char* part : {"NameLabel", "MaxLabel", "MinLabel", "MaxBevel", "MinBevel"})
      EXPECT_EQ(on, Shown(Format("Thr%s%s", kVoltKeys[i], part)));
    EXPECT_EQ(on, Shown(Format("%sMaxThrLabel", kVoltKeys[i])));
    EXPECT_EQ(on ? clLime : clBackground, Colour(Format("Thr%sNameLabel", kVoltKeys[i])));
    EXPECT_EQ(on ? clYellow : clBackground, Colour(Format("Thr%sMinLabel", kVoltKeys[i])));
    EXPECT_EQ(on ? clRed : clBackground, Colour(Format("%sMinThrLabel", kVoltKeys[i])));
  }
  EXPECT_EQ(clYellow, MainForm->NowV5Label->Font()->Color());
  EXPECT_EQ(clLime, MainForm->V5Label->Font()->Color());
}

TEST_F(LayoutTest, AllElevenChannelsFillTheSlotsInOrder) {
  // The first page has 3 slots in the first row and 4 in each of the next two rows. On the second
  // page the first slot is at (120, 22), then a column at 80 with tops 54..150 in steps of 32,
  // then one at 280 with tops 54..214.
  const Place page1[kVoltageCount] = {{149, 149}, {249, 149}, {350, 149}, {55, 174},  {149, 174}, {249, 174},
                                      {350, 174}, {55, 201},  {149, 201}, {249, 201}, {350, 201}};
  const Place maxEdit[kVoltageCount] = {{120, 22}, {80, 54},  {80, 86},  {80, 118},  {80, 150}, {280, 54},
                                        {280, 86}, {280, 118}, {280, 150}, {280, 182}, {280, 214}};
  VoltEnableBits = 0x7FF;
  MainForm->LayoutVoltages();
  for (int i = 0; i < kVoltageCount; ++i) {
    SCOPED_TRACE(kVoltKeys[i]);
    EXPECT_EQ(page1[i], At(kVoltValues[i]));
    EXPECT_EQ(maxEdit[i], At(Format("Thr%sMaxEdit", kVoltKeys[i])));
    // The first slot spaces its parts differently: min edit 80 to the right and name 56 to the
    // left, against 72 and 66 in the other slots. VBAT's min edit lands at 280 + 72 = 352.
    EXPECT_EQ(Place({maxEdit[i].left + (i == 0 ? 80 : 72), maxEdit[i].top}), At(Format("Thr%sMinEdit", kVoltKeys[i])));
    EXPECT_EQ(Place({maxEdit[i].left - (i == 0 ? 56 : 66), maxEdit[i].top + 4}),
              At(Format("Thr%sNameLabel", kVoltKeys[i])));
    EXPECT_TRUE(Shown(kVoltValues[i]));
    EXPECT_EQ(clLime, Colour(Format("Thr%sNameLabel", kVoltKeys[i])));
  }
  EXPECT_EQ(Place({352, 214}), At("ThrVBATMinEdit"));
}

TEST_F(LayoutTest, NoVoltageChannel) {
  // Everything is shown first, so the check below proves that hiding works from a full page and
  // not only from the design state.
  VoltEnableBits = 0x7FF;
  MainForm->LayoutVoltages();  // a page full of voltages before
  VoltEnableBits = 0;
  MainForm->LayoutVoltages();
  for (int i = 0; i < kVoltageCount; ++i) {
    SCOPED_TRACE(kVoltKeys[i]);
    EXPECT_FALSE(Shown(kVoltValues[i]));
    EXPECT_FALSE(Shown(Format("Thr%sNameLabel", kVoltKeys[i])));
    EXPECT_FALSE(Shown(Format("Thr%sMaxBevel", kVoltKeys[i])));
    EXPECT_EQ(clBackground, Colour(Format("Thr%sNameLabel", kVoltKeys[i])));
  }
  EXPECT_FALSE(MainForm->VCC3Label->Visible());
  EXPECT_FALSE(MainForm->Vcc3Bevel->Visible());
}

TEST_F(LayoutTest, TemperatureChannelsAndTheirMaxima) {
  // Taken before any layout runs, so it is the form file's place even though the cases below move
  // the label.
  const Place dramName = Design("Page3DRAMNameLabel");
  struct {
    int mask;
    Place cpuName, cpuMax, dramName, dramMax, dramMaxEdit;
  } cases[] = {
      // All three at their design places.
      {7, Design("Page3CPUNameLabel"), Design("Thr2CPUMaxLabel"), dramName, Design("Thr2DRAMMaxLabel"),
       Design("Thr2DRAMMaxEdit")},
      // Channel 3 off: row 2 shared by channels 1 and 2.
      {6, {35, 52}, {72, 48}, {165, dramName.top}, {230, 49}, {272, 49}},
      // Channel 2 off: channel 1 moves alone.
      {5, {35, 52}, {72, 48}, dramName, Design("Thr2DRAMMaxLabel"), Design("Thr2DRAMMaxEdit")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mask);
    TempEnableBits = static_cast<uint16_t>(c.mask);
    MainForm->LayoutTemperatures();
    EXPECT_EQ(c.cpuName, At("Page3CPUNameLabel"));
    EXPECT_EQ(c.cpuMax, At("Thr2CPUMaxLabel"));
    EXPECT_EQ(c.dramName, At("Page3DRAMNameLabel"));
    EXPECT_EQ(c.dramMax, At("Thr2DRAMMaxLabel"));
    EXPECT_EQ(c.dramMaxEdit, At("Thr2DRAMMaxEdit"));
    const char* const page1[] = {"GPU", "DRAM", "T3"};
    const char* const page3[] = {"CPU", "DRAM", "T3"};
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(k + 1);
      // Page-1 bar shapes checked are GPUScale1, DRAMScale4 and T3Scale7 (1 + 3k).
      bool on = (c.mask & ChannelBit(k + 1)) != 0;
      EXPECT_EQ(on, Shown(Format("Now%sLabel", page1[k])));
      EXPECT_EQ(on, Shown(Format("TempBall%dImage", k + 1)));
      EXPECT_EQ(on, Shown(Format("%sScale%dShape", page1[k], 1 + 3 * k)));
      EXPECT_EQ(on, Shown(Format("Page3%sNameLabel", page3[k])));
      EXPECT_EQ(on, Shown(Format("Thr2%sMaxBevel", page3[k])));
      EXPECT_EQ(on, Shown(Format("%sMaxThrLabel", page3[k])));
      EXPECT_EQ(on ? clLime : clBackground, Colour(Format("Page3%sNameLabel", page3[k])));
      EXPECT_EQ(on ? clYellow : clBackground, Colour(Format("Thr2%sMaxLabel", page3[k])));
      // A value that leaves its bevel runs into the "Max" caption beside it.
      auto* value = static_cast<TControl*>(MainForm->FindComponent(Format("Thr2%sMaxLabel", page3[k])));
      auto* bevel = static_cast<TControl*>(MainForm->FindComponent(Format("Thr2%sMaxBevel", page3[k])));
      auto* caption = static_cast<TControl*>(MainForm->FindComponent(Format("%sMaxThrLabel", page3[k])));
      // A shown maximum must fit inside its bevel and end at or before the caption's left edge.
      if (on) {
        EXPECT_GE(value->Left(), bevel->Left());
        EXPECT_LE(value->Left() + value->Width(), bevel->Left() + bevel->Width());
        EXPECT_LE(value->Left() + value->Width(), caption->Left());
      }
    }
  }
}

// Page-3 column of fan n: where its name stands and which of its parts show.
struct ColumnView {
  // A fan's temperature sign label carries the next number: fan 1 uses Page32TempSignLabel.
  bool name, sign, boundary[4], section[5], line[4];
};
ColumnView Column(int n) {
  ColumnView v{};
  v.name = Shown(Format("Page3Fan%dNameLabel", n));
  v.sign = Shown(Format("Page3%dTempSignLabel", n + 1));
  for (int j = 1; j <= 4; ++j) {
    v.boundary[j - 1] = Shown(Boundary(n, j));
    // The label and bevel of each cell must agree; only the label's state is kept in the view.
    EXPECT_EQ(v.boundary[j - 1], Shown(Boundary(n, j, "Bevel"))) << n << " " << j;
    v.line[j - 1] = Shown(Line(n, j));
  }
  for (int j = 1; j <= 5; ++j) {
    v.section[j - 1] = Shown(Section(n, j));
    EXPECT_EQ(v.section[j - 1], Shown(Section(n, j, "Bevel"))) << n << " " << j;
  }
  return v;
}
// True only when the name, the sign and every boundary, section and line equal shown.
bool WholeColumn(const ColumnView& v, bool shown) {
  bool all = v.name == shown && v.sign == shown;
  for (bool b : v.boundary) all = all && b == shown;
  for (bool b : v.section) all = all && b == shown;
  for (bool b : v.line) all = all && b == shown;
  return all;
}

TEST_F(LayoutTest, FanOneAloneMovesNearTheMiddleOutsideBiosFunctionMode) {
  FanEnableBits = FanVisibleBits = ChannelBit(1);
  FanTableOffset[0] = 5;
  MainForm->LayoutFans();
  // Fan 1 alone stands at 182, the left that fan 2's name has by design (the first test expects
  // 182 - 2 with a -2 offset), and fan 1's table offset of 5 is not added there.
  EXPECT_EQ(Place({182, 98}), At("Page3Fan1NameLabel"));
  EXPECT_EQ(194, Control(Section(1, 3))->Left());
  EXPECT_EQ(193, Control(Section(1, 3, "Bevel"))->Left());
  EXPECT_EQ(232, Control(Section(1, 3, "Edit"))->Left());
  EXPECT_EQ(Place({148, 150}), At(Boundary(1, 2)));
  EXPECT_EQ(141, Control(Boundary(1, 2, "Bevel"))->Left());
  EXPECT_EQ(168, Control(Boundary(1, 2, "Edit"))->Left());
  EXPECT_EQ(155, MainForm->Thr22DegreeCImage->Left());
  EXPECT_EQ(155, MainForm->Thr22DegreeFImage->Left());
  EXPECT_EQ(150, MainForm->Thr22DegreeSignImage->Left());
  EXPECT_EQ(144, MainForm->Page32TempSignLabel->Left());
  EXPECT_EQ(173, Control(Line(1, 1))->Left());
  EXPECT_TRUE(WholeColumn(Column(1), true));
  EXPECT_TRUE(WholeColumn(Column(2), false));
  EXPECT_TRUE(WholeColumn(Column(3), false));
  EXPECT_EQ(clLime, MainForm->Page3Fan1NameLabel->Font()->Color());
  EXPECT_EQ(clBackground, MainForm->Page3Fan2NameLabel->Font()->Color());
  EXPECT_EQ(clBackground, MainForm->Page3Fan3NameLabel->Font()->Color());

  // In this mode fan 1 keeps its own column, at 54 plus its offset of 5.
  OpenByBiosFunction = 1;  // the BIOS table keeps fan 1 in its own column
  MainForm->LayoutFans();
  EXPECT_EQ(Place({54 + 5, 98}), At("Page3Fan1NameLabel"));
  EXPECT_EQ(61 + 5, Control(Section(1, 3))->Left());
  EXPECT_EQ(42 + 5, Control(Line(1, 1))->Left());
}

TEST_F(LayoutTest, ColumnsFollowTheBiosTable) {
  FanEnableBits = 7;
  // Fan 3 is enabled but not visible, so its column hides as well, while fan 2's column hides
  // because of the BIOS fan mode.
  FanVisibleBits = ChannelBit(1) | ChannelBit(2);  // fan 3 enabled but not shown
  BiosMode = 1;
  BiosFanMode = 0x08;  // fan 2 run by hand
  MainForm->LayoutFans();
  EXPECT_TRUE(WholeColumn(Column(1), true));
  EXPECT_TRUE(WholeColumn(Column(2), false));
  EXPECT_TRUE(WholeColumn(Column(3), false));
  EXPECT_EQ(clLime, MainForm->Page3Fan2NameLabel->Font()->Color());  // still enabled

  // Disabled sections and boundaries count only while the BIOS table runs.
  FanVisibleBits = 7;
  BiosFanMode = 0;
  FanDisSegment[2] = 1;
  TDisBound[0] = 1;
  for (int bios : {0, 1}) {
    SCOPED_TRACE(bios);
    BiosMode = bios;
    MainForm->LayoutFans();
    for (int n = 1; n <= 3; ++n) {
      ColumnView v = Column(n);
      // The separator after the disabled section hides along with it, and the neighbouring
      // sections, lines and boundary stay shown in both modes.
      EXPECT_EQ(!bios, v.section[2]) << n;
      EXPECT_EQ(!bios, v.line[2]) << n;
      EXPECT_EQ(!bios, v.boundary[0]) << n;
      EXPECT_TRUE(v.section[1] && v.section[3] && v.line[1] && v.line[3] && v.boundary[1]) << n;
    }
  }
}

TEST_F(LayoutTest, TableMode23StaysReduced) {
  FanEnableBits = FanVisibleBits = 7;
  FanTableMode = 23;
  // Two passes check that the reduced table does not change on a second run.
  for (int run = 0; run < 2; ++run) {
    MainForm->LayoutFans();
    MainForm->HideUnusedFanTableCells();
  }
  for (int n = 1; n <= 3; ++n) {
    ColumnView v = Column(n);
    EXPECT_TRUE(v.boundary[0] && v.boundary[1] && !v.boundary[2] && !v.boundary[3]) << n;
    EXPECT_TRUE(v.section[0] && v.section[1] && v.section[2] && !v.section[3] && !v.section[4]) << n;
    EXPECT_TRUE(v.line[0] && v.line[1] && !v.line[2] && !v.line[3]) << n;
  }
  // Switching back must show again every cell that the reduced mode hid.
  FanTableMode = 45;  // the full table: nothing hidden
  MainForm->LayoutFans();
  MainForm->HideUnusedFanTableCells();
  EXPECT_TRUE(WholeColumn(Column(2), true));
}

TEST_F(LayoutTest, DisabledFanKeepsItsPageOneGroupWhereDesigned) {
  FanEnableBits = ChannelBit(1) | ChannelBit(3);
  FanVisibleBits = 7;
  // The offset of 30 must not move a disabled fan's page-1 group, and the red font must be set
  // back to yellow.
  DefaultSetting.Channel[1].Fan.NamePosOffset = 30;
  MainForm->NowFan2SpeedLabel->Font()->SetColor(clRed);
  MainForm->LayoutFans();
  for (const char* name : {"Fan2Label", "Fan2Animate", "NowFan2SpeedLabel", "NowFan2RpmBevel"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(Shown(name));
    EXPECT_EQ(Control(name)->DesignLeft(), Control(name)->Left());
  }
  EXPECT_EQ(clYellow, MainForm->NowFan2SpeedLabel->Font()->Color());
  EXPECT_TRUE(WholeColumn(Column(2), false));
  EXPECT_EQ(clBackground, MainForm->Page3Fan2NameLabel->Font()->Color());

  // Fan 3 is still enabled but no longer visible, so its page-1 label hides along with fan 2's
  // group.
  FanVisibleBits = ChannelBit(1);  // invisible as well: the page-1 group goes too
  MainForm->LayoutFans();
  EXPECT_FALSE(Shown("Fan2Animate"));
  EXPECT_FALSE(Shown("Fan3Label"));
}

// Fan 3 is not enabled, yet a measured maximum in the settings file keeps its name and first
// section, and only outside BIOS mode; an empty file or BIOS mode 1 hides the column.
TEST_F(LayoutTest, FanThreeOfChip1001KeepsItsMeasuredMaximum) {
  FanEnableBits = ChannelBit(1) | ChannelBit(2);
  FanVisibleBits = 7;
  FanTableOffset[2] = 4;
  IcId = 0x1001;
  struct {
    const char* file;
    int biosMode;
    bool kept;
  } cases[] = {
      {"[Temperature3_Mode]\nFanSpeedRPM1=2500\n", 0, true},
      {"", 0, false},
      {"[Temperature3_Mode]\nFanSpeedRPM1=2500\n", 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // Each case replaces the whole settings file, so the empty case really has no section.
    WriteIni(c.file);
    BiosMode = c.biosMode;
    MainForm->LayoutFans();
    ColumnView v = Column(3);
    EXPECT_EQ(c.kept, v.name);
    EXPECT_EQ(c.kept, v.section[0]);
    EXPECT_FALSE(v.section[1] || v.boundary[0] || v.line[0] || v.sign);
    EXPECT_EQ(c.kept ? clLime : clBackground, MainForm->Page3Fan3NameLabel->Font()->Color());
    if (c.kept) {
      // The kept column takes fan 3's table offset of 4.
      EXPECT_EQ(Place({318 + 4, 98}), At("Page3Fan3NameLabel"));
      EXPECT_EQ(324 + 4, Control(Section(3, 1))->Left());
    }
  }
}

TEST_F(LayoutTest, UnitLetterAndSectionColours) {
  FanEnableBits = FanVisibleBits = 7;
  NowSetting.TempUnit = 2;
  // The C image is hidden beforehand, so that showing it would be seen.
  MainForm->Thr23DegreeCImage->Hide();
  MainForm->LayoutFans();
  EXPECT_TRUE(MainForm->Thr23DegreeFImage->Visible());
  EXPECT_FALSE(MainForm->Thr23DegreeCImage->Visible());  // the other letter is left as it was

  // Section values can be edited in percent or with the percentage function.
  const TColor greyed = static_cast<TColor>(0x7FA2A2);
  struct {
    int percent, percentageFunction;
    TColor colour;
  } cases[] = {{0, 0, greyed}, {1, 0, clYellow}, {0, 1, clYellow}};
  // A section value shows yellow when the display is in percent or the percentage function is on,
  // and greyed only when both are off; the boundary colour never changes.
  for (const auto& c : cases) {
    NowSetting.FanDisplayPercent = c.percent;
    PercentageFunction = c.percentageFunction;
    MainForm->ResetTempColor();
    EXPECT_EQ(c.colour, Colour(Section(2, 4))) << c.percent << c.percentageFunction;
    EXPECT_EQ(clYellow, Colour(Boundary(3, 1)));
  }
}

// Pixels of a bitmap, row by row.
std::vector<TColor> Pixels(TBitmap* b) {
  // The canvas is read row by row, so two bitmaps compare equal only when their sizes and all
  // their pixels match.
  std::vector<TColor> all;
  for (int y = 0; y < b->Height(); ++y)
    for (int x = 0; x < b->Width(); ++x) all.push_back(b->Canvas()->Pixels(x, y));
  return all;
}

TEST_F(LayoutTest, FanDisplayButtonGlyphAndHint) {
  struct {
    // Each setter is called through a member pointer and must put the same image-list entry on the
    // button and in FanDisplayGlyph, and must set the matching hint.
    void (TMainForm::*set)();
    int image;
    const char* hint;
  } cases[] = {
      {&TMainForm::SetRpmModeButton, 2, "Change fan display mode to percentage."},
      {&TMainForm::SetPercentModeButton, 3, "Change fan display mode to rpm."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hint);
    (MainForm->*c.set)();
    TBitmap expected;
    ASSERT_TRUE(MainForm->ImageList->GetBitmap(c.image, &expected));
    EXPECT_EQ(Pixels(&expected), Pixels(MainForm->ConvertRpmTypeSpeedButton->Glyph()));
    EXPECT_EQ(Pixels(&expected), Pixels(FanDisplayGlyph));
    EXPECT_EQ(c.hint, MainForm->ConvertRpmTypeSpeedButton->Hint().str());
  }
  TBitmap rpm, percent;
  MainForm->ImageList->GetBitmap(2, &rpm);
  MainForm->ImageList->GetBitmap(3, &percent);
  // The two images must differ, or the glyph checks above could not tell the modes apart.
  EXPECT_NE(Pixels(&rpm), Pixels(&percent));
}

}  // namespace

