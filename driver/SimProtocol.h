// What only the simulated Harlox.SYS answers: steering of the simulated chip by tests,
// the benchmark and the demo. Shared by the driver and the host-side helper.
#pragma once
#include <stdint.h>

#include "PortCommand.h"
#include "SimChip.h"
#include "SimStart.h"

namespace harlox::sim {

constexpr uint32_t kCommand = ControlCode(0xD01);  // Command in, Command out
constexpr uint32_t kReadLog = ControlCode(0xD02);  // nothing in, LogReply out

enum Op : uint32_t {
  kReset = 1,          // scenario: start over as that chip (log and failures cleared)
  kSetHwmRegister,     // a = index, b = value
  kGetHwmRegister,     // a = index; value = the register
  kSetConfigRegister,  // a = global configuration register (0x00..0x2F), b = value
  kFailRequest,        // a = n: the nth request from now fails; 0 = off
  kFailPort,           // a = port: every request to it fails
  kClearFailures,
  kClearLog,
  kSetTemperature,  // a = channel 1..4, b = degrees (two's complement byte)
  kSetVoltage,      // a = channel 0..10 (VCC3, VIN1..VIN8, VSB3, VBAT), b = register byte
  kSetFan,          // a = fan 1..3, b = full-speed RPM; 0 = no fan
  kOpenCase,        // the intrusion event: sets the case-open latch
  kSetDrift,        // a = 1: temperatures wander and counts ripple; 0: frozen
  kGetSpeaker,      // value = 1 while the speaker sounds; a = timer divisor, b = tone in Hz
  kGetFanRpm,       // a = fan 1..3; value = the fan's present speed
};

struct Command {
  uint32_t op;
  uint32_t a;
  uint32_t b;
  uint32_t value;  // reply
  simchip::Scenario scenario;
};

struct LogReply {
  uint32_t total;  // requests since the last clear
  uint32_t count;  // entries that follow, oldest first
  simchip::LogEntry entries[simchip::Chip::kLogCapacity];
};

}  // namespace harlox::sim
