// Host side of the simulated driver, for tests, the benchmark and the demo: choose the
// chip before the library loads, and steer it through the device while it runs.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "SimChip.h"
#include "SimProtocol.h"

namespace simhost {

// What the simulated Harlox.SYS plays the next time it starts (HKLM\SOFTWARE\Velmora\SimChip).
struct StartScenario {
  simchip::Scenario chip = simchip::DefaultScenario();
  uint32_t failRequest = 0;  // the nth port request after start fails; 0 = none
  int32_t failPort = -1;     // every request to this port fails; -1 = none
};
// Both return an error text, empty on success.
std::string StoreStartScenario(const StartScenario& s);
std::string ClearStartScenario();

// An open handle on \\.\Harlox. Each call is one control request; false = it failed
// (GetLastError tells why).
class Device {
 public:
  Device();
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }

  bool ReadPort(uint32_t port, uint8_t* value);
  bool WritePort(uint32_t port, uint8_t value);
  // A raw request with the buffer sizes given, for the driver's own checks.
  bool Control(DWORD code, void* in, DWORD inLength, void* out, DWORD outLength, DWORD* returned);

  bool Reset(const simchip::Scenario& s);
  bool SetHwmRegister(uint8_t index, uint8_t value) { return Send(harlox::sim::kSetHwmRegister, index, value); }
  bool GetHwmRegister(uint8_t index, uint8_t* value);
  bool SetConfigRegister(uint8_t index, uint8_t value) { return Send(harlox::sim::kSetConfigRegister, index, value); }
  bool FailRequest(uint32_t n) { return Send(harlox::sim::kFailRequest, n); }
  bool FailPort(uint16_t port) { return Send(harlox::sim::kFailPort, port); }
  bool ClearFailures() { return Send(harlox::sim::kClearFailures); }
  bool ClearLog() { return Send(harlox::sim::kClearLog); }
  // The newest entries, oldest first; `total` gets every request since the driver started or
  // the log was last cleared.
  bool ReadLog(std::vector<simchip::LogEntry>* entries, uint32_t* total = nullptr);

  // The chip's model (see harlox::sim::Op for the numbering).
  bool SetTemperature(int channel, uint8_t degrees) { return Send(harlox::sim::kSetTemperature, channel, degrees); }
  bool SetVoltage(int channel, uint8_t value) { return Send(harlox::sim::kSetVoltage, channel, value); }
  bool SetFan(int fan, uint16_t fullRpm) { return Send(harlox::sim::kSetFan, fan, fullRpm); }
  bool OpenCase() { return Send(harlox::sim::kOpenCase); }
  bool SetDrift(bool on) { return Send(harlox::sim::kSetDrift, on); }
  bool GetFanRpm(int fan, uint32_t* rpm) { return Send(harlox::sim::kGetFanRpm, fan, 0, rpm); }
  struct Speaker {
    bool on;
    uint32_t divisor;
    uint32_t hertz;
  };
  bool GetSpeaker(Speaker* speaker);

 private:
  bool Command(harlox::sim::Command* c);
  bool Send(uint32_t op, uint32_t a = 0, uint32_t b = 0, uint32_t* value = nullptr);
  HANDLE handle_;
};

}  // namespace simhost
