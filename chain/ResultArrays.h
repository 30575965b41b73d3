#pragma once
// Every result array that the recalculation chain writes, listed once, each
// entry with the steps that write it. From this list come:
//  - the write list of each step of the chain (RecalculationChain.cpp): an
//    array is in the write list of every step its entry names;
//  - the clearing that opens every run of the chain (ClearResults below);
//  - what the tests compare of a variant's results, and which arrays the
//    variants share (tests/core/ResultSnapshot.h, tests/core/test_one_run_is_final.cpp,
//    the random trials of tests/core/test_results_whatever_ran_before.cpp,
//    tests/core/test_variant_results.cpp).
// So an array added here is cleared, listed and compared; an array that a
// step writes and that is missing here fails the chain's test
// (tests/core/test_recalculation_chain.cpp: the step writes what its list
// leaves out).
//
// An entry: QUILMORA_RESULT(variable, scope, rows, steps), the steps joined
// by |; QUILMORA_GROUPED_RESULT for an array of per-variant arrays
// ([group][variant]..., the outline's sides and the floor-check members);
// QUILMORA_MEMBER_RESULT(variable, member, ...) for each member of a set of
// arrays (ScoreSet and the like); QUILMORA_COUNTED_LISTS(variable, steps)
// for the hand-down lists. The variant is the first index of every other
// array, and a shared array has none.
//
// The scope: Current, the share of the variant the run computes
// (CurrentVariant; the other variants keep theirs); Every, the shares of all
// three variants, each from its own model, in every run; Shared, one value
// for the program, that of the variant the run computes.
//
// Results follow from the project alone: every run of the chain leaves in
// the arrays of the variant it computes what the same project gives in a
// freshly started program, whatever ran before. A step writes its arrays
// for the storeys up to the variant's top storey and for the elements in its
// lists; under a method not chosen or for a kind of element that is absent
// it need write nothing. ClearResults, the first step, gives everything else
// its start value (0, as every result array starts) before the others run,
// and clears only what the runs before it may have written (ResultRowsHeld)
// and this run does not write. The rows say what a run writes:
//  - Whole: any part of the share, which is cleared whole;
//  - Storeys ([variant][storey]...): any part of the storeys up to the top
//    storey, nothing above it (AxialForceNgPosition aside, see below); the
//    storeys that earlier runs wrote are cleared whole;
//  - FullStoreys: as Storeys, and each storey up to the top whole, as far as
//    any run writes it (the grid-point maps over the grid's axes, the floor
//    check over every axis: their steps' own resets are what fills them, no
//    second clearing); the storeys above the top that earlier runs wrote are
//    cleared;
//  - Walls, Columns ([variant][storey][wall or column]...): every row and
//    field of the walls or columns in the lists of the storeys up to the
//    top; the rows beyond them that earlier runs wrote are cleared;
//  - CountedEntries (the hand-down lists, evaluation/ColumnNValues.h): a
//    list's own count says how many entries the last run wrote, none lies
//    beyond; each list is cleared from its start to its last entry.
// What lies above the top storey is no part of the building: no step counts
// it, and its results keep their start values, but for one array:
// ComputeColumnNValues writes NoAxialForceNg ({-1, -1}) into
// AxialForceNgPosition on every storey, above the top too, since the
// axial-force verdict (ShowColumnVerdict) reads every storey and the start
// value {0, 0} would name the point of the first axes. As every run writes
// those storeys again, what earlier runs left there never shows.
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
enum class ResultRows : int32_t { Whole, Storeys, FullStoreys, Walls, Columns, CountedEntries };

// How far the runs of the chain since the program started may have left
// results in a variant's share: as far as its last run wrote them (and, in
// the arrays written for every variant, the last run of any variant). The
// clearing of a run clears up to it and then notes what the run writes. It
// only spares the clearing of what holds its start value already; the
// results never depend on it.
struct HeldResultRows {
  int32_t Storeys;               // the storeys from the first: the top storey + 1
  int32_t EveryStoreys;          // the same in the arrays written for every variant
  int32_t Walls[StoreyCount];    // the wall rows of each storey: its wall count, 0 above the top
  int32_t Columns[StoreyCount];  // the column rows, the same
};
extern HeldResultRows ResultRowsHeld[VariantCount];

// One array of the list, laid out so that the share of each variant, and
// within it each storey and row, can be found.
struct ResultArray {
  const char* Name;               // the variable, or variable.member
  std::string_view VariableName;  // a view, so that comparing two names while compiling takes few steps
  const void* Variable;  // the program-wide variable (a struct for the members of ScoreSet and the like)
  void* Data;            // the array itself: the variable or one of its members
  uint32_t Writers;      // chain_step bits of the steps that write it
  ResultScope Scope;
  ResultRows Rows;
  int32_t Groups;             // arrays of per-variant arrays (outline sides, floor-check members), else 1
  std::size_t GroupBytes;     // from one group to the next
  std::size_t VariantBytes;   // one variant's share; the whole array when Shared
  std::size_t StoreyBytes;    // one storey within a share (all rows but Whole), or one counted list
  std::size_t RowBytes;       // one wall's or column's row within a storey, or one entry of a list
  std::size_t EntriesOffset;  // where a counted list's entries begin (its count, an int32_t, opens it)

  // The share of variant v in group g (the whole array when Shared).
  unsigned char* Share(int32_t v, int32_t g = 0) const {
    const std::size_t variant = Scope == ResultScope::Shared ? 0 : static_cast<std::size_t>(v) * VariantBytes;
    return static_cast<unsigned char*>(Data) + static_cast<std::size_t>(g) * GroupBytes + variant;
  }
};

