// In-place editors of the main window: the fan tables and the temperature maxima on page 3, the
// voltage limits on page 2. A double-click lays a hidden edit box over the value's bevel; Enter
// checks and commits, Escape closes. The labels are the working copy the commits write from.
//
// One member serves each editor kind; it finds its cell from Sender in the channel tables.
#include <cstdint>
#include <optional>

#include "Binding.h"
#include "FanUnits.h"
#include "MainFormChannels.h"
#include "USetingDialogform.h"

namespace {

const char kEnter = '\r';
const char kEscape = '\x1B';

// Edit-box tags: page 2 holds 1..22, page 3 holds 31..51.
bool OnPage2(int tag) { return tag > 0 && tag < 23; }
bool OnPage3(int tag) { return tag > 30 && tag < 52; }


// A cell of a fan table found from its label or its edit box.
struct FanCellRef {
  int fan;    // 1..3
  int index;  // 1..5 for a section, 1..4 for a boundary
  const FanTableCell* cell;
};

template <size_t N>
std::optional<FanCellRef> FindFanCell(TMainForm* f, TObject* sender, const FanTableCell (FanControls::*cells)[N]) {
  for (int n = 0; n < 3; ++n)
    for (size_t k = 0; k < N; ++k) {
      const FanTableCell& c = (kFanControls[n].*cells)[k];
      if (sender == f->*c.Value || sender == f->*c.Edit) return FanCellRef{n + 1, static_cast<int>(k) + 1, &c};
    }
  return std::nullopt;
}

// A limit found from its label or edit box: its row and whether it is the maximum.
template <class Row, size_t N>
std::optional<std::pair<int, bool>> FindLimit(TMainForm* f, TObject* sender, const Row (&rows)[N]) {
  for (size_t i = 0; i < N; ++i) {
    const Row& r = rows[i];
    if (sender == f->*r.MaxValue || sender == f->*r.MaxEdit) return std::make_pair(static_cast<int>(i), true);
    if constexpr (std::is_same<Row, VoltageControls>::value) {
      if (sender == f->*r.MinValue || sender == f->*r.MinEdit) return std::make_pair(static_cast<int>(i), false);
    }
  }
  return std::nullopt;
}

bool Greyed(TLabel* name) { return name->Font()->Color() == clBackground; }

int32_t Saturate(int64_t v) {
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}

// The RPM that shows as at least `percent` of `maxRpm` again (rounded up), in 64 bits.
int32_t PercentToTableRpm(int percent, int maxRpm) {
  const int64_t scaled = int64_t{percent} * maxRpm;
  return Saturate(scaled / 100 + (scaled % 100 > 0 ? 1 : 0));
}

// The keys of a fan-table edit box once the cell allows editing at all.
template <class Check, class Commit>
void FanTableKey(TEdit* edit, TLabel* label, char& Key, Check check, Commit commit) {
  if (BiosMode != 0) {
    ShowMessage("Bios Mode!! Can't Change value!!");
    Key = 0;
    edit->Hide();
    return;
  }
  if (Key == kEnter) {
    // Text that is no integer raises the conversion error; the box stays open.
    if (!check(StrToInt(edit->Text()))) {
      edit->Hide();
      return;
    }
    label->SetCaption(edit->Text());
    commit();
    Key = 0;
  }
  if (Key == kEscape) {
    edit->Hide();
    Key = 0;
  }
}

}  // namespace

// ---- Shared by every editor

void TMainForm::OpenValueEditor(TEdit* edit, TBevel* bevel, TLabel* label) {
  edit->SetBounds(bevel->Left(), edit->Top(), bevel->Width(), bevel->Height());
  edit->Show();
  edit->SetText(label->Caption());
  edit->SetFocus();
}

