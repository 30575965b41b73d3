#include "model/NumberField.h"

#include <cmath>
#include <optional>

#include "platform/FieldNumbers.h"
#include "platform/Format.h"
#include "platform/NumberText.h"
#include "platform/TextCodec.h"

namespace {

std::string Bound(double v) { return FormatA("%.10g", v); }

// The writer's text of a stored field, read back as the readers read it;
// nullopt when the field refuses value.
std::optional<double> GivenBack(StoredNumber text, double value) {
  switch (text.Text) {
    case StoredNumber::Scaled:
      return ScaledFieldValue(value, UnitsPerValue(text), text.Width);
    case StoredNumber::Fixed:
    case StoredNumber::LeftFixed:
    case StoredNumber::Unstored:
      break;
  }
  return FixedFieldValue(value, text.Width, text.Decimals);
}

}  // namespace

double NumberField::StoredValue(double value) const {
  // A zero is stored as 0, whatever its sign ("-0" typed, an offset of 0 negated).
  if (value == 0) return 0.0;
  if (Stored.Text == StoredNumber::Unstored) return value;
  // A value the field refuses stays as it is, for the save to refuse it.
  return GivenBack(Stored, value).value_or(value);
}

bool NumberField::Fits(double value) const {
  return Stored.Text == StoredNumber::Unstored || GivenBack(Stored, value).has_value();
}

int NumberField::DecimalsHeld(double value) const {
  if (Stored.Text != StoredNumber::Fixed && Stored.Text != StoredNumber::LeftFixed) return Stored.Decimals;
  char text[kFieldTextCapacity];
  const std::string_view written = FixedFieldText(value, Stored.Width, Stored.Decimals, text);
  const std::size_t point = written.find('.');
  return point == std::string_view::npos ? 0 : static_cast<int>(written.size() - point - 1);
}

bool NumberField::Holds(double value) const {
  if (Stored.Text == StoredNumber::Unstored) return true;
  if (!Fits(value)) return false;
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
