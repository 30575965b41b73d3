/*
 * Resets the result arrays to zero where earlier runs may have left values that this run will not
 * overwrite, and records in ResultRowsHeld how far this run writes. RowsWritten derives each
 * variant's extent from its top storey and its wall and column counts. ClearShare then chooses, by
 * the array's row kind, to clear the whole share, whole storeys, the rows beyond the lists, or
 * each counted list up to its own count.
 */
#include "chain/ResultArrays.h"

#include <cstring>

#include "model/ElementLists.h"
#include "model/ModelAccess.h"
#include "model/ViewState.h"

// Zero at program start, so on the first run the Storeys, Walls and Columns kinds clear nothing.
HeldResultRows ResultRowsHeld[VariantCount];

namespace {

// What a run writes of variant v's share.
HeldResultRows RowsWritten(int32_t v) {
  HeldResultRows written{};
  const int32_t top = TopStoreyOf(v);
  // Both counts include storey 0: a top storey of 1 gives 2. Storeys above the top keep zero rows
  // from the value-initialization.
  written.Storeys = written.EveryStoreys = top + 1;
  for (int32_t s = 0; s <= top; ++s) {
    written.Walls[s] = ListLength(WallCount[v][s], MaxWallsPerStorey);
    written.Columns[s] = ListLength(ColumnCount[v][s], MaxColumnsPerStorey);
  }
  return written;
}

void ClearBytes(unsigned char* at, std::size_t from, std::size_t to) {
  // Clears nothing when this run writes at least as many rows as were held. For example, with 5
  // held wall rows, 3 written and RowBytes 40, bytes 120 to 200 are cleared.
  if (to > from) std::memset(at + from, 0, to - from);
}

// The rows of each storey beyond those the run writes, up to those earlier runs wrote.
void ClearRowsBeyond(const ResultArray& a, unsigned char* share, const int32_t (&held)[StoreyCount],
                     const int32_t (&written)[StoreyCount]) {
  for (int32_t s = 0; s < StoreyCount; ++s)
    ClearBytes(share + static_cast<std::size_t>(s) * a.StoreyBytes,
               static_cast<std::size_t>(written[s]) * a.RowBytes,
               static_cast<std::size_t>(held[s]) * a.RowBytes);
}

// Each list from its start to its last entry, as its count says.
void ClearCountedLists(const ResultArray& a, unsigned char* share) {
  // The number of entries that fit in one list after its count.
  const auto capacity = static_cast<int32_t>((a.StoreyBytes - a.EntriesOffset) / a.RowBytes);
  // Each StoreyBytes-sized block of the share is one list, and its int32_t count opens it.
  for (std::size_t at = 0; at + a.StoreyBytes <= a.VariantBytes; at += a.StoreyBytes) {
    int32_t count = 0;
    // The count is copied out of the byte buffer rather than read through a cast pointer.
    std::memcpy(&count, share + at, sizeof count);
    ClearBytes(share + at, 0,
               a.EntriesOffset + static_cast<std::size_t>(ListLength(count, capacity)) * a.RowBytes);
  }
}

// Variant v's share of a, where earlier runs may have written it (held) and
// this run writes nothing (written).
void ClearShare(const ResultArray& a, int32_t v, const HeldResultRows& held, const HeldResultRows& written) {
  // Every-scope arrays use EveryStoreys, which reflects the last run of any variant, while
  // Current-scope arrays use that variant's own Storeys.
  const int32_t heldStoreys = a.Scope == ResultScope::Every ? held.EveryStoreys : held.Storeys;
  const auto storeys = [&a](int32_t n) { return static_cast<std::size_t>(n) * a.StoreyBytes; };
  for (int32_t g = 0; g < a.Groups; ++g) {
    unsigned char* share = a.Share(v, g);
    switch (a.Rows) {
      case ResultRows::Whole:
        ClearBytes(share, 0, a.VariantBytes);
        break;
      case ResultRows::Storeys:
        ClearBytes(share, 0, storeys(heldStoreys));
        break;
      case ResultRows::FullStoreys:
        // Only the storeys above those this run writes are cleared; the step's own reset fills the
        // storeys it writes.
        ClearBytes(share, storeys(written.Storeys), storeys(heldStoreys));
        break;
      case ResultRows::Walls:
        ClearRowsBeyond(a, share, held.Walls, written.Walls);
        break;
      case ResultRows::Columns:
        ClearRowsBeyond(a, share, held.Columns, written.Columns);
        break;
      case ResultRows::CountedEntries:
        ClearCountedLists(a, share);
        break;
    }
  }
}

}  // namespace

void ClearResults() {
  const int32_t current = CurrentVariant;
  // With an invalid current variant, neither that variant's Current share nor its ResultRowsHeld
  // entry is touched.
  const bool valid = ValidVariant(current);
  HeldResultRows written[VariantCount];
  for (int32_t v = 0; v < VariantCount; ++v) written[v] = RowsWritten(v);
  for (const ResultArray& a : ResultArrays) {
    switch (a.Scope) {
      case ResultScope::Shared:
        std::memset(a.Data, 0, a.VariantBytes);
        break;
      case ResultScope::Every:
        for (int32_t v = 0; v < VariantCount; ++v) ClearShare(a, v, ResultRowsHeld[v], written[v]);
        break;
      case ResultScope::Current:
        if (valid) ClearShare(a, current, ResultRowsHeld[current], written[current]);
        break;
    }
  }
  // Every-scope arrays were cleared in all variants, so each variant's EveryStoreys is updated.
  // The wall and column rows are updated only for the variant this run computes.
  for (int32_t v = 0; v < VariantCount; ++v) ResultRowsHeld[v].EveryStoreys = written[v].EveryStoreys;
  if (valid) ResultRowsHeld[current] = written[current];
}
