// Sensor readings: fans, fan-control state, temperatures, voltages, the case-open latch and
// the chip's identity. Every call reads the chip; nothing is cached.
#include "Exports.h"
#include "Registers.h"

namespace {

using hwlib::FanBlock;
using hwlib::kDutyRates;
using hwlib::kChip1001;
using hwlib::kNoFanMark;
using hwlib::kTopField;
using hwlib::ReadPair;
using hwlib::ReadReg;
using hwlib::WriteReg;

constexpr int kMaxRpm = 9999;

// Chip 0x1001 reads its alternative CPU sensor only with bits 4 and 5 of register 0x2C set.
constexpr uint8_t kSensorSelect1001 = 0x2C;
constexpr uint8_t kSensorSelectBits = 0x30;
constexpr uint8_t kAltCpuSensor = 0x7A;

// Callers exclude count 0; count 1500 gives 1000 RPM, and counts of 150 or less would reach 10000
// or more and are capped at 9999.
int Rpm(uint16_t count) {
  const uint32_t rpm = regmap::kCountPerRpm / count;
  return rpm > static_cast<uint32_t>(kMaxRpm) ? kMaxRpm : static_cast<int>(rpm);
}

// The fan's two-bit field of a chip-wide register, fans 1 to 4.
bool ReadFanField(uint8_t reg, int fan, uint8_t* field) {
  uint8_t v;
  // The field of fan n sits 2*(n-1) bits up: fan 3 takes bits 5..4.
  if (!ReadReg(reg, &v)) return false;
  *field = (v >> regmap::FanFieldShift(fan)) & 0x03;
  return true;
}

int ReadVoltage(int channel, float* volts) {
  uint8_t v;
  // Index 0 fails inside ReadReg; each step is 8 mV, so a register value of 200 reads as 1.6 V.
  if (!ReadReg(IOData.*regmap::kVoltageFields[channel], &v)) return 0;
  *volts = static_cast<float>(v * 0.008);
  return 1;
}

int ReadWhole(uint8_t reg, int* value) {
  uint8_t v;
  if (!ReadReg(reg, &v)) return 0;
  *value = v;
  return 1;
}

}  // namespace

