// The building score of a three-storey house on a reinforced-concrete first
// storey (混構造 ＲＣ造), run through the recalculation chain, as the cover and
// the score page print it. The first storey, the lower structure, is left
// empty: it has no score of its own and is left out. The top storey is
// walled both ways; the middle storey is walled along X only, so its score
// along Y is 0 and, a wooden storey, it is the weakest of the house: the
// building score is 0, without snow and under snow, in the general and in a
// precise method. Walled both ways, the middle storey gives a building score
// of the two wooden storeys alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ReportTestHelpers.h"
#include "analysis/ArrangementReduction.h"
#include "analysis/RequiredStrength.h"
#include "evaluation/SnowResults.h"
#include "evaluation/Superstructure.h"
#include "model/ElementLists.h"
#include "model/SettingChoices.h"
#include "platform/Format.h"
#include "report/ReportCover.h"
#include "report/ReportFamilies.h"
#include "report/ReportLines.h"
#include "report/ReportPreview.h"
#include "report/ReportScore.h"
#include "tests/core/TestModelBuilder.h"

namespace {

constexpr int v = CurrentState;
constexpr int32_t PanelRow = 3;  // a structural panel: every wall carries strength along its line

// y (or x) in units at the preview's 10.2 per mm.
int32_t U(double mm) { return MmToUnits(mm, PreviewPixelsPerMm); }

std::string TextAtMm(const RecordedPage& page, double x, double y) {
  const auto* text = TextAt(page, U(x), U(y));
  return text ? Utf8(text->Text) : "(none)";
}

// One-metre walls with a panel from (x1, y1) to (x2, y2) along X or along Y,
// a column at each end of each.
void AddWallLine(int s, int x1, int y1, int x2, int y2) {
  const int dx = x2 > x1 ? 1 : 0, dy = y2 > y1 ? 1 : 0;
  for (int x = x1, y = y1; x < x2 || y < y2; x += dx, y += dy) {
    testmodel::AddWall(v, s, x, y, x + dx, y + dy).PanelLeft = PanelRow;
    for (const auto& [cx, cy] : {std::pair{x, y}, std::pair{x + dx, y + dy}}) {
      bool known = false;
      for (int i = 0; i < ColumnCount[v][s]; ++i)
        known = known || (Columns[v][s][i].X == cx && Columns[v][s][i].Y == cy);
      if (!known) testmodel::AddColumn(v, s, cx, cy);
    }
  }
}

// The house on axes 2..8 by 2..6 of a one-metre grid: storey 1 of concrete,
// empty but for the floor of storey 2; storey 2 walled along X (both long
// sides) and along Y only when asked, with the floor of storey 3; storey 3
// walled on all four sides under its roof.
void BuildHouse(bool middleWalledAlongY) {
  testmodel::LayOutGrid(1.0);
  ProjectSettings.TopStorey[v] = 2;
  ProjectSettings.MixedStructure = MixedStructureConcreteBelow;
  // The opening walls counted by length: no share of other elements, so a
  // storey without walls along a direction holds nothing along it.
  ProjectSettings.OpeningWallBasis = OpeningWallsByLength;
  testmodel::AddRect(v, 0, 2, 2, 8, 6, 0);
  testmodel::AddRect(v, 1, 2, 2, 8, 6, 0);
  testmodel::AddRect(v, 2, 2, 2, 8, 6, 3);
  for (int s = 1; s <= 2; ++s) {
    AddWallLine(s, 2, 2, 8, 2);
    AddWallLine(s, 2, 6, 8, 6);
    if (s == 2 || middleWalledAlongY) {
      AddWallLine(s, 2, 2, 2, 6);
      AddWallLine(s, 8, 2, 8, 6);
    }
  }
  UpdateUsedExtents();
  RecalculateForPaint();
}

RecordedPage FirstPage(int32_t (*draw)(PageSink&, double, int32_t)) {
  RecordingPageSink preview;
  draw(preview, PreviewPixelsPerMm, 1);
  return preview.Pages.front();
}

// The cover's row of storey s, direction d (0 X, 1 Y), plain or snow: its y in mm.
double CoverRowY(int s, int d, bool snowShown, bool snowRow) {
  const double top = 225 + 8.5 * (2 * (2 - s) + d);
  return top + (!snowShown ? 1.25 : snowRow ? 5 : 1.5);
}

struct Case {
  const char* name;
  int32_t method;
  double snowLoad;
};
const Case Cases[] = {
    {"General", DiagnosisGeneral, 0.0},
    {"GeneralUnderSnow", DiagnosisGeneral, 0.26},
    {"Precise1", DiagnosisPrecise1, 0.0},
    {"Precise1UnderSnow", DiagnosisPrecise1, 0.26},
};

class MixedStructureScoreTest : public ReportTest, public ::testing::WithParamInterface<Case> {
 protected:
  void Build(bool middleWalledAlongY) {
    ProjectSettings.DiagnosisMethod = GetParam().method;
    ProjectSettings.SnowLoad = GetParam().snowLoad;
    BuildHouse(middleWalledAlongY);
  }
};

TEST_P(MixedStructureScoreTest, AWoodenStoreyWithoutStrengthAlongYMakesTheBuildingScoreZero) {
  Build(false);
  const bool snow = GetParam().snowLoad != 0.0;
  ASSERT_EQ(SnowResultsComputed(), snow);

  // The house as described: demand on the wooden storeys, strength along X
  // on both, along Y on the top storey alone, and no share of other elements.
  for (int s = 1; s <= 2; ++s) {
    ASSERT_GT(RequiredStrength[v][s], 0.0) << s;
    ASSERT_EQ(OtherElementRatioY[v][s], 0.0) << s;
    ASSERT_GT(Scores.ScoreX[v][s][0], 0.05) << s;
  }
  ASSERT_GT(Scores.ScoreY[v][2][0], 0.05);

  // The middle storey along Y: Pd = (Qr x 0 + 0) x E x D = 0, score 0 / Qr = 0,
  // without snow and under snow. The building score is the smallest score of
  // the counted storeys: 0, whatever the top storey's scores.
  EXPECT_EQ(Scores.ScoreY[v][1][0], 0.0);
  for (int comb = 0; comb < LoadCombinationCount; ++comb) {
    EXPECT_EQ(Scores.BuildingScore[v][comb], 0.0) << comb;
    if (snow) {
      EXPECT_EQ(SnowScores.BuildingScore[v][comb], 0.0) << comb;
    }
  }
  EXPECT_EQ(BuildingDiagnosisScore(v), 0.0);

  // The cover: the middle storey's row along Y 0.000, judged as a storey
  // (the verdict is blanked for the concrete first storey alone), and 評点＝ 0.00.
  const RecordedPage cover = FirstPage(DrawCoverPage);
  EXPECT_EQ(TextAtMm(cover, 156, CoverRowY(1, 1, snow, false)), "0.000");
  EXPECT_EQ(TextAtMm(cover, 167, CoverRowY(1, 1, snow, false)), "倒壊する可能性が高い");
  EXPECT_EQ(TextAtMm(cover, 167, CoverRowY(0, 1, snow, false)), " ");
  if (snow) {
    EXPECT_EQ(TextAtMm(cover, 156, CoverRowY(1, 1, snow, true)), "0.000");
  }
  EXPECT_EQ(TextAtMm(cover, 154.25, 284.25), " 0.00");
  EXPECT_EQ(TextAtMm(cover, 167, 284.5), "倒壊する可能性が高い");

  // The score page: both building scores 0.000, and the final line names
  // the score without snow, the smaller or equal one.
  const RecordedPage page = FirstPage(DrawScorePage);
  EXPECT_TRUE(FindText(page, u"上部構造評点            0.000 ＝ 各階各方向評点の最小値"));
  if (snow) {
    EXPECT_TRUE(FindText(page, u"上部構造評点(積雪時)    0.000 ＝ 各階各方向評点の最小値"));
    EXPECT_TRUE(FindText(page, u"当該建物の耐震診断評点  0.000 ＜－－ 雪なし時の上部構造評点"));
  }
}

TEST_P(MixedStructureScoreTest, TheConcreteFirstStoreyWithoutScoresIsLeftOut) {
  Build(true);
  // The first storey holds no wall: Pd 0 and a score of 0, or none where
  // it has no demand. Counted, it would make the building score 0.
  ASSERT_EQ(Scores.ScoreX[v][0][0], 0.0);
  ASSERT_EQ(Scores.ScoreY[v][0][0], 0.0);
  for (const bool withSnow : {false, true}) {
    if (withSnow && GetParam().snowLoad == 0.0) continue;
    const ScoreSet& set = withSnow ? SnowScores : Scores;
    double wooden = 100.0;
    for (int s = 1; s <= 2; ++s) wooden = std::min({wooden, set.ScoreX[v][s][0], set.ScoreY[v][s][0]});
    ASSERT_GT(wooden, 0.05);
    EXPECT_EQ(set.BuildingScore[v][0], wooden) << withSnow;
    const RecordedPage page = FirstPage(DrawScorePage);
    EXPECT_TRUE(FindText(page, FormatW(withSnow ? u"上部構造評点(積雪時)%9.3f ＝ 各階各方向評点の最小値"
                                                : u"上部構造評点       %10.3f ＝ 各階各方向評点の最小値",
                                       wooden - 0.0004999999999)))
        << withSnow;
  }
}

INSTANTIATE_TEST_SUITE_P(HouseOnAConcreteStorey, MixedStructureScoreTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
