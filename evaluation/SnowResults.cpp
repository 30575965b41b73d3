#include "evaluation/SnowResults.h"

#include "model/ProjectSettings.h"
#include "model/SettingChoices.h"

namespace {

#define QUILMORA_PLAIN_ARRAY(Type, name) name,
#define QUILMORA_SNOW_ARRAY(Type, name) name##Snow,
#define QUILMORA_NO_ARRAY(Type, name)

constexpr ResultFamily PlainFamily{
    QUILMORA_STOREY_RESULT_ARRAYS(QUILMORA_PLAIN_ARRAY, QUILMORA_NO_ARRAY)  // then the others, in order
    RoofWeightArea,
    WallWeightArea,
    FloorWeightArea,
    StoreyLoadWeight,
    StoreyWeight,
    WeightRatioAlpha,
    BuildingHeight,
    NaturalPeriod,
    VibrationCharacteristicRt,
    ShearDistributionAi,
    SeismicShearCoefficient,
    RequiredStrengthArea,
    RequiredStrengthPerArea,
    RequiredStrengthFactorsA,
    RequiredStrengthPerAreaA,
    RequiredStrengthPerAreaB,
    RequiredStrengthPerArea1,
    RequiredStrengthPerArea2,
    RequiredStrength,
    RequiredStrengthZoneA,
    RequiredStrengthZoneB,
    RequiredStrengthZone1,
    RequiredStrengthZone2,
    Scores,
    GoverningCombinations,
    ShownScores,
};

constexpr ResultFamily SnowFamily{
    QUILMORA_STOREY_RESULT_ARRAYS(QUILMORA_SNOW_ARRAY, QUILMORA_NO_ARRAY)  // then the others, in order
    RoofWeightAreaSnow,
    WallWeightAreaSnow,
    FloorWeightAreaSnow,
    StoreyLoadWeightSnow,
    StoreyWeightSnow,
    WeightRatioAlphaSnow,
    BuildingHeightSnow,
    NaturalPeriodSnow,
    VibrationCharacteristicRtSnow,
    ShearDistributionAiSnow,
    SeismicShearCoefficientSnow,
    RequiredStrengthAreaSnow,
    RequiredStrengthPerAreaSnow,
    RequiredStrengthFactorsB,
    RequiredStrengthPerAreaASnow,
    RequiredStrengthPerAreaBSnow,
    RequiredStrengthPerArea1Snow,
    RequiredStrengthPerArea2Snow,
    RequiredStrengthSnow,
    RequiredStrengthZoneASnow,
    RequiredStrengthZoneBSnow,
    RequiredStrengthZone1Snow,
    RequiredStrengthZone2Snow,
    SnowScores,
    SnowGoverningCombinations,
    SnowShownScores,
};

#undef QUILMORA_PLAIN_ARRAY
#undef QUILMORA_SNOW_ARRAY
#undef QUILMORA_NO_ARRAY

}  // namespace

bool SnowResultsComputed() { return ProjectSettings.SnowLoad != 0; }

bool SnowCaseChosen() { return ProjectSettings.SnowCase != SnowCaseWithout; }

bool SnowResultsShown() { return SnowResultsComputed() && SnowCaseChosen(); }

const ResultFamily& ResultsOf(bool snow) { return snow ? SnowFamily : PlainFamily; }
