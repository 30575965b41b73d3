// Every full paint draws the plan as the first paint on a fresh canvas does,
// whatever the canvas holds from before: the paint of another edit mode or
// storey, whose last layer leaves its pen, brush and font, the highlights
// drawn between paints, or any drawing at all; and each layer sets what it
// draws with, whatever the layers before it left. The calls are compared in what shows of each (LookOf): a
// line's pen and, for a styled one-pixel pen, the colour its gaps take from a solid brush; a figure's pen and
// fill; a text's font, colour and the cell a solid brush fills behind it.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "model/ElementLists.h"
#include "model/PlanScale.h"
#include "model/ProjectSettings.h"
#include "model/SettingChoices.h"
#include "model/ViewState.h"
#include "rendering/AreaLayer.h"
#include "rendering/Canvas.h"
#include "rendering/CentresOverlay.h"
#include "rendering/ColumnLayer.h"
#include "rendering/FloorSpecLayer.h"
#include "rendering/FoundationLayer.h"
#include "rendering/FreeLineLayer.h"
#include "rendering/GableWallLayer.h"
#include "rendering/GridAxisLayer.h"
#include "rendering/PlanPaint.h"
#include "rendering/PlanView.h"
#include "rendering/RecordingCanvas.h"
#include "rendering/TextLabelLayer.h"
#include "rendering/WallLayer.h"
#include "tests/support/MaximalModel.h"

namespace {

using Op = RecordingCanvas::Op;

constexpr int32_t kSheetWidth = 2400, kSheetHeight = 1800;

void Hex(std::ostringstream& out, int32_t value) { out << std::hex << value << std::dec; }

void Utf16(std::ostringstream& out, const std::u16string& text) {
  for (char16_t c : text) {
    if (c < 128)
      out << static_cast<char>(c);
    else
      out << "\\u" << std::hex << static_cast<int>(c) << std::dec;
  }
}

bool StyledPen(const CanvasPen& pen) { return pen.Width <= 1 && DashPatternOf(pen.Style) != nullptr; }

// What shows of a call on the sheet.
std::string LookOf(const RecordingCanvas::Call& call) {
  std::ostringstream out;
  out << "op " << static_cast<int>(call.Kind) << " (";
  for (int32_t a : call.Args) out << a << ' ';
  out << ')';
  if (call.Kind == Op::TextOut) {
    const FontDescription& f = call.Font;
    out << " \"";
    Utf16(out, call.Text);
    out << "\" font " << f.Height << 'x' << f.Width << " esc " << f.Escapement << " weight " << f.Weight
        << " italic " << f.Italic << " set " << f.CharSet << " face ";
    Utf16(out, f.FaceName);
    out << " colour ";
    Hex(out, call.FontColour);
    out << " cell ";
    if (call.Brush.Style == BrushStyle::Solid)
      Hex(out, call.Brush.Colour);
    else
      out << "none";
    return out.str();
  }
  const CanvasPen& pen = call.Pen;
  if (pen.Style == PenStyle::Clear) {
    out << " no pen";
  } else {
    out << " pen ";
    Hex(out, pen.Colour);
    out << " w" << (pen.Width > 1 ? pen.Width : 1) << " style " << static_cast<int>(pen.Style);
    if (StyledPen(pen)) {
      out << " gaps ";
      if (call.Brush.Style == BrushStyle::Solid)
        Hex(out, call.Brush.Colour);
      else
        out << "none";
    }
  }
  out << " mode " << static_cast<int>(pen.Mode);
  const bool filled = call.Kind == Op::Rectangle || call.Kind == Op::Ellipse || call.Kind == Op::Polygon;
  if (filled) {
    out << " fill ";
    if (call.Brush.Style == BrushStyle::Clear) {
      out << "none";
    } else {
      out << static_cast<int>(call.Brush.Style) << ' ';
      Hex(out, call.Brush.Colour);
    }
  }
  return out.str();
}

std::vector<std::string> Looks(const RecordingCanvas& canvas) {
  std::vector<std::string> looks;
  for (const auto& call : canvas.Calls()) looks.push_back(LookOf(call));
  return looks;
}

void Paint(RecordingCanvas& canvas, int32_t mode, int32_t storey) {
  CurrentEditMode = mode;
  CurrentStorey = storey;
  PaintFullPlan(canvas, ScreenPlanView(), kSheetWidth, kSheetHeight);
}

// The first difference, if any, and how long both are.
std::string FirstDifference(const std::vector<std::string>& first, const std::vector<std::string>& again) {
  for (std::size_t i = 0; i < first.size() && i < again.size(); ++i)
    if (first[i] != again[i])
      return "call " + std::to_string(i) + ":\n  first paint " + first[i] + "\n  this paint  " + again[i];
  if (first.size() != again.size())
    return "calls " + std::to_string(first.size()) + " and " + std::to_string(again.size());
  return "";
}

class PaintCanvasStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildTypicalHouse();
    AddPlanFiguresToTypicalHouse();
    ASSERT_TRUE(TrySetPlanScale(50));
    CurrentVariant = CurrentState;
    ProjectSettings.ShowBeamStress = SettingOn;
    ProjectSettings.ShowWallElements = ShowWallElementLabels;
    ProjectSettings.ShowWallStrength = SettingOn;
    ProjectSettings.ShowColumnNValue = SettingOn;
    ProjectSettings.OpeningWallBasis = OpeningWallsByRatio;
  }
};

