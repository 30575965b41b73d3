/*
 * Describes the recalculation chain as a table of sixteen steps, each with its function, the
 * variables it reads and the addresses it may change, and runs that table in order. The write
 * lists are built while compiling from the writer bits in the result-array list, plus a few
 * addresses added by hand; the read lists are written out here. From both kinds of list,
 * ChainInputs derives once the variables that some step reads and no step writes.
 * RunRecalculationChain depends only on the order of Steps, because data passes between steps
 * through program-wide arrays, not through arguments.
 */
#include "chain/RecalculationChain.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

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
#include "analysis/UsedAxes.h"
#include "analysis/WallLines.h"
#include "analysis/WeightsAndRequiredStrength.h"
#include "chain/ResultArrays.h"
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
#define QUILMORA_AND_SNOW(name) name, name##Snow

// What each step writes: every program-wide variable that it may change, in
// any variant, storey or case (tests/core/test_recalculation_chain.cpp): the
// result arrays whose entry in the list of chain/ResultArrays.h names the
// step, and what else the step changes.
template <uint32_t Step, std::size_t More = 0>
constexpr auto WritesOf(std::array<const void*, More> more = {}) {
  // Holds the address of each result variable whose entry shares a bit with Step, once each and in
  // list order. A variable listed member by member, such as Scores.PdX and Scores.ScoreX,
  // contributes a single address for the whole struct.
  constexpr auto results = ResultVariablesWrittenBy<Step>();
  // The size is fixed while compiling as the list's count plus More, and the two loops below fill
  // every slot. For example, four entries name LabelGridAxes (the two axis-name arrays and the two
  // origin axes), and GridSpacingCheckPending is added, giving five addresses.
  std::array<const void*, results.size() + More> all{};
  std::size_t n = 0;
  // The list's variables come first and the extras follow; no extra is compared against the list's
  // addresses.
  for (const void* r : results) all[n++] = r;
  for (const void* m : more) all[n++] = m;
  return all;
}
// With every bit set, every entry that names any step is picked. ClearResults' list therefore
// holds every variable of chain/ResultArrays.h once, plus ResultRowsHeld, which it updates at the
// end of each run.
constexpr auto ClearResultsWrites = WritesOf<~uint32_t{0}>(std::array<const void*, 1>{&ResultRowsHeld});
// GridSpacingCheckPending is in both the read list and the write list of LabelGridAxes. Because
// some step writes it, MakeInputTable leaves it out of ChainInputs.
constexpr auto LabelGridAxesWrites =
    WritesOf<chain_step::LabelGridAxes>(std::array<const void*, 1>{&GridSpacingCheckPending});
// From here on, a write list without extras is exactly the set of list entries that name the step.
// Giving an entry another writer bit in chain/ResultArrays.h is what extends such a list.
constexpr auto SortColumnIndexWrites = WritesOf<chain_step::SortColumnIndex>();
constexpr auto BuildGridPointMapWrites = WritesOf<chain_step::BuildGridPointMap>();
constexpr auto CalcWeightsAndRequiredStrengthWrites = WritesOf<chain_step::CalcWeightsAndRequiredStrength>();
constexpr auto BuildWallDirectionListsWrites = WritesOf<chain_step::BuildWallDirectionLists>();
constexpr auto RecalcStructureTopologyWrites = WritesOf<chain_step::RecalcStructureTopology>();
constexpr auto CalcBuildingLawSeismicForceWrites = WritesOf<chain_step::CalcBuildingLawSeismicForce>();
constexpr auto RecalcStructureAnalysisWrites = WritesOf<chain_step::RecalcStructureAnalysis>();
constexpr auto ComputeColumnNValuesWrites = WritesOf<chain_step::ComputeColumnNValues>();
// No entry of the result list names ShowColumnVerdict, so its write list is MainWindow alone.
// FillResultsPanel, below, likewise writes only ResultsPanel.
constexpr auto ShowColumnVerdictWrites =
    WritesOf<chain_step::ShowColumnVerdict>(std::array<const void*, 1>{&MainWindow});
