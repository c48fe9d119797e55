#include "USetingDialogform.h"

TSettingDialogForm* SettingDialogForm;

// The window alone for now: its form file names no component and no handler.
TSettingDialogForm::TSettingDialogForm(TComponent* Owner) : TForm(Owner) { LoadForm(this, nullptr, 0); }