extern "C" {

// Taken from the register map in memory; no register is read.
int __cdecl GetNowICID(void) { return IOData.mIC_ID; }
int __cdecl GetNowICFanTableMode(void) { return IOData.mFanTableMode; }
int __cdecl Q64209ROnly(void) { return 1; }

int __cdecl GetLPCFanSpeed(int fan, int* rpm) {
  hwlib::BusHold hold;
  const FanRegisters* f = FanBlock(fan);
  if (!f) {
    *rpm = 0;
    // A fan number outside 1..3 is no error: it reports 0 RPM with result 1.
    return 1;
  }
  uint16_t count;
  // A count of 0 or the stopped count 0x0FFF gives 0 RPM; count 750 gives 2000.
  if (!ReadPair(f->Speed_MSB, f->Speed_LSB, &count)) return 0;
  *rpm = count == 0 || count == regmap::kStoppedCount ? 0 : Rpm(count);
  return 1;
}

int __cdecl GetLPCMaxFanSpeed(int fan, int* rpm) {
  hwlib::BusHold hold;
  const FanRegisters* f = FanBlock(fan);
  if (!f) {
    *rpm = 0;
    return 2;
  }
  uint16_t count;
  if (!ReadPair(f->FullSpeed_MSB, f->FullSpeed_LSB, &count)) return 0;
  // Result 2 means no known full speed; the no-fan mark 0x03FF lies inside 1..1499, so it needs
  // its own test.
  if (count == kNoFanMark || !regmap::IsFullSpeedCount(count)) {
    *rpm = 0;
    return 2;
  }
  *rpm = Rpm(count);
  return 1;
}

int __cdecl GetLPCFanExpectSpeed(int fan, uint16_t* value) {
  hwlib::BusHold hold;
  const FanRegisters* f = FanBlock(fan);
  if (!f) {
    *value = 0;
    return 1;
  }
  // The raw 16-bit register value, not converted to RPM.
  return ReadPair(f->ExpectSPD_MSB, f->ExpectSPD_LSB, value) ? 1 : 0;
}

int __cdecl GetLPCFanSpeedMode(int fan, int* mode) {
  hwlib::BusHold hold;
  uint8_t field;
  if (fan < 1 || fan > kTopField) {
    *mode = 0;
    return 1;
  }
  // A field with the manual bit reports 2, so field 3 becomes 2 while 0 and 1 pass through
  // unchanged.
  if (!ReadFanField(IOData.mFanSpeedMode, fan, &field)) return 0;
  *mode = field & regmap::kManualBit ? 2 : field;
  return 1;
}

// No hold here: the single access takes the lock inside AccessHWMRegister.
int __cdecl GetFanMode(int* value) { return ReadWhole(IOData.mFanSpeedMode, value); }

int __cdecl GetLPCDutyCycle(int fan, float* rate) {
  hwlib::BusHold hold;
  uint8_t code;
  if (fan < 1 || fan > kTopField) {
    *rate = 0.0f;
    return 1;
  }
  // The two-bit code then indexes kDutyRates: code 2 gives 10.0.
  if (!ReadFanField(IOData.mFanDutyRate, fan, &code)) return 0;
  *rate = kDutyRates[code];
  return 1;
}

int __cdecl GetFanHysteresis(int* fan12, int* fan34) {
  hwlib::BusHold hold;
  int h12, h34;
  // Neither output is written unless both registers read.
  if (!ReadWhole(IOData.mFan12Hystersis, &h12) || !ReadWhole(IOData.mFan34Hystersis, &h34)) return 0;
  *fan12 = h12;
  *fan34 = h34;
  return 1;
}

int __cdecl GetConfigurationRegister(int* value) {
  hwlib::BusHold hold;
  // A map without a configuration register reports 0 as success instead of the failure ReadReg
  // would give.
  if (!IOData.mConfigRegister) {
    *value = 0;
    return 1;
  }
  return ReadWhole(IOData.mConfigRegister, value);
}

int __cdecl GetLPCTemperatureValue(int channel, uint8_t* value) {
  hwlib::BusHold hold;
  if (channel < 1 || channel > regmap::kTemperatureCount) return 0;
  const uint8_t reg = IOData.*regmap::kTemperatureFields[channel - 1];
  uint8_t t;
  if (IOData.mIC_ID == kChip1001 && channel == 1 && reg == kAltCpuSensor) {
    // Once the select was changed it goes back, also after a failure: later calls would take
    // the altered value for the original.
    uint8_t select;
    if (!ReadReg(kSensorSelect1001, &select) || !WriteReg(kSensorSelect1001, select | kSensorSelectBits)) return 0;
    // Only after the select was changed: a failed read or restore write leads to PutBackReg, which
    // tries the restore again.
    if (!ReadReg(reg, &t) || !WriteReg(kSensorSelect1001, select)) {
      hwlib::PutBackReg(kSensorSelect1001, select);
      return 0;
    }
  } else if (!ReadReg(reg, &t)) {
    return 0;
  }
  *value = t;
  return 1;
}

int __cdecl GetLPC3VccVoltage(float* volts) { return ReadVoltage(0, volts); }
int __cdecl GetLPCVinVoltage(int input, float* volts) { return input >= 1 && input <= 8 ? ReadVoltage(input, volts) : 0; }
int __cdecl GetLPCVsbVoltage(float* volts) { return ReadVoltage(9, volts); }
int __cdecl GetLPCVbatVoltage(float* volts) { return ReadVoltage(10, volts); }

int __cdecl GetLPCVoltageEnableStatus(int* mask) {
  int m = 0;
  for (int c = 0; c < regmap::kVoltageCount; ++c) {
    // Channel c sets bit 10 - c from the map alone: a map with only VIN1 and VBAT registers gives
    // 0x201.
    if (IOData.*regmap::kVoltageFields[c]) m |= 1 << (regmap::kVoltageCount - 1 - c);
  }
  *mask = m;
  return 1;
}

// The first argument is unused; the raw status byte is returned.
int __cdecl GetCaseOpenStatus(int, int* status) { return ReadWhole(IOData.mCaseStatus, status); }

}  // extern "C"