constexpr auto CalcArrangementReductionWrites = WritesOf<chain_step::CalcArrangementReduction>();
constexpr auto EvaluateSuperstructureWrites = WritesOf<chain_step::EvaluateSuperstructure>();
constexpr auto FillResultsPanelWrites =
    WritesOf<chain_step::FillResultsPanel>(std::array<const void*, 1>{&ResultsPanel});
// The only entry naming MarkRetrofitChanges is WallResults, which earlier steps also write.
constexpr auto MarkRetrofitChangesWrites = WritesOf<chain_step::MarkRetrofitChanges>();
constexpr auto IndexUsedAxesWrites = WritesOf<chain_step::IndexUsedAxes>();

// What each step reads: the program-wide variables whose values before the
// step can change what it writes, the model's lists, grid and settings among
// them (tests/core/test_recalculation_chain.cpp). An array the step clears or
// overwrites before it reads it is not read; one it adds into is.
#define QUILMORA_LIST(records, count) records, count
// The extents of the elements in use and of the whole model, as four bounds each.
#define QUILMORA_USED_EXTENTS UsedExtentMinX, UsedExtentMaxX, UsedExtentMinY, UsedExtentMaxY
#define QUILMORA_MODEL_EXTENTS ModelExtentMinX, ModelExtentMaxX, ModelExtentMinY, ModelExtentMaxY
// RowsWritten in ClearResults takes the row counts from WallCount and ColumnCount, ResultRowsHeld
// tells it how far earlier runs wrote, and CurrentVariant picks which share to clear.
// ResultRowsHeld is also among its writes, so it is not a chain input.
constexpr ChainRead ClearResultsReads[] = {WallCount, ColumnCount, ResultRowsHeld, CurrentVariant,
                                           ProjectSettings};
// LabelGridAxes is the only step whose list lacks CurrentVariant. Its result therefore rests on
// the grid, its kinds, the model extents, the settings and the flag's value before the step.
constexpr ChainRead LabelGridAxesReads[] = {
    GridAxisX,      GridAxisY, GridAxisKindX, GridAxisKindY, QUILMORA_MODEL_EXTENTS, GridSpacingCheckPending,
    ProjectSettings};
constexpr ChainRead SortColumnIndexReads[] = {QUILMORA_LIST(Columns, ColumnCount), CurrentVariant,
                                              ProjectSettings};
constexpr ChainRead BuildGridPointMapReads[] = {QUILMORA_LIST(Columns, ColumnCount),
                                                QUILMORA_LIST(RoofFloorRects, RoofFloorRectCount),
                                                QUILMORA_LIST(RoofFloorTriangles, RoofFloorTriangleCount),
                                                GridAxisX,
                                                GridAxisY,
                                                QUILMORA_USED_EXTENTS,
                                                CurrentVariant,
                                                ProjectSettings};
constexpr ChainRead CalcWeightsAndRequiredStrengthReads[] = {
    QUILMORA_LIST(RoofFloorRects, RoofFloorRectCount),
    QUILMORA_LIST(RoofFloorTriangles, RoofFloorTriangleCount),
    GridAxisX,
    GridAxisY,
    GridOriginAxisX,
    GridOriginAxisY,
    CurrentVariant,
    ProjectSettings};
constexpr ChainRead BuildWallDirectionListsReads[] = {QUILMORA_LIST(Walls, WallCount), CurrentVariant,
                                                      ProjectSettings};
// GridPointMap and BraceEndMap come from BuildGridPointMap, which runs earlier. BraceEndMap's
// entry also names this step as a writer, so this step continues from what BuildGridPointMap left
// there.
constexpr ChainRead RecalcStructureTopologyReads[] = {
    QUILMORA_LIST(Walls, WallCount),
    QUILMORA_LIST(Columns, ColumnCount),
    QUILMORA_LIST(RoofFloorRects, RoofFloorRectCount),
    QUILMORA_LIST(RoofFloorTriangles, RoofFloorTriangleCount),
    GridAxisX,
    GridAxisY,
    QUILMORA_MODEL_EXTENTS,
    GridPointMap,
    BraceEndMap,
    PanelTable,
    BraceTable,
    MudWallTable,
    CurrentVariant,
    ProjectSettings};
