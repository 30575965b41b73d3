// One-way braces counted by loading direction: every storey and direction of
// the cover and of the results panel shows its lowest score over every load
// combination, and the building score is the lowest of those rows; the
// verification result sheet takes each storey and direction at that same
// combination. Houses of 6 m x 6 m run through the recalculation chain, their
// scores worked by hand from the brace tables and the required-strength table.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <utility>

#include "ReportTestHelpers.h"
#include "analysis/AnalysisResults.h"
#include "analysis/ArrangementReduction.h"
#include "analysis/RequiredStrength.h"
#include "evaluation/DeteriorationFactor.h"
#include "evaluation/Superstructure.h"
#include "model/ElementLists.h"
#include "model/SettingChoices.h"
#include "platform/Format.h"
#include "presentation/ResultsPanel.h"
#include "report/ReportCover.h"
#include "report/ReportFamilies.h"
#include "report/ReportPreview.h"
#include "report/VerificationResultSheet.h"
#include "tests/core/TestModelBuilder.h"

namespace {

constexpr int32_t Brace45x90 = 5;
constexpr int32_t BraceEndStandard = 3;  // 規定: the brace's own row, no nailed end
constexpr int32_t OneWay = 0;
constexpr int32_t ColumnThrough = 2, ColumnPost = 1;
constexpr int32_t HardwareNotified = 2;  // joint I at both ends of every wall
constexpr int32_t FrameSound = 2;
constexpr int32_t CodeFloorLight = 0, CodeRoofLight = 3;

int32_t U(double mm) { return MmToUnits(mm, PreviewPixelsPerMm); }

std::string TextAtMm(const RecordedPage& page, double x, double y) {
  const auto* text = TextAt(page, U(x), U(y));
  return text ? Utf8(text->Text) : "(none)";
}

// The house stands on X axes 2..8 and Y axes 2..8 of a one-metre grid; with
// the origin axes X 2 and Y 8, x = X - 2 and y = 8 - Y. Each side carries one
// wall of 2 m in its middle, a one-way 45x90 brace:
//   X walls on y = 0 and y = 6 from x = 2 to 4, drawn left to right: +X
//     presses the brace (3.7 kN/m), -X pulls it (2.6 kN/m), undirected 3.2;
//   Y walls on x = 0 and x = 6 from Y axis 4 to 6, drawn down the axes (the
//     axis positions grow): +Y presses, -Y pulls.
// Columns with notified hardware (joint I) and foundation I: the reduction
// is 1.0 at every strength. The two walls of a direction are alike in every
// loading case and stand symmetric about the centre of gravity (3, 3) of the
// 6 x 6 areas: eccentricity 0, E = 1.0 in every combination.
class BraceDirectionTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    testmodel::LayOutGrid(1.0);
    ProjectSettings.DiagnosisMethod = DiagnosisGeneral;
    ProjectSettings.RequiredStrengthMethod = RequiredByStrengthTable;
    ProjectSettings.WeightClass[0] = 0;  // light
    ProjectSettings.RegionFactorZ = 1.0;
    ProjectSettings.UniformFoundation = SettingOn;
    ProjectSettings.FoundationClass = FoundationClassI;
    ProjectSettings.DistinguishBraceDirection = SettingOn;
    CalcDeteriorationFactor();  // every item present and sound: D = 1.0
  }

  static void Storey(int32_t s) {
    for (auto [x1, y1, x2, y2] :
         {std::array{4, 8, 6, 8}, std::array{4, 2, 6, 2}, std::array{2, 4, 2, 6}, std::array{8, 4, 8, 6}}) {
      WallRecord& w = testmodel::AddWall(0, s, x1, y1, x2, y2);
      w.BraceKind = Brace45x90, w.BraceEndJoint = BraceEndStandard, w.BraceArrangement = OneWay;
      w.Deterioration = FrameSound;
    }
    for (auto [x, y] : {std::pair{2, 2}, std::pair{8, 2}, std::pair{2, 8}, std::pair{8, 8}})
      testmodel::AddColumn(0, s, x, y, ColumnThrough).Hardware = HardwareNotified;
    for (auto [x, y] : {std::pair{4, 8}, std::pair{6, 8}, std::pair{4, 2}, std::pair{6, 2}, std::pair{2, 4},
                        std::pair{2, 6}, std::pair{8, 4}, std::pair{8, 6}}) {
      ColumnRecord& c = testmodel::AddColumn(0, s, x, y, ColumnPost);
      c.Hardware = HardwareNotified, c.Deterioration = FrameSound;
    }
  }

  // One full paint's recalculation.
  static void Paint() {
    UpdateUsedExtents();
    RecalculateForPaint();
  }

  // The two-storey house: both storeys' walls, a light floor under a light
  // roof, painted.
  static void TwoStoreys() {
    Storey(0);
    Storey(1);
    testmodel::AddRect(0, 0, 2, 2, 8, 8, CodeFloorLight);
    testmodel::AddRect(0, 1, 2, 2, 8, 8, CodeRoofLight);
    Paint();
    ExpectPlainReductions(1);
  }

  // The preconditions of the hand values: joint I on every wall, no
  // deterioration, no other elements, E = 1.0.
  static void ExpectPlainReductions(int32_t top) {
    EXPECT_EQ(DeteriorationFactor, 1.0);
    for (int s = 0; s <= top; ++s) {
      for (int w = 0; w < WallCount[0][s]; ++w)
        EXPECT_EQ(WallResults[0][s][w].Blocks[0].JointSpec, 0) << "storey " << s << " wall " << w;
      EXPECT_EQ(OtherElementRatioX[0][s], 0.0);
      EXPECT_EQ(OtherElementRatioY[0][s], 0.0);
      for (int c = 0; c < LoadCombinationCount; ++c) {
        EXPECT_EQ(ReductionFactorEX[0][s][c], 1.0) << "storey " << s << " combination " << c;
        EXPECT_EQ(ReductionFactorEY[0][s][c], 1.0) << "storey " << s << " combination " << c;
      }
    }
  }

  static RecordedPage Cover() {
    RecordingPageSink preview;
    DrawCoverPage(preview, PreviewPixelsPerMm, 1);
    return preview.Pages.front();
  }
};

