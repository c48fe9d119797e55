// Choosing the CPU temperature register, one row per rule.
#include <string>
#include <vector>

#include "Harness.h"

using hwtest::Harness;

namespace {

// Arrange sets this register to 0xFF before each run, so any rewrite detection makes shows up as a
// different value.
constexpr uint8_t kMapping = 0xAF;   // fan 1's temperature-source register in the small map
// No rule yields this value, so a row expecting it asserts that detection left mTemperature1 alone
// and traced nothing.
constexpr uint8_t kUnchanged = 0x11;  // mTemperature1 before detection
// Lies outside the byte range, so it never matches a real source value; the check maps it back to
// the 0xFF Arrange left.
constexpr int kNoWrite = -1;

// One row per detection rule: the chip ID, the byte placed in register 0x0A, the probe's two
// reads, and what detection should leave behind.
struct Row {
  uint16_t chip;
  uint8_t r;
  uint8_t reg7E, reg7A;  // what the probe reads
  uint8_t temperature1;
  int mapping;  // fan 1's source register afterwards (it starts at 0xFF)
  // Arrange sets 0x9C to 0x55, so a true value expects it zeroed and false expects 0x55 kept.
  bool clears9C;
};

// Rewrites of source 0xFF: 0x72 -> 0x7D, 0x7A -> 0xFC, 0x7E -> 0x7C.
const Row kRows[] = {
    {0x0814, 0x00, 0, 0, kUnchanged, kNoWrite, false},
    {0x0814, 0x01, 0, 0, 0x7A, kNoWrite, false},
    {0x0814, 0x02, 0, 0, 0x7E, kNoWrite, false},
    {0x1010, 0x20, 0, 0, 0x72, 0x7D, false},
    {0x1010, 0x22, 0, 0, 0x7A, 0xFC, false},
    {0x1010, 0x21, 0, 0, 0x7E, 0x7C, false},
    {0x1010, 0x03, 0x30, 0, 0x7E, 0x7C, false},
    {0x1007, 0x40, 0, 0, 0x72, 0x7D, false},
    {0x1007, 0x02, 0, 0, 0x7A, 0xFC, false},
    {0x1007, 0x42, 0, 0, 0x7A, 0xFC, false},
    {0x1007, 0x43, 0xFF, 0x80, 0x72, 0x7D, false},
    {0x1007, 0x43, 0xFF, 0xFF, 0x72, 0x7D, false},
    {0x1007, 0x43, 0xFF, 0x35, 0x7A, 0xFC, false},
    {0x1001, 0x00, 0, 0, 0x72, 0x7D, true},
    {0x1001, 0x02, 0, 0, 0x7E, 0x7C, true},
    {0x1001, 0x81, 0, 0, 0x7A, 0xFC, true},
    {0x1001, 0x40, 0x28, 0, 0x7E, 0x7C, true},
    {0x1210, 0x01, 0, 0, 0x7E, kNoWrite, false},
    {0x1210, 0x40, 0, 0, kUnchanged, kNoWrite, false},
    {0x1210, 0x02, 0, 0, 0x7A, kNoWrite, false},
    {0x0900, 0x00, 0, 0, kUnchanged, kNoWrite, false},
    {0x0900, 0x41, 0, 0, 0x7E, kNoWrite, false},
    {0x0900, 0x02, 0, 0, 0x7A, kNoWrite, false},
};

class Detect : public Harness {
 protected:
  // The IOData fields are set after ProbeChip, so detection sees the row's chip ID and these
  // temperatures whatever the probe found; ClearRecords comes last so logs and traces hold only
  // detection's own work.
  void Arrange(uint16_t chipId, uint8_t r) {
    ProbeChip();
    IOData.mIC_ID = chipId;
    IOData.mCPUTRedModeDetect = 1;
    IOData.mTemperature1 = kUnchanged;
    IOData.mTemperature2 = 0x73;
    chip().SetHwmRegister(0x0A, r);
    chip().SetHwmRegister(kMapping, 0xFF);
    chip().SetHwmRegister(0x9C, 0x55);
    ClearRecords();
  }
  bool Traced() const { return !StepTraces().empty(); }
};

}  // namespace

