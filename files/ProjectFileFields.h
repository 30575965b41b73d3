#pragma once
// Fixed-width fields of the project files. Every file format is a plain
// concatenation of such fields: numbers as right-aligned ASCII text in the C
// locale, texts as UTF-16LE (current layout) or code page 932 (older layouts).
//
// FieldWriter and FieldReader offer the same operations, so that one layout
// function, templated on the stream, describes a block for the writer and for
// the readers alike. FieldReader never reads past its buffer: a field that
// does not fit in the bytes left marks the stream as failed, and so do a
// field that holds what no writer puts there (a number that is not printf's
// text, a text that goes on after its NUL) and a value the layout code
// rejects (Fail); after a failure every read gives zeros and the caller stops.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/NumberField.h"
#include "platform/FieldNumbers.h"
#include "platform/TextCodec.h"

// Which widths the text fields and some number fields have: those of the
// current layout ("ytc", also "ytb") or those of "yta" (8-bit texts in
// narrower fields, and no NUL after some numbers).
enum class FieldWidths { Ytc, Yta };

// The characters (bytes in "yta") of an element-table symbol that a file holds.
constexpr std::size_t TableSymbolCharacters = FileTextBounds.TableSymbol.Characters;
// The characters of an element-table name and of a text label that a reader keeps.
constexpr std::size_t TableNameCharacters = FileTextBounds.TableName.Characters;
constexpr std::size_t LabelTextCharacters = FileTextBounds.LabelText.Characters;

// The bytes of the fields of an element-table symbol and name and of a text
// label: UTF-16 in the current layout, code page 932 in "yta".
struct TextFieldBytes {
  int Utf16;
  int Yta;
};
constexpr TextFieldBytes TableSymbolBytes{10, 5};
constexpr TextFieldBytes TableNameBytes{66, 33};
constexpr TextFieldBytes LabelTextBytes{82, 40};

// Number text, shared by both streams and testable on its own. The text of
// a number and the value a reader takes from it are those of
// platform/FieldNumbers.h (ScaledForField, ParseIntField, ParseDecimalField),
// which the model's record of what each field keeps shares.
//
// Appends value as "%<width>lli" would, in exactly width characters. A
// value that needs more is refused (platform/FieldNumbers.h): false, and
// the field is left blank, which no reader takes for a number.
bool AppendIntField(std::vector<unsigned char>& out, int64_t value, int width);
// Appends value as "%<width>.<decimals>f" would ("%-..." when leftAlign), in
// exactly width characters: when the number needs more, fewer decimals are
// written, down to none (FixedFieldText). A number too large even then, an
// infinity and a NaN are refused: false, and the field is left blank.
bool AppendFixedField(std::vector<unsigned char>& out, double value, int width, int decimals,
                      bool leftAlign = false);

// Checks that find a field shifted or overwritten, shared by every reader.
//
// The whole field is what "%<width>li" writes: blanks, an optional minus
// sign and at least one digit, the last byte a digit.
bool IsPrintedInteger(std::span<const unsigned char> field);
// Where the blanks of a number field stand: before the number ("%7.3f"),
// after it ("%-7.3f"), or on either side (the oldest layout's free-line
// offsets, whose alignment no file of it tells).
enum class NumberAlignment { Right, Left, Either };
// The whole field is a number as printf writes it: blanks only where the
// alignment puts them, an optional minus sign, at least one digit and, for a
// real, a decimal point followed by at least one digit. Any other byte (a
// NUL, a letter, 0xFF, a blank between the digits) fails, and so does a field
// of blanks only. The writer, which gives up decimals before it overflows a
// field (AppendFixedField), always passes.
bool IsPrintedNumber(std::span<const unsigned char> field, NumberAlignment alignment, bool real);
// An 8-bit text field of the older layouts: after the first NUL only zero
// bytes or blanks (their writers padded with either). A NUL followed by
// other bytes is a zero byte inside the text, which cut it short.
bool IsPaddedText8(std::span<const unsigned char> field);
// A text field padded with zeros: after the first zero unit (of unitBytes
// bytes: 1 for 8-bit texts, 2 for UTF-16) every byte is zero. A NUL inside a
// text (a text that goes on after its end) fails.
bool IsZeroPaddedText(std::span<const unsigned char> field, std::size_t unitBytes);

