// The load and unload sequences against the simulated chip and a fake service manager.
#include <string>
#include <vector>

#include "Harness.h"

using hwtest::Harness;
using Lines = std::vector<std::string>;

namespace {

// The dump LoadIOSetting writes, by field name, in field order.
Lines DumpNames(const Lines& steps) {
  // Keeps only lines that begin with "IOData." and takes the text between that 7-character prefix
  // and the first space, so "IOData.mVcc3VR = 20 " gives "mVcc3VR"; all other step traces are
  // dropped.
  Lines names;
  for (const std::string& l : steps) {
    if (l.rfind("IOData.", 0) == 0) names.push_back(l.substr(7, l.find(' ') - 7));
  }
  return names;
}

// 29 chip-wide names, then 16 per fan for fans 1 to 3, giving 77 names in the order the dump is
// expected to print them.
Lines ExpectedDumpNames() {
  Lines names = {"mIC_ID", "mHwMonitorPage", "mConfigRegister", "mCaseOpenEvent", "mCaseStatus", "mVcc3VR",
                 "mVin1R", "mVin2R", "mVin3R", "mVin4R", "mVin5R", "mVin6R", "mVin7R", "mVin8R", "mVSB3VR",
                 "mVBAT3VR", "mCPUTRedModeDetect", "mTemperature1", "mTemperature2", "mTemperature3",
                 "mTemperature4", "mFanTypeSelect", "mFanSpeedMode", "mManualModeWay", "mFan12Hystersis",
                 "mFan34Hystersis", "mFanDutyRate", "mFanFaultTime", "mFanTableMode"};
  const char* fan[] = {"Speed_MSB", "Speed_LSB", "ExpectSPD_MSB", "ExpectSPD_LSB", "FullSpeed_MSB",
                       "FullSpeed_LSB", "Bound1Temperature", "Bound2Temperature", "Bound3Temperature",
                       "Bound4Temperature", "SectionSP1", "SectionSP2", "SectionSP3", "SectionSP4",
                       "SectionSP5", "TemperatureMapping"};
  // Fan names are "mFan" + number + field, for example "mFan2SectionSP3", fan by fan, so all of
  // fan 1's fields come before fan 2's.
  for (int n = 1; n <= 3; ++n) {
    for (const char* f : fan) names.push_back("mFan" + std::to_string(n) + f);
  }
  return names;
}

}  // namespace

// Default chip at 0x4E. Each read is an index write to 0x4E followed by a data read from 0x4F.
// Index 0x07 is written with 0x04, then indexes 0x60 and 0x61 give 0x02 and 0x90, which form
// 0x290. The expected BaseAddress is 0x295, five above that.
TEST_F(Harness, LoadFindsChipAt4EWithExactTrafficAndTraces) {
  ASSERT_TRUE(Load());

  EXPECT_EQ(PortLog(), (Lines{"w 4e 87", "w 4e 87", "w 4e 23", "r 4f 19", "w 4e 24", "r 4f 34",  // vendor
                              "w 4e 20", "r 4f 10", "w 4e 21", "r 4f 07",                        // chip ID
                              "w 4e 07", "w 4f 04", "w 4e 60", "r 4f 02", "w 4e 61", "r 4f 90",  // base
                              "w 4e aa"}));
  // The first requests with their own trace lines, in order.
  Lines head(trace_.lines.begin(), trace_.lines.begin() + 8);
  // A write's trace shows whatever input value the shared record holds: IValue=0 before any read,
  // 19 after the first read. The vendor ID 0x1934 is the byte from index 0x23 followed by the byte
  // from index 0x24.
  EXPECT_EQ(head, (Lines{"CreateFile hDevice=0x4c", "WriteISAPort IoPort=4e, OValue=87, IValue=0",
                         "WriteISAPort IoPort=4e, OValue=87, IValue=0", "WriteISAPort IoPort=4e, OValue=23, IValue=0",
                         "ReadISAPort IoPort=4f, OValue=23, IValue=19", "WriteISAPort IoPort=4e, OValue=24, IValue=19",
                         "ReadISAPort IoPort=4f, OValue=24, IValue=34", "VendorID =0x1934"}));
  EXPECT_EQ(trace_.lines.back(), "LPC BaseAddress= 0x295");

  // StepTraces drops the per-request port lines. That leaves the CreateFile, VendorID,
  // LoadIOSetting and wDeviceID lines before the dump, the 77 dump lines, and the base line last.
  Lines steps = StepTraces();
  ASSERT_EQ(steps.size(), 4u + 77u + 1u);  // 29 chip-wide fields, 3 x 16 fan fields
  EXPECT_EQ(Lines(steps.begin(), steps.begin() + 7),
            (Lines{"CreateFile hDevice=0x4c", "VendorID =0x1934", "LoadIOSetting  Entry", "wDeviceID = 1007",
                   "IOData.mIC_ID = 0x1007 ", "IOData.mHwMonitorPage = 4 ", "IOData.mConfigRegister = 1 "}));
  EXPECT_EQ(DumpNames(steps), ExpectedDumpNames());
  // Dump values print as bare hex with a trailing space; only mIC_ID carries 0x.
  for (const char* line : {"IOData.mVcc3VR = 20 ", "IOData.mTemperature1 = 72 ", "IOData.mFanTableMode = 2d ",
                           "IOData.mFan1TemperatureMapping = af ", "IOData.mFan3TemperatureMapping = 0 "}) {
    EXPECT_NE(std::find(steps.begin(), steps.end(), line), steps.end()) << line;
  }

  // After a successful load, every service handle has been closed, but the device stays open for
  // later calls.
  EXPECT_EQ(BaseAddress, 0x295u);
  EXPECT_FALSE(chip().InConfigMode());
  EXPECT_TRUE(services_.exists && services_.running);
  EXPECT_EQ(services_.path, folder_ + "\\Harlox.SYS");
  EXPECT_EQ(services_.openHandles, 0);
  EXPECT_EQ(transport_.closes, 0);
}

