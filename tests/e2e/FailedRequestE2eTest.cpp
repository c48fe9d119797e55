// One driver request failing, on the real library and the simulated driver: in a first start
// (the fans measured), a later start (the stored counts) and the first poll. Each run is held
// against a fault-free run of the same start with the machine at 75 degrees: every key of
// Velmora.ini as in that run or as before the start, no fan slower after a few polls, and no
// driver service after close. A load that fails with "DLL is not connected!!" is allowed, and so
// is the word that the fans were not measured when the first start's measurement failed.
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "FanDrive.h"
#include "ProgramE2eFixture.h"
#include "SharedRecords.h"
#include "SuperIo.h"
#include "UMainForm.h"

namespace {

// A start and a few polls: the poll runs every second.
constexpr DWORD kPollsMs = 4000;
const std::string kNotConnected = "DLL is not connected!!";
const std::string kUnmeasured = "The fans' full speed has not been measured";

fs::path IniFile() { return HereFolder() / "Velmora.ini"; }

std::string FileText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void WriteFileText(const fs::path& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
}

// "[section] key" -> value.
using Ini = std::map<std::string, std::string>;

Ini ParseIni(const std::string& text) {
  Ini ini;
  std::istringstream lines(text);
  std::string line, section;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      section = line.substr(1, line.find(']') - 1);
      continue;
    }
    const size_t eq = line.find('=');
    if (eq != std::string::npos) ini["[" + section + "] " + line.substr(0, eq)] = line.substr(eq + 1);
  }
  return ini;
}

std::string Value(const Ini& ini, const std::string& key) {
  auto it = ini.find(key);
  return it == ini.end() ? "(absent)" : it->second;
}

// The keys whose value is neither the one before the start nor the fault-free run's.
std::string WrongKeys(const std::string& before, const std::string& faultFree, const std::string& after) {
  const Ini b = ParseIni(before), f = ParseIni(faultFree), a = ParseIni(after);
  std::set<std::string> keys;
  for (const Ini* ini : {&b, &f, &a})
    for (const auto& entry : *ini) keys.insert(entry.first);
  std::string wrong;
  for (const std::string& key : keys) {
    const std::string v = Value(a, key);
    if (v != Value(b, key) && v != Value(f, key))
      wrong += key + "=" + v + " (before: " + Value(b, key) + ", fault-free: " + Value(f, key) + ")\n";
  }
  return wrong;
}

uint32_t FanRpm(int fan) {
  simhost::Device device;
  uint32_t rpm = 0;
  device.GetFanRpm(fan, &rpm);
  return rpm;
}

// What one start of the program left.
struct Outcome {
  bool loaded = false;
  uint32_t startRequests = 0;  // port requests from the driver's start to the window shown
  uint32_t pollRequests = 0;   // those of the first poll
  std::vector<simchip::LogEntry> startLog;
  uint32_t rpm[3] = {};  // after the polls
  uint8_t hysteresis[2] = {};  // the chip's fan hysteresis registers after the start
  std::vector<std::string> dialogs;
  std::string ini;  // after close
  bool serviceGone = false;
};

std::string Speeds(const uint32_t rpm[3]) {
  return std::to_string(rpm[0]) + "/" + std::to_string(rpm[1]) + "/" + std::to_string(rpm[2]);
}

class FailedRequestE2e : public ProgramE2e {
protected:
  void SetUp() override {
    ProgramE2e::SetUp();
    oldDialog_ = SetDialogFunction([this](TDialogRequest& r) {
      dialogs_.push_back(r.Text.str());
      return IDOK;
    });
    firstBefore_ = FileText(IniFile());
    ASSERT_EQ("1", Setting("Special_Function", "ResetFanMaxCount"));
    ASSERT_EQ("1", Setting("Timer_Setting", "StampInterval"));
  }
  void TearDown() override {
    SetDialogFunction(oldDialog_);
    ProgramE2e::TearDown();
  }