namespace result_arrays {

// Where an array's variant index stands.
enum class VariantAxis { First, AfterGroup, None };

constexpr VariantAxis AxisOf(ResultScope scope, bool grouped) {
  if (scope == ResultScope::Shared) return VariantAxis::None;
  return grouped ? VariantAxis::AfterGroup : VariantAxis::First;
}

// The layout of an array of the list, checked against what its entry says.
template <VariantAxis Axis, ResultScope Scope, ResultRows Rows, class T>
constexpr ResultArray Describe(const char* name, std::string_view variableName, const void* variable, T& data,
                               uint32_t writers) {
  static_assert(Rows != ResultRows::CountedEntries, "a counted list is described by DescribeCountedLists");
  static_assert(Scope != ResultScope::Shared || Rows == ResultRows::Whole, "a shared array is cleared whole");
  static_assert(Scope != ResultScope::Every || Rows == ResultRows::Whole || Rows == ResultRows::Storeys,
                "an array of every variant is written in part");
  ResultArray a{name, variableName, variable, &data, writers, Scope, Rows, 1, 0, sizeof data, 0, 0, 0};
  if constexpr (Axis != VariantAxis::None) {
    constexpr unsigned variantRank = Axis == VariantAxis::AfterGroup ? 1 : 0;
    static_assert(std::extent_v<T, variantRank> == VariantCount, "the variant index stands elsewhere");
    if constexpr (Axis == VariantAxis::AfterGroup) {
      a.Groups = static_cast<int32_t>(std::extent_v<T>);
      a.GroupBytes = sizeof data / std::extent_v<T>;
    }
    a.VariantBytes = (Axis == VariantAxis::AfterGroup ? a.GroupBytes : sizeof data) / VariantCount;
    if constexpr (Rows != ResultRows::Whole) {
      static_assert(std::extent_v<T, variantRank + 1> == StoreyCount, "no storey index after the variant");
      a.StoreyBytes = a.VariantBytes / StoreyCount;
    }
    if constexpr (Rows == ResultRows::Walls || Rows == ResultRows::Columns) {
      constexpr auto rows = std::extent_v<T, variantRank + 2>;
      static_assert(rows == (Rows == ResultRows::Walls ? MaxWallsPerStorey : MaxColumnsPerStorey),
                    "no wall or column index after the storey");
      a.RowBytes = a.StoreyBytes / rows;
    }
  }
  return a;
}

// The layout of [variant]... lists that count their entries (HandDownList).
template <class T>
constexpr ResultArray DescribeCountedLists(const char* name, const void* variable, T& data,
                                           uint32_t writers) {
  using List = std::remove_all_extents_t<T>;
  static_assert(std::is_standard_layout_v<List> && offsetof(List, Count) == 0, "the count opens the list");
  ResultArray a = Describe<VariantAxis::First, ResultScope::Current, ResultRows::Whole>(name, name, variable,
                                                                                        data, writers);
  a.Rows = ResultRows::CountedEntries;
  a.StoreyBytes = sizeof(List);
  a.RowBytes = sizeof(std::remove_all_extents_t<decltype(List::Entries)>);
  a.EntriesOffset = offsetof(List, Entries);
  return a;
}

// Whether two entries are arrays of the same program-wide variable.
constexpr bool SameVariable(const ResultArray& a, const ResultArray& b) {
  return a.VariableName == b.VariableName;
}

}  // namespace result_arrays

