// The read exports against the simulated chip: conversions, register order, absent
// registers, fan numbers out of range, and a failed access in every position.
#include <functional>
#include <string>
#include <vector>

#include "Exports.h"
#include "Harness.h"

using hwtest::Harness;
using Lines = std::vector<std::string>;

namespace {

// Registers of the default chip's map (as IOSetting.ini ships it).
constexpr uint8_t kFanBase[3] = {0xA0, 0xB0, 0xC0};  // speed, expected, full-speed pairs at +0, +2, +4
constexpr uint8_t kFanMode = 0x96, kDutyRate = 0x95, kConfig = 0x40, kCaseStatus = 0x42;
// Sentinel placed in int out-values to show whether a call wrote them.
constexpr int kUnset = 0x5A5A;

class Readings : public Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    UseLayout(simchip::kDefaultChip);
  }
  // High byte at msb, low byte at msb+1: 0x03FF puts 0x03 at 0xA0 and 0xFF at 0xA1.
  void SetPair(uint8_t msb, uint16_t value) {
    chip().SetHwmRegister(msb, static_cast<uint8_t>(value >> 8));
    chip().SetHwmRegister(static_cast<uint8_t>(msb + 1), static_cast<uint8_t>(value));
  }
};

TEST_F(Readings, FanCountsBecomeRpmAndTheMaximumTellsNoReadingApart) {
  struct Row {
    uint16_t count;
    int rpm, rpmResult;  // GetLPCFanSpeed
    int max, maxResult;  // GetLPCMaxFanSpeed on the same count
  };
  // The rpm column agrees with 1500000 / count rounded down and capped at 9999: 151 gives 9933 and
  // 0xFFFF gives 22. Counts 0 and 0x0FFF give 0. The maximum refuses 0x03FF with result 2 and 0,
  // although it accepts 1022.
  const Row rows[] = {
      {0, 0, 1, 0, 2},           {150, 9999, 1, 9999, 1}, {151, 9933, 1, 9933, 1},     {1022, 1467, 1, 1467, 1},
      {0x03FF, 1466, 1, 0, 2},   {0x0FFF, 0, 1, 0, 2},    {0x0FFE, 366, 1, 0, 2},      {0xFFFF, 22, 1, 0, 2},
      // A full-speed count is one the calibration stores, 1..1499; a slower one was never measured.
      {1, 9999, 1, 9999, 1},     {1499, 1000, 1, 1000, 1}, {1500, 1000, 1, 0, 2},
  };
  for (int fan = 1; fan <= 3; ++fan) {
    for (const Row& r : rows) {
      SCOPED_TRACE(testing::Message() << "fan " << fan << " count " << r.count);
      const uint8_t base = kFanBase[fan - 1];
      SetPair(base, r.count);
      // XOR with 0x1234 makes the expected pair differ from the speed pair, so reading the wrong
      // pair would show; count 150 (0x0096) gives 0x12A2.
      SetPair(base + 2, static_cast<uint16_t>(r.count ^ 0x1234));
      SetPair(base + 4, r.count);
      int rpm = kUnset, max = kUnset;
      uint16_t expected = 0;
      ClearRecords();
      EXPECT_EQ(GetLPCFanSpeed(fan, &rpm), r.rpmResult);
      EXPECT_EQ(rpm, r.rpm);
      EXPECT_EQ(GetLPCMaxFanSpeed(fan, &max), r.maxResult);
      EXPECT_EQ(max, r.max);
      EXPECT_EQ(GetLPCFanExpectSpeed(fan, &expected), 1);
      EXPECT_EQ(expected, r.count ^ 0x1234);
      char msb[8], lsb[8], emsb[8], elsb[8], fmsb[8], flsb[8];
      snprintf(msb, sizeof msb, "r %02x", base);
      snprintf(lsb, sizeof lsb, "r %02x", base + 1);
      snprintf(fmsb, sizeof fmsb, "r %02x", base + 4);
      snprintf(flsb, sizeof flsb, "r %02x", base + 5);
      snprintf(emsb, sizeof emsb, "r %02x", base + 2);
      snprintf(elsb, sizeof elsb, "r %02x", base + 3);
      // The calls read the speed pair, then the full-speed pair, then the expected pair.
      EXPECT_EQ(RegisterLog(), (Lines{msb, lsb, fmsb, flsb, emsb, elsb}));  // high byte first
    }
  }
}

