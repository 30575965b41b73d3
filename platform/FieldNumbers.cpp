#include "platform/FieldNumbers.h"

#include <charconv>
#include <cmath>

namespace {

// std::to_chars gives exactly what printf gives in the C locale, whatever
// locale the process runs in, and without its cost.

bool IsBlank(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Skips leading blanks and a sign; returns the index of the first digit or point.
std::size_t SkipBlanksAndSign(std::span<const unsigned char> f, bool& negative) {
  std::size_t i = 0;
  while (i < f.size() && IsBlank(f[i])) ++i;
  negative = false;
  if (i < f.size() && (f[i] == '+' || f[i] == '-')) {
    negative = f[i] == '-';
    ++i;
  }
  return i;
}

// "-0.000" and "-0" lose their sign: a zero is stored as 0.
std::string_view WithoutSignOfZero(std::string_view number) {
  if (number.empty() || number[0] != '-') return number;
  for (char c : number.substr(1))
    if (c >= '1' && c <= '9') return number;
  return number.substr(1);
}

}  // namespace

std::optional<int64_t> ScaledForField(double value, double scale) {
  // Half away from zero, so that a value read from the field (its integer
  // divided by scale) gives that integer again. Positive values round as
  // they always have; "+ 0.5" alone would move a negative value up by one
  // unit on every save.
  const double scaled = value * scale;
  const double rounded = scaled < 0 ? scaled - 0.5 : scaled + 0.5;
  // No double lies strictly between -2^63 - 2048 and -2^63, so >= is exact;
  // a NaN fails both comparisons.
  if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0)) return std::nullopt;
  return static_cast<int64_t>(rounded);
}

std::string_view IntegerFieldText(int64_t value, int width, char (&text)[kFieldTextCapacity]) {
  const auto r = std::to_chars(text, text + kFieldTextCapacity, value);
  const auto length = r.ptr - text;
  return length <= width ? std::string_view(text, static_cast<std::size_t>(length)) : std::string_view();
}

std::string_view FixedFieldText(double value, int width, int decimals, char (&text)[kFieldTextCapacity]) {
  if (!std::isfinite(value)) return {};
  for (int p = decimals; p >= 0; --p) {
    const auto r = std::to_chars(text, text + kFieldTextCapacity, value, std::chars_format::fixed, p);
    if (r.ec != std::errc{}) return {};
    const std::string_view number = WithoutSignOfZero({text, static_cast<std::size_t>(r.ptr - text)});
    if (number.size() <= static_cast<std::size_t>(width)) return number;
  }
  return {};
}

int64_t ParseIntField(std::span<const unsigned char> f) {
  bool negative;
  std::size_t i = SkipBlanksAndSign(f, negative);
  int64_t magnitude = 0;
  constexpr int64_t kMax = INT64_MAX;
  for (; i < f.size() && IsDigit(f[i]); ++i) {
    const int digit = f[i] - '0';
    magnitude = magnitude > (kMax - digit) / 10 ? kMax : magnitude * 10 + digit;
  }
  return negative ? -magnitude : magnitude;
}

double ParseDecimalField(std::span<const unsigned char> f) {
  bool negative;
  const std::size_t begin = SkipBlanksAndSign(f, negative);
  std::size_t end = begin;
  bool anyDigit = false;
  for (; end < f.size() && IsDigit(f[end]); ++end) anyDigit = true;
  if (end < f.size() && f[end] == '.')
    for (++end; end < f.size() && IsDigit(f[end]); ++end) anyDigit = true;
  if (!anyDigit) return 0;
  const char* text = reinterpret_cast<const char*>(f.data());
  double value = 0;
  std::from_chars(text + begin, text + end, value, std::chars_format::fixed);
  return negative && value != 0 ? -value : value;
}

std::optional<double> ScaledFieldValue(double value, double scale, int width) {
  const std::optional<int64_t> scaled = ScaledForField(value, scale);
  if (!scaled) return std::nullopt;
  char text[kFieldTextCapacity];
  const std::string_view number = IntegerFieldText(*scaled, width, text);
  if (number.empty()) return std::nullopt;
  return ParseDecimalField(number) / scale;
}

std::optional<double> FixedFieldValue(double value, int width, int decimals) {
  char text[kFieldTextCapacity];
  const std::string_view number = FixedFieldText(value, width, decimals, text);
  if (number.empty()) return std::nullopt;
  return ParseDecimalField(number);
}
