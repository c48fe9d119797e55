/*
 * Provides VCL-style text conversion and file-name helpers around a String class that stores a
 * std::string and uses 1-based indexes. Integer and floating point input go through ParseInt and
 * ParseFloat; the Try, Def and plain variants differ only in reporting failure as false, a default
 * value or an EConvertError. Floating point text uses the global DecimalSeparator, read from the
 * user locale at startup, in both parsing and formatting. Format prints into a String, and the
 * remaining functions are thin wrappers over Win32 file and directory calls.
 */
#include "vcl/sysutils.h"

#include <windows.h>

#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

char LocaleDecimalSeparator() {
  char buf[8] = {};
  // Only the first character of the locale's separator is used; '.' is the fallback when the call
  // fails or returns nothing.
  if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buf, sizeof buf) > 0 && buf[0]) return buf[0];
  return '.';
}

// Control characters and the space count as blanks; the unsigned cast keeps bytes above 127 from
// counting as blanks.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

String ConvertError(const char* fmt, const String& text) { return Format(fmt, text.c_str()); }

// Integer text as the VCL reads it: leading blanks, a sign, decimal digits or "$"/"0x" hex;
// nothing may follow, and the value must fit 32 bits.
bool ParseInt(const String& text, int& value) {
  const char* p = text.c_str();
  while (*p == ' ' || *p == '\t') ++p;
  bool negative = false;
  if (*p == '-' || *p == '+') negative = *p++ == '-';
  int base = 10;
  if (*p == '$') {
    base = 16;
    ++p;
  } else if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
    base = 16;
    p += 2;
  }
  // Empty text, or a sign or hex prefix with no digits after it, fails.
  if (!*p) return false;
  unsigned long long acc = 0;
  for (; *p; ++p) {
    int d;
    char c = *p;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return false;
    acc = acc * base + d;
    // Checked after each digit, so the accumulator never overflows and both bases are limited to
    // 32 unsigned bits.
    if (acc > 0xFFFFFFFFull) return false;
  }
  if (base == 10) {
    // Decimal text must fit a signed int: "-2147483648" passes, "2147483648" fails.
    if (acc > (negative ? 0x80000000ull : 0x7FFFFFFFull)) return false;
    value = negative ? static_cast<int>(-static_cast<long long>(acc)) : static_cast<int>(acc);
  } else {
    // Hex spells the bit pattern: $FFFFFFFF is -1.
    // Negated in unsigned arithmetic: "-$80000000" wraps to itself instead of overflowing.
    uint32_t bits = static_cast<uint32_t>(acc);
    value = static_cast<int>(negative ? 0u - bits : bits);
  }
  return true;
}

// Decimal number with the locale's separator: [blanks][sign]digits[sep digits][E[sign]digits][blanks].
bool ParseFloat(const String& text, double& value) {
  // Unlike ParseInt, this trims blanks on both sides.
  std::string s = text.Trim().str();
  if (s.empty()) return false;
  std::string c;
  size_t i = 0;
  if (s[i] == '+' || s[i] == '-') c += s[i++];
  size_t digits = 0;
  while (i < s.size() && isdigit(static_cast<unsigned char>(s[i]))) c += s[i++], ++digits;
  // Only the locale's separator is accepted as the decimal point; it is rewritten as '.' in the
  // copy handed to strtod.
  if (i < s.size() && s[i] == DecimalSeparator) {
    c += '.';
    ++i;
    while (i < s.size() && isdigit(static_cast<unsigned char>(s[i]))) c += s[i++], ++digits;
  }
  // Digits on either side of the separator count, so "5." and ".5" pass while a lone separator
  // fails.
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    c += 'e';
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) c += s[i++];
    size_t expDigits = 0;
    while (i < s.size() && isdigit(static_cast<unsigned char>(s[i]))) c += s[i++], ++expDigits;
    if (expDigits == 0) return false;
  }
  if (i != s.size()) return false;
  errno = 0;
  value = strtod(c.c_str(), nullptr);
  // Overflow to infinity fails; an underflow that sets ERANGE but yields a small value is
  // accepted.
  return !(errno == ERANGE && std::isinf(value));
}

String WithSeparator(std::string s) {
  for (char& ch : s)
    if (ch == '.') ch = DecimalSeparator;
  return String(std::move(s));
}

}  // namespace

// Read once during static initialization, so later changes to the user locale are not seen.
char DecimalSeparator = LocaleDecimalSeparator();

