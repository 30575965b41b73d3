// Filled rectangles: set straight into the pixels on the raster path and,
// in the pixels the painter would set, on an image for the screen; hatches
// laid on the sheet in tiles; the painter fills on every other device.
#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QRect>
#include <QRectF>
#include <algorithm>
#include <utility>

#include "rendering/qt/QtCanvas.h"
#include "rendering/qt/QtCanvasShared.h"

using namespace qt_canvas;

namespace {

void XorSpan(QRgb* p, int n, QRgb colour) {
  for (int i = 0; i < n; ++i) p[i] = (p[i] ^ colour) | 0xff000000u;
}

}  // namespace

void QtCanvas::FillDeviceRect(int x, int y, int width, int height, int32_t colour, PenMode mode) {
  const int left = std::max(x, pixelClip_.left());
  const int top = std::max(y, pixelClip_.top());
  const int right = std::min(x + width, pixelClip_.right() + 1);
  const int bottom = std::min(y + height, pixelClip_.bottom() + 1);
  if (left >= right || top >= bottom) return;
  const QRgb rgb = QRgbOfColour(colour);
  if (bits_) {
    for (int row = top; row < bottom; ++row) {
      QRgb* const line = Row(row);
      switch (mode) {
        case PenMode::Copy:
          std::fill(line + left, line + right, rgb);
          break;
        case PenMode::Xor:
          XorSpan(line + left, right - left, rgb);
          break;
        case PenMode::Mask:
          MaskSpan(line + left, right - left, rgb);
          break;
      }
    }
    return;
  }
  QPainter& painter = *Painter();
  painter.setCompositionMode(CompositionOf(mode));
  painter.fillRect(QRect(left, top, right - left, bottom - top), QColor(rgb));
}

void QtCanvas::FillSheetRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t colour) {
  if (left >= right || top >= bottom) return;
  if (!vector_) {
    FillDeviceRect(left - origin_.x(), top - origin_.y(), right - left, bottom - top, colour, Pen().Mode);
    return;
  }
  const QRect logical(left - origin_.x(), top - origin_.y(), right - left, bottom - top);
  if (screenPixels_) {
    // The pixels that the painter fills: the rectangle mapped onto the
    // device, its edges rounded to the nearest pixel boundary.
    const QRectF mapped = deviceTransform_.mapRect(QRectF(logical));
    int x1 = qRound(mapped.left()), y1 = qRound(mapped.top());
    int x2 = qRound(mapped.right()), y2 = qRound(mapped.bottom());
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    // After the lines held, drawn first.
    if (holding_) DrawHeldLines();
    FillDeviceRect(x1, y1, x2 - x1, y2 - y1, colour, EffectiveMode());
    return;
  }
  QPainter& painter = *Painter();
  painter.setCompositionMode(CompositionOf(EffectiveMode()));
  painter.fillRect(logical, QColor(QRgbOfColour(colour)));
}

void QtCanvas::FillWithBrush(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  if (!painter_ || left >= right || top >= bottom) return;
  const CanvasBrush& brush = Brush();
  if (brush.Style == BrushStyle::Clear) return;
  if (brush.Style == BrushStyle::Solid) {
    FillSheetRect(left, top, right, bottom, brush.Colour);
    return;
  }
  // Hatches are laid on the sheet, whatever part of it the device shows.
  if (const uint8_t* const tile = LaysHatch(brush.Style) ? HatchTileOf(brush.Style) : nullptr) {
    const int x0 = std::max(left - origin_.x(), 0);
    const int x1 = std::min(right - origin_.x(), deviceSize_.width());
    const int y0 = std::max(top - origin_.y(), 0);
    const int y1 = std::min(bottom - origin_.y(), deviceSize_.height());
    for (int y = y0; y < y1; ++y) HatchSpan(y, x0, x1, QRgbOfColour(brush.Colour), tile);
    return;
  }
  QPainter& painter = *Painter();
  painter.setCompositionMode(CompositionOf(EffectiveMode()));
  painter.setBrushOrigin(-origin_);
  painter.fillRect(QRect(left - origin_.x(), top - origin_.y(), right - left, bottom - top),
                   QBrush(QColor(QRgbOfColour(brush.Colour)), QtBrushStyleOf(brush.Style)));
}
