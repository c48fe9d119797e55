// In-process harness for the library core: the simulated chip behind the driver's own
// dispatch core, collected trace lines, instant sleeps and a fake service manager.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dispatch.h"
#include "HwLib.h"
#include "PortGuard.h"
#include "Seams.h"
#include "SimChip.h"

namespace hwtest {

class SimTransport : public hwlib::Transport {
 public:
  simchip::Chip chip{};
  harlox::PortGuard guard{};
  const uint32_t* clockMs = nullptr;  // the chip moves to this time before each request
  bool failOpen = false;
  int opens = 0;
  int closes = 0;

  HANDLE Open(const char* path) override;
  BOOL Control(HANDLE device, DWORD code, PORT_COMMAND* record) override;
  void Close(HANDLE device) override;
};

class TraceLines : public hwlib::TraceSink {
 public:
  std::vector<std::string> lines;  // without the line feed
  void Write(const char* line) override;
};

// Sleeps return at once but move a virtual clock, so the simulated fans spin up while the
// library waits for them.
class InstantSleeper : public hwlib::Sleeper {
 public:
  std::vector<DWORD> sleeps;
  uint32_t nowMs = 0;
  void Sleep(DWORD milliseconds) override {
    sleeps.push_back(milliseconds);
    nowMs += milliseconds;
  }
};

// A service control manager with one service slot.
class FakeServices : public hwlib::ServiceManager {
 public:
  bool exists = false;
  bool running = false;
  std::string path;
  int markedForDelete = 0;  // CreateService answers "marked for delete" this many times
  DWORD createError = 0;    // nonzero: CreateService fails with it
  bool failStart = false;
  int openHandles = 0;
  std::vector<std::string> calls;

  SC_HANDLE OpenManager() override;
  SC_HANDLE Open(SC_HANDLE manager, const char* name) override;
  SC_HANDLE CreateDriverService(SC_HANDLE manager, const char* name, const char* path) override;
  BOOL Start(SC_HANDLE service) override;
  BOOL Stop(SC_HANDLE service) override;
  BOOL Delete(SC_HANDLE service) override;
  void Close(SC_HANDLE handle) override;
  DWORD LastError() override { return error_; }

 private:
  DWORD error_ = 0;
};

// Fixture: seams in place, a fresh library folder with a register map, the default chip.
class Harness : public ::testing::Test {
 protected:
  static constexpr DWORD kNt = VER_PLATFORM_WIN32_NT;
  // A small map for chip 0x1007: hardware monitor in logical device 4, nothing detected.
  static const char* const kSmallMap;

  void SetUp() override;
  void TearDown() override;

  void WriteMap(const std::string& ini);
  void UseChip(const simchip::Scenario& s) { transport_.chip.Reset(s); }
  simchip::Chip& chip() { return transport_.chip; }
  BOOL Load(DWORD platform = kNt) { return hwlib::LibraryEntry(DLL_PROCESS_ATTACH, platform, folder_.c_str()); }
  BOOL Unload() { return hwlib::LibraryEntry(DLL_PROCESS_DETACH, kNt, nullptr); }
  // Trace lines other than the port requests' own.
  std::vector<std::string> StepTraces() const;
  // Every port request since the last clear: "w 4e 87", "r 4f 19", failed ones end in " !".
  std::vector<std::string> PortLog() const;
  void ClearRecords();
  // Finds the chip without the load around it, so the driver core learns the monitor's ports.
  void ProbeChip() { ASSERT_EQ(ProbeLPCChip(), 1); }
  // The simulated chip `s` found, with the register map the shipped IOSetting.ini gives it;
  // records cleared.
  void UseLayout(const simchip::Scenario& s);
  void UseLayout(uint16_t chipId) { UseLayout(simchip::DefaultScenario(chipId)); }
  // Hardware-monitor accesses since the last clear, from the port log: "r a0" for a read of
  // register 0xA0, "w 96=3f" for a write; a failed data request ends in " !".
  std::vector<std::string> RegisterLog() const;
  // Only the writes of RegisterLog().
  std::vector<std::string> RegisterWrites() const;

  // The library's own mutex class under a name of this process, not the machine-wide one.
  static const char* BusName();

  SimTransport transport_;
  TraceLines trace_;
  InstantSleeper sleeper_;
  FakeServices services_;
  hwlib::MutexBusLock bus_{BusName()};
  std::string folder_;
};

}  // namespace hwtest

