// What the exports share on top of the register access: the register map's fields by
// fan, absent registers, 16-bit pairs and the count conversions.
#pragma once
#include "HwLib.h"

namespace hwlib {

// Fan n's block of the register map for n = 1..3; nullptr for any other number.
inline const FanRegisters* FanBlock(int fan) { return fan >= 1 && fan <= kFanCount ? &IOData.mFan[fan - 1] : nullptr; }

// Register access for the exports. Index 0 means the chip has no such register: it is
// never touched (register 0 is usually the monitor's own configuration) and the access
// counts as failed.
inline bool ReadReg(uint8_t index, uint8_t* value) { return index && ReadHwm(index, value); }
inline bool WriteReg(uint8_t index, uint8_t value) { return index && WriteHwm(index, value); }

// After a failure, puts back a value the call changed: tried three times, traced, since a lost
// request here would leave the chip changed for good.
inline bool PutBackReg(uint8_t index, uint8_t value) { return index && WriteHwmTried(index, value); }

// A 16-bit value in two registers, high byte first; nothing is stored unless both reads succeed.
bool ReadPair(uint8_t msb, uint8_t lsb, uint16_t* value);
bool WritePair(uint8_t msb, uint8_t lsb, uint16_t value);

// A fan's full-speed count; 0 for a fan number outside 1..3 (result 1) or a failed read (result 0).
int GetLPCFanFullSpeed(int fan, int* count);

// Sleeps with the ISA bus lock let go, so that other programs are not held up.
void Pause(DWORD milliseconds);

// The duty-rate codes 0 to 3 of a fan's field.
constexpr float kDutyRates[4] = {2.5f, 5.0f, 10.0f, 20.0f};
// The fan-mode register's fourth field (bits 7..6), which some calls address as "fan 4".
constexpr int kTopField = 4;
// Values of mManualModeWay: how manual mode runs a fan at full speed on this chip.
constexpr uint8_t kWayCount = 2;  // speed unit, the full-speed count as the expected value
constexpr uint8_t kWayDuty = 3;   // duty unit, full duty
using regmap::kNoFanMark;
// The chip with its own rules for the CPU sensor and the calibration.
constexpr uint16_t kChip1001 = 0x1001;

}  // namespace hwlib
