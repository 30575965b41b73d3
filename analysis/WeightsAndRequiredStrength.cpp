#include "analysis/WeightsAndRequiredStrength.h"

#include "analysis/AnalysisResults.h"
#include "analysis/AreaWeights.h"
#include "analysis/ArrangementReduction.h"
#include "analysis/FloorAreas.h"
#include "analysis/FloorCheckShear.h"
#include "analysis/RequiredStrength.h"
#include "analysis/StoreyWeights.h"
#include "model/ModelAccess.h"
#include "model/NumericHelpers.h"
#include "model/ProjectSettings.h"
#include "model/ViewState.h"

void CalcWeightsAndRequiredStrength() {
  // What lies above a variant's top storey is no part of its building: its
  // results keep the start values the chain's first step gave them.
  for (int v = 0; v < VariantCount; ++v) {
    for (int s = 0; s <= TopStoreyOf(v); ++s) {
      SumFloorAreasOfStorey(v, s);
      SumAreaWeightsOfStorey(v, s);
    }
  }

  CalcCentresOfGravity();

  // The extent of a storey is needed only by its own zones, so extent and
  // zones go storey by storey.
  for (int v = 0; v < VariantCount; ++v) {
    for (int s = 0; s <= TopStoreyOf(v); ++s) {
      DivideIntoQuarterZones(v, s, MeasurePlanExtent(v, s));
      SetPlanShapeFactor(v, s);
    }
    RedistributePlanShapeFactors(v);
  }

  // Method 0: CalcBuildingLawSeismicForce writes the required strength and
  // the centres of gravity once the walls are measured, before the storey
  // analysis. The required wall lengths come from the floor areas under
  // every method.
  if (ProjectSettings.RequiredStrengthMethod == RequiredByWeightTable) CalcRequiredStrengthByStoreyWeights();
  CalcRequiredStrengthByFloorArea();
}
