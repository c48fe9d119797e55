// What the benchmark's programs share: a clock, and the "Harlox" driver service put up and taken
// down straight through the service manager, as the library does at its load and unload.
#pragma once

#include <windows.h>

#include <string>

namespace bench {

inline double NowSeconds() {
  LARGE_INTEGER frequency, now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&now);
  return double(now.QuadPart) / double(frequency.QuadPart);
}

// Installs and starts the service for the driver file `sys`; false when either step failed.
inline bool StartHarlox(const std::string& sys) {
  SC_HANDLE manager = OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ALL_ACCESS);
  if (!manager) return false;
  SC_HANDLE service = CreateServiceA(manager, "Harlox", "Harlox", SERVICE_ALL_ACCESS, SERVICE_KERNEL_DRIVER,
                                     SERVICE_DEMAND_START, SERVICE_ERROR_NORMAL, sys.c_str(), nullptr, nullptr,
                                     nullptr, nullptr, nullptr);
  if (!service && GetLastError() == ERROR_SERVICE_EXISTS) service = OpenServiceA(manager, "Harlox", SERVICE_ALL_ACCESS);
  bool started = service && (StartServiceA(service, 0, nullptr) || GetLastError() == ERROR_SERVICE_ALREADY_RUNNING);
  if (service) CloseServiceHandle(service);
  CloseServiceHandle(manager);
  return started;
}

// Waits until no "Harlox" service is left (at most ten seconds): a deletion completes only once
// the driver has stopped, and a start meanwhile would wait for it.
inline void WaitHarloxGone() {
  SC_HANDLE manager = OpenSCManagerA(nullptr, nullptr, SC_MANAGER_CONNECT);
  if (!manager) return;
  for (int i = 0; i < 200; ++i) {
    SC_HANDLE left = OpenServiceA(manager, "Harlox", SERVICE_QUERY_STATUS);
    if (!left) break;
    CloseServiceHandle(left);
    Sleep(50);
  }
  CloseServiceHandle(manager);
}

// Stops and deletes the service, and waits until it is gone.
inline void StopHarlox() {
  SC_HANDLE manager = OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ALL_ACCESS);
  if (!manager) return;
  if (SC_HANDLE service = OpenServiceA(manager, "Harlox", SERVICE_ALL_ACCESS)) {
    SERVICE_STATUS status;
    ControlService(service, SERVICE_CONTROL_STOP, &status);
    DeleteService(service);
    CloseServiceHandle(service);
  }
  CloseServiceHandle(manager);
  WaitHarloxGone();
}

}  // namespace bench
