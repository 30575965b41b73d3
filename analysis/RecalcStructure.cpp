#include "analysis/RecalcStructure.h"

#include <algorithm>
#include <iterator>

#include "analysis/AnalysisResults.h"
#include "analysis/BuildingOutline.h"
#include "analysis/ColumnStrengths.h"
#include "analysis/RecalcStructureSteps.h"
#include "analysis/StoreyAnalysis.h"
#include "analysis/WallTopology.h"
#include "model/ElementLists.h"
#include "model/ModelAccess.h"
#include "model/NumericHelpers.h"
#include "model/ProjectSettings.h"
#include "model/ViewState.h"

namespace {

// Every wall of the variant's storeys starts from the start values: fields
// written only under a condition (the snow family, the opening run of a
// wall with openings, the number of a changed wall) then hold 0 where the
// condition fails, as they would in a program just started.
void ClearWallResults(int32_t v) {
  for (int32_t s = 0; s <= TopStoreyOf(v); ++s) {
    const int32_t n = WallCountOf(v, s);
    std::fill_n(WallResults[v][s], n, WallResult{});
    std::fill_n(SnowWallResults[v][s], n, SnowWallResult{});
  }
}

// The method-2 part of every column's result starts from zero, under method 1
// too, where nothing else writes it.
void ClearColumnStrengths(int32_t v) {
  for (int32_t s = 0; s <= TopStoreyOf(v); ++s) {
    for (int32_t i = 0, n = ListLength(ColumnCount[v][s], MaxColumnsPerStorey); i < n; ++i) {
      ColumnResult& c = ColumnResults[v][s][i];
      std::fill(std::begin(c.SideWallTerms), std::end(c.SideWallTerms), 0.0);
      c.StrengthX = c.StrengthY = 0.0;
      c.StiffnessX = c.StiffnessY = 0.0;
      c.OffsetX = c.OffsetY = 0.0;
      c.MomentX = c.MomentY = 0.0;
      c.CentreOffsetX = c.CentreOffsetY = 0.0;
      c.TorsionTermX = c.TorsionTermY = 0.0;
      c.BreakageRisk = 0;
      c.HasWallX = c.HasWallY = 0;
      ColumnSnowResult& snow = ColumnSnowResults[v][s][i];
      snow.CentreOffsetX = snow.CentreOffsetY = 0.0;
      snow.TorsionTermX = snow.TorsionTermY = 0.0;
    }
  }
}

}  // namespace

void RecalcStructureTopology() {
  const int32_t v = CurrentVariant;
  if (!ValidVariant(v)) return;
  ClearWallResults(v);
  FillBraceEndCodes();
  BuildOutline();
  SetBearingFlags();
  MeasureWallsAndOpeningRuns();
}

void RecalcStructureAnalysis() {
  const int32_t v = CurrentVariant;
  if (!ValidVariant(v)) return;
  ClearColumnStrengths(v);
  if (ProjectSettings.OtherElementsMethod == OtherElementsMethod2) CalcColumnStrengths();
  AnalyseStoreys();
}
