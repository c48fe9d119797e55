// The PC speaker through port 0x61 and timer channel 2.
#include <string>
#include <vector>

#include "Exports.h"
#include "Harness.h"

using hwtest::Harness;
using Lines = std::vector<std::string>;

TEST_F(Harness, StartBeepProgramsA4017HzToneAndStopBeepGatesItOff) {
  ASSERT_TRUE(chip().Out(0x61, 0x0C));  // NMI checks off, as a BIOS may leave them
  ClearRecords();
  EXPECT_NE(StartBeep(), 0);
  const Lines log = PortLog();
  ASSERT_EQ(log.size(), 5u);
  const unsigned read = std::stoul(log[0].substr(5), nullptr, 16);
  EXPECT_EQ(read & 0x0F, 0x0Cu);
  char writeBack[16];
  snprintf(writeBack, sizeof writeBack, "w 61 %02x", read | 0x03);  // every other bit kept
  EXPECT_EQ(Lines(log.begin() + 1, log.end()), (Lines{writeBack, "w 43 b6", "w 42 29", "w 42 01"}));
  simchip::Chip::Speaker s = chip().SpeakerState();
  EXPECT_TRUE(s.on);
  EXPECT_EQ(s.divisor, 297u);
  EXPECT_EQ(s.hertz, 4017u);

  EXPECT_NE(StartBeep(), 0);  // the same tone again
  EXPECT_EQ(chip().SpeakerState().hertz, 4017u);

  ClearRecords();
  EXPECT_NE(StopBeep(), 0);
  EXPECT_FALSE(chip().SpeakerState().on);
  const Lines stop = PortLog();
  ASSERT_EQ(stop.size(), 2u);
  const unsigned before = std::stoul(stop[0].substr(5), nullptr, 16);
  EXPECT_EQ(std::stoul(stop[1].substr(5), nullptr, 16), before & ~0x03u);
  EXPECT_EQ(before & 0x0F, 0x0Fu);
}

TEST_F(Harness, StopBeepAloneOnlyClearsTheSpeakerBits) {
  ASSERT_TRUE(chip().Out(0x61, 0x0F));
  ClearRecords();
  EXPECT_NE(StopBeep(), 0);
  const Lines log = PortLog();
  ASSERT_EQ(log.size(), 2u);
  const unsigned read = std::stoul(log[0].substr(5), nullptr, 16);
  EXPECT_EQ(log[1].substr(0, 5), "w 61 ");
  EXPECT_EQ(std::stoul(log[1].substr(5), nullptr, 16), read & ~0x03u);
  EXPECT_EQ(read & 0x0F, 0x0Fu);
}

TEST_F(Harness, AFailedSpeakerRequestEndsTheCallWithZero) {
  // The record would still hold another port's byte: writing it to 0x61 could flip the NMI enables.
  chip().FailPort(0x61);
  EXPECT_EQ(StartBeep(), 0);
  EXPECT_EQ(StopBeep(), 0);  // tried three times
  EXPECT_EQ(PortLog(), (Lines{"r 61 00 !", "r 61 00 !", "r 61 00 !", "r 61 00 !"}));
  EXPECT_EQ(StepTraces(), (Lines{"Speaker port 61 request failed (try 1 of 3)", "Speaker port 61 request failed (try 2 of 3)",
                                 "Speaker port 61 request failed (try 3 of 3)"}));

  chip().ClearFailures();
  ClearRecords();
  chip().FailRequest(2);  // the write back to 0x61: the timer is not touched
  EXPECT_EQ(StartBeep(), 0);
  EXPECT_EQ(PortLog().size(), 2u);
  chip().FailRequest(4);  // the divisor's low byte: its high byte is not sent alone
  EXPECT_EQ(StartBeep(), 0);
  EXPECT_EQ(PortLog().size(), 6u);
}

// A stop that loses a request tries again and still silences the speaker.
TEST_F(Harness, StopBeepTriesAgainAfterALostRequest) {
  for (uint32_t failing : {1u, 2u}) {
    SCOPED_TRACE(testing::Message() << "request " << failing);
    ASSERT_TRUE(chip().Out(0x61, 0x0C));
    ASSERT_NE(StartBeep(), 0);
    ASSERT_TRUE(chip().SpeakerState().on);
    ClearRecords();
    chip().FailRequest(failing);
    EXPECT_EQ(StopBeep(), 1);
    EXPECT_FALSE(chip().SpeakerState().on);
    const Lines log = PortLog();
    ASSERT_EQ(log.size(), failing + 2);
    EXPECT_EQ(log[failing - 1].substr(log[failing - 1].size() - 2), " !");
    EXPECT_EQ(log[failing].substr(0, 4), "r 61");
    EXPECT_EQ(StepTraces(), Lines{"Speaker port 61 request failed (try 1 of 3)"});
  }
}
