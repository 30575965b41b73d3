#pragma once
// Every result array that the recalculation chain writes, listed once. From
// this list come:
//  - the write list of each step of the chain (RecalculationChain.cpp): an
//    array is in the write list of every step its entry names;
//  - the clearing that opens every run of the chain (ClearResults below);
//  - what the tests compare of a variant's results (tests/core/ResultSnapshot.h,
//    tests/core/test_one_run_is_final.cpp, the random trials of
//    tests/core/test_results_whatever_ran_before.cpp).
// So an array added here is cleared, listed and compared; an array that a
// step writes and that is missing here fails the chain's test
// (tests/core/test_recalculation_chain.cpp: the step writes what its list
// leaves out).
//
// Results follow from the project alone: every run of the chain leaves in
// the arrays of the variant it computes what the same project gives in a
// freshly started program, whatever ran before. A step writes its arrays
// for the storeys up to the variant's top storey and for the elements in its
// lists; under a method not chosen or for a kind of element that is absent
// it need write nothing. ClearResults, the first step, gives everything else
// its start value (0, as every result array starts) before the others run:
//  - an array of the kind Whole: the whole share of each variant it clears
//    (per storey, load case, axis line or area record: a few kilobytes
//    each, the N-value hand-down lists some hundred);
//  - Storeys, Walls, Columns: the storeys above the top storey, and the rows
//    of the storeys below it beyond the wall or column count, as far as an
//    earlier run may have written them (ResultRowsHeld). Within that, the
//    step writes every row and field (the grid-point maps are cleared by
//    their own step over the grid's axes).
// What lies above the top storey is no part of the building: no step counts
// it, and its results keep their start values.
//
// The scope of an array: Current, the share of the variant the run computes
// (CurrentVariant; the other variants keep theirs); Every, the shares of all
// three variants, each from its own model, in every run; Shared, one value
// for the program, that of the variant the run computes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <type_traits>

#include "analysis/AnalysisResults.h"
#include "analysis/AreaWeights.h"
#include "analysis/ArrangementReduction.h"
#include "analysis/BuildingOutline.h"
#include "analysis/FloorAreas.h"
#include "analysis/FloorCheckShear.h"
#include "analysis/GridAxisLabels.h"
#include "analysis/GridPointMap.h"
#include "analysis/RequiredStrength.h"
#include "analysis/StoreyWeights.h"
#include "analysis/UsedAxes.h"
#include "analysis/WallLines.h"
#include "evaluation/ColumnNValues.h"
#include "evaluation/FloorCheck.h"
#include "evaluation/Superstructure.h"

// The steps of the chain, one bit each, in their order.
namespace chain_step {
constexpr uint32_t ClearResults = 1u << 0;
constexpr uint32_t LabelGridAxes = 1u << 1;
constexpr uint32_t SortColumnIndex = 1u << 2;
constexpr uint32_t BuildGridPointMap = 1u << 3;
constexpr uint32_t CalcWeightsAndRequiredStrength = 1u << 4;
constexpr uint32_t BuildWallDirectionLists = 1u << 5;
constexpr uint32_t RecalcStructureTopology = 1u << 6;
constexpr uint32_t CalcBuildingLawSeismicForce = 1u << 7;
constexpr uint32_t RecalcStructureAnalysis = 1u << 8;
constexpr uint32_t ComputeColumnNValues = 1u << 9;
constexpr uint32_t ShowColumnVerdict = 1u << 10;
constexpr uint32_t CalcArrangementReduction = 1u << 11;
constexpr uint32_t EvaluateSuperstructure = 1u << 12;
constexpr uint32_t FillResultsPanel = 1u << 13;
constexpr uint32_t MarkRetrofitChanges = 1u << 14;
constexpr uint32_t IndexUsedAxes = 1u << 15;
}  // namespace chain_step

enum class ResultScope : int32_t { Current, Every, Shared };
enum class ResultRows : int32_t { Whole, Storeys, Walls, Columns };

// The kinds of rows whose extent ResultRowsHeld keeps.
constexpr int HeldRowKindCount = 3;  // Storeys (1 when the storey may hold results), Walls, Columns
constexpr int HeldRowKind(ResultRows rows) { return static_cast<int>(rows) - 1; }

// Per variant and storey, how many rows of each kind the runs of the chain
// since the program started may have left results in: the wall and column
// counts (0 above the top storey) and 1 for a storey up to the top. The
// clearing of a run clears from the rows the run writes up to these, then
// notes what the run writes. It only spares the clearing of rows that hold
// their start values already; the results never depend on it.
extern int32_t ResultRowsHeld[VariantCount][StoreyCount][HeldRowKindCount];

