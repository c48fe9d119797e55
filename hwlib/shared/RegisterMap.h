// The register map of one chip: which hardware-monitor register serves which purpose.
// The library fills it from the chip's section of IOSetting.ini; the simulated chip keeps
// one per chip it plays, and a test holds the two in step. Freestanding (no OS headers).
#pragma once
#include <stdint.h>

// Chip-wide byte fields in field order: X(field, ini key, default).
// A register field holds a hardware-monitor register index; 0 means the chip has none.
#define VELMORA_IODATA_BYTE_FIELDS(X)        \
  X(mHwMonitorPage, "HWMonitorPage", 255)    \
  X(mConfigRegister, "ConfigRegister", 1)    \
  X(mCaseOpenEvent, "CaseOpenEvent", 0)      \
  X(mCaseStatus, "CaseStatus", 0)            \
  X(mVcc3VR, "VCC3V", 0)                     \
  X(mVin1R, "Vin1", 0)                       \
  X(mVin2R, "Vin2", 0)                       \
  X(mVin3R, "Vin3", 0)                       \
  X(mVin4R, "Vin4", 0)                       \
  X(mVin5R, "Vin5", 0)                       \
  X(mVin6R, "Vin6", 0)                       \
  X(mVin7R, "Vin7", 0)                       \
  X(mVin8R, "Vin8", 0)                       \
  X(mVSB3VR, "VSB3V", 0)                     \
  X(mVBAT3VR, "VBAT3V", 0)                   \
  X(mCPUTRedModeDetect, "CPUTRedModeDetect", 0) \
  X(mTemperature1, "Temperature1", 0)        \
  X(mTemperature2, "Temperature2", 0)        \
  X(mTemperature3, "Temperature3", 0)        \
  X(mTemperature4, "Temperature4", 0)        \
  X(mFanTypeSelect, "FanTypeSelect", 0)      \
  X(mFanSpeedMode, "FanSpeedMode", 0)        \
  X(mManualModeWay, "ManualModeWay", 0)      \
  X(mFan12Hystersis, "Fan12Hystersis", 0)    \
  X(mFan34Hystersis, "Fan34Hystersis", 0)    \
  X(mFanDutyRate, "FanDutyRate", 0)          \
  X(mFanFaultTime, "FanFaultTime", 0)        \
  X(mFanTableMode, "FanTableMode", 45)

// One fan's block in field order: X(field); the ini key is "Fan<n>" + field, the traced
// name "mFan<n>" + field.
#define VELMORA_IODATA_FAN_FIELDS(X)                                              \
  X(Speed_MSB) X(Speed_LSB) X(ExpectSPD_MSB) X(ExpectSPD_LSB) X(FullSpeed_MSB)    \
  X(FullSpeed_LSB) X(Bound1Temperature) X(Bound2Temperature) X(Bound3Temperature) \
  X(Bound4Temperature) X(SectionSP1) X(SectionSP2) X(SectionSP3) X(SectionSP4)    \
  X(SectionSP5) X(TemperatureMapping)

constexpr int kFanCount = 3;
constexpr uint8_t kFullFanTable = 45;  // mFanTableMode: 4 boundaries, 5 sections

struct FanRegisters {
#define VELMORA_DECLARE(field) uint8_t field;
  VELMORA_IODATA_FAN_FIELDS(VELMORA_DECLARE)
#undef VELMORA_DECLARE
};

struct IOData_t {
  uint16_t mIC_ID;  // chip ID of the detected chip
#define VELMORA_DECLARE(field, key, def) uint8_t field;
  VELMORA_IODATA_BYTE_FIELDS(VELMORA_DECLARE)
#undef VELMORA_DECLARE
  FanRegisters mFan[kFanCount];  // fans 1 to 3: mFan[0] holds mFan1Speed_MSB .. mFan1TemperatureMapping
};

