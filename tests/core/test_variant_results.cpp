// The results of the variants that are not shown (chain/VariantResults.h).
// Invariants:
//  - a variant computed behind the scenes holds what the chain gives it when
//    it is made current, and nothing the shown variant shows moves: its
//    results, the arrays the variants share, the column verdict, the results
//    panel, the queued messages, the spacing warning still armed;
//  - the model, ModifiedFlag and the undo ring are not touched;
//  - a variant is out of date when any input of the chain that its results
//    rest on changed, and only then; a plan is computed after the current
//    state is brought up to date, the variant shown too;
//  - a plan's marks are those of its own run, whatever edits and undos of
//    the current state came before;
//  - a variable changed behind the scenes is one the chain writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "ModelFixture.h"
#include "ProjectFiller.h"
#include "ResultSnapshot.h"
#include "analysis/AnalysisResults.h"
#include "analysis/GridAxisLabels.h"
#include "analysis/PendingMessages.h"
#include "analysis/RequiredStrength.h"
#include "analysis/RetrofitMarks.h"
#include "analysis/StoreyWeights.h"
#include "chain/RecalculationChain.h"
#include "chain/VariantResults.h"
#include "editing/SlotCopy.h"
#include "evaluation/DeteriorationFactor.h"
#include "evaluation/Superstructure.h"
#include "model/ElementTables.h"
#include "model/FileState.h"
#include "model/ModelExtents.h"
#include "model/SettingChoices.h"
#include "model/ViewState.h"
#include "presentation/MainWindowPort.h"
#include "presentation/ResultsPanel.h"
#include "tests/support/MaximalModel.h"
#include "tests/support/ProgramStartState.h"
#include "tests/support/TestOnlyFunctions.h"

namespace {

// What a full paint of the plan computes.
void Paint() {
  UpdateUsedExtents();
  RecalculateForPaint();
}

// The differences but those of the arrays the variants share, which hold
// the variant shown whichever variant the snapshot is of.
std::vector<std::string> VariantOwnDifferences(const ResultSnapshot& a, const ResultSnapshot& b) {
  std::vector<std::string> names = a.DifferencesFrom(b);
  std::erase_if(names, [](const std::string& n) { return ResultSnapshot::IsShared(n); });
  return names;
}

// Whether some step of the chain writes the variable at address.
bool ChainWrites(const void* address) {
  for (const RecalculationStep& step : RecalculationSteps())
    for (const void* written : step.Writes)
      if (written == address) return true;
  return false;
}

// --- A variant computed behind the scenes ------------------------------------

struct HouseCase {
  const char* name;
  std::function<void()> change;  // on top of the typical house in all three variants
};

// Plan 1 loses two walls of its first storey and gets a panel on a third;
// plan 2 keeps the first 30 walls of its first storey.
void MakeThePlansDiffer() {
  Walls[RetrofitPlan1][0][0].PanelLeft = 3;
  WallCount[RetrofitPlan1][0] -= 2;
  WallCount[RetrofitPlan2][0] = 30;
}

const HouseCase kHouses[] = {
    {"PreciseMethodByStrengthTable", [] {}},
    {"GeneralMethodQuarterDivisionWithSnowShown",
     [] {
       ProjectSettings.DiagnosisMethod = DiagnosisGeneral;
       ProjectSettings.BalanceMethod = BalanceByQuarterDivision;
       ProjectSettings.SnowLoad = 0.26 * 1.5;
       ProjectSettings.SnowCase = SnowCaseWith;
     }},
    {"WeightTableBracesByDirection",
     [] {
       ProjectSettings.RequiredStrengthMethod = RequiredByWeightTable;
       ProjectSettings.DistinguishBraceDirection = SettingOn;
       for (int v = 0; v < VariantCount; ++v) ProjectSettings.StoreyHeight[v][0] = 2.9;
       for (int v = 0; v < VariantCount; ++v) ProjectSettings.StoreyHeight[v][1] = 2.8;
     }},
    {"ThreeStoreys", [] { AddThirdStoreyLikeTheSecond(); }},
    {"LoadTakeOffWithSnow",
     [] {
       ProjectSettings.RequiredStrengthMethod = RequiredByLoadTakeOff;
       ProjectSettings.SnowLoad = 0.26;
     }},
    {"Revision2025ThreeStoreysWithOpenings",
     [] {
       ProjectSettings.Revision = Revision2025;
       AddThirdStoreyLikeTheSecond();
       for (int v = 0; v < VariantCount; ++v)
         for (int k : {0, 3, 7}) Walls[v][0][k].OpeningKind = 1;
     }},
};

class BehindTheScenesTest : public ModelTest, public ::testing::WithParamInterface<HouseCase> {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    BuildTypicalHouse();
    for (int v : {RetrofitPlan1, RetrofitPlan2}) CopyModelSlot(CurrentState, v, CopyModeCopy, StoreyMaskAll);
    GetParam().change();
    MakeThePlansDiffer();
  }
};