// Fan 4 is skipped for mode and duty, which accept fans 1 to 4. For the other numbers, speed and
// expected return 1 with 0, and the maximum returns 2 with 0.
TEST_F(Readings, FanNumbersOutOfRangeAnswerWithoutTouchingTheChip) {
  for (int fan : {0, 4, -1, 0x101}) {
    int rpm = kUnset, max = kUnset, mode = kUnset;
    uint16_t expected = 0x5A5A;
    EXPECT_EQ(GetLPCFanSpeed(fan, &rpm), 1);
    EXPECT_EQ(GetLPCMaxFanSpeed(fan, &max), 2);
    EXPECT_EQ(GetLPCFanExpectSpeed(fan, &expected), 1);
    EXPECT_EQ(rpm, 0);
    EXPECT_EQ(max, 0);
    EXPECT_EQ(expected, 0);
    if (fan != 4) {
      float rate = 1.5f;
      EXPECT_EQ(GetLPCFanSpeedMode(fan, &mode), 1);
      EXPECT_EQ(mode, 0);
      EXPECT_EQ(GetLPCDutyCycle(fan, &rate), 1);
      EXPECT_EQ(rate, 0.0f);
    }
  }
  EXPECT_TRUE(PortLog().empty());
}

TEST_F(Readings, FanFieldsOfTheModeAndDutyRateRegisters) {
  // Fans take two-bit fields from bit 0 up: 0xE4 gives fan 1 field 0, fan 2 field 1, fan 3 field
  // 2, fan 4 field 3, and field 3 is reported as mode 2. From 0x1B, fan 1 gets code 3. Rates
  // follow 20 / 2^code: 20 down to 2.5.
  chip().SetHwmRegister(kFanMode, 0xE4);   // fields 11 10 01 00 for fans 4..1
  chip().SetHwmRegister(kDutyRate, 0x1B);  // codes 0 1 2 3 for fans 4..1
  const int modes[] = {0, 1, 2, 2};
  const float rates[] = {20.0f, 10.0f, 5.0f, 2.5f};
  for (int fan = 1; fan <= 4; ++fan) {
    int mode = kUnset;
    float rate = 0;
    EXPECT_EQ(GetLPCFanSpeedMode(fan, &mode), 1);
    EXPECT_EQ(mode, modes[fan - 1]) << fan;
    EXPECT_EQ(GetLPCDutyCycle(fan, &rate), 1);
    EXPECT_EQ(rate, rates[fan - 1]) << fan;
  }
  int raw = 0, fan12 = 0, fan34 = 0;
  chip().SetHwmRegister(0x93, 0x21);
  chip().SetHwmRegister(0x94, 0x43);
  // GetFanMode returns the whole mode register; the hysteresis values are the raw bytes of 0x93
  // and 0x94.
  EXPECT_EQ(GetFanMode(&raw), 1);
  EXPECT_EQ(raw, 0xE4);
  EXPECT_EQ(GetFanHysteresis(&fan12, &fan34), 1);
  EXPECT_EQ(fan12, 0x21);
  EXPECT_EQ(fan34, 0x43);
}

TEST_F(Readings, TemperaturesAreRawBytesOfTheirChannels) {
  const uint8_t values[] = {0x2D, 0xF6, 0x80, 0x00};
  for (int c = 1; c <= 4; ++c) chip().SetHwmRegister(static_cast<uint8_t>(0x71 + c), values[c - 1]);
  // Channel c is at 0x71 + c in the default map. Bytes such as 0xF6 and 0x80 come back unchanged,
  // with no sign or scale applied.
  for (int c = 1; c <= 4; ++c) {
    uint8_t t = 0x55;
    EXPECT_EQ(GetLPCTemperatureValue(c, &t), 1);
    EXPECT_EQ(t, values[c - 1]);
  }
  ClearRecords();
  uint8_t t = 0x55;
  // Channels 0 and 5, and a channel whose register entry is 0, return 0 without an access and
  // without writing t.
  EXPECT_EQ(GetLPCTemperatureValue(0, &t), 0);
  EXPECT_EQ(GetLPCTemperatureValue(5, &t), 0);
  IOData.mTemperature4 = 0;
  EXPECT_EQ(GetLPCTemperatureValue(4, &t), 0);
  EXPECT_EQ(t, 0x55);
  EXPECT_TRUE(PortLog().empty());
}

