#pragma once
// A copy of what an input on the plan may change in the model: every
// element list and count of every model slot (the three variants and the
// undo ring's snapshots) and the undo ring's top, marks and variant.
// Changed() names what differs from the copy now, "" when nothing does.
#include <cstring>
#include <string>
#include <vector>

#include "editing/SlotCopy.h"
#include "model/ElementLists.h"

class ModelCopy {
 public:
  ModelCopy() {
#define QUILMORA_COPY_LIST(kind, Record, records, count, swapBlock, max) \
  Keep(#records, records);                                               \
  Keep(#count, count);
    QUILMORA_FOR_EACH_ELEMENT_KIND(QUILMORA_COPY_LIST)
#undef QUILMORA_COPY_LIST
    Keep("UndoTop", UndoTop);
    Keep("UndoMarks", UndoMarks);
    Keep("UndoRingVariant", UndoRingVariant);
  }

  std::string Changed() const {
    std::string changed;
    for (const Part& part : parts_)
      if (std::memcmp(part.Address, part.Bytes.data(), part.Bytes.size()) != 0)
        changed += std::string(changed.empty() ? "" : " ") + part.Name;
    return changed;
  }

 private:
  struct Part {
    const char* Name;
    const void* Address;
    std::vector<unsigned char> Bytes;
  };

  template <typename T>
  void Keep(const char* name, const T& variable) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&variable);
    parts_.push_back({name, &variable, std::vector<unsigned char>(bytes, bytes + sizeof(T))});
  }

  std::vector<Part> parts_;
};