// Shown: each variant in turn; computed behind the scenes: each other one.
// The computed variant equals itself made current, and the state of the
// program but the computed variant's share of the results is as it was.
TEST_P(BehindTheScenesTest, EqualsTheVariantMadeCurrentAndLeavesTheShownOneAlone) {
  for (int shown = 0; shown < VariantCount; ++shown)
    for (int computed = 0; computed < VariantCount; ++computed) {
      if (computed == shown) continue;
      SCOPED_TRACE("shown " + std::to_string(shown) + ", computed " + std::to_string(computed));
      CurrentVariant = shown;
      // The current state's results, which a plan's marks read, as its own paint leaves them.
      CurrentVariant = CurrentState;
      Paint();
      CurrentVariant = shown;
      Paint();
      ClearPendingMessages();
      QueueMessage("まだ見せていない知らせ", "知らせ", MB_ICONINFORMATION);
      ModifiedFlag = 1;
      PushUndo();
      GridSpacingCheckPending = 1;  // armed, as an edit of the grid leaves it
      const std::string verdict = MainWindow.LnflagText;
      const ResultsPanelState panel = ResultsPanel;

      const ProgramStateSnapshot before;
      const ResultSnapshot shownBefore(shown);
      const int other = 3 - shown - computed;
      const ResultSnapshot otherBefore(other);
      ComputeVariantBehindTheScenes(computed);
      const ResultSnapshot behind(computed);

      EXPECT_EQ(CurrentVariant, shown);
      EXPECT_EQ(ResultSnapshot(shown).DifferencesFrom(shownBefore), std::vector<std::string>{});
      EXPECT_EQ(ResultSnapshot(other).DifferencesFrom(otherBefore), std::vector<std::string>{});
      // Whatever else changed is a result of the chain, in the computed
      // variant's share (the shares of the other two are compared above), and
      // the note of what it was computed from.
      for (const ProgramVariable& changed : before.Changed()) {
        if (changed.Address == &ComputedInputsFingerprint) continue;
        EXPECT_TRUE(ChainWrites(changed.Address)) << changed.Name << " changed";
      }
      EXPECT_EQ(std::string(MainWindow.LnflagText), verdict);
      EXPECT_TRUE(ResultsPanel == panel);
      ASSERT_EQ(PendingMessageCount(), 1);
      EXPECT_STREQ(PendingMessageAt(0).Text, "まだ見せていない知らせ");
      EXPECT_EQ(GridSpacingCheckPending, 1);
      EXPECT_EQ(ModifiedFlag, 1);

      // One run of the chain with the variant current.
      CurrentVariant = computed;
      UpdateUsedExtents();
      RunRecalculationChain();
      EXPECT_EQ(VariantOwnDifferences(ResultSnapshot(computed), behind), std::vector<std::string>{});
      ClearPendingMessages();
    }
}

INSTANTIATE_TEST_SUITE_P(TypicalHouse, BehindTheScenesTest, ::testing::ValuesIn(kHouses),
                         [](const ::testing::TestParamInfo<HouseCase>& info) { return info.param.name; });

