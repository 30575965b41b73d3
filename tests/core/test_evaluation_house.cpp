// Superstructure scores of whole houses: a one-storey house under the general
// method (with the deterioration factor, without and with snow) and a
// two-storey house under precise method 1 (required strength by the table and
// by the building-law seismic force), each built through the model's lists
// and run through the paint's recalculation chain. Every expected value is
// worked by hand beside it, from the wall elements through the reduced
// strengths and storey strengths to Pd, Qr and the score. Last, one paint
// gives the final results: a second and a third change none.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "ModelFixture.h"
#include "ResultSnapshot.h"
#include "TwoStoreyEvaluationHouse.h"
#include "analysis/AnalysisResults.h"
#include "analysis/RequiredStrength.h"
#include "chain/RecalculationChain.h"
#include "evaluation/DeteriorationFactor.h"
#include "evaluation/Superstructure.h"
#include "model/ElementLists.h"
#include "model/Grid.h"
#include "model/ModelExtents.h"
#include "model/ProjectSettings.h"
#include "model/ViewState.h"

namespace {

using namespace evalhouse;

class HouseEvaluationTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    testmodel::LayOutGrid(1.0);  // axis i at i metres, every axis a main axis
    CurrentVariant = CurrentState;
  }

  // What a full paint computes.
  static void Paint() {
    UpdateUsedExtents();
    RunRecalculationChain();
  }

  // One storey, 8 m (X axes 2..10) by 6 m (Y axes 2..8) under one light roof.
  // The origin axes are X 2 and Y 8, so x = X - 2 and y = 8 - Y.
  //
  //   y=6  T1 G1+G1 4 m ------------- T2 G1+G1 4 m
  //        |                                      |
  //        L1 crossed 45x90, 3 m                  R1 G1 one face, 3 m
  //        |                                      |
  //        L2 mud wall T3, 3 m                    R2 door, 3 m
  //        |                                      |
  //   y=0  B1 P1 2 m - B2 window 2 m - B3 window 2 m - B4 one-way 45x90 2 m
  //        x=0                                    x=8
  //
  // VP hardware (joint II) on every column, foundation II for the whole house.
  static void BuildOneStoreyHouse() {
    ProjectSettings.TopStorey[CurrentState] = 0;
    ProjectSettings.StoreyHeight[CurrentState][0] = 2.8;
    ProjectSettings.DiagnosisMethod = 2;  // general method
    ProjectSettings.RequiredStrengthMethod = 2;
    ProjectSettings.WeightClass[CurrentState] = 0;
    ProjectSettings.RegionFactorZ = 1.0;
    ProjectSettings.UniformFoundation = 1;
    ProjectSettings.FoundationClass = 1;
    ProjectSettings.DistinguishBraceDirection = 1;

    for (auto [x, y] :
         Points{{2, 8}, {4, 8}, {6, 8}, {8, 8}, {10, 8}, {2, 2}, {6, 2}, {10, 2}, {2, 5}, {10, 5}})
      Column(0, x, y, 1, 1);

    Wall(0, 2, 8, 4, 8).PanelLeft = PanelP1;   // B1
    Wall(0, 4, 8, 6, 8).OpeningKind = Window;  // B2
    Wall(0, 6, 8, 8, 8).OpeningKind = Window;  // B3
    WallRecord& b4 = Wall(0, 10, 8, 8, 8);     // B4, drawn from right to left
    b4.BraceKind = Brace90x45, b4.BraceEndJoint = JointStandard, b4.BraceArrangement = OneWay;
    WallRecord& t1 = Wall(0, 2, 2, 6, 2);
    t1.PanelLeft = t1.PanelRight = PanelG1;
    WallRecord& t2 = Wall(0, 6, 2, 10, 2);
    t2.PanelLeft = t2.PanelRight = PanelG1;
    WallRecord& l1 = Wall(0, 2, 2, 2, 5);
    l1.BraceKind = Brace90x45, l1.BraceEndJoint = JointStandard, l1.BraceArrangement = Crossed;
    Wall(0, 2, 5, 2, 8).MudWallKind = MudWallT3;  // L2
    Wall(0, 10, 2, 10, 5).PanelLeft = PanelG1;    // R1
    Wall(0, 10, 5, 10, 8).OpeningKind = Door;     // R2

    Area(0, 2, 2, 10, 8, CodeRoofLight);
    FloorSpec(0, 2, 2, 10, 8, 13);  // 屋根5寸勾配合板厚9mm, floor factor 0.7

    // Deterioration survey: only the outer wall shows deterioration.
    ProjectSettings.DeteriorationAnswer[3] = 1;
    CalcDeteriorationFactor();
  }
};

