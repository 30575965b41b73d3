// Which number fields an element takes (presentation/TakenFields.h), held
// against the calculation itself. Guards: a number the rule leaves unchecked
// moves no result of the recalculation, under every required-strength method
// (and, for walls, every diagnosis method): a field the calculation reads is
// never waved through. A number it checks moves a result where the
// calculation reads it, so that the comparison can see a change at all.
// The maximum rectangle's loads, which the calculation would count, are kept
// at 0 by the area input instead (tests/core/test_area_input.cpp), and the
// wing walls only frame the fitting drawn.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ResultSnapshot.h"
#include "StructureFixture.h"
#include "chain/RecalculationChain.h"
#include "model/SettingChoices.h"
#include "presentation/TakenFields.h"

namespace {

constexpr int32_t BraceNone = 0, BraceUnknown = 1, Brace45x90 = 5;  // BraceKind
constexpr int32_t JointStandard = 3;
constexpr int32_t MudNone = 0, MudT1 = 2;      // MudWallTable rows
constexpr int32_t PanelNone = 0, PanelP1 = 3;  // PanelTable rows
constexpr int32_t FrameSound = 2;
constexpr int32_t AreaCodes = 20, MaxRectangle = 6;

const std::vector<int32_t> kRequiredMethods = {RequiredByLoadTakeOff, RequiredByWeightTable,
                                               RequiredByStrengthTable, RequiredBySimpleTable};
const std::vector<int32_t> kDiagnosisMethods = {DiagnosisPrecise1, DiagnosisGeneral, DiagnosisVerification};

// A one-storey house on a 0.91 m grid, closed by a ring of braced walls.
// Inside it the elements under test, one of each choice: short walls, so
// that a tall brace counts less, areas of every code and gable walls of
// every weight class and shape.
class TakenFieldsTest : public StructureTest {
 protected:
  void SetUp() override {
    StructureTest::SetUp();
    testmodel::LayOutGrid(0.91);
    std::memset(&WallResults, 0, sizeof WallResults);
    ProjectSettings.StoreyHeight[0][0] = 2.7;
    for (int x : {0, 8})
      for (int y : {0, 8}) PutColumn(x, y);
    for (const auto& [x1, y1, x2, y2] : {std::array{0, 0, 8, 0}, {8, 0, 8, 8}, {8, 8, 0, 8}, {0, 8, 0, 0}}) {
      WallRecord& w = PutWall(x1, y1, x2, y2);
      w.BraceKind = Brace45x90, w.BraceEndJoint = JointStandard, w.Deterioration = FrameSound;
    }
    for (int k = 0; k < 3; ++k) {
      PutColumn(2 * k + 1, 3);
      PutColumn(2 * k + 2, 3);
      WallRecord& w = PutWall(2 * k + 1, 3, 2 * k + 2, 3);
      w.Deterioration = FrameSound, w.BraceEndJoint = JointStandard, w.Weight = 800;
      walls.push_back(&w);
    }
    for (int32_t code = 0; code < AreaCodes; ++code)
      areas.push_back(&testmodel::AddRect(0, 0, 0, 0, 8, 8, code));
    for (int32_t weightClass = 0; weightClass < 3; ++weightClass)
      for (int32_t shape = 0; shape < 3; ++shape) {
        GableWallRecord& g =
            testmodel::AddGable(0, 0, 3 * shape, 2 * weightClass, 3 * shape + 2, 2 * weightClass);
        g.WeightClass = weightClass, g.Shape = shape, g.Weight = 800, g.Height = 0.5, g.Slope = 0.3;
        gables.push_back(&g);
      }
  }

  static ResultSnapshot Results() {
    UpdateUsedExtents();
    RunRecalculationChain();
    return ResultSnapshot(0);
  }

  // The results with the numbers at one value and then at another, under
  // the methods given: the names of the arrays that differ, empty when none
  // moves.
  static std::vector<std::string> MovedBy(const std::function<void(double)>& put, double a, double b,
                                          const std::vector<int32_t>& diagnosisMethods = {
                                              DiagnosisPrecise1}) {
    std::vector<std::string> moved;
    for (const int32_t required : kRequiredMethods)
      for (const int32_t diagnosis : diagnosisMethods) {
        ProjectSettings.RequiredStrengthMethod = required;
        ProjectSettings.DiagnosisMethod = diagnosis;
        put(a);
        const ResultSnapshot first = Results();
        put(b);
        for (const std::string& name : Results().DifferencesFrom(first)) moved.push_back(name);
      }
    return moved;
  }

