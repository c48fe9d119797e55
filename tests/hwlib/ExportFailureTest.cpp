// One failed driver request in every export a reading set or a setting uses, on every
// shipped register map: each request of the call fails in turn. The call answers 0, sends
// nothing after the failed request but the writes that put back what the call itself changed
// (so writes no register it would not have written), and leaves its out-values alone. The calls
// that put back end with the chip as it was before them. StopBeep tries again instead
// (SpeakerTest).
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Exports.h"
#include "Harness.h"

using hwtest::Harness;
using Lines = std::vector<std::string>;

namespace {

// Every out-value any export writes, filled with a pattern no export produces.
struct Outs {
  int i[9];
  float f;
  uint16_t w[3];
  uint8_t b;
  Outs() { std::memset(this, 0xA5, sizeof *this); }
  bool operator==(const Outs& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }
};

struct Call {
  const char* name;
  std::function<int(Outs&)> run;
  bool putsBack = false;  // changes registers it puts back after a failure
};

const Call kCalls[] = {
    {"GetLPCFanSpeed", [](Outs& o) { return GetLPCFanSpeed(2, &o.i[0]); }},
    {"GetLPCMaxFanSpeed", [](Outs& o) { return GetLPCMaxFanSpeed(2, &o.i[0]); }},
    {"GetLPCFanExpectSpeed", [](Outs& o) { return GetLPCFanExpectSpeed(2, &o.w[0]); }},
    {"GetLPCFanSpeedMode", [](Outs& o) { return GetLPCFanSpeedMode(2, &o.i[0]); }},
    {"GetFanMode", [](Outs& o) { return GetFanMode(&o.i[0]); }},
    {"GetLPCDutyCycle", [](Outs& o) { return GetLPCDutyCycle(2, &o.f); }},
    {"GetFanHysteresis", [](Outs& o) { return GetFanHysteresis(&o.i[0], &o.i[1]); }},
    {"GetConfigurationRegister", [](Outs& o) { return GetConfigurationRegister(&o.i[0]); }},
    {"GetLPCTemperatureValue 1", [](Outs& o) { return GetLPCTemperatureValue(1, &o.b); }},
    {"GetLPCTemperatureValue 1 on 0x7A",  // chip 0x1001's alternative sensor behind its select bits
     [](Outs& o) {
       IOData.mTemperature1 = 0x7A;
       return GetLPCTemperatureValue(1, &o.b);
     },
     true},
    {"GetLPCTemperatureValue 3", [](Outs& o) { return GetLPCTemperatureValue(3, &o.b); }},
    {"GetLPC3VccVoltage", [](Outs& o) { return GetLPC3VccVoltage(&o.f); }},
    {"GetLPCVinVoltage", [](Outs& o) { return GetLPCVinVoltage(2, &o.f); }},
    {"GetLPCVsbVoltage", [](Outs& o) { return GetLPCVsbVoltage(&o.f); }},
    {"GetLPCVbatVoltage", [](Outs& o) { return GetLPCVbatVoltage(&o.f); }},
    {"GetCaseOpenStatus", [](Outs& o) { return GetCaseOpenStatus(0, &o.i[0]); }},
    {"GetBiosFanAndTemperValue",
     [](Outs& o) {
       return GetBiosFanAndTemperValue(2, &o.i[0], &o.i[1], &o.i[2], &o.i[3], &o.i[4], &o.i[5], &o.i[6], &o.i[7],
                                       &o.i[8]);
     }},
    {"SetLPCFanSpeedMode duty", [](Outs&) { return SetLPCFanSpeedMode(2, 1); }},
    {"SetLPCFanSpeedMode manual", [](Outs&) { return SetLPCFanSpeedMode(2, 4); }},
    {"SetFanMode", [](Outs&) { return SetFanMode(0x15); }},
    {"EnableStopRPMModeCount", [](Outs&) { return EnableStopRPMModeCount(2); }},
    {"DisableStopRPMModeCount", [](Outs&) { return DisableStopRPMModeCount(2); }},
    {"SetLPCFanControlMode", [](Outs&) { return SetLPCFanControlMode(2, 1); }},
    {"SetLPCFanFolowTemperatureMode", [](Outs&) { return SetLPCFanFolowTemperatureMode(2, 1); }},
    {"SetLPCFanExpectSpeed", [](Outs&) { return SetLPCFanExpectSpeed(2, 0x1234); }},
    {"SetLPCFanSpeed", [](Outs&) { return SetLPCFanSpeed(2); }},
    {"SetLPCMaxFanSpeed", [](Outs&) { return SetLPCMaxFanSpeed(2, 700); }},
    {"SetLPCDutyCycle", [](Outs&) { return SetLPCDutyCycle(2, 10.0f); }},
    {"SetLPCTemperatureThreshold", [](Outs&) { return SetLPCTemperatureThreshold(2, 30, 40, 50, 60); }},
    {"SetLPCFanSpeedSectionValue", [](Outs&) { return SetLPCFanSpeedSectionValue(2, 100, 85, 70, 60, 50); }},
    {"SetBiosFanAndTemperValue", [](Outs&) { return SetBiosFanAndTemperValue(2, 30, 40, 50, 60, 9, 8, 7, 6, 5); }},
    {"SetConfigurationRegister", [](Outs&) { return SetConfigurationRegister(0x13); }},
    {"SetFanHysteresis", [](Outs&) { return SetFanHysteresis(3, 4); }},
    {"SetCaseOpenBeepStatusRegister", [](Outs&) { return SetCaseOpenBeepStatusRegister(1); }},
    {"ClearCaseOpenStatusRegister", [](Outs&) { return ClearCaseOpenStatusRegister(); }},
    {"ResetFanMaxCount", [](Outs& o) { return ResetFanMaxCount(&o.w[0], &o.w[1], &o.w[2]); }, true},
    {"SelectResetFanMaxCount", [](Outs& o) { return SelectResetFanMaxCount(5, &o.w[0], &o.w[1], &o.w[2]); }, true},
    {"SelectResetFanMaxCount all", [](Outs& o) { return SelectResetFanMaxCount(7, &o.w[0], &o.w[1], &o.w[2]); },
     true},
    {"ResetFanMaxCountNoFullSpeed",
     [](Outs& o) { return ResetFanMaxCountNoFullSpeed(7, &o.w[0], &o.w[1], &o.w[2]); }},
    {"StartBeep", [](Outs&) { return StartBeep(); }},
};

class ExportFailure : public Harness {
 protected:
  // The chip as it came up and its map, before each run of a call.
  void Fresh(const simchip::Scenario& s) {
    UseChip(s);
    IOData = *simchip::LayoutFor(s.chipId);
    sleeper_.nowMs = 0;
    ClearRecords();
  }
  // Every hardware-monitor register but the fans' live and full-speed counts, which the chip
  // and the calibration's measurement set.
  std::vector<uint8_t> Registers() const {
    std::vector<uint8_t> r(256);
    for (int i = 0; i < 256; ++i) r[i] = transport_.chip.HwmRegister(static_cast<uint8_t>(i));
    for (const FanRegisters& f : IOData.mFan) {
      for (uint8_t index : {f.Speed_MSB, f.Speed_LSB, f.FullSpeed_MSB, f.FullSpeed_LSB}) r[index] = 0;
    }
    return r;
  }
  // The 1-based request of the port log that wrote `value` into register `index`; 0 for none.
  size_t WriteRequest(uint8_t index, uint8_t value) const {
    bool selected = false;
    for (uint32_t i = 0; i < transport_.chip.LogSize(); ++i) {
      const simchip::LogEntry e = transport_.chip.LogAt(i);
      if (!(e.flags & simchip::LogEntry::kWrite)) continue;
      if (e.port == BaseAddress) selected = e.value == index;
      else if (e.port == BaseAddress + 1 && selected && e.value == value) return i + 1;
    }
    return 0;
  }
};

TEST_F(ExportFailure, EachRequestFailingInTurnEndsTheCallThereWithZero) {
  for (int layout = 0; layout < simchip::kLayoutCount; ++layout) {
    const simchip::Scenario s = simchip::DefaultScenario(simchip::kLayouts[layout].mIC_ID);
    UseLayout(s);
    for (const Call& c : kCalls) {
      SCOPED_TRACE(testing::Message() << std::hex << "chip " << s.chipId << " " << c.name);
      Fresh(s);
      Outs clean;
      const int answer = c.run(clean);
      const Lines whole = PortLog();
      // The fault-free call works, so a 0 below is the failure's.
      if (!whole.empty()) {
        EXPECT_NE(answer, 0);
      }
      for (size_t k = 1; k <= whole.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "request " << k << " of " << whole.size() << ": " << whole[k - 1]);
        Fresh(s);
        chip().FailRequest(static_cast<uint32_t>(k));
        Outs outs;
        EXPECT_EQ(c.run(outs), 0);
        EXPECT_TRUE(outs == Outs());
        const Lines log = PortLog();
        ASSERT_GE(log.size(), k);
        EXPECT_EQ(Lines(log.begin(), log.begin() + (k - 1)), Lines(whole.begin(), whole.begin() + (k - 1)));
        EXPECT_EQ(log[k - 1].substr(log[k - 1].size() - 2), " !");
        if (!c.putsBack) {
          EXPECT_EQ(log.size(), k);
          continue;
        }
        for (size_t i = k; i < log.size(); ++i) EXPECT_EQ(log[i][0], 'w') << log[i];
      }
    }
  }
}

