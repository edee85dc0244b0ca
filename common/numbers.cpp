#include "common/numbers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <vector>

#include "common/record_string.h"

namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Length of the longest prefix of s that is a number: optional sign, digits,
// one ".", digits, an optional exponent. 0 when no digit fits.
size_t NumberPrefixLength(std::string_view s) {
  size_t p = 0;
  if (p < s.size() && (s[p] == '+' || s[p] == '-')) ++p;
  size_t digits = 0;
  while (p < s.size() && IsDigit(s[p])) ++p, ++digits;
  if (p < s.size() && s[p] == '.') {
    ++p;
    while (p < s.size() && IsDigit(s[p])) ++p, ++digits;
  }
  if (digits == 0) return 0;
  if (p < s.size() && (s[p] == 'e' || s[p] == 'E')) {
    size_t q = p + 1;
    if (q < s.size() && (s[q] == '+' || s[q] == '-')) ++q;
    if (q < s.size() && IsDigit(s[q])) {
      while (q < s.size() && IsDigit(s[q])) ++q;
      p = q;
    }
  }
  return p;
}

// Whether a plain decimal number ("digits.digitsE+-digits", no sign) lies
// below 1: its first significant digit stands after the point, shifted by
// the exponent.
bool IsBelowOne(std::string_view number) {
  size_t e = number.find_first_of("eE");
  std::string_view mantissa = number.substr(0, e);
  long long exponent = 0;
  if (e != std::string_view::npos) {
    std::string_view digits = number.substr(e + 1);
    bool negative = !digits.empty() && digits[0] == '-';
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) digits.remove_prefix(1);
    for (char c : digits) exponent = std::min(exponent * 10 + (c - '0'), 1000000000LL);
    if (negative) exponent = -exponent;
  }
  size_t point = mantissa.find('.');
  if (point == std::string_view::npos) point = mantissa.size();
  size_t first = mantissa.find_first_of("123456789");
  if (first == std::string_view::npos) return true;  // all zeros
  long long position =
      first < point ? static_cast<long long>(point - first) : -static_cast<long long>(first - point) + 1;
  return position + exponent <= 0;
}

double ParsePrefix(std::string_view s) {
  size_t length = NumberPrefixLength(s);
  if (length == 0) return 0.0;
  std::string_view number = s.substr(0, length);
  bool negative = number[0] == '-';
  if (number[0] == '+' || number[0] == '-') number.remove_prefix(1);
  // from_chars wants a digit first.
  std::string withZero;
  if (number[0] == '.') number = withZero.append("0").append(number);
  double value = 0.0;
  auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  // Out of range is too large or too small to hold: infinity or 0.
  if (result.ec == std::errc::result_out_of_range) value = IsBelowOne(number) ? 0.0 : HUGE_VAL;
  return negative ? -value : value;
}

// Whether a "," stands before the first TAB or letter: the separators read
// as "." up to there.
bool HasCommaToNormalise(std::string_view text) {
  for (char c : text) {
    unsigned char u = static_cast<unsigned char>(c);
    if (c == '\t' || (u >= 0x41 && u <= 0x7F)) return false;
    if (c == ',') return true;
  }
  return false;
}

// The text with "," turned into "." up to the first TAB or letter.
std::string NormaliseSeparators(std::string_view text) {
  std::string copy(text);
  for (char& c : copy) {
    unsigned char u = static_cast<unsigned char>(c);
    if (c == '\t' || (u >= 0x41 && u <= 0x7F)) break;
    if (c == ',') c = '.';
  }
  return copy;
}

// Rounds a plain decimal digit string ("123.4567") to the decimals, half up on
// the magnitude; the sign goes before.
std::string RoundDecimalDigits(std::string_view digits, int decimals, bool negative = false) {
  const size_t point = digits.find('.');
  const std::string_view integer = point == std::string_view::npos ? digits : digits.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view() : digits.substr(point + 1);
  const auto d = static_cast<size_t>(decimals);
  const bool roundUp = fraction.size() > d && fraction[d] >= '5';
  std::string out;
  out.reserve(integer.size() + d + 3);
  if (negative) out += '-';
  const size_t start = out.size();
  out += '0';  // room for a carry out of the first digit
  out.append(integer).append(fraction.substr(0, std::min(fraction.size(), d)));
  if (fraction.size() < d) out.append(d - fraction.size(), '0');
  if (roundUp) {
    size_t i = out.size();
    while (out[i - 1] == '9') out[--i] = '0';
    ++out[i - 1];
  }
  if (out[start] == '0') out.erase(start, 1);
  if (d > 0) out.insert(out.size() - d, 1, '.');
  return out;
}

}  // namespace

