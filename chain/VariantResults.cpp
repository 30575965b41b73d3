#include "chain/VariantResults.h"

#include <cstring>
#include <type_traits>

#include "analysis/AnalysisResults.h"
#include "analysis/AreaWeights.h"
#include "analysis/ArrangementReduction.h"
#include "analysis/BuildingOutline.h"
#include "analysis/FloorAreas.h"
#include "analysis/FloorCheckShear.h"
#include "analysis/GridAxisLabels.h"
#include "analysis/GridPointMap.h"
#include "analysis/PendingMessages.h"
#include "analysis/RequiredStrength.h"
#include "analysis/RetrofitMarks.h"
#include "analysis/StoreyWeights.h"
#include "analysis/WallLines.h"
#include "chain/RecalculationChain.h"
#include "evaluation/ColumnNValues.h"
#include "evaluation/DeteriorationFactor.h"
#include "evaluation/FloorCheck.h"
#include "evaluation/Superstructure.h"
#include "model/ElementTables.h"
#include "model/Grid.h"
#include "model/ModelAccess.h"
#include "model/ModelExtents.h"
#include "model/ProjectSettings.h"
#include "model/ViewState.h"
#include "presentation/MainWindowPort.h"
#include "presentation/ResultsPanel.h"

uint64_t VariantResultInputs[VariantCount];

