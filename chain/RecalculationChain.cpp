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
#include "evaluation/DeteriorationFactor.h"
#include "evaluation/FloorCheck.h"
#include "evaluation/Superstructure.h"
#include "model/ElementLists.h"
#include "model/ElementTables.h"
#include "model/Grid.h"
#include "model/ModelExtents.h"
#include "model/ProjectSettings.h"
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
constexpr const void* RecalcStructureTopologyWrites[] = {
    &BraceEndMap,          &AreaEdges,        &AreaEdgeCounts,
    &OutlineWallPosition,  &OutlineWallIndex, &OuterWallLength,
    &OuterSolidWallLength, &WallResults,      &SnowWallResults};
constexpr const void* RecalcStructureAnalysisWrites[] = {
    &WallResults, &SnowWallResults, &ColumnResults, &ColumnSnowResults, &LineStiffnessX, &LineStiffnessY,
    &LineShearX, &LineShearY,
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

// What each step reads: the program-wide variables whose values before the
// step can change what it writes, the model's lists, grid and settings among
// them (tests/core/test_recalculation_chain.cpp). An array the step clears or
// overwrites before it reads it is not read; one it adds into is.
#define QUILMORA_LIST(records, count) &(records), &(count)
constexpr const void* LabelGridAxesReads[] = {
    &GridAxisX,       &GridAxisY,       &GridAxisKindX,   &GridAxisKindY,           &ModelExtentMinX,
    &ModelExtentMaxX, &ModelExtentMinY, &ModelExtentMaxY, &GridSpacingCheckPending, &ProjectSettings};
constexpr const void* SortColumnIndexReads[] = {QUILMORA_LIST(Columns, ColumnCount), &CurrentVariant,
                                                &ProjectSettings};
constexpr const void* BuildGridPointMapReads[] = {QUILMORA_LIST(Columns, ColumnCount),
                                                  QUILMORA_LIST(RoofFloorRects, RoofFloorRectCount),
                                                  QUILMORA_LIST(RoofFloorTriangles, RoofFloorTriangleCount),
                                                  &GridAxisX,
                                                  &GridAxisY,
                                                  &UsedExtentMinX,
                                                  &UsedExtentMaxX,
                                                  &UsedExtentMinY,
                                                  &UsedExtentMaxY,
                                                  &CurrentVariant,
                                                  &ProjectSettings};
constexpr const void* CalcWeightsAndRequiredStrengthReads[] = {
    QUILMORA_LIST(RoofFloorRects, RoofFloorRectCount),
    QUILMORA_LIST(RoofFloorTriangles, RoofFloorTriangleCount),
    &GridAxisX,
    &GridAxisY,
    &GridOriginAxisX,
    &GridOriginAxisY,
    &CurrentVariant,
    &ProjectSettings};
constexpr const void* BuildWallDirectionListsReads[] = {QUILMORA_LIST(Walls, WallCount), &CurrentVariant,
                                                        &ProjectSettings};
constexpr const void* RecalcStructureTopologyReads[] = {
    QUILMORA_LIST(Walls, WallCount),
    QUILMORA_LIST(Columns, ColumnCount),
    QUILMORA_LIST(RoofFloorRects, RoofFloorRectCount),
    QUILMORA_LIST(RoofFloorTriangles, RoofFloorTriangleCount),
    &GridAxisX,
    &GridAxisY,
    &ModelExtentMinX,
    &ModelExtentMaxX,
    &ModelExtentMinY,
    &ModelExtentMaxY,
    &GridPointMap,
    &BraceEndMap,
    &PanelTable,
    &BraceTable,
    &MudWallTable,
    &CurrentVariant,
    &ProjectSettings};
constexpr const void* CalcBuildingLawSeismicForceReads[] = {QUILMORA_LIST(Walls, WallCount),
                                                            QUILMORA_LIST(GableWalls, GableWallCount),
                                                            &WallResults,
                                                            QUILMORA_AND_SNOW(StoreyLoadWeight),
                                                            QUILMORA_AND_SNOW(LoadMomentX),
                                                            QUILMORA_AND_SNOW(LoadMomentY),
                                                            &GridAxisX,
                                                            &GridAxisY,
                                                            &GridOriginAxisX,
                                                            &GridOriginAxisY,
                                                            &CurrentVariant,
                                                            &ProjectSettings};
constexpr const void* RecalcStructureAnalysisReads[] = {QUILMORA_LIST(Walls, WallCount),
                                                        QUILMORA_LIST(Columns, ColumnCount),
                                                        QUILMORA_LIST(Foundations, FoundationCount),
                                                        &WallResults,
                                                        &GridPointMap,
                                                        &XWallOrder,
                                                        &XWallLineKey,
                                                        &XWallCount,
                                                        &YWallOrder,
                                                        &YWallLineKey,
                                                        &YWallCount,
                                                        &QuarterZoneBoundaryA,
                                                        &QuarterZoneBoundaryB,
                                                        &QuarterZoneBoundary1,
                                                        &QuarterZoneBoundary2,
                                                        &AreaCentreOfGravityX,
                                                        &AreaCentreOfGravityY,
                                                        QUILMORA_AND_SNOW(RequiredStrength),
                                                        &LineStiffnessX,
                                                        &LineStiffnessY,
                                                        &LineShearX,
                                                        &LineShearY,
                                                        &GridAxisX,
                                                        &GridAxisY,
                                                        &GridOriginAxisX,
                                                        &GridOriginAxisY,
                                                        &UsedExtentMinX,
                                                        &UsedExtentMaxX,
                                                        &UsedExtentMinY,
                                                        &UsedExtentMaxY,
                                                        &PanelTable,
                                                        &BraceTable,
                                                        &MudWallTable,
                                                        &JointHardwareTable,
                                                        &CurrentVariant,
                                                        &ProjectSettings};
constexpr const void* ComputeColumnNValuesReads[] = {QUILMORA_LIST(Walls, WallCount),
                                                     QUILMORA_LIST(Columns, ColumnCount),
                                                     &WallResults,
                                                     &GridPointMap,
                                                     &BraceEndMap,
                                                     &PanelTable,
                                                     &BraceTable,
                                                     &MudWallTable,
                                                     &GridAxisX,
                                                     &GridAxisY,
                                                     &UsedExtentMinX,
                                                     &UsedExtentMaxX,
                                                     &UsedExtentMinY,
                                                     &UsedExtentMaxY,
                                                     &CurrentVariant,
                                                     &ProjectSettings};
constexpr const void* ShowColumnVerdictReads[] = {&AxialForceNgPosition, &GridAxisNameX, &GridAxisNameY,
                                                  &CurrentVariant};
constexpr const void* CalcArrangementReductionReads[] = {
    QUILMORA_LIST(FloorSpecRects, FloorSpecRectCount),
    QUILMORA_LIST(FloorSpecTriangles, FloorSpecTriangleCount),
    &OuterWallLength,
    &OuterSolidWallLength,
    QUILMORA_AND_SNOW(EccentricityRatioX),
    QUILMORA_AND_SNOW(EccentricityRatioY),
    QUILMORA_AND_SNOW(QuarterZoneStrengthA),
    QUILMORA_AND_SNOW(QuarterZoneStrengthB),
    QUILMORA_AND_SNOW(QuarterZoneStrength1),
    QUILMORA_AND_SNOW(QuarterZoneStrength2),
    QUILMORA_AND_SNOW(RequiredStrengthZoneA),
    QUILMORA_AND_SNOW(RequiredStrengthZoneB),
    QUILMORA_AND_SNOW(RequiredStrengthZone1),
    QUILMORA_AND_SNOW(RequiredStrengthZone2),
    &FloorSpecTableFactor,
    &HorizontalBraceTableFactor,
    &GridAxisX,
    &GridAxisY,
    &CurrentVariant,
    &ProjectSettings};
constexpr const void* EvaluateSuperstructureReads[] = {QUILMORA_LIST(Walls, WallCount),
                                                       &ExistingWallLengthX,
                                                       &ExistingWallLengthY,
                                                       &QuarterWallLengthA,
                                                       &QuarterWallLengthB,
                                                       &QuarterWallLength1,
                                                       &QuarterWallLength2,
                                                       &RequiredWallLength,
                                                       &RequiredWallLengthA,
                                                       &RequiredWallLengthB,
                                                       &RequiredWallLength1,
                                                       &RequiredWallLength2,
                                                       QUILMORA_AND_SNOW(RequiredStrength),
                                                       &RequiredStrengthArea,
                                                       &OtherElementRatioX,
                                                       &OtherElementRatioY,
                                                       QUILMORA_AND_SNOW(WallStrengthX),
                                                       QUILMORA_AND_SNOW(WallStrengthY),
                                                       QUILMORA_AND_SNOW(ReductionFactorEX),
                                                       QUILMORA_AND_SNOW(ReductionFactorEY),
                                                       QUILMORA_AND_SNOW(StiffnessRatioFactorX),
                                                       QUILMORA_AND_SNOW(StiffnessRatioFactorY),
                                                       &DeteriorationFactor,
                                                       &RetrofitDeteriorationFactor,
                                                       &LineShearX,
                                                       &LineShearY,
                                                       &FloorBandAreaX,
                                                       &FloorBandAreaY,
                                                       &FloorLineCapacityX1,
                                                       &FloorLineCapacityX2,
                                                       &FloorLineCapacityY1,
                                                       &FloorLineCapacityY2,
                                                       &FloorCheckRequired,
                                                       &GridAxisX,
                                                       &GridAxisY,
                                                       &UsedExtentMinX,
                                                       &UsedExtentMaxX,
                                                       &UsedExtentMinY,
                                                       &UsedExtentMaxY,
                                                       &CurrentVariant,
                                                       &ProjectSettings};
constexpr const void* FillResultsPanelReads[] = {&ShownScores,
                                                 &SnowShownScores,
                                                 QUILMORA_AND_SNOW(EccentricityRatioX),
                                                 QUILMORA_AND_SNOW(EccentricityRatioY),
                                                 &FloorCheckOk,
                                                 &FloorCheckRatio,
                                                 &SufficiencyRatioX,
                                                 &SufficiencyRatioY,
                                                 &QuarterSufficiencyA,
                                                 &QuarterSufficiencyB,
                                                 &QuarterSufficiency1,
                                                 &QuarterSufficiency2,
                                                 &WallRatioRatioX,
                                                 &WallRatioRatioY,
                                                 &RequiredWallLength,
                                                 &RequiredWallLengthA,
                                                 &RequiredWallLengthB,
                                                 &RequiredWallLength1,
                                                 &RequiredWallLength2,
                                                 &CurrentStorey,
                                                 &CurrentVariant,
                                                 &ProjectSettings};
constexpr const void* MarkRetrofitChangesReads[] = {QUILMORA_LIST(Walls, WallCount),
                                                    QUILMORA_LIST(Columns, ColumnCount),
                                                    &WallResults,
                                                    &ColumnResults,
                                                    &XWallOrder,
                                                    &XWallCount,
                                                    &YWallOrder,
                                                    &YWallCount,
                                                    &CurrentVariant,
                                                    &ProjectSettings};
constexpr const void* IndexUsedAxesReads[] = {QUILMORA_LIST(Walls, WallCount),
                                              QUILMORA_LIST(Columns, ColumnCount), &CurrentVariant};
#undef QUILMORA_LIST

#undef QUILMORA_AND_SNOW

// The order: every step reads only what the model holds and what steps
// before it (or itself) wrote in the same run, so that one run gives the
// final results whatever ran before it (tests/core/test_recalculation_chain.cpp
// checks it against the lists).
#define QUILMORA_STEP(name) \
  { #name, name, name##Reads, name##Writes }
constexpr RecalculationStep Steps[] = {
    QUILMORA_STEP(LabelGridAxes),
    QUILMORA_STEP(SortColumnIndex),
    QUILMORA_STEP(BuildGridPointMap),
    QUILMORA_STEP(CalcWeightsAndRequiredStrength),
    QUILMORA_STEP(BuildWallDirectionLists),
    QUILMORA_STEP(RecalcStructureTopology),
    QUILMORA_STEP(CalcBuildingLawSeismicForce),
    QUILMORA_STEP(RecalcStructureAnalysis),
    QUILMORA_STEP(ComputeColumnNValues),
    QUILMORA_STEP(ShowColumnVerdict),
    QUILMORA_STEP(CalcArrangementReduction),
    QUILMORA_STEP(EvaluateSuperstructure),
    QUILMORA_STEP(FillResultsPanel),
    QUILMORA_STEP(MarkRetrofitChanges),
    QUILMORA_STEP(IndexUsedAxes),
};
#undef QUILMORA_STEP

}  // namespace

std::span<const RecalculationStep> RecalculationSteps() { return Steps; }

void RunRecalculationChain() {
  for (const RecalculationStep& step : Steps) step.Run();
}
