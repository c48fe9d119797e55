// Finding the chip on the LPC bus, loading its register map and choosing the CPU
// temperature register. The library knows no register index of its own: they come from
// the chip's section of IOSetting\IOSetting.ini.
#include <stdio.h>

#include "HwLib.h"
#include "Seams.h"
#include "SuperIo.h"

namespace {

constexpr uint32_t kConfigPorts[2] = {0x4E, 0x2E};
constexpr DWORD kProbePauseMs = 100;
// Hardware-monitor registers the CPU temperature detection reads, fixed on these chips.
constexpr uint8_t kTempSourceStrap = 0x0A;
constexpr uint8_t kCpuTemp72 = 0x72, kCpuTemp7A = 0x7A, kCpuTemp7E = 0x7E;
constexpr uint8_t kClearOn1001 = 0x9C;

// A lost request must not make the chip absent, another chip or another base: each
// configuration-space request is tried, traced, before the probe gives up.
using hwlib::kRequestTries;

// One configuration-space request on Port_Command, as it stands but for the port. Only
// under the ISA bus lock: the index and data requests must not be split by another program.
bool ConfigRequest(uint32_t port, bool write) {
  Port_Command.IoPort = port;
  for (int t = 1; hwlib::BusHold::Held(); ++t) {
    if (write ? WriteISAPort(&Port_Command) : ReadISAPort(&Port_Command)) return true;
    DebugTrace("Configuration port %x request failed (try %d of %d)", port, t, kRequestTries);
    if (t == kRequestTries) break;
  }
  return false;
}


bool ConfigIndex(uint32_t port, uint8_t value) {
  Port_Command.OValue = value;
  return ConfigRequest(port, true);
}

// All or nothing, like the hardware-monitor access: no data request after a failed index.
bool ConfigRead(uint32_t port, uint8_t reg, uint8_t* value) {
  if (!ConfigIndex(port, reg) || !ConfigRequest(port + 1, false)) return false;
  *value = static_cast<uint8_t>(Port_Command.InputValue);
  return true;
}

bool ConfigWrite(uint32_t port, uint8_t reg, uint8_t value) {
  if (!ConfigIndex(port, reg)) return false;
  Port_Command.OValue = value;
  return ConfigRequest(port + 1, true);
}

bool EnterConfig(uint32_t port) { return ConfigIndex(port, superio::kEnterKey) && ConfigIndex(port, superio::kEnterKey); }

// A chip left in configuration mode takes stray writes to its index port as register
// numbers: an exit key that still fails after its tries fails the probe.
bool LeaveConfig(uint32_t port) {
  if (ConfigIndex(port, superio::kExitKey)) return true;
  DebugTrace("Configuration mode not left at port %x", port);
  return false;
}

// A 16-bit value only from two bytes that were both read.
bool ConfigWord(uint32_t port, uint8_t high, uint8_t low, uint16_t* value) {
  uint8_t h, l;
  if (!ConfigRead(port, high, &h) || !ConfigRead(port, low, &l)) return false;
  *value = static_cast<uint16_t>((h << 8) | l);
  return true;
}

// A value as GetPrivateProfileIntA reads it (blanks, one sign, a 0x, 0o or 0b prefix, digits
// up to the first other character), but whole: that call wraps past 32 bits, so 4294967456
// would come back as 160. False for an empty value, which gives the key's default.
bool MapNumber(const char* text, long long* value) {
  while (*text && static_cast<unsigned char>(*text) <= ' ') ++text;
  if (!*text) return false;
  bool negative = false;
  if (*text == '+' || *text == '-') negative = *text++ == '-';
  int base = 10;
  if (text[0] == '0' && (text[1] == 'x' || text[1] == 'o' || text[1] == 'b')) {
    base = text[1] == 'x' ? 16 : text[1] == 'o' ? 8 : 2;
    text += 2;
  }
  constexpr long long kFarOutOfRange = 1LL << 40;  // growing no further keeps the sum from overflowing
  long long v = 0;
  for (;; ++text) {
    const char c = *text;
    const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : 99;
    if (digit >= base) break;
    if (v < kFarOutOfRange) v = v * base + digit;
  }
  *value = negative ? -v : v;
  return true;
}

// The map's values are bytes. One outside 0..255, or too long to be read whole, is a mistake
// in the file, not a register index to cut to 8 bits (260 would name register 4): a register
// counts as not named, the settings that are values (the page, the switches, the table mode)
// keep their default.
uint8_t ReadKey(const char* section, const char* key, int def, const char* file, bool isRegister) {
  char text[64];
  // A value that fills the buffer may have been cut short: its digits are not all here.
  const DWORD length = GetPrivateProfileStringA(section, key, "", text, sizeof text, file);
  const bool whole = length < sizeof text - 1;
  long long value = def;
  if (!MapNumber(text, &value)) return static_cast<uint8_t>(def);
  if (whole && value >= 0 && value <= 0xFF) return static_cast<uint8_t>(value);
  DebugTrace("IOSetting %s=%s is out of range 0..255, not used", key, text);
  return isRegister ? 0 : static_cast<uint8_t>(def);
}

// Keys that hold a value rather than a register index.
bool IsRegisterField(uint8_t IOData_t::*member) {
  return member != &IOData_t::mHwMonitorPage && member != &IOData_t::mCPUTRedModeDetect &&
         member != &IOData_t::mManualModeWay && member != &IOData_t::mFanTableMode;
}

// Chip 0x1210 comes in two variants; the one with bit 3 in its variant register has no
// VIN3 to VIN6. False when a request failed: the variant is then unknown.
bool CheckVariant1210(uint32_t port) {
  if (!EnterConfig(port) || !ConfigWrite(port, superio::kLogicalDevice, superio::kVariantDevice) ||
      !ConfigWrite(port, superio::kVariantMode, superio::kVariantModeWrite) ||
      !ConfigIndex(port, superio::kVariantData)) {
    return false;
  }
  bool read = true;
  for (uint8_t b : superio::kVariantUnlock) {
    Port_Command.OValue = b;
    if (!ConfigRequest(port + 1, true)) {
      read = false;
      break;
    }
  }
  uint8_t variant = 0;
  read = read && ConfigWrite(port, superio::kVariantMode, superio::kVariantModeRead) &&
         ConfigRead(port, superio::kVariantData, &variant);
  if (read) {
    DebugTrace("Port_Command.InputValue=%x", Port_Command.InputValue);
    if (variant & superio::kVariantNoVin3To6) {
      IOData.mVin3R = IOData.mVin4R = IOData.mVin5R = IOData.mVin6R = 0;
      DebugTrace("Chip variant without VIN3 to VIN6");
    } else {
      DebugTrace("Chip variant with VIN3 to VIN6");
    }
  }
  // Closed again also when the check was cut short: once the unlock began, the register may
  // be open to any later write.
  const bool closed = ConfigWrite(port, superio::kVariantMode, superio::kVariantModeWrite) &&
                      ConfigWrite(port, superio::kVariantData, superio::kVariantClose);
  return read && closed && ConfigWrite(port, superio::kLogicalDevice, IOData.mHwMonitorPage);
}

void TraceIOData() {
  DebugTrace("IOData.mIC_ID = 0x%x ", IOData.mIC_ID);
  DebugTrace("IOData.mHwMonitorPage = %d ", IOData.mHwMonitorPage);
  DebugTrace("IOData.mConfigRegister = %d ", IOData.mConfigRegister);
  for (const regmap::ByteField& f : regmap::kByteFields) {
    if (f.member == &IOData_t::mHwMonitorPage || f.member == &IOData_t::mConfigRegister) continue;
    DebugTrace("IOData.%s = %x ", f.field, IOData.*f.member);
  }
  for (int n = 0; n < kFanCount; ++n) {
    for (const regmap::FanField& f : regmap::kFanFields) {
      DebugTrace("IOData.mFan%d%s = %x ", n + 1, f.field, IOData.mFan[n].*f.member);
    }
  }
}

void TraceTemperatures() {
  DebugTrace("IOData.mTemperature1 = %x ", IOData.mTemperature1);
  DebugTrace("IOData.mTemperature2 = %x ", IOData.mTemperature2);
  DebugTrace("IOData.mTemperature3 = %x ", IOData.mTemperature3);
  DebugTrace("IOData.mTemperature4 = %x ", IOData.mTemperature4);
}

enum class Pick { kNone, k72, k7A, k7E, kProbe };

struct TempRule {
  Pick pick;     // kNone: the procedure ends without trace
  bool rewrite;  // rewrite fan 1's temperature source to match
  bool clear9C;
};

TempRule ChooseTempRule(uint16_t chip, uint8_t r) {
  switch (chip) {
    case 0x0814:
      if ((r & 0xC3) == 0) return {Pick::kNone, false, false};
      return {(r & 0x01) ? Pick::k7A : Pick::k7E, false, false};
    case 0x1010:
      switch (r & 0x23) {
        case 0x00: case 0x20: return {Pick::k72, true, false};
        case 0x02: case 0x22: return {Pick::k7A, true, false};
        case 0x21: return {Pick::k7E, true, false};
        default: return {Pick::kProbe, true, false};
      }
    case 0x1007:
      if ((r & 0x42) == 0x00 || (r & 0x42) == 0x40) return {Pick::k72, true, false};
      if ((r & 0x42) == 0x02 || (r & 0x43) == 0x42) return {Pick::k7A, true, false};
      return {Pick::kProbe, true, false};
    case 0x1001:
      if ((r & 0xC3) == 0x00) return {Pick::k72, true, true};
      if ((r & 0xC3) == 0x02) return {Pick::k7E, true, true};
      return {(r & 0x01) ? Pick::k7A : Pick::kProbe, true, true};
    case 0x1210:
      if (r & 0x01) return {Pick::k7E, false, false};
      break;
  }
  if ((r & 0x42) == 0 || r == 0x40) return {Pick::kNone, false, false};
  return {(r & 0x41) ? Pick::k7E : Pick::k7A, false, false};
}

// Fan 1's automatic control follows the chosen CPU temperature.
uint8_t RewriteSource(uint8_t m, uint8_t temperature) {
  switch (temperature) {
    case kCpuTemp72: return static_cast<uint8_t>((m & 0x7C) | 0x01);
    case kCpuTemp7A: return static_cast<uint8_t>((m & 0xFC) | 0x80);
    default: return static_cast<uint8_t>(m & 0x7C);
  }
}

}  // namespace