// The joint and foundation reduction factors of the one-storey house's walls,
// by corrected strength P (kN/m).
struct OneStoreyReductions {
  double p5_2;  // P1 5.2, G1 + G1 5.2
  double p3_2;  // one-way 45x90, undirected 3.2
  double p3_7;  // one-way 45x90 in compression 3.7
  double p2_6;  // one-way 45x90 in tension 2.6, G1 2.6
  double p6_4;  // crossed 45x90, 3.2 x 2
  double p3_5;  // mud wall T3 3.5
  // Window 0.6 and door 0.3 kN/m by the opening table: below 1 kN/m, factor 1.
};

// One family of results (without or with snow) of the one-storey house.
struct OneStoreyFamily {
  const StoreyCaseArray& wallStrengthX;
  const StoreyCaseArray& wallStrengthY;
  const StoreyCaseArray& eccentricityRatioX;
  const StoreyCaseArray& eccentricityRatioY;
  const StoreyComboArray& feX;
  const StoreyComboArray& feY;
  const ScoreSet& scores;
};

// Checks storey strengths, eccentricity ratios, Fe, Pd, scores and building
// scores of every combination against the hand values; gives the scores of
// storey cases 0..4.
void ExpectOneStoreyScores(const OneStoreyReductions& r, double qr, double d, const OneStoreyFamily& f,
                           double (&scoreX)[5], double (&scoreY)[5]) {
  const int v = CurrentState;
  // Wall strengths, kN (counted length x base strength x reduction):
  const double b1 = 2 * 5.2 * r.p5_2;
  // B2 and B3 make a 4 m window run between B1 and B4: over 3 m, so each
  // counts 2 x 3 / 4 = 1.5 m.
  const double b2 = 1.5 * 0.6, b3 = 1.5 * 0.6;
  // B4 is drawn from axis 10 to axis 8, so +X loads its one-way brace in
  // tension (2.6 kN/m) and -X in compression (3.7 kN/m).
  const double b4Undirected = 2 * 3.2 * r.p3_2;
  const double b4Tension = 2 * 2.6 * r.p2_6;
  const double b4Compression = 2 * 3.7 * r.p3_7;
  const double top = 4 * 5.2 * r.p5_2 + 4 * 5.2 * r.p5_2;   // T1 + T2 at y = 6
  const double left = 3 * 6.4 * r.p6_4 + 3 * 3.5 * r.p3_5;  // L1 + L2 at x = 0
  const double right = 3 * 2.6 * r.p2_6 + 3 * 0.3;          // R1 + R2 (door run of 3 m) at x = 8

  const double bottom0 = b1 + b2 + b3 + b4Undirected;   // storey case 0
  const double bottomT = b1 + b2 + b3 + b4Tension;      // wall case +X
  const double bottomC = b1 + b2 + b3 + b4Compression;  // wall case -X
  // Storey cases 0..4 take X from wall cases 0, +X, -X, +X, -X.
  const double strengthX[5] = {bottom0 + top, bottomT + top, bottomC + top, bottomT + top, bottomC + top};
  const double strengthY = left + right;  // no one-way brace in Y
  for (int k = 0; k < 5; ++k) {
    EXPECT_NEAR(f.wallStrengthX[v][0][k], strengthX[k], kTolerance) << "storey case " << k;
    EXPECT_NEAR(f.wallStrengthY[v][0][k], strengthY, kTolerance) << "storey case " << k;
  }

  // Eccentricity. Centre of gravity: the roof's centre (4, 3). Centre of
  // rigidity: x = 8 right / (left + right), y = 6 top / (bottom + top). The
  // torsional stiffness takes each wall's own block k; for B4 (a wall along X
  // drawn right to left) blocks 3 (+Y) and 4 (-Y) hold compression and
  // tension, while storey cases 3 and 4 sum X from +X (tension) and -X
  // (compression).
  const double bottomInBlock[5] = {bottom0, bottomT, bottomC, bottomC, bottomT};
  const double rigidityX = 8 * right / strengthY;
  double feX[5], feY[5];
  for (int k = 0; k < 5; ++k) {
    const double rigidityY = 6 * top / strengthX[k];
    const double kr = left * rigidityX * rigidityX + right * (8 - rigidityX) * (8 - rigidityX) +
                      bottomInBlock[k] * rigidityY * rigidityY + top * (6 - rigidityY) * (6 - rigidityY);
    const double reX = std::fabs(3 - rigidityY) / std::sqrt(kr / strengthX[k]);
    const double reY = std::fabs(4 - rigidityX) / std::sqrt(kr / strengthY);
    // Floor factor 0.7: the middle column of the Fe table.
    ASSERT_TRUE(reX >= 0.15 && reX < 0.3) << reX;
    ASSERT_TRUE(reY >= 0.3 && reY < 0.45) << reY;
    feX[k] = FeBelow03(reX);
    feY[k] = FeBelow045MiddleFloor(reY);
    EXPECT_NEAR(f.eccentricityRatioX[v][0][k], reX, kTolerance) << "storey case " << k;
    EXPECT_NEAR(f.eccentricityRatioY[v][0][k], reY, kTolerance) << "storey case " << k;
    scoreX[k] = strengthX[k] * feX[k] * d / qr;
    scoreY[k] = strengthY * feY[k] * d / qr;
  }

  // Pd = wall strength of the combination's first-storey case x Fe x D (no
  // other elements, no Fsr in the general method); score = Pd / Qr.
  for (int c = 0; c < 17; ++c) {
    const int g = kFirstStoreyCase[c];
    EXPECT_NEAR(f.feX[v][0][c], feX[g], kTolerance) << "combination " << c;
    EXPECT_NEAR(f.feY[v][0][c], feY[g], kTolerance) << "combination " << c;
    EXPECT_NEAR(f.scores.PdX[v][0][c], strengthX[g] * feX[g] * d, kTolerance) << "combination " << c;
    EXPECT_NEAR(f.scores.PdY[v][0][c], strengthY * feY[g] * d, kTolerance) << "combination " << c;
    EXPECT_NEAR(f.scores.ScoreX[v][0][c], scoreX[g], kTolerance) << "combination " << c;
    EXPECT_NEAR(f.scores.ScoreY[v][0][c], scoreY[g], kTolerance) << "combination " << c;
    EXPECT_NEAR(f.scores.BuildingScore[v][c], std::fmin(scoreX[g], scoreY[g]), kTolerance)
        << "combination " << c;
  }
}

