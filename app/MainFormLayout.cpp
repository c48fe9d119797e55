// Layout of the main window: adapts its controls to the chip and the settings.
//
// Offsets are always added to a control's design place, never to where it stands now, so a
// layout can run again (fan detection, resume, the BIOS table toggle) without drifting.
// The name labels' font colours are enable markers that readings and editors test:
// clLime for an enabled channel, clBackground for a disabled one.
#include <algorithm>
#include <vector>

#include "MainFormChannels.h"

namespace {

struct SlotPos {
  int Left, Top;
};
struct LimitRowPos {
  int MaxLeft, MaxTop, MinLeft, MinTop;
};

// Page-1 value labels, filled in channel order by the enabled channels. Row 1 has three slots:
// its first place holds the "Voltage" title.
const SlotPos VoltSlotPos[kVoltageCount] = {
    {149, 149}, {249, 149}, {350, 149},              //
    {55, 174},  {149, 174}, {249, 174}, {350, 174},  //
    {55, 201},  {149, 201}, {249, 201}, {350, 201},
};

// Page-2 maximum and minimum editors: one top row, then a left column of four and a right
// column of six.
const LimitRowPos VoltThrPos[kVoltageCount] = {
    {120, 22, 200, 22},                                                                //
    {80, 54, 152, 54},   {80, 86, 152, 86},   {80, 118, 152, 118}, {80, 150, 152, 150},  //
    {280, 54, 352, 54},  {280, 86, 352, 86},  {280, 118, 352, 118}, {280, 150, 352, 150},
    {280, 182, 352, 182}, {280, 214, 352, 214},
};

const TColor kGreyedTableText = static_cast<TColor>(0x7FA2A2);

void MoveTo(TControl* c, int left, int top) { c->SetBounds(left, top, c->Width(), c->Height()); }
void AtDesignPlace(TControl* c) { MoveTo(c, c->DesignLeft(), c->DesignTop()); }
void ShiftFromDesign(TControl* c, int offset) { MoveTo(c, Add32(c->DesignLeft(), offset), c->DesignTop()); }

// An offset from the settings file that would move any of a group's controls out of its page,
// further than its design place already is, is no offset: the keys' default, 0.
int OffsetInside(const std::vector<TControl*>& group, int offset) {
  for (const TControl* c : group) {
    if (!c->Parent()) continue;
    const long long left = static_cast<long long>(c->DesignLeft()) + offset;
    const long long lowest = std::min(0, c->DesignLeft());
    const long long highest = std::max<long long>(c->Parent()->ClientWidth(), c->DesignLeft() + c->Width());
    if (left < lowest || left + c->Width() > highest) return 0;
  }
  return offset;
}

// The roles of a page-3 fan column's controls: each has one fixed Left when fan 1 stands alone.
enum ColumnRole {
  ColumnName,
  SectionValue,
  SectionBevel,
  SectionEdit,
  BoundaryValue,
  BoundaryBevel,
  BoundaryEdit,
  UnitLetter,
  DegreeSign,
  SignLabel,
  SeparatorLine,
  ColumnRoleCount
};

// Fan 1 alone outside BIOS-function mode sits near the middle column's place.
const int kLoneFan1Left[ColumnRoleCount] = {182, 194, 193, 232, 148, 141, 168, 155, 150, 144, 173};

template <class F>
void ForEachColumnControl(TMainForm* form, const FanControls& f, F&& visit) {
  visit(form->*f.ColumnName, ColumnName);
  for (const FanTableCell& cell : f.Section) {
    visit(form->*cell.Value, SectionValue);
    visit(form->*cell.Bevel, SectionBevel);
    visit(form->*cell.Edit, SectionEdit);
  }
  for (const FanTableCell& cell : f.Boundary) {
    visit(form->*cell.Value, BoundaryValue);
    visit(form->*cell.Bevel, BoundaryBevel);
    visit(form->*cell.Edit, BoundaryEdit);
  }
  visit(form->*f.DegreeC, UnitLetter);
  visit(form->*f.DegreeF, UnitLetter);
  visit(form->*f.DegreeSign, DegreeSign);
  visit(form->*f.SignLabel, SignLabel);
  for (Member<TImage> line : f.Line) visit(form->*line, SeparatorLine);
}

// Everything of a column that shows; the editors stay as the editor code leaves them.
void HideColumn(TMainForm* form, const FanControls& f) {
  ForEachColumnControl(form, f, [](TControl* c, ColumnRole role) {
    if (role != SectionEdit && role != BoundaryEdit) c->Hide();
  });
}

}  // namespace

