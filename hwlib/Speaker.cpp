// The PC speaker: timer channel 2 as a square wave, gated onto the speaker by port 0x61.
#include "Exports.h"
#include "HwLib.h"

namespace {

constexpr uint32_t kSpeakerPort = 0x61;
constexpr uint32_t kTimerControlPort = 0x43;
constexpr uint32_t kTimerChannel2Port = 0x42;
constexpr uint8_t kSpeakerBits = 0x03;  // timer 2 gate and speaker data
constexpr uint8_t kChannel2SquareWave = 0xB6;  // channel 2, low then high byte, mode 3, binary
constexpr uint16_t kToneDivisor = 0x0129;  // 297: about 4017 Hz on the 1.193182 MHz clock

// A lost stop would leave the speaker sounding, so it is tried as often as a configuration
// request.
using hwlib::kRequestTries;

// Only under the ISA bus lock, like every other port request of the library.
BOOL WritePort(uint32_t port, uint8_t value) {
  if (!hwlib::BusHold::Held()) return FALSE;
  Port_Command.IoPort = port;
  Port_Command.OValue = value;
  return WriteISAPort(&Port_Command);
}

// Port 0x61 is read-modify-write: its other bits enable the NMI checks. When the read
// fails, nothing is written back, since the record then holds some other port's byte.
bool ReadSpeakerPort(uint8_t* value) {
  if (!hwlib::BusHold::Held()) return false;
  Port_Command.IoPort = kSpeakerPort;
  if (!ReadISAPort(&Port_Command)) return false;
  *value = static_cast<uint8_t>(Port_Command.InputValue);
  return true;
}

}  // namespace

extern "C" {

int __cdecl StartBeep(void) {
  hwlib::BusHold hold;
  uint8_t v;
  if (!ReadSpeakerPort(&v)) return 0;
  // Nothing more after a failed request: a lone divisor byte would leave the timer waiting
  // for its other half.
  return WritePort(kSpeakerPort, v | kSpeakerBits) && WritePort(kTimerControlPort, kChannel2SquareWave) &&
                 WritePort(kTimerChannel2Port, static_cast<uint8_t>(kToneDivisor)) &&
                 WritePort(kTimerChannel2Port, static_cast<uint8_t>(kToneDivisor >> 8))
             ? 1
             : 0;
}

int __cdecl StopBeep(void) {
  hwlib::BusHold hold;
  for (int t = 1; hwlib::BusHold::Held(); ++t) {
    uint8_t v;
    if (ReadSpeakerPort(&v) && WritePort(kSpeakerPort, v & ~kSpeakerBits)) return 1;
    DebugTrace("Speaker port %x request failed (try %d of %d)", kSpeakerPort, t, kRequestTries);
    if (t == kRequestTries) break;
  }
  return 0;
}

}  // extern "C"
