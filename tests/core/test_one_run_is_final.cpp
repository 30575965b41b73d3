// One run of the recalculation chain, as one full paint runs it, leaves the
// final results of the current variant, whatever ran before it. The final
// results are those that runs repeated from the program's start settle on;
// one run must give them, bit for bit:
//  - from the program's start state;
//  - after the results of other houses, under other methods and settings
//    (the other houses' results stay where the chain leaves them, the model
//    and its settings are this house's, as after File > Open);
//  - after an edit and its undo, each followed by its one paint: a wall
//    deleted and put back, the openings of the first storey taken away and
//    given back through the change dialog;
//  - after another variant was shown and painted.
// The houses cover each required-strength method, both revisions, snow,
// openings, a retrofit plan shown, three storeys and an Rt below 1 (the
// other houses painted before one end with another Rt below 1; the rest of
// the houses by the weights have Rt 1). Compared is every result of the
// current variant, whole (every storey and every row, those beyond the
// element counts and above the top storey too), the results panel and the
// column verdict; a guard checks that every variable a step of the chain
// writes is among them, and another that every result array starts from 0,
// the value the chain's clearing gives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "analysis/StoreyWeights.h"
#include "chain/RecalculationChain.h"
#include "chain/ResultArrays.h"
#include "chain/VariantResults.h"
#include "editing/SlotCopy.h"
#include "editing/WallInput.h"
#include "model/ElementLists.h"
#include "model/Grid.h"
#include "model/ModelExtents.h"
#include "model/ProjectSettings.h"
#include "model/SettingChoices.h"
#include "model/ViewState.h"
#include "platform/MessageBox.h"
#include "platform/ScriptedMessageBox.h"
#include "presentation/MainWindowPort.h"
#include "presentation/ResultsPanel.h"
#include "tests/support/MaximalModel.h"
#include "tests/support/ProgramStartState.h"

namespace {

// ------------------------------------------------ the current variant's results

// Hands take(name, variable, first byte, byte count) every result of the
// current variant, from the chain's list of result arrays
// (chain/ResultArrays.h): each array's share of the current variant whole,
// every storey and row of it, and the arrays the variants share; then what
// the chain writes besides: the column verdict, the spacing warning and how
// far the variant's rows hold results.
template <typename Take>
void WalkCurrentResults(Take&& take) {
  const int v = CurrentVariant;
  for (const ResultArray& a : ResultArrays)
    for (int32_t g = 0; g < a.Groups; ++g) take(a.Name, a.Variable, a.Share(v, g), a.VariantBytes);
  take("GridSpacingCheckPending", &GridSpacingCheckPending, &GridSpacingCheckPending,
       sizeof GridSpacingCheckPending);
  take("ResultRowsHeld", &ResultRowsHeld, &ResultRowsHeld[v], sizeof ResultRowsHeld[v]);
  take("Lnflag", &MainWindow, MainWindow.LnflagText, sizeof MainWindow.LnflagText);
  take("Lnflag", &MainWindow, &MainWindow.LnflagColour, sizeof MainWindow.LnflagColour);
}

// A copy of the parts WalkCurrentResults names, and of the results panel.
class CurrentResults {
 public:
  CurrentResults() : panel_(ResultsPanel) {
    WalkCurrentResults([this](const char* name, const void*, const void* first, std::size_t size) {
      const auto* bytes = static_cast<const unsigned char*>(first);
      parts_.push_back({name, std::vector<unsigned char>(bytes, bytes + size)});
    });
  }

  // The names of the parts that differ from other's, bit for bit (a NaN
  // equals the same NaN); empty when all are equal.
  std::vector<std::string> DifferencesFrom(const CurrentResults& other) const {
    std::vector<std::string> names;
    if (parts_.size() != other.parts_.size()) return {"(another number of parts)"};
    for (std::size_t i = 0; i < parts_.size(); ++i)
      if (parts_[i].bytes != other.parts_[i].bytes &&
          std::find(names.begin(), names.end(), parts_[i].name) == names.end())
        names.push_back(parts_[i].name);
    for (const PanelLabelEntry& entry : PanelLabels)
      if (!(panel_.*entry.Label == other.panel_.*entry.Label))
        names.push_back(std::string("ResultsPanel.") + entry.Name);
    return names;
  }