// A variant computed behind the scenes tells the user nothing; made current,
// its paint does.
TEST_F(ModelTest, MessagesOfAVariantComputedBehindTheScenesAreNotQueued) {
  BuildTypicalHouse();
  CopyModelSlot(CurrentState, RetrofitPlan1, CopyModeCopy, StoreyMaskAll);
  ProjectSettings.RequiredStrengthMethod = RequiredByWeightTable;
  ProjectSettings.StoreyHeight[CurrentState][0] = 2.9;
  ProjectSettings.StoreyHeight[CurrentState][1] = 2.8;
  ProjectSettings.StoreyHeight[RetrofitPlan1][0] = 0;  // plan 1 lacks its storey heights
  ProjectSettings.StoreyHeight[RetrofitPlan1][1] = 0;
  Paint();
  ASSERT_EQ(PendingMessageCount(), 0);

  BringVariantUpToDate(RetrofitPlan1);
  EXPECT_EQ(PendingMessageCount(), 0);
  EXPECT_TRUE(VariantResultsUpToDate(RetrofitPlan1));

  CurrentVariant = RetrofitPlan1;
  Paint();
  ASSERT_EQ(PendingMessageCount(), 1);
  EXPECT_STREQ(PendingMessageAt(0).Text, StoreyHeightMissingText);
}

// --- A house of 4 x 4 m ------------------------------------------------------

// A one-storey house of 4 x 4 m (light roof, 16 m²) with plywood P1 (wall
// factor 2.5) on its end lines: in each direction a full side of 4 m and
// half a side of 2 m. Required: 0.11 m/m² x 16 m² = 1.76 m per direction;
// zones a and b (and 1 and 2), the 1 m strips at the ends, 0.11 x 4 = 0.44 m.
class WallQuantityHouseTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    BuildFourMetreSquareHouse();
  }

  // Existing wall quantity, zone quantities and ratios of variant v's first storey.
  struct Figures {
    double existingX, existingY, zoneA, zoneB, zone1, zone2, ratioX, ratioY;
  };
  static Figures FiguresOf(int v) {
    return {ExistingWallLengthX[v][0][0], ExistingWallLengthY[v][0][0], QuarterWallLengthA[v][0],
            QuarterWallLengthB[v][0],     QuarterWallLength1[v][0],     QuarterWallLength2[v][0],
            SufficiencyRatioX[v][0],      SufficiencyRatioY[v][0]};
  }
  static void ExpectFigures(int v, const Figures& f) {
    const Figures got = FiguresOf(v);
    EXPECT_NEAR(got.existingX, f.existingX, 1e-9);
    EXPECT_NEAR(got.existingY, f.existingY, 1e-9);
    EXPECT_NEAR(got.zoneA, f.zoneA, 1e-9);
    EXPECT_NEAR(got.zoneB, f.zoneB, 1e-9);
    EXPECT_NEAR(got.zone1, f.zone1, 1e-9);
    EXPECT_NEAR(got.zone2, f.zone2, 1e-9);
    EXPECT_NEAR(got.ratioX, f.ratioX, 1e-9);
    EXPECT_NEAR(got.ratioY, f.ratioY, 1e-9);
    EXPECT_NEAR(RequiredWallLength[v][0], 1.76, 1e-12);
  }
};

// The current state copied into plan 1 (the copy 一括編集 runs) while the
// current state is shown, then the wall-quantity dialog's step: plan 1 shows
// the current state's figures, not zeros. After the current state lost its
// two half sides and was copied again, plan 1 follows.
TEST_F(WallQuantityHouseTest, APlanCopiedWhileTheCurrentStateIsShownShowsTheCopiedFigures) {
  Paint();
  // 4 x 2.5 + 2 x 2.5 = 15 m each way; the full side of 10 m lies in zones a
  // and 1, the half side of 5 m in zones b and 2; 15 / 1.76 = 8.52...
  const Figures whole{15, 15, 10, 5, 10, 5, 15 / 1.76, 15 / 1.76};
  ExpectFigures(CurrentState, whole);

  CopyModelSlot(CurrentState, RetrofitPlan1, CopyModeCopy, StoreyMaskAll);
  Paint();
  EXPECT_EQ(ExistingWallLengthX[RetrofitPlan1][0][0], 0.0) << "plan 1 has not been computed yet";
  BringEveryVariantUpToDate();
  ExpectFigures(RetrofitPlan1, whole);
  ExpectFigures(CurrentState, whole);

  WallCount[CurrentState][0] = 2;  // the half sides gone
  Paint();
  CopyModelSlot(CurrentState, RetrofitPlan1, CopyModeCopy, StoreyMaskAll);
  Paint();
  BringEveryVariantUpToDate();
  // 10 m each way, all of it in zones a and 1; 10 / 1.76 = 5.68...
  const Figures fullSides{10, 10, 10, 0, 10, 0, 10 / 1.76, 10 / 1.76};
  ExpectFigures(RetrofitPlan1, fullSides);
  ExpectFigures(CurrentState, fullSides);
}