// One array of the list, laid out so that the share of each variant, and
// within it each storey and row, can be found.
struct ResultArray {
  const char* Name;
  std::string_view VariableName;  // a view, so that comparing two names while compiling takes few steps
  const void* Variable;  // the program-wide variable (a struct for the members of ScoreSet and the like)
  void* Data;            // the array itself: the variable or one of its members
  uint32_t Writers;      // chain_step bits of the steps that write it
  ResultScope Scope;
  ResultRows Rows;
  int32_t Groups;            // arrays of per-variant arrays (outline sides, floor-check members), else 1
  std::size_t GroupBytes;    // from one group to the next
  std::size_t VariantBytes;  // one variant's share; the whole array when Shared
  std::size_t StoreyBytes;   // one storey within a share (not Whole)
  std::size_t RowBytes;      // one wall's or column's row within a storey (Walls, Columns)

  // The share of variant v in group g (the whole array when Shared).
  unsigned char* Share(int32_t v, int32_t g = 0) const {
    const std::size_t variant = Scope == ResultScope::Shared ? 0 : static_cast<std::size_t>(v) * VariantBytes;
    return static_cast<unsigned char*>(Data) + static_cast<std::size_t>(g) * GroupBytes + variant;
  }
};

namespace result_arrays {

// The layout of a [variant]... array (VariantAxis 0), a [group][variant]...
// array (1), or a shared one (-1).
template <int VariantAxis, class T>
constexpr ResultArray Describe(const char* name, const char* variableName, const void* variable, T& data,
                               uint32_t writers, ResultScope scope, ResultRows rows) {
  ResultArray a{name, variableName, variable, &data, writers, scope, rows, 1, 0, sizeof data, 0, 0};
  if constexpr (VariantAxis == 0) {
    a.VariantBytes = sizeof data[0];
    if constexpr (std::rank_v<T> >= 2) a.StoreyBytes = sizeof data[0][0];
    if constexpr (std::rank_v<T> >= 3) a.RowBytes = sizeof data[0][0][0];
  } else if constexpr (VariantAxis == 1) {
    a.Groups = static_cast<int32_t>(std::extent_v<T>);
    a.GroupBytes = sizeof data[0];
    a.VariantBytes = sizeof data[0][0];
    if constexpr (std::rank_v<T> >= 3) a.StoreyBytes = sizeof data[0][0][0];
  }
  return a;
}

// The storey analysis writes the per-storey arrays of AnalysisResults.h but
// the arrangement reduction's ReductionFactorEX/EY. (By name: GCC's
// undefined-behaviour sanitizer takes a comparison of two addresses for no
// constant expression.)
constexpr uint32_t StoreyArrayWriter(std::string_view name) {
  return name.starts_with("ReductionFactorE") ? chain_step::CalcArrangementReduction
                                              : chain_step::RecalcStructureAnalysis;
}

// Whether two entries are arrays of the same program-wide variable.
constexpr bool SameVariable(const ResultArray& a, const ResultArray& b) {
  return a.VariableName == b.VariableName;
}

}  // namespace result_arrays

