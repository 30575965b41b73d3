/*
 * Turns each roof/floor area record of a storey into its three per-record areas and the storey
 * sums, then measures the storey's plan extent and splits it into quarter-division end zones.
 * ForEachRoofFloorArea hands each record over with its outline. SumFloorAreasOfStorey runs every
 * on-grid record through SharesOf (code sets, factor tables, added load), AddToStoreySums and
 * AddBands, and writes the record's results through SlotsOf. MeasurePlanExtent must run before
 * DivideIntoQuarterZones, whose short side reads the MaxRectangleGiven flag it sets. Codes are
 * always read through AreaCodeIn or AreaFactor, so a code outside the tables adds 0 instead of
 * reading past them.
 */
#include "analysis/FloorAreas.h"

#include <cmath>

#include "analysis/AreaOutline.h"
#include "model/Grid.h"
#include "model/NumericHelpers.h"
#include "model/ProjectSettings.h"

// Row is the weight class, column the AreaKind; e.g. a roof (kind 3) in the second row gives code
// 4, and an atrium (kind 1) gives code 1 in every row.
const int32_t AreaCodeTable[AreaWeightClassCount][AreaKindCount] = {
    {0, 1, 2, 3, 10, 5, 6, 7},
    {14, 1, 17, 4, 11, 5, 6, 7},
    {15, 1, 18, 8, 12, 5, 6, 7},
    {16, 1, 19, 9, 13, 5, 6, 7},
};

// Indexed by AreaCode; only the first 20 entries are written, so entries 20..31 are 0 by aggregate
// initialization.
const double CalcAreaFactorTable[AreaFactorTableSize] = {
    1, 1, 0.4, 1, 1, 0.67, 0, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 0.4, 0.4, 0.4,
};
// Differs from CalcAreaFactorTable only at code 5 (0 instead of 0.67) and at codes 17..19 (1
// instead of 0.4).
const double SimpleCalcAreaFactorTable[AreaFactorTableSize] = {
    1, 1, 0.4, 1, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1,
};
const double FloorAreaFactorTable[AreaFactorTableSize] = {
    1, 0, 0, 1, 1, 0.67, 0, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 0.4, 0.4, 0.4,
};
const double GravityWeightFactorTable[AreaFactorTableSize] = {
    2.15, 1, 0.86, 1.43, 2, 1.44, 0, 1, 3.23, 3.23, 1.43, 2, 3.23, 3.23, 2.6, 2.85, 2.85, 1.04, 1.14, 1.14,
};

// Indexed through BuildingWeightClass, never by the raw project setting.
const double WeightClassDivisorTable[3] = {3.1, 3.9, 5.25};

RectAreaArray RectFloorArea;
RectAreaArray RectComputedFloorArea;
RectAreaArray RectCalcArea;
TriAreaArray TriFloorArea;
TriAreaArray TriComputedFloorArea;
TriAreaArray TriCalcArea;

StoreyArray StoreyGrossArea;
StoreyArray ComputedFloorArea;
StoreyArray StoreyCalcArea;
StoreyArray StoreyCalcAreaSnow;
StoreyArray RequiredStrengthArea;
StoreyArray RequiredStrengthAreaSnow;
StoreyArray RoofWeightArea;
StoreyArray WallWeightArea;
StoreyArray FloorWeightArea;
StoreyArray RoofWeightAreaSnow;
StoreyArray WallWeightAreaSnow;
StoreyArray FloorWeightAreaSnow;

AxisBandArray FloorBandAreaX;
AxisBandArray FloorBandAreaY;

StoreyArray QuarterZoneEdgeA, QuarterZoneEdgeB;
StoreyArray QuarterZoneEdge1, QuarterZoneEdge2;
StoreyArray QuarterZoneBoundaryA;
StoreyArray QuarterZoneBoundaryB;
StoreyArray QuarterZoneBoundary1;
StoreyArray QuarterZoneBoundary2;
int32_t MaxRectangleGiven[VariantCount][StoreyCount];
StoreyArray ShortSideLength;
StoreyArray RequiredStrengthAreaA, RequiredStrengthAreaB, RequiredStrengthArea1, RequiredStrengthArea2;
StoreyArray ComputedZoneAreaA, ComputedZoneAreaB, ComputedZoneArea1, ComputedZoneArea2;

