#include "USetingDialogform.h"

TSettingDialogForm* SettingDialogForm;

static const TFormBinding SettingDialogFormBindings[] = {
    VCL_COMPONENT(TSettingDialogForm, Panel1),
    VCL_COMPONENT(TSettingDialogForm, FanNumberRadioGroup),
    VCL_COMPONENT(TSettingDialogForm, GetDutyCycleValueEdit),
    VCL_COMPONENT(TSettingDialogForm, Panel2),
    VCL_COMPONENT(TSettingDialogForm, ControlPanelNotebook),
    VCL_COMPONENT(TSettingDialogForm, FanSpeedPercentGroupBox),
    VCL_COMPONENT(TSettingDialogForm, FanSpeedPercentageLabel),
};

TSettingDialogForm::TSettingDialogForm(TComponent* Owner) : TForm(Owner) {
  LoadForm(this, SettingDialogFormBindings);
}
