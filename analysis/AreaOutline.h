#pragma once
// The corners of a roof/floor area as positions on the grid, the walk over
// the roof/floor areas of a storey, and the clipping of a triangle by a
// straight line parallel to an axis.
#include <cstdint>

#include "model/ElementLists.h"
#include "model/ElementRecords.h"
#include "model/ModelAccess.h"

struct AreaOutline {
  // False when a corner index lies off the grid (a damaged file): such an
  // area counts as 0 m² everywhere and is left out of every sum.
  bool OnGrid;
  int32_t CornerCount;  // 2 diagonal corners of a rectangle, or 3 of a triangle
  int32_t AxisX[3], AxisY[3];
  double X[3], Y[3];  // GridAxisX / GridAxisY of the corners, m
  double Area;        // m²
};

AreaOutline RectangleOutline(const RoofFloorRectRecord& rect);
AreaOutline TriangleOutline(const RoofFloorTriangleRecord& triangle);

// The one walk over the roof/floor areas of storey s of variant v: visit(record,
// index, outline) for every rectangle in its list, then for every triangle,
// within the list counts. visit takes the record as `const auto&`, a
// RoofFloorRectRecord or a RoofFloorTriangleRecord; the outline's CornerCount
// tells the two apart as well.
template <class Visit>
void ForEachRoofFloorArea(int v, int s, Visit&& visit) {
  const int32_t rects = ListLength(RoofFloorRectCount[v][s], MaxRoofFloorRectsPerStorey);
  for (int32_t i = 0; i < rects; ++i)
    visit(RoofFloorRects[v][s][i], i, RectangleOutline(RoofFloorRects[v][s][i]));
  const int32_t triangles = ListLength(RoofFloorTriangleCount[v][s], MaxRoofFloorTrianglesPerStorey);
  for (int32_t i = 0; i < triangles; ++i)
    visit(RoofFloorTriangles[v][s][i], i, TriangleOutline(RoofFloorTriangles[v][s][i]));
}

// Area of the part of the triangle (u[i], w[i]) where u <= bound, or u >= bound
// when keepGreater. Corners on the line count as inside. Never divides by zero,
// whatever the corners: coinciding or collinear corners give what is there.
double ClippedTriangleArea(const double u[3], const double w[3], double bound, bool keepGreater);