// Nothing answers at 0x4E: both ID bytes read 0xff (VendorID 0xffff), and that attempt still ends
// with its 0xaa write. One 100 ms sleep follows, then the whole sequence repeats at 0x2E.
TEST_F(Harness, LoadFindsChipAt2EAfterAPauseWhen4EFails) {
  simchip::Scenario s = simchip::DefaultScenario(0x1007);
  s.configPort = 0x2E;
  UseChip(s);
  ASSERT_TRUE(Load());

  Lines steps = StepTraces();
  EXPECT_EQ(Lines(steps.begin(), steps.begin() + 3),
            (Lines{"CreateFile hDevice=0x4c", "VendorID =0xffff", "VendorID =0x1934"}));
  EXPECT_EQ(sleeper_.sleeps, std::vector<DWORD>{100});
  Lines log = PortLog();
  EXPECT_EQ(Lines(log.begin(), log.begin() + 7),
            (Lines{"w 4e 87", "w 4e 87", "w 4e 23", "r 4f ff", "w 4e 24", "r 4f ff", "w 4e aa"}));
  EXPECT_EQ(log[7], "w 2e 87");
  EXPECT_EQ(log.back(), "w 2e aa");
  EXPECT_EQ(BaseAddress, 0x295u);
  EXPECT_FALSE(chip().InConfigMode());
}

// Each service step opens the manager afresh, so the leftover service is stopped, then deleted,
// before a new one is created and started.
TEST_F(Harness, LoadRemovesALeftoverServiceFirst) {
  services_.exists = services_.running = true;
  ASSERT_TRUE(Load());
  EXPECT_EQ(services_.calls, (Lines{"OpenManager", "Open", "Stop", "OpenManager", "Open", "Delete", "OpenManager",
                                    "Create", "OpenManager", "Open", "Start"}));
  EXPECT_TRUE(services_.running);
}

// Clearing the trace first shows that the unload itself writes no trace line.
TEST_F(Harness, UnloadClosesTheDeviceAndRemovesTheServiceWithoutTrace) {
  ASSERT_TRUE(Load());
  trace_.lines.clear();
  EXPECT_TRUE(Unload());
  EXPECT_EQ(transport_.closes, 1);
  EXPECT_FALSE(services_.exists || services_.running);
  EXPECT_TRUE(trace_.lines.empty());
  EXPECT_EQ(services_.openHandles, 0);
}

