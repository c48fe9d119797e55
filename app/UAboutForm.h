// About window: version and company, created at start and opened by no control.
#pragma once

#include <vcl/vcl.h>

class TAboutForm : public TForm {
public:
  explicit TAboutForm(TComponent* Owner);
};

extern TAboutForm* AboutForm;
