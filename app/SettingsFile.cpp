#include "SettingsFile.h"

String ExeDir;
String IniPath;

int TSettingsFile::Int(const String& section, const String& key, int defaultValue) {
  return ReadInteger(section, key, defaultValue);
}

bool TSettingsFile::On(const String& section, const String& key, int defaultValue) {
  return Int(section, key, defaultValue) == 1;
}

bool TSettingsFile::Switch(const String& section, const String& key, const String& defaultText,
                           const String& literal) {
  return Text(section, key, defaultText) == literal;
}

float TSettingsFile::Float(const String& section, const String& key, float defaultValue) {
  return static_cast<float>(ReadFloat(section, key, defaultValue));
}

String TSettingsFile::Text(const String& section, const String& key, const String& defaultValue) {
  return ReadString(section, key, defaultValue);
}

void TSettingsFile::WriteInt(const String& section, const String& key, int value) {
  WriteInteger(section, key, value);
}

void TSettingsFile::WriteText(const String& section, const String& key, const String& text) {
  WriteString(section, key, text);
}
