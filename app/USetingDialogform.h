// Setting dialog: the hidden control panel for one fan, opened from the main window's logo.
#pragma once

#include <vcl/vcl.h>

class TSettingDialogForm : public TForm {
public:
  explicit TSettingDialogForm(TComponent* Owner);
};

extern TSettingDialogForm* SettingDialogForm;
