// Fan control: modes, the stop mode, expected value and full speed, duty rate, the chip's
// fan table, and the chip-wide configuration, hysteresis and case-open registers. Each is a
// plain write or a read-modify-write under one hold of the ISA bus lock; the first failed
// access ends the call with 0, nothing is written after it, and whatever was written before
// stays written.
#include "Exports.h"
#include "Registers.h"

namespace {

using hwlib::FanBlock;
using hwlib::kDutyRates;
using hwlib::kNoFanMark;
using hwlib::kTopField;
using hwlib::kWayCount;
using hwlib::kWayDuty;
using hwlib::ReadReg;
using hwlib::WritePair;
using hwlib::WriteReg;

constexpr uint8_t kFieldMask = 0x03;
constexpr uint8_t kSectionStop = 0xFF;   // speed unit: a section that stops the fan
constexpr uint16_t kFullDuty = 0x00FF;   // expected pair for full duty (a count of 255 in speed unit)
constexpr uint8_t kDutyCodeNone = 3;
constexpr uint8_t kCaseBeepBit = 0x40;
constexpr uint8_t kCaseLatchBit = 0x01;

// Fan-type masks by mode (0, 1) and fan (1, 2, 3, any other).
constexpr uint8_t kControlMasks[2][4] = {{0xFE, 0xFB, 0xEF, 0xBF}, {0xFD, 0xF3, 0xDF, 0x3F}};

uint8_t WithField(uint8_t v, int fan, uint8_t field) {
  const int shift = regmap::FanFieldShift(fan);
  return static_cast<uint8_t>((v & ~(kFieldMask << shift)) | (field << shift));
}

uint8_t Bit(int fan, uint8_t bit) { return static_cast<uint8_t>(bit << regmap::FanFieldShift(fan)); }

// Writes the first `count` of the fan's registers `fields` from `values` (low 8 bits each).
bool WriteFields(const FanRegisters& f, uint8_t FanRegisters::* const* fields, const int* values, int count) {
  for (int i = 0; i < count; ++i) {
    if (!WriteReg(f.*fields[i], static_cast<uint8_t>(values[i]))) return false;
  }
  return true;
}

// A section speed in the chip's unit. Percentages outside 0..100 count as the nearer end,
// and the speed unit's values for 1 to 11 % (258 and more) are held at 254, the slowest
// that still runs: cut to a byte they would turn a slow fan into a fast one.
uint8_t SectionValue(int percent, bool dutyUnit) {
  const int p = percent < 0 ? 0 : (percent > 100 ? 100 : percent);
  if (dutyUnit) return static_cast<uint8_t>(p * 255 / 100);
  if (p == 0) return kSectionStop;
  const int v = (100 - p) * 32 / p;
  return static_cast<uint8_t>(v > 254 ? 254 : v);
}

}  // namespace