TEST_F(Readings, Chip1001SelectsItsAlternativeCpuSensorAroundTheRead) {
  UseLayout(0x1001);
  IOData.mTemperature1 = 0x7A;
  chip().SetHwmRegister(0x2C, 0x42);
  chip().SetHwmRegister(0x7A, 0x33);
  uint8_t t = 0;
  // Channel 1 on 0x7A: 0x2C is read (0x42), 0x72 is written to it, 0x7A is read, and 0x42 is
  // written back.
  EXPECT_EQ(GetLPCTemperatureValue(1, &t), 1);
  EXPECT_EQ(t, 0x33);
  EXPECT_EQ(RegisterLog(), (Lines{"r 2c", "w 2c=72", "r 7a", "w 2c=42"}));

  // Other channels, and channel 1 on another register, read alone.
  ClearRecords();
  EXPECT_EQ(GetLPCTemperatureValue(2, &t), 1);
  IOData.mTemperature1 = 0x72;
  EXPECT_EQ(GetLPCTemperatureValue(1, &t), 1);
  EXPECT_EQ(RegisterLog(), (Lines{"r 73", "r 72"}));

  // A lost request, the putting back included, still leaves the select as it was.
  IOData.mTemperature1 = 0x7A;
  // Each access is two requests: 4 is the data write of 0x72, 5 and 6 belong to the read of 0x7A,
  // and 8 is the restore's data write. After the failed restore at 8, a further successful write
  // of 0x42 still ends the log.
  for (uint32_t failAt : {4u, 5u, 6u, 8u}) {
    chip().SetHwmRegister(0x2C, 0x42);
    t = 0x99;
    ClearRecords();
    chip().FailRequest(failAt);
    EXPECT_EQ(GetLPCTemperatureValue(1, &t), 0);
    EXPECT_EQ(t, 0x99);
    EXPECT_EQ(chip().HwmRegister(0x2C), 0x42) << failAt;
    EXPECT_EQ(RegisterWrites().back(), failAt == 4 ? "w 2c=72 !" : "w 2c=42") << failAt;  // nothing changed yet at 4
  }
}

TEST_F(Readings, VoltagesAreBytesTimesEightMillivolts) {
  using Read = std::function<int(float*)>;
  struct Channel {
    Read read;
    uint8_t reg;
  };
  std::vector<Channel> channels = {{GetLPC3VccVoltage, 0x20}, {GetLPCVsbVoltage, 0x29}, {GetLPCVbatVoltage, 0x2A}};
  for (int input = 1; input <= 8; ++input) {
    channels.push_back({[input](float* v) { return GetLPCVinVoltage(input, v); }, static_cast<uint8_t>(0x20 + input)});
  }
  for (const Channel& c : channels) {
    // 0x96 = 150 gives 1.2 V and 0xFF gives 2.04 V. The double product is cast to float so that it
    // compares exactly.
    for (uint8_t raw : {0x00, 0x96, 0xFF}) {
      chip().SetHwmRegister(c.reg, raw);
      float v = -1;
      EXPECT_EQ(c.read(&v), 1);
      EXPECT_EQ(v, static_cast<float>(raw * 0.008)) << std::hex << int(c.reg);
    }
  }
  float v = -1;
  chip().SetHwmRegister(0x20, 0xFF);
  ASSERT_EQ(GetLPC3VccVoltage(&v), 1);
  EXPECT_FLOAT_EQ(v, 2.04f);

  ClearRecords();
  v = -1;
  // Inputs 0 and 9, and a zeroed VSB entry, return 0 without an access and leave v at -1.
  EXPECT_EQ(GetLPCVinVoltage(0, &v), 0);
  EXPECT_EQ(GetLPCVinVoltage(9, &v), 0);
  IOData.mVSB3VR = 0;
  EXPECT_EQ(GetLPCVsbVoltage(&v), 0);
  EXPECT_EQ(v, -1);
  EXPECT_TRUE(PortLog().empty());
}

// The full map sets 11 bits (0x7FF). Vcc3 and VBAT alone give 0x401, which puts them at bit 0 and
// bit 10. Chip 0x0814, without VIN7 and VIN8, clears bits 2 and 3 (0x7F3).
TEST_F(Readings, VoltageEnableMaskShowsWhichRegistersTheMapNames) {
  int mask = 0;
  EXPECT_EQ(GetLPCVoltageEnableStatus(&mask), 1);
  EXPECT_EQ(mask, 0x7FF);
  IOData_t onlyTwo = regmap::Defaults();
  onlyTwo.mVcc3VR = 0x20;
  onlyTwo.mVBAT3VR = 0x2A;
  IOData = onlyTwo;
  EXPECT_EQ(GetLPCVoltageEnableStatus(&mask), 1);
  EXPECT_EQ(mask, 0x401);
  IOData = *simchip::LayoutFor(0x0814);  // no VIN7, VIN8
  EXPECT_EQ(GetLPCVoltageEnableStatus(&mask), 1);
  EXPECT_EQ(mask, 0x7F3);
  EXPECT_TRUE(PortLog().empty());
}