// A null pointer gives an empty string, and a negative length counts as 0.
String::String(const char* text, int length) : s_(text ? std::string(text, length < 0 ? 0 : length) : std::string()) {}
String::String(int value) : s_(std::to_string(value)) {}
String::String(unsigned value) : s_(std::to_string(value)) {}
String::String(long value) : s_(std::to_string(value)) {}
String::String(unsigned long value) : s_(std::to_string(value)) {}
String::String(long long value) : s_(std::to_string(value)) {}
String::String(unsigned long long value) : s_(std::to_string(value)) {}
String::String(double value) : s_(FloatToStr(value).str()) {}

char& String::operator[](int index) {
  // Indexes run from 1 to Length(); anything else throws ERangeError.
  if (index < 1 || index > Length()) throw ERangeError("Range check error");
  return s_[index - 1];
}

char String::operator[](int index) const {
  if (index < 1 || index > Length()) throw ERangeError("Range check error");
  return s_[index - 1];
}

String String::SubString(int index, int count) const {
  if (index < 1) index = 1;
  // An index below 1 is moved to 1, so SubString(0, 3) gives the first three characters; a count
  // past the end stops at the end.
  if (count <= 0 || index > Length()) return String();
  return String(s_.substr(index - 1, count));
}

int String::Pos(const String& sub) const {
  // An empty pattern gives 0, the same as not found.
  if (sub.IsEmpty()) return 0;
  size_t at = s_.find(sub.s_);
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

String& String::Delete(int index, int count) {
  // Out-of-range arguments leave the text unchanged; a count past the end erases to the end.
  if (index >= 1 && index <= Length() && count > 0) s_.erase(index - 1, count);
  return *this;
}

String& String::Insert(const String& text, int index) {
  // The index is clamped so the text always goes in at the start, in the middle or at the end.
  if (index < 1) index = 1;
  if (index > Length() + 1) index = Length() + 1;
  s_.insert(index - 1, text.s_);
  return *this;
}

String String::Trim() const { return TrimLeft().TrimRight(); }

String String::TrimLeft() const {
  size_t i = 0;
  while (i < s_.size() && IsBlank(s_[i])) ++i;
  return String(s_.substr(i));
}

String String::TrimRight() const {
  size_t n = s_.size();
  while (n > 0 && IsBlank(s_[n - 1])) --n;
  return String(s_.substr(0, n));
}

String String::UpperCase() const {
  std::string r = s_;
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return String(std::move(r));
}

String String::LowerCase() const {
  std::string r = s_;
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return String(std::move(r));
}

int String::ToInt() const { return StrToInt(*this); }
int String::ToIntDef(int defaultValue) const { return StrToIntDef(*this, defaultValue); }
double String::ToDouble() const { return StrToFloat(*this); }

String IntToStr(int value) { return String(value); }
String IntToStr(long long value) { return String(value); }

String IntToHex(int value, int digits) {
  if (digits < 1) digits = 1;
  if (digits > 32) digits = 32;
  // The digit count is a minimum width, and the value prints as unsigned: -1 with 2 digits gives
  // "FFFFFFFF".
  return Format("%0*X", digits, static_cast<unsigned>(value));
}

bool TryStrToInt(const String& text, int& value) { return ParseInt(text, value); }

int StrToInt(const String& text) {
  int v;
  if (!ParseInt(text, v)) throw EConvertError(ConvertError("'%s' is not a valid integer value", text));
  return v;
}

int StrToIntDef(const String& text, int defaultValue) {
  int v;
  return ParseInt(text, v) ? v : defaultValue;
}

bool TryStrToFloat(const String& text, double& value) { return ParseFloat(text, value); }

double StrToFloat(const String& text) {
  double v;
  if (!ParseFloat(text, v)) throw EConvertError(ConvertError("'%s' is not a valid floating point value", text));
  return v;
}

double StrToFloatDef(const String& text, double defaultValue) {
  double v;
  return ParseFloat(text, v) ? v : defaultValue;
}

String FloatToStr(double value) { return FloatToStrF(value, ffGeneral, 15, 0); }

String FloatToStrF(double value, TFloatFormat format, int precision, int digits) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (precision < 1) precision = 1;
  if (precision > 18) precision = 18;
  if (digits < 0) digits = 0;
  if (digits > 18) digits = 18;
  char buf[512];
  // Fixed notation gives way to the general form when the integer part needs more digits than the precision.
  bool tooLarge = value != 0 && std::floor(std::log10(std::fabs(value))) + 1 > precision;
  // No thousands grouping: nothing here shows numbers that large.
  if ((format == ffFixed || format == ffNumber || format == ffCurrency) && !tooLarge) {
    snprintf(buf, sizeof buf, "%.*f", digits, value);
    std::string s = buf;
    return WithSeparator(s);
  }
  if (format == ffExponent) {
    snprintf(buf, sizeof buf, "%.*E", precision - 1, value);
  } else {
    snprintf(buf, sizeof buf, "%.*G", precision, value);
  }
  // The VCL writes exponents as E+007 / E-5 in the two forms; keep C's form but without padding zeros.
  std::string s = buf;
  size_t e = s.find('E');
  // "1.5E+20" becomes "1.5E20" and "1E-05" becomes "1E-5"; the exponent form keeps C's spelling.
  if (e != std::string::npos && format == ffGeneral) {
    std::string mant = s.substr(0, e), exp = s.substr(e + 1);
    char sign = exp[0];
    exp = exp.substr(1);
    while (exp.size() > 1 && exp[0] == '0') exp.erase(0, 1);
    s = mant + "E" + (sign == '-' ? "-" : "") + exp;
  }
  return WithSeparator(s);
}