  // A start from `iniBefore` with the `failAtStart`th request after the driver's start failing,
  // or the `failInPoll`th after the window's start; the polls of `pollsMs`, then close.
  Outcome Run(const std::string& iniBefore, uint32_t failAtStart, uint32_t failInPoll = 0, DWORD pollsMs = kPollsMs) {
    WriteFileText(IniFile(), iniBefore);
    simhost::StartScenario scenario;
    for (uint8_t& t : scenario.chip.temperature) t = 75;
    scenario.failRequest = failAtStart;
    Outcome o;
    if (simhost::StoreStartScenario(scenario) != "") return o;
    dialogs_.clear();
    SmartFirstCall = true;
    for (fandrive::FanDrive& d : fandrive::Fans) d = fandrive::FanDrive{};
    Application->CreateForm(&MainForm);
    o.loaded = LibHandle != nullptr;
    if (!o.loaded) {
      // The failed start ends the application: not this suite.
      MSG quit;
      while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
      }
    } else {
      {
        simhost::Device device;
        device.ReadLog(&o.startLog, &o.startRequests);
        if (const IOData_t* layout = simchip::LayoutFor(static_cast<uint16_t>(IcId))) {
          device.GetHwmRegister(layout->mFan12Hystersis, &o.hysteresis[0]);
          device.GetHwmRegister(layout->mFan34Hystersis, &o.hysteresis[1]);
        }
        if (failInPoll) device.FailRequest(failInPoll);
      }
      const DWORD shown = GetTickCount();
      MainForm->Show();
      // The poll runs whole inside one message: the first requests after the start are all of it.
      auto requests = [] {
        simhost::Device device;
        std::vector<simchip::LogEntry> log;
        uint32_t total = 0;
        device.ReadLog(&log, &total);
        return total;
      };
      PumpUntil([&] { return requests() > o.startRequests; }, 2000);
      o.pollRequests = requests() - o.startRequests;
      const DWORD ran = GetTickCount() - shown;
      if (ran < pollsMs) Pump(pollsMs - ran);
      for (int fan = 1; fan <= 3; ++fan) o.rpm[fan - 1] = FanRpm(fan);
    }
    CloseMainWindow();
    o.serviceGone = e2e::ServiceGone();
    o.ini = FileText(IniFile());
    o.dialogs = dialogs_;
    return o;
  }

  // The fault-free first start, then the fault-free later start that follows it; once a suite.
  void RunFaultFree() {
    if (later_.loaded) return;
    first_ = Run(firstBefore_, 0);
    ASSERT_TRUE(first_.loaded);
    ASSERT_TRUE(first_.dialogs.empty()) << first_.dialogs.front();
    laterBefore_ = first_.ini;
    ASSERT_EQ("0", Value(ParseIni(laterBefore_), "[Special_Function] ResetFanMaxCount"));
    later_ = Run(laterBefore_, 0);
    ASSERT_TRUE(later_.loaded);
    ASSERT_TRUE(later_.dialogs.empty()) << later_.dialogs.front();
    std::printf("fault-free: first start %u requests, fans %s; later start %u requests, first poll %u, fans %s\n",
                first_.startRequests, Speeds(first_.rpm).c_str(), later_.startRequests, later_.pollRequests,
                Speeds(later_.rpm).c_str());
  }

  // `o` against the fault-free run `faultFree` of a start from `before`; gives the word for the
  // tally. Only a first start may find the fans unmeasured.
  std::string Check(const Outcome& o, const Outcome& faultFree, const std::string& before, bool firstStart) {
    std::string word;
    auto fault = [&](const char* what) { word += word.empty() ? what : std::string(", ") + what; };
    if (!o.serviceGone) fault("service left");
    const std::string wrong = WrongKeys(before, faultFree.ini, o.ini);
    if (!wrong.empty()) fault("wrong key");
    EXPECT_EQ("", wrong);
    EXPECT_TRUE(o.serviceGone) << "a Harlox service is left after close";
    if (!o.loaded) {
      if (o.dialogs != std::vector<std::string>{kNotConnected}) fault("wrong box");
      EXPECT_EQ(std::vector<std::string>{kNotConnected}, o.dialogs);
      return word.empty() ? "not connected" : word;
    }
    for (const std::string& d : o.dialogs) {
      const bool allowed = firstStart && d.rfind(kUnmeasured, 0) == 0;
      if (!allowed) fault("wrong box");
      EXPECT_TRUE(allowed) << d;
    }
    for (int fan = 0; fan < 3; ++fan) {
      if (o.rpm[fan] * 100 < faultFree.rpm[fan] * 95) fault("slower fan");
      EXPECT_GE(o.rpm[fan] * 100, faultFree.rpm[fan] * 95)
          << "fan " << fan + 1 << ": " << Speeds(o.rpm) << " against " << Speeds(faultFree.rpm);
    }
    if (!word.empty()) return word;
    return o.dialogs.empty() ? "as fault-free" : "told unmeasured";
  }

  // Runs a start failing at each of `requests` (or its first poll when `inPoll`), checks each and
  // prints the figures.
  void Sweep(const char* phase, const std::vector<uint32_t>& requests, const std::string& before,
             const Outcome& faultFree, bool inPoll) {
    std::map<std::string, std::vector<uint32_t>> tally;
    std::string numbers;
    for (uint32_t n : requests) {
      SCOPED_TRACE(std::string(phase) + ", request " + std::to_string(n) + " failing");
      const Outcome o = inPoll ? Run(before, 0, n) : Run(before, n);
      tally[Check(o, faultFree, before, &faultFree == &first_)].push_back(n);
      numbers += " " + std::to_string(n);
    }
    // The outcomes, with the request numbers of all but the plain ones.
    std::string figures;
    for (const auto& t : tally) {
      figures += " " + t.first + ": " + std::to_string(t.second.size());
      if (t.first != "as fault-free") {
        figures += " (";
        for (uint32_t n : t.second) figures += (n == t.second.front() ? "" : " ") + std::to_string(n);
        figures += ")";
      }
      figures += ";";
    }
    std::printf("%s, %zu runs, requests%s:%s\n", phase, requests.size(), numbers.c_str(), figures.c_str());
  }

  std::string firstBefore_;
  static std::string laterBefore_;
  static Outcome first_, later_;
  std::vector<std::string> dialogs_;

