/* The simulated chip's starting scenario, read by the driver when it starts: DWORD values
 * under HKEY_LOCAL_MACHINE\SOFTWARE\Velmora\SimChip. A missing value keeps the default
 * scenario of the chosen chip. "Demo" nonzero lets temperatures drift; "FanNRpm" is fan N's
 * full speed, 0 for no fan. Plain C: the kernel glue reads it, host helpers write it. */
#pragma once
#include <stdint.h>

#define HARLOX_SIM_KEY "SOFTWARE\\Velmora\\SimChip"
#define HARLOX_SIM_KEY_W L"SOFTWARE\\Velmora\\SimChip"
#define HARLOX_SIM_VALUES(X) \
  X(VendorId) X(ChipId) X(ConfigPort) X(HwmBase) X(HwmPage) X(Reg2C) X(Variant) X(FailRequest) X(FailPort) \
  X(Demo) X(Fan1Rpm) X(Fan2Rpm) X(Fan3Rpm)

struct HarloxStartValues {
#define HARLOX_FIELD(name) uint32_t name; uint8_t has##name;
  HARLOX_SIM_VALUES(HARLOX_FIELD)
#undef HARLOX_FIELD
};
