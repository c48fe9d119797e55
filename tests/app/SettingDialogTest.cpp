// The setting dialog: its mode, speed and duty applies against the library double, what each
// "ok" colour tells, the speed presets, and its close button.
#include <cstring>

#include "support/Capture.h"
#include "MainFormFixture.h"
#include "support/Pump.h"
#include "USetingDialogform.h"

namespace {

const char* const kMissing = "message via alternative method\n";

class SettingDialogTest : public WithSettingDialog<MainFormFixture> {
protected:
  void SetUp() override {
    MainFormFixture::SetUp();
    d = SettingDialogForm;
    InterfaceKind = 3;
    PWMFanControl = 1;
    d->FanNumberRadioGroup->SetItemIndex(0);
    for (int k = 0; k < 3; ++k) {
      const int presets[4] = {80, 60, 40, 20};
      std::copy(presets, presets + 4, DefaultSetting.Channel[k].Fan.AnimPercent);
      NowSetting.Channel[k].Fan.MaxRpm = 3000;
      FanManualHeld[k] = false;
    }
  }
  // Chooses a mode in the radio group and presses its "ok".
  void ApplyMode(int choice) {
    d->VelmoraModeRadioGroup->SetItemIndex(choice);
    d->SettingDeviceModeSettingBitBtnClick(d->SettingDeviceModeSettingBitBtn);
  }
  static TColor OkColor(TBitBtn* ok) { return ok->Font()->Color(); }
  static float FloatArg(const VelmoraDoubleCall& c, int i) {
    uint32_t bits = static_cast<uint32_t>(c.Arg[i]);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
  }
  TSettingDialogForm* d = nullptr;
};

TEST_F(SettingDialogTest, ModeOkIsGreenOnlyWhenTheCallWasMade) {
  const struct {
    const char* what;
    const char* library;  // nullptr: none
    int interfaceKind;
    bool green;
    size_t boxes;
  } cases[] = {
      {"no library", nullptr, 14, false, 0},
      {"IF 3 looks up a name the library lacks", "", 3, false, 1},
      {"IF 14", "", 14, true, 0},
      {"name missing", "double_many_missing", 14, false, 1},
  };
  for (const auto& c : cases) {
    VelmoraDoubleState* s = c.library ? UseLibrary(c.library) : nullptr;
    InterfaceKind = c.interfaceKind;
    Boxes().clear();
    NowSetting.SelectedFan = 0;
    d->FanNumberRadioGroup->SetItemIndex(1);
    ApplyMode(0);
    EXPECT_EQ(c.green ? clGreen : clRed, OkColor(d->SettingDeviceModeSettingBitBtn)) << c.what;
    EXPECT_EQ(c.boxes, Boxes().size()) << c.what;
    EXPECT_EQ(1, NowSetting.SelectedFan) << c.what;
    EXPECT_EQ(c.green, d->FanSpeedTrackBar->Enabled()) << c.what;
    if (c.green) {
      ASSERT_EQ(1, s->CallCount);
      EXPECT_STREQ("SetLPCFanSpeedMode", s->Calls[0].Name);
      EXPECT_EQ(2, s->Calls[0].Arg[0]);
      EXPECT_EQ(3, s->Calls[0].Arg[1]);  // held by hand in duty unit
      EXPECT_TRUE(FanManualHeld[1]);
    } else if (s) {
      EXPECT_EQ(0, s->CallCount) << c.what;
    }
  }
}

TEST_F(SettingDialogTest, TemperatureModeGivesTheTableBackAndUploadsIt) {
  VelmoraDoubleState* s = UseLibrary();
  InterfaceKind = 14;
  FanEnableBits = 1;  // fan 3 only besides fan 1
  FanManualHeld[0] = true;
  ApplyMode(1);
  EXPECT_EQ((std::vector<std::string>{"SetLPCFanSpeedMode", "SetLPCTemperatureThreshold", "SetLPCTemperatureThreshold",
                                      "SetLPCFanSpeedSectionValue", "SetLPCFanSpeedSectionValue"}),
            CallNames(s));
  EXPECT_EQ(1, s->Calls[0].Arg[1]);  // the tables' unit
  EXPECT_EQ(3, s->Calls[2].Arg[0]);
  EXPECT_FALSE(FanManualHeld[0]);
  EXPECT_EQ(1, d->ControlPanelNotebook->PageIndex());
}

TEST_F(SettingDialogTest, ManualDutyPositionsSendKnownRatesRisingWithThePosition) {
  VelmoraDoubleState* s = UseLibrary();
  InterfaceKind = 14;
  const struct {
    int position;
    float rate;
  } cases[] = {{0, 2.5f}, {3, 2.5f}, {4, 5.0f}, {6, 5.0f}, {7, 10.0f}, {9, 10.0f}, {10, 20.0f}, {12, 20.0f}};
  for (const auto& c : cases) {
    VelmoraDoubleReset(s);
    d->VelmoraModeRadioGroup->SetItemIndex(2);
    d->FanCtrlTrackBar->SetPosition(c.position);
    d->SettingDeviceModeSettingBitBtnClick(d->SettingDeviceModeSettingBitBtn);
    ASSERT_EQ(2, s->CallCount) << c.position;
    EXPECT_STREQ("SetLPCDutyCycle", s->Calls[1].Name);
    EXPECT_EQ(c.rate, FloatArg(s->Calls[1], 1)) << c.position;
  }
}

TEST_F(SettingDialogTest, PresetsSnapByClassAndAPresetAbove95StaysChosen) {
  d->SpeedRadioFirstClick = d->SpeedTrackFirstChange = 0;
  d->FanSpeedRadioGroup->SetItemIndex(1);  // Turbo
  EXPECT_EQ(65, d->FanSpeedTrackBar->Position());
  EXPECT_EQ("1950", std::string(d->RpmEdit->Text().c_str()));
  EXPECT_EQ(clRed, OkColor(d->FanSpeedSettingBitBtn));
  d->FanSpeedTrackBar->SetPosition(70);  // still Turbo
  EXPECT_EQ(70, d->FanSpeedTrackBar->Position());
  EXPECT_EQ(1, d->FanSpeedRadioGroup->ItemIndex());
  d->FanSpeedTrackBar->SetPosition(90);  // into Max: snaps to its preset
  EXPECT_EQ(85, d->FanSpeedTrackBar->Position());
  EXPECT_EQ(0, d->FanSpeedRadioGroup->ItemIndex());

  DefaultSetting.Channel[0].Fan.AnimPercent[0] = 97;
  d->FanSpeedRadioGroup->SetItemIndex(2);
  d->FanSpeedRadioGroup->SetItemIndex(0);
  EXPECT_EQ(100, d->FanSpeedTrackBar->Position());
  EXPECT_EQ(0, d->FanSpeedRadioGroup->ItemIndex());
}

TEST_F(SettingDialogTest, SpeedOkSendsTheChosenSpeedInTheFansUnit) {
  VelmoraDoubleState* s = UseLibrary();
  d->FanSpeedTrackBar->SetPosition(25);
  const struct {
    int fanMode;
    unsigned expected;
  } cases[] = {{0x15, 63}, {0x00, 2000}};  // duty 25 %; count of 750 RPM
  for (const auto& c : cases) {
    VelmoraDoubleReset(s);
    VelmoraDoubleScript(s, "GetFanMode", kAnyKey, 1).Out[0] = c.fanMode;
    d->FanSpeedSettingBitBtnClick(d->FanSpeedSettingBitBtn);
    ASSERT_EQ(2, s->CallCount);
    EXPECT_STREQ("SetLPCFanExpectSpeed", s->Calls[1].Name);
    EXPECT_EQ(1, s->Calls[1].Arg[0]);
    EXPECT_EQ(c.expected, static_cast<unsigned>(s->Calls[1].Arg[1])) << c.fanMode;
    EXPECT_EQ(clGreen, OkColor(d->FanSpeedSettingBitBtn));
  }
  UseLibrary("double_no_detect");
  d->FanSpeedSettingBitBtnClick(d->FanSpeedSettingBitBtn);
  EXPECT_EQ(clRed, OkColor(d->FanSpeedSettingBitBtn));
  EXPECT_EQ(std::vector<std::string>{kMissing}, Boxes());
}

TEST_F(SettingDialogTest, ReadBackShowsTableAsTemperatureAndManualAsSpeed) {
  VelmoraDoubleState* s = UseLibrary();
  const struct {
    int mode, choice, page;
  } cases[] = {{0, 1, 1}, {1, 1, 1}, {2, 0, 0}};
  for (const auto& c : cases) {
    VelmoraDoubleScript(s, "GetLPCFanSpeedMode", kAnyKey, 1).Out[0] = c.mode;
    d->VelmoraModeRadioGroup->SetItemIndex(2);
    d->ShowCurrentFanMode();
    EXPECT_EQ(c.choice, d->VelmoraModeRadioGroup->ItemIndex()) << c.mode;
    EXPECT_EQ(c.page, d->ControlPanelNotebook->PageIndex()) << c.mode;
    EXPECT_EQ(clGreen, OkColor(d->SettingDeviceModeSettingBitBtn));
  }
}

TEST_F(SettingDialogTest, ClosingShowsTheMainWindowAndKeepsThePoll) {
  d->Show();
  MainForm->StampTimer->SetEnabled(true);
  MainForm->Notebook->SetPageIndex(2);
  d->SettingDialogFormCloseVelmoraBitBtnClick(d->SettingDialogFormCloseVelmoraBitBtn);
  EXPECT_FALSE(d->Visible());
  EXPECT_TRUE(MainForm->Visible());
  EXPECT_TRUE(MainForm->StampTimer->Enabled());
  MainForm->StampTimer->SetEnabled(false);
  MainForm->Notebook->SetPageIndex(0);
}

}  // namespace