// Texts as a reader gives them back, shared by the readers and the writers
// (a writer writes exactly what a reader will give back, so that save, load
// and save give the same bytes).
//
// The text of a UTF-16LE field up to its first zero unit, kept as
// ReadableText (platform/TextCodec.h) keeps it; a last odd byte is padding.
std::u16string DecodeUtf16LeField(std::span<const unsigned char> field, std::size_t maxChars);
// An element-table symbol ends at a blank fourth and then at a blank third
// character (bytes in the 8-bit layouts).
void TrimTableSymbol(std::u16string& symbol);
void TrimTableSymbol(std::string& symbol);

// A number that a writer refused (beyond its field, an infinity, a NaN):
// the value as the model holds it, and the width and offset of its field.
struct RefusedNumber {
  double Value;
  int Width;
  std::size_t Offset;
};

class FieldWriter {
 public:
  static constexpr bool kReading = false;

  bool Ok() const { return true; }
  // The first number that did not fit its field, whose field is left blank;
  // nullopt when every number was written. A writer with a refused number
  // writes no file (WriteProjectFile).
  const std::optional<RefusedNumber>& FirstRefused() const { return firstRefused_; }

  void Bytes(std::string_view bytes);
  void Nul() { out_.push_back(0); }
  void NulExceptYta() { Nul(); }

  // "%<width>i".
  void Int(int32_t value, int width);
  // "%<width>li" of ScaledForField(value, 1000).
  void Milli(double value, int width);
  // "%4i" of ScaledForField(value, 10).
  void Tenths(double value);
  // "%<width>.<decimals>f".
  void Fixed(double value, int width, int decimals);
  // "%-<width>.<decimals>f".
  void LeftFixed(double value, int width, int decimals);

  // A UTF-16LE text of utf16Bytes bytes: the text, a NUL character and zero
  // filler, or, for a text of utf16Bytes / 2 characters or more, its first
  // utf16Bytes / 2 characters. The writer always writes the current widths,
  // and writes the text as the reader keeps it (ReadableText).
  void Text(const char16_t* text, std::size_t capacity, int utf16Bytes, int ytaBytes);
  template <std::size_t N>
  void Text(const char16_t (&text)[N], int utf16Bytes, int ytaBytes) {
    Text(text, N, utf16Bytes, ytaBytes);
  }
  // Symbol and name of an element-table row, text of a text label: at most
  // the characters the reader keeps (a symbol trimmed as it reads it).
  template <std::size_t N>
  void TableSymbol(const char16_t (&text)[N]) {
    TableSymbol(text, N);
  }
  template <std::size_t N>
  void TableName(const char16_t (&text)[N]) {
    Utf16(ReadableText(FixedView(text, N), TableNameCharacters), TableNameBytes.Utf16);
  }
  template <std::size_t N>
  void LabelText(const char16_t (&text)[N]) {
    Utf16(ReadableText(FixedView(text, N), LabelTextCharacters), LabelTextBytes.Utf16);
  }
  // A UTF-16 text of the current layout only (joint-hardware rows).
  template <std::size_t N>
  void ShortText(const char16_t (&text)[N], int utf16Bytes) {
    Text(text, N, utf16Bytes, 0);
  }

  // The bytes so far, for the tests; the writer itself takes them whole.
  const std::vector<unsigned char>& Output() const { return out_; }
  std::vector<unsigned char> TakeOutput() { return std::move(out_); }

 private:
  void TableSymbol(const char16_t* text, std::size_t capacity);
  void Utf16(std::u16string_view text, int utf16Bytes);
  void Scaled(double value, double scale, int width);
  void Refuse(double value, int width, std::size_t offset);