double AreaFactor(const double table[AreaFactorTableSize], int32_t code) {
  return code >= 0 && code < AreaFactorTableSize ? table[code] : 0.0;
}

namespace {

// Clamps into 0..2, so a class below 0 reads divisor 3.1 and one above 2 reads 5.25.
int32_t BuildingWeightClass(int v) { return MinInt(MaxInt(ProjectSettings.WeightClass[v], 0), 2); }

struct AreaShares {
  double Floor, Computed, Calc;
};

// Steps 2 to 4 of a rectangle or a triangle.
AreaShares SharesOf(int v, int32_t code, double addedLoad, bool addedLoadCounts, double area) {
  // Each share is 0 unless the code is in its set; e.g. a 10 m² area with code 2 gives Floor 10,
  // Computed 0 (2 is not in ComputedFloorAreaCodes) and Calc 10 × 0.4 = 4.
  AreaShares a{};
  a.Floor = AreaCodeIn(GrossAreaCodes, code) ? area : 0.0;
  a.Computed = AreaCodeIn(ComputedFloorAreaCodes, code) ? area * AreaFactor(FloorAreaFactorTable, code) : 0.0;
  const double* factors = ProjectSettings.RequiredStrengthMethod == RequiredBySimpleTable
                              ? SimpleCalcAreaFactorTable
                              : CalcAreaFactorTable;
  a.Calc = AreaCodeIn(CalcAreaCodes, code) ? area * AreaFactor(factors, code) : 0.0;
  // The added load becomes equivalent area and is added even where the code itself gives no Calc;
  // e.g. 10 m² with AddedLoad 620 under class 0 adds 10 × 620 / 1000 / 3.1 = 2.
  if (addedLoadCounts) a.Calc += (area * addedLoad / 1000) / WeightClassDivisorTable[BuildingWeightClass(v)];
  return a;
}

void AddToStoreySums(int v, int s, int32_t code, const AreaShares& a) {
  // The sums are only added to here; SumFloorAreasOfStorey zeroes them first. The calc, snow and
  // required-strength sums all take the same Calc share.
  StoreyGrossArea[v][s] += a.Floor;
  ComputedFloorArea[v][s] += a.Computed;
  StoreyCalcArea[v][s] += a.Calc;
  StoreyCalcAreaSnow[v][s] += a.Calc;
  RequiredStrengthArea[v][s] += a.Calc;
  RequiredStrengthAreaSnow[v][s] += a.Calc;
  // The floor weight area takes the Calc share, factor and added load included, while the roof and
  // wall weight areas take the gross Floor share.
  if (AreaCodeIn(FloorWeightAreaCodes, code)) {
    FloorWeightArea[v][s] += a.Calc;
    FloorWeightAreaSnow[v][s] += a.Calc;
  }
  if (AreaCodeIn(RoofWeightAreaCodes, code)) {
    RoofWeightArea[v][s] += a.Floor;
    RoofWeightAreaSnow[v][s] += a.Floor;
  }
  if (AreaCodeIn(WallWeightAreaCodes, code)) {
    WallWeightArea[v][s] += a.Floor;
    WallWeightAreaSnow[v][s] += a.Floor;
  }
}

// The three areas of record i, by its shape.
struct AreaSlots {
  double& Floor;
  double& Computed;
  double& Calc;
};
// The overloads pick the rectangle or triangle arrays by record type; the references let AddArea
// write a record's three results without knowing its shape.
AreaSlots SlotsOf(const RoofFloorRectRecord&, int v, int s, int32_t i) {
  return {RectFloorArea[v][s][i], RectComputedFloorArea[v][s][i], RectCalcArea[v][s][i]};
}
AreaSlots SlotsOf(const RoofFloorTriangleRecord&, int v, int s, int32_t i) {
  return {TriFloorArea[v][s][i], TriComputedFloorArea[v][s][i], TriCalcArea[v][s][i]};
}

// Adds to bands[k] the part of the triangle between axes k and k + 1, for the
// axes its corners span: the area up to the far axis less the area up to the
// near one. This is exact also where axes share a position or run backwards.
void AddTriangleBands(double bands[AxisLineCount], const double u[3], const double w[3],
                      const int32_t axis[3], const double* position, double factor) {
  // The corners' axis indices bound the bands touched; below carries the clipped area at the
  // previous axis, so each band needs one new clip, and the bands of one triangle sum to its
  // clipped area at axis last less that at axis first.
  const int32_t first = MinInt(MinInt(axis[0], axis[1]), axis[2]);
  const int32_t last = MaxInt(MaxInt(axis[0], axis[1]), axis[2]);
  double below = ClippedTriangleArea(u, w, position[first], false);
  for (int32_t k = first; k < last; ++k) {
    const double next = ClippedTriangleArea(u, w, position[k + 1], false);
    bands[k] += (next - below) * factor;
    below = next;
  }
}

// The band areas of an area on the grid.
void AddBands(int v, int s, const AreaOutline& o, double factor) {
  // FloorBandAreaY holds the bands between X axes, so it is fed the X coordinates and X axes, and
  // FloorBandAreaX the Y ones.
  if (o.CornerCount == 3) {
    AddTriangleBands(FloorBandAreaY[v][s], o.X, o.Y, o.AxisX, GridAxisX, factor);
    AddTriangleBands(FloorBandAreaX[v][s], o.Y, o.X, o.AxisY, GridAxisY, factor);
    return;
  }
  // A rectangle's two corners may come in either order; min/max make the loops run upward. Each
  // band gets the full width times that band's spacing, e.g. width 3.64 over Y axes 1.82 apart
  // adds about 6.62 × factor.
  const int32_t xa = MinInt(o.AxisX[0], o.AxisX[1]), xb = MaxInt(o.AxisX[0], o.AxisX[1]);
  const int32_t ya = MinInt(o.AxisY[0], o.AxisY[1]), yb = MaxInt(o.AxisY[0], o.AxisY[1]);
  const double width = std::fabs(GridAxisX[xb] - GridAxisX[xa]);
  const double depth = std::fabs(GridAxisY[yb] - GridAxisY[ya]);
  for (int32_t k = ya; k < yb; ++k)
    FloorBandAreaX[v][s][k] += width * (GridAxisY[k + 1] - GridAxisY[k]) * factor;
  for (int32_t k = xa; k < xb; ++k)
    FloorBandAreaY[v][s][k] += depth * (GridAxisX[k + 1] - GridAxisX[k]) * factor;
}

// A triangle's added load counts only when positive, a rectangle's whenever
// it is not 0 (AddedLoadCounts): the two have always been treated so.
template <class Record>
void AddArea(int v, int s, const Record& r, int32_t i, const AreaOutline& o) {
  const AreaSlots out = SlotsOf(r, v, s, i);
  // An area off the grid still has its three slots set to 0, so they never keep an earlier value,
  // and it adds nothing to the sums or bands.
  if (!o.OnGrid) {
    out.Floor = out.Computed = out.Calc = 0.0;
    return;
  }
  const AreaShares a = SharesOf(v, r.AreaCode, r.AddedLoad, AddedLoadCounts(r), o.Area);
  out.Floor = a.Floor;
  out.Computed = a.Computed;
  out.Calc = a.Calc;
  AddToStoreySums(v, s, r.AreaCode, a);
  // Bands take CalcAreaFactorTable also under method 3, and no added load.
  AddBands(v, s, o, AreaFactor(CalcAreaFactorTable, r.AreaCode));
}

struct ZoneBounds {
  double A, B, One, Two;
};

struct ZoneAreas {
  double* A;
  double* B;
  double* One;
  double* Two;
};

// Uses plain geometric area, no factor and no added load. An area wholly inside a zone adds h × w,
// one straddling the boundary adds the inside strip; e.g. y 0..4, w 3, boundary a at 1 adds (1 −
// 0) × 3 = 3 to zone a.
void AddRectangleToZones(const AreaOutline& o, const ZoneBounds& b, const ZoneAreas& zones) {
  const double xlo = MinDouble(o.X[0], o.X[1]), xhi = MaxDouble(o.X[0], o.X[1]);
  const double ylo = MinDouble(o.Y[0], o.Y[1]), yhi = MaxDouble(o.Y[0], o.Y[1]);
  const double w = xhi - xlo, h = yhi - ylo;
  if (yhi <= b.A)
    *zones.A += h * w;
  else if (ylo < b.A && b.A < yhi)
    *zones.A += (b.A - ylo) * w;
  if (ylo >= b.B)
    *zones.B += h * w;
  else if (ylo < b.B && b.B < yhi)
    *zones.B += (yhi - b.B) * w;
  if (xhi <= b.One)
    *zones.One += h * w;
  else if (xlo < b.One && b.One < xhi)
    *zones.One += h * (b.One - xlo);
  if (xlo >= b.Two)
    *zones.Two += h * w;
  else if (xlo < b.Two && b.Two < xhi)
    *zones.Two += h * (xhi - b.Two);
}

// Zones a and b clip along Y (o.Y first), zones 1 and 2 along X; the last argument is true for
// zones b and 2, which lie at or beyond their boundary.
void AddTriangleToZones(const AreaOutline& o, const ZoneBounds& b, const ZoneAreas& zones) {
  *zones.A += ClippedTriangleArea(o.Y, o.X, b.A, false);
  *zones.B += ClippedTriangleArea(o.Y, o.X, b.B, true);
  *zones.One += ClippedTriangleArea(o.X, o.Y, b.One, false);
  *zones.Two += ClippedTriangleArea(o.X, o.Y, b.Two, true);
}

// Adds to zones the part in each end zone of every area of the storey on the
// grid whose code is in codes.
void AddAreasToZones(int v, int s, AreaCodeSet codes, const ZoneBounds& b, const ZoneAreas& zones) {
  // One area can add to several zones; a corner count of 3 means a triangle, any other count is
  // taken as a two-corner rectangle.
  ForEachRoofFloorArea(v, s, [&](const auto& r, int32_t, const AreaOutline& o) {
    if (!o.OnGrid || !AreaCodeIn(codes, r.AreaCode)) return;
    if (o.CornerCount == 3)
      AddTriangleToZones(o, b, zones);
    else
      AddRectangleToZones(o, b, zones);
  });
}

// Widens the plan extent e to take in the first `corners` corners of o.
void TakeIntoExtent(PlanExtent& e, const AreaOutline& o, int corners) {
  // Only axis indices are compared, so the extent is in grid indices, not positions.
  for (int k = 0; k < corners; ++k) {
    e.MinX = MinInt(e.MinX, o.AxisX[k]), e.MaxX = MaxInt(e.MaxX, o.AxisX[k]);
    e.MinY = MinInt(e.MinY, o.AxisY[k]), e.MaxY = MaxInt(e.MaxY, o.AxisY[k]);
  }
}

}  // namespace