// Reduction, single storey, joint II, foundation II, no snow: 0.85 / 0.75 /
// 0.70 / 0.70 at 2 / 3 / 5 / 7 kN/m, straight between. The general method
// takes no wall deterioration (1.0), and no stiffness of its own: a wall's
// stiffness is its strength.
const OneStoreyReductions kOneStoreyReductions{
    0.70,
    0.75 + (3.2 - 3.0) * (0.70 - 0.75) / 2,  // 0.745
    0.75 + (3.7 - 3.0) * (0.70 - 0.75) / 2,  // 0.7325
    0.85 + (2.6 - 2.0) * (0.75 - 0.85),      // 0.79
    0.70,
    0.75 + (3.5 - 3.0) * (0.70 - 0.75) / 2,  // 0.7375
};

const OneStoreyFamily kPlainFamily{
    WallStrengthX,     WallStrengthY, EccentricityRatioX, EccentricityRatioY, ReductionFactorEX,
    ReductionFactorEY, Scores};
const OneStoreyFamily kSnowFamily{WallStrengthXSnow,
                                  WallStrengthYSnow,
                                  EccentricityRatioXSnow,
                                  EccentricityRatioYSnow,
                                  ReductionFactorEXSnow,
                                  ReductionFactorEYSnow,
                                  SnowScores};

