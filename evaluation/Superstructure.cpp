#include "evaluation/Superstructure.h"

#include <cmath>
#include <initializer_list>

#include "analysis/ArrangementReduction.h"
#include "analysis/RequiredStrength.h"
#include "analysis/RetrofitMarks.h"
#include "evaluation/DeteriorationFactor.h"
#include "evaluation/FloorCheck.h"
#include "evaluation/SnowResults.h"
#include "model/ModelAccess.h"
#include "model/NumericHelpers.h"
#include "model/ProjectSettings.h"
#include "model/ViewState.h"

ScoreSet Scores;
ScoreSet SnowScores;
GoverningCombinationSet GoverningCombinations;
GoverningCombinationSet SnowGoverningCombinations;
ShownScoreSet ShownScores;
ShownScoreSet SnowShownScores;

StoreyArray SufficiencyRatioX, SufficiencyRatioY;
StoreyArray QuarterSufficiencyA, QuarterSufficiencyB;
StoreyArray QuarterSufficiency1, QuarterSufficiency2;
StoreyArray WallRatioRatioX, WallRatioRatioY;

// D of the held strength: the deterioration factor in the general and the
// verification method (the fixed percentage of the verification method when
// one is set), none in the precise methods.
double HeldStrengthDeterioration(int v) {
  const int32_t method = ProjectSettings.DiagnosisMethod;
  if (method == DiagnosisVerification &&
      ProjectSettings.VerificationDeterioration != VerificationDeteriorationComputed)
    return ProjectSettings.VerificationDeterioration / 100.0;
  if (method == DiagnosisGeneral || method == DiagnosisVerification)
    return v == CurrentState ? DeteriorationFactor : RetrofitDeteriorationFactor;
  return 1.0;
}

