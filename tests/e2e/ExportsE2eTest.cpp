// The staged library's exports through the simulated driver: a reading set, a real
// calibration, the speaker and the case-open latch, as the program will use them.
#include <functional>
#include <memory>

#include "E2eSupport.h"
#include "Exports.h"

using e2e::LibraryE2e;

namespace {

class ExportsE2e : public LibraryE2e {
 protected:
  void SetUp() override {
    LibraryE2e::SetUp();
    // A 3000 and a 2250 RPM fan, nothing on the third header; no drift.
    simhost::StartScenario s;
    // The third fan's RPM is set to 0. The scenario is stored before Load, because loading starts
    // the driver with it.
    s.chip.fanRpm[2] = 0;
    UseScenario(s);
    dll_ = Load();
    ASSERT_NE(dll_, nullptr) << GetLastError();
    device_ = std::make_unique<simhost::Device>();  // the load started the driver
    ASSERT_TRUE(device_->IsOpen());
    // Kept as a copy, so readings can be compared with the values the simulator started from.
    scenario_ = s.chip;
  }
  void TearDown() override {
    device_.reset();  // closed before the unload stops the driver
    // SetUp's ASSERT can stop before Load succeeds, which leaves dll_ null.
    if (dll_) {
      EXPECT_TRUE(FreeLibrary(dll_));
    }
    LibraryE2e::TearDown();
  }
  // Automatic control off, the fastest duty rate, and a moment for the fans to get there.
  void RunFansFlatOut() {
    auto mode = VELMORA_EXPORT(dll_, SetLPCFanSpeedMode);
    auto full = VELMORA_EXPORT(dll_, SetLPCFanSpeed);
    auto rate = VELMORA_EXPORT(dll_, SetLPCDutyCycle);
    for (int fan = 1; fan <= 3; ++fan) {
      // Per fan the order is duty rate, then mode, then full speed, and each setter must answer 1.
      ASSERT_EQ(rate(fan, 20.0f), 1);
      ASSERT_EQ(mode(fan, 4), 1);
      ASSERT_EQ(full(fan), 1);
    }
    Sleep(1500);
  }

