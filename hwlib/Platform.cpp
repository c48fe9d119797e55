// The production seams: Windows itself.
#include "Seams.h"

namespace hwlib {

namespace {

// Opens the device path for read and write with share mode 0 and OPEN_EXISTING, so it fails rather
// than create anything when the driver's device is absent.
class DeviceTransport final : public Transport {
 public:
  HANDLE Open(const char* path) override {
    return CreateFileA(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  BOOL Control(HANDLE device, DWORD code, PORT_COMMAND* record) override {
    DWORD returned = 0;  // not examined
    // The record is both the input and the output buffer, so the driver's answer overwrites the
    // request in place; success is judged only by the BOOL result.
    return DeviceIoControl(device, code, record, sizeof *record, record, sizeof *record, &returned, nullptr);
  }
  void Close(HANDLE device) override { CloseHandle(device); }
};

class DebuggerTrace final : public TraceSink {
 public:
  void Write(const char* line) override { OutputDebugStringA(line); }
};

class WindowsSleeper final : public Sleeper {
 public:
  void Sleep(DWORD milliseconds) override { ::Sleep(milliseconds); }
};

class WindowsServices final : public ServiceManager {
 public:
  SC_HANDLE OpenManager() override { return OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ALL_ACCESS); }
  SC_HANDLE Open(SC_HANDLE manager, const char* name) override {
    return OpenServiceA(manager, name, SERVICE_ALL_ACCESS);
  }
  SC_HANDLE CreateDriverService(SC_HANDLE manager, const char* name, const char* path) override {
    // The service's display name equals its name, and a demand-start kernel driver runs only once
    // StartDriverService starts it.
    return CreateServiceA(manager, name, name, SERVICE_ALL_ACCESS, SERVICE_KERNEL_DRIVER, SERVICE_DEMAND_START,
                          SERVICE_ERROR_NORMAL, path, nullptr, nullptr, nullptr, nullptr, nullptr);
  }
  BOOL Start(SC_HANDLE service) override { return StartServiceA(service, 0, nullptr); }
  BOOL Stop(SC_HANDLE service) override {
    SERVICE_STATUS status;
    return ControlService(service, SERVICE_CONTROL_STOP, &status);
  }
  BOOL Delete(SC_HANDLE service) override { return DeleteService(service); }
  void Close(SC_HANDLE handle) override { CloseServiceHandle(handle); }
  DWORD LastError() override { return GetLastError(); }
};

DeviceTransport g_transport;
DebuggerTrace g_trace;
WindowsSleeper g_sleeper;
WindowsServices g_services;
// One named mutex serves as the ISA bus lock for every process that uses the same name.
MutexBusLock g_bus(MutexBusLock::kMachineWideName);
Seams g_seams{&g_transport, &g_trace, &g_sleeper, &g_services, &g_bus};

}  // namespace

MutexBusLock::~MutexBusLock() {
  if (mutex_) CloseHandle(mutex_);
}

// The handle is made once and kept until destruction; each acquire waits at most kBoundMs.
// WAIT_ABANDONED counts as held, because the previous owner ended without releasing and ownership
// passes here anyway.
bool MutexBusLock::Acquire() {
  // Another program may have made it with a narrower access list: open it then.
  if (!mutex_) mutex_ = CreateMutexA(nullptr, FALSE, name_);
  if (!mutex_) mutex_ = OpenMutexA(SYNCHRONIZE | MUTEX_MODIFY_STATE, FALSE, name_);
  if (!mutex_) return false;
  const DWORD waited = WaitForSingleObject(mutex_, kBoundMs);
  return waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
}

void MutexBusLock::Release() { ReleaseMutex(mutex_); }

const Seams& CurrentSeams() { return g_seams; }
// Only the pointers are copied, so the objects a test passes must outlive every call that uses
// them.
void SetSeams(const Seams& seams) { g_seams = seams; }
void RestoreProductionSeams() { g_seams = Seams{&g_transport, &g_trace, &g_sleeper, &g_services, &g_bus}; }

}  // namespace hwlib