int LoadIOSetting(uint16_t chipId, uint32_t configPort) {
  DebugTrace("LoadIOSetting  Entry");
  char file[256] = {};
  if (!hwlib::LibraryFile("IOSetting\\IOSetting.ini", file, sizeof file)) return 1;
  char section[8];
  snprintf(section, sizeof section, "%.4x", chipId);
  DebugTrace("wDeviceID = %s", section);
  uint8_t page = ReadKey(section, "HWMonitorPage", 255, file, false);
  if (page == 255) {
    DebugTrace("DeviceID ID ERROR!!!");
    return 1;
  }
  // Chip 0x1001's strap tells whether VIN3 is wired; unread, the chip is not loaded.
  uint8_t strap = 0;
  if (chipId == 0x1001 && !ConfigRead(configPort, superio::kVoltageStrap, &strap)) {
    DebugTrace("Voltage strap not read");
    return 1;
  }
  IOData.mIC_ID = chipId;
  for (const regmap::ByteField& f : regmap::kByteFields) {
    uint8_t& field = IOData.*f.member;
    if (f.member == &IOData_t::mHwMonitorPage) {
      field = page;
    } else if (f.member == &IOData_t::mVin3R && chipId == 0x1001 && (strap & 0x80)) {
      field = 0;  // VIN3 is not wired on this board
    } else {
      field = ReadKey(section, f.key, f.def, file, IsRegisterField(f.member));
    }
    if (f.member == &IOData_t::mVBAT3VR && chipId == 0x1210 && !CheckVariant1210(configPort)) {
      DebugTrace("Chip variant not read");
      return 1;
    }
  }
  for (int n = 0; n < kFanCount; ++n) {
    for (const regmap::FanField& f : regmap::kFanFields) {
      char key[48];
      snprintf(key, sizeof key, "Fan%d%s", n + 1, f.field);
      IOData.mFan[n].*f.member = ReadKey(section, key, 0, file, true);
    }
  }
  TraceIOData();
  return 0;
}