namespace {

// Hides the main window's edit boxes whose tag marks them as one page's.
void HideEdits(bool (*onPage)(int tag)) {
  for (int i = 0; i < MainForm->ComponentCount(); ++i) {
    TComponent* c = MainForm->Components(i);
    if (c->ClassName() == "TEdit" && onPage(c->Tag())) static_cast<TControl*>(c)->Hide();
  }
}

}  // namespace

void TMainForm::HidePage3Edits() { HideEdits(OnPage3); }
void TMainForm::HidePage2Edits() { HideEdits(OnPage2); }

void TMainForm::Page2ImageClick(TObject* /*Sender*/) { HidePage2Edits(); }
void TMainForm::Page3ImageClick(TObject* /*Sender*/) { HidePage3Edits(); }

// ---- Fan tables (page 3)

// A table held in RPM is edited in either unit; a percent table only in percent, which the
// RPM/percent button (shown for that table) switches to. ResetTempColor draws the same rule.
bool SpeedLabelsEditable() { return PercentageFunction != 0 || NowSetting.FanDisplayPercent == 1; }

void TMainForm::FanSpeedLabelDblClick(TObject* Sender) {
  auto ref = FindFanCell(this, Sender, &FanControls::Section);
  if (!ref || !SpeedLabelsEditable()) return;
  if (Greyed(this->*kFanControls[ref->fan - 1].ColumnName)) return;
  HidePage3Edits();
  OpenValueEditor(this->*ref->cell->Edit, this->*ref->cell->Bevel, this->*ref->cell->Value);
}

void TMainForm::FanBoundaryLabelDblClick(TObject* Sender) {
  auto ref = FindFanCell(this, Sender, &FanControls::Boundary);
  if (!ref || Greyed(this->*kFanControls[ref->fan - 1].ColumnName)) return;
  // Boundaries are typed in degrees C.
  if (NowSetting.TempUnit == 2) ConvertDegreeSpeedButtonClick(Sender);
  HidePage3Edits();
  OpenValueEditor(this->*ref->cell->Edit, this->*ref->cell->Bevel, this->*ref->cell->Value);
}

void TMainForm::FanSpeedEditKeyPress(TObject* Sender, char& Key) {
  auto ref = FindFanCell(this, Sender, &FanControls::Section);
  if (!ref) return;
  TEdit* edit = this->*ref->cell->Edit;
  if (ref->index == 1) {
    // The first section is the fan's full speed.
    ShowMessage("Can't Change value!!");
    edit->Hide();
    Key = 0;
    return;
  }
  FanTableKey(
      edit, this->*ref->cell->Value, Key, [&](int v) { return CheckFanSpeedSection(ref->fan, v, ref->index); },
      [&] { SaveFanSpeedSections(ref->fan); });
}

void TMainForm::FanBoundaryEditKeyPress(TObject* Sender, char& Key) {
  auto ref = FindFanCell(this, Sender, &FanControls::Boundary);
  if (!ref) return;
  FanTableKey(
      this->*ref->cell->Edit, this->*ref->cell->Value, Key,
      [&](int v) { return CheckFanTempThreshold(ref->fan, v, ref->index); }, [&] { SaveFanTempThresholds(ref->fan); });
}

bool TMainForm::CheckFan1SpeedSection(int value, int section) { return CheckFanSpeedSection(1, value, section); }
bool TMainForm::CheckFan2SpeedSection(int value, int section) { return CheckFanSpeedSection(2, value, section); }
bool TMainForm::CheckFan3SpeedSection(int value, int section) { return CheckFanSpeedSection(3, value, section); }
bool TMainForm::CheckFan1TempThreshold(int value, int boundary) { return CheckFanTempThreshold(1, value, boundary); }
bool TMainForm::CheckFan2TempThreshold(int value, int boundary) { return CheckFanTempThreshold(2, value, boundary); }
bool TMainForm::CheckFan3TempThreshold(int value, int boundary) { return CheckFanTempThreshold(3, value, boundary); }
void TMainForm::SaveFan1SpeedSections() { SaveFanSpeedSections(1); }
void TMainForm::SaveFan2SpeedSections() { SaveFanSpeedSections(2); }
void TMainForm::SaveFan3SpeedSections() { SaveFanSpeedSections(3); }
void TMainForm::SaveFan1TempThresholds() { SaveFanTempThresholds(1); }
void TMainForm::SaveFan2TempThresholds() { SaveFanTempThresholds(2); }
void TMainForm::SaveFan3TempThresholds() { SaveFanTempThresholds(3); }

