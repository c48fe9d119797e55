// The CPU name as the main window shows it: cut to 255 characters, split at blanks into at
// most 64 words of at most 127 characters, joined again with single blanks.
#include <gtest/gtest.h>

#include <string>

#include "UMainForm.h"

namespace {

std::string Words(int n, const char* word) {
  std::string text;
  for (int i = 0; i < n; ++i) text += (i ? " " : "") + std::string(word);
  return text;
}

struct NameCase {
  const char* what;
  std::string name;
  int words;
  std::string shown;
};

class CpuNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(CpuNameTest, SplitsAndJoinsWithSingleBlanks) {
  const NameCase& c = GetParam();
  SCOPED_TRACE(c.what);
  char words[64][128];
  int count = -1;
  TMainForm::SplitWords(c.name.c_str(), words, count);
  EXPECT_EQ(c.words, count);
  EXPECT_EQ(c.shown, TMainForm::SingleSpaced(c.name.c_str()).str());
}

INSTANTIATE_TEST_SUITE_P(
    Names, CpuNameTest,
    ::testing::Values(
        NameCase{"plain", "Intel(R) Core(TM) i7 CPU", 4, "Intel(R) Core(TM) i7 CPU"},
        NameCase{"leading, inner and trailing runs", "   Intel(R)    Xeon(R)  CPU   ", 3, "Intel(R) Xeon(R) CPU"},
        NameCase{"empty", "", 0, ""},
        NameCase{"blanks only", "      ", 0, ""},
        NameCase{"words beyond the 64th dropped", Words(70, "w"), 64, Words(64, "w")},
        NameCase{"a word keeps 127 characters", "x " + std::string(200, 'y') + " z", 3,
                 "x " + std::string(127, 'y') + " z"},
        // 25 words of nine letters with their blanks fill 250 characters; the 26th is cut.
        NameCase{"cut at 255 characters", Words(30, "abcdefghi"), 26, Words(25, "abcdefghi") + " abcde"}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
