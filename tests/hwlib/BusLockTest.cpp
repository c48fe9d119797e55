// The ISA bus lock: held by another program, a reading waits for it, then fails after the
// bound without a request; one acquire per export; let go while the calibration sleeps.
#include <windows.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "Exports.h"
#include "Harness.h"

using hwtest::Harness;
using Lines = std::vector<std::string>;

namespace {

// Another program: a thread of its own holds the mutex of the harness's name until told.
class OtherHolder {
 public:
  explicit OtherHolder(const char* name, DWORD holdMs = INFINITE)
      : taken_(CreateEventA(nullptr, TRUE, FALSE, nullptr)), done_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
    thread_ = std::thread([=] {
      HANDLE mutex = CreateMutexA(nullptr, FALSE, name);
      WaitForSingleObject(mutex, INFINITE);
      SetEvent(taken_);
      WaitForSingleObject(done_, holdMs);
      ReleaseMutex(mutex);
      CloseHandle(mutex);
    });
    WaitForSingleObject(taken_, INFINITE);
  }
  ~OtherHolder() {
    SetEvent(done_);
    thread_.join();
    CloseHandle(taken_);
    CloseHandle(done_);
  }

 private:
  HANDLE taken_, done_;
  std::thread thread_;
};

DWORD Elapsed(DWORD since) { return GetTickCount() - since; }

class BusLock : public Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    UseLayout(simchip::kDefaultChip);
  }
};

TEST_F(BusLock, HeldByAnotherProgramAReadingWaitsThenFailsWithoutARequest) {
  const uint8_t fanMode = chip().HwmRegister(0x96);
  {
    OtherHolder other(BusName());
    int rpm = -1;
    const DWORD start = GetTickCount();
    EXPECT_EQ(GetLPCFanSpeed(1, &rpm), 0);
    const DWORD waited = Elapsed(start);
    EXPECT_GE(waited, 90u);
    EXPECT_LT(waited, 1000u);
    EXPECT_EQ(rpm, -1);
    EXPECT_EQ(SetLPCFanSpeedMode(1, 1), 0);
    EXPECT_TRUE(PortLog().empty());
    EXPECT_EQ(chip().HwmRegister(0x96), fanMode);
    EXPECT_EQ(StepTraces(), (Lines{"ISA bus lock not obtained (try 1 of 1)", "ISA bus lock not obtained (try 1 of 1)"}));
  }
  int rpm = -1;
  EXPECT_EQ(GetLPCFanSpeed(1, &rpm), 1);
  EXPECT_GT(rpm, 0);
}

TEST_F(BusLock, AReadingWaitsForAShortHoldAndThenReads) {
  OtherHolder other(BusName(), 40);
  int rpm = -1;
  const DWORD start = GetTickCount();
  EXPECT_EQ(GetLPCFanSpeed(1, &rpm), 1);
  EXPECT_GE(Elapsed(start), 25u);
  EXPECT_GT(rpm, 0);
}

// A lock that records its use, and a sleeper that notes whether the lock is held.
class RecordingLock : public hwlib::BusLock {
 public:
  Lines events;
  bool held = false;
  bool Acquire() override {
    events.push_back("acquire");
    held = true;
    return true;
  }
  void Release() override {
    events.push_back("release");
    held = false;
  }
};

class RecordingSleeper : public hwlib::Sleeper {
 public:
  explicit RecordingSleeper(RecordingLock& lock, uint32_t& nowMs) : lock_(lock), nowMs_(nowMs) {}
  void Sleep(DWORD milliseconds) override {
    lock_.events.push_back(lock_.held ? "sleep holding" : "sleep");
    nowMs_ += milliseconds;
  }

 private:
  RecordingLock& lock_;
  uint32_t& nowMs_;
};

TEST_F(BusLock, OneAcquirePerExportAndNoneHeldWhileTheCalibrationSleeps) {
  RecordingLock lock;
  RecordingSleeper sleeper(lock, sleeper_.nowMs);
  hwlib::SetSeams(hwlib::Seams{&transport_, &trace_, &sleeper, &services_, &lock});

  EXPECT_EQ(SetLPCFanSpeedSectionValue(1, 100, 85, 70, 60, 50), 1);
  EXPECT_EQ(lock.events, (Lines{"acquire", "release"}));
  EXPECT_GT(PortLog().size(), 8u);

  lock.events.clear();
  uint16_t c[3];
  EXPECT_EQ(ResetFanMaxCount(&c[0], &c[1], &c[2]), 1);
  ASSERT_FALSE(lock.events.empty());
  EXPECT_EQ(lock.events.front(), "acquire");
  EXPECT_EQ(lock.events.back(), "release");
  for (const std::string& e : lock.events) EXPECT_NE(e, "sleep holding");
  EXPECT_EQ(std::count(lock.events.begin(), lock.events.end(), std::string("sleep")), 3);
}

}  // namespace