// Sections fall from first to fifth, each more than the gap from its neighbours: 300 between RPM
// labels, 5 between percent labels. Compared in 64 bits, so no neighbour near the integer limits
// lets a value through. The edited label's own old value is not used.
bool TMainForm::CheckFanSpeedSection(int fan, int value, int section) {
  const FanControls& c = kFanControls[fan - 1];
  const int64_t gap = NowSetting.FanDisplayPercent == 0 ? 300 : 5;
  int64_t s[6] = {};
  for (int k = 1; k <= 5; ++k) s[k] = StrToInt((this->*c.Section[k - 1].Value)->Caption());
  const int64_t v = value;
  bool ok = false;
  switch (section) {
    case 2: ok = s[3] + gap < v && v < s[1] - gap; break;
    case 3: ok = (FanTableMode == 23 ? 0 <= v : s[4] + gap < v) && v < s[2] - gap; break;
    case 4: ok = s[5] + gap < v && v < s[3] - gap; break;
    case 5: ok = 0 <= v && v < s[4] - gap; break;
  }
  if (!ok) ShowMessage("Invalid value!!");
  return ok;
}

// Boundaries fall from first to fourth, at least 5 degrees apart; the first up to 100 C (212 F).
bool TMainForm::CheckFanTempThreshold(int fan, int value, int boundary) {
  const FanControls& c = kFanControls[fan - 1];
  const int64_t ceiling = NowSetting.TempUnit == 1 ? 100 : 212;
  int64_t b[5] = {};
  for (int k = 1; k <= 4; ++k) b[k] = StrToInt((this->*c.Boundary[k - 1].Value)->Caption());
  const int64_t v = value;
  bool ok = false;
  switch (boundary) {
    case 1: ok = b[2] + 4 < v && v <= ceiling; break;
    case 2: ok = (FanTableMode == 23 ? 0 <= v : b[3] + 4 < v) && v < b[1] - 4; break;
    case 3: ok = b[4] + 4 < v && v < b[2] - 4; break;
    case 4: ok = 0 <= v && v < b[3] - 4; break;
  }
  if (!ok) ShowMessage("Invalid value!!");
  return ok;
}

