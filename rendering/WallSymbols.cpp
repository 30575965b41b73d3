/*
 * Builds the geometry of one wall on the plan and draws its pieces in view units. MakeWallFrame
 * turns the wall's two scaled ends, a mark unit and its wing walls into a WallFrame. The frame
 * holds the opening ends Q1/Q2 and middle M, a fixed normal Gamma, the along and across vectors
 * Alpha and Beta (one mark unit each), the in/out and left/right signs, and the fitting ends F1/F2
 * in flipped order. Every drawing function reads that frame, does nothing when it is not Drawable,
 * and converts points through WallPixel. ElementLabelOf, BraceLabelOf and WallBandColour derive a
 * wall's label and band colour from its record and result.
 */
#include "rendering/WallSymbols.h"

#include <cmath>
#include <initializer_list>

#include "analysis/AnalysisResults.h"
#include "analysis/RetrofitMarks.h"
#include "model/ElementLists.h"
#include "model/ElementTables.h"
#include "model/GridView.h"
#include "model/PlanPalette.h"
#include "model/ProjectSettings.h"
#include "model/SettingChoices.h"
#include "platform/Numeric.h"
#include "rendering/Canvas.h"

namespace {

constexpr double Pi = 3.141592654;
// These are computed when the program starts, because std::sin and std::cos are not constant
// expressions here.
const double Sin60 = std::sin(Pi / 3);
const double Sin75 = std::sin(5 * Pi / 12);
const double Cos75 = std::cos(5 * Pi / 12);

// Opening kinds.
constexpr int32_t OpeningWindow = 1;
constexpr int32_t OpeningDoor = 2;
constexpr int32_t OpeningFull = 3;

// Returning 0 for zero keeps Alpha's component zero on walls that run along an axis.
double SignOf(double v) { return v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0; }

bool Finite(WallVector v) { return std::isfinite(v.X) && std::isfinite(v.Y); }

void Segment(Canvas& canvas, WallVector from, WallVector to) {
  const CanvasPoint a = WallPixel(from), b = WallPixel(to);
  canvas.MoveTo(a.X, a.Y);
  canvas.LineTo(b.X, b.Y);
}

// tick(X, k): across the wall along the fixed normal, k mark units either side.
void Tick(Canvas& canvas, const WallFrame& f, WallVector at, double k) {
  // The tick is 2k mark units long in all, centred on the given point, and crosses the wall along
  // Gamma, whichever end of the wall came first.
  Segment(canvas, at - k * f.Gamma, at + k * f.Gamma);
}

// Two lines along the wall, one mark unit to either side of it, each stopping one mark unit short
// of the wall's ends.
void Outline(Canvas& canvas, const WallFrame& f) {
  const WallVector a = f.Alpha, b = f.Beta;
  Segment(canvas, f.P1 + a - b, f.P2 - a - b);
  Segment(canvas, f.P1 + a + b, f.P2 - a + b);
}

// Short cross lines at the opening's ends Q1 and Q2, one unit inside them, spanning the two-unit
// band.
void Jambs(Canvas& canvas, const WallFrame& f) {
  const WallVector a = f.Alpha, b = f.Beta;
  Segment(canvas, f.Q1 + a - b, f.Q1 + a + b);
  Segment(canvas, f.Q2 - a - b, f.Q2 - a + b);
}

// The tick size of an opening kind: 1 for windows, 2 for doors and full
// openings, 0 (no ticks) otherwise.
double TickSize(int32_t openingKind) {
  if (openingKind == OpeningWindow) return 1;
  if (openingKind == OpeningDoor || openingKind == OpeningFull) return 2;
  return 0;
}

bool DoorLike(int32_t openingKind) { return openingKind == OpeningDoor || openingKind == OpeningFull; }

// An arc of radius r about hinge h between the rays toward p and q, always
// sweeping the smaller angle: the canvas runs counter-clockwise from start
// to end, so the start is the end point the cross product puts first.
void SwingArc(Canvas& canvas, WallVector h, double r, WallVector p, WallVector q) {
  if (!(r > 0)) return;
  const CanvasPoint hp = WallPixel(h), pp = WallPixel(p), qp = WallPixel(q);
  // c is the cross product of the rays hinge→p and hinge→q in pixel coordinates. Its sign decides
  // which ray comes first for the canvas.
  const double c =
      static_cast<double>(pp.X - hp.X) * (qp.Y - hp.Y) - static_cast<double>(pp.Y - hp.Y) * (qp.X - hp.X);
  const CanvasPoint start = c < 0 ? pp : qp;
  const CanvasPoint end = c < 0 ? qp : pp;
  // The +1 on the centre matches the offset WallPixel adds to every point. The extra +1 on the
  // right and bottom edges makes the box include its far edge.
  canvas.Arc(ToViewUnits(h.X + 1 - r), ToViewUnits(h.Y + 1 - r), ToViewUnits(h.X + 1 + r + 1),
             ToViewUnits(h.Y + 1 + r + 1), start.X, start.Y, end.X, end.Y);
}

// The two bays' outline beside the opening, the bay's double front four mark
// units out, the jambs and the bay's sides (symbols 10 and 11).
void BayLines(Canvas& canvas, const WallFrame& f) {
  const WallVector a = f.Alpha, b = f.Beta;
  // s flips the bay to the other side of the wall. The front is a double line at 4 ± 0.5 mark
  // units out, and the sides run from 1 to 4.5 units out.
  const double s = f.SideInOut;
  Segment(canvas, f.P1 + a - b, f.Q1 + a - b);
  Segment(canvas, f.P1 + a + b, f.Q1 + a + b);
  Segment(canvas, f.P2 - a - b, f.Q2 - a - b);
  Segment(canvas, f.P2 - a + b, f.Q2 - a + b);
  Segment(canvas, f.Q1 + a - (4 * s + 0.5) * b, f.Q2 - a - (4 * s + 0.5) * b);
  Segment(canvas, f.Q1 + a - (4 * s - 0.5) * b, f.Q2 - a - (4 * s - 0.5) * b);
  Jambs(canvas, f);
  Segment(canvas, f.Q1 + a - (4.5 * s) * b, f.Q1 + a - s * b);
  Segment(canvas, f.Q2 - a - (4.5 * s) * b, f.Q2 - a - s * b);
}

// Symbols 5..8: leaves and swing arcs of hinged and folding doors.
void HingedDoor(Canvas& canvas, const WallFrame& f) {
  const WallVector a = f.Alpha, b = f.Beta;
  const double sio = f.SideInOut, slr = f.SideLeftRight, m = f.Unit;
  // Worked example with m = 10 and an opening 90 long: r = 70, the hinge sits 10 in from F2 and 10
  // out, and the leaf end lies 35 along (r·cos 60) and about 60.6 further out (r·sin 60). The leaf
  // is therefore r long and open at 60 degrees.
  const double r = f.Length - 2 * m;
  const WallVector h = f.F2 - slr * a - sio * b;
  const WallVector p = f.M - sio * (Sin60 * r / m + 1) * b;
  Segment(canvas, p, h);
  SwingArc(canvas, h, r, p, f.F1 - sio * b);
}

void DoubleHingedDoor(Canvas& canvas, const WallFrame& f) {
  const WallVector a = f.Alpha, b = f.Beta;
  const double sio = f.SideInOut, slr = f.SideLeftRight, m = f.Unit;
  // This is half the opening's length less one mark unit, so each leaf covers one half of the
  // opening.
  const double r = std::sqrt(f.D.X * f.D.X / 4 + f.D.Y * f.D.Y / 4) - m;
  const double k = Sin60 * r / m + 1;
  const WallVector h2 = f.F2 - slr * a - sio * b;
  const WallVector h1 = f.F1 + slr * a - sio * b;
  const WallVector p2 = (f.M + f.F2) / 2 - sio * k * b;
  const WallVector p1 = (f.M + f.F1) / 2 - sio * k * b;
  Segment(canvas, p2, h2);
  Segment(canvas, p1, h1);
  const WallVector q = f.M - sio * b;
  SwingArc(canvas, h2, r, p2, q);
  SwingArc(canvas, h1, r, p1, q);
}

// One folding door hinged at `end` (F2 with along = -s_lr alpha, F1 with
// +s_lr alpha): its two leaves; returns the fold point.
WallVector FoldingLeaves(Canvas& canvas, const WallFrame& f, WallVector end, WallVector along, double r,
                         WallVector& hinge) {
  const WallVector b = f.Beta;
  const double sio = f.SideInOut, m = f.Unit;
  // The fold point lies cos 75·r along and sin 75·r out from the hinge. The second leaf returns to
  // the wall line at twice that distance along, so the two leaves form a V.
  const double kw = Cos75 * r / m + 1;
  const double kv = Sin75 * r / m + 1;
  hinge = end + along - sio * b;
  const WallVector k = end + kw * along - sio * kv * b;
  Segment(canvas, k, hinge);
  Segment(canvas, k, end + 2 * kw * along - sio * b);
  return k;
}

void FoldingDoor(Canvas& canvas, const WallFrame& f) {
  // A single folding door spans the whole opening from F2, so each of its two leaves is about half
  // the opening long.
  const double r = f.Length / 2 - f.Unit;
  WallVector h;
  const WallVector k = FoldingLeaves(canvas, f, f.F2, -f.SideLeftRight * f.Alpha, r, h);
  SwingArc(canvas, h, r, k, f.M - f.SideInOut * f.Beta);
}

void DoubleFoldingDoor(Canvas& canvas, const WallFrame& f) {
  // This is a quarter of the opening's length less one unit: each of the two doors folds over one
  // half of the opening.
  const double r = std::sqrt(f.D.X * f.D.X / 16 + f.D.Y * f.D.Y / 16) - f.Unit;
  WallVector h2, h1;
  const WallVector k2 = FoldingLeaves(canvas, f, f.F2, -f.SideLeftRight * f.Alpha, r, h2);
  const WallVector k1 = FoldingLeaves(canvas, f, f.F1, f.SideLeftRight * f.Alpha, r, h1);
  const WallVector q = f.M - f.SideInOut * f.Beta;
  SwingArc(canvas, h2, r, k2, q);
  SwingArc(canvas, h1, r, k1, q);
}

// Symbol 9: a zigzag of twelve steps over the half of the opening from F1 to
// the middle, four fifths of a mark unit to either side.
void ScreenZigzag(Canvas& canvas, const WallFrame& f) {
  static constexpr int32_t Pattern[12] = {0, 1, 0, -1, 0, 1, 0, -1, 0, 1, 0, -1};
  const WallVector a = f.Alpha, b = f.Beta;
  const double sio = f.SideInOut, slr = f.SideLeftRight;
  // Twelve steps from start would land exactly on M − ⅔·slr·α, so the final LineTo below is the
  // thirteenth point of the pattern and ends the zigzag on the wall line.
  const WallVector step = (f.F1 - f.M + (5.0 / 3) * slr * a) / 12;
  const WallVector start = f.F1 + slr * a;
  for (int32_t i = 0; i < 12; ++i) {
    const CanvasPoint z = WallPixel(start - 0.8 * sio * Pattern[i] * b - i * step);
    if (i == 0)
      canvas.MoveTo(z.X, z.Y);
    else
      canvas.LineTo(z.X, z.Y);
  }
  const CanvasPoint last = WallPixel(f.M - (2.0 / 3) * slr * a);
  canvas.LineTo(last.X, last.Y);
}

}  // namespace

