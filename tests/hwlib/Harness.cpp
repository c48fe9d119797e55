/*
 * Simulated back ends and a fixture base for the library's tests. SimTransport answers device
 * control requests by running a copy of each request through the port-request handler over a
 * simulated chip, after moving the chip's clock forward. FakeServices keeps a small state of
 * service existence, running and open-handle count, and records each call. TraceLines keeps each
 * trace line without its newline. Harness::SetUp builds a temporary library folder with a small
 * map, resets the chip and guard, installs these seams and resets the module's globals; TearDown
 * restores the production seams and removes the folder; the log views turn port accesses into
 * register accesses.
 */
#include "Harness.h"

#include <cstdio>
#include <fstream>

namespace hwtest {

namespace {
// The handle Open returns and Control and Close check for; SetUp stores the same value in hDevice,
// so requests pass without an Open.
const HANDLE kDevice = reinterpret_cast<HANDLE>(0x4C);
const SC_HANDLE kManager = reinterpret_cast<SC_HANDLE>(0x100);
const SC_HANDLE kService = reinterpret_cast<SC_HANDLE>(0x200);

// Adapts the simulated chip to the In/Out calls the port-request handler makes on its back end.
struct ChipBackend {
  simchip::Chip& chip;
  bool In(uint16_t port, uint8_t* value) { return chip.In(port, value); }
  bool Out(uint16_t port, uint8_t value) { return chip.Out(port, value); }
};
}  // namespace

HANDLE SimTransport::Open(const char* path) {
  EXPECT_STREQ(path, "\\\\.\\Harlox");
  if (failOpen) return INVALID_HANDLE_VALUE;
  ++opens;
  return kDevice;
}

BOOL SimTransport::Control(HANDLE device, DWORD code, PORT_COMMAND* record) {
  EXPECT_EQ(device, kDevice);
  // clockMs points at the sleeper's clock after SetUp, so the chip catches up to simulated time
  // before each request; a null pointer skips the tick.
  if (clockMs) chip.Tick(*clockMs);
  // The driver answers on a copy of the buffer; a failed request hands nothing back.
  PORT_COMMAND buffer = *record;
  uint32_t reply = 0;
  ChipBackend backend{chip};
  // On any result other than kOk the caller's record keeps its old contents and the call reports
  // FALSE.
  if (harlox::HandlePortRequest(guard, backend, code, &buffer, sizeof buffer, sizeof buffer, &reply) !=
      harlox::Result::kOk) {
    return FALSE;
  }
  *record = buffer;
  return TRUE;
}

void SimTransport::Close(HANDLE device) {
  EXPECT_EQ(device, kDevice);
  ++closes;
}

void TraceLines::Write(const char* line) {
  std::string s(line);
  EXPECT_FALSE(s.empty());
  EXPECT_EQ(s.back(), '\n');
  // The newline is stripped so tests compare bare lines; a line without one still fails the
  // expectation above but is kept whole.
  if (!s.empty() && s.back() == '\n') s.pop_back();
  lines.push_back(s);
}

SC_HANDLE FakeServices::OpenManager() {
  calls.push_back("OpenManager");
  ++openHandles;
  return kManager;
}

SC_HANDLE FakeServices::Open(SC_HANDLE manager, const char* name) {
  EXPECT_EQ(manager, kManager);
  EXPECT_STREQ(name, "Harlox");
  calls.push_back("Open");
  if (!exists) {
    error_ = ERROR_SERVICE_DOES_NOT_EXIST;
    return nullptr;
  }
  ++openHandles;
  return kService;
}

SC_HANDLE FakeServices::CreateDriverService(SC_HANDLE manager, const char* name, const char* p) {
  EXPECT_EQ(manager, kManager);
  EXPECT_STREQ(name, "Harlox");
  calls.push_back("Create");
  // Each pending marked-for-delete count fails one Create before the other checks, so a value of 2
  // fails the first two Creates.
  if (markedForDelete > 0) {
    --markedForDelete;
    error_ = ERROR_SERVICE_MARKED_FOR_DELETE;
    return nullptr;
  }
  if (createError) {
    error_ = createError;
    return nullptr;
  }
  if (exists) {
    error_ = ERROR_SERVICE_EXISTS;
    return nullptr;
  }
  exists = true;
  path = p;
  ++openHandles;
  return kService;
}

BOOL FakeServices::Start(SC_HANDLE service) {
  EXPECT_EQ(service, kService);
  calls.push_back("Start");
  // When both conditions hold, the already-running error wins over the not-found one.
  if (failStart || running) {
    error_ = running ? ERROR_SERVICE_ALREADY_RUNNING : ERROR_FILE_NOT_FOUND;
    return FALSE;
  }
  running = true;
  return TRUE;
}

BOOL FakeServices::Stop(SC_HANDLE service) {
  EXPECT_EQ(service, kService);
  calls.push_back("Stop");
  if (!running) {
    error_ = ERROR_SERVICE_NOT_ACTIVE;
    return FALSE;
  }
  running = false;
  return TRUE;
}

BOOL FakeServices::Delete(SC_HANDLE service) {
  EXPECT_EQ(service, kService);
  calls.push_back("Delete");
  // Clears existence only: running and the open-handle count stay as they were.
  exists = false;
  return TRUE;
}

void FakeServices::Close(SC_HANDLE handle) {
  EXPECT_TRUE(handle == kManager || handle == kService);
  // Opens and successful creates add one and each Close subtracts one, so a count of 0 at the end
  // means the handles balanced.
  --openHandles;
}

const char* const Harness::kSmallMap =
    "[1007]\r\n"
    "HWMonitorPage=4\r\n"
    "VCC3V=32\r\n"
    "Temperature1=114\r\n"
    "Fan1TemperatureMapping=175\r\n";

void Harness::SetUp() {
  static int counter = 0;
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  // Process id plus a rising counter gives each test its own folder, so a folder that an earlier
  // teardown left behind cannot make CreateDirectoryA fail.
  folder_ = std::string(temp) + "hwlib_test_" + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(++counter);
  ASSERT_TRUE(CreateDirectoryA(folder_.c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryA((folder_ + "\\IOSetting").c_str(), nullptr));
  WriteMap(kSmallMap);
  hwlib::SetLibraryFolder(folder_.c_str());
  transport_.chip.Reset(simchip::DefaultScenario(0x1007));
  transport_.guard.Reset();
  transport_.clockMs = &sleeper_.nowMs;
  hwlib::SetSeams(hwlib::Seams{&transport_, &trace_, &sleeper_, &services_, &bus_});
  // Module state as a fresh load finds it.
  Port_Command = PORT_COMMAND{};
  BaseAddress = 0;
  IOData = IOData_t{};
  hDevice = reinterpret_cast<HANDLE>(0x4C);
}

void Harness::TearDown() {
  hDevice = INVALID_HANDLE_VALUE;
  hwlib::RestoreProductionSeams();
  DeleteFileA((folder_ + "\\IOSetting\\IOSetting.ini").c_str());
  RemoveDirectoryA((folder_ + "\\IOSetting").c_str());
  RemoveDirectoryA(folder_.c_str());
}

const char* Harness::BusName() {
  static const std::string name = "Local\\hwlib_test_bus_" + std::to_string(GetCurrentProcessId());
  return name.c_str();
}

void Harness::WriteMap(const std::string& ini) {
  std::ofstream((folder_ + "\\IOSetting\\IOSetting.ini").c_str(), std::ios::binary) << ini;
}

std::vector<std::string> Harness::StepTraces() const {
  std::vector<std::string> out;
  for (const std::string& l : trace_.lines) {
    // Port-level traces are dropped, so only the library's own step traces remain.
    if (l.rfind("ReadISAPort ", 0) != 0 && l.rfind("WriteISAPort ", 0) != 0) out.push_back(l);
  }
  return out;
}

std::vector<std::string> Harness::PortLog() const {
  std::vector<std::string> out;
  for (uint32_t i = 0; i < transport_.chip.LogSize(); ++i) {
    simchip::LogEntry e = transport_.chip.LogAt(i);
    char text[32];
    snprintf(text, sizeof text, "%c %x %02x%s", (e.flags & simchip::LogEntry::kWrite) ? 'w' : 'r', e.port, e.value,
             (e.flags & simchip::LogEntry::kFailed) ? " !" : "");
    out.push_back(text);
  }
  return out;
}

void Harness::UseLayout(const simchip::Scenario& s) {
  const IOData_t* layout = simchip::LayoutFor(s.chipId);
  ASSERT_NE(layout, nullptr);
  char section[64];
  // For chip 0x1007 with page 4 this writes "[1007]" and "HWMonitorPage=4"; after the probe,
  // IOData is replaced by the full layout, so register addresses come from it and not from the
  // file.
  snprintf(section, sizeof section, "[%.4x]\r\nHWMonitorPage=%d\r\n", s.chipId, layout->mHwMonitorPage);
  WriteMap(section);
  UseChip(s);
  ProbeChip();
  IOData = *layout;
  // Clearing here keeps the probe's own accesses out of the test's logs.
  ClearRecords();
}

std::vector<std::string> Harness::RegisterLog() const {
  std::vector<std::string> out;
  // The probed base address is the index port and the next port is the data port.
  const uint16_t index = static_cast<uint16_t>(BaseAddress);
  std::string pending;  // the register an index write selected
  for (uint32_t i = 0; i < transport_.chip.LogSize(); ++i) {
    const simchip::LogEntry e = transport_.chip.LogAt(i);
    const bool write = e.flags & simchip::LogEntry::kWrite;
    const char* failed = (e.flags & simchip::LogEntry::kFailed) ? " !" : "";
    char text[32];
    // An index write only names the register; the next data access produces the line, e.g. index
    // 0x96 then data 0x17 gives "w 96=17", with " !" added when the access failed.
    if (e.port == index && write) {
      snprintf(text, sizeof text, "%02x", e.value);
      pending = text;
    } else if (e.port == index + 1) {
      if (write) {
        snprintf(text, sizeof text, "w %s=%02x%s", pending.c_str(), e.value, failed);
      } else {
        snprintf(text, sizeof text, "r %s%s", pending.c_str(), failed);
      }
      out.push_back(text);
    }
  }
  return out;
}

std::vector<std::string> Harness::RegisterWrites() const {
  std::vector<std::string> out;
  for (const std::string& a : RegisterLog()) {
    if (a[0] == 'w') out.push_back(a);
  }
  return out;
}

void Harness::ClearRecords() {
  transport_.chip.ClearLog();
  trace_.lines.clear();
  sleeper_.sleeps.clear();
}

}  // namespace hwtest