// StoreyLoadWeight, the load moments and their snow twins were written by
// CalcWeightsAndRequiredStrength, and the same entries name this step as a writer. WallResults
// comes from RecalcStructureTopology, just before this step.
constexpr ChainRead CalcBuildingLawSeismicForceReads[] = {QUILMORA_LIST(Walls, WallCount),
                                                          QUILMORA_LIST(GableWalls, GableWallCount),
                                                          WallResults,
                                                          QUILMORA_AND_SNOW(StoreyLoadWeight),
                                                          QUILMORA_AND_SNOW(LoadMomentX),
                                                          QUILMORA_AND_SNOW(LoadMomentY),
                                                          GridAxisX,
                                                          GridAxisY,
                                                          GridOriginAxisX,
                                                          GridOriginAxisY,
                                                          CurrentVariant,
                                                          ProjectSettings};
// The wall-line order comes from BuildWallDirectionLists, and the quarter-zone boundaries and area
// centre of gravity from CalcWeightsAndRequiredStrength. RequiredStrength is whatever
// CalcBuildingLawSeismicForce left. LineStiffnessX/Y and LineShearX/Y are this step's own writes,
// so it builds on the values ClearResults reset as far as earlier runs wrote them.
constexpr ChainRead RecalcStructureAnalysisReads[] = {QUILMORA_LIST(Walls, WallCount),
                                                      QUILMORA_LIST(Columns, ColumnCount),
                                                      QUILMORA_LIST(Foundations, FoundationCount),
                                                      WallResults,
                                                      GridPointMap,
                                                      XWallOrder,
                                                      XWallLineKey,
                                                      XWallCount,
                                                      YWallOrder,
                                                      YWallLineKey,
                                                      YWallCount,
                                                      QuarterZoneBoundaryA,
                                                      QuarterZoneBoundaryB,
                                                      QuarterZoneBoundary1,
                                                      QuarterZoneBoundary2,
                                                      AreaCentreOfGravityX,
                                                      AreaCentreOfGravityY,
                                                      QUILMORA_AND_SNOW(RequiredStrength),
                                                      LineStiffnessX,
                                                      LineStiffnessY,
                                                      LineShearX,
                                                      LineShearY,
                                                      GridAxisX,
                                                      GridAxisY,
                                                      GridOriginAxisX,
                                                      GridOriginAxisY,
                                                      QUILMORA_USED_EXTENTS,
                                                      PanelTable,
                                                      BraceTable,
                                                      MudWallTable,
                                                      JointHardwareTable,
                                                      CurrentVariant,
                                                      ProjectSettings};
constexpr ChainRead ComputeColumnNValuesReads[] = {QUILMORA_LIST(Walls, WallCount),
                                                   QUILMORA_LIST(Columns, ColumnCount),
                                                   WallResults,
                                                   GridPointMap,
                                                   BraceEndMap,
                                                   PanelTable,
                                                   BraceTable,
                                                   MudWallTable,
                                                   GridAxisX,
                                                   GridAxisY,
                                                   QUILMORA_USED_EXTENTS,
                                                   CurrentVariant,
                                                   ProjectSettings};
// AxialForceNgPosition comes from ComputeColumnNValues and the axis names from LabelGridAxes, both
// earlier in the table. CurrentVariant is the only chain input in this list.
constexpr ChainRead ShowColumnVerdictReads[] = {AxialForceNgPosition, GridAxisNameX, GridAxisNameY,
                                                CurrentVariant};
