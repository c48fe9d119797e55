// The staged Velmora.dll through the real service manager and the simulated Harlox.SYS.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "SimHost.h"

namespace {

enum class Service { kMissing, kRunning, kOther };

Service ServiceState(std::string* binaryPath = nullptr) {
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
bool ServiceGone() {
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

TEST_F(LibraryE2e, LoadInstallsAndRunsTheDriverAndUnloadRemovesIt) {
  HMODULE dll = Load();
  ASSERT_NE(dll, nullptr) << GetLastError();
  std::string path;
  EXPECT_EQ(ServiceState(&path), Service::kRunning);
  EXPECT_NE(path.find(stage_ + "\\Harlox.SYS"), std::string::npos) << path;
  EXPECT_EQ(ExistInfo(dll), 1);
  ASSERT_TRUE(FreeLibrary(dll));
  EXPECT_TRUE(ServiceGone());
}

TEST_F(LibraryE2e, NoChipFailsTheLoadAndLeavesNoService) {
  simhost::StartScenario s;
  s.chip.configPort = 0;
  UseScenario(s);
  EXPECT_EQ(Load(), nullptr);
  EXPECT_TRUE(ServiceGone());
}

TEST_F(LibraryE2e, TwoLoadUnloadCyclesInARowBothSucceed) {
  for (int cycle = 0; cycle < 2; ++cycle) {
    HMODULE dll = Load();
    ASSERT_NE(dll, nullptr) << "cycle " << cycle;
    EXPECT_EQ(ExistInfo(dll), 1);
    ASSERT_TRUE(FreeLibrary(dll));
  }
}

TEST_F(LibraryE2e, DriverServesTheChipsPortsOnly) {
  HMODULE dll = Load();
  ASSERT_NE(dll, nullptr);
  {
    simhost::Device device;
    ASSERT_TRUE(device.IsOpen());
    uint8_t value = 0;
    EXPECT_FALSE(device.ReadPort(0x80, &value));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_FALSE(device.WritePort(0xCF8, 0));

    PORT_COMMAND rec{};
    rec.IoPort = 0x4E;
    EXPECT_FALSE(device.Control(harlox::kReadPort, &rec, sizeof rec - 1, &rec, sizeof rec - 1, nullptr));
    EXPECT_FALSE(device.Control(harlox::kReadPort, &rec, sizeof rec, &rec, sizeof rec - 1, nullptr));

    // The library's load taught the driver the monitor's pair.
    ASSERT_TRUE(device.SetHwmRegister(0x21, 0x9A));
    ASSERT_TRUE(device.WritePort(0x295, 0x21));
    ASSERT_TRUE(device.ReadPort(0x296, &value));
    EXPECT_EQ(value, 0x9A);

    std::vector<simchip::LogEntry> log;
    ASSERT_TRUE(device.ReadLog(&log));
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log.front().port, 0x4E);  // the probe's first request
    EXPECT_EQ(log.front().value, 0x87);
    EXPECT_EQ(log.back().port, 0x296);
  }
  ASSERT_TRUE(FreeLibrary(dll));
}

}  // namespace