TEST_F(HouseEvaluationTest, OneStoreyHouseUnderTheGeneralMethodGetsItsScoresFromWallsFeAndDeterioration) {
  BuildOneStoreyHouse();
  Paint();
  const int v = CurrentState;

  // Qr, required-strength table: one light storey 0.28 kN/m² x Z 1.0 x roof 8 x 6 m
  // (no plan-shape factor for the top storey under this method).
  const double qr = 0.28 * 1.0 * 48.0;  // 13.44 kN
  EXPECT_NEAR(RequiredStrength[v][0], qr, kTolerance);

  // D: existence 2+2+2+4+2+2+2+1+2 = 19 points (no exposed frame, no balcony),
  // the outer wall's 4 points deteriorated.
  const double d = 1.0 - 4.0 / 19.0;
  EXPECT_NEAR(DeteriorationFactor, d, kTolerance);

  double scoreX[5], scoreY[5];
  ExpectOneStoreyScores(kOneStoreyReductions, qr, d, kPlainFamily, scoreX, scoreY);
  // Case 0: X 42.968 x 0.7170 x 0.7895 / 13.44 = 1.8098, Y 28.246 x 0.5083 x 0.7895 / 13.44 = 0.8434.
  EXPECT_NEAR(scoreX[0], 1.8098, 1e-4);
  EXPECT_NEAR(scoreY[0], 0.8434, 1e-4);

  // Shown scores: with brace directions distinguished every combination is
  // scanned; in a one-storey house combinations 1..4, 5..8, 9..12 and 13..16
  // take storey cases 1 to 4. X: 1.80 (case 0), 1.71 (+X puts B4 in
  // tension), 1.90, 1.73 (+X again, another Fe), 1.88: the lowest first at
  // combination 1. Y: 0.84, 0.83, 0.84, 0.85, 0.83: 0.83 first at
  // combination 1; combination 13 only equals it.
  EXPECT_EQ(Cut(scoreX[0]), 1.80);
  EXPECT_EQ(Cut(scoreX[1]), 1.71);
  EXPECT_EQ(Cut(scoreX[3]), 1.73);
  EXPECT_EQ(Cut(scoreY[0]), 0.84);
  EXPECT_EQ(Cut(scoreY[1]), 0.83);
  EXPECT_EQ(Cut(scoreY[4]), 0.83);
  EXPECT_EQ(ShownScores.X[v][0], Cut(scoreX[1]));
  EXPECT_EQ(ShownScores.Y[v][0], Cut(scoreY[1]));
  EXPECT_EQ(GoverningCombinations.X[v][0], 1);
  EXPECT_EQ(GoverningCombinations.Y[v][0], 1);
  // Building scores: 0.8434 (case 0), 0.8368 (+X/+Y, Y), 0.8497 (-X/+Y), 0.8500
  // (+X/-Y), 0.8372 (-X/-Y): lowest in storey case 1, first reached at combination 1.
  for (int k = 0; k < 5; ++k) EXPECT_GE(std::fmin(scoreX[k], scoreY[k]), scoreY[1]) << "storey case " << k;
  EXPECT_EQ(GoverningCombinations.Building[v], 1);
}