  std::vector<unsigned char> out_;
  std::optional<RefusedNumber> firstRefused_;
};

class FieldReader {
 public:
  static constexpr bool kReading = true;

  FieldReader(std::span<const unsigned char> bytes, FieldWidths widths) : bytes_(bytes), widths_(widths) {}

  bool Ok() const { return !failed_; }
  // Marks the file as broken: the reader stops and keeps what it has committed.
  void Fail() { failed_ = true; }
  std::size_t Position() const { return pos_; }
  std::size_t Remaining() const { return bytes_.size() - pos_; }

  // The next n bytes, or an empty span (and a failed stream) when fewer are left.
  std::span<const unsigned char> Take(std::size_t n);
  void Skip(std::size_t n) { Take(n); }
  // The NUL that ends a field: any other byte means the bytes have shifted
  // (a byte inserted or lost in transfer), so the file is broken.
  void Nul() {
    const auto f = Take(1);
    if (!failed_ && f[0] != 0) failed_ = true;
  }
  void NulExceptYta() {
    if (widths_ == FieldWidths::Ytc) Nul();
  }

  // Every number field must be what printf writes for it (IsPrintedNumber):
  // integers for "%i", "%li", the scaled fields and "%.0f", reals for the
  // other "%f" fields.
  void Int(int32_t& value, int width);
  void Milli(double& value, int width);
  void Tenths(double& value);
  void Fixed(double& value, int width, int decimals) { Real(value, width, decimals, NumberAlignment::Right); }
  void LeftFixed(double& value, int width, int decimals) {
    Real(value, width, decimals, NumberAlignment::Left);
  }
  // A real of the oldest layout that may stand at either side of its field.
  void EitherAlignedFixed(double& value, int width, int decimals) {
    Real(value, width, decimals, NumberAlignment::Either);
  }

  // A text field of utf16Bytes (current layout) or ytaBytes (code page 932)
  // bytes, taken up to its first NUL and cut to the destination's capacity.
  void Text(char16_t* text, std::size_t capacity, int utf16Bytes, int ytaBytes);
  template <std::size_t N>
  void Text(char16_t (&text)[N], int utf16Bytes, int ytaBytes) {
    Text(text, N, utf16Bytes, ytaBytes);
  }
  // At most 4 characters (bytes in "yta"); a blank fourth and then a blank
  // third character end the symbol there.
  template <std::size_t N>
  void TableSymbol(char16_t (&text)[N]) {
    TableSymbol(text, N);
  }
  // At most 32 characters (bytes in "yta").
  template <std::size_t N>
  void TableName(char16_t (&text)[N]) {
    TableName(text, N);
  }
  // At most 40 characters; in "yta" the text ends at its first blank byte.
  template <std::size_t N>
  void LabelText(char16_t (&text)[N]) {
    LabelText(text, N);
  }
  // UTF-16 text of utf16Bytes bytes, at most utf16Bytes / 2 characters.
  template <std::size_t N>
  void ShortText(char16_t (&text)[N], int utf16Bytes) {
    Text(text, N, utf16Bytes, 0);
  }

  // Code page 932 text of n bytes up to its first NUL. Like every 8-bit text
  // field, it must be padded after its NUL (IsPaddedText8).
  void Text8(char16_t* text, std::size_t capacity, std::size_t n);
  // The first blank-delimited word of an n-byte code page 932 field. Returns
  // false, leaving text alone, for a field that holds no word; a field whose
  // first byte is NUL gives the empty text.
  bool Word8(char16_t* text, std::size_t capacity, std::size_t n);

 private:
  // A number field that must be what printf writes (IsPrintedNumber).
  std::span<const unsigned char> TakeNumber(std::size_t n, NumberAlignment alignment, bool real);
  void Real(double& value, int width, int decimals, NumberAlignment alignment);
  // An 8-bit text field of n bytes whose first textBytes must be padded
  // after their NUL (IsPaddedText8); the bytes after them are ignored.
  std::span<const unsigned char> TakeText8(std::size_t n, std::size_t textBytes);
  // A UTF-16 text field; anything but zeros after its end makes the stream fail.
  std::span<const unsigned char> TakeUtf16Text(std::size_t n);
  void TableSymbol(char16_t* text, std::size_t capacity);
  void TableName(char16_t* text, std::size_t capacity);
  void LabelText(char16_t* text, std::size_t capacity);

