// What the program's end-to-end suites share: the window created in this process from a folder
// laid out like the staged one (the staged files are copied beside the suite before each test),
// the real service manager and the simulated driver.
#pragma once

#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "E2eSupport.h"
#include "MainWindowRun.h"
#include "SettingsFile.h"
#include "support/CopyOver.h"

namespace fs = std::filesystem;

inline fs::path Stage() { return fs::path(std::getenv("VELMORA_STAGE")); }
inline fs::path HereFolder() { return fs::path(ParamStr0().c_str()).parent_path(); }

class ProgramE2e : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_NE(nullptr, std::getenv("VELMORA_STAGE"));
    for (const char* item : {"Velmora.dll", "Harlox.SYS", "Velmora.ini", "IOSetting", "BmpRgn", "AVI", "Sound"})
      ASSERT_TRUE(CopyOver(Stage() / item, HereFolder() / item)) << item;
    Application->SetTitle("Velmora");
  }
  void TearDown() override {
    CloseMainWindow();
    EXPECT_EQ("", simhost::ClearStartScenario());
    EXPECT_TRUE(e2e::ServiceGone());
  }
  static std::string Setting(const char* section, const char* key) {
    return TSettingsFile((HereFolder() / "Velmora.ini").string().c_str()).Text(section, key, "(absent)").str();
  }
};

// Pumps the window's messages until `done` holds or `ms` have passed.
template <class F>
bool PumpUntil(F done, DWORD ms) {
  for (DWORD start = GetTickCount(); GetTickCount() - start < ms;) {
    if (done()) return true;
    Pump(20);
  }
  return done();
}