// Create answers "marked for delete" three times; each answer costs one 100 ms sleep, and the
// fourth try succeeds.
TEST_F(Harness, ALoadRightAfterAnUnloadWaitsForTheDeletedService) {
  services_.markedForDelete = 3;
  ASSERT_TRUE(Load());
  EXPECT_EQ(sleeper_.sleeps, (std::vector<DWORD>{100, 100, 100}));
  EXPECT_TRUE(services_.running);
}

// With the service never leaving the marked state, the load gives up after 30 sleeps, and the
// install failure is its only step trace.
TEST_F(Harness, AServiceThatStaysMarkedForDeleteFailsTheLoad) {
  services_.markedForDelete = 1000;
  EXPECT_FALSE(Load());
  EXPECT_EQ(sleeper_.sleeps.size(), 30u);
  EXPECT_EQ(StepTraces(), Lines{"Cann't install Driver"});
}

// ERROR_SERVICE_EXISTS counts as installed. Starting a service that does not exist, stopping it
// twice or removing it twice returns 0 the second time. Handles must balance on every one of these
// paths.
TEST_F(Harness, ServiceFunctionsCloseEveryHandleTheyOpen) {
  services_.createError = ERROR_SERVICE_EXISTS;  // still counts as installed
  EXPECT_EQ(InstallDriverService("Harlox", "C:\\x\\Harlox.SYS"), 1);
  services_.createError = 0;
  EXPECT_EQ(StartDriverService("Harlox"), 0);  // no such service
  EXPECT_EQ(InstallDriverService("Harlox", "C:\\x\\Harlox.SYS"), 1);
  EXPECT_EQ(StartDriverService("Harlox"), 1);
  EXPECT_EQ(StopDriverService("Harlox"), 1);
  EXPECT_EQ(StopDriverService("Harlox"), 0);
  EXPECT_EQ(RemoveDriverService("Harlox"), 1);
  EXPECT_EQ(RemoveDriverService("Harlox"), 0);
  EXPECT_EQ(services_.openHandles, 0);
}

// A 300-character folder is refused before any service is created; the trace begins with the path
// itself.
TEST_F(Harness, ADriverPathBeyondTheBufferFailsTheLoadWithoutOverflow) {
  std::string deep(300, 'd');
  EXPECT_FALSE(hwlib::LibraryEntry(DLL_PROCESS_ATTACH, kNt, ("C:\\" + deep).c_str()));
  Lines steps = StepTraces();
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].rfind("Path too long: C:\\ddd", 0), 0u);
  EXPECT_TRUE(std::find(services_.calls.begin(), services_.calls.end(), "Create") == services_.calls.end());
}

// GetModuleFileName failing leaves no folder: the load fails rather than look for the driver
// and the register map at the root of the current drive.
TEST_F(Harness, WithoutItsOwnFolderTheLoadFailsAndInstallsNothing) {
  // An empty folder and a null one take the same path: no device open, no port request and no
  // service creation.
  for (const char* folder : {"", static_cast<const char*>(nullptr)}) {
    ClearRecords();
    services_.calls.clear();
    EXPECT_FALSE(hwlib::LibraryEntry(DLL_PROCESS_ATTACH, kNt, folder));
    EXPECT_EQ(StepTraces(), Lines{"Cannot learn the library's folder to find Harlox.SYS"});
    EXPECT_TRUE(std::find(services_.calls.begin(), services_.calls.end(), "Create") == services_.calls.end());
    EXPECT_TRUE(PortLog().empty());
    EXPECT_EQ(transport_.opens, 0);
  }
  // Nor is the map read from there by a later detection.
  hDevice = reinterpret_cast<HANDLE>(0x4C);
  // With the device handle set to the value the simulated transport hands out, detection still
  // reads the vendor ID. It then fails at the map, because the folder is still unknown.
  ClearRecords();
  EXPECT_EQ(GetLPCHarloxICExistInfo(), 0);
  EXPECT_EQ(StepTraces(), (Lines{"VendorID =0x1934", "LoadIOSetting  Entry",
                                 "Cannot learn the library's folder to find IOSetting\\IOSetting.ini"}));
}

// Each failing step of the load: its trace lines and what remains afterwards.
struct LoadFailure {
  const char* name;
  void (*arrange)(Harness* h, hwtest::SimTransport& t, hwtest::FakeServices& s, DWORD* platform);
  Lines traces;
  int deviceOpens;
};