private:
  TDialogFunction oldDialog_;
};

std::string FailedRequestE2e::laterBefore_;
Outcome FailedRequestE2e::first_, FailedRequestE2e::later_;

// `count` request numbers spread over 1..`total`, each moved by 0 to 2 so that index writes, data
// requests and reads of a read-modify-write all get their turn.
std::vector<uint32_t> Spread(uint32_t total, uint32_t count) {
  std::vector<uint32_t> n;
  for (uint32_t i = 0; i < count; ++i) {
    const uint32_t at = 1 + (total - 1) * i / (count - 1) + i % 3;
    n.push_back(at > total ? total : at);
  }
  return n;
}

// The request numbers of a later start from the first selection of the fan-mode register on:
// the four requests of the first mode change, then a spread over the table uploads after it.
std::vector<uint32_t> FanModePhase(const Outcome& later) {
  const IOData_t* layout = simchip::LayoutFor(static_cast<uint16_t>(IcId));
  if (!layout) return {};
  const uint16_t indexPort = simchip::DefaultScenario().hwmBase | superio::kHwmIndexBits;
  const uint32_t first = later.startRequests - static_cast<uint32_t>(later.startLog.size()) + 1;
  for (size_t i = 0; i < later.startLog.size(); ++i) {
    const simchip::LogEntry& e = later.startLog[i];
    if (e.port != indexPort || !(e.flags & simchip::LogEntry::kWrite) || e.value != layout->mFanSpeedMode) continue;
    const uint32_t m = first + static_cast<uint32_t>(i);
    std::vector<uint32_t> n = {m, m + 1, m + 2, m + 3};
    for (uint32_t k = 1; k <= 4; ++k) n.push_back(m + 3 + (later.startRequests - m - 3) * k / 4 - k % 2);
    return n;
  }
  return {};
}