namespace {

// The dialog as the user meets it: under the main window, in its own shape, the mode "ok" sent
// (green) and the speed "ok" changed since (red). Saved for a person to look at.
TEST_F(SettingDialogTest, ShowsUnderTheMainWindowInItsOwnShape) {
  VelmoraDoubleState* s = UseLibrary();
  VelmoraDoubleScript(s, "GetLPCFanSpeedMode", kAnyKey, 1).Out[0] = 2;  // held: speed mode
  MainForm->SetBounds(0, 0, MainForm->Width(), MainForm->Height());
  MainForm->Show();
  d->Show();
  d->SpeedRadioFirstClick = d->SpeedTrackFirstChange = 0;
  d->FanSpeedRadioGroup->SetItemIndex(2);
  Pump(300);
  EXPECT_EQ(MainForm->Top() + MainForm->Height() - 20, d->Top());
  EXPECT_EQ(MainForm->Left(), d->Left());
  EXPECT_EQ(clGreen, OkColor(d->SettingDeviceModeSettingBitBtn));
  EXPECT_EQ(clRed, OkColor(d->FanSpeedSettingBitBtn));
  EXPECT_TRUE(d->FanSpeedSettingBitBtn->Enabled());
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(COMPLEXREGION, GetWindowRgn(d->Handle(), region));
  DeleteObject(region);
  CaptureWindow(GetDesktopWindow(), "SettingDialogUnderMainForm.bmp");
  d->Hide();
}

// Page 3 in BIOS-function mode after a switch to the user table.
TEST_F(SettingDialogTest, PageThreeInBiosFunctionMode) {
  UseLibrary();
  WriteIni("[Special_Function]\nOpenByBiosFunction=1\nBiosMode=1\n");
  OpenByBiosFunction = 1;
  BiosMode = 1;
  for (TControl* c : std::initializer_list<TControl*>{MainForm->BiosModePict, MainForm->BiosModeLabel,
                                                      MainForm->FanDetectButton, MainForm->FanDetectLabel})
    c->Show();
  MainForm->BiosModePictClick(MainForm->BiosModePict);
  MainForm->Notebook->SetPageIndex(2);
  MainForm->Show();
  Pump(300);
  EXPECT_EQ("User Mode", MainForm->BiosModeLabel->Caption().str());
  EXPECT_EQ("Fan Renew", MainForm->FanDetectLabel->Caption().str());
  CaptureWindow(MainForm->Handle(), "MainForm_Page3_BiosFunction.bmp");
  MainForm->Notebook->SetPageIndex(0);
}

}  // namespace
