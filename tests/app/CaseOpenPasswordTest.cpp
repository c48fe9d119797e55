// The case-open password against its stored digest: only the exact text passes, a value that
// is missing or not in the stored layout accepts nothing, and the shipped settings file
// accepts the default that the README names.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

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
  EXPECT_EQ(PasswordVerdict::Right, CheckCaseOpenPassword(L"Velmora", 7));
  IniPath = saved;
}

struct WideCase {
  const wchar_t* typed;
  PasswordVerdict verdict;
};

class Cp1252PasswordTest : public ::testing::TestWithParam<WideCase> {};

// Typed text in UTF-16 is taken as cp1252, as the README's command encodes it; a character that
// code page has not is a wrong password.
TEST_P(Cp1252PasswordTest, TheReadmesDigestOfANonAsciiPassword) {
  char folder[MAX_PATH];
  GetTempPathA(MAX_PATH, folder);
  String saved = IniPath;
  IniPath = String(folder) + "VelmoraCp1252Test.ini";
  // "Grüße", 1000 rounds, by the README's command.
  TSettingsFile().WriteText("Case_Open", "PasswordDigest",
                            "pbkdf2-sha256$1000$0011223344556677$"
                            "400c767711f93cb90572924e93771949a08ce748bafd7652a32495676476cd6b");
  const std::wstring typed = GetParam().typed;
  EXPECT_EQ(GetParam().verdict, CheckCaseOpenPassword(typed.c_str(), typed.size()));
  DeleteFileA(IniPath.c_str());
  IniPath = saved;
}

INSTANTIATE_TEST_SUITE_P(Typed, Cp1252PasswordTest,
                         ::testing::Values(WideCase{L"Gr\u00FC\u00DFe", PasswordVerdict::Right},
                                           WideCase{L"Grusse", PasswordVerdict::Wrong},
                                           WideCase{L"Gr\u00FC\u00DF", PasswordVerdict::Wrong},
                                           WideCase{L"Gr\u0416\u00DFe", PasswordVerdict::Wrong},
                                           WideCase{L"Gr\U0001F600e", PasswordVerdict::Wrong},
                                           WideCase{L"", PasswordVerdict::Wrong}));

}  // namespace
