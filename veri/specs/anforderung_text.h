#pragma once
// Requirement texts as the material definitions store them and as the lists
// show them. A stored criterion writes its operator as a code and "_"
// ("LE_20" is "<=20"), a line break of a multi-line entry as "{{CR}}", and
// sub- and superscripts as the tags "<t>", "<h>" and "<n>". Shared with gradix.
#include <string>
#include <string_view>
#include <vector>

// Operator codes and their symbols: LT "<", LE "<=", GT ">", GE ">=", EQ "=",
// SP "-" (a range).

// The symbol of a code or the code of a symbol (exact comparison); empty for
// any other text.
std::string ConvertOperator(std::string_view text);
// The symbol of a code only; empty for any other text (a symbol included).
std::string GetOperatorSymbol(std::string_view code);

// The stored requirement text for display: "keine Anforderung" gives an empty
// text; otherwise every "LE_", "GE_", "LT_", "GT_" and "EQ_" becomes its symbol.
std::string FormatAnforderung(std::string_view text);

// Trailing white space cut, then the line breaks turned one way: "{{CR}}" to
// CR LF when the text holds only markers, CR LF to "{{CR}}" when it holds only
// CR LF; unchanged otherwise.
std::string ConvertCrMarkup(std::string_view text);

// The text of a multi-line entry for storing: each line followed by CR LF,
// the whole trimmed at both ends, every CR LF then written as "{{CR}}".
std::string GetEditTextCr(const std::vector<std::string>& lines);

std::string BoolToText(bool flag);
// True when the text without its trailing white space is "1".
bool TextToBool(std::string_view text);

// "20240131" as "2024-01-31" and "31.01.2024"; any other length unchanged.
std::string FormatIsoDatum(std::string_view text);
std::string FormatDeDatum(std::string_view text);
