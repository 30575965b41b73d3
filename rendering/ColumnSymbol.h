#pragma once
// The symbol of a column, one drawing for the plan on the screen
// (rendering/ColumnLayer.cpp) and the printed plan (report/ReportPlan.cpp).
// A square on the column's grid point inside discs, outermost first so that
// each later mark covers the earlier ones: the breakage halo, the
// deterioration ring, the outer-corner setting, the hardware rim. The square
// is outlined by the section class and filled by the joint demand; an inner
// square marks an outer-corner column, a cross a point under a roof/floor
// area, a circle a through column (dotted through storeys 2 and 3). Beside it
// the joint classes: the demand's (under the N-value methods) and that of the
// fitted hardware, in red when the hardware falls short. The two surfaces
// differ only in what ColumnSymbolStyle holds.
#include <cstdint>

#include "evaluation/HardwareClasses.h"

class Canvas;

// Class labels beside the columns, on the screen and on the printed plan.
inline constexpr const char16_t* const (&JointDemandClassLabels)[HardwareClassCount] = HardwareClassSymbols;

// The square before the marks grow it: unit on either side of the grid point
// (x, y, in the surface's units), truncated after the offset.
struct ColumnBox {
  int32_t Left, Top, Right, Bottom;
};
ColumnBox ColumnBoxAt(double x, double y, int32_t unit);

// The larger pull-out force T (kN) and N-value N of column c of storey s of
// variant v: from the snow results where they are shown (SnowResultsShown).
struct ColumnDemand {
  double T;
  double N;
};
ColumnDemand ColumnDemandOf(int32_t v, int32_t s, int32_t c);

// The fill of the square by the joint demand: the screen's class bounds
// (ClassifyColumnFill), or the printed plan's (ClassifyJointDemand, the
// allowable-stress method filled as the N-value method).
int32_t ScreenColumnFill(int32_t method, const ColumnDemand& demand);
int32_t PrintedColumnFill(int32_t method, const ColumnDemand& demand);

// The outline of section classes 1 to 5 (class 0 is 2 wide on both).
constexpr int32_t ScreenSectionPenWidth = 3;
constexpr int32_t PrintedSectionPenWidth = 9;

struct ColumnSymbolStyle {
  int32_t Unit;             // half the side of the square
  int32_t SectionPenWidth;  // ScreenSectionPenWidth or PrintedSectionPenWidth
  int32_t Fill;             // ScreenColumnFill or PrintedColumnFill
  bool Labels;              // write the joint classes
  int32_t LabelFontHeight, LabelFontWidth;
  double LabelLineStep;  // from the demand's line down to the hardware's
};

// Column c of storey s of variant v, its box from ColumnBoxAt with the
// style's unit.
void DrawColumnSymbol(Canvas& canvas, int32_t v, int32_t s, int32_t c, const ColumnBox& box,
                      const ColumnDemand& demand, const ColumnSymbolStyle& style);
