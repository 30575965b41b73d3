#include "rendering/ColumnLayer.h"

#include "analysis/GridPointMap.h"
#include "model/ElementLists.h"
#include "model/Grid.h"
#include "model/ModelAccess.h"
#include "model/PlanPalette.h"
#include "model/ProjectSettings.h"
#include "model/ViewState.h"
#include "platform/Format.h"
#include "platform/Numeric.h"
#include "rendering/Canvas.h"
#include "rendering/ColumnSymbol.h"
#include "rendering/PlanView.h"

namespace {

constexpr int32_t FontBlack = 0;

// Beyond this many pixels right of and below where they start, no column
// label or number reaches.
constexpr int32_t LabelReach = 24 * ColumnLabelFontHeight;

// The mark unit of columns: the view units of a ninth of a metre.
int32_t ColumnUnit(const PlanView& view) { return ToViewUnits(view.UnitsPerMetre / 9); }

ColumnBox BoxAt(const PlanView& view, const ColumnRecord& column, int32_t u) {
  return ColumnBoxAt(view.ScaledX(GridAxisX[column.X]), view.ScaledY(GridAxisY[column.Y]), u);
}

void DrawColumn(Canvas& canvas, const PlanView& view, int32_t c, bool labels) {
  const int32_t v = view.Variant, s = view.Storey;
  const ColumnRecord& column = Columns[v][s][c];
  if (!OnGrid(column.X, column.Y)) return;
  const int32_t u = ColumnUnit(view);
  const ColumnBox box = BoxAt(view, column, u);
  // The widest ring reaches 2u + 2 beyond the square, the labels start right
  // and below it: nothing of a column outside this rectangle can show.
  const int32_t reach = 2 * u + 4;
  if (!canvas.MayShow(box.Left - reach, box.Top - reach, box.Right + reach + LabelReach,
                      box.Bottom + reach + ToViewUnits(0.2 * view.UnitsPerMetre) + LabelReach))
    return;
  const ColumnDemand demand = ColumnDemandOf(v, s, c);
  const ColumnSymbolStyle style{u,
                                ScreenSectionPenWidth,
                                ScreenColumnFill(ProjectSettings.JointHardwareMethod, demand),
                                labels,
                                ColumnLabelFontHeight,
                                ColumnLabelFontWidth,
                                0.2 * view.UnitsPerMetre};
  DrawColumnSymbol(canvas, v, s, c, box, demand, style);
}

// "%3i" numbers in plan order, above and left of each column.
void DrawColumnNumbers(Canvas& canvas, const PlanView& view, int32_t count) {
  const int32_t v = view.Variant, s = view.Storey;
  canvas.SetFont(PlanFont(ColumnLabelFontHeight, ColumnLabelFontWidth));
  canvas.SetFontColour(FontBlack);
  canvas.SetBrushStyle(BrushStyle::Clear);
  const double ninth = view.UnitsPerMetre / 9;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t c = ColumnOrderX[v][s][i];
    if (c < 0 || c >= count) continue;
    const ColumnRecord& column = Columns[v][s][c];
    if (!OnGrid(column.X, column.Y)) continue;
    const int32_t x = ToViewUnits(view.ScaledX(GridAxisX[column.X]) - ninth - 16);
    const int32_t y = ToViewUnits(view.ScaledY(GridAxisY[column.Y]) - ninth - 12);
    if (!canvas.MayShow(x - LabelReach, y - LabelReach, x + LabelReach, y + LabelReach)) continue;
    canvas.TextOut(x, y, FormatW(u"%3i", i + 1));
  }
}

}  // namespace

void DrawColumns(Canvas& canvas, const PlanView& view) {
  if (!ValidVariant(view.Variant) || !ValidStorey(view.Storey)) return;
  const int32_t count = CountOf(ColumnCount, view.Variant, view.Storey, MaxColumnsPerStorey);
  const bool labelMode = view.EditMode == EditModeColumns || view.EditMode == EditModeWalls;
  const bool labels = labelMode && ProjectSettings.ShowColumnNValue == SettingOn;
  for (int32_t c = 0; c < count; ++c) DrawColumn(canvas, view, c, labels);
  if (view.EditMode == EditModeColumns) DrawColumnNumbers(canvas, view, count);
}

void DrawOtherStoreyColumns(Canvas& canvas, const PlanView& view) {
  if (!ValidVariant(view.Variant)) return;
  const int32_t v = view.Variant;
  const bool foundation = view.EditMode == EditModeFoundation;
  const int32_t u = ColumnUnit(view);
  canvas.SetPenWidth(2);
  canvas.SetPenStyle(PenStyle::Solid);
  canvas.SetPenMode(PenMode::Copy);
  canvas.SetPenColour(foundation ? RgbColour(0, 0, 0) : OtherStoreyColumnColour);
  for (int32_t s = 0; s < StoreyCount; ++s) {
    if ((s == view.Storey) != foundation) continue;
    const int32_t count = CountOf(ColumnCount, v, s, MaxColumnsPerStorey);
    for (int32_t c = 0; c < count; ++c) {
      const ColumnRecord& column = Columns[v][s][c];
      if (!OnGrid(column.X, column.Y)) continue;
      const ColumnBox box = BoxAt(view, column, u);
      if (!canvas.MayShow(box.Left - 4, box.Top - 4, box.Right + 4, box.Bottom + 4)) continue;
      canvas.MoveTo(box.Left, box.Top);
      canvas.LineTo(box.Right, box.Bottom);
      canvas.MoveTo(box.Left, box.Bottom);
      canvas.LineTo(box.Right, box.Top);
    }
  }
}