TEST_F(HouseEvaluationTest, OneStoreyHouseWithSnowGetsItsSnowScoresBesideTheOthers) {
  BuildOneStoreyHouse();
  ProjectSettings.SnowLoad = 0.26 * 1.5;  // snow 1.5 m
  Paint();
  const int v = CurrentState;
  const double d = 1.0 - 4.0 / 19.0;

  // Without snow nothing changes.
  double scoreX[5], scoreY[5];
  ExpectOneStoreyScores(kOneStoreyReductions, 0.28 * 48.0, d, kPlainFamily, scoreX, scoreY);
  EXPECT_EQ(ShownScores.X[v][0], 1.71);
  EXPECT_EQ(ShownScores.Y[v][0], 0.83);

  // Snow Qr: (0.28 + snow load 0.39 kN/m²) x 48 m².
  const double qrSnow = (0.28 + 0.39) * 48.0;  // 32.16 kN
  EXPECT_NEAR(RequiredStrengthSnow[v][0], qrSnow, kTolerance);

  // Snow depth (0.39 - 0.26) / 0.26 + 1 = 1.5 m: halfway between the tables
  // for 1 m and 2 m, single storey, joint II, foundation II:
  //   1 m: 1 / 0.8 / 0.7 / 0.7, 2 m: 1 / 0.9 / 0.8 / 0.75 at 2 / 3 / 5 / 7 kN/m.
  const auto halfway = [](double at1m, double at2m) { return at1m + 0.5 * (at2m - at1m); };
  const OneStoreyReductions snow{
      halfway(0.7, 0.8 + 0.2 * (0.75 - 0.8) / 2),                         // 5.2: 0.7475
      halfway(0.8 + 0.2 * (0.7 - 0.8) / 2, 0.9 + 0.2 * (0.8 - 0.9) / 2),  // 3.2: 0.84
      halfway(0.8 + 0.7 * (0.7 - 0.8) / 2, 0.9 + 0.7 * (0.8 - 0.9) / 2),  // 3.7: 0.815
      halfway(1.0 + 0.6 * (0.8 - 1.0), 1.0 + 0.6 * (0.9 - 1.0)),          // 2.6: 0.91
      halfway(0.7, 0.8 + 1.4 * (0.75 - 0.8) / 2),                         // 6.4: 0.7325
      halfway(0.8 + 0.5 * (0.7 - 0.8) / 2, 0.9 + 0.5 * (0.8 - 0.9) / 2),  // 3.5: 0.825
  };
  // The snow eccentricities are measured from the same centre of gravity.
  double snowX[5], snowY[5];
  ExpectOneStoreyScores(snow, qrSnow, d, kSnowFamily, snowX, snowY);
  // Case 0: X 46.046 x Fe / 32.16 = 0.8235, Y 30.7245 x Fe / 32.16 = 0.4003.
  EXPECT_NEAR(snowX[0], 0.8235, 1e-4);
  EXPECT_NEAR(snowY[0], 0.4003, 1e-4);
  EXPECT_EQ(Cut(snowX[1]), 0.78);
  EXPECT_EQ(Cut(snowY[1]), 0.39);
  EXPECT_EQ(SnowShownScores.X[v][0], Cut(snowX[1]));
  EXPECT_EQ(SnowShownScores.Y[v][0], Cut(snowY[1]));
  EXPECT_EQ(SnowGoverningCombinations.X[v][0], 1);
  EXPECT_EQ(SnowGoverningCombinations.Y[v][0], 1);
  EXPECT_EQ(SnowGoverningCombinations.Building[v], 1);
}

TEST_F(HouseEvaluationTest, TwoStoreyHouseUnderPreciseMethod1WithTheRequiredStrengthTable) {
  BuildTwoStoreyHouse();
  Paint();
  const int v = CurrentState;

  // Qr by the required-strength table, light building:
  // A1 = 40 (floor) + 16 (lean-to roof) = 56 m², A2 = 40 m²; Rf1 = 40 / 56.
  // K1 = 0.4 + 0.6 Rf1, K2 = 1.3 + 0.07 / Rf1. Storey 2's short side 5 m < 6 m
  // gives the plan-shape factor 1.15, which the method hands down to storey 1.
  const double rf1 = 40.0 / 56.0;
  const double k1 = 0.4 + 0.6 * rf1, k2 = 1.3 + 0.07 / rf1;
  const double qr0 = 0.72 * k1 * 1.0 * 1.15 * 56.0;  // 38.4192 kN
  const double qr1 = 0.28 * k2 * 1.0 * 1.0 * 40.0;   // 15.6576 kN
  EXPECT_NEAR(RequiredStrength[v][0], qr0, kTolerance);
  EXPECT_NEAR(RequiredStrength[v][1], qr1, kTolerance);

  double score0[2][2];
  ExpectTwoStoreyScores(qr0, qr1, score0);
  // Combination 0: storey 1 X 96.644 / 38.419 = 2.5155, Y 44.69 x 0.6318 / 38.419 = 0.7349;
  // storey 2 X 30.84 x 0.8939 / 15.658 = 1.7607, Y 7.328 x Fsr 0.7978 / 15.658 = 0.3734.
  EXPECT_NEAR(score0[0][0], 2.5155, 1e-4);
  EXPECT_NEAR(score0[0][1], 0.7349, 1e-4);
  EXPECT_NEAR(score0[1][0], 1.7607, 1e-4);
  EXPECT_NEAR(score0[1][1], 0.3734, 1e-4);
  EXPECT_NEAR(StiffnessRatioFactorY[v][1][0], 0.7978, 1e-4);
  EXPECT_NEAR(Scores.BuildingScore[v][0], 0.3734, 1e-4);
}