int ProbeLPCChip() {
  // From the first enter to the last exit; let go only during the pause between the pairs.
  hwlib::BusHold hold(kRequestTries);
  uint32_t port = 0;
  bool found = false;
  for (size_t i = 0; i < 2 && !found; ++i) {
    if (i > 0) {
      if (!LeaveConfig(port)) return 0;
      hwlib::BusHold::PauseHeld(kProbePauseMs);
    }
    port = kConfigPorts[i];
    uint16_t vendor = 0;
    if (EnterConfig(port) && ConfigWord(port, superio::kVendorIdHigh, superio::kVendorIdLow, &vendor)) {
      DebugTrace("VendorID =0x%x", vendor);
      found = vendor == superio::kVendorId;
    } else {
      DebugTrace("VendorID not read at port %x", port);
    }
  }
  BaseAddress = 0;
  if (!found) {
    LeaveConfig(port);
    return 0;
  }
  uint16_t chipId = 0;
  if (!ConfigWord(port, superio::kChipIdHigh, superio::kChipIdLow, &chipId)) {
    DebugTrace("Chip ID not read");
    LeaveConfig(port);
    return 0;
  }
  if (LoadIOSetting(chipId, port) != 0) {
    LeaveConfig(port);
    return 0;
  }
  // The driver opens the monitor's ports when it sees this base read; a base it did not see
  // would leave every register access refused.
  uint16_t base = 0;
  const bool baseRead = ConfigWrite(port, superio::kLogicalDevice, IOData.mHwMonitorPage) &&
                        ConfigWord(port, superio::kBaseHigh, superio::kBaseLow, &base);
  const bool left = LeaveConfig(port);
  if (!baseRead) {
    DebugTrace("Hardware monitor base address not read");
    return 0;
  }
  if (!left) return 0;
  if (base == 0) return 0;
  BaseAddress = base | superio::kHwmIndexBits;
  return 1;
}

