// The figures: lines (one-pixel lines go on to QtCanvasThinLines.cpp),
// rectangles, ellipses, polygons and arcs, each from its stamp where one
// applies, handed to an open combined group, or drawn through the painter.
#include <QList>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "rendering/qt/QtCanvas.h"
#include "rendering/qt/QtCanvasShared.h"

using namespace qt_canvas;

namespace {

enum ShapeKind : int32_t { KindRectangle, KindEllipse, KindArc, KindLine, KindPolygon };

// Coordinates beyond this reach no device (a sheet has at most 2^24 pixels);
// a line with an end so far out is first cut to the part within kNearLimit.
constexpr int64_t kFarLimit = int64_t{1} << 29;

// The dash phase after a side of an outline, wrapped at the pattern's period.
int32_t PhaseAfter(int32_t phase, CanvasPoint a, CanvasPoint b, const DashPattern* pattern) {
  const int64_t run = std::max(std::llabs(int64_t{b.X} - a.X), std::llabs(int64_t{b.Y} - a.Y));
  return pattern ? static_cast<int32_t>((phase + run) % pattern->Period) : 0;
}

// Cuts a line with an end far outside every device (an axis beyond the
// range of int arrives at INT_MIN) to its part within kNearLimit, in 64 bits
// and doubles, so that the pixel arithmetic that follows overflows no int;
// the dash phase follows the cut. Lines with both ends nearer are left as
// they are. False when nothing of the line is near.
bool CutFarLine(CanvasPoint& from, CanvasPoint& to, int32_t& phase, int32_t period) {
  const int64_t x1 = from.X, y1 = from.Y, x2 = to.X, y2 = to.Y;
  const auto far = [](int64_t v) { return v < -kFarLimit || v > kFarLimit; };
  if (!far(x1) && !far(y1) && !far(x2) && !far(y2)) return true;
  const int64_t dx = x2 - x1, dy = y2 - y1;
  const int64_t steps = std::max(std::llabs(dx), std::llabs(dy));
  // The points k (0 <= k <= steps) of the line within the near square.
  double first = 0, last = static_cast<double>(steps);
  const auto limit = [&](int64_t start, int64_t d) {
    if (d == 0) {
      if (start < -kNearLimit || start > kNearLimit) last = -1;
      return;
    }
    double a = static_cast<double>(-kNearLimit - start) * static_cast<double>(steps) / static_cast<double>(d);
    double b = static_cast<double>(kNearLimit - start) * static_cast<double>(steps) / static_cast<double>(d);
    if (a > b) std::swap(a, b);
    first = std::max(first, a);
    last = std::min(last, b);
  };
  limit(x1, dx);
  limit(y1, dy);
  if (steps == 0 || first > last) return false;
  const int64_t k1 = static_cast<int64_t>(std::ceil(first));
  const int64_t k2 = static_cast<int64_t>(std::floor(last));
  if (k1 > k2) return false;
  const auto at = [&](int64_t start, int64_t d, int64_t k) {
    const double v = static_cast<double>(start) +
                     static_cast<double>(d) * static_cast<double>(k) / static_cast<double>(steps);
    return static_cast<int32_t>(std::clamp<int64_t>(std::llround(v), -kNearLimit, kNearLimit));
  };
  from = CanvasPoint{at(x1, dx, k1), at(y1, dy, k1)};
  to = CanvasPoint{at(x1, dx, k2), at(y1, dy, k2)};
  if (period > 0) phase = static_cast<int32_t>((phase + k1 % period) % period);
  return true;
}

}  // namespace

void QtCanvas::DrawLine(CanvasPoint from, CanvasPoint to, int32_t stylePhase) {
  if (!painter_ || Pen().Style == PenStyle::Clear) return;
  if (block_ && HandedToGroup(QtRasterBlock::Kind::Line, {from.X, from.Y, to.X, to.Y, stylePhase})) return;
  const DashPattern* dashes = DashPatternOf(Pen().Style);
  if (!CutFarLine(from, to, stylePhase, dashes ? dashes->Period : 0)) return;
  if (Pen().Width > 1) {
    if (ShapeStampApplies()) {
      Stamp& stamp = shapeStamps_[KeyOf(KindLine, {to.X - from.X, to.Y - from.Y})];
      const int32_t m = Pen().Width + 2;
      if (DrawShapeStamped(stamp, from.X, from.Y, std::min(from.X, to.X) - m, std::min(from.Y, to.Y) - m,
                           std::max(from.X, to.X) + m, std::max(from.Y, to.Y) + m, Pen().Colour,
                           Brush().Colour, [&] { DrawWideLine(from, to); }))
        return;
    }
    if (HoldsLines() && EffectiveMode() == PenMode::Copy) {
      HoldWideLine(from, to);
      return;
    }
    DrawWideLine(from, to);
    return;
  }
  DrawThinLine(from, to, stylePhase);
}

