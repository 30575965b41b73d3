/*
 * Writes and checks the fixed-width fields of the project and data files: numbers padded with
 * blanks, and texts either as zero-padded UTF-16LE or, in the Yta widths, as code page 932 bytes.
 * FieldWriter appends each field to its buffer. When a number does not fit, it leaves that field
 * blank and remembers only the first refusal, with its value, width and offset. FieldReader takes
 * fields in order from a byte span. A short or malformed field sets a failure flag that stays set;
 * after that no value is stored, so a caller can read a whole record and check the flag once. The
 * free checks and AppendIntField are also used by the data-file readers and writers.
 */
#include "files/ProjectFileFields.h"

#include <algorithm>
#include <optional>

#include "platform/FieldNumbers.h"
#include "platform/TextCodec.h"

namespace {

// Pads to width with blanks placed before the text (right-aligned) or after it (leftAlign); an
// empty text gives width blanks, which is how a refused number's field stays blank.
void AppendPadded(std::vector<unsigned char>& out, const char* text, std::size_t length, int width,
                  bool leftAlign) {
  const std::size_t pad = length < static_cast<std::size_t>(width) ? width - length : 0;
  if (!leftAlign) out.insert(out.end(), pad, ' ');
  out.insert(out.end(), text, text + length);
  if (leftAlign) out.insert(out.end(), pad, ' ');
}

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

char16_t Utf16LeAt(std::span<const unsigned char> f, std::size_t i) {
  // Two bytes, low byte first.
  return static_cast<char16_t>(f[i] | (f[i + 1] << 8));
}

// The bytes of f before its first NUL, at most maxBytes of them.
std::string_view BytesUpToNul(std::span<const unsigned char> f, std::size_t maxBytes) {
  // Stops at maxBytes even without a NUL, so a field filled to its end is taken whole.
  const std::size_t limit = std::min(f.size(), maxBytes);
  std::size_t n = 0;
  while (n < limit && f[n] != 0) ++n;
  return {reinterpret_cast<const char*>(f.data()), n};
}

template <class String>
void TrimSymbol(String& s) {
  // Only the fourth and third characters are looked at, in that order: "AB  " becomes "AB", while
  // a blank in the first or second position stays.
  if (s.size() >= 4 && s[3] == ' ') s.resize(3);
  if (s.size() >= 3 && s[2] == ' ') s.resize(2);
}

}  // namespace

// Accepts leading blanks, an optional minus, then at least one digit running to the last byte; "
// -42" passes, while "  42 ", "   -" and an all-blank field fail.
bool IsPrintedInteger(std::span<const unsigned char> f) {
  std::size_t i = 0;
  while (i < f.size() && f[i] == ' ') ++i;
  if (i < f.size() && f[i] == '-') ++i;
  if (i == f.size()) return false;
  return std::all_of(f.begin() + static_cast<std::ptrdiff_t>(i), f.end(), IsDigit);
}

// Like IsPrintedInteger, but blanks are allowed only where alignment puts them: Left forbids
// leading blanks, Right forbids trailing ones, and any other alignment allows both. With real, a
// point is optional but needs digits on both sides: "  -12.5" passes as Right, while "12." and
// ".5" fail.
bool IsPrintedNumber(std::span<const unsigned char> f, NumberAlignment alignment, bool real) {
  std::size_t i = 0;
  if (alignment != NumberAlignment::Left)
    while (i < f.size() && f[i] == ' ') ++i;
  if (i < f.size() && f[i] == '-') ++i;
  const std::size_t digits = i;
  while (i < f.size() && IsDigit(f[i])) ++i;
  if (i == digits) return false;
  if (real && i < f.size() && f[i] == '.') {
    const std::size_t decimals = ++i;
    while (i < f.size() && IsDigit(f[i])) ++i;
    if (i == decimals) return false;
  }
  if (alignment != NumberAlignment::Right)
    while (i < f.size() && f[i] == ' ') ++i;
  return i == f.size();
}

// Bytes after the first NUL may only be NUL or blank; a field with no NUL passes whole.
bool IsPaddedText8(std::span<const unsigned char> f) {
  const auto nul = std::find(f.begin(), f.end(), 0);
  return std::all_of(nul, f.end(), [](unsigned char b) { return b == 0 || b == ' '; });
}

