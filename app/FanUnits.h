// Conversions between the chip's section values, percent, fan counts and RPM.
//
// Every conversion clamps its inputs first, so nothing divides by zero and nothing out of range
// reaches the chip: chip values 0..255, percent 0..100, boundaries 0..127 degrees C, counts 16
// bits. Integer arithmetic, truncating toward zero.
//
// Two units for a section value: the duty unit (255 is 100 %) and the speed unit (a count-like
// value, 0 is 100 % and 255 is 0 %). A fan's unit bit in the fan-mode register picks one.
#pragma once

#include <cstdint>

namespace fanunits {

// Fan counts: the library's "no fan" mark and the largest RPM it reports.
constexpr int kNoFanCount = 1023;
constexpr int kMaxRpm = 9999;

int ClampChipValue(int value);  // 0..255
int ClampPercent(int percent);  // 0..100
int ClampBoundary(int degrees);  // 0..127
int ClampCount(int count);       // 0..65535

// Duty unit: percent = value * 100 / 255; value = percent * 255 / 100.
int DutyToPercent(int value);
int PercentToDuty(int percent);
// Speed unit: percent = 3200 / (value + 32), 0 for 255; value = 32 * (100 - percent) / percent,
// 255 for 0 %.
int SpeedToPercent(int value);
int PercentToSpeed(int percent);
// In the unit a fan's unit bit selects: duty when set, speed when clear.
int ChipToPercent(int value, bool dutyUnit);
int PercentToChip(int percent, bool dutyUnit);

// Fan count to RPM: 1500000 / count, capped at 9999; 0 for a count of 0.
int CountToRpm(int count);
// Whether a stored full-speed count is one a calibration reports: 1..1499, the no-fan mark
// among them. Any other value was never measured, and the chip gets 0 for it.
constexpr bool IsFullSpeedCount(int count) { return count >= 1 && count < 1500; }
// A full-speed count as calibration reports it: 0 RPM for the no-fan mark 1023 and for a count
// never measured.
int MaxCountToRpm(int count);

// Percent of a maximum: maxRpm * percent / 100. Back: rpm / (maxRpm / 100), the fan table's own
// rule, 0 for a maximum below 100 RPM.
int PercentToRpm(int percent, int maxRpm);
int RpmToPercent(int rpm, int maxRpm);

// The fan-mode register's bits of fan 1..3.
constexpr int UnitBit(int fan) { return 0x01 << (2 * (fan - 1)); }
constexpr int ManualBit(int fan) { return 0x02 << (2 * (fan - 1)); }

}  // namespace fanunits