void QtCanvas::DrawWideLine(CanvasPoint from, CanvasPoint to) {
  // Wide pens are solid with round ends and cover both end points.
  PrepareShapePainter(true, false);
  Painter()->drawLine(QPoint(from.X, from.Y) - origin_, QPoint(to.X, to.Y) - origin_);
}

void QtCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (!painter_) return;
  x1 = Near(x1), y1 = Near(y1), x2 = Near(x2), y2 = Near(y2);
  if (block_ && HandedToGroup(QtRasterBlock::Kind::Rectangle, {x1, y1, x2, y2})) return;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // Thin pens and pen-less fills are written straight into the pixels anyway.
  if (Pen().Width > 1 && Pen().Style != PenStyle::Clear && ShapeStampApplies()) {
    Stamp& stamp = shapeStamps_[KeyOf(KindRectangle, {x2 - x1, y2 - y1})];
    const int32_t m = Pen().Width + 2;
    if (DrawShapeStamped(stamp, x1, y1, x1 - m, y1 - m, x2 + m, y2 + m, Pen().Colour, Brush().Colour,
                         [&] { DrawRectangle(x1, y1, x2, y2); }))
      return;
  }
  DrawRectangle(x1, y1, x2, y2);
}

void QtCanvas::DrawRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (Pen().Style == PenStyle::Clear) {
    // Without a pen the filled area is one pixel smaller each way.
    FillWithBrush(x1, y1, x2 - 1, y2 - 1);
    return;
  }
  if (Pen().Width > 1) {
    FillWithBrush(x1, y1, x2, y2);
    PrepareShapePainter(true, false);
    Painter()->drawRect(QRect(QPoint(x1, y1) - origin_, QPoint(x2 - 1, y2 - 1) - origin_));
    return;
  }
  FillWithBrush(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
  // The outline as one closed path, so that each border pixel is drawn once.
  const CanvasPoint corners[4] = {{x1, y1}, {x2 - 1, y1}, {x2 - 1, y2 - 1}, {x1, y2 - 1}};
  if (x2 - x1 <= 1 || y2 - y1 <= 1) {
    FillSheetRect(x1, y1, x2, y2, Pen().Colour);
    return;
  }
  const DashPattern* pattern = DashPatternOf(Pen().Style);
  int32_t phase = 0;
  for (int i = 0; i < 4; ++i) {
    const CanvasPoint a = corners[i];
    const CanvasPoint b = corners[(i + 1) % 4];
    DrawThinLine(a, b, phase);
    phase = PhaseAfter(phase, a, b, pattern);
  }
}

void QtCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (!painter_) return;
  x1 = Near(x1), y1 = Near(y1), x2 = Near(x2), y2 = Near(y2);
  if (block_ && HandedToGroup(QtRasterBlock::Kind::Ellipse, {x1, y1, x2, y2})) return;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (ShapeStampApplies()) {
    Stamp& stamp = shapeStamps_[KeyOf(KindEllipse, {x2 - x1, y2 - y1})];
    const int32_t m = Pen().Width + 2;
    if (DrawShapeStamped(
            stamp, x1, y1, x1 - m, y1 - m, x2 + m, y2 + m, Pen().Colour, Brush().Colour,
            [&] { DrawEllipse(x1, y1, x2, y2); }, !PainterDashes()))
      return;
  }
  DrawEllipse(x1, y1, x2, y2);
}

void QtCanvas::DrawEllipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  PrepareShapePainter(true, true);
  Painter()->drawEllipse(QRect(x1 - origin_.x(), y1 - origin_.y(), x2 - x1 - 1, y2 - y1 - 1));
}

