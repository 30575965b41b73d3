/*
 * Defines the tables that tie storey loading cases and load combinations to wall cases, and the
 * global result arrays the header declares. The arrays have static storage, so they start at zero;
 * analysis runs write into them through their [variant][storey][...] indices, while the tables
 * stay fixed.
 */
#include "analysis/AnalysisResults.h"

// Storey case k pairs X wall case XCaseOfStoreyCase[k] with Y wall case YCaseOfStoreyCase[k].
// Cases 1..4 cover the four sign pairs; for example, case 3 gives +X (1) with -Y (4).
const int32_t XCaseOfStoreyCase[StoreyLoadingCaseCount] = {0, 1, 2, 1, 2};
const int32_t YCaseOfStoreyCase[StoreyLoadingCaseCount] = {0, 3, 3, 4, 4};

// Row s holds storey s's case under each combination. Combinations 1..8 run through all eight
// choices of case 1 or 2 for the three storeys, and 9..16 do the same with 3 or 4; combination 10,
// for instance, gives storeys 0, 1, 2 cases 3, 3, 4.
const int32_t LoadCombinations[StoreyCount][LoadCombinationCount] = {
    {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4},
    {0, 1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4},
    {0, 1, 2, 1, 2, 1, 2, 1, 2, 3, 4, 3, 4, 3, 4, 3, 4},
};

// Matches storey 0's row of LoadCombinations. The eccentricity reduction of combination c reads
// every storey's ratio at storey case CombinationGroup[c].
const int32_t CombinationGroup[LoadCombinationCount] = {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4};

WallResult WallResults[VariantCount][StoreyCount][MaxWallsPerStorey];
SnowWallResult SnowWallResults[VariantCount][StoreyCount][MaxWallsPerStorey];
ColumnResult ColumnResults[VariantCount][StoreyCount][MaxColumnsPerStorey];
ColumnSnowResult ColumnSnowResults[VariantCount][StoreyCount][MaxColumnsPerStorey];

StoreyCaseArray WallStrengthX, WallStrengthXSnow;
StoreyCaseArray WallStrengthY, WallStrengthYSnow;
StoreyCaseArray ExistingWallLengthX, ExistingWallLengthY;
StoreyCaseArray StiffnessSumX, StiffnessSumXSnow;
StoreyCaseArray StiffnessSumY, StiffnessSumYSnow;
StoreyCaseArray StiffnessMomentX, StiffnessMomentXSnow;
StoreyCaseArray StiffnessMomentY, StiffnessMomentYSnow;
StoreyCaseArray RigidityCentreX, RigidityCentreXSnow;
StoreyCaseArray RigidityCentreY, RigidityCentreYSnow;
StoreyCaseArray EccentricityX, EccentricityXSnow;
StoreyCaseArray EccentricityY, EccentricityYSnow;
StoreyCaseArray SecondMomentIx, SecondMomentIxSnow;
StoreyCaseArray SecondMomentIy, SecondMomentIySnow;
StoreyCaseArray TorsionalStiffness, TorsionalStiffnessSnow;
StoreyCaseArray ElasticRadiusX, ElasticRadiusXSnow;
StoreyCaseArray ElasticRadiusY, ElasticRadiusYSnow;
StoreyCaseArray EccentricityRatioX, EccentricityRatioXSnow;
StoreyCaseArray EccentricityRatioY, EccentricityRatioYSnow;
StoreyCaseArray DriftReciprocalX, DriftReciprocalXSnow;
StoreyCaseArray DriftReciprocalY, DriftReciprocalYSnow;
StoreyComboArray StiffnessRatioX, StiffnessRatioXSnow;
StoreyComboArray StiffnessRatioY, StiffnessRatioYSnow;
StoreyComboArray StiffnessRatioFactorX, StiffnessRatioFactorXSnow;
StoreyComboArray StiffnessRatioFactorY, StiffnessRatioFactorYSnow;
StoreyComboArray ReductionFactorEX, ReductionFactorEXSnow;
StoreyComboArray ReductionFactorEY, ReductionFactorEYSnow;
CombinationArray DriftReciprocalMeanX, DriftReciprocalMeanXSnow;
CombinationArray DriftReciprocalMeanY, DriftReciprocalMeanYSnow;
StoreyArray QuarterZoneStrengthA, QuarterZoneStrengthASnow;
StoreyArray QuarterZoneStrengthB, QuarterZoneStrengthBSnow;
StoreyArray QuarterZoneStrength1, QuarterZoneStrength1Snow;
StoreyArray QuarterZoneStrength2, QuarterZoneStrength2Snow;
StoreyArray QuarterWallLengthA, QuarterWallLengthB, QuarterWallLength1, QuarterWallLength2;

LineArray LineStiffnessX;
LineArray LineStiffnessY;
LineArray LineShearX;
LineArray LineShearY;
