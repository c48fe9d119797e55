// Conversions between chip values, percent, fan counts and RPM: the worked values, both ends of
// each range, and inputs out of range that must neither divide by zero nor leave a byte.
#include <gtest/gtest.h>

#include "FanUnits.h"

namespace {

using namespace fanunits;

struct ChipCase {
  int value;
  bool duty;
  int percent;  // ChipToPercent(value, duty)
};

TEST(FanUnitsTest, ChipValueToPercentInBothUnits) {
  const ChipCase cases[] = {
      {255, true, 100}, {204, true, 80}, {153, true, 60}, {128, true, 50}, {0, true, 0},
      {0, false, 100},  {8, false, 80},  {14, false, 69}, {21, false, 60}, {32, false, 50},
      {254, false, 11}, {255, false, 0},
      // Out of range: clamped to 0..255 first, so -32 never reaches the divisor.
      {-32, false, 100}, {-1, true, 0}, {300, true, 100}, {300, false, 0},
  };
  for (const ChipCase& c : cases)
    EXPECT_EQ(ChipToPercent(c.value, c.duty), c.percent) << c.value << (c.duty ? " duty" : " speed");
}

struct PercentCase {
  int percent;
  bool duty;
  int value;  // PercentToChip(percent, duty)
};

TEST(FanUnitsTest, PercentToChipValueInBothUnits) {
  const PercentCase cases[] = {
      {100, true, 255}, {80, true, 204}, {60, true, 153}, {0, true, 0},
      {100, false, 0},  {50, false, 32}, {25, false, 96}, {12, false, 234}, {0, false, 255},
      // Out of range percent is clamped; a tiny percent still turns the fan rather than stop it.
      {150, true, 255}, {-5, true, 0}, {150, false, 0}, {-5, false, 255}, {1, false, 254}, {11, false, 254},
  };
  for (const PercentCase& c : cases)
    EXPECT_EQ(PercentToChip(c.percent, c.duty), c.value) << c.percent << (c.duty ? " duty" : " speed");
}

TEST(FanUnitsTest, CountsToRpmAreCappedAndNeverDivideByZero) {
  const struct {
    int count, rpm, maxRpm;  // CountToRpm, MaxCountToRpm
  } cases[] = {
      {0, 0, 0}, {1023, 1466, 0}, {500, 3000, 3000}, {250, 6000, 6000}, {100, 9999, 9999},
      {1, 9999, 9999}, {-7, 0, 0}, {0x10000 + 500, 22, 0}, {0xFFFF, 22, 0},
      // A full-speed count is one a calibration stores, 1..1499; any other was never measured.
      {1499, 1000, 1000}, {1500, 1000, 0}, {4095, 366, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CountToRpm(c.count), c.rpm) << c.count;
    EXPECT_EQ(MaxCountToRpm(c.count), c.maxRpm) << c.count;
  }
}

TEST(FanUnitsTest, PercentOfMaximumBothWays) {
  EXPECT_EQ(PercentToRpm(85, 3000), 2550);
  EXPECT_EQ(PercentToRpm(150, 3000), 3000);
  EXPECT_EQ(PercentToRpm(50, 0), 0);
  EXPECT_EQ(RpmToPercent(1500, 3000), 50);
  EXPECT_EQ(RpmToPercent(6000, 3000), 100);
  EXPECT_EQ(RpmToPercent(2500, 4000), 62);
  EXPECT_EQ(RpmToPercent(2500, 4050), 62);  // by hundredths of the maximum, not 61
  EXPECT_EQ(RpmToPercent(1500, 0), 0);
  EXPECT_EQ(RpmToPercent(50, 99), 0);
  EXPECT_EQ(RpmToPercent(-10, 3000), 0);
}

TEST(FanUnitsTest, ClampsAndFanModeBits) {
  EXPECT_EQ(ClampBoundary(-5), 0);
  EXPECT_EQ(ClampBoundary(200), 127);
  EXPECT_EQ(ClampBoundary(60), 60);
  EXPECT_EQ(UnitBit(1) | UnitBit(2) | UnitBit(3), 0x15);
  EXPECT_EQ(ManualBit(1) | ManualBit(2) | ManualBit(3), 0x2A);
}

}  // namespace
