// The recalculation chain's table of steps against what the steps do, run
// step by step on the typical house:
//  - each step may change only the program-wide variables its write list
//    names. The program's whole state (every variable the start state keeps,
//    tests/support/ProgramStartState.cpp) is compared around every step, in
//    two runs of the chain (the first from a fresh model, the second from what
//    the first left);
//  - each step reads nothing its read list leaves out: with every other
//    variable taken from another house, which differs in every input of the
//    chain (the model, the element tables, the joint hardware, the grid with
//    its axis kinds and module, the deterioration factors, the settings, the
//    variant and storey shown) and in its results, the step writes what it
//    writes otherwise; and nothing is kept between runs: with the chain run
//    on the other house just before, the step writes the same, and the
//    house's Rt is its own (a value kept once and never written again would
//    give the step the same output both times, the other house's);
//  - the order: no step reads what a later step writes, but for the parts of
//    WallResults that later steps add, which the steps before them are shown
//    not to read, and which those later steps are shown to keep to.
// All of it for the house as built and in cases that take the other paths
// through the steps: snow shown, the weight-table and the building-law
// methods, the building-law method with an Rt below 1 (tall storeys on good
// ground), a retrofit plan current, the quarter-division method with the
// other elements by method 2 and one-way braces told apart, triangles,
// openings and a warned axis pair, column hardware from the joint-hardware
// table under both revisions, three storeys under the verification method
// with a lower storey of another structure. The house is checked for one
// number alone, its Rt worked by hand; otherwise only for which variables
// change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ProjectFiller.h"
#include "analysis/AnalysisResults.h"
#include "analysis/GridAxisLabels.h"
#include "analysis/StoreyWeights.h"
#include "chain/RecalculationChain.h"
#include "editing/SlotCopy.h"
#include "evaluation/DeteriorationFactor.h"
#include "model/ElementLists.h"
#include "model/ElementTables.h"
#include "model/Grid.h"
#include "model/ModelExtents.h"
#include "model/ProjectSettings.h"
#include "model/SettingChoices.h"
#include "model/ViewState.h"
#include "tests/support/MaximalModel.h"
#include "tests/support/ProgramStartState.h"

