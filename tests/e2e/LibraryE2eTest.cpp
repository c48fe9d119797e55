// The staged Velmora.dll through the real service manager and the simulated Harlox.SYS.
#include <thread>

#include "E2eSupport.h"
#include "Exports.h"
#include "Seams.h"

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

// One request of the detection lost (the probe, the chip ID, the device select, the base):
// the load retries it and the monitor's ports answer; a port that keeps failing ends the
// load, and no service is left either way.
TEST_F(LibraryE2e, ALostDetectionRequestIsRetriedAndAFailingPortEndsTheLoad) {
  for (uint32_t lost : {1u, 2u, 4u, 7u, 10u, 11u, 12u, 14u, 16u}) {
    SCOPED_TRACE(lost);
    simhost::StartScenario s;
    s.failRequest = lost;
    UseScenario(s);
    HMODULE dll = Load();
    ASSERT_NE(dll, nullptr);
    int rpm = 0;
    EXPECT_EQ(VELMORA_EXPORT(dll, GetLPCFanSpeed)(1, &rpm), 1);
    EXPECT_GT(rpm, 0);
    ASSERT_TRUE(FreeLibrary(dll));
    EXPECT_TRUE(ServiceGone());
  }
  simhost::StartScenario s;
  s.failPort = 0x4F;
  UseScenario(s);
  EXPECT_EQ(Load(), nullptr);
  EXPECT_TRUE(ServiceGone());
}

// Another monitoring program holding the machine-wide ISA bus mutex: a reading waits for the
// bound and fails without a request.
TEST_F(LibraryE2e, AReadingFailsAfterTheBoundWhileAnotherProgramHoldsTheBusMutex) {
  HMODULE dll = Load();
  ASSERT_NE(dll, nullptr);
  auto fanSpeed = VELMORA_EXPORT(dll, GetLPCFanSpeed);
  HANDLE taken = CreateEventA(nullptr, TRUE, FALSE, nullptr), done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  std::thread other([&] {
    HANDLE mutex = CreateMutexA(nullptr, FALSE, hwlib::MutexBusLock::kMachineWideName);
    WaitForSingleObject(mutex, INFINITE);
    SetEvent(taken);
    WaitForSingleObject(done, INFINITE);
    ReleaseMutex(mutex);
    CloseHandle(mutex);
  });
  WaitForSingleObject(taken, INFINITE);
  {
    simhost::Device device;
    ASSERT_TRUE(device.ClearLog());
    int rpm = -1;
    const DWORD start = GetTickCount();
    EXPECT_EQ(fanSpeed(1, &rpm), 0);
    EXPECT_GE(GetTickCount() - start, 90u);
    EXPECT_EQ(rpm, -1);
    std::vector<simchip::LogEntry> log;
    ASSERT_TRUE(device.ReadLog(&log));
    EXPECT_TRUE(log.empty());
  }
  SetEvent(done);
  other.join();
  CloseHandle(taken);
  CloseHandle(done);
  int rpm = -1;
  EXPECT_EQ(fanSpeed(1, &rpm), 1);
  ASSERT_TRUE(FreeLibrary(dll));
}

}  // namespace
