/*
 * Decides for each request whether a port access may reach the hardware, and learns from the
 * requests it served the state that later decisions need. Allows only reads that state. Observe,
 * called after the hardware answered, follows each configuration pair's enter keys, selected
 * register and device, chip ID and first base read, and also the last speaker-gate byte. A write
 * is judged by what earlier served requests established, so a refused request teaches the guard
 * nothing.
 */
#include "PortGuard.h"

#include "SuperIo.h"

namespace harlox {

namespace {
constexpr uint16_t kConfigPorts[2] = {0x2E, 0x4E};
constexpr uint16_t kSpeakerPorts[3] = {0x42, 0x43, 0x61};
// Port 0x43 programs the interval timer; only control words for channel 2, the speaker's,
// pass. Channel 0 is the system timer.
constexpr uint16_t kTimerControlPort = 0x43;
constexpr uint8_t kTimerChannelBits = 0xC0;
constexpr uint8_t kTimerChannel2 = 0x80;
constexpr uint16_t kSpeakerGatePort = 0x61;
constexpr uint8_t kSpeakerChecks = 0x0C;  // parity and channel check enables

// The configuration registers the library reads or writes, named in its detection.
constexpr uint8_t kLibraryRegisters[] = {
    superio::kLogicalDevice, superio::kChipIdHigh, superio::kChipIdLow,   superio::kVendorIdHigh,
    superio::kVendorIdLow,   superio::kVoltageStrap, superio::kBaseHigh,  superio::kBaseLow,
    superio::kVariantMode,   superio::kVariantData,
};

template <int N>
bool OneOf(uint8_t value, const uint8_t (&list)[N]) {
  for (uint8_t v : list) {
    if (v == value) return true;
  }
  return false;
}
}  // namespace

void PortGuard::Reset() {
  // A chip left in configuration mode counts as closed until this guard sees two enter keys at
  // that pair.
  for (ConfigPair& p : pairs_) p = ConfigPair{0, false, 0, false, 0, false, 0, false, 0, false};
  learned_ = false;
  hwmIndexPort_ = 0;
  speakerSeen_ = false;
  speakerChecks_ = 0;
}

PortGuard::ConfigPair* PortGuard::PairOf(uint16_t port) {
  for (int i = 0; i < 2; ++i) {
    // Each pair is an index port and the port after it: 0x2E and 0x2F map to pairs_[0], 0x4E and
    // 0x4F to pairs_[1].
    if (port == kConfigPorts[i] || port == kConfigPorts[i] + 1) return &pairs_[i];
  }
  return nullptr;
}

const PortGuard::ConfigPair* PortGuard::PairOf(uint16_t port) const {
  return const_cast<PortGuard*>(this)->PairOf(port);
}

// The bases are never written (moving one would move the window this guard opens), whatever
// the guard believes of the configuration state: the chip may have been left open before the
// driver started.
bool PortGuard::AllowsConfigWrite(const ConfigPair& pair, bool dataPort, uint8_t value) {
  if (!dataPort) {
    return value == superio::kEnterKey || value == superio::kExitKey || OneOf(value, kLibraryRegisters);
  }
  // The variant registers need all three: the chip ID matched since the enter keys, a device
  // select seen, and that device being the variant one.
  const bool variantDevice = pair.variantChip && pair.deviceKnown && pair.device == superio::kVariantDevice;
  switch (pair.index) {
    case superio::kLogicalDevice:
      return true;
    case superio::kVariantMode:
      return variantDevice && (value == superio::kVariantModeWrite || value == superio::kVariantModeRead);
    case superio::kVariantData:
      return variantDevice && (OneOf(value, superio::kVariantUnlock) || value == superio::kVariantClose);
    default:
      return false;
  }
}

bool PortGuard::Allows(uint32_t port, bool write, uint8_t value) const {
  // Refused before truncation, so 0x1002E cannot pass as 0x2E.
  if (port > 0xFFFF) return false;
  const uint16_t p = static_cast<uint16_t>(port);
  if (const ConfigPair* pair = PairOf(p)) return !write || AllowsConfigWrite(*pair, (p & 1) != 0, value);
  if (write && p == kTimerControlPort) return (value & kTimerChannelBits) == kTimerChannel2;
  // Example: a last served byte of 0x2C holds bits 2 and 3 at 0x0C, so writing 0x0F passes and
  // writing 0x03 is refused.
  if (write && p == kSpeakerGatePort) return speakerSeen_ && (value & kSpeakerChecks) == speakerChecks_;
  for (uint16_t s : kSpeakerPorts) {
    if (p == s) return true;
  }
  // With no base learned, or a learned base of 0, the index port is 0 and this is false.
  return hwmIndexPort_ && (p == hwmIndexPort_ || p == hwmIndexPort_ + 1);
}

void PortGuard::Observe(uint16_t port, bool write, uint8_t value) {
  if (port == kSpeakerGatePort) {
    speakerSeen_ = true;
    speakerChecks_ = value & kSpeakerChecks;
    return;
  }
  ConfigPair* pair = PairOf(port);
  if (!pair) return;
  if (!(port & 1)) {
    if (!write) return;
    pair->index = value;
    if (!pair->open) {
      // Two enter keys in a row open the pair; any other index write between them restarts the
      // count.
      pair->enterCount = value == superio::kEnterKey ? pair->enterCount + 1 : 0;
      if (pair->enterCount >= 2) {
        pair->open = true;
        pair->enterCount = 0;
        pair->haveIdHigh = false;
        pair->variantChip = false;
      }
    } else if (value == superio::kExitKey) {
      pair->open = false;
      pair->haveHigh = false;
      pair->variantChip = false;
    }
    return;
  }
  if (write) {
    if (pair->index == superio::kLogicalDevice) {
      // Any served select, open or not, drops a half-read base, so 0x60 and 0x61 must be read with
      // no device switch between them.
      pair->haveHigh = false;
      // Outside configuration mode the chip ignores the select: the device stays as it was.
      if (pair->open) {
        pair->deviceKnown = true;
        pair->device = value;
      }
    }
    return;
  }
  if (!pair->open) return;
  // The low ID byte counts only right after a high one since the enter keys, and the two bytes are
  // compared with kVariantChipId once.
  if (pair->index == superio::kChipIdHigh) {
    pair->idHigh = value;
    pair->haveIdHigh = true;
  } else if (pair->index == superio::kChipIdLow && pair->haveIdHigh) {
    pair->haveIdHigh = false;
    pair->variantChip = ((pair->idHigh << 8) | value) == superio::kVariantChipId;
  }
  if (pair->index == superio::kBaseHigh) {
    pair->baseHigh = value;
    pair->haveHigh = true;
  } else if (pair->index == superio::kBaseLow && pair->haveHigh) {
    pair->haveHigh = false;
    // Only the first complete base since Reset sets the window; later base reads, at either pair,
    // leave it as it is.
    if (learned_) return;
    learned_ = true;
    uint16_t base = static_cast<uint16_t>((pair->baseHigh << 8) | value);
    // Example: a high byte of 0x02 and a low byte of 0x90 form base 0x0290, which is ORed with
    // kHwmIndexBits to give the index port.
    hwmIndexPort_ = base ? static_cast<uint16_t>(base | superio::kHwmIndexBits) : 0;
  }
}

}  // namespace harlox