namespace {

constexpr double StartBuildingScore = 100.0;

bool IsPreciseMethod() {
  return ProjectSettings.DiagnosisMethod == DiagnosisPrecise2 ||
         ProjectSettings.DiagnosisMethod == DiagnosisPrecise1;
}

double Ratio(double existing, double required) { return required != 0.0 ? existing / required : 0.0; }

// Smaller zone over larger zone.
double ZoneBalance(double a, double b) {
  if (a > b) return b / a;
  if (b != 0.0) return a / b;
  return 0.0;
}

void CalcWallQuantityRatios() {
  // A storey above the top storey has no walls: its ratios keep the start
  // value 0 that the chain's first step gave them.
  for (int v = 0; v < VariantCount; ++v) {
    for (int s = TopStoreyOf(v); s >= 0; --s) {
      SufficiencyRatioX[v][s] = Ratio(ExistingWallLengthX[v][s][0], RequiredWallLength[v][s]);
      SufficiencyRatioY[v][s] = Ratio(ExistingWallLengthY[v][s][0], RequiredWallLength[v][s]);
      QuarterSufficiencyA[v][s] = Ratio(QuarterWallLengthA[v][s], RequiredWallLengthA[v][s]);
      QuarterSufficiencyB[v][s] = Ratio(QuarterWallLengthB[v][s], RequiredWallLengthB[v][s]);
      QuarterSufficiency1[v][s] = Ratio(QuarterWallLength1[v][s], RequiredWallLength1[v][s]);
      QuarterSufficiency2[v][s] = Ratio(QuarterWallLength2[v][s], RequiredWallLength2[v][s]);
      WallRatioRatioX[v][s] = ZoneBalance(QuarterSufficiencyA[v][s], QuarterSufficiencyB[v][s]);
      WallRatioRatioY[v][s] = ZoneBalance(QuarterSufficiency1[v][s], QuarterSufficiency2[v][s]);
    }
  }
}

// Pd and the score of one direction of one family (evaluation/SnowResults.h)
// into out, the family's own score set. The other elements have no snow share.
void HeldStrengthAndScore(const ResultFamily& f, ScoreSet& out, bool alongY, int v, int s, int c,
                          double deterioration, bool precise) {
  const double qr = f.RequiredStrength[v][s];
  const StoreyArray& otherElements = alongY ? OtherElementRatioY : OtherElementRatioX;
  const StoreyCaseArray& wallStrength = alongY ? f.WallStrengthY : f.WallStrengthX;
  // Every storey takes the wall strength of the first storey's loading case
  // of the combination, not its own, as the stiffness ratio does. Deliberate.
  const int g = CombinationGroup[c];
  double pd = (qr * otherElements[v][s] + wallStrength[v][s][g]) *
              (alongY ? f.ReductionFactorEY : f.ReductionFactorEX)[v][s][c] * deterioration;
  if (precise) pd *= (alongY ? f.StiffnessRatioFactorY : f.StiffnessRatioFactorX)[v][s][c];
  // Pd is written for a storey without demand too: the report prints it
  // beside the score, and one left from an earlier state would be wrong there.
  (alongY ? out.PdY : out.PdX)[v][s][c] = pd;
  (alongY ? out.ScoreY : out.ScoreX)[v][s][c] = qr != 0.0 ? pd / qr : 0.0;
}

void CalcHeldStrengthAndScores(int v, int top) {
  const double deterioration = HeldStrengthDeterioration(v);
  const bool precise = IsPreciseMethod();
  for (int c = 0; c < LoadCombinationCount; ++c)
    for (int s = top; s >= 0; --s)
      for (const bool snow : {false, true})
        for (const bool alongY : {false, true})
          HeldStrengthAndScore(ResultsOf(snow), snow ? SnowScores : Scores, alongY, v, s, c, deterioration,
                               precise);
}

// The smaller score; a score that is not a number stays in, so that a failed
// storey never leaves a building score that looks sound.
double LowerScore(double current, double score) {
  return std::isnan(current) ? current : MinDouble(current, score);
}

// Strictly lower, a score that is not a number counting as the lowest.
bool IsLowerScore(double candidate, double current) {
  return candidate < current || (std::isnan(candidate) && !std::isnan(current));
}

// A storey without a score of its own: a score of 0 in either direction,
// with or without snow. The snow scores tell only while the snow family is
// computed (a snow load set); without one they stay 0 for every storey.
bool HasNoScore(int v, int s, int c) {
  return Scores.ScoreX[v][s][c] <= 0.0 || Scores.ScoreY[v][s][c] <= 0.0 ||
         (SnowResultsComputed() && (SnowScores.ScoreX[v][s][c] <= 0.0 || SnowScores.ScoreY[v][s][c] <= 0.0));
}

// Under a mixed structure the first storey is the reinforced-concrete or
// steel lower structure (the outline's 「ありの場合の１階構造」): without a
// score of its own it does not count, in either building score. Every
// wooden storey counts, whatever its scores: one without strength in a
// direction is the weakest storey of the house, not one without scores.
// The top storey always counts, so a one-storey house is never left out.
bool IsLowerStructureWithoutScore(int v, int s, int c, int top) {
  return s == 0 && s < top && ProjectSettings.MixedStructure != MixedStructureNone && HasNoScore(v, s, c);
}

void CalcBuildingScores(int v, int top) {
  for (int c = 0; c < LoadCombinationCount; ++c) {
    double plain = StartBuildingScore;
    double snow = StartBuildingScore;
    for (int s = top; s >= 0; --s) {
      if (IsLowerStructureWithoutScore(v, s, c, top)) continue;
      plain = LowerScore(LowerScore(plain, Scores.ScoreX[v][s][c]), Scores.ScoreY[v][s][c]);
      snow = LowerScore(LowerScore(snow, SnowScores.ScoreX[v][s][c]), SnowScores.ScoreY[v][s][c]);
    }
    Scores.BuildingScore[v][c] = plain;
    SnowScores.BuildingScore[v][c] = snow;
  }
}

// With the brace directions told apart a storey's governing combination per
// direction is the one of its lowest score over every load combination, as
// the building score (the lowest of all of them) takes it: the cover prints
// that score with three decimals beside the building score, so the scan
// compares the scores themselves, not their two-decimal cuts; equal scores
// keep the earlier combination. The shown score is the governing score cut
// to two decimals, which is also the lowest of the cut scores.
void SelectShownScore(const StoreyComboArray& score, int v, int s, double& shown, int32_t& governing) {
  governing = 0;
  if (ProjectSettings.DistinguishBraceDirection == SettingOn) {
    for (int c = 1; c < LoadCombinationCount; ++c)
      if (IsLowerScore(score[v][s][c], score[v][s][governing])) governing = c;
  }
  shown = CutScore(score[v][s][governing]);
}

int32_t GoverningBuildingCombination(const ScoreSet& set, int v) {
  int32_t governing = 0;
  if (ProjectSettings.DistinguishBraceDirection != SettingOn) return governing;
  double lowest = StartBuildingScore;
  for (int c = 0; c < LoadCombinationCount; ++c)
    if (IsLowerScore(set.BuildingScore[v][c], lowest)) {
      lowest = set.BuildingScore[v][c];
      governing = c;
    }
  return governing;
}

// Above the top storey the shown scores and their combinations keep the start
// value 0 that the chain's first step gave them.
void SelectShownScores(int v, int top) {
  for (int s = 0; s <= top; ++s) {
    SelectShownScore(Scores.ScoreX, v, s, ShownScores.X[v][s], GoverningCombinations.X[v][s]);
    SelectShownScore(Scores.ScoreY, v, s, ShownScores.Y[v][s], GoverningCombinations.Y[v][s]);
    SelectShownScore(SnowScores.ScoreX, v, s, SnowShownScores.X[v][s], SnowGoverningCombinations.X[v][s]);
    SelectShownScore(SnowScores.ScoreY, v, s, SnowShownScores.Y[v][s], SnowGoverningCombinations.Y[v][s]);
  }
  GoverningCombinations.Building[v] = GoverningBuildingCombination(Scores, v);
  SnowGoverningCombinations.Building[v] = GoverningBuildingCombination(SnowScores, v);
}

bool ShearRisesOnLine(const LineArray& shear, int v, int s, int32_t line) {
  return line >= 0 && line < AxisLineCount && shear[v][s][line][0] > shear[v][s - 1][line][0];
}

// CautionUpperShear of a retrofit plan's walls, changed or not, written whole;
// the retrofit marks add their own bits afterwards.
void MarkUpperShearCautions(int v, int top) {
  if (v == CurrentState) return;
  for (int s = top; s >= 0; --s) {
    const int32_t count = MinInt(MaxInt(WallCount[v][s], 0), MaxWallsPerStorey);
    for (int32_t i = 0; i < count; ++i) {
      int32_t& bits = WallResults[v][s][i].Blocks[0].CautionBits;
      bits = 0;
      if (s == 0) continue;
      const WallRecord& w = Walls[v][s][i];
      bool rises = false;
      if (w.X1 != w.X2)
        rises = ShearRisesOnLine(LineShearX, v, s, w.Y1) || ShearRisesOnLine(LineShearX, v, s, w.Y2);
      if (w.Y1 != w.Y2)
        rises = rises || ShearRisesOnLine(LineShearY, v, s, w.X1) || ShearRisesOnLine(LineShearY, v, s, w.X2);
      if (rises) bits |= CautionUpperShear;
    }
  }
}

}  // namespace

double CutScore(double score) {
  // The value less 0.004999999999 as "%.2f" rounds it: cut, yet a score
  // that has two decimals (0.57, the class limits) keeps them, where
  // floor(0.57 x 100) would give 0.56.
  return std::floor((score - 0.004999999999) * 100.0 + 0.5) / 100.0;
}

int32_t ClassifyScore(double score) {
  if (std::isnan(score) || score < 0.7) return 3;
  if (score < 1.0) return 2;
  if (score < 1.5) return 1;
  return 0;
}

void EvaluateScores() {
  CalcWallQuantityRatios();
  const int v = MinInt(MaxInt(CurrentVariant, 0), VariantCount - 1);
  const int top = TopStoreyOf(v);
  CalcHeldStrengthAndScores(v, top);
  CalcBuildingScores(v, top);
  SelectShownScores(v, top);
  MarkUpperShearCautions(v, top);
}

void EvaluateSuperstructure() {
  EvaluateScores();
  CheckFloorDiaphragms();
}