// The list, grouped by the step that writes an array first.
#define QUILMORA_RESULT_ARRAYS                                                                               \
  /* The axis names, one for the program. */                                                                 \
  QUILMORA_RESULT(GridAxisNameX, Shared, Whole, LabelGridAxes)                                               \
  QUILMORA_RESULT(GridAxisNameY, Shared, Whole, LabelGridAxes)                                               \
  QUILMORA_RESULT(GridOriginAxisX, Shared, Whole, LabelGridAxes)                                             \
  QUILMORA_RESULT(GridOriginAxisY, Shared, Whole, LabelGridAxes)                                             \
  /* The column order and the grid-point maps. */                                                            \
  QUILMORA_RESULT(ColumnOrderX, Current, Storeys, SortColumnIndex)                                           \
  QUILMORA_RESULT(GridPointMap, Current, FullStoreys, BuildGridPointMap)                                     \
  QUILMORA_RESULT(BraceEndMap, Current, FullStoreys, BuildGridPointMap | RecalcStructureTopology)            \
  /* Floor areas and quarter zones of every variant. */                                                      \
  QUILMORA_RESULT(RectFloorArea, Every, Storeys, CalcWeightsAndRequiredStrength)                             \
  QUILMORA_RESULT(RectComputedFloorArea, Every, Storeys, CalcWeightsAndRequiredStrength)                     \
  QUILMORA_RESULT(RectCalcArea, Every, Storeys, CalcWeightsAndRequiredStrength)                              \
  QUILMORA_RESULT(TriFloorArea, Every, Storeys, CalcWeightsAndRequiredStrength)                              \
  QUILMORA_RESULT(TriComputedFloorArea, Every, Storeys, CalcWeightsAndRequiredStrength)                      \
  QUILMORA_RESULT(TriCalcArea, Every, Storeys, CalcWeightsAndRequiredStrength)                               \
  QUILMORA_RESULT(StoreyGrossArea, Every, Storeys, CalcWeightsAndRequiredStrength)                           \
  QUILMORA_RESULT(ComputedFloorArea, Every, Storeys, CalcWeightsAndRequiredStrength)                         \
  QUILMORA_RESULT(StoreyCalcArea, Every, Storeys, CalcWeightsAndRequiredStrength)                            \
  QUILMORA_RESULT(StoreyCalcAreaSnow, Every, Storeys, CalcWeightsAndRequiredStrength)                        \
  QUILMORA_RESULT(RequiredStrengthArea, Every, Storeys, CalcWeightsAndRequiredStrength)                      \
  QUILMORA_RESULT(RequiredStrengthAreaSnow, Every, Storeys, CalcWeightsAndRequiredStrength)                  \
  QUILMORA_RESULT(RoofWeightArea, Every, Storeys, CalcWeightsAndRequiredStrength)                            \
  QUILMORA_RESULT(WallWeightArea, Every, Storeys, CalcWeightsAndRequiredStrength)                            \
  QUILMORA_RESULT(FloorWeightArea, Every, Storeys, CalcWeightsAndRequiredStrength)                           \
  QUILMORA_RESULT(RoofWeightAreaSnow, Every, Storeys, CalcWeightsAndRequiredStrength)                        \
  QUILMORA_RESULT(WallWeightAreaSnow, Every, Storeys, CalcWeightsAndRequiredStrength)                        \
  QUILMORA_RESULT(FloorWeightAreaSnow, Every, Storeys, CalcWeightsAndRequiredStrength)                       \
  QUILMORA_RESULT(FloorBandAreaX, Every, Storeys, CalcWeightsAndRequiredStrength)                            \
  QUILMORA_RESULT(FloorBandAreaY, Every, Storeys, CalcWeightsAndRequiredStrength)                            \
  QUILMORA_RESULT(QuarterZoneEdgeA, Every, Storeys, CalcWeightsAndRequiredStrength)                          \
  QUILMORA_RESULT(QuarterZoneEdgeB, Every, Storeys, CalcWeightsAndRequiredStrength)                          \
  QUILMORA_RESULT(QuarterZoneEdge1, Every, Storeys, CalcWeightsAndRequiredStrength)                          \
  QUILMORA_RESULT(QuarterZoneEdge2, Every, Storeys, CalcWeightsAndRequiredStrength)                          \
  QUILMORA_RESULT(QuarterZoneBoundaryA, Every, Storeys, CalcWeightsAndRequiredStrength)                      \
  QUILMORA_RESULT(QuarterZoneBoundaryB, Every, Storeys, CalcWeightsAndRequiredStrength)                      \
  QUILMORA_RESULT(QuarterZoneBoundary1, Every, Storeys, CalcWeightsAndRequiredStrength)                      \
  QUILMORA_RESULT(QuarterZoneBoundary2, Every, Storeys, CalcWeightsAndRequiredStrength)                      \
  QUILMORA_RESULT(MaxRectangleGiven, Every, Storeys, CalcWeightsAndRequiredStrength)                         \
  QUILMORA_RESULT(ShortSideLength, Every, Storeys, CalcWeightsAndRequiredStrength)                           \
  QUILMORA_RESULT(RequiredStrengthAreaA, Every, Storeys, CalcWeightsAndRequiredStrength)                     \
  QUILMORA_RESULT(RequiredStrengthAreaB, Every, Storeys, CalcWeightsAndRequiredStrength)                     \
  QUILMORA_RESULT(RequiredStrengthArea1, Every, Storeys, CalcWeightsAndRequiredStrength)                     \
  QUILMORA_RESULT(RequiredStrengthArea2, Every, Storeys, CalcWeightsAndRequiredStrength)                     \
  QUILMORA_RESULT(ComputedZoneAreaA, Every, Storeys, CalcWeightsAndRequiredStrength)                         \
  QUILMORA_RESULT(ComputedZoneAreaB, Every, Storeys, CalcWeightsAndRequiredStrength)                         \
  QUILMORA_RESULT(ComputedZoneArea1, Every, Storeys, CalcWeightsAndRequiredStrength)                         \
  QUILMORA_RESULT(ComputedZoneArea2, Every, Storeys, CalcWeightsAndRequiredStrength)                         \
  /* Area weights and centres of gravity of every variant; the load take-off completes them. */              \
  QUILMORA_RESULT(RectWeightArea, Every, Storeys, CalcWeightsAndRequiredStrength)                            \
  QUILMORA_RESULT(RectWeightedArea, Every, Storeys, CalcWeightsAndRequiredStrength)                          \
  QUILMORA_RESULT(RectCentroidX, Every, Storeys, CalcWeightsAndRequiredStrength)                             \
  QUILMORA_RESULT(RectCentroidY, Every, Storeys, CalcWeightsAndRequiredStrength)                             \
  QUILMORA_RESULT(RectMomentX, Every, Storeys, CalcWeightsAndRequiredStrength)                               \
  QUILMORA_RESULT(RectMomentY, Every, Storeys, CalcWeightsAndRequiredStrength)                               \
  QUILMORA_RESULT(RectCalcMomentX, Every, Storeys, CalcWeightsAndRequiredStrength)                           \
  QUILMORA_RESULT(RectCalcMomentY, Every, Storeys, CalcWeightsAndRequiredStrength)                           \
  QUILMORA_RESULT(TriWeightArea, Every, Storeys, CalcWeightsAndRequiredStrength)                             \
  QUILMORA_RESULT(TriWeightedArea, Every, Storeys, CalcWeightsAndRequiredStrength)                           \
  QUILMORA_RESULT(TriCentroidX, Every, Storeys, CalcWeightsAndRequiredStrength)                              \
  QUILMORA_RESULT(TriCentroidY, Every, Storeys, CalcWeightsAndRequiredStrength)                              \
  QUILMORA_RESULT(TriMomentX, Every, Storeys, CalcWeightsAndRequiredStrength)                                \
  QUILMORA_RESULT(TriMomentY, Every, Storeys, CalcWeightsAndRequiredStrength)                                \
  QUILMORA_RESULT(TriCalcMomentX, Every, Storeys, CalcWeightsAndRequiredStrength)                            \
  QUILMORA_RESULT(TriCalcMomentY, Every, Storeys, CalcWeightsAndRequiredStrength)                            \
  QUILMORA_RESULT(StoreyLoadWeight, Every, Storeys,                                                          \
                  CalcWeightsAndRequiredStrength | CalcBuildingLawSeismicForce)                              \
  QUILMORA_RESULT(StoreyLoadWeightSnow, Every, Storeys,                                                      \
                  CalcWeightsAndRequiredStrength | CalcBuildingLawSeismicForce)                              \
  QUILMORA_RESULT(LoadMomentX, Every, Storeys, CalcWeightsAndRequiredStrength | CalcBuildingLawSeismicForce) \
  QUILMORA_RESULT(LoadMomentY, Every, Storeys, CalcWeightsAndRequiredStrength | CalcBuildingLawSeismicForce) \
  QUILMORA_RESULT(LoadMomentXSnow, Every, Storeys,                                                           \
                  CalcWeightsAndRequiredStrength | CalcBuildingLawSeismicForce)                              \
  QUILMORA_RESULT(LoadMomentYSnow, Every, Storeys,                                                           \
                  CalcWeightsAndRequiredStrength | CalcBuildingLawSeismicForce)                              \
  QUILMORA_RESULT(WeightAreaSum, Every, Storeys, CalcWeightsAndRequiredStrength)                             \
  QUILMORA_RESULT(WeightAreaMomentX, Every, Storeys, CalcWeightsAndRequiredStrength)                         \
  QUILMORA_RESULT(WeightAreaMomentY, Every, Storeys, CalcWeightsAndRequiredStrength)                         \
  QUILMORA_RESULT(CalcAreaMomentX, Every, Storeys, CalcWeightsAndRequiredStrength)                           \
  QUILMORA_RESULT(CalcAreaMomentY, Every, Storeys, CalcWeightsAndRequiredStrength)                           \
  QUILMORA_RESULT(CalcAreaMomentXSnow, Every, Storeys, CalcWeightsAndRequiredStrength)                       \
  QUILMORA_RESULT(CalcAreaMomentYSnow, Every, Storeys, CalcWeightsAndRequiredStrength)                       \
  QUILMORA_RESULT(CentreOfGravityX, Every, Storeys,                                                          \
                  CalcWeightsAndRequiredStrength | CalcBuildingLawSeismicForce)                              \
  QUILMORA_RESULT(CentreOfGravityY, Every, Storeys,                                                          \
                  CalcWeightsAndRequiredStrength | CalcBuildingLawSeismicForce)                              \
  QUILMORA_RESULT(CentreOfGravityXSnow, Every, Storeys,                                                      \
                  CalcWeightsAndRequiredStrength | CalcBuildingLawSeismicForce)                              \
  QUILMORA_RESULT(CentreOfGravityYSnow, Every, Storeys,                                                      \
                  CalcWeightsAndRequiredStrength | CalcBuildingLawSeismicForce)                              \
  QUILMORA_RESULT(AreaCentreOfGravityX, Every, Storeys, CalcWeightsAndRequiredStrength)                      \
  QUILMORA_RESULT(AreaCentreOfGravityY, Every, Storeys, CalcWeightsAndRequiredStrength)                      \
  /* Required strength and wall length: the plan-shape factor of every variant, the rest of the current. */  \
  QUILMORA_RESULT(PlanShapeFactor, Every, Storeys, CalcWeightsAndRequiredStrength)                           \
  QUILMORA_RESULT(RequiredStrengthFactorsA, Shared, Whole, CalcWeightsAndRequiredStrength)                   \
  QUILMORA_RESULT(RequiredStrengthFactorsB, Shared, Whole, CalcWeightsAndRequiredStrength)                   \
  QUILMORA_RESULT(StoreyHeightFactor, Shared, Whole, CalcWeightsAndRequiredStrength)                         \
  QUILMORA_RESULT(RequiredStrengthPerArea, Current, Storeys, CalcWeightsAndRequiredStrength)                 \
  QUILMORA_RESULT(RequiredStrengthPerAreaSnow, Current, Storeys, CalcWeightsAndRequiredStrength)             \
  QUILMORA_RESULT(RequiredStrengthPerAreaA, Current, Storeys, CalcWeightsAndRequiredStrength)                \
  QUILMORA_RESULT(RequiredStrengthPerAreaB, Current, Storeys, CalcWeightsAndRequiredStrength)                \
  QUILMORA_RESULT(RequiredStrengthPerArea1, Current, Storeys, CalcWeightsAndRequiredStrength)                \
  QUILMORA_RESULT(RequiredStrengthPerArea2, Current, Storeys, CalcWeightsAndRequiredStrength)                \
  QUILMORA_RESULT(RequiredStrengthPerAreaASnow, Current, Storeys, CalcWeightsAndRequiredStrength)            \
  QUILMORA_RESULT(RequiredStrengthPerAreaBSnow, Current, Storeys, CalcWeightsAndRequiredStrength)            \
  QUILMORA_RESULT(RequiredStrengthPerArea1Snow, Current, Storeys, CalcWeightsAndRequiredStrength)            \
  QUILMORA_RESULT(RequiredStrengthPerArea2Snow, Current, Storeys, CalcWeightsAndRequiredStrength)            \
  QUILMORA_RESULT(RequiredWallLengthPerArea, Current, Storeys, CalcWeightsAndRequiredStrength)               \
  QUILMORA_RESULT(RequiredWallLengthPerAreaA, Current, Storeys, CalcWeightsAndRequiredStrength)              \
  QUILMORA_RESULT(RequiredWallLengthPerAreaB, Current, Storeys, CalcWeightsAndRequiredStrength)              \
  QUILMORA_RESULT(RequiredWallLengthPerArea1, Current, Storeys, CalcWeightsAndRequiredStrength)              \
  QUILMORA_RESULT(RequiredWallLengthPerArea2, Current, Storeys, CalcWeightsAndRequiredStrength)              \
  QUILMORA_RESULT(RequiredStrength, Current, Storeys,                                                        \
                  CalcWeightsAndRequiredStrength | CalcBuildingLawSeismicForce)                              \
  QUILMORA_RESULT(RequiredStrengthSnow, Current, Storeys,                                                    \
                  CalcWeightsAndRequiredStrength | CalcBuildingLawSeismicForce)                              \
  QUILMORA_RESULT(RequiredStrengthZoneA, Current, Storeys, CalcWeightsAndRequiredStrength)                   \
  QUILMORA_RESULT(RequiredStrengthZoneB, Current, Storeys, CalcWeightsAndRequiredStrength)                   \
  QUILMORA_RESULT(RequiredStrengthZone1, Current, Storeys, CalcWeightsAndRequiredStrength)                   \
  QUILMORA_RESULT(RequiredStrengthZone2, Current, Storeys, CalcWeightsAndRequiredStrength)                   \
  QUILMORA_RESULT(RequiredStrengthZoneASnow, Current, Storeys, CalcWeightsAndRequiredStrength)               \
  QUILMORA_RESULT(RequiredStrengthZoneBSnow, Current, Storeys, CalcWeightsAndRequiredStrength)               \
  QUILMORA_RESULT(RequiredStrengthZone1Snow, Current, Storeys, CalcWeightsAndRequiredStrength)               \
  QUILMORA_RESULT(RequiredStrengthZone2Snow, Current, Storeys, CalcWeightsAndRequiredStrength)               \
  QUILMORA_RESULT(RequiredWallLength, Current, Storeys, CalcWeightsAndRequiredStrength)                      \
  QUILMORA_RESULT(RequiredWallLengthA, Current, Storeys, CalcWeightsAndRequiredStrength)                     \
  QUILMORA_RESULT(RequiredWallLengthB, Current, Storeys, CalcWeightsAndRequiredStrength)                     \
  QUILMORA_RESULT(RequiredWallLength1, Current, Storeys, CalcWeightsAndRequiredStrength)                     \
  QUILMORA_RESULT(RequiredWallLength2, Current, Storeys, CalcWeightsAndRequiredStrength)                     \
  /* By storey weights: the weight table, or the load take-off. */                                           \
  QUILMORA_RESULT(StoreyWeight, Current, Storeys,                                                            \
                  CalcWeightsAndRequiredStrength | CalcBuildingLawSeismicForce)                              \
  QUILMORA_RESULT(StoreyWeightSnow, Current, Storeys,                                                        \
                  CalcWeightsAndRequiredStrength | CalcBuildingLawSeismicForce)                              \
  QUILMORA_RESULT(WeightRatioAlpha, Current, Storeys,                                                        \
                  CalcWeightsAndRequiredStrength | CalcBuildingLawSeismicForce)                              \
  QUILMORA_RESULT(WeightRatioAlphaSnow, Current, Storeys,                                                    \
                  CalcWeightsAndRequiredStrength | CalcBuildingLawSeismicForce)                              \
  QUILMORA_RESULT(BuildingHeight, Current, Whole,                                                            \
                  CalcWeightsAndRequiredStrength | CalcBuildingLawSeismicForce)                              \
  QUILMORA_RESULT(BuildingHeightSnow, Current, Whole,                                                        \
                  CalcWeightsAndRequiredStrength | CalcBuildingLawSeismicForce)                              \
  QUILMORA_RESULT(NaturalPeriod, Current, Whole,                                                             \
                  CalcWeightsAndRequiredStrength | CalcBuildingLawSeismicForce)                              \
  QUILMORA_RESULT(NaturalPeriodSnow, Current, Whole,                                                         \
                  CalcWeightsAndRequiredStrength | CalcBuildingLawSeismicForce)                              \
  QUILMORA_RESULT(GroundPeriodTc, Shared, Whole,                                                             \
                  CalcWeightsAndRequiredStrength | CalcBuildingLawSeismicForce)                              \
  QUILMORA_RESULT(VibrationCharacteristicRt, Current, Whole,                                                 \
                  CalcWeightsAndRequiredStrength | CalcBuildingLawSeismicForce)                              \
  QUILMORA_RESULT(VibrationCharacteristicRtSnow, Current, Whole,                                             \
                  CalcWeightsAndRequiredStrength | CalcBuildingLawSeismicForce)                              \
  QUILMORA_RESULT(ShearDistributionAi, Current, Storeys,                                                     \
                  CalcWeightsAndRequiredStrength | CalcBuildingLawSeismicForce)                              \
  QUILMORA_RESULT(ShearDistributionAiSnow, Current, Storeys,                                                 \
                  CalcWeightsAndRequiredStrength | CalcBuildingLawSeismicForce)                              \
  QUILMORA_RESULT(SeismicShearCoefficient, Current, Storeys,                                                 \
                  CalcWeightsAndRequiredStrength | CalcBuildingLawSeismicForce)                              \
  QUILMORA_RESULT(SeismicShearCoefficientSnow, Current, Storeys,                                             \
                  CalcWeightsAndRequiredStrength | CalcBuildingLawSeismicForce)                              \
  /* The wall lines. */                                                                                      \
  QUILMORA_RESULT(XWallOrder, Current, Storeys, BuildWallDirectionLists)                                     \
  QUILMORA_RESULT(XWallLineKey, Current, Storeys, BuildWallDirectionLists)                                   \
  QUILMORA_RESULT(XWallCount, Current, Storeys, BuildWallDirectionLists)                                     \
  QUILMORA_RESULT(YWallOrder, Current, Storeys, BuildWallDirectionLists)                                     \
  QUILMORA_RESULT(YWallLineKey, Current, Storeys, BuildWallDirectionLists)                                   \
  QUILMORA_RESULT(YWallCount, Current, Storeys, BuildWallDirectionLists)                                     \
  /* The building outline and the walls. */                                                                  \
  QUILMORA_RESULT(AreaEdges, Current, Storeys, RecalcStructureTopology)                                      \
  QUILMORA_RESULT(AreaEdgeCounts, Shared, Whole, RecalcStructureTopology)                                    \
  QUILMORA_GROUPED_RESULT(OutlineWallPosition, Current, Storeys, RecalcStructureTopology)                    \
  QUILMORA_GROUPED_RESULT(OutlineWallIndex, Current, Storeys, RecalcStructureTopology)                       \
  QUILMORA_GROUPED_RESULT(OuterWallLength, Current, Storeys, RecalcStructureTopology)                        \
  QUILMORA_GROUPED_RESULT(OuterSolidWallLength, Current, Storeys, RecalcStructureTopology)                   \
  QUILMORA_RESULT(                                                                                           \
      WallResults, Current, Walls,                                                                           \
      RecalcStructureTopology | RecalcStructureAnalysis | EvaluateSuperstructure | MarkRetrofitChanges)      \
  QUILMORA_RESULT(SnowWallResults, Current, Walls, RecalcStructureTopology | RecalcStructureAnalysis)        \
  /* The columns and the storey analysis, with the snow twins of its storey arrays. */                       \
  QUILMORA_RESULT(ColumnResults, Current, Columns, RecalcStructureAnalysis | ComputeColumnNValues)           \
  QUILMORA_RESULT(ColumnSnowResults, Current, Columns, RecalcStructureAnalysis | ComputeColumnNValues)       \
  QUILMORA_RESULT(WallStrengthX, Current, Storeys, RecalcStructureAnalysis)                                  \
  QUILMORA_RESULT(WallStrengthXSnow, Current, Storeys, RecalcStructureAnalysis)                              \
  QUILMORA_RESULT(WallStrengthY, Current, Storeys, RecalcStructureAnalysis)                                  \
  QUILMORA_RESULT(WallStrengthYSnow, Current, Storeys, RecalcStructureAnalysis)                              \
  QUILMORA_RESULT(ExistingWallLengthX, Current, Storeys, RecalcStructureAnalysis)                            \
  QUILMORA_RESULT(ExistingWallLengthY, Current, Storeys, RecalcStructureAnalysis)                            \
  QUILMORA_RESULT(StiffnessSumX, Current, Storeys, RecalcStructureAnalysis)                                  \
  QUILMORA_RESULT(StiffnessSumXSnow, Current, Storeys, RecalcStructureAnalysis)                              \
  QUILMORA_RESULT(StiffnessSumY, Current, Storeys, RecalcStructureAnalysis)                                  \
  QUILMORA_RESULT(StiffnessSumYSnow, Current, Storeys, RecalcStructureAnalysis)                              \
  QUILMORA_RESULT(StiffnessMomentX, Current, Storeys, RecalcStructureAnalysis)                               \
  QUILMORA_RESULT(StiffnessMomentXSnow, Current, Storeys, RecalcStructureAnalysis)                           \
  QUILMORA_RESULT(StiffnessMomentY, Current, Storeys, RecalcStructureAnalysis)                               \
  QUILMORA_RESULT(StiffnessMomentYSnow, Current, Storeys, RecalcStructureAnalysis)                           \
  QUILMORA_RESULT(RigidityCentreX, Current, Storeys, RecalcStructureAnalysis)                                \
  QUILMORA_RESULT(RigidityCentreXSnow, Current, Storeys, RecalcStructureAnalysis)                            \
  QUILMORA_RESULT(RigidityCentreY, Current, Storeys, RecalcStructureAnalysis)                                \
  QUILMORA_RESULT(RigidityCentreYSnow, Current, Storeys, RecalcStructureAnalysis)                            \
  QUILMORA_RESULT(EccentricityX, Current, Storeys, RecalcStructureAnalysis)                                  \
  QUILMORA_RESULT(EccentricityXSnow, Current, Storeys, RecalcStructureAnalysis)                              \
  QUILMORA_RESULT(EccentricityY, Current, Storeys, RecalcStructureAnalysis)                                  \
  QUILMORA_RESULT(EccentricityYSnow, Current, Storeys, RecalcStructureAnalysis)                              \
  QUILMORA_RESULT(SecondMomentIx, Current, Storeys, RecalcStructureAnalysis)                                 \
  QUILMORA_RESULT(SecondMomentIxSnow, Current, Storeys, RecalcStructureAnalysis)                             \
  QUILMORA_RESULT(SecondMomentIy, Current, Storeys, RecalcStructureAnalysis)                                 \
  QUILMORA_RESULT(SecondMomentIySnow, Current, Storeys, RecalcStructureAnalysis)                             \
  QUILMORA_RESULT(TorsionalStiffness, Current, Storeys, RecalcStructureAnalysis)                             \
  QUILMORA_RESULT(TorsionalStiffnessSnow, Current, Storeys, RecalcStructureAnalysis)                         \
  QUILMORA_RESULT(ElasticRadiusX, Current, Storeys, RecalcStructureAnalysis)                                 \
  QUILMORA_RESULT(ElasticRadiusXSnow, Current, Storeys, RecalcStructureAnalysis)                             \
  QUILMORA_RESULT(ElasticRadiusY, Current, Storeys, RecalcStructureAnalysis)                                 \
  QUILMORA_RESULT(ElasticRadiusYSnow, Current, Storeys, RecalcStructureAnalysis)                             \
  QUILMORA_RESULT(EccentricityRatioX, Current, Storeys, RecalcStructureAnalysis)                             \
  QUILMORA_RESULT(EccentricityRatioXSnow, Current, Storeys, RecalcStructureAnalysis)                         \
  QUILMORA_RESULT(EccentricityRatioY, Current, Storeys, RecalcStructureAnalysis)                             \
  QUILMORA_RESULT(EccentricityRatioYSnow, Current, Storeys, RecalcStructureAnalysis)                         \
  QUILMORA_RESULT(DriftReciprocalX, Current, Storeys, RecalcStructureAnalysis)                               \
  QUILMORA_RESULT(DriftReciprocalXSnow, Current, Storeys, RecalcStructureAnalysis)                           \
  QUILMORA_RESULT(DriftReciprocalY, Current, Storeys, RecalcStructureAnalysis)                               \
  QUILMORA_RESULT(DriftReciprocalYSnow, Current, Storeys, RecalcStructureAnalysis)                           \
  QUILMORA_RESULT(StiffnessRatioX, Current, Storeys, RecalcStructureAnalysis)                                \
  QUILMORA_RESULT(StiffnessRatioXSnow, Current, Storeys, RecalcStructureAnalysis)                            \
  QUILMORA_RESULT(StiffnessRatioY, Current, Storeys, RecalcStructureAnalysis)                                \
  QUILMORA_RESULT(StiffnessRatioYSnow, Current, Storeys, RecalcStructureAnalysis)                            \
  QUILMORA_RESULT(StiffnessRatioFactorX, Current, Storeys, RecalcStructureAnalysis)                          \
  QUILMORA_RESULT(StiffnessRatioFactorXSnow, Current, Storeys, RecalcStructureAnalysis)                      \
  QUILMORA_RESULT(StiffnessRatioFactorY, Current, Storeys, RecalcStructureAnalysis)                          \
  QUILMORA_RESULT(StiffnessRatioFactorYSnow, Current, Storeys, RecalcStructureAnalysis)                      \
  QUILMORA_RESULT(DriftReciprocalMeanX, Current, Whole, RecalcStructureAnalysis)                             \
  QUILMORA_RESULT(DriftReciprocalMeanXSnow, Current, Whole, RecalcStructureAnalysis)                         \
  QUILMORA_RESULT(DriftReciprocalMeanY, Current, Whole, RecalcStructureAnalysis)                             \
  QUILMORA_RESULT(DriftReciprocalMeanYSnow, Current, Whole, RecalcStructureAnalysis)                         \
  QUILMORA_RESULT(QuarterZoneStrengthA, Current, Storeys, RecalcStructureAnalysis)                           \
  QUILMORA_RESULT(QuarterZoneStrengthASnow, Current, Storeys, RecalcStructureAnalysis)                       \
  QUILMORA_RESULT(QuarterZoneStrengthB, Current, Storeys, RecalcStructureAnalysis)                           \
  QUILMORA_RESULT(QuarterZoneStrengthBSnow, Current, Storeys, RecalcStructureAnalysis)                       \
  QUILMORA_RESULT(QuarterZoneStrength1, Current, Storeys, RecalcStructureAnalysis)                           \
  QUILMORA_RESULT(QuarterZoneStrength1Snow, Current, Storeys, RecalcStructureAnalysis)                       \
  QUILMORA_RESULT(QuarterZoneStrength2, Current, Storeys, RecalcStructureAnalysis)                           \
  QUILMORA_RESULT(QuarterZoneStrength2Snow, Current, Storeys, RecalcStructureAnalysis)                       \
  QUILMORA_RESULT(QuarterWallLengthA, Current, Storeys, RecalcStructureAnalysis)                             \
  QUILMORA_RESULT(QuarterWallLengthB, Current, Storeys, RecalcStructureAnalysis)                             \
  QUILMORA_RESULT(QuarterWallLength1, Current, Storeys, RecalcStructureAnalysis)                             \
  QUILMORA_RESULT(QuarterWallLength2, Current, Storeys, RecalcStructureAnalysis)                             \
  QUILMORA_RESULT(LineStiffnessX, Current, Storeys, RecalcStructureAnalysis)                                 \
  QUILMORA_RESULT(LineStiffnessY, Current, Storeys, RecalcStructureAnalysis)                                 \
  QUILMORA_RESULT(LineShearX, Current, Storeys, RecalcStructureAnalysis)                                     \
  QUILMORA_RESULT(LineShearY, Current, Storeys, RecalcStructureAnalysis)                                     \
  /* The N-values; each hand-down list counts its entries. */                                                \
  QUILMORA_RESULT(ColumnOrderY, Current, Storeys, ComputeColumnNValues)                                      \
  QUILMORA_RESULT(AxialForceNgPosition, Current, Storeys, ComputeColumnNValues)                              \
  QUILMORA_COUNTED_LISTS(UpperHandDowns, ComputeColumnNValues)                                               \
  QUILMORA_COUNTED_LISTS(TopHandDowns, ComputeColumnNValues)                                                 \
  /* The arrangement reduction and the floor specifications. */                                              \
  QUILMORA_RESULT(ReductionFactorEX, Current, Storeys, CalcArrangementReduction)                             \
  QUILMORA_RESULT(ReductionFactorEXSnow, Current, Storeys, CalcArrangementReduction)                         \
  QUILMORA_RESULT(ReductionFactorEY, Current, Storeys, CalcArrangementReduction)                             \
  QUILMORA_RESULT(ReductionFactorEYSnow, Current, Storeys, CalcArrangementReduction)                         \
  QUILMORA_RESULT(OtherElementRatioX, Current, Storeys, CalcArrangementReduction)                            \
  QUILMORA_RESULT(OtherElementRatioY, Current, Storeys, CalcArrangementReduction)                            \
  QUILMORA_RESULT(FloorSpecRectArea, Current, Storeys, CalcArrangementReduction)                             \
  QUILMORA_RESULT(FloorSpecRectWeightedArea, Current, Storeys, CalcArrangementReduction)                     \
  QUILMORA_RESULT(FloorSpecTriArea, Current, Storeys, CalcArrangementReduction)                              \
  QUILMORA_RESULT(FloorSpecTriWeightedArea, Current, Storeys, CalcArrangementReduction)                      \
  QUILMORA_RESULT(FloorSpecArea, Current, Storeys, CalcArrangementReduction)                                 \
  QUILMORA_RESULT(FloorSpecWeightedArea, Current, Storeys, CalcArrangementReduction)                         \
  QUILMORA_RESULT(AverageFloorMagnification, Current, Storeys, CalcArrangementReduction)                     \
  QUILMORA_RESULT(FloorLineCapacityX1, Current, Storeys, CalcArrangementReduction)                           \
  QUILMORA_RESULT(FloorLineCapacityX2, Current, Storeys, CalcArrangementReduction)                           \
  QUILMORA_RESULT(FloorLineCapacityY1, Current, Storeys, CalcArrangementReduction)                           \
  QUILMORA_RESULT(FloorLineCapacityY2, Current, Storeys, CalcArrangementReduction)                           \
  QUILMORA_RESULT(FloorSpecClass, Current, Storeys, CalcArrangementReduction)                                \
  QUILMORA_RESULT(QuarterZoneRatioA, Current, Storeys, CalcArrangementReduction)                             \
  QUILMORA_RESULT(QuarterZoneRatioB, Current, Storeys, CalcArrangementReduction)                             \
  QUILMORA_RESULT(QuarterZoneRatio1, Current, Storeys, CalcArrangementReduction)                             \
  QUILMORA_RESULT(QuarterZoneRatio2, Current, Storeys, CalcArrangementReduction)                             \
  QUILMORA_RESULT(QuarterZoneRatioASnow, Current, Storeys, CalcArrangementReduction)                         \
  QUILMORA_RESULT(QuarterZoneRatioBSnow, Current, Storeys, CalcArrangementReduction)                         \
  QUILMORA_RESULT(QuarterZoneRatio1Snow, Current, Storeys, CalcArrangementReduction)                         \
  QUILMORA_RESULT(QuarterZoneRatio2Snow, Current, Storeys, CalcArrangementReduction)                         \
  /* Scores, the wall-quantity ratios of every variant, the floor check. */                                  \
  QUILMORA_MEMBER_RESULT(Scores, PdX, Current, Storeys, EvaluateSuperstructure)                              \
  QUILMORA_MEMBER_RESULT(Scores, PdY, Current, Storeys, EvaluateSuperstructure)                              \
  QUILMORA_MEMBER_RESULT(Scores, BuildingScore, Current, Whole, EvaluateSuperstructure)                      \
  QUILMORA_MEMBER_RESULT(Scores, ScoreX, Current, Storeys, EvaluateSuperstructure)                           \
  QUILMORA_MEMBER_RESULT(Scores, ScoreY, Current, Storeys, EvaluateSuperstructure)                           \
  QUILMORA_MEMBER_RESULT(SnowScores, PdX, Current, Storeys, EvaluateSuperstructure)                          \
  QUILMORA_MEMBER_RESULT(SnowScores, PdY, Current, Storeys, EvaluateSuperstructure)                          \
  QUILMORA_MEMBER_RESULT(SnowScores, BuildingScore, Current, Whole, EvaluateSuperstructure)                  \
  QUILMORA_MEMBER_RESULT(SnowScores, ScoreX, Current, Storeys, EvaluateSuperstructure)                       \
  QUILMORA_MEMBER_RESULT(SnowScores, ScoreY, Current, Storeys, EvaluateSuperstructure)                       \
  QUILMORA_MEMBER_RESULT(GoverningCombinations, Building, Current, Whole, EvaluateSuperstructure)            \
  QUILMORA_MEMBER_RESULT(GoverningCombinations, X, Current, Storeys, EvaluateSuperstructure)                 \
  QUILMORA_MEMBER_RESULT(GoverningCombinations, Y, Current, Storeys, EvaluateSuperstructure)                 \
  QUILMORA_MEMBER_RESULT(SnowGoverningCombinations, Building, Current, Whole, EvaluateSuperstructure)        \
  QUILMORA_MEMBER_RESULT(SnowGoverningCombinations, X, Current, Storeys, EvaluateSuperstructure)             \
  QUILMORA_MEMBER_RESULT(SnowGoverningCombinations, Y, Current, Storeys, EvaluateSuperstructure)             \
  QUILMORA_MEMBER_RESULT(ShownScores, X, Current, Storeys, EvaluateSuperstructure)                           \
  QUILMORA_MEMBER_RESULT(ShownScores, Y, Current, Storeys, EvaluateSuperstructure)                           \
  QUILMORA_MEMBER_RESULT(SnowShownScores, X, Current, Storeys, EvaluateSuperstructure)                       \
  QUILMORA_MEMBER_RESULT(SnowShownScores, Y, Current, Storeys, EvaluateSuperstructure)                       \
  QUILMORA_RESULT(SufficiencyRatioX, Every, Storeys, EvaluateSuperstructure)                                 \
  QUILMORA_RESULT(SufficiencyRatioY, Every, Storeys, EvaluateSuperstructure)                                 \
  QUILMORA_RESULT(QuarterSufficiencyA, Every, Storeys, EvaluateSuperstructure)                               \
  QUILMORA_RESULT(QuarterSufficiencyB, Every, Storeys, EvaluateSuperstructure)                               \
  QUILMORA_RESULT(QuarterSufficiency1, Every, Storeys, EvaluateSuperstructure)                               \
  QUILMORA_RESULT(QuarterSufficiency2, Every, Storeys, EvaluateSuperstructure)                               \
  QUILMORA_RESULT(WallRatioRatioX, Every, Storeys, EvaluateSuperstructure)                                   \
  QUILMORA_RESULT(WallRatioRatioY, Every, Storeys, EvaluateSuperstructure)                                   \
  QUILMORA_GROUPED_RESULT(FloorCheckRequired, Current, Storeys, EvaluateSuperstructure)                      \
  QUILMORA_RESULT(FloorUnitShear, Current, Storeys, EvaluateSuperstructure)                                  \
  QUILMORA_GROUPED_RESULT(FloorCheckRatio, Current, FullStoreys, EvaluateSuperstructure)                     \
  QUILMORA_GROUPED_RESULT(FloorCheckOk, Current, FullStoreys, EvaluateSuperstructure)                        \
  QUILMORA_GROUPED_RESULT(FloorCheckCase, Current, FullStoreys, EvaluateSuperstructure)                      \
  QUILMORA_GROUPED_RESULT(FloorMoment, Current, FullStoreys, EvaluateSuperstructure)                         \
  QUILMORA_GROUPED_RESULT(BeamStress, Current, FullStoreys, EvaluateSuperstructure)                          \
  /* The axes in use. */                                                                                     \
  QUILMORA_RESULT(AxisUseX, Every, Whole, IndexUsedAxes)                                                     \
  QUILMORA_RESULT(AxisUseY, Every, Whole, IndexUsedAxes)                                                     \
  QUILMORA_RESULT(UsedAxisCountX, Every, Whole, IndexUsedAxes)                                               \
  QUILMORA_RESULT(UsedAxisCountY, Every, Whole, IndexUsedAxes)                                               \
  QUILMORA_RESULT(UsedAxesX, Shared, Whole, IndexUsedAxes)                                                   \
  QUILMORA_RESULT(UsedAxesY, Shared, Whole, IndexUsedAxes)