namespace {

struct ChainCase {
  const char* name;
  // The house's Rt (the vibration characteristic factor) worked by hand:
  // 0 under the methods by table, which compute none.
  double rt;
  void (*change)();  // on top of the typical house
};

// A three-storey house whose first storey is of reinforced concrete: no
// walls of its own, so it has no score and the building score leaves it out.
void ThreeStoreysOnAConcreteStorey() {
  AddThirdStoreyLikeTheSecond();
  WallCount[CurrentState][0] = 0;
  ProjectSettings.MixedStructure = MixedStructureConcreteBelow;
  ProjectSettings.DiagnosisMethod = DiagnosisVerification;
}

// Every column of the current state with hardware of a row of the joint
// hardware table (rows 3 to 29), whose class its allowable tension gives.
void HardwareFromTheTable() {
  for (int s = 0; s < StoreyCount; ++s)
    for (int32_t i = 0; i < ColumnCount[CurrentState][s]; ++i)
      Columns[CurrentState][s][i].Hardware = 3 + i % (JointHardwareTableRows - 3);
}

// Rt of the houses by the weights (default ground, Tc 0.6 s; storeys of
// 3.0 and 2.8 m): T = 0.03 x 5.8 = 0.174 s, three storeys 0.03 x 8.6 =
// 0.258 s, on a concrete storey (0.02 + 0.01 x 5.6 / 8.6) x 8.6 = 0.228 s,
// each below Tc: Rt 1.
constexpr double RtOfTBelowTc = 1.0;

const ChainCase Cases[] = {
    {"AsBuilt", 0.0, [] {}},
    {"SnowShownWeightTable", RtOfTBelowTc,
     [] {
       ProjectSettings.SnowLoad = 0.26 * 1.5;
       ProjectSettings.SnowCase = SnowCaseWith;
       ProjectSettings.RequiredStrengthMethod = RequiredByWeightTable;
     }},
    {"RetrofitPlanCurrent", 0.0,
     [] {
       CopyModelSlot(CurrentState, RetrofitPlan1, CopyModeCopy, 0b111);
       Walls[RetrofitPlan1][0][0].PanelLeft = 3;  // a new panel: the plan differs
       CurrentVariant = RetrofitPlan1;
     }},
    {"BuildingLawMethodWithSnow", RtOfTBelowTc,
     [] {
       ProjectSettings.RequiredStrengthMethod = RequiredByLoadTakeOff;
       ProjectSettings.SnowLoad = 0.26;
     }},
    // Storeys of 8 m on good ground (Tc 0.4 s): T = 0.03 x 16 = 0.48 s, between
    // Tc and 2 Tc: Rt = 1 - 0.2 x (0.48 / 0.4 - 1)^2 = 1 - 0.2 x 0.04 = 0.992.
    {"BuildingLawMethodRtBelowOne", 0.992,
     [] {
       ProjectSettings.RequiredStrengthMethod = RequiredByLoadTakeOff;
       ProjectSettings.GroundClass = GroundGood;
       ProjectSettings.StoreyHeight[CurrentState][0] = 8.0;
       ProjectSettings.StoreyHeight[CurrentState][1] = 8.0;
     }},
    {"QuarterDivisionWithSnowMethod2ColumnsBracesByDirection", 0.0,
     [] {
       ProjectSettings.BalanceMethod = BalanceByQuarterDivision;
       ProjectSettings.OtherElementsMethod = OtherElementsMethod2;
       ProjectSettings.DistinguishBraceDirection = SettingOn;
       ProjectSettings.DiagnosisMethod = DiagnosisGeneral;
       ProjectSettings.SnowLoad = 0.26 * 2;
     }},
    {"TrianglesOpeningsAndANarrowAxisPair", 0.0,
     [] {
       RoofFloorTriangleRecord& roof =
           RoofFloorTriangles[CurrentState][0][RoofFloorTriangleCount[CurrentState][0]++];
       roof = {};
       roof.X1 = 18, roof.Y1 = 10, roof.X2 = 22, roof.Y2 = 10, roof.X3 = 18, roof.Y3 = 14, roof.AreaCode = 3;
       FloorSpecTriangles[CurrentState][0][FloorSpecTriangleCount[CurrentState][0]++] = {0,  10, 10, 14,
                                                                                         10, 10, 14, 1};
       Walls[CurrentState][0][0].OpeningKind = 1;  // a window in the outer wall
       ProjectSettings.OpeningWallBasis = OpeningWallsByRatio;
       GridAxisX[40] = GridAxisX[39] + 0.05;  // far from the house, still warned of
       GridSpacingCheckPending = 1;
     }},
    // Column hardware of the joint-hardware table's rows, judged by their
    // allowable tension, under both revisions.
    {"ColumnHardwareFromTheTable", 0.0, [] { HardwareFromTheTable(); }},
    {"ColumnHardwareFromTheTableRevision2025", 0.0,
     [] {
       HardwareFromTheTable();
       ProjectSettings.Revision = Revision2025;
     }},
    {"VerificationThreeStoreysOnAConcreteStoreyWithSnow", 0.0,
     [] {
       ThreeStoreysOnAConcreteStorey();
       ProjectSettings.SnowLoad = 0.26;
     }},
    {"VerificationThreeStoreysOnAConcreteStoreyByTheLoadTakeOffBracesByDirection", RtOfTBelowTc,
     [] {
       ThreeStoreysOnAConcreteStorey();
       ProjectSettings.RequiredStrengthMethod = RequiredByLoadTakeOff;
       ProjectSettings.DistinguishBraceDirection = SettingOn;
       ProjectSettings.Revision = Revision2025;
     }},
};

void PrintTo(const ChainCase& c, std::ostream* out) { *out << c.name; }

bool Lists(std::span<const void* const> list, const void* address) {
  return std::find(list.begin(), list.end(), address) != list.end();
}
bool Lists(std::span<const ChainRead> list, const void* address) {
  return std::any_of(list.begin(), list.end(), [&](const ChainRead& r) { return r.Address == address; });
}

void Build(const ChainCase& c) {
  GridModule = DefaultGridModule;  // as the program starts: no reset touches it
  BuildTypicalHouse();
  c.change();
  UpdateUsedExtents();
}

void RunSteps(std::size_t first, std::size_t end) {
  const std::span<const RecalculationStep> steps = RecalculationSteps();
  for (std::size_t i = first; i < end && i < steps.size(); ++i) steps[i].Run();
}

// ------------------------------------------------ parts of WallResults

// A part of every wall's results that a step after the topology adds.
struct WallResultPart {
  const char* step;  // the step that writes it
  const char* what;
  // Sets every field of the part to a value no step writes.
  void (*scramble)(WallCaseResult&, int wallCase);
  // Sets every field of the part to 0, so that records compare without it.
  void (*clear)(WallCaseResult&, int wallCase);
};

void ScrambleMarks(WallCaseResult& b, int wallCase) {
  if (wallCase != 0) return;
  b.RetrofitChange = 0x5a5a, b.CautionBits = 0x5a5a, b.WallNumber = 0x5a5a;
}
void ClearMarks(WallCaseResult& b, int wallCase) {
  if (wallCase != 0) return;
  b.RetrofitChange = b.CautionBits = b.WallNumber = 0;
}

// Everything but the marks and the topology's lengths, wall type, run and flags.
template <typename Set, typename Number>
void StoreyAnalysisFields(WallCaseResult& b, int wallCase, Set set, Number number, int32_t code) {
  for (double* d : {&b.BaseStrength,
                    &b.BaseStiffness,
                    &b.DeteriorationFactor,
                    &b.ReductionFactor,
                    &b.ReducedStrength,
                    &b.ReducedStiffness,
                    &b.MinReductionFactor,
                    &b.OpeningFactor,
                    &b.StrengthX,
                    &b.StrengthY,
                    &b.StiffnessX,
                    &b.StiffnessY,
                    &b.StartXFromOrigin,
                    &b.StartYFromOrigin,
                    &b.EndXFromOrigin,
                    &b.EndYFromOrigin,
                    &b.LyX,
                    &b.LxY,
                    &b.LyXEnd,
                    &b.LxYEnd,
                    &b.StartXFromCentre,
                    &b.StartYFromCentre,
                    &b.EndXFromCentre,
                    &b.EndYFromCentre,
                    &b.LyXX,
                    &b.LxYY,
                    &b.LyXXEnd,
                    &b.LxYYEnd,
                    &b.WallFactor,
                    &b.WallQuantityX,
                    &b.WallQuantityY})
    set(*d, number);
  for (int32_t* i : {&b.StrengthClass, &b.StrengthBand, &b.JointSpec, &b.FoundationClass}) set(*i, code);
  if (wallCase == 0) return;
  // Blocks 1 to 4 carry no wall-scope field of the topology.
  for (double* d : {&b.LengthX, &b.LengthY, &b.Length, &b.EffectiveLength, &b.RunLength, &b.ExtentX,
                    &b.ExtentY, &b.ColumnExtentX, &b.ColumnExtentY})
    set(*d, number);
  for (int32_t* i : {&b.UnderRoofOrFloor, &b.WallType, &b.HasBearingElements, &b.LeftPanelJoined,
                     &b.RightPanelJoined, &b.OpeningRunKind})
    set(*i, code);
}
void ScrambleStoreyAnalysis(WallCaseResult& b, int wallCase) {
  StoreyAnalysisFields(
      b, wallCase, [](auto& field, auto value) { field = value; }, 12345.678, 0x5a5a);
}
void ClearStoreyAnalysis(WallCaseResult& b, int wallCase) {
  StoreyAnalysisFields(
      b, wallCase, [](auto& field, auto value) { field = value; }, 0.0, 0);
}

const WallResultPart LaterParts[] = {
    {"RecalcStructureAnalysis", "the storey analysis's values", ScrambleStoreyAnalysis, ClearStoreyAnalysis},
    {"EvaluateSuperstructure", "the caution bits", ScrambleMarks, ClearMarks},
    {"MarkRetrofitChanges", "the retrofit marks", ScrambleMarks, ClearMarks},
};

void ForEachBlock(WallResult (&results)[VariantCount][StoreyCount][MaxWallsPerStorey],
                  void (*apply)(WallCaseResult&, int)) {
  for (auto& variant : results)
    for (auto& storey : variant)
      for (WallResult& wall : storey)
        for (int c = 0; c < WallLoadingCaseCount; ++c) apply(wall.Blocks[c], c);
}

// A copy of WallResults with a part cleared.
struct WallResultsWithout {
  explicit WallResultsWithout(void (*clear)(WallCaseResult&, int)) {
    std::memcpy(copy.data(), WallResults, sizeof WallResults);
    for (WallResult& wall : copy)
      for (int c = 0; c < WallLoadingCaseCount; ++c) clear(wall.Blocks[c], c);
  }
  bool operator==(const WallResultsWithout& other) const {
    return std::memcmp(copy.data(), other.copy.data(), sizeof WallResults) == 0;
  }
  std::vector<WallResult> copy = std::vector<WallResult>(VariantCount * StoreyCount * MaxWallsPerStorey);
};

const WallResultPart* LaterPartOf(const void* variable, const char* step) {
  if (variable != &WallResults) return nullptr;
  for (const WallResultPart& part : LaterParts)
    if (std::string_view(part.step) == step) return &part;
  return nullptr;
}

// ------------------------------------------------------------------- the tests

class RecalculationChainTest : public ::testing::TestWithParam<ChainCase> {};

TEST_P(RecalculationChainTest, EachStepWritesOnlyWhatItsListNames) {
  Build(GetParam());
  for (int run = 1; run <= 2; ++run)
    for (const RecalculationStep& step : RecalculationSteps()) {
      const ProgramStateSnapshot before;
      step.Run();
      for (const ProgramVariable& changed : before.Changed())
        EXPECT_TRUE(Lists(step.Writes, changed.Address))
            << step.Name << " writes " << changed.Name << ", which its list leaves out (run " << run << ")";
    }
}

// The other house's Rt, which no case's house has.
constexpr double OtherHouseRt = 0.95;

// The other house: the maximal model (three storeys of every element at
// its maximum, snow) with every row of the element tables and the joint
// hardware, the grid with its axis kinds and a module of 0.455 m and every
// stored setting drawn off the start values, other methods, other
// deterioration factors, plan 2 and the third storey shown; then its results.
void BuildOtherHouse() {
  BuildMaximalModel();
  Filler f(57);
  FillTablesAndGrid(f);
  FillSettings(f);
  ProjectSettings.RequiredStrengthMethod = RequiredByLoadTakeOff;
  ProjectSettings.Revision = Revision2025;
  ProjectSettings.DiagnosisMethod = DiagnosisPrecise1;
  ProjectSettings.BalanceMethod = BalanceByQuarterDivision;
  for (int32_t& top : ProjectSettings.TopStorey) top = 2;
  // Storeys of 15 m over a steel storey on soft ground (Tc 0.8 s): T = (0.02 +
  // 0.01 x 30 / 45) x 45 = 1.2 s, between Tc and 2 Tc: Rt = 1 - 0.2 x (1.2 /
  // 0.8 - 1)^2 = 1 - 0.2 x 0.25 = 0.95.
  for (double& height : ProjectSettings.StoreyHeight[RetrofitPlan2]) height = 15.0;
  DeteriorationFactor = 0.73;
  RetrofitDeteriorationFactor = 0.81;
  CurrentVariant = RetrofitPlan2;
  CurrentStorey = 2;
  UpdateUsedExtents();
  RunRecalculationChain();
  EXPECT_NEAR(VibrationCharacteristicRt[RetrofitPlan2], OtherHouseRt, 1e-12);
}

// The inputs of the chain (the variables that some step reads and no step
// writes), and the other inputs of the model that a step might read by
// mistake.
std::vector<const void*> InputsOfTheChain() {
  std::vector<const void*> inputs = {&GridModule, &FloorSpecTableName, &HorizontalBraceTableName};
  for (const ChainRead& input : ChainInputs()) inputs.push_back(input.Address);
  return inputs;
}

// Every variable that the read list of a step leaves out (and that the step
// does not write) is taken from the other house just before the step runs:
// the step must write the same as it does without them. And just before,
// the chain runs on the other house (where the step's own writing follows a
// run on this house), so that a value kept between runs outside the
// program-wide variables (a function-local static, a variable of a file's
// own) would come from there.
TEST_P(RecalculationChainTest, EachStepReadsNothingItsListLeavesOut) {
  BuildOtherHouse();
  const ProgramStateSnapshot other;

  Build(GetParam());
  RunRecalculationChain();
  // This house's Rt, worked by hand, after a run on the other house: an Rt
  // kept between runs outside its result array (a function-local static, or
  // one that a branch leaves unwritten) would be the other house's 0.95 here,
  // and would give a step the same output after either house below.
  EXPECT_NEAR(VibrationCharacteristicRt[CurrentVariant], GetParam().rt, 1e-12)
      << "Rt of this house after a run on the other house";
  // The records of a list count as differing when its counts do: a house
  // without such elements keeps those of the last one behind its counts.
  const std::vector<ProgramVariable> differing = other.Changed();
  const auto differs = [&](const void* a) {
    return std::any_of(differing.begin(), differing.end(),
                       [&](const ProgramVariable& d) { return d.Address == a; });
  };
  std::vector<const void*> inputs = InputsOfTheChain();
#define QUILMORA_RECORDS_WITH_COUNTS(kind, Record, records, counts, swap, maximum) \
  if (differs(&(counts))) std::erase(inputs, static_cast<const void*>(&(records)));
  QUILMORA_FOR_EACH_ELEMENT_KIND(QUILMORA_RECORDS_WITH_COUNTS)
#undef QUILMORA_RECORDS_WITH_COUNTS
  for (const ProgramVariable& v : other.Variables()) {
    if (!Lists(inputs, v.Address)) continue;
    EXPECT_TRUE(differs(v.Address)) << "the other house has the same " << v.Name;
  }
  const std::span<const RecalculationStep> steps = RecalculationSteps();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const RecalculationStep& step = steps[i];
    const ProgramStateSnapshot before;
    // What the step writes after a run of the chain on this house, then
    // after one on the other house.
    RunRecalculationChain();
    before.PutBack([](const void*) { return true; });
    step.Run();
    const ProgramStateSnapshot after;
    other.PutBack([](const void*) { return true; });
    RunRecalculationChain();
    before.PutBack([](const void*) { return true; });
    other.PutBack([&](const void* a) { return !Lists(step.Reads, a) && !Lists(step.Writes, a); });
    step.Run();
    for (const ProgramVariable& changed : after.Changed())
      EXPECT_FALSE(Lists(step.Writes, changed.Address))
          << step.Name << " wrote another " << changed.Name
          << ": it reads something its list leaves out, or keeps a value between runs";
    after.PutBack([](const void*) { return true; });
  }
}

