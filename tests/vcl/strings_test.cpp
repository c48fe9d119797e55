// String type and conversions, with the error texts the program shows.
#include <gtest/gtest.h>

#include <vcl/vcl.h>

namespace {

// A 7-character String is indexed 1 to 7, and 0 or 8 raise ERangeError. SubString clamps a count
// past the end ("ra"), treats start 0 like 1 ("Ve") and gives "" past the end. Pos is 1-based, and
// returns 0 both for no match and for an empty pattern.
TEST(StringTest, IsOneBasedWithCopySemanticsOfSubString) {
  String s = "Velmora";
  EXPECT_EQ('V', s[1]);
  EXPECT_EQ('a', s[7]);
  EXPECT_THROW(s[0], ERangeError);
  EXPECT_THROW(s[8], ERangeError);
  EXPECT_EQ(String("lmo"), s.SubString(3, 3));
  EXPECT_EQ(String("ra"), s.SubString(6, 100));
  EXPECT_EQ(String("Ve"), s.SubString(0, 2));
  EXPECT_EQ(String(""), s.SubString(9, 1));
  EXPECT_EQ(3, s.Pos("lm"));
  EXPECT_EQ(0, s.Pos("x"));
  EXPECT_EQ(0, s.Pos(""));
}

// Trim and its one-sided forms drop tabs and line breaks as well as spaces.
TEST(StringTest, TrimsBlanksAndControlCharacters) {
  EXPECT_EQ(String("a b"), String(" \t a b \r\n").Trim());
  EXPECT_EQ(String("a  "), String("  a  ").TrimLeft());
  EXPECT_EQ(String("  a"), String("  a  ").TrimRight());
  EXPECT_EQ(String("ABC1"), String("aBc1").UpperCase());
  EXPECT_EQ(String("abc1"), UpperCase("aBc1").LowerCase());
}

// An int turns into its decimal text, both in the constructor and after +, and a const char* may
// stand on the left of +.
TEST(StringTest, BuildsFromNumbersCharsAndConcatenation) {
  EXPECT_EQ(String("-12"), String(-12));
  EXPECT_EQ(String("x"), String('x'));
  EXPECT_EQ(String("a5"), String("a") + 5);
  String s = "b";
  s += "c";
  EXPECT_EQ(String("abc"), "a" + s);
  // The degree sign stays the single byte 0xB0.
  EXPECT_EQ(1, String("\xB0").Length());
}

struct IntCase {
  const char* text;
  bool ok;
  int value;
};

class StrToIntTest : public ::testing::TestWithParam<IntCase> {};

// Good texts must give the same value through StrToInt and ToInt. Bad ones must raise
// EConvertError with the text quoted in the message, and both Def forms must return -7.
TEST_P(StrToIntTest, ReadsOrRaisesTheVclText) {
  const IntCase& c = GetParam();
  if (c.ok) {
    EXPECT_EQ(c.value, StrToInt(c.text));
    EXPECT_EQ(c.value, String(c.text).ToInt());
  } else {
    try {
      StrToInt(c.text);
      FAIL() << "no error for " << c.text;
    } catch (EConvertError& e) {
      EXPECT_EQ(Format("'%s' is not a valid integer value", c.text), e.Message);
    }
    EXPECT_EQ(-7, StrToIntDef(c.text, -7));
    EXPECT_EQ(-7, String(c.text).ToIntDef(-7));
  }
}

// Blanks are accepted before a number but not after ("42 "). $ and 0x mark hex, and a sign may
// come before either. Hex wraps past the int range, so $FFFFFFFF gives -1, while decimal
// 2147483648 fails. The minimum is written -2147483647 - 1 because the literal 2147483648 is not
// an int.
INSTANTIATE_TEST_SUITE_P(Cases, StrToIntTest,
                         ::testing::Values(IntCase{"42", true, 42}, IntCase{"  42", true, 42}, IntCase{"-17", true, -17},
                                           IntCase{"+5", true, 5}, IntCase{"$FF", true, 255}, IntCase{"0x1A", true, 26},
                                           IntCase{"2147483647", true, 2147483647},
                                           IntCase{"-2147483648", true, -2147483647 - 1},
                                           IntCase{"$FFFFFFFF", true, -1}, IntCase{"-$80000000", true, -2147483647 - 1},
                                           IntCase{"-0x1", true, -1}, IntCase{"2147483648", false, 0},
                                           IntCase{"42 ", false, 0}, IntCase{"", false, 0}, IntCase{"abc", false, 0},
                                           IntCase{"1.5", false, 0}, IntCase{"0x", false, 0}, IntCase{"-", false, 0}));

// Restores the separator in its destructor, so it comes back even when a FAIL or ASSERT leaves the
// test early.
class DecimalSeparatorScope {
public:
  explicit DecimalSeparatorScope(char c) : old_(DecimalSeparator) { DecimalSeparator = c; }
  ~DecimalSeparatorScope() { DecimalSeparator = old_; }

private:
  char old_;
};

// Under ',' the parser takes surrounding blanks and an exponent, so "1,5E3" gives 1500, and it
// rejects "1.5". An empty text gives the Def default.
TEST(FloatTest, UsesTheLocaleSeparatorBothWays) {
  DecimalSeparatorScope comma(',');
  EXPECT_DOUBLE_EQ(1.5, StrToFloat("1,5"));
  EXPECT_DOUBLE_EQ(-2.0, StrToFloat(" -2 "));
  EXPECT_DOUBLE_EQ(1500.0, StrToFloat("1,5E3"));
  EXPECT_EQ(String("3,30"), FloatToStrF(3.3, ffFixed, 7, 2));
  EXPECT_EQ(String("0,25"), FloatToStr(0.25));
  try {
    StrToFloat("1.5");
    FAIL();
  } catch (EConvertError& e) {
    EXPECT_EQ(String("'1.5' is not a valid floating point value"), e.Message);
  }
  EXPECT_DOUBLE_EQ(9.99, StrToFloatDef("", 9.99));
}

// ffFixed rounds to the given digits, so 9.999 with 1 digit becomes "10.0". FloatToStr drops
// trailing zeros ("100") and switches to exponent form for 1e20.
TEST(FloatTest, FormatsLikeTheVcl) {
  DecimalSeparatorScope point('.');
  EXPECT_EQ(String("10.0"), FloatToStrF(9.999, ffFixed, 7, 1));
  EXPECT_EQ(String("-0.5"), FloatToStrF(-0.5, ffFixed, 15, 1));
  EXPECT_EQ(String("3.3"), FloatToStr(3.3));
  EXPECT_EQ(String("100"), FloatToStr(100.0));
  EXPECT_EQ(String("1E20"), FloatToStr(1e20));
}

// IntToHex pads to at least the given digits ("00FF"), and a negative number prints as its full
// 32-bit pattern even when fewer digits are asked for.
TEST(FormatTest, PrintsLikePrintfAndPadsHex) {
  EXPECT_EQ(String(" 12|3.14|ab"), Format("%3d|%.2f|%s", 12, 3.14159, "ab"));
  EXPECT_EQ(String("00FF"), IntToHex(255, 4));
  EXPECT_EQ(String("FFFFFFFF"), IntToHex(-1, 2));
  EXPECT_EQ(String("-5"), IntToStr(-5));
}

// The path keeps its trailing backslash. The extension comes only from the name part, so the dot
// in folder a.b is ignored. ParamStr0 names the running program, so that file must exist.
TEST(FileNameTest, SplitsFolderAndName) {
  EXPECT_EQ(String("C:\\Prog\\BmpRgn\\"), ExtractFilePath("C:\\Prog\\BmpRgn\\x.rgn"));
  EXPECT_EQ(String("x.rgn"), ExtractFileName("C:\\Prog\\BmpRgn\\x.rgn"));
  EXPECT_EQ(String("x.rgn"), ExtractFileName("x.rgn"));
  EXPECT_EQ(String(".rgn"), ExtractFileExt("C:\\a.b\\x.rgn"));
  EXPECT_EQ(String(""), ExtractFileExt("C:\\a.b\\x"));
  EXPECT_FALSE(FileExists("C:\\no\\such\\file.txt"));
  EXPECT_TRUE(FileExists(ParamStr0()));
}

// Each inner scope closes the stream before the file is opened again. After seeking to 2 in 5
// bytes, Read returns the 3 bytes it got, and buf was zeroed so they form a C string. ReadBuffer
// at the end of the file raises, and opening the deleted file raises EFOpenError.
TEST(FileStreamTest, ReadsSeeksAndReportsAMissingFile) {
  char path[MAX_PATH];
  GetTempPathA(MAX_PATH, path);
  String name = String(path) + "vcl_stream_test.bin";
  {
    TFileStream out(name, fmCreate);
    out.WriteBuffer("hello", 5);
  }
  {
    TFileStream in(name, fmOpenRead | fmShareDenyNone);
    EXPECT_EQ(5, in.Size());
    EXPECT_EQ(2, in.Seek(2, soFromBeginning));
    char buf[8] = {};
    EXPECT_EQ(3, in.Read(buf, 8));
    EXPECT_STREQ("llo", buf);
    EXPECT_THROW(in.ReadBuffer(buf, 1), EReadError);
  }
  DeleteFileA(name.c_str());
  try {
    TFileStream missing(name, fmOpenRead);
    FAIL();
  } catch (EFOpenError& e) {
    EXPECT_EQ("Cannot open file " + name, e.Message);
  }
}

}  // namespace
