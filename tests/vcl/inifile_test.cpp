// Settings-file reading rules over the Windows profile functions.
#include <gtest/gtest.h>

#include <fstream>

#include <vcl/vcl.h>

namespace {

// Joins the temp folder from GetTempPathA, which ends in a backslash, with the bare file name.
String TempFile(const char* name) {
  char path[MAX_PATH];
  GetTempPathA(MAX_PATH, path);
  return String(path) + name;
}

class IniFileTest : public ::testing::Test {
protected:
  // Rewrites the same file before each test, in binary mode so the \r\n endings stay as written.
  // Long holds 3000 characters, for the 2047 cut, and [Empty] is a section with no keys.
  void SetUp() override {
    std::string longText(3000, 'x');
    std::ofstream f(file_.c_str(), std::ios::binary | std::ios::trunc);
    f << "[S]\r\n"
         "Dec=42\r\n"
         "Neg=-7\r\n"
         "Hex=0x0E\r\n"
         "HexUpper=0X1f\r\n"
         "HexBare=0x\r\n"
         "Padded=  35\r\n"
         "Blank=\r\n"
         "Word=off\r\n"
         "Two=2\r\n"
         "Float=1.5\r\n"
         "Comma=1,5\r\n"
         "Long=" << longText << "\r\n"
         "[Empty]\r\n";
  }
  // Removes the file so no test leaves it behind.
  void TearDown() override { DeleteFileA(file_.c_str()); }
  String file_ = TempFile("vcl_ini_test.ini");
};

struct IntRead {
  const char* section;
  const char* key;
  int expected;  // with the default 99
};

TEST_F(IniFileTest, ReadIntegerRules) {
  // Hex and 0X prefixes are read (0x0E gives 14, 0X1f gives 31), and leading blanks before a
  // number are accepted. A bare prefix, a blank value, a word, a decimal point, a missing key or a
  // missing section all give the default. Section and key names match without regard to case.
  const IntRead cases[] = {
      {"S", "Dec", 42},      {"S", "Neg", -7},     {"S", "Hex", 14},       {"S", "HexUpper", 31},
      {"S", "HexBare", 99},  {"S", "Padded", 35},  {"S", "Blank", 99},     {"S", "Word", 99},
      {"S", "Float", 99},    {"S", "Missing", 99}, {"Nope", "Dec", 99},    {"s", "dec", 42},
  };
  TIniFile ini(file_);
  // The section and key are streamed into the failure message so a failing row can be identified.
  for (const IntRead& c : cases) EXPECT_EQ(c.expected, ini.ReadInteger(c.section, c.key, 99)) << c.section << "." << c.key;
  // A file that does not exist reads as defaults without raising.
  TIniFile missing(TempFile("vcl_no_such.ini"));
  EXPECT_EQ(99, missing.ReadInteger("S", "Dec", 99));
}

// Any non-zero integer is true. A value that is not an integer, such as "off", gives back the
// default and is not read as false.
TEST_F(IniFileTest, ReadBoolIsIntegerNotZero) {
  TIniFile ini(file_);
  EXPECT_TRUE(ini.ReadBool("S", "Two", false));
  EXPECT_FALSE(ini.ReadBool("S", "Blank", false));
  EXPECT_TRUE(ini.ReadBool("S", "Word", true));
  EXPECT_TRUE(ini.ReadBool("S", "Missing", true));
}

// A key that is present but empty returns "" instead of the default. The leading blanks of Padded
// are dropped, and the 3000-character value comes back as 2047 characters.
TEST_F(IniFileTest, ReadStringKeepsEmptyValuesAndCutsAt2047) {
  TIniFile ini(file_);
  EXPECT_EQ(String(""), ini.ReadString("S", "Blank", "dflt"));
  EXPECT_EQ(String("dflt"), ini.ReadString("S", "Missing", "dflt"));
  EXPECT_EQ(String("35"), ini.ReadString("S", "Padded", ""));
  EXPECT_EQ(2047, ini.ReadString("S", "Long", "").Length());
}

// ReadFloat and WriteFloat both follow DecimalSeparator at the moment of the call, so "1.5" reads
// only under '.' and "1,5" only under ','. The old separator is put back at the end.
TEST_F(IniFileTest, ReadFloatUsesTheLocaleSeparator) {
  char old = DecimalSeparator;
  TIniFile ini(file_);
  DecimalSeparator = '.';
  EXPECT_DOUBLE_EQ(1.5, ini.ReadFloat("S", "Float", 9.99));
  EXPECT_DOUBLE_EQ(9.99, ini.ReadFloat("S", "Comma", 9.99));
  EXPECT_DOUBLE_EQ(9.99, ini.ReadFloat("S", "Blank", 9.99));
  DecimalSeparator = ',';
  EXPECT_DOUBLE_EQ(1.5, ini.ReadFloat("S", "Comma", 9.99));
  EXPECT_DOUBLE_EQ(9.99, ini.ReadFloat("S", "Float", 9.99));
  ini.WriteFloat("S", "Written", 2.25);
  EXPECT_EQ(String("2,25"), ini.ReadString("S", "Written", ""));
  DecimalSeparator = old;
}

// A second TIniFile opened on the same file sees the writes at once, and "  7" reads as 7. A
// section with no keys counts as absent. Erasing one section leaves the others unchanged.
TEST_F(IniFileTest, WritesReachTheFileAtOnceAndSectionsCanGo) {
  TIniFile ini(file_);
  ini.WriteInteger("New", "A", 5);
  ini.WriteString("New", "B", "  7");
  EXPECT_EQ(5, TIniFile(file_).ReadInteger("New", "A", 0));
  EXPECT_EQ(7, TIniFile(file_).ReadInteger("New", "B", 0));
  EXPECT_TRUE(ini.SectionExists("New"));
  EXPECT_FALSE(ini.SectionExists("Empty"));
  EXPECT_TRUE(ini.ValueExists("New", "A"));
  EXPECT_FALSE(ini.ValueExists("New", "C"));
  ini.DeleteKey("New", "A");
  EXPECT_FALSE(ini.ValueExists("New", "A"));
  ini.EraseSection("New");
  EXPECT_FALSE(ini.SectionExists("New"));
  EXPECT_EQ(42, ini.ReadInteger("S", "Dec", 0));
}

// Constructing on a path that cannot exist does not raise; the first write does, with the path in
// the message.
TEST(IniFileWriteTest, AFailedWriteRaisesUnableToWrite) {
  String name = "Z:\\no_such_folder_vcl\\sub\\Velmora.ini";
  TIniFile ini(name);
  try {
    ini.WriteInteger("S", "K", 1);
    FAIL() << "the write did not fail";
  } catch (EIniFileException& e) {
    EXPECT_EQ("Unable to write to " + name, e.Message);
  }
}

// OpenKey with true creates the key. A missing value reads as "" through ReadString but raises
// through ReadInteger. OpenKeyReadOnly returns false for an absent key.
TEST(RegistryTest, OpensReadsWritesAndDeletesValues) {
  TRegistry reg;
  reg.SetRootKey(HKEY_CURRENT_USER);
  ASSERT_TRUE(reg.OpenKey("\\Software\\VelmoraVclTest", true));
  reg.WriteString("Name", "Velmora");
  EXPECT_TRUE(reg.ValueExists("Name"));
  EXPECT_EQ(String("Velmora"), reg.ReadString("Name"));
  EXPECT_EQ(String(""), reg.ReadString("Missing"));
  EXPECT_THROW(reg.ReadInteger("Missing"), ERegistryException);
  EXPECT_TRUE(reg.DeleteValue("Name"));
  EXPECT_FALSE(reg.ValueExists("Name"));
  reg.CloseKey();
  EXPECT_FALSE(reg.OpenKeyReadOnly("\\Software\\NoSuchVelmoraKey"));
  // The raw call takes the subkey without the leading backslash that OpenKey is given.
  RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\VelmoraVclTest");
}

}  // namespace