  std::span<const unsigned char> bytes_;
  std::size_t pos_ = 0;
  FieldWidths widths_;
  bool failed_ = false;
};

// A stream that writes and reads nothing and counts the bytes of the largest
// file of a layout, at compile time (LargestLayoutBytes in
// ProjectFileLayout.h). Every field counts its whole width whatever its
// value: the writer writes each number in exactly its field's width
// (AppendIntField and AppendFixedField bring a number that would need more
// to the nearest one that fits, so no value the save lets through makes a
// field longer) and each text in its field's bytes; the texts take the
// widths of the layout counted. A list of records counts as full
// (ForEachStoredRecord). It takes the readers' operations as well, so that
// the oldest layout's reader parts can be counted too.
class FieldWidthCounter {
 public:
  static constexpr bool kReading = false;
  static constexpr bool kCountsLargestFile = true;

  constexpr explicit FieldWidthCounter(FieldWidths widths) : widths_(widths) {}

  constexpr bool Ok() const { return true; }
  // The bytes counted so far.
  constexpr std::size_t Size() const { return size_; }

  // n times the bytes that one call of count adds.
  template <class Count>
  constexpr void Repeated(std::size_t n, Count count) {
    const std::size_t before = size_;
    count();
    size_ = before + n * (size_ - before);
  }

  constexpr void Bytes(std::string_view bytes) { size_ += bytes.size(); }
  constexpr void Nul() { ++size_; }
  constexpr void NulExceptYta() {
    if (widths_ == FieldWidths::Ytc) Nul();
  }
  constexpr void Int(int32_t, int width) { Add(width); }
  constexpr void Milli(double, int width) { Add(width); }
  constexpr void Tenths(double) { Add(4); }
  constexpr void Fixed(double, int width, int) { Add(width); }
  constexpr void LeftFixed(double, int width, int) { Add(width); }
  constexpr void Text(const char16_t*, std::size_t, int utf16Bytes, int ytaBytes) {
    Add(widths_ == FieldWidths::Yta ? ytaBytes : utf16Bytes / 2 * 2);
  }
  template <std::size_t N>
  constexpr void Text(const char16_t (&text)[N], int utf16Bytes, int ytaBytes) {
    Text(text, N, utf16Bytes, ytaBytes);
  }
  template <std::size_t N>
  constexpr void TableSymbol(const char16_t (&)[N]) {
    Add(ByLayout(TableSymbolBytes));
  }
  template <std::size_t N>
  constexpr void TableName(const char16_t (&)[N]) {
    Add(ByLayout(TableNameBytes));
  }
  template <std::size_t N>
  constexpr void LabelText(const char16_t (&)[N]) {
    Add(ByLayout(LabelTextBytes));
  }
  template <std::size_t N>
  constexpr void ShortText(const char16_t (&text)[N], int utf16Bytes) {
    Text(text, N, utf16Bytes, 0);
  }

  // The readers' own operations.
  constexpr void Skip(std::size_t n) { size_ += n; }
  constexpr void EitherAlignedFixed(double, int width, int) { Add(width); }
  constexpr void Text8(char16_t*, std::size_t, std::size_t n) { size_ += n; }
  constexpr bool Word8(char16_t*, std::size_t, std::size_t n) {
    size_ += n;
    return true;
  }

 private:
  constexpr void Add(int bytes) { size_ += static_cast<std::size_t>(bytes); }
  constexpr int ByLayout(TextFieldBytes bytes) const {
    return widths_ == FieldWidths::Yta ? bytes.Yta : bytes.Utf16;
  }

  FieldWidths widths_;
  std::size_t size_ = 0;
};
