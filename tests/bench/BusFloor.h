// The benchmarks' request floor takes the ISA bus lock as the library does around a call of
// one request: the machine-wide mutex, the same bound, let go afterwards.
#pragma once
#include <windows.h>

#include "Seams.h"

class BusFloor {
 public:
  BusFloor() : mutex_(CreateMutexA(nullptr, FALSE, hwlib::MutexBusLock::kMachineWideName)) {}
  ~BusFloor() {
    if (mutex_) CloseHandle(mutex_);
  }
  BusFloor(const BusFloor&) = delete;
  BusFloor& operator=(const BusFloor&) = delete;
  bool IsOpen() const { return mutex_ != nullptr; }

  template <class Request>
  bool Around(Request request) {
    const DWORD waited = WaitForSingleObject(mutex_, hwlib::MutexBusLock::kBoundMs);
    if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) return false;
    const bool done = request();
    ReleaseMutex(mutex_);
    return done;
  }

 private:
  HANDLE mutex_;
};
