/*
 * Reads and writes ini files through the Windows private profile functions and registry values
 * through the registry API. TIniFile keeps only a file name, so each call goes straight to the
 * system. TRegistry keeps one open key and its path under FRootKey; Open replaces that key, and
 * the value calls work on it.
 */
#include "vcl/inifiles.h"

#include <vector>

namespace {

// The profile functions' own limit as the VCL uses it: 2047 characters of text.
const DWORD kReadBuffer = 2048;

// Throws EIniFileException naming the file.
void WriteFailed(const String& fileName) {
  throw EIniFileException(Format("Unable to write to %s", fileName.c_str()));
}

// Double-zero-terminated list, as GetPrivateProfileSection/SectionNames return them.
void ReadList(const char* section, const String& fileName, TStrings* strings) {
  // A list longer than this buffer is cut off.
  std::vector<char> buf(16384);
  // Passing a section with no key name returns all key names in that section.
  DWORD n = section ? GetPrivateProfileStringA(section, nullptr, nullptr, buf.data(), buf.size(), fileName.c_str())
                    : GetPrivateProfileSectionNamesA(buf.data(), buf.size(), fileName.c_str());
  strings->BeginUpdate();
  strings->Clear();
  // Each item ends at a zero, and an empty item marks the end. For "a\0bb\0\0", "a" is read and i
  // becomes 2, then "bb" and i becomes 5, where buf[5] is zero and the loop stops.
  for (DWORD i = 0; i < n && buf[i];) {
    String item(&buf[i]);
    strings->Add(item);
    i += item.Length() + 1;
  }
  strings->EndUpdate();
}

}  // namespace

String TIniFile::ReadString(const String& section, const String& ident, const String& defaultValue) {
  char buf[kReadBuffer];
  // A missing key yields defaultValue; longer text is cut to the buffer.
  GetPrivateProfileStringA(section.c_str(), ident.c_str(), defaultValue.c_str(), buf, kReadBuffer, FFileName.c_str());
  return String(buf);
}

int TIniFile::ReadInteger(const String& section, const String& ident, int defaultValue) {
  // A missing key reads as an empty string, which StrToIntDef turns into defaultValue.
  return IntegerValue(ReadString(section, ident, ""), defaultValue);
}

int TIniFile::IntegerValue(const String& value, int defaultValue) {
  String text = value;
  // "0x" counts only with at least one digit after it.
  if (text.Length() > 2 && text[1] == '0' && (text[2] == 'x' || text[2] == 'X'))
    text = "$" + text.SubString(3, text.Length());
  return StrToIntDef(text, defaultValue);
}

