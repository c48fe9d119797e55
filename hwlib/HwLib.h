// The library core: module state, driver service, port primitives and chip detection.
// Exports are thin functions over ReadISAPort, WriteISAPort and AccessHWMRegister.
//
// Not reentrant: one request record serves every call, so all calls come from one thread.
#pragma once
#include <windows.h>

#include <stdint.h>

#include "PortCommand.h"
#include "RegisterMap.h"

// Module state, zero at load; set during the load and only read afterwards, except
// Port_Command, whose last contents stay between calls.
extern PORT_COMMAND Port_Command;
extern uint32_t BaseAddress;  // the hardware monitor's index port; data port = BaseAddress + 1
extern IOData_t IOData;       // register map of the detected chip
extern HANDLE hDevice;        // the driver device; INVALID_HANDLE_VALUE when none is open

// Trace: one line to the debugger output (cut at 1022 characters).
void DebugTrace(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Port primitives: one driver request each; nonzero = done.
BOOL ReadISAPort(PORT_COMMAND* record);
BOOL WriteISAPort(PORT_COMMAND* record);

// Hardware-monitor register access. On entry record->OValue holds the register index.
// op 0 reads (byte in InputValue), op 1 writes `value`. Returns 0 when done, 1 when failed.
// All or nothing: a failed index write sends no data request, and without the ISA bus lock
// no request is sent at all.
enum { kHwmRead = 0, kHwmWrite = 1 };
int AccessHWMRegister(PORT_COMMAND* record, int op, uint8_t value);
// Writes `value` to register `index`: 1 when done, 0 when failed.
int WriteHWMRegister(uint16_t index, uint8_t value);

// Convenience over AccessHWMRegister on Port_Command: set the index, access, true = done.
bool ReadHwm(uint8_t index, uint8_t* value);
bool WriteHwm(uint8_t index, uint8_t value);
// The same, tried up to hwlib::kRequestTries times, each failure traced: for a request whose
// loss would leave the chip unknown (detection) or changed (putting back after a failure).
bool ReadHwmTried(uint8_t index, uint8_t* value);
bool WriteHwmTried(uint8_t index, uint8_t value);

// Driver service: 1 done, 0 failed; every handle opened is closed before returning.
int InstallDriverService(const char* name, const char* path);
int StartDriverService(const char* name);
int StopDriverService(const char* name);
int RemoveDriverService(const char* name);
// Closes the device once, then (NT only) stops and removes the "Harlox" service.
void ShutdownDriver();

// Chip detection and register map.
int LPCInitialSetting();                               // 1 found, 0 not
int ProbeLPCChip();                                    // 1 found, 0 not; sets BaseAddress
int LoadIOSetting(uint16_t chipId, uint32_t configPort);  // 0 loaded, 1 refused
void DetectCPUTemperatureMode();
extern "C" int __cdecl GetLPCHarloxICExistInfo(void);

namespace hwlib {

// A request with a bounded retry (configuration space, the bus lock's retake, putting back, the
// speaker's stop) is tried this many times.
constexpr int kRequestTries = 3;

// Holds the ISA bus lock (Seams.h) for its scope; nested holds share the outermost one, so
// an export that holds it makes its register accesses under one acquire. `tries` acquires
// are made before giving up (the probe retries; every other caller takes one). While no hold
// is held, every register access fails without a request.
class BusHold {
 public:
  explicit BusHold(int tries = 1);
  ~BusHold();
  BusHold(const BusHold&) = delete;
  BusHold& operator=(const BusHold&) = delete;
  static bool Held();
  // Lets go of the lock while the caller sleeps, then takes it again, with the detection's
  // tries: the caller is in the middle of changes it must finish or put back.
  static void PauseHeld(DWORD milliseconds);
  // Inside a hold that lost the lock: tries to take it again, as after a pause. True when held.
  static bool Retake();
};

// The load and unload entry behind DllMain. `folder` is the library's own folder (no
// trailing backslash): the driver file and the register map are found there.
BOOL LibraryEntry(DWORD reason, DWORD platformId, const char* folder);

// The folder the driver and the register map are found in (set by the load; tests may set
// it directly).
void SetLibraryFolder(const char* folder);
// `relative` in the library's folder; false, with a trace, when the folder is unknown or the
// path does not fit `size`.
bool LibraryFile(const char* relative, char* path, size_t size);

}  // namespace hwlib
