// Under the building-law load take-off the seismic-force step replaces the
// centres of gravity with the centre of its load weights after the storey
// analysis has measured the eccentricities from the centre of the weighted
// areas. The centre-of-gravity pages, the rigidity pages and the centre marks
// of the printed plans and of the screen show the latter, so that a reader
// can reconcile Xg with the sums printed beside it and ex with Xg and Xs,
// while the scores stay what the analysis worked out. The house is the
// hand-worked two-storey house of the evaluation tests
// (tests/core/TwoStoreyEvaluationHouse.h): every centre, eccentricity and
// score below is worked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "ReportTestHelpers.h"
#include "analysis/AnalysisResults.h"
#include "analysis/AreaWeights.h"
#include "chain/VariantResults.h"
#include "editing/SlotCopy.h"
#include "model/PlanPalette.h"
#include "model/SettingChoices.h"
#include "rendering/CentresOverlay.h"
#include "rendering/PlanView.h"
#include "report/ReportFamilies.h"
#include "report/ReportPlan.h"
#include "report/ReportPreview.h"
#include "tests/core/TwoStoreyEvaluationHouse.h"

namespace {

using Op = RecordingCanvas::Op;

// The centre of gravity of each storey from the weighted areas (floor 2.15,
// light roof 1.43 by the area codes). Storey 1: floor 40 m² x 2.15 = 86 at
// (4, 4.5), lean-to roof 16 x 1.43 = 22.88 at (4, 1); storey 2: roof 40 x
// 1.43 = 57.2 at (4, 4.5).
//   storey 1: ΣA 108.88 + 57.2 = 166.08, ΣAx 435.52 + 228.8 = 664.32,
//             ΣAy 409.88 + 257.4 = 667.28: Xg 4.000, Yg 4.01782;
//   storey 2: ΣA 57.2, ΣAx 228.8, ΣAy 257.4: Xg 4.000, Yg 4.500.
const char* const CentreLines[2] = {
    "           Xg=  664.320 ／  166.080 =   4.000   Yg=  667.280 ／  166.080 =   4.018",
    "           Xg=  228.800 ／   57.200 =   4.000   Yg=  257.400 ／   57.200 =   4.500",
};
const char* const StoreySumLines[2][2] = {
    {"        1階　Σ面積*係数= 108.880　Σ面積*係数*位置(X)= 435.520　Σ面積*係数*位置(Y)= 409.880",
     "        2階　Σ面積*係数=  57.200　Σ面積*係数*位置(X)= 228.800　Σ面積*係数*位置(Y)= 257.400"},
    {"        2階　Σ面積*係数=  57.200　Σ面積*係数*位置(X)= 228.800　Σ面積*係数*位置(Y)= 257.400", nullptr},
};

// The load weights put storey 2's centre elsewhere. The roof 40 x 700 =
// 28000 N at (4, 4.5) and half of each storey-2 wall (600 N/m² x 2.8 m):
// U1 6720 N at (2, 7), U2 6720 at (6, 7), U3 3360 at (1, 2), U4 6720 at
// (4, 2), U5 3360 at (7, 2), U6 8400 at (0, 4.5), U7 3360 at (8, 6); the
// walls weigh 38640 N with x moments 134400 and y moments 178920, halved:
// x = (112000 + 67200) / (28000 + 19320) = 179200 / 47320 = 3.78698,
// y = (126000 + 89460) / 47320 = 215460 / 47320 = 4.55325.
// With 1 m of snow the roof gains 40 x 0.26 x 5000 = 52000 N at (4, 4.5):
// x = (179200 + 208000) / 99320 = 3.89851, y = (215460 + 234000) / 99320 = 4.52537.
constexpr double LoadCentreX2 = 179200.0 / 47320, LoadCentreY2 = 215460.0 / 47320;
constexpr double SnowLoadCentreX2 = 387200.0 / 99320, SnowLoadCentreY2 = 449460.0 / 99320;

// The texts of a page that begin with prefix, in drawing order.
std::vector<std::string> TextsStartingWith(const RecordedPage& page, std::u16string_view prefix) {
  std::vector<std::string> found;
  for (const auto* t : TextsOf(page))
    if (t->Text.substr(0, prefix.size()) == prefix) found.push_back(Utf8(t->Text));
  return found;
}

// Xg and Yg as a centre-of-gravity page prints them.
struct PrintedCentre {
  double x = NAN, y = NAN;
};

// Each storey's centre-of-gravity page: the storey sums and the Xg line as
// worked by hand, Xg and Yg the quotients of the sums the line prints.
void ExpectCentrePages(std::vector<PrintedCentre>& centres) {
  RecordingPageSink sink;
  EXPECT_EQ(DrawCentreOfGravityPages(sink, PreviewPixelsPerMm, 0), 0);
  EXPECT_EQ(sink.Pages.size(), 2u);
  centres.assign(2, PrintedCentre{});
  for (std::size_t s = 0; s < 2 && s < sink.Pages.size(); ++s) {
    SCOPED_TRACE(testing::Message() << "centre-of-gravity page of storey " << s + 1);
    const RecordedPage& page = sink.Pages[s];
    const auto storeyLines = TextsStartingWith(page, u"        ");
    for (int j = 0; j < 2; ++j) {
      if (!StoreySumLines[s][j]) continue;
      EXPECT_NE(std::find(storeyLines.begin(), storeyLines.end(), StoreySumLines[s][j]), storeyLines.end())
          << StoreySumLines[s][j];
    }
    const auto lines = TextsStartingWith(page, u"           Xg=");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front(), CentreLines[s]);
    double sumX = 0, areaX = 0, sumY = 0, areaY = 0;
    PrintedCentre& c = centres[s];
    ASSERT_EQ(std::sscanf(lines.front().c_str(), " Xg= %lf ／ %lf =%lf Yg= %lf ／ %lf =%lf", &sumX, &areaX,
                          &c.x, &sumY, &areaY, &c.y),
              6);
    EXPECT_NEAR(c.x, sumX / areaX, 0.0006);
    EXPECT_NEAR(c.y, sumY / areaY, 0.0006);
  }
}