// The outer wall lengths come from RecalcStructureTopology, the eccentricity ratios and
// quarter-zone strengths from RecalcStructureAnalysis, and the zone strengths from
// CalcWeightsAndRequiredStrength. The two table factors have no entry in the result list, so they
// count as chain inputs.
constexpr ChainRead CalcArrangementReductionReads[] = {
    QUILMORA_LIST(FloorSpecRects, FloorSpecRectCount),
    QUILMORA_LIST(FloorSpecTriangles, FloorSpecTriangleCount),
    OuterWallLength,
    OuterSolidWallLength,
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
    FloorSpecTableFactor,
    HorizontalBraceTableFactor,
    GridAxisX,
    GridAxisY,
    CurrentVariant,
    ProjectSettings};
// DeteriorationFactor and RetrofitDeteriorationFactor are not in the result list, so they are
// inputs. Everything else named here that is in the list, from the wall lengths to the floor
// capacities, is written by an earlier step.
constexpr ChainRead EvaluateSuperstructureReads[] = {QUILMORA_LIST(Walls, WallCount),
                                                     ExistingWallLengthX,
                                                     ExistingWallLengthY,
                                                     QuarterWallLengthA,
                                                     QuarterWallLengthB,
                                                     QuarterWallLength1,
                                                     QuarterWallLength2,
                                                     RequiredWallLength,
                                                     RequiredWallLengthA,
                                                     RequiredWallLengthB,
                                                     RequiredWallLength1,
                                                     RequiredWallLength2,
                                                     QUILMORA_AND_SNOW(RequiredStrength),
                                                     RequiredStrengthArea,
                                                     OtherElementRatioX,
                                                     OtherElementRatioY,
                                                     QUILMORA_AND_SNOW(WallStrengthX),
                                                     QUILMORA_AND_SNOW(WallStrengthY),
                                                     QUILMORA_AND_SNOW(ReductionFactorEX),
                                                     QUILMORA_AND_SNOW(ReductionFactorEY),
                                                     QUILMORA_AND_SNOW(StiffnessRatioFactorX),
                                                     QUILMORA_AND_SNOW(StiffnessRatioFactorY),
                                                     DeteriorationFactor,
                                                     RetrofitDeteriorationFactor,
                                                     LineShearX,
                                                     LineShearY,
                                                     FloorBandAreaX,
                                                     FloorBandAreaY,
                                                     FloorLineCapacityX1,
                                                     FloorLineCapacityX2,
                                                     FloorLineCapacityY1,
                                                     FloorLineCapacityY2,
                                                     FloorCheckRequired,
                                                     GridAxisX,
                                                     GridAxisY,
                                                     QUILMORA_USED_EXTENTS,
                                                     CurrentVariant,
                                                     ProjectSettings};
// CurrentStorey appears in no earlier read list and in no write list. It is the last variable
// MakeInputTable adds, because every read after this step is either already taken or written by a
// step.
constexpr ChainRead FillResultsPanelReads[] = {ShownScores,
                                               SnowShownScores,
                                               QUILMORA_AND_SNOW(EccentricityRatioX),
                                               QUILMORA_AND_SNOW(EccentricityRatioY),
                                               FloorCheckOk,
                                               FloorCheckRatio,
                                               SufficiencyRatioX,
                                               SufficiencyRatioY,
                                               QuarterSufficiencyA,
                                               QuarterSufficiencyB,
                                               QuarterSufficiency1,
                                               QuarterSufficiency2,
                                               WallRatioRatioX,
                                               WallRatioRatioY,
                                               RequiredWallLength,
                                               RequiredWallLengthA,
                                               RequiredWallLengthB,
                                               RequiredWallLength1,
                                               RequiredWallLength2,
                                               CurrentStorey,
                                               CurrentVariant,
                                               ProjectSettings};
