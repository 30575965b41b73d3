#pragma once
// The accepted range of every number that a dialog enters and a file holds:
// one entry per kind of value, with the name and unit the messages give and,
// for a number the project file stores, the text its field is written in
// (StoredNumber). The project file's layout takes each field's text from
// here, so that the range and the decimals a dialog, a palette or a data
// file import accepts are exactly what a save writes and an open reads back;
// the file readers refuse a value outside its range and the save refuses a
// value the field would not give back (FirstRefusedValue).
#include <cstdint>
#include <string>
#include <string_view>

// How the project file writes a number: "%<Width>li" of the value x
// 10^Decimals rounded half away from zero (Scaled), or "%<Width>.<Decimals>f"
// with fewer decimals, down to none, when the number needs more room (Fixed;
// LeftFixed aligns it to the left). A number too large for its field is
// refused (platform/FieldNumbers.h): no field holds it.
struct StoredNumber {
  enum Form : uint8_t { Unstored, Scaled, Fixed, LeftFixed };
  Form Text = Unstored;  // Unstored: a bound the readers check, not a field of its own
  int Width = 0;
  int Decimals = 0;
};

constexpr StoredNumber ScaledText(int width, int decimals) { return {StoredNumber::Scaled, width, decimals}; }
constexpr StoredNumber FixedText(int width, int decimals) { return {StoredNumber::Fixed, width, decimals}; }
constexpr StoredNumber LeftFixedText(int width, int decimals) {
  return {StoredNumber::LeftFixed, width, decimals};
}

struct NumberField {
  const char* Name;  // the field's name in messages
  const char* Unit;  // "" for a plain factor
  double Min, Max;
  StoredNumber Stored{};

  // Min <= value <= Max; false for a NaN.
  constexpr bool Accepts(double value) const { return value >= Min && value <= Max; }
  // The value that a save and an open of the project file give back for
  // value (value itself for an unstored bound): the writer's text of the
  // field read back as the readers read it (platform/FieldNumbers.h). What
  // the program computes into a stored field it keeps on this value. A zero
  // gives 0, never -0; a value the field refuses (Fits) is given back as it
  // is, for the save to refuse it (FirstRefusedValue).
  double StoredValue(double value) const;
  // Whether the field's text holds value at all: false for a number beyond
  // what its width prints, an infinity and a NaN (always true unstored).
  bool Fits(double value) const;
  // Whether the field gives value back as it is. Differences far below the
  // field's last decimal (the rounding noise of arithmetic, 2.7300000000000004
  // for 0.91 x 3) count as the same value.
  bool Holds(double value) const;
  // What the dialogs and the imports take: within the range and held.
  bool Takes(double value) const { return Accepts(value) && Holds(value); }
  // The decimals the field's text keeps for a number of value's size.
  int DecimalsHeld(double value) const;
};

// 10^n.
constexpr double DecimalScale(int n) {
  double p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}
constexpr double UnitsPerValue(StoredNumber text) {
  return text.Text == StoredNumber::Scaled ? DecimalScale(text.Decimals) : 1;
}
// The range of the numbers a stored text holds: "%8li" of thousandths holds
// -9999.999 to 99999.999.
constexpr double LowestHeld(StoredNumber text) {
  return -(DecimalScale(text.Width - 1) - 1) / UnitsPerValue(text);
}
constexpr double HighestHeld(StoredNumber text) {
  return (DecimalScale(text.Width) - 1) / UnitsPerValue(text);
}
// A field whose range is all that its stored text holds.
constexpr NumberField HeldField(const char* name, const char* unit, StoredNumber text) {
  return {name, unit, LowestHeld(text), HighestHeld(text), text};
}

