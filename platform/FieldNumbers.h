#pragma once
// The numbers of the files' fixed-width fields: the text a writer puts into
// a number field and the value a reader takes back from it, in the C locale
// whatever locale the process runs in. The project file's and the data
// files' writers and readers (files/) write and read every number through
// these, and the model's record of what each field keeps
// (model/NumberField.h, StoredValue) goes through the very same text, so
// that a value the program keeps on what its field gives back is exactly
// the value a save and an open give back: one rule, in one place.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// value x scale rounded to the nearest integer, halves away from zero: the
// integer that the "%li" fields of value x 1000 (or x 10) hold. For values
// of 0 and up this is value x scale + 0.5 truncated toward zero. A NaN gives
// 0, a value beyond the int64 range its minimum.
int64_t ScaledForField(double value, double scale);

// The integer nearest to value that fits width characters ("%<width>li").
int64_t IntegerFittingWidth(int64_t value, int width);

// Room for the text of any number field (a double printed with up to 18
// decimals, "%f" of the largest double has 309 digits).
constexpr std::size_t kFieldTextCapacity = 400;

// The text of "%<width>li" of value without its blanks: the integer that
// fits the field (IntegerFittingWidth).
std::string_view IntegerFieldText(int64_t value, int width, char (&text)[kFieldTextCapacity]);

// The text of "%<width>.<decimals>f" of value without its blanks, in at most
// width characters: when the number needs more, fewer decimals, down to none;
// a number too large even then is brought to the nearest one that fits. A
// NaN is written as 0.
std::string_view FixedFieldText(double value, int width, int decimals, char (&text)[kFieldTextCapacity]);

// The standard conversions of the readers: leading blanks skipped, then the
// longest prefix that is a decimal number ([sign] digits [. digits]); 0 when
// there is none. Integers saturate at the int64 range.
int64_t ParseIntField(std::span<const unsigned char> field);
double ParseDecimalField(std::span<const unsigned char> field);
inline double ParseDecimalField(std::string_view text) {
  return ParseDecimalField(
      std::span<const unsigned char>(reinterpret_cast<const unsigned char*>(text.data()), text.size()));
}

// What a reader gives back of a field that a writer wrote value into:
// "%<width>li" of value x scale, read and divided by scale (the millimetres
// of the grid, the thousandths of the outline), and "%<width>.<decimals>f".
double ScaledFieldValue(double value, double scale, int width);
double FixedFieldValue(double value, int width, int decimals);