// The list as data, in its order. It is expanded in namespace chain_step, so
// that the steps an entry names stand for their bits.
namespace chain_step {
#define QUILMORA_RESULT(variable, scope, rows, steps)                                               \
  ::result_arrays::Describe<::result_arrays::AxisOf(ResultScope::scope, false), ResultScope::scope, \
                            ResultRows::rows>(#variable, #variable, &(variable), variable, (steps)),
#define QUILMORA_GROUPED_RESULT(variable, scope, rows, steps)                                      \
  ::result_arrays::Describe<::result_arrays::AxisOf(ResultScope::scope, true), ResultScope::scope, \
                            ResultRows::rows>(#variable, #variable, &(variable), variable, (steps)),
#define QUILMORA_MEMBER_RESULT(variable, member, scope, rows, steps)                                \
  ::result_arrays::Describe<::result_arrays::AxisOf(ResultScope::scope, false), ResultScope::scope, \
                            ResultRows::rows>(#variable "." #member, #variable, &(variable),        \
                                              (variable).member, (steps)),
#define QUILMORA_COUNTED_LISTS(variable, steps) \
  ::result_arrays::DescribeCountedLists(#variable, &(variable), variable, (steps)),
inline constexpr ResultArray ResultArrayList[] = {QUILMORA_RESULT_ARRAYS};
#undef QUILMORA_RESULT
#undef QUILMORA_GROUPED_RESULT
#undef QUILMORA_MEMBER_RESULT
#undef QUILMORA_COUNTED_LISTS
}  // namespace chain_step
inline constexpr const auto& ResultArrays = chain_step::ResultArrayList;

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
// values where the run writes nothing, as far as earlier runs may have
// written them (see above), for the current variant (Current), every variant
// (Every) and the program (Shared), and notes in ResultRowsHeld what the run
// writes. With no valid current variant only the Every and Shared arrays.
void ClearResults();
