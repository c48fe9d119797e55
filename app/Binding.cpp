/*
 * Holds the library's module handle and a count of export look-ups, and turns a reporting
 * operation's missing exports into one message box. LoadVelmoraLibrary stores a fresh reference in
 * LibHandle, LibLookUp reads it on every call, and ReleaseVelmoraLibrary gives it back; End and
 * the destructor share FEnded, so the text shows at most once per operation.
 */
#include "Binding.h"

#include <exception>

#include "SettingsFile.h"

HMODULE LibHandle = nullptr;

namespace {
unsigned long LookUps = 0;
}  // namespace

HMODULE LoadVelmoraLibraryReference() {
  // ExeDir is set before any load; the fallback only keeps a bare name off the search path.
  String folder = ExeDir.IsEmpty() ? ExtractFilePath(ParamStr0()) : ExeDir;
  String path = folder + "Velmora.dll";
  return LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

HMODULE LoadVelmoraLibrary() {
  LibHandle = LoadVelmoraLibraryReference();
  return LibHandle;
}

void ReleaseVelmoraLibrary() {
  if (LibHandle) FreeLibrary(LibHandle);
  LibHandle = nullptr;
}

unsigned long LibLookUpCount() { return LookUps; }

FARPROC LibLookUp(const char* name) {
  // Returns before counting, so LibLookUpCount stays unchanged while no library is loaded.
  if (!LibHandle) return nullptr;
  ++LookUps;
  return GetProcAddress(LibHandle, name);
}

const char* LibOpMessage(LibOp op) {
  switch (op) {
    case LibOp::MaxFanSpeed: return "2 message via alternative method\n";
    case LibOp::Fan2Poll: return "4 message via alternative method\n";
    case LibOp::Fan3Poll: return "5 message via alternative method\n";
    case LibOp::TemperaturePoll: return "6 message via alternative method\n";
    case LibOp::VoltagePoll: return "7 message via alternative method\n";
    case LibOp::CoreClock: return "8 message via alternative method\n";
    case LibOp::SettingDialog: return "message via alternative method\n";
  }
  return "";
}

bool LibOperation::End() {
  // Taken before FEnded is set: a second End still returns FMissing but shows nothing.
  bool show = FMissing && !FEnded;
  FEnded = true;
  if (show) ShowMessage(LibOpMessage(FOp));
  return FMissing;
}

LibOperation::~LibOperation() {
  if (FEnded || std::uncaught_exceptions() > 0) return;
  try {
    End();
  } catch (...) {
    // A failing message box must not take the program down from a destructor.
  }
}
