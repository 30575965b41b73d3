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

namespace {

// The wall-line arrays of variant v that the storey analysis and the
// method-2 columns add into.
void ClearLineArrays(int v) {
  for (auto* lines : {&LineStiffnessX, &LineStiffnessY, &LineShearX, &LineShearY})
    for (auto& storey : (*lines)[v])
      for (auto& line : storey)
        for (double& value : line) value = 0.0;
}

// Every storey and axis line of variant v: the floor capacities that the
// arrangement reduction adds into and the accumulated floor shears of the
// diaphragm check, in every loading case. The other variants keep theirs.
void ClearFloorCheckLineArrays(int v) {
  ClearFloorLineCapacities(v);
  ClearFloorCheckRequired(v);
}

// The required strength of the current variant's storeys starts from the
// start value 0 before a method writes its part of it: what the method
// leaves unwritten (the weights and periods of the weight methods under the
// floor-area methods, the per-area and zone values and the K factors under
// the weight methods) then holds nothing of an earlier method or model.
void ClearRequiredStrengths(int v) {
  const int top = MinInt(MaxInt(ProjectSettings.TopStorey[v], 0), StoreyCount - 1);
  for (StoreyArray* a : {&RequiredStrength,
                         &RequiredStrengthSnow,
                         &RequiredStrengthPerArea,
                         &RequiredStrengthPerAreaSnow,
                         &RequiredStrengthPerAreaA,
                         &RequiredStrengthPerAreaB,
                         &RequiredStrengthPerArea1,
                         &RequiredStrengthPerArea2,
                         &RequiredStrengthPerAreaASnow,
                         &RequiredStrengthPerAreaBSnow,
                         &RequiredStrengthPerArea1Snow,
                         &RequiredStrengthPerArea2Snow,
                         &RequiredStrengthZoneA,
                         &RequiredStrengthZoneB,
                         &RequiredStrengthZone1,
                         &RequiredStrengthZone2,
                         &RequiredStrengthZoneASnow,
                         &RequiredStrengthZoneBSnow,
                         &RequiredStrengthZone1Snow,
                         &RequiredStrengthZone2Snow,
                         &StoreyWeight,
                         &StoreyWeightSnow,
                         &WeightRatioAlpha,
                         &WeightRatioAlphaSnow,
                         &ShearDistributionAi,
                         &ShearDistributionAiSnow,
                         &SeismicShearCoefficient,
                         &SeismicShearCoefficientSnow})
    for (int s = 0; s <= top; ++s) (*a)[v][s] = 0.0;
  BuildingHeight[v] = BuildingHeightSnow[v] = 0.0;
  NaturalPeriod[v] = NaturalPeriodSnow[v] = 0.0;
  VibrationCharacteristicRt[v] = VibrationCharacteristicRtSnow[v] = 0.0;
  GroundPeriodTc = 0.0;
  RequiredStrengthFactorsA = RequiredStrengthFactorsB = RequiredStrengthFactors{};
}

}  // namespace

void CalcWeightsAndRequiredStrength() {
  if (ValidVariant(CurrentVariant)) {
    ClearLineArrays(CurrentVariant);
    ClearFloorCheckLineArrays(CurrentVariant);
  }
  ClearFloorAreaSums();
  ClearAreaWeightSums();

  for (int v = 0; v < VariantCount; ++v) {
    for (int s = 0; s < StoreyCount; ++s) {
      AddFloorAreasOfStorey(v, s);
      AddAreaWeightsOfStorey(v, s);
    }
  }

  CalcCentresOfGravity();

  // The extent of a storey is needed only by its own zones, so extent and
  // zones go storey by storey.
  for (int v = 0; v < VariantCount; ++v) {
    const int top = MinInt(MaxInt(ProjectSettings.TopStorey[v], 0), StoreyCount - 1);
    for (int s = 0; s < StoreyCount; ++s) {
      const PlanExtent extent = MeasurePlanExtent(v, s);
      if (s > top) continue;
      DivideIntoQuarterZones(v, s, extent);
      SetPlanShapeFactor(v, s);
    }
    RedistributePlanShapeFactors(v);
  }

  // Method 0: CalcBuildingLawSeismicForce writes the required strength and
  // the centres of gravity once the walls are measured, before the storey
  // analysis. The required wall lengths come from the floor areas under
  // every method.
  if (ValidVariant(CurrentVariant)) ClearRequiredStrengths(CurrentVariant);
  if (ProjectSettings.RequiredStrengthMethod == RequiredByWeightTable) CalcRequiredStrengthByStoreyWeights();
  CalcRequiredStrengthByFloorArea();
}