namespace regmap {

struct ByteField {
  const char* field;
  const char* key;
  uint8_t def;
  uint8_t IOData_t::*member;
};

struct FanField {
  const char* field;
  uint8_t FanRegisters::*member;
};

inline constexpr ByteField kByteFields[] = {
#define VELMORA_ROW(field, key, def) {#field, key, def, &IOData_t::field},
    VELMORA_IODATA_BYTE_FIELDS(VELMORA_ROW)
#undef VELMORA_ROW
};

inline constexpr FanField kFanFields[] = {
#define VELMORA_ROW(field) {#field, &FanRegisters::field},
    VELMORA_IODATA_FAN_FIELDS(VELMORA_ROW)
#undef VELMORA_ROW
};

// Voltage channels in the order the library and the program number them: VCC3, VIN1 to
// VIN8, VSB3, VBAT (bit 10 down to bit 0 of the voltage-enable mask).
constexpr int kVoltageCount = 11;
inline constexpr uint8_t IOData_t::*kVoltageFields[kVoltageCount] = {
    &IOData_t::mVcc3VR, &IOData_t::mVin1R, &IOData_t::mVin2R, &IOData_t::mVin3R,
    &IOData_t::mVin4R,  &IOData_t::mVin5R, &IOData_t::mVin6R, &IOData_t::mVin7R,
    &IOData_t::mVin8R,  &IOData_t::mVSB3VR, &IOData_t::mVBAT3VR};

// Temperature channels 1 to 4.
constexpr int kTemperatureCount = 4;
inline constexpr uint8_t IOData_t::*kTemperatureFields[kTemperatureCount] = {
    &IOData_t::mTemperature1, &IOData_t::mTemperature2, &IOData_t::mTemperature3, &IOData_t::mTemperature4};

// A fan's table: four boundary temperatures and five section speeds, both falling from
// first to last; a reduced table (any mode but 45) uses the first two and three.
constexpr int kBoundCount = 4;
constexpr int kSectionCount = 5;
inline constexpr uint8_t FanRegisters::*kBoundFields[kBoundCount] = {
    &FanRegisters::Bound1Temperature, &FanRegisters::Bound2Temperature, &FanRegisters::Bound3Temperature,
    &FanRegisters::Bound4Temperature};
inline constexpr uint8_t FanRegisters::*kSectionFields[kSectionCount] = {
    &FanRegisters::SectionSP1, &FanRegisters::SectionSP2, &FanRegisters::SectionSP3, &FanRegisters::SectionSP4,
    &FanRegisters::SectionSP5};
constexpr int BoundsUsed(uint8_t tableMode) { return tableMode == kFullFanTable ? kBoundCount : 2; }
constexpr int SectionsUsed(uint8_t tableMode) { return tableMode == kFullFanTable ? kSectionCount : 3; }

// Fan n's two-bit field (n = 1..3, and 4 for the top field) in the fan-mode and duty-rate
// registers; in the fan-mode field the low bit selects the duty unit, the high bit manual mode.
constexpr int FanFieldShift(int fan) { return 2 * (fan - 1); }
constexpr uint8_t kUnitBit = 0x01;
constexpr uint8_t kManualBit = 0x02;

// Fan counts: RPM = 1500000 / count; the counter stops at 0x0FFF for a stopped fan.
constexpr uint32_t kCountPerRpm = 1500000;
constexpr uint16_t kStoppedCount = 0x0FFF;
// The full-speed count that marks a missing or too slow fan.
constexpr uint16_t kNoFanMark = 0x03FF;
// Averages from this count on (1000 RPM and slower) are too slow to be a fan at full speed.
constexpr uint32_t kSlowestFullSpeedCount = 1500;
// Whether a full-speed count is one the calibration can have stored: 1..1499, the no-fan mark
// among them. Any other count was never measured (a fan without a known full speed).
constexpr bool IsFullSpeedCount(uint32_t count) { return count >= 1 && count < kSlowestFullSpeedCount; }

// Every field at its default, as a section with only "HWMonitorPage" would load.
constexpr IOData_t Defaults() {
  IOData_t d{};
#define VELMORA_SET(field, key, def) d.field = def;
  VELMORA_IODATA_BYTE_FIELDS(VELMORA_SET)
#undef VELMORA_SET
  return d;
}

}  // namespace regmap
