// The simulated Super I/O chip: configuration space, a hardware monitor with a fan and
// sensor model, the PC speaker, and a log of every port access. Pure C++ with no OS calls,
// no heap, no exceptions and no constructors, so it links into the kernel driver (as a
// zero-initialised global) and into in-process tests alike. Call Reset() before use.
//
// Time comes from the caller (Tick): the model has no clock of its own, so tests decide
// when fans spin up and whether temperatures drift.
#pragma once
#include <stdint.h>

#include "RegisterMap.h"

namespace simchip {

constexpr uint16_t kDefaultChip = 0x1007;

// What the chip looks like when it comes up.
struct Scenario {
  uint16_t vendorId;
  uint16_t chipId;
  uint16_t configPort;  // 0x4E or 0x2E (data port = +1); any other value: no chip answers
  uint16_t hwmBase;     // base address of the hardware monitor's logical device; 0 = none
  uint8_t hwmPage;      // logical device number of the hardware monitor
  uint8_t reg2C;        // global configuration register 0x2C
  uint8_t variant;      // variant register behind the unlock sequence (0x1210)
  uint8_t demo;         // nonzero: temperatures drift and fan counts ripple as time passes
  uint16_t fanRpm[kFanCount];  // each fan's speed at full duty; 0 = no fan on that header
  uint8_t temperature[regmap::kTemperatureCount];  // channels 1 to 4, degrees (two's complement)
  uint8_t voltage[regmap::kVoltageCount];          // register bytes (x 0.008 V), channel order
};

// The chip `chipId` at 0x4E/0x4F with its hardware monitor at 0x290 (index port 0x295),
// in the logical device its register map names; three fans (3000, 2250 and 1800 RPM at
// full speed), a warm desktop's temperatures and nominal voltages; no drift.
Scenario DefaultScenario(uint16_t chipId = kDefaultChip);

// Register map of every chip ID the simulation ships a section for; nullptr otherwise.
const IOData_t* LayoutFor(uint16_t chipId);
extern const IOData_t kLayouts[];
extern const int kLayoutCount;

struct LogEntry {
  enum : uint8_t { kWrite = 1, kFailed = 2 };
  uint16_t port;
  uint8_t value;  // byte written, or byte read (0 when the request failed)
  uint8_t flags;
};

class Chip {
 public:
  static constexpr uint32_t kLogCapacity = 4096;

  void Reset(const Scenario& scenario);

  // One port request each; false = the request failed and changed nothing.
  bool In(uint16_t port, uint8_t* value);
  bool Out(uint16_t port, uint8_t value);

  // Moves the model to `nowMs` (a free-running millisecond clock, wrapping) in 50 ms steps.
  // The first call after Reset only sets the clock.
  void Tick(uint32_t nowMs);

  // Steering.
  void SetHwmRegister(uint8_t index, uint8_t value) { hwm_[index] = value; }
  uint8_t HwmRegister(uint8_t index) const { return hwm_[index]; }
  void SetConfigRegister(uint8_t index, uint8_t value);  // global registers 0x00..0x2F
  void FailRequest(uint32_t n);  // the nth request from now fails (1 = the next); 0 = off
  void FailPort(uint16_t port);  // every request to this port fails
  void ClearFailures();
  // The model; channels and fans are numbered from 1, voltages 0..10 in channel order.
  // Calls for a channel the chip's register map lacks change nothing.
  void SetTemperature(int channel, uint8_t degrees);  // the value drift wanders around
  void SetVoltage(int channel, uint8_t value);
  void SetFan(int fan, uint16_t fullRpm);  // 0 = remove the fan
  void SetDrift(bool on) { scenario_.demo = on; }
  void OpenCase();                         // the intrusion event: sets the latch
  uint16_t FanRpm(int fan) const { return fan >= 1 && fan <= kFanCount ? rpm_[fan - 1] : 0; }
  bool CaseBeeping() const;                // latch set and its beep enabled

  struct Speaker {
    bool on;           // gate and data bits set with a divisor loaded
    uint32_t divisor;  // 1..65536
    uint32_t hertz;    // of the 1.193182 MHz timer clock
  };
  Speaker SpeakerState() const;

  const Scenario& scenario() const { return scenario_; }
  bool InConfigMode() const { return configMode_; }
  bool VariantUnlocked() const { return variantUnlocked_; }

  // The log keeps the last kLogCapacity requests, oldest first.
  uint32_t LogTotal() const { return logTotal_; }
  uint32_t LogSize() const { return logTotal_ < kLogCapacity ? logTotal_ : kLogCapacity; }
  LogEntry LogAt(uint32_t i) const;
  void ClearLog() { logTotal_ = 0; }

 private:
  bool Fails(uint16_t port);
  void Record(uint16_t port, uint8_t value, uint8_t flags);
  bool IsConfigPort(uint16_t port) const;
  uint16_t HwmIndexPort() const;
  uint8_t ReadConfig();
  void WriteConfig(uint8_t value);
  void WriteConfigIndex(uint8_t value);
  void WriteHwm(uint8_t value);
  void PowerOn();
  void Step();
  uint32_t TargetRpm(int fan) const;
  int8_t MappedTemperature(int fan) const;
  void PublishCounts();
  void PublishTemperature(int channel);
  uint32_t Random();
  uint8_t ReadSpeakerGate();
  void WriteTimerControl(uint8_t value);
  void WriteTimerData(uint8_t value);

  Scenario scenario_;
  // Configuration space.
  uint8_t global_[0x30];
  uint8_t enterCount_;
  bool configMode_;
  uint8_t configIndex_;
  uint16_t hwmBase_;
  uint8_t variantMode_;
  uint8_t unlockPos_;
  bool variantUnlocked_;
  // Hardware monitor.
  uint8_t hwmIndex_;
  uint8_t hwm_[256];
  const IOData_t* layout_;  // the register map the model follows; nullptr: a plain register file
  // The model.
  uint16_t rpm_[kFanCount];
  int8_t drift_[regmap::kTemperatureCount];
  uint32_t clockMs_;
  bool clockSet_;
  uint32_t pendingMs_;
  uint32_t steps_;
  uint32_t random_;
  // PC speaker: port 0x61's writable low nibble and timer channel 2.
  uint8_t gate_;
  uint8_t refresh_;
  uint8_t timerAccess_;  // 1 low byte, 2 high byte, 3 low then high
  bool timerHighNext_;
  uint16_t timerDivisor_;
  bool timerLoaded_;
  // Failures and log.
  uint32_t requests_;
  uint32_t failAt_;
  bool failPortArmed_;
  uint16_t failPort_;
  uint32_t logTotal_;
  LogEntry log_[kLogCapacity];
};

}  // namespace simchip