void TMainForm::ShowVoltageWidgets(TLabel* value, TBevel* bevel, TLabel* name, bool show) {
  value->SetVisible(show);
  bevel->SetVisible(show);
  name->SetVisible(show);
}

void TMainForm::PlaceVoltageReading(int slot, TLabel* value, TBevel* bevel, TLabel* name) {
  if (slot < 0 || slot >= kVoltageCount) return;
  MoveTo(value, VoltSlotPos[slot].Left, VoltSlotPos[slot].Top);
  MoveTo(bevel, value->Left() - 3, value->Top() - 1);
  // The name ends 3 pixels left of the value; its width follows its caption and font size.
  MoveTo(name, value->Left() - name->Width() - 3, value->Top() + 5);
}

void TMainForm::PlaceVoltageLimitRow(int slot, TLabel* name, TLabel* maxValue, TBevel* maxBevel, TEdit* maxEdit,
                                     TLabel* maxCaption, TLabel* minValue, TBevel* minBevel, TEdit* minEdit,
                                     TLabel* minCaption) {
  if (slot < 0 || slot >= kVoltageCount) return;
  const LimitRowPos& p = VoltThrPos[slot];
  auto placeAround = [](TEdit* edit, int left, int top, TLabel* value, TBevel* bevel, TLabel* caption) {
    MoveTo(edit, left, top);
    MoveTo(value, left - 8, top + 1);
    MoveTo(bevel, left - 10, top);
    MoveTo(caption, left + 35, top + 10);
  };
  placeAround(maxEdit, p.MaxLeft, p.MaxTop, maxValue, maxBevel, maxCaption);
  placeAround(minEdit, p.MinLeft, p.MinTop, minValue, minBevel, minCaption);
  // The single top row has less room left of its editor.
  MoveTo(name, maxEdit->Left() - (slot == 0 ? 56 : 66), maxEdit->Top() + 4);
}

void TMainForm::LayoutVoltages() {
  int slot = 0;
  for (int i = 0; i < kVoltageCount; ++i) {
    const VoltageControls& c = kVoltageControls[i];
    TLabel* value = this->*c.Value;
    TLabel* name = this->*c.Name;
    TLabel* page2[] = {this->*c.ThrName, this->*c.MaxValue, this->*c.MinValue, this->*c.MaxCaption, this->*c.MinCaption};
    TBevel* bevels[] = {this->*c.MaxBevel, this->*c.MinBevel};
    const bool enabled = (VoltEnableBits & VoltageBit(i)) != 0;

    ShowVoltageWidgets(value, this->*c.Bevel, name, enabled);
    for (TLabel* l : page2) l->SetVisible(enabled);
    for (TBevel* b : bevels) b->SetVisible(enabled);
    if (!enabled) {
      // The page-1 group keeps its place; the page-2 name carries the disabled marker.
      for (TLabel* l : page2) l->Font()->SetColor(clBackground);
      continue;
    }
    PlaceVoltageReading(slot, value, this->*c.Bevel, name);
    PlaceVoltageLimitRow(slot, this->*c.ThrName, this->*c.MaxValue, this->*c.MaxBevel, this->*c.MaxEdit,
                         this->*c.MaxCaption, this->*c.MinValue, this->*c.MinBevel, this->*c.MinEdit,
                         this->*c.MinCaption);
    (this->*c.ThrName)->Font()->SetColor(clLime);
    (this->*c.MaxValue)->Font()->SetColor(clYellow);
    (this->*c.MinValue)->Font()->SetColor(clYellow);
    (this->*c.MaxCaption)->Font()->SetColor(clRed);
    (this->*c.MinCaption)->Font()->SetColor(clRed);
    value->Font()->SetColor(clYellow);
    name->Font()->SetColor(clLime);
    ++slot;
  }
}

