#include "chain/ResultArrays.h"

#include <cstring>

#include "model/ElementLists.h"
#include "model/ModelAccess.h"
#include "model/ViewState.h"

int32_t ResultRowsHeld[VariantCount][StoreyCount][HeldRowKindCount];

namespace {

// The rows of each kind that a run for variant v writes in storey s.
int32_t RowsWritten(ResultRows rows, int32_t v, int32_t s) {
  if (s > TopStoreyOf(v)) return 0;
  switch (rows) {
    case ResultRows::Storeys:
      return 1;
    case ResultRows::Walls:
      return ListLength(WallCount[v][s], MaxWallsPerStorey);
    case ResultRows::Columns:
      return ListLength(ColumnCount[v][s], MaxColumnsPerStorey);
    case ResultRows::Whole:
      break;
  }
  return 0;
}

void ClearShare(const ResultArray& a, int32_t v) {
  for (int32_t g = 0; g < a.Groups; ++g) std::memset(a.Share(v, g), 0, a.VariantBytes);
}

// The rows of variant v that earlier runs may have written and this one does not.
void ClearRowsBeyond(const ResultArray& a, int32_t v) {
  for (int32_t s = 0; s < StoreyCount; ++s) {
    const int32_t held = ResultRowsHeld[v][s][HeldRowKind(a.Rows)];
    const int32_t written = RowsWritten(a.Rows, v, s);
    if (held <= written) continue;
    const std::size_t rowBytes = a.Rows == ResultRows::Storeys ? a.StoreyBytes : a.RowBytes;
    unsigned char* storey = a.Share(v) + static_cast<std::size_t>(s) * a.StoreyBytes;
    std::memset(storey + static_cast<std::size_t>(written) * rowBytes, 0,
                static_cast<std::size_t>(held - written) * rowBytes);
  }
}

}  // namespace

void ClearResults() {
  const int32_t current = CurrentVariant;
  const bool valid = ValidVariant(current);
  for (const ResultArray& a : ResultArrays) {
    switch (a.Scope) {
      case ResultScope::Shared:
        std::memset(a.Data, 0, a.VariantBytes);
        break;
      case ResultScope::Every:
        for (int32_t v = 0; v < VariantCount; ++v) ClearShare(a, v);
        break;
      case ResultScope::Current:
        if (!valid) break;
        if (a.Rows == ResultRows::Whole)
          ClearShare(a, current);
        else
          ClearRowsBeyond(a, current);
        break;
    }
  }
  if (!valid) return;
  for (int32_t s = 0; s < StoreyCount; ++s)
    for (const ResultRows rows : {ResultRows::Storeys, ResultRows::Walls, ResultRows::Columns})
      ResultRowsHeld[current][s][HeldRowKind(rows)] = RowsWritten(rows, current, s);
}