// Every wall point is shifted one unit right and down before ToViewUnits converts it to view
// units.
CanvasPoint WallPixel(WallVector p) { return {ToViewUnits(p.X + 1), ToViewUnits(p.Y + 1)}; }

WallFrame MakeWallFrame(WallVector p1, WallVector p2, double unit, double wingStart, double wingEnd,
                        bool flipInOut, bool flipLeftRight) {
  WallFrame f;
  f.P1 = p1;
  f.P2 = p2;
  f.Unit = unit;
  const WallVector w = p2 - p1;
  const double length = std::sqrt(w.X * w.X + w.Y * w.Y);
  // A rejected frame keeps only P1, P2 and Unit, with Drawable left false, and every drawing
  // function then returns at once.
  if (!Finite(p1) || !Finite(p2) || !std::isfinite(unit) || !(unit > 0) || !(length > 0) ||
      !std::isfinite(length))
    return f;
  f.Drawable = true;

  // Wing walls that no editor gives (negative, or longer than the wall
  // together) would turn the opening inside out: clamp them to the wall.
  const double start = wingStart > 0 ? (wingStart < length ? wingStart : length) : 0;
  const double room = length - start;
  const double end = wingEnd > 0 ? (wingEnd < room ? wingEnd : room) : 0;
  // Example: on a wall 100 long, wing walls of 30 and 90 become 30 and 70, so Q1 and Q2 meet 30
  // along the wall and the opening has zero length. A wing of exactly zero keeps the wall's own
  // end point.
  f.Q1 = start != 0 ? p1 + start * (w / length) : p1;
  f.Q2 = end != 0 ? p2 - end * (w / length) : p2;
  f.M = (f.Q1 + f.Q2) / 2;
  f.D = f.Q2 - f.Q1;
  f.Length = std::sqrt(f.D.X * f.D.X + f.D.Y * f.D.Y);

  // The opening lies on the wall: its slope is the wall's.
  const double m = unit;
  // Gamma does not change when the ends are swapped: (m, 0) for upright walls, (0, m) for level
  // walls, and otherwise a rotation by the atan slope, whose y part, m·cos θ, is positive. Delta
  // is the along-wall direction, with an x part that is never negative.
  if (w.X == 0) {
    f.Slope = -Pi / 2;
    f.Gamma = {m, 0};
    f.Delta = {0, -m};
  } else if (w.Y == 0) {
    f.Slope = 0;
    f.Gamma = {0, m};
    f.Delta = {m, 0};
  } else {
    f.Slope = std::atan(w.Y / w.X);
    f.Gamma = {-m * std::sin(f.Slope), m * std::cos(f.Slope)};
    f.Delta = {m * std::cos(f.Slope), m * std::sin(f.Slope)};
  }
  // Alpha is one mark unit from P1 toward P2, and Beta is Alpha turned a quarter, so Beta flips
  // when the ends are swapped. Example with m = 10: from (0,0) to (30,40), Gamma = (−8,6), Alpha =
  // (6,8) and Beta = (−8,6). From (30,40) to (0,0), Gamma is unchanged, Alpha = (−6,−8) and Beta =
  // (8,−6).
  f.Alpha = {std::fabs(f.Gamma.Y) * SignOf(w.X), std::fabs(f.Gamma.X) * SignOf(w.Y)};
  f.Beta = {-f.Alpha.Y, f.Alpha.X};

  // Symbols draw "out" as −SideInOut·Beta, so flipping in/out moves leaves, arcs and bays to the
  // other side of the wall.
  f.SideInOut = flipInOut ? -1 : 1;
  f.SideLeftRight = flipLeftRight ? -1 : 1;
  // Flipping left/right swaps which opening end the symbols start from, mirroring them along the
  // wall.
  f.F1 = flipLeftRight ? f.Q2 : f.Q1;
  f.F2 = flipLeftRight ? f.Q1 : f.Q2;
  return f;
}