// Walks whole units of unitBytes until it finds one that is all zero; from there to the end every
// byte must be zero. With 2-byte units, 41 00 00 00 passes and 41 00 00 00 42 00 fails. A field
// whose whole units all hold text passes, and a trailing partial unit is then not examined.
bool IsZeroPaddedText(std::span<const unsigned char> f, std::size_t unitBytes) {
  std::size_t end = 0;
  while (end + unitBytes <= f.size() && std::any_of(f.begin() + static_cast<std::ptrdiff_t>(end),
                                                    f.begin() + static_cast<std::ptrdiff_t>(end + unitBytes),
                                                    [](unsigned char b) { return b; }))
    end += unitBytes;
  return end + unitBytes > f.size() || !std::any_of(f.begin() + static_cast<std::ptrdiff_t>(end), f.end(),
                                                    [](unsigned char b) { return b != 0; });
}

std::u16string DecodeUtf16LeField(std::span<const unsigned char> f, std::size_t maxChars) {
  std::u16string text;
  // Stops at the first zero unit; an odd last byte is skipped. The text then goes through
  // ReadableText with maxChars, as the writers' texts do.
  for (std::size_t i = 0; i + 1 < f.size(); i += 2) {
    const char16_t c = Utf16LeAt(f, i);
    if (c == u'\0') break;
    text.push_back(c);
  }
  return ReadableText(text, maxChars);
}

void TrimTableSymbol(std::u16string& symbol) { TrimSymbol(symbol); }
void TrimTableSymbol(std::string& symbol) { TrimSymbol(symbol); }

bool AppendIntField(std::vector<unsigned char>& out, int64_t value, int width) {
  char text[kFieldTextCapacity];
  // IntegerFieldText gives an empty view when it refuses value for width; the field is then width
  // blanks and the result is false.
  const std::string_view digits = IntegerFieldText(value, width, text);
  AppendPadded(out, digits.data(), digits.size(), width, false);
  return !digits.empty();
}

bool AppendFixedField(std::vector<unsigned char>& out, double value, int width, int decimals,
                      bool leftAlign) {
  char text[kFieldTextCapacity];
  const std::string_view number = FixedFieldText(value, width, decimals, text);
  AppendPadded(out, number.data(), number.size(), width, leftAlign);
  return !number.empty();
}

// ---------------------------------------------------------------------------

void FieldWriter::Bytes(std::string_view bytes) { out_.insert(out_.end(), bytes.begin(), bytes.end()); }

void FieldWriter::Refuse(double value, int width, std::size_t offset) {
  // Only the first refused number is kept; offset is where its field begins in the output.
  if (!firstRefused_) firstRefused_ = RefusedNumber{value, width, offset};
}

void FieldWriter::Int(int32_t value, int width) {
  const std::size_t at = out_.size();
  if (!AppendIntField(out_, value, width)) Refuse(value, width, at);
}

void FieldWriter::Scaled(double value, double scale, int width) {
  const std::size_t at = out_.size();
  const std::optional<int64_t> scaled = ScaledForField(value, scale);
  // A value that ScaledForField cannot scale still takes its width, as blanks, so the following
  // fields keep their offsets; AppendIntField is skipped by the short-circuit.
  if (!scaled) out_.insert(out_.end(), static_cast<std::size_t>(width), ' ');
  if (!scaled || !AppendIntField(out_, *scaled, width)) Refuse(value, width, at);
}

void FieldWriter::Milli(double value, int width) { Scaled(value, 1000, width); }

void FieldWriter::Tenths(double value) { Scaled(value, 10, 4); }

void FieldWriter::Fixed(double value, int width, int decimals) {
  const std::size_t at = out_.size();
  if (!AppendFixedField(out_, value, width, decimals)) Refuse(value, width, at);
}

void FieldWriter::LeftFixed(double value, int width, int decimals) {
  const std::size_t at = out_.size();
  if (!AppendFixedField(out_, value, width, decimals, true)) Refuse(value, width, at);
}

void FieldWriter::Text(const char16_t* text, std::size_t capacity, int utf16Bytes, int /*ytaBytes*/) {
  // ytaBytes is not used: the writer always writes the UTF-16 form, limited by ReadableText to
  // utf16Bytes / 2 characters.
  Utf16(ReadableText(FixedView(text, capacity), static_cast<std::size_t>(utf16Bytes) / 2), utf16Bytes);
}

