// The axes that columns and wall ends use, per variant and storey, and the
// list of them for the variant the chain computes.
#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "analysis/UsedAxes.h"
#include "chain/ResultArrays.h"
#include "model/ElementLists.h"
#include "model/Grid.h"
#include "model/ProjectSettings.h"
#include "model/ViewState.h"

namespace {

class UsedAxesTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    for (auto& top : ProjectSettings.TopStorey) top = 2;
  }

  // The step as the chain runs it: after the chain's first step.
  static void IndexAsTheChainDoes() {
    ClearResults();
    IndexUsedAxes();
  }
};

TEST_F(UsedAxesTest, UsedAxesOfASmallPlan) {
  CurrentVariant = 1;
  ProjectSettings.TopStorey[1] = 0;  // the second storey still counts
  GridAxisKindX[5] = GridAxisAuxiliary;
  GridAxisKindY[7] = GridAxisOutsideChain;
  // Left-overs of an earlier paint.
  for (auto& v : AxisUseX)
    for (auto& s : v)
      for (auto& k : s) k = 4;
  for (auto& k : UsedAxesX) k = 77;
  for (auto& k : UsedAxesY) k = 77;

  testmodel::AddColumn(1, 0, 2, 3);
  testmodel::AddColumn(1, 0, 5, 3);
  testmodel::AddWall(1, 0, 2, 3, 5, 3);
  testmodel::AddWall(1, 0, 5, 7, 5, 3);  // ends on (5,7) without a column
  testmodel::AddColumn(1, 1, 9, 1);
  testmodel::AddColumn(0, 0, 0, 0);  // the current state
  testmodel::AddWall(0, 2, 0, 0, 199, 199);
  IndexAsTheChainDoes();

  struct Use {
    int s;
    int32_t k, x, y;
  } uses[] = {
      {0, 2, 1 | 2, 0}, {0, 5, 1 | 2, 0}, {0, 3, 0, 1 | 2}, {0, 7, 0, 2},
      {1, 9, 1, 0},     {1, 1, 0, 1},     {0, 9, 0, 0},     {2, 2, 0, 0},
  };
  for (const Use& u : uses) {
    EXPECT_EQ(AxisUseX[1][u.s][u.k], u.x) << "storey " << u.s << ", X axis " << u.k;
    EXPECT_EQ(AxisUseY[1][u.s][u.k], u.y) << "storey " << u.s << ", Y axis " << u.k;
  }
  EXPECT_EQ(AxisUseX[0][2][199], AxisUseWallEnd);
  EXPECT_EQ(AxisUseX[2][0][0], 0);

  EXPECT_EQ(UsedAxisCountX[1], 3);
  EXPECT_EQ(UsedAxisCountY[1], 3);
  const int32_t x[] = {2, 5, 9, 0}, y[] = {1, 3, 7, 0};  // then the start values
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(UsedAxesX[i], x[i]) << i;
    EXPECT_EQ(UsedAxesY[i], y[i]) << i;
  }
  EXPECT_EQ(UsedAxesX[GridAxisCountX - 1], 0);
  EXPECT_EQ(UsedAxisCountX[0], 2);  // 0 and 199
  EXPECT_EQ(UsedAxisCountY[0], 2);
  EXPECT_EQ(UsedAxisCountX[2], 0);
  EXPECT_EQ(UsedAxisCountY[2], 0);
}

TEST_F(UsedAxesTest, EveryAxisFitsTheLists) {
  CurrentVariant = 2;
  // 200 columns on the diagonal of the grid, over two storeys.
  for (int32_t k = 0; k < GridAxisCountX; ++k) testmodel::AddColumn(2, k % 2, k, GridAxisCountY - 1 - k);
  IndexAsTheChainDoes();
  ASSERT_EQ(UsedAxisCountX[2], GridAxisCountX);
  ASSERT_EQ(UsedAxisCountY[2], GridAxisCountY);
  for (int32_t k = 0; k < GridAxisCountX; ++k) {
    EXPECT_EQ(UsedAxesX[k], k);
    EXPECT_EQ(UsedAxesY[k], k);
  }
}

TEST_F(UsedAxesTest, IndicesOutsideTheGridMarkNothing) {
  CurrentVariant = 0;
  testmodel::AddColumn(0, 0, -1, 250);
  testmodel::AddColumn(0, 0, 200, 4);
  testmodel::AddWall(0, 0, 3, -7, 5000, 199);
  IndexAsTheChainDoes();
  EXPECT_EQ(UsedAxisCountX[0], 1);  // X 3
  EXPECT_EQ(UsedAxisCountY[0], 2);  // Y 4 and 199
  EXPECT_EQ(UsedAxesX[0], 3);
  EXPECT_EQ(UsedAxesY[0], 4);
  EXPECT_EQ(UsedAxesY[1], 199);
  for (int32_t k = GridAxisCountX; k < AxisLineCount; ++k) EXPECT_EQ(AxisUseX[0][0][k], 0) << k;
}

TEST_F(UsedAxesTest, DamagedCountsStayInsideTheLists) {
  for (int v = 0; v < VariantCount; ++v)
    for (int s = 0; s < StoreyCount; ++s) {
      WallCount[v][s] = 5000;
      ColumnCount[v][s] = -4;
    }
  for (const int32_t variant : {1, 7}) {
    CurrentVariant = variant;
    IndexAsTheChainDoes();
  }
  SUCCEED();
}

}  // namespace