TEST_F(Readings, ConfigurationAndCaseRegistersWhenPresentAndAbsent) {
  chip().SetHwmRegister(kConfig, 0x81);
  chip().OpenCase();
  int value = kUnset, status = kUnset;
  EXPECT_EQ(GetConfigurationRegister(&value), 1);
  EXPECT_EQ(value, 0x81);
  EXPECT_EQ(GetCaseOpenStatus(1, &status), 1);
  EXPECT_EQ(status & 1, 1);
  // OpenCase sets bit 0 of 0x42. Reading the status leaves that latch set.
  EXPECT_EQ(chip().HwmRegister(kCaseStatus) & 1, 1);  // reading does not clear the latch

  ClearRecords();
  // An absent configuration register reads as 1 with value 0; an absent case register returns 0
  // and leaves status untouched.
  IOData.mConfigRegister = 0;
  IOData.mCaseStatus = 0;
  value = status = kUnset;
  EXPECT_EQ(GetConfigurationRegister(&value), 1);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(GetCaseOpenStatus(1, &status), 0);
  EXPECT_EQ(status, kUnset);
  EXPECT_TRUE(PortLog().empty());
}

// Chip ID and fan table mode (23) come from chip 0x0814's map, and Q64209ROnly answers 1 for it,
// with no port request.
TEST_F(Readings, IdentityComesFromTheMapWithoutAccess) {
  UseLayout(0x0814);
  EXPECT_EQ(GetNowICID(), 0x0814);
  EXPECT_EQ(GetNowICFanTableMode(), 23);
  EXPECT_EQ(Q64209ROnly(), 1);
  EXPECT_TRUE(PortLog().empty());
}

// Every read export stops at its first failed access, keeping its out-values.
TEST_F(Readings, AFailedAccessInAnyPositionEndsTheCallWithZero) {
  int i1 = kUnset, i2 = kUnset;
  uint16_t w = 0x5A5A;
  uint8_t b = 0x5A;
  float f = -1;
  struct Call {
    const char* name;
    int accesses;
    std::function<int()> run;
    std::function<bool(int failedAccess)> outValuesAsExpected;
  };
  auto untouched = [&](int) { return i1 == kUnset && i2 == kUnset && w == 0x5A5A && b == 0x5A && f == -1; };
  const Call calls[] = {
      {"GetLPCFanSpeed", 2, [&] { return GetLPCFanSpeed(2, &i1); }, untouched},
      {"GetLPCMaxFanSpeed", 2, [&] { return GetLPCMaxFanSpeed(3, &i1); }, untouched},
      {"GetLPCFanExpectSpeed", 2, [&] { return GetLPCFanExpectSpeed(1, &w); }, untouched},
      {"GetLPCFanSpeedMode", 1, [&] { return GetLPCFanSpeedMode(4, &i1); }, untouched},
      {"GetFanMode", 1, [&] { return GetFanMode(&i1); }, untouched},
      {"GetLPCDutyCycle", 1, [&] { return GetLPCDutyCycle(1, &f); }, untouched},
      {"GetFanHysteresis", 2, [&] { return GetFanHysteresis(&i1, &i2); }, untouched},
      {"GetConfigurationRegister", 1, [&] { return GetConfigurationRegister(&i1); }, untouched},
      {"GetLPCTemperatureValue", 1, [&] { return GetLPCTemperatureValue(3, &b); }, untouched},
      {"GetLPCVinVoltage", 1, [&] { return GetLPCVinVoltage(8, &f); }, untouched},
      {"GetCaseOpenStatus", 1, [&] { return GetCaseOpenStatus(1, &i1); }, untouched},
  };
  for (const Call& c : calls) {
    for (int k = 1; k <= c.accesses; ++k) {
      SCOPED_TRACE(testing::Message() << c.name << " access " << k);
      i1 = i2 = kUnset;
      w = 0x5A5A;
      b = 0x5A;
      f = -1;
      ClearRecords();
      // Request 2k is the data request of access k. The log must hold exactly k accesses, the last
      // one failed, so the call neither retries the read nor goes on to the next access.
      chip().FailRequest(2 * k);  // the data request of access k
      EXPECT_EQ(c.run(), 0);
      Lines log = RegisterLog();
      ASSERT_EQ(log.size(), static_cast<size_t>(k));
      EXPECT_EQ(log.back().substr(log.back().size() - 2), " !");
      EXPECT_TRUE(c.outValuesAsExpected(k));
    }
  }
}

}  // namespace