// --- When a variant is computed again ---------------------------------------

// Bit v for variant v.
constexpr int kAllVariants = 0b111;
constexpr int VariantBit(int v) { return 1 << v; }
// What rests on a list of variant v: v's results, and when v is the current
// state the plans' too, whose marks compare them with its walls and results.
constexpr int RestingOnListsOf(int v) { return v == CurrentState ? kAllVariants : VariantBit(v); }

// Inputs that are no variant's: which variant the chain runs for, and the
// storey whose figures the results panel (shared, the shown variant's) shows.
const void* const kNotAVariantsInput[] = {&CurrentVariant, &CurrentStorey};

template <class Records, class Counts>
void AddCopyOfTheFirst(Records& records, Counts& counts, int v) {
  records[v][0][counts[v][0]] = records[v][0][0];
  ++counts[v][0];
}

// Each element list the chain reads: a change of the first record of its
// first storey, and one record more.
struct ListInput {
  const char* name;
  const void* records;
  const void* count;
  void (*edit)(int v);
  void (*add)(int v);
};
const ListInput kListInputs[] = {
    {"walls", &Walls, &WallCount, [](int v) { Walls[v][0][0].PanelRight = 7; },
     [](int v) { AddCopyOfTheFirst(Walls, WallCount, v); }},
    {"columns", &Columns, &ColumnCount, [](int v) { Columns[v][0][0].Hardware = 5; },
     [](int v) { AddCopyOfTheFirst(Columns, ColumnCount, v); }},
    {"roof/floor rectangles", &RoofFloorRects, &RoofFloorRectCount,
     [](int v) { RoofFloorRects[v][0][0].LiveLoad += 100; },
     [](int v) { AddCopyOfTheFirst(RoofFloorRects, RoofFloorRectCount, v); }},
    {"roof/floor triangles", &RoofFloorTriangles, &RoofFloorTriangleCount,
     [](int v) { RoofFloorTriangles[v][0][0].AreaCode = 4; },
     [](int v) { AddCopyOfTheFirst(RoofFloorTriangles, RoofFloorTriangleCount, v); }},
    {"gable walls", &GableWalls, &GableWallCount, [](int v) { GableWalls[v][0][0].Height += 0.5; },
     [](int v) { AddCopyOfTheFirst(GableWalls, GableWallCount, v); }},
    {"floor-specification rectangles", &FloorSpecRects, &FloorSpecRectCount,
     [](int v) { FloorSpecRects[v][0][0].SpecCode = 5; },
     [](int v) { AddCopyOfTheFirst(FloorSpecRects, FloorSpecRectCount, v); }},
    {"floor-specification triangles", &FloorSpecTriangles, &FloorSpecTriangleCount,
     [](int v) { FloorSpecTriangles[v][0][0].SpecCode = 5; },
     [](int v) { AddCopyOfTheFirst(FloorSpecTriangles, FloorSpecTriangleCount, v); }},
    {"foundations", &Foundations, &FoundationCount, [](int v) { Foundations[v][0][0].Type = 2; },
     [](int v) { AddCopyOfTheFirst(Foundations, FoundationCount, v); }},
};

// A change of what the chain reads, or of something it does not.
struct InputChange {
  std::string name;
  std::vector<const void*> changes;  // the inputs it changes (checked)
  std::function<void()> change;
  int outOfDate;  // the variants whose results rest on it
};

