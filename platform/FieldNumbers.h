#pragma once
// The numbers of the files' fixed-width fields: the text a writer puts into
// a number field and the value a reader takes back from it, in the C locale
// whatever locale the process runs in. The project file's and the data
// files' writers and readers (files/) write and read every number through
// these, and the model's record of what each field keeps
// (model/NumberField.h, StoredValue) goes through the very same text, so
// that a value the program keeps on what its field gives back is exactly
// the value a save and an open give back: one rule, in one place.
//
// The rule at the edges of a field: a value whose text needs more
// characters than the field has (beyond its largest or below its smallest
// number), an infinity and a NaN are refused. Nothing is wrapped, nor
// brought to the nearest number that fits: the functions below say so
// (nullopt, an empty text) and the writer reports the value and writes
// nothing. A zero is written and read without its sign: -0, and a negative
// value that its decimals round to zero, give "0", "0.000".
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// value x scale rounded to the nearest integer, halves away from zero: the
// integer that the "%li" fields of value x 1000 (or x 10) hold. For values
// of 0 and up this is value x scale + 0.5 truncated toward zero. Nullopt
// for a NaN, an infinity and a value whose integer lies beyond int64.
std::optional<int64_t> ScaledForField(double value, double scale);

// Room for the text of any number field (a double printed with up to 18
// decimals, "%f" of the largest double has 309 digits).
constexpr std::size_t kFieldTextCapacity = 400;

// The text of "%<width>li" of value without its blanks; empty when it needs
// more than width characters.
std::string_view IntegerFieldText(int64_t value, int width, char (&text)[kFieldTextCapacity]);

// The text of "%<width>.<decimals>f" of value without its blanks, in at most
// width characters: when the number needs more, fewer decimals, down to
// none. Empty when it needs more even without decimals, and for an infinity
// or a NaN. A value its decimals round to zero is written without a sign.
std::string_view FixedFieldText(double value, int width, int decimals, char (&text)[kFieldTextCapacity]);

// The standard conversions of the readers: leading blanks skipped, then the
// longest prefix that is a decimal number ([sign] digits [. digits]); 0 when
// there is none, and 0 (never -0) for a negative zero. Integers saturate at
// the int64 range.
int64_t ParseIntField(std::span<const unsigned char> field);
double ParseDecimalField(std::span<const unsigned char> field);
inline double ParseDecimalField(std::string_view text) {
  return ParseDecimalField(
      std::span<const unsigned char>(reinterpret_cast<const unsigned char*>(text.data()), text.size()));
}

// What a reader gives back of a field that a writer wrote value into:
// "%<width>li" of value x scale, read and divided by scale (the millimetres
// of the grid, the thousandths of the outline), and "%<width>.<decimals>f".
// Nullopt when the field refuses value.
std::optional<double> ScaledFieldValue(double value, double scale, int width);
std::optional<double> FixedFieldValue(double value, int width, int decimals);
