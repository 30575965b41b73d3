#include "model/NumberField.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/Format.h"
#include "platform/NumberText.h"
#include "platform/Numeric.h"
#include "platform/TextCodec.h"

namespace {

std::string Bound(double v) { return FormatA("%.10g", v); }

// The number of a fixed-point text.
double ParsedFixed(const char* begin, const char* end) {
  double value = 0;
  std::from_chars(begin, end, value, std::chars_format::fixed);
  return value;
}

// "%<width>.<p>f" of value for the largest p up to decimals whose text fits
// width characters, as the project file's writer chooses it; false when no
// text fits (a number too large for the field, or not finite).
bool FixedTextThatFits(double value, StoredNumber text, int& decimals, double& written) {
  if (!std::isfinite(value)) return false;
  char buf[400];
  for (int p = text.Decimals; p >= 0; --p) {
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, p);
    if (r.ec == std::errc{} && r.ptr - buf <= text.Width) {
      decimals = p;
      written = ParsedFixed(buf, r.ptr);
      return true;
    }
  }
  return false;
}

}  // namespace

double NumberField::StoredValue(double value) const {
  if (Stored.Text == StoredNumber::Unstored) return value;
  if (std::isnan(value)) return 0;
  if (Stored.Text == StoredNumber::Scaled) {
    const double units = UnitsPerValue(Stored);
    const double scaled = value * units;
    // Half away from zero, clamped into the field, as the writer rounds it.
    const double n = static_cast<double>(TruncToInt64(scaled < 0 ? scaled - 0.5 : scaled + 0.5));
    const double smallest = -(DecimalScale(Stored.Width - 1) - 1), largest = DecimalScale(Stored.Width) - 1;
    return std::clamp(n, smallest, largest) / units;
  }
  int decimals = 0;
  double written = 0;
  if (FixedTextThatFits(value, Stored, decimals, written)) return written;
  return std::round(std::clamp(value, LowestHeld(Stored), HighestHeld(Stored)));
}

int NumberField::DecimalsHeld(double value) const {
  if (Stored.Text != StoredNumber::Fixed && Stored.Text != StoredNumber::LeftFixed) return Stored.Decimals;
  int decimals = 0;
  double written = 0;
  return FixedTextThatFits(value, Stored, decimals, written) ? decimals : 0;
}

bool NumberField::Holds(double value) const {
  if (Stored.Text == StoredNumber::Unstored) return true;
  const double tolerance = 1e-6 / DecimalScale(DecimalsHeld(value));
  return std::fabs(StoredValue(value) - value) <= tolerance;
}

std::u16string StoredText(std::u16string_view text, const TextField& field) {
  return ReadableText(text, static_cast<std::size_t>(field.Characters));
}

std::u16string StoredTableSymbol(std::u16string_view symbol) {
  std::u16string kept = StoredText(symbol, FileTextBounds.TableSymbol);
  if (kept.size() >= 4 && kept[3] == u' ') kept.resize(3);
  if (kept.size() >= 3 && kept[2] == u' ') kept.resize(2);
  return kept;
}

std::string NumberFieldMessage(const NumberField& field, std::string_view caption) {
  std::string text(caption.empty() ? std::string_view(field.Name) : caption);
  text += " は " + Bound(field.Min) + " ～ " + Bound(field.Max);
  if (*field.Unit) text += std::string(" ") + field.Unit;
  return text + " の範囲で入力してください。";
}

std::string NumberFormatMessage(const NumberField& field, std::string_view caption) {
  std::string text(caption.empty() ? std::string_view(field.Name) : caption);
  text += " は数値で入力してください（" + Bound(field.Min) + " ～ " + Bound(field.Max);
  if (*field.Unit) text += std::string(" ") + field.Unit;
  return text + "、数字と小数点のみ）。";
}

std::string NumberRefusalMessage(const NumberField& field, std::string_view caption, std::string_view text) {
  double typed = 0.0;
  if (!ParseNumberText(text, typed)) return NumberFormatMessage(field, caption);
  if (!field.Accepts(typed) || field.Holds(typed)) return NumberFieldMessage(field, caption);
  std::string message(caption.empty() ? std::string_view(field.Name) : caption);
  const int decimals = field.DecimalsHeld(typed);
  if (decimals == 0) return message + " は整数で入力してください。";
  return message + " は小数点以下 " + std::to_string(decimals) + " 桁までで入力してください。";
}

std::string TextFieldMessage(const TextField& field, std::string_view caption) {
  std::string text(caption.empty() ? std::string_view(field.Name) : caption);
  return text + " は " + std::to_string(field.Characters) + " 文字以内で入力してください。";
}

bool ReadNumberField(const NumberField& field, std::string_view text, double& value) {
  double read = 0.0;
  if (!ParseNumberText(text, read) || !field.Takes(read)) return false;
  value = field.StoredValue(read);
  return true;
}

bool ReadFilledNumber(const FilledNumber& filled, std::string_view text, const NumberField& field,
                      double& value) {
  if (text == filled.Text) {
    value = filled.Value;
    return true;
  }
  return ReadNumberField(field, text, value);
}
