/*
 * Lets host programs steer the simulated driver in two ways: registry values it reads when it next
 * starts, and control requests on the open device while it runs. StoreStartScenario and
 * ClearStartScenario write or remove those start values. Device wraps one handle. Each helper
 * builds a PORT_COMMAND or a harlox::sim::Command, sends it through Control, and reads the reply
 * back from the same buffer. Setters go through Send, which fills only op, a and b and sends an
 * empty scenario.
 */
#include "SimHost.h"

#include <memory>

namespace simhost {

namespace {

std::string ErrorText(const char* what, LONG code) { return std::string(what) + " failed, error " + std::to_string(code); }

}  // namespace

std::string StoreStartScenario(const StartScenario& s) {
  HKEY key;
  LONG rc = RegCreateKeyExA(HKEY_LOCAL_MACHINE, HARLOX_SIM_KEY, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr);
  if (rc != ERROR_SUCCESS) return ErrorText("RegCreateKeyEx " HARLOX_SIM_KEY, rc);
  struct {
    const char* name;
    uint32_t value;
    bool present;
  } values[] = {
      {"VendorId", s.chip.vendorId, true},     {"ChipId", s.chip.chipId, true},
      {"ConfigPort", s.chip.configPort, true}, {"HwmBase", s.chip.hwmBase, true},
      {"HwmPage", s.chip.hwmPage, true},       {"Reg2C", s.chip.reg2C, true},
      {"Variant", s.chip.variant, true},       {"FailRequest", s.failRequest, s.failRequest != 0},
      {"FailPort", static_cast<uint32_t>(s.failPort), s.failPort >= 0},
      {"Demo", s.chip.demo, true},             {"Fan1Rpm", s.chip.fanRpm[0], true},
      {"Fan2Rpm", s.chip.fanRpm[1], true},     {"Fan3Rpm", s.chip.fanRpm[2], true},
  };
  std::string error;
  for (const auto& v : values) {
    // A value marked not present is deleted from the key rather than written. This applies to
    // FailRequest 0 and FailPort below 0.
    rc = v.present ? RegSetValueExA(key, v.name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v.value), sizeof v.value)
                   : RegDeleteValueA(key, v.name);
    // Deleting a value that was already absent is not an error. Any other failure stops the loop,
    // leaving earlier values written, and reports that value's name and code.
    if (rc != ERROR_SUCCESS && !(rc == ERROR_FILE_NOT_FOUND && !v.present)) {
      error = ErrorText(v.name, rc);
      break;
    }
  }
  RegCloseKey(key);
  return error;
}

std::string ClearStartScenario() {
  LONG rc = RegDeleteKeyA(HKEY_LOCAL_MACHINE, HARLOX_SIM_KEY);
  // A key that is already gone counts as cleared.
  return rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND ? std::string() : ErrorText("RegDeleteKey", rc);
}

Device::Device()
    : handle_(CreateFileA("\\\\.\\Harlox", GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr)) {}

Device::~Device() {
  if (IsOpen()) CloseHandle(handle_);
}

bool Device::Control(DWORD code, void* in, DWORD inLength, void* out, DWORD outLength, DWORD* returned) {
  // The caller may pass a null returned pointer. The byte count then goes to a local, because
  // DeviceIoControl needs somewhere to write it when no OVERLAPPED is given.
  DWORD ignored = 0;
  return DeviceIoControl(handle_, code, in, inLength, out, outLength, returned ? returned : &ignored, nullptr) != 0;
}

bool Device::ReadPort(uint32_t port, uint8_t* value) {
  PORT_COMMAND rec{};
  rec.IoPort = port;
  if (!Control(harlox::kReadPort, &rec, sizeof rec, &rec, sizeof rec, nullptr)) return false;
  *value = static_cast<uint8_t>(rec.InputValue);
  return true;
}

bool Device::WritePort(uint32_t port, uint8_t value) {
  PORT_COMMAND rec{};
  rec.IoPort = port;
  rec.OValue = value;
  return Control(harlox::kWritePort, &rec, sizeof rec, &rec, sizeof rec, nullptr);
}

bool Device::Command(harlox::sim::Command* c) {
  return Control(harlox::sim::kCommand, c, sizeof *c, c, sizeof *c, nullptr);
}

bool Device::Reset(const simchip::Scenario& s) {
  // Reset is the only request that carries a scenario. Send and GetSpeaker pass it
  // zero-initialized.
  harlox::sim::Command c{harlox::sim::kReset, 0, 0, 0, s};
  return Command(&c);
}

bool Device::Send(uint32_t op, uint32_t a, uint32_t b, uint32_t* value) {
  harlox::sim::Command c{op, a, b, 0, {}};
  if (!Command(&c)) return false;
  if (value) *value = c.value;
  return true;
}

bool Device::GetHwmRegister(uint8_t index, uint8_t* value) {
  uint32_t v = 0;
  if (!Send(harlox::sim::kGetHwmRegister, index, 0, &v)) return false;
  *value = static_cast<uint8_t>(v);
  return true;
}

bool Device::GetSpeaker(Speaker* speaker) {
  harlox::sim::Command c{harlox::sim::kGetSpeaker, 0, 0, 0, {}};
  if (!Command(&c)) return false;
  *speaker = Speaker{c.value != 0, c.a, c.b};
  return true;
}

bool Device::ReadLog(std::vector<simchip::LogEntry>* entries, uint32_t* total) {
  // The reply is allocated on the heap because LogReply holds a full log's capacity of entries.
  // The driver caps count at the room this buffer has, so the assign stays inside entries.
  auto reply = std::make_unique<harlox::sim::LogReply>();
  DWORD returned = 0;
  if (!Control(harlox::sim::kReadLog, nullptr, 0, reply.get(), sizeof *reply, &returned)) return false;
  entries->assign(reply->entries, reply->entries + reply->count);
  if (total) *total = reply->total;
  return true;
}

}  // namespace simhost
