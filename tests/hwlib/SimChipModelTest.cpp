// The simulated chip's behaviour as the library sees it: fans that answer their mode,
// expected value and table with some inertia, sensors from the scenario, drift in the demo,
// the case-open latch and the speaker.
#include <algorithm>
#include <string>
#include <vector>

#include "Exports.h"
#include "Harness.h"

using hwtest::Harness;

namespace {

constexpr uint8_t kFanMode = 0x96, kDutyRate = 0x95, kCaseEvent = 0x41, kCaseStatus = 0x42;

class Model : public Harness {
 protected:
  void Start(simchip::Scenario s) {
    UseLayout(s);
    transport_.clockMs = &nowMs_;
  }
  void Start() { Start(simchip::DefaultScenario()); }
  void Wait(uint32_t ms) { nowMs_ += ms; }
  int Rpm(int fan) {
    int rpm = -1;
    EXPECT_EQ(GetLPCFanSpeed(fan, &rpm), 1);
    return rpm;
  }
  uint16_t Count(int fan) {
    uint16_t c = 0;
    uint16_t unused = 0;
    EXPECT_EQ(ResetFanMaxCountNoFullSpeed(1 << (fan - 1), fan == 1 ? &c : &unused, fan == 2 ? &c : &unused,
                                          fan == 3 ? &c : &unused),
              1);
    return c;
  }
  uint32_t nowMs_ = 0;
};

TEST_F(Model, ATableFanRunsTheSectionOfItsTemperature) {
  struct Row {
    uint8_t tableMode, fanMode;
    uint8_t temperature;
    int rpm;  // of a 3000 RPM fan, by the default table: bounds 70 60 50 40, duties 255 204 153 102 51
  };
  const Row rows[] = {
      {45, 0x15, 80, 3000}, {45, 0x15, 70, 3000}, {45, 0x15, 65, 2400}, {45, 0x15, 45, 1200},
      {45, 0x15, 39, 600},  {45, 0x15, 0xF6, 600},  // -10 degrees
      {23, 0x15, 39, 1800},                          // the reduced table ends at its third section
      {45, 0x00, 39, 1156},                          // speed unit: 51 means 3000 * 32 / 83
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "table " << int(r.tableMode) << " temperature " << int(r.temperature));
    simchip::Scenario s = simchip::DefaultScenario(r.tableMode == 23 ? 0x0814 : simchip::kDefaultChip);
    Start(s);
    chip().SetHwmRegister(kFanMode, r.fanMode);
    chip().SetTemperature(1, r.temperature);
    Rpm(1);  // the model takes its time from here
    Wait(10000);
    EXPECT_NEAR(Rpm(1), r.rpm, r.rpm / 200 + 1);
  }
}

TEST_F(Model, FansTakeTimeToFollowAndTheDutyRateSetsHowLong) {
  Start();
  const int before = Rpm(1);  // 40 % of 3000 at 45 degrees
  EXPECT_NEAR(before, 1200, 5);
  chip().SetHwmRegister(kFanMode, 0x17);  // fan 1 manual, duty unit
  chip().SetHwmRegister(0xA3, 0xFF);
  Wait(50);
  const int slow = Rpm(1);
  EXPECT_GT(slow, before);
  EXPECT_LT(slow, 1400);  // duty rate code 0: a sixteenth of the gap per step
  Wait(10000);
  EXPECT_EQ(Rpm(1), 3000);

  chip().SetHwmRegister(0xA3, 0x00);  // and down again at the fastest rate
  chip().SetHwmRegister(kDutyRate, 0x03);
  Wait(50);
  EXPECT_EQ(Rpm(1), 1500);
  Wait(1000);
  EXPECT_EQ(Rpm(1), 0);
  EXPECT_EQ(Count(1), 0x03FF);  // a stopped fan reads the counter's top, 0x0FFF
}

TEST_F(Model, ManualModeInTheSpeedUnitHoldsTheExpectedCount) {
  Start();
  chip().SetHwmRegister(kFanMode, 0x20);  // fan 3 manual, speed unit (full speed 1800)
  chip().SetHwmRegister(kDutyRate, 0x30);
  struct Row {
    uint16_t expected;
    int rpm;
  };
  for (Row r : {Row{1000, 1500}, Row{500, 1800}, Row{0, 1800}, Row{0xFFFF, 0}, Row{0x0FFF, 0}}) {
    ASSERT_EQ(SetLPCFanExpectSpeed(3, r.expected), 1);
    Wait(5000);
    EXPECT_EQ(Rpm(3), r.rpm) << r.expected;
  }
  // The stop mode and back through the library.
  ASSERT_EQ(SetLPCFanExpectSpeed(3, 1000), 1);
  ASSERT_EQ(EnableStopRPMModeCount(3), 1);
  Wait(5000);
  EXPECT_EQ(Rpm(3), 0);
  ASSERT_EQ(DisableStopRPMModeCount(3), 1);  // back to the table's last section, in the speed unit
  Wait(5000);
  EXPECT_NEAR(Rpm(3), 1800 * 32 / 83, 2);
}

