#include "rendering/ColumnSymbol.h"

#include "analysis/AnalysisResults.h"
#include "analysis/GridPointMap.h"
#include "evaluation/SnowResults.h"
#include "model/ElementLists.h"
#include "model/ElementTables.h"
#include "model/GridView.h"
#include "model/ModelAccess.h"
#include "model/NumericHelpers.h"
#include "model/PlanPalette.h"
#include "model/ProjectSettings.h"
#include "rendering/Canvas.h"

namespace {

constexpr int32_t FontBlack = 0;
constexpr int32_t FontRed = RgbColour(255, 0, 0);

// Column types that run through two storeys.
constexpr int32_t ThroughColumn12 = 2;
constexpr int32_t ThroughColumn23 = 3;

// Deterioration values that get a ring (劣化, 部分); なし gets none.
constexpr int32_t DeteriorationNone = 2;

void Disc(Canvas& canvas, int32_t colour, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  canvas.SetPenColour(colour);
  canvas.SetBrushColour(colour);
  canvas.Ellipse(x1, y1, x2, y2);
}

// The larger section class of the two directions; SectionY 0 means "as X".
int32_t SectionClassOf(const ColumnRecord& column) {
  return ClampInt(MaxInt(column.SectionX, column.SectionY - 1), 0, ColumnMarkBreakageHalo - 1);
}

void DrawClassLabels(Canvas& canvas, const ColumnRecord& column, const ColumnBox& box,
                     const ColumnDemand& demand, const ColumnSymbolStyle& style) {
  canvas.SetFont(PlanFont(style.LabelFontHeight, style.LabelFontWidth));
  canvas.SetFontColour(FontBlack);
  canvas.SetBrushColour(LabelBackColour);
  canvas.SetBrushStyle(BrushStyle::Clear);
  // The allowable-stress method leaves the demand to the engineer's own
  // calculation: no demand label, and nothing in red.
  const int32_t method = ProjectSettings.JointHardwareMethod;
  const bool demandShown = method == HardwareByNValue || method == HardwareByConvertedNValue;
  HardwareClass d = 0;
  if (demandShown) {
    d = ClassifyColumnDemandLabel(method, demand.T, demand.N);
    canvas.TextOut(box.Right + 4, box.Bottom + 4, LabelAt(JointDemandClassLabels, HardwareClassCount, d));
  }
  const HardwareClass g = JointCapacityClassOfRow(column.Hardware);
  if (demandShown && d > g) canvas.SetFontColour(FontRed);
  canvas.TextOut(box.Right + 4, ToViewUnits(box.Bottom + 4 + style.LabelLineStep),
                 LabelAt(JointDemandClassLabels, HardwareClassCount, g));
  canvas.SetFontColour(FontBlack);
}

}  // namespace

ColumnBox ColumnBoxAt(double x, double y, int32_t unit) {
  return {ToViewUnits(x - unit), ToViewUnits(y - unit), ToViewUnits(x + unit), ToViewUnits(y + unit)};
}

ColumnDemand ColumnDemandOf(int32_t v, int32_t s, int32_t c) {
  if (SnowResultsShown()) {
    const ColumnSnowResult& r = ColumnSnowResults[v][s][c];
    return {MaxDouble(r.ToX, r.ToY), MaxDouble(r.NX, r.NY)};
  }
  const ColumnResult& r = ColumnResults[v][s][c];
  return {MaxDouble(r.ToX, r.ToY), MaxDouble(r.NX, r.NY)};
}

int32_t ScreenColumnFill(int32_t method, const ColumnDemand& demand) {
  return ColourAt(ClassColourScale, ClassifyColumnFill(method, demand.T, demand.N), ClassColourScale[0]);
}

int32_t PrintedColumnFill(int32_t method, const ColumnDemand& demand) {
  const int32_t rule = method == HardwareByConvertedNValue ? HardwareByConvertedNValue : HardwareByNValue;
  return ColourAt(ClassColourScale, ClassifyJointDemand(rule, demand.T, demand.N), ClassColourOverflow);
}

