#include "UAboutForm.h"

TAboutForm* AboutForm;

// The window alone for now: its form file names no component and no handler.
TAboutForm::TAboutForm(TComponent* Owner) : TForm(Owner) { LoadForm(this, nullptr, 0); }
