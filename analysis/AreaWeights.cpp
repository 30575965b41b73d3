/*
 * Turns each roof/floor area into weights and moments and sums them per storey, then derives each
 * storey's centre of gravity from the sums of that storey and those above it.
 * SumAreaWeightsOfStorey zeroes a storey's sums and walks its rectangles and triangles;
 * AddAreaWeight writes each area's outputs through a slot of references and adds into the sums.
 * CalcCentresOfGravity needs every storey summed first, since each centre reads the storeys above.
 * ShownCentreOfGravity picks which stored centre a caller gets.
 */
#include "analysis/AreaWeights.h"

#include "analysis/AreaOutline.h"
#include "analysis/GridAxisLabels.h"
#include "model/Grid.h"
#include "model/NumericHelpers.h"
#include "model/ProjectSettings.h"

// Entry [class][top][j] is 0 for every j above top, so storeys over a variant's top storey add
// nothing to its centres.
const double StoreyGravityWeightTable[3][StoreyCount][StoreyCount] = {
    {{1.43, 0, 0}, {2.15, 1.43, 0}, {2.15, 2.15, 1.43}},
    {{2, 0, 0}, {2.6, 2, 0}, {2.6, 2.6, 2}},
    {{3.23, 0, 0}, {2.85, 3.23, 0}, {2.85, 2.85, 3.23}},
};

RectAreaArray RectWeightArea;
RectAreaArray RectWeightedArea;
RectAreaArray RectCentroidX, RectCentroidY;
RectAreaArray RectMomentX, RectMomentY;
RectAreaArray RectCalcMomentX, RectCalcMomentY;
TriAreaArray TriWeightArea;
TriAreaArray TriWeightedArea;
TriAreaArray TriCentroidX, TriCentroidY;
TriAreaArray TriMomentX, TriMomentY;
TriAreaArray TriCalcMomentX, TriCalcMomentY;

StoreyArray StoreyLoadWeight, StoreyLoadWeightSnow;
StoreyArray LoadMomentX, LoadMomentY, LoadMomentXSnow, LoadMomentYSnow;
StoreyArray WeightAreaSum, WeightAreaMomentX, WeightAreaMomentY;
StoreyArray CalcAreaMomentX, CalcAreaMomentY, CalcAreaMomentXSnow, CalcAreaMomentYSnow;
StoreyArray AreaCentreOfGravityX, AreaCentreOfGravityY;

StoreyArray CentreOfGravityX, CentreOfGravityY, CentreOfGravityXSnow, CentreOfGravityYSnow;

namespace {

// The load take-off row and class of each area code's unit load; NoLoad for the
// kinds without a dead load of their own, OwnLoad for the individual classes.
constexpr int32_t NoLoad = -1, OwnLoad = -2;
// Read together with UnitLoadClass by area code. Code 4, for example, reads
// ProjectSettings.LoadTakeOff[2][1], code 9 (OwnLoad) takes the area's own DeadLoad, and code 1
// (NoLoad) gives 0.
constexpr int32_t UnitLoadRow[AreaCodeCount] = {
    0, NoLoad, 1, 2, 2, NoLoad, NoLoad, NoLoad, 2, OwnLoad, 3, 3, 3, OwnLoad, 0, 0, OwnLoad, 1, 1, OwnLoad,
};
constexpr int32_t UnitLoadClass[AreaCodeCount] = {0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0};

}  // namespace

double GetUnitLoadForSpec(int32_t code, double userValue) {
  if (code < 0 || code >= AreaCodeCount) return 1.0;
  const int row = UnitLoadRow[code];
  if (row == NoLoad) return 0.0;
  if (row == OwnLoad) return userValue;
  return ProjectSettings.LoadTakeOff[row][UnitLoadClass[code]];
}

AreaLoadWeights AreaLoadWeight(int32_t code, double liveLoad, double deadLoad, double addedLoad,
                               bool addedLoadCounts, double area) {
  AreaLoadWeights w;
  w.Weight = (GetUnitLoadForSpec(code, deadLoad) + liveLoad) * area;
  w.WeightSnow = w.Weight;
  // The factor 1000 turns 5 x SnowLoad kN/m² into N/m²; for example, SnowLoad 0.3 on 10 m² adds 15
  // 000 N, to the snow weight only.
  if (AreaCodeIn(SnowCarryingCodes, code)) w.WeightSnow += area * ProjectSettings.SnowLoad * 5 * 1000;
  if (addedLoadCounts) {
    w.Weight += area * addedLoad;
    w.WeightSnow += area * addedLoad;
  }
  return w;
}

