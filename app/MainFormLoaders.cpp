// Settings loaders of the main window: settings file into the shared records and the controls.
#include "UMainForm.h"

void TMainForm::LoadFanEnable() {}
void TMainForm::LoadFanMessages() {}
void TMainForm::LoadAlarmOptions() {}
void TMainForm::LoadVoltageFontSizes() {}
void TMainForm::LoadTemperatureEnable() {}
uint16_t TMainForm::ReadVoltageEnableMask() { return 0; }
int TMainForm::ReadMaxFanSpeed(int /*fan*/, int& /*rpm*/) { return 0; }
void TMainForm::LoadTemperatureThresholds(TSettingsFile& /*ini*/) {}
void TMainForm::LoadTemperatureSettings() {}
void TMainForm::LoadVoltageSettings() {}
void TMainForm::LoadFanSettings() {}
void TMainForm::LoadGeneralSettings() {}
void TMainForm::LoadFanTempThresholds() {}
