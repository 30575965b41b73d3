/*
 * Works out the current variant's storey drift and stiffness ratios from the stiffness sums and
 * required strengths. One routine, CalcFamily, does the arithmetic on a bundle of references to
 * one direction's result arrays. It runs for X and Y of the plain family, and for the snow family
 * only under a snow load. Within a family, every storey's rs must be written before any
 * combination's mean, because the mean and the ratio read rs across storeys.
 */
#include "analysis/StiffnessRatio.h"

#include <cstdint>

#include "analysis/AnalysisResults.h"
#include "model/NumericHelpers.h"
#include "model/ProjectSettings.h"
#include "model/ViewState.h"

namespace {

// Rs below this gets Fsr = 1 / (2 - Rs / 0.6), which rises from 0.5 at Rs 0 to 1 at Rs 0.6. At or
// above it Fsr is 1.
constexpr double FullStiffnessRatio = 0.6;

// One direction of one family, held by reference, so that the same CalcFamily writes straight into
// X or Y, plain or snow.
struct DriftFamily {
  StoreyCaseArray& StiffnessSum;
  StoreyCaseArray& DriftReciprocal;
  CombinationArray& DriftReciprocalMean;
  StoreyComboArray& StiffnessRatio;
  StoreyComboArray& StiffnessRatioFactor;
};

const DriftFamily PlainX{StiffnessSumX, DriftReciprocalX, DriftReciprocalMeanX, StiffnessRatioX,
                         StiffnessRatioFactorX};
const DriftFamily PlainY{StiffnessSumY, DriftReciprocalY, DriftReciprocalMeanY, StiffnessRatioY,
                         StiffnessRatioFactorY};
const DriftFamily SnowX{StiffnessSumXSnow, DriftReciprocalXSnow, DriftReciprocalMeanXSnow,
                        StiffnessRatioXSnow, StiffnessRatioFactorXSnow};
const DriftFamily SnowY{StiffnessSumYSnow, DriftReciprocalYSnow, DriftReciprocalMeanYSnow,
                        StiffnessRatioYSnow, StiffnessRatioFactorYSnow};

void CalcFamily(const DriftFamily& f, int v, int top, const double (&requiredStrength)[StoreyCount]) {
  for (int s = 0; s <= top; ++s)
    for (int k = 0; k < StoreyLoadingCaseCount; ++k)
      f.DriftReciprocal[v][s][k] =
          requiredStrength[s] != 0.0 ? f.StiffnessSum[v][s][k] / requiredStrength[s] : 0.0;

  // LoadCombinations[s][c] picks each storey's loading case for combination c. The mean divides by
  // top + 1, which is at least 1 because top is clamped to 0 or more.
  for (int c = 0; c < LoadCombinationCount; ++c) {
    double sum = 0.0;
    for (int s = 0; s <= top; ++s) sum += f.DriftReciprocal[v][s][LoadCombinations[s][c]];
    const double mean = sum / (top + 1);
    f.DriftReciprocalMean[v][c] = mean;
    for (int s = 0; s <= top; ++s) {
      // Every storey is rated in the first storey's loading case of the
      // combination, while the mean takes each storey's own case.
      const double rs = f.DriftReciprocal[v][s][CombinationGroup[c]];
      // A mean of 0 (every rs 0) gives Rs 0, which the next step turns into Fsr 0.5.
      const double ratio = mean != 0.0 ? rs / mean : 0.0;
      f.StiffnessRatio[v][s][c] = ratio;
      // Example: rs 0.3 against a mean of 1.0 gives Rs 0.3 and Fsr 1 / (2 - 0.5) ≈ 0.667. Rs 0.9
      // gives Fsr 1.
      f.StiffnessRatioFactor[v][s][c] =
          ratio < FullStiffnessRatio ? 1.0 / (2.0 - ratio / FullStiffnessRatio) : 1.0;
    }
  }
}

}  // namespace

void CalcDriftAndStiffnessRatios(const double (&requiredStrength)[StoreyCount],
                                 const double (&requiredStrengthSnow)[StoreyCount]) {
  const int v = CurrentVariant;
  // The stored top storey is clamped into the arrays. A value below 0 still rates storey 0, and
  // one past the last storey stops at StoreyCount - 1.
  const int top = MinInt(MaxInt(ProjectSettings.TopStorey[v], 0), StoreyCount - 1);
  CalcFamily(PlainX, v, top, requiredStrength);
  CalcFamily(PlainY, v, top, requiredStrength);
  // Without snow the snow family keeps the start value 0 that the chain's
  // first step gave it.
  if (ProjectSettings.SnowLoad != 0.0) {
    CalcFamily(SnowX, v, top, requiredStrengthSnow);
    CalcFamily(SnowY, v, top, requiredStrengthSnow);
  }
}
