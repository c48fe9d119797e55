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

// The speaker's ports are ISA ports too: no request while another program holds the lock.
TEST_F(BusLock, HeldByAnotherProgramTheSpeakerIsNotTouched) {
  ASSERT_TRUE(chip().Out(0x61, 0x0C));
  ClearRecords();
  {
    OtherHolder other(BusName());
    EXPECT_EQ(StartBeep(), 0);
    EXPECT_EQ(StopBeep(), 0);
    EXPECT_TRUE(PortLog().empty());
    EXPECT_EQ(StepTraces(), (Lines{"ISA bus lock not obtained (try 1 of 1)", "ISA bus lock not obtained (try 1 of 1)"}));
  }
  EXPECT_NE(StartBeep(), 0);
  EXPECT_TRUE(chip().SpeakerState().on);
}

// Without the lock the calibration has changed nothing: one try, no request, nothing to put back.
TEST_F(BusLock, HeldByAnotherProgramTheCalibrationTriesOnceAndAnswersAtOnce) {
  const struct {
    const char* name;
    int (*calibrate)(uint16_t*, uint16_t*, uint16_t*);
  } exports[] = {
      {"ResetFanMaxCount", ResetFanMaxCount},
      {"SelectResetFanMaxCount", [](uint16_t* a, uint16_t* b, uint16_t* c) { return SelectResetFanMaxCount(7, a, b, c); }},
  };
  OtherHolder other(BusName());
  for (const auto& e : exports) {
    SCOPED_TRACE(e.name);
    ClearRecords();
    sleeper_.sleeps.clear();
    uint16_t c[3] = {7, 7, 7};
    EXPECT_EQ(e.calibrate(&c[0], &c[1], &c[2]), 0);
    EXPECT_EQ(c[0], 7);
    EXPECT_TRUE(PortLog().empty());
    EXPECT_TRUE(sleeper_.sleeps.empty());
    EXPECT_EQ(StepTraces(), Lines{"ISA bus lock not obtained (try 1 of 1)"});
  }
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
  ASSERT_TRUE(chip().Out(0x61, 0x0C));
  for (auto speaker : {StartBeep, StopBeep}) {
    lock.events.clear();
    EXPECT_NE(speaker(), 0);
    EXPECT_EQ(lock.events, (Lines{"acquire", "release"}));
  }

  lock.events.clear();
  uint16_t c[3];
  EXPECT_EQ(ResetFanMaxCount(&c[0], &c[1], &c[2]), 1);
  ASSERT_FALSE(lock.events.empty());
  EXPECT_EQ(lock.events.front(), "acquire");
  EXPECT_EQ(lock.events.back(), "release");
  for (const std::string& e : lock.events) EXPECT_NE(e, "sleep holding");
  EXPECT_EQ(std::count(lock.events.begin(), lock.events.end(), std::string("sleep")), 3);
}

// A lock that refuses the acquires numbered in `refused` (1 = the first).
class FlakyLock : public hwlib::BusLock {
 public:
  std::vector<int> refused;
  int acquires = 0;
  bool Acquire() override {
    ++acquires;
    return std::find(refused.begin(), refused.end(), acquires) == refused.end();
  }
  void Release() override {}
};

// After each pause the calibration takes the lock back with three tries. Lost after its last
// pause (the 1000 ms at fan 1's old duty on chip 0x1001, the spin-up elsewhere) once, it goes on;
// lost for all three tries, it still puts back the fan modes, expected values, duty rate and
// fault-time register once the lock is back, and answers 0.
TEST_F(BusLock, TheCalibrationRetakesTheLockAfterAPauseAndPutsBackWhenItCannot) {
  for (uint16_t id : {simchip::kDefaultChip, uint16_t{0x1001}}) {
    for (int lost : {1, 3}) {
      SCOPED_TRACE(testing::Message() << std::hex << "chip " << id << std::dec << " lost " << lost << " times");
      UseLayout(id);
      uint8_t watched[] = {IOData.mFanSpeedMode, IOData.mFanFaultTime, IOData.mFanDutyRate,
                           IOData.mFan[0].ExpectSPD_MSB, IOData.mFan[0].ExpectSPD_LSB, IOData.mFan[1].ExpectSPD_LSB,
                           IOData.mFan[2].ExpectSPD_LSB};
      std::vector<uint8_t> before;
      for (uint8_t r : watched) before.push_back(chip().HwmRegister(r));
      FlakyLock lock;
      const int pauses = id == 0x1001 ? 6 : 3;
      for (int t = 0; t < lost; ++t) lock.refused.push_back(pauses + 1 + t);  // the acquires after the last pause
      hwlib::SetSeams(hwlib::Seams{&transport_, &trace_, &sleeper_, &services_, &lock});
      uint16_t c[3] = {7, 7, 7};
      const int answer = ResetFanMaxCount(&c[0], &c[1], &c[2]);
      hwlib::SetSeams(hwlib::Seams{&transport_, &trace_, &sleeper_, &services_, &bus_});
      ASSERT_EQ(sleeper_.sleeps.size(), static_cast<size_t>(pauses));
      if (lost < 3) {
        EXPECT_EQ(answer, 1);
        EXPECT_NE(c[0], 7);
        EXPECT_EQ(StepTraces().back(), "ISA bus lock not obtained (try 1 of 3)");
      } else {
        EXPECT_EQ(answer, 0);
        EXPECT_EQ(c[0], 7);
        const Lines steps = StepTraces();
        EXPECT_NE(std::find(steps.begin(), steps.end(), "ISA bus lock not obtained (try 3 of 3)"), steps.end());
        std::vector<uint8_t> after;
        for (uint8_t r : watched) after.push_back(chip().HwmRegister(r));
        EXPECT_EQ(after[0], before[0]);  // fans out of manual mode
        for (size_t i = 3; i < after.size(); ++i) EXPECT_EQ(after[i], before[i]) << i;
        EXPECT_EQ(after[1], before[1]);
        if (id != 0x1001) {
          EXPECT_EQ(after[2], before[2]);
        }
      }
    }
  }
}

}  // namespace
