// The fan-control exports: exact register writes in order, traces, fan numbers out of
// range, both units and table modes, and a failed access in every position.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Exports.h"
#include "Harness.h"

using hwtest::Harness;
using Lines = std::vector<std::string>;

namespace {

constexpr uint8_t kFanMode = 0x96, kDutyRate = 0x95, kFanType = 0x90, kCaseEvent = 0x41, kCaseStatus = 0x42;

class FanControl : public Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    UseLayout(simchip::kDefaultChip);
  }
  // Sets the fan-mode register and forgets the access.
  void Arrange(uint8_t reg, uint8_t value) {
    chip().SetHwmRegister(reg, value);
    ClearRecords();
  }
};

TEST_F(FanControl, SpeedModeSetsTheFansFieldAndManualModeFollowsTheMapsWay) {
  struct Row {
    int fan, mode;
    uint8_t way, before;
    int after;  // -1: no write
  };
  const Row rows[] = {
      {2, 3, 3, 0x00, 0x0C}, {1, 0, 3, 0xFF, 0xFC}, {3, 1, 3, 0xFF, 0xDF}, {5, 1, 3, 0x00, 0x40},
      {0, 3, 3, 0x00, 0xC0}, {1, 2, 3, 0x00, -1},   {1, 7, 3, 0x00, -1},   {1, -1, 3, 0x00, -1},
      {1, 4, 2, 0xFF, 0xFE}, {2, 4, 2, 0x00, 0x08}, {1, 4, 3, 0x00, 0x03}, {3, 4, 3, 0x00, 0x30},
      {1, 4, 0, 0xFF, 0xFC}, {2, 4, 1, 0xFF, 0xF3},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "fan " << r.fan << " mode " << r.mode << " way " << int(r.way));
    IOData.mManualModeWay = r.way;
    Arrange(kFanMode, r.before);
    EXPECT_EQ(SetLPCFanSpeedMode(r.fan, r.mode), 1);
    Lines expected = {"r 96"};
    char write[16];
    snprintf(write, sizeof write, "w 96=%02x", r.after);
    if (r.after >= 0) expected.push_back(write);
    EXPECT_EQ(RegisterLog(), expected);
    char trace[64];
    snprintf(trace, sizeof trace, "SetLPCFanSpeedMode Group= %x FanMode= %x ", r.fan, r.mode);
    EXPECT_EQ(StepTraces(), Lines{trace});
  }
}

TEST_F(FanControl, StopModeKeepsTheUnitAndStopsThroughDutyOrCount) {
  Arrange(kFanMode, 0x15);  // all fans duty unit
  EXPECT_EQ(EnableStopRPMModeCount(1), 1);
  EXPECT_EQ(RegisterLog(), (Lines{"r 96", "w 96=17", "w a3=00"}));
  Arrange(kFanMode, 0x00);  // speed unit
  EXPECT_EQ(EnableStopRPMModeCount(3), 1);
  EXPECT_EQ(RegisterLog(), (Lines{"r 96", "w 96=20", "w c2=ff", "w c3=ff"}));
  Arrange(kFanMode, 0xFF);
  EXPECT_EQ(DisableStopRPMModeCount(2), 1);
  EXPECT_EQ(RegisterLog(), (Lines{"r 96", "w 96=f7"}));
  for (int fan : {0, 4}) {
    Arrange(kFanMode, 0x00);
    EXPECT_EQ(EnableStopRPMModeCount(fan), 1);
    EXPECT_EQ(DisableStopRPMModeCount(fan), 1);
    EXPECT_EQ(RegisterLog(), (Lines{"r 96", "r 96"}));
  }
}