  HMODULE dll_ = nullptr;
  std::unique_ptr<simhost::Device> device_;
  simchip::Scenario scenario_{};
};

TEST_F(ExportsE2e, EveryExportIsThereByItsPlainName) {
  const char* names[] = {
      "GetNowICID", "GetNowICFanTableMode", "Q64209ROnly", "Get_CPU_Speed", "Get_RAM_Size", "GetLPCFanSpeed",
      "GetLPCMaxFanSpeed", "GetLPCFanExpectSpeed", "GetLPCFanSpeedMode", "GetFanMode", "GetLPCDutyCycle",
      "GetFanHysteresis", "GetConfigurationRegister", "GetLPCTemperatureValue", "GetLPC3VccVoltage",
      "GetLPCVccVoltage", "GetLPCVinVoltage", "GetLPCVsbVoltage", "GetLPCVbatVoltage", "GetLPCVoltageEnableStatus",
      "GetCaseOpenStatus", "SetLPCFanSpeedMode", "SetFanMode", "EnableStopRPMModeCount", "DisableStopRPMModeCount",
      "SetLPCFanControlMode", "SetLPCFanFolowTemperatureMode", "SetLPCFanExpectSpeed", "SetLPCFanSpeed",
      "SetLPCMaxFanSpeed", "SetLPCDutyCycle", "SetLPCTemperatureThreshold", "SetLPCFanSpeedSectionValue",
      "SetBiosFanAndTemperValue", "GetBiosFanAndTemperValue", "SetConfigurationRegister", "SetFanHysteresis",
      "SetCaseOpenBeepStatusRegister", "ClearCaseOpenStatusRegister", "ResetFanMaxCount",
      "ResetFanMaxCountNoFullSpeed", "SelectResetFanMaxCount", "StartBeep", "StopBeep", "GetLPCHarloxICExistInfo"};
  // EXPECT rather than ASSERT, so every missing name is reported, each by its own name.
  for (const char* name : names) EXPECT_NE(GetProcAddress(dll_, name), nullptr) << name;
  // The program looks these up and must take its path for a missing name.
  EXPECT_EQ(GetProcAddress(dll_, "SetVID"), nullptr);
  EXPECT_EQ(GetProcAddress(dll_, "SetFanSpeedMode"), nullptr);
  // The same function under both names.
  EXPECT_EQ(GetProcAddress(dll_, "GetLPCVccVoltage"), GetProcAddress(dll_, "GetLPC3VccVoltage"));
}

TEST_F(ExportsE2e, OneReadingSetIsTheSimulatedScenario) {
  RunFansFlatOut();
  auto speed = VELMORA_EXPORT(dll_, GetLPCFanSpeed);
  auto max = VELMORA_EXPORT(dll_, GetLPCMaxFanSpeed);
  const int rpm[3] = {3000, 2248, 0};  // 2250 RPM counts 667
  // The empty third header answers 2 yet still writes 0 RPM. Starting full at -1 proves the 0 was
  // written.
  const int maxResult[3] = {1, 1, 2};
  for (int fan = 1; fan <= 3; ++fan) {
    int value = -1, full = -1;
    EXPECT_EQ(speed(fan, &value), 1);
    EXPECT_EQ(value, rpm[fan - 1]) << fan;
    EXPECT_EQ(max(fan, &full), maxResult[fan - 1]);
    EXPECT_EQ(full, rpm[fan - 1]) << fan;
  }
  auto temperature = VELMORA_EXPORT(dll_, GetLPCTemperatureValue);
  for (int c = 1; c <= 3; ++c) {
    uint8_t t = 0;
    EXPECT_EQ(temperature(c, &t), 1);
    EXPECT_EQ(t, scenario_.temperature[c - 1]) << c;
  }
  auto vin = VELMORA_EXPORT(dll_, GetLPCVinVoltage);
  // The readers in scenario order: 3Vcc, Vin 1 to 8, Vsb, Vbat. That makes 11 entries, so
  // voltages[c] matches scenario_.voltage[c] and voltages[10] is GetLPCVbatVoltage.
  std::vector<std::function<int(float*)>> voltages = {VELMORA_EXPORT(dll_, GetLPC3VccVoltage)};
  // Each closure captures its own input by value.
  for (int input = 1; input <= 8; ++input) voltages.push_back([vin, input](float* v) { return vin(input, v); });
  voltages.push_back(VELMORA_EXPORT(dll_, GetLPCVsbVoltage));
  voltages.push_back(VELMORA_EXPORT(dll_, GetLPCVbatVoltage));
  for (int c = 0; c < regmap::kVoltageCount; ++c) {
    float v = -1;
    EXPECT_EQ(voltages[c](&v), 1);
    // Exact equality holds because the expected value is computed the same way: raw times 0.008 in
    // double, then narrowed to float.
    EXPECT_EQ(v, static_cast<float>(scenario_.voltage[c] * 0.008)) << c;
  }

  // Steered while loaded.
  ASSERT_TRUE(device_->SetTemperature(2, 71));
  ASSERT_TRUE(device_->SetVoltage(10, 0x80));
  uint8_t t = 0;
  float v = 0;
  EXPECT_EQ(temperature(2, &t), 1);
  EXPECT_EQ(t, 71);
  EXPECT_EQ(voltages[10](&v), 1);
  // The expected value is computed in float arithmetic here, so the check allows float rounding
  // rather than demanding exact bits.
  EXPECT_FLOAT_EQ(v, 0x80 * 0.008f);
}

TEST_F(ExportsE2e, ACalibrationThroughTheDriverStoresTheFullSpeedCounts) {
  auto calibrate = VELMORA_EXPORT(dll_, ResetFanMaxCount);
  auto getMode = VELMORA_EXPORT(dll_, GetFanMode);
  int modeBefore = -1, modeAfter = -1;
  ASSERT_EQ(getMode(&modeBefore), 1);
  uint16_t c[3] = {};
  const DWORD start = GetTickCount();
  ASSERT_EQ(calibrate(&c[0], &c[1], &c[2]), 1);
  // The DWORD subtraction stays correct even if the tick count wraps during the wait.
  EXPECT_GE(GetTickCount() - start, 5000u);
  EXPECT_EQ(c[0], 500);
  EXPECT_EQ(c[1], 667);
  // The empty header's count comes back as 0x03FF.
  EXPECT_EQ(c[2], 0x03FF);
  auto max = VELMORA_EXPORT(dll_, GetLPCMaxFanSpeed);
  int rpm = 0;
  EXPECT_EQ(max(2, &rpm), 1);
  EXPECT_EQ(rpm, 2248);
  EXPECT_EQ(max(3, &rpm), 2);
  ASSERT_EQ(getMode(&modeAfter), 1);
  // The calibration must leave the fan mode as it found it.
  EXPECT_EQ(modeAfter, modeBefore);
}

TEST_F(ExportsE2e, TheSpeakerTurnsOnAndOffInTheChip) {
  auto start = VELMORA_EXPORT(dll_, StartBeep);
  auto stop = VELMORA_EXPORT(dll_, StopBeep);
  simhost::Device::Speaker s{};
  // Any nonzero answer counts as success.
  EXPECT_NE(start(), 0);
  ASSERT_TRUE(device_->GetSpeaker(&s));
  EXPECT_TRUE(s.on);
  EXPECT_EQ(s.divisor, 297u);
  EXPECT_EQ(s.hertz, 4017u);
  EXPECT_NE(stop(), 0);
  ASSERT_TRUE(device_->GetSpeaker(&s));
  EXPECT_FALSE(s.on);
}

TEST_F(ExportsE2e, AnOpenedCaseLatchesUntilCleared) {
  auto status = VELMORA_EXPORT(dll_, GetCaseOpenStatus);
  auto clear = VELMORA_EXPORT(dll_, ClearCaseOpenStatusRegister);
  int value = -1;
  ASSERT_EQ(status(1, &value), 1);
  // Bit 0 is the flag checked. value starts at -1, so an unwritten result fails.
  EXPECT_EQ(value & 1, 0);
  ASSERT_TRUE(device_->OpenCase());
  ASSERT_EQ(status(1, &value), 1);
  EXPECT_EQ(value & 1, 1);
  // The flag stays set across reads until it is cleared.
  ASSERT_EQ(clear(), 1);
  ASSERT_EQ(status(1, &value), 1);
  EXPECT_EQ(value & 1, 0);
}

TEST_F(ExportsE2e, SystemQueriesAnswerFromWindows) {
  MEMORYSTATUSEX memory = {};
  memory.dwLength = sizeof memory;
  ASSERT_TRUE(GlobalMemoryStatusEx(&memory));
  // Megabytes are total bytes shifted right by 20. For example, 17179869184 bytes gives 16384.
  EXPECT_EQ(VELMORA_EXPORT(dll_, Get_RAM_Size)(), static_cast<int>(memory.ullTotalPhys >> 20));
  DWORD mhz = 0, size = sizeof mhz;
  const LONG rc = RegGetValueA(HKEY_LOCAL_MACHINE, "HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0", "~MHz",
                               RRF_RT_REG_DWORD, nullptr, &mhz, &size);
  // The speed is processor 0's ~MHz registry value, or 0 when the value cannot be read.
  EXPECT_EQ(VELMORA_EXPORT(dll_, Get_CPU_Speed)(), rc == ERROR_SUCCESS ? static_cast<int>(mhz) : 0);
}

// The demo's start value reaches the chip: its temperatures wander within a few degrees.
TEST_F(LibraryE2e, DemoStartValueMakesTemperaturesWander) {
  simhost::StartScenario s;
  s.chip.demo = 1;
  UseScenario(s);
  HMODULE dll = Load();
  ASSERT_NE(dll, nullptr);
  auto temperature = VELMORA_EXPORT(dll, GetLPCTemperatureValue);
  bool moved = false;
  // Polls for up to 40 rounds of 250 ms, about 10 seconds, and stops at the first change.
  for (int tries = 0; tries < 40 && !moved; ++tries) {
    Sleep(250);
    for (int c = 1; c <= 3; ++c) {
      uint8_t t = 0;
      ASSERT_EQ(temperature(c, &t), 1);
      // t is promoted to int before the subtraction, so std::abs gives the true distance. Every
      // reading must stay within 4 of its start value.
      EXPECT_LE(std::abs(t - s.chip.temperature[c - 1]), 4);
      moved |= t != s.chip.temperature[c - 1];
    }
  }
  EXPECT_TRUE(moved);
  // Unloads before TearDown, which clears the scenario and waits for the Harlox service to
  // disappear.
  ASSERT_TRUE(FreeLibrary(dll));
}

}  // namespace
