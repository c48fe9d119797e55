// String type, exceptions, conversions and file helpers of the class library.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <exception>

// ANSI text (code page 1252) with the AnsiString surface: 1-based indexing, SubString, Pos.
class String {
public:
  // An empty string.
  String() = default;
  // A null pointer gives an empty string, not the undefined behaviour std::string has for null.
  String(const char* text) : s_(text ? text : "") {}
  String(const char* text, int length);
  String(const std::string& text) : s_(text) {}
  String(std::string&& text) : s_(std::move(text)) {}
  String(char c) : s_(1, c) {}
  String(int value);
  String(unsigned value);
  String(long value);
  String(unsigned long value);
  String(long long value);
  String(unsigned long long value);
  String(double value);

  const char* c_str() const { return s_.c_str(); }
  const std::string& str() const { return s_; }
  int Length() const { return static_cast<int>(s_.size()); }
  bool IsEmpty() const { return s_.empty(); }
  // A negative length gives an empty string, and growing pads with '\0' bytes.
  void SetLength(int length) { s_.resize(length < 0 ? 0 : static_cast<size_t>(length)); }

  // 1-based; an index outside 1..Length() raises ERangeError.
  char& operator[](int index);
  char operator[](int index) const;

  String SubString(int index, int count) const;
  int Pos(const String& sub) const;
  String& Delete(int index, int count);
  String& Insert(const String& text, int index);
  String Trim() const;
  String TrimLeft() const;
  String TrimRight() const;
  String UpperCase() const;
  String LowerCase() const;
  int ToInt() const;
  int ToIntDef(int defaultValue) const;
  double ToDouble() const;

  String& operator+=(const String& rhs) { s_ += rhs.s_; return *this; }

  // The comparisons below are byte-wise and case-sensitive. std::string compares chars as
  // unsigned, so bytes above 127 sort after all ASCII; SameText gives a case-insensitive match.
  friend String operator+(const String& a, const String& b) { return String(a.s_ + b.s_); }
  friend bool operator==(const String& a, const String& b) { return a.s_ == b.s_; }
  friend bool operator!=(const String& a, const String& b) { return a.s_ != b.s_; }
  friend bool operator<(const String& a, const String& b) { return a.s_ < b.s_; }
  friend bool operator>(const String& a, const String& b) { return a.s_ > b.s_; }
  friend bool operator<=(const String& a, const String& b) { return a.s_ <= b.s_; }
  friend bool operator>=(const String& a, const String& b) { return a.s_ >= b.s_; }

private:
  // c_str() points into this buffer and stays valid only until the string next changes.
  std::string s_;
};

// AnsiString is the same type under its other name.
typedef String AnsiString;

// A set of enumeration values, as the VCL's Set<> template.
template <class T, int MinEl, int MaxEl>
class Set {
public:
  // << adds a value and >> removes one, and each returns the set so calls chain. A value outside
  // MinEl..MaxEl makes std::bitset throw std::out_of_range, from Contains as well.
  Set& operator<<(T v) { bits_.set(Index(v)); return *this; }
  Set& operator>>(T v) { bits_.reset(Index(v)); return *this; }
  bool Contains(T v) const { return bits_.test(Index(v)); }
  bool Empty() const { return bits_.none(); }
  void Clear() { bits_.reset(); }
  // Union, intersection and difference, in that order.
  Set operator+(const Set& o) const { Set r; r.bits_ = bits_ | o.bits_; return r; }
  Set operator*(const Set& o) const { Set r; r.bits_ = bits_ & o.bits_; return r; }
  Set operator-(const Set& o) const { Set r; r.bits_ = bits_ & ~o.bits_; return r; }
  bool operator==(const Set& o) const { return bits_ == o.bits_; }
  bool operator!=(const Set& o) const { return bits_ != o.bits_; }
  // Bit i stands for value MinEl + i: with MinEl 0, a set holding 1 and 3 gives 10. std::bitset
  // throws std::overflow_error when a set bit lies beyond unsigned long.
  unsigned long ToInt() const { return bits_.to_ulong(); }

private:
  // The bit for a value counts from MinEl: with MinEl 2, value 5 is bit 3.
  static size_t Index(T v) { return static_cast<size_t>(static_cast<int>(v) - MinEl); }
  // One bit for each value from MinEl to MaxEl, both ends included.
  std::bitset<MaxEl - MinEl + 1> bits_;
};