// WallResults is both read and written here: the retrofit marks are added to what the topology,
// analysis and evaluation steps put there.
constexpr ChainRead MarkRetrofitChangesReads[] = {QUILMORA_LIST(Walls, WallCount),
                                                  QUILMORA_LIST(Columns, ColumnCount),
                                                  WallResults,
                                                  ColumnResults,
                                                  XWallOrder,
                                                  XWallCount,
                                                  YWallOrder,
                                                  YWallCount,
                                                  CurrentVariant,
                                                  ProjectSettings};
constexpr ChainRead IndexUsedAxesReads[] = {QUILMORA_LIST(Walls, WallCount),
                                            QUILMORA_LIST(Columns, ColumnCount), CurrentVariant};
#undef QUILMORA_LIST
#undef QUILMORA_USED_EXTENTS
#undef QUILMORA_MODEL_EXTENTS

#undef QUILMORA_AND_SNOW

// The order: every step reads only what the model holds and what steps
// before it (or itself) wrote in the same run, so that one run gives the
// final results whatever ran before it (tests/core/test_recalculation_chain.cpp
// checks it against the lists).
#define QUILMORA_STEP(name) \
  { #name, name, name##Reads, name##Writes }
// ClearResults has to stay first, since it resets the arrays that every later step fills; moved
// later, it would wipe results written earlier in the same run. Each entry takes its Name from the
// stringized identifier and its spans from the matching Reads and Writes arrays.
constexpr RecalculationStep Steps[] = {
    QUILMORA_STEP(ClearResults),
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

// Every read of the table, for the inputs drawn from them.
constexpr std::size_t ReadCount = [] {
  // Duplicates are counted here, so the total is an upper bound for the input table.
  // CurrentVariant alone appears in fifteen read lists and is kept once.
  std::size_t n = 0;
  for (const RecalculationStep& step : Steps) n += step.Reads.size();
  return n;
}();

// A linear search through every write list, used only while building the input table.
bool WrittenByAStep(const void* address) {
  for (const RecalculationStep& step : Steps)
    for (const void* written : step.Writes)
      if (written == address) return true;
  return false;
}

// A fixed-capacity buffer: only the first Count entries are filled, and the rest keep a null
// Address and zero Bytes.
struct InputTable {
  std::array<ChainRead, ReadCount> Reads{};
  std::size_t Count = 0;
};

InputTable MakeInputTable() {
  InputTable table;
  for (const RecalculationStep& step : Steps)
    for (const ChainRead& read : step.Reads) {
      // Marks the end of the filled part; only that part is searched for duplicates.
      const auto taken = table.Reads.begin() + static_cast<std::ptrdiff_t>(table.Count);
      // A read is dropped if any step writes its address, which makes it a result rather than an
      // input, or if an earlier read with the same address was already taken. Bytes plays no part
      // in this comparison.
      if (WrittenByAStep(read.Address) || std::any_of(table.Reads.begin(), taken, [&](const ChainRead& r) {
            return r.Address == read.Address;
          }))
        continue;
      // Each read is appended at most once, so Count never exceeds ReadCount.
      table.Reads[table.Count++] = read;
    }
  // Worked trace: ClearResults gives WallCount, ColumnCount, CurrentVariant and ProjectSettings,
  // skipping ResultRowsHeld; LabelGridAxes then adds GridAxisX. When BuildGridPointMap reads
  // GridAxisX again it is skipped as already taken, and GridPointMap, read by
  // RecalcStructureTopology, is skipped because BuildGridPointMap writes it.
  return table;
}

}  // namespace

// A view of the static table that stays valid for the whole program.
std::span<const RecalculationStep> RecalculationSteps() { return Steps; }

std::span<const ChainRead> ChainInputs() {
  // Made once: it follows from the table alone, which never changes.
  static const InputTable inputs = MakeInputTable();
  // The span covers only the filled entries, never the empty tail of the buffer.
  return {inputs.Reads.data(), inputs.Count};
}

void RunRecalculationChain() {
  // Runs every step in table order with no check between steps, so each step sees what the steps
  // before it wrote in this run.
  for (const RecalculationStep& step : Steps) step.Run();
}
