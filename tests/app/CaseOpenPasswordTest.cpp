// The case-open password against its stored digest: only the exact text passes, a value that
// is missing or not in the stored layout accepts nothing, and the shipped settings file
// accepts the default that the README names.
#include <gtest/gtest.h>

#include "CaseOpenPassword.h"
#include "SettingsFile.h"

namespace {

// "Secret7", 1000 rounds; made with python3's hashlib.pbkdf2_hmac.
const char* const kSecret7 =
    "pbkdf2-sha256$1000$00112233445566778899aabbccddeeff$"
    "1faff8a654805387ec5c08df1ba6e16b655c60bdf43b3acc582f58a54e0873be";
// "Twenty-characters-20", the most the edit takes; 10 rounds, 8 bytes of salt.
const char* const kTwenty =
    "pbkdf2-sha256$10$a0a1a2a3a4a5a6a7$bdbf2f8246fbeb7088cab0aebcc5d34215ca064dc827e1e04adb529201feb9eb";

struct TypedCase {
  const char* stored;
  const char* typed;
  PasswordVerdict verdict;
};

class PasswordTableTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(PasswordTableTest, OnlyTheExactTextPasses) {
  EXPECT_EQ(GetParam().verdict, CheckPassword(GetParam().stored, GetParam().typed)) << GetParam().typed;
}

INSTANTIATE_TEST_SUITE_P(
    Typed, PasswordTableTest,
    ::testing::Values(TypedCase{kSecret7, "Secret7", PasswordVerdict::Right},
                      TypedCase{kSecret7, "secret7", PasswordVerdict::Wrong},
                      TypedCase{kSecret7, "SECRET7", PasswordVerdict::Wrong},
                      TypedCase{kSecret7, "", PasswordVerdict::Wrong},
                      TypedCase{kSecret7, "Secret", PasswordVerdict::Wrong},
                      TypedCase{kSecret7, "Secret7 ", PasswordVerdict::Wrong},
                      TypedCase{kSecret7, "Secret7Secret7Secret", PasswordVerdict::Wrong},
                      TypedCase{kTwenty, "Twenty-characters-20", PasswordVerdict::Right},
                      TypedCase{kTwenty, "Twenty-characters-2", PasswordVerdict::Wrong}));

class MalformedDigestTest : public ::testing::TestWithParam<const char*> {};

// Not even the password the digest was made from gets through a value that is not usable.
TEST_P(MalformedDigestTest, AcceptsNothing) {
  for (const char* typed : {"Secret7", "", "pbkdf2-sha256"})
    EXPECT_EQ(PasswordVerdict::Unusable, CheckPassword(GetParam(), typed)) << GetParam() << " / " << typed;
}

INSTANTIATE_TEST_SUITE_P(
    Stored, MalformedDigestTest,
    ::testing::Values(
        "",                                   // missing
        "Secret7",                            // the password in the clear
        "pbkdf2-sha1$1000$00112233445566778899aabbccddeeff$"
        "1faff8a654805387ec5c08df1ba6e16b655c60bdf43b3acc582f58a54e0873be",  // another scheme
        "pbkdf2-sha256$0$00112233445566778899aabbccddeeff$"
        "1faff8a654805387ec5c08df1ba6e16b655c60bdf43b3acc582f58a54e0873be",  // no rounds
        "pbkdf2-sha256$9999999$00112233445566778899aabbccddeeff$"
        "1faff8a654805387ec5c08df1ba6e16b655c60bdf43b3acc582f58a54e0873be",  // rounds that would hang
        "pbkdf2-sha256$1e3$00112233445566778899aabbccddeeff$"
        "1faff8a654805387ec5c08df1ba6e16b655c60bdf43b3acc582f58a54e0873be",  // rounds not decimal
        "pbkdf2-sha256$1000$001122$"
        "1faff8a654805387ec5c08df1ba6e16b655c60bdf43b3acc582f58a54e0873be",  // salt too short
        "pbkdf2-sha256$1000$00112233445566778899aabbccddeefg$"
        "1faff8a654805387ec5c08df1ba6e16b655c60bdf43b3acc582f58a54e0873be",  // salt not hex
        "pbkdf2-sha256$1000$00112233445566778899aabbccddeeff$"
        "1faff8a654805387ec5c08df1ba6e16b655c60bdf43b3acc582f58a54e0873",  // digest cut short
        "pbkdf2-sha256$1000$00112233445566778899aabbccddeeff$"
        "1faff8a654805387ec5c08df1ba6e16b655c60bdf43b3acc582f58a54e0873be$"));  // a field too many

TEST(ShippedPasswordTest, TheShippedSettingsAcceptTheDefaultTheReadmeNames) {
  String saved = IniPath;
  IniPath = VELMORA_SHIPPED_INI;
  EXPECT_EQ(PasswordVerdict::Right, CheckCaseOpenPassword("Velmora"));
  IniPath = saved;
}

TEST(ShippedPasswordTest, WipingLeavesNoCharacterOfTheText) {
  String text("Secret7");
  WipeText(text);
  ASSERT_EQ(7, text.Length());
  for (int i = 1; i <= text.Length(); ++i) EXPECT_EQ('\0', text[i]);
}

}  // namespace