namespace {

// --- What the chain writes ---------------------------------------------------

template <class T>
constexpr ChainVariable ByVariant(T& variable) {
  static_assert(std::extent_v<T, 0> == VariantCount && std::is_trivially_copyable_v<T>);
  return {&variable, sizeof(T), 1, true};
}
// Indexed by member or side first, then by variant.
template <class T>
constexpr ChainVariable ByVariantWithin(T& variable) {
  static_assert(std::extent_v<T, 1> == VariantCount && std::is_trivially_copyable_v<T>);
  return {&variable, sizeof(T), std::extent_v<T, 0>, true};
}
template <class T>
constexpr ChainVariable Shared(T& variable) {
  static_assert(std::is_trivially_copyable_v<T>);
  return {&variable, sizeof(T), 0, true};
}

// The sets of scores are indexed by variant member by member.
static_assert(sizeof(ScoreSet) == sizeof(ScoreSet::PdX) + sizeof(ScoreSet::PdY) +
                                      sizeof(ScoreSet::BuildingScore) + sizeof(ScoreSet::ScoreX) +
                                      sizeof(ScoreSet::ScoreY));
static_assert(sizeof(GoverningCombinationSet) == sizeof(GoverningCombinationSet::Building) +
                                                     sizeof(GoverningCombinationSet::X) +
                                                     sizeof(GoverningCombinationSet::Y));
static_assert(sizeof(ShownScoreSet) == sizeof(ShownScoreSet::X) + sizeof(ShownScoreSet::Y));

#define QUILMORA_V(name) ByVariant(name)
#define QUILMORA_VS(name) ByVariant(name), ByVariant(name##Snow)
#define QUILMORA_STOREY_WITH_SNOW(Type, name) QUILMORA_VS(name),
#define QUILMORA_STOREY_PLAIN(Type, name) QUILMORA_V(name),
#define QUILMORA_SCORES(set)                                                                           \
  ByVariant((set).PdX), ByVariant((set).PdY), ByVariant((set).BuildingScore), ByVariant((set).ScoreX), \
      ByVariant((set).ScoreY)

// Every variable of every step's write list (tests/core/test_variant_results.cpp
// holds the lists to this table). Shared by the variants: the axis names and
// origin, AreaEdgeCounts and StoreyHeightFactor (by storey), the
// required-strength factors, Tc, the axes of the variant shown, the main
// window's verdict and the results panel.
constexpr ChainVariable kChainVariables[] = {
    // Shared.
    Shared(GridAxisNameX),
    Shared(GridAxisNameY),
    Shared(GridOriginAxisX),
    Shared(GridOriginAxisY),
    Shared(GridSpacingCheckPending),
    Shared(AreaEdgeCounts),
    Shared(RequiredStrengthFactorsA),
    Shared(RequiredStrengthFactorsB),
    Shared(StoreyHeightFactor),
    Shared(GroundPeriodTc),
    Shared(UsedAxesX),
    Shared(UsedAxesY),
    Shared(MainWindow),
    {&ResultsPanel, sizeof ResultsPanel, 0, false},
    // Column order, grid-point map, wall lines.
    QUILMORA_V(ColumnOrderX),
    QUILMORA_V(ColumnOrderY),
    QUILMORA_V(GridPointMap),
    QUILMORA_V(BraceEndMap),
    QUILMORA_V(XWallOrder),
    QUILMORA_V(XWallLineKey),
    QUILMORA_V(XWallCount),
    QUILMORA_V(YWallOrder),
    QUILMORA_V(YWallLineKey),
    QUILMORA_V(YWallCount),
    // Floor areas and quarter zones.
    QUILMORA_V(RectFloorArea),
    QUILMORA_V(RectComputedFloorArea),
    QUILMORA_V(RectCalcArea),
    QUILMORA_V(TriFloorArea),
    QUILMORA_V(TriComputedFloorArea),
    QUILMORA_V(TriCalcArea),
    QUILMORA_V(StoreyGrossArea),
    QUILMORA_V(ComputedFloorArea),
    QUILMORA_VS(StoreyCalcArea),
    QUILMORA_VS(RequiredStrengthArea),
    QUILMORA_VS(RoofWeightArea),
    QUILMORA_VS(WallWeightArea),
    QUILMORA_VS(FloorWeightArea),
    QUILMORA_V(FloorBandAreaX),
    QUILMORA_V(FloorBandAreaY),
    QUILMORA_V(QuarterZoneEdgeA),
    QUILMORA_V(QuarterZoneEdgeB),
    QUILMORA_V(QuarterZoneEdge1),
    QUILMORA_V(QuarterZoneEdge2),
    QUILMORA_V(QuarterZoneBoundaryA),
    QUILMORA_V(QuarterZoneBoundaryB),
    QUILMORA_V(QuarterZoneBoundary1),
    QUILMORA_V(QuarterZoneBoundary2),
    QUILMORA_V(MaxRectangleGiven),
    QUILMORA_V(ShortSideLength),
    QUILMORA_V(RequiredStrengthAreaA),
    QUILMORA_V(RequiredStrengthAreaB),
    QUILMORA_V(RequiredStrengthArea1),
    QUILMORA_V(RequiredStrengthArea2),
    QUILMORA_V(ComputedZoneAreaA),
    QUILMORA_V(ComputedZoneAreaB),
    QUILMORA_V(ComputedZoneArea1),
    QUILMORA_V(ComputedZoneArea2),
    // Area weights and centres of gravity.
    QUILMORA_V(RectWeightArea),
    QUILMORA_V(RectWeightedArea),
    QUILMORA_V(RectCentroidX),
    QUILMORA_V(RectCentroidY),
    QUILMORA_V(RectMomentX),
    QUILMORA_V(RectMomentY),
    QUILMORA_V(RectCalcMomentX),
    QUILMORA_V(RectCalcMomentY),
    QUILMORA_V(TriWeightArea),
    QUILMORA_V(TriWeightedArea),
    QUILMORA_V(TriCentroidX),
    QUILMORA_V(TriCentroidY),
    QUILMORA_V(TriMomentX),
    QUILMORA_V(TriMomentY),
    QUILMORA_V(TriCalcMomentX),
    QUILMORA_V(TriCalcMomentY),
    QUILMORA_VS(StoreyLoadWeight),
    QUILMORA_VS(LoadMomentX),
    QUILMORA_VS(LoadMomentY),
    QUILMORA_V(WeightAreaSum),
    QUILMORA_V(WeightAreaMomentX),
    QUILMORA_V(WeightAreaMomentY),
    QUILMORA_VS(CalcAreaMomentX),
    QUILMORA_VS(CalcAreaMomentY),
    QUILMORA_VS(CentreOfGravityX),
    QUILMORA_VS(CentreOfGravityY),
    QUILMORA_V(AreaCentreOfGravityX),
    QUILMORA_V(AreaCentreOfGravityY),
    // Required strength, wall length and storey weights.
    QUILMORA_V(PlanShapeFactor),
    QUILMORA_VS(RequiredStrengthPerArea),
    QUILMORA_VS(RequiredStrengthPerAreaA),
    QUILMORA_VS(RequiredStrengthPerAreaB),
    QUILMORA_VS(RequiredStrengthPerArea1),
    QUILMORA_VS(RequiredStrengthPerArea2),
    QUILMORA_V(RequiredWallLengthPerArea),
    QUILMORA_V(RequiredWallLengthPerAreaA),
    QUILMORA_V(RequiredWallLengthPerAreaB),
    QUILMORA_V(RequiredWallLengthPerArea1),
    QUILMORA_V(RequiredWallLengthPerArea2),
    QUILMORA_VS(RequiredStrength),
    QUILMORA_VS(RequiredStrengthZoneA),
    QUILMORA_VS(RequiredStrengthZoneB),
    QUILMORA_VS(RequiredStrengthZone1),
    QUILMORA_VS(RequiredStrengthZone2),
    QUILMORA_V(RequiredWallLength),
    QUILMORA_V(RequiredWallLengthA),
    QUILMORA_V(RequiredWallLengthB),
    QUILMORA_V(RequiredWallLength1),
    QUILMORA_V(RequiredWallLength2),
    QUILMORA_VS(StoreyWeight),
    QUILMORA_VS(WeightRatioAlpha),
    QUILMORA_VS(BuildingHeight),
    QUILMORA_VS(NaturalPeriod),
    QUILMORA_VS(VibrationCharacteristicRt),
    QUILMORA_VS(ShearDistributionAi),
    QUILMORA_VS(SeismicShearCoefficient),
    // The structural recalculation.
    QUILMORA_V(AreaEdges),
    ByVariantWithin(OutlineWallPosition),
    ByVariantWithin(OutlineWallIndex),
    ByVariantWithin(OuterWallLength),
    ByVariantWithin(OuterSolidWallLength),
    QUILMORA_V(WallResults),
    QUILMORA_V(SnowWallResults),
    QUILMORA_V(ColumnResults),
    QUILMORA_V(ColumnSnowResults),
    QUILMORA_V(LineStiffnessX),
    QUILMORA_V(LineStiffnessY),
    QUILMORA_V(LineShearX),
    QUILMORA_V(LineShearY),
    QUILMORA_STOREY_RESULT_ARRAYS(QUILMORA_STOREY_WITH_SNOW, QUILMORA_STOREY_PLAIN)
    // N-values.
    QUILMORA_V(AxialForceNgPosition),
    QUILMORA_V(UpperHandDowns),
    QUILMORA_V(TopHandDowns),
    // Arrangement reduction and floor specifications.
    QUILMORA_V(OtherElementRatioX),
    QUILMORA_V(OtherElementRatioY),
    QUILMORA_V(FloorSpecRectArea),
    QUILMORA_V(FloorSpecRectWeightedArea),
    QUILMORA_V(FloorSpecTriArea),
    QUILMORA_V(FloorSpecTriWeightedArea),
    QUILMORA_V(FloorSpecArea),
    QUILMORA_V(FloorSpecWeightedArea),
    QUILMORA_V(AverageFloorMagnification),
    QUILMORA_V(FloorLineCapacityX1),
    QUILMORA_V(FloorLineCapacityX2),
    QUILMORA_V(FloorLineCapacityY1),
    QUILMORA_V(FloorLineCapacityY2),
    QUILMORA_V(FloorSpecClass),
    QUILMORA_VS(QuarterZoneRatioA),
    QUILMORA_VS(QuarterZoneRatioB),
    QUILMORA_VS(QuarterZoneRatio1),
    QUILMORA_VS(QuarterZoneRatio2),
    // Evaluation and the floor check.
    QUILMORA_SCORES(Scores),
    QUILMORA_SCORES(SnowScores),
    ByVariant(GoverningCombinations.Building),
    ByVariant(GoverningCombinations.X),
    ByVariant(GoverningCombinations.Y),
    ByVariant(SnowGoverningCombinations.Building),
    ByVariant(SnowGoverningCombinations.X),
    ByVariant(SnowGoverningCombinations.Y),
    ByVariant(ShownScores.X),
    ByVariant(ShownScores.Y),
    ByVariant(SnowShownScores.X),
    ByVariant(SnowShownScores.Y),
    QUILMORA_V(SufficiencyRatioX),
    QUILMORA_V(SufficiencyRatioY),
    QUILMORA_V(QuarterSufficiencyA),
    QUILMORA_V(QuarterSufficiencyB),
    QUILMORA_V(QuarterSufficiency1),
    QUILMORA_V(QuarterSufficiency2),
    QUILMORA_V(WallRatioRatioX),
    QUILMORA_V(WallRatioRatioY),
    QUILMORA_V(FloorUnitShear),
    ByVariantWithin(FloorCheckRequired),
    ByVariantWithin(FloorCheckRatio),
    ByVariantWithin(FloorCheckOk),
    ByVariantWithin(FloorCheckCase),
    ByVariantWithin(FloorMoment),
    ByVariantWithin(BeamStress),
    // Used axes.
    QUILMORA_V(AxisUseX),
    QUILMORA_V(AxisUseY),
    QUILMORA_V(UsedAxisCountX),
    QUILMORA_V(UsedAxisCountY)};

#undef QUILMORA_V
#undef QUILMORA_VS
#undef QUILMORA_STOREY_WITH_SNOW
#undef QUILMORA_STOREY_PLAIN
#undef QUILMORA_SCORES

// What is put back: the shared variables whole and the shown variant's share
// of the others. The third variant's share needs no copy: a run of the chain
// for any variant writes into it only what every paint writes there, from
// that variant's own model (its floor areas, wall-quantity ratios, change
// marks, used axes).
constexpr std::size_t SavedSize() {
  std::size_t size = 0;
  for (const ChainVariable& variable : kChainVariables)
    if (variable.Plain) size += variable.Outer == 0 ? variable.Size : variable.Size / VariantCount;
  return size;
}

std::byte gSaved[SavedSize()];
ResultsPanelState gSavedPanel;
PendingMessage gSavedMessages[PendingMessageCapacity];

// Hands every block that is put back after a computation behind the scenes
// to copy, with its place in the buffer: the shared variables and the shares
// of the variant shown.
template <class Copy>
void ForEachBlockPutBack(int32_t shown, Copy copy) {
  std::size_t at = 0;
  for (const ChainVariable& variable : kChainVariables) {
    if (!variable.Plain) continue;
    auto* bytes = static_cast<std::byte*>(variable.Address);
    if (variable.Outer == 0) {
      copy(bytes, gSaved + at, variable.Size);
      at += variable.Size;
      continue;
    }
    const std::size_t share = variable.Size / variable.Outer / VariantCount;
    for (std::size_t outer = 0; outer < variable.Outer; ++outer) {
      copy(bytes + (outer * VariantCount + shown) * share, gSaved + at, share);
      at += share;
    }
  }
}

// --- What the results rest on ------------------------------------------------

// A 64-bit fingerprint of bytes, in four lanes of eight bytes.
class Fingerprint {
 public:
  void Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 32 <= size; i += 32) {
      uint64_t words[4];
      std::memcpy(words, bytes + i, 32);
      for (int k = 0; k < 4; ++k) lanes_[k] = Mix(lanes_[k] ^ words[k]);
    }
    for (; i + 8 <= size; i += 8) {
      uint64_t word;
      std::memcpy(&word, bytes + i, 8);
      lanes_[0] = Mix(lanes_[0] ^ word);
    }
    uint64_t tail = size;
    for (; i < size; ++i) tail = (tail << 8) | bytes[i];
    lanes_[1] = Mix(lanes_[1] ^ tail);
  }
  template <class T>
  void AddValue(const T& value) {
    Add(&value, sizeof value);
  }
  uint64_t Value() const {
    uint64_t h = 0;
    for (const uint64_t lane : lanes_) h = Mix(h ^ lane);
    return h;
  }

 private:
  static uint64_t Mix(uint64_t x) {
    x *= 0x9E3779B97F4A7C15ULL;
    return x ^ (x >> 29);
  }
  uint64_t lanes_[4] = {0x243F6A8885A308D3ULL, 0x13198A2E03707344ULL, 0xA4093822299F31D0ULL,
                        0x082EFA98EC4E6C89ULL};
};

