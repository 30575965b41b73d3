/*
 * Draws the walls of the view's variant and storey, and the walls of the storeys around it. For
 * each wall, DrawWall builds a WallFrame from its grid ends and skips walls the canvas cannot
 * show. It then draws the band, fitting symbol, mud-wall line, brace wedges and panel lines
 * through WallSymbols, and in the wall edit mode the wall's texts. When openings are judged by
 * ratio, DrawSideZones first draws strips outside the used extent and each side's solid-to-total
 * ratio. DrawOtherStoreyWalls draws plain wall lines, optionally over bands coloured by strength
 * class. Every text is built in a WallText on the stack.
 */
#include "rendering/WallLayer.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

#include "analysis/AnalysisResults.h"
#include "analysis/BuildingOutline.h"
#include "analysis/WallStrength.h"
#include "evaluation/SnowResults.h"
#include "model/ElementLists.h"
#include "model/ElementTables.h"
#include "model/Grid.h"
#include "model/ModelAccess.h"
#include "model/ModelExtents.h"
#include "model/PlanPalette.h"
#include "model/ProjectSettings.h"
#include "model/SettingChoices.h"
#include "model/ViewState.h"
#include "platform/Numeric.h"
#include "rendering/Canvas.h"
#include "rendering/PlanView.h"
#include "rendering/WallSymbols.h"

namespace {

constexpr int32_t WallFontHeight = 12;
constexpr int32_t WallFontWidth = 6;
constexpr int32_t FontBlack = 0;

// Deterioration of the frame (the low two bits): 0 劣化, 1 部分, 2 なし; 3,
// which no editor gives, counts as deteriorated.
constexpr int32_t FrameStateBits = 3;
// Partition walls: WallType 8 or more.
constexpr int32_t PartitionWallType = 8;

// A text of the layer on the stack, formatted without the heap. Long enough
// for every text whole: four table symbols and two marks, or a strength of
// any size.
class WallText {
 public:
  // The view points into the object's own buffer, so it is valid only while that WallText lives.
  std::u16string_view View() const { return {chars_, static_cast<std::size_t>(length_)}; }
  bool Empty() const { return length_ == 0; }
  // Characters beyond Capacity are dropped without notice, so an over-long text is cut short
  // rather than overflowing.
  void Append(std::u16string_view text) {
    for (char16_t c : text)
      if (length_ < Capacity) chars_[length_++] = c;
  }
  // Right-aligns like printf, padding on the left with spaces up to width; a longer text is never
  // cut down to width. For example, AppendInt(7, 2) gives " 7", and the number label is then "[
  // 7]".
  void AppendAscii(const char* first, const char* last, int32_t width) {
    for (int32_t pad = width - static_cast<int32_t>(last - first); pad > 0; --pad) Append(u" ");
    for (; first != last && length_ < Capacity; ++first) chars_[length_++] = static_cast<char16_t>(*first);
  }
  // "%<width>.2f"
  void AppendFixed(double v, int32_t width) {
    char digits[Capacity];
    // Always two decimals: AppendFixed(3.5, 5) gives " 3.50". If to_chars fails, nothing is
    // appended.
    const auto result = std::to_chars(digits, digits + Capacity, v, std::chars_format::fixed, 2);
    if (result.ec == std::errc{}) AppendAscii(digits, result.ptr, width);
  }
  // "%<width>i"
  void AppendInt(int32_t v, int32_t width) {
    char digits[16];
    // The unchecked result is fine here because any int32_t needs at most 11 characters, which
    // fits in 16.
    const auto result = std::to_chars(digits, digits + sizeof digits, v);
    AppendAscii(digits, result.ptr, width);
  }

