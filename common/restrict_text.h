#pragma once
// Character filter of the restricted edit (CRestrictEdit): a set of allowed
// characters (Windows-1252 bytes); an empty set allows nothing.
#include <string>
#include <string_view>

// Digits, letters A-Z and a-z, "-", "_" and backspace: what a lab number may hold.
inline constexpr std::string_view kRestrictDefaultChars =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_\b";

bool IsAllowedChar(std::string_view allowed, char c);
// The text without the characters the set does not allow.
std::string FilterAllowed(std::string_view allowed, std::string_view text);
// True when every character of the text is allowed.
bool IsAllowedText(std::string_view allowed, std::string_view text);
