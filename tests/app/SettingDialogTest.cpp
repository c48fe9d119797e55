// The setting dialog: its mode, speed and duty applies against the library double, what each
// "ok" colour tells, the speed presets, and its close button.
#include <algorithm>
#include <cstring>

#include "support/Capture.h"
#include "FanDrive.h"
#include "MainFormFixture.h"
#include "support/Pump.h"
#include "USetingDialogform.h"

namespace {

const char* const kMissing = "message via alternative method\n";

// Each recorded call as "Name a1 a2 ..."; a getter's pointers are left out.
std::vector<std::string> CallTexts(const VelmoraDoubleState* s) {
  std::vector<std::string> texts;
  for (int i = 0; i < s->CallCount; ++i) {
    const VelmoraDoubleCall& c = s->Calls[i];
    std::string text = c.Name;
    if (text.rfind("Get", 0) != 0)
      for (int a = 0; a < c.Argc; ++a) text += " " + std::to_string(c.Arg[a]);
    texts.push_back(text);
  }
  return texts;
}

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
      // Held by hand at the chip's full speed until a speed is chosen.
      EXPECT_EQ((std::vector<std::string>{"SetLPCFanSpeedMode 2 4", "SetLPCFanSpeed 2"}), CallTexts(s));
      EXPECT_TRUE(fandrive::Fans[1].Held);
    } else if (s) {
      EXPECT_EQ(0, s->CallCount) << c.what;
    }
  }
}