// The ranges. Magnitudes far beyond any real building; the fields whose file
// width already keeps them small are not listed. Quantities that cannot be
// negative (heights, areas, the factor Z, the snow load) start at 0. The
// outline's numbers are thousandths in sixteen characters.
struct NumberBounds {
  // An axis from the origin (also a distance between axes that the grid
  // edits take), and the module: whole millimetres in eight characters. The
  // grid edits keep every axis they compute on its millimetre
  // (HeldGridPosition, model/Grid.h).
  NumberField GridPosition{"通り芯の位置", "m", LowestHeld(ScaledText(8, 3)), 1e4, ScaledText(8, 3)};
  NumberField GridModule{"モジュール", "m", -100, 100, ScaledText(8, 3)};
  NumberField StoreyHeight{"階高", "m", 0, 100, ScaledText(16, 3)};
  NumberField RegionFactorZ{"地域係数Ｚ", "", 0, 10, ScaledText(16, 3)};  // about 0.7 to 1.0
  NumberField SnowLoad{"積雪荷重", "", 0, 100, ScaledText(16, 3)};        // 0.26 x snow depth in m
  NumberField Area{"面積", "m²", 0, 1e6, ScaledText(16, 3)};              // building, floor and zone areas
  // Floor-type and horizontal brace factors; the user rows are stored.
  NumberField FloorFactor{"床倍率", "", -1000, 1000, ScaledText(16, 3)};
  // What the readers take into a table row (the oldest layout and the
  // element data file hold more than the current layout).
  NumberField TableStrength{"耐力・剛性", "", -1e5, 1e5};  // strength and stiffness of a table row
  NumberField TableWallFactor{"壁倍率", "", -1000, 1000};
  // What the project file's fields of a table row hold (thousandths in eight
  // characters, tenths in four): the table editor and the element data file
  // enter these, inside the readers' bounds above, so that a value entered
  // is saved as it is.
  NumberField TableStrengthHeld = HeldField("耐力・剛性", "", ScaledText(8, 3));
  NumberField TableWallFactorHeld = HeldField("壁倍率", "", ScaledText(4, 1));
  // A hardware's allowable tension, thousandths in eight characters: the
  // reader takes what its field holds, the editor and the hardware data file
  // enter 0 and up.
  NumberField HardwareTension{"引張耐力", "kN", 0, 99999, ScaledText(8, 3)};
  // A number of an element record in a seven-character field (loads, slopes,
  // heights): the reader takes what the field holds, the writer refuses more.
  NumberField RecordNumber{"数値", "", -999999, 9999999, FixedText(7, 3)};
  // A wall's height, part heights and wing walls: three decimals in seven
  // characters; none is negative (0 stands for the whole height).
  NumberField WallLength{"長さ", "m", 0, 999.999, FixedText(7, 3)};
  // A wall's own weight in a seven-character field.
  NumberField WallWeight{"壁の重さ", "N/㎡", 0, 9999999, FixedText(7, 3)};
  // A gable wall's weight, slope and height: two decimals in seven characters.
  NumberField GableWeight{"壁の重さ", "N/㎡", 0, 9999999, FixedText(7, 2)};
  NumberField GableSlope{"数値", "", -999999, 9999999, FixedText(7, 2)};
  NumberField GableHeight{"高さ", "m", 0, 9999.99, FixedText(7, 2)};
  NumberField FreeLineOffset{"オフセット", "m", -1e4, 1e4, LeftFixedText(7, 3)};
  // The load take-off: the reader takes any number of its five-character
  // field ("%5.0f"), the writer refuses more; a load cannot be negative. A
  // stored 0 reads as the cell's start value, so a load below 1 (written as
  // 0) is not taken.
  NumberField LoadTakeOff{"荷重", "N/㎡", 1, 99999, FixedText(5, 0)};
};
inline constexpr NumberBounds FileNumberBounds{};

// The texts of the project file that hold fewer characters than the model's
// arrays: a longer text would lose its end at a save.
struct TextField {
  const char* Name;  // the field's name in messages
  int Characters;    // at most this many UTF-16 units come back
};

struct TextBounds {
  TextField TableSymbol{"記号", 4};  // trailing blanks as StoredTableSymbol keeps them
  TextField TableName{"名称", 32};
  TextField HardwareName{"名称", 16};
  TextField HardwareSymbol{"記号", 8};
  TextField LabelText{"文字", 40};
};
inline constexpr TextBounds FileTextBounds{};

// The text as the field gives it back: at most its characters, a high
// surrogate whose partner was cut off dropped and a lone one at the end made
// U+FFFD.
std::u16string StoredText(std::u16string_view text, const TextField& field);
// An element-table symbol as the project file gives it back: StoredText,
// then a blank fourth character dropped, and then a blank third one.
std::u16string StoredTableSymbol(std::u16string_view symbol);

// 「<caption> は <min> ～ <max> <unit> の範囲で入力してください。」, the field's
// own name when caption is empty.
std::string NumberFieldMessage(const NumberField& field, std::string_view caption = {});
// 「<caption> は数値で入力してください（<min> ～ <max> <unit>、数字と小数点のみ）。」
// For a text that is not a plain number (letters, an exponent as in
// "2.5e0", nothing at all).
std::string NumberFormatMessage(const NumberField& field, std::string_view caption = {});
// Why a typed text is refused: the format message above for a text that is
// not a plain number, the range message for a number outside the range, or,
// for a number inside the range that has more decimals than the field keeps,
// 「<caption> は小数点以下 <n> 桁までで入力してください。」
// or, where it keeps none,
// 「… は整数で入力してください。」
std::string NumberRefusalMessage(const NumberField& field, std::string_view caption, std::string_view text);
// 「<caption> は <n> 文字以内で入力してください。」
std::string TextFieldMessage(const TextField& field, std::string_view caption = {});

// A typed number for field: the value of the text when it is a number that
// the field takes (full-width digits allowed), as the field gives it back;
// else false with value untouched.
bool ReadNumberField(const NumberField& field, std::string_view text, double& value);

// A number edit as a dialog filled it, so that OK gives back the exact stored
// value of an edit the user left alone, whatever format it shows.
struct FilledNumber {
  double Value = 0.0;
  std::string Text;
};

// The value of a filled edit now showing text: filled.Value while the text
// is the one filled in, else the typed number when field takes it; false
// (value untouched) for any other text, an empty one included.
bool ReadFilledNumber(const FilledNumber& filled, std::string_view text, const NumberField& field,
                      double& value);