// The parts of WallResults that later steps add: each of those steps changes
// no other part, and a step before it that reads WallResults writes the same
// whatever the part holds.
TEST_P(RecalculationChainTest, LaterPartsOfTheWallResultsAreKeptToAndNotReadBefore) {
  Build(GetParam());
  RunRecalculationChain();
  const std::span<const RecalculationStep> steps = RecalculationSteps();
  for (const WallResultPart& part : LaterParts) {
    SCOPED_TRACE(part.what);
    const auto writer = std::find_if(steps.begin(), steps.end(), [&](const RecalculationStep& s) {
      return std::string_view(s.Name) == part.step;
    });
    ASSERT_NE(writer, steps.end());
    const std::size_t w = static_cast<std::size_t>(writer - steps.begin());
    for (std::size_t i = 0; i < w; ++i) {
      const RecalculationStep& reader = steps[i];
      if (!Lists(reader.Reads, &WallResults)) {
        reader.Run();
        continue;
      }
      {
        const ProgramStateSnapshot before;
        reader.Run();
        const ProgramStateSnapshot after;
        const WallResultsWithout written(part.clear);
        before.PutBack([](const void*) { return true; });
        ForEachBlock(WallResults, part.scramble);
        reader.Run();
        for (const ProgramVariable& changed : after.Changed())
          if (changed.Address != &WallResults)
            ADD_FAILURE() << reader.Name << " wrote another " << changed.Name << " when " << part.what
                          << " changed";
        EXPECT_TRUE(WallResultsWithout(part.clear) == written)
            << reader.Name << " wrote other wall results when " << part.what << " changed";
        after.PutBack([](const void*) { return true; });
      }
    }
    const WallResultsWithout before(part.clear);
    writer->Run();
    EXPECT_TRUE(WallResultsWithout(part.clear) == before) << part.step << " wrote more than " << part.what;
    RunSteps(w + 1, steps.size());
  }
}

