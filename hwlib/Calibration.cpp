// Full-speed calibration: drive the fans up, let them settle, average five readings of each
// count and store them as the fans' full-speed counts, then put back the fan modes, the
// expected values and the duty rate. Blocks its caller for five to six and a half seconds.
// Any failed read in the averaging passes fails the whole call: a count is stored only when
// every one of its readings arrived. A failed call still puts back what it changed.
#include <algorithm>

#include "Exports.h"
#include "Registers.h"

namespace {

using hwlib::FanBlock;
using hwlib::kChip1001;
using hwlib::kNoFanMark;
using hwlib::Pause;
using hwlib::PutBackReg;
using hwlib::ReadPair;
using hwlib::ReadReg;
using hwlib::WritePair;
using hwlib::WriteReg;

constexpr int kPasses = 5;
constexpr uint8_t kAllFansMask = 0x07;
constexpr uint8_t kManualDutyAll = 0x3F;   // fans 1 to 3 manual, duty unit
constexpr uint8_t kManualCountAll = 0x2A;  // fans 1 to 3 manual, speed unit
// One fan's two-bit field in the fan-mode register: manual in the duty or the speed unit.
constexpr uint8_t kFanField = regmap::kManualBit | regmap::kUnitBit;
constexpr uint8_t kManualDutyField = regmap::kManualBit | regmap::kUnitBit;
constexpr uint8_t kManualCountField = regmap::kManualBit;
constexpr uint8_t kFullDutyByte = 0xFF;
constexpr uint8_t kFaultTimeBit = 0x80;
constexpr DWORD kSettleMs = 100;
constexpr DWORD kSpinUpMs = 5000;
// Chip 0x1001 runs fan 1 from register 0x2D; it needs the fault-time bit and a slow duty
// rate before it lets go, and a second at its old duty before its expected value returns.
constexpr uint8_t kFanOneDuty1001 = 0x2D;
constexpr uint8_t kLowestDuty1001 = 10;
constexpr uint8_t kDutyRate1001 = 0x40;
constexpr DWORD kFanOneReturnMs = 1000;

struct Style {
  bool traced;      // the "@@@" lines and the pause before the duty rate is raised
  uint32_t mask;    // fans whose counts are stored: bit 0 fan 1 .. bit 2 fan 3
  uint8_t way;      // mManualModeWay: duty unit (3) or speed unit (anything else)
};

// An average too slow (1000 RPM or slower, the stopped counter among them) means no usable fan.
uint16_t AverageCount(uint32_t sum) {
  const uint32_t average = sum / kPasses;
  return regmap::IsFullSpeedCount(average) ? static_cast<uint16_t>(average) : kNoFanMark;
}

bool InMask(uint32_t mask, int fan) { return mask & (1u << (fan - 1)); }

// Five passes over the fans in mask, back to back; the sums of their counts.
bool SumCounts(uint32_t mask, uint32_t sums[kFanCount]) {
  for (int pass = 0; pass < kPasses; ++pass) {
    for (int fan = 1; fan <= kFanCount; ++fan) {
      if (!InMask(mask, fan)) continue;
      const FanRegisters& f = *FanBlock(fan);
      uint16_t count;
      if (!ReadPair(f.Speed_MSB, f.Speed_LSB, &count)) return false;
      sums[fan - 1] += count;
    }
  }
  return true;
}

// Full speed through the chip's manual mode, for the fans in mask. A mask of all three sets
// the whole fan-mode register; any other mask switches only its own fans' fields, so the
// other fans keep running as they were and their expected values are not touched.
bool DriveUp(uint32_t mask, uint8_t way, uint8_t fanMode) {
  const bool duty = way == hwlib::kWayDuty;
  if ((mask & 0xFF) == kAllFansMask) {
    if (!WriteReg(IOData.mFanSpeedMode, duty ? kManualDutyAll : kManualCountAll)) return false;
  } else if (mask & kAllFansMask) {
    const uint8_t field = duty ? kManualDutyField : kManualCountField;
    uint8_t mode = fanMode;
    for (int fan = 1; fan <= kFanCount; ++fan) {
      if (!InMask(mask, fan)) continue;
      const int shift = regmap::FanFieldShift(fan);
      mode = static_cast<uint8_t>((mode & ~(kFanField << shift)) | (field << shift));
    }
    if (!WriteReg(IOData.mFanSpeedMode, mode)) return false;
  }
  for (int fan = 1; fan <= kFanCount; ++fan) {
    if (!InMask(mask, fan)) continue;
    const FanRegisters& f = *FanBlock(fan);
    if (duty ? !WriteReg(f.ExpectSPD_LSB, kFullDutyByte) : !WritePair(f.ExpectSPD_MSB, f.ExpectSPD_LSB, 0)) {
      return false;
    }
  }
  return true;
}

// What a calibration has changed so far, with the values it found there.
struct Changes {
  bool faultTime = false;
  uint8_t faultTimeWas = 0;
  bool dutyRate = false;
  uint8_t dutyRateWas = 0;
  bool fans = false;  // the fan-mode register and the expected values
  uint8_t fanModeWas = 0;
  uint16_t expectedWas[kFanCount] = {};
  bool Any() const { return faultTime || dutyRate || fans; }
};

// After a failure: puts back what the calibration changed, in the order of its own return and
// then the fault-time register, each write tried even when one before it failed. The fans
// would otherwise stay at the calibration's full duty. The full-speed counts are not put back:
// they were not read. On chip 0x1001 the duty rate was raised before it was saved; it stays
// as the calibration leaves it. A calibration that changed nothing (the lock not had, a first
// read failed) has nothing to put back and no lock to wait for.
void PutBack(const Changes& c) {
  if (!c.Any() || !hwlib::BusHold::Retake()) return;
  if (c.fans) {
    PutBackReg(IOData.mFanSpeedMode, c.fanModeWas);
    for (int fan = 1; fan <= kFanCount; ++fan) {
      const FanRegisters& f = *FanBlock(fan);
      PutBackReg(f.ExpectSPD_MSB, static_cast<uint8_t>(c.expectedWas[fan - 1] >> 8));
      PutBackReg(f.ExpectSPD_LSB, static_cast<uint8_t>(c.expectedWas[fan - 1]));
    }
  }
  if (c.dutyRate) PutBackReg(IOData.mFanDutyRate, c.dutyRateWas);
  if (c.faultTime) PutBackReg(IOData.mFanFaultTime, c.faultTimeWas);
}

// The calibration proper; false at the first failed access, with `changes` telling what it had
// changed by then.
bool Measure(const Style& style, Changes& changes, uint16_t measured[kFanCount]) {
  const bool chip1001 = IOData.mIC_ID == kChip1001;
  uint8_t fanOneDuty = 0;
  if (chip1001) {
    if (!ReadReg(kFanOneDuty1001, &fanOneDuty)) return false;
    if (style.traced) DebugTrace("@@@@@@@@@@@@@@@ current duty %x ", fanOneDuty);
    if (fanOneDuty < kLowestDuty1001) fanOneDuty = kLowestDuty1001;
  }
  uint8_t faultTime;
  if (!ReadReg(IOData.mFanFaultTime, &faultTime)) return false;
  if (style.traced) DebugTrace("@@@@@@@@@@@@@@@ 9F-1 %x ", faultTime);
  changes.faultTime = true;
  changes.faultTimeWas = faultTime;
  if (chip1001) {
    if (!WriteReg(IOData.mFanFaultTime, kFaultTimeBit)) return false;
    Pause(kSettleMs);
    if (!WriteReg(IOData.mFanDutyRate, kDutyRate1001)) return false;
    Pause(kSettleMs);
  }
  // The fault-time bit stays cleared afterwards.
  if (!WriteReg(IOData.mFanFaultTime, faultTime & ~kFaultTimeBit)) return false;
  Pause(kSettleMs);

  uint8_t dutyRate, fanMode;
  if (!ReadReg(IOData.mFanDutyRate, &dutyRate)) return false;
  changes.dutyRate = true;
  changes.dutyRateWas = dutyRate;
  if (style.traced) Pause(kSettleMs);
  if (!WriteReg(IOData.mFanDutyRate, 0xFF)) return false;  // the fastest rate for every fan
  if (!ReadReg(IOData.mFanSpeedMode, &fanMode)) return false;
  uint16_t expected[kFanCount];
  for (int fan = 1; fan <= kFanCount; ++fan) {
    const FanRegisters& f = *FanBlock(fan);
    if (!ReadPair(f.ExpectSPD_MSB, f.ExpectSPD_LSB, &expected[fan - 1])) return false;
  }
  changes.fans = true;
  changes.fanModeWas = fanMode;
  std::copy(expected, expected + kFanCount, changes.expectedWas);

  if (!DriveUp(style.mask, style.way, fanMode)) return false;
  Pause(kSpinUpMs);
  uint32_t sums[kFanCount] = {};
  if (!SumCounts(kAllFansMask, sums)) return false;

  for (int fan = 1; fan <= kFanCount; ++fan) {
    if (!InMask(style.mask, fan)) continue;
    const FanRegisters& f = *FanBlock(fan);
    measured[fan - 1] = AverageCount(sums[fan - 1]);
    if (!WritePair(f.FullSpeed_MSB, f.FullSpeed_LSB, measured[fan - 1])) return false;
  }

  if (chip1001) {
    if (!WriteReg(IOData.mFan[0].ExpectSPD_LSB, fanOneDuty)) return false;
    Pause(kFanOneReturnMs);
  }
  if (!WriteReg(IOData.mFanSpeedMode, fanMode)) return false;
  for (int fan = 1; fan <= kFanCount; ++fan) {
    const FanRegisters& f = *FanBlock(fan);
    if (!WritePair(f.ExpectSPD_MSB, f.ExpectSPD_LSB, expected[fan - 1])) return false;
  }
  return WriteReg(IOData.mFanDutyRate, dutyRate);
}

// Holds the ISA bus lock throughout, but lets go of it while it waits for the fans.
int Calibrate(const Style& style, uint16_t* counts[kFanCount]) {
  hwlib::BusHold hold;
  Changes changes;
  uint16_t measured[kFanCount] = {};
  if (!Measure(style, changes, measured)) {
    PutBack(changes);
    return 0;
  }
  // The counts reach the caller only when the whole calibration succeeded.
  for (int fan = 1; fan <= kFanCount; ++fan) {
    if (InMask(style.mask, fan)) *counts[fan - 1] = measured[fan - 1];
  }
  return 1;
}

}  // namespace

extern "C" {

int __cdecl ResetFanMaxCount(uint16_t* c1, uint16_t* c2, uint16_t* c3) {
  uint16_t* counts[kFanCount] = {c1, c2, c3};
  return Calibrate(Style{true, kAllFansMask, hwlib::kWayDuty}, counts);
}

int __cdecl SelectResetFanMaxCount(int mask, uint16_t* c1, uint16_t* c2, uint16_t* c3) {
  uint16_t* counts[kFanCount] = {c1, c2, c3};
  return Calibrate(Style{false, static_cast<uint32_t>(mask), IOData.mManualModeWay}, counts);
}

int __cdecl ResetFanMaxCountNoFullSpeed(int mask, uint16_t* c1, uint16_t* c2, uint16_t* c3) {
  hwlib::BusHold hold;
  uint32_t sums[kFanCount] = {};
  if (!SumCounts(static_cast<uint32_t>(mask), sums)) return 0;
  uint16_t* counts[kFanCount] = {c1, c2, c3};
  for (int fan = 1; fan <= kFanCount; ++fan) {
    *counts[fan - 1] = InMask(static_cast<uint32_t>(mask), fan) ? AverageCount(sums[fan - 1]) : 0;
  }
  return 1;
}

}  // extern "C"
