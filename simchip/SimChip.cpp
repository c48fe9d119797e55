/*
 * Implements the chip's port behaviour: Reset loads a Scenario into every field, then In and Out
 * route each request by port to configuration space, the hardware monitor's index/data pair, port
 * 0x61 or timer channel 2. Before routing, each request passes through the armed failures, and it
 * is recorded in the ring log. Configuration space opens only after two enter keys on the index
 * port. Its data port then serves the global registers below 0x30 and the per-device registers of
 * the logical device in global_[kLogicalDevice]. The variant register is readable only after its
 * unlock sequence has been written in write mode, and the speaker state is derived from the gate
 * nibble and the divisor loaded through timer writes.
 */
#include "SimChip.h"

#include "SuperIo.h"

namespace simchip {

namespace {
constexpr uint8_t kFloatingBus = 0xFF;  // what an undecoded port or a closed config space reads
constexpr uint16_t kTimerChannel2Port = 0x42;
constexpr uint16_t kTimerControlPort = 0x43;
constexpr uint16_t kSpeakerPort = 0x61;
// SpeakerState divides this by the divisor; a divisor of 1193 gives 1193182 / 1193 = 1000 Hz.
constexpr uint32_t kTimerClockHz = 1193182;
// A neighbour in configuration space: the first serial port, whose base any caller may read.
constexpr uint8_t kSerialDevice = 0x01;
// Reads of this device's base registers return this fixed value, and WriteConfig drops writes to
// them unless the hardware monitor page is also this device.
constexpr uint16_t kSerialBase = 0x03F8;
}  // namespace

Scenario DefaultScenario(uint16_t chipId) {
  Scenario s{};
  s.vendorId = superio::kVendorId;
  s.chipId = chipId;
  s.configPort = 0x4E;
  s.hwmBase = 0x0290;
  const IOData_t* layout = LayoutFor(chipId);
  // For a chip ID LayoutFor doesn't know, the monitor page falls back to 4; reg2C, variant and
  // demo stay 0 from the value-initialisation above.
  s.hwmPage = layout ? layout->mHwMonitorPage : 4;
  const uint16_t rpm[kFanCount] = {3000, 2250, 1800};
  const uint8_t temperature[regmap::kTemperatureCount] = {45, 37, 33, 30};
  // Bytes behind the board's dividers: 3.3 V / 2, 1.2 V core, 12 V / 8, 5 V / 3, ...
  const uint8_t voltage[regmap::kVoltageCount] = {206, 150, 188, 209, 191, 125, 188, 220, 100, 206, 190};
  for (int i = 0; i < kFanCount; ++i) s.fanRpm[i] = rpm[i];
  for (int i = 0; i < regmap::kTemperatureCount; ++i) s.temperature[i] = temperature[i];
  for (int i = 0; i < regmap::kVoltageCount; ++i) s.voltage[i] = voltage[i];
  return s;
}

// Every field gets a value here, since the class has no constructor. ClearFailures runs before
// requests_ is zeroed, so no stale failAt_ target survives against the restarted request count.
void Chip::Reset(const Scenario& scenario) {
  scenario_ = scenario;
  for (uint8_t& r : global_) r = 0;
  // The ID is split into bytes: 0x1007 stores 0x10 in the high register and 0x07 in the low one.
  global_[superio::kChipIdHigh] = static_cast<uint8_t>(scenario.chipId >> 8);
  global_[superio::kChipIdLow] = static_cast<uint8_t>(scenario.chipId);
  global_[superio::kVendorIdHigh] = static_cast<uint8_t>(scenario.vendorId >> 8);
  global_[superio::kVendorIdLow] = static_cast<uint8_t>(scenario.vendorId);
  global_[superio::kVoltageStrap] = scenario.reg2C;
  enterCount_ = 0;
  configMode_ = false;
  configIndex_ = 0;
  hwmBase_ = scenario.hwmBase;
  variantMode_ = 0;
  unlockPos_ = 0;
  variantUnlocked_ = false;
  hwmIndex_ = 0;
  for (uint8_t& r : hwm_) r = 0;
  layout_ = LayoutFor(scenario.chipId);
  clockMs_ = 0;
  clockSet_ = false;
  pendingMs_ = 0;
  steps_ = 0;
  // Seeding with the chip ID makes random sequences repeat for the same chip after every Reset.
  random_ = scenario.chipId;
  gate_ = 0;
  refresh_ = 0;
  timerAccess_ = 3;
  timerHighNext_ = false;
  timerDivisor_ = 0;
  timerLoaded_ = false;
  PowerOn();
  ClearFailures();
  requests_ = 0;
  logTotal_ = 0;
}

// Unlike WriteConfig through the ports, this also overwrites the read-only ID registers; indexes
// 0x30 and above are ignored.
void Chip::SetConfigRegister(uint8_t index, uint8_t value) {
  if (index < sizeof global_) global_[index] = value;
}

// failAt_ is an absolute request number: with requests_ = 10 and n = 1 it becomes 11, and the next
// Fails call, which counts request 11, fails.
void Chip::FailRequest(uint32_t n) { failAt_ = n ? requests_ + n : 0; }

void Chip::FailPort(uint16_t port) {
  failPortArmed_ = true;
  failPort_ = port;
}

void Chip::ClearFailures() {
  failAt_ = 0;
  failPortArmed_ = false;
  failPort_ = 0;
}

// i counts from the oldest retained entry: with logTotal_ = 5000 only 4096 remain, first = 904,
// and LogAt(0) reads slot 904.
LogEntry Chip::LogAt(uint32_t i) const {
  uint32_t first = logTotal_ - LogSize();
  return log_[(first + i) % kLogCapacity];
}

// Every request is counted, failed ones included. A one-shot failure disarms itself when it fires,
// while a port failure lasts until ClearFailures.
bool Chip::Fails(uint16_t port) {
  ++requests_;
  if (failAt_ && requests_ == failAt_) {
    failAt_ = 0;
    return true;
  }
  return failPortArmed_ && port == failPort_;
}

// The log is a ring, so once kLogCapacity entries exist each new one overwrites the oldest.
void Chip::Record(uint16_t port, uint8_t value, uint8_t flags) {
  log_[logTotal_ % kLogCapacity] = LogEntry{port, value, flags};
  ++logTotal_;
}

// A configPort of 0x4E answers on 0x4E (index) and 0x4F (data); any other configured value makes
// no port a config port.
bool Chip::IsConfigPort(uint16_t port) const {
  return (scenario_.configPort == 0x2E || scenario_.configPort == 0x4E) &&
         (port == scenario_.configPort || port == scenario_.configPort + 1);
}

// A zero base turns the monitor ports off, so they read as the floating bus and ignore writes.
uint16_t Chip::HwmIndexPort() const { return hwmBase_ ? (hwmBase_ | superio::kHwmIndexBits) : 0; }

// A failed read leaves *value untouched and logs 0. An unmatched port reads 0xFF.
bool Chip::In(uint16_t port, uint8_t* value) {
  if (Fails(port)) {
    Record(port, 0, LogEntry::kFailed);
    return false;
  }
  uint8_t v = kFloatingBus;
  if (IsConfigPort(port)) {
    // The index port reads back the selected register; the data port is closed outside
    // configuration mode.
    if (configMode_) v = port == scenario_.configPort ? configIndex_ : ReadConfig();
  } else if (HwmIndexPort() && port == HwmIndexPort()) {
    v = hwmIndex_;
  } else if (HwmIndexPort() && port == HwmIndexPort() + 1) {
    // hwm_ has 256 entries, so any byte index is in range.
    v = hwm_[hwmIndex_];
  } else if (port == kSpeakerPort) {
    // Each read of port 0x61 also toggles the refresh bit.
    v = ReadSpeakerGate();
  }
  *value = v;
  Record(port, v, 0);
  return true;
}

bool Chip::Out(uint16_t port, uint8_t value) {
  if (Fails(port)) {
    Record(port, value, LogEntry::kWrite | LogEntry::kFailed);
    return false;
  }
  // The write is logged before it takes effect, so the log shows it even when it moves the monitor
  // base or closes configuration mode.
  Record(port, value, LogEntry::kWrite);
  if (IsConfigPort(port)) {
    if (port == scenario_.configPort) {
      WriteConfigIndex(value);
    } else if (configMode_) {
      // Data-port writes are dropped while configuration mode is closed.
      WriteConfig(value);
    }
  } else if (HwmIndexPort() && port == HwmIndexPort()) {
    hwmIndex_ = value;
  } else if (HwmIndexPort() && port == HwmIndexPort() + 1) {
    WriteHwm(value);
  } else if (port == kSpeakerPort) {
    gate_ = value & 0x0F;  // the upper bits are status, read-only
  } else if (port == kTimerControlPort) {
    WriteTimerControl(value);
  } else if (port == kTimerChannel2Port) {
    WriteTimerData(value);
  }
  return true;
}

// While closed, any value other than the enter key resets the count: enter, other, enter leaves
// the count at 1. While open, the exit key closes the space and can never become the selected
// index.
void Chip::WriteConfigIndex(uint8_t value) {
  if (!configMode_) {
    // Two enter keys in a row open the configuration space.
    enterCount_ = value == superio::kEnterKey ? enterCount_ + 1 : 0;
    if (enterCount_ >= 2) {
      configMode_ = true;
      enterCount_ = 0;
    }
  } else if (value == superio::kExitKey) {
    configMode_ = false;
  } else {
    configIndex_ = value;
  }
}

uint8_t Chip::ReadConfig() {
  const uint8_t ldn = global_[superio::kLogicalDevice];
  // Global registers answer regardless of the logical device; above them, the hardware monitor
  // page is checked before the serial device.
  if (configIndex_ < sizeof global_) return global_[configIndex_];
  if (ldn == scenario_.hwmPage) {
    if (configIndex_ == superio::kBaseHigh) return static_cast<uint8_t>(hwmBase_ >> 8);
    if (configIndex_ == superio::kBaseLow) return static_cast<uint8_t>(hwmBase_);
  }
  if (ldn == kSerialDevice) {
    if (configIndex_ == superio::kBaseHigh) return static_cast<uint8_t>(kSerialBase >> 8);
    if (configIndex_ == superio::kBaseLow) return static_cast<uint8_t>(kSerialBase);
  }
  if (ldn == superio::kVariantDevice) {
    if (configIndex_ == superio::kVariantMode) return variantMode_;
    if (configIndex_ == superio::kVariantData) {
      // Reads 0 unless the sequence was completed and the mode was then switched to read.
      return variantUnlocked_ && variantMode_ == superio::kVariantModeRead ? scenario_.variant : 0;
    }
  }
  return 0;
}

void Chip::WriteConfig(uint8_t value) {
  const uint8_t ldn = global_[superio::kLogicalDevice];
  if (configIndex_ < sizeof global_) {
    // IDs are read-only; the rest of the global space keeps what is written.
    if (configIndex_ != superio::kChipIdHigh && configIndex_ != superio::kChipIdLow &&
        configIndex_ != superio::kVendorIdHigh && configIndex_ != superio::kVendorIdLow) {
      global_[configIndex_] = value;
    }
    return;
  }
  if (ldn == scenario_.hwmPage) {
    // With base 0x0290, writing 0x0A here gives 0x0A90; the low byte is kept.
    if (configIndex_ == superio::kBaseHigh) hwmBase_ = static_cast<uint16_t>((hwmBase_ & 0x00FF) | (value << 8));
    if (configIndex_ == superio::kBaseLow) hwmBase_ = static_cast<uint16_t>((hwmBase_ & 0xFF00) | value);
    return;
  }
  if (ldn != superio::kVariantDevice) return;
  if (configIndex_ == superio::kVariantMode) {
    variantMode_ = value;
    // Switching to write mode restarts the unlock sequence from its first byte.
    if (value == superio::kVariantModeWrite) unlockPos_ = 0;
  } else if (configIndex_ == superio::kVariantData && variantMode_ == superio::kVariantModeWrite) {
    if (variantUnlocked_) {
      // While unlocked, only the close value relocks; other bytes are ignored.
      if (value == superio::kVariantClose) variantUnlocked_ = false;
    } else if (value == superio::kVariantUnlock[unlockPos_]) {
      if (++unlockPos_ == sizeof superio::kVariantUnlock) {
        variantUnlocked_ = true;
        unlockPos_ = 0;
      }
    } else {
      // A mismatch restarts matching, but a mismatching byte that equals the first key already
      // counts as step one.
      unlockPos_ = value == superio::kVariantUnlock[0] ? 1 : 0;
    }
  }
}

// PC speaker: port 0x61 bit 0 gates timer channel 2, bit 1 lets its output reach the
// speaker; bits 2 and 3 are the NMI check enables. Bit 4 toggles with the memory refresh
// and bit 5 follows the timer output, neither writable.
uint8_t Chip::ReadSpeakerGate() {
  refresh_ ^= 0x10;
  // Bit 5 is set only with the gate bit on and a divisor fully loaded.
  uint8_t timerOut = (gate_ & 0x01) && timerLoaded_ ? 0x20 : 0x00;
  return static_cast<uint8_t>(gate_ | refresh_ | timerOut);
}

void Chip::WriteTimerControl(uint8_t value) {
  // Only channel 2 is wired to the speaker; a counter latch (access 0) changes nothing.
  uint8_t access = (value >> 4) & 0x03;
  // Bits 7–6 select the channel, and only 2 is accepted. Reprogramming clears the loaded flag
  // until the data bytes arrive.
  if ((value >> 6) != 2 || access == 0) return;
  timerAccess_ = access;
  timerHighNext_ = access == 2;
  timerLoaded_ = false;
}

// In access mode 3, writing 0xA9 then 0x04 loads 0x04A9 (1193). In mode 1 the low byte alone loads
// with the high byte zeroed. In mode 2 the high byte alone loads with the low byte cleared: 0x10
// gives 0x1000.
void Chip::WriteTimerData(uint8_t value) {
  if (timerHighNext_) {
    timerDivisor_ = static_cast<uint16_t>((timerDivisor_ & 0x00FF) | (value << 8));
    if (timerAccess_ == 2) timerDivisor_ &= 0xFF00;
    timerLoaded_ = true;
    // Mode 2 keeps taking high bytes; mode 3 expects a low byte next.
    timerHighNext_ = timerAccess_ == 2;
    return;
  }
  timerDivisor_ = static_cast<uint16_t>(timerAccess_ == 1 ? value : (timerDivisor_ & 0xFF00) | value);
  if (timerAccess_ == 1) {
    timerLoaded_ = true;
  } else {
    timerHighNext_ = true;  // the high byte completes the count
  }
}

Chip::Speaker Chip::SpeakerState() const {
  Speaker s{};
  // A zero divisor counts as 65536, so the lowest tone is 1193182 / 65536 = 18 Hz. Sound needs
  // both gate bits 0 and 1 together with a loaded divisor.
  s.divisor = timerDivisor_ ? timerDivisor_ : 0x10000;
  s.hertz = kTimerClockHz / s.divisor;
  s.on = (gate_ & 0x03) == 0x03 && timerLoaded_;
  return s;
}

}  // namespace simchip