namespace {

// Positions of the origin axes; an origin off the grid measures from position 0.
double OriginX() {
  return GridOriginAxisX >= 0 && GridOriginAxisX < GridAxisCountX ? GridAxisX[GridOriginAxisX] : 0.0;
}
double OriginY() {
  return GridOriginAxisY >= 0 && GridOriginAxisY < GridAxisCountY ? GridAxisY[GridOriginAxisY] : 0.0;
}

// The per-area outputs of one rectangle or triangle.
struct AreaWeightSlot {
  // References bound by WeightSlotOf to record i's entries in the Rect... or Tri... arrays, so one
  // AddAreaWeight body fills either shape.
  double& WeightArea;
  double& WeightedArea;
  double& CentroidX;
  double& CentroidY;
  double& MomentX;
  double& MomentY;
  double& CalcMomentX;
  double& CalcMomentY;
};

// Writes the per-area outputs and adds into the storey sums without resetting them, so
// SumAreaWeightsOfStorey must zero the sums before its walk, or a repeated run would double them.
void AddAreaWeight(int v, int s, const AreaOutline& o, int32_t code, double liveLoad, double deadLoad,
                   double addedLoad, bool addedLoadCounts, double calcArea, const AreaWeightSlot& out) {
  // An area off the grid gets all-zero outputs and adds nothing to any sum.
  if (!o.OnGrid) {
    out.WeightArea = out.WeightedArea = out.CentroidX = out.CentroidY = 0.0;
    out.MomentX = out.MomentY = out.CalcMomentX = out.CalcMomentY = 0.0;
    return;
  }
  const double a = o.Area;
  const AreaLoadWeights weights = AreaLoadWeight(code, liveLoad, deadLoad, addedLoad, addedLoadCounts, a);
  const double w = weights.Weight, ws = weights.WeightSnow;

  out.WeightArea = a;
  // 0 otherwise, its start value: the centre of gravity then does not use it.
  out.WeightedArea = ProjectSettings.GravityCentreBySpec == GravityCentreBySpecs
                         ? a * AreaFactor(GravityWeightFactorTable, code)
                         : 0.0;

  double sumX = 0, sumY = 0;
  // The mean of the corners is the midpoint of a rectangle's two diagonal corners and the centroid
  // of a triangle's three. For example, corners at x 2 and 6 with the origin axis at 1 give x = 3.
  for (int k = 0; k < o.CornerCount; ++k) sumX += o.X[k], sumY += o.Y[k];
  const double x = sumX / o.CornerCount - OriginX();
  // Subtracting the mean from the origin makes y grow upward: a corner mean of 5 with the origin
  // axis at 2 gives y = -3.
  const double y = OriginY() - sumY / o.CornerCount;
  out.CentroidX = x;
  out.CentroidY = y;
  // These use the weighted area, so they stay 0 unless GravityCentreBySpec is
  // GravityCentreBySpecs.
  out.MomentX = out.WeightedArea * x;
  out.MomentY = out.WeightedArea * y;
  out.CalcMomentX = calcArea * x;
  out.CalcMomentY = calcArea * y;

  StoreyLoadWeight[v][s] += w;
  StoreyLoadWeightSnow[v][s] += ws;
  LoadMomentX[v][s] += w * x;
  LoadMomentY[v][s] += w * y;
  LoadMomentXSnow[v][s] += ws * x;
  LoadMomentYSnow[v][s] += ws * y;
  WeightAreaSum[v][s] += out.WeightedArea;
  WeightAreaMomentX[v][s] += out.MomentX;
  WeightAreaMomentY[v][s] += out.MomentY;
  // The snow calculation moments take the same per-area moments as the plain ones; in
  // CalcCentresOfGravity only their divisors, StoreyCalcArea and StoreyCalcAreaSnow, differ.
  CalcAreaMomentX[v][s] += out.CalcMomentX;
  CalcAreaMomentXSnow[v][s] += out.CalcMomentX;
  CalcAreaMomentY[v][s] += out.CalcMomentY;
  CalcAreaMomentYSnow[v][s] += out.CalcMomentY;
}

// The calculation area and the outputs of record i, by its shape.
double CalcAreaOf(const RoofFloorRectRecord&, int v, int s, int32_t i) { return RectCalcArea[v][s][i]; }
// Overload resolution on the record type, inside the generic lambda of SumAreaWeightsOfStorey,
// picks the rectangle or triangle array; i indexes the record's own shape list.
double CalcAreaOf(const RoofFloorTriangleRecord&, int v, int s, int32_t i) { return TriCalcArea[v][s][i]; }
AreaWeightSlot WeightSlotOf(const RoofFloorRectRecord&, int v, int s, int32_t i) {
  return {RectWeightArea[v][s][i],  RectWeightedArea[v][s][i], RectCentroidX[v][s][i],
          RectCentroidY[v][s][i],   RectMomentX[v][s][i],      RectMomentY[v][s][i],
          RectCalcMomentX[v][s][i], RectCalcMomentY[v][s][i]};
}
AreaWeightSlot WeightSlotOf(const RoofFloorTriangleRecord&, int v, int s, int32_t i) {
  return {TriWeightArea[v][s][i], TriWeightedArea[v][s][i], TriCentroidX[v][s][i],   TriCentroidY[v][s][i],
          TriMomentX[v][s][i],    TriMomentY[v][s][i],      TriCalcMomentX[v][s][i], TriCalcMomentY[v][s][i]};
}

}  // namespace

