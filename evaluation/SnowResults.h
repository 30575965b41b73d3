#pragma once
// Results with snow beside those without. Most storey results of the
// analysis and the evaluation exist twice, the snow twin named with Snow
// appended. What a run writes of the snow family (ResultFamily below)
// depends on the part:
//  - the weights and the required strength (the weight areas, the level and
//    storey weights, αi, the height, T, Rt, Ai, the shear coefficient, q
//    with its K factors, and Qr of the storeys and of the zones) are written
//    in every run under the method that finds them, whether a snow load is
//    set (ProjectSettings.SnowLoad not 0) or not: without one they equal the
//    plain ones, as the snow adds nothing
//    (tests/core/test_qr_factors_of_every_method.cpp expects it of Qr);
//  - the results of the storey analysis (the storeys' wall strengths and
//    stiffnesses, centres of rigidity, eccentricities, torsion, elastic
//    radii, drifts, stiffness ratios and the quarter zones' strengths) are
//    computed only while a snow load is set; without one they keep the
//    start value 0 that the chain's first step gave them;
//  - the reduction factors by eccentricity or by quarter division and the
//    scores are written in every run from the two above, so without a snow
//    load from those results of the storey analysis at 0.
// Which family a window or a page shows is asked here, and a family is one
// set of references: a reader takes ResultsOf(snow).WallStrengthX rather
// than choosing between WallStrengthX and WallStrengthXSnow itself.
#include "analysis/AnalysisResults.h"
#include "analysis/AreaWeights.h"
#include "analysis/FloorAreas.h"
#include "analysis/RequiredStrength.h"
#include "analysis/StoreyWeights.h"
#include "evaluation/Superstructure.h"
#include "model/ElementLists.h"

// A snow load is set: the analysis computes the snow family whole (its
// storey analysis too, see above), and the report pages that print snow
// results print them beside or after the plain ones.
bool SnowResultsComputed();

// The user chose the snow case (ProjectSettings.SnowCase 積雪時). The results
// panel and the plan's centre of rigidity follow the choice alone; OK of the
// outline dialog takes it back whenever no snow load is set.
bool SnowCaseChosen();

// The snow results stand in place of the plain ones: a snow load is set and
// the snow case chosen. So the plan's walls and columns, the printed plan,
// the N-value frame diagrams and the verification result sheet.
bool SnowResultsShown();

// One family of results: the same names in both, each referring to the
// plain array or to its snow twin.
struct ResultFamily {
  // The storey analysis.
  const StoreyCaseArray& WallStrengthX;
  const StoreyCaseArray& WallStrengthY;
  const StoreyCaseArray& StiffnessSumX;
  const StoreyCaseArray& StiffnessSumY;
  const StoreyCaseArray& StiffnessMomentX;
  const StoreyCaseArray& StiffnessMomentY;
  const StoreyCaseArray& RigidityCentreX;
  const StoreyCaseArray& RigidityCentreY;
  const StoreyCaseArray& EccentricityX;
  const StoreyCaseArray& EccentricityY;
  const StoreyCaseArray& SecondMomentIx;
  const StoreyCaseArray& SecondMomentIy;
  const StoreyCaseArray& TorsionalStiffness;
  const StoreyCaseArray& ElasticRadiusX;
  const StoreyCaseArray& ElasticRadiusY;
  const StoreyCaseArray& EccentricityRatioX;
  const StoreyCaseArray& EccentricityRatioY;
  const StoreyCaseArray& DriftReciprocalX;
  const StoreyCaseArray& DriftReciprocalY;
  const StoreyComboArray& StiffnessRatioX;
  const StoreyComboArray& StiffnessRatioY;
  const StoreyComboArray& StiffnessRatioFactorX;
  const StoreyComboArray& StiffnessRatioFactorY;
  const StoreyComboArray& ReductionFactorEX;
  const StoreyComboArray& ReductionFactorEY;
  const CombinationArray& DriftReciprocalMeanX;
  const CombinationArray& DriftReciprocalMeanY;
  const StoreyArray& QuarterZoneStrengthA;
  const StoreyArray& QuarterZoneStrengthB;
  const StoreyArray& QuarterZoneStrength1;
  const StoreyArray& QuarterZoneStrength2;
  // Weights and required strength.
  const StoreyArray& RoofWeightArea;
  const StoreyArray& WallWeightArea;
  const StoreyArray& FloorWeightArea;
  const StoreyArray& StoreyLoadWeight;
  const StoreyArray& StoreyWeight;
  const StoreyArray& WeightRatioAlpha;
  const double (&BuildingHeight)[VariantCount];
  const double (&NaturalPeriod)[VariantCount];
  const double (&VibrationCharacteristicRt)[VariantCount];
  const StoreyArray& ShearDistributionAi;
  const StoreyArray& SeismicShearCoefficient;
  const StoreyArray& RequiredStrengthArea;
  const StoreyArray& RequiredStrengthPerArea;
  const RequiredStrengthFactors& Factors;  // RequiredStrengthFactorsA, with snow B
  const StoreyArray& RequiredStrengthPerAreaA;
  const StoreyArray& RequiredStrengthPerAreaB;
  const StoreyArray& RequiredStrengthPerArea1;
  const StoreyArray& RequiredStrengthPerArea2;
  const StoreyArray& RequiredStrength;
  const StoreyArray& RequiredStrengthZoneA;
  const StoreyArray& RequiredStrengthZoneB;
  const StoreyArray& RequiredStrengthZone1;
  const StoreyArray& RequiredStrengthZone2;
  // The evaluation.
  const ScoreSet& Scores;
  const GoverningCombinationSet& GoverningCombinations;
  const ShownScoreSet& ShownScores;
};

// The family without snow (false) or with snow (true).
const ResultFamily& ResultsOf(bool snow);
