#pragma once
// Everything the plan shows that derives from the model, recomputed in one
// fixed order on every full paint. Steps that want to tell the user something
// queue it (analysis/PendingMessages.h); the paint shows it afterwards.
//
// The data travels between the steps through the program-wide arrays, not
// through parameters: a wall's strength goes from WallResults to
// WallStrengthX to Scores and on to the results panel and the report. Each
// step reads only the model (its lists, grid, extents, element tables and
// settings) and what the steps before it wrote in the same run, so one run
// leaves the final results whatever ran before it: the program's start,
// another project, an edit and its undo, a variant switch. The first step
// gives every result array of the list in chain/ResultArrays.h its start
// value (0) wherever the run writes nothing: above the top storey, beyond
// the element counts, under a method not chosen, for a kind of element that
// is absent; what lies above a variant's top storey no step counts. One
// step reads another variant's results: the marks of a retrofit plan compare
// it with the current state's walls and their results, which the current
// state's own last run left; whatever runs the chain for a plan brings the
// current state up to date first (chain/VariantResults.h).
// The steps in their order, what each reads and writes ("cur."
// the current variant, "all" the three variants):
//
//   ClearResults                    reads  the top storeys, the wall and column counts,
//                                          ResultRowsHeld
//                                   writes every array of chain/ResultArrays.h where the run
//                                          writes nothing, as far as earlier runs wrote it
//                                          (cur., and all for the arrays written for every
//                                          variant), ResultRowsHeld
//   LabelGridAxes                   reads  the grid, the model extents, AxisNumbering,
//                                          GridSpacingCheckPending
//                                   writes GridAxisNameX/Y, GridOriginAxisX/Y (axis 0 without
//                                          an axis numbered 0), GridSpacingCheckPending
//                                          (cleared with a warning)
//   SortColumnIndex                 reads  the columns
//                                   writes ColumnOrderX (cur.)
//   BuildGridPointMap               reads  the columns, roof/floor areas, used extents
//                                   writes GridPointMap, clears BraceEndMap over the grid's
//                                          axes (cur., storeys up to the top)
//   CalcWeightsAndRequiredStrength  reads  the roof/floor areas, the origin axes, the load
//                                          and method settings
//                                   writes (all, storeys up to each top) the floor areas and
//                                          quarter zones (FloorAreas.h), the area weights and
//                                          centres of gravity (AreaWeights.h),
//                                          PlanShapeFactor; (cur.) the required strength and
//                                          wall length (RequiredStrength.h), under the weight
//                                          table StoreyWeight to SeismicShearCoefficient
//                                          (StoreyWeights.h)
//   BuildWallDirectionLists         reads  the walls
//                                   writes XWallOrder .. YWallCount (cur.)
//   RecalcStructureTopology         reads  the walls, columns and areas, GridPointMap, the
//                                          element tables
//                                   writes (cur.) BraceEndMap, the building outline
//                                          (BuildingOutline.h), WallResults: every wall from 0,
//                                          then its lengths, wall type, opening run and case-0
//                                          base strength; SnowWallResults from 0
//   CalcBuildingLawSeismicForce     reads  the walls and gable walls up to each top storey,
//                                          their lengths and wall types in WallResults,
//                                          StoreyLoadWeight, LoadMomentX/Y
//                                   writes, under the building-law method only,
//                                          StoreyLoadWeight, LoadMoment, CentreOfGravityX/Y
//                                          (all), StoreyWeight to SeismicShearCoefficient,
//                                          RequiredStrength (cur.)
//   RecalcStructureAnalysis         reads  the walls, columns and foundations, WallResults,
//                                          GridPointMap, the wall lines, the quarter-zone
//                                          boundaries, AreaCentreOfGravityX/Y,
//                                          RequiredStrength, the element tables
//                                   writes (cur.) WallResults, SnowWallResults, ColumnResults
//                                          (its method-2 part from 0), ColumnSnowResults,
//                                          LineStiffness/LineShear and every storey result
//                                          array of AnalysisResults.h but ReductionFactorEX/EY,
//                                          with their snow twins
//   ComputeColumnNValues            reads  GridPointMap, BraceEndMap, WallResults (case 0)
//                                   writes ColumnResults, ColumnSnowResults, ColumnOrderY,
//                                          AxialForceNgPosition, UpperHandDowns, TopHandDowns
//                                          (cur.)
//   ShowColumnVerdict               reads  AxialForceNgPosition, GridAxisNameX/Y
//                                   writes MainWindow (the label Lnflag)
//   CalcArrangementReduction        reads  the floor specifications, OuterWallLength,
//                                          EccentricityRatioX/Y, QuarterZoneStrength*,
//                                          RequiredStrengthZone*
//                                   writes (cur.) ReductionFactorEX/EY and snow twins,
//                                          OtherElementRatioX/Y, the floor-specification areas,
//                                          FloorLineCapacity, FloorSpecClass, QuarterZoneRatio*
//   EvaluateSuperstructure          reads  WallStrengthX/Y, RequiredStrength,
//                                          ReductionFactorEX/EY, StiffnessRatioFactorX/Y,
//                                          OtherElementRatioX/Y, the deterioration factors,
//                                          LineShear, FloorLineCapacity, FloorCheckRequired, the
//                                          wall lengths (all)
//                                   writes Scores, GoverningCombinations, ShownScores and snow
//                                          twins (cur.), the wall-quantity ratios
//                                          SufficiencyRatioX .. WallRatioRatioY (all), caution
//                                          bit 2 in WallResults, the floor check
//                                          (FloorCheck.h) and FloorCheckRequired
//   FillResultsPanel                reads  ShownScores, EccentricityRatioX/Y, FloorCheckOk,
//                                          the wall-quantity ratios
//                                   writes ResultsPanel
//   MarkRetrofitChanges             reads  the walls (cur. and the current state), the
//                                          columns, WallResults (cur. and the current
//                                          state), ColumnResults, the wall lines (cur.)
//                                   writes (cur.) RetrofitChange, CautionBits, WallNumber
//                                          in WallResults
//   IndexUsedAxes                   reads  the columns and walls (all)
//                                   writes AxisUseX/Y, UsedAxisCountX/Y (all), UsedAxesX/Y
//
// RecalculationSteps() holds the same as data, with the exact lists of the
// variables each step reads and writes (the write lists made from the list of
// result arrays, chain/ResultArrays.h); ChainInputs() gathers from them what
// the chain reads and no step writes, the inputs that the variants'
// fingerprint takes (chain/VariantResults.h).
// tests/core/test_recalculation_chain.cpp holds every step to its lists and
// checks the order: a step reads nothing a later step writes, but for the
// parts of WallResults that later steps add (the storey analysis's per-case
// values after the topology, the retrofit marks at the end), which no step
// before them reads. A new step goes where everything it reads is written,
// with its read list and a bit in chain_step; a new result array goes into
// the list of chain/ResultArrays.h, naming the steps that write it.
#include <cstddef>
#include <span>
#include <type_traits>

// A program-wide variable that a step reads: where it lies and its size.
struct ChainRead {
  const void* Address = nullptr;
  std::size_t Bytes = 0;

  constexpr ChainRead() = default;
  // Not explicit: a read list names each variable, and once.
  template <class T>
  constexpr ChainRead(const T& variable) : Address(&variable), Bytes(sizeof variable) {
    static_assert(std::is_trivially_copyable_v<T>,
                  "what the chain reads is plain data, fingerprinted by its bytes");
  }
};

struct RecalculationStep {
  const char* Name;
  void (*Run)();
  std::span<const ChainRead> Reads;     // the program-wide variables it reads
  std::span<const void* const> Writes;  // the addresses of the program-wide variables it may change
};

// The steps in the order the chain runs them, for the tests: the chain runs
// its table itself.
std::span<const RecalculationStep> RecalculationSteps();

// The inputs of the chain: each variable that some step reads and no step
// writes, once, in the order of the steps. What the results rest on
// (chain/VariantResults.h) is taken from them.
std::span<const ChainRead> ChainInputs();

void RunRecalculationChain();