void QtCanvas::Polygon(const CanvasPoint* farPoints, int32_t count) {
  if (!painter_ || count < 2) return;
  const auto far = [](CanvasPoint p) { return Near(p.X) != p.X || Near(p.Y) != p.Y; };
  std::vector<CanvasPoint> near;
  const CanvasPoint* points = farPoints;
  if (std::any_of(farPoints, farPoints + count, far)) {
    for (int32_t i = 0; i < count; ++i) near.push_back({Near(farPoints[i].X), Near(farPoints[i].Y)});
    points = near.data();
  }
  if (block_ && HandedToGroup(QtRasterBlock::Kind::Polygon, {}, points, count)) return;
  if (count <= 7 && ShapeStampApplies()) {
    // The corners relative to the first, and the box around them.
    int32_t values[16] = {count};
    int32_t left = points[0].X, top = points[0].Y, right = left, bottom = top;
    for (int32_t i = 1, j = 1; i < count; ++i, j += 2) {
      values[j] = points[i].X - points[0].X;
      values[j + 1] = points[i].Y - points[0].Y;
      left = std::min(left, points[i].X), right = std::max(right, points[i].X);
      top = std::min(top, points[i].Y), bottom = std::max(bottom, points[i].Y);
    }
    ShapeKey key = KeyOf(KindPolygon, {});
    std::copy(values, values + 16, key.values);
    Stamp& stamp = shapeStamps_[key];
    const int32_t m = Pen().Width + 2;
    if (DrawShapeStamped(stamp, points[0].X, points[0].Y, left - m, top - m, right + m, bottom + m,
                         Pen().Colour, Brush().Colour, [&] { DrawPolygon(points, count); }))
      return;
  }
  DrawPolygon(points, count);
}

void QtCanvas::DrawPolygon(const CanvasPoint* points, int32_t count) {
  QPolygon polygon;
  for (int32_t i = 0; i < count; ++i) polygon << QPoint(points[i].X, points[i].Y) - origin_;
  if (Brush().Style != BrushStyle::Clear) {
    PrepareShapePainter(false, true);
    Painter()->drawPolygon(polygon, Qt::OddEvenFill);
  }
  if (Pen().Style == PenStyle::Clear) return;
  if (Pen().Width > 1) {
    PrepareShapePainter(true, false);
    Painter()->drawPolygon(polygon, Qt::OddEvenFill);
    return;
  }
  const DashPattern* pattern = DashPatternOf(Pen().Style);
  int32_t phase = 0;
  for (int32_t i = 0; i < count; ++i) {
    const CanvasPoint a = points[i];
    const CanvasPoint b = points[(i + 1) % count];
    DrawThinLine(a, b, phase);
    phase = PhaseAfter(phase, a, b, pattern);
  }
}

void QtCanvas::Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
                   int32_t y4) {
  if (!painter_ || Pen().Style == PenStyle::Clear) return;
  x1 = Near(x1), y1 = Near(y1), x2 = Near(x2), y2 = Near(y2);
  x3 = Near(x3), y3 = Near(y3), x4 = Near(x4), y4 = Near(y4);
  if (block_ && HandedToGroup(QtRasterBlock::Kind::Arc, {x1, y1, x2, y2, x3, y3, x4, y4})) return;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (ShapeStampApplies()) {
    Stamp& stamp = shapeStamps_[KeyOf(KindArc, {x2 - x1, y2 - y1, x3 - x1, y3 - y1, x4 - x1, y4 - y1})];
    const int32_t m = Pen().Width + 2;
    if (DrawShapeStamped(
            stamp, x1, y1, x1 - m, y1 - m, x2 + m, y2 + m, Pen().Colour, Brush().Colour,
            [&] { DrawArc(x1, y1, x2, y2, x3, y3, x4, y4); }, !PainterDashes()))
      return;
  }
  DrawArc(x1, y1, x2, y2, x3, y3, x4, y4);
}

void QtCanvas::DrawArc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
                       int32_t y4) {
  const double cx = (x1 + x2) / 2.0;
  const double cy = (y1 + y2) / 2.0;
  // Angles counter-clockwise with y upward, as Qt takes them.
  const double start = std::atan2(cy - y3, x3 - cx) * 180.0 / kPi;
  const double end = std::atan2(cy - y4, x4 - cx) * 180.0 / kPi;
  double span = end - start;
  while (span <= 0) span += 360.0;
  if (x3 == x4 && y3 == y4) span = 360.0;
  PrepareShapePainter(true, false);
  Painter()->drawArc(QRect(x1 - origin_.x(), y1 - origin_.y(), x2 - x1 - 1, y2 - y1 - 1),
                     static_cast<int>(std::lround(start * 16)), static_cast<int>(std::lround(span * 16)));
}