 private:
  struct Part {
    std::string name;
    std::vector<unsigned char> bytes;
  };
  std::vector<Part> parts_;
  ResultsPanelState panel_;
};

// Every variable that a step of the chain writes.
bool WrittenByTheChain(const void* address) {
  for (const RecalculationStep& step : RecalculationSteps())
    if (std::find(step.Writes.begin(), step.Writes.end(), address) != step.Writes.end()) return true;
  return false;
}

// ------------------------------------------------------------------ the houses

struct House {
  const char* name;
  int32_t requiredStrengthMethod;
  int32_t revision;
  int32_t diagnosisMethod;
  double snowLoad;
  bool threeStoreys;
  bool retrofitPlanShown;
  void (*more)();  // further settings
};

void PrintTo(const House& h, std::ostream* out) { *out << h.name; }

// Storeys of the given height in every variant, on good ground (Tc 0.4 s).
void SetTallStoreysOnGoodGround(double height) {
  ProjectSettings.GroundClass = GroundGood;
  for (auto& storeys : ProjectSettings.StoreyHeight)
    for (double& h : storeys) h = height;
}

const House Houses[] = {
    {"LoadTakeOffPrecise1With2012AndSnow", RequiredByLoadTakeOff, Revision2012, DiagnosisPrecise1, 0.26,
     false, false, [] {}},
    {"LoadTakeOffGeneral2025ThreeStoreysPlanShown", RequiredByLoadTakeOff, Revision2025, DiagnosisGeneral,
     0.0, true, true, [] {}},
    {"LoadTakeOffVerification2025QuarterDivisionColumnsMixed", RequiredByLoadTakeOff, Revision2025,
     DiagnosisVerification, 0.26 * 2, true, false,
     [] {
       ProjectSettings.BalanceMethod = BalanceByQuarterDivision;
       ProjectSettings.OtherElementsMethod = OtherElementsMethod2;
       ProjectSettings.MixedStructure = MixedStructureConcreteBelow;
     }},
    {"WeightTablePrecise1With2025ThreeStoreysSnowPlanShown", RequiredByWeightTable, Revision2025,
     DiagnosisPrecise1, 0.26, true, true, [] { ProjectSettings.DistinguishBraceDirection = SettingOn; }},
    {"WeightTableGeneral2012QuarterDivision", RequiredByWeightTable, Revision2012, DiagnosisGeneral, 0.0,
     false, false, [] { ProjectSettings.BalanceMethod = BalanceByQuarterDivision; }},
    {"StrengthTablePrecise1With2012ThreeStoreysPlanShown", RequiredByStrengthTable, Revision2012,
     DiagnosisPrecise1, 0.0, true, true, [] {}},
    {"StrengthTableGeneral2025SnowOpeningsByRatioAxesFrom1UniformCentre", RequiredByStrengthTable,
     Revision2025, DiagnosisGeneral, 0.26 * 1.5, false, false,
     [] {
       ProjectSettings.OpeningWallBasis = OpeningWallsByRatio;
       // Axes numbered from 1: no axis is numbered 0 to measure from.
       ProjectSettings.AxisNumbering = AxisNumberingXFrom1 | AxisNumberingYFrom1;
       // The centre of gravity of the calculation areas: no weighted areas.
       ProjectSettings.GravityCentreBySpec = GravityCentreUniform;
     }},
    {"SimpleTableVerification2012SnowPlanShown", RequiredBySimpleTable, Revision2012, DiagnosisVerification,
     0.26, false, true, [] { ProjectSettings.OtherElementsMethod = OtherElementsMethod2; }},
    {"SimpleTableGeneral2025ThreeStoreys", RequiredBySimpleTable, Revision2025, DiagnosisGeneral, 0.0, true,
     false, [] { ProjectSettings.DistinguishBraceDirection = SettingOn; }},
    // Rt 0.7111, below 1 (worked out at TallStoreysHaveAnRtBelowOne).
    {"LoadTakeOffGeneral2012SnowTallStoreysOnGoodGround", RequiredByLoadTakeOff, Revision2012,
     DiagnosisGeneral, 0.26, false, false, [] { SetTallStoreysOnGoodGround(15.0); }},
};

// The typical house with the case's settings: the model and settings as
// File > Open would leave them.
void BuildHouse(const House& h) {
  BuildTypicalHouse();
  if (h.threeStoreys) AddThirdStoreyLikeTheSecond();
  ProjectSettings.RequiredStrengthMethod = h.requiredStrengthMethod;
  ProjectSettings.Revision = h.revision;
  ProjectSettings.DiagnosisMethod = h.diagnosisMethod;
  ProjectSettings.SnowLoad = h.snowLoad;
  ProjectSettings.SnowCase = h.snowLoad != 0.0 ? SnowCaseWith : SnowCaseWithout;
  h.more();
  if (h.retrofitPlanShown) {
    CopyModelSlot(CurrentState, RetrofitPlan1, CopyModeCopy, StoreyMaskAll);
    // The plan panels two walls of the first storey anew and adds a brace.
    Walls[RetrofitPlan1][0][0].PanelLeft = 3;
    Walls[RetrofitPlan1][0][9].PanelRight = 3;
    Walls[RetrofitPlan1][0][4].BraceKind = 5, Walls[RetrofitPlan1][0][4].BraceEndJoint = 3;
    CurrentVariant = RetrofitPlan1;
  }
}

// What File > Open computes before the first paint when a retrofit plan is
// shown: the current state, which the plan is compared with.
void AfterLoad() { BringVariantUpToDate(CurrentState); }

void Paint() {
  UpdateUsedExtents();
  RunRecalculationChain();
}

// Other houses painted under other methods and settings, for the current
// state and for the first plan: the largest model, whose lists reach past
// every list of the houses above, and a three-storey typical house.
void PaintOtherHouses() {
  BuildMaximalModel();
  const struct {
    int32_t method, revision, diagnosis, balance, otherElements, variant;
    double snow;
  } runs[] = {
      {RequiredByLoadTakeOff, Revision2025, DiagnosisGeneral, BalanceByQuarterDivision, OtherElementsMethod2,
       CurrentState, 0.26 * 2},
      {RequiredByStrengthTable, Revision2012, DiagnosisPrecise1, BalanceByEccentricity, OtherElementsMethod2,
       RetrofitPlan1, 0.26},
      {RequiredByWeightTable, Revision2025, DiagnosisPrecise1, BalanceByEccentricity, OtherElementsMethod1,
       CurrentState, 0.26 * 1.5},
      {RequiredBySimpleTable, Revision2025, DiagnosisVerification, BalanceByQuarterDivision,
       OtherElementsMethod1, RetrofitPlan1, 0.26 * 3},
  };
  for (const auto& run : runs) {
    ProjectSettings.RequiredStrengthMethod = run.method;
    ProjectSettings.Revision = run.revision;
    ProjectSettings.DiagnosisMethod = run.diagnosis;
    ProjectSettings.BalanceMethod = run.balance;
    ProjectSettings.OtherElementsMethod = run.otherElements;
    ProjectSettings.SnowLoad = run.snow;
    CurrentVariant = run.variant;
    Paint();
  }
  // Last, a three-storey house with an Rt below 1 (storeys of 6 m on good
  // ground: T = 0.03 x 18 = 0.54 s, Rt = 1 - 0.2 x (0.54 / 0.4 - 1)^2 =
  // 0.9755), which a house of Rt 1 painted next must not keep.
  BuildTypicalHouse();
  AddThirdStoreyLikeTheSecond();
  ProjectSettings.RequiredStrengthMethod = RequiredByLoadTakeOff;
  ProjectSettings.SnowLoad = 0.26 * 2;
  SetTallStoreysOnGoodGround(6.0);
  Paint();
  EXPECT_NEAR(VibrationCharacteristicRt[CurrentState], 0.9755, 1e-12);
}

class OneRunTest : public ::testing::TestWithParam<House> {
 protected:
  OneRunTest() { SetMessageBoxPort(&boxes_); }
  ~OneRunTest() override {
    SetMessageBoxPort(nullptr);
    SetWallChangeDialog(nullptr);
  }

