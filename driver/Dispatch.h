// The dispatch core shared by both driver builds and the in-process tests: one request
// record in, one port request, the record back. Not reentrant; the caller serialises.
#pragma once
#include <stdint.h>

#include "PortCommand.h"
#include "PortGuard.h"

namespace harlox {

enum class Result { kOk, kBadBuffer, kRefused, kPortFailed, kUnknownCode };

// `buffer` is the buffered-I/O system buffer: the request on entry, the reply on return.
// Backend: bool In(uint16_t port, uint8_t* value), bool Out(uint16_t port, uint8_t value).
template <class Backend>
Result HandlePortRequest(PortGuard& guard, Backend& backend, uint32_t code, void* buffer,
                         uint32_t inLength, uint32_t outLength, uint32_t* replyLength) {
  *replyLength = 0;
  if (code != kReadPort && code != kWritePort) return Result::kUnknownCode;
  if (!buffer || inLength != sizeof(PORT_COMMAND) || outLength != sizeof(PORT_COMMAND)) {
    return Result::kBadBuffer;
  }
  PORT_COMMAND record;
  __builtin_memcpy(&record, buffer, sizeof record);
  const bool write = code == kWritePort;
  uint8_t value = static_cast<uint8_t>(record.OValue);
  if (!guard.Allows(record.IoPort, write, value)) return Result::kRefused;
  const uint16_t port = static_cast<uint16_t>(record.IoPort);
  if (write ? !backend.Out(port, value) : !backend.In(port, &value)) return Result::kPortFailed;
  guard.Observe(port, write, value);
  if (!write) record.InputValue = value;
  __builtin_memcpy(buffer, &record, sizeof record);
  *replyLength = sizeof record;
  return Result::kOk;
}

}  // namespace harlox
