/*
 * Binds the current variant's stored arrays to the per-storey steps of the storey analysis: wall
 * sums, rigidity centre and eccentricity for each loading case, quarter-zone wall sums, and drift
 * and stiffness ratios. Each wrapper reads CurrentVariant when called, so the variant must be set
 * first.
 */
#include "analysis/RecalcStructureSteps.h"

#include <algorithm>

#include "analysis/AreaWeights.h"
#include "analysis/ColumnStrengths.h"
#include "analysis/FloorAreas.h"
#include "analysis/RequiredStrength.h"
#include "analysis/RigidityCentre.h"
#include "analysis/StiffnessRatio.h"
#include "analysis/StoreySums.h"
#include "model/ElementLists.h"
#include "model/ModelAccess.h"
#include "model/ProjectSettings.h"
#include "model/ViewState.h"

// Walls are added in index order. A storey without walls adds nothing and leaves its sums as they
// stood.
void CalcWallQuantitiesAndStoreySums(int32_t storey) {
  const int32_t walls = WallCountOf(CurrentVariant, storey);
  for (int32_t wall = 0; wall < walls; ++wall) AddWallToStoreySums(storey, wall);
}

void CalcRigidityAndEccentricity(int32_t storey) {
  const int32_t v = CurrentVariant;
  const bool columns = ProjectSettings.OtherElementsMethod == OtherElementsMethod2;
  // The centre of the weighted areas: under the building-law method the
  // seismic-force step has already replaced CentreOfGravityX/Y with the
  // centre of its load weights, which the eccentricities do not use.
  const RigidityCentreInput input{AreaCentreOfGravityX[v][storey], AreaCentreOfGravityY[v][storey],
                                  RequiredStrength[v][storey], columns ? AddColumnTorsionTerms : nullptr,
                                  columns ? AddColumnTorsionTermsSnow : nullptr};
  // Every storey loading case gets its centre and eccentricity from the same input. Outside method
  // 2 the two column torsion callbacks are null.
  for (int32_t storeyCase = 0; storeyCase < StoreyLoadingCaseCount; ++storeyCase)
    CalcRigidityCentreAndEccentricity(storey, storeyCase, input);
}

void CalcQuarterZoneWallSums(int32_t storey) {
  const int32_t v = CurrentVariant;
  AddQuarterZoneWallSums(
      storey, QuarterZoneBoundaries{QuarterZoneBoundaryA[v][storey], QuarterZoneBoundaryB[v][storey],
                                    QuarterZoneBoundary1[v][storey], QuarterZoneBoundary2[v][storey]});
}

// Hands over the current variant's rows for every storey, without and with snow.
void CalcDriftAndStiffnessRatios() {
  CalcDriftAndStiffnessRatios(RequiredStrength[CurrentVariant], RequiredStrengthSnow[CurrentVariant]);
}