void DrawColumnSymbol(Canvas& canvas, int32_t v, int32_t s, int32_t c, const ColumnBox& box,
                      const ColumnDemand& demand, const ColumnSymbolStyle& style) {
  const ColumnRecord& column = Columns[v][s][c];
  const int32_t u = style.Unit;
  const int32_t h = u / 2;
  const int32_t left = box.Left, top = box.Top, right = box.Right, bottom = box.Bottom;

  canvas.SetPenWidth(1);
  canvas.SetPenStyle(PenStyle::Solid);
  canvas.SetPenMode(PenMode::Copy);
  canvas.SetBrushStyle(BrushStyle::Solid);

  if (ColumnResults[v][s][c].BreakageRisk != 0)
    Disc(canvas, ColumnMarkColours[ColumnMarkBreakageHalo], left - 2 * u - 1, top - 2 * u - 1,
         right + 2 * u + 2, bottom + 2 * u + 2);
  // Only the first group of the table belongs to columns.
  if (column.Deterioration >= 0 && column.Deterioration < DeteriorationNone)
    Disc(canvas, DeteriorationColours[column.Deterioration], ToViewUnits(left - 1.3 * u - 1),
         ToViewUnits(top - 1.3 * u - 1), ToViewUnits(right + 1.3 * u + 2), ToViewUnits(bottom + 1.3 * u + 2));
  if (column.CornerSetting != 0)
    Disc(canvas, CornerColumnColour, left - u - 1, top - u - 1, right + u + 2, bottom + u + 2);
  // The hardware row's own colour, on the screen and on paper alike; a row
  // outside the hardware table has no colour: no rim. Rows 4 and above do
  // not repeat the colours of rows 0 to 3 (the row modulo 4): three of those
  // the printed legend gives to the joint classes (entries 2, 1, 0 for Ⅰ, Ⅱ,
  // Ⅲ-Ⅳ), so such a column would claim a class its hardware need not have,
  // and the paper would disagree with the screen.
  if (HasColour(ColumnHardwareColours, column.Hardware))
    Disc(canvas, ColumnHardwareColours[column.Hardware], left - h - 1, top - h - 1, right + h + 2,
         bottom + h + 2);

  const int32_t section = SectionClassOf(column);
  canvas.SetPenColour(ColumnMarkColours[section]);
  canvas.SetPenWidth(section == 0 ? 2 : style.SectionPenWidth);
  canvas.SetBrushColour(style.Fill);
  canvas.Rectangle(left, top, right + 2, bottom + 2);

  const int32_t mark = GridPointMap[v][s][column.X][column.Y];
  if (GridPointIsOuterCorner(mark)) {
    canvas.SetPenColour(ColumnMarkColours[0]);
    canvas.SetPenWidth(1);
    canvas.Rectangle(left + h, top + h, right + 2 - h, bottom + 2 - h);
  }
  if (GridPointHasFloor(mark)) {
    canvas.SetPenColour(AreaColumnCrossColour);
    canvas.SetPenWidth(1);
    canvas.MoveTo(left, top);
    canvas.LineTo(right, bottom);
    canvas.MoveTo(left, bottom);
    canvas.LineTo(right, top);
  }
  if (column.Type == ThroughColumn12 || column.Type == ThroughColumn23) {
    canvas.SetPenColour(ThroughColumnRingColour);
    canvas.SetPenWidth(1);
    canvas.SetPenStyle(column.Type == ThroughColumn12 ? PenStyle::Solid : PenStyle::Dot);
    canvas.Arc(left - u, top - u, right + u + 1, bottom + u + 1, left - u, top - u, left - u, top - u);
  }
  if (style.Labels) DrawClassLabels(canvas, column, box, demand, style);
}
