// Driver side of the steering codes: applies them to the simulated chip.
#pragma once
#include <stdint.h>

#include "Dispatch.h"
#include "SimChip.h"
#include "SimProtocol.h"

namespace harlox::sim {

Result HandleSimControl(simchip::Chip& chip, uint32_t code, void* buffer, uint32_t inLength,
                        uint32_t outLength, uint32_t* replyLength);

}  // namespace harlox::sim
