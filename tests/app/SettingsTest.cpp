// The settings file's storage styles, the number texts, the temperature conversion and the
// wrap-around arithmetic used on values from the file.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <fstream>
#include <limits>

#include "SettingsFile.h"
#include "SharedRecords.h"
#include "support/FileAge.h"

namespace {

// Builds a path in the user's temp folder; GetTempPathA returns that folder with its trailing
// backslash, so the name is appended as it is.
String TempFile(const char* name) {
  char path[MAX_PATH];
  GetTempPathA(MAX_PATH, path);
  return String(path) + name;
}

// Each test starts and ends with no file at IniPath. TearDown also puts back the global
// DecimalSeparator, because several tests switch it.
class SettingsTest : public ::testing::Test {
protected:
  void SetUp() override {
    // IniPath is the global that the settings code works on, so every TSettingsFile built here
    // without a path reads and writes this temp file.
    IniPath = TempFile("velmora_settings_test.ini");
    DeleteFileA(IniPath.c_str());
  }
  void TearDown() override {
    DeleteFileA(IniPath.c_str());
    DecimalSeparator = savedSeparator_;
  }
  // Binary mode keeps the \r\n line ends exactly as given, and trunc drops whatever an earlier
  // case left.
  void WriteFile(const char* text) {
    std::ofstream f(IniPath.c_str(), std::ios::binary | std::ios::trunc);
    f << text;
  }
  // This member is initialised when the fixture is built, before SetUp runs and before any test
  // body changes the separator, so it holds the value to put back.
  char savedSeparator_ = DecimalSeparator;
};

// Picks which reader Read calls for a case.
enum class Style { Int, On, Switch, Float, Text };

struct ReadCase {
  const char* what;
  const char* line;  // the key's line in section [S], or nullptr for no such key
  Style style;
  const char* defaultValue;
  const char* literal;  // Switch only
  const char* expected;
};

// Turns each reader's result into text so one expected string covers every style. On gives on/off
// and Switch gives yes/no. %g keeps six significant digits, so 3.4028234e38 shows as 3.40282e+38.
// Text is bracketed so that emptiness and kept or trimmed blanks are visible. The default comes
// from the case's text through atoi or atof.
String Read(TSettingsFile& ini, const ReadCase& c) {
  switch (c.style) {
    case Style::Int: return IntToStr(ini.Int("S", "K", atoi(c.defaultValue)));
    case Style::On: return ini.On("S", "K", atoi(c.defaultValue)) ? "on" : "off";
    case Style::Switch: return ini.Switch("S", "K", c.defaultValue, c.literal) ? "yes" : "no";
    case Style::Float: return Format("%g", ini.Float("S", "K", static_cast<float>(atof(c.defaultValue))));
    case Style::Text: return "[" + ini.Text("S", "K", c.defaultValue) + "]";
  }
  // Only reached for a value outside the five styles; it gives the function a result on every
  // path.
  return "";
}

// Each row is read three ways: straight from the file, from a batch's first look, and from that
// batch's memory. All three must agree.
TEST_F(SettingsTest, ReadingRules) {
  const ReadCase cases[] = {
      {"decimal", "K=42", Style::Int, "3", nullptr, "42"},
      {"hexadecimal", "K=0x0E", Style::Int, "3", nullptr, "14"},
      {"bare 0x", "K=0x", Style::Int, "3", nullptr, "3"},
      {"label text with leading blanks", "K=  60", Style::Int, "3", nullptr, "60"},
      {"blank value", "K=", Style::Int, "3", nullptr, "3"},
      {"unreadable text", "K=12abc", Style::Int, "3", nullptr, "3"},
      {"beyond 32 bits", "K=4294967296", Style::Int, "3", nullptr, "3"},
      {"absent key", nullptr, Style::Int, "-1", nullptr, "-1"},
      {"1 is on", "K=1", Style::On, "0", nullptr, "on"},
      {"2 is off", "K=2", Style::On, "1", nullptr, "off"},
      {"absent switch takes its default", nullptr, Style::On, "1", nullptr, "on"},
      {"text 1", "K=1", Style::Switch, "0", "1", "yes"},
      {"01 is not 1", "K=01", Style::Switch, "0", "1", "no"},
      {"off is not 0", "K=off", Style::Switch, "0", "0", "no"},
      {"absent text switch takes its default", nullptr, Style::Switch, "1", "1", "yes"},
      {"case matters", "K=Yes", Style::Switch, "0", "yes", "no"},
      {"present empty text", "K=", Style::Text, "CPUFAN", nullptr, "[]"},
      {"absent text", nullptr, Style::Text, "CPUFAN", nullptr, "[CPUFAN]"},
      {"text without its surrounding blanks", "K=  SYS FAN  ", Style::Text, "", nullptr, "[SYS FAN]"},
      {"float with a point", "K=3.47", Style::Float, "9.99", nullptr, "3.47"},
      {"float with a comma where a point is the separator", "K=3,47", Style::Float, "9.99", nullptr, "3.47"},
      {"float with two marks", "K=1,003.5", Style::Float, "9.99", nullptr, "9.99"},
      {"blank float", "K=", Style::Float, "2", nullptr, "2"},
      {"float past a float's range", "K=1e300", Style::Float, "9.99", nullptr, "9.99"},
      {"float just past a float's range", "K=1e39", Style::Float, "9.99", nullptr, "9.99"},
      {"float near the bottom of a float's range", "K=-3.4e38", Style::Float, "1", nullptr, "-3.4e+38"},
      {"the largest float", "K=3.4028234e38", Style::Float, "1", nullptr, "3.40282e+38"},
      {"the largest float as printed with nine digits", "K=3.4028235e38", Style::Float, "1", nullptr, "3.40282e+38"},
      {"the largest float as the program writes it", "K=3.40282346638529E38", Style::Float, "1", nullptr, "3.40282e+38"},
      {"the smallest float", "K=-3.4028235e38", Style::Float, "1", nullptr, "-3.40282e+38"},
      {"float that rounds past the largest", "K=3.4028236e38", Style::Float, "1", nullptr, "1"},
      // 3.40282356779733661637539395458142568448e38 lies halfway between the largest float and
      // the first value past it, and rounds past it; one less rounds to the largest float.
      {"float just below halfway past the largest", "K=3.40282356779733661637539395458142568447e38", Style::Float, "1",
       nullptr, "3.40282e+38"},
      {"float halfway past the largest", "K=3.40282356779733661637539395458142568448e38", Style::Float, "1", nullptr,
       "1"},
      {"float written as infinity", "K=inf", Style::Float, "2", nullptr, "2"},
      {"float written as not a number", "K=nan", Style::Float, "2", nullptr, "2"},
  };
  // A fixed point separator makes the comma rows test the other mark rather than the locale's own.
  DecimalSeparator = '.';
  for (const ReadCase& c : cases) {
    // A row without a line writes Other=1 instead, so section [S] exists but K does not. The
    // absent cases therefore test a missing key, not a missing section.
    WriteFile((std::string("[S]\r\n") + (c.line ? c.line : "Other=1") + "\r\n").c_str());
    TSettingsFile ini;
    // No batch is open yet, so this read goes to the file itself.
    EXPECT_EQ(String(c.expected), Read(ini, c)) << c.what;
    // The same from the copy a batch keeps: read once from the file, then from memory.
    ASSERT_TRUE(AgeFile(IniPath.c_str(), 60));
    // The batch lasts to the end of this iteration, so both reads below fall inside it. It has
    // ended before the next row rewrites the file. ini was built before the batch, and it is still
    // expected to read through the batch's copy.
    SettingsBatch batch;
    EXPECT_EQ(String(c.expected), Read(ini, c)) << c.what << ", kept";
    EXPECT_EQ(String(c.expected), Read(ini, c)) << c.what << ", from memory";
  }
}

// With no file at all, each reader returns the default it was given.
TEST_F(SettingsTest, MissingFileGivesEveryDefault) {
  TSettingsFile ini;
  EXPECT_EQ(3, ini.Int("Interface", "IF", 3));
  EXPECT_TRUE(ini.On("Fan_Enable", "Fan1", 1));
  EXPECT_TRUE(ini.Switch("Form_Layout", "FanDisplayMode", "1", "1"));
  EXPECT_FLOAT_EQ(9.99f, ini.Float("Voltage_Limit", "VCC3_Max", 9.99f));
  EXPECT_EQ(String("CPU"), ini.Text("Temperature", "Temperature1Name", "CPU"));
  // Reading alone must not create the file.
  EXPECT_FALSE(FileExists(IniPath));
}

// A file moved between machines, or the shipped one, keeps its limits under either locale.
TEST_F(SettingsTest, FloatsReadBackWhicheverMarkWroteThemUnderEitherLocale) {
  // Word holds a blank between the digits and no mark, so it must fall back to 9.99 under both
  // separators.
  WriteFile("[S]\r\nComma=3,47\r\nPoint=3.47\r\nNegative=-0,5\r\nWord=3 47\r\n");
  // A fresh TSettingsFile is built for each separator, so no value read under the other one
  // carries over.
  for (char separator : {'.', ','}) {
    SCOPED_TRACE(separator);
    DecimalSeparator = separator;
    TSettingsFile ini;
    EXPECT_FLOAT_EQ(3.47f, ini.Float("S", "Comma", 9.99f));
    EXPECT_FLOAT_EQ(3.47f, ini.Float("S", "Point", 9.99f));
    EXPECT_FLOAT_EQ(-0.5f, ini.Float("S", "Negative", 9.99f));
    EXPECT_FLOAT_EQ(9.99f, ini.Float("S", "Word", 9.99f));
  }
}

// The program's own text for the largest floats reads back as the same floats.
TEST_F(SettingsTest, TheLargestFloatsReadBackFromTheProgramsOwnText) {
  // Each float is written as FloatToStr's own text and read back with exact equality. A text that
  // rounded past the largest float would give the default 1.0f instead, as the ReadingRules rows
  // show.
  for (char separator : {'.', ','})
    for (float v : {FLT_MAX, -FLT_MAX}) {
      SCOPED_TRACE(testing::Message() << separator << " " << v);
      DecimalSeparator = separator;
      TSettingsFile ini;
      ini.WriteText("S", "K", FloatToStr(v));
      EXPECT_EQ(v, ini.Float("S", "K", 1.0f));
    }
}

// What a limit editor stores is the shown text; it must read back as the value it showed.
TEST_F(SettingsTest, ShownFractionsUseTheLocaleSeparatorAndReadBack) {
  // code selects FormatNumber's form: 1 gives two decimals and 5 gives one. For example, 12.34
  // with code 5 under a comma separator shows as "12,3".
  const struct {
    char separator;
    int code;
    double value;
    const char* text;
  } cases[] = {
      {',', 1, 3.47, "3,47"}, {',', 5, 12.34, "12,3"}, {'.', 1, 3.47, "3.47"}, {'.', 5, 12.34, "12.3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    DecimalSeparator = c.separator;
    String shown = FormatNumber(c.code, c.value);
    EXPECT_EQ(String(c.text), shown);
    TSettingsFile ini;
    ini.WriteText("Voltage_Limit", "VCC3_Max", shown);
    // Shown texts are compared, not floats. 3,47 read back as a float is not exactly 3.47, but it
    // formats to the same text.
    EXPECT_EQ(shown, FormatNumber(c.code, ini.Float("Voltage_Limit", "VCC3_Max", 9.99f)));
  }
}

// The writes happen in their own scope, so the writing object is gone before a second object
// reads. The values must therefore live in the file, not in the writer.
TEST_F(SettingsTest, WritesCreateTheFileAndReadBack) {
  {
    TSettingsFile ini;
    ini.WriteInt("Temperature1_Mode", "MaxFanSpeedValue", -1023);
    // FormatNumber(3, 90) pads to a leading blank, and Int must read " 90" as 90, as the
    // label-text rule above says.
    ini.WriteText("Temperature1_Mode", "FanSpeedPercentage2", FormatNumber(3, 90));  // " 90"
    ini.WriteText("Voltage_Limit", "VCC3_Max", "3.47");
  }
  TSettingsFile ini;
  EXPECT_EQ(-1023, ini.Int("Temperature1_Mode", "MaxFanSpeedValue", 0));
  EXPECT_EQ(90, ini.Int("Temperature1_Mode", "FanSpeedPercentage2", 0));
  EXPECT_FLOAT_EQ(3.47f, ini.Float("Voltage_Limit", "VCC3_Max", 9.99f));
}

// Only a change reaches the file. Held open for reading only, the file takes no write: an
// unchanged value raises nothing, a changed one the usual error.
TEST_F(SettingsTest, AKeyIsWrittenOnlyWhenItsValueChanges) {
  // Label is stored as " 90" and Empty is present but empty. These are the states the unchanged
  // writes below must recognise.
  WriteFile("[S]\r\nNumber=7\r\nLabel= 90\r\nEmpty=\r\n");
  // The file is opened for reading with only read sharing. Reads still get in, but any write that
  // reaches the file fails, so a throw shows that a write was attempted.
  HANDLE held = CreateFileA(IniPath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, held);
  TSettingsFile ini;
  EXPECT_NO_THROW(ini.WriteInt("S", "Number", 7));
  EXPECT_NO_THROW(ini.WriteText("S", "Label", " 90"));  // a label's text: its blanks are not kept
  EXPECT_NO_THROW(ini.WriteText("S", "Empty", ""));
  // The fourth argument is the value readers assume for a missing key. Writing 1 where 1 is
  // assumed counts as no change.
  EXPECT_NO_THROW(ini.WriteInt("S", "Absent", 1, 1));  // what its readers take the absent key for
  EXPECT_THROW(ini.WriteInt("S", "Number", 8), EIniFileException);
  // An absent key differs from a present empty one, so writing "" to it is a change.
  EXPECT_THROW(ini.WriteText("S", "Absent", ""), EIniFileException);
  // The assumed value is 1 and the new value 0, so this counts as a change and must be written.
  EXPECT_THROW(ini.WriteInt("S", "Absent", 0, 1), EIniFileException);
  // Without an assumed value, a missing key always differs and is written.
  EXPECT_THROW(ini.WriteInt("S", "Absent", 1), EIniFileException);
  CloseHandle(held);
}

// The folder in this path does not exist, so the write fails. SetUp sets IniPath again before each
// test, so changing it here does not carry over.
TEST_F(SettingsTest, FailedWriteRaisesTheUnableToWriteError) {
  IniPath = TempFile("velmora_no_such_folder\\Velmora.ini");
  TSettingsFile ini;
  try {
    ini.WriteInt("Fan_Enable", "Fan1", 1);
    FAIL() << "no error";
  } catch (const EIniFileException& e) {
    // The message names the exact path that could not be written.
    EXPECT_EQ("Unable to write to " + IniPath, e.Message);
  }
}

// Code 1 rounds to two decimals (9.999 gives "10.00"). Codes 2 and 3 cut toward zero and pad with
// blanks (-1.9 gives "-1", 45.9 gives " 45"). Code 4 pads short numbers to four places and prints
// longer ones whole. 1e12 gives INT_MIN's text, the same result TruncToInt32 gives for
// out-of-range values. Codes 0 and 6 give empty text.
TEST(NumberTextTest, FormatNumber) {
  const struct {
    int code;
    double value;
    const char* text;
  } cases[] = {
      {1, 3.3, "3.30"},    {1, 9.999, "10.00"}, {2, 5, " 5"},        {2, -1.9, "-1"},
      {3, 45.9, " 45"},    {3, -5, " -5"},      {4, 2250, "2250"},   {4, 375, " 375"},
      {4, 99999, "99999"}, {5, 12.345, "12.3"}, {5, 10, "10.0"},     {4, 1e12, "-2147483648"},
      {0, 1, ""},          {6, 1, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(String(c.text), FormatNumber(c.code, c.value)) << c.code << " " << c.value;
}

// Mode 1 turns Celsius into Fahrenheit and mode 2 turns Fahrenheit into Celsius, dividing with a
// cut toward zero. For -1 in mode 1, -9/5 gives -1, then +32 gives 31. For 31 in mode 2, -5/9
// gives 0. Any other mode gives 0.
TEST(NumberTextTest, ConvertTemperature) {
  const struct {
    int value, mode, expected;
  } cases[] = {
      {-1, 1, 31},  {100, 2, 37},  {0, 1, 32},    {37, 1, 98},    {-40, 1, -40}, {-40, 2, -40},
      {31, 2, 0},   {33, 2, 0},    {212, 2, 100}, {60, 0, 0},     {60, 3, 0},
      // Out of range values wrap as 32-bit code would instead of failing.
      {INT_MAX, 1, 429496759},
  };
  for (const auto& c : cases) EXPECT_EQ(c.expected, ConvertTemperature(c.value, c.mode)) << c.value << " " << c.mode;
}

// 0x10000 squared is 2^32, which wraps to 0. Division cuts toward zero (-7/2 is -3). A zero
// divisor gives 0, and INT_MIN/-1 gives INT_MIN instead of failing.
TEST(ArithmeticTest, WrapsAndSurvivesZeroDivisors) {
  EXPECT_EQ(0, Mul32(0x10000, 0x10000));
  EXPECT_EQ(INT_MIN, Add32(INT_MAX, 1));
  EXPECT_EQ(INT_MAX, Sub32(INT_MIN, 1));
  EXPECT_EQ(-3, Div32(-7, 2));
  EXPECT_EQ(0, Div32(3200, 0));
  EXPECT_EQ(INT_MIN, Div32(INT_MIN, -1));
  // 85*3000 is 255000, and /100 gives 2550.
  EXPECT_EQ(2550, MulDiv32(85, 3000, 100));
  EXPECT_EQ(0, MulDiv32(85, 3000, 0));
  // The product wraps before the division, so the result matches Mul32 followed by a division, not
  // the plain INT_MAX.
  EXPECT_EQ(Mul32(INT_MAX, 100) / 100, MulDiv32(INT_MAX, 100, 100));
}

// Casting cuts toward zero. Values beyond the int range, NaN and infinities all give INT_MIN.
TEST(ArithmeticTest, FloatToIntegerCutsTowardZeroOrGivesTheIndefiniteValue) {
  EXPECT_EQ(-2, TruncToInt32(-2.9));
  EXPECT_EQ(250, TruncToInt32(2.5 * 100));
  EXPECT_EQ(INT_MAX, TruncToInt32(2147483647.9));
  EXPECT_EQ(INT_MIN, TruncToInt32(-2147483648.9));
  EXPECT_EQ(INT_MIN, TruncToInt32(3e9));
  EXPECT_EQ(INT_MIN, TruncToInt32(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_EQ(INT_MIN, TruncToInt32(-std::numeric_limits<double>::infinity()));
}

// The program reads some keys' absence as a signal, and some keys have different defaults in
// different readers: a new user's file must leave them to the program.
TEST(ShippedSettingsTest, LeavesOutKeysThatMustStartAbsent) {
  // The title check runs first. A file that could not be found would make every key absent and
  // pass the checks below for nothing.
  TSettingsFile ini(VELMORA_SHIPPED_INI);
  ASSERT_EQ(String("Harlox Velmora"), ini.Text("Company", "Title", ""));
  const std::pair<const char*, const char*> absent[] = {
      {"Special_Function", "UserBiosMode_0x96"}, {"Special_Function", "BiosConfigR"},
      {"Special_Function", "USERConfigR"},       {"Special_Function", "BiosFanMode_0x96"},
      {"Fan_Message", "Fan1"},                   {"Temperature3_Mode", "FanSpeedRPM1"},
      {"Temperature1_Mode", "UserFanSpeed1"},    {"Temperature1_Mode", "BiosFanSpeed1"},
      {"Temperature1_Mode", "BiosTemperatureThr1"}, {"Temperature1_Mode", "MaxFanSpeedValue"},
      {"SaveLoadSlotName", "Slot1"},
  };
  // ValueExists tells a missing key apart from a present empty one, which a Text read with an
  // empty default could not.
  for (const auto& [section, key] : absent) EXPECT_FALSE(ini.ValueExists(section, key)) << section << " " << key;
}

}  // namespace
