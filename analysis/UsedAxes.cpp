#include "analysis/UsedAxes.h"

#include "model/ModelAccess.h"
#include "model/ViewState.h"

int32_t AxisUseX[VariantCount][StoreyCount][AxisLineCount];
int32_t AxisUseY[VariantCount][StoreyCount][AxisLineCount];
int32_t UsedAxisCountX[VariantCount];
int32_t UsedAxisCountY[VariantCount];
int32_t UsedAxesX[GridAxisCountX];
int32_t UsedAxesY[GridAxisCountY];

static_assert(GridAxisCountX <= AxisLineCount && GridAxisCountY <= AxisLineCount);

namespace {

// An index that names no axis (a damaged file) marks nothing.
void MarkAxis(int32_t (&use)[AxisLineCount], int32_t axis, int32_t axisCount, int32_t bit) {
  if (axis >= 0 && axis < axisCount) use[axis] |= bit;
}

// Number of axes used on any storey; their indices go to list when given.
int32_t ListUsedAxes(const int32_t (&use)[StoreyCount][AxisLineCount], int32_t axisCount, int32_t* list) {
  int32_t n = 0;
  for (int k = 0; k < axisCount; ++k) {
    if ((use[0][k] | use[1][k] | use[2][k]) == 0) continue;
    if (list) list[n] = k;
    ++n;
  }
  return n;
}

}  // namespace

void IndexUsedAxes() {
  // The marks are added up bit by bit over every storey of every variant,
  // onto the 0 that the chain's first step gives every variant's share.
  for (int v = 0; v < VariantCount; ++v) {
    for (int s = 0; s < StoreyCount; ++s) {
      int32_t(&useX)[AxisLineCount] = AxisUseX[v][s];
      int32_t(&useY)[AxisLineCount] = AxisUseY[v][s];
      const int32_t columns = ListLength(ColumnCount[v][s], MaxColumnsPerStorey);
      for (int c = 0; c < columns; ++c) {
        const ColumnRecord& col = Columns[v][s][c];
        MarkAxis(useX, col.X, GridAxisCountX, AxisUseColumn);
        MarkAxis(useY, col.Y, GridAxisCountY, AxisUseColumn);
      }
      const int32_t walls = ListLength(WallCount[v][s], MaxWallsPerStorey);
      for (int j = 0; j < walls; ++j) {
        const WallRecord& w = Walls[v][s][j];
        MarkAxis(useX, w.X1, GridAxisCountX, AxisUseWallEnd);
        MarkAxis(useY, w.Y1, GridAxisCountY, AxisUseWallEnd);
        MarkAxis(useX, w.X2, GridAxisCountX, AxisUseWallEnd);
        MarkAxis(useY, w.Y2, GridAxisCountY, AxisUseWallEnd);
      }
    }
  }

  // The lists hold every axis, so none is left out however many are used.
  for (int v = 0; v < VariantCount; ++v) {
    const bool shown = v == CurrentVariant;
    UsedAxisCountX[v] = ListUsedAxes(AxisUseX[v], GridAxisCountX, shown ? UsedAxesX : nullptr);
    UsedAxisCountY[v] = ListUsedAxes(AxisUseY[v], GridAxisCountY, shown ? UsedAxesY : nullptr);
  }
}