 private:
  static constexpr int32_t Capacity = 400;
  char16_t chars_[Capacity];
  int32_t length_ = 0;
};

void SetSolidPen(Canvas& canvas, int32_t colour, int32_t width) {
  canvas.SetPenColour(colour);
  canvas.SetPenWidth(width);
  canvas.SetPenStyle(PenStyle::Solid);
  canvas.SetPenMode(PenMode::Copy);
}

// The strength written below a wall: its base strength from the element
// tables, or the reduced strength where the settings ask for it.
double ShownStrength(const PlanView& view, int32_t wallIndex, const WallRecord& wall,
                     const WallCaseResult& result) {
  // The reduced strength is used when the settings ask for reduced strengths everywhere, or in the
  // general diagnosis with opening walls judged by length and this wall having an opening.
  const bool reduced = ProjectSettings.ShowReducedStrength == ShowReducedStrengths ||
                       (ProjectSettings.DiagnosisMethod == DiagnosisGeneral &&
                        ProjectSettings.OpeningWallBasis == OpeningWallsByLength && wall.OpeningKind != 0);
  if (reduced) {
    // Zero effective length gives 0, and DrawWallTexts writes only positive strengths, so such a
    // wall shows no strength.
    if (result.EffectiveLength == 0) return 0;
    // While snow results are shown, the strength comes from the snow results for the same wall,
    // first block.
    if (SnowResultsShown())
      return SnowWallResults[view.Variant][view.Storey][wallIndex].Blocks[0].ReducedStrength;
    return result.ReducedStrength;
  }
  // Under the 2012 revision only the frame-state bits of Deterioration reach the strength
  // calculation; otherwise the whole field is passed.
  const int32_t deterioration =
      ProjectSettings.Revision == Revision2012 ? (wall.Deterioration & FrameStateBits) : wall.Deterioration;
  // The base strength is recomputed from the element tables with the undirected brace table. The
  // panel joins come from the wall's result.
  return CalcWallStrength(WallElementArgsOf(wall, result.EffectiveLength, BraceTableUndirected, view.Storey,
                                            result.LeftPanelJoined, result.RightPanelJoined, deterioration,
                                            0));
}

void ElementLabelOf(const WallRecord& wall, WallText& label) {
  char16_t text[ElementLabelCapacity];
  // The table label is built in a local buffer and then copied into the WallText, which drops
  // anything beyond its own capacity.
  const int32_t n = ::ElementLabelOf(wall, text);
  label.Append({text, static_cast<std::size_t>(n)});
}

// The texts of a wall: the label or retrofit number above its middle, the
// strength below, written along the wall.
void DrawWallTexts(Canvas& canvas, const PlanView& view, int32_t wallIndex, const WallRecord& wall,
                   const WallCaseResult& result, const WallFrame& frame) {
  // The font is turned to follow the wall by the escapement derived from the frame's slope.
  canvas.SetFont(PlanFont(WallFontHeight, WallFontWidth, WallTextEscapement(frame)));
  canvas.SetFontColour(FontBlack);
  canvas.SetBrushColour(LabelBackColour);
  canvas.SetBrushStyle(BrushStyle::Clear);

  const double m = frame.Unit;
  const double e = std::fabs(frame.Gamma.Y);
  double f = std::fabs(frame.Gamma.X);
  const double dx = frame.P2.X - frame.P1.X, dy = frame.P2.Y - frame.P1.Y;
  // For every frame MakeWallFrame builds, this sign change makes (f, e) equal to frame.Gamma, the
  // normal whose y part is never negative. So "above" lies on the upper side of a sloped or level
  // wall, and to the left of an upright one.
  if (dx != 0 && dy != 0 && (dx > 0) == (dy > 0)) f = -f;
  const WallVector middle = (frame.P1 + frame.P2) / 2;
  const WallVector above = middle - 1.5 * WallVector{f, e};
  const WallVector below = middle + WallVector{f, e} + WallVector{5, 5};

  const auto writeAbove = [&](std::u16string_view text) {
    const int32_t h = canvas.TextWidth(text) / 2;
    // The text is moved back half its width along the wall, (e, −f)/m, and a further 12 units (the
    // font height) out along the normal, so it sits centred over the middle. On a level wall (f =
    // 0, e = m) this is simply x − h, y − 12.
    canvas.TextOut(ToViewUnits(above.X - ToViewUnits(h * e / m + 12 * f / m)),
                   ToViewUnits(above.Y - ToViewUnits(-h * f / m + 12 * e / m)), text);
  };
  // A retrofit number is written only when it is nonzero; number 7 appears as "[ 7]".
  if (ProjectSettings.ShowWallElements == ShowRetrofitNumbers) {
    if (result.WallNumber != 0) {
      WallText number;
      number.Append(u"[");
      number.AppendInt(result.WallNumber, 2);
      number.Append(u"]");
      writeAbove(number.View());
    }
  } else if (ProjectSettings.ShowWallElements == ShowWallElementLabels) {
    WallText label;
    ElementLabelOf(wall, label);
    if (!label.Empty()) writeAbove(label.View());
  }
  if (ProjectSettings.ShowWallStrength == SettingOn) {
    const double v = ShownStrength(view, wallIndex, wall, result);
    if (v > 0) {
      WallText strength;
      strength.AppendFixed(v, 5);
      const int32_t h = canvas.TextWidth(strength.View()) / 2;
      // The strength is centred along the wall at one normal below the middle, moved a further 5
      // units right and down.
      canvas.TextOut(ToViewUnits(below.X - ToViewUnits(h * e / m)),
                     ToViewUnits(below.Y - ToViewUnits(-h * f / m)), strength.View());
    }
  }
}

// Beyond this many view units from a wall's ends none of its texts reaches
// (a label of four full-width symbols and two marks, 12 px high, 5 px moved).
constexpr double TextReach = 220;

void DrawWall(Canvas& canvas, const PlanView& view, int32_t k, bool texts) {
  const int32_t v = view.Variant, s = view.Storey;
  const WallRecord& wall = Walls[v][s][k];
  if (!OnGrid(wall.X1, wall.Y1) || !OnGrid(wall.X2, wall.Y2)) return;
  // The mark unit m is a ninth of a metre in view units. All of a symbol's offsets are multiples
  // of it.
  const double m = view.UnitsPerMetre / 9;
  const WallVector p1{view.ScaledX(GridAxisX[wall.X1]), view.ScaledY(GridAxisY[wall.Y1])};
  const WallVector p2{view.ScaledX(GridAxisX[wall.X2]), view.ScaledY(GridAxisY[wall.Y2])};
  // A wall without an opening always uses symbol 0 (the simple display), whatever fitting symbol
  // it stores.
  const int32_t symbol = wall.OpeningKind == 0 ? 0 : wall.FittingSymbol;
  const bool swings = symbol >= 5 && symbol <= 8;
  const double length = std::hypot(p2.X - p1.X, p2.Y - p1.Y);
  // The bays reach 6 m out, a door's swing its opening's length.
  const double reach = 7 * m + 4 + (swings ? length : 0) + (texts ? TextReach : 0);
  // The wall's bounding box is grown by everything that can reach past its ends, so only walls
  // wholly off the canvas are skipped before the frame is built.
  if (!canvas.MayShow(ToViewUnits(std::fmin(p1.X, p2.X) - reach), ToViewUnits(std::fmin(p1.Y, p2.Y) - reach),
                      ToViewUnits(std::fmax(p1.X, p2.X) + reach), ToViewUnits(std::fmax(p1.Y, p2.Y) + reach)))
    return;
  // Wing-wall lengths are in metres and are scaled to view units here. The flip flags count only
  // when they are exactly 1.
  const WallFrame frame =
      MakeWallFrame(p1, p2, m, wall.WingWallStart * view.UnitsPerMetre, wall.WingWallEnd * view.UnitsPerMetre,
                    wall.FlipInOut == 1, wall.FlipLeftRight == 1);
  // Walls of zero length, or with non-finite ends, are never drawn.
  if (!frame.Drawable) return;

  // Only the first case block of the results is used for colours and texts.
  const WallCaseResult& result = WallResults[v][s][k].Blocks[0];
  const bool known =
      (wall.NoStrength == 0 || wall.NoStrength == 1) && wall.OpeningKind >= 0 && wall.OpeningKind <= 3;
  const int32_t partition = result.WallType >= PartitionWallType ? 1 : 0;
  const int32_t lineColour =
      known ? WallLineColours[8 * wall.NoStrength + 4 * partition + wall.OpeningKind] : WallLineColours[0];
  const int32_t markColour = ColourAt(WallTypeColours, result.WallType, WallTypeColours[0]);

  // The band is drawn first and filled solid, so the symbol, mud-wall, brace and panel lines all
  // appear on top of it. Retrofit colouring applies whenever the variant shown is not the current
  // state.
  const int32_t band = WallBandColour(wall, result, view.Variant != CurrentState);
  SetSolidPen(canvas, band, 2);
  canvas.SetBrushColour(band);
  canvas.SetBrushStyle(BrushStyle::Solid);
  DrawWallBand(canvas, frame);

  SetSolidPen(canvas, lineColour, 1);
  DrawFittingSymbol(canvas, frame, symbol, wall.OpeningKind, lineColour, markColour);

  if (wall.MudWallKind >= 2 && wall.MudWallKind <= 5) {
    // The pen grows with the mud-wall kind, m·kind/5; kind 5 draws a line one mark unit wide.
    SetSolidPen(canvas, MudWallColour, ToViewUnits(m * wall.MudWallKind / 5));
    DrawMudWallLine(canvas, frame);
  }
  if (wall.BraceKind >= 2 && wall.BraceKind <= 10) {
    const int32_t colour = BraceColourOf(wall.BraceKind, wall.BraceEndJoint);
    SetSolidPen(canvas, colour, 1);
    canvas.SetBrushColour(colour);
    canvas.SetBrushStyle(BrushStyle::Solid);
    DrawBraceWedges(canvas, frame, wall.BraceKind, wall.BraceArrangement);
  }
  for (const auto& [row, face] :
       {std::pair{wall.PanelLeft, WallFace::Left}, std::pair{wall.PanelRight, WallFace::Right}}) {
    // Rows 0 and 1, and rows off the panel table, draw no panel line on that face.
    if (row < 2 || row >= PanelTableRows) continue;
    SetSolidPen(canvas, PanelColours[row], PanelPenWidth(PanelTable[row].Strength));
    DrawPanelLine(canvas, frame, face, PanelTable[row].DisplayKind);
  }

  // Texts are drawn only in the wall edit mode (see DrawWalls).
  if (!texts) return;
  // In the general diagnosis, an opening wall gets no texts unless openings are judged by length.
  if (wall.OpeningKind != 0 && ProjectSettings.DiagnosisMethod == DiagnosisGeneral &&
      ProjectSettings.OpeningWallBasis != OpeningWallsByLength)
    return;
  DrawWallTexts(canvas, view, k, wall, result, frame);
}

// Side zones: per grid interval the opening kind of the outermost wall of
// each side, in a 5-pixel strip half a metre outside the used extent.
void DrawSideZones(Canvas& canvas, const PlanView& view) {
  const int32_t v = view.Variant, s = view.Storey;
  const auto x = [&](double metres) { return ToViewUnits(view.ScaledX(metres)); };
  const auto y = [&](double metres) { return ToViewUnits(view.ScaledY(metres)); };
  const int32_t minX = ModelExtentMinX, maxX = ModelExtentMaxX, minY = ModelExtentMinY,
                maxY = ModelExtentMaxY;
  canvas.SetPenWidth(5);
  canvas.SetPenStyle(PenStyle::Solid);
  canvas.SetPenMode(PenMode::Mask);
  const auto strip = [&](int32_t side, int32_t interval, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // Intervals off the outline table, and opening kinds with no colour, leave a gap in the strip.
    if (interval < 0 || interval >= OutlineIntervalCount) return;
    const int32_t kind = OutlineWallIndex[side][v][s][interval];
    if (!HasColour(OpeningKindColours, kind)) return;
    canvas.SetPenColour(OpeningKindColours[kind]);
    canvas.SetBrushColour(OpeningKindColours[kind]);
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
  };
  // Each strip covers one interval between neighbouring axes of the used extent, half a metre
  // outside the outermost axis on its side.
  for (int32_t i = minX; i < maxX; ++i) {
    strip(OutlineSideTop, i, x(AxisX(i)), y(AxisY(minY) - 0.5), x(AxisX(i + 1)), y(AxisY(minY) - 0.5));
    strip(OutlineSideBottom, i, x(AxisX(i)), y(AxisY(maxY) + 0.5), x(AxisX(i + 1)), y(AxisY(maxY) + 0.5));
  }
  for (int32_t j = minY; j < maxY; ++j) {
    strip(OutlineSideLeft, j, x(AxisX(minX) - 0.5), y(AxisY(j)), x(AxisX(minX) - 0.5), y(AxisY(j + 1)));
    strip(OutlineSideRight, j, x(AxisX(maxX) + 0.5), y(AxisY(j)), x(AxisX(maxX) + 0.5), y(AxisY(j + 1)));
  }

  // The ratio of each side at one end of its strip, continuing it away from the plan.
  canvas.SetBrushColour(SideZoneTextColour);
  canvas.SetBrushStyle(BrushStyle::Solid);
  canvas.SetFontColour(FontBlack);
  // These entries are read by the same side number as OuterWallLength, so their order must follow
  // the OutlineSide constants. The escapements turn the text to continue its strip away from the
  // plan.
  const struct {
    int32_t Escapement;
    int32_t X, Y;
  } places[OutlineSideCount] = {
      {1800, x(AxisX(minX)), y(AxisY(minY) - 0.5)},
      {0, x(AxisX(maxX)), y(AxisY(maxY) + 0.5)},
      {2700, x(AxisX(minX) - 0.5), y(AxisY(maxY))},
      {900, x(AxisX(maxX) + 0.5), y(AxisY(minY))},
  };
  for (int32_t side = 0; side < OutlineSideCount; ++side) {
    const double total = OuterWallLength[side][v][s];
    // A side with no outer wall is skipped, which also avoids dividing by zero.
    if (total == 0) continue;
    const double solid = OuterSolidWallLength[side][v][s];
    WallText ratio;
    // For example, 6 m solid out of 8 m total gives " 6.00 /  8.00 = 75.00%".
    ratio.AppendFixed(solid, 5);
    ratio.Append(u" / ");
    ratio.AppendFixed(total, 5);
    ratio.Append(u" = ");
    ratio.AppendFixed(100 * solid / total, 5);
    ratio.Append(u"%");
    canvas.SetFont(PlanFont(WallFontHeight, WallFontWidth, places[side].Escapement));
    canvas.TextOut(places[side].X, places[side].Y, ratio.View());
  }
}

}  // namespace