// Wall strength of a direction in each storey loading case 0..4, kN: two
// walls of 2 m. X takes wall cases 0, +X, -X, +X, -X; Y 0, +Y, +Y, -Y, -Y.
constexpr double StrengthX[5] = {4 * 3.2, 4 * 3.7, 4 * 2.6, 4 * 3.7, 4 * 2.6};  // 12.8 14.8 10.4 14.8 10.4
constexpr double StrengthY[5] = {4 * 3.2, 4 * 3.7, 4 * 3.7, 4 * 2.6, 4 * 2.6};  // 12.8 14.8 14.8 10.4 10.4

// One cover row: a storey band's X or Y row without snow (1.25 mm below the band's top).
struct CoverRow {
  int storey, direction;
  const char* strength;  // P at x 46
  const char* pd;        // at x 121
  const char* qr;        // at x 138
  const char* score;     // at x 156
  const char* verdict;   // at x 167
  int governing;         // the row's combination
  const char* panel;     // the panel's caption of the storey and direction
};

void ExpectCoverRows(const RecordedPage& page, std::initializer_list<CoverRow> rows) {
  for (const CoverRow& r : rows) {
    SCOPED_TRACE(testing::Message() << "storey " << r.storey + 1 << (r.direction ? " Y" : " X"));
    const double y = 225 + 8.5 * (2 * (2 - r.storey) + r.direction) + 1.25;
    EXPECT_EQ(TextAtMm(page, 46, y), r.strength);
    EXPECT_EQ(TextAtMm(page, 77, y), "   1.000");          // E
    EXPECT_EQ(TextAtMm(page, 102, y + 1.25), "   1.000");  // D
    EXPECT_EQ(TextAtMm(page, 121, y), r.pd);
    EXPECT_EQ(TextAtMm(page, 138, y), r.qr);
    EXPECT_EQ(TextAtMm(page, 156, y), r.score);
    EXPECT_EQ(TextAtMm(page, 167, y), r.verdict);
    const GoverningCombinationSet& g = GoverningCombinations;
    EXPECT_EQ((r.direction ? g.Y : g.X)[0][r.storey], r.governing);
    const ResultsPanelState& p = ResultsPanel;
    const PanelLabel* labels[3][2] = {{&p.L1hyox, &p.L1hyoy}, {&p.L2hyox, &p.L2hyoy}, {&p.L3hyox, &p.L3hyoy}};
    EXPECT_EQ(labels[r.storey][r.direction]->Caption, r.panel);
  }
}

