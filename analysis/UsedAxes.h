#pragma once
// The axes in use, the last step of the recalculation chain: per variant and
// storey, which grid axes carry a column or a wall end (every storey, also
// those above a variant's top storey), and, for the variant the run computes,
// the ascending list of the axes that any of its storeys uses, along which
// the report's N-value frame diagrams step. It clears nothing: it marks
// and lists onto the start values (0) that the chain's first step gives
// every array below just before.
#include <cstdint>

#include "analysis/AnalysisResults.h"
#include "model/ElementLists.h"
#include "model/Grid.h"

// AxisUseX/AxisUseY bits.
constexpr int32_t AxisUseColumn = 1;
constexpr int32_t AxisUseWallEnd = 2;

extern int32_t AxisUseX[VariantCount][StoreyCount][AxisLineCount];
extern int32_t AxisUseY[VariantCount][StoreyCount][AxisLineCount];
extern int32_t UsedAxisCountX[VariantCount];
extern int32_t UsedAxisCountY[VariantCount];
// The first UsedAxisCountX[CurrentVariant] entries: ascending axis indices;
// the entries after them hold 0, as the chain's first step left them.
extern int32_t UsedAxesX[GridAxisCountX];
extern int32_t UsedAxesY[GridAxisCountY];

// Reads the column and wall lists of the three variants.
void IndexUsedAxes();