TEST_F(Detect, EachRuleSetsTheCpuTemperatureAndFanOneSource) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(testing::Message() << std::hex << "chip " << row.chip << " r " << int(row.r));
    Arrange(row.chip, row.r);
    chip().SetHwmRegister(0x7E, row.reg7E);
    chip().SetHwmRegister(0x7A, row.reg7A);
    DetectCPUTemperatureMode();
    EXPECT_EQ(IOData.mTemperature1, row.temperature1);
    EXPECT_EQ(chip().HwmRegister(kMapping), row.mapping == kNoWrite ? 0xFF : row.mapping);
    EXPECT_EQ(chip().HwmRegister(0x9C), row.clears9C ? 0 : 0x55);
    // A changed mTemperature1 traces all four temperatures in order: mTemperature2 stays the 0x73
    // Arrange set, and 3 and 4 read as 0.
    if (row.temperature1 == kUnchanged) {
      EXPECT_FALSE(Traced());
    } else {
      char first[40];
      // %x prints lowercase hex without leading zeros, so 0x7A appears as "7a".
      snprintf(first, sizeof first, "IOData.mTemperature1 = %x ", row.temperature1);
      EXPECT_EQ(StepTraces(), (std::vector<std::string>{first, "IOData.mTemperature2 = 73 ",
                                                        "IOData.mTemperature3 = 0 ", "IOData.mTemperature4 = 0 "}));
    }
  }
}

// With mCPUTRedModeDetect at 0 detection makes no port access at all, so the port log stays empty.
TEST_F(Detect, OffLeavesTheMapAndTheChipAlone) {
  Arrange(0x1007, 0x00);
  IOData.mCPUTRedModeDetect = 0;
  DetectCPUTemperatureMode();
  EXPECT_EQ(IOData.mTemperature1, kUnchanged);
  EXPECT_TRUE(PortLog().empty());
}

TEST_F(Detect, ALostRequestIsTriedAgainAndAFailingPortEndsItKeepingWhatWasSet) {
  Arrange(0x1007, 0x43);
  chip().SetHwmRegister(0x7E, 0xFF);
  chip().SetHwmRegister(0x7A, 0x80);
  // A single lost request is retried, so the result matches the 0xFF/0x80 row: 0x72, and source
  // 0x7D.
  chip().FailRequest(6);  // 0x0A index and data, 0x7E index and data, 0x7A index, 0x7A data
  DetectCPUTemperatureMode();
  EXPECT_EQ(IOData.mTemperature1, 0x72);
  EXPECT_EQ(chip().HwmRegister(kMapping), 0x7D);
  EXPECT_EQ(StepTraces().front(), "Hardware monitor register 7a request failed (try 1 of 3)");

  // Here every access to port 0x296 fails: register 0x0A gets three tries, then detection stops
  // with mTemperature1 and the source register as Arrange left them.
  Arrange(0x1007, 0x00);
  chip().FailPort(0x296);
  DetectCPUTemperatureMode();
  EXPECT_EQ(IOData.mTemperature1, kUnchanged);
  EXPECT_EQ(chip().HwmRegister(kMapping), 0xFF);
  EXPECT_EQ(StepTraces(), (std::vector<std::string>{"Hardware monitor register a request failed (try 1 of 3)",
                                                    "Hardware monitor register a request failed (try 2 of 3)",
                                                    "Hardware monitor register a request failed (try 3 of 3)"}));
}

// A map that names no source register for fan 1: the detection still picks the CPU sensor
// (and clears 0x9C on 0x1001), but never touches register 0, the monitor's configuration.
TEST_F(Detect, WithoutFanOneSourceRegisterNothingIsRewritten) {
  for (uint16_t chipId : {0x1007, 0x1001}) {
    SCOPED_TRACE(testing::Message() << std::hex << chipId);
    Arrange(chipId, 0x00);
    // A zero mapping names no source register, so the rewrite step has nowhere to write.
    IOData.mFan[0].TemperatureMapping = 0;
    chip().SetHwmRegister(0x00, 0x5A);
    DetectCPUTemperatureMode();
    EXPECT_EQ(IOData.mTemperature1, 0x72);
    // Each log line starts with "r " or "w ", so characters 2 and 3 are the register index; no
    // access may address register 0.
    for (const std::string& access : RegisterLog()) EXPECT_NE(access.substr(2, 2), "00") << access;
    EXPECT_EQ(chip().HwmRegister(0x00), 0x5A);
    EXPECT_EQ(chip().HwmRegister(0x9C), chipId == 0x1001 ? 0 : 0x55);
    EXPECT_TRUE(Traced());
  }
}