void FieldWriter::TableSymbol(const char16_t* text, std::size_t capacity) {
  std::u16string symbol = ReadableText(FixedView(text, capacity), TableSymbolCharacters);
  TrimTableSymbol(symbol);
  Utf16(symbol, TableSymbolBytes.Utf16);
}

void FieldWriter::Utf16(std::u16string_view text, int utf16Bytes) {
  // For utf16Bytes 8, "AB" gives 41 00 42 00 and four zero bytes; a text of four or more units
  // fills the field with no zero unit, which IsZeroPaddedText still accepts.
  const std::size_t chars = static_cast<std::size_t>(utf16Bytes) / 2;
  const std::size_t written = std::min(text.size(), chars);
  for (std::size_t i = 0; i < written; ++i) {
    out_.push_back(static_cast<unsigned char>(text[i] & 0xFF));
    out_.push_back(static_cast<unsigned char>(text[i] >> 8));
  }
  out_.insert(out_.end(), 2 * (chars - written), 0);  // the NUL character and the filler
}

// ---------------------------------------------------------------------------

std::span<const unsigned char> FieldReader::Take(std::size_t n) {
  // Once the failure flag is set, every later Take returns an empty span without moving pos_; a
  // field running past the end sets it.
  if (failed_ || n > Remaining()) {
    failed_ = true;
    return {};
  }
  const auto field = bytes_.subspan(pos_, n);
  pos_ += n;
  return field;
}

std::span<const unsigned char> FieldReader::TakeNumber(std::size_t n, NumberAlignment alignment, bool real) {
  const auto f = Take(n);
  // An empty span on failure means the callers below leave value untouched.
  if (!failed_ && !IsPrintedNumber(f, alignment, real)) failed_ = true;
  return failed_ ? std::span<const unsigned char>() : f;
}

void FieldReader::Int(int32_t& value, int width) {
  const auto f = TakeNumber(static_cast<std::size_t>(width), NumberAlignment::Right, false);
  if (failed_) return;
  // A number beyond the model's integers is refused like one beyond its field.
  const int64_t read = ParseIntField(f);
  if (read < INT32_MIN || read > INT32_MAX)
    failed_ = true;
  else
    value = static_cast<int32_t>(read);
}

void FieldReader::Milli(double& value, int width) {
  const auto f = TakeNumber(static_cast<std::size_t>(width), NumberAlignment::Right, false);
  // The field holds the value times 1000 as an integer; Tenths divides a 4-byte field by 10 the
  // same way.
  if (!failed_) value = ParseDecimalField(f) / 1000;
}

void FieldReader::Tenths(double& value) {
  const auto f = TakeNumber(4, NumberAlignment::Right, false);
  if (!failed_) value = ParseDecimalField(f) / 10;
}

void FieldReader::Real(double& value, int width, int decimals, NumberAlignment alignment) {
  // With decimals 0 the field must have no point; above 0 a point is allowed but not required.
  const auto f = TakeNumber(static_cast<std::size_t>(width), alignment, decimals > 0);
  if (!failed_) value = ParseDecimalField(f);
}

std::span<const unsigned char> FieldReader::TakeUtf16Text(std::size_t n) {
  const auto f = Take(n);
  if (!failed_ && !IsZeroPaddedText(f, 2)) failed_ = true;
  return failed_ ? std::span<const unsigned char>() : f;
}

void FieldReader::Text(char16_t* text, std::size_t capacity, int utf16Bytes, int ytaBytes) {
  // The Yta widths hold texts as ytaBytes of code page 932; the other widths hold utf16Bytes of
  // UTF-16LE, whose zero padding TakeUtf16Text checks.
  if (widths_ == FieldWidths::Yta) {
    Text8(text, capacity, static_cast<std::size_t>(ytaBytes));
    return;
  }
  const auto f = TakeUtf16Text(static_cast<std::size_t>(utf16Bytes));
  if (!failed_) CopyToFixed(text, capacity, DecodeUtf16LeField(f, f.size() / 2));
}

