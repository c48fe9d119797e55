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

enum class PasswordVerdict {
  Right,
  Wrong,
  Unusable  // no stored value, or one that is not in the layout above: nothing is accepted
};

// Derives the typed text with the stored salt and count and compares in constant time.
PasswordVerdict CheckPassword(const String& stored, const String& typed);
// The same against [Case_Open] PasswordDigest of the settings file.
PasswordVerdict CheckCaseOpenPassword(const String& typed);

// Overwrites a text's characters, so a password does not linger in freed memory.
void WipeText(String& text);