TEST_F(BraceDirectionTest, OneStoreyHouseShowsEachDirectionsLowestAndItsBuildingScore) {
  ProjectSettings.TopStorey[0] = 0;
  Storey(0);
  testmodel::AddRect(0, 0, 2, 2, 8, 8, CodeRoofLight);
  Paint();
  ExpectPlainReductions(0);

  // Qr: one light storey, 0.28 kN/m² x Z 1.0 x 36 m² = 10.08 kN.
  const double qr = 0.28 * 36;
  EXPECT_NEAR(RequiredStrength[0][0], qr, 1e-12);
  // Scores by storey case: X 12.8, 14.8, 10.4, 14.8, 10.4 / 10.08 =
  // 1.2698, 1.4683, 1.0317, 1.4683, 1.0317; Y 1.2698, 1.4683, 1.4683, 1.0317, 1.0317.
  // Combinations 1-4 take case 1, 5-8 case 2, 9-12 case 3, 13-16 case 4.
  for (int k = 0; k < 5; ++k) {
    EXPECT_NEAR(WallStrengthX[0][0][k], StrengthX[k], 1e-12) << k;
    EXPECT_NEAR(WallStrengthY[0][0][k], StrengthY[k], 1e-12) << k;
  }
  EXPECT_NEAR(Scores.ScoreX[0][0][5], 10.4 / qr, 1e-12);
  EXPECT_NEAR(Scores.ScoreY[0][0][9], 10.4 / qr, 1e-12);

  // X: the lowest, -X pulling the braces, first in combination 5; Y: -Y
  // first in 9. Only combinations 1-4 (case 1, both braces pressed) would
  // leave combination 0's 1.2698 on the rows. 10.4 / 10.08 = 1.031746: the
  // row prints 1.031, the panel 1.03; verdict class 1 (at least 1.0).
  const RecordedPage page = Cover();
  ExpectCoverRows(page,
                  {
                      {0, 0, "  10.400", "  10.400", "  10.080", "1.031", "一応倒壊しない", 5, "  1.03"},
                      {0, 1, "  10.400", "  10.400", "  10.080", "1.031", "一応倒壊しない", 9, "  1.03"},
                  });
  // Building score: the lowest storey score, 1.0317, first in combination 5;
  // cut to two decimals 1.03, the smallest row cut likewise.
  EXPECT_EQ(GoverningCombinations.Building[0], 5);
  EXPECT_NEAR(Scores.BuildingScore[0][5], 10.4 / qr, 1e-12);
  EXPECT_EQ(TextAtMm(page, 154.25, 284.25), " 1.03");
  EXPECT_EQ(TextAtMm(page, 167, 284.5), "一応倒壊しない");
}