// Each rigidity page set (without snow, and with it when a snow load is set):
// the 計 lines' ey and ex are |Yg - Ys| and |Xg - Xs| with the Xg and Yg of
// the centre-of-gravity page and the Xs and Ys printed beside them. Without
// snow Xs and Ys are the hand values: the Y walls stand on x = 0 and 8, the X
// walls on y = 7, 2 and 0, each weighted by its stiffness (RigidityOf).
void ExpectRigidityPages(const std::vector<PrintedCentre>& centres, bool snow) {
  RecordingPageSink sink;
  EXPECT_EQ(DrawRigidityPages(sink, PreviewPixelsPerMm, 0), 0);
  const evalhouse::StoreyLines walls[2] = {evalhouse::TwoStoreyHouseFirstStorey(),
                                           evalhouse::TwoStoreyHouseSecondStorey()};
  std::vector<std::string> xLines, yLines;
  for (const RecordedPage& page : sink.Pages) {
    for (const std::string& line : TextsStartingWith(page, u"    計  ΣLx=")) xLines.push_back(line);
    for (const std::string& line : TextsStartingWith(page, u"    計  ΣLy=")) yLines.push_back(line);
  }
  ASSERT_EQ(xLines.size(), snow ? 4u : 2u);
  ASSERT_EQ(yLines.size(), snow ? 4u : 2u);
  for (std::size_t i = 0; i < xLines.size(); ++i) {
    const int s = static_cast<int>(i % 2);
    const bool snowPass = i >= 2;
    SCOPED_TRACE(testing::Message() << "rigidity page of storey " << s + 1 << (snowPass ? ", snow" : ""));
    double sum = 0, moment = 0, ys = NAN, ey = NAN, xs = NAN, ex = NAN, second = 0;
    ASSERT_EQ(std::sscanf(xLines[i].c_str(), " 計 ΣLx=%lf ΣLxY=%lf Ys=%lf ey=%lf Iy=%lf", &sum, &moment, &ys,
                          &ey, &second),
              5)
        << xLines[i];
    ASSERT_EQ(std::sscanf(yLines[i].c_str(), " 計 ΣLy=%lf ΣLyX=%lf Xs=%lf ex=%lf Ix=%lf", &sum, &moment, &xs,
                          &ex, &second),
              5)
        << yLines[i];
    // Three decimals each: the difference of two printed values is within 0.001 of the printed one.
    EXPECT_NEAR(ey, std::fabs(centres[s].y - ys), 0.0011);
    EXPECT_NEAR(ex, std::fabs(centres[s].x - xs), 0.0011);
    if (snowPass) continue;
    const evalhouse::Rigidity r = evalhouse::RigidityOf(walls[s], 0);
    EXPECT_NEAR(ys, r.y, 0.0005);
    EXPECT_NEAR(xs, r.x, 0.0005);
    EXPECT_NEAR(ey, std::fabs(evalhouse::CentreOfGravityY(s) - r.y), 0.0005);
    EXPECT_NEAR(ex, std::fabs(evalhouse::CentreOfGravityX - r.x), 0.0005);
  }
}