// The per-record slots are not cleared here because AddArea writes all three for every record, on
// the grid or off it.
void SumFloorAreasOfStorey(int v, int s) {
  for (int k = 0; k < AxisLineCount; ++k) FloorBandAreaX[v][s][k] = FloorBandAreaY[v][s][k] = 0.0;
  StoreyGrossArea[v][s] = ComputedFloorArea[v][s] = 0.0;
  StoreyCalcArea[v][s] = StoreyCalcAreaSnow[v][s] = 0.0;
  RequiredStrengthArea[v][s] = RequiredStrengthAreaSnow[v][s] = 0.0;
  RoofWeightArea[v][s] = WallWeightArea[v][s] = FloorWeightArea[v][s] = 0.0;
  RoofWeightAreaSnow[v][s] = WallWeightAreaSnow[v][s] = FloorWeightAreaSnow[v][s] = 0.0;
  ForEachRoofFloorArea(v, s,
                       [v, s](const auto& r, int32_t i, const AreaOutline& o) { AddArea(v, s, r, i, o); });
}

PlanExtent MeasurePlanExtent(int v, int s) {
  // Starts inverted (minimum at the last axis, maximum at 0) so the first corner taken sets both
  // ends; with no qualifying area it stays inverted.
  PlanExtent e{GridAxisCountX - 1, 0, GridAxisCountY - 1, 0, 0.0, 0.0};
  // Reset on every call, so a storey whose largest rectangle was removed loses the flag.
  MaxRectangleGiven[v][s] = 0;
  ForEachRoofFloorArea(v, s, [&](const auto& r, int32_t, const AreaOutline& o) {
    if (!o.OnGrid) return;
    // Only a rectangle gives the largest rectangle.
    if (o.CornerCount == 2 && r.AreaCode == LargestRectangleCode) {
      // A later largest rectangle overwrites an earlier one, and it never widens the extent; a
      // triangle with code 6 falls to the next branch and is ignored, since 6 is not in
      // PlanExtentCodes.
      e.LargestRectangleWidth = std::fabs(o.X[1] - o.X[0]);
      e.LargestRectangleDepth = std::fabs(o.Y[1] - o.Y[0]);
      MaxRectangleGiven[v][s] = 1;
    } else if (AreaCodeIn(PlanExtentCodes, r.AreaCode)) {
      TakeIntoExtent(e, o, o.CornerCount);
    }
  });
  return e;
}