std::vector<InputChange> InputChanges() {
  std::vector<InputChange> changes;
  for (const ListInput& list : kListInputs)
    for (int v = 0; v < VariantCount; ++v) {
      const std::string of = std::string(list.name) + " of variant " + std::to_string(v);
      changes.push_back(
          {"a record of the " + of, {list.records}, [&list, v] { list.edit(v); }, RestingOnListsOf(v)});
      changes.push_back({"one more of the " + of,
                         {list.records, list.count},
                         [&list, v] { list.add(v); },
                         RestingOnListsOf(v)});
    }
  // Shared by the variants: every one rests on them.
  const std::vector<InputChange> shared = {
      {"the settings", {&ProjectSettings}, [] { ProjectSettings.Revision = Revision2025; }, kAllVariants},
      {"a storey height of plan 2",
       {&ProjectSettings},
       [] { ProjectSettings.StoreyHeight[RetrofitPlan2][0] += 0.1; },
       kAllVariants},
      {"an X axis moved", {&GridAxisX}, [] { GridAxisX[14] += 0.1; }, kAllVariants},
      {"a Y axis moved", {&GridAxisY}, [] { GridAxisY[14] += 0.1; }, kAllVariants},
      {"the kind of an X axis",
       {&GridAxisKindX},
       [] { GridAxisKindX[14] = GridAxisAuxiliary; },
       kAllVariants},
      {"the kind of a Y axis", {&GridAxisKindY}, [] { GridAxisKindY[14] = GridAxisAuxiliary; }, kAllVariants},
      {"a row of the panel table", {&PanelTable}, [] { PanelTable[3].Strength += 0.5; }, kAllVariants},
      {"a row of the brace table", {&BraceTable}, [] { BraceTable[4].Strength += 0.5; }, kAllVariants},
      {"a row of the mud-wall table", {&MudWallTable}, [] { MudWallTable[2].Stiffness += 50; }, kAllVariants},
      {"a row of the joint hardware",
       {&JointHardwareTable},
       [] { JointHardwareTable[5].AllowableTension += 1; },
       kAllVariants},
      {"a floor-specification factor",
       {&FloorSpecTableFactor},
       [] { FloorSpecTableFactor[1] += 0.1; },
       kAllVariants},
      {"a horizontal-brace factor",
       {&HorizontalBraceTableFactor},
       [] { HorizontalBraceTableFactor[1] += 0.1; },
       kAllVariants},
      {"the deterioration factor", {&DeteriorationFactor}, [] { DeteriorationFactor = 0.8; }, kAllVariants},
      {"the retrofit deterioration factor",
       {&RetrofitDeteriorationFactor},
       [] { RetrofitDeteriorationFactor = 0.9; },
       kAllVariants},
      // The extents of the whole model: the axis names and the outline read them.
      {"a column of plan 2 far up and right of the house",
       {&Columns, &ModelExtentMaxX, &ModelExtentMaxY, &UsedExtentMaxX, &UsedExtentMaxY},
       [] { Columns[RetrofitPlan2][0][0].X = Columns[RetrofitPlan2][0][0].Y = 150; },
       kAllVariants},
      {"a wall of plan 2 from far down and left of the house",
       {&Walls, &ModelExtentMinX, &ModelExtentMinY, &WallExtentMinX, &WallExtentMinY, &UsedExtentMinX,
        &UsedExtentMinY},
       [] { Walls[RetrofitPlan2][0][0].X1 = Walls[RetrofitPlan2][0][0].Y1 = 1; },
       kAllVariants},
  };
  changes.insert(changes.end(), shared.begin(), shared.end());
  // What no variant's results rest on.
  const std::vector<InputChange> none = {
      {"a text label of plan 1",
       {},
       [] { testmodel::AddText(RetrofitPlan1, 0, 12, 12, 14, 12, u"居間"); },
       0},
      {"a free line of the current state",
       {},
       [] { testmodel::AddLine(CurrentState, 0, 12, 12, 14, 14); },
       0},
      {"the storey shown", {&CurrentStorey}, [] { CurrentStorey = 1; }, 0},
      {"the modified flag", {}, [] { ModifiedFlag = 1; }, 0},
  };
  changes.insert(changes.end(), none.begin(), none.end());
  return changes;
}

// The typical house in all three variants with a record of every list the
// chain reads on the first storey of each, the plans differing.
void BuildHouseWithEveryList() {
  BuildTypicalHouse();
  testmodel::AddTriangle(CurrentState, 0, 18, 10, 22, 10, 18, 14, 3);
  testmodel::AddSpecTriangle(CurrentState, 0, 10, 10, 14, 10, 10, 14, 1);
  testmodel::AddGable(CurrentState, 0, 10, 10, 18, 10);
  for (int v : {RetrofitPlan1, RetrofitPlan2}) CopyModelSlot(CurrentState, v, CopyModeCopy, StoreyMaskAll);
  MakeThePlansDiffer();
}