double StringToDouble(std::string_view text) {
  std::string copy;
  if (HasCommaToNormalise(text)) text = copy = NormaliseSeparators(text);
  size_t p = 0;
  while (p < text.size() && IsSpace(text[p])) ++p;
  return ParsePrefix(text.substr(p));
}

double TextToDouble(std::string_view text) {
  size_t p = 0;
  while (p < text.size() && IsSpace(text[p])) ++p;
  return ParsePrefix(text.substr(p));
}

bool IsNumberText(std::string_view text) {
  std::string trimmed = TrimmedCopy(text);
  if (trimmed.empty()) return false;
  for (char& c : trimmed)
    if (c == ',') c = '.';
  return NumberPrefixLength(trimmed) == trimmed.size();
}

std::string FormatDouble(double value, int decimals) {
  decimals = std::clamp(decimals, 0, 340);
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
  char buffer[400];
  // The shortest decimal form that reads back as the same double.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
  return RoundDecimalDigits(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)), decimals,
                            std::signbit(value));
}

std::string FormatExponent(double value, int decimals) {
  decimals = std::clamp(decimals, 0, 340);
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
  std::string sign = std::signbit(value) ? "-" : "";
  int exponent = 0;
  std::string mantissa = "0";
  if (value != 0.0) {
    char buffer[64];
    // The shortest form: "d.ddde-xx" or "de+xx".
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    std::string text(buffer, result.ptr);
    size_t e = text.find('e');
    mantissa = text.substr(0, e);
    exponent = std::stoi(text.substr(e + 1));
  }
  std::string rounded = RoundDecimalDigits(mantissa, decimals);
  if (rounded.size() > 1 && rounded[1] != '.') {
    // 9.9995 became 10.000: one digit more before the point.
    rounded = RoundDecimalDigits("1", decimals);
    ++exponent;
  }
  std::string exponentText = std::to_string(std::abs(exponent));
  if (exponentText.size() < 2) exponentText = "0" + exponentText;
  return sign + rounded + (exponent < 0 ? "e-" : "e+") + exponentText;
}

std::string FormatNumber(std::string_view text, int decimals, double factor) {
  size_t begin = 0, end = text.size();
  while (begin < end && IsSpace(text[begin])) ++begin;
  while (end > begin && IsSpace(text[end - 1])) --end;
  const std::string_view trimmed = text.substr(begin, end - begin);
  if (trimmed.empty()) return {};
  double x = StringToDouble(trimmed) * factor;
  x = (x >= -1e-9) ? x + 1e-9 : x - 1e-9;
  std::string formatted = FormatDouble(x, decimals);
  if (formatted == "-0.0" || formatted == "-0.00" || formatted == "-0.000") formatted.erase(0, 1);
  return formatted;
}

