// The case-open password. The installation keeps it in the settings file as a salted, iterated
// digest, never as text:
//
//   [Case_Open]
//   PasswordDigest=pbkdf2-sha256$<iterations>$<salt, hex>$<digest, 64 hex digits>
//
// digest = PBKDF2-HMAC-SHA256(password, salt, iterations, 32 bytes), the password taken as the
// bytes typed (code page 1252). Salt 8 to 64 bytes; 1 to 5000000 iterations.
#pragma once

#include <vcl/vcl.h>

#include <cstddef>

enum class PasswordVerdict {
  Right,
  Wrong,
  Unusable  // no stored value, or one that is not in the layout above: nothing is accepted
};

// Derives the typed bytes with the stored salt and count and compares in constant time.
PasswordVerdict CheckPassword(const String& stored, const char* typed, size_t length);
PasswordVerdict CheckPassword(const String& stored, const String& typed);
// The same against [Case_Open] PasswordDigest of the settings file, for text typed in UTF-16:
// it is taken as code page 1252 bytes, in a buffer that is wiped; a character that code page
// has not makes the password wrong.
PasswordVerdict CheckCaseOpenPassword(const wchar_t* typed, size_t length);