// Each input the chain reads, changed with plan 2 shown and every variant
// computed: every variant whose results rest on it is out of date, and no
// other. The changes reach every input of the chain's read lists.
TEST_F(ModelTest, AVariantIsOutOfDateWhenAnInputItsResultsRestOnChanged) {
  const std::vector<InputChange> changes = InputChanges();
  const ProgramStateSnapshot names;
  const auto nameOf = [&](const void* address) {
    for (const ProgramVariable& v : names.Variables())
      if (v.Address == address) return std::string(v.Name);
    return std::string("?");
  };
  for (const ChainRead& read : ChainInputs()) {
    const void* input = read.Address;
    const bool covered =
        std::any_of(changes.begin(), changes.end(),
                    [&](const InputChange& c) {
                      return std::find(c.changes.begin(), c.changes.end(), input) != c.changes.end();
                    }) ||
        std::find(std::begin(kNotAVariantsInput), std::end(kNotAVariantsInput), input) !=
            std::end(kNotAVariantsInput);
    EXPECT_TRUE(covered) << "no case changes " << nameOf(input) << ", which the chain reads";
  }

  for (const InputChange& c : changes) {
    SCOPED_TRACE(c.name);
    ModelTest::SetUp();
    BuildHouseWithEveryList();
    CurrentVariant = RetrofitPlan2;
    Paint();
    BringEveryVariantUpToDate();
    for (int v = 0; v < VariantCount; ++v) ASSERT_TRUE(VariantResultsUpToDate(v)) << "variant " << v;

    const ProgramStateSnapshot before;
    c.change();
    UpdateUsedExtents();
    const std::vector<ProgramVariable> changed = before.Changed();
    for (const void* input : c.changes)
      EXPECT_TRUE(std::any_of(changed.begin(), changed.end(),
                              [&](const ProgramVariable& v) { return v.Address == input; }))
          << "the case leaves " << nameOf(input) << " as it was";
    for (int v = 0; v < VariantCount; ++v)
      EXPECT_EQ(!VariantResultsUpToDate(v), (c.outOfDate & VariantBit(v)) != 0) << "variant " << v;
  }
}

// What the chain does not read, no variant's results rest on: with every
// variable that is no input of the chain (ChainInputs()) taken from another
// house (the maximal model with its text labels and free lines, every row
// of the element tables with their names, a grid module of 0.455 m, the
// results of that house), every variant stays up to date.
TEST_F(ModelTest, AVariantRestsOnNothingTheChainDoesNotRead) {
  BuildMaximalModel();
  Filler filler(57);
  FillTablesAndGrid(filler);
  UpdateUsedExtents();
  RunRecalculationChain();
  const ProgramStateSnapshot other;

  ModelTest::SetUp();
  BuildHouseWithEveryList();
  CurrentVariant = RetrofitPlan2;
  Paint();
  BringEveryVariantUpToDate();
  const ProgramStateSnapshot before;
  const auto isInput = [](const void* address) {
    const std::span<const ChainRead> inputs = ChainInputs();
    return std::any_of(inputs.begin(), inputs.end(),
                       [&](const ChainRead& r) { return r.Address == address; });
  };
  other.PutBack([&](const void* a) { return !isInput(a) && a != &ComputedInputsFingerprint; });

  const std::vector<ProgramVariable> changed = before.Changed();
  const auto differs = [&](const void* address) {
    return std::any_of(changed.begin(), changed.end(),
                       [&](const ProgramVariable& v) { return v.Address == address; });
  };
  const std::pair<const char*, const void*> notRead[] = {
      {"GridModule", &GridModule},
      {"FloorSpecTableName", &FloorSpecTableName},
      {"HorizontalBraceTableName", &HorizontalBraceTableName},
      {"WallExtentMinX", &WallExtentMinX},
      {"WallExtentMaxY", &WallExtentMaxY},
      {"TextLabelCount", &TextLabelCount},
      {"FreeLineCount", &FreeLineCount},
      {"WallResults", &WallResults}};
  for (const auto& [name, address] : notRead)
    EXPECT_TRUE(differs(address)) << "the other house has the same " << name;
  for (int v = 0; v < VariantCount; ++v) EXPECT_TRUE(VariantResultsUpToDate(v)) << "variant " << v;
}