void TMainForm::LayoutTemperatures() {
  // Scale bars belong to their channel by Tag: 0 .. 7, 8 .. 15, 16 .. 23.
  std::vector<TControl*> bars[3];
  for (int i = 0; i < ComponentCount(); ++i) {
    TComponent* comp = Components(i);
    if (comp->ClassName() != "TShape") continue;
    auto* bar = static_cast<TControl*>(comp);
    int k = bar->Tag() / 8;
    if (bar->Tag() < 0 || k > 2) continue;
    bars[k].push_back(bar);
  }

  bool enabled[3];
  int offset[3];
  for (int k = 0; k < 3; ++k) {
    const TemperatureControls& c = kTemperatureControls[k];
    enabled[k] = (TempEnableBits & ChannelBit(k + 1)) != 0;
    std::vector<TControl*> group = {this->*c.Ball, this->*c.ScaleBevel, this->*c.Value, this->*c.ValueBevel,
                                    this->*c.Name};
    group.insert(group.end(), bars[k].begin(), bars[k].end());
    offset[k] = OffsetInside(group, DefaultSetting.Channel[k].Temp.NamePosOffset);
  }

  for (int k = 0; k < 3; ++k) {
    const TemperatureControls& c = kTemperatureControls[k];
    TControl* group[] = {this->*c.Ball, this->*c.ScaleBevel, this->*c.Value, this->*c.ValueBevel, this->*c.Name};
    TControl* maxGroup[] = {this->*c.Page3Name, this->*c.MaxValue, this->*c.MaxCaption, this->*c.MaxBevel};
    for (TControl* g : group) {
      g->SetVisible(enabled[k]);
      if (enabled[k]) ShiftFromDesign(g, offset[k]);
    }
    for (TControl* g : maxGroup) {
      g->SetVisible(enabled[k]);
      AtDesignPlace(g);
    }
    AtDesignPlace(this->*c.MaxEdit);
    if (!enabled[k]) {
      for (TLabel* l : {this->*c.Page3Name, this->*c.MaxValue, this->*c.MaxCaption}) l->Font()->SetColor(clBackground);
      continue;
    }
    (this->*c.Page3Name)->Font()->SetColor(clLime);
    (this->*c.MaxValue)->Font()->SetColor(clYellow);
    (this->*c.Value)->Font()->SetColor(clYellow);
  }

  // With a channel missing from row 2 the remaining maxima spread over it; each value ends
  // inside its bevel, clear of the "Max" caption after it.
  if (enabled[0] && !(enabled[1] && enabled[2])) {
    MoveTo(Page3CPUNameLabel, 35, 52);
    MoveTo(Thr2CPUMaxLabel, 72, 48);
    MoveTo(Thr2CPUMaxBevel, 71, 48);
    MoveTo(Thr2CPUMaxEdit, 71, 48);
    MoveTo(CPUMaxThrLabel, 113, 55);
  }
  if (enabled[1] && !enabled[2]) {
    Page3DRAMNameLabel->SetLeft(165);
    Thr2DRAMMaxLabel->SetLeft(230);
    Thr2DRAMMaxBevel->SetLeft(229);
    Thr2DRAMMaxEdit->SetLeft(272);
    DRAMMaxThrLabel->SetLeft(270);
  }

  for (int k = 0; k < 3; ++k)
    for (TControl* bar : bars[k]) {
      bar->SetVisible(enabled[k]);
      if (enabled[k]) ShiftFromDesign(bar, offset[k]);
    }
}

void TMainForm::ResetTempColor() {
  const TColor sectionColour = SpeedLabelsEditable() ? clYellow : kGreyedTableText;
  for (const FanControls& f : kFanControls) {
    for (const FanTableCell& cell : f.Boundary) (this->*cell.Value)->Font()->SetColor(clYellow);
    for (const FanTableCell& cell : f.Section) (this->*cell.Value)->Font()->SetColor(sectionColour);
  }
}