int32_t TruncToInt32(double value) {
  // Both bounds exact in double: everything in (-2^31 - 1, 2^31) truncates into range.
  if (!(value > -2147483649.0 && value < 2147483648.0)) return INT32_MIN;
  return static_cast<int32_t>(value);
}

String Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  // The first call, on a copy of the list, only measures, since each vsnprintf consumes its
  // va_list; a result of 0 or an error leaves the output empty.
  int n = vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string out;
  if (n > 0) {
    std::vector<char> buf(static_cast<size_t>(n) + 1);
    vsnprintf(buf.data(), buf.size(), format, args);
    out.assign(buf.data(), static_cast<size_t>(n));
  }
  va_end(args);
  return String(std::move(out));
}

String Trim(const String& text) { return text.Trim(); }
String TrimLeft(const String& text) { return text.TrimLeft(); }
String TrimRight(const String& text) { return text.TrimRight(); }
String UpperCase(const String& text) { return text.UpperCase(); }
String LowerCase(const String& text) { return text.LowerCase(); }
// Compares ignoring ASCII case only.
bool SameText(const String& a, const String& b) { return a.UpperCase() == b.UpperCase(); }

namespace {
int LastDelimiter(const String& fileName, const char* delims) {
  // Scans from the end and returns the 1-based position of the last delimiter, or 0 when none is
  // present.
  for (int i = fileName.Length(); i >= 1; --i)
    for (const char* d = delims; *d; ++d)
      if (fileName[i] == *d) return i;
  return 0;
}
}  // namespace

// Keeps the trailing delimiter: "C:\dir\a.txt" gives "C:\dir\".
String ExtractFilePath(const String& fileName) { return fileName.SubString(1, LastDelimiter(fileName, "\\:/")); }

String ExtractFileName(const String& fileName) {
  return fileName.SubString(LastDelimiter(fileName, "\\:/") + 1, fileName.Length());
}

String ExtractFileExt(const String& fileName) {
  // The dot must come after the last path delimiter: "a.txt" gives ".txt", while "dir.x\file"
  // finds the backslash first and gives an empty string.
  int i = LastDelimiter(fileName, ".\\:/");
  if (i > 0 && fileName[i] == '.') return fileName.SubString(i, fileName.Length());
  return String();
}

bool FileExists(const String& fileName) {
  DWORD a = GetFileAttributesA(fileName.c_str());
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool DirectoryExists(const String& dirName) {
  DWORD a = GetFileAttributesA(dirName.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

String GetCurrentDir() {
  char buf[MAX_PATH + 1];
  DWORD n = GetCurrentDirectoryA(sizeof buf, buf);
  // A result of 0 means failure, and one at least the buffer size means the path did not fit; both
  // give an empty string.
  return n > 0 && n < sizeof buf ? String(buf) : String();
}

bool SetCurrentDir(const String& dir) { return SetCurrentDirectoryA(dir.c_str()) != 0; }

String ParamStr0() {
  char buf[MAX_PATH + 1];
  DWORD n = GetModuleFileNameA(nullptr, buf, sizeof buf);
  // A result equal to the buffer size means the path was cut off, and it becomes an empty string.
  return String(buf, static_cast<int>(n < sizeof buf ? n : 0));
}
