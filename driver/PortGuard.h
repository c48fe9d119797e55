// Which ports the driver serves. Both builds refuse every port the system does not use:
// a port driver that lets its caller reach any port is a privilege-escalation hole.
// The hardware monitor's pair is learned from the chip's own configuration space, by
// watching the traffic the driver serves, never from the caller: the first base read after
// the start (register 0x60, then 0x61, with no device switch between) fixes it until the
// driver stops, so reading another device's base later cannot move it.
// Freestanding, no constructors: call Reset() first.
#pragma once
#include <stdint.h>

namespace harlox {

class PortGuard {
 public:
  void Reset();
  // Whether a request may reach the hardware; `value` is the byte a write would send.
  bool Allows(uint32_t port, bool write, uint8_t value) const;
  // Feeds a request that the hardware answered (the byte written or read).
  void Observe(uint16_t port, bool write, uint8_t value);
  uint16_t HwmIndexPort() const { return hwmIndexPort_; }

 private:
  struct ConfigPair {
    uint8_t enterCount;
    bool open;
    uint8_t index;
    bool haveHigh;  // 0x60 read since the last device switch
    uint8_t baseHigh;
  };
  ConfigPair* PairOf(uint16_t port);
  const ConfigPair* PairOf(uint16_t port) const;

  ConfigPair pairs_[2];  // 0x2E/0x2F and 0x4E/0x4F
  bool learned_;           // a base was read since the start; the window stays as it is
  uint16_t hwmIndexPort_;  // 0 until the chip has reported a base, or when it reported 0
};

}  // namespace harlox
