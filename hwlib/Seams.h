// The library's ways out of the process: the driver transport, the trace sink, sleeping,
// the service control manager and the ISA bus lock. Production uses Windows; unit tests put
// the simulated chip, a line collector, an instant clock, a fake service manager and a
// mutex of their own in their place.
#pragma once
#include <windows.h>

#include "PortCommand.h"

namespace hwlib {

class Transport {
 public:
  virtual ~Transport() = default;
  // CreateFileA of the driver contract; INVALID_HANDLE_VALUE on failure.
  virtual HANDLE Open(const char* path) = 0;
  // One DeviceIoControl with the record as 19-byte input and output buffer.
  virtual BOOL Control(HANDLE device, DWORD code, PORT_COMMAND* record) = 0;
  virtual void Close(HANDLE device) = 0;
};

class TraceSink {
 public:
  virtual ~TraceSink() = default;
  virtual void Write(const char* line) = 0;  // one line, ending in a line feed
};

class Sleeper {
 public:
  virtual ~Sleeper() = default;
  virtual void Sleep(DWORD milliseconds) = 0;
};

// The Win32 service calls the library makes, one for one; failures set LastError().
class ServiceManager {
 public:
  virtual ~ServiceManager() = default;
  virtual SC_HANDLE OpenManager() = 0;  // local machine, active database, all access
  virtual SC_HANDLE Open(SC_HANDLE manager, const char* name) = 0;
  virtual SC_HANDLE CreateDriverService(SC_HANDLE manager, const char* name, const char* path) = 0;
  virtual BOOL Start(SC_HANDLE service) = 0;
  virtual BOOL Stop(SC_HANDLE service) = 0;
  virtual BOOL Delete(SC_HANDLE service) = 0;
  virtual void Close(SC_HANDLE handle) = 0;
  virtual DWORD LastError() = 0;
};

// The lock that hardware-monitoring programs share for the ISA ports, so that no other
// program's request lands between our index write and our data request.
class BusLock {
 public:
  virtual ~BusLock() = default;
  virtual bool Acquire() = 0;  // false: not obtained within the bound
  virtual void Release() = 0;
};

// A named Windows mutex, opened at the first Acquire and kept open; an abandoned mutex counts
// as obtained.
class MutexBusLock final : public BusLock {
 public:
  static constexpr const char* kMachineWideName = "Global\\Access_ISABUS.HTP.Method";
  static constexpr DWORD kBoundMs = 100;

  explicit MutexBusLock(const char* name) : name_(name) {}
  ~MutexBusLock() override;
  MutexBusLock(const MutexBusLock&) = delete;
  MutexBusLock& operator=(const MutexBusLock&) = delete;
  bool Acquire() override;
  void Release() override;

 private:
  const char* name_;
  HANDLE mutex_ = nullptr;
};

struct Seams {
  Transport* transport;
  TraceSink* trace;
  Sleeper* sleeper;
  ServiceManager* services;
  BusLock* bus;
};

// The seams in use; production Windows ones until a test replaces them.
const Seams& CurrentSeams();
void SetSeams(const Seams& seams);
void RestoreProductionSeams();

}  // namespace hwlib