INSTANTIATE_TEST_SUITE_P(TypicalHouse, RecalculationChainTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<ChainCase>& info) { return info.param.name; });

// A list names whole program-wide variables: what it names is one of them.
TEST(RecalculationChainListTest, ListsNameProgramWideVariables) {
  const ProgramStateSnapshot state;
  const std::vector<ProgramVariable> variables = state.Variables();
  const auto named = [&](const void* address) {
    return std::any_of(variables.begin(), variables.end(),
                       [&](const ProgramVariable& v) { return v.Address == address; });
  };
  for (const RecalculationStep& step : RecalculationSteps()) {
    for (std::size_t i = 0; i < step.Writes.size(); ++i)
      EXPECT_TRUE(named(step.Writes[i])) << step.Name << ", write entry " << i;
    for (std::size_t i = 0; i < step.Reads.size(); ++i)
      EXPECT_TRUE(named(step.Reads[i].Address)) << step.Name << ", read entry " << i;
  }
}

// The inputs of the chain, which the variants' fingerprint takes: every
// variable a step reads and no step writes, each once with the size of the
// variable; the results that later steps read are none of them.
TEST(RecalculationChainListTest, TheInputsAreWhatAStepReadsAndNoStepWrites) {
  const std::span<const RecalculationStep> steps = RecalculationSteps();
  const std::span<const ChainRead> inputs = ChainInputs();
  const auto written = [&](const void* a) {
    return std::any_of(steps.begin(), steps.end(),
                       [&](const RecalculationStep& s) { return Lists(s.Writes, a); });
  };
  for (const RecalculationStep& step : steps)
    for (const ChainRead& read : step.Reads) {
      const auto n = std::count_if(inputs.begin(), inputs.end(),
                                   [&](const ChainRead& input) { return input.Address == read.Address; });
      EXPECT_EQ(n, written(read.Address) ? 0 : 1) << step.Name;
    }
  for (const ChainRead& input : inputs) EXPECT_FALSE(written(input.Address));
  EXPECT_TRUE(Lists(inputs, &ProjectSettings));
  EXPECT_TRUE(Lists(inputs, &Walls));
  EXPECT_FALSE(Lists(inputs, &WallResults));
  EXPECT_FALSE(Lists(inputs, &GridSpacingCheckPending));  // read and written by the axis labels
  const auto grid = std::find_if(inputs.begin(), inputs.end(),
                                 [](const ChainRead& input) { return input.Address == &GridAxisX; });
  ASSERT_NE(grid, inputs.end());
  EXPECT_EQ(grid->Bytes, sizeof GridAxisX);
}

// The order: what a step reads, no later step writes (the model and the
// settings no step writes at all), but for the later parts of WallResults.
// A step that reads what a later step writes would see the value of the run
// before, of another model or of none.
TEST(RecalculationChainListTest, NoStepReadsWhatALaterStepWrites) {
  const ProgramStateSnapshot state;
  const std::span<const RecalculationStep> steps = RecalculationSteps();
  for (std::size_t i = 0; i < steps.size(); ++i)
    for (const ChainRead& r : steps[i].Reads)
      for (std::size_t j = i + 1; j < steps.size(); ++j) {
        const void* read = r.Address;
        if (!Lists(steps[j].Writes, read) || LaterPartOf(read, steps[j].Name) != nullptr) continue;
        std::string name = "?";
        for (const ProgramVariable& v : state.Variables())
          if (v.Address == read) name = v.Name;
        ADD_FAILURE() << steps[i].Name << " reads " << name << ", which the later step " << steps[j].Name
                      << " writes";
      }
}

}  // namespace