class LoadFailureTest : public Harness, public ::testing::WithParamInterface<LoadFailure> {};

// Equal open and close counts mean the device is closed exactly once if it was opened, and not at
// all if it was not.
TEST_P(LoadFailureTest, LeavesNoServiceAndClosesTheDeviceOnce) {
  DWORD platform = kNt;
  GetParam().arrange(this, transport_, services_, &platform);
  EXPECT_FALSE(Load(platform));
  EXPECT_EQ(StepTraces(), GetParam().traces);
  EXPECT_EQ(transport_.opens, GetParam().deviceOpens);
  EXPECT_EQ(transport_.closes, GetParam().deviceOpens);
  EXPECT_FALSE(services_.exists || services_.running);
  EXPECT_EQ(services_.openHandles, 0);
  EXPECT_FALSE(chip().InConfigMode());
}

// The service failures and the refused open all give zero opens, since the install and start come
// before the device open. NoChip sets the config port to 0, so both 0x4E and 0x2E read 0xffff.
// Chip 0x0999 has no section in the map.
INSTANTIATE_TEST_SUITE_P(
    Steps, LoadFailureTest,
    ::testing::Values(
        LoadFailure{"NotNt", [](Harness*, hwtest::SimTransport&, hwtest::FakeServices&, DWORD* p) { *p = 1; },
                    {"Not support Windows 98"}, 0},
        LoadFailure{"InstallFails",
                    [](Harness*, hwtest::SimTransport&, hwtest::FakeServices& s, DWORD*) {
                      s.createError = ERROR_ACCESS_DENIED;
                    },
                    {"Cann't install Driver"}, 0},
        LoadFailure{"StartFails",
                    [](Harness*, hwtest::SimTransport&, hwtest::FakeServices& s, DWORD*) { s.failStart = true; },
                    {"Cann't start Driver"}, 0},
        LoadFailure{"DeviceOpenFails",
                    [](Harness*, hwtest::SimTransport& t, hwtest::FakeServices&, DWORD*) { t.failOpen = true; },
                    {"CreateFile hDevice=0xffffffff", "Open device driver FAIL  444"}, 0},
        LoadFailure{"NoChip",
                    [](Harness*, hwtest::SimTransport& t, hwtest::FakeServices&, DWORD*) {
                      simchip::Scenario sc = simchip::DefaultScenario();
                      sc.configPort = 0;
                      t.chip.Reset(sc);
                    },
                    {"CreateFile hDevice=0x4c", "VendorID =0xffff", "VendorID =0xffff",
                     "GetLPCHarloxICExistInfo False!!!", "LPCInitialSetting False!!!"},
                    1},
        LoadFailure{"ChipWithoutSection",
                    [](Harness*, hwtest::SimTransport& t, hwtest::FakeServices&, DWORD*) {
                      t.chip.Reset(simchip::DefaultScenario(0x0999));
                    },
                    {"CreateFile hDevice=0x4c", "VendorID =0x1934", "LoadIOSetting  Entry", "wDeviceID = 0999",
                     "DeviceID ID ERROR!!!", "GetLPCHarloxICExistInfo False!!!", "LPCInitialSetting False!!!"},
                    1}),
    [](const ::testing::TestParamInfo<LoadFailure>& info) { return std::string(info.param.name); });

// A base of 0 is checked only after the whole map has been dumped. BaseAddress stays 0 and the
// already opened device is closed once.
TEST_F(Harness, ABaseOfZeroRefusesTheChipAfterLoadingItsMap) {
  simchip::Scenario s = simchip::DefaultScenario();
  s.hwmBase = 0;
  UseChip(s);
  EXPECT_FALSE(Load());
  Lines steps = StepTraces();
  ASSERT_GE(steps.size(), 3u);
  EXPECT_EQ(steps[steps.size() - 3], "IOData.mFan3TemperatureMapping = 0 ");
  EXPECT_EQ(steps[steps.size() - 2], "GetLPCHarloxICExistInfo False!!!");
  EXPECT_EQ(steps.back(), "LPCInitialSetting False!!!");
  EXPECT_EQ(BaseAddress, 0u);
  EXPECT_FALSE(chip().InConfigMode());
  EXPECT_EQ(transport_.closes, 1);
}
