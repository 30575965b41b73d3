// Which family of results a window or a page shows, and the families
// themselves: every member of the plain family is the plain array, every
// member of the snow family its snow twin. The families are built by
// position from arrays of the same types, so a slip in the order would
// still compile.
#include <gtest/gtest.h>

#include "evaluation/SnowResults.h"
#include "model/ProjectSettings.h"
#include "model/SettingChoices.h"

namespace {

TEST(SnowResultsTest, ComputedChosenAndShown) {
  const struct {
    double snowLoad;
    int32_t snowCase;
    bool computed, chosen, shown;
  } cases[] = {
      {0.0, SnowCaseWithout, false, false, false},
      {0.0, SnowCaseWith, false, true, false},  // only a damaged file holds this
      {0.39, SnowCaseWithout, true, false, false},
      {0.39, SnowCaseWith, true, true, true},
      {0.39, 7, true, true, true},  // any value but 0 chooses the snow case
  };
  for (const auto& c : cases) {
    ProjectSettings.SnowLoad = c.snowLoad;
    ProjectSettings.SnowCase = c.snowCase;
    EXPECT_EQ(SnowResultsComputed(), c.computed) << c.snowLoad << " " << c.snowCase;
    EXPECT_EQ(SnowCaseChosen(), c.chosen) << c.snowLoad << " " << c.snowCase;
    EXPECT_EQ(SnowResultsShown(), c.shown) << c.snowLoad << " " << c.snowCase;
  }
}

TEST(SnowResultsTest, EachMemberIsItsOwnArrayOrItsSnowTwin) {
  const ResultFamily& plain = ResultsOf(false);
  const ResultFamily& snow = ResultsOf(true);
#define QUILMORA_CHECK_TWINS(Type, name)    \
  EXPECT_EQ(&plain.name, &(name)) << #name; \
  EXPECT_EQ(&snow.name, &name##Snow) << #name;
  QUILMORA_CHECK_TWINS(, WallStrengthX)
  QUILMORA_CHECK_TWINS(, WallStrengthY)
  QUILMORA_CHECK_TWINS(, StiffnessSumX)
  QUILMORA_CHECK_TWINS(, StiffnessSumY)
  QUILMORA_CHECK_TWINS(, StiffnessMomentX)
  QUILMORA_CHECK_TWINS(, StiffnessMomentY)
  QUILMORA_CHECK_TWINS(, RigidityCentreX)
  QUILMORA_CHECK_TWINS(, RigidityCentreY)
  QUILMORA_CHECK_TWINS(, EccentricityX)
  QUILMORA_CHECK_TWINS(, EccentricityY)
  QUILMORA_CHECK_TWINS(, SecondMomentIx)
  QUILMORA_CHECK_TWINS(, SecondMomentIy)
  QUILMORA_CHECK_TWINS(, TorsionalStiffness)
  QUILMORA_CHECK_TWINS(, ElasticRadiusX)
  QUILMORA_CHECK_TWINS(, ElasticRadiusY)
  QUILMORA_CHECK_TWINS(, EccentricityRatioX)
  QUILMORA_CHECK_TWINS(, EccentricityRatioY)
  QUILMORA_CHECK_TWINS(, DriftReciprocalX)
  QUILMORA_CHECK_TWINS(, DriftReciprocalY)
  QUILMORA_CHECK_TWINS(, StiffnessRatioX)
  QUILMORA_CHECK_TWINS(, StiffnessRatioY)
  QUILMORA_CHECK_TWINS(, StiffnessRatioFactorX)
  QUILMORA_CHECK_TWINS(, StiffnessRatioFactorY)
  QUILMORA_CHECK_TWINS(, ReductionFactorEX)
  QUILMORA_CHECK_TWINS(, ReductionFactorEY)
  QUILMORA_CHECK_TWINS(, DriftReciprocalMeanX)
  QUILMORA_CHECK_TWINS(, DriftReciprocalMeanY)
  QUILMORA_CHECK_TWINS(, QuarterZoneStrengthA)
  QUILMORA_CHECK_TWINS(, QuarterZoneStrengthB)
  QUILMORA_CHECK_TWINS(, QuarterZoneStrength1)
  QUILMORA_CHECK_TWINS(, QuarterZoneStrength2)
  QUILMORA_CHECK_TWINS(, RoofWeightArea)
  QUILMORA_CHECK_TWINS(, WallWeightArea)
  QUILMORA_CHECK_TWINS(, FloorWeightArea)
  QUILMORA_CHECK_TWINS(, StoreyLoadWeight)
  QUILMORA_CHECK_TWINS(, StoreyWeight)
  QUILMORA_CHECK_TWINS(, WeightRatioAlpha)
  QUILMORA_CHECK_TWINS(, BuildingHeight)
  QUILMORA_CHECK_TWINS(, NaturalPeriod)
  QUILMORA_CHECK_TWINS(, VibrationCharacteristicRt)
  QUILMORA_CHECK_TWINS(, ShearDistributionAi)
  QUILMORA_CHECK_TWINS(, SeismicShearCoefficient)
  QUILMORA_CHECK_TWINS(, RequiredStrengthArea)
  QUILMORA_CHECK_TWINS(, RequiredStrengthPerArea)
  QUILMORA_CHECK_TWINS(, RequiredStrengthPerAreaA)
  QUILMORA_CHECK_TWINS(, RequiredStrengthPerAreaB)
  QUILMORA_CHECK_TWINS(, RequiredStrengthPerArea1)
  QUILMORA_CHECK_TWINS(, RequiredStrengthPerArea2)
  QUILMORA_CHECK_TWINS(, RequiredStrength)
  QUILMORA_CHECK_TWINS(, RequiredStrengthZoneA)
  QUILMORA_CHECK_TWINS(, RequiredStrengthZoneB)
  QUILMORA_CHECK_TWINS(, RequiredStrengthZone1)
  QUILMORA_CHECK_TWINS(, RequiredStrengthZone2)
#undef QUILMORA_CHECK_TWINS
  // The factor sets are A and B; the evaluation names its snow sets first.
  EXPECT_EQ(&plain.Factors, &RequiredStrengthFactorsA);
  EXPECT_EQ(&snow.Factors, &RequiredStrengthFactorsB);
  EXPECT_EQ(&plain.Scores, &Scores);
  EXPECT_EQ(&snow.Scores, &SnowScores);
  EXPECT_EQ(&plain.GoverningCombinations, &GoverningCombinations);
  EXPECT_EQ(&snow.GoverningCombinations, &SnowGoverningCombinations);
  EXPECT_EQ(&plain.ShownScores, &ShownScores);
  EXPECT_EQ(&snow.ShownScores, &SnowShownScores);
}

}  // namespace
