#pragma once
// The symbol font: captions switch to it for Greek letters and a few signs
// and write them as Latin letters ("D" is the capital delta). This machine's
// fonts are Unicode fonts, so the canvas draws the Unicode character that the
// symbol font shows for each byte.
#include <string>
#include <string_view>

inline constexpr const char* kSymbolFontFamily = "Symbol";

// The character the symbol font shows for the byte; a byte without a symbol
// of its own stands for its Windows-1252 character.
char32_t SymbolFontCodePoint(unsigned char byte);

// The whole text as the symbol font shows it.
std::u32string SymbolTextToUnicode(std::string_view text);