extern "C" {

int __cdecl SetLPCFanSpeedMode(int fan, int mode) {
  hwlib::BusHold hold;
  uint8_t v;
  if (!ReadReg(IOData.mFanSpeedMode, &v)) return 0;
  DebugTrace("SetLPCFanSpeedMode Group= %x FanMode= %x ", static_cast<unsigned>(fan), static_cast<unsigned>(mode));
  const int field = FanBlock(fan) ? fan : kTopField;
  uint8_t bits;
  switch (static_cast<unsigned>(mode)) {
    case 0: bits = 0x00; break;
    case 1: bits = 0x01; break;
    case 3: bits = 0x03; break;
    case 4:
      // Automatic control off: manual, in the unit this chip runs a fan at full speed in.
      bits = IOData.mManualModeWay == kWayCount ? 0x02 : (IOData.mManualModeWay == kWayDuty ? 0x03 : 0x00);
      break;
    default: return 1;
  }
  return WriteReg(IOData.mFanSpeedMode, WithField(v, field, bits)) ? 1 : 0;
}

int __cdecl SetFanMode(int value) { return WriteReg(IOData.mFanSpeedMode, static_cast<uint8_t>(value)) ? 1 : 0; }

int __cdecl EnableStopRPMModeCount(int fan) {
  hwlib::BusHold hold;
  uint8_t v;
  if (!ReadReg(IOData.mFanSpeedMode, &v)) return 0;
  const FanRegisters* f = FanBlock(fan);
  if (!f) return 1;
  if (!WriteReg(IOData.mFanSpeedMode, v | Bit(fan, regmap::kManualBit))) return 0;
  // The unit stays: a duty of 0, or the slowest count.
  if (v & Bit(fan, regmap::kUnitBit)) return WriteReg(f->ExpectSPD_LSB, 0) ? 1 : 0;
  return WritePair(f->ExpectSPD_MSB, f->ExpectSPD_LSB, 0xFFFF) ? 1 : 0;
}

int __cdecl DisableStopRPMModeCount(int fan) {
  hwlib::BusHold hold;
  uint8_t v;
  if (!ReadReg(IOData.mFanSpeedMode, &v)) return 0;
  if (!FanBlock(fan)) return 1;
  return WriteReg(IOData.mFanSpeedMode, v & ~Bit(fan, regmap::kManualBit)) ? 1 : 0;
}

int __cdecl SetLPCFanControlMode(int fan, int mode) {
  hwlib::BusHold hold;
  uint8_t v;
  if (!ReadReg(IOData.mFanTypeSelect, &v)) return 0;
  if (mode != 0 && mode != 1) return 1;
  const uint8_t mask = kControlMasks[mode][FanBlock(fan) ? fan - 1 : 3];
  return WriteReg(IOData.mFanTypeSelect, v & mask) ? 1 : 0;
}

int __cdecl SetLPCFanFolowTemperatureMode(int fan, int source) {
  hwlib::BusHold hold;
  const FanRegisters* f = FanBlock(fan);
  if (!f) return 1;
  uint8_t m;
  if (!ReadReg(f->TemperatureMapping, &m)) return 0;
  // The source field is bits 1..0; a larger source must not reach bit 7 or the others.
  return WriteReg(f->TemperatureMapping, static_cast<uint8_t>((m & ~kFieldMask) | (source & kFieldMask))) ? 1 : 0;
}

int __cdecl SetLPCFanExpectSpeed(int fan, unsigned int value) {
  hwlib::BusHold hold;
  const FanRegisters* f = FanBlock(fan);
  if (!f) return 1;
  return WritePair(f->ExpectSPD_MSB, f->ExpectSPD_LSB, static_cast<uint16_t>(value)) ? 1 : 0;
}

int __cdecl SetLPCFanSpeed(int fan) {
  hwlib::BusHold hold;
  int full = 0;
  // Without the full-speed count the speed unit would get an expected value of 0.
  if (!hwlib::GetLPCFanFullSpeed(fan, &full)) return 0;
  DebugTrace("SetLPCFanSpeed Group= %x fanFullSpeed= %x", static_cast<unsigned>(fan), static_cast<unsigned>(full));
  const FanRegisters* f = FanBlock(fan);
  if (!f) return 1;
  DebugTrace("SetLPCFanSpeed%d MSB= %x LSB= %x", fan, f->ExpectSPD_MSB, f->ExpectSPD_LSB);
  // In the speed unit the value is a count: the fan's full-speed count, or for a fan that has
  // none (the no-fan mark, or a count no calibration stores) count 0, the fastest one can ask for.
  const bool known = full != kNoFanMark && regmap::IsFullSpeedCount(static_cast<uint32_t>(full));
  const uint16_t value = IOData.mManualModeWay == kWayCount ? static_cast<uint16_t>(known ? full : 0) : kFullDuty;
  return WritePair(f->ExpectSPD_MSB, f->ExpectSPD_LSB, value) ? 1 : 0;
}

int __cdecl SetLPCMaxFanSpeed(int fan, int count) {
  hwlib::BusHold hold;
  const FanRegisters* f = FanBlock(fan);
  if (!f) return 1;
  // A count no calibration stores is a fan never measured.
  if (!regmap::IsFullSpeedCount(static_cast<uint32_t>(count))) count = kNoFanMark;
  // Low byte first.
  return WriteReg(f->FullSpeed_LSB, static_cast<uint8_t>(count)) &&
                 WriteReg(f->FullSpeed_MSB, static_cast<uint8_t>(count >> 8))
             ? 1
             : 0;
}

int __cdecl SetLPCDutyCycle(int fan, float rate) {
  hwlib::BusHold hold;
  uint8_t v;
  if (!ReadReg(IOData.mFanDutyRate, &v)) return 0;
  if (!FanBlock(fan)) return 1;
  uint8_t code = kDutyCodeNone;
  for (uint8_t i = 0; i < 4; ++i) {
    if (rate == kDutyRates[i]) code = i;
  }
  return WriteReg(IOData.mFanDutyRate, WithField(v, fan, code)) ? 1 : 0;
}

int __cdecl SetLPCTemperatureThreshold(int fan, int b1, int b2, int b3, int b4) {
  hwlib::BusHold hold;
  const FanRegisters* f = FanBlock(fan);
  if (!f) return 1;
  const int bounds[] = {b1, b2, b3, b4};
  return WriteFields(*f, regmap::kBoundFields, bounds, regmap::BoundsUsed(IOData.mFanTableMode)) ? 1 : 0;
}

int __cdecl SetLPCFanSpeedSectionValue(int fan, int p1, int p2, int p3, int p4, int p5) {
  hwlib::BusHold hold;
  uint8_t v;
  if (!ReadReg(IOData.mFanSpeedMode, &v)) return 0;
  const FanRegisters* f = FanBlock(fan);
  if (!f) return 1;
  const bool dutyUnit = v & Bit(fan, regmap::kUnitBit);
  const int percents[] = {p1, p2, p3, p4, p5};
  int values[regmap::kSectionCount];
  for (int i = 0; i < regmap::kSectionCount; ++i) values[i] = SectionValue(percents[i], dutyUnit);
  return WriteFields(*f, regmap::kSectionFields, values, regmap::SectionsUsed(IOData.mFanTableMode)) ? 1 : 0;
}

int __cdecl SetBiosFanAndTemperValue(int fan, int b1, int b2, int b3, int b4, int s1, int s2, int s3, int s4,
                                     int s5) {
  hwlib::BusHold hold;
  DebugTrace("SetBiosFanAndTemperValue  Entry");
  if (const FanRegisters* f = FanBlock(fan)) {
    const int bounds[] = {b1, b2, b3, b4};
    const int sections[] = {s1, s2, s3, s4, s5};
    if (!WriteFields(*f, regmap::kBoundFields, bounds, regmap::BoundsUsed(IOData.mFanTableMode)) ||
        !WriteFields(*f, regmap::kSectionFields, sections, regmap::SectionsUsed(IOData.mFanTableMode))) {
      return 0;
    }
  }
  DebugTrace("SetBiosFanAndTemperValue  Leave");
  return 1;
}

int __cdecl GetBiosFanAndTemperValue(int fan, int* b1, int* b2, int* b3, int* b4, int* s1, int* s2, int* s3,
                                     int* s4, int* s5) {
  hwlib::BusHold hold;
  DebugTrace("GetBiosFanAndTemperValue  Entry");
  if (const FanRegisters* f = FanBlock(fan)) {
    // The whole table whatever the table mode. A register the map does not name reads as 0
    // (a reduced-table chip has no Bound3/4 or SP4/5); the named ones are read all the same.
    // Out-values only once the whole table was read.
    int* const outs[] = {b1, b2, b3, b4, s1, s2, s3, s4, s5};
    uint8_t values[regmap::kBoundCount + regmap::kSectionCount] = {};
    for (int i = 0; i < regmap::kBoundCount + regmap::kSectionCount; ++i) {
      const bool bound = i < regmap::kBoundCount;
      const uint8_t index = bound ? f->*regmap::kBoundFields[i] : f->*regmap::kSectionFields[i - regmap::kBoundCount];
      if (index && !ReadReg(index, &values[i])) return 0;
    }
    for (int i = 0; i < regmap::kBoundCount + regmap::kSectionCount; ++i) *outs[i] = values[i];
  }
  DebugTrace("GetBiosFanAndTemperValue  Leave");
  return 1;
}

int __cdecl SetConfigurationRegister(int value) {
  if (!IOData.mConfigRegister) return 1;
  return WriteReg(IOData.mConfigRegister, static_cast<uint8_t>(value)) ? 1 : 0;
}

int __cdecl SetFanHysteresis(int fan12, int fan34) {
  hwlib::BusHold hold;
  return WriteReg(IOData.mFan12Hystersis, static_cast<uint8_t>(fan12)) &&
                 WriteReg(IOData.mFan34Hystersis, static_cast<uint8_t>(fan34))
             ? 1
             : 0;
}

int __cdecl SetCaseOpenBeepStatusRegister(int on) {
  hwlib::BusHold hold;
  uint8_t v;
  if (!ReadReg(IOData.mCaseOpenEvent, &v)) return 0;
  return WriteReg(IOData.mCaseOpenEvent, on == 1 ? v | kCaseBeepBit : v & ~kCaseBeepBit) ? 1 : 0;
}

int __cdecl ClearCaseOpenStatusRegister(void) {
  hwlib::BusHold hold;
  uint8_t v;
  if (!ReadReg(IOData.mCaseStatus, &v)) return 0;
  return WriteReg(IOData.mCaseStatus, v | kCaseLatchBit) ? 1 : 0;
}

}  // extern "C"