// The centre of gravity (4, Yg) of storey s on the printed plans and on the
// screen. The plans at 10.2 units per mm fit the extent, X axes 2..10 and
// Y axes 2..9 (8 m by 7 m), into their box: the plan and rigidity pages'
// 100 mm at c = 1020 / 8 = 127.5 units per m, u = 100 / 150 x 10.2 = 6.8;
// the plan page's 150 mm at c = 1530 / 8 = 191.25, u = 10.2. The origin
// axes X 2 and Y 9 stand at the left and the bottom of the extent, so a point
// (x, y) lies at (20 mm + 25u + x c, 20 mm + 155u - y c): (374 + 127.5 x,
// 1258 - 127.5 y) and (459 + 191.25 x, 1785 - 191.25 y). The mark's circle
// of radius 1.5u is centred on the truncated point, within 1.5 units.
// The screen at 100 units per m from 0 m: (trunc(100 (x + 2)), trunc(100 (9 - y))),
// the circle 7 units about it.
void ExpectMarks(int v) {
  const int32_t red = CentreMarkColours[CentreMarkGravity];
  for (int s = 0; s < 2; ++s) {
    const double x = evalhouse::CentreOfGravityX, y = evalhouse::CentreOfGravityY(s);
    struct Plan {
      ReportPlanKind kind;
      double c, left, bottom;
    };
    for (const Plan& plan :
         {Plan{PlanOnCentreOfGravityPage, 127.5, 374, 1258}, Plan{PlanOnRigidityPage, 127.5, 374, 1258},
          Plan{PlanOnPlanPage, 191.25, 459, 1785}}) {
      SCOPED_TRACE(testing::Message() << "plan kind " << plan.kind << ", storey " << s + 1);
      RecordingCanvas canvas;
      DrawReportPlan(canvas, plan.kind, s, PreviewPixelsPerMm, 1);
      int marks = 0;
      for (const auto& call : canvas.Calls()) {
        if (call.Kind != Op::Ellipse || call.Pen.Colour != red) continue;
        ++marks;
        EXPECT_NEAR((call.Args[0] + call.Args[2]) / 2.0, plan.left + x * plan.c, 1.5);
        EXPECT_NEAR((call.Args[1] + call.Args[3]) / 2.0, plan.bottom - y * plan.c, 1.5);
      }
      EXPECT_EQ(marks, 1);
    }
    PlanView view;
    view.Variant = v, view.Storey = s, view.UnitsPerMetre = 100;
    RecordingCanvas screen;
    DrawCentresOverlay(screen, view);
    const int32_t gx = static_cast<int32_t>(100 * (x + 2)), gy = static_cast<int32_t>(100 * (9 - y));
    int marks = 0;
    for (const auto& call : screen.Calls())
      if (call.Kind == Op::Ellipse && call.Pen.Colour == red) {
        ++marks;
        EXPECT_EQ(call.Args, (std::vector<int32_t>{gx - 7, gy - 7, gx + 7, gy + 7}))
            << "screen, storey " << s + 1;
      }
    EXPECT_EQ(marks, 1) << "screen, storey " << s + 1;
  }
  // Storey 1: 100 x 6 = 600, 100 x (9 - 4.01782) = 498.2; storey 2: (600, 450).
  EXPECT_EQ(static_cast<int32_t>(100 * (9 - evalhouse::CentreOfGravityY(0))), 498);
}

class LoadTakeOffCentresTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    testmodel::LayOutGrid(1.0);
    evalhouse::BuildTwoStoreyHouse();
    ProjectSettings.RequiredStrengthMethod = RequiredByLoadTakeOff;
    ProjectSettings.GravityCentreBySpec = GravityCentreBySpecs;
  }

  // One full paint; the storey analysis uses the seismic force of the same
  // paint.
  static void Paint() {
    UpdateUsedExtents();
    RecalculateForPaint();
  }

  // Qr from the weights of the roofs, the floor and the walls (30.992 and
  // 12.644 kN), and every score of every combination by hand.
  static void ExpectHandScores() {
    double qr0 = 0, qr1 = 0;
    evalhouse::BuildingLawRequiredStrengths(qr0, qr1);
    EXPECT_NEAR(RequiredStrength[CurrentState][0], qr0, 1e-9);
    EXPECT_NEAR(RequiredStrength[CurrentState][1], qr1, 1e-9);
    double score0[2][2];
    evalhouse::ExpectTwoStoreyScores(qr0, qr1, score0);
    EXPECT_NEAR(score0[0][0], 3.1184, 1e-4);
    EXPECT_NEAR(score0[0][1], 0.9110, 1e-4);
    EXPECT_NEAR(score0[1][0], 2.1803, 1e-4);
    EXPECT_NEAR(score0[1][1], 0.4621, 1e-4);
  }
};

TEST_F(LoadTakeOffCentresTest, PagesAndMarksShowTheCentreTheEccentricityUsedAndTheScoresStay) {
  Paint();
  ExpectHandScores();
  // The analysis keeps the centre of its load weights (storey 2: 3.787, 4.553),
  // which differs from the one the eccentricities were measured from.
  EXPECT_NEAR(CentreOfGravityX[CurrentState][1], LoadCentreX2, 1e-9);
  EXPECT_NEAR(CentreOfGravityY[CurrentState][1], LoadCentreY2, 1e-9);
  std::vector<PrintedCentre> centres;
  ExpectCentrePages(centres);
  ExpectRigidityPages(centres, false);
  ExpectMarks(CurrentState);
}

TEST_F(LoadTakeOffCentresTest, WithSnowThePagesAndMarksKeepTheCentreWithoutSnow) {
  ProjectSettings.SnowLoad = 0.26;  // 1 m
  ProjectSettings.SnowCase = SnowCaseWith;
  Paint();
  // The scores without snow are those of the house without snow.
  ExpectHandScores();
  EXPECT_NEAR(CentreOfGravityXSnow[CurrentState][1], SnowLoadCentreX2, 1e-9);
  EXPECT_NEAR(CentreOfGravityYSnow[CurrentState][1], SnowLoadCentreY2, 1e-9);
  // The snow eccentricities are measured from the centre without snow too.
  std::vector<PrintedCentre> centres;
  ExpectCentrePages(centres);
  ExpectRigidityPages(centres, true);
  ExpectMarks(CurrentState);
}

TEST_F(LoadTakeOffCentresTest, ARetrofitPlanShowsItsOwnCentreOfTheWeightedAreas) {
  CopyModelSlot(CurrentState, RetrofitPlan1, CopyModeCopy, 0b111);
  CurrentVariant = RetrofitPlan1;
  Paint();
  EXPECT_NEAR(CentreOfGravityX[RetrofitPlan1][1], LoadCentreX2, 1e-9);
  std::vector<PrintedCentre> centres;
  ExpectCentrePages(centres);
  ExpectRigidityPages(centres, false);
  ExpectMarks(RetrofitPlan1);
}

}  // namespace
