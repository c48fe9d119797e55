// The simulated Super I/O chip: configuration space, hardware-monitor register file and
// a log of every port access. Pure C++ with no OS calls, no heap, no exceptions and no
// constructors, so it links into the kernel driver (as a zero-initialised global) and into
// in-process tests alike. Call Reset() before use.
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
  uint8_t reserved;
};

// The chip `chipId` at 0x4E/0x4F with its hardware monitor at 0x290 (index port 0x295),
// in the logical device its register map names.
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

  // Steering.
  void SetHwmRegister(uint8_t index, uint8_t value) { hwm_[index] = value; }
  uint8_t HwmRegister(uint8_t index) const { return hwm_[index]; }
  void SetConfigRegister(uint8_t index, uint8_t value);  // global registers 0x00..0x2F
  void FailRequest(uint32_t n);  // the nth request from now fails (1 = the next); 0 = off
  void FailPort(uint16_t port);  // every request to this port fails
  void ClearFailures();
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
  // Failures and log.
  uint32_t requests_;
  uint32_t failAt_;
  bool failPortArmed_;
  uint16_t failPort_;
  uint32_t logTotal_;
  LogEntry log_[kLogCapacity];
};

}  // namespace simchip