TEST_F(BraceDirectionTest, TwoStoreyHouseShowsEachStoreysLowestAndItsBuildingScore) {
  ProjectSettings.TopStorey[0] = 1;
  TwoStoreys();

  // Qr by the table, light: A1 = A2 = 36 m², Rf1 = 1, K1 = 0.4 + 0.6 = 1.0,
  // K2 = 1.3 + 0.07 / 1 = 1.37; a short side of 6 m takes no plan-shape
  // increase. Storey 1: 0.72 x 1.0 x 36 = 25.92 kN; storey 2: 0.28 x 1.37 x 36
  // = 13.8096 kN.
  const double qr1 = 0.72 * 1.0 * 36, qr2 = 0.28 * 1.37 * 36;
  EXPECT_NEAR(RequiredStrength[0][0], qr1, 1e-12);
  EXPECT_NEAR(RequiredStrength[0][1], qr2, 1e-12);
  for (int s = 0; s < 2; ++s)
    for (int k = 0; k < 5; ++k) {
      EXPECT_NEAR(WallStrengthX[0][s][k], StrengthX[k], 1e-12) << s << k;
      EXPECT_NEAR(WallStrengthY[0][s][k], StrengthY[k], 1e-12) << s << k;
    }

  // Every storey takes the wall strength of the first storey's loading case
  // of the combination: case 1 in 1-4, 2 in 5-8, 3 in 9-12, 4 in 13-16.
  // Storey 1: 12.8, 14.8, 10.4 / 25.92 = 0.4938, 0.5710, 0.4012; storey 2:
  // / 13.8096 = 0.9269, 1.0717, 0.7531. Every row is lowest where its braces
  // pull: X first in combination 5, Y first in 9. Combinations 1-8 alone
  // would show storey 1 Y at 0.4938 (never -Y), and 1-4 storey 2 at 0.9269.
  // 10.4 / 25.92 = 0.401235 prints 0.401 (class 3), 10.4 / 13.8096 = 0.753099
  // prints 0.753 (class 2).
  const RecordedPage page = Cover();
  ExpectCoverRows(
      page, {
                {0, 0, "  10.400", "  10.400", "  25.920", "0.401", "倒壊する可能性が高い", 5, "  0.40"},
                {0, 1, "  10.400", "  10.400", "  25.920", "0.401", "倒壊する可能性が高い", 9, "  0.40"},
                {1, 0, "  10.400", "  10.400", "  13.810", "0.753", "倒壊する可能性がある", 5, "  0.75"},
                {1, 1, "  10.400", "  10.400", "  13.810", "0.753", "倒壊する可能性がある", 9, "  0.75"},
            });
  // Building score: storey 1's 0.4012, first in combination 5; cut 0.40, as
  // the smallest row.
  EXPECT_EQ(GoverningCombinations.Building[0], 5);
  EXPECT_NEAR(Scores.BuildingScore[0][5], 10.4 / qr1, 1e-12);
  EXPECT_EQ(TextAtMm(page, 154.25, 284.25), " 0.40");
  EXPECT_EQ(TextAtMm(page, 167, 284.5), "倒壊する可能性が高い");
}

