// The program's only way into Velmora.dll.
//
// Nothing of the library is kept but its module handle: every call looks its export up by name
// right before calling it and drops the address afterwards. With no library loaded no look-up is
// made at all; a name the library lacks skips the call, silently except inside an operation that
// reports it (LibOperation). A skipped call leaves out-values as the caller initialised them.
//
//   int rpm = 0;
//   LibCall(lib::GetLPCFanSpeed, 1, &rpm);                      // silent skip
//
//   LibOperation op(LibOp::Fan2Poll);                            // reports once at End()
//   op.Call(lib::GetLPCFanSpeed, 2, &rpm);
//   op.Call(lib::GetLPCFanExpectSpeed, 2, &expected);
//   op.End();
#pragma once

#include <vcl/vcl.h>

#include <cstdint>
#include <optional>
#include <utility>

// Handle of the loaded library, or nullptr. Written only by LoadVelmoraLibrary and
// ReleaseVelmoraLibrary.
extern HMODULE LibHandle;

// Loads "Velmora.dll" by its full path in the program folder (ExeDir), never through the search
// path, so that no other copy of that name can be loaded into this administrator process.
// Each load adds a reference and stores the result in LibHandle (nullptr when it fails).
HMODULE LoadVelmoraLibrary();
// The same load without touching LibHandle: a reference of the caller's own, which the caller
// gives back with FreeLibrary.
HMODULE LoadVelmoraLibraryReference();
// Gives back one reference and clears LibHandle.
void ReleaseVelmoraLibrary();

// Look-ups made so far (tests check that none is made without a library).
unsigned long LibLookUpCount();

// An export as the program calls it: its undecorated name and its exact parameter types.
// Every export is cdecl with a 32-bit integer result.
template <class... P>
struct LibExport {
  using Function = int(__cdecl*)(P...);
  const char* Name;
};

namespace lib {
// Start-up and chip identity.
inline constexpr LibExport<> GetNowICFanTableMode{"GetNowICFanTableMode"};
inline constexpr LibExport<> GetNowICID{"GetNowICID"};
inline constexpr LibExport<> Get_RAM_Size{"Get_RAM_Size"};
inline constexpr LibExport<int*> GetConfigurationRegister{"GetConfigurationRegister"};
inline constexpr LibExport<int*> GetFanMode{"GetFanMode"};
inline constexpr LibExport<int*, int*> GetFanHysteresis{"GetFanHysteresis"};
inline constexpr LibExport<int, int*, int*, int*, int*, int*, int*, int*, int*, int*> GetBiosFanAndTemperValue{
    "GetBiosFanAndTemperValue"};
// Fans.
inline constexpr LibExport<int, uint16_t*> GetLPCFanExpectSpeed{"GetLPCFanExpectSpeed"};
inline constexpr LibExport<uint16_t*, uint16_t*, uint16_t*> ResetFanMaxCount{"ResetFanMaxCount"};
inline constexpr LibExport<int, uint16_t*, uint16_t*, uint16_t*> ResetFanMaxCountNoFullSpeed{
    "ResetFanMaxCountNoFullSpeed"};
inline constexpr LibExport<int, int> SetLPCMaxFanSpeed{"SetLPCMaxFanSpeed"};
inline constexpr LibExport<int, int> SetLPCFanSpeedMode{"SetLPCFanSpeedMode"};
inline constexpr LibExport<int> SetLPCFanSpeed{"SetLPCFanSpeed"};
inline constexpr LibExport<int> DisableStopRPMModeCount{"DisableStopRPMModeCount"};
inline constexpr LibExport<int> EnableStopRPMModeCount{"EnableStopRPMModeCount"};
inline constexpr LibExport<int, int*> GetLPCMaxFanSpeed{"GetLPCMaxFanSpeed"};
inline constexpr LibExport<int, int*> GetLPCFanSpeed{"GetLPCFanSpeed"};
inline constexpr LibExport<int, float*> GetLPCDutyCycle{"GetLPCDutyCycle"};
inline constexpr LibExport<int, int*> GetLPCFanSpeedMode{"GetLPCFanSpeedMode"};
inline constexpr LibExport<int, float> SetLPCDutyCycle{"SetLPCDutyCycle"};
inline constexpr LibExport<int, int, int, int, int, int> SetLPCFanSpeedSectionValue{"SetLPCFanSpeedSectionValue"};
inline constexpr LibExport<int, int, int, int, int> SetLPCTemperatureThreshold{"SetLPCTemperatureThreshold"};
inline constexpr LibExport<int, unsigned> SetLPCFanExpectSpeed{"SetLPCFanExpectSpeed"};
// Sensors.
inline constexpr LibExport<int, uint8_t*> GetLPCTemperatureValue{"GetLPCTemperatureValue"};
inline constexpr LibExport<float*> GetLPC3VccVoltage{"GetLPC3VccVoltage"};
inline constexpr LibExport<int, float*> GetLPCVinVoltage{"GetLPCVinVoltage"};
inline constexpr LibExport<float*> GetLPCVsbVoltage{"GetLPCVsbVoltage"};
inline constexpr LibExport<float*> GetLPCVbatVoltage{"GetLPCVbatVoltage"};
inline constexpr LibExport<int*> GetLPCVoltageEnableStatus{"GetLPCVoltageEnableStatus"};
// Speaker and case-open latch.
inline constexpr LibExport<> StartBeep{"StartBeep"};
inline constexpr LibExport<> StopBeep{"StopBeep"};
inline constexpr LibExport<int> SetCaseOpenBeepStatusRegister{"SetCaseOpenBeepStatusRegister"};
inline constexpr LibExport<int, int*> GetCaseOpenStatus{"GetCaseOpenStatus"};
inline constexpr LibExport<> ClearCaseOpenStatusRegister{"ClearCaseOpenStatusRegister"};
// The chip's fan table.
inline constexpr LibExport<int> SetConfigurationRegister{"SetConfigurationRegister"};
inline constexpr LibExport<int> SetFanMode{"SetFanMode"};
inline constexpr LibExport<int, int> SetFanHysteresis{"SetFanHysteresis"};
inline constexpr LibExport<int, int, int, int, int, int, int, int, int, int> SetBiosFanAndTemperValue{
    "SetBiosFanAndTemperValue"};
// Names this library does not export: their operations always take the missing-name path.
inline constexpr LibExport<int> SetVID{"SetVID"};
inline constexpr LibExport<int, int> SetFanSpeedMode{"SetFanSpeedMode"};
}  // namespace lib

