// The request record and control codes that the library and Harlox.SYS speak.
// Shared by the library, both driver builds and the tests; freestanding (no OS headers).
#pragma once
#include <stdint.h>

#pragma pack(push, 1)
// 19 bytes on the wire, little-endian, no gaps.
struct PORT_COMMAND {
  uint32_t IoPort;      // port of the request
  uint32_t InputValue;  // reply of a read: the byte, zero-extended
  uint32_t OValue;      // byte to write (low 8 bits)
  uint8_t Reserved[7];  // never set nor read
};
#pragma pack(pop)
static_assert(sizeof(PORT_COMMAND) == 19, "the driver expects exactly 19 bytes");

namespace harlox {
// CTL_CODE(0xA411, function, METHOD_BUFFERED, FILE_ANY_ACCESS), spelled out so the
// freestanding side needs no Windows header.
constexpr uint32_t ControlCode(uint32_t function) { return (0xA411u << 16) | (function << 2); }
constexpr uint32_t kReadPort = ControlCode(0xC06);   // 0xA4113018
constexpr uint32_t kWritePort = ControlCode(0xC08);  // 0xA4113020
static_assert(kReadPort == 0xA4113018u && kWritePort == 0xA4113020u, "fixed by the driver contract");

constexpr char kServiceName[] = "Harlox";
}  // namespace harlox
