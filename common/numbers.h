#pragma once
// Numbers as text. Every value of the system lives as text and is parsed at the
// point of use. Input accepts "," or "." as the decimal separator; output always
// uses ".". Nothing here looks at the user's locale.
//
// FormatDouble is the one fixed-decimals formatter of the system: it rounds the
// value's shortest decimal form half away from zero (DIN 1333), so 2.5 gives
// "3" and 1.005 with 2 decimals gives "1.01".
#include <string>
#include <string_view>

// Decimals code that lets RoundInputValue choose the decimals by magnitude.
inline constexpr int kAutomaticDecimals = 210;

// Tolerance of every comparison of rounded values against required values.
inline constexpr double kCompareTolerance = 1e-6;

// The value of the text; 0.0 for an empty or non-numeric text. "," and "."
// both count as the decimal point up to the first TAB or letter; the number
// ends at the first character that does not fit ("1,234.5" gives 1.234).
double StringToDouble(std::string_view text);

// The plain conversion of records that hold numbers written by the system:
// leading white space, then the longest leading number with "." as the
// decimal point (a "," ends the number); 0.0 when there is none.
double TextToDouble(std::string_view text);

// True when the whole text (blanks around it allowed) is one number, with ","
// or "." as the decimal point. For telling the user about bad input.
bool IsNumberText(std::string_view text);

// Fixed notation with the decimals, ties away from zero. The one formatter.
std::string FormatDouble(double value, int decimals);

// Exponent notation like "%.*e" ("7.250e-04": one digit before the point,
// the decimals after it, the exponent signed and at least two digits), with
// the same rounding as FormatDouble: the shortest decimal form, ties away from zero.
std::string FormatExponent(double value, int decimals);

// The text's value times the factor, nudged by 1e-9 away from zero and
// formatted; "-0.0", "-0.00" and "-0.000" become positive. Empty for a blank text.
std::string FormatNumber(std::string_view text, int decimals, double factor);
std::string RoundText(std::string_view text, int decimals);
// The value of the text rounded to the decimals and read back:
// TextToDouble(FormatNumber(text, decimals, 1.0)), without the detour through
// a text where the rounding cannot change the value.
double RoundedValue(std::string_view text, int decimals);
void RoundNumericString(std::string& text, int decimals);

// Trims and reformats the text (decimals, or kAutomaticDecimals); returns its
// new value. An empty text stays empty and gives 0.0.
double RoundInputValue(std::string& text, int decimals);

// out = the value formatted when it is above 0, else empty; returns the value
// of out. A value that is not finite (a division by zero) is no value.
double FormatPositiveOrEmpty(double value, int decimals, std::string& out);
// The same for a value that may be 0: out is empty only for a negative or
// non-finite value ("0.0", never "-0.0").
double FormatNonNegativeOrEmpty(double value, int decimals, std::string& out);
// out = sum / count formatted when count > 0 and the mean > 0, else empty.
double MeanOrEmpty(double sum, int count, int decimals, std::string& out);

// The mean of the non-empty texts: the sum is rounded to sumDecimals first, the
// mean to meanDecimals. False and an empty out when every text is empty.
bool MeanOfTwo(std::string_view a, std::string_view b, int sumDecimals, int meanDecimals, std::string& out);
bool MeanOfThree(std::string_view a, std::string_view b, std::string_view c, int sumDecimals, int meanDecimals,
                 std::string& out);
bool MeanOfFour(std::string_view a, std::string_view b, std::string_view c, std::string_view d, int sumDecimals,
                int meanDecimals, std::string& out);

// Rounded to one decimal, half away from zero.
double RoundOneDecimal(double value);
void RoundOneDecimalInPlace(double& value);

// A copy with every ",", ":" and ";" replaced by ".".
std::string SeparatorsToDot(std::string_view text);

// --- Decimals taken from elsewhere -------------------------------------------

// The value rounded (half away from zero) to as many decimals as the reference
// has characters after its last "." (trailing white space not counted).
// An empty value gives an empty text.
std::string FormatWithDecimalsOf(std::string_view value, std::string_view reference);

// Rewrites the number text by a decimals code: "g" shortest form, "e" or "e"
// and one digit exponent form ("2.5E+3"), otherwise the code's leading integer
// as the number of decimals. An empty text stays empty; text without a number
// reads as 0.
void FormatByDecimalsCode(std::string& text, std::string_view code);

// The number with as many decimals as the text is written with ("," read as
// "."): " 1,50 " gives "1.50".
std::string NormalizeDecimalText(std::string_view text);