// Brought up to date, a variant is not computed again until something it
// rests on changes: a result planted after the computation stays.
TEST_F(WallQuantityHouseTest, AVariantUpToDateIsNotComputedAgain) {
  CopyModelSlot(CurrentState, RetrofitPlan1, CopyModeCopy, StoreyMaskAll);
  Paint();
  BringEveryVariantUpToDate();
  ASSERT_NEAR(ExistingWallLengthX[RetrofitPlan1][0][0], 15, 1e-9);

  ExistingWallLengthX[RetrofitPlan1][0][0] = -1;  // planted
  Paint();
  BringEveryVariantUpToDate();
  EXPECT_EQ(ExistingWallLengthX[RetrofitPlan1][0][0], -1);

  Walls[RetrofitPlan1][0][2].PanelLeft = 0;  // plan 1's half side in X loses its panel
  BringEveryVariantUpToDate();
  EXPECT_NEAR(ExistingWallLengthX[RetrofitPlan1][0][0], 10, 1e-9);
}

// --- The paint of a retrofit plan --------------------------------------------

// The change marks of plan 1's walls as the last paint left them.
std::vector<int32_t> PlanOneMarks() {
  std::vector<int32_t> marks;
  for (int s = 0; s < StoreyCount; ++s)
    for (int32_t k = 0; k < WallCount[RetrofitPlan1][s]; ++k)
      marks.push_back(WallResults[RetrofitPlan1][s][k].Blocks[0].RetrofitChange);
  return marks;
}

// Under the general method with one foundation for the whole house, the
// current state's walls take the project's foundation class. With plan 1
// shown, the outline's answers give another class: plan 1, a copy of the
// current state without foundation records of its own, takes the new class
// too, so no wall is marked as standing on a changed foundation. Marked
// against the current state's walls as a paint of 現況 last left them, every
// first-storey wall would be.
TEST_F(ModelTest, APlansPaintMarksItAgainstTheCurrentStateAsItStandsNow) {
  BuildTypicalHouse();
  ProjectSettings.DiagnosisMethod = DiagnosisGeneral;
  ProjectSettings.UniformFoundation = SettingOn;
  ProjectSettings.FoundationClass = 1;
  FoundationCount[CurrentState][0] = 0;
  CopyModelSlot(CurrentState, RetrofitPlan1, CopyModeCopy, StoreyMaskAll);
  Paint();
  CurrentVariant = RetrofitPlan1;
  Paint();
  const std::vector<int32_t> none(PlanOneMarks().size(), 0);
  ASSERT_EQ(PlanOneMarks(), none);

  ProjectSettings.FoundationClass = 2;
  Paint();
  EXPECT_EQ(PlanOneMarks(), none);
  for (int32_t k = 0; k < WallCount[CurrentState][0]; ++k)
    EXPECT_EQ(WallResults[CurrentState][0][k].Blocks[0].FoundationClass, 2) << "wall " << k;
}

// --- A plan's marks are those of its own run ---------------------------------

// The change mark, caution bits and number of every wall of variant v.
std::vector<std::array<int32_t, 3>> MarksOf(int v) {
  std::vector<std::array<int32_t, 3>> marks;
  for (int s = 0; s < StoreyCount; ++s)
    for (int32_t k = 0; k < WallCount[v][s]; ++k) {
      const WallCaseResult& r = WallResults[v][s][k].Blocks[0];
      marks.push_back({r.RetrofitChange, r.CautionBits, r.WallNumber});
    }
  return marks;
}

// The index of the wall of (v, s) from (x1, y1) to (x2, y2).
int32_t WallBetween(int v, int s, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  for (int32_t k = 0; k < WallCount[v][s]; ++k) {
    const WallRecord& w = Walls[v][s][k];
    if (w.X1 == x1 && w.Y1 == y1 && w.X2 == x2 && w.Y2 == y2) return k;
  }
  ADD_FAILURE() << "no wall from (" << x1 << ", " << y1 << ") to (" << x2 << ", " << y2 << ")";
  return 0;
}