// Text labels, free lines and the spare kinds are drawn or kept, never computed.
constexpr bool Computed(ElementKind kind) {
  return kind != ElementKind::TextLabel && kind != ElementKind::FreeLine && kind != ElementKind::SpareKind3 &&
         kind != ElementKind::SpareKind12;
}

// The element lists of one variant that the chain reads: counts and the
// records in use.
uint64_t ListsFingerprint(int32_t v) {
  Fingerprint f;
#define QUILMORA_ADD_LISTS(kind, Record, records, counts, swap, maximum)    \
  if constexpr (Computed(ElementKind::kind))                                \
    for (int32_t s = 0; s < StoreyCount; ++s) {                             \
      const int32_t n = ListLength((counts)[v][s], maximum);                \
      f.AddValue((counts)[v][s]);                                           \
      f.Add((records)[v][s], sizeof(Record) * static_cast<std::size_t>(n)); \
    }
  QUILMORA_FOR_EACH_ELEMENT_KIND(QUILMORA_ADD_LISTS)
#undef QUILMORA_ADD_LISTS
  return f.Value();
}

// What every variant's results rest on besides the lists.
uint64_t SharedInputsFingerprint() {
  Fingerprint f;
  f.AddValue(ProjectSettings);
  f.AddValue(GridAxisX), f.AddValue(GridAxisY), f.AddValue(GridAxisKindX), f.AddValue(GridAxisKindY);
  f.AddValue(GridModule);
  f.AddValue(PanelTable), f.AddValue(BraceTable), f.AddValue(MudWallTable);
  f.AddValue(FloorSpecTableName), f.AddValue(FloorSpecTableFactor);
  f.AddValue(HorizontalBraceTableName), f.AddValue(HorizontalBraceTableFactor);
  f.AddValue(JointHardwareTable);
  f.AddValue(DeteriorationFactor), f.AddValue(RetrofitDeteriorationFactor);
  // The outline and the axis names read the extent of the whole model.
  for (const int32_t e : {ModelExtentMinX, ModelExtentMaxX, ModelExtentMinY, ModelExtentMaxY, WallExtentMinX,
                          WallExtentMaxX, WallExtentMinY, WallExtentMaxY})
    f.AddValue(e);
  return f.Value();
}

