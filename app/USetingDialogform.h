// Setting dialog: the hidden control panel for one fan, opened from the main window's logo.
#pragma once

#include <vcl/vcl.h>

class TSettingDialogForm : public TForm {
public:
  explicit TSettingDialogForm(TComponent* Owner);

  // The fan chooser and the two fields the main window's poll fills in, with their containers.
  TPanel* Panel1;
  TRadioGroup* FanNumberRadioGroup;
  TEdit* GetDutyCycleValueEdit;
  TPanel* Panel2;
  TNotebook* ControlPanelNotebook;
  TGroupBox* FanSpeedPercentGroupBox;
  TLabel* FanSpeedPercentageLabel;
};

extern TSettingDialogForm* SettingDialogForm;