TEST_F(SettingDialogTest, TemperatureModeGivesTheTableBackAndUploadsIt) {
  VelmoraDoubleState* s = UseLibrary();
  InterfaceKind = 14;
  FanEnableBits = 1;  // fan 3 only besides fan 1
  fandrive::Fans[0].Held = true;
  ApplyMode(1);
  EXPECT_EQ((std::vector<std::string>{"SetLPCFanSpeedMode", "SetLPCTemperatureThreshold", "SetLPCTemperatureThreshold",
                                      "SetLPCFanSpeedSectionValue", "SetLPCFanSpeedSectionValue"}),
            CallNames(s));
  EXPECT_EQ(1, s->Calls[0].Arg[1]);  // the tables' unit
  EXPECT_EQ(3, s->Calls[2].Arg[0]);
  EXPECT_FALSE(fandrive::Fans[0].Held);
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
    ASSERT_EQ(3, s->CallCount) << c.position;
    EXPECT_STREQ("SetLPCDutyCycle", s->Calls[2].Name);
    EXPECT_EQ(c.rate, FloatArg(s->Calls[2], 1)) << c.position;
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
    StopRpmState[0] = 1;
    d->FanSpeedSettingBitBtnClick(d->FanSpeedSettingBitBtn);
    // The unit is read again once the fan is in manual mode, the unit its value is written in.
    EXPECT_EQ((std::vector<std::string>{"GetFanMode", "SetLPCFanSpeedMode 1 4", "GetFanMode",
                                        "SetLPCFanExpectSpeed 1 " + std::to_string(c.expected)}),
              CallTexts(s)) << c.fanMode;
    EXPECT_EQ(clGreen, OkColor(d->FanSpeedSettingBitBtn));
    EXPECT_TRUE(fandrive::Fans[0].Held);
    EXPECT_EQ(25, fandrive::Fans[0].HeldPercent);
    EXPECT_EQ(0, StopRpmState[0]);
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

// MANUAL and SPEED take the fan off its table: it runs at the chip's full speed at once, out of
// the stop-RPM step, whatever expected value (a duty of 0) that step left.
TEST_F(SettingDialogTest, HoldingAFanByHandGivesItFullSpeedAndEndsItsStopRpmState) {
  VelmoraDoubleState* s = UseLibrary();
  InterfaceKind = 14;
  for (int choice : {0, 2}) {
    VelmoraDoubleReset(s);
    StopRpmState[2] = 1;
    fandrive::Fans[2] = fandrive::FanDrive{};
    d->FanNumberRadioGroup->SetItemIndex(2);
    ApplyMode(choice);
    std::vector<std::string> calls = CallTexts(s);
    ASSERT_GE(calls.size(), 2u) << choice;
    EXPECT_EQ("SetLPCFanSpeedMode 3 4", calls[0]) << choice;
    EXPECT_EQ("SetLPCFanSpeed 3", calls[1]) << choice;
    EXPECT_EQ(0, StopRpmState[2]) << choice;
    EXPECT_TRUE(fandrive::Fans[2].Held) << choice;
    EXPECT_EQ(fandrive::kFullSpeed, fandrive::Fans[2].HeldPercent) << choice;
    EXPECT_EQ(clGreen, OkColor(d->SettingDeviceModeSettingBitBtn)) << choice;
    // The stop-RPM step leaves a held fan alone.
    VelmoraDoubleReset(s);
    MainForm->UpdateStopRpmMode(3);
    EXPECT_EQ(0, s->CallCount) << choice;
  }
}

TEST_F(SettingDialogTest, SpeedOkWithoutAMaximumOrAFanModeWritesNothingAndSaysWhy) {
  VelmoraDoubleState* s = UseLibrary();
  d->FanSpeedTrackBar->SetPosition(25);

  // The advice is the main window's, fitted to what it shows.
  const struct {
    bool renew;       // Fan Renew shown (BIOS-function mode)
    const char* ini;  // fan 1's stored count and the measurement request
    const char* says;
    const char* not_;
  } cases[] = {
      {false, "", "Set ResetFanMaxCount=1 in Velmora.ini", "Fan Renew"},
      {true, "", "Press Fan Renew to measure it now.", "ResetFanMaxCount"},
      {false, "[Special_Function]\nResetFanMaxCount=1\n", "measures it at its next start", "Fan Renew"},
      {false, "[Temperature1_Mode]\nMaxFanSpeedValue=1023\n", "too slow or not there", "ResetFanMaxCount"},
      {true, "[Temperature1_Mode]\nMaxFanSpeedValue=1023\n", "Press Fan Renew to measure it again.", "Set "},
  };
  NowSetting.Channel[0].Fan.MaxRpm = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.ini) + (c.renew ? " renew" : ""));
    WriteIni(c.ini);
    MainForm->FanDetectButton->SetVisible(c.renew);
    Boxes().clear();
    d->FanSpeedSettingBitBtnClick(d->FanSpeedSettingBitBtn);
    EXPECT_EQ(0, s->CallCount);
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_NE(std::string::npos, Boxes()[0].find(c.says)) << Boxes()[0];
    EXPECT_EQ(std::string::npos, Boxes()[0].find(c.not_)) << Boxes()[0];
    EXPECT_EQ(clRed, OkColor(d->FanSpeedSettingBitBtn));
  }
  MainForm->FanDetectButton->SetVisible(false);

  NowSetting.Channel[0].Fan.MaxRpm = 3000;
  Boxes().clear();
  VelmoraDoubleScript(s, "GetFanMode", kAnyKey, 0);
  d->FanSpeedSettingBitBtnClick(d->FanSpeedSettingBitBtn);
  EXPECT_EQ(std::vector<std::string>{"GetFanMode"}, CallTexts(s));
  ASSERT_EQ(1u, Boxes().size());
  EXPECT_NE(std::string::npos, Boxes()[0].find("fan mode could not be read")) << Boxes()[0];
  EXPECT_EQ(clRed, OkColor(d->FanSpeedSettingBitBtn));
  EXPECT_FALSE(fandrive::Fans[0].Held);
}

// A call that answers 0 did not work: the "ok" stays red, nothing after it is sent, and the fan
// is noted for the poll to send its setting again.
TEST_F(SettingDialogTest, ACallAnsweringZeroLeavesTheOkRed) {
  const struct {
    int choice;  // -1: the speed "ok"
    const char* refused;
    size_t calls;  // made in all
  } cases[] = {
      {0, "SetLPCFanSpeedMode", 1},         {0, "SetLPCFanSpeed", 2},
      {2, "SetLPCDutyCycle", 3},            {1, "SetLPCFanSpeedMode", 1},
      {1, "SetLPCTemperatureThreshold", 2}, {1, "SetLPCFanSpeedSectionValue", 3},
      {-1, "SetLPCFanExpectSpeed", 4},      {-1, "SetLPCFanSpeedMode", 2},
  };
  VelmoraDoubleState* s = UseLibrary();
  InterfaceKind = 14;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.refused) + " " + std::to_string(c.choice));
    VelmoraDoubleReset(s);
    VelmoraDoubleScript(s, c.refused, kAnyKey, 0);
    fandrive::Fans[0] = fandrive::FanDrive{};
    TBitBtn* ok = c.choice < 0 ? d->FanSpeedSettingBitBtn : d->SettingDeviceModeSettingBitBtn;
    if (c.choice < 0) d->FanSpeedSettingBitBtnClick(ok);
    else ApplyMode(c.choice);
    EXPECT_EQ(clRed, OkColor(ok));
    EXPECT_EQ(c.calls, static_cast<size_t>(s->CallCount));
    if (c.choice == 0) {
      EXPECT_FALSE(d->FanSpeedTrackBar->Enabled());
    }
    EXPECT_EQ(std::string(c.refused) != "SetLPCDutyCycle", fandrive::Fans[0].Lost);
  }
}