void DrawWallBand(Canvas& canvas, const WallFrame& f) {
  if (!f.Drawable) return;
  const WallVector a = f.Alpha, b = f.Beta;
  // The band is one mark unit to either side of the wall and starts one unit in from each end. It
  // is filled with the brush the caller set.
  const CanvasPoint corners[4] = {WallPixel(f.P1 + a + b), WallPixel(f.P2 - a + b), WallPixel(f.P2 - a - b),
                                  WallPixel(f.P1 + a - b)};
  canvas.Polygon(corners, 4);
}

namespace {

// 出窓2 (10) and 出窓4 (11): the bay's lines and its sashes out in front of the wall.
void DrawBayWindowSymbol(Canvas& canvas, const WallFrame& f, int32_t symbol, int32_t openingKind,
                         int32_t markColour, double ticks) {
  const WallVector a = f.Alpha, b = f.Beta, M = f.M, F1 = f.F1, F2 = f.F2;
  const double sio = f.SideInOut, slr = f.SideLeftRight;
  const WallVector quarter1 = (f.Q1 + M) / 2, quarter2 = (f.Q2 + M) / 2;
  const auto tick = [&](WallVector at, double k) { Tick(canvas, f, at, k); };
  const auto seg = [&](WallVector from, WallVector to) { Segment(canvas, from, to); };
  BayLines(canvas, f);
  canvas.SetPenColour(markColour);
  // The two sash lines lie at about 4.17 and 3.83 units out, just inside the bay's double front at
  // 4 ± 0.5.
  const double out25 = 25.0 / 6 * sio, out23 = 23.0 / 6 * sio;
  if (symbol == 10) {
    seg(F1 + slr * a - out25 * b, M + (2.0 / 3) * slr * a - out25 * b);
    seg(M - (2.0 / 3) * slr * a - out23 * b, F2 - slr * a - out23 * b);
  } else {
    seg(F1 + slr * a - out25 * b, (M + F1) / 2 + (2.0 / 3) * slr * a - out25 * b);
    seg((M + F2) / 2 - (2.0 / 3) * slr * a - out25 * b, F2 - slr * a - out25 * b);
    seg((M + F1) / 2 - (2.0 / 3) * slr * a - out23 * b, (M + F2) / 2 + (2.0 / 3) * slr * a - out23 * b);
  }
  const WallVector bay = -4 * sio * b;
  // With no tick size, only the bay and its sashes are drawn. Otherwise ticks go on the bay's
  // front, and a window also gets a line one unit inside the wall.
  if (ticks == 0) return;
  tick(M + bay, ticks);
  if (openingKind == OpeningWindow) seg(f.P1 + a + sio * b, f.P2 - a + sio * b);
  if (symbol == 11) {
    tick(quarter1 + bay, ticks);
    tick(quarter2 + bay, ticks);
  }
}

}  // namespace