bool TIniFile::ReadBool(const String& section, const String& ident, bool defaultValue) {
  // Any nonzero integer reads as true; text that is not a number yields the default.
  return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

double TIniFile::ReadFloat(const String& section, const String& ident, double defaultValue) {
  String text = ReadString(section, ident, "");
  // An empty or missing value gives the default without a parse.
  if (text.IsEmpty()) return defaultValue;
  return StrToFloatDef(text, defaultValue);
}

void TIniFile::WriteString(const String& section, const String& ident, const String& value) {
  if (!WritePrivateProfileStringA(section.c_str(), ident.c_str(), value.c_str(), FFileName.c_str()))
    WriteFailed(FFileName);
}

void TIniFile::WriteInteger(const String& section, const String& ident, int value) {
  WriteString(section, ident, IntToStr(value));
}

void TIniFile::WriteBool(const String& section, const String& ident, bool value) {
  // Booleans are stored as "1" and "0", which ReadBool reads back through ReadInteger.
  WriteString(section, ident, value ? "1" : "0");
}

void TIniFile::WriteFloat(const String& section, const String& ident, double value) {
  WriteString(section, ident, FloatToStr(value));
}

void TIniFile::ReadSection(const String& section, TStrings* strings) { ReadList(section.c_str(), FFileName, strings); }
void TIniFile::ReadSections(TStrings* strings) { ReadList(nullptr, FFileName, strings); }

bool TIniFile::SectionExists(const String& section) {
  TStrings keys;
  ReadSection(section, &keys);
  // A section with no keys counts as missing.
  return keys.Count() > 0;
}

bool TIniFile::ValueExists(const String& section, const String& ident) {
  TStrings keys;
  ReadSection(section, &keys);
  return keys.IndexOf(ident) >= 0;
}

void TIniFile::EraseSection(const String& section) {
  // A null key name removes the whole section.
  if (!WritePrivateProfileStringA(section.c_str(), nullptr, nullptr, FFileName.c_str())) WriteFailed(FFileName);
}

void TIniFile::DeleteKey(const String& section, const String& ident) {
  // Unlike EraseSection, a failure here is ignored.
  WritePrivateProfileStringA(section.c_str(), ident.c_str(), nullptr, FFileName.c_str());
}

// All-null arguments ask the system to write out its cached profile data for the file.
void TIniFile::UpdateFile() { WritePrivateProfileStringA(nullptr, nullptr, nullptr, FFileName.c_str()); }

// ---- TRegistry

TRegistry::~TRegistry() { CloseKey(); }

void TRegistry::SetRootKey(HKEY value) {
  // The open key belongs to the old root, so it is closed.
  if (value == FRootKey) return;
  CloseKey();
  FRootKey = value;
}

void TRegistry::CloseKey() {
  if (FCurrentKey) RegCloseKey(FCurrentKey);
  FCurrentKey = nullptr;
  FCurrentPath = "";
}

bool TRegistry::Open(const String& key, bool canCreate, REGSAM access) {
  // A leading backslash makes the path absolute from FRootKey; otherwise it is relative to the
  // open key, if any. With "Software" open, Open("App") gives the path "Software\App" and
  // Open("\Other") gives "Other". An empty key opens the base key itself.
  bool relative = key.IsEmpty() || key[1] != '\\';
  String path = relative ? key : key.SubString(2, key.Length());
  HKEY base = relative && FCurrentKey ? FCurrentKey : FRootKey;
  HKEY opened = nullptr;
  LONG r = canCreate ? RegCreateKeyExA(base, path.c_str(), 0, nullptr, 0, access, nullptr, &opened, nullptr)
                     : RegOpenKeyExA(base, path.c_str(), 0, access, &opened);
  // On failure the current key stays open and unchanged.
  if (r != ERROR_SUCCESS) return false;
  String full = relative && FCurrentKey ? FCurrentPath + "\\" + path : path;
  // The old key is closed only after the new one opened, because it may have been the base.
  CloseKey();
  FCurrentKey = opened;
  FCurrentPath = full;
  return true;
}

bool TRegistry::OpenKey(const String& key, bool canCreate) { return Open(key, canCreate, FAccess); }
bool TRegistry::OpenKeyReadOnly(const String& key) { return Open(key, false, KEY_READ); }

bool TRegistry::KeyExists(const String& key) {
  // Follows the same path rules as Open, but only probes read-only and closes the key again.
  bool relative = key.IsEmpty() || key[1] != '\\';
  HKEY base = relative && FCurrentKey ? FCurrentKey : FRootKey;
  HKEY k;
  if (RegOpenKeyExA(base, (relative ? key : key.SubString(2, key.Length())).c_str(), 0, KEY_READ, &k) != ERROR_SUCCESS)
    return false;
  RegCloseKey(k);
  return true;
}

bool TRegistry::ValueExists(const String& name) {
  return FCurrentKey && RegQueryValueExA(FCurrentKey, name.c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

String TRegistry::ReadString(const String& name) {
  DWORD type = 0, size = 0;
  // No open key or a missing value gives an empty string; a value of another type throws.
  if (!FCurrentKey || RegQueryValueExA(FCurrentKey, name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
    return String();
  if (type != REG_SZ && type != REG_EXPAND_SZ)
    throw ERegistryException(Format("Invalid data type for '%s'", name.c_str()));
  // One extra zero byte keeps the text terminated even if the stored data lacks its terminator.
  std::vector<char> buf(size + 1, '\0');
  RegQueryValueExA(FCurrentKey, name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(buf.data()), &size);
  return String(buf.data());
}

int TRegistry::ReadInteger(const String& name) {
  DWORD type = 0, value = 0, size = sizeof value;
  // Unlike ReadString, a missing value throws.
  if (!FCurrentKey ||
      RegQueryValueExA(FCurrentKey, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS)
    throw ERegistryException(Format("Failed to get data for '%s'", name.c_str()));
  if (type != REG_DWORD) throw ERegistryException(Format("Invalid data type for '%s'", name.c_str()));
  return static_cast<int>(value);
}

void TRegistry::WriteString(const String& name, const String& value) {
  // The length includes the terminating zero, as REG_SZ data needs it.
  if (!FCurrentKey || RegSetValueExA(FCurrentKey, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                     value.Length() + 1) != ERROR_SUCCESS)
    throw ERegistryException(Format("Failed to set data for '%s'", name.c_str()));
}

void TRegistry::WriteInteger(const String& name, int value) {
  DWORD v = static_cast<DWORD>(value);
  if (!FCurrentKey ||
      RegSetValueExA(FCurrentKey, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), sizeof v) != ERROR_SUCCESS)
    throw ERegistryException(Format("Failed to set data for '%s'", name.c_str()));
}

bool TRegistry::DeleteValue(const String& name) {
  // False when no key is open or the value could not be deleted.
  return FCurrentKey && RegDeleteValueA(FCurrentKey, name.c_str()) == ERROR_SUCCESS;
}