void TMainForm::SaveFanSpeedSections(int fan) {
  const FanControls& c = kFanControls[fan - 1];
  const String section = FanTableSection(fan);
  auto label = [&](int k) { return (this->*c.Section[k].Value)->Caption(); };
  bool stored = false;

  if (!SpeedLabelsEditable()) {
    // The display unit changed while the editor was open: the labels are no longer the kind of
    // number the table holds. The reload below brings them back.
  } else if (PercentageFunction != 0) {
    const int maxRpm = MaxFanRpm[fan - 1];
    if (maxRpm <= 0) {
      ShowMessage("No maximum speed measured for this fan: run Fan Detect before changing its RPM table!!");
    } else {
      // The table holds RPM. Shown in percent, a section whose percent was changed takes the RPM
      // of its new percent; the others keep the RPM they hold, unrounded.
      const _FAN_SPEED& held = DefaultSetting.Channel[fan - 1].Fan;
      String rpm[5];
      for (int k = 0; k < 5; ++k) {
        if (NowSetting.FanDisplayPercent == 0) rpm[k] = label(k);
        else if (StrToInt(label(k)) == held.CurvePercent[k]) rpm[k] = IntToStr(held.CurveRpm[k]);
        else rpm[k] = IntToStr(PercentToTableRpm(StrToInt(label(k)), maxRpm));
      }
      TSettingsFile ini;
      for (int k = 0; k < 5; ++k) ini.WriteText(section, Format("FanSpeedRPM%d", k + 1), rpm[k]);
      int percent[5];
      for (int k = 0; k < 5; ++k) percent[k] = Saturate(int64_t{StrToInt(rpm[k])} * 100 / maxRpm);
      if (percent[0] > 100) percent[0] = 100;
      for (int k = 0; k < 5; ++k) ini.WriteInt(section, Format("FanSpeedPercentage%d", k + 1), percent[k]);
      const bool dutyUnit = (ini.Int(kSpecial, "UserBiosMode_0x96", 0) & fanunits::UnitBit(fan)) != 0;
      for (int k = 0; k < 5; ++k)
        ini.WriteInt(section, Format("UserFanSpeed%d", k + 1), fanunits::PercentToChip(percent[k], dutyUnit));
      stored = true;
    }
  } else {
    TSettingsFile ini;
    for (int k = 0; k < 5; ++k) ini.WriteText(section, Format("FanSpeedPercentage%d", k + 1), label(k));
    stored = true;
  }

  LoadFanSettings();
  if (stored && Smart->Checked()) TSettingDialogForm::SendFanSpeedSectionValues();
  for (const FanTableCell& cell : c.Section) (this->*cell.Edit)->Hide();
}

void TMainForm::SaveFanTempThresholds(int fan) {
  const FanControls& c = kFanControls[fan - 1];
  // The keys hold degrees C; labels in F would store the wrong numbers. Switching the unit
  // closes the editor, so this only guards against a commit that raced it.
  const bool stored = NowSetting.TempUnit == 1;
  if (stored) {
    TSettingsFile ini;
    const String section = FanTableSection(fan);
    for (const char* key : {"TemperatureThr%d", "UserTemperatureThr%d"})
      for (int k = 0; k < 4; ++k) ini.WriteText(section, Format(key, k + 1), (this->*c.Boundary[k].Value)->Caption());
  }
  LoadFanTempThresholds();
  if (stored && Smart->Checked()) TSettingDialogForm::SendFanTempThresholds();
  for (const FanTableCell& cell : c.Boundary) (this->*cell.Edit)->Hide();
}

// ---- Temperature maxima (page 3) and voltage limits (page 2)

void TMainForm::TemperatureMaxLabelDblClick(TObject* Sender) {
  auto ref = FindLimit(this, Sender, kTemperatureControls);
  if (!ref) return;
  const TemperatureControls& c = kTemperatureControls[ref->first];
  if (Greyed(this->*c.Page3Name)) return;
  HidePage3Edits();
  OpenValueEditor(this->*c.MaxEdit, this->*c.MaxBevel, this->*c.MaxValue);
}

void TMainForm::VoltageLimitLabelDblClick(TObject* Sender) {
  auto ref = FindLimit(this, Sender, kVoltageControls);
  if (!ref) return;
  const VoltageControls& c = kVoltageControls[ref->first];
  if (Greyed(this->*c.ThrName)) return;
  HidePage2Edits();
  if (ref->second) OpenValueEditor(this->*c.MaxEdit, this->*c.MaxBevel, this->*c.MaxValue);
  else OpenValueEditor(this->*c.MinEdit, this->*c.MinBevel, this->*c.MinValue);
}

namespace {

// The keys of a limit edit box. `readable` says whether the limit's reader can read the text
// back; text it cannot read is refused before anything changes.
template <class Readable, class Commit>
void LimitKey(TEdit* edit, TLabel* label, char& Key, Readable readable, Commit commit) {
  if (Key == kEnter) {
    if (!readable(edit->Text())) {
      ShowMessage("Invalid value!!");
      Key = 0;
      return;
    }
    label->SetCaption(edit->Text());
    MainForm->ClearMessageList();  // alarms are announced afresh against the new limits
    commit(label);
    Key = 0;
  }
  if (Key == kEscape) {
    edit->Hide();
    Key = 0;
  }
}

}  // namespace

