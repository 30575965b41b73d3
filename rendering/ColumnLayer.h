#pragma once
// The columns of the plan. DrawColumns draws each column of the view's
// variant and storey with its symbol (rendering/ColumnSymbol.h: a small
// square inside rings, outlined by the section class, filled by the joint
// demand that the N-value check found, with its marks). In the column and
// wall modes it writes the demand and hardware classes beside each column
// (when the settings ask for them), and in the column mode it numbers the
// columns in plan order. DrawOtherStoreyColumns marks the other storeys'
// columns with light crosses, or the view's storey's in black in the
// foundation mode.
#include <cstdint>

class Canvas;
struct PlanView;

// The font of the class labels and the column numbers.
constexpr int32_t ColumnLabelFontHeight = 8;
constexpr int32_t ColumnLabelFontWidth = 4;

void DrawColumns(Canvas& canvas, const PlanView& view);
void DrawOtherStoreyColumns(Canvas& canvas, const PlanView& view);
