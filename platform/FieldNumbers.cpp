#include "platform/FieldNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/Numeric.h"

namespace {

// std::to_chars gives exactly what printf gives in the C locale, whatever
// locale the process runs in, and without its cost.

int64_t PowerOfTen(int n) {
  int64_t p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

// The largest and smallest integers that fit in width characters.
int64_t LargestFitting(int width) { return PowerOfTen(std::min(width, 18)) - 1; }
int64_t SmallestFitting(int width) { return width <= 1 ? 0 : -(PowerOfTen(std::min(width - 1, 18)) - 1); }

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

}  // namespace

int64_t ScaledForField(double value, double scale) {
  if (std::isnan(value)) return 0;
  // Half away from zero, so that a value read from the field (its integer
  // divided by scale) gives that integer again. Positive values round as
  // they always have; "+ 0.5" alone would move a negative value up by one
  // unit on every save.
  const double scaled = value * scale;
  return TruncToInt64(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
}

int64_t IntegerFittingWidth(int64_t value, int width) {
  return std::clamp(value, SmallestFitting(width), LargestFitting(width));
}

std::string_view IntegerFieldText(int64_t value, int width, char (&text)[kFieldTextCapacity]) {
  const auto r = std::to_chars(text, text + kFieldTextCapacity, IntegerFittingWidth(value, width));
  return {text, static_cast<std::size_t>(r.ptr - text)};
}

std::string_view FixedFieldText(double value, int width, int decimals, char (&text)[kFieldTextCapacity]) {
  if (std::isnan(value)) value = 0;
  if (std::isfinite(value)) {
    for (int p = decimals; p >= 0; --p) {
      const auto r = std::to_chars(text, text + kFieldTextCapacity, value, std::chars_format::fixed, p);
      if (r.ec == std::errc{} && r.ptr - text <= width) return {text, static_cast<std::size_t>(r.ptr - text)};
    }
  }
  const double limited = std::clamp(value, static_cast<double>(SmallestFitting(width)),
                                    static_cast<double>(LargestFitting(width)));
  const auto r = std::to_chars(text, text + kFieldTextCapacity, limited, std::chars_format::fixed, 0);
  return {text, static_cast<std::size_t>(r.ptr - text)};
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
  return negative ? -value : value;
}

double ScaledFieldValue(double value, double scale, int width) {
  char text[kFieldTextCapacity];
  return ParseDecimalField(IntegerFieldText(ScaledForField(value, scale), width, text)) / scale;
}

double FixedFieldValue(double value, int width, int decimals) {
  char text[kFieldTextCapacity];
  return ParseDecimalField(FixedFieldText(value, width, decimals, text));
}