TEST_F(FanControl, ExpectedValueAndFullSpeedWriteTheirPairsInTheirOwnOrder) {
  EXPECT_EQ(SetLPCFanExpectSpeed(2, 0x12345), 1);
  EXPECT_EQ(SetLPCMaxFanSpeed(1, 0), 1);  // 0 stands for no fan: 0x03FF
  EXPECT_EQ(SetLPCMaxFanSpeed(3, 0x1F4), 1);
  EXPECT_EQ(RegisterWrites(), (Lines{"w b2=23", "w b3=45", "w a5=ff", "w a4=03", "w c5=f4", "w c4=01"}));
  // A count no calibration stores is no fan's full speed either.
  for (int count : {1500, 4095, 65535, -1, 0x10100}) {
    ClearRecords();
    EXPECT_EQ(SetLPCMaxFanSpeed(2, count), 1);
    EXPECT_EQ(RegisterWrites(), (Lines{"w b5=ff", "w b4=03"})) << count;
  }
  ClearRecords();
  EXPECT_EQ(SetLPCFanExpectSpeed(4, 1), 1);
  EXPECT_EQ(SetLPCMaxFanSpeed(0, 1), 1);
  EXPECT_TRUE(PortLog().empty());
}

TEST_F(FanControl, FullSpeedWritesFullDutyOrTheFullSpeedCountByTheMapsWay) {
  chip().SetHwmRegister(0xB4, 0x01);
  chip().SetHwmRegister(0xB5, 0xF4);
  struct Row {
    uint8_t way;
    Lines writes;
  };
  const Row rows[] = {{3, {"w b2=00", "w b3=ff"}}, {0, {"w b2=00", "w b3=ff"}}, {2, {"w b2=01", "w b3=f4"}}};
  for (const Row& r : rows) {
    IOData.mManualModeWay = r.way;
    ClearRecords();
    EXPECT_EQ(SetLPCFanSpeed(2), 1);
    EXPECT_EQ(RegisterLog(), (Lines{"r b4", "r b5", r.writes[0], r.writes[1]}));
    EXPECT_EQ(StepTraces(), (Lines{"SetLPCFanSpeed Group= 2 fanFullSpeed= 1f4", "SetLPCFanSpeed2 MSB= b2 LSB= b3"}));
  }
  // A failed full-speed read ends the call: an expected value of 0 would be the slowest count.
  IOData.mManualModeWay = 2;
  ClearRecords();
  chip().FailRequest(4);
  EXPECT_EQ(SetLPCFanSpeed(2), 0);
  EXPECT_TRUE(RegisterWrites().empty());
  EXPECT_TRUE(StepTraces().empty());
  ClearRecords();
  EXPECT_EQ(SetLPCFanSpeed(4), 1);
  EXPECT_EQ(StepTraces(), Lines{"SetLPCFanSpeed Group= 4 fanFullSpeed= 0"});
  EXPECT_TRUE(PortLog().empty());
}

