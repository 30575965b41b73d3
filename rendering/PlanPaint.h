#pragma once
// The full paint of the plan: the used extents, the dotted grid lines, the
// recalculation (the chain for the variant shown, with the current state
// brought up to date first when a retrofit plan is shown:
// chain/VariantResults.h) and the plan layers, in this order, in view units.
// The canvas keeps its pen, brush and font from one paint to the next (and
// from the highlights drawn between paints), so the grid lines and every
// layer set what they draw with: the pen, the brush (which fills the gaps of
// dotted lines and the cells behind texts), the font and its colour. Every
// paint draws the plan as the first paint on a fresh canvas does.
#include <cstdint>

#include "rendering/PlanView.h"

class Canvas;

// One dotted line per axis, from edge to edge of the sheet, coloured by the
// axis kind, its gaps white.
void DrawGridLines(Canvas& canvas, const PlanView& view, int32_t sheetWidth, int32_t sheetHeight);

// The plan layers of the view, each under its condition, in the order of the
// full paint; they draw from what the last run of the chain left.
void DrawPlanLayers(Canvas& canvas, const PlanView& view);

void PaintFullPlan(Canvas& canvas, const PlanView& view, int32_t sheetWidth, int32_t sheetHeight);