std::span<const unsigned char> FieldReader::TakeText8(std::size_t n, std::size_t textBytes) {
  const auto f = Take(n);
  // Only the first textBytes bytes are checked for padding; any bytes beyond them are taken
  // unchecked.
  if (!failed_ && !IsPaddedText8(f.first(std::min(textBytes, f.size())))) failed_ = true;
  return failed_ ? std::span<const unsigned char>() : f;
}

void FieldReader::Text8(char16_t* text, std::size_t capacity, std::size_t n) {
  const auto f = TakeText8(n, n);
  // The text ends at the first NUL or after n bytes.
  if (!failed_) CopyToFixed(text, capacity, Cp932ToUtf16(BytesUpToNul(f, n)));
}

// Takes the first word: leading blanks are skipped and the word ends at a blank or NUL, so "  AB
// CD" yields "AB". An empty word is accepted only when the first byte is NUL. A field of blanks,
// or of blanks then a NUL, returns false without setting the failure flag.
bool FieldReader::Word8(char16_t* text, std::size_t capacity, std::size_t n) {
  const auto f = TakeText8(n, n);
  if (failed_) return false;
  std::size_t begin = 0;
  while (begin < f.size() && f[begin] == ' ') ++begin;
  std::size_t end = begin;
  while (end < f.size() && f[end] != ' ' && f[end] != 0) ++end;
  if (end == begin && !f.empty() && f[0] != 0) return false;  // blanks only
  CopyToFixed(text, capacity,
              Cp932ToUtf16(std::string_view(reinterpret_cast<const char*>(f.data()) + begin, end - begin)));
  return true;
}

void FieldReader::TableSymbol(char16_t* text, std::size_t capacity) {
  if (widths_ == FieldWidths::Yta) {
    // The fifth byte is not read.
    const auto f = TakeText8(static_cast<std::size_t>(TableSymbolBytes.Yta), TableSymbolCharacters);
    if (failed_) return;
    // Cut at the NUL within the symbol's characters, then trimmed as FieldWriter::TableSymbol
    // trims what it writes.
    std::string bytes(BytesUpToNul(f, TableSymbolCharacters));
    TrimTableSymbol(bytes);
    CopyToFixed(text, capacity, Cp932ToUtf16(bytes));
    return;
  }
  const auto f = TakeUtf16Text(static_cast<std::size_t>(TableSymbolBytes.Utf16));
  if (failed_) return;
  // Limited to TableSymbolCharacters and trimmed as the writer trims.
  std::u16string symbol = DecodeUtf16LeField(f, TableSymbolCharacters);
  TrimTableSymbol(symbol);
  CopyToFixed(text, capacity, symbol);
}

void FieldReader::TableName(char16_t* text, std::size_t capacity) {
  if (widths_ == FieldWidths::Yta) {
    // The 33rd byte is not read.
    const auto f = TakeText8(static_cast<std::size_t>(TableNameBytes.Yta), 32);
    if (!failed_) CopyToFixed(text, capacity, Cp932ToUtf16(BytesUpToNul(f, 32)));
    return;
  }
  const auto f = TakeUtf16Text(static_cast<std::size_t>(TableNameBytes.Utf16));
  // Limited to TableNameCharacters by DecodeUtf16LeField.
  if (!failed_) CopyToFixed(text, capacity, DecodeUtf16LeField(f, TableNameCharacters));
}

void FieldReader::LabelText(char16_t* text, std::size_t capacity) {
  if (widths_ == FieldWidths::Yta) {
    // Old 8-bit labels are padded with blanks: the label ends at the first one.
    const auto f = TakeText8(static_cast<std::size_t>(LabelTextBytes.Yta), 40);
    if (failed_) return;
    std::size_t n = 0;
    while (n < f.size() && f[n] != 0 && f[n] != ' ') ++n;
    CopyToFixed(text, capacity, Cp932ToUtf16(std::string_view(reinterpret_cast<const char*>(f.data()), n)));
    return;
  }
  // The whole text up to its NUL: blanks inside a label belong to it.
  const auto f = TakeUtf16Text(static_cast<std::size_t>(LabelTextBytes.Utf16));
  if (!failed_) CopyToFixed(text, capacity, DecodeUtf16LeField(f, LabelTextCharacters));
}