// "Smart off" as the program sends it, mode 4 and then the library's full speed, on every map
// the library ships (read in place from the shipped IOSetting.ini): each fan ends in manual mode
// at full duty in the duty unit, or in the speed unit at its own full-speed count when it has a
// measured one and at count 0 otherwise, whatever its table or the stop-RPM step left, and the
// simulated fans turn within 5 % of their full speed. The full-speed counts: measured at this
// start, the program's stored ones given at start, or any other value left in the chip; a count
// no calibration stores (0, 1500 and up) is a fan never measured.
TEST_F(Harness, SmartOffRunsEveryFanAtFullSpeedOnEveryShippedMap) {
  const std::string assets = VELMORA_SHIPPED_ASSETS;
  char names[1024] = {};
  GetPrivateProfileSectionNamesA(names, sizeof names, (assets + "\\IOSetting\\IOSetting.ini").c_str());
  std::vector<uint16_t> chips;
  for (const char* n = names; *n; n += strlen(n) + 1) chips.push_back(static_cast<uint16_t>(strtoul(n, nullptr, 16)));
  ASSERT_EQ(chips.size(), 5u);
  constexpr int kMeasured = -1, kOwn = -2;  // calibrated at this start; each fan's own count stored
  struct Counts {
    int count;     // for every fan, or kMeasured, kOwn
    bool given;    // through SetLPCMaxFanSpeed, as the program's start does; else left in the chip
  };
  std::vector<Counts> countsList = {{kMeasured, false}, {kOwn, true}};
  for (int c : {0, 1, 1023, 1499, 1500, 4095, 65535}) {
    countsList.push_back({c, true});
    countsList.push_back({c, false});
  }
  struct Before {
    uint8_t mode;        // the fan-mode register
    uint16_t expected;   // each fan's expected pair
  };
  const Before befores[] = {{0x00, 0x0000}, {0x15, 0x0000}, {0x2A, 0xFFFF}, {0x3F, 0x0000}};
  for (uint16_t id : chips) {
    for (const Counts& counts : countsList) {
      // The fans as the stored count found them: a measured count is the fan's own full speed.
      uint16_t fullRpm[kFanCount] = {3000, 2250, 2930};
      if (counts.count > 0 && counts.count != 1023 && regmap::IsFullSpeedCount(counts.count)) {
        for (uint16_t& rpm : fullRpm) rpm = static_cast<uint16_t>(std::min(3000, 1500000 / counts.count));
      }
      for (const Before& b : befores) {
        SCOPED_TRACE(testing::Message() << "chip " << std::hex << id << " mode " << int(b.mode) << std::dec
                                        << " count " << counts.count << (counts.given ? " given" : " left"));
        simchip::Scenario s = simchip::DefaultScenario(id);
        std::copy(fullRpm, fullRpm + kFanCount, s.fanRpm);
        UseChip(s);
        hwlib::SetLibraryFolder(assets.c_str());
        ProbeChip();
        ASSERT_EQ(IOData.mIC_ID, id);
        if (counts.count == kMeasured) {
          uint16_t c[kFanCount];
          ASSERT_EQ(ResetFanMaxCount(&c[0], &c[1], &c[2]), 1);
        } else {
          for (int fan = 1; fan <= kFanCount; ++fan) {
            const int count = counts.count == kOwn ? 1500000 / fullRpm[fan - 1] : counts.count;
            if (counts.given) {
              ASSERT_EQ(SetLPCMaxFanSpeed(fan, count), 1);
            } else {
              chip().SetHwmRegister(IOData.mFan[fan - 1].FullSpeed_MSB, static_cast<uint8_t>(count >> 8));
              chip().SetHwmRegister(IOData.mFan[fan - 1].FullSpeed_LSB, static_cast<uint8_t>(count));
            }
          }
        }
        chip().SetHwmRegister(IOData.mFanSpeedMode, b.mode);
        for (const FanRegisters& f : IOData.mFan) {
          chip().SetHwmRegister(f.ExpectSPD_MSB, static_cast<uint8_t>(b.expected >> 8));
          chip().SetHwmRegister(f.ExpectSPD_LSB, static_cast<uint8_t>(b.expected));
        }

        for (int fan = 1; fan <= kFanCount; ++fan) {
          ASSERT_EQ(SetLPCFanSpeedMode(fan, 4), 1);
          ASSERT_EQ(SetLPCFanSpeed(fan), 1);
        }

        for (int fan = 1; fan <= kFanCount; ++fan) {
          const FanRegisters& f = IOData.mFan[fan - 1];
          const uint8_t field = (chip().HwmRegister(IOData.mFanSpeedMode) >> regmap::FanFieldShift(fan)) & 0x03;
          const uint16_t expected = static_cast<uint16_t>(chip().HwmRegister(f.ExpectSPD_MSB) << 8 |
                                                          chip().HwmRegister(f.ExpectSPD_LSB));
          const uint16_t full = static_cast<uint16_t>(chip().HwmRegister(f.FullSpeed_MSB) << 8 |
                                                      chip().HwmRegister(f.FullSpeed_LSB));
          const bool measured = full != 1023 && full >= 1 && full <= 1499;
          EXPECT_TRUE(field & regmap::kManualBit) << "fan " << fan;
          if (field & regmap::kUnitBit) {
            EXPECT_EQ(expected & 0xFF, 0xFF) << "fan " << fan << ": not full duty";
          } else if (!measured) {
            EXPECT_EQ(expected, 0) << "fan " << fan << ": not the fastest count";
          } else {
            EXPECT_EQ(expected, full) << "fan " << fan << ": not the full-speed count";
          }
        }
        sleeper_.nowMs += 20000;
        chip().Tick(sleeper_.nowMs);
        for (int fan = 1; fan <= kFanCount; ++fan)
          EXPECT_GE(chip().FanRpm(fan), fullRpm[fan - 1] * 95 / 100) << "fan " << fan;
      }
    }
  }
}