double RoundedValue(std::string_view text, int decimals) {
  // A plain number ("45", "-12.5") with no more decimals than asked and few
  // enough digits for the nudge of 1e-9 to stay below half a unit of the
  // last decimal is its own rounding.
  size_t p = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  int digits = 0, fraction = -1;  // decimals seen; -1 before a point
  for (; p < text.size(); ++p) {
    if (IsDigit(text[p])) {
      ++digits;
      if (fraction >= 0) ++fraction;
    } else if (text[p] == '.' && fraction < 0) {
      fraction = 0;
    } else {
      break;
    }
  }
  if (p == text.size() && digits > 0 && digits <= 15 && decimals >= 0 && decimals <= 6) {
    const double x = TextToDouble(text);
    if (fraction <= decimals) return x + 0.0;  // "-0" reads as 0, as formatted
    // More decimals: nudged and rounded half up as FormatNumber does, in
    // whole units of the last decimal (a whole number over a power of ten
    // reads back as its decimal text does). Near a tie only the text decides.
    static constexpr double kPowers[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
    const double nudged = x >= -1e-9 ? x + 1e-9 : x - 1e-9;
    const double units = std::fabs(nudged) * kPowers[decimals];
    const double whole = std::floor(units);
    if (units < 1e8 && std::fabs(units - whole - 0.5) > 1e-6)
      return std::copysign((units - whole > 0.5 ? whole + 1 : whole) / kPowers[decimals], nudged);
  }
  return TextToDouble(FormatNumber(text, decimals, 1.0));
}

std::string RoundText(std::string_view text, int decimals) {
  return FormatNumber(text, decimals, 1.0);
}

void RoundNumericString(std::string& text, int decimals) {
  text = RoundText(text, decimals);
}

double RoundInputValue(std::string& text, int decimals) {
  TrimText(text);
  if (text.empty()) return 0.0;
  double x = StringToDouble(text);
  x = (x >= 0) ? x + 1e-9 : x - 1e-9;
  if (decimals == kAutomaticDecimals) decimals = x < 100 ? 2 : (x <= 6000 ? 1 : 0);
  text = FormatDouble(x, decimals);
  return StringToDouble(text);
}

double FormatPositiveOrEmpty(double value, int decimals, std::string& out) {
  out = value > 0 && std::isfinite(value) ? FormatDouble(value, decimals) : std::string();
  return StringToDouble(out);
}

double FormatNonNegativeOrEmpty(double value, int decimals, std::string& out) {
  // + 0.0 turns a negative zero into zero.
  out = value >= 0 && std::isfinite(value) ? FormatDouble(value + 0.0, decimals) : std::string();
  return StringToDouble(out);
}

double MeanOrEmpty(double sum, int count, int decimals, std::string& out) {
  out.clear();
  if (count <= 0) return 0.0;
  return FormatPositiveOrEmpty(sum / count, decimals, out);
}

namespace {

bool MeanOfTexts(const std::vector<std::string_view>& texts, int sumDecimals, int meanDecimals, std::string& out) {
  out.clear();
  int n = 0;
  double sum = 0.0;
  for (auto t : texts) {
    if (!t.empty()) ++n;
    sum += StringToDouble(t);
  }
  if (n == 0) return false;
  double roundedSum = StringToDouble(FormatDouble(sum, sumDecimals));
  out = FormatDouble(roundedSum / n, meanDecimals);
  return true;
}

}  // namespace

bool MeanOfTwo(std::string_view a, std::string_view b, int sumDecimals, int meanDecimals, std::string& out) {
  return MeanOfTexts({a, b}, sumDecimals, meanDecimals, out);
}

bool MeanOfThree(std::string_view a, std::string_view b, std::string_view c, int sumDecimals, int meanDecimals,
                 std::string& out) {
  return MeanOfTexts({a, b, c}, sumDecimals, meanDecimals, out);
}

bool MeanOfFour(std::string_view a, std::string_view b, std::string_view c, std::string_view d, int sumDecimals,
                int meanDecimals, std::string& out) {
  return MeanOfTexts({a, b, c, d}, sumDecimals, meanDecimals, out);
}

double RoundOneDecimal(double value) {
  double y = value * 10.0;
  y = y >= 0 ? y + 0.5 : y - 0.5;
  y = std::clamp(y, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
  return static_cast<int>(y) / 10.0;
}

void RoundOneDecimalInPlace(double& value) {
  value = RoundOneDecimal(value);
}

std::string SeparatorsToDot(std::string_view text) {
  std::string copy(text);
  for (char& c : copy)
    if (c == ',' || c == ':' || c == ';') c = '.';
  return copy;
}

namespace {

// printf's "%g" (precision 6), without the locale.
std::string FormatGeneral(double x) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 6);
  return std::string(buffer, result.ptr);
}

// "%.*E": the system's exponent form in capitals.
std::string FormatExponentUpper(double x, int precision) {
  std::string text = FormatExponent(x, precision);
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

int DecimalsAfterLastPoint(std::string_view text) {
  size_t point = text.rfind('.');
  return point == std::string_view::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

}  // namespace

std::string FormatWithDecimalsOf(std::string_view value, std::string_view reference) {
  std::string ref(reference);
  TrimRight(ref);
  return FormatNumber(value, DecimalsAfterLastPoint(ref), 1.0);
}

void FormatByDecimalsCode(std::string& text, std::string_view code) {
  TrimText(text);
  if (text.empty()) return;
  std::replace(text.begin(), text.end(), ',', '.');
  double x = StringToDouble(text);
  std::string c = TrimmedCopy(code);
  if (!c.empty() && c[0] == 'g') {
    text = FormatGeneral(x);
  } else if (!c.empty() && c[0] == 'e') {
    int precision = c.size() > 1 ? c[1] - '0' : 6;
    if (precision < 0) precision = 6;  // a negative precision counts as none
    text = FormatExponentUpper(x, precision);
    ReplaceAll(text, "0E-", "E-");
    ReplaceAll(text, "E-0", "E-");
    ReplaceAll(text, "0E+", "E+");
    ReplaceAll(text, "E+0", "E+");
  } else {
    text = FormatNumber(text, std::max(0, TextToInt(c)), 1.0);
  }
}

std::string NormalizeDecimalText(std::string_view text) {
  std::string t = TrimmedCopy(text);
  if (t.empty()) return {};
  std::replace(t.begin(), t.end(), ',', '.');
  return FormatDouble(StringToDouble(t), DecimalsAfterLastPoint(t));
}
