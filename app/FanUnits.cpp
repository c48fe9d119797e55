/*
 * Each conversion clamps its input and then applies one integer formula, so results truncate and a
 * round trip can drift: duty 128 gives 50 %, and 50 % gives back 127.
 */
#include "FanUnits.h"

#include <algorithm>

namespace fanunits {

int ClampChipValue(int value) { return std::clamp(value, 0, 255); }
int ClampPercent(int percent) { return std::clamp(percent, 0, 100); }
int ClampBoundary(int degrees) { return std::clamp(degrees, 0, 127); }
int ClampCount(int count) { return std::clamp(count, 0, 0xFFFF); }

int DutyToPercent(int value) { return ClampChipValue(value) * 100 / 255; }
int PercentToDuty(int percent) { return ClampPercent(percent) * 255 / 100; }

int SpeedToPercent(int value) {
  value = ClampChipValue(value);
  // Value 0 gives 3200 / 32 = 100 %, 32 gives 50 % and 254 gives 11 %; 255 is the stopped fan.
  return value == 255 ? 0 : 3200 / (value + 32);
}

int PercentToSpeed(int percent) {
  percent = ClampPercent(percent);
  // Below 12 % the formula leaves a byte; 254 is the slowest value that still turns the fan
  // (255 would stop it).
  return percent == 0 ? 255 : std::min(32 * (100 - percent) / percent, 254);
}

int ChipToPercent(int value, bool dutyUnit) { return dutyUnit ? DutyToPercent(value) : SpeedToPercent(value); }
int PercentToChip(int percent, bool dutyUnit) { return dutyUnit ? PercentToDuty(percent) : PercentToSpeed(percent); }

int CountToRpm(int count) {
  count = ClampCount(count);
  // Count 1500 gives 1000 RPM; count 100 would give 15000 and is capped at 9999.
  return count == 0 ? 0 : std::min(1500000 / count, kMaxRpm);
}

// Counts 1023 and 1500 both give 0; count 500 gives 3000 RPM.
int MaxCountToRpm(int count) { return count == kNoFanCount || !IsFullSpeedCount(count) ? 0 : CountToRpm(count); }

int PercentToRpm(int percent, int maxRpm) { return ClampPercent(percent) * std::clamp(maxRpm, 0, kMaxRpm) / 100; }

int RpmToPercent(int rpm, int maxRpm) {
  int hundredth = std::clamp(maxRpm, 0, kMaxRpm) / 100;
  // A maximum of 99 RPM gives a hundredth of 0; otherwise 1500 RPM of a 3000 maximum gives 1500 /
  // 30 = 50 %.
  if (hundredth == 0) return 0;
  return ClampPercent(std::clamp(rpm, 0, kMaxRpm) / hundredth);
}

}  // namespace fanunits