TEST_F(FanControl, DutyCycleSetsTheFansCodeOnlyForTheFourRates) {
  struct Row {
    int fan;
    float rate;
    uint8_t before, after;
  };
  const Row rows[] = {{2, 10.0f, 0xFF, 0xFB}, {1, 1.0f, 0x00, 0x03}, {3, 2.5f, 0xFF, 0xCF},
                      {1, 5.0f, 0x00, 0x01},  {2, 20.0f, 0x00, 0x0C}, {1, 0.0f, 0x00, 0x03}};
  for (const Row& r : rows) {
    Arrange(kDutyRate, r.before);
    EXPECT_EQ(SetLPCDutyCycle(r.fan, r.rate), 1);
    char write[16];
    snprintf(write, sizeof write, "w 95=%02x", r.after);
    EXPECT_EQ(RegisterLog(), (Lines{"r 95", write})) << r.fan << " " << r.rate;
  }
  Arrange(kDutyRate, 0);
  EXPECT_EQ(SetLPCDutyCycle(4, 20.0f), 1);
  EXPECT_EQ(RegisterLog(), Lines{"r 95"});
}

TEST_F(FanControl, SectionPercentagesInBothUnitsAndBothTableModes) {
  struct Row {
    uint8_t fanMode;  // fan 1's unit
    uint8_t tableMode;
    int p[5];
    Lines writes;
  };
  const Row rows[] = {
      {0x01, 45, {100, 80, 60, 0, 150}, {"w aa=ff", "w ab=cc", "w ac=99", "w ad=00", "w ae=ff"}},
      {0x00, 45, {100, 50, 25, 12, 0}, {"w aa=00", "w ab=20", "w ac=60", "w ad=ea", "w ae=ff"}},
      // 1 to 11 % would not fit a byte: the slowest running value, never a wrapped fast one.
      {0x00, 45, {11, 5, 1, -3, 101}, {"w aa=fe", "w ab=fe", "w ac=fe", "w ad=ff", "w ae=00"}},
      {0x01, 23, {100, 50, 10, 90, 90}, {"w aa=ff", "w ab=7f", "w ac=19"}},
      {0x00, 23, {50, 25, 0, 90, 90}, {"w aa=20", "w ab=60", "w ac=ff"}},
  };
  for (const Row& r : rows) {
    IOData.mFanTableMode = r.tableMode;
    Arrange(kFanMode, r.fanMode);
    EXPECT_EQ(SetLPCFanSpeedSectionValue(1, r.p[0], r.p[1], r.p[2], r.p[3], r.p[4]), 1);
    Lines expected = {"r 96"};
    expected.insert(expected.end(), r.writes.begin(), r.writes.end());
    EXPECT_EQ(RegisterLog(), expected) << int(r.fanMode) << " " << int(r.tableMode);
  }
  Arrange(kFanMode, 0);
  EXPECT_EQ(SetLPCFanSpeedSectionValue(0, 1, 2, 3, 4, 5), 1);
  EXPECT_EQ(RegisterLog(), Lines{"r 96"});
}

