// The main window's controls per channel, as tables the loaders and the layout walk.
// Member pointers keep the tables checked by the compiler against the form's members.
#pragma once

#include "SharedRecords.h"
#include "UMainForm.h"

// A pointer to a TMainForm member that holds a T*. Applied to a form as form->*member, it yields
// that control, the way the editors use this->*c.Edit.
template <class T>
using Member = T* TMainForm::*;

// One voltage channel: its page-1 reading and its page-2 limit row.
struct VoltageControls {
  // Joined with "_Max" or "_Min", this names the row's two keys in the Voltage_Limit section when
  // the limits are saved.
  const char* Key;  // settings key: VCC3, VIN1 .. VIN8, VSB3, VBAT
  Member<TLabel> Value;
  Member<TBevel> Bevel;
  Member<TLabel> Name;
  // When this label's font colour is clBackground, the row counts as greyed, and a double-click on
  // its limits opens no editor.
  Member<TLabel> ThrName;
  // This label is the working copy of the maximum. FindLimit matches Sender against it or MaxEdit
  // to find the row and mark the limit as the maximum.
  Member<TLabel> MaxValue;
  Member<TBevel> MaxBevel;
  // This edit box stays hidden until a double-click; OpenValueEditor then gives it MaxBevel's
  // left, width and height.
  Member<TEdit> MaxEdit;
  Member<TLabel> MaxCaption;
  // This is found the same way as the maximum, but as the minimum. FindLimit checks minima only
  // for VoltageControls rows, since temperature rows have none.
  Member<TLabel> MinValue;
  Member<TBevel> MinBevel;
  Member<TEdit> MinEdit;
  Member<TLabel> MinCaption;
};

// X is pasted into the limit-row names. For example, X = V1 yields &TMainForm::ThrV1NameLabel,
// &TMainForm::ThrV1MaxEdit and &TMainForm::V1MaxThrLabel, and a name the form lacks fails to
// compile.
#define VELMORA_VOLTAGE_ROW(key, value, bevel, name, X)                                               \
  {                                                                                                   \
    key, &TMainForm::value, &TMainForm::bevel, &TMainForm::name, &TMainForm::Thr##X##NameLabel,       \
        &TMainForm::Thr##X##MaxLabel, &TMainForm::Thr##X##MaxBevel, &TMainForm::Thr##X##MaxEdit,      \
        &TMainForm::X##MaxThrLabel, &TMainForm::Thr##X##MinLabel, &TMainForm::Thr##X##MinBevel,       \
        &TMainForm::Thr##X##MinEdit, &TMainForm::X##MinThrLabel                                       \
  }

// Channel order; VoltageBit(i) is the enable bit of row i.
inline constexpr VoltageControls kVoltageControls[kVoltageCount] = {
    VELMORA_VOLTAGE_ROW("VCC3", NowVCC3Label, Vcc3Bevel, VCC3Label, VCC3),
    VELMORA_VOLTAGE_ROW("VIN1", NowVcoreLabel, VcoreBevel, VcoreLabel, V1),
    VELMORA_VOLTAGE_ROW("VIN2", NowVddLabel, VddBevel, VddLabel, V2),
    VELMORA_VOLTAGE_ROW("VIN3", NowVdd2Label, Vdd2Bevel, Vdd2Label, V3),
    VELMORA_VOLTAGE_ROW("VIN4", NowV4Label, V4Bevel, V4Label, V4),
    VELMORA_VOLTAGE_ROW("VIN5", NowV5Label, V5Bevel, V5Label, V5),
    VELMORA_VOLTAGE_ROW("VIN6", NowV6Label, V6Bevel, V6Label, V6),
    VELMORA_VOLTAGE_ROW("VIN7", NowV7Label, V7Bevel, V7Label, V7),
    VELMORA_VOLTAGE_ROW("VIN8", NowV8Label, V8Bevel, V8Label, V8),
    VELMORA_VOLTAGE_ROW("VSB3", NowVSB3Label, VSB3Bevel, VSB3Label, VSB3),
    VELMORA_VOLTAGE_ROW("VBAT", NowVBATLabel, VBATBevel, VBATLabel, VBAT),
};
#undef VELMORA_VOLTAGE_ROW

// One temperature channel: its page-1 group and its page-3 maximum.
struct TemperatureControls {
  Member<TImage> Ball;
  Member<TBevel> ScaleBevel;
  Member<TLabel> Value;
  Member<TBevel> ValueBevel;
  Member<TLabel> Name;
  // The greyed test for a temperature maximum reads this label's font colour.
  Member<TLabel> Page3Name;
  Member<TLabel> MaxValue;
  Member<TBevel> MaxBevel;
  Member<TEdit> MaxEdit;
  Member<TLabel> MaxCaption;
};

// P pastes into the page-1 names and X into the page-3 names. For example, (1, GPU, CPU) gives
// TempBall1Image, NowGPULabel and GPUBevel beside Page3CPUNameLabel and Thr2CPUMaxEdit.
#define VELMORA_TEMPERATURE_ROW(n, P, X)                                                                  \
  {                                                                                                       \
    &TMainForm::TempBall##n##Image, &TMainForm::P##ScaleBevel, &TMainForm::Now##P##Label,                 \
        &TMainForm::P##Bevel, &TMainForm::P##Label, &TMainForm::Page3##X##NameLabel,                      \
        &TMainForm::Thr2##X##MaxLabel, &TMainForm::Thr2##X##MaxBevel, &TMainForm::Thr2##X##MaxEdit,       \
        &TMainForm::X##MaxThrLabel                                                                        \
  }