void DrawFittingSymbol(Canvas& canvas, const WallFrame& f, int32_t symbol, int32_t openingKind,
                       int32_t lineColour, int32_t markColour) {
  // A symbol outside 0..FittingSymbolCount − 1, or a frame that is not drawable, draws nothing.
  if (!f.Drawable || symbol < 0 || symbol >= FittingSymbolCount) return;
  const WallVector a = f.Alpha, b = f.Beta, M = f.M, F1 = f.F1, F2 = f.F2;
  const double sio = f.SideInOut, slr = f.SideLeftRight;
  const double ticks = TickSize(openingKind);
  const WallVector quarter1 = (f.Q1 + M) / 2, quarter2 = (f.Q2 + M) / 2;
  const auto tick = [&](WallVector at, double k) { Tick(canvas, f, at, k); };
  const auto seg = [&](WallVector from, WallVector to) { Segment(canvas, from, to); };

  canvas.SetPenColour(lineColour);
  switch (symbol) {
    case 0:  // 簡易表示
      Outline(canvas, f);
      canvas.SetPenColour(markColour);
      // The simple display uses a rather than slr·a, so the flip flags have no effect on it.
      if (openingKind == OpeningWindow) {
        tick(M, 1);
        seg(f.P1 + a - b / 5, M + (2.0 / 3) * a - b / 5);
        seg(M - (2.0 / 3) * a + b / 5, f.P2 - a + b / 5);
      } else if (openingKind == OpeningDoor) {
        tick(M, 2);
        // Along alpha, so that the line stays inside the band whichever end
        // was picked first.
        seg(f.P1 + a, f.P2 - a);
      }
      return;
    case 1:  // 引き違い
      Outline(canvas, f);
      Jambs(canvas, f);
      canvas.SetPenColour(markColour);
      // The two sashes sit a fifth of a unit to either side of the wall line. Each reaches two
      // thirds of a unit past the middle, so they overlap there.
      seg(F1 + slr * a - (sio / 5) * b, M + (2.0 / 3) * slr * a - (sio / 5) * b);
      seg(M - (2.0 / 3) * slr * a + (sio / 5) * b, F2 - slr * a + (sio / 5) * b);
      if (ticks > 0) tick(M, ticks);
      return;
    case 2: {  // １本引き
      Outline(canvas, f);
      Jambs(canvas, f);
      // The fixed leaf lies 0.4 units out. The dotted line below shows the sliding leaf's other
      // position, after which the pen goes back to solid for the layers that follow.
      seg(F1 + slr * a - (0.4 * sio) * b, M + (2.0 / 3) * slr * a - (0.4 * sio) * b);
      seg(M - slr * a, F2 - slr * a);
      canvas.SetPenColour(markColour);
      seg(M - slr * a, M - slr * a + sio * b);
      canvas.SetPenStyle(PenStyle::Dot);
      seg(M + (2.0 / 3) * slr * a - (0.4 * sio) * b, F2 - slr * a - (0.4 * sio) * b);
      canvas.SetPenStyle(PenStyle::Solid);
      if (DoorLike(openingKind)) {
        const WallVector f1Cut = {std::trunc(F1.X), std::trunc(F1.Y)};
        tick((f1Cut + M) / 2, 2);
      }
      return;
    }
    case 3:  // ４本引違
      Outline(canvas, f);
      Jambs(canvas, f);
      canvas.SetPenColour(markColour);
      // The two outer sashes run from the ends to past the quarter points on one side, and the
      // middle pair spans the quarters on the other side. Ticks go at the middle and at both
      // quarters.
      seg(F1 + slr * a - (sio / 5) * b, (M + F1) / 2 + (2.0 / 3) * slr * a - (sio / 5) * b);
      seg((M + F2) / 2 - (2.0 / 3) * slr * a - (sio / 5) * b, F2 - slr * a - (sio / 5) * b);
      seg((M + F1) / 2 - (2.0 / 3) * slr * a + (sio / 5) * b,
          (M + F2) / 2 + (2.0 / 3) * slr * a + (sio / 5) * b);
      if (ticks > 0) {
        tick(M, ticks);
        tick(quarter1, ticks);
        tick(quarter2, ticks);
      }
      return;
    case 4: {  // ３本引き
      Outline(canvas, f);
      Jambs(canvas, f);
      canvas.SetPenColour(markColour);
      // A and B are the thirds of the opening; with F1 = (0,0) and F2 = (90,0) they are (30,0) and
      // (60,0).
      const WallVector A = (2 * F1 + F2) / 3, B = (F1 + 2 * F2) / 3;
      seg(F1 + slr * a - (sio / 5) * b, A + (2.0 / 3) * slr * a - (sio / 5) * b);
      seg(B - (2.0 / 3) * slr * a - (sio / 5) * b, F2 - slr * a - (sio / 5) * b);
      seg(A - (2.0 / 3) * slr * a + (sio / 5) * b, B + (2.0 / 3) * slr * a + (sio / 5) * b);
      if (ticks > 0) {
        tick(A, ticks);
        tick(B, ticks);
      }
      return;
    }
    case 5:  // 片開き
    case 6:  // 両開き
    case 7:  // 片折れ戸
    case 8:  // 両折れ戸
    case 9:  // スクリーン
      Outline(canvas, f);
      Jambs(canvas, f);
      canvas.SetPenColour(markColour);
      if (symbol == 5) HingedDoor(canvas, f);
      if (symbol == 6) DoubleHingedDoor(canvas, f);
      if (symbol == 7) FoldingDoor(canvas, f);
      if (symbol == 8) DoubleFoldingDoor(canvas, f);
      // A screen gets a short line across the middle plus the zigzag over the F1 half. All of
      // symbols 5 to 9 add a size-2 tick at the middle for doors and full openings.
      if (symbol == 9) {
        seg(M + (2.0 / 3) * slr * a, M - (2.0 / 3) * slr * a);
        ScreenZigzag(canvas, f);
      }
      if (DoorLike(openingKind)) tick(M, 2);
      return;
    case 10:  // 出窓2
    case 11:  // 出窓4
      DrawBayWindowSymbol(canvas, f, symbol, openingKind, markColour, ticks);
      return;
    default:
      return;
  }
}