  std::vector<WallRecord*> walls;
  std::vector<RoofFloorRectRecord*> areas;
  std::vector<GableWallRecord*> gables;
};

TEST_F(TakenFieldsTest, AWallNumberLeftUncheckedMovesNoResult) {
  // 重い and no element; 個別 and every element; 軽い with 不明 braces and one panel.
  const WallChoices choices[] = {{0, 1, BraceNone, MudNone, PanelNone, PanelNone},
                                 {0, 2, Brace45x90, MudT1, PanelP1, PanelP1},
                                 {0, 0, BraceUnknown, MudNone, PanelNone, PanelP1}};
  for (std::size_t k = 0; k < walls.size(); ++k) {
    const WallChoices& c = choices[k];
    WallRecord& w = *walls[k];
    w.OpeningKind = c.OpeningKind, w.WeightClass = c.WeightClass, w.BraceKind = c.BraceKind;
    w.MudWallKind = c.MudWallKind, w.PanelLeft = c.PanelLeft, w.PanelRight = c.PanelRight;
  }
  const struct {
    WallNumber number;
    double WallRecord::*field;
    double a, b;
  } numbers[] = {
      {WallNumber::Weight, &WallRecord::Weight, 300, 1500},
      {WallNumber::BraceHeight, &WallRecord::BraceHeight, 2.0, 5.0},
      {WallNumber::MudWallHeight, &WallRecord::MudWallHeight, 1.0, 2.0},
      {WallNumber::PanelLeftHeight, &WallRecord::PanelLeftHeight, 1.0, 2.0},
      {WallNumber::PanelRightHeight, &WallRecord::PanelRightHeight, 1.0, 2.0},
      {WallNumber::Height, &WallRecord::Height, 2.5, 4.0},
  };
  for (const auto& n : numbers) {
    SCOPED_TRACE(static_cast<int>(n.number));
    for (const bool taken : {false, true}) {
      SCOPED_TRACE(taken ? "taken" : "not taken");
      const double kept = walls[0]->*n.field;
      const std::vector<std::string> moved = MovedBy(
          [&](double value) {
            for (std::size_t k = 0; k < walls.size(); ++k)
              if (WallTakes(choices[k], n.number) == taken) walls[k]->*n.field = value;
          },
          n.a, n.b, kDiagnosisMethods);
      if (taken) {
        // Every number is read for the wall of 個別 with every element.
        EXPECT_FALSE(moved.empty());
      } else {
        EXPECT_EQ(moved, std::vector<std::string>{});
      }
      for (WallRecord* w : walls) w->*n.field = kept;
    }
  }
}

TEST_F(TakenFieldsTest, AnAreaNumberLeftUncheckedMovesNoResult) {
  const struct {
    AreaNumber number;
    double RoofFloorRectRecord::*field;
  } numbers[] = {{AreaNumber::Slope, &RoofFloorRectRecord::Slope},
                 {AreaNumber::DeadLoad, &RoofFloorRectRecord::DeadLoad},
                 {AreaNumber::LiveLoad, &RoofFloorRectRecord::LiveLoad},
                 {AreaNumber::AddedLoad, &RoofFloorRectRecord::AddedLoad}};
  for (const auto& n : numbers) {
    SCOPED_TRACE(static_cast<int>(n.number));
    const bool load = n.number == AreaNumber::LiveLoad || n.number == AreaNumber::AddedLoad;
    for (const bool taken : {false, true}) {
      SCOPED_TRACE(taken ? "taken" : "not taken");
      const std::vector<std::string> moved = MovedBy(
          [&](double value) {
            for (int32_t code = 0; code < AreaCodes; ++code)
              if (AreaTakes(code, n.number) == taken && !(load && code == MaxRectangle))
                areas[static_cast<std::size_t>(code)]->*n.field = value;
          },
          400, 1300);
      if (!taken) {
        EXPECT_EQ(moved, std::vector<std::string>{});
      } else if (n.number != AreaNumber::Slope) {
        EXPECT_FALSE(moved.empty());
      }
      for (RoofFloorRectRecord* r : areas) r->*n.field = 0;
    }
  }
  // No code takes the slope.
  for (int32_t code = 0; code < AreaCodes; ++code) EXPECT_FALSE(AreaTakes(code, AreaNumber::Slope)) << code;
}

TEST_F(TakenFieldsTest, AGableNumberLeftUncheckedMovesNoResult) {
  const struct {
    GableNumber number;
    double GableWallRecord::*field;
    double a, b, kept;
  } numbers[] = {{GableNumber::Weight, &GableWallRecord::Weight, 300, 1500, 800},
                 {GableNumber::Slope, &GableWallRecord::Slope, 0.2, 0.6, 0.3},
                 {GableNumber::Height, &GableWallRecord::Height, 0.4, 0.9, 0.5}};
  for (const auto& n : numbers) {
    SCOPED_TRACE(static_cast<int>(n.number));
    for (const bool taken : {false, true}) {
      SCOPED_TRACE(taken ? "taken" : "not taken");
      const std::vector<std::string> moved = MovedBy(
          [&](double value) {
            for (GableWallRecord* g : gables)
              if (GableWallTakes(g->WeightClass, g->Shape, n.number) == taken) g->*n.field = value;
          },
          n.a, n.b);
      if (taken) {
        EXPECT_FALSE(moved.empty());
      } else {
        EXPECT_EQ(moved, std::vector<std::string>{});
      }
      for (GableWallRecord* g : gables) g->*n.field = n.kept;
    }
  }
}

}  // namespace
