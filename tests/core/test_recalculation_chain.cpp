// The recalculation chain's table of steps against what the steps do: run
// step by step on the typical house, each step may change only the
// program-wide variables its write list names. The program's whole state
// (every variable the start state keeps, tests/support/ProgramStartState.cpp)
// is compared around every step, in two runs of the chain (the first from a
// fresh model, the second from what the first left), for the house as built
// and in cases that take the other paths through the steps: snow shown, the
// weight-table and the building-law methods, a retrofit plan current, the
// quarter-division method with the other elements by method 2 and one-way
// braces told apart, triangles, openings and a warned axis pair. The house
// is checked for no number: only for which variables change.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "chain/RecalculationChain.h"
#include "editing/SlotCopy.h"
#include "model/ElementLists.h"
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
  void (*change)();  // on top of the typical house
};

const ChainCase Cases[] = {
    {"AsBuilt", [] {}},
    {"SnowShownWeightTable",
     [] {
       ProjectSettings.SnowLoad = 0.26 * 1.5;
       ProjectSettings.SnowCase = SnowCaseWith;
       ProjectSettings.RequiredStrengthMethod = RequiredByWeightTable;
     }},
    {"RetrofitPlanCurrent",
     [] {
       CopyModelSlot(CurrentState, RetrofitPlan1, CopyModeCopy, 0b111);
       Walls[RetrofitPlan1][0][0].PanelLeft = 3;  // a new panel: the plan differs
       CurrentVariant = RetrofitPlan1;
     }},
    {"BuildingLawMethodWithSnow",
     [] {
       ProjectSettings.RequiredStrengthMethod = RequiredByLoadTakeOff;
       ProjectSettings.SnowLoad = 0.26;
     }},
    {"QuarterDivisionWithSnowMethod2ColumnsBracesByDirection",
     [] {
       ProjectSettings.BalanceMethod = BalanceByQuarterDivision;
       ProjectSettings.OtherElementsMethod = OtherElementsMethod2;
       ProjectSettings.DistinguishBraceDirection = SettingOn;
       ProjectSettings.DiagnosisMethod = DiagnosisGeneral;
       ProjectSettings.SnowLoad = 0.26 * 2;
     }},
    {"TrianglesOpeningsAndANarrowAxisPair",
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
};

void PrintTo(const ChainCase& c, std::ostream* out) { *out << c.name; }

bool Lists(const RecalculationStep& step, const void* address) {
  return std::find(step.Writes.begin(), step.Writes.end(), address) != step.Writes.end();
}

class RecalculationChainTest : public ::testing::TestWithParam<ChainCase> {};

TEST_P(RecalculationChainTest, EachStepWritesOnlyWhatItsListNames) {
  BuildTypicalHouse();
  GetParam().change();
  UpdateUsedExtents();
  for (int run = 1; run <= 2; ++run)
    for (const RecalculationStep& step : RecalculationSteps()) {
      const ProgramStateSnapshot before;
      step.Run();
      for (const ProgramVariable& changed : before.Changed())
        EXPECT_TRUE(Lists(step, changed.Address))
            << step.Name << " writes " << changed.Name << ", which its list leaves out (run " << run << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(TypicalHouse, RecalculationChainTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<ChainCase>& info) { return info.param.name; });

// A list names whole program-wide variables: what it names is one of them.
TEST(RecalculationChainListTest, WriteListsNameProgramWideVariables) {
  const ProgramStateSnapshot state;
  const std::vector<ProgramVariable> variables = state.Variables();
  for (const RecalculationStep& step : RecalculationSteps())
    for (std::size_t i = 0; i < step.Writes.size(); ++i)
      EXPECT_TRUE(std::any_of(variables.begin(), variables.end(),
                              [&](const ProgramVariable& v) { return v.Address == step.Writes[i]; }))
          << step.Name << ", entry " << i;
}

}  // namespace