void DrawMudWallLine(Canvas& canvas, const WallFrame& f) {
  if (!f.Drawable) return;
  Segment(canvas, f.P1 + f.Alpha, f.P2 - f.Alpha);
}

void DrawBraceWedges(Canvas& canvas, const WallFrame& f, int32_t braceKind, int32_t arrangement) {
  if (!f.Drawable || braceKind < 2 || braceKind > 10) return;
  const WallVector a = f.Alpha, b = f.Beta, P1 = f.P1, P2 = f.P2, M = f.M;
  // U and V are halfway between each wall end and the opening's middle M.
  const WallVector U = (P1 + M) / 2, V = (P2 + M) / 2;
  const auto polygon = [&](std::initializer_list<WallVector> points) {
    // The array has room for four corners, the most any call below passes.
    CanvasPoint corners[4];
    int32_t n = 0;
    for (WallVector p : points) corners[n++] = WallPixel(p);
    canvas.Polygon(corners, n);
  };
  // Arrangement 0 draws one wedge from V pointing toward U. Any other arrangement draws two wedges
  // whose tips meet at M, which ElementLabelOf marks with 'W'.
  if (braceKind <= 8) {
    if (arrangement == 0) {
      polygon({V + 0.75 * (a - b), U - 0.75 * a, V + 0.75 * (a + b)});
    } else {
      polygon({U + 0.75 * (a - b), M, U + 0.75 * (a + b)});
      polygon({V + 0.75 * (b - a), M, V - 0.75 * (a + b)});
    }
  } else if (braceKind == 9) {
    // Kind 9 draws, at each end, a block 0.75 to 2.25 units in from the end, plus a wedge from
    // that block to the nearer quarter point.
    polygon({P1 + 0.75 * (a - b), P1 + 2.25 * a - 0.75 * b, P1 + 2.25 * a + 0.75 * b, P1 + 0.75 * (a + b)});
    polygon({U - 0.75 * b, P1 + 2.25 * a, U + 0.75 * b});
    polygon(
        {P2 - 0.75 * (a + b), P2 - 2.25 * a - 0.75 * b, P2 - 2.25 * a + 0.75 * b, P2 - 0.75 * a + 0.75 * b});
    polygon({V - 0.75 * b, P2 - 2.25 * a, V + 0.75 * b});
  } else {
    // Kind 10 draws two wedges, their bases at the quarter points and their tips 0.75 units in
    // from each wall end.
    polygon({U - 0.75 * (a + b), P1 + 0.75 * a, U + 0.75 * (b - a)});
    polygon({V + 0.75 * (a - b), P2 - 0.75 * a, V + 0.75 * (a + b)});
  }
}

