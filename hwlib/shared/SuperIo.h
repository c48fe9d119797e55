// Super I/O configuration-space facts of the supported vendor's chips, shared by the
// library's detection and the simulated chip so both speak the same bytes.
#pragma once
#include <stdint.h>

namespace superio {
constexpr uint16_t kVendorId = 0x1934;
constexpr uint8_t kEnterKey = 0x87;  // written twice to the index port
constexpr uint8_t kExitKey = 0xAA;

// Global configuration registers.
constexpr uint8_t kLogicalDevice = 0x07;
constexpr uint8_t kChipIdHigh = 0x20;
constexpr uint8_t kChipIdLow = 0x21;
constexpr uint8_t kVendorIdHigh = 0x23;
constexpr uint8_t kVendorIdLow = 0x24;
constexpr uint8_t kVoltageStrap = 0x2C;  // chip 0x1001: bit 7 set = VIN3 is not wired
// Logical-device registers.
constexpr uint8_t kBaseHigh = 0x60;
constexpr uint8_t kBaseLow = 0x61;
// The hardware monitor's index port is the logical device's base with these bits set;
// the data port follows it.
constexpr uint16_t kHwmIndexBits = 5;

// Chip 0x1210 hides its variant register behind an unlock sequence in logical device 0x0A.
constexpr uint16_t kVariantChipId = 0x1210;
constexpr uint8_t kVariantDevice = 0x0A;
constexpr uint8_t kVariantMode = 0xFE;  // 0x40: sequence/closing, 0x80: read the variant
constexpr uint8_t kVariantData = 0xFD;
constexpr uint8_t kVariantModeWrite = 0x40;
constexpr uint8_t kVariantModeRead = 0x80;
constexpr uint8_t kVariantUnlock[4] = {0x12, 0x10, 0x5A, 0xA5};
constexpr uint8_t kVariantClose = 0x00;
constexpr uint8_t kVariantNoVin3To6 = 0x08;  // variant bit: VIN3 to VIN6 not wired
}  // namespace superio
