#pragma once
// Letters without regard to case, for Windows-1252 text: A-Z, the accented
// letters À-Þ (not the sign ×), Š, Œ, Ž and Ÿ, each with its lower form. "ß"
// has no upper form in Windows-1252 and stays as it is; every other byte is
// not a letter and stays too. Comparisons fold to lower case and then compare
// bytes, so an order is the same on every machine, whatever its locale.
#include <string>
#include <string_view>
#include <vector>

unsigned char LowerCp1252Byte(unsigned char c);
unsigned char UpperCp1252Byte(unsigned char c);

std::string ToLowerCp1252(std::string_view text);
std::string ToUpperCp1252(std::string_view text);

bool EqualsNoCaseCp1252(std::string_view a, std::string_view b);
// The first entry that begins with the text (as a list box finds the entry a
// typed text chooses); -1 when none does or the text is empty.
int FindPrefixNoCaseCp1252(const std::vector<std::string>& entries, std::string_view text);
// Byte order of the texts with every letter in lower case: <0, 0, >0.
int CompareNoCaseCp1252(std::string_view a, std::string_view b);
