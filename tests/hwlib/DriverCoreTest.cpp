// The driver's dispatch core and the simulated chip, in process.
#include <gtest/gtest.h>

#include <initializer_list>

#include "Dispatch.h"
#include "PortGuard.h"
#include "SimChip.h"
#include "SimControl.h"

namespace {

struct ChipBackend {
  simchip::Chip& chip;
  bool In(uint16_t port, uint8_t* value) { return chip.In(port, value); }
  bool Out(uint16_t port, uint8_t value) { return chip.Out(port, value); }
};

class DriverCore : public ::testing::Test {
 protected:
  void SetUp() override {
    chip.Reset(simchip::DefaultScenario());
    guard.Reset();
  }
  harlox::Result Request(uint32_t code, uint32_t port, uint8_t value = 0, uint32_t inLength = 19,
                         uint32_t outLength = 19) {
    PORT_COMMAND rec{};
    rec.IoPort = port;
    rec.OValue = value;
    uint32_t reply = 0;
    ChipBackend backend{chip};
    harlox::Result r = harlox::HandlePortRequest(guard, backend, code, &rec, inLength, outLength, &reply);
    last = static_cast<uint8_t>(rec.InputValue);
    return r;
  }
  harlox::Result Read(uint32_t port) { return Request(harlox::kReadPort, port); }
  harlox::Result Write(uint32_t port, uint8_t value) { return Request(harlox::kWritePort, port, value); }
  // Reads logical device `device`'s base, as the library's probe reads the monitor's.
  void ReadBase(uint8_t device = 0x04) {
    Write(0x4E, 0x87);
    Write(0x4E, 0x87);
    Write(0x4E, 0x07);
    Write(0x4F, device);
    Write(0x4E, 0x60);
    Read(0x4F);
    Write(0x4E, 0x61);
    Read(0x4F);
  }

