/*
 * Checks a typed password against a stored PBKDF2-HMAC-SHA256 record. Parse splits the record into
 * scheme, count, salt and digest and rejects anything out of range. Derive recomputes the digest
 * with the Windows cryptography API, and SameBytes compares it with the stored one. A parse or
 * derivation failure gives Unusable, never Right, and each buffer holding password bytes is a
 * SecretBytes zeroed when it goes.
 */
#include "CaseOpenPassword.h"

#include <bcrypt.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "SettingsFile.h"

namespace {

constexpr const char* kScheme = "pbkdf2-sha256";
constexpr unsigned long kMaxIterations = 5000000;  // more would hold the window for many seconds
constexpr size_t kDigestBytes = 32;
// Salt bounds in bytes, so 16 to 128 hex digits in the record.
constexpr size_t kMinSaltBytes = 8, kMaxSaltBytes = 64;

using Bytes = std::vector<unsigned char>;

// Wipes its bytes when it goes.
struct SecretBytes {
  Bytes data;
  ~SecretBytes() {
    if (!data.empty()) SecureZeroMemory(data.data(), data.size());
  }
};

struct StoredDigest {
  unsigned long iterations = 0;
  Bytes salt, digest;
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<Bytes> FromHex(const std::string& hex) {
  // Odd-length or empty text is rejected, so an empty salt or digest field never parses.
  if (hex.empty() || hex.size() % 2) return std::nullopt;
  Bytes out;
  for (size_t i = 0; i < hex.size(); i += 2) {
    int high = HexDigit(hex[i]), low = HexDigit(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // The first digit of each pair is the high nibble: "a0" gives 10 * 16 + 0 = 160.
    out.push_back(static_cast<unsigned char>(high * 16 + low));
  }
  return out;
}

std::optional<StoredDigest> Parse(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  // Splits on every '$' and keeps empty fields, so a trailing '$' adds a fifth part and the record
  // is rejected.
  for (size_t bar; (bar = text.find('$', start)) != std::string::npos; start = bar + 1)
    parts.push_back(text.substr(start, bar - start));
  parts.push_back(text.substr(start));
  if (parts.size() != 4 || parts[0] != kScheme) return std::nullopt;

  const std::string& count = parts[1];
  // Seven digits at most keeps std::stoul far from overflow; a count such as 5000001 passes here
  // and is refused by the range check below.
  if (count.empty() || count.size() > 7 || count.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  StoredDigest stored;
  stored.iterations = std::stoul(count);
  if (stored.iterations < 1 || stored.iterations > kMaxIterations) return std::nullopt;

  std::optional<Bytes> salt = FromHex(parts[2]), digest = FromHex(parts[3]);
  if (!salt || salt->size() < kMinSaltBytes || salt->size() > kMaxSaltBytes) return std::nullopt;
  if (!digest || digest->size() != kDigestBytes) return std::nullopt;
  stored.salt = std::move(*salt);
  stored.digest = std::move(*digest);
  return stored;
}

// HMAC-SHA256 provider of the Windows cryptography API, closed when it goes.
class HmacSha256 {
public:
  HmacSha256() {
    // A failed open leaves a null handle, which Derive treats as failure.
    if (!BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(&FHandle, BCRYPT_SHA256_ALGORITHM, nullptr,
                                                     BCRYPT_ALG_HANDLE_HMAC_FLAG)))
      FHandle = nullptr;
  }
  ~HmacSha256() {
    if (FHandle) BCryptCloseAlgorithmProvider(FHandle, 0);
  }
  HmacSha256(const HmacSha256&) = delete;
  HmacSha256& operator=(const HmacSha256&) = delete;
  BCRYPT_ALG_HANDLE Handle() const { return FHandle; }

private:
  BCRYPT_ALG_HANDLE FHandle = nullptr;
};

bool Derive(const char* typed, size_t length, StoredDigest& stored, SecretBytes& out) {
  HmacSha256 hmac;
  if (!hmac.Handle()) return false;
  // One spare byte so an empty password still passes a valid buffer.
  SecretBytes password;
  password.data.assign(typed, typed + length);
  password.data.push_back(0);
  out.data.assign(kDigestBytes, 0);
  // The length passed leaves out the spare zero byte, so that byte never enters the derivation.
  NTSTATUS status = BCryptDeriveKeyPBKDF2(hmac.Handle(), password.data.data(), static_cast<ULONG>(length),
                                          stored.salt.data(), static_cast<ULONG>(stored.salt.size()),
                                          stored.iterations, out.data.data(), kDigestBytes, 0);
  return BCRYPT_SUCCESS(status);
}

// Looks at every byte whatever the first difference.
bool SameBytes(const Bytes& a, const Bytes& b) {
  // Only a length difference returns early; after Parse the stored digest and the derived one are
  // both 32 bytes.
  if (a.size() != b.size()) return false;
  unsigned char difference = 0;
  for (size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
  return difference == 0;
}

}  // namespace

PasswordVerdict CheckPassword(const String& stored, const char* typed, size_t length) {
  std::optional<StoredDigest> digest = Parse(stored.str());
  if (!digest) return PasswordVerdict::Unusable;
  SecretBytes derived;
  // A provider or derivation failure gives Unusable rather than Wrong, so no password is accepted
  // while the API fails.
  if (!Derive(typed, length, *digest, derived)) return PasswordVerdict::Unusable;
  return SameBytes(derived.data, digest->digest) ? PasswordVerdict::Right : PasswordVerdict::Wrong;
}

PasswordVerdict CheckPassword(const String& stored, const String& typed) {
  return CheckPassword(stored, typed.c_str(), static_cast<size_t>(typed.Length()));
}

PasswordVerdict CheckCaseOpenPassword(const wchar_t* typed, size_t length) {
  const String stored = TSettingsFile().Text("Case_Open", "PasswordDigest", "");
  // Parsed before any conversion, so a missing or malformed record gives Unusable even for text
  // that code page 1252 cannot hold.
  if (!Parse(stored.str())) return PasswordVerdict::Unusable;
  // WideCharToMultiByte fails on a zero-length input, so an empty password goes straight to the
  // check.
  if (length == 0) return CheckPassword(stored, "", 0);
  const int wide = static_cast<int>(length);
  // Every character becomes one byte, or the text holds one that code page 1252 has not.
  SecretBytes bytes;
  bytes.data.assign(length, 0);
  BOOL lost = FALSE;
  int written = WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, typed, wide, reinterpret_cast<char*>(bytes.data.data()),
                                    wide, nullptr, &lost);
  // An unmappable character sets lost, and the text is Wrong without any derivation.
  if (written != wide || lost) return PasswordVerdict::Wrong;
  return CheckPassword(stored, reinterpret_cast<const char*>(bytes.data.data()), bytes.data.size());
}
