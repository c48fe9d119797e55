// The fan-table uploads: which fans they send, what they send, and their report of a missing
// name. They run without the setting dialog, as start-up needs them to.
#include <algorithm>

#include "MainFormFixture.h"
#include "USetingDialogform.h"

namespace {

class FanUploadsTest : public MainFormFixture {
protected:
  void SetUp() override {
    MainFormFixture::SetUp();
    // No setting dialog exists here, so both uploads are shown to run as static calls without the
    // form.
    ASSERT_EQ(nullptr, SettingDialogForm);
    // Each channel k gets its own curve so a sent table shows whose it is. Channel 1's
    // temperatures are 61, 51, 41, 31 and its percents are 99, 89, 79, 69, 59.
    for (int k = 0; k < 3; ++k) {
      _FAN_SPEED& f = DefaultSetting.Channel[k].Fan;
      for (int j = 0; j < 4; ++j) f.CurveTemp[j] = 60 - 10 * j + k;
      for (int j = 0; j < 5; ++j) f.CurvePercent[j] = 100 - 10 * j - k;
    }
  }
  // The fan argument of each recorded call of `name`.
  static std::vector<int> FansOf(const VelmoraDoubleState* s, const char* name) {
    // Collects Arg[0] of every recorded call named `name`, in call order, so a test sees both
    // which fans were sent and in what order.
    std::vector<int> fans;
    for (int i = 0; i < s->CallCount; ++i)
      if (std::string(s->Calls[i].Name) == name) fans.push_back(static_cast<int>(s->Calls[i].Arg[0]));
    return fans;
  }
};

TEST_F(FanUploadsTest, SendOnlyFanOneAndTheEnabledFans) {
  // Fan 1 is always sent. Bit value 2 adds fan 2 and bit value 1 adds fan 3, while bit value 4
  // adds nothing, so enable 4 sends fan 1 alone.
  const struct {
    uint16_t enable;
    std::vector<int> fans;
  } cases[] = {{0, {1}}, {4, {1}}, {4 | 2 | 1, {1, 2, 3}}, {1, {1, 3}}, {2, {1, 2}}};
  VelmoraDoubleState* s = UseLibrary();
  for (const auto& c : cases) {
    // Each case starts from an empty call record so FansOf sees only that case's uploads.
    VelmoraDoubleReset(s);
    FanEnableBits = c.enable;
    TSettingDialogForm::SendFanTempThresholds();
    TSettingDialogForm::SendFanSpeedSectionValues();
    EXPECT_EQ(c.fans, FansOf(s, "SetLPCTemperatureThreshold")) << c.enable;
    EXPECT_EQ(c.fans, FansOf(s, "SetLPCFanSpeedSectionValue")) << c.enable;
  }
  // A library that has every name costs no message box.
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(FanUploadsTest, SendEachFansOwnTableClampedToTheChipsRange) {
  VelmoraDoubleState* s = UseLibrary();
  // Only fans 1 and 2 go out, so there are two threshold calls and two section calls.
  FanEnableBits = 2;
  DefaultSetting.Channel[1].Fan.CurveTemp[0] = 300;
  DefaultSetting.Channel[1].Fan.CurveTemp[3] = -4;
  DefaultSetting.Channel[1].Fan.CurvePercent[0] = 250;
  DefaultSetting.Channel[1].Fan.CurvePercent[4] = -1;
  TSettingDialogForm::SendFanTempThresholds();
  TSettingDialogForm::SendFanSpeedSectionValues();
  ASSERT_EQ(4, s->CallCount);
  // Fan 2 is channel 1: temperature 300 clamps to 127 and -4 to 0. The middle values 51 and 41
  // pass unchanged.
  const int64_t thresholds1[] = {1, 60, 50, 40, 30}, thresholds2[] = {2, 127, 51, 41, 0};
  // Percent 250 clamps to 100 and -1 to 0, while fan 1's untouched channel 0 sends 100 down to 60.
  const int64_t sections1[] = {1, 100, 90, 80, 70, 60}, sections2[] = {2, 100, 89, 79, 69, 0};
  EXPECT_TRUE(std::equal(thresholds1, thresholds1 + 5, s->Calls[0].Arg));
  EXPECT_TRUE(std::equal(thresholds2, thresholds2 + 5, s->Calls[1].Arg));
  EXPECT_TRUE(std::equal(sections1, sections1 + 6, s->Calls[2].Arg));
  EXPECT_TRUE(std::equal(sections2, sections2 + 6, s->Calls[3].Arg));
}

TEST_F(FanUploadsTest, MissingNameIsReportedOnceAndNoLibraryIsSilent) {
  FanEnableBits = 7;
  // No library is loaded yet, so nothing is sent and nothing is reported.
  TSettingDialogForm::SendFanTempThresholds();
  EXPECT_TRUE(Boxes().empty());
  VelmoraDoubleState* s = UseLibrary("double_many_missing");
  TSettingDialogForm::SendFanTempThresholds();
  TSettingDialogForm::SendFanSpeedSectionValues();
  EXPECT_EQ(0, s->CallCount);
  // There are three enabled fans but only two boxes, one per upload, since a missing name is
  // reported once per call rather than per fan.
  EXPECT_EQ((std::vector<std::string>{"message via alternative method\n", "message via alternative method\n"}), Boxes());
}

}  // namespace
