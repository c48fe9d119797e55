// Settings files over the Windows profile functions, and the registry.
#pragma once

#include "vcl/classes.h"

// Reads see the file as it is now; writes reach it at once. Reading rules: integers are decimal or
// "0x"-prefixed hex, unreadable text gives the default, text is cut to 2047 characters, floats use
// the locale's decimal separator, ReadBool is "integer != 0". A failed write raises EIniFileException.
class TIniFile : public TObject {
public:
  explicit TIniFile(const String& fileName) : FFileName(fileName) {}
  const String& FileName() const { return FFileName; }

  String ReadString(const String& section, const String& ident, const String& defaultValue);
  int ReadInteger(const String& section, const String& ident, int defaultValue);
  // ReadInteger's reading of a value's text.
  static int IntegerValue(const String& text, int defaultValue);
  bool ReadBool(const String& section, const String& ident, bool defaultValue);
  double ReadFloat(const String& section, const String& ident, double defaultValue);
  void WriteString(const String& section, const String& ident, const String& value);
  void WriteInteger(const String& section, const String& ident, int value);
  void WriteBool(const String& section, const String& ident, bool value);
  void WriteFloat(const String& section, const String& ident, double value);
  void ReadSection(const String& section, TStrings* strings);
  void ReadSections(TStrings* strings);
  bool SectionExists(const String& section);
  bool ValueExists(const String& section, const String& ident);
  void EraseSection(const String& section);
  void DeleteKey(const String& section, const String& ident);
  void UpdateFile();

private:
  String FFileName;
};

class TRegistry : public TObject {
public:
  TRegistry() = default;
  explicit TRegistry(REGSAM access) : FAccess(access) {}
  ~TRegistry() override;
  TRegistry(const TRegistry&) = delete;
  TRegistry& operator=(const TRegistry&) = delete;

  HKEY RootKey() const { return FRootKey; }
  void SetRootKey(HKEY value);
  HKEY CurrentKey() const { return FCurrentKey; }
  const String& CurrentPath() const { return FCurrentPath; }
  // A leading backslash starts from RootKey, otherwise from the open key.
  bool OpenKey(const String& key, bool canCreate);
  bool OpenKeyReadOnly(const String& key);
  void CloseKey();
  bool KeyExists(const String& key);
  bool ValueExists(const String& name);
  // Missing values: ReadString gives "", ReadInteger raises ERegistryException.
  String ReadString(const String& name);
  int ReadInteger(const String& name);
  void WriteString(const String& name, const String& value);
  void WriteInteger(const String& name, int value);
  bool DeleteValue(const String& name);

private:
  bool Open(const String& key, bool canCreate, REGSAM access);
  HKEY FRootKey = HKEY_CURRENT_USER;
  HKEY FCurrentKey = nullptr;
  String FCurrentPath;
  REGSAM FAccess = KEY_ALL_ACCESS;
};