void DrawPanelLine(Canvas& canvas, const WallFrame& f, WallFace face, int32_t displayKind) {
  if (!f.Drawable) return;
  constexpr int32_t BetweenPosts = 2;
  // The panel line lies along the fixed normal: 0.7 units out for the between-posts display, 1.3
  // otherwise, on the negative side for the left face.
  const double out = (displayKind == BetweenPosts ? 0.7 : 1.3) * (face == WallFace::Left ? -1 : 1);
  Segment(canvas, f.P1 + out * f.Gamma, f.P2 + out * f.Gamma);
}

// Tenths of a degree, taken from the slope with its sign reversed: a level wall gives 0, an
// upright one 900, and a 45-degree wall −450.
int32_t WallTextEscapement(const WallFrame& f) { return ToViewUnits(-f.Slope * 180 / Pi * 10); }

// For example, strength 4.0 gives width 2, and anything above 5 gives 3.
int32_t PanelPenWidth(double strength) {
  if (strength > 5) return 3;
  if (strength > 3) return 2;
  return 1;
}

// Maps a brace kind and end joint to a BraceTable row and a weak-joint flag. Kinds 1–3 keep their
// number. Kind 4 becomes row 5 (weak) at joint 0 and row 4 otherwise, and kind 5 becomes row 7
// (weak) at joints 0–1 and row 6 otherwise. Kind 6 is row 8, weak at joints 0–2, and kinds 7–10
// move up two rows. Any other kind gets row −1, meaning no symbol.
BraceLabel BraceLabelOf(int32_t kind, int32_t joint) {
  switch (kind) {
    case 1:
    case 2:
    case 3:
      return {kind, false};
    case 4:
      return joint == 0 ? BraceLabel{5, true} : BraceLabel{4, false};
    case 5:
      return joint == 0 || joint == 1 ? BraceLabel{7, true} : BraceLabel{6, false};
    case 6:
      return {8, joint == 0 || joint == 1 || joint == 2};
    case 7:
    case 8:
    case 9:
    case 10:
      return {kind + 2, false};
    default:
      return {-1, false};
  }
}

