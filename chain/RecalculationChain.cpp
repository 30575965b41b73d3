#include "chain/RecalculationChain.h"

#include "analysis/AnalysisResults.h"
#include "analysis/AreaWeights.h"
#include "analysis/ArrangementReduction.h"
#include "analysis/BuildingLawSeismicForce.h"
#include "analysis/BuildingOutline.h"
#include "analysis/FloorAreas.h"
#include "analysis/FloorCheckShear.h"
#include "analysis/GridAxisLabels.h"
#include "analysis/GridPointMap.h"
#include "analysis/RecalcStructure.h"
#include "analysis/RequiredStrength.h"
#include "analysis/RetrofitMarks.h"
#include "analysis/StoreyWeights.h"
#include "analysis/WallLines.h"
#include "analysis/WeightsAndRequiredStrength.h"
#include "evaluation/ColumnNValues.h"
#include "evaluation/FloorCheck.h"
#include "evaluation/Superstructure.h"
#include "model/Grid.h"
#include "model/ViewState.h"
#include "presentation/MainWindowPort.h"
#include "presentation/ResultsPanel.h"

namespace {

// An array and its snow twin.
#define QUILMORA_AND_SNOW(name) &(name), &name##Snow

// What each step writes: every program-wide variable that it may change, in
// any variant, storey or case (tests/core/test_recalculation_chain.cpp).
constexpr const void* LabelGridAxesWrites[] = {&GridAxisNameX, &GridAxisNameY, &GridOriginAxisX,
                                               &GridOriginAxisY, &GridSpacingCheckPending};
constexpr const void* SortColumnIndexWrites[] = {&ColumnOrderX};
constexpr const void* BuildGridPointMapWrites[] = {&GridPointMap, &BraceEndMap};
constexpr const void* CalcWeightsAndRequiredStrengthWrites[] = {
    // Cleared for the steps that add into them.
    &LineStiffnessX, &LineStiffnessY, &LineShearX, &LineShearY, &FloorLineCapacityX1, &FloorLineCapacityX2,
    &FloorLineCapacityY1, &FloorLineCapacityY2, &FloorCheckRequired,
    // Floor areas and quarter zones.
    &RectFloorArea, &RectComputedFloorArea, &RectCalcArea, &TriFloorArea, &TriComputedFloorArea, &TriCalcArea,
    &StoreyGrossArea, &ComputedFloorArea, QUILMORA_AND_SNOW(StoreyCalcArea),
    QUILMORA_AND_SNOW(RequiredStrengthArea), QUILMORA_AND_SNOW(RoofWeightArea),
    QUILMORA_AND_SNOW(WallWeightArea), QUILMORA_AND_SNOW(FloorWeightArea), &FloorBandAreaX, &FloorBandAreaY,
    &QuarterZoneEdgeA, &QuarterZoneEdgeB, &QuarterZoneEdge1, &QuarterZoneEdge2, &QuarterZoneBoundaryA,
    &QuarterZoneBoundaryB, &QuarterZoneBoundary1, &QuarterZoneBoundary2, &MaxRectangleGiven, &ShortSideLength,
    &RequiredStrengthAreaA, &RequiredStrengthAreaB, &RequiredStrengthArea1, &RequiredStrengthArea2,
    &ComputedZoneAreaA, &ComputedZoneAreaB, &ComputedZoneArea1, &ComputedZoneArea2,
    // Area weights and centres of gravity.
    &RectWeightArea, &RectWeightedArea, &RectCentroidX, &RectCentroidY, &RectMomentX, &RectMomentY,
    &RectCalcMomentX, &RectCalcMomentY, &TriWeightArea, &TriWeightedArea, &TriCentroidX, &TriCentroidY,
    &TriMomentX, &TriMomentY, &TriCalcMomentX, &TriCalcMomentY, QUILMORA_AND_SNOW(StoreyLoadWeight),
    QUILMORA_AND_SNOW(LoadMomentX), QUILMORA_AND_SNOW(LoadMomentY), &WeightAreaSum, &WeightAreaMomentX,
    &WeightAreaMomentY, QUILMORA_AND_SNOW(CalcAreaMomentX), QUILMORA_AND_SNOW(CalcAreaMomentY),
    QUILMORA_AND_SNOW(CentreOfGravityX), QUILMORA_AND_SNOW(CentreOfGravityY), &AreaCentreOfGravityX,
    &AreaCentreOfGravityY,
    // Required strength and wall length.
    &RequiredStrengthFactorsA, &RequiredStrengthFactorsB, &PlanShapeFactor,
    QUILMORA_AND_SNOW(RequiredStrengthPerArea), QUILMORA_AND_SNOW(RequiredStrengthPerAreaA),
    QUILMORA_AND_SNOW(RequiredStrengthPerAreaB), QUILMORA_AND_SNOW(RequiredStrengthPerArea1),
    QUILMORA_AND_SNOW(RequiredStrengthPerArea2), &RequiredWallLengthPerArea, &RequiredWallLengthPerAreaA,
    &RequiredWallLengthPerAreaB, &RequiredWallLengthPerArea1, &RequiredWallLengthPerArea2,
    QUILMORA_AND_SNOW(RequiredStrength), QUILMORA_AND_SNOW(RequiredStrengthZoneA),
    QUILMORA_AND_SNOW(RequiredStrengthZoneB), QUILMORA_AND_SNOW(RequiredStrengthZone1),
    QUILMORA_AND_SNOW(RequiredStrengthZone2), &RequiredWallLength, &RequiredWallLengthA, &RequiredWallLengthB,
    &RequiredWallLength1, &RequiredWallLength2, &StoreyHeightFactor,
    // By storey weights (the weight-table method).
    QUILMORA_AND_SNOW(StoreyWeight), QUILMORA_AND_SNOW(WeightRatioAlpha), QUILMORA_AND_SNOW(BuildingHeight),
    QUILMORA_AND_SNOW(NaturalPeriod), &GroundPeriodTc, QUILMORA_AND_SNOW(VibrationCharacteristicRt),
    QUILMORA_AND_SNOW(ShearDistributionAi), QUILMORA_AND_SNOW(SeismicShearCoefficient)};
constexpr const void* BuildWallDirectionListsWrites[] = {&XWallOrder, &XWallLineKey, &XWallCount,
                                                         &YWallOrder, &YWallLineKey, &YWallCount};
constexpr const void* RecalcStructureWrites[] = {
    &BraceEndMap, &AreaEdges, &AreaEdgeCounts, &OutlineWallPosition, &OutlineWallIndex, &OuterWallLength,
    &OuterSolidWallLength, &WallResults, &SnowWallResults, &ColumnResults, &ColumnSnowResults,
    &LineStiffnessX, &LineStiffnessY, &LineShearX, &LineShearY,
    // The storey results but the arrangement reduction's ReductionFactorEX/EY.
    QUILMORA_AND_SNOW(WallStrengthX), QUILMORA_AND_SNOW(WallStrengthY), &ExistingWallLengthX,
    &ExistingWallLengthY, QUILMORA_AND_SNOW(StiffnessSumX), QUILMORA_AND_SNOW(StiffnessSumY),
    QUILMORA_AND_SNOW(StiffnessMomentX), QUILMORA_AND_SNOW(StiffnessMomentY),
    QUILMORA_AND_SNOW(RigidityCentreX), QUILMORA_AND_SNOW(RigidityCentreY), QUILMORA_AND_SNOW(EccentricityX),
    QUILMORA_AND_SNOW(EccentricityY), QUILMORA_AND_SNOW(SecondMomentIx), QUILMORA_AND_SNOW(SecondMomentIy),
    QUILMORA_AND_SNOW(TorsionalStiffness), QUILMORA_AND_SNOW(ElasticRadiusX),
    QUILMORA_AND_SNOW(ElasticRadiusY), QUILMORA_AND_SNOW(EccentricityRatioX),
    QUILMORA_AND_SNOW(EccentricityRatioY), QUILMORA_AND_SNOW(DriftReciprocalX),
    QUILMORA_AND_SNOW(DriftReciprocalY), QUILMORA_AND_SNOW(StiffnessRatioX),
    QUILMORA_AND_SNOW(StiffnessRatioY), QUILMORA_AND_SNOW(StiffnessRatioFactorX),
    QUILMORA_AND_SNOW(StiffnessRatioFactorY), QUILMORA_AND_SNOW(DriftReciprocalMeanX),
    QUILMORA_AND_SNOW(DriftReciprocalMeanY), QUILMORA_AND_SNOW(QuarterZoneStrengthA),
    QUILMORA_AND_SNOW(QuarterZoneStrengthB), QUILMORA_AND_SNOW(QuarterZoneStrength1),
    QUILMORA_AND_SNOW(QuarterZoneStrength2), &QuarterWallLengthA, &QuarterWallLengthB, &QuarterWallLength1,
    &QuarterWallLength2};
constexpr const void* ComputeColumnNValuesWrites[] = {
    &ColumnResults, &ColumnSnowResults, &ColumnOrderY, &AxialForceNgPosition, &UpperHandDowns, &TopHandDowns};
constexpr const void* ShowColumnVerdictWrites[] = {&MainWindow};
constexpr const void* CalcArrangementReductionWrites[] = {QUILMORA_AND_SNOW(ReductionFactorEX),
                                                          QUILMORA_AND_SNOW(ReductionFactorEY),
                                                          &OtherElementRatioX,
                                                          &OtherElementRatioY,
                                                          &FloorSpecRectArea,
                                                          &FloorSpecRectWeightedArea,
                                                          &FloorSpecTriArea,
                                                          &FloorSpecTriWeightedArea,
                                                          &FloorSpecArea,
                                                          &FloorSpecWeightedArea,
                                                          &AverageFloorMagnification,
                                                          &FloorLineCapacityX1,
                                                          &FloorLineCapacityX2,
                                                          &FloorLineCapacityY1,
                                                          &FloorLineCapacityY2,
                                                          &FloorSpecClass,
                                                          QUILMORA_AND_SNOW(QuarterZoneRatioA),
                                                          QUILMORA_AND_SNOW(QuarterZoneRatioB),
                                                          QUILMORA_AND_SNOW(QuarterZoneRatio1),
                                                          QUILMORA_AND_SNOW(QuarterZoneRatio2)};
constexpr const void* CalcBuildingLawSeismicForceWrites[] = {QUILMORA_AND_SNOW(StoreyLoadWeight),
                                                             QUILMORA_AND_SNOW(LoadMomentX),
                                                             QUILMORA_AND_SNOW(LoadMomentY),
                                                             QUILMORA_AND_SNOW(CentreOfGravityX),
                                                             QUILMORA_AND_SNOW(CentreOfGravityY),
                                                             QUILMORA_AND_SNOW(RequiredStrength),
                                                             QUILMORA_AND_SNOW(StoreyWeight),
                                                             QUILMORA_AND_SNOW(WeightRatioAlpha),
                                                             QUILMORA_AND_SNOW(BuildingHeight),
                                                             QUILMORA_AND_SNOW(NaturalPeriod),
                                                             &GroundPeriodTc,
                                                             QUILMORA_AND_SNOW(VibrationCharacteristicRt),
                                                             QUILMORA_AND_SNOW(ShearDistributionAi),
                                                             QUILMORA_AND_SNOW(SeismicShearCoefficient)};
constexpr const void* EvaluateSuperstructureWrites[] = {&Scores,
                                                        &SnowScores,
                                                        &GoverningCombinations,
                                                        &SnowGoverningCombinations,
                                                        &ShownScores,
                                                        &SnowShownScores,
                                                        &SufficiencyRatioX,
                                                        &SufficiencyRatioY,
                                                        &QuarterSufficiencyA,
                                                        &QuarterSufficiencyB,
                                                        &QuarterSufficiency1,
                                                        &QuarterSufficiency2,
                                                        &WallRatioRatioX,
                                                        &WallRatioRatioY,
                                                        &WallResults,
                                                        &FloorCheckRequired,
                                                        &FloorUnitShear,
                                                        &FloorCheckRatio,
                                                        &FloorCheckOk,
                                                        &FloorCheckCase,
                                                        &FloorMoment,
                                                        &BeamStress};
constexpr const void* FillResultsPanelWrites[] = {&ResultsPanel};
constexpr const void* MarkRetrofitChangesWrites[] = {&WallResults};
constexpr const void* IndexUsedAxesWrites[] = {&AxisUseX,       &AxisUseY,  &UsedAxisCountX,
                                               &UsedAxisCountY, &UsedAxesX, &UsedAxesY};

#undef QUILMORA_AND_SNOW

// Each step relies on the ones before it; keep this order.
constexpr RecalculationStep Steps[] = {
    {"LabelGridAxes", LabelGridAxes, LabelGridAxesWrites},
    {"SortColumnIndex", SortColumnIndex, SortColumnIndexWrites},
    {"BuildGridPointMap", BuildGridPointMap, BuildGridPointMapWrites},
    {"CalcWeightsAndRequiredStrength", CalcWeightsAndRequiredStrength, CalcWeightsAndRequiredStrengthWrites},
    {"BuildWallDirectionLists", BuildWallDirectionLists, BuildWallDirectionListsWrites},
    {"RecalcStructure", RecalcStructure, RecalcStructureWrites},
    {"ComputeColumnNValues", ComputeColumnNValues, ComputeColumnNValuesWrites},
    {"ShowColumnVerdict", ShowColumnVerdict, ShowColumnVerdictWrites},
    {"CalcArrangementReduction", CalcArrangementReduction, CalcArrangementReductionWrites},
    // Under the building-law method the required strength and the centres of
    // gravity are written only here, so the storey analysis above has used the
    // required strength of the previous recalculation and the centres of the
    // roof and floor areas alone; what follows sees the new values.
    {"CalcBuildingLawSeismicForce", CalcBuildingLawSeismicForce, CalcBuildingLawSeismicForceWrites},
    {"EvaluateSuperstructure", EvaluateSuperstructure, EvaluateSuperstructureWrites},
    {"FillResultsPanel", FillResultsPanel, FillResultsPanelWrites},
    {"MarkRetrofitChanges", MarkRetrofitChanges, MarkRetrofitChangesWrites},
    {"IndexUsedAxes", IndexUsedAxes, IndexUsedAxesWrites},
};

}  // namespace

std::span<const RecalculationStep> RecalculationSteps() { return Steps; }

void RunRecalculationChain() {
  for (const RecalculationStep& step : Steps) step.Run();
}

void RecalcCurrentStateAfterLoad() {
  if (CurrentVariant == CurrentState) return;
  const int32_t variant = CurrentVariant;
  CurrentVariant = CurrentState;
  LabelGridAxes();  // origin axes of the loaded grid
  BuildGridPointMap();
  // The wall lines too: otherwise the current state would be computed over
  // the wall lines of the project open before.
  BuildWallDirectionLists();
  RecalcStructure();
  CurrentVariant = variant;
}
