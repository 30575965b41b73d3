#pragma once
// A byte copy of every result the recalculation chain leaves for one variant,
// and of the results the variants share, so that two recalculations can be
// compared bit for bit (a NaN compares equal to the same NaN). The arrays are
// those of the chain's list (chain/ResultArrays.h): each array's share of the
// variant, whole (every storey, every row, every load case), and the shared
// ones whole.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "chain/ResultArrays.h"

class ResultSnapshot {
 public:
  // Takes the results of variant v as they stand.
  explicit ResultSnapshot(int v) {
    for (const ResultArray& a : ResultArrays)
      for (int32_t g = 0; g < a.Groups; ++g) Add(a, a.Share(v, g));
  }

  // Names of the arrays whose bytes differ from `other`'s (the same variant
  // taken at another time), each once; empty when every array is identical.
  std::vector<std::string> DifferencesFrom(const ResultSnapshot& other) const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < arrays_.size() && i < other.arrays_.size(); ++i)
      if (arrays_[i].bytes != other.arrays_[i].bytes && (names.empty() || names.back() != arrays_[i].name))
        names.push_back(arrays_[i].name);
    if (arrays_.size() != other.arrays_.size()) names.push_back("(a different set of arrays)");
    return names;
  }

  std::size_t ArrayCount() const { return arrays_.size(); }

  // The same, each name followed by where the first difference lies: the
  // storey and row for the arrays of walls and columns, else the byte.
  std::vector<std::string> DifferencesWithPlaceFrom(const ResultSnapshot& other) const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < arrays_.size() && i < other.arrays_.size(); ++i) {
      const Array& a = arrays_[i];
      if (a.bytes == other.arrays_[i].bytes) continue;
      std::size_t at = 0;
      while (at < a.bytes.size() && a.bytes[at] == other.arrays_[i].bytes[at]) ++at;
      std::string place = " (byte " + std::to_string(at);
      if (a.array->StoreyBytes != 0) place += ", storey " + std::to_string(at / a.array->StoreyBytes);
      if (a.array->RowBytes != 0)
        place += ", row " + std::to_string(at % a.array->StoreyBytes / a.array->RowBytes) + " byte " +
                 std::to_string(at % a.array->RowBytes);
      names.push_back(a.name + place + ")");
    }
    return names;
  }

  // Whether the array of that name is one value for the program, shared by
  // the variants: it holds the variant the chain computed last.
  static bool IsShared(std::string_view name) {
    for (const ResultArray& a : ResultArrays)
      if (name == a.Name) return a.Scope == ResultScope::Shared;
    return false;
  }

 private:
  struct Array {
    std::string name;
    const ResultArray* array;
    std::vector<unsigned char> bytes;
  };

  void Add(const ResultArray& a, const unsigned char* share) {
    arrays_.push_back({a.Name, &a, std::vector<unsigned char>(share, share + a.VariantBytes)});
  }

  std::vector<Array> arrays_;
};