  simchip::Chip chip{};
  harlox::PortGuard guard{};
  uint8_t last = 0;
};

using harlox::Result;

TEST_F(DriverCore, RefusesAnyBufferButNineteenBytes) {
  struct Sizes {
    uint32_t in, out;
  };
  for (Sizes s : {Sizes{18, 19}, Sizes{19, 18}, Sizes{20, 20}, Sizes{0, 0}, Sizes{19, 0}}) {
    EXPECT_EQ(Request(harlox::kReadPort, 0x4E, 0, s.in, s.out), Result::kBadBuffer) << s.in << "/" << s.out;
  }
  EXPECT_EQ(Request(harlox::kReadPort, 0x4E), Result::kOk);
  EXPECT_EQ(Request(0xA4113024, 0x4E), Result::kUnknownCode);
  EXPECT_EQ(chip.LogTotal(), 1u);
}

TEST_F(DriverCore, ServesOnlyTheSystemsPorts) {
  for (uint32_t port : {0x2E, 0x2F, 0x4E, 0x4F, 0x42, 0x43, 0x61}) EXPECT_EQ(Read(port), Result::kOk) << port;
  for (uint32_t port : {0x80, 0x295, 0x296, 0xCF8, 0x1004E}) EXPECT_EQ(Read(port), Result::kRefused) << port;

  // The monitor's pair opens once the chip itself has reported its base.
  ReadBase();
  EXPECT_EQ(guard.HwmIndexPort(), 0x295);
  for (uint32_t port : {0x295, 0x296}) EXPECT_EQ(Read(port), Result::kOk) << port;
  for (uint32_t port : {0x294, 0x297, 0x290}) EXPECT_EQ(Read(port), Result::kRefused) << port;
}

TEST_F(DriverCore, RefusesMovingABaseThroughTheConfigurationPorts) {
  ReadBase();
  Write(0x4E, 0x60);
  EXPECT_EQ(Write(0x4F, 0x0C), Result::kRefused);
  Write(0x4E, 0x61);
  EXPECT_EQ(Write(0x4F, 0xF8), Result::kRefused);
  Write(0x4E, 0x07);
  EXPECT_EQ(Write(0x4F, 0x0A), Result::kOk);
  EXPECT_EQ(guard.HwmIndexPort(), 0x295);
  // Also when the space looks closed to the driver.
  Write(0x4E, 0xAA);
  Write(0x2E, 0x61);
  EXPECT_EQ(Write(0x2F, 0x00), Result::kRefused);
}

// The window is learned once, from the first base read after the start (0x60 then 0x61 of
// one device); nothing a caller reads later moves it.
TEST_F(DriverCore, TheMonitorsWindowIsLearnedOnceAndStays) {
  struct Step {
    const char* what;
    uint8_t device;
  };
  ReadBase(0x01);  // whichever device the first read asks for: here the serial port
  EXPECT_EQ(guard.HwmIndexPort(), 0x3FD);
  guard.Reset();

  // A device switch between the two halves is no base read.
  Write(0x4E, 0x87);
  Write(0x4E, 0x87);
  Write(0x4E, 0x07);
  Write(0x4F, 0x04);
  Write(0x4E, 0x60);
  Read(0x4F);
  Write(0x4E, 0x07);
  Write(0x4F, 0x01);
  Write(0x4E, 0x61);
  Read(0x4F);
  EXPECT_EQ(guard.HwmIndexPort(), 0);

  const Step steps[] = {{"the monitor's base", 0x04}, {"the serial port's base", 0x01},
                        {"the monitor's base again", 0x04}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    ReadBase(s.device);
    EXPECT_EQ(guard.HwmIndexPort(), 0x295);
    for (uint32_t port : {0x295, 0x296}) EXPECT_EQ(Read(port), Result::kOk) << port;
    for (uint32_t port : {0x3FD, 0x3FE}) EXPECT_EQ(Read(port), Result::kRefused) << port;
  }
  // Until the driver starts again.
  guard.Reset();
  ReadBase(0x01);
  EXPECT_EQ(guard.HwmIndexPort(), 0x3FD);
}

// Port 0x43 takes control words for timer channel 2 only: the speaker's. Channel 0 is the
// system timer; channel 1 and the read-back command are no business of ours.
TEST_F(DriverCore, TimerControlWordsReachOnlyChannelTwo) {
  struct Row {
    uint8_t word;
    Result result;
  };
  const Row rows[] = {{0xB6, Result::kOk},      {0x80, Result::kOk},      {0x36, Result::kRefused},
                      {0x00, Result::kRefused}, {0x76, Result::kRefused}, {0x40, Result::kRefused},
                      {0xC2, Result::kRefused}, {0xFE, Result::kRefused}};
  for (const Row& r : rows) {
    const uint32_t before = chip.LogTotal();
    EXPECT_EQ(Write(0x43, r.word), r.result) << std::hex << int(r.word);
    EXPECT_EQ(chip.LogTotal() - before, r.result == Result::kOk ? 1u : 0u) << std::hex << int(r.word);
  }
  EXPECT_EQ(Read(0x43), Result::kOk);
  EXPECT_EQ(Write(0x42, 0x29), Result::kOk);
}

// Configuration space takes the writes the library makes, as its detection makes them (chip
// 0x1210's variant test included), and nothing else: a refusal reaches no port.
TEST_F(DriverCore, ConfigurationSpaceTakesOnlyTheWritesTheLibraryMakes) {
  chip.Reset(simchip::DefaultScenario(0x1210));
  struct Step {
    uint32_t port;
    uint8_t value;
    Result result;
  };
  auto run = [&](const char* what, std::initializer_list<Step> steps) {
    SCOPED_TRACE(what);
    for (const Step& s : steps) {
      const uint32_t before = chip.LogTotal();
      EXPECT_EQ(Write(s.port, s.value), s.result) << std::hex << s.port << " " << int(s.value);
      EXPECT_EQ(chip.LogTotal() - before, s.result == Result::kOk ? 1u : 0u);
    }
  };
  const Result ok = Result::kOk, no = Result::kRefused;
  run("the probe", {{0x4E, 0x87, ok}, {0x4E, 0x87, ok}, {0x4E, 0x23, ok}, {0x4E, 0x24, ok}, {0x4E, 0x20, ok},
                    {0x4E, 0x21, ok}, {0x4E, 0x2C, ok}, {0x4E, 0x07, ok}, {0x4F, 0x04, ok}, {0x4E, 0x60, ok},
                    {0x4E, 0x61, ok}, {0x4E, 0xAA, ok}, {0x2E, 0x87, ok}, {0x2E, 0xAA, ok}});
  run("the chip ID", {{0x4E, 0x87, ok}, {0x4E, 0x87, ok}, {0x4E, 0x20, ok}});
  ASSERT_EQ(Read(0x4F), Result::kOk);
  Write(0x4E, 0x21);
  ASSERT_EQ(Read(0x4F), Result::kOk);
  run("the variant test", {{0x4E, 0x07, ok}, {0x4F, 0x0A, ok}, {0x4E, 0xFE, ok},
                           {0x4F, 0x40, ok}, {0x4E, 0xFD, ok}, {0x4F, 0x12, ok}, {0x4F, 0x10, ok}, {0x4F, 0x5A, ok},
                           {0x4F, 0xA5, ok}, {0x4E, 0xFE, ok}, {0x4F, 0x80, ok}, {0x4E, 0xFE, ok}, {0x4F, 0x40, ok},
                           {0x4E, 0xFD, ok}, {0x4F, 0x00, ok}, {0x4E, 0x07, ok}, {0x4F, 0x04, ok}});
  // In the monitor's device now, configuration mode open.
  // Not even selectable, so no data write can reach them.
  run("device enable, second base, a global register", {{0x4E, 0x30, no}, {0x4E, 0x62, no}, {0x4E, 0x22, no}});
  run("the variant registers outside the variant device",
      {{0x4E, 0xFE, ok}, {0x4F, 0x40, no}, {0x4E, 0xFD, ok}, {0x4F, 0x12, no}});
  run("values the variant test never writes",
      {{0x4E, 0x07, ok}, {0x4F, 0x0A, ok}, {0x4E, 0xFE, ok}, {0x4F, 0x01, no}, {0x4E, 0xFD, ok}, {0x4F, 0xFF, no}});
  run("chip ID, vendor ID and strap registers are read, never written",
      {{0x4E, 0x20, ok}, {0x4F, 0x00, no}, {0x4E, 0x24, ok}, {0x4F, 0x00, no}, {0x4E, 0x2C, ok}, {0x4F, 0x00, no}});
  run("another vendor's keys", {{0x4E, 0xAA, ok}, {0x4E, 0x55, no}, {0x2E, 0x01, no}, {0x2E, 0x67, no}});
}

// The variant registers are chip 0x1210's: on any other chip, or before the chip ID was read
// since the enter keys, the variant device's 0xFE and 0xFD take no write.
TEST_F(DriverCore, VariantRegistersOnlyAfterChip1210WasReadSinceTheEnterKeys) {
  struct Case {
    uint16_t chipId;
    bool readId;
    bool reenter;  // exit and enter again after reading the ID
    bool allowed;
  };
  for (Case c : {Case{0x1210, true, false, true}, Case{0x1210, false, false, false}, Case{0x1210, true, true, false},
                 Case{0x1007, true, false, false}, Case{0x1010, true, false, false}, Case{0x0814, true, false, false}}) {
    SCOPED_TRACE(testing::Message() << std::hex << c.chipId << " read " << c.readId << " reenter " << c.reenter);
    chip.Reset(simchip::DefaultScenario(c.chipId));
    guard.Reset();
    Write(0x4E, 0x87);
    Write(0x4E, 0x87);
    if (c.readId) {
      Write(0x4E, 0x20);
      Read(0x4F);
      Write(0x4E, 0x21);
      Read(0x4F);
    }
    if (c.reenter) {
      Write(0x4E, 0xAA);
      Write(0x4E, 0x87);
      Write(0x4E, 0x87);
    }
    Write(0x4E, 0x07);
    ASSERT_EQ(Write(0x4F, 0x0A), Result::kOk);
    const Result expected = c.allowed ? Result::kOk : Result::kRefused;
    Write(0x4E, 0xFE);
    EXPECT_EQ(Write(0x4F, 0x80), expected);
    EXPECT_EQ(Write(0x4F, 0x40), expected);
    Write(0x4E, 0xFD);
    EXPECT_EQ(Write(0x4F, 0x12), expected);
  }
}

// A device select the chip ignores (configuration mode closed) selects nothing for the guard.
TEST_F(DriverCore, AClosedSpacesDeviceSelectOpensNoVariantRegister) {
  Write(0x4E, 0x07);
  EXPECT_EQ(Write(0x4F, 0x0A), Result::kOk);
  Write(0x4E, 0x87);
  Write(0x4E, 0x87);
  Write(0x4E, 0xFD);
  EXPECT_EQ(Write(0x4F, 0x12), Result::kRefused);
}

// Port 0x61: the speaker bits change, the check enables (bits 2 and 3) stay as the port has
// them; the status bits 4 to 7 are not looked at.
TEST_F(DriverCore, Port61WritesChangeOnlyTheSpeakerBits) {
  EXPECT_EQ(Write(0x61, 0x0C), Result::kRefused);  // the port not seen yet
  ASSERT_TRUE(chip.Out(0x61, 0x0C));                // checks off, as a BIOS may leave them
  ASSERT_EQ(Read(0x61), Result::kOk);
  struct Row {
    uint8_t value;
    Result result;
  };
  const Row rows[] = {{0x0F, Result::kOk},      {0x0D, Result::kOk},      {0xFC, Result::kOk},
                      {0x3E, Result::kOk},      {0x08, Result::kRefused}, {0x04, Result::kRefused},
                      {0x03, Result::kRefused}, {0xF3, Result::kRefused}, {0x0C, Result::kOk}};
  for (const Row& r : rows) {
    const uint32_t before = chip.LogTotal();
    EXPECT_EQ(Write(0x61, r.value), r.result) << std::hex << int(r.value);
    EXPECT_EQ(chip.LogTotal() - before, r.result == Result::kOk ? 1u : 0u) << std::hex << int(r.value);
    uint8_t gate = 0;
    ASSERT_TRUE(chip.In(0x61, &gate));
    EXPECT_EQ(gate & 0x0C, 0x0C) << std::hex << int(r.value);
  }
  // Checks on: from the next read on, that is what writes must keep.
  ASSERT_TRUE(chip.Out(0x61, 0x00));
  ASSERT_EQ(Read(0x61), Result::kOk);
  EXPECT_EQ(Write(0x61, 0x0C), Result::kRefused);
  EXPECT_EQ(Write(0x61, 0x03), Result::kOk);
}

TEST_F(DriverCore, ReadsReplyTheByteAndFailuresChangeNothing) {
  EXPECT_EQ(Read(0x4F), Result::kOk);
  EXPECT_EQ(last, 0xFF);  // configuration space closed
  chip.FailRequest(2);
  EXPECT_EQ(Write(0x4E, 0x87), Result::kOk);
  EXPECT_EQ(Write(0x4E, 0x87), Result::kPortFailed);
  EXPECT_FALSE(chip.InConfigMode());  // the failed write never reached the chip
  chip.FailPort(0x4F);
  EXPECT_EQ(Read(0x4F), Result::kPortFailed);
  EXPECT_EQ(Read(0x4F), Result::kPortFailed);
  simchip::LogEntry e = chip.LogAt(chip.LogSize() - 1);
  EXPECT_EQ(e.port, 0x4F);
  EXPECT_EQ(e.flags, simchip::LogEntry::kFailed);
}

TEST_F(DriverCore, SteeringCodesSetRegistersAndReadTheLog) {
  harlox::sim::Command c{harlox::sim::kSetHwmRegister, 0x72, 0x2D, 0, {}};
  uint32_t reply = 0;
  ASSERT_EQ(harlox::sim::HandleSimControl(chip, harlox::sim::kCommand, &c, sizeof c, sizeof c, &reply), Result::kOk);
  EXPECT_EQ(chip.HwmRegister(0x72), 0x2D);
  EXPECT_EQ(harlox::sim::HandleSimControl(chip, harlox::sim::kCommand, &c, sizeof c - 1, sizeof c, &reply),
            Result::kBadBuffer);

  for (uint8_t index : {0x20, 0x21, 0x23, 0x24, 0x2C}) Write(0x4E, index);
  // A buffer with room for two entries gets the newest two.
  struct {
    uint32_t total, count;
    simchip::LogEntry entries[2];
  } log{};
  ASSERT_EQ(harlox::sim::HandleSimControl(chip, harlox::sim::kReadLog, &log, 0, sizeof log, &reply), Result::kOk);
  EXPECT_EQ(log.total, 5u);
  ASSERT_EQ(log.count, 2u);
  EXPECT_EQ(log.entries[0].value, 0x24);
  EXPECT_EQ(log.entries[1].value, 0x2C);
}

}  // namespace
