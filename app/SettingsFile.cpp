#include "SettingsFile.h"

#include <cmath>
#include <cstdlib>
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

// A file written under another locale, or the shipped one, may use either mark. A value a
// float cannot hold is no number either: 3.5e38 would be infinite, while 3.4028235e38 rounds to
// the largest float. The text is rounded to a float directly: through a double, a text just below
// halfway past the largest float would land on halfway and round past it.
bool TryReadDecimal(const String& text, double& value) {
  std::string local = text.Trim().str();
  for (char& c : local)
    if (c == '.' || c == ',') c = DecimalSeparator;
  if (!TryStrToFloat(String(local), value)) return false;
  for (char& c : local)
    if (c == DecimalSeparator) c = '.';
  const float rounded = std::strtof(local.c_str(), nullptr);
  value = rounded;
  return std::isfinite(rounded);
}

float TSettingsFile::Float(const String& section, const String& key, float defaultValue) {
  double value;
  return TryReadDecimal(Text(section, key, ""), value) ? static_cast<float>(value) : defaultValue;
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

namespace {
// What a read gives for a key that is not there: no line of a profile holds a line feed.
const char* const kAbsent = "\n";
}  // namespace

void TSettingsFile::WriteInt(const String& section, const String& key, int value) {
  WriteText(section, key, IntToStr(value));
}

void TSettingsFile::WriteInt(const String& section, const String& key, int value, int absentValue) {
  if (value == absentValue && Text(section, key, kAbsent) == kAbsent) return;
  WriteInt(section, key, value);
}

void TSettingsFile::WriteText(const String& section, const String& key, const String& text) {
  // Reads drop the blanks around a value, so that is the value the text stores.
  if (Text(section, key, kAbsent) == text.Trim()) return;
  Guarded([&] { WriteString(section, key, text); });
}