// The typical house in all three variants, its first-storey partition from
// (10, 14) to (14, 14), 4 modules = 3.64 m, braced 90x90 with "2.0" ends in
// each. Plan 1's partition is the current state's: unmarked, no caution. An
// edit of the current state's partition, painted with the current state
// shown, makes plan 1's differ, which would earn it bit 4 (90x90, "2.0",
// 3.64 m > 1.5 m); the edit undone and painted, plan 1's inputs are those it
// was computed from. Its marks are those of its own run, as when it is made
// current: no bit 4 left from the edit.
TEST_F(ModelTest, APlansMarksAfterAnEditOfTheCurrentStateAndItsUndoAreThoseOfItsOwnRun) {
  BuildTypicalHouse();
  const int32_t k = WallBetween(CurrentState, 0, 10, 14, 14, 14);
  Walls[CurrentState][0][k].BraceKind = 6, Walls[CurrentState][0][k].BraceEndJoint = 2;
  for (int v : {RetrofitPlan1, RetrofitPlan2}) CopyModelSlot(CurrentState, v, CopyModeCopy, StoreyMaskAll);
  Paint();
  BringVariantUpToDate(RetrofitPlan1);
  ASSERT_NEAR(WallResults[RetrofitPlan1][0][k].Blocks[0].Length, 3.64, 1e-9);
  const std::vector<std::array<int32_t, 3>> own = MarksOf(RetrofitPlan1);
  ASSERT_EQ(own[static_cast<std::size_t>(k)], (std::array<int32_t, 3>{0, 0, 0}));

  const int32_t panel = Walls[CurrentState][0][k].PanelLeft;
  Walls[CurrentState][0][k].PanelLeft = panel == 3 ? 4 : 3;
  Paint();
  Walls[CurrentState][0][k].PanelLeft = panel;  // undone
  Paint();
  BringVariantUpToDate(RetrofitPlan1);
  EXPECT_EQ(MarksOf(RetrofitPlan1), own);

  CurrentVariant = RetrofitPlan1;
  Paint();
  EXPECT_EQ(MarksOf(RetrofitPlan1), own);
}

// With the current state shown, an edit not painted yet: the foundation
// under the front wall (y = 10) of the current state becomes 基礎Ⅲ. Plan 1,
// brought up to date before the paint (as the wall-quantity dialog does), is
// marked against the current state as edited: each front wall of its first
// storey, still on 基礎Ⅰ, stands on a changed foundation (0x10). The paint
// that follows leaves it so, and plan 1 made current gives the same marks.
TEST_F(ModelTest, APlanBroughtUpToDateBeforeThePaintOfAnEditIsMarkedAgainstTheEditedCurrentState) {
  BuildTypicalHouse();
  for (int v : {RetrofitPlan1, RetrofitPlan2}) CopyModelSlot(CurrentState, v, CopyModeCopy, StoreyMaskAll);
  Paint();
  BringEveryVariantUpToDate();
  ASSERT_EQ(Foundations[CurrentState][0][0], (FoundationRecord{0, 10, 10, 22, 10, 0}));

  Foundations[CurrentState][0][0].Type = 2;
  BringEveryVariantUpToDate();
  const std::vector<std::array<int32_t, 3>> behind = MarksOf(RetrofitPlan1);
  int32_t front = 0;
  for (int32_t j = 0; j < WallCount[RetrofitPlan1][0]; ++j) {
    const WallRecord& w = Walls[RetrofitPlan1][0][j];
    const int32_t change = WallResults[RetrofitPlan1][0][j].Blocks[0].RetrofitChange;
    if (w.Y1 == 10 && w.Y2 == 10) {
      ++front;
      EXPECT_EQ(change, RetrofitChangeFoundation) << "front wall " << j;
    } else {
      EXPECT_EQ(change, 0) << "wall " << j;
    }
  }
  EXPECT_EQ(front, 12);
  EXPECT_TRUE(VariantResultsUpToDate(CurrentState));

  Paint();
  EXPECT_EQ(MarksOf(RetrofitPlan1), behind);
  CurrentVariant = RetrofitPlan1;
  Paint();
  EXPECT_EQ(MarksOf(RetrofitPlan1), behind);
}

}  // namespace
