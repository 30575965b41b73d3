// The approximate retrofit cost: walls counted by their change marks, storey
// group and length class, columns new, removed or with other hardware, the
// amounts, 計, the tax and 概算額. Every expectation is worked by hand beside it.
#include <gtest/gtest.h>

#include <vector>

#include "ModelFixture.h"
#include "analysis/AnalysisResults.h"
#include "analysis/RetrofitMarks.h"
#include "evaluation/RetrofitCost.h"
#include "model/ElementLists.h"
#include "model/ProjectSettings.h"
#include "platform/NumberText.h"

namespace {

class RetrofitCostTest : public ModelTest {};

// The default unit prices of the dialog.
RetrofitCostInput DefaultPrices() {
  RetrofitCostInput input;
  for (int row = 0; row < CostRowCount; ++row)
    input.Price[row] = LeadingNumber(RetrofitCostRows[row].DefaultPrice);
  return input;
}

TEST(RetrofitCostLengthClass, BoundariesAt091AndAt182) {
  const struct {
    double length;
    int32_t expected;
  } cases[] = {{0.0, 0}, {0.91, 0}, {0.9100001, 1}, {1.365, 1}, {1.8199999, 1}, {1.82, 2}, {3.64, 2}};
  for (const auto& c : cases) EXPECT_EQ(WallLengthClass(c.length), c.expected) << c.length;
}

// One and two modules of the default grid, measured between its axes as the
// analysis measures a wall: the same class wherever the wall lies (98 x 0.91
// = 89.18 and 100 x 0.91 = 91.0 are 1.8199999999999932 apart in doubles).
TEST(RetrofitCostLengthClass, ModulesMeasuredAnywhereOnTheGrid) {
  for (int i = 0; i < 198; ++i) {
    EXPECT_EQ(WallLengthClass((i + 1) * 0.91 - i * 0.91), 0) << i;
    EXPECT_EQ(WallLengthClass((i + 2) * 0.91 - i * 0.91), 2) << i;
  }
}

TEST(RetrofitCostCount, EachChangeMarkCountsItsRows) {
  // storey, mark, length -> the row that grows by how much, foundation metres.
  const struct {
    int32_t storey;
    int32_t change;
    double length;
    int32_t row;
    int32_t count;
    double foundation;
  } cases[] = {
      // A new wall: core element, both panel sides of its class, its foundation.
      {0, RetrofitChangeNewWall, 1.82, CostCore1, 1, 1.82},
      {0, RetrofitChangeNewWall, 1.82, CostBothSides1 + 2, 1, 1.82},
      // Joint class alone: hardware at both ends of the wall.
      {0, RetrofitChangeJointClass, 0.91, CostHardwareOnly1, 2, 0.0},
      // Brace and joint class together: a new core element, no hardware-only.
      {0, RetrofitChangeBrace | RetrofitChangeJointClass, 0.91, CostCore1, 1, 0.0},
      {0, RetrofitChangeBrace | RetrofitChangeJointClass, 0.91, CostHardwareOnly1, 0, 0.0},
      // One side, either side, by length class.
      {0, RetrofitChangePanelLeft, 0.91, CostOneSide1 + 0, 1, 0.0},
      {0, RetrofitChangePanelRight, 1.365, CostOneSide1 + 1, 1, 0.0},
      {0, RetrofitChangePanelLeft | RetrofitChangePanelRight, 0.455, CostBothSides1 + 0, 1, 0.0},
      // Foundation, deterioration or opening alone: foundation length only.
      {0, RetrofitChangeFoundation, 2.73, CostCore1, 0, 2.73},
      {0, RetrofitChangeDeterioration, 2.73, CostCore1, 0, 2.73},
      {0, RetrofitChangeOpening, 1.0, CostCore1, 0, 1.0},
      // Second and third storeys share the second-storey rows and add no foundation.
      {1, RetrofitChangeNewWall, 0.91, CostCore2, 1, 0.0},
      {2, RetrofitChangeNewWall, 0.91, CostBothSides2 + 0, 1, 0.0},
      {2, RetrofitChangeJointClass, 3.64, CostHardwareOnly2, 2, 0.0},
      {1, RetrofitChangePanelRight, 1.82, CostOneSide2 + 2, 1, 0.0},
      // No change, nothing.
      {0, 0, 1.82, CostCore1, 0, 0.0},
  };
  for (const auto& c : cases) {
    RetrofitCounts counts;
    CountWallChange(counts, c.storey, c.change, c.length);
    EXPECT_EQ(counts.Count[c.row], c.count) << c.storey << " " << c.change << " " << c.length;
    EXPECT_DOUBLE_EQ(counts.FoundationLength, c.foundation) << c.storey << " " << c.change;
    // Nothing else is counted: a new wall in its two rows, any other mark in one.
    int total = 0;
    for (int32_t n : counts.Count) total += n;
    const int expectedTotal = c.change == RetrofitChangeNewWall                              ? 2
                              : c.change == (RetrofitChangeBrace | RetrofitChangeJointClass) ? 1
                                                                                             : c.count;
    EXPECT_EQ(total, expectedTotal) << c.change;
  }
}

TEST_F(RetrofitCostTest, CountsTheWallsOfTheStoreysOfTheVariantShown) {
  ProjectSettings.TopStorey[1] = 1;
  WallCount[1][0] = 3;
  WallCount[1][1] = 1;
  WallCount[1][2] = 1;  // above the top storey: not counted
  const struct {
    int32_t storey, index, change;
    double length;
  } walls[] = {{0, 0, RetrofitChangeNewWall, 1.82},
               {0, 1, RetrofitChangeJointClass | RetrofitChangeFoundation, 0.91},
               {0, 2, 0, 2.73},
               {1, 0, RetrofitChangeBrace, 1.365},
               {2, 0, RetrofitChangeNewWall, 1.82}};
  for (const auto& w : walls) {
    WallResults[1][w.storey][w.index].Blocks[0].RetrofitChange = w.change;
    WallResults[1][w.storey][w.index].Blocks[0].Length = w.length;
    // Only block 0 holds the marks; another block's length must not count.
    WallResults[1][w.storey][w.index].Blocks[1].Length = 100.0;
  }

  const RetrofitCounts counts = CountRetrofitChanges(1);
  EXPECT_EQ(counts.Count[CostCore1], 1);
  EXPECT_EQ(counts.Count[CostBothSides1 + 2], 1);
  EXPECT_EQ(counts.Count[CostHardwareOnly1], 2);
  EXPECT_EQ(counts.Count[CostCore2], 1);  // the third-storey wall is not there
  EXPECT_EQ(counts.Count[CostBothSides2 + 2], 0);
  EXPECT_DOUBLE_EQ(counts.FoundationLength, 1.82 + 0.91);
  // The current state has no marks.
  const RetrofitCounts current = CountRetrofitChanges(0);
  for (int32_t n : current.Count) EXPECT_EQ(n, 0);
}

// Column kinds of ColumnRecord.Type.
constexpr int32_t Kuda = 1, Through12 = 2, Through23 = 3;

struct PlacedColumn {
  int32_t variant, storey, x, y, type, hardware;
};

void PlaceColumns(const std::vector<PlacedColumn>& columns) {
  for (const PlacedColumn& c : columns)
    testmodel::AddColumn(c.variant, c.storey, c.x, c.y, c.type).Hardware = c.hardware;
}

TEST_F(RetrofitCostTest, ColumnsNewRemovedOrRehardwaredByStoreyAndPoint) {
  const struct {
    const char* what;
    int32_t currentTop, planTop;
    std::vector<PlacedColumn> columns;  // variant 0 the current state, 1 the plan
    int32_t newOrRemoved, hardware;
  } cases[] = {
      {"unchanged", 1, 1, {{0, 0, 5, 5, Kuda, 2}, {1, 0, 5, 5, Kuda, 2}}, 0, 0},
      {"a new 管柱", 1, 1, {{1, 0, 5, 5, Kuda, 0}}, 1, 0},
      {"a removed 管柱", 1, 1, {{0, 1, 5, 5, Kuda, 0}}, 1, 0},
      {"moved one axis: one removed, one new", 1, 1, {{0, 0, 5, 5, Kuda, 0}, {1, 0, 6, 5, Kuda, 0}}, 2, 0},
      {"the same point on another storey: one removed, one new",
       1,
       1,
       {{0, 0, 5, 5, Kuda, 0}, {1, 1, 5, 5, Kuda, 0}},
       2,
       0},
      {"other hardware", 1, 1, {{0, 0, 5, 5, Kuda, 0}, {1, 0, 5, 5, Kuda, 2}}, 0, 1},
      // Species, corner, section or deterioration alone are no priced work.
      {"other fields only", 1, 1, {{0, 0, 5, 5, Kuda, 1}, {1, 0, 5, 5, Kuda, 1}}, 0, 0},
      // A through column is one member on two storeys: counted once.
      {"a new 通し柱(1-2)", 1, 1, {{1, 0, 5, 5, Through12, 0}, {1, 1, 5, 5, Through12, 0}}, 1, 0},
      {"a removed 通し柱(2-3)", 2, 2, {{0, 1, 5, 5, Through23, 0}, {0, 2, 5, 5, Through23, 0}}, 1, 0},
      // Its two records hold the joints of their storeys: each changed one counts.
      {"通し柱(1-2) with other hardware on both storeys",
       1,
       1,
       {{0, 0, 5, 5, Through12, 0},
        {0, 1, 5, 5, Through12, 0},
        {1, 0, 5, 5, Through12, 2},
        {1, 1, 5, 5, Through12, 3}},
       0,
       2},
      // Two 管柱 replaced by a 通し柱(1-2): two removed and one new, 2 + 1 = 3.
      {"管柱 on both storeys become a 通し柱(1-2)",
       1,
       1,
       {{0, 0, 5, 5, Kuda, 0}, {0, 1, 5, 5, Kuda, 0}, {1, 0, 5, 5, Through12, 0}, {1, 1, 5, 5, Through12, 0}},
       3,
       0},
      // An upper record whose lower record was lost stands for its column.
      {"the upper record of a 通し柱(1-2) alone", 1, 1, {{1, 1, 5, 5, Through12, 0}}, 1, 0},
      {"the upper record of a 通し柱(1-2) over a 管柱",
       1,
       1,
       {{1, 0, 5, 5, Kuda, 0}, {1, 1, 5, 5, Through12, 0}},
       2,
       0},
      // Storeys above the plan's top storey are not part of the plan.
      {"a new column above the plan's top storey", 1, 1, {{1, 2, 5, 5, Kuda, 0}}, 0, 0},
      {"a current column above the plan's top storey", 2, 1, {{0, 2, 5, 5, Kuda, 0}}, 0, 0},
      // Nor is a storey above the current state's top storey part of the current state.
      {"a third storey added by the plan", 1, 2, {{0, 2, 5, 5, Kuda, 0}, {1, 2, 5, 5, Kuda, 0}}, 1, 0},
  };
  for (const auto& c : cases) {
    ResetModel(ResetForStartUp);
    ProjectSettings.TopStorey[0] = c.currentTop;
    ProjectSettings.TopStorey[1] = c.planTop;
    PlaceColumns(c.columns);
    RetrofitCounts counts;
    CountColumnChanges(counts, 1);
    EXPECT_EQ(counts.Count[CostColumns], c.newOrRemoved) << c.what;
    EXPECT_EQ(counts.Count[CostColumnHardware], c.hardware) << c.what;
    // No wall row moves.
    for (int32_t row = CostCore1; row < CostRowCount; ++row) EXPECT_EQ(counts.Count[row], 0) << c.what;
  }
}

// New hardware that changed the joint class of a wall ending at the column is
// priced with that wall (2 places of 筋かい金物のみ, or in its core work) and
// not again under 柱頭・柱脚金物.
TEST_F(RetrofitCostTest, ColumnHardwarePricedWithAWallIsNotCountedAgain) {
  const struct {
    const char* what;
    int32_t wallStorey;
    int32_t x1, y1, x2, y2;  // the plan's wall
    int32_t change;          // its mark
    int32_t hardware;        // the re-hardwared column at (5,5) on storey 0
  } cases[] = {
      {"a wall starting at the column, joint class changed", 0, 5, 5, 7, 5, RetrofitChangeJointClass, 0},
      {"a wall ending at the column, joint class changed", 0, 5, 9, 5, 5, RetrofitChangeJointClass, 0},
      {"a new wall at the column", 0, 5, 5, 7, 5, RetrofitChangeNewWall, 0},
      {"joint class and brace changed", 0, 5, 5, 7, 5, RetrofitChangeJointClass | RetrofitChangeBrace, 0},
      {"a wall at the column with another change", 0, 5, 5, 7, 5,
       RetrofitChangeBrace | RetrofitChangePanelLeft, 1},
      {"an unchanged wall at the column", 0, 5, 5, 7, 5, 0, 1},
      {"a changed wall elsewhere", 0, 6, 5, 7, 5, RetrofitChangeJointClass, 1},
      {"a changed wall at the point one storey up", 1, 5, 5, 7, 5, RetrofitChangeJointClass, 1},
  };
  for (const auto& c : cases) {
    ResetModel(ResetForStartUp);
    ProjectSettings.TopStorey[0] = ProjectSettings.TopStorey[1] = 1;
    PlaceColumns({{0, 0, 5, 5, Kuda, 0}, {1, 0, 5, 5, Kuda, 2}});
    testmodel::AddWall(1, c.wallStorey, c.x1, c.y1, c.x2, c.y2);
    WallResults[1][c.wallStorey][0].Blocks[0].RetrofitChange = c.change;
    RetrofitCounts counts;
    CountColumnChanges(counts, 1);
    EXPECT_EQ(counts.Count[CostColumnHardware], c.hardware) << c.what;
    EXPECT_EQ(counts.Count[CostColumns], 0) << c.what;
  }
}

// A three-storey house whose plan 1 adds, removes and re-hardwares columns on
// every storey (points are grid-axis indices; hardware is the table row):
//
//   storey  current state                 plan 1                         counts
//   0       A(10,10) 管柱 row 0           A row 0                        -
//           B(12,10) 管柱 row 0           B row 5                        hardware 1
//           C(14,10) 管柱 row 2           -                              removed 1
//           -                             N1(16,10), N2(16,12) 管柱      new 2
//           T(10,14) 通し柱(1-2) row 0    T row 0                        -
//           V(20,20) 通し柱(1-2) row 1    -                              removed 1
//   1       T(10,14) 通し柱(1-2) row 0    T row 4                        hardware 1
//           V(20,20) 通し柱(1-2) row 1    -                              (V counted below)
//           D(12,12) 管柱 row 0           -                              removed 1
//           E(14,14) 管柱 row 1           E row 1                        -
//           -                             U(16,16) 通し柱(2-3) row 0     new 1
//   2       F(12,12) 管柱 row 0           F row 3                        hardware 1
//           -                             U(16,16) 通し柱(2-3) row 0     (U counted below)
//
//   柱 新設・撤去: first storey 2 new + 2 removed = 4, upper storeys 1 new + 1 removed = 2; 4 + 2 = 6
//   柱頭・柱脚金物: 1 (B) + 1 (T upper) + 1 (F) = 3
TEST_F(RetrofitCostTest, ColumnsOfAPlanOnEveryStoreyWithTheirAmounts) {
  ProjectSettings.TopStorey[0] = ProjectSettings.TopStorey[1] = 2;
  PlaceColumns({
      {0, 0, 10, 10, Kuda, 0},
      {0, 0, 12, 10, Kuda, 0},
      {0, 0, 14, 10, Kuda, 2},
      {0, 0, 10, 14, Through12, 0},
      {0, 0, 20, 20, Through12, 1},
      {0, 1, 10, 14, Through12, 0},
      {0, 1, 20, 20, Through12, 1},
      {0, 1, 12, 12, Kuda, 0},
      {0, 1, 14, 14, Kuda, 1},
      {0, 2, 12, 12, Kuda, 0},
      // The plan, in another record order than the current state.
      {1, 0, 16, 12, Kuda, 0},
      {1, 0, 10, 14, Through12, 0},
      {1, 0, 12, 10, Kuda, 5},
      {1, 0, 16, 10, Kuda, 0},
      {1, 0, 10, 10, Kuda, 0},
      {1, 1, 16, 16, Through23, 0},
      {1, 1, 14, 14, Kuda, 1},
      {1, 1, 10, 14, Through12, 4},
      {1, 2, 16, 16, Through23, 0},
      {1, 2, 12, 12, Kuda, 3},
  });

  const RetrofitCounts counts = CountRetrofitChanges(1);
  EXPECT_EQ(counts.Count[CostColumns], 6);
  EXPECT_EQ(counts.Count[CostColumnHardware], 3);

  // At the default prices and nothing else:
  //   柱 6 x 100000 = 600000; 金物 3 x 17000 = 51000
  //   計 600000 + 51000 = 651000; 消費税 65100; 概算額 716100
  const RetrofitCostTally tally = TallyRetrofitCost(counts, DefaultPrices());
  EXPECT_EQ(RetrofitQuantityText(CostColumns, tally), "     6");
  EXPECT_EQ(RetrofitQuantityText(CostColumnHardware, tally), "     3");
  EXPECT_EQ(RetrofitAmountText(tally.Amount[CostColumns]), "    600000");
  EXPECT_EQ(RetrofitAmountText(tally.Amount[CostColumnHardware]), "     51000");
  EXPECT_EQ(RetrofitAmountText(tally.Total), "    651000");
  EXPECT_EQ(RetrofitAmountText(tally.Tax), "     65100");
  EXPECT_EQ(RetrofitAmountText(tally.GrandTotal), "    716100");

  // Plan 2 left as the current state changes nothing; the current state
  // compared with itself is no plan at all.
  ProjectSettings.TopStorey[2] = 2;
  for (int32_t s = 0; s < 3; ++s) {
    ColumnCount[2][s] = ColumnCount[0][s];
    for (int32_t i = 0; i < ColumnCount[0][s]; ++i) Columns[2][s][i] = Columns[0][s][i];
  }
  for (int32_t variant : {0, 2}) {
    const RetrofitCounts none = CountRetrofitChanges(variant);
    EXPECT_EQ(none.Count[CostColumns], 0) << variant;
    EXPECT_EQ(none.Count[CostColumnHardware], 0) << variant;
  }
  // Plan 2 with only B's new hardware of plan 1: one place.
  Columns[2][0][1].Hardware = 5;
  EXPECT_EQ(CountRetrofitChanges(2).Count[CostColumnHardware], 1);
}

TEST(RetrofitCostTally, AmountsTotalTaxAndGrandTotal) {
  // One new first-storey wall of 1.82 m at the default prices:
  //   心材 1 x 50000 + 両側 (＞６尺) 1 x 318000 + 基礎 1.82 m x 30000 = 54600
  //   屋根 20 m² x 25000 = 500000; others 10000 and 5000
  //   計 = 50000 + 318000 + 54600 + 500000 + 15000 = 937600
  RetrofitCounts counts;
  CountWallChange(counts, 0, RetrofitChangeNewWall, 1.82);
  RetrofitCostInput input = DefaultPrices();
  input.RoofArea = 20.0;
  input.Other1 = 10000.0;
  input.Other2 = 5000.0;
  const RetrofitCostTally tally = TallyRetrofitCost(counts, input);
  EXPECT_DOUBLE_EQ(tally.Amount[CostCore1], 50000.0);
  EXPECT_DOUBLE_EQ(tally.Amount[CostBothSides1 + 2], 318000.0);
  EXPECT_DOUBLE_EQ(tally.Amount[CostFoundation], 54600.0);
  EXPECT_DOUBLE_EQ(tally.Amount[CostRoof], 500000.0);
  EXPECT_DOUBLE_EQ(tally.Amount[CostColumns], 0.0);
  EXPECT_DOUBLE_EQ(tally.Total, 937600.0);
  EXPECT_DOUBLE_EQ(tally.Tax, 93760.0);
  EXPECT_DOUBLE_EQ(tally.GrandTotal, 1031360.0);
  EXPECT_EQ(RetrofitQuantityText(CostFoundation, tally), "   1.82");
  EXPECT_EQ(RetrofitQuantityText(CostCore1, tally), "     1");
  EXPECT_EQ(RetrofitAmountText(tally.GrandTotal), "   1031360");
}

TEST(RetrofitCostTally, TaxIsATenthOfTheTotal) {
  // Nothing counted: 計 is the other amounts alone, 100000.
  RetrofitCostInput input = DefaultPrices();
  input.Other1 = 60000.0;
  input.Other2 = 40000.0;
  const RetrofitCostTally tally = TallyRetrofitCost(RetrofitCounts{}, input);
  EXPECT_EQ(RetrofitAmountText(tally.Total), "    100000");
  EXPECT_EQ(RetrofitAmountText(tally.Tax), "     10000");
  EXPECT_EQ(RetrofitAmountText(tally.GrandTotal), "    110000");
}

TEST(RetrofitCostTally, CaptionAsksForAPlanOnTheCurrentState) {
  EXPECT_EQ(RetrofitCostCaption(0), "概算集計（現況）－－改修案を選択して下さい。");
  EXPECT_EQ(RetrofitCostCaption(1), "概算集計（改修案１）");
  EXPECT_EQ(RetrofitCostCaption(2), "概算集計（改修案２）");
}

}  // namespace
