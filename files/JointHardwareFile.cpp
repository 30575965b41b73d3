#include "files/JointHardwareFile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <string_view>

#include "files/ProjectFileFields.h"
#include "platform/TextCodec.h"

namespace {

constexpr std::size_t RowBytes = 101;
constexpr std::size_t NameBytes = 66;
constexpr std::size_t SymbolBytes = 19;
constexpr int TensionBytes = 16;
static_assert(4 + JointHardwareTableRows * RowBytes == JointHardwareFileSize);

constexpr std::string_view kJointHardwareMagic{"yd2\0", 4};

// A UTF-16LE text in a field of n bytes: the text as the reader gives it
// back (ReadableText: a lone high surrogate at its end is written as U+FFFD),
// a zero code unit, zeros.
void AppendText(std::vector<unsigned char>& out, const char16_t* text, std::size_t capacity, std::size_t n) {
  const std::u16string kept = ReadableText(FixedView(text, capacity), (n - 2) / 2);
  for (char16_t unit : kept) {
    out.push_back(static_cast<unsigned char>(unit & 0xFF));
    out.push_back(static_cast<unsigned char>(unit >> 8));
  }
  out.insert(out.end(), n - 2 * kept.size(), 0);
}

// The text of a field up to its zero code unit; a last odd byte is padding,
// and so is whatever follows the zero unit.
void ReadText(std::span<const unsigned char> field, char16_t* out, std::size_t capacity) {
  CopyToFixed(out, capacity, DecodeUtf16LeField(field, field.size() / 2));
}

// The fields of row r of a file of the layout's length.
struct RowFields {
  std::span<const unsigned char> Name, Symbol, Tension;
};
RowFields FieldsOfRow(std::span<const unsigned char> bytes, int r) {
  const auto row = bytes.subspan(4 + static_cast<std::size_t>(r) * RowBytes, RowBytes);
  return {row.subspan(0, NameBytes), row.subspan(NameBytes, SymbolBytes),
          row.subspan(NameBytes + SymbolBytes, TensionBytes)};
}

// A text of a file as the project gives it back: cut to what the row holds
// (capacity), then to what the project file's field keeps.
void TextNotKeptBy(const std::string& what, std::span<const unsigned char> field, std::size_t capacity,
                   const TextField& stored, std::vector<std::string>& lines) {
  const std::u16string text = DecodeUtf16LeField(field, field.size() / 2);
  const TextField kept{stored.Name, std::min(stored.Characters, static_cast<int>(capacity) - 1)};
  if (std::string line = TextNotKept(what, text, StoredText(text, kept), kept.Characters); !line.empty())
    lines.push_back(line);
}

}  // namespace

std::vector<unsigned char> WriteJointHardwareFile(const JointHardwareRow (&rows)[JointHardwareTableRows]) {
  std::vector<unsigned char> out;
  out.reserve(JointHardwareFileSize);
  out.insert(out.end(), kJointHardwareMagic.begin(), kJointHardwareMagic.end());
  for (const JointHardwareRow& row : rows) {
    AppendText(out, row.Name, JointHardwareNameCapacity, NameBytes);
    AppendText(out, row.Symbol, JointHardwareSymbolCapacity, SymbolBytes);
    // A tension beyond its field: no file (the editor takes 0 to 99999 kN).
    const std::optional<int32_t> milli = MilliOfValue(row.AllowableTension);
    if (!milli || !AppendIntField(out, *milli, TensionBytes)) return {};
  }
  return out;
}

DataFileRead ReadJointHardwareFile(std::span<const unsigned char> bytes,
                                   JointHardwareRow (&rows)[JointHardwareTableRows]) {
  if (bytes.size() < 4 || std::memcmp(bytes.data(), kJointHardwareMagic.data(), 4) != 0)
    return DataFileRead::WrongMagic;
  if (bytes.size() != JointHardwareFileSize) return DataFileRead::Broken;
  JointHardwareRow read[JointHardwareTableRows];
  for (int r = 0; r < JointHardwareTableRows; ++r) {
    const RowFields row = FieldsOfRow(bytes, r);
    const int64_t milli = ParseIntField(row.Tension);
    if (!IsPrintedInteger(row.Tension) || milli < INT32_MIN || milli > INT32_MAX) return DataFileRead::Broken;
    ReadText(row.Name, read[r].Name, JointHardwareNameCapacity);
    ReadText(row.Symbol, read[r].Symbol, JointHardwareSymbolCapacity);
    read[r].AllowableTension = ValueOfMilliField(row.Tension);
  }
  std::copy(std::begin(read), std::end(read), rows);
  return DataFileRead::Read;
}

DataFileRead LoadJointHardwareFile(const std::string& path, JointHardwareRow (&rows)[JointHardwareTableRows],
                                   ReadRefusal* refusal) {
  std::vector<unsigned char> bytes;
  const DataFileRead read =
      ReadDataFileBytes(path, kJointHardwareMagic, JointHardwareFileSize, bytes, refusal);
  return read == DataFileRead::Read ? ReadJointHardwareFile(bytes, rows) : read;
}

std::vector<std::string> JointHardwareNotKept(std::span<const unsigned char> bytes) {
  std::vector<std::string> lines;
  if (bytes.size() != JointHardwareFileSize) return lines;
  for (int r = 0; r < JointHardwareTableRows; ++r) {
    const RowFields row = FieldsOfRow(bytes, r);
    const std::string at = "金物 No." + std::to_string(r + 1);
    TextNotKeptBy(at + " 名称", row.Name, JointHardwareNameCapacity, FileTextBounds.HardwareName, lines);
    TextNotKeptBy(at + " 記号", row.Symbol, JointHardwareSymbolCapacity, FileTextBounds.HardwareSymbol,
                  lines);
    const double tension = ValueOfMilliField(row.Tension);
    if (std::string line = NumberNotKept(at + " 引張耐力", FileNumberBounds.HardwareTension, tension);
        !line.empty())
      lines.push_back(line);
  }
  return lines;
}

DataFileRead LoadJointHardwareInto(const std::string& path, JointHardwareRow (&rows)[JointHardwareTableRows],
                                   std::vector<std::string>& notKept, ReadRefusal* refusal) {
  std::vector<unsigned char> bytes;
  DataFileRead read = ReadDataFileBytes(path, kJointHardwareMagic, JointHardwareFileSize, bytes, refusal);
  JointHardwareRow loaded[JointHardwareTableRows];
  if (read == DataFileRead::Read) read = ReadJointHardwareFile(bytes, loaded);
  if (read != DataFileRead::Read) return read;
  notKept = JointHardwareNotKept(bytes);
  if (!notKept.empty()) return DataFileRead::NotKept;
  std::copy(std::begin(loaded), std::end(loaded), rows);
  return DataFileRead::Read;
}
