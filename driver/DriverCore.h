/* The C face of the dispatch core, for the kernel glue (the DDK headers are C only). */
#pragma once
#include <stdint.h>

#include "SimStart.h"

#ifdef __cplusplus
extern "C" {
#endif

enum HarloxResult { HARLOX_OK, HARLOX_BAD_BUFFER, HARLOX_REFUSED, HARLOX_PORT_FAILED, HARLOX_UNKNOWN_CODE };

/* Fresh state at driver start; `start` configures the simulated chip (ignored by the real build). */
void HarloxCoreStart(const struct HarloxStartValues* start);
/* One control request on the buffered-I/O system buffer. The caller serialises. */
enum HarloxResult HarloxCoreControl(uint32_t code, void* buffer, uint32_t inLength, uint32_t outLength,
                                    uint32_t* replyLength);

/* A free-running millisecond clock, in the glue: the simulated chip's time. */
uint32_t HarloxClockMs(void);

/* Port access of the real build, in the glue. */
void HarloxPortIn(uint16_t port, uint8_t* value);
void HarloxPortOut(uint16_t port, uint8_t value);

#ifdef __cplusplus
}
#endif