TEST_F(FanControl, TableWritesAndReadsWithTheirTraces) {
  IOData.mFanTableMode = 45;
  EXPECT_EQ(SetLPCTemperatureThreshold(3, 80, 70, 0x160, -5), 1);
  EXPECT_EQ(RegisterWrites(), (Lines{"w c6=50", "w c7=46", "w c8=60", "w c9=fb"}));
  ClearRecords();
  EXPECT_EQ(SetBiosFanAndTemperValue(2, 75, 65, 55, 45, 250, 200, 150, 100, 0x150), 1);
  EXPECT_EQ(RegisterWrites(), (Lines{"w b6=4b", "w b7=41", "w b8=37", "w b9=2d", "w ba=fa", "w bb=c8", "w bc=96",
                                     "w bd=64", "w be=50"}));
  EXPECT_EQ(StepTraces(), (Lines{"SetBiosFanAndTemperValue  Entry", "SetBiosFanAndTemperValue  Leave"}));

  ClearRecords();
  int out[9];
  for (int& o : out) o = -1;
  EXPECT_EQ(GetBiosFanAndTemperValue(2, &out[0], &out[1], &out[2], &out[3], &out[4], &out[5], &out[6], &out[7],
                                     &out[8]),
            1);
  EXPECT_EQ(std::vector<int>(out, out + 9), (std::vector<int>{75, 65, 55, 45, 250, 200, 150, 100, 0x50}));
  EXPECT_EQ(RegisterLog(),
            (Lines{"r b6", "r b7", "r b8", "r b9", "r ba", "r bb", "r bc", "r bd", "r be"}));
  EXPECT_EQ(StepTraces(), (Lines{"GetBiosFanAndTemperValue  Entry", "GetBiosFanAndTemperValue  Leave"}));

  // The reduced table writes two boundaries and three sections, but reads all nine.
  IOData.mFanTableMode = 23;
  ClearRecords();
  EXPECT_EQ(SetLPCTemperatureThreshold(1, 1, 2, 3, 4), 1);
  EXPECT_EQ(SetBiosFanAndTemperValue(1, 1, 2, 3, 4, 5, 6, 7, 8, 9), 1);
  EXPECT_EQ(RegisterWrites(), (Lines{"w a6=01", "w a7=02", "w a6=01", "w a7=02", "w aa=05", "w ab=06", "w ac=07"}));
  ClearRecords();
  EXPECT_EQ(GetBiosFanAndTemperValue(1, &out[0], &out[1], &out[2], &out[3], &out[4], &out[5], &out[6], &out[7],
                                     &out[8]),
            1);
  EXPECT_EQ(RegisterLog().size(), 9u);

  // Other fans: only the traces.
  ClearRecords();
  EXPECT_EQ(SetLPCTemperatureThreshold(4, 1, 2, 3, 4), 1);
  EXPECT_EQ(SetBiosFanAndTemperValue(0, 1, 2, 3, 4, 5, 6, 7, 8, 9), 1);
  EXPECT_EQ(GetBiosFanAndTemperValue(4, &out[0], &out[1], &out[2], &out[3], &out[4], &out[5], &out[6], &out[7],
                                     &out[8]),
            1);
  EXPECT_TRUE(PortLog().empty());
  EXPECT_EQ(StepTraces(), (Lines{"SetBiosFanAndTemperValue  Entry", "SetBiosFanAndTemperValue  Leave",
                                 "GetBiosFanAndTemperValue  Entry", "GetBiosFanAndTemperValue  Leave"}));
}

TEST_F(FanControl, FailedTableAccessEndsWithoutTheLeaveTrace) {
  chip().FailRequest(6);  // the third write
  EXPECT_EQ(SetBiosFanAndTemperValue(1, 1, 2, 3, 4, 5, 6, 7, 8, 9), 0);
  int out[9] = {};
  for (int& o : out) o = -1;
  chip().FailRequest(10);  // the fifth read: SP1
  EXPECT_EQ(GetBiosFanAndTemperValue(1, &out[0], &out[1], &out[2], &out[3], &out[4], &out[5], &out[6], &out[7],
                                     &out[8]),
            0);
  for (int o : out) EXPECT_EQ(o, -1);  // also those read before the failure
  EXPECT_EQ(StepTraces(), (Lines{"SetBiosFanAndTemperValue  Entry", "GetBiosFanAndTemperValue  Entry"}));
}

// A reduced-table chip's map names no Bound3/4 and no SP4/5: those read as 0, the rest of the
// table is read all the same, and register 0 is never touched.
TEST_F(FanControl, TableReadOfAReducedMapGivesZeroForWhatItDoesNotName) {
  for (int fan = 1; fan <= 3; ++fan) {
    FanRegisters& f = IOData.mFan[fan - 1];
    f.Bound3Temperature = f.Bound4Temperature = f.SectionSP4 = f.SectionSP5 = 0;
  }
  IOData.mFanTableMode = 23;
  EXPECT_EQ(SetBiosFanAndTemperValue(1, 60, 40, 30, 20, 255, 128, 64, 32, 16), 1);
  ClearRecords();
  int out[9];
  for (int& o : out) o = -1;
  EXPECT_EQ(GetBiosFanAndTemperValue(1, &out[0], &out[1], &out[2], &out[3], &out[4], &out[5], &out[6], &out[7],
                                     &out[8]),
            1);
  EXPECT_EQ(std::vector<int>(out, out + 9), (std::vector<int>{60, 40, 0, 0, 255, 128, 64, 0, 0}));
  EXPECT_EQ(RegisterLog(), (Lines{"r a6", "r a7", "r aa", "r ab", "r ac"}));
  EXPECT_EQ(StepTraces(), (Lines{"GetBiosFanAndTemperValue  Entry", "GetBiosFanAndTemperValue  Leave"}));

  // A named register that fails still fails the call.
  chip().FailRequest(6);  // SP1's data request
  EXPECT_EQ(GetBiosFanAndTemperValue(1, &out[0], &out[1], &out[2], &out[3], &out[4], &out[5], &out[6], &out[7],
                                     &out[8]),
            0);
}