// The list. QUILMORA_RESULT(variable, data, variantAxis, scope, rows, writers)
// for each array, grouped by the step that writes it first; define
// QUILMORA_RESULT before expanding QUILMORA_RESULT_ARRAYS.
#define QUILMORA_STOREY_RESULT_WITH_SNOW(Type, name)                                        \
  QUILMORA_RESULT(name, name, 0, Current, Whole, ::result_arrays::StoreyArrayWriter(#name)) \
  QUILMORA_RESULT(name##Snow, name##Snow, 0, Current, Whole, ::result_arrays::StoreyArrayWriter(#name "Snow"))
#define QUILMORA_STOREY_RESULT_PLAIN(Type, name) \
  QUILMORA_RESULT(name, name, 0, Current, Whole, ::result_arrays::StoreyArrayWriter(#name))
#define QUILMORA_W(step) ::chain_step::step
#define QUILMORA_EVERY_AREA(name) \
  QUILMORA_RESULT(name, name, 0, Every, Whole, QUILMORA_W(CalcWeightsAndRequiredStrength))
#define QUILMORA_REQUIRED(name) \
  QUILMORA_RESULT(name, name, 0, Current, Whole, QUILMORA_W(CalcWeightsAndRequiredStrength))
#define QUILMORA_REQUIRED_OR_LAW(name)           \
  QUILMORA_RESULT(name, name, 0, Current, Whole, \
                  QUILMORA_W(CalcWeightsAndRequiredStrength) | QUILMORA_W(CalcBuildingLawSeismicForce))
#define QUILMORA_LOAD_WEIGHT(name)             \
  QUILMORA_RESULT(name, name, 0, Every, Whole, \
                  QUILMORA_W(CalcWeightsAndRequiredStrength) | QUILMORA_W(CalcBuildingLawSeismicForce))
#define QUILMORA_EVALUATED(name, axis) \
  QUILMORA_RESULT(name, name, axis, Current, Whole, QUILMORA_W(EvaluateSuperstructure))

#define QUILMORA_RESULT_ARRAYS                                                                               \
  /* The axis names. */                                                                                      \
  QUILMORA_RESULT(GridAxisNameX, GridAxisNameX, -1, Shared, Whole, QUILMORA_W(LabelGridAxes))                \
  QUILMORA_RESULT(GridAxisNameY, GridAxisNameY, -1, Shared, Whole, QUILMORA_W(LabelGridAxes))                \
  QUILMORA_RESULT(GridOriginAxisX, GridOriginAxisX, -1, Shared, Whole, QUILMORA_W(LabelGridAxes))            \
  QUILMORA_RESULT(GridOriginAxisY, GridOriginAxisY, -1, Shared, Whole, QUILMORA_W(LabelGridAxes))            \
  /* The column order and the grid-point maps. */                                                            \
  QUILMORA_RESULT(ColumnOrderX, ColumnOrderX, 0, Current, Whole, QUILMORA_W(SortColumnIndex))                \
  QUILMORA_RESULT(GridPointMap, GridPointMap, 0, Current, Storeys, QUILMORA_W(BuildGridPointMap))            \
  QUILMORA_RESULT(BraceEndMap, BraceEndMap, 0, Current, Storeys,                                             \
                  QUILMORA_W(BuildGridPointMap) | QUILMORA_W(RecalcStructureTopology))                       \
  /* Floor areas and quarter zones, every variant. */                                                        \
  QUILMORA_EVERY_AREA(RectFloorArea)                                                                         \
  QUILMORA_EVERY_AREA(RectComputedFloorArea)                                                                 \
  QUILMORA_EVERY_AREA(RectCalcArea)                                                                          \
  QUILMORA_EVERY_AREA(TriFloorArea)                                                                          \
  QUILMORA_EVERY_AREA(TriComputedFloorArea)                                                                  \
  QUILMORA_EVERY_AREA(TriCalcArea)                                                                           \
  QUILMORA_EVERY_AREA(StoreyGrossArea)                                                                       \
  QUILMORA_EVERY_AREA(ComputedFloorArea)                                                                     \
  QUILMORA_EVERY_AREA(StoreyCalcArea)                                                                        \
  QUILMORA_EVERY_AREA(StoreyCalcAreaSnow)                                                                    \
  QUILMORA_EVERY_AREA(RequiredStrengthArea)                                                                  \
  QUILMORA_EVERY_AREA(RequiredStrengthAreaSnow)                                                              \
  QUILMORA_EVERY_AREA(RoofWeightArea)                                                                        \
  QUILMORA_EVERY_AREA(WallWeightArea)                                                                        \
  QUILMORA_EVERY_AREA(FloorWeightArea)                                                                       \
  QUILMORA_EVERY_AREA(RoofWeightAreaSnow)                                                                    \
  QUILMORA_EVERY_AREA(WallWeightAreaSnow)                                                                    \
  QUILMORA_EVERY_AREA(FloorWeightAreaSnow)                                                                   \
  QUILMORA_EVERY_AREA(FloorBandAreaX)                                                                        \
  QUILMORA_EVERY_AREA(FloorBandAreaY)                                                                        \
  QUILMORA_EVERY_AREA(QuarterZoneEdgeA)                                                                      \
  QUILMORA_EVERY_AREA(QuarterZoneEdgeB)                                                                      \
  QUILMORA_EVERY_AREA(QuarterZoneEdge1)                                                                      \
  QUILMORA_EVERY_AREA(QuarterZoneEdge2)                                                                      \
  QUILMORA_EVERY_AREA(QuarterZoneBoundaryA)                                                                  \
  QUILMORA_EVERY_AREA(QuarterZoneBoundaryB)                                                                  \
  QUILMORA_EVERY_AREA(QuarterZoneBoundary1)                                                                  \
  QUILMORA_EVERY_AREA(QuarterZoneBoundary2)                                                                  \
  QUILMORA_EVERY_AREA(MaxRectangleGiven)                                                                     \
  QUILMORA_EVERY_AREA(ShortSideLength)                                                                       \
  QUILMORA_EVERY_AREA(RequiredStrengthAreaA)                                                                 \
  QUILMORA_EVERY_AREA(RequiredStrengthAreaB)                                                                 \
  QUILMORA_EVERY_AREA(RequiredStrengthArea1)                                                                 \
  QUILMORA_EVERY_AREA(RequiredStrengthArea2)                                                                 \
  QUILMORA_EVERY_AREA(ComputedZoneAreaA)                                                                     \
  QUILMORA_EVERY_AREA(ComputedZoneAreaB)                                                                     \
  QUILMORA_EVERY_AREA(ComputedZoneArea1)                                                                     \
  QUILMORA_EVERY_AREA(ComputedZoneArea2)                                                                     \
  /* Area weights and centres of gravity, every variant; the load take-off completes them. */                \
  QUILMORA_EVERY_AREA(RectWeightArea)                                                                        \
  QUILMORA_EVERY_AREA(RectWeightedArea)                                                                      \
  QUILMORA_EVERY_AREA(RectCentroidX)                                                                         \
  QUILMORA_EVERY_AREA(RectCentroidY)                                                                         \
  QUILMORA_EVERY_AREA(RectMomentX)                                                                           \
  QUILMORA_EVERY_AREA(RectMomentY)                                                                           \
  QUILMORA_EVERY_AREA(RectCalcMomentX)                                                                       \
  QUILMORA_EVERY_AREA(RectCalcMomentY)                                                                       \
  QUILMORA_EVERY_AREA(TriWeightArea)                                                                         \
  QUILMORA_EVERY_AREA(TriWeightedArea)                                                                       \
  QUILMORA_EVERY_AREA(TriCentroidX)                                                                          \
  QUILMORA_EVERY_AREA(TriCentroidY)                                                                          \
  QUILMORA_EVERY_AREA(TriMomentX)                                                                            \
  QUILMORA_EVERY_AREA(TriMomentY)                                                                            \
  QUILMORA_EVERY_AREA(TriCalcMomentX)                                                                        \
  QUILMORA_EVERY_AREA(TriCalcMomentY)                                                                        \
  QUILMORA_LOAD_WEIGHT(StoreyLoadWeight)                                                                     \
  QUILMORA_LOAD_WEIGHT(StoreyLoadWeightSnow)                                                                 \
  QUILMORA_LOAD_WEIGHT(LoadMomentX)                                                                          \
  QUILMORA_LOAD_WEIGHT(LoadMomentY)                                                                          \
  QUILMORA_LOAD_WEIGHT(LoadMomentXSnow)                                                                      \
  QUILMORA_LOAD_WEIGHT(LoadMomentYSnow)                                                                      \
  QUILMORA_EVERY_AREA(WeightAreaSum)                                                                         \
  QUILMORA_EVERY_AREA(WeightAreaMomentX)                                                                     \
  QUILMORA_EVERY_AREA(WeightAreaMomentY)                                                                     \
  QUILMORA_EVERY_AREA(CalcAreaMomentX)                                                                       \
  QUILMORA_EVERY_AREA(CalcAreaMomentY)                                                                       \
  QUILMORA_EVERY_AREA(CalcAreaMomentXSnow)                                                                   \
  QUILMORA_EVERY_AREA(CalcAreaMomentYSnow)                                                                   \
  QUILMORA_LOAD_WEIGHT(CentreOfGravityX)                                                                     \
  QUILMORA_LOAD_WEIGHT(CentreOfGravityY)                                                                     \
  QUILMORA_LOAD_WEIGHT(CentreOfGravityXSnow)                                                                 \
  QUILMORA_LOAD_WEIGHT(CentreOfGravityYSnow)                                                                 \
  QUILMORA_EVERY_AREA(AreaCentreOfGravityX)                                                                  \
  QUILMORA_EVERY_AREA(AreaCentreOfGravityY)                                                                  \
  /* Required strength and wall length: the plan-shape factor of every variant, the rest of the current. */  \
  QUILMORA_EVERY_AREA(PlanShapeFactor)                                                                       \
  QUILMORA_RESULT(RequiredStrengthFactorsA, RequiredStrengthFactorsA, -1, Shared, Whole,                     \
                  QUILMORA_W(CalcWeightsAndRequiredStrength))                                                \
  QUILMORA_RESULT(RequiredStrengthFactorsB, RequiredStrengthFactorsB, -1, Shared, Whole,                     \
                  QUILMORA_W(CalcWeightsAndRequiredStrength))                                                \
  QUILMORA_RESULT(StoreyHeightFactor, StoreyHeightFactor, -1, Shared, Whole,                                 \
                  QUILMORA_W(CalcWeightsAndRequiredStrength))                                                \
  QUILMORA_REQUIRED(RequiredStrengthPerArea)                                                                 \
  QUILMORA_REQUIRED(RequiredStrengthPerAreaSnow)                                                             \
  QUILMORA_REQUIRED(RequiredStrengthPerAreaA)                                                                \
  QUILMORA_REQUIRED(RequiredStrengthPerAreaB)                                                                \
  QUILMORA_REQUIRED(RequiredStrengthPerArea1)                                                                \
  QUILMORA_REQUIRED(RequiredStrengthPerArea2)                                                                \
  QUILMORA_REQUIRED(RequiredStrengthPerAreaASnow)                                                            \
  QUILMORA_REQUIRED(RequiredStrengthPerAreaBSnow)                                                            \
  QUILMORA_REQUIRED(RequiredStrengthPerArea1Snow)                                                            \
  QUILMORA_REQUIRED(RequiredStrengthPerArea2Snow)                                                            \
  QUILMORA_REQUIRED(RequiredWallLengthPerArea)                                                               \
  QUILMORA_REQUIRED(RequiredWallLengthPerAreaA)                                                              \
  QUILMORA_REQUIRED(RequiredWallLengthPerAreaB)                                                              \
  QUILMORA_REQUIRED(RequiredWallLengthPerArea1)                                                              \
  QUILMORA_REQUIRED(RequiredWallLengthPerArea2)                                                              \
  QUILMORA_REQUIRED_OR_LAW(RequiredStrength)                                                                 \
  QUILMORA_REQUIRED_OR_LAW(RequiredStrengthSnow)                                                             \
  QUILMORA_REQUIRED(RequiredStrengthZoneA)                                                                   \
  QUILMORA_REQUIRED(RequiredStrengthZoneB)                                                                   \
  QUILMORA_REQUIRED(RequiredStrengthZone1)                                                                   \
  QUILMORA_REQUIRED(RequiredStrengthZone2)                                                                   \
  QUILMORA_REQUIRED(RequiredStrengthZoneASnow)                                                               \
  QUILMORA_REQUIRED(RequiredStrengthZoneBSnow)                                                               \
  QUILMORA_REQUIRED(RequiredStrengthZone1Snow)                                                               \
  QUILMORA_REQUIRED(RequiredStrengthZone2Snow)                                                               \
  QUILMORA_REQUIRED(RequiredWallLength)                                                                      \
  QUILMORA_REQUIRED(RequiredWallLengthA)                                                                     \
  QUILMORA_REQUIRED(RequiredWallLengthB)                                                                     \
  QUILMORA_REQUIRED(RequiredWallLength1)                                                                     \
  QUILMORA_REQUIRED(RequiredWallLength2)                                                                     \
  /* By storey weights: the weight table, or the load take-off. */                                           \
  QUILMORA_REQUIRED_OR_LAW(StoreyWeight)                                                                     \
  QUILMORA_REQUIRED_OR_LAW(StoreyWeightSnow)                                                                 \
  QUILMORA_REQUIRED_OR_LAW(WeightRatioAlpha)                                                                 \
  QUILMORA_REQUIRED_OR_LAW(WeightRatioAlphaSnow)                                                             \
  QUILMORA_REQUIRED_OR_LAW(BuildingHeight)                                                                   \
  QUILMORA_REQUIRED_OR_LAW(BuildingHeightSnow)                                                               \
  QUILMORA_REQUIRED_OR_LAW(NaturalPeriod)                                                                    \
  QUILMORA_REQUIRED_OR_LAW(NaturalPeriodSnow)                                                                \
  QUILMORA_RESULT(GroundPeriodTc, GroundPeriodTc, -1, Shared, Whole,                                         \
                  QUILMORA_W(CalcWeightsAndRequiredStrength) | QUILMORA_W(CalcBuildingLawSeismicForce))      \
  QUILMORA_REQUIRED_OR_LAW(VibrationCharacteristicRt)                                                        \
  QUILMORA_REQUIRED_OR_LAW(VibrationCharacteristicRtSnow)                                                    \
  QUILMORA_REQUIRED_OR_LAW(ShearDistributionAi)                                                              \
  QUILMORA_REQUIRED_OR_LAW(ShearDistributionAiSnow)                                                          \
  QUILMORA_REQUIRED_OR_LAW(SeismicShearCoefficient)                                                          \
  QUILMORA_REQUIRED_OR_LAW(SeismicShearCoefficientSnow)                                                      \
  /* The wall lines. */                                                                                      \
  QUILMORA_RESULT(XWallOrder, XWallOrder, 0, Current, Whole, QUILMORA_W(BuildWallDirectionLists))            \
  QUILMORA_RESULT(XWallLineKey, XWallLineKey, 0, Current, Whole, QUILMORA_W(BuildWallDirectionLists))        \
  QUILMORA_RESULT(XWallCount, XWallCount, 0, Current, Whole, QUILMORA_W(BuildWallDirectionLists))            \
  QUILMORA_RESULT(YWallOrder, YWallOrder, 0, Current, Whole, QUILMORA_W(BuildWallDirectionLists))            \
  QUILMORA_RESULT(YWallLineKey, YWallLineKey, 0, Current, Whole, QUILMORA_W(BuildWallDirectionLists))        \
  QUILMORA_RESULT(YWallCount, YWallCount, 0, Current, Whole, QUILMORA_W(BuildWallDirectionLists))            \
  /* The building outline and the walls. */                                                                  \
  QUILMORA_RESULT(AreaEdges, AreaEdges, 0, Current, Whole, QUILMORA_W(RecalcStructureTopology))              \
  QUILMORA_RESULT(AreaEdgeCounts, AreaEdgeCounts, -1, Shared, Whole, QUILMORA_W(RecalcStructureTopology))    \
  QUILMORA_RESULT(OutlineWallPosition, OutlineWallPosition, 1, Current, Whole,                               \
                  QUILMORA_W(RecalcStructureTopology))                                                       \
  QUILMORA_RESULT(OutlineWallIndex, OutlineWallIndex, 1, Current, Whole,                                     \
                  QUILMORA_W(RecalcStructureTopology))                                                       \
  QUILMORA_RESULT(OuterWallLength, OuterWallLength, 1, Current, Whole, QUILMORA_W(RecalcStructureTopology))  \
  QUILMORA_RESULT(OuterSolidWallLength, OuterSolidWallLength, 1, Current, Whole,                             \
                  QUILMORA_W(RecalcStructureTopology))                                                       \
  QUILMORA_RESULT(WallResults, WallResults, 0, Current, Walls,                                               \
                  QUILMORA_W(RecalcStructureTopology) | QUILMORA_W(RecalcStructureAnalysis) |                \
                      QUILMORA_W(EvaluateSuperstructure) | QUILMORA_W(MarkRetrofitChanges))                  \
  QUILMORA_RESULT(SnowWallResults, SnowWallResults, 0, Current, Walls,                                       \
                  QUILMORA_W(RecalcStructureTopology) | QUILMORA_W(RecalcStructureAnalysis))                 \
  /* The storey analysis and the columns. */                                                                 \
  QUILMORA_RESULT(ColumnResults, ColumnResults, 0, Current, Columns,                                         \
                  QUILMORA_W(RecalcStructureAnalysis) | QUILMORA_W(ComputeColumnNValues))                    \
  QUILMORA_RESULT(ColumnSnowResults, ColumnSnowResults, 0, Current, Columns,                                 \
                  QUILMORA_W(RecalcStructureAnalysis) | QUILMORA_W(ComputeColumnNValues))                    \
  QUILMORA_STOREY_RESULT_ARRAYS(QUILMORA_STOREY_RESULT_WITH_SNOW, QUILMORA_STOREY_RESULT_PLAIN)              \
  QUILMORA_RESULT(LineStiffnessX, LineStiffnessX, 0, Current, Whole, QUILMORA_W(RecalcStructureAnalysis))    \
  QUILMORA_RESULT(LineStiffnessY, LineStiffnessY, 0, Current, Whole, QUILMORA_W(RecalcStructureAnalysis))    \
  QUILMORA_RESULT(LineShearX, LineShearX, 0, Current, Whole, QUILMORA_W(RecalcStructureAnalysis))            \
  QUILMORA_RESULT(LineShearY, LineShearY, 0, Current, Whole, QUILMORA_W(RecalcStructureAnalysis))            \
  /* The N-values. */                                                                                        \
  QUILMORA_RESULT(ColumnOrderY, ColumnOrderY, 0, Current, Whole, QUILMORA_W(ComputeColumnNValues))           \
  QUILMORA_RESULT(AxialForceNgPosition, AxialForceNgPosition, 0, Current, Whole,                             \
                  QUILMORA_W(ComputeColumnNValues))                                                          \
  QUILMORA_RESULT(UpperHandDowns, UpperHandDowns, 0, Current, Whole, QUILMORA_W(ComputeColumnNValues))       \
  QUILMORA_RESULT(TopHandDowns, TopHandDowns, 0, Current, Whole, QUILMORA_W(ComputeColumnNValues))           \
  /* The arrangement reduction and the floor specifications. */                                              \
  QUILMORA_RESULT(OtherElementRatioX, OtherElementRatioX, 0, Current, Whole,                                 \
                  QUILMORA_W(CalcArrangementReduction))                                                      \
  QUILMORA_RESULT(OtherElementRatioY, OtherElementRatioY, 0, Current, Whole,                                 \
                  QUILMORA_W(CalcArrangementReduction))                                                      \
  QUILMORA_RESULT(FloorSpecRectArea, FloorSpecRectArea, 0, Current, Whole,                                   \
                  QUILMORA_W(CalcArrangementReduction))                                                      \
  QUILMORA_RESULT(FloorSpecRectWeightedArea, FloorSpecRectWeightedArea, 0, Current, Whole,                   \
                  QUILMORA_W(CalcArrangementReduction))                                                      \
  QUILMORA_RESULT(FloorSpecTriArea, FloorSpecTriArea, 0, Current, Whole,                                     \
                  QUILMORA_W(CalcArrangementReduction))                                                      \
  QUILMORA_RESULT(FloorSpecTriWeightedArea, FloorSpecTriWeightedArea, 0, Current, Whole,                     \
                  QUILMORA_W(CalcArrangementReduction))                                                      \
  QUILMORA_RESULT(FloorSpecArea, FloorSpecArea, 0, Current, Whole, QUILMORA_W(CalcArrangementReduction))     \
  QUILMORA_RESULT(FloorSpecWeightedArea, FloorSpecWeightedArea, 0, Current, Whole,                           \
                  QUILMORA_W(CalcArrangementReduction))                                                      \
  QUILMORA_RESULT(AverageFloorMagnification, AverageFloorMagnification, 0, Current, Whole,                   \
                  QUILMORA_W(CalcArrangementReduction))                                                      \
  QUILMORA_RESULT(FloorLineCapacityX1, FloorLineCapacityX1, 0, Current, Whole,                               \
                  QUILMORA_W(CalcArrangementReduction))                                                      \
  QUILMORA_RESULT(FloorLineCapacityX2, FloorLineCapacityX2, 0, Current, Whole,                               \
                  QUILMORA_W(CalcArrangementReduction))                                                      \
  QUILMORA_RESULT(FloorLineCapacityY1, FloorLineCapacityY1, 0, Current, Whole,                               \
                  QUILMORA_W(CalcArrangementReduction))                                                      \
  QUILMORA_RESULT(FloorLineCapacityY2, FloorLineCapacityY2, 0, Current, Whole,                               \
                  QUILMORA_W(CalcArrangementReduction))                                                      \
  QUILMORA_RESULT(FloorSpecClass, FloorSpecClass, 0, Current, Whole, QUILMORA_W(CalcArrangementReduction))   \
  QUILMORA_RESULT(QuarterZoneRatioA, QuarterZoneRatioA, 0, Current, Whole,                                   \
                  QUILMORA_W(CalcArrangementReduction))                                                      \
  QUILMORA_RESULT(QuarterZoneRatioB, QuarterZoneRatioB, 0, Current, Whole,                                   \
                  QUILMORA_W(CalcArrangementReduction))                                                      \
  QUILMORA_RESULT(QuarterZoneRatio1, QuarterZoneRatio1, 0, Current, Whole,                                   \
                  QUILMORA_W(CalcArrangementReduction))                                                      \
  QUILMORA_RESULT(QuarterZoneRatio2, QuarterZoneRatio2, 0, Current, Whole,                                   \
                  QUILMORA_W(CalcArrangementReduction))                                                      \
  QUILMORA_RESULT(QuarterZoneRatioASnow, QuarterZoneRatioASnow, 0, Current, Whole,                           \
                  QUILMORA_W(CalcArrangementReduction))                                                      \
  QUILMORA_RESULT(QuarterZoneRatioBSnow, QuarterZoneRatioBSnow, 0, Current, Whole,                           \
                  QUILMORA_W(CalcArrangementReduction))                                                      \
  QUILMORA_RESULT(QuarterZoneRatio1Snow, QuarterZoneRatio1Snow, 0, Current, Whole,                           \
                  QUILMORA_W(CalcArrangementReduction))                                                      \
  QUILMORA_RESULT(QuarterZoneRatio2Snow, QuarterZoneRatio2Snow, 0, Current, Whole,                           \
                  QUILMORA_W(CalcArrangementReduction))                                                      \
  /* Scores, the wall-quantity ratios of every variant, the floor check. */                                  \
  QUILMORA_RESULT(Scores, Scores.PdX, 0, Current, Whole, QUILMORA_W(EvaluateSuperstructure))                 \
  QUILMORA_RESULT(Scores, Scores.PdY, 0, Current, Whole, QUILMORA_W(EvaluateSuperstructure))                 \
  QUILMORA_RESULT(Scores, Scores.BuildingScore, 0, Current, Whole, QUILMORA_W(EvaluateSuperstructure))       \
  QUILMORA_RESULT(Scores, Scores.ScoreX, 0, Current, Whole, QUILMORA_W(EvaluateSuperstructure))              \
  QUILMORA_RESULT(Scores, Scores.ScoreY, 0, Current, Whole, QUILMORA_W(EvaluateSuperstructure))              \
  QUILMORA_RESULT(SnowScores, SnowScores.PdX, 0, Current, Whole, QUILMORA_W(EvaluateSuperstructure))         \
  QUILMORA_RESULT(SnowScores, SnowScores.PdY, 0, Current, Whole, QUILMORA_W(EvaluateSuperstructure))         \
  QUILMORA_RESULT(SnowScores, SnowScores.BuildingScore, 0, Current, Whole,                                   \
                  QUILMORA_W(EvaluateSuperstructure))                                                        \
  QUILMORA_RESULT(SnowScores, SnowScores.ScoreX, 0, Current, Whole, QUILMORA_W(EvaluateSuperstructure))      \
  QUILMORA_RESULT(SnowScores, SnowScores.ScoreY, 0, Current, Whole, QUILMORA_W(EvaluateSuperstructure))      \
  QUILMORA_RESULT(GoverningCombinations, GoverningCombinations.Building, 0, Current, Whole,                  \
                  QUILMORA_W(EvaluateSuperstructure))                                                        \
  QUILMORA_RESULT(GoverningCombinations, GoverningCombinations.X, 0, Current, Whole,                         \
                  QUILMORA_W(EvaluateSuperstructure))                                                        \
  QUILMORA_RESULT(GoverningCombinations, GoverningCombinations.Y, 0, Current, Whole,                         \
                  QUILMORA_W(EvaluateSuperstructure))                                                        \
  QUILMORA_RESULT(SnowGoverningCombinations, SnowGoverningCombinations.Building, 0, Current, Whole,          \
                  QUILMORA_W(EvaluateSuperstructure))                                                        \
  QUILMORA_RESULT(SnowGoverningCombinations, SnowGoverningCombinations.X, 0, Current, Whole,                 \
                  QUILMORA_W(EvaluateSuperstructure))                                                        \
  QUILMORA_RESULT(SnowGoverningCombinations, SnowGoverningCombinations.Y, 0, Current, Whole,                 \
                  QUILMORA_W(EvaluateSuperstructure))                                                        \
  QUILMORA_RESULT(ShownScores, ShownScores.X, 0, Current, Whole, QUILMORA_W(EvaluateSuperstructure))         \
  QUILMORA_RESULT(ShownScores, ShownScores.Y, 0, Current, Whole, QUILMORA_W(EvaluateSuperstructure))         \
  QUILMORA_RESULT(SnowShownScores, SnowShownScores.X, 0, Current, Whole, QUILMORA_W(EvaluateSuperstructure)) \
  QUILMORA_RESULT(SnowShownScores, SnowShownScores.Y, 0, Current, Whole, QUILMORA_W(EvaluateSuperstructure)) \
  QUILMORA_RESULT(SufficiencyRatioX, SufficiencyRatioX, 0, Every, Whole, QUILMORA_W(EvaluateSuperstructure)) \
  QUILMORA_RESULT(SufficiencyRatioY, SufficiencyRatioY, 0, Every, Whole, QUILMORA_W(EvaluateSuperstructure)) \
  QUILMORA_RESULT(QuarterSufficiencyA, QuarterSufficiencyA, 0, Every, Whole,                                 \
                  QUILMORA_W(EvaluateSuperstructure))                                                        \
  QUILMORA_RESULT(QuarterSufficiencyB, QuarterSufficiencyB, 0, Every, Whole,                                 \
                  QUILMORA_W(EvaluateSuperstructure))                                                        \
  QUILMORA_RESULT(QuarterSufficiency1, QuarterSufficiency1, 0, Every, Whole,                                 \
                  QUILMORA_W(EvaluateSuperstructure))                                                        \
  QUILMORA_RESULT(QuarterSufficiency2, QuarterSufficiency2, 0, Every, Whole,                                 \
                  QUILMORA_W(EvaluateSuperstructure))                                                        \
  QUILMORA_RESULT(WallRatioRatioX, WallRatioRatioX, 0, Every, Whole, QUILMORA_W(EvaluateSuperstructure))     \
  QUILMORA_RESULT(WallRatioRatioY, WallRatioRatioY, 0, Every, Whole, QUILMORA_W(EvaluateSuperstructure))     \
  QUILMORA_EVALUATED(FloorCheckRequired, 1)                                                                  \
  QUILMORA_EVALUATED(FloorUnitShear, 0)                                                                      \
  QUILMORA_EVALUATED(FloorCheckRatio, 1)                                                                     \
  QUILMORA_EVALUATED(FloorCheckOk, 1)                                                                        \
  QUILMORA_EVALUATED(FloorCheckCase, 1)                                                                      \
  QUILMORA_EVALUATED(FloorMoment, 1)                                                                         \
  QUILMORA_EVALUATED(BeamStress, 1)                                                                          \
  /* The axes in use. */                                                                                     \
  QUILMORA_RESULT(AxisUseX, AxisUseX, 0, Every, Whole, QUILMORA_W(IndexUsedAxes))                            \
  QUILMORA_RESULT(AxisUseY, AxisUseY, 0, Every, Whole, QUILMORA_W(IndexUsedAxes))                            \
  QUILMORA_RESULT(UsedAxisCountX, UsedAxisCountX, 0, Every, Whole, QUILMORA_W(IndexUsedAxes))                \
  QUILMORA_RESULT(UsedAxisCountY, UsedAxisCountY, 0, Every, Whole, QUILMORA_W(IndexUsedAxes))                \
  QUILMORA_RESULT(UsedAxesX, UsedAxesX, -1, Shared, Whole, QUILMORA_W(IndexUsedAxes))                        \
  QUILMORA_RESULT(UsedAxesY, UsedAxesY, -1, Shared, Whole, QUILMORA_W(IndexUsedAxes))

// The list as data, in its order.
#define QUILMORA_RESULT(variable, data, axis, scope, rows, writers)                                 \
  ::result_arrays::Describe<axis>(#data, #variable, &(variable), data, writers, ResultScope::scope, \
                                  ResultRows::rows),
inline constexpr ResultArray ResultArrays[] = {QUILMORA_RESULT_ARRAYS};
#undef QUILMORA_RESULT

// The addresses of the variables of the arrays that the steps with one of
// the writer bits write, each once, in the order of the list: a step's write
// list is built from it while compiling.
template <uint32_t Writers>
constexpr auto ResultVariablesWrittenBy() {
  // The entries that name a variable first among those the steps write.
  constexpr auto first = [](std::size_t i) {
    if ((ResultArrays[i].Writers & Writers) == 0) return false;
    for (std::size_t j = 0; j < i; ++j)
      if ((ResultArrays[j].Writers & Writers) != 0 &&
          result_arrays::SameVariable(ResultArrays[j], ResultArrays[i]))
        return false;
    return true;
  };
  constexpr std::size_t count = [&] {
    std::size_t n = 0;
    for (std::size_t i = 0; i < std::size(ResultArrays); ++i) n += first(i) ? 1 : 0;
    return n;
  }();
  std::array<const void*, count> variables{};
  std::size_t n = 0;
  for (std::size_t i = 0; i < std::size(ResultArrays); ++i)
    if (first(i)) variables[n++] = ResultArrays[i].Variable;
  return variables;
}

// The first step of the chain: gives the arrays of the list their start
// values where the run writes nothing (see above), for the current variant
// (Current), every variant (Every) and the program (Shared), and notes in
// ResultRowsHeld what the run writes. With no valid current variant only
// the Every and Shared arrays.
void ClearResults();