void TMainForm::LayoutFans() {
  static const int manualBit[3] = {0x02, 0x08, 0x20};
  ResetTempColor();
  const bool fan2or3 = (FanEnableBits & (ChannelBit(2) | ChannelBit(3))) != 0;

  for (int n = 0; n < 3; ++n) {
    const FanControls& f = kFanControls[n];
    const uint16_t bit = ChannelBit(n + 1);
    const bool enabled = (FanEnableBits & bit) != 0;
    const bool visible = (FanVisibleBits & bit) != 0;
    const std::vector<TControl*> group = {this->*f.Name, this->*f.Animate, this->*f.Speed, this->*f.SpeedBevel};
    TLabel* columnName = this->*f.ColumnName;
    std::vector<TControl*> column;
    ForEachColumnControl(this, f, [&column](TControl* c, ColumnRole) { column.push_back(c); });
    const int columnOffset = OffsetInside(column, FanTableOffset[n]);
    const int groupOffset = enabled ? OffsetInside(group, DefaultSetting.Channel[n].Fan.NamePosOffset) : 0;

    for (TControl* g : group) {
      ShiftFromDesign(g, groupOffset);
      g->SetVisible(visible);
    }

    if (!enabled) {
      if (n > 0) (this->*f.Speed)->Font()->SetColor(clYellow);  // fan 1's keeps its design red
      columnName->Font()->SetColor(clBackground);
      HideColumn(this, f);
      // Chip 0x1001 measures fan 3 without listing it: its first section stays as the fan's
      // maximum when one was measured.
      if (n == 2 && IcId == 0x1001 && BiosMode == 0 &&
          TSettingsFile().Int("Temperature3_Mode", "FanSpeedRPM1", 0) != 0) {
        const FanTableCell& first = f.Section[0];
        for (TControl* c : {static_cast<TControl*>(columnName), static_cast<TControl*>(this->*first.Value),
                            static_cast<TControl*>(this->*first.Bevel)}) {
          ShiftFromDesign(c, columnOffset);
          c->Show();
        }
        columnName->Font()->SetColor(clLime);
      }
      continue;
    }

    columnName->Font()->SetColor(clLime);
    (this->*f.Speed)->Font()->SetColor(clYellow);
    const bool lone = n == 0 && OpenByBiosFunction == 0 && !fan2or3;
    ForEachColumnControl(this, f, [&](TControl* c, ColumnRole role) {
      if (lone) MoveTo(c, kLoneFan1Left[role], c->DesignTop());
      else ShiftFromDesign(c, columnOffset);
    });

    if (BiosMode != 0 && (BiosFanMode & manualBit[n]) != 0) {
      HideColumn(this, f);  // the BIOS table runs this fan by hand
    } else if (visible) {
      columnName->Show();
      (this->*f.DegreeSign)->Show();
      (this->*f.SignLabel)->Show();
      (NowSetting.TempUnit == 2 ? this->*f.DegreeF : this->*f.DegreeC)->Show();
      for (int j = 0; j < 4; ++j) {
        bool show = !(BiosMode != 0 && TDisBound[j] != 0);
        (this->*f.Boundary[j].Value)->SetVisible(show);
        (this->*f.Boundary[j].Bevel)->SetVisible(show);
      }
      for (int j = 0; j < 5; ++j) {
        bool show = !(BiosMode != 0 && FanDisSegment[j] != 0);
        (this->*f.Section[j].Value)->SetVisible(show);
        (this->*f.Section[j].Bevel)->SetVisible(show);
        if (j < 4) (this->*f.Line[j])->SetVisible(show);
      }
    } else {
      HideColumn(this, f);
    }
  }
}

void TMainForm::HideUnusedFanTableCells() {
  // A chip with table mode 23 has two boundaries and three sections.
  if (FanTableMode != 23) return;
  for (const FanControls& f : kFanControls) {
    for (int j : {2, 3}) {
      (this->*f.Boundary[j].Value)->Hide();
      (this->*f.Boundary[j].Bevel)->Hide();
      (this->*f.Line[j])->Hide();
    }
    for (int j : {3, 4}) {
      (this->*f.Section[j].Value)->Hide();
      (this->*f.Section[j].Bevel)->Hide();
    }
  }
}

namespace {

void SetFanDisplayButton(TMainForm* form, int image, const char* hint) {
  delete FanDisplayGlyph;
  FanDisplayGlyph = new TBitmap;
  form->ImageList->GetBitmap(image, FanDisplayGlyph);
  form->ConvertRpmTypeSpeedButton->SetGlyph(FanDisplayGlyph);
  form->ConvertRpmTypeSpeedButton->SetHint(hint);
}

}  // namespace

void TMainForm::SetRpmModeButton() { SetFanDisplayButton(this, 2, "Change fan display mode to percentage."); }

void TMainForm::SetPercentModeButton() { SetFanDisplayButton(this, 3, "Change fan display mode to rpm."); }
