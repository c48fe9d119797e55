// The library's ways out of the process: the driver transport, the trace sink, sleeping
// and the service control manager. Production uses Windows; unit tests put the simulated
// chip, a line collector, an instant clock and a fake service manager in their place.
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

struct Seams {
  Transport* transport;
  TraceSink* trace;
  Sleeper* sleeper;
  ServiceManager* services;
};

// The seams in use; production Windows ones until a test replaces them.
const Seams& CurrentSeams();
void SetSeams(const Seams& seams);
void RestoreProductionSeams();

}  // namespace hwlib
