// Full-speed calibration against the simulated fans: the thirteen steps in order, their
// pauses and traces, what is stored and what is put back.
#include <string>
#include <vector>

#include "Exports.h"
#include "Harness.h"

using hwtest::Harness;
using Lines = std::vector<std::string>;

namespace {

constexpr uint8_t kFanMode = 0x96, kDutyRate = 0x95, kFaultTime = 0x9F;
constexpr uint16_t kUnset = 0xBEEF;

// Full speeds whose counts average as wanted: 1500000 / rpm, rounded.
constexpr uint16_t kRpmCount900 = 1667, kRpmCount1499 = 1001, kRpmCount1500 = 1000, kNoFan = 0;

class Calibration : public Harness {
 protected:
  void Start(uint16_t chipId, uint16_t rpm1, uint16_t rpm2, uint16_t rpm3) {
    simchip::Scenario s = simchip::DefaultScenario(chipId);
    s.fanRpm[0] = rpm1;
    s.fanRpm[1] = rpm2;
    s.fanRpm[2] = rpm3;
    UseLayout(s);
    // A fan setting of the program's own, to see it come back.
    chip().SetHwmRegister(kFanMode, 0x15);
    chip().SetHwmRegister(kDutyRate, 0x24);
    chip().SetHwmRegister(kFaultTime, 0x85);
    const uint8_t expected[3][2] = {{0x00, 0x80}, {0x01, 0x02}, {0x03, 0x04}};
    for (int n = 0; n < 3; ++n) {
      chip().SetHwmRegister(static_cast<uint8_t>(0xA2 + 0x10 * n), expected[n][0]);
      chip().SetHwmRegister(static_cast<uint8_t>(0xA3 + 0x10 * n), expected[n][1]);
    }
    ClearRecords();
  }
  uint16_t FullSpeed(int fan) const {
    const uint8_t msb = static_cast<uint8_t>(0xA4 + 0x10 * (fan - 1));
    return static_cast<uint16_t>(transport_.chip.HwmRegister(msb) << 8 | transport_.chip.HwmRegister(msb + 1));
  }
  // The writes that put the program's setting back, in order.
  static Lines Restore() {
    return {"w 96=15", "w a2=00", "w a3=80", "w b2=01", "w b3=02", "w c2=03", "w c3=04", "w 95=24"};
  }
  static Lines Join(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  }
  uint16_t c1 = kUnset, c2 = kUnset, c3 = kUnset;
};

Lines ReadCountsFiveTimes() {
  Lines reads;
  for (int pass = 0; pass < 5; ++pass) {
    for (const char* r : {"r a0", "r a1", "r b0", "r b1", "r c0", "r c1"}) reads.push_back(r);
  }
  return reads;
}

TEST_F(Calibration, ThirteenStepsStoreAveragesAndPutTheFansBack) {
  Start(simchip::kDefaultChip, kRpmCount900, kRpmCount1499, kNoFan);
  ASSERT_EQ(ResetFanMaxCount(&c1, &c2, &c3), 1);
  EXPECT_EQ(c1, 900);
  EXPECT_EQ(c2, 1499);
  EXPECT_EQ(c3, 0x03FF);
  EXPECT_EQ(FullSpeed(1), 900);
  EXPECT_EQ(FullSpeed(2), 1499);
  EXPECT_EQ(FullSpeed(3), 0x03FF);
  EXPECT_EQ(RegisterLog(), Join({{"r 9f", "w 9f=05", "r 95", "w 95=ff", "r 96", "r a2", "r a3", "r b2", "r b3",
                                  "r c2", "r c3", "w 96=3f", "w a3=ff", "w b3=ff", "w c3=ff"},
                                 ReadCountsFiveTimes(),
                                 {"w a4=03", "w a5=84", "w b4=05", "w b5=db", "w c4=03", "w c5=ff"},
                                 Restore()}));
  EXPECT_EQ(sleeper_.sleeps, (std::vector<DWORD>{100, 100, 5000}));
  EXPECT_EQ(StepTraces(), Lines{"@@@@@@@@@@@@@@@ 9F-1 85 "});
  EXPECT_EQ(chip().HwmRegister(kFaultTime), 0x05);  // not put back
  EXPECT_EQ(chip().HwmRegister(kDutyRate), 0x24);
}

TEST_F(Calibration, AnAverageOf1500OrASlowerFanIsStoredAsNoFan) {
  Start(simchip::kDefaultChip, kRpmCount1500, 3000, 200);  // 200 RPM reads as the stopped counter
  ASSERT_EQ(ResetFanMaxCount(&c1, &c2, &c3), 1);
  EXPECT_EQ(c1, 0x03FF);
  EXPECT_EQ(c2, 500);
  EXPECT_EQ(c3, 0x03FF);
  EXPECT_EQ(FullSpeed(1), 0x03FF);
  EXPECT_EQ(FullSpeed(2), 500);
}

TEST_F(Calibration, Chip1001ReleasesFanOneThroughItsOwnDutyRegister) {
  for (uint8_t duty : {0x05, 0x40}) {
    Start(0x1001, 3000, 3000, 3000);
    chip().SetHwmRegister(0x2D, duty);
    ClearRecords();
    ASSERT_EQ(ResetFanMaxCount(&c1, &c2, &c3), 1);
    char back[16];
    snprintf(back, sizeof back, "w a3=%02x", duty < 10 ? 10 : duty);
    Lines restore = Restore();
    restore.back() = "w 95=40";
    EXPECT_EQ(RegisterLog(), Join({{"r 2d", "r 9f", "w 9f=80", "w 95=40", "w 9f=05", "r 95", "w 95=ff", "r 96",
                                    "r a2", "r a3", "r b2", "r b3", "r c2", "r c3", "w 96=3f", "w a3=ff", "w b3=ff",
                                    "w c3=ff"},
                                   ReadCountsFiveTimes(),
                                   {"w a4=01", "w a5=f4", "w b4=01", "w b5=f4", "w c4=01", "w c5=f4", back},
                                   restore}));
    EXPECT_EQ(sleeper_.sleeps, (std::vector<DWORD>{100, 100, 100, 100, 5000, 1000}));
    char trace[48];
    snprintf(trace, sizeof trace, "@@@@@@@@@@@@@@@ current duty %x ", duty);
    EXPECT_EQ(StepTraces(), (Lines{trace, "@@@@@@@@@@@@@@@ 9F-1 85 "}));
    // The duty rate ends where the chip's own setting left it.
    EXPECT_EQ(chip().HwmRegister(kDutyRate), 0x40);
  }
}

// Nothing new after the failure, only the writes that put back the fan modes, the expected
// values, the duty rate and the fault-time register; the fans return to their own setting.
TEST_F(Calibration, AFailurePutsBackWhatTheCalibrationChanged) {
  Start(simchip::kDefaultChip, 3000, 3000, 3000);
  chip().FailRequest(2 * 20);  // the fifth count read
  EXPECT_EQ(ResetFanMaxCount(&c1, &c2, &c3), 0);
  EXPECT_EQ(c1, kUnset);
  const Lines log = RegisterLog();
  ASSERT_EQ(log.size(), 29u);
  EXPECT_EQ(log[19], "r c0 !");
  EXPECT_EQ(Lines(log.begin() + 20, log.end()), (Lines{"w 96=15", "w a2=00", "w a3=80", "w b2=01", "w b3=02", "w c2=03",
                                                       "w c3=04", "w 95=24", "w 9f=85"}));
  chip().Tick(sleeper_.nowMs += 5000);
  EXPECT_LT(chip().FanRpm(1), 3000);
}

TEST_F(Calibration, MeasuringOnlyReadsTheFansInTheMask) {
  Start(simchip::kDefaultChip, kRpmCount900, kRpmCount1499, 3000);
  ASSERT_EQ(ResetFanMaxCountNoFullSpeed(2, &c1, &c2, &c3), 1);
  EXPECT_EQ(c1, 0);
  EXPECT_EQ(c3, 0);
  // Fan 2 runs its table at 40 % duty here: 400 RPM, slower than a usable fan.
  EXPECT_EQ(c2, 0x03FF);
  EXPECT_TRUE(RegisterWrites().empty());
  EXPECT_EQ(RegisterLog().size(), 10u);
  EXPECT_TRUE(sleeper_.sleeps.empty());
  EXPECT_TRUE(StepTraces().empty());

  chip().SetHwmRegister(kFanMode, 0x3F);  // full duty, so fan 1 counts 900 and fan 3 500
  chip().SetHwmRegister(0xA3, 0xFF);
  chip().SetHwmRegister(0xC3, 0xFF);
  chip().Tick(sleeper_.nowMs += 5000);
  ASSERT_EQ(ResetFanMaxCountNoFullSpeed(5, &c1, &c2, &c3), 1);
  EXPECT_EQ(c1, 900);
  EXPECT_EQ(c2, 0);
  EXPECT_EQ(c3, 500);

  // A failure writes none of the three.
  c1 = c2 = c3 = kUnset;
  chip().FailRequest(2 * 7);
  EXPECT_EQ(ResetFanMaxCountNoFullSpeed(7, &c1, &c2, &c3), 0);
  EXPECT_EQ(c1, kUnset);
  EXPECT_EQ(c2, kUnset);
  EXPECT_EQ(c3, kUnset);
}

TEST_F(Calibration, SelectedFansDriveUpByTheMapsWay) {
  struct Row {
    uint16_t chip;  // 1007 calibrates in the duty unit, 1010 in the speed unit
    int mask;
    Lines driveUp;
    Lines stored;
    uint16_t c1, c2, c3;
  };
  const Row rows[] = {
      {0x1007, 7, {"w 96=3f", "w a3=ff", "w b3=ff", "w c3=ff"},
       {"w a4=03", "w a5=84", "w b4=05", "w b5=db", "w c4=01", "w c5=f4"}, 900, 1499, 500},
      {0x1010, 7, {"w 96=2a", "w a2=00", "w a3=00", "w b2=00", "w b3=00", "w c2=00", "w c3=00"},
       {"w a4=03", "w a5=84", "w b4=05", "w b5=db", "w c4=01", "w c5=f4"}, 900, 1499, 500},
      // Any other mask drives only its own fans to full speed; the others stay on their table.
      {0x1007, 2, {"w 96=1d", "w b3=ff"}, {"w b4=05", "w b5=db"}, kUnset, 1499, kUnset},
      {0x1010, 0x102, {"w 96=19", "w b2=00", "w b3=00"}, {"w b4=05", "w b5=db"}, kUnset, 1499, kUnset},
      {0x1007, 5, {"w 96=37", "w a3=ff", "w c3=ff"}, {"w a4=03", "w a5=84", "w c4=01", "w c5=f4"}, 900, kUnset,
       500},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << std::hex << r.chip << " mask " << r.mask);
    Start(r.chip, kRpmCount900, kRpmCount1499, 3000);
    c1 = c2 = c3 = kUnset;
    ASSERT_EQ(SelectResetFanMaxCount(r.mask, &c1, &c2, &c3), 1);
    EXPECT_EQ(c1, r.c1);
    EXPECT_EQ(c2, r.c2);
    EXPECT_EQ(c3, r.c3);
    EXPECT_EQ(RegisterLog(), Join({{"r 9f", "w 9f=05", "r 95", "w 95=ff", "r 96", "r a2", "r a3", "r b2", "r b3",
                                    "r c2", "r c3"},
                                   r.driveUp, ReadCountsFiveTimes(), r.stored, Restore()}));
    EXPECT_EQ(sleeper_.sleeps, (std::vector<DWORD>{100, 5000}));
    EXPECT_TRUE(StepTraces().empty());
  }
}

}  // namespace
