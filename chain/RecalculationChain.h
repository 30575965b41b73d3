#pragma once
// Everything the plan shows that derives from the model, recomputed in one
// fixed order on every full paint. Steps that want to tell the user something
// queue it (analysis/PendingMessages.h); the paint shows it afterwards.
//
// The data travels between the steps through the program-wide arrays, not
// through parameters: a wall's strength goes from WallResults to
// WallStrengthX to Scores and on to the results panel and the report. The
// steps in their order, what each writes and the main things it reads ("cur."
// the current variant, "all" the three variants):
//
//   LabelGridAxes                   writes GridAxisNameX/Y, GridOriginAxisX/Y,
//                                   GridSpacingCheckPending (cleared with a warning)
//                                   reads  the grid, the model extents, AxisNumbering
//   SortColumnIndex                 writes ColumnOrderX (cur.)
//                                   reads  the columns
//   BuildGridPointMap               writes GridPointMap, clears BraceEndMap (cur.)
//                                   reads  the columns, walls and roof/floor areas, the used extents
//   CalcWeightsAndRequiredStrength  writes (all) the floor areas and quarter zones
//                                   (FloorAreas.h), the area weights and centres of gravity
//                                   (AreaWeights.h), PlanShapeFactor, the required strength and
//                                   wall length (RequiredStrength.h) and, under the weight table,
//                                   StoreyWeight to SeismicShearCoefficient (StoreyWeights.h);
//                                   clears LineStiffness/LineShear, FloorLineCapacity,
//                                   FloorCheckRequired
//                                   reads  the roof/floor areas, the load and method settings
//   BuildWallDirectionLists         writes XWallOrder .. YWallCount (cur.)
//                                   reads  the walls
//   RecalcStructure                 writes (cur.) BraceEndMap, the building outline
//                                   (BuildingOutline.h), WallResults, SnowWallResults,
//                                   ColumnResults, ColumnSnowResults, LineStiffness/LineShear
//                                   and every storey result array of AnalysisResults.h but
//                                   ReductionFactorEX/EY, with their snow twins
//                                   reads  the walls, columns and foundations, the element
//                                   tables, GridPointMap, the wall lines, RequiredStrength and
//                                   CentreOfGravityX/Y (under the building-law method those of
//                                   the previous run)
//   ComputeColumnNValues            writes ColumnResults, ColumnSnowResults, ColumnOrderY,
//                                   AxialForceNgPosition, UpperHandDowns, TopHandDowns (cur.)
//                                   reads  GridPointMap, BraceEndMap, WallResults (case 0)
//   ShowColumnVerdict               writes MainWindow (the label Lnflag)
//                                   reads  AxialForceNgPosition, GridAxisNameX/Y
//   CalcArrangementReduction        writes (cur.) ReductionFactorEX/EY and snow twins,
//                                   OtherElementRatioX/Y, the floor-specification areas,
//                                   FloorLineCapacity, FloorSpecClass, QuarterZoneRatio*
//                                   reads  the floor-specification areas, OuterWallLength,
//                                   EccentricityRatioX/Y, QuarterZoneStrength*, RequiredStrengthZone*
//   CalcBuildingLawSeismicForce     writes, under the building-law method only,
//                                   StoreyLoadWeight, LoadMoment, CentreOfGravityX/Y (all),
//                                   StoreyWeight to SeismicShearCoefficient, RequiredStrength (cur.)
//                                   reads  the walls and gable walls, WallResults
//   EvaluateSuperstructure          writes Scores, GoverningCombinations, ShownScores and snow
//                                   twins (cur.), the wall-quantity ratios SufficiencyRatioX ..
//                                   WallRatioRatioY (all), caution bit 2 in WallResults, the floor
//                                   check (FloorCheck.h) and FloorCheckRequired
//                                   reads  WallStrengthX/Y, RequiredStrength, ReductionFactorEX/EY,
//                                   StiffnessRatioFactorX/Y, OtherElementRatioX/Y, the
//                                   deterioration factors, LineShear, FloorLineCapacity
//   FillResultsPanel                writes ResultsPanel
//                                   reads  ShownScores, EccentricityRatioX/Y, FloorCheckOk,
//                                   the wall-quantity ratios
//   MarkRetrofitChanges             writes RetrofitChange, CautionBits, WallNumber in WallResults
//                                   reads  the walls and columns (all), WallResults, ColumnResults
//   IndexUsedAxes                   writes AxisUseX/Y, UsedAxisCountX/Y (all), UsedAxesX/Y
//                                   reads  the columns and walls (all)
//
// RecalculationSteps() holds the same as data, with the exact list of the
// variables each step writes; tests/core/test_recalculation_chain.cpp holds
// every step to its list. Some steps read what the previous run left (the
// building-law method's required strength and centres of gravity), so a
// changed model reaches its fixed point on the second run; a new step goes
// where its inputs are fresh, with its write list.
#include <span>

struct RecalculationStep {
  const char* Name;
  void (*Run)();
  std::span<const void* const> Writes;  // the addresses of the program-wide variables it may change
};

// The steps in the order the chain runs them.
std::span<const RecalculationStep> RecalculationSteps();

void RunRecalculationChain();

// After a load while a retrofit plan is current: the origin axes, the
// grid-point map, the wall lines and the structural recalculation of the current state, so that its
// results belong to the loaded project. CurrentVariant is left as it was.
void RecalcCurrentStateAfterLoad();