// The calls that change registers on the way (the calibration, chip 0x1001's alternative CPU
// sensor behind its select bits) end a failed run with the chip as it was before them: each
// request of the call failing in turn, on every shipped map. Only on chip 0x1001 the duty rate,
// raised before the calibration saves it, stays as a whole calibration leaves it.
TEST_F(ExportFailure, AFailedCallPutsBackWhatItChanged) {
  for (int layout = 0; layout < simchip::kLayoutCount; ++layout) {
    const simchip::Scenario s = simchip::DefaultScenario(simchip::kLayouts[layout].mIC_ID);
    UseLayout(s);
    for (const Call& c : kCalls) {
      if (!c.putsBack) continue;
      SCOPED_TRACE(testing::Message() << std::hex << "chip " << s.chipId << " " << c.name);
      Fresh(s);
      const std::vector<uint8_t> before = Registers();
      Outs clean;
      ASSERT_EQ(c.run(clean), 1);
      const size_t requests = PortLog().size();
      const uint8_t dutyRate = IOData.mFanDutyRate;
      const size_t dutyRaised = s.chipId == 0x1001 ? WriteRequest(dutyRate, 0x40) : 0;
      const uint8_t dutyAfterWhole = chip().HwmRegister(dutyRate);
      for (size_t k = 1; k <= requests; ++k) {
        SCOPED_TRACE(testing::Message() << std::dec << "request " << k << " of " << requests);
        Fresh(s);
        chip().FailRequest(static_cast<uint32_t>(k));
        Outs outs;
        EXPECT_EQ(c.run(outs), 0);
        std::vector<uint8_t> expected = before;
        if (dutyRaised && k > dutyRaised) expected[dutyRate] = dutyAfterWhole;
        const std::vector<uint8_t> after = Registers();
        for (int i = 0; i < 256; ++i) EXPECT_EQ(after[i], expected[i]) << "register " << std::hex << i;
      }
    }
  }
}

}  // namespace
