/*
 * Applies the simulator's steering requests to a simulated chip. HandleSimControl checks each
 * control code's buffers, then either runs a Command through RunCommand or fills a LogReply from
 * the chip's log. A Command is copied in and run on a local copy. It is copied back over the
 * caller's buffer only when its op was known, so an unknown op leaves that buffer as it was.
 */
#include "SimControl.h"

namespace harlox::sim {

namespace {

// Value is zeroed first, so ops that reply nothing return 0. Only kGetSpeaker also overwrites a
// and b, with the timer divisor and the tone.
Result RunCommand(simchip::Chip& chip, Command& c) {
  c.value = 0;
  switch (c.op) {
    case kReset: chip.Reset(c.scenario); break;
    case kSetHwmRegister: chip.SetHwmRegister(static_cast<uint8_t>(c.a), static_cast<uint8_t>(c.b)); break;
    case kGetHwmRegister: c.value = chip.HwmRegister(static_cast<uint8_t>(c.a)); break;
    case kSetConfigRegister: chip.SetConfigRegister(static_cast<uint8_t>(c.a), static_cast<uint8_t>(c.b)); break;
    case kFailRequest: chip.FailRequest(c.a); break;
    case kFailPort: chip.FailPort(static_cast<uint16_t>(c.a)); break;
    case kClearFailures: chip.ClearFailures(); break;
    case kClearLog: chip.ClearLog(); break;
    case kSetTemperature: chip.SetTemperature(static_cast<int>(c.a), static_cast<uint8_t>(c.b)); break;
    case kSetVoltage: chip.SetVoltage(static_cast<int>(c.a), static_cast<uint8_t>(c.b)); break;
    // An RPM above 0xFFFF is clamped before the 16-bit cast: 70000 becomes 65535 instead of
    // wrapping to 4464.
    case kSetFan: chip.SetFan(static_cast<int>(c.a), static_cast<uint16_t>(c.b > 0xFFFF ? 0xFFFF : c.b)); break;
    case kOpenCase: chip.OpenCase(); break;
    case kSetDrift: chip.SetDrift(c.a != 0); break;
    case kGetSpeaker: {
      const simchip::Chip::Speaker s = chip.SpeakerState();
      c.value = s.on;
      c.a = s.divisor;
      c.b = s.hertz;
      break;
    }
    case kGetFanRpm: c.value = chip.FanRpm(static_cast<int>(c.a)); break;
    default: return Result::kUnknownCode;
  }
  return Result::kOk;
}

}  // namespace

Result HandleSimControl(simchip::Chip& chip, uint32_t code, void* buffer, uint32_t inLength,
                        uint32_t outLength, uint32_t* replyLength) {
  *replyLength = 0;
  if (code == kCommand) {
    // Both lengths must equal sizeof(Command) exactly, because the one buffer carries the request
    // in and the reply out.
    if (!buffer || inLength != sizeof(Command) || outLength != sizeof(Command)) return Result::kBadBuffer;
    Command c;
    __builtin_memcpy(&c, buffer, sizeof c);
    Result r = RunCommand(chip, c);
    if (r != Result::kOk) return r;
    __builtin_memcpy(buffer, &c, sizeof c);
    *replyLength = sizeof c;
    return r;
  }
  if (code == kReadLog) {
    // The header is LogReply's total and count words, which precede the entries.
    const uint32_t header = 2 * sizeof(uint32_t);
    if (!buffer || outLength < header) return Result::kBadBuffer;
    auto* reply = static_cast<LogReply*>(buffer);
    // Room counts only whole entries after the header. An outLength of the header plus two and a
    // half entries gives room 2.
    uint32_t room = (outLength - header) / sizeof(simchip::LogEntry);
    uint32_t count = chip.LogSize() < room ? chip.LogSize() : room;
    // The newest entries when the buffer cannot take them all.
    uint32_t first = chip.LogSize() - count;
    reply->total = chip.LogTotal();
    reply->count = count;
    for (uint32_t i = 0; i < count; ++i) reply->entries[i] = chip.LogAt(first + i);
    *replyLength = header + count * sizeof(simchip::LogEntry);
    return Result::kOk;
  }
  return Result::kUnknownCode;
}

}  // namespace harlox::sim
