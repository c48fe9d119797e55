// The library binding against test doubles of Velmora.dll: look-up at each call, silent skips,
// the reporting operations, argument and out-value widths, and the load by full path.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Binding.h"
#include "SettingsFile.h"
#include "VelmoraDouble.h"

namespace {

// The same folder string both points ExeDir at a variant and builds the expected full path of its
// Velmora.dll.
String DoubleFolder(const char* variant) { return String(VELMORA_DOUBLE_DIR) + variant + "\\"; }

// Copies the raw bits so a float can be compared exactly with the 32-bit words the double records
// as arguments.
uint32_t FloatBits(float f) {
  uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

// The fixture swaps in a dialog function that records each box's text and answers IDOK, so reports
// are collected instead of shown.
class BindingTest : public ::testing::Test {
protected:
  void SetUp() override {
    oldDialog_ = SetDialogFunction([this](TDialogRequest& r) {
      boxes_.push_back(r.Text.str());
      return IDOK;
    });
  }
  // Releasing the library and clearing ExeDir leaves LibHandle null for the next test, which the
  // no-library test asserts first.
  void TearDown() override {
    ReleaseVelmoraLibrary();
    SetDialogFunction(oldDialog_);
    ExeDir = "";
  }
  // The double's recorded state is reached through the loaded module handle and reset. When no
  // state comes back the reset is skipped, and callers assert on the result.
  VelmoraDoubleState* Load(const char* variant) {
    ExeDir = DoubleFolder(variant);
    EXPECT_NE(nullptr, LoadVelmoraLibrary()) << variant;
    VelmoraDoubleState* s = VelmoraDoubleStateOf(LibHandle);
    if (s) VelmoraDoubleReset(s);
    return s;
  }
  // Names of the recorded calls in call order, duplicates kept, to compare against the names each
  // operation looked up.
  std::vector<std::string> RecordedNames(const VelmoraDoubleState* s) const {
    std::vector<std::string> names;
    for (int i = 0; i < s->CallCount; ++i) names.push_back(s->Calls[i].Name);
    return names;
  }

  std::vector<std::string> boxes_;
  TDialogFunction oldDialog_;
};

// One run of each reporting operation, with the names it looks up in order, and whether it
// reports with the full double, with one name missing and with several missing.
struct OperationRun {
  const char* what;
  LibOp op;
  std::vector<const char*> names;
  std::function<void(LibOperation&)> run;
  // Indexed like kVariants: full double, one name missing, several missing.
  bool reports[3];
};

// Folder names under VELMORA_DOUBLE_DIR; the order must match OperationRun::reports.
const char* const kVariants[] = {"double_full", "double_one_missing", "double_many_missing"};

// The out-variables are static so the captureless lambdas can pass addresses that outlive this
// call; the values they receive are never checked.
std::vector<OperationRun> OperationRuns() {
  static int i;
  static uint16_t u16;
  static uint8_t b;
  static float f;
  const std::vector<const char*> voltages = {
      "GetLPC3VccVoltage", "GetLPCVinVoltage", "GetLPCVinVoltage", "GetLPCVinVoltage", "GetLPCVinVoltage",
      "GetLPCVinVoltage",  "GetLPCVinVoltage", "GetLPCVinVoltage", "GetLPCVinVoltage", "GetLPCVsbVoltage",
      "GetLPCVbatVoltage"};
  // Core clock and the other-interface mode apply report in every variant, because SetVID and
  // SetFanSpeedMode are absent even from the full double, as the export test at the end checks.
  return {
      {"maximum speed of fan 1", LibOp::MaxFanSpeed, {"GetLPCMaxFanSpeed"},
       [](LibOperation& op) { op.Call(lib::GetLPCMaxFanSpeed, 1, &i); }, {false, true, true}},
      {"fan 2 poll", LibOp::Fan2Poll, {"GetLPCFanSpeed", "GetLPCFanExpectSpeed"},
       [](LibOperation& op) {
         op.Call(lib::GetLPCFanSpeed, 2, &i);
         op.Call(lib::GetLPCFanExpectSpeed, 2, &u16);
       },
       {false, true, true}},
      {"fan 3 poll", LibOp::Fan3Poll, {"GetLPCFanSpeed", "GetLPCFanExpectSpeed"},
       [](LibOperation& op) {
         op.Call(lib::GetLPCFanSpeed, 3, &i);
         op.Call(lib::GetLPCFanExpectSpeed, 3, &u16);
       },
       {false, true, true}},
      {"temperature poll", LibOp::TemperaturePoll,
       {"GetLPCTemperatureValue", "GetLPCTemperatureValue", "GetLPCTemperatureValue"},
       [](LibOperation& op) {
         for (int channel = 1; channel <= 3; ++channel) op.Call(lib::GetLPCTemperatureValue, channel, &b);
       },
       {false, true, true}},
      {"voltage poll", LibOp::VoltagePoll, voltages,
       [](LibOperation& op) {
         op.Call(lib::GetLPC3VccVoltage, &f);
         for (int input = 1; input <= 8; ++input) op.Call(lib::GetLPCVinVoltage, input, &f);
         op.Call(lib::GetLPCVsbVoltage, &f);
         op.Call(lib::GetLPCVbatVoltage, &f);
       },
       {false, true, true}},
      {"core clock", LibOp::CoreClock, {"SetVID"}, [](LibOperation& op) { op.Call(lib::SetVID, 1); },
       {true, true, true}},
      {"dialog mode display", LibOp::SettingDialog, {"GetLPCFanSpeedMode"},
       [](LibOperation& op) { op.Call(lib::GetLPCFanSpeedMode, 1, &i); }, {false, false, true}},
      {"dialog mode apply, other interface", LibOp::SettingDialog, {"SetFanSpeedMode"},
       [](LibOperation& op) { op.Call(lib::SetFanSpeedMode, 1, 4); }, {true, true, true}},
      {"dialog mode apply, interface 14", LibOp::SettingDialog, {"SetLPCFanSpeedMode"},
       [](LibOperation& op) { op.Call(lib::SetLPCFanSpeedMode, 1, 4); }, {false, false, true}},
      {"dialog duty apply", LibOp::SettingDialog, {"SetLPCDutyCycle"},
       [](LibOperation& op) { op.Call(lib::SetLPCDutyCycle, 1, 1.0f); }, {false, true, true}},
      {"dialog speed apply", LibOp::SettingDialog, {"SetLPCFanSpeed"},
       [](LibOperation& op) { op.Call(lib::SetLPCFanSpeed, 1); }, {false, false, true}},
      {"dialog boundary upload", LibOp::SettingDialog,
       {"SetLPCTemperatureThreshold", "SetLPCTemperatureThreshold", "SetLPCTemperatureThreshold"},
       [](LibOperation& op) {
         for (int fan = 1; fan <= 3; ++fan) op.Call(lib::SetLPCTemperatureThreshold, fan, 70, 60, 50, 30);
       },
       {false, false, true}},
      {"dialog section upload", LibOp::SettingDialog,
       {"SetLPCFanSpeedSectionValue", "SetLPCFanSpeedSectionValue", "SetLPCFanSpeedSectionValue"},
       [](LibOperation& op) {
         for (int fan = 1; fan <= 3; ++fan) op.Call(lib::SetLPCFanSpeedSectionValue, fan, 100, 90, 80, 70, 60);
       },
       {false, false, true}},
  };
}

// Each operation runs twice per variant, with a fresh LibOperation each time. This checks that
// reporting happens once per operation run rather than once per process, and that only names the
// loaded double actually exports reach it.
TEST_F(BindingTest, ReportingOperationsShowTheirTextOncePerRunAndCallWhatTheyFind) {
  for (int v = 0; v < 3; ++v) {
    VelmoraDoubleState* s = Load(kVariants[v]);
    ASSERT_NE(nullptr, s);
    for (const OperationRun& r : OperationRuns()) {
      std::vector<std::string> found;
      // Expected calls are computed per variant from what the loaded double exports, keeping
      // duplicates in lookup order.
      for (const char* name : r.names)
        if (GetProcAddress(LibHandle, name)) found.push_back(name);
      for (int run = 1; run <= 2; ++run) {
        VelmoraDoubleReset(s);
        boxes_.clear();
        LibOperation op(r.op);
        r.run(op);
        EXPECT_EQ(r.reports[v], op.End()) << kVariants[v] << ": " << r.what;
        op.End();  // a second End in the same run shows nothing more
        std::vector<std::string> expected;
        if (r.reports[v]) expected.push_back(LibOpMessage(r.op));
        EXPECT_EQ(expected, boxes_) << kVariants[v] << ": " << r.what << ", run " << run;
        EXPECT_EQ(found, RecordedNames(s)) << kVariants[v] << ": " << r.what;
      }
    }
    // Each Load adds a module reference, so this one is released before the next variant is
    // loaded.
    ReleaseVelmoraLibrary();
  }
}

TEST_F(BindingTest, MessageTextsAreFixed) {
  const std::pair<LibOp, const char*> texts[] = {
      {LibOp::MaxFanSpeed, "2 message via alternative method\n"},
      {LibOp::Fan2Poll, "4 message via alternative method\n"},
      {LibOp::Fan3Poll, "5 message via alternative method\n"},
      {LibOp::TemperaturePoll, "6 message via alternative method\n"},
      {LibOp::VoltagePoll, "7 message via alternative method\n"},
      {LibOp::CoreClock, "8 message via alternative method\n"},
      {LibOp::SettingDialog, "message via alternative method\n"},
  };
  for (const auto& [op, text] : texts) EXPECT_STREQ(text, LibOpMessage(op));
}

// With nothing loaded, every operation's End returns false, and a call returns no value while
// leaving its out-value untouched. The lookup count is also unchanged.
TEST_F(BindingTest, WithoutLibraryNothingIsLookedUpShownOrWritten) {
  ASSERT_EQ(nullptr, LibHandle);
  unsigned long before = LibLookUpCount();
  for (const OperationRun& r : OperationRuns()) {
    LibOperation op(r.op);
    r.run(op);
    EXPECT_FALSE(op.End()) << r.what;
  }
  int rpm = 1234;
  EXPECT_FALSE(LibCall(lib::GetLPCFanSpeed, 1, &rpm).has_value());
  EXPECT_EQ(1234, rpm);
  EXPECT_EQ(before, LibLookUpCount());
  EXPECT_TRUE(boxes_.empty());
}

// No address is cached: three calls add exactly three look-ups.
TEST_F(BindingTest, EveryCallLooksItsNameUpAgain) {
  Load("double_full");
  unsigned long before = LibLookUpCount();
  int rpm = 0;
  for (int k = 0; k < 3; ++k) LibCall(lib::GetLPCFanSpeed, 1, &rpm);
  EXPECT_EQ(before + 3, LibLookUpCount());
}

// GetLPCMaxFanSpeed is absent from this variant, and SetVID from every variant; outside a
// LibOperation neither shows a box, and the double records no call.
TEST_F(BindingTest, MissingNameOutsideReportingOperationsIsSkippedSilently) {
  VelmoraDoubleState* s = Load("double_one_missing");
  int rpm = 1234;
  EXPECT_FALSE(LibCall(lib::GetLPCMaxFanSpeed, 1, &rpm).has_value());
  EXPECT_FALSE(LibCall(lib::SetVID, 0).has_value());
  EXPECT_EQ(1234, rpm);
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(0, s->CallCount);
}

// Without End, the operation's destructor still shows its report when it leaves scope.
TEST_F(BindingTest, OperationReportsAtScopeEndWhenNotEnded) {
  Load("double_full");
  { LibOperation op(LibOp::CoreClock); op.Call(lib::SetVID, 1); }
  EXPECT_EQ(std::vector<std::string>{LibOpMessage(LibOp::CoreClock)}, boxes_);
}

TEST_F(BindingTest, ResultsComeBackAsTheExportAnswers) {
  VelmoraDoubleState* s = Load("double_full");
  VelmoraDoubleScript(s, "GetNowICID", 0, 0x1001);
  // The reply for fan 3 returns 2 and writes 0 through the out pointer, so the preset 77 must be
  // overwritten.
  VelmoraDoubleScript(s, "GetLPCMaxFanSpeed", 3, 2).Out[0] = 0;
  EXPECT_EQ(0x1001, LibCall(lib::GetNowICID));
  int rpm = 77;
  EXPECT_EQ(2, LibCall(lib::GetLPCMaxFanSpeed, 3, &rpm));
  EXPECT_EQ(0, rpm);
}

TEST_F(BindingTest, DutyRateArrivesAsA32BitFloat) {
  VelmoraDoubleState* s = Load("double_full");
  LibCall(lib::SetLPCDutyCycle, 2, 1.0);  // a double at the call site still goes as a float
  LibCall(lib::SetLPCDutyCycle, 3, 2.5f);
  ASSERT_EQ(2, s->CallCount);
  // Arg[0] is the fan number; Arg[1] holds the float's bits.
  EXPECT_EQ(2, s->Calls[0].Arg[0]);
  EXPECT_EQ(FloatBits(1.0f), s->Calls[0].Arg[1]);
  EXPECT_EQ(FloatBits(2.5f), s->Calls[1].Arg[1]);
}

TEST_F(BindingTest, OutValuesArriveAtTheirExportWidths) {
  VelmoraDoubleState* s = Load("double_full");
  VelmoraDoubleScript(s, "GetLPCFanExpectSpeed", 2, 1).Out[0] = 0xFFFF;
  VelmoraDoubleScript(s, "GetLPCTemperatureValue", 1, 1).Out[0] = 0xF6;
  VelmoraDoubleScript(s, "GetLPCDutyCycle", 1, 1).Out[0] = 2.5;
  VelmoraDoubleReply& counts = VelmoraDoubleScript(s, "ResetFanMaxCount", 0, 1);
  counts.Out[0] = 500;
  counts.Out[1] = 1023;
  counts.Out[2] = 666;
  // kAnyKey makes the reply match whatever first argument arrives, here 3.
  VelmoraDoubleReply& table = VelmoraDoubleScript(s, "GetBiosFanAndTemperValue", kAnyKey, 1);
  for (int k = 0; k < 9; ++k) table.Out[k] = 10 * (k + 1);

  // The guard after each out-value would change if the binding wrote wider than the export's
  // width: 16 bits for the expected speed, 8 bits for the temperature.
  struct { uint16_t value; uint16_t guard; } expected = {0, 0x5A5A};
  struct { uint8_t value; uint8_t guard[3]; } temperature = {0, {0x5A, 0x5A, 0x5A}};
  float rate = 0;
  uint16_t c[3] = {};
  int t[9] = {};
  LibCall(lib::GetLPCFanExpectSpeed, 2, &expected.value);
  LibCall(lib::GetLPCTemperatureValue, 1, &temperature.value);
  LibCall(lib::GetLPCDutyCycle, 1, &rate);
  LibCall(lib::ResetFanMaxCount, &c[0], &c[1], &c[2]);
  LibCall(lib::GetBiosFanAndTemperValue, 3, &t[0], &t[1], &t[2], &t[3], &t[4], &t[5], &t[6], &t[7], &t[8]);

  EXPECT_EQ(0xFFFF, expected.value);
  EXPECT_EQ(0x5A5A, expected.guard);
  EXPECT_EQ(0xF6, temperature.value);
  EXPECT_EQ(0x5A, temperature.guard[0]);
  EXPECT_EQ(2.5f, rate);
  EXPECT_EQ(500, c[0]);
  EXPECT_EQ(1023, c[1]);
  EXPECT_EQ(666, c[2]);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(10 * (k + 1), t[k]);
}

// The load path must be ExeDir plus the file name: the module's reported file name must equal it.
TEST_F(BindingTest, LoadsByFullPathFromTheProgramFolderOnly) {
  Load("double_full");
  char file[MAX_PATH];
  ASSERT_NE(0u, GetModuleFileNameA(LibHandle, file, MAX_PATH));
  EXPECT_TRUE(SameText(DoubleFolder("double_full") + "Velmora.dll", file)) << file;
  ReleaseVelmoraLibrary();

  // A Velmora.dll in the current folder and one beside the test program are not looked for.
  String saved = GetCurrentDir();
  // The current folder now holds a Velmora.dll while ExeDir points elsewhere, so a null result
  // shows the current folder is not searched.
  SetCurrentDir(DoubleFolder("double_full"));
  ExeDir = VELMORA_DOUBLE_DIR;
  EXPECT_EQ(nullptr, LoadVelmoraLibrary());
  EXPECT_EQ(nullptr, LibHandle);
  SetCurrentDir(saved);
}

TEST_F(BindingTest, EachLoadAddsAReferenceAndReleaseGivesOneBack) {
  Load("double_full");
  HMODULE first = LibHandle;
  // A second load returns the same handle and adds a reference. The release below clears LibHandle
  // but gives back only one reference, so the module stays mapped until FreeLibrary.
  EXPECT_EQ(first, LoadVelmoraLibrary());
  ReleaseVelmoraLibrary();
  EXPECT_EQ(nullptr, LibHandle);
  String path = DoubleFolder("double_full") + "Velmora.dll";
  EXPECT_EQ(first, GetModuleHandleA(path.c_str()));
  FreeLibrary(first);
  EXPECT_EQ(nullptr, GetModuleHandleA(path.c_str()));
}

// Names of the real library, as its .def file lists them.
std::vector<std::string> LibraryExports() {
  // Takes the first word of each non-blank line after the EXPORTS line; earlier lines are skipped.
  std::ifstream def(VELMORA_HWLIB_DEF);
  std::vector<std::string> names;
  std::string line;
  bool inExports = false;
  while (std::getline(def, line)) {
    std::istringstream words(line);
    std::string name;
    if (!(words >> name)) continue;
    if (name == "EXPORTS") inExports = true;
    else if (inExports) names.push_back(name);
  }
  return names;
}

TEST_F(BindingTest, FullDoubleExportsEveryNameOfTheLibraryAndEveryBoundName) {
  Load("double_full");
  std::vector<std::string> names = LibraryExports();
  ASSERT_FALSE(names.empty()) << VELMORA_HWLIB_DEF;
  for (const std::string& name : names) EXPECT_NE(nullptr, GetProcAddress(LibHandle, name.c_str())) << name;

  // A misspelt bound name would be skipped silently for ever.
  const char* const bound[] = {
      lib::GetNowICFanTableMode.Name, lib::GetNowICID.Name, lib::Get_RAM_Size.Name,
      lib::GetConfigurationRegister.Name, lib::GetFanMode.Name, lib::GetFanHysteresis.Name,
      lib::GetBiosFanAndTemperValue.Name, lib::GetLPCFanExpectSpeed.Name, lib::ResetFanMaxCount.Name,
      lib::ResetFanMaxCountNoFullSpeed.Name, lib::SetLPCMaxFanSpeed.Name, lib::SetLPCFanSpeedMode.Name,
      lib::SetLPCFanSpeed.Name, lib::DisableStopRPMModeCount.Name, lib::EnableStopRPMModeCount.Name,
      lib::GetLPCMaxFanSpeed.Name, lib::GetLPCFanSpeed.Name, lib::GetLPCDutyCycle.Name,
      lib::GetLPCFanSpeedMode.Name, lib::SetLPCDutyCycle.Name, lib::SetLPCFanSpeedSectionValue.Name,
      lib::SetLPCTemperatureThreshold.Name, lib::SetLPCFanExpectSpeed.Name, lib::GetLPCTemperatureValue.Name,
      lib::GetLPC3VccVoltage.Name, lib::GetLPCVinVoltage.Name, lib::GetLPCVsbVoltage.Name,
      lib::GetLPCVbatVoltage.Name, lib::GetLPCVoltageEnableStatus.Name, lib::StartBeep.Name, lib::StopBeep.Name,
      lib::SetCaseOpenBeepStatusRegister.Name, lib::GetCaseOpenStatus.Name, lib::ClearCaseOpenStatusRegister.Name,
      lib::SetConfigurationRegister.Name, lib::SetFanMode.Name, lib::SetFanHysteresis.Name,
      lib::SetBiosFanAndTemperValue.Name};
  for (const char* name : bound) EXPECT_NE(nullptr, GetProcAddress(LibHandle, name)) << name;
  // These two names are absent even from the full double, which is why their operations report in
  // every variant.
  EXPECT_EQ(nullptr, GetProcAddress(LibHandle, lib::SetVID.Name));
  EXPECT_EQ(nullptr, GetProcAddress(LibHandle, lib::SetFanSpeedMode.Name));
}

}  // namespace