// The verification result sheet of the two-storey house: each storey and
// direction at the combination of its cover row, not at the building's (5,
// where the Y braces are pressed: +Y, 14.8 kN). Its left column is S = P x E
// / Qr of that row, cut to two decimals, without the deterioration factor;
// the right column S x d. The walls, joints and E are those of the cover test
// above: P = 10.4 kN in every governing row, E = 1.0.
TEST_F(BraceDirectionTest, VerificationSheetTakesEachRowAtItsOwnGoverningCombination) {
  struct Case {
    const char* name;
    int32_t method, fixedDeterioration;
    double snowLoad;
    const char* d;                   // at (95, 98)
    const char* qr[2];               // the cover row's Qr of storeys 1 and 2
    const char *left[2], *right[2];  // storeys 1 and 2, the same in X and Y
  };
  const Case cases[] = {
      // General method, sound house: d = 1, both columns the cover's scores cut:
      // storey 1: 10.4 / 25.92 = 0.4012 -> 0.40; storey 2: 10.4 / 13.8096 =
      // 0.7531 -> 0.75. At the building's combination 5 the Y rows would be
      // 14.8 / 25.92 = 0.571 and 14.8 / 13.8096 = 1.072.
      {"general",
       DiagnosisGeneral,
       VerificationDeteriorationComputed,
       0,
       "   1.00",
       {"  25.920", "  13.810"},
       {"   0.40", "   0.75"},
       {"   0.40", "   0.75"}},
      // Verification method, d fixed at 0.70, snow of 1 m (0.26 kN/m²) with the
      // snow case chosen: the snow rows. Qr1 = (0.72 + 0.26) x 36 = 35.28,
      // Qr2 = (0.28 x 1.37 + 0.26) x 36 = 23.1696. S1 = 10.4 / 35.28 = 0.29478
      // -> 0.29, x 0.7 = 0.20635 -> 0.20; S2 = 10.4 / 23.1696 = 0.44886 -> 0.44,
      // x 0.7 = 0.31420 -> 0.31. At combination 5 the Y rows would be
      // 14.8 / 35.28 = 0.419 and 14.8 / 23.1696 = 0.639.
      {"verification, snow",
       DiagnosisVerification,
       VerificationDeterioration70,
       0.26,
       "   0.70",
       {"  35.280", "  23.170"},
       {"   0.29", "   0.44"},
       {"   0.20", "   0.31"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    ProjectSettings.TopStorey[0] = 1;
    ProjectSettings.DiagnosisMethod = c.method;
    ProjectSettings.VerificationDeterioration = c.fixedDeterioration;
    ProjectSettings.SnowLoad = c.snowLoad;
    ProjectSettings.SnowCase = c.snowLoad != 0 ? SnowCaseWith : SnowCaseWithout;
    TwoStoreys();

    const bool snow = c.snowLoad != 0;
    const GoverningCombinationSet& g = snow ? SnowGoverningCombinations : GoverningCombinations;
    EXPECT_EQ(g.Building[0], 5);
    for (int s = 0; s < 2; ++s) {
      EXPECT_EQ(g.X[0][s], 5) << s;  // -X pulls the braces
      EXPECT_EQ(g.Y[0][s], 9) << s;  // -Y
      EXPECT_EQ(ReductionFactorEXSnow[0][s][5], 1.0) << s;
      EXPECT_EQ(ReductionFactorEYSnow[0][s][9], 1.0) << s;
    }

    // The cover rows the sheet stands for: P and Qr of the row (the snow row,
    // 5 mm below the band's top, with snow).
    RecordingPageSink coverSink;
    DrawCoverPage(coverSink, PreviewPixelsPerMm, 1);
    const RecordedPage& cover = coverSink.Pages.front();
    for (int s = 0; s < 2; ++s)
      for (int d = 0; d < 2; ++d) {
        const double y = 225 + 8.5 * (2 * (2 - s) + d) + (snow ? 5 : 1.25);
        EXPECT_EQ(TextAtMm(cover, 46, y), "  10.400") << s << d;
        EXPECT_EQ(TextAtMm(cover, 138, y), c.qr[s]) << s << d;
      }

    RecordingPageSink preview;
    DrawVerificationResultSheet(preview, PreviewPixelsPerMm, 1);
    const RecordedPage& sheet = preview.Pages.front();
    EXPECT_EQ(TextAtMm(sheet, 95, 98), c.d);
    // Rows: y 88 storey 2 X, 95 storey 2 Y, 102 storey 1 X, 109 storey 1 Y.
    for (auto [y, s] : {std::pair{88.0, 1}, std::pair{95.0, 1}, std::pair{102.0, 0}, std::pair{109.0, 0}}) {
      EXPECT_EQ(TextAtMm(sheet, 57, y), c.left[s]) << y;
      EXPECT_EQ(TextAtMm(sheet, 166, y), c.right[s]) << y;
    }
  }
}

}  // namespace
