// Which ports the driver serves, and which writes. Both builds refuse every port the system does
// not use: a port driver that lets its caller reach any port is a privilege-escalation hole.
//
// Configuration space: only the writes the library makes pass, everything else is refused as a
// port outside the window is. On the index port, the enter and exit keys and the numbers of the
// registers the library reads or writes; on the data port, the logical-device select, and chip
// 0x1210's variant mode and unlock bytes while its variant device is selected, once that chip ID
// has been read at the pair since its enter keys (on other chips those registers are not ours to
// write). Device enables (0x30), the other base pairs (0x62), the global registers (0x22 and up)
// and another vendor's keys never reach the chip. The guard learns the selected register and device from the writes it
// serves; one it has not seen is no register it allows.
//
// The hardware monitor's pair is learned from the chip's own configuration space, by watching
// the traffic the driver serves, never from the caller: the first base read after the start
// (register 0x60, then 0x61, with no device switch between) fixes it until the driver stops, so
// reading another device's base later cannot move it. Known and left as it is, since every caller
// is an administrator: a caller that reads another logical device's base before the library's
// first probe points the window at that device.
//
// Port 0x61: only the speaker bits 0 and 1 may change. Bits 2 and 3 enable the parity and channel
// checks; a write must keep them as the port has them, which the guard knows from the last byte
// it served at the port (they change only when written; the library reads the port just before
// each write). Until the port has been read no write passes. Bits 4 to 7 are status, ignored on
// write and flipping on their own: never compared.
//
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
    bool deviceKnown;  // a device select was served in configuration mode since the start
    uint8_t device;
    bool haveIdHigh;  // 0x20 read since the enter keys
    uint8_t idHigh;
    bool variantChip;  // chip ID 0x1210 read since the enter keys
  };
  ConfigPair* PairOf(uint16_t port);
  const ConfigPair* PairOf(uint16_t port) const;
  static bool AllowsConfigWrite(const ConfigPair& pair, bool dataPort, uint8_t value);

  ConfigPair pairs_[2];  // 0x2E/0x2F and 0x4E/0x4F
  bool learned_;           // a base was read since the start; the window stays as it is
  uint16_t hwmIndexPort_;  // 0 until the chip has reported a base, or when it reported 0
  bool speakerSeen_;       // port 0x61 served since the start
  uint8_t speakerChecks_;  // its bits 2 and 3 as last served
};

}  // namespace harlox
