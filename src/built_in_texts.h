#pragma once
// Texts compiled into the binary from assets/ at build time, so a damaged install still reads.

// assets/Localization/English.json as it was when the game was built.
const char* BuiltInEnglishTexts();