void DrawWalls(Canvas& canvas, const PlanView& view) {
  if (!ValidVariant(view.Variant) || !ValidStorey(view.Storey)) return;
  // Side zones come before the walls, so the walls draw over them.
  if (ProjectSettings.OpeningWallBasis == OpeningWallsByRatio) DrawSideZones(canvas, view);
  const int32_t count = WallCountOf(view.Variant, view.Storey);
  const bool texts = view.EditMode == EditModeWalls;
  for (int32_t k = 0; k < count; ++k) DrawWall(canvas, view, k, texts);
}

// Non-positive strengths and NaN fall into class 0, and anything at or above WallClassCount − 1
// falls into the top class. In between, c is converted by ToViewUnits; for example, a strength of
// 2.4 gives c = 2.0.
int32_t OtherStoreyWallClass(double strength) {
  const double c = strength / 1.2;
  if (!(c > 0)) return 0;
  return c >= WallClassCount - 1 ? WallClassCount - 1 : ToViewUnits(c);
}

void DrawOtherStoreyWalls(Canvas& canvas, const PlanView& view) {
  if (!ValidVariant(view.Variant)) return;
  const int32_t v = view.Variant;
  const bool foundation = view.EditMode == EditModeFoundation;
  const bool bands = view.EditMode == EditModeWalls && ProjectSettings.ShowOtherStoreyWalls == SettingOn;
  const bool snow = SnowResultsShown();
  // Band width is half a metre in view units. Walls without strength are drawn 3 units wide
  // instead.
  const int32_t wide = ToViewUnits(view.UnitsPerMetre / 2);
  for (int32_t s = 0; s < StoreyCount; ++s) {
    if ((s == view.Storey) != foundation) continue;
    const int32_t count = WallCountOf(v, s);
    canvas.SetPenColour(WallClassColours[0]);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenMode(PenMode::Copy);
    const auto ends = [&](const WallRecord& wall, CanvasPoint& a, CanvasPoint& b) {
      if (!OnGrid(wall.X1, wall.Y1) || !OnGrid(wall.X2, wall.Y2)) return false;
      a = {ToViewUnits(view.ScaledX(GridAxisX[wall.X1])), ToViewUnits(view.ScaledY(GridAxisY[wall.Y1]))};
      b = {ToViewUnits(view.ScaledX(GridAxisX[wall.X2])), ToViewUnits(view.ScaledY(GridAxisY[wall.Y2]))};
      // The visibility box allows for the wider of the two pens (at least 3 units), plus one unit
      // on the far edges.
      const int32_t r = wide > 3 ? wide : 3;
      return canvas.MayShow((a.X < b.X ? a.X : b.X) - r, (a.Y < b.Y ? a.Y : b.Y) - r,
                            (a.X > b.X ? a.X : b.X) + r + 1, (a.Y > b.Y ? a.Y : b.Y) + r + 1);
    };
    if (bands) {
      for (int32_t k = 0; k < count; ++k) {
        double a, b;
        if (snow) {
          const SnowWallCaseResult& r = SnowWallResults[v][s][k].Blocks[0];
          a = r.StrengthX, b = r.StrengthY;
        } else {
          const WallCaseResult& r = WallResults[v][s][k].Blocks[0];
          a = r.StrengthX, b = r.StrengthY;
        }
        // A band takes the larger of the wall's X and Y strengths.
        const double strength = b > a ? b : a;
        canvas.SetPenWidth(strength > 0 ? wide : 3);
        canvas.SetPenColour(WallClassColours[OtherStoreyWallClass(strength)]);
        CanvasPoint p1, p2;
        if (!ends(Walls[v][s][k], p1, p2)) continue;
        canvas.MoveTo(p1.X, p1.Y);
        canvas.LineTo(p2.X, p2.Y);
      }
    }
    // The plain lines are drawn over the bands, in black in the foundation mode and in the class-0
    // colour otherwise.
    canvas.SetPenColour(foundation ? RgbColour(0, 0, 0) : WallClassColours[0]);
    canvas.SetPenWidth(3);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenMode(PenMode::Copy);
    for (int32_t k = 0; k < count; ++k) {
      CanvasPoint p1, p2;
      if (!ends(Walls[v][s][k], p1, p2)) continue;
      canvas.MoveTo(p1.X, p1.Y);
      canvas.LineTo(p2.X, p2.Y);
    }
  }
}
