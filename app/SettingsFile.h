// The settings file "Velmora.ini" in the program folder and the ways its values are stored.
//
// Every operation opens its own TSettingsFile, uses it and lets it go before it returns: every
// write reaches the file at once and every read sees the file as it is now, answered from memory
// while the file is unchanged (SettingsCopy.h).
// Each reader passes its own default; some keys have different defaults in different readers.
#pragma once

#include <vcl/vcl.h>

#include "SettingsCopy.h"

// The section of switches and chip-table keys that start-up, the fan modes, the chip table and
// the editors share.
inline constexpr const char* kSpecial = "Special_Function";
// Fan n's (1..3) table section: "Temperature1_Mode" .. "Temperature3_Mode".
String FanTableSection(int fan);

// A decimal number with '.', ',' or the locale's separator, as the settings file's Float reads it:
// true when it rounds to a finite float, which `value` then holds.
bool TryReadDecimal(const String& text, double& value);

// The program folder with a trailing backslash, and ExeDir + "Velmora.ini".
extern String ExeDir;
extern String IniPath;

class TSettingsFile : public TIniFile {
public:
  TSettingsFile() : TIniFile(IniPath) {}
  explicit TSettingsFile(const String& path) : TIniFile(path) {}

  // Decimal integer, "0x" hexadecimal, or a label's text with its leading blanks ("  60").
  // Absent, blank or unreadable: the default.
  int Int(const String& section, const String& key, int defaultValue);
  // Integer switch: on only when the value is exactly 1 (2 is off).
  bool On(const String& section, const String& key, int defaultValue);
  // Text switch: the whole text, case-sensitively, equals `literal` ("01" is not "1").
  bool Switch(const String& section, const String& key, const String& defaultText, const String& literal);
  // Decimal number with '.', ',' or the locale's separator; unreadable text, or a number that is
  // not finite as a float, gives the default.
  float Float(const String& section, const String& key, float defaultValue);
  // Free text; a present empty value is "".
  String Text(const String& section, const String& key, const String& defaultValue);

  // A key is written only when its value changes: a read-only file is then reported only when
  // something had to be stored, and a file the profile functions cannot make sense of is not
  // rewritten (mangled) for nothing.
  // Plain decimal text.
  void WriteInt(const String& section, const String& key, int value);
  // For a key whose readers take `absentValue` when it is absent: storing that value in an
  // absent key changes nothing, so nothing is written.
  void WriteInt(const String& section, const String& key, int value, int absentValue);
  // Text as it stands: editors store label captions ("%3d", "%.2f") this way.
  void WriteText(const String& section, const String& key, const String& text);

  // While one lives (the main window's start-up), a failed write of any settings file does
  // not raise: the first failure's message is shown, later ones are skipped quietly.
  class ReportWriteFailuresOnce {
  public:
    ReportWriteFailuresOnce();
    ~ReportWriteFailuresOnce();
    ReportWriteFailuresOnce(const ReportWriteFailuresOnce&) = delete;
    ReportWriteFailuresOnce& operator=(const ReportWriteFailuresOnce&) = delete;

  private:
    bool shown_ = false;
    bool* outer_;
  };

private:
  template <class Write>
  void Guarded(Write write);
  static bool* writeFailureShown_;
};
