#pragma once
// The two-storey house of the whole-house evaluation tests, worked by hand:
// its elements, and the checks of its wall strengths, eccentricities, Fsr,
// Pd and scores in every load combination for given required strengths.
// The report tests print it too.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>

#include "TestModelBuilder.h"
#include "analysis/AnalysisResults.h"
#include "analysis/RequiredStrength.h"
#include "evaluation/Superstructure.h"
#include "model/ElementLists.h"
#include "model/ProjectSettings.h"
#include "model/ViewState.h"

namespace evalhouse {

// Element rows used below.
constexpr int32_t PanelK1 = 2;    // 木ずり釘打ち      0.8 kN/m, stiffness 70
constexpr int32_t PanelP1 = 3;    // 構造用合板 N50    5.2 kN/m, stiffness 860
constexpr int32_t PanelG1 = 21;   // 石膏ボード12 GN40 2.6 kN/m, stiffness 450
constexpr int32_t MudWallT3 = 4;  // 7～9cm            3.5 kN/m, stiffness 680
constexpr int32_t Brace90x45 = 5;
constexpr int32_t Brace90x90 = 6;
constexpr int32_t JointStandard = 3;  // 規定
constexpr int32_t Joint2_0 = 2;       // "2.0"
constexpr int32_t OneWay = 0, Crossed = 1;
constexpr int32_t Window = 1, Door = 2;
constexpr int32_t FrameDeteriorated = 0, FramePartly = 1, FrameSound = 2;

constexpr int32_t CodeFloorLight = 0;  // floor of the storey above
constexpr int32_t CodeRoofLight = 3;

constexpr double kTolerance = 1e-9;

using Points = std::initializer_list<std::pair<int, int>>;

// floor(x 100) / 100, the two-decimal score the panel shows.
inline double Cut(double score) { return std::floor(score * 100.0) / 100.0; }

// Elements of the current state; columns and walls with a sound frame.
inline void Column(int s, int x, int y, int type, int hardware) {
  ColumnRecord& c = testmodel::AddColumn(CurrentState, s, x, y, type);
  c.Hardware = hardware, c.Deterioration = FrameSound;
}

inline WallRecord& Wall(int s, int x1, int y1, int x2, int y2) {
  WallRecord& w = testmodel::AddWall(CurrentState, s, x1, y1, x2, y2);
  w.Deterioration = FrameSound;
  return w;
}

inline void Area(int s, int x1, int y1, int x2, int y2, int32_t code, double liveLoad = 0.0) {
  testmodel::AddRect(CurrentState, s, x1, y1, x2, y2, code, {.LiveLoad = liveLoad});
}

inline void FloorSpec(int s, int x1, int y1, int x2, int y2, int32_t specCode) {
  testmodel::AddSpecRect(CurrentState, s, x1, y1, x2, y2, specCode);
}

inline void Foundation(int x1, int y1, int x2, int y2, int32_t type) {
  testmodel::AddFoundation(CurrentState, x1, y1, x2, y2, type);
}

// Two storeys on X axes 2..10 (x = X - 2) and Y axes 2..9 (y = 9 - Y).
// Storey 1 covers Y 2..9: the part Y 2..7 lies under storey 2's floor, the
// strip Y 7..9 has a lean-to roof of its own. Storey 2 covers Y 2..7.
//
// Storey 1 (notified hardware, joint I, on every column; foundations: I
// under the top line, II under the left line, III elsewhere):
//   y=7  A1 P1+G1 4 m --------------- A2 one-way 90x90 (joint 2.0) 4 m
//        A6 P1 5 m                          A8 G1 5 m, frame partly deteriorated
//   y=2  A3 partition G1+G1 8 m (under the edge of storey 2)
//        A7 crossed 45x90 2 m               A9 window with G1, 2 m
//   y=0  A4 mud wall T3 4 m, deteriorated - A5 P1 4 m
//
// Storey 2 (nailed columns, joint III, with through columns at the corners):
//   y=7  U1 P1 4 m ------------------ U2 P1+G1 4 m
//        U6 K1 5 m                          U7 G1 2 m (y 7..5)
//   y=2  U3 crossed 45x90 2 m - U4 window with G1, 4 m - U5 crossed 45x90 2 m
inline void BuildTwoStoreyHouse() {
  ProjectSettings.TopStorey[CurrentState] = 1;
  ProjectSettings.StoreyHeight[CurrentState][0] = 2.8;
  ProjectSettings.StoreyHeight[CurrentState][1] = 2.8;
  ProjectSettings.DiagnosisMethod = 1;  // precise method 1
  ProjectSettings.RequiredStrengthMethod = 2;
  ProjectSettings.WeightClass[CurrentState] = 0;
  ProjectSettings.RegionFactorZ = 1.0;
  ProjectSettings.FoundationClass = 2;
  ProjectSettings.DistinguishBraceDirection = 0;

  // Storey 1.
  for (auto [x, y] : Points{{2, 2}, {10, 2}, {2, 7}, {10, 7}}) Column(0, x, y, 2, 2);
  for (auto [x, y] : Points{{6, 2}, {2, 9}, {6, 9}, {10, 9}}) Column(0, x, y, 1, 2);

  WallRecord& a1 = Wall(0, 2, 2, 6, 2);
  a1.PanelLeft = PanelP1, a1.PanelRight = PanelG1;
  WallRecord& a2 = Wall(0, 6, 2, 10, 2);  // drawn from left to right
  a2.BraceKind = Brace90x90, a2.BraceEndJoint = Joint2_0, a2.BraceArrangement = OneWay;
  WallRecord& a3 = Wall(0, 2, 7, 10, 7);
  a3.PanelLeft = a3.PanelRight = PanelG1;
  WallRecord& a4 = Wall(0, 2, 9, 6, 9);
  a4.MudWallKind = MudWallT3, a4.Deterioration = FrameDeteriorated;
  Wall(0, 6, 9, 10, 9).PanelLeft = PanelP1;  // A5
  Wall(0, 2, 2, 2, 7).PanelLeft = PanelP1;   // A6
  WallRecord& a7 = Wall(0, 2, 7, 2, 9);
  a7.BraceKind = Brace90x45, a7.BraceEndJoint = JointStandard, a7.BraceArrangement = Crossed;
  WallRecord& a8 = Wall(0, 10, 2, 10, 7);
  a8.PanelLeft = PanelG1, a8.Deterioration = FramePartly;
  WallRecord& a9 = Wall(0, 10, 7, 10, 9);
  a9.OpeningKind = Window, a9.PanelLeft = PanelG1;

  Area(0, 2, 2, 10, 7, CodeFloorLight, 600.0);
  Area(0, 2, 7, 10, 9, CodeRoofLight);
  FloorSpec(0, 2, 2, 10, 9, 1);  // 床合板12mm根太落込@340, floor factor 2.0
  Foundation(2, 2, 10, 2, 0);
  Foundation(2, 2, 2, 9, 1);

  // Storey 2.
  for (auto [x, y] : Points{{2, 2}, {10, 2}, {2, 7}, {10, 7}}) Column(1, x, y, 2, 0);
  for (auto [x, y] : Points{{6, 2}, {4, 7}, {8, 7}, {10, 4}}) Column(1, x, y, 1, 0);

  Wall(1, 2, 2, 6, 2).PanelLeft = PanelP1;  // U1
  WallRecord& u2 = Wall(1, 6, 2, 10, 2);
  u2.PanelLeft = PanelP1, u2.PanelRight = PanelG1;
  WallRecord& u3 = Wall(1, 2, 7, 4, 7);
  u3.BraceKind = Brace90x45, u3.BraceEndJoint = JointStandard, u3.BraceArrangement = Crossed;
  WallRecord& u4 = Wall(1, 4, 7, 8, 7);
  u4.OpeningKind = Window, u4.PanelLeft = PanelG1;
  WallRecord& u5 = Wall(1, 8, 7, 10, 7);
  u5.BraceKind = Brace90x45, u5.BraceEndJoint = JointStandard, u5.BraceArrangement = Crossed;
  Wall(1, 2, 2, 2, 7).PanelLeft = PanelK1;    // U6
  Wall(1, 10, 2, 10, 4).PanelLeft = PanelG1;  // U7

  Area(1, 2, 2, 10, 7, CodeRoofLight);
  FloorSpec(1, 2, 2, 10, 7, 13);  // floor factor 0.7
}

// Storey loading case of every storey in each load combination; the first
// row is the case in which every storey is rated.
constexpr int kStoreyCase[2][17] = {
    {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4},
    {0, 1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4},
};
constexpr const int (&kFirstStoreyCase)[17] = kStoreyCase[0];

// Fe by the eccentricity ratio for the rows these houses reach, D = 3.33 Re + 0.5.
inline double FeBelow03(double re) { return 1.0 / (3.33 * re + 0.5); }
inline double FeBelow045StiffFloor(double re) { return (3.3 - re) / (3.0 * (3.33 * re + 0.5)); }  // a >= 1.0
inline double FeBelow045MiddleFloor(double re) {
  return (2.3 - re) / (2.0 * (3.33 * re + 0.5));
}  // 0.5 <= a < 1.0

// The two-storey house's walls, by storey and line: strength kN and
// stiffness, per storey loading case where a one-way brace makes them differ.
struct StoreyLines {
  double strengthX[5], stiffnessX[5];  // all X walls
  double stiffnessXAt[3][5];           // X walls on the lines y = 7, 2, 0
  double strengthY, stiffnessY;
  double stiffnessYLeft, stiffnessYRight;  // x = 0 and x = 8
};

inline StoreyLines TwoStoreyHouseFirstStorey() {
  // Lower storey (under storey 2's floor), joint I: foundation I 1.0 at every
  // strength; foundation II 1 / 0.9 / 0.85 / 0.8 and III 1 / 0.8 / 0.7 / 0.6
  // at 2 / 3 / 5 / 7 kN/m. Lean-to walls (an end outside the floor) take the
  // single-storey table, joint I: foundation II 0.85 / 0.85 / 0.8 / 0.8,
  // III 0.7 throughout.
  // A1 P1 + G1: 7.8 kN/m, stiffness 860 + 450, foundation I: 1.0.
  const double a1S = 4 * 7.8, a1K = 4 * 1310.0;
  // A2 one-way 90x90 at joint 2.0: x 0.9 of 4.8 / 830 undirected, 6.9 / 1010
  // in compression (+X, drawn left to right), 2.7 / 640 in tension; foundation I: 1.0.
  const double a2S[3] = {4 * 4.8 * 0.9, 4 * 6.9 * 0.9, 4 * 2.7 * 0.9};
  const double a2K[3] = {4 * 830 * 0.9, 4 * 1010 * 0.9, 4 * 640 * 0.9};
  // A3 partition G1 + G1 5.2 / 900, foundation III: 0.7 + 0.2 x (0.6 - 0.7) / 2 = 0.69.
  const double r3 = 0.7 + (5.2 - 5.0) * (0.6 - 0.7) / 2;
  const double a3S = 8 * 5.2 * r3, a3K = 8 * 900 * r3;
  // A4 mud wall T3 3.5 / 680, lean-to on foundation III: 0.7; deteriorated
  // frame outside the floor, strength class 1 (2.5 <= 3.5 < 4): 0.35, the smaller.
  const double a4S = 4 * 3.5 * 0.35, a4K = 4 * 680 * 0.35;
  // A5 P1 lean-to, foundation III: 0.7.
  const double a5S = 4 * 5.2 * 0.7, a5K = 4 * 860 * 0.7;
  // A6 P1 on foundation II: 0.85 + 0.2 x (0.8 - 0.85) / 2 = 0.845.
  const double r6 = 0.85 + (5.2 - 5.0) * (0.8 - 0.85) / 2;
  const double a6S = 5 * 5.2 * r6, a6K = 5 * 860 * r6;
  // A7 crossed 45x90 3.2 x 2 = 6.4 / 650 x 2, lean-to on foundation II: 0.8.
  const double a7S = 2 * 6.4 * 0.8, a7K = 2 * 1300 * 0.8;
  // A8 G1 2.6 / 450, foundation III: 1 + 0.6 x (0.8 - 1) = 0.88; its partly
  // deteriorated frame under the floor, class 1, gives 0.9: 0.88 holds.
  const double r8 = 1.0 + (2.6 - 2.0) * (0.8 - 1.0);
  const double a8S = 5 * 2.6 * r8, a8K = 5 * 450 * r8;
  // A9 window with G1 at the end of A8: a run of 2 m, opening factor
  // 0.4 / 2; P = 2.6 x 0.2 = 0.52 is below 1 kN/m, so no reduction.
  const double a9S = 2 * 2.6 * 0.4 / 2, a9K = 2 * 450 * 0.4 / 2;

  StoreyLines l{};
  const int wallCase[5] = {0, 1, 2, 1, 2};  // X walls: storey case -> undirected / +X / -X
  for (int k = 0; k < 5; ++k) {
    const int c = wallCase[k];
    l.stiffnessXAt[0][k] = a1K + a2K[c];
    l.stiffnessXAt[1][k] = a3K;
    l.stiffnessXAt[2][k] = a4K + a5K;
    l.strengthX[k] = a1S + a2S[c] + a3S + a4S + a5S;
    l.stiffnessX[k] = l.stiffnessXAt[0][k] + l.stiffnessXAt[1][k] + l.stiffnessXAt[2][k];
  }
  l.strengthY = a6S + a7S + a8S + a9S;
  l.stiffnessYLeft = a6K + a7K;
  l.stiffnessYRight = a8K + a9K;
  l.stiffnessY = l.stiffnessYLeft + l.stiffnessYRight;
  return l;
}

inline StoreyLines TwoStoreyHouseSecondStorey() {
  // Top storey, joint III (nailed, with through columns at the line ends):
  // 0.7 / 0.6 / 0.45 / 0.35 at 2 / 3 / 5 / 7 kN/m.
  const double r5_2 = 0.45 + (5.2 - 5.0) * (0.35 - 0.45) / 2;  // 0.44
  const double r6_4 = 0.45 + (6.4 - 5.0) * (0.35 - 0.45) / 2;  // 0.38
  const double r2_6 = 0.7 + (2.6 - 2.0) * (0.6 - 0.7);         // 0.64
  const double u1S = 4 * 5.2 * r5_2, u1K = 4 * 860 * r5_2;
  const double u2S = 4 * 7.8 * 0.35, u2K = 4 * 1310 * 0.35;  // P1 + G1 7.8 >= 7
  const double u3S = 2 * 6.4 * r6_4, u3K = 2 * 1300 * r6_4;
  // U4 window with G1 in a 4 m run between U3 and U5: 3 m counted, run
  // length 3, opening factor 0.4 / 3; P = 0.35 below 1 kN/m.
  const double u4S = 3 * 2.6 * 0.4 / 3, u4K = 3 * 450 * 0.4 / 3;
  const double u5S = u3S, u5K = u3K;
  const double u6S = 5 * 0.8, u6K = 5 * 70.0;  // K1 0.8 below 1 kN/m
  const double u7S = 2 * 2.6 * r2_6, u7K = 2 * 450 * r2_6;

  StoreyLines l{};
  for (int k = 0; k < 5; ++k) {
    l.stiffnessXAt[0][k] = u1K + u2K;
    l.stiffnessXAt[1][k] = u3K + u4K + u5K;
    l.stiffnessXAt[2][k] = 0;
    l.strengthX[k] = u1S + u2S + u3S + u4S + u5S;
    l.stiffnessX[k] = l.stiffnessXAt[0][k] + l.stiffnessXAt[1][k];
  }
  l.strengthY = u6S + u7S;
  l.stiffnessYLeft = u6K;
  l.stiffnessYRight = u7K;
  l.stiffnessY = u6K + u7K;
  return l;
}

// Centre of gravity of storey s and the storeys above it, from the weighted
// areas (factors 2.15 floor, 1.43 light roof), all centred on x = 4: storey 2
// its roof (40 m²) at y = 4.5; storey 1 also its floor (40 m²) at y = 4.5
// and the lean-to roof (16 m²) at y = 1.
constexpr double CentreOfGravityX = 4.0;
inline double CentreOfGravityY(int s) {
  if (s == 1) return 4.5;
  // (387 + 22.88 + 257.4) / (86 + 22.88 + 57.2) = 667.28 / 166.08 = 4.01782
  return (40 * 2.15 * 4.5 + 16 * 1.43 * 1.0 + 40 * 1.43 * 4.5) / (40 * 2.15 + 16 * 1.43 + 40 * 1.43);
}

// Centre of rigidity of a storey case: X walls on y = 7, 2, 0, Y walls on
// x = 0 and 8.
struct Rigidity {
  double x, y, kr;  // centre, and the torsional stiffness about it
};
inline Rigidity RigidityOf(const StoreyLines& l, int k) {
  const double y[3] = {7, 2, 0};
  double momentX = 0;
  for (int i = 0; i < 3; ++i) momentX += y[i] * l.stiffnessXAt[i][k];
  Rigidity r{8 * l.stiffnessYRight / l.stiffnessY, momentX / l.stiffnessX[k], 0.0};
  r.kr = l.stiffnessYLeft * r.x * r.x + l.stiffnessYRight * (8 - r.x) * (8 - r.x);
  for (int i = 0; i < 3; ++i) r.kr += l.stiffnessXAt[i][k] * (y[i] - r.y) * (y[i] - r.y);
  return r;
}

// Eccentricity ratios of a storey case, centre of gravity (4, cgY).
inline void EccentricityRatios(const StoreyLines& l, int k, double cgY, double& reX, double& reY) {
  const Rigidity r = RigidityOf(l, k);
  reX = std::fabs(cgY - r.y) / std::sqrt(r.kr / l.stiffnessX[k]);
  reY = std::fabs(CentreOfGravityX - r.x) / std::sqrt(r.kr / l.stiffnessY);
}

// The required strengths of the house under the building-law seismic force
// (load take-off), kN, storey 1 and storey 2. Weights, N. Walls: light,
// 600 N/m² outside, 350 N/m² for the partition, storey height 2.8 m, half on
// their own level and half on the level below. Storey 2 walls
// 4+4+2+4+2+5+2 = 23 m; storey 1 outer walls 4+4+4+4+5+2+5+2 = 30 m,
// partition A3 8 m. Roofs 700 N/m², floor 600 + live load 600 N/m².
inline void BuildingLawRequiredStrengths(double& qr0, double& qr1) {
  const double storey2Walls = 23 * 2.8 * 600;
  const double storey1Walls = 30 * 2.8 * 600 + 8 * 2.8 * 350;
  const double level2 = 40 * 700 + storey2Walls / 2;                                        // 47 320
  const double level1 = 40 * (600 + 600) + 16 * 700 + storey2Walls / 2 + storey1Walls / 2;  // 107 640
  const double w1 = level2 / 1000, w0 = (level1 + level2) / 1000;                           // Wi, kN
  // T = 0.03 x 5.6 = 0.168 s below Tc 0.6 s: Rt = 1. alpha2 = W2 / W1.
  const double t = 0.03 * 5.6;
  const double alpha = w1 / w0;
  const double ai = 1 + (1 / std::sqrt(alpha) - alpha) * 2 * t / (1 + 3 * t);  // 1.3361
  qr0 = 0.2 * 1.0 * 1.0 * 1.0 * w0;                                            // Z Rt Ai1 W1: 30.992 kN
  qr1 = 0.2 * 1.0 * 1.0 * ai * w1;                                             // 12.644 kN
}

// Checks the scores of the two-storey house for the required strengths qr0
// (storey 1) and qr1 (storey 2); returns the score of combination 0, [storey][X, Y].
inline void ExpectTwoStoreyScores(double qr0, double qr1, double (&score0)[2][2]) {
  const int v = CurrentState;
  const StoreyLines lines[2] = {TwoStoreyHouseFirstStorey(), TwoStoreyHouseSecondStorey()};
  for (int k = 0; k < 5; ++k) {
    EXPECT_NEAR(WallStrengthX[v][0][k], lines[0].strengthX[k], kTolerance) << "storey case " << k;
    EXPECT_NEAR(WallStrengthY[v][0][k], lines[0].strengthY, kTolerance) << "storey case " << k;
    EXPECT_NEAR(StiffnessSumX[v][0][k], lines[0].stiffnessX[k], 1e-7) << "storey case " << k;
    EXPECT_NEAR(StiffnessSumY[v][0][k], lines[0].stiffnessY, 1e-7) << "storey case " << k;
    EXPECT_NEAR(WallStrengthX[v][1][k], lines[1].strengthX[k], kTolerance) << "storey case " << k;
    EXPECT_NEAR(WallStrengthY[v][1][k], lines[1].strengthY, kTolerance) << "storey case " << k;
  }

  // The eccentricities are measured from the centres of the weighted areas.
  const double cgY[2] = {CentreOfGravityY(0), CentreOfGravityY(1)};
  // Fe: storey 1 has floor factor 2.0 (stiff column), storey 2 0.7 (middle).
  double feX[2][5], feY[2][5];
  for (int k = 0; k < 5; ++k) {
    double reX, reY;
    EccentricityRatios(lines[0], k, cgY[0], reX, reY);
    ASSERT_LT(reX, 0.15);
    ASSERT_TRUE(reY >= 0.3 && reY < 0.45) << reY;
    feX[0][k] = 1.0;
    feY[0][k] = FeBelow045StiffFloor(reY);
    EXPECT_NEAR(EccentricityRatioY[v][0][k], reY, kTolerance) << "storey case " << k;
    EccentricityRatios(lines[1], k, cgY[1], reX, reY);
    ASSERT_TRUE(reX >= 0.15 && reX < 0.3) << reX;
    ASSERT_LT(reY, 0.15);
    feX[1][k] = FeBelow03(reX);
    feY[1][k] = 1.0;
    EXPECT_NEAR(EccentricityRatioX[v][1][k], reX, kTolerance) << "storey case " << k;
  }

  const double qr[2] = {qr0, qr1};
  for (int c = 0; c < 17; ++c) {
    const int g = kStoreyCase[0][c];
    double lowest = 100.0;
    for (int dir = 0; dir < 2; ++dir) {
      // Drift reciprocal rs = stiffness sum / Qr; the mean takes each storey's
      // own case of the combination, Rs every storey's rs in case g.
      double rs[2][5];
      for (int s = 0; s < 2; ++s)
        for (int k = 0; k < 5; ++k)
          rs[s][k] = (dir == 0 ? lines[s].stiffnessX[k] : lines[s].stiffnessY) / qr[s];
      const double mean = (rs[0][kStoreyCase[0][c]] + rs[1][kStoreyCase[1][c]]) / 2;
      for (int s = 0; s < 2; ++s) {
        const double stiffnessRatio = rs[s][g] / mean;
        const double fsr = stiffnessRatio < 0.6 ? 1.0 / (2.0 - stiffnessRatio / 0.6) : 1.0;
        const double strength = dir == 0 ? lines[s].strengthX[g] : lines[s].strengthY;
        const double fe = dir == 0 ? feX[s][g] : feY[s][g];
        // Pd = wall strength x Fe x Fsr (precise method: no D, no other elements).
        const double pd = strength * fe * fsr;
        const StoreyComboArray& fsrArray = dir == 0 ? StiffnessRatioFactorX : StiffnessRatioFactorY;
        const StoreyComboArray& pdArray = dir == 0 ? Scores.PdX : Scores.PdY;
        const StoreyComboArray& scoreArray = dir == 0 ? Scores.ScoreX : Scores.ScoreY;
        EXPECT_NEAR(fsrArray[v][s][c], fsr, kTolerance)
            << "storey " << s << " direction " << dir << " combination " << c;
        EXPECT_NEAR(pdArray[v][s][c], pd, kTolerance)
            << "storey " << s << " direction " << dir << " combination " << c;
        EXPECT_NEAR(scoreArray[v][s][c], pd / qr[s], kTolerance)
            << "storey " << s << " direction " << dir << " combination " << c;
        lowest = std::fmin(lowest, pd / qr[s]);
        if (c == 0) score0[s][dir] = pd / qr[s];
      }
    }
    EXPECT_NEAR(Scores.BuildingScore[v][c], lowest, kTolerance) << "combination " << c;
  }

  // Brace directions are not distinguished: combination 0 is shown, and governs.
  for (int s = 0; s < 2; ++s) {
    EXPECT_EQ(ShownScores.X[v][s], Cut(score0[s][0])) << "storey " << s;
    EXPECT_EQ(ShownScores.Y[v][s], Cut(score0[s][1])) << "storey " << s;
    EXPECT_EQ(GoverningCombinations.X[v][s], 0);
    EXPECT_EQ(GoverningCombinations.Y[v][s], 0);
  }
  EXPECT_EQ(GoverningCombinations.Building[v], 0);
}

}  // namespace evalhouse
