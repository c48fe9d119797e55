#include "SettingsFile.h"

#include <string>

#include "SettingsCopy.h"

String ExeDir;
String IniPath;

String FanTableSection(int fan) { return Format("Temperature%d_Mode", fan); }

int TSettingsFile::Int(const String& section, const String& key, int defaultValue) {
  return IntegerValue(Text(section, key, ""), defaultValue);
}

bool TSettingsFile::On(const String& section, const String& key, int defaultValue) {
  return Int(section, key, defaultValue) == 1;
}

bool TSettingsFile::Switch(const String& section, const String& key, const String& defaultText,
                           const String& literal) {
  return Text(section, key, defaultText) == literal;
}

float TSettingsFile::Float(const String& section, const String& key, float defaultValue) {
  // A file written under another locale, or the shipped one, may use either mark.
  std::string text = Text(section, key, "").str();
  for (char& c : text)
    if (c == '.' || c == ',') c = DecimalSeparator;
  double value;
  return TryStrToFloat(String(text), value) ? static_cast<float>(value) : defaultValue;
}

String TSettingsFile::Text(const String& section, const String& key, const String& defaultValue) {
  return settingscopy::Text(FileName(), section, key, defaultValue, [&] { return ReadString(section, key, defaultValue); });
}

bool* TSettingsFile::writeFailureShown_ = nullptr;

TSettingsFile::ReportWriteFailuresOnce::ReportWriteFailuresOnce() : outer_(writeFailureShown_) {
  writeFailureShown_ = &shown_;
}

TSettingsFile::ReportWriteFailuresOnce::~ReportWriteFailuresOnce() { writeFailureShown_ = outer_; }

template <class Write>
void TSettingsFile::Guarded(Write write) {
  settingscopy::Forget();
  if (!writeFailureShown_) return write();
  try {
    write();
  } catch (const EIniFileException& e) {
    if (*writeFailureShown_) return;
    *writeFailureShown_ = true;
    ShowMessage(e.Message);
  }
}

void TSettingsFile::WriteInt(const String& section, const String& key, int value) {
  Guarded([&] { WriteInteger(section, key, value); });
}

void TSettingsFile::WriteText(const String& section, const String& key, const String& text) {
  Guarded([&] { WriteString(section, key, text); });
}
