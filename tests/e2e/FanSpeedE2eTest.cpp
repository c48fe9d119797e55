// Fans are never left slower than asked, on the register map of every chip the library ships,
// with fans of 3000, 2250 and 2930 RPM: with Smart off every fan turns within 5 % of its full
// speed once the start has settled, on a first start (the fans measured) and on a later one (the
// stored counts); with Smart on and a cool machine the tables run them slower.
#include <windows.h>

#include <cstdio>
#include <string>

#include "FanDrive.h"
#include "ProgramE2eFixture.h"
#include "SharedRecords.h"
#include "UMainForm.h"

namespace {

const uint32_t kFullRpm[3] = {3000, 2250, 2930};

uint32_t FanRpm(int fan) {
  simhost::Device device;
  uint32_t rpm = 0;
  device.GetFanRpm(fan, &rpm);
  return rpm;
}

std::string Speeds() {
  std::string text;
  for (int fan = 1; fan <= 3; ++fan) text += " fan" + std::to_string(fan) + "=" + std::to_string(FanRpm(fan));
  return text;
}

bool Within5Percent(int fan) {
  const uint32_t rpm = FanRpm(fan), full = kFullRpm[fan - 1];
  return rpm * 100 >= full * 95 && rpm * 100 <= full * 105;
}

bool AllAtFullSpeed() { return Within5Percent(1) && Within5Percent(2) && Within5Percent(3); }

class FanSpeedE2e : public ProgramE2e, public ::testing::WithParamInterface<uint16_t> {
protected:
  void SetUp() override {
    ProgramE2e::SetUp();
    oldDialog_ = SetDialogFunction([this](TDialogRequest& r) {
      dialogs.push_back(r.Text.str());
      return IDOK;
    });
  }
  void TearDown() override {
    SetDialogFunction(oldDialog_);
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();
    ProgramE2e::TearDown();
  }
  // The simulated chip of this case, its temperatures at `degrees`.
  void UseChip(uint8_t degrees) {
    simhost::StartScenario scenario;
    scenario.chip = simchip::DefaultScenario(GetParam());
    for (int fan = 0; fan < 3; ++fan) scenario.chip.fanRpm[fan] = static_cast<uint16_t>(kFullRpm[fan]);
    for (uint8_t& t : scenario.chip.temperature) t = degrees;
    ASSERT_EQ("", simhost::StoreStartScenario(scenario));
  }
  // A start of the program as a fresh process makes it, with the stored Smart switch.
  void Start(int smart) {
    TSettingsFile((HereFolder() / "Velmora.ini").string().c_str()).WriteInt("Temperature", "Smart", smart);
    SmartFirstCall = true;
    for (fandrive::FanDrive& d : fandrive::Fans) d = fandrive::FanDrive{};
    Application->CreateForm(&MainForm);
    MainForm->Show();
    ASSERT_NE(nullptr, LibHandle);
  }

  std::vector<std::string> dialogs;

private:
  TDialogFunction oldDialog_;
};

TEST_P(FanSpeedE2e, SmartOffRunsEveryFanAtFullSpeedOnAFirstAndALaterStart) {
  ASSERT_NO_FATAL_FAILURE(UseChip(45));
  for (const char* start : {"first", "later"}) {
    SCOPED_TRACE(start);
    ASSERT_EQ(std::string(start) == "first" ? "1" : "0", Setting("Special_Function", "ResetFanMaxCount"));
    ASSERT_NO_FATAL_FAILURE(Start(0));
    EXPECT_TRUE(PumpUntil(AllAtFullSpeed, 10000)) << Speeds();
    // And it holds over the polls.
    bool held = true;
    PumpUntil([&] {
      held = held && AllAtFullSpeed();
      return false;
    }, 3000);
    EXPECT_TRUE(held) << Speeds();
    CloseMainWindow();
    EXPECT_TRUE(e2e::ServiceGone());
  }
}

TEST_P(FanSpeedE2e, SmartOnRunsTheTablesBelowFullSpeedWhenCool) {
  ASSERT_NO_FATAL_FAILURE(UseChip(25));
  ASSERT_NO_FATAL_FAILURE(Start(1));
  auto belowFull = [] {
    for (int fan = 1; fan <= 3; ++fan)
      if (FanRpm(fan) * 100 >= kFullRpm[fan - 1] * 95) return false;
    return true;
  };
  EXPECT_TRUE(PumpUntil(belowFull, 10000)) << Speeds();
}

INSTANTIATE_TEST_SUITE_P(ShippedChips, FanSpeedE2e, ::testing::Values(0x1007, 0x1001, 0x0814, 0x1010, 0x1210),
                         [](const ::testing::TestParamInfo<uint16_t>& info) {
                           char name[16];
                           std::snprintf(name, sizeof name, "Chip%04x", info.param);
                           return std::string(name);
                         });

}  // namespace