// The fingerprints of the inputs as the model stands, each list taken once.
class Inputs {
 public:
  Inputs() : shared_(SharedInputsFingerprint()) {}

  // What variant v's results rest on; a plan's change marks compare it with
  // the current state's walls.
  uint64_t Of(int32_t v) {
    Fingerprint f;
    f.AddValue(v), f.AddValue(shared_), f.AddValue(Lists(v));
    if (v != CurrentState) f.AddValue(Lists(CurrentState));
    return f.Value() | 1;  // never 0, which stands for "not computed"
  }

 private:
  uint64_t Lists(int32_t v) {
    if (!taken_[v]) lists_[v] = ListsFingerprint(v), taken_[v] = true;
    return lists_[v];
  }
  uint64_t shared_;
  uint64_t lists_[VariantCount] = {};
  bool taken_[VariantCount] = {};
};

// Runs the chain for v and puts back the shared variables and the shown
// variant's share; inputs is the fingerprint v's results now rest on.
void Compute(int32_t v, uint64_t inputs) {
  const int32_t shown = CurrentVariant;
  const int32_t messages = PendingMessageCount();
  for (int32_t i = 0; i < messages; ++i) gSavedMessages[i] = PendingMessageAt(i);
  gSavedPanel = ResultsPanel;
  ForEachBlockPutBack(shown,
                      [](const std::byte* from, std::byte* to, std::size_t n) { std::memcpy(to, from, n); });

  CurrentVariant = v;
  RunRecalculationChain();
  CurrentVariant = shown;

  ForEachBlockPutBack(shown,
                      [](std::byte* to, const std::byte* from, std::size_t n) { std::memcpy(to, from, n); });
  ResultsPanel = gSavedPanel;
  ClearPendingMessages();
  for (int32_t i = 0; i < messages; ++i)
    QueueMessage(gSavedMessages[i].Text, gSavedMessages[i].Caption, gSavedMessages[i].Flags);
  VariantResultInputs[v] = inputs;
}