// Exceptions. Message is the text the application's exception display shows.
class Exception : public std::exception {
public:
  explicit Exception(const String& message) : Message(message) {}
  // Returns a pointer into Message, which stays valid only while the exception lives and Message
  // is unchanged.
  const char* what() const noexcept override { return Message.c_str(); }
  String Message;
};

// Each declared exception inherits its base's constructor, so it is built from a message String.
// The chain lets a handler catch a base: EFOpenError and EFCreateError are also EFileStreamError
// and EStreamError.
#define VCL_DECLARE_EXCEPTION(Name, Base) \
  class Name : public Base {              \
  public:                                 \
    using Base::Base;                     \
  }

VCL_DECLARE_EXCEPTION(EConvertError, Exception);
VCL_DECLARE_EXCEPTION(ERangeError, Exception);
VCL_DECLARE_EXCEPTION(EInvalidOperation, Exception);
VCL_DECLARE_EXCEPTION(EInvalidGraphic, Exception);
VCL_DECLARE_EXCEPTION(EOutOfResources, Exception);
VCL_DECLARE_EXCEPTION(EComponentError, Exception);
VCL_DECLARE_EXCEPTION(EStreamError, Exception);
VCL_DECLARE_EXCEPTION(EFileStreamError, EStreamError);
VCL_DECLARE_EXCEPTION(EFOpenError, EFileStreamError);
VCL_DECLARE_EXCEPTION(EFCreateError, EFileStreamError);
VCL_DECLARE_EXCEPTION(EReadError, EStreamError);
VCL_DECLARE_EXCEPTION(EWriteError, EStreamError);
VCL_DECLARE_EXCEPTION(EIniFileException, Exception);
VCL_DECLARE_EXCEPTION(ERegistryException, Exception);
VCL_DECLARE_EXCEPTION(EMCIDeviceError, Exception);
VCL_DECLARE_EXCEPTION(EFormFileError, Exception);

// The user's decimal separator, taken from the locale at start; floats are read and written with it.
extern char DecimalSeparator;

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };
// The same formats under the names the string-conversion unit gives them.
typedef TFloatFormat TStringFloatFormat;
// Each sff name has the same value as its ff counterpart, so sffFixed == ffFixed.
constexpr TStringFloatFormat sffGeneral = ffGeneral, sffExponent = ffExponent, sffFixed = ffFixed,
                             sffNumber = ffNumber, sffCurrency = ffCurrency;

String IntToStr(int value);
String IntToStr(long long value);
String IntToHex(int value, int digits);
int StrToInt(const String& text);
int StrToIntDef(const String& text, int defaultValue);
bool TryStrToInt(const String& text, int& value);
double StrToFloat(const String& text);
bool TryStrToFloat(const String& text, double& value);
double StrToFloatDef(const String& text, double defaultValue);
String FloatToStr(double value);
String FloatToStrF(double value, TFloatFormat format, int precision, int digits);
// A float cut toward zero; NaN and values outside 32 bits give INT_MIN, as the x86 conversion does.
int32_t TruncToInt32(double value);
// The format attribute has GCC check the arguments against the printf-style format string at
// compile time.
String Format(const char* format, ...) __attribute__((format(gnu_printf, 1, 2)));
String Trim(const String& text);
String TrimLeft(const String& text);
String TrimRight(const String& text);
String UpperCase(const String& text);
String LowerCase(const String& text);
// FindComponent and TStrings::IndexOf use this for their case-insensitive matching.
bool SameText(const String& a, const String& b);

String ExtractFilePath(const String& fileName);
String ExtractFileName(const String& fileName);
String ExtractFileExt(const String& fileName);
bool FileExists(const String& fileName);
bool DirectoryExists(const String& dirName);
String GetCurrentDir();
bool SetCurrentDir(const String& dir);
// The program file's full path (argument 0).
String ParamStr0();