TEST_F(HouseEvaluationTest, TwoStoreyHouseUnderPreciseMethod1WithTheBuildingLawSeismicForce) {
  BuildTwoStoreyHouse();
  ProjectSettings.RequiredStrengthMethod = 0;
  // The storey analysis uses the seismic force worked out before it in the same paint.
  Paint();
  const int v = CurrentState;

  // Qr from the weights of the roofs, the floor and the walls: 30.992 and 12.644 kN.
  double qr0, qr1;
  BuildingLawRequiredStrengths(qr0, qr1);
  EXPECT_NEAR(RequiredStrength[v][0], qr0, kTolerance);
  EXPECT_NEAR(RequiredStrength[v][1], qr1, kTolerance);

  double score0[2][2];
  ExpectTwoStoreyScores(qr0, qr1, score0);
  EXPECT_NEAR(score0[0][0], 3.1184, 1e-4);
  EXPECT_NEAR(score0[0][1], 0.9110, 1e-4);
  EXPECT_NEAR(score0[1][0], 2.1803, 1e-4);
  EXPECT_NEAR(score0[1][1], 0.4621, 1e-4);
}

// One paint gives the final results: from a program just started, a second
// and a third paint change nothing, also where steps hand on what an earlier
// step of the same paint wrote (the building-law seismic force, the base
// strengths the opening runs compare).
void ExpectFinalAfterOnePaint() {
  UpdateUsedExtents();
  RunRecalculationChain();
  const ResultSnapshot first(CurrentVariant);
  UpdateUsedExtents();
  RunRecalculationChain();
  const ResultSnapshot second(CurrentVariant);
  UpdateUsedExtents();
  RunRecalculationChain();
  const ResultSnapshot third(CurrentVariant);
  ASSERT_GT(third.ArrayCount(), 100u);
  EXPECT_EQ(second.DifferencesFrom(first), std::vector<std::string>{});
  EXPECT_EQ(third.DifferencesFrom(first), std::vector<std::string>{});
}

TEST_F(HouseEvaluationTest, OneStoreyHouseIsFinalAtTheFirstPaint) {
  BuildOneStoreyHouse();
  ExpectFinalAfterOnePaint();
}

TEST_F(HouseEvaluationTest, OneStoreyHouseUnderThe2025RevisionIsFinalAtTheFirstPaint) {
  BuildOneStoreyHouse();
  ProjectSettings.Revision = 1;  // the opening runs compare base strengths
  ExpectFinalAfterOnePaint();
}

TEST_F(HouseEvaluationTest, TwoStoreyHouseIsFinalAtTheFirstPaint) {
  BuildTwoStoreyHouse();
  ExpectFinalAfterOnePaint();
}

TEST_F(HouseEvaluationTest, TwoStoreyHouseUnderTheBuildingLawIsFinalAtTheFirstPaint) {
  BuildTwoStoreyHouse();
  ProjectSettings.RequiredStrengthMethod = 0;
  // The storey analysis (Fsr, the line shears) needs the seismic force of
  // the same paint.
  ExpectFinalAfterOnePaint();
}

}  // namespace