TEST_F(FanControl, FanTypeAndTemperatureSourceMasks) {
  struct Row {
    int fan, mode;
    uint8_t after;
  };
  const Row rows[] = {{1, 0, 0xFE}, {2, 0, 0xFB}, {3, 0, 0xEF}, {4, 0, 0xBF},
                      {1, 1, 0xFD}, {2, 1, 0xF3}, {3, 1, 0xDF}, {0, 1, 0x3F}};
  for (const Row& r : rows) {
    Arrange(kFanType, 0xFF);
    EXPECT_EQ(SetLPCFanControlMode(r.fan, r.mode), 1);
    EXPECT_EQ(chip().HwmRegister(kFanType), r.after) << r.fan << " " << r.mode;
  }
  Arrange(kFanType, 0xFF);
  EXPECT_EQ(SetLPCFanControlMode(1, 2), 1);
  EXPECT_EQ(RegisterLog(), Lines{"r 90"});

  Arrange(0xBF, 0xFF);
  EXPECT_EQ(SetLPCFanFolowTemperatureMode(2, 1), 1);
  EXPECT_EQ(RegisterLog(), (Lines{"r bf", "w bf=fd"}));
  // The source replaces bits 1..0 only, whatever its size.
  const int sources[][2] = {{0, 0x80}, {3, 0x83}, {4, 0x80}, {5, 0x81}, {0x87, 0x83}, {-1, 0x83}};
  for (const auto& s : sources) {
    Arrange(0xBF, 0x80);
    EXPECT_EQ(SetLPCFanFolowTemperatureMode(2, s[0]), 1);
    EXPECT_EQ(chip().HwmRegister(0xBF), s[1]) << s[0];
  }
  ClearRecords();
  EXPECT_EQ(SetLPCFanFolowTemperatureMode(4, 1), 1);
  EXPECT_TRUE(PortLog().empty());
}

TEST_F(FanControl, ChipWideRegistersAndTheCaseOpenLatch) {
  EXPECT_EQ(SetConfigurationRegister(0x181), 1);
  EXPECT_EQ(SetFanHysteresis(0x12, 0x34), 1);
  EXPECT_EQ(SetFanMode(0x2A), 1);
  EXPECT_EQ(RegisterWrites(), (Lines{"w 40=81", "w 93=12", "w 94=34", "w 96=2a"}));

  for (int on : {1, 0, 2}) {
    Arrange(kCaseEvent, on == 1 ? 0x00 : 0xFF);
    EXPECT_EQ(SetCaseOpenBeepStatusRegister(on), 1);
    EXPECT_EQ(chip().HwmRegister(kCaseEvent), on == 1 ? 0x40 : 0xBF) << on;
  }
  chip().OpenCase();
  ClearRecords();
  EXPECT_EQ(ClearCaseOpenStatusRegister(), 1);
  EXPECT_EQ(RegisterLog(), (Lines{"r 42", "w 42=01"}));
  EXPECT_EQ(chip().HwmRegister(kCaseStatus) & 1, 0);

  IOData.mConfigRegister = IOData.mCaseOpenEvent = IOData.mCaseStatus = 0;
  ClearRecords();
  EXPECT_EQ(SetConfigurationRegister(1), 1);
  EXPECT_EQ(SetCaseOpenBeepStatusRegister(1), 0);
  EXPECT_EQ(ClearCaseOpenStatusRegister(), 0);
  EXPECT_TRUE(PortLog().empty());
}