void BringOneUpToDate(int32_t v, Inputs& inputs) {
  if (v == CurrentVariant) return;
  const uint64_t now = inputs.Of(v);
  if (VariantResultInputs[v] != now) Compute(v, now);
}

// A retrofit plan after the current state, whose results its marks read.
void BringUpToDate(int32_t v, Inputs& inputs) {
  if (v != CurrentState) BringOneUpToDate(CurrentState, inputs);
  BringOneUpToDate(v, inputs);
}

}  // namespace

std::span<const ChainVariable> ChainVariables() { return kChainVariables; }

uint64_t VariantInputsFingerprint(int32_t v) {
  if (!ValidVariant(v)) return 0;
  return Inputs().Of(v);
}

bool VariantResultsUpToDate(int32_t v) {
  if (!ValidVariant(v)) return false;
  return v == CurrentVariant || VariantResultInputs[v] == VariantInputsFingerprint(v);
}

void ComputeVariantBehindTheScenes(int32_t v) {
  if (!ValidVariant(v) || !ValidVariant(CurrentVariant) || v == CurrentVariant) return;
  UpdateUsedExtents();
  Inputs inputs;
  if (v != CurrentState) BringOneUpToDate(CurrentState, inputs);
  Compute(v, inputs.Of(v));
}

void BringVariantUpToDate(int32_t v) {
  if (!ValidVariant(v) || !ValidVariant(CurrentVariant) || v == CurrentVariant) return;
  UpdateUsedExtents();
  Inputs inputs;
  BringUpToDate(v, inputs);
}

void BringEveryVariantUpToDate() {
  if (!ValidVariant(CurrentVariant)) return;
  UpdateUsedExtents();
  Inputs inputs;
  for (int32_t v = 0; v < VariantCount; ++v)
    if (v != CurrentVariant) BringUpToDate(v, inputs);
}

void RecalculateForPaint() {
  if (!ValidVariant(CurrentVariant)) {
    RunRecalculationChain();
    return;
  }
  Inputs inputs;
  // A plan's change marks read the current state's walls and their results.
  if (CurrentVariant != CurrentState) BringOneUpToDate(CurrentState, inputs);
  RunRecalculationChain();
  VariantResultInputs[CurrentVariant] = inputs.Of(CurrentVariant);
}