// The paint of every edit mode on both storeys after the paint of every
// other mode (its last layer: the floor marks, the free lines, the foundations
// again...), under both balance methods (with and without the centres
// overlay before the text labels).
TEST_F(PaintCanvasStateTest, EveryPaintDrawsAsTheFirstAfterAPaintOfAnyOtherMode) {
  for (const int32_t balance : {BalanceByEccentricity, BalanceByQuarterDivision}) {
    ProjectSettings.BalanceMethod = balance;
    for (int32_t storey = 0; storey < 2; ++storey)
      for (int32_t mode = EditModeNone; mode < EditModeCount; ++mode) {
        RecordingCanvas fresh;
        Paint(fresh, mode, storey);
        const std::vector<std::string> first = Looks(fresh);
        ASSERT_GT(first.size(), 400u);
        for (int32_t before = EditModeNone; before < EditModeCount; ++before) {
          SCOPED_TRACE("balance " + std::to_string(balance) + ", storey " + std::to_string(storey) +
                       ", mode " + std::to_string(mode) + " after mode " + std::to_string(before));
          RecordingCanvas canvas;
          Paint(canvas, before, 1 - storey);
          Paint(canvas, before, storey);
          canvas.Clear();
          Paint(canvas, mode, storey);
          EXPECT_EQ(FirstDifference(first, Looks(canvas)), "");
        }
      }
  }
}

// Each layer on its own, after one paint of the mode: drawn on a canvas that
// holds whatever an earlier drawing left (a highlight between paints, the
// layers before it, a page drawn with the same canvas), it draws as on a
// fresh canvas. The states: a solid teal brush under a dotted mask pen; a
// hatched brush under a thick XOR dash-dot pen; a clear brush, no pen and
// red text; each with a large bold italic font turned upright.
TEST_F(PaintCanvasStateTest, EachLayerDrawsTheSameWhateverStateTheCanvasHolds) {
  using Layer = void (*)(Canvas&, const PlanView&);
  const struct {
    const char* name;
    Layer draw;
  } layers[] = {
      {"grid lines",
       [](Canvas& canvas, const PlanView& view) { DrawGridLines(canvas, view, kSheetWidth, kSheetHeight); }},
      {"axis balloons", DrawGridAxes},
      {"foundations", DrawFoundations},
      {"roof and floor areas",
       [](Canvas& canvas, const PlanView& view) { DrawRoofFloorAreas(canvas, view); }},
      {"other storeys' walls", DrawOtherStoreyWalls},
      {"other storeys' columns", DrawOtherStoreyColumns},
      {"walls", DrawWalls},
      {"columns", DrawColumns},
      {"centres", DrawCentresOverlay},
      {"text labels", DrawTextLabels},
      {"free lines", DrawFreeLines},
      {"gable walls", DrawGableWalls},
      {"floor specifications", DrawFloorSpecs},
  };
  const struct {
    const char* name;
    CanvasPen pen;
    CanvasBrush brush;
    int32_t fontColour;
  } states[] = {
      {"solid teal brush", {0x808000, 1, PenStyle::Dot, PenMode::Mask}, {0xB5B54A, BrushStyle::Solid}, 0},
      {"hatched brush, XOR pen",
       {0x00FFFF, 7, PenStyle::DashDot, PenMode::Xor},
       {0x0080FF, BrushStyle::Cross},
       0},
      {"clear brush, red text",
       {0xFF00FF, 0, PenStyle::Clear, PenMode::Copy},
       {0x800080, BrushStyle::Clear},
       0x0000FF},
  };
  for (const int32_t balance : {BalanceByEccentricity, BalanceByQuarterDivision}) {
    ProjectSettings.BalanceMethod = balance;
    for (int32_t mode = EditModeNone; mode < EditModeCount; ++mode) {
      RecordingCanvas painted;
      Paint(painted, mode, 0);
      const PlanView view = ScreenPlanView();
      for (const auto& layer : layers) {
        RecordingCanvas fresh;
        layer.draw(fresh, view);
        const std::vector<std::string> first = Looks(fresh);
        for (const auto& state : states) {
          SCOPED_TRACE(std::string(layer.name) + " on a " + state.name + ", balance " +
                       std::to_string(balance) + ", mode " + std::to_string(mode));
          RecordingCanvas canvas;
          canvas.SetPenColour(state.pen.Colour);
          canvas.SetPenWidth(state.pen.Width);
          canvas.SetPenStyle(state.pen.Style);
          canvas.SetPenMode(state.pen.Mode);
          canvas.SetBrushColour(state.brush.Colour);
          canvas.SetBrushStyle(state.brush.Style);
          FontDescription font = PlanFont(30, 20, 900);
          font.Italic = 1;
          font.Weight = 700;
          canvas.SetFont(font);
          canvas.SetFontColour(state.fontColour);
          layer.draw(canvas, view);
          EXPECT_EQ(FirstDifference(first, Looks(canvas)), "");
        }
      }
    }
  }
}

}  // namespace