// A map that names no register for a call: register 0 is never touched and the call is not done.
TEST_F(FanControl, AbsentRegistersAreNeverTouched) {
  IOData.mFan[2] = FanRegisters{};
  IOData.mFanSpeedMode = IOData.mFanDutyRate = IOData.mFan12Hystersis = 0;
  int i = -1;
  uint16_t w = 7;
  float f = -1;
  uint16_t c[3] = {};
  EXPECT_EQ(GetLPCFanSpeed(3, &i), 0);
  EXPECT_EQ(GetLPCFanExpectSpeed(3, &w), 0);
  EXPECT_EQ(GetLPCFanSpeedMode(1, &i), 0);
  EXPECT_EQ(GetLPCDutyCycle(1, &f), 0);
  EXPECT_EQ(GetFanHysteresis(&i, &i), 0);
  EXPECT_EQ(i, -1);
  EXPECT_EQ(w, 7);
  EXPECT_EQ(SetLPCFanExpectSpeed(3, 1), 0);
  EXPECT_EQ(SetLPCMaxFanSpeed(3, 1), 0);
  EXPECT_EQ(SetLPCTemperatureThreshold(3, 1, 2, 3, 4), 0);
  EXPECT_EQ(SetFanMode(0x15), 0);
  EXPECT_EQ(SetLPCFanSpeedMode(1, 1), 0);
  EXPECT_EQ(ResetFanMaxCountNoFullSpeed(4, &c[0], &c[1], &c[2]), 0);
  EXPECT_TRUE(PortLog().empty());
}

// Every write export stops at its first failed access; what it wrote before stays written.
TEST_F(FanControl, AFailedAccessInAnyPositionEndsTheCallWithZero) {
  struct Call {
    const char* name;
    int accesses;
    std::function<int()> run;
  };
  const Call calls[] = {
      {"SetLPCFanSpeedMode", 2, [] { return SetLPCFanSpeedMode(1, 3); }},
      {"SetFanMode", 1, [] { return SetFanMode(0x15); }},
      {"EnableStopRPMModeCount", 4, [] { return EnableStopRPMModeCount(2); }},
      {"DisableStopRPMModeCount", 2, [] { return DisableStopRPMModeCount(2); }},
      {"SetLPCFanControlMode", 2, [] { return SetLPCFanControlMode(1, 1); }},
      {"SetLPCFanFolowTemperatureMode", 2, [] { return SetLPCFanFolowTemperatureMode(1, 2); }},
      {"SetLPCFanExpectSpeed", 2, [] { return SetLPCFanExpectSpeed(1, 0x100); }},
      {"SetLPCMaxFanSpeed", 2, [] { return SetLPCMaxFanSpeed(1, 0x100); }},
      {"SetLPCDutyCycle", 2, [] { return SetLPCDutyCycle(1, 5.0f); }},
      {"SetLPCTemperatureThreshold", 4, [] { return SetLPCTemperatureThreshold(1, 4, 3, 2, 1); }},
      {"SetLPCFanSpeedSectionValue", 6, [] { return SetLPCFanSpeedSectionValue(1, 9, 8, 7, 6, 5); }},
      {"SetBiosFanAndTemperValue", 9, [] { return SetBiosFanAndTemperValue(1, 1, 2, 3, 4, 5, 6, 7, 8, 9); }},
      {"SetConfigurationRegister", 1, [] { return SetConfigurationRegister(1); }},
      {"SetFanHysteresis", 2, [] { return SetFanHysteresis(1, 2); }},
      {"SetCaseOpenBeepStatusRegister", 2, [] { return SetCaseOpenBeepStatusRegister(1); }},
      {"ClearCaseOpenStatusRegister", 2, [] { return ClearCaseOpenStatusRegister(); }},
  };
  for (const Call& c : calls) {
    for (int k = 1; k <= c.accesses; ++k) {
      SCOPED_TRACE(testing::Message() << c.name << " access " << k);
      Arrange(kFanMode, 0x00);  // speed unit: the stop mode writes both expected bytes
      chip().FailRequest(2 * k);
      EXPECT_EQ(c.run(), 0);
      const Lines log = RegisterLog();
      ASSERT_EQ(log.size(), static_cast<size_t>(k));
      EXPECT_EQ(log.back().substr(log.back().size() - 2), " !");
    }
  }
}

}  // namespace
