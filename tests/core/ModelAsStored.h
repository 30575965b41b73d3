#pragma once
// The model as the project file stores it, value by value as the model holds
// them: every field that a save writes (WriteWholeProject, the writer's own
// order), each number with all its bits and each text up to its NUL, not as
// its field's text. Taken before a save and again after the saved file is
// opened in a freshly started program, the two are equal exactly when the
// model in memory is the saved project: a value that the program computed
// with more digits than its field keeps (an axis at 77.35000000000001 m where
// the file gives back 77.35) is named with its place in the file's order,
// its byte offset and its block, which the table of the file's blocks
// (ProjectFileLayouts.h, CurrentFileBlockAt) names: the stream writes the
// file alongside (FieldWriter) to know where each field lies.
// FirstAxisOffItsMillimetre looks at the grid alone, at once.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ProjectFileLayouts.h"
#include "files/ProjectFileFields.h"
#include "files/ProjectFileLayout.h"
#include "model/Grid.h"
#include "platform/Format.h"
#include "platform/TextCodec.h"

class ModelAsStored {
 public:
  static constexpr bool kReading = false;

  // Takes the model as it is now.
  ModelAsStored() {
    WriteWholeProject(*this);
    fileSize_ = file_.Output().size();
    file_ = FieldWriter();
  }

  bool operator==(const ModelAsStored& other) const { return fields_ == other.fields_; }

  // The fields that differ from other's (at most limit of them), each with
  // its place, its block and both values; "" when none does. Where the two
  // hold different fields (a block written by one and not the other), the
  // first field where they part, with its offset and block in each.
  std::string DifferencesFrom(const ModelAsStored& other, std::size_t limit = 5) const {
    std::string out;
    if (fields_.size() != other.fields_.size() || fileSize_ != other.fileSize_) {
      std::size_t i = 0;
      while (i < fields_.size() && i < other.fields_.size() && fields_[i].Offset == other.fields_[i].Offset &&
             fields_[i].kind == other.fields_[i].kind)
        ++i;
      return "the file holds " + std::to_string(fields_.size()) + " fields (" + std::to_string(fileSize_) +
             " bytes) here, " + std::to_string(other.fields_.size()) + " (" +
             std::to_string(other.fileSize_) + " bytes) there; they part at field " + std::to_string(i) +
             ": here " + Place(i) + ", there " + other.Place(i);
    }
    std::size_t shown = 0;
    for (std::size_t i = 0; i < fields_.size() && shown < limit; ++i) {
      if (fields_[i] == other.fields_[i]) continue;
      out += "field " + std::to_string(i) + " (byte " + std::to_string(fields_[i].Offset) + ", " + Block(i) +
             "): " + fields_[i].Shown() + " here, " + other.fields_[i].Shown() + " there; ";
      ++shown;
    }
    return out;
  }

  // --- the writing stream's operations ---------------------------------------

  bool Ok() const { return true; }
  // The magic, then the outline's marker.
  void Bytes(std::string_view bytes) {
    if (bytes == kOutlineMarker) outlineAt_ = file_.Output().size();
    file_.Bytes(bytes);
  }
  void Nul() { file_.Nul(); }
  void NulExceptYta() { file_.NulExceptYta(); }
  void Int(int32_t value, int width) {
    Add(Field::Integer, value);
    file_.Int(value, width);
  }
  void Milli(double value, int width) {
    Add(Field::Real, value);
    file_.Milli(value, width);
  }
  void Tenths(double value) {
    Add(Field::Real, value);
    file_.Tenths(value);
  }
  void Fixed(double value, int width, int decimals) {
    Add(Field::Real, value);
    file_.Fixed(value, width, decimals);
  }
  void LeftFixed(double value, int width, int decimals) {
    Add(Field::Real, value);
    file_.LeftFixed(value, width, decimals);
  }
  void Text(const char16_t* text, std::size_t capacity, int utf16Bytes, int ytaBytes) {
    AddText(FixedView(text, capacity));
    file_.Text(text, capacity, utf16Bytes, ytaBytes);
  }
  template <std::size_t N>
  void Text(const char16_t (&text)[N], int utf16Bytes, int ytaBytes) {
    Text(text, N, utf16Bytes, ytaBytes);
  }
  template <std::size_t N>
  void TableSymbol(const char16_t (&text)[N]) {
    AddText(FixedView(text, N));
    file_.TableSymbol(text);
  }
  template <std::size_t N>
  void TableName(const char16_t (&text)[N]) {
    AddText(FixedView(text, N));
    file_.TableName(text);
  }
  template <std::size_t N>
  void LabelText(const char16_t (&text)[N]) {
    AddText(FixedView(text, N));
    file_.LabelText(text);
  }
  template <std::size_t N>
  void ShortText(const char16_t (&text)[N], int utf16Bytes) {
    AddText(FixedView(text, N));
    file_.ShortText(text, utf16Bytes);
  }

 private:
  struct Field {
    enum Kind : uint8_t { Integer, Real, Text } kind;
    uint64_t bits = 0;
    std::u16string text;
    std::size_t Offset;  // of its bytes in the file

    bool operator==(const Field& other) const {
      return kind == other.kind && bits == other.bits && text == other.text;
    }
    std::string Shown() const {
      switch (kind) {
        case Integer:
          return std::to_string(static_cast<int32_t>(bits));
        case Real: {
          double v;
          std::memcpy(&v, &bits, sizeof v);
          return FormatA("%.17g", v);
        }
        case Text:
          break;
      }
      return "\"" + Utf16ToUtf8(text) + "\"";
    }
  };

  // The block of field i, or of the end of the file past the last field.
  std::string Block(std::size_t i) const {
    const std::size_t offset = i < fields_.size() ? fields_[i].Offset : fileSize_;
    return CurrentFileBlockAt(offset, fileSize_, outlineAt_);
  }
  std::string Place(std::size_t i) const {
    if (i >= fields_.size()) return "the end of the file (byte " + std::to_string(fileSize_) + ")";
    return "byte " + std::to_string(fields_[i].Offset) + " in " + Block(i);
  }

  void Add(Field::Kind kind, int32_t value) {
    fields_.push_back({kind, static_cast<uint32_t>(value), {}, file_.Output().size()});
  }
  void Add(Field::Kind kind, double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    fields_.push_back({kind, bits, {}, file_.Output().size()});
  }
  void AddText(std::u16string_view text) {
    fields_.push_back({Field::Text, 0, std::u16string(text), file_.Output().size()});
  }

  std::vector<Field> fields_;
  FieldWriter file_;  // the file as the writer writes it, while the fields are taken
  std::size_t fileSize_ = 0;
  std::size_t outlineAt_ = 0;
};

// The first axis (or the module) not on the millimetre that a save and an
// open give back, as "X 85: 77.35000000000001"; "" when every one is.
inline std::string FirstAxisOffItsMillimetre() {
  const auto off = [](double position) {
    const double held = HeldGridPosition(position);
    return position != held || std::signbit(position) != std::signbit(held);
  };
  for (const auto& [name, axes] : {std::pair{"X", GridAxisX}, std::pair{"Y", GridAxisY}})
    for (int i = 0; i < GridAxisCountX; ++i)
      if (off(axes[i])) return FormatA("%s %d: %.17g", name, i, axes[i]);
  if (off(GridModule)) return FormatA("module: %.17g", GridModule);
  return {};
}
