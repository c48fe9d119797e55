#include "USaveLoadForm.h"

TSaveLoadForm* SaveLoadForm;

// The window alone for now: its form file names no component and no handler.
TSaveLoadForm::TSaveLoadForm(TComponent* Owner) : TForm(Owner) { LoadForm(this, nullptr, 0); }