namespace {

// Degrees C that can be shown in F (C x 9 within 32 bits), so a limit never wraps in either unit.
bool ShowableInFahrenheit(int64_t c) { return c * 9 >= INT32_MIN && c * 9 <= INT32_MAX; }

// A maximum typed in degrees F, in the degrees C the key holds. Computed in 64 bits; none when
// the text is no integer or the degrees C could not be shown in F again.
std::optional<int> FahrenheitLimit(const String& text) {
  int f;
  if (!TryStrToInt(text, f)) return std::nullopt;
  const int64_t c = (int64_t{f} - 32) * 5 / 9;
  if (!ShowableInFahrenheit(c)) return std::nullopt;
  return static_cast<int>(c);
}

}  // namespace

void TMainForm::TemperatureMaxEditKeyPress(TObject* Sender, char& Key) {
  auto ref = FindLimit(this, Sender, kTemperatureControls);
  if (!ref) return;
  const TemperatureControls& c = kTemperatureControls[ref->first];
  LimitKey(
      this->*c.MaxEdit, this->*c.MaxValue, Key,
      [](const String& text) {
        int v;
        if (NowSetting.TempUnit == 2) return FahrenheitLimit(text).has_value();
        return TryStrToInt(text, v) && ShowableInFahrenheit(v);
      },
      [this](TLabel* edited) { SaveTemperatureThresholds(edited); });
}

void TMainForm::VoltageLimitEditKeyPress(TObject* Sender, char& Key) {
  auto ref = FindLimit(this, Sender, kVoltageControls);
  if (!ref) return;
  const VoltageControls& c = kVoltageControls[ref->first];
  LimitKey(
      ref->second ? this->*c.MaxEdit : this->*c.MinEdit, ref->second ? this->*c.MaxValue : this->*c.MinValue, Key,
      [](const String& text) {
        double v;
        return TryReadDecimal(text, v);
      },
      [this](TLabel* edited) { SaveVoltageLimits(edited); });
}

// The edited maximum is stored as typed in C, or converted from F; the other two keep the
// degrees C they hold, so a round trip through F loses nothing.
void TMainForm::SaveTemperatureThresholds(TLabel* edited) {
  TSettingsFile ini;
  for (int k = 0; k < 3; ++k) {
    TLabel* label = this->*kTemperatureControls[k].MaxValue;
    const String key = Format("Temperature%dThreshold", k + 1);
    if (label != edited) {
      const String held = IntToStr(DefaultSetting.Channel[0].Temp.Celsius[k]);
      ini.WriteText("Temperature", key, ini.Text("Temperature", key, held));
      continue;
    }
    if (NowSetting.TempUnit != 2) ini.WriteText("Temperature", key, label->Caption());
    else if (auto celsius = FahrenheitLimit(label->Caption())) ini.WriteInt("Temperature", key, *celsius);
  }
  LoadTemperatureThresholds(ini);
  for (const TemperatureControls& c : kTemperatureControls) (this->*c.MaxEdit)->Hide();
}

// All 22 keys are written; the edited one from its label, the others with the text they hold, so
// none is rounded to what its label shows.
void TMainForm::SaveVoltageLimits(TLabel* edited) {
  {
    TSettingsFile ini;
    for (const VoltageControls& c : kVoltageControls)
      for (bool max : {true, false}) {
        TLabel* label = this->*(max ? c.MaxValue : c.MinValue);
        const String key = String(c.Key) + (max ? "_Max" : "_Min");
        ini.WriteText("Voltage_Limit", key,
                      label == edited ? label->Caption() : ini.Text("Voltage_Limit", key, label->Caption()));
      }
  }
  LoadVoltageSettings();
  HidePage2Edits();
}