void DetectCPUTemperatureMode() {
  if (!IOData.mCPUTRedModeDetect) return;
  // Each access is tried like a configuration request: one lost request must not leave the CPU
  // sensor a guess. One that still fails after its tries ends the detection, keeping what was set.
  uint8_t r;
  if (!ReadHwmTried(kTempSourceStrap, &r)) return;
  const TempRule rule = ChooseTempRule(IOData.mIC_ID, r);
  switch (rule.pick) {
    case Pick::kNone: return;
    case Pick::k72: IOData.mTemperature1 = kCpuTemp72; break;
    case Pick::k7A: IOData.mTemperature1 = kCpuTemp7A; break;
    case Pick::k7E: IOData.mTemperature1 = kCpuTemp7E; break;
    case Pick::kProbe: {
      // The first source that reads like a sensor wins.
      uint8_t v;
      IOData.mTemperature1 = kCpuTemp7E;
      if (!ReadHwmTried(kCpuTemp7E, &v)) return;
      if (v == 0xFF) {
        IOData.mTemperature1 = kCpuTemp7A;
        if (!ReadHwmTried(kCpuTemp7A, &v)) return;
        if (v == 0xFF || v == 0x80) IOData.mTemperature1 = kCpuTemp72;
      }
      break;
    }
  }
  // A map without fan 1's source register has nothing to rewrite: register 0 is the
  // monitor's own configuration.
  const uint8_t mapping = IOData.mFan[0].TemperatureMapping;
  if (rule.rewrite && mapping) {
    uint8_t m;
    if (!ReadHwmTried(mapping, &m)) return;
    if (!WriteHwmTried(mapping, RewriteSource(m, IOData.mTemperature1))) return;
  }
  if (rule.clear9C && !WriteHwmTried(kClearOn1001, 0)) return;
  TraceTemperatures();
}

int LPCInitialSetting() {
  if (GetLPCHarloxICExistInfo()) {
    DebugTrace("LPC BaseAddress= 0x%x", BaseAddress);
    return 1;
  }
  DebugTrace("GetLPCHarloxICExistInfo False!!!");
  return 0;
}

extern "C" int __cdecl GetLPCHarloxICExistInfo(void) {
  hwlib::BusHold hold(kRequestTries);
  if (!ProbeLPCChip()) return 0;
  DetectCPUTemperatureMode();
  return 1;
}