void SumAreaWeightsOfStorey(int v, int s) {
  StoreyLoadWeight[v][s] = StoreyLoadWeightSnow[v][s] = 0.0;
  LoadMomentX[v][s] = LoadMomentY[v][s] = LoadMomentXSnow[v][s] = LoadMomentYSnow[v][s] = 0.0;
  WeightAreaSum[v][s] = WeightAreaMomentX[v][s] = WeightAreaMomentY[v][s] = 0.0;
  CalcAreaMomentX[v][s] = CalcAreaMomentY[v][s] = 0.0;
  CalcAreaMomentXSnow[v][s] = CalcAreaMomentYSnow[v][s] = 0.0;
  ForEachRoofFloorArea(v, s, [v, s](const auto& r, int32_t i, const AreaOutline& o) {
    AddAreaWeight(v, s, o, r.AreaCode, r.LiveLoad, r.DeadLoad, r.AddedLoad, AddedLoadCounts(r),
                  CalcAreaOf(r, v, s, i), WeightSlotOf(r, v, s, i));
  });
}

void CalcCentresOfGravity() {
  for (int v = 0; v < VariantCount; ++v) {
    const int32_t weightClass = MinInt(MaxInt(ProjectSettings.WeightClass[v], 0), 2);
    const int32_t top = MinInt(MaxInt(ProjectSettings.TopStorey[v], 0), StoreyCount - 1);
    for (int s = 0; s < StoreyCount; ++s) {
      double x, y, xSnow, ySnow;
      if (ProjectSettings.GravityCentreBySpec == GravityCentreBySpecs) {
        double area = 0, momentX = 0, momentY = 0;
        // Storey s carries itself and every storey above it, hence the sum from s upward; storey
        // StoreyCount-1 uses its own areas alone.
        for (int j = s; j < StoreyCount; ++j) {
          area += WeightAreaSum[v][j];
          momentX += WeightAreaMomentX[v][j];
          momentY += WeightAreaMomentY[v][j];
        }
        x = area != 0 ? momentX / area : 0.0;
        y = area != 0 ? momentY / area : 0.0;
        // The specs method has no snow variant of its own: the snow centre equals the plain one.
        xSnow = x;
        ySnow = y;
      } else {
        double area = 0, momentX = 0, momentY = 0, areaSnow = 0, momentXSnow = 0, momentYSnow = 0;
        for (int j = s; j < StoreyCount; ++j) {
          // With weight class 0 and top storey 1, storey 0 gets (2.15 x M0 + 1.43 x M1) / (2.15 x
          // A0 + 1.43 x A1), where M is CalcAreaMomentX and A is StoreyCalcArea; storey 2 weighs
          // 0.
          const double k = StoreyGravityWeightTable[weightClass][top][j];
          area += k * StoreyCalcArea[v][j];
          momentX += k * CalcAreaMomentX[v][j];
          momentY += k * CalcAreaMomentY[v][j];
          areaSnow += k * StoreyCalcAreaSnow[v][j];
          momentXSnow += k * CalcAreaMomentXSnow[v][j];
          momentYSnow += k * CalcAreaMomentYSnow[v][j];
        }
        x = area != 0 ? momentX / area : 0.0;
        y = area != 0 ? momentY / area : 0.0;
        xSnow = areaSnow != 0 ? momentXSnow / areaSnow : 0.0;
        ySnow = areaSnow != 0 ? momentYSnow / areaSnow : 0.0;
      }
      CentreOfGravityX[v][s] = AreaCentreOfGravityX[v][s] = x;
      CentreOfGravityY[v][s] = AreaCentreOfGravityY[v][s] = y;
      CentreOfGravityXSnow[v][s] = xSnow;
      CentreOfGravityYSnow[v][s] = ySnow;
    }
  }
}

PlanCentre ShownCentreOfGravity(int v, int s, bool snow) {
  // Indices out of range give (0, 0) instead of reading past the arrays.
  if (v < 0 || v >= VariantCount || s < 0 || s >= StoreyCount) return {0.0, 0.0};
  // Under RequiredByLoadTakeOff the snow flag is ignored, because the area centre has no snow
  // twin.
  if (ProjectSettings.RequiredStrengthMethod == RequiredByLoadTakeOff)
    return {AreaCentreOfGravityX[v][s], AreaCentreOfGravityY[v][s]};
  if (snow) return {CentreOfGravityXSnow[v][s], CentreOfGravityYSnow[v][s]};
  return {CentreOfGravityX[v][s], CentreOfGravityY[v][s]};
}