// Row k is the maximum saved under the key "Temperature%dThreshold" with k + 1, and the one held
// in Celsius[k].
inline constexpr TemperatureControls kTemperatureControls[3] = {
    VELMORA_TEMPERATURE_ROW(1, GPU, CPU),
    VELMORA_TEMPERATURE_ROW(2, DRAM, DRAM),
    VELMORA_TEMPERATURE_ROW(3, T3, T3),
};
#undef VELMORA_TEMPERATURE_ROW

// One editable cell of a fan table: value label over a bevel, with its hidden editor.
struct FanTableCell {
  // The checks read this caption with StrToInt, and the saves write it to the settings file.
  Member<TLabel> Value;
  Member<TBevel> Bevel;
  // FindFanCell matches Sender against this box as well as the label, so a key press finds the
  // same cell that the double-click opened.
  Member<TEdit> Edit;
};

// One fan: its page-1 group and its page-3 table column.
struct FanControls {
  Member<TLabel> Name;
  Member<TAnimate> Animate;
  Member<TLabel> Speed;
  Member<TBevel> SpeedBevel;
  // When this label is drawn in clBackground, the fan's whole column is greyed, and neither its
  // sections nor its boundaries open an editor.
  Member<TLabel> ColumnName;
  // This and the three degree images use the row's second macro argument, not the fan number. For
  // example, fan 1 takes Page32TempSignLabel and Thr22DegreeCImage.
  Member<TLabel> SignLabel;
  Member<TImage> DegreeSign;
  Member<TImage> DegreeC;
  Member<TImage> DegreeF;
  // Entry k is boundary k + 1. The check requires the boundaries to fall from first to fourth, at
  // least 5 degrees apart.
  FanTableCell Boundary[4];
  // Entry 0 is the fan's full speed. Its edit box refuses every key and closes.
  FanTableCell Section[5];
  Member<TImage> Line[4];  // the separator after sections 1 .. 4
};

// For example, (1, Speed, Second, Section) pastes into Fan1SpeedSecondSectionValueLabel,
// Fan1SpeedSecondSectionValueBevel and Fan1SpeedSecondSectionValueEdit.
#define VELMORA_FAN_CELL(n, kind, ordinal, suffix)                                               \
  {                                                                                              \
    &TMainForm::Fan##n##kind##ordinal##suffix##ValueLabel,                                       \
        &TMainForm::Fan##n##kind##ordinal##suffix##ValueBevel,                                   \
        &TMainForm::Fan##n##kind##ordinal##suffix##ValueEdit                                     \
  }
// This lists the boundary cells First to Fourth, so their array order is boundary order.
#define VELMORA_FAN_BOUNDARIES(n)                                                                \
  {                                                                                              \
    VELMORA_FAN_CELL(n, Temp, First, Saperate), VELMORA_FAN_CELL(n, Temp, Second, Saperate),     \
        VELMORA_FAN_CELL(n, Temp, Third, Saperate), VELMORA_FAN_CELL(n, Temp, Fourth, Saperate)  \
  }
// This lists the section cells First to Fiveth, which matches Section[0] to Section[4] and the
// keys ending 1 to 5.
#define VELMORA_FAN_SECTIONS(n)                                                                    \
  {                                                                                                \
    VELMORA_FAN_CELL(n, Speed, First, Section), VELMORA_FAN_CELL(n, Speed, Second, Section),       \
        VELMORA_FAN_CELL(n, Speed, Third, Section), VELMORA_FAN_CELL(n, Speed, Fourth, Section),   \
        VELMORA_FAN_CELL(n, Speed, Fiveth, Section)                                                \
  }
// l1 to l4 are pasted as tokens, so the leading zero stays. For example, 02 gives
// Thr202HLineImage.
#define VELMORA_FAN_ROW(n, s, l1, l2, l3, l4)                                                           \
  {                                                                                                     \
    &TMainForm::Fan##n##Label, &TMainForm::Fan##n##Animate, &TMainForm::NowFan##n##SpeedLabel,          \
        &TMainForm::NowFan##n##RpmBevel, &TMainForm::Page3Fan##n##NameLabel,                            \
        &TMainForm::Page3##s##TempSignLabel, &TMainForm::Thr2##s##DegreeSignImage,                      \
        &TMainForm::Thr2##s##DegreeCImage, &TMainForm::Thr2##s##DegreeFImage,                           \
        VELMORA_FAN_BOUNDARIES(n), VELMORA_FAN_SECTIONS(n), {                                           \
      &TMainForm::Thr2##l1##HLineImage, &TMainForm::Thr2##l2##HLineImage,                               \
          &TMainForm::Thr2##l3##HLineImage, &TMainForm::Thr2##l4##HLineImage                            \
    }                                                                                                   \
  }

// Row n is fan n + 1. FindFanCell reports fan n + 1, and the editors index back with fan - 1.
inline constexpr FanControls kFanControls[3] = {
    VELMORA_FAN_ROW(1, 2, 02, 03, 04, 05),
    VELMORA_FAN_ROW(2, 3, 07, 08, 09, 10),
    VELMORA_FAN_ROW(3, 4, 12, 13, 14, 15),
};
#undef VELMORA_FAN_ROW
#undef VELMORA_FAN_SECTIONS
#undef VELMORA_FAN_BOUNDARIES
#undef VELMORA_FAN_CELL

// Whether page 3's speed labels can be edited now; drawn yellow exactly then (MainFormEditors.cpp).
bool SpeedLabelsEditable();
