// Loading a chip's register map, its adjustments, and the shipped map against the simulation.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Harness.h"

using hwtest::Harness;
using Lines = std::vector<std::string>;

namespace {
bool SameMap(const IOData_t& a, const IOData_t& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
}  // namespace

// A value outside a byte is a mistake in the file: cut to 8 bits it would name another
// register (300 -> 44), so it names none, with a trace naming the key.
TEST_F(Harness, MapValuesOutsideAByteNameNoRegister) {
  WriteMap("[1007]\r\nHWMonitorPage=4\r\nVCC3V=300\r\nVin1=255\r\nConfigRegister=-1\r\nFan2SectionSP4=260\r\n"
           "FanTableMode=301\r\n");
  ProbeChip();
  EXPECT_EQ(IOData.mVcc3VR, 0);
  EXPECT_EQ(IOData.mVin1R, 255);
  EXPECT_EQ(IOData.mConfigRegister, 0);
  EXPECT_EQ(IOData.mFan[1].SectionSP4, 0);
  EXPECT_EQ(IOData.mFanTableMode, 45);  // a value, not a register: its default
  Lines outOfRange;
  for (const std::string& l : StepTraces()) {
    if (l.find("out of range") != std::string::npos) outOfRange.push_back(l);
  }
  EXPECT_EQ(outOfRange, (Lines{"IOSetting ConfigRegister=-1 is out of range 0..255, not used",
                               "IOSetting VCC3V=300 is out of range 0..255, not used",
                               "IOSetting FanTableMode=301 is out of range 0..255, not used",
                               "IOSetting Fan2SectionSP4=260 is out of range 0..255, not used"}));

  // A page outside a byte refuses the chip, as 255 does.
  for (const char* page : {"260", "511"}) {
    SCOPED_TRACE(page);
    WriteMap(std::string("[1007]\r\nHWMonitorPage=") + page + "\r\nVCC3V=7\r\n");
    const IOData_t before = IOData;
    ClearRecords();
    EXPECT_EQ(ProbeLPCChip(), 0);
    EXPECT_TRUE(SameMap(IOData, before));
    EXPECT_EQ(StepTraces(), (Lines{"VendorID =0x1934", "LoadIOSetting  Entry", "wDeviceID = 1007",
                                   std::string("IOSetting HWMonitorPage=") + page + " is out of range 0..255, not used",
                                   "DeviceID ID ERROR!!!"}));
    EXPECT_EQ(BaseAddress, 0u);
    EXPECT_FALSE(chip().InConfigMode());
  }
}

// The profile call wraps a value past 32 bits round to a small one (2^32 + 0xA0 is 0xA0): the
// text is read whole first, so such values are out of range like 300. In range, the profile
// call's number syntax holds. A value too long for the library's 64-byte buffer comes back cut
// (300 with 61 leading zeros would read as 30): it is refused, its trace shows what was read.
TEST_F(Harness, MapValuesAreReadWholeBeforeTheirRangeIsChecked) {
  struct Row {
    std::string text;
    int named;  // the register it names, 0 for none
    bool traced;
  };
  const Row rows[] = {{"4294967456", 0, true},   {"-4294967263", 0, true}, {"300", 0, true},
                      {"0x122", 0, true},        {"0xA0", 0xA0, false},    {"160", 0xA0, false},
                      {"99999999999999999999999", 0, true}, {"+33", 33, false}, {"12abc", 12, false},
                      {"0b11", 3, false},        {"\"42\"", 42, false},
                      {std::string(61, '0') + "300", 0, true}, {"0x" + std::string(59, '0') + "100", 0, true},
                      {std::string(63, '0'), 0, true},        {std::string(59, '0') + "160", 0xA0, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    WriteMap(std::string("[1007]\r\nHWMonitorPage=4\r\nVin1=") + r.text + "\r\nFan1Speed_MSB=" + r.text + "\r\n");
    ClearRecords();
    ProbeChip();
    EXPECT_EQ(IOData.mVin1R, r.named);
    EXPECT_EQ(IOData.mFan[0].Speed_MSB, r.named);
    Lines outOfRange;
    for (const std::string& l : StepTraces()) {
      if (l.find("out of range") != std::string::npos) outOfRange.push_back(l);
    }
    Lines expected;
    if (r.traced) {
      for (const char* key : {"Vin1", "Fan1Speed_MSB"})
        expected.push_back(std::string("IOSetting ") + key + "=" + r.text.substr(0, 63) + " is out of range 0..255, not used");
    }
    EXPECT_EQ(outOfRange, expected);
  }
}

TEST_F(Harness, ASectionWithOnlyThePageLoadsTheDefaults) {
  WriteMap("[1007]\r\nHWMonitorPage=4\r\n");
  ProbeChip();
  IOData_t expected = regmap::Defaults();
  expected.mIC_ID = 0x1007;
  expected.mHwMonitorPage = 4;
  EXPECT_TRUE(SameMap(IOData, expected));
  EXPECT_EQ(IOData.mConfigRegister, 1);
  EXPECT_EQ(IOData.mFanTableMode, 45);
}

TEST_F(Harness, Chip1001DropsVin3WhenItsStrapSaysSo) {
  WriteMap("[1001]\r\nHWMonitorPage=4\r\nVin2=34\r\nVin3=35\r\nVin4=36\r\n[1007]\r\nHWMonitorPage=4\r\n");
  for (uint8_t strap : {0x80, 0xFF, 0x7F, 0x00}) {
    simchip::Scenario s = simchip::DefaultScenario(0x1001);
    s.reg2C = strap;
    UseChip(s);
    ProbeChip();
    EXPECT_EQ(IOData.mVin3R, (strap & 0x80) ? 0 : 35) << int(strap);
    EXPECT_EQ(IOData.mVin4R, 36);
  }
  // Other chips never look at the strap.
  UseChip(simchip::DefaultScenario(0x1007));
  ProbeChip();
  for (const std::string& l : PortLog()) EXPECT_NE(l, "w 4e 2c");
}

TEST_F(Harness, Chip1210VariantWithBit3HasNoVin3To6) {
  WriteMap("[1210]\r\nHWMonitorPage=4\r\nVin2=34\r\nVin3=35\r\nVin4=36\r\nVin5=37\r\nVin6=38\r\nVin7=39\r\n");
  struct Case {
    uint8_t variant;
    uint8_t vin3to6;
    const char* trace;
  };
  for (Case c : {Case{0x08, 0, "Chip variant without VIN3 to VIN6"}, Case{0xF7, 35, "Chip variant with VIN3 to VIN6"}}) {
    simchip::Scenario s = simchip::DefaultScenario(0x1210);
    s.variant = c.variant;
    UseChip(s);
    trace_.lines.clear();
    ProbeChip();
    EXPECT_EQ(IOData.mVin3R, c.vin3to6);
    EXPECT_EQ(IOData.mVin6R, c.vin3to6 ? 38 : 0);
    EXPECT_EQ(IOData.mVin2R, 34);
    EXPECT_EQ(IOData.mVin7R, 39);
    Lines steps = StepTraces();
    char value[40];
    snprintf(value, sizeof value, "Port_Command.InputValue=%x", c.variant);
    EXPECT_NE(std::find(steps.begin(), steps.end(), value), steps.end());
    EXPECT_NE(std::find(steps.begin(), steps.end(), c.trace), steps.end());
    // The variant register is closed again and the monitor's device selected.
    EXPECT_FALSE(chip().VariantUnlocked());
    EXPECT_FALSE(chip().InConfigMode());
    EXPECT_EQ(BaseAddress, 0x295u);
  }
  Lines log = PortLog();
  const Lines unlock = {"w 4e fd", "w 4f 12", "w 4f 10", "w 4f 5a", "w 4f a5"};
  EXPECT_NE(std::search(log.begin(), log.end(), unlock.begin(), unlock.end()), log.end());
}

// The shipped IOSetting.ini and the simulated chips name the same registers.
TEST_F(Harness, ShippedMapMatchesEverySimulatedChip) {
  const char* stage = std::getenv("VELMORA_STAGE");
  ASSERT_NE(stage, nullptr);
  hwlib::SetLibraryFolder(stage);
  bool manualWays[4] = {};
  bool reducedTable = false;
  for (int i = 0; i < simchip::kLayoutCount; ++i) {
    const IOData_t& layout = simchip::kLayouts[i];
    UseChip(simchip::DefaultScenario(layout.mIC_ID));
    ASSERT_EQ(ProbeLPCChip(), 1) << std::hex << layout.mIC_ID;
    EXPECT_TRUE(SameMap(IOData, layout)) << std::hex << layout.mIC_ID;
    if (layout.mManualModeWay < 4) manualWays[layout.mManualModeWay] = true;
    reducedTable |= layout.mFanTableMode == 23;
  }
  EXPECT_TRUE(manualWays[2] && manualWays[3] && reducedTable);
  // The default chip has the complete map.
  const IOData_t& def = *simchip::LayoutFor(simchip::kDefaultChip);
  for (const regmap::ByteField& f : regmap::kByteFields) EXPECT_NE(def.*f.member, 0) << f.field;
  for (const FanRegisters& fan : def.mFan) {
    for (const regmap::FanField& f : regmap::kFanFields) EXPECT_NE(fan.*f.member, 0) << f.field;
  }
}