namespace {

// A table row's symbol; a row off the table has none.
template <class Row, int N>
const char16_t* SymbolAt(const Row (&table)[N], int32_t row) {
  // A row off the table gives an empty string, so nothing is appended.
  return row >= 0 && row < N ? table[row].Symbol : u"";
}

void AppendSymbol(const char16_t* symbol, char16_t (&out)[ElementLabelCapacity], int32_t& n) {
  // Copying stops at the symbol's terminator, at ElementSymbolCapacity, or one place short of the
  // label's capacity, which keeps room for the terminator ElementLabelOf writes.
  for (int32_t i = 0; i < ElementSymbolCapacity && symbol[i] != 0 && n < ElementLabelCapacity - 1; ++i)
    out[n++] = symbol[i];
}

void AppendMark(char16_t mark, char16_t (&out)[ElementLabelCapacity], int32_t& n) {
  if (n < ElementLabelCapacity - 1) out[n++] = mark;
}

}  // namespace

// The label is built in a fixed order: left panel, brace, 'W' for a two-wedge arrangement, '*' for
// a weak joint, mud wall, right panel. Row 0 of a table adds nothing. The result is always
// terminated, and the returned count leaves out the terminator.
int32_t ElementLabelOf(const WallRecord& wall, char16_t (&out)[ElementLabelCapacity]) {
  constexpr int32_t RowNone = 0;
  int32_t n = 0;
  if (wall.PanelLeft != RowNone) AppendSymbol(SymbolAt(PanelTable, wall.PanelLeft), out, n);
  const BraceLabel brace = BraceLabelOf(wall.BraceKind, wall.BraceEndJoint);
  if (brace.Row >= 0) AppendSymbol(SymbolAt(BraceTable, brace.Row), out, n);
  if (wall.BraceKind > 1 && wall.BraceArrangement == 1) AppendMark(u'W', out, n);
  if (brace.WeakJoint) AppendMark(u'*', out, n);
  if (wall.MudWallKind != RowNone) AppendSymbol(SymbolAt(MudWallTable, wall.MudWallKind), out, n);
  if (wall.PanelRight != RowNone) AppendSymbol(SymbolAt(PanelTable, wall.PanelRight), out, n);
  out[n] = 0;
  return n;
}

