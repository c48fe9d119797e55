/*
 * Builds 16-bit register pairs and a fan's full-speed count on top of the single-register access,
 * and routes Pause through BusHold so the sleep runs without the ISA bus lock.
 */
#include "Registers.h"

#include "Seams.h"

namespace hwlib {

bool ReadPair(uint8_t msb, uint8_t lsb, uint16_t* value) {
  uint8_t high, low;
  if (!ReadReg(msb, &high) || !ReadReg(lsb, &low)) return false;
  *value = static_cast<uint16_t>((high << 8) | low);
  return true;
}

bool WritePair(uint8_t msb, uint8_t lsb, uint16_t value) {
  // Stops after a failed high byte.
  return WriteReg(msb, static_cast<uint8_t>(value >> 8)) && WriteReg(lsb, static_cast<uint8_t>(value));
}

int GetLPCFanFullSpeed(int fan, int* count) {
  const FanRegisters* f = FanBlock(fan);
  uint16_t v = 0;
  if (f && !ReadPair(f->FullSpeed_MSB, f->FullSpeed_LSB, &v)) return 0;
  *count = v;
  return 1;
}

void Pause(DWORD milliseconds) { BusHold::PauseHeld(milliseconds); }

}  // namespace hwlib