// An "ok" whose own calls the chip took makes good the fan's earlier loss; the poll then has
// nothing to send again. One the chip refused leaves the mark.
TEST_F(SettingDialogTest, AnOkTheChipTookClearsTheFansLostMark) {
  const struct {
    int choice;  // -1: the speed "ok"
    const char* refused;  // "" = none
    bool lost;
  } cases[] = {
      {0, "", false}, {1, "", false}, {2, "", false}, {-1, "", false},
      {0, "SetLPCFanSpeed", true}, {-1, "SetLPCFanExpectSpeed", true},
  };
  VelmoraDoubleState* s = UseLibrary();
  InterfaceKind = 14;
  FanEnableBits = 4;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.choice) + " " + c.refused);
    VelmoraDoubleReset(s);
    if (*c.refused) VelmoraDoubleScript(s, c.refused, kAnyKey, 0);
    fandrive::Fans[0] = fandrive::FanDrive{};
    fandrive::Fans[0].Lost = true;
    if (c.choice < 0) d->FanSpeedSettingBitBtnClick(d->FanSpeedSettingBitBtn);
    else ApplyMode(c.choice);
    EXPECT_EQ(c.lost, fandrive::Fans[0].Lost);
    if (c.choice == 1) {
      // Its table went up with the mode.
      std::vector<std::string> calls = CallTexts(s);
      EXPECT_NE(calls.end(), std::find(calls.begin(), calls.end(), "SetLPCFanSpeedSectionValue 1 0 0 0 0 0"));
    }
  }
}

// Saved for a person to look at: no mode chosen, the mode "ok" red.
TEST_F(SettingDialogTest, AFailedModeReadBackShowsNoMode) {
  VelmoraDoubleState* s = UseLibrary();
  VelmoraDoubleScript(s, "GetLPCFanSpeedMode", kAnyKey, 0);
  d->VelmoraModeRadioGroup->SetItemIndex(1);
  MainForm->SetBounds(0, 0, MainForm->Width(), MainForm->Height());
  d->Show();  // reads the mode back
  Pump(300);
  EXPECT_EQ(-1, d->VelmoraModeRadioGroup->ItemIndex());
  EXPECT_EQ(clRed, OkColor(d->SettingDeviceModeSettingBitBtn));
  CaptureWindow(GetDesktopWindow(), "SettingDialogNoModeRead.bmp");
  d->Hide();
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

// The big percentage the poll writes shows whole, its right edge beside the "%", at every width.
// 71 and 100 are saved for a person to look at.
TEST_F(SettingDialogTest, BigPercentageShowsWholeBesideItsSign) {
  TLabel* big = d->FanSpeedPercentageLabel;
  const int right = d->PercentLabel->Left() - 1;
  MainForm->SetBounds(0, 0, MainForm->Width(), MainForm->Height());
  d->ControlPanelNotebook->SetPageIndex(1);
  d->Show();
  for (const char* rpm : {"   0", "2130", "3000"}) {  // of 3000: 0, 71, 100 percent
    SCOPED_TRACE(rpm);
    MainForm->NowFan1TempSpeedLabel->SetCaption(rpm);
    MainForm->ShowDialogFanPercent();
    const String text = big->Caption();
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, big->Font()->Handle());
    SIZE extent = {};
    GetTextExtentPoint32A(dc, text.c_str(), text.Length(), &extent);
    SelectObject(dc, old);
    DeleteDC(dc);
    EXPECT_GE(big->Width(), extent.cx);
    EXPECT_EQ(right, big->Left() + big->Width());
    EXPECT_GE(big->Left(), d->Bevel1->Left());
    if (text != "  0") {
      Pump(300);
      CaptureWindow(GetDesktopWindow(), "SettingDialogPercentage" + text.Trim().str() + ".bmp");
    }
  }
  d->Hide();
  d->ControlPanelNotebook->SetPageIndex(0);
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
