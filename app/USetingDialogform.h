// Setting dialog: the hidden control panel for one fan, opened from the main window's logo.
#pragma once

#include <vcl/vcl.h>

#include "VelmoraBitBtn.h"

class TSettingDialogForm : public TForm {
public:
  explicit TSettingDialogForm(TComponent* Owner);

  // One pointer per object of forms/SettingDialogForm.dfm, set by the form loader by name.
  TImage* SettingDialogImage;
  TLabel* Label2;
  TVelmoraBitBtn* SettingDialogFormCloseVelmoraBitBtn;
  TPanel* Panel1;
  TLabel* DutyCycleLabel;
  TLabel* FanCtrlTrack0Label;
  TLabel* FanCtrlTrack50Label;
  TLabel* FanCtrlTrack100Label;
  TLabel* FanCtrlUnitLabel;
  TLabel* SetNowFanCtrlUnitLabel;
  TLabel* GetNowDutyCycleLabel;
  TLabel* GetNowFanCtrlUnitLabel;
  TRadioGroup* VelmoraModeRadioGroup;
  TRadioGroup* FanNumberRadioGroup;
  TTrackBar* FanCtrlTrackBar;
  TEdit* VoltageEdit;
  TEdit* GetDutyCycleValueEdit;  // the poll writes the shown fan's duty cycle here
  TBitBtn* SettingDeviceModeSettingBitBtn;
  TPanel* Panel2;
  TNotebook* ControlPanelNotebook;
  TLabel* TrackMinLabel;
  TLabel* TrackMiddleLabel;
  TLabel* TrackMaxLabel;
  TLabel* Label1;
  TTrackBar* FanSpeedTrackBar;
  TRadioGroup* FanSpeedRadioGroup;
  TEdit* RpmEdit;
  TBitBtn* FanSpeedSettingBitBtn;
  TGroupBox* FanSpeedPercentGroupBox;
  TBevel* Bevel1;
  TLabel* FanSpeedPercentageLabel;  // the poll writes the shown fan's speed percentage here
  TLabel* PercentLabel;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void SettingDialogImageMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void SettingDialogFormCloseVelmoraBitBtnClick(TObject* Sender);
  void VelmoraModeRadioGroupClick(TObject* Sender);
  void SettingDeviceModeSettingBitBtnClick(TObject* Sender);
  void FanCtrlTrackBarChange(TObject* Sender);
  void FanSpeedRadioGroupClick(TObject* Sender);
  void FanSpeedTrackBarChange(TObject* Sender);
  void FanSpeedSettingBitBtnClick(TObject* Sender);

  void ShowCurrentFanMode();
  void SetAdjustLabels();
  bool ApplyTemperatureMode();
  bool ApplyManualDutyCycle();
  void UpdateFanSpeedFromTrackBar();

  // Uploads of the fan tables in DefaultSetting: fan 1 always, fans 2 and 3 when enabled.
  // Static: the main window's start-up runs them before this dialog exists. True when every
  // call answered 1; a fan whose call answered 0 is noted for the poll to send again.
  static bool SendFanSpeedSectionValues();  // each fan's five section percentages
  static bool SendFanTempThresholds();      // each fan's four boundaries in degrees C
  // Both rows of one fan's table, silently: boundaries, then sections.
  static bool SendFanTable(int fan);

  // The first programmatic change of the speed track bar and radio group is no user edit.
  int SpeedTrackFirstChange;
  int SpeedRadioFirstClick;

private:
  // The track-bar position of preset i (Max, Turbo, Normal, Silent) of the selected fan.
  int PresetPosition(int i) const;
  void SetSpeedControlsEnabled(bool enabled);
};

extern TSettingDialogForm* SettingDialogForm;