// The address of `name` in the loaded library; nullptr without a library (no look-up then) or
// when the library lacks the name.
FARPROC LibLookUp(const char* name);

// Calls the export when the library is loaded and has it; the export's result, or nothing when
// the call was skipped.
template <class... P, class... A>
std::optional<int> LibCall(const LibExport<P...>& fn, A&&... args) {
  FARPROC address = LibLookUp(fn.Name);
  if (!address) return std::nullopt;
  // Through void(*)() so the compiler accepts the change of function type.
  auto call = reinterpret_cast<typename LibExport<P...>::Function>(reinterpret_cast<void (*)()>(address));
  return call(std::forward<A>(args)...);
}

// The operations that tell the user when the library lacks one of their names.
enum class LibOp {
  MaxFanSpeed,      // the maximum speed of one fan
  Fan2Poll,         // fan 2 of the poll
  Fan3Poll,         // fan 3 of the poll
  TemperaturePoll,  // the temperatures of the poll
  VoltagePoll,      // the voltages of the poll
  CoreClock,        // the core-clock buttons
  SettingDialog     // the setting dialog's mode, duty, speed and table steps
};
// The fixed text an operation shows, line feed included.
const char* LibOpMessage(LibOp op);

// One run of a reporting operation: its calls go through Call, and End shows the operation's
// text once if any of them found no export. Without a library nothing is looked up or shown.
class LibOperation {
public:
  explicit LibOperation(LibOp op) : FOp(op) {}
  // Reports at the end of the scope when End was not called, unless an exception is unwinding.
  ~LibOperation();
  LibOperation(const LibOperation&) = delete;
  LibOperation& operator=(const LibOperation&) = delete;

  template <class... P, class... A>
  std::optional<int> Call(const LibExport<P...>& fn, A&&... args) {
    if (!LibHandle) return std::nullopt;
    std::optional<int> result = LibCall(fn, std::forward<A>(args)...);
    if (!result) FMissing = true;
    return result;
  }
  // True when a name was missing; the first End of a run shows the text, later ones do not.
  bool End();
  bool Missing() const { return FMissing; }

private:
  LibOp FOp;
  bool FMissing = false;
  bool FEnded = false;
};
