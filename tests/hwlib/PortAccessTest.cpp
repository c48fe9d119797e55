// Port primitives, register access and the trace line.
#include <string>
#include <vector>

#include "Harness.h"

using hwtest::Harness;
using Lines = std::vector<std::string>;

// Register 0x21 is read through index port 0x295 and data port 0x296. The write trace still shows
// IValue=90, left in the record by the probe's last read.
TEST_F(Harness, RegisterReadIsTwoRequestsWithTheirTraces) {
  ProbeChip();
  chip().SetHwmRegister(0x21, 0xC8);
  ClearRecords();
  uint8_t v = 0;
  ASSERT_TRUE(ReadHwm(0x21, &v));
  EXPECT_EQ(v, 0xC8);
  EXPECT_EQ(PortLog(), (Lines{"w 295 21", "r 296 c8"}));
  EXPECT_EQ(trace_.lines, (Lines{"WriteISAPort IoPort=295, OValue=21, IValue=90",
                                 "ReadISAPort IoPort=296, OValue=21, IValue=c8"}));
}

// The written value stays in the global record's OValue after the call.
TEST_F(Harness, RegisterWriteLeavesTheValueInTheRecord) {
  ProbeChip();
  ClearRecords();
  EXPECT_EQ(WriteHWMRegister(0x96, 0x15), 1);
  EXPECT_EQ(chip().HwmRegister(0x96), 0x15);
  EXPECT_EQ(Port_Command.OValue, 0x15u);
  EXPECT_EQ(trace_.lines.back(), "WriteISAPort IoPort=296, OValue=15, IValue=90");
}

// All or nothing: a data request after a failed index write would reach whichever register
// was selected before.
TEST_F(Harness, AFailedIndexWriteSendsNoDataRequest) {
  ProbeChip();
  chip().SetHwmRegister(0x21, 0x44);
  ClearRecords();
  // The request counter starts after the clear, so request 1 is the index write. The call returns
  // 1 here, with only that failed write logged.
  chip().FailRequest(1);
  Port_Command.OValue = 0x21;
  EXPECT_EQ(AccessHWMRegister(&Port_Command, kHwmRead, 0), 1);
  EXPECT_EQ(PortLog(), Lines{"w 295 21 !"});

  ClearRecords();
  chip().FailRequest(1);
  EXPECT_EQ(WriteHWMRegister(0x22, 0x15), 0);
  EXPECT_EQ(PortLog(), Lines{"w 295 22 !"});
  EXPECT_NE(chip().HwmRegister(0x21), 0x15);
  EXPECT_NE(chip().HwmRegister(0x22), 0x15);

  // Request 2 is the data write of the next call: that call returns 0, and the same write repeated
  // succeeds.
  chip().FailRequest(2);  // the data request
  EXPECT_EQ(WriteHWMRegister(0x22, 0x15), 0);
  EXPECT_EQ(WriteHWMRegister(0x22, 0x15), 1);
  EXPECT_EQ(chip().HwmRegister(0x22), 0x15);

  ClearRecords();
  // Operation code 2 makes no port request.
  EXPECT_EQ(AccessHWMRegister(&Port_Command, 2, 0), 1);
  EXPECT_TRUE(PortLog().empty());
}

// A failed data read leaves InputValue at 0x44 from the previous successful read.
TEST_F(Harness, AFailedReadLeavesTheLastReply) {
  ProbeChip();
  chip().SetHwmRegister(0x21, 0x44);
  uint8_t v = 0;
  ASSERT_TRUE(ReadHwm(0x21, &v));
  chip().FailPort(0x296);
  EXPECT_FALSE(ReadHwm(0x22, &v));
  EXPECT_EQ(Port_Command.InputValue, 0x44u);
}

// A 2000-character line comes out as exactly 1022 characters.
TEST_F(Harness, TraceLinesAreCutAt1022Characters) {
  std::string longText(2000, 'x');
  DebugTrace("%s", longText.c_str());
  ASSERT_EQ(trace_.lines.size(), 1u);
  EXPECT_EQ(trace_.lines[0], std::string(1022, 'x'));
}
