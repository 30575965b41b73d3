#pragma once
// The model as the project file stores it, value by value as the model holds
// them: every field that a save writes (WriteWholeProject, the writer's own
// order), each number with all its bits and each text up to its NUL, not as
// its field's text. Taken before a save and again after the saved file is
// opened in a freshly started program, the two are equal exactly when the
// model in memory is the saved project: a value that the program computed
// with more digits than its field keeps (an axis at 77.35000000000001 m where
// the file gives back 77.35) is named with its place in the file's order.
// FirstAxisOffItsMillimetre looks at the grid alone, at once.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/ProjectFileLayout.h"
#include "model/Grid.h"
#include "platform/Format.h"
#include "platform/TextCodec.h"

class ModelAsStored {
 public:
  static constexpr bool kReading = false;

  // Takes the model as it is now.
  ModelAsStored() { WriteWholeProject(*this); }

  bool operator==(const ModelAsStored& other) const = default;

  // The fields that differ from other's (at most limit of them), each with
  // its place, its kind and both values; "" when none does.
  std::string DifferencesFrom(const ModelAsStored& other, std::size_t limit = 5) const {
    std::string out;
    if (fields_.size() != other.fields_.size())
      return "the file holds " + std::to_string(fields_.size()) + " fields here, " +
             std::to_string(other.fields_.size()) + " there";
    std::size_t shown = 0;
    for (std::size_t i = 0; i < fields_.size() && shown < limit; ++i) {
      if (fields_[i] == other.fields_[i]) continue;
      out += "field " + std::to_string(i) + " (" + fields_[i].Where + "): " + fields_[i].Shown() + " here, " +
             other.fields_[i].Shown() + " there; ";
      ++shown;
    }
    return out;
  }

  // --- the writing stream's operations ---------------------------------------

  bool Ok() const { return true; }
  // The magic, then the outline's marker.
  void Bytes(std::string_view bytes) {
    block_ = bytes.starts_with("[kihon]") ? "outline, extras, trailer, hardware"
                                          : "tables, grid, counts, elements";
  }
  void Nul() {}
  void NulExceptYta() {}
  void Int(int32_t value, int) { Add(Field::Integer, value); }
  void Milli(double value, int) { Add(Field::Real, value); }
  void Tenths(double value) { Add(Field::Real, value); }
  void Fixed(double value, int, int) { Add(Field::Real, value); }
  void LeftFixed(double value, int, int) { Add(Field::Real, value); }
  void Text(const char16_t* text, std::size_t capacity, int, int) { AddText(FixedView(text, capacity)); }
  template <std::size_t N>
  void Text(const char16_t (&text)[N], int, int) {
    AddText(FixedView(text, N));
  }
  template <std::size_t N>
  void TableSymbol(const char16_t (&text)[N]) {
    AddText(FixedView(text, N));
  }
  template <std::size_t N>
  void TableName(const char16_t (&text)[N]) {
    AddText(FixedView(text, N));
  }
  template <std::size_t N>
  void LabelText(const char16_t (&text)[N]) {
    AddText(FixedView(text, N));
  }
  template <std::size_t N>
  void ShortText(const char16_t (&text)[N], int) {
    AddText(FixedView(text, N));
  }

 private:
  struct Field {
    enum Kind : uint8_t { Integer, Real, Text } kind;
    uint64_t bits = 0;
    std::u16string text;
    const char* Where;  // the part of the file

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

  void Add(Field::Kind kind, int32_t value) {
    fields_.push_back({kind, static_cast<uint32_t>(value), {}, block_});
  }
  void Add(Field::Kind kind, double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    fields_.push_back({kind, bits, {}, block_});
  }
  void AddText(std::u16string_view text) {
    fields_.push_back({Field::Text, 0, std::u16string(text), block_});
  }

  std::vector<Field> fields_;
  const char* block_ = "";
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
