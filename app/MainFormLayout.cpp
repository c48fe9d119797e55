// Layout of the main window: adapts its controls to the chip and the settings.
#include "UMainForm.h"

void TMainForm::LayoutVoltages() {}
void TMainForm::ShowVoltageWidgets(TLabel*, TBevel*, TLabel*, bool) {}
void TMainForm::PlaceVoltageReading(int, TLabel*, TBevel*, TLabel*) {}
void TMainForm::PlaceVoltageLimitRow(int, TLabel*, TLabel*, TBevel*, TEdit*, TLabel*, TLabel*, TBevel*, TEdit*,
                                     TLabel*) {}
void TMainForm::LayoutTemperatures() {}
void TMainForm::LayoutFans() {}
void TMainForm::HideUnusedFanTableCells() {}
void TMainForm::ResetTempColor() {}
void TMainForm::SetRpmModeButton() {}
void TMainForm::SetPercentModeButton() {}
