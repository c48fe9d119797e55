// What the end-to-end suites share: the staged Velmora.dll through the real service
// manager and the simulated Harlox.SYS, started with a chosen scenario.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "SimHost.h"

namespace e2e {

enum class Service { kMissing, kRunning, kOther };

inline Service ServiceState(std::string* binaryPath = nullptr) {
  SC_HANDLE manager = OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ALL_ACCESS);
  if (!manager) return Service::kOther;
  Service state = Service::kMissing;
  if (SC_HANDLE s = OpenServiceA(manager, "Harlox", SERVICE_ALL_ACCESS)) {
    SERVICE_STATUS status{};
    state = QueryServiceStatus(s, &status) && status.dwCurrentState == SERVICE_RUNNING ? Service::kRunning
                                                                                       : Service::kOther;
    if (binaryPath) {
      std::vector<char> buffer(8192);
      DWORD needed = 0;
      auto* config = reinterpret_cast<QUERY_SERVICE_CONFIGA*>(buffer.data());
      if (QueryServiceConfigA(s, config, static_cast<DWORD>(buffer.size()), &needed)) {
        *binaryPath = config->lpBinaryPathName;
      }
    }
    CloseServiceHandle(s);
  }
  CloseServiceHandle(manager);
  return state;
}

// Deletion completes once the driver has stopped; give it a moment.
inline bool ServiceGone() {
  for (int i = 0; i < 100; ++i) {
    if (ServiceState() == Service::kMissing) return true;
    Sleep(50);
  }
  return false;
}

class LibraryE2e : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* stage = std::getenv("VELMORA_STAGE");
    ASSERT_NE(stage, nullptr);
    stage_ = stage;
    // The library must find its files beside itself, not in the current directory.
    ASSERT_NE(_stricmp(CurrentDirectory().c_str(), stage_.c_str()), 0);
    UseScenario(simhost::StartScenario{});
  }
  void TearDown() override {
    EXPECT_EQ(simhost::ClearStartScenario(), "");
    EXPECT_TRUE(ServiceGone());
  }
  void UseScenario(const simhost::StartScenario& s) { ASSERT_EQ(simhost::StoreStartScenario(s), ""); }
  HMODULE Load() { return LoadLibraryA((stage_ + "\\Velmora.dll").c_str()); }
  static int ExistInfo(HMODULE dll) {
    auto fn = reinterpret_cast<int(__cdecl*)()>(reinterpret_cast<void*>(GetProcAddress(dll, "GetLPCHarloxICExistInfo")));
    return fn ? fn() : -1;
  }
  static std::string CurrentDirectory() {
    char dir[MAX_PATH] = {};
    GetCurrentDirectoryA(sizeof dir, dir);
    return dir;
  }

  std::string stage_;
};

// An export of the loaded library with the signature of its declaration.
#define VELMORA_EXPORT(dll, name) \
  reinterpret_cast<decltype(&name)>(reinterpret_cast<void*>(GetProcAddress(dll, #name)))

}  // namespace e2e