  // Back to the program's start, this house built and loaded.
  void StartWithTheHouse() {
    start_.PutBack([](const void*) { return true; });
    BuildHouse(GetParam());
    if (GetParam().retrofitPlanShown) AfterLoad();
  }

  // The results that repeated runs from the start settle on: five runs, and
  // a sixth that changes nothing.
  CurrentResults Settled() {
    StartWithTheHouse();
    for (int run = 0; run < 5; ++run) Paint();
    CurrentResults settled;
    Paint();
    EXPECT_EQ(CurrentResults().DifferencesFrom(settled), std::vector<std::string>{})
        << "a sixth run changed the results";
    return settled;
  }

  // The change dialog of the wall clicked answers as its buttons would: OK
  // with the opening given, or 消去.
  void AnswerChangeDialog(int32_t opening, bool remove) {
    SetWallChangeDialog([opening, remove] {
      if (remove) {
        PushUndo();
        WallChangeBuffer.Result = WallChangeDelete;
        return;
      }
      WallSettings controls = WallChangeBuffer;
      controls.OpeningKind = opening;
      ApplyWallChangeDialog(controls, 0);
    });
  }

  static void Click(const WallRecord& w) { InputWall(w.X1, w.Y1, w.X2, w.Y2); }

  const ProgramStateSnapshot start_;
  ScriptedMessageBox boxes_ = [] {
    ScriptedMessageBox boxes;
    boxes.OnUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
    return boxes;
  }();
};

TEST_P(OneRunTest, OneRunFromTheStartIsFinal) {
  const CurrentResults settled = Settled();
  StartWithTheHouse();
  Paint();
  EXPECT_EQ(CurrentResults().DifferencesFrom(settled), std::vector<std::string>{});
}

TEST_P(OneRunTest, OneRunAfterOtherHousesIsFinal) {
  const CurrentResults settled = Settled();
  start_.PutBack([](const void*) { return true; });
  PaintOtherHouses();
  const ProgramStateSnapshot others;
  StartWithTheHouse();
  others.PutBack(WrittenByTheChain);
  if (GetParam().retrofitPlanShown) AfterLoad();
  Paint();
  EXPECT_EQ(CurrentResults().DifferencesFrom(settled), std::vector<std::string>{});
}

// A wall of the first storey deleted through its change dialog, painted, put
// back by 戻る and painted once: the walls after it move down the list and
// back.
TEST_P(OneRunTest, OneRunAfterAWallDeletedAndPutBackIsFinal) {
  const CurrentResults settled = Settled();
  const int v = CurrentVariant;
  CurrentStorey = 0;
  const int32_t walls = WallCount[v][0];
  for (const int wall : {1, 10}) {
    const WallRecord deleted = Walls[v][0][wall];
    AnswerChangeDialog(0, true);
    Click(deleted);
    ASSERT_EQ(WallCount[v][0], walls - 1) << "the wall was not deleted";
    Paint();
    UndoStep();
    ASSERT_EQ(WallCount[v][0], walls);
    Paint();
    EXPECT_EQ(CurrentResults().DifferencesFrom(settled), std::vector<std::string>{}) << "wall " << wall;
  }
}

// Every wall of the first storey with an opening made solid through its
// change dialog, each change painted; then each opening given back the same
// way, the last one painted once.
TEST_P(OneRunTest, OneRunAfterOpeningsTakenAwayAndGivenBackIsFinal) {
  const CurrentResults settled = Settled();
  const int v = CurrentVariant;
  CurrentStorey = 0;
  std::vector<std::pair<int, int32_t>> openings;
  for (int i = 0; i < WallCount[v][0]; ++i)
    if (Walls[v][0][i].OpeningKind != 0) openings.emplace_back(i, Walls[v][0][i].OpeningKind);
  ASSERT_GE(openings.size(), 6u);
  for (const auto& [wall, opening] : openings) {
    AnswerChangeDialog(0, false);
    Click(Walls[v][0][wall]);
    ASSERT_EQ(Walls[v][0][wall].OpeningKind, 0);
    Paint();
  }
  for (const auto& [wall, opening] : openings) {
    AnswerChangeDialog(opening, false);
    Click(Walls[v][0][wall]);
    ASSERT_EQ(Walls[v][0][wall].OpeningKind, opening);
    Paint();
  }
  EXPECT_EQ(CurrentResults().DifferencesFrom(settled), std::vector<std::string>{});
}

// Another variant shown and painted in between: a retrofit plan's house
// shows the current state and comes back, a current state's house shows the
// first plan (a copy of it with a wall less) and comes back.
TEST_P(OneRunTest, OneRunAfterAnotherVariantWasShownIsFinal) {
  const CurrentResults settled = Settled();
  const int32_t shown = CurrentVariant;
  const int32_t other = shown == CurrentState ? RetrofitPlan1 : CurrentState;
  if (other == RetrofitPlan1) {
    CopyModelSlot(CurrentState, RetrofitPlan1, CopyModeCopy, StoreyMaskAll);
    --WallCount[RetrofitPlan1][0];
  }
  SelectVariant(other);
  Paint();
  SelectVariant(shown);
  Paint();
  EXPECT_EQ(CurrentResults().DifferencesFrom(settled), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Houses, OneRunTest, ::testing::ValuesIn(Houses),
                         [](const ::testing::TestParamInfo<House>& info) { return info.param.name; });

// The house of tall storeys on good ground has the Rt it is there for:
// T = 0.03 x 30 = 0.9 s, at least 2 Tc = 0.8 s: Rt = 1.6 x 0.4 / 0.9 = 0.7111,
// with snow too.
TEST(OneRunHouseTest, TallStoreysHaveAnRtBelowOne) {
  const House& tall = Houses[std::size(Houses) - 1];
  BuildHouse(tall);
  Paint();
  EXPECT_NEAR(VibrationCharacteristicRt[CurrentState], 1.6 * 0.4 / 0.9, 1e-12) << tall.name;
  EXPECT_NEAR(VibrationCharacteristicRtSnow[CurrentState], 1.6 * 0.4 / 0.9, 1e-12) << tall.name;
}

// Every result array starts from 0, the value the chain's first step gives
// what a run does not write.
TEST(OneRunComparisonTest, EveryResultArrayStartsFromZero) {
  for (const ResultArray& a : ResultArrays)
    for (int v = 0; v < VariantCount; ++v)
      for (int32_t g = 0; g < a.Groups; ++g) {
        const unsigned char* bytes = a.Share(v, g);
        EXPECT_TRUE(std::all_of(bytes, bytes + a.VariantBytes, [](unsigned char b) { return b == 0; }))
            << a.Name << ", variant " << v;
      }
}

// Every variable a step of the chain writes is compared above.
TEST(OneRunComparisonTest, TakesEveryVariableTheChainWrites) {
  BuildTypicalHouse();
  std::set<const void*> taken;
  WalkCurrentResults(
      [&](const char*, const void* variable, const void*, std::size_t) { taken.insert(variable); });
  taken.insert(&ResultsPanel);
  const ProgramStateSnapshot state;
  for (const ProgramVariable& variable : state.Variables()) {
    if (!WrittenByTheChain(variable.Address)) continue;
    EXPECT_TRUE(taken.count(variable.Address) == 1) << variable.Name << " is not compared";
  }
}

}  // namespace
