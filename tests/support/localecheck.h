#pragma once

namespace zelmora::testing {

// Puts the user's locale (LC_ALL, LANG) in force in the C library, as Qt does when the program
// starts on Unix; on Windows Qt leaves the C library's locale alone, so the tests do it
// themselves, and every test proves the number texts under the user's locale on both. When a
// test is run under a Spanish locale, that locale must really be in force, with its decimal
// comma: otherwise the test would prove nothing about locale independence. False, with a word on
// the error stream, when it is not.
bool userLocaleInForce();

}  // namespace zelmora::testing