// Reads MaxRectangleGiven and the extent from MeasurePlanExtent of the same storey, so that must
// run first.
void DivideIntoQuarterZones(int v, int s, const PlanExtent& e) {
  // A storey without extent keeps the search start 199..0 as its edges, so
  // that it reaches no zone of the storey below; its sides come out negative.
  const double w = GridAxisX[e.MaxX] - GridAxisX[e.MinX];
  const double d = GridAxisY[e.MaxY] - GridAxisY[e.MinY];
  QuarterZoneEdge1[v][s] = GridAxisX[e.MinX];
  // Each end zone is a quarter of the extent deep; e.g. an X extent from 0 to 8 m puts boundary 1
  // at 2 m and boundary 2 at 6 m.
  QuarterZoneBoundary1[v][s] = GridAxisX[e.MinX] + w / 4;
  QuarterZoneEdge2[v][s] = GridAxisX[e.MaxX];
  QuarterZoneBoundary2[v][s] = GridAxisX[e.MaxX] - w / 4;
  QuarterZoneEdgeA[v][s] = GridAxisY[e.MinY];
  QuarterZoneBoundaryA[v][s] = GridAxisY[e.MinY] + d / 4;
  QuarterZoneEdgeB[v][s] = GridAxisY[e.MaxY];
  QuarterZoneBoundaryB[v][s] = GridAxisY[e.MaxY] - d / 4;

  // An entered largest rectangle overrides the extent for the short side. Testing X alone for an
  // empty plan is enough, because TakeIntoExtent widens X and Y together.
  if (MaxRectangleGiven[v][s])
    ShortSideLength[v][s] = MinDouble(e.LargestRectangleWidth, e.LargestRectangleDepth);
  else if (e.MinX > e.MaxX)
    ShortSideLength[v][s] = 0.0;  // no plan: no negative side, and no plan-shape increase
  else
    ShortSideLength[v][s] = MinDouble(w, d);

  const ZoneBounds bounds{QuarterZoneBoundaryA[v][s], QuarterZoneBoundaryB[v][s], QuarterZoneBoundary1[v][s],
                          QuarterZoneBoundary2[v][s]};
  const ZoneAreas required{&RequiredStrengthAreaA[v][s], &RequiredStrengthAreaB[v][s],
                           &RequiredStrengthArea1[v][s], &RequiredStrengthArea2[v][s]};
  const ZoneAreas computed{&ComputedZoneAreaA[v][s], &ComputedZoneAreaB[v][s], &ComputedZoneArea1[v][s],
                           &ComputedZoneArea2[v][s]};
  // AddAreasToZones only adds, so both sets of four sums are zeroed first; an area whose code is
  // in both sets counts in both.
  for (const ZoneAreas& z : {required, computed}) *z.A = *z.B = *z.One = *z.Two = 0.0;
  AddAreasToZones(v, s, RequiredStrengthZoneCodes, bounds, required);
  AddAreasToZones(v, s, ComputedZoneCodes, bounds, computed);
}
