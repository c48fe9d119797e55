// The staged Velmora.dll through the real service manager and the simulated Harlox.SYS.
#include "E2eSupport.h"

using e2e::LibraryE2e;
using e2e::Service;
using e2e::ServiceGone;
using e2e::ServiceState;

namespace {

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
