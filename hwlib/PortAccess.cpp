// Port primitives, hardware-monitor register access and the trace.
#include <stdarg.h>
#include <stdio.h>

#include "HwLib.h"
#include "Seams.h"

PORT_COMMAND Port_Command;
uint32_t BaseAddress;
IOData_t IOData;
HANDLE hDevice = INVALID_HANDLE_VALUE;

void DebugTrace(const char* format, ...) {
  char line[1024];
  va_list args;
  va_start(args, format);
  int n = vsnprintf(line, sizeof line - 1, format, args);  // room left for the line feed
  va_end(args);
  if (n < 0) n = 0;
  // n is the untruncated length: a 2000-character message is clamped to 1022, so the line feed
  // overwrites the terminator vsnprintf put at index 1022 and the new terminator goes to 1023; a
  // negative result leaves a bare line feed.
  size_t length = static_cast<size_t>(n) < sizeof line - 2 ? static_cast<size_t>(n) : sizeof line - 2;
  line[length] = '\n';
  line[length + 1] = '\0';
  hwlib::CurrentSeams().trace->Write(line);
}

BOOL ReadISAPort(PORT_COMMAND* record) {
  // Traced after the request, so the logged InputValue is the driver's reply.
  BOOL done = hwlib::CurrentSeams().transport->Control(hDevice, harlox::kReadPort, record);
  DebugTrace("ReadISAPort IoPort=%x, OValue=%x, IValue=%x", record->IoPort, record->OValue, record->InputValue);
  return done;
}

BOOL WriteISAPort(PORT_COMMAND* record) {
  DebugTrace("WriteISAPort IoPort=%x, OValue=%x, IValue=%x", record->IoPort, record->OValue, record->InputValue);
  return hwlib::CurrentSeams().transport->Control(hDevice, harlox::kWritePort, record);
}

namespace hwlib {

namespace {
// Nesting depth of live BusHold objects: only the outermost constructor takes the lock, and only
// the last destructor releases it, and only when g_held says it was obtained.
int g_holdDepth;
bool g_held;

bool Take(int tries) {
  for (int t = 1; t <= tries; ++t) {
    if (CurrentSeams().bus->Acquire()) return true;
    DebugTrace("ISA bus lock not obtained (try %d of %d)", t, tries);
  }
  return false;
}
}  // namespace

BusHold::BusHold(int tries) {
  if (g_holdDepth++ == 0) g_held = Take(tries);
}

BusHold::~BusHold() {
  if (--g_holdDepth == 0 && g_held) {
    CurrentSeams().bus->Release();
    g_held = false;
  }
}

bool BusHold::Held() { return g_holdDepth > 0 && g_held; }

// If the lock was held, a failed retake after the sleep leaves g_held false, so every later port
// request refuses until Retake succeeds or the outermost hold ends.
void BusHold::PauseHeld(DWORD milliseconds) {
  const bool release = Held();
  if (release) CurrentSeams().bus->Release();
  CurrentSeams().sleeper->Sleep(milliseconds);
  if (release) g_held = Take(kRequestTries);
}

bool BusHold::Retake() {
  if (g_holdDepth > 0 && !g_held) g_held = Take(kRequestTries);
  return Held();
}

}  // namespace hwlib

// Returns 0 on success and 1 on failure; on entry the record's OValue must hold the register
// index, and a read leaves the byte in InputValue.
int AccessHWMRegister(PORT_COMMAND* record, int op, uint8_t value) {
  if (op != kHwmRead && op != kHwmWrite) return 1;
  hwlib::BusHold hold;
  if (!hwlib::BusHold::Held()) return 1;
  record->IoPort = BaseAddress;
  // Without the index the data request would reach whichever register was selected before.
  if (!WriteISAPort(record)) return 1;
  record->IoPort = BaseAddress + 1;
  if (op == kHwmRead) return ReadISAPort(record) ? 0 : 1;
  record->OValue = value;
  return WriteISAPort(record) ? 0 : 1;
}

int WriteHWMRegister(uint16_t index, uint8_t value) {
  Port_Command.OValue = index;
  // Turns AccessHWMRegister's 0-for-success into 1 for success.
  return AccessHWMRegister(&Port_Command, kHwmWrite, value) == 0 ? 1 : 0;
}

bool ReadHwm(uint8_t index, uint8_t* value) {
  Port_Command.OValue = index;
  if (AccessHWMRegister(&Port_Command, kHwmRead, 0) != 0) return false;
  *value = static_cast<uint8_t>(Port_Command.InputValue);
  return true;
}

bool WriteHwm(uint8_t index, uint8_t value) { return WriteHWMRegister(index, value) == 1; }

namespace {
bool AccessHwmTried(int op, uint8_t index, uint8_t value) {
  for (int t = 1; t <= hwlib::kRequestTries; ++t) {
    // Rewritten on each try because a failed data write has already replaced OValue with the
    // value.
    Port_Command.OValue = index;
    if (AccessHWMRegister(&Port_Command, op, value) == 0) return true;
    DebugTrace("Hardware monitor register %x request failed (try %d of %d)", index, t, hwlib::kRequestTries);
  }
  return false;
}
}  // namespace

bool ReadHwmTried(uint8_t index, uint8_t* value) {
  if (!AccessHwmTried(kHwmRead, index, 0)) return false;
  *value = static_cast<uint8_t>(Port_Command.InputValue);
  return true;
}

bool WriteHwmTried(uint8_t index, uint8_t value) { return AccessHwmTried(kHwmWrite, index, value); }