int32_t WallBandColour(const WallRecord& wall, const WallCaseResult& result, bool inRetrofitPlan) {
  constexpr int32_t RowUnknown = 1;
  // The frame's state is the low two bits: 0 劣化, 1 部分, 2 なし; 3, which no
  // editor gives, counts as deteriorated.
  constexpr int32_t FrameStateBits = 3;
  constexpr int32_t FrameDeteriorated = 0;
  // A wall whose four element kinds are all row 1 takes that row's panel colour, whatever its
  // state or retrofit.
  if (wall.BraceKind == RowUnknown && wall.MudWallKind == RowUnknown && wall.PanelLeft == RowUnknown &&
      wall.PanelRight == RowUnknown)
    return PanelColours[RowUnknown];
  // The index starts at the frame state (0–2, with 3 treated as 0).
  int32_t index = wall.Deterioration & FrameStateBits;
  if (index == FrameStateBits) index = FrameDeteriorated;
  const bool changed = result.RetrofitChange != 0;
  // A changed wall adds 3 when retrofit places are shown, and 3 more for each caution bit set when
  // cautions are shown in a retrofit plan. For example, state 1, changed, places shown and two
  // caution bits give index 1 + 3 + 6 = 10.
  if (ProjectSettings.ShowRetrofitPlaces == SettingOn && changed) index += 3;
  if (changed && inRetrofitPlan && ProjectSettings.ShowRetrofitCaution == SettingOn)
    for (const CautionBit bit : EveryCautionBit)
      if ((result.CautionBits & bit) != 0) index += 3;
  return DeteriorationColours[index];
}