// The request numbers of a start's read of the fan hysteresis: the index write and the data read
// of each of its two registers.
std::vector<uint32_t> HysteresisRead(const Outcome& o) {
  const IOData_t* layout = simchip::LayoutFor(static_cast<uint16_t>(IcId));
  if (!layout) return {};
  const uint16_t indexPort = simchip::DefaultScenario().hwmBase | superio::kHwmIndexBits;
  const uint32_t first = o.startRequests - static_cast<uint32_t>(o.startLog.size()) + 1;
  for (size_t i = 0; i + 3 < o.startLog.size(); ++i) {
    const simchip::LogEntry* e = &o.startLog[i];
    const bool read = e[0].port == indexPort && (e[0].flags & simchip::LogEntry::kWrite) &&
                      e[0].value == layout->mFan12Hystersis && !(e[1].flags & simchip::LogEntry::kWrite) &&
                      e[2].value == layout->mFan34Hystersis && !(e[3].flags & simchip::LogEntry::kWrite);
    if (!read) continue;
    const uint32_t m = first + static_cast<uint32_t>(i);
    return {m, m + 1, m + 2, m + 3};
  }
  return {};
}

TEST_F(FailedRequestE2e, ALaterStartWithARequestFailingInTheFanModesRunsEveryFanAsFastAsWithout) {
  ASSERT_NO_FATAL_FAILURE(RunFaultFree());
  const std::vector<uint32_t> requests = FanModePhase(later_);
  ASSERT_FALSE(requests.empty()) << "no fan-mode change in the later start";
  Sweep("later start, fan modes and tables", requests, laterBefore_, later_, false);
}

TEST_F(FailedRequestE2e, OneFailedRequestLeavesNoWrongValueNoSlowerFanAndNoService) {
  ASSERT_NO_FATAL_FAILURE(RunFaultFree());
  Sweep("first start", Spread(first_.startRequests, 8), firstBefore_, first_, false);
  Sweep("later start", Spread(later_.startRequests, 8), laterBefore_, later_, false);
  Sweep("first poll", Spread(later_.pollRequests, 6), laterBefore_, later_, true);
}

// A BIOS-function start whose file lacks the BIOS hysteresis and whose read of it loses a
// request: the BIOS table reads it again and the chip keeps the BIOS's values, which the file
// then holds as after a start without the fault. No defaults are loaded in their place.
TEST_F(FailedRequestE2e, ABiosFunctionStartLosingARequestOfTheHysteresisReadKeepsTheBiosValues) {
  ASSERT_NO_FATAL_FAILURE(RunFaultFree());
  WriteFileText(IniFile(), laterBefore_);
  TSettingsFile(IniFile().string().c_str()).WriteInt("Special_Function", "OpenByBiosFunction", 1);
  for (const char* key : {"BiosFan12Hyst", "BiosFan34Hyst"})
    WritePrivateProfileStringA("Special_Function", key, nullptr, IniFile().string().c_str());
  const std::string before = FileText(IniFile());
  ASSERT_EQ("(absent)", Value(ParseIni(before), "[Special_Function] BiosFan12Hyst"));
  const Outcome faultFree = Run(before, 0, 0, 0);
  ASSERT_TRUE(faultFree.loaded);
  const std::string stored = Value(ParseIni(faultFree.ini), "[Special_Function] BiosFan12Hyst");
  EXPECT_EQ(std::to_string(faultFree.hysteresis[0]), stored);
  const std::vector<uint32_t> requests = HysteresisRead(faultFree);
  ASSERT_EQ(4u, requests.size()) << "no hysteresis read in the start";
  for (uint32_t n : requests) {
    SCOPED_TRACE("request " + std::to_string(n) + " failing");
    const Outcome o = Run(before, n, 0, 0);
    ASSERT_TRUE(o.loaded);
    EXPECT_EQ(int{faultFree.hysteresis[0]}, int{o.hysteresis[0]});
    EXPECT_EQ(int{faultFree.hysteresis[1]}, int{o.hysteresis[1]});
    EXPECT_EQ(stored, Value(ParseIni(o.ini), "[Special_Function] BiosFan12Hyst"));
    EXPECT_EQ("", WrongKeys(before, faultFree.ini, o.ini));
    EXPECT_TRUE(o.dialogs.empty()) << o.dialogs.front();
    EXPECT_TRUE(o.serviceGone);
  }
}

}  // namespace