TEST_F(Model, AbsentFansReadTheStoppedCounterAndFansCanBeAddedOrRemoved) {
  simchip::Scenario s = simchip::DefaultScenario();
  s.fanRpm[1] = 0;
  Start(s);
  EXPECT_EQ(Rpm(2), 0);
  EXPECT_EQ(Count(2), 0x03FF);
  int max = -1;
  EXPECT_EQ(GetLPCMaxFanSpeed(2, &max), 2);  // the board marked it missing
  EXPECT_EQ(GetLPCMaxFanSpeed(1, &max), 1);
  EXPECT_EQ(max, 3000);

  chip().SetFan(2, 2000);
  chip().SetHwmRegister(kFanMode, 0x3F);
  chip().SetHwmRegister(0xB3, 0xFF);
  Wait(10000);
  EXPECT_EQ(Rpm(2), 2000);
  chip().SetFan(1, 0);
  EXPECT_EQ(Rpm(1), 0);
  EXPECT_EQ(chip().FanRpm(1), 0);
}

TEST_F(Model, SensorsComeFromTheScenarioAndDriftOnlyInTheDemo) {
  simchip::Scenario s = simchip::DefaultScenario();
  s.temperature[1] = 0xFB;
  s.voltage[3] = 0x42;
  Start(s);
  uint8_t t = 0;
  float v = 0;
  ASSERT_EQ(GetLPCTemperatureValue(2, &t), 1);
  EXPECT_EQ(t, 0xFB);
  ASSERT_EQ(GetLPCVinVoltage(3, &v), 1);
  EXPECT_FLOAT_EQ(v, 0x42 * 0.008f);
  chip().SetVoltage(3, 0x43);
  chip().SetTemperature(2, 50);
  Wait(60000);
  ASSERT_EQ(GetLPCVinVoltage(3, &v), 1);
  EXPECT_FLOAT_EQ(v, 0x43 * 0.008f);
  ASSERT_EQ(GetLPCTemperatureValue(2, &t), 1);
  EXPECT_EQ(t, 50);  // frozen without the demo
  uint16_t counts[2] = {Count(1), Count(1)};
  EXPECT_EQ(counts[0], counts[1]);

  chip().SetDrift(true);
  std::vector<int> seen;
  for (int second = 0; second < 120; ++second) {
    Wait(1000);
    ASSERT_EQ(GetLPCTemperatureValue(2, &t), 1);
    seen.push_back(static_cast<int8_t>(t));
  }
  int low = 50, high = 50;
  for (int x : seen) {
    low = std::min(low, x);
    high = std::max(high, x);
  }
  EXPECT_GE(low, 46);
  EXPECT_LE(high, 54);
  EXPECT_GE(high - low, 2);  // it wanders
  bool rippled = false;
  for (int i = 0; i < 10 && !rippled; ++i) {
    Wait(50);
    int rpm1 = Rpm(1), rpm2 = Rpm(1);
    Wait(50);
    rippled = rpm1 != Rpm(1) || rpm1 != rpm2;
  }
  EXPECT_TRUE(rippled);
}

TEST_F(Model, CaseOpenLatchHoldsUntilAOneIsWrittenAndBeepsWhenEnabled) {
  Start();
  int status = -1;
  ASSERT_EQ(GetCaseOpenStatus(1, &status), 1);
  EXPECT_EQ(status & 1, 0);
  chip().OpenCase();
  EXPECT_FALSE(chip().CaseBeeping());
  ASSERT_EQ(SetCaseOpenBeepStatusRegister(1), 1);
  EXPECT_TRUE(chip().CaseBeeping());
  ASSERT_TRUE(WriteHwm(kCaseStatus, 0x00));  // a zero leaves the latch
  ASSERT_EQ(GetCaseOpenStatus(1, &status), 1);
  EXPECT_EQ(status & 1, 1);
  ASSERT_EQ(ClearCaseOpenStatusRegister(), 1);
  ASSERT_EQ(GetCaseOpenStatus(1, &status), 1);
  EXPECT_EQ(status & 1, 0);
  EXPECT_FALSE(chip().CaseBeeping());
  EXPECT_EQ(chip().HwmRegister(kCaseEvent), 0x40);
}

TEST_F(Model, SpeakerFollowsTheGateBitsAndTheTimersDivisor) {
  Start();
  uint8_t v = 0;
  ASSERT_TRUE(chip().Out(0x61, 0xF3));  // the status bits do not take writes
  ASSERT_TRUE(chip().In(0x61, &v));
  EXPECT_EQ(v & 0xCF, 0x03);
  EXPECT_FALSE(chip().SpeakerState().on);  // no count loaded yet
  ASSERT_TRUE(chip().Out(0x43, 0xB6));
  ASSERT_TRUE(chip().Out(0x42, 0xA9));
  EXPECT_FALSE(chip().SpeakerState().on);  // half a count
  ASSERT_TRUE(chip().Out(0x42, 0x04));
  EXPECT_TRUE(chip().SpeakerState().on);
  EXPECT_EQ(chip().SpeakerState().divisor, 0x04A9u);
  EXPECT_EQ(chip().SpeakerState().hertz, 1000u);
  ASSERT_TRUE(chip().Out(0x43, 0x36));  // channel 0 is not the speaker's
  EXPECT_TRUE(chip().SpeakerState().on);
  ASSERT_TRUE(chip().Out(0x61, 0x01));
  EXPECT_FALSE(chip().SpeakerState().on);
}

}  // namespace
