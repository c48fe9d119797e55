// Profile-slot window: five named slots, created at start and opened by no control.
#pragma once

#include <vcl/vcl.h>

class TSaveLoadForm : public TForm {
public:
  explicit TSaveLoadForm(TComponent* Owner);
};

extern TSaveLoadForm* SaveLoadForm;
