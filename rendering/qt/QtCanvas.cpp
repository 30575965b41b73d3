// The canvas's set-up and the painter's state: the path a drawing takes
// (Begin), the painter given back (End), the painter's pen and brush for a
// figure, and the combined groups.
#include "rendering/qt/QtCanvas.h"

#include <QList>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QRegion>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "rendering/qt/QtCanvasShared.h"

using namespace qt_canvas;

void QtCanvas::Begin(QPainter* painter, QPoint origin) {
  heldLines_.clear();
  heldPoints_.clear();
  heldWideLines_.clear();
  holding_ = false;
  painter_ = painter;
  origin_ = origin;
  image_ = nullptr;
  vector_ = true;
  restoreTransform_ = false;
  QPaintDevice* device = painter->device();
  deviceSize_ = QSize(device->width(), device->height());
  QImage* image = nullptr;
  if (device->devType() == QInternal::Image) {
    auto* candidate = static_cast<QImage*>(device);
    const QImage::Format format = candidate->format();
    if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
        format == QImage::Format_ARGB32_Premultiplied)
      image = candidate;
  }
  // The raster path needs logical units that are device pixels, shifted by
  // whole pixels at most; the shift is folded into the origin.
  const QTransform toDevice = painter->deviceTransform();
  deviceScale_ = std::sqrt(std::abs(toDevice.determinant()));
  const bool wholeShift = toDevice.type() <= QTransform::TxTranslate &&
                          toDevice.dx() == std::round(toDevice.dx()) &&
                          toDevice.dy() == std::round(toDevice.dy());
  if (image && wholeShift) {
    vector_ = false;
    image_ = image;
    if (toDevice.type() != QTransform::TxNone) {
      savedWorld_ = painter->worldTransform();
      savedViewEnabled_ = painter->viewTransformEnabled();
      restoreTransform_ = true;
      painter->setViewTransformEnabled(false);
      painter->setWorldTransform(QTransform());
      origin_ -=
          QPoint(static_cast<int>(std::lround(toDevice.dx())), static_cast<int>(std::lround(toDevice.dy())));
    }
  }
  combines_ = vector_ && combinesOnImages_ && device->devType() == QInternal::Image;
  const QPaintEngine* engine = painter->paintEngine();
  // The pixels the canvas may write itself: the device's, within the system
  // clip where the engine has one (the part of the preview's page to paint).
  pixelClip_ = QRect(QPoint(0, 0), deviceSize_);
  const QRegion systemClip = engine ? engine->systemClip() : QRegion();
  if (!systemClip.isEmpty()) pixelClip_ &= systemClip.boundingRect();
  pdf_ = vector_ && engine && engine->type() == QPaintEngine::Pdf;
  const int deviceType = device->devType();
  paintsScreen_ = vector_ && engine && engine->type() == QPaintEngine::Raster &&
                  (deviceType == QInternal::Widget || deviceType == QInternal::Pixmap ||
                   (deviceType == QInternal::Image && imageForScreen_));
  screenPixels_ = paintsScreen_ && image && writesScreenPixels_ && toDevice.type() <= QTransform::TxScale &&
                  !painter->hasClipping() && systemClip.rectCount() <= 1;
  deviceTransform_ = toDevice;
  rasterOpsGroup_ = false;
  block_.reset();
  painter_->setRenderHint(QPainter::Antialiasing, false);
  painter_->setRenderHint(QPainter::TextAntialiasing, paintsScreen_);
  direct_ = image_ && painter_->transform().isIdentity() && !painter_->hasClipping() && systemClip.isEmpty();
  QImage* const pixels = direct_ ? image_ : screenPixels_ ? image : nullptr;
  bits_ = pixels ? pixels->bits() : nullptr;
  stride_ = pixels ? pixels->bytesPerLine() : 0;
  ResetPosition();
  // Stamps of other scales and texts long gone are dropped now and then.
  constexpr size_t kMaxStamps = 8192;
  if (shapeStamps_.size() > kMaxStamps) shapeStamps_.clear();
  if (texts_.size() > kMaxStamps) texts_.clear();
}

void QtCanvas::End() {
  EndCombinedGroup();
  if (painter_) DrawHeldLines();
  if (painter_ && restoreTransform_) {
    painter_->setViewTransformEnabled(savedViewEnabled_);
    painter_->setWorldTransform(savedWorld_);
  }
  restoreTransform_ = false;
  painter_ = nullptr;
  image_ = nullptr;
  bits_ = nullptr;
  stride_ = 0;
  direct_ = false;
}

void QtCanvas::PrepareShapePainter(bool withPen, bool withBrush) {
  QPainter& painter = *Painter();
  painter.setCompositionMode(CompositionOf(EffectiveMode()));
  painter.setBrushOrigin(-origin_);
  if (withPen && Pen().Style != PenStyle::Clear) {
    QPen pen(QColor(QRgbOfColour(Pen().Colour)));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (Pen().Width > 1) {
      pen.setWidth(Pen().Width);
    } else if (!vector_) {
      pen.setWidth(0);
      if (const DashPattern* pattern = DashPatternOf(Pen().Style)) {
        QList<qreal> dashes;
        for (int i = 0; i < pattern->Count; ++i) dashes.append(pattern->Lengths[i]);
        pen.setDashPattern(dashes);
      }
    } else {
      pen = CosmeticPen(Pen().Colour);
      pen.setJoinStyle(Qt::RoundJoin);
      // A cosmetic pen measures its dashes in device pixels: scaled by the
      // painter they come out in logical units.
      if (const DashPattern* pattern = VisibleDashPattern()) {
        QList<qreal> dashes;
        for (int i = 0; i < pattern->Count; ++i) dashes.append(pattern->Lengths[i] * deviceScale_);
        pen.setDashPattern(dashes);
      }
    }
    painter.setPen(pen);
  } else {
    painter.setPen(Qt::NoPen);
  }
  if (withBrush && Brush().Style != BrushStyle::Clear)
    painter.setBrush(QBrush(QColor(QRgbOfColour(Brush().Colour)), QtBrushStyleOf(Brush().Style)));
  else
    painter.setBrush(Qt::NoBrush);
}

// ---------------------------------------------------------------------------
// Combined groups

void QtCanvas::BeginCombinedGroup(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  // On the raster path every figure combines with the pixels as it comes.
  if (!painter_ || !vector_ || combines_) return;
  EndCombinedGroup();
  // A picture is only ever played onto pixels, and a window's or pixmap's
  // painter paints pixels (the preview's page): the raster operations are
  // kept, in the order they come, and combine there.
  if (Painter()->device()->devType() == QInternal::Picture || paintsScreen_) {
    rasterOpsGroup_ = true;
    return;
  }
  block_ = std::make_unique<QtRasterBlock>(*Painter(), origin_, left, top, right, bottom, groupScratch_);
}

void QtCanvas::EndCombinedGroup() {
  rasterOpsGroup_ = false;
  if (!block_) return;
  // Closed first: the kept figures go to the device.
  const std::unique_ptr<QtRasterBlock> block = std::move(block_);
  const std::vector<QtRasterBlock::Figure> kept = block->Finish();
  if (kept.empty()) return;
  const CanvasPen pen = Pen();
  const CanvasBrush brush = Brush();
  const FontDescription font = Font();
  const int32_t fontColour = FontColour();
  const auto setState = [this](const CanvasPen& p, const CanvasBrush& b, const FontDescription& f,
                               int32_t c) {
    SetPenColour(p.Colour);
    SetPenWidth(p.Width);
    SetPenStyle(p.Style);
    SetPenMode(p.Mode);
    SetBrushColour(b.Colour);
    SetBrushStyle(b.Style);
    SetFont(f);
    SetFontColour(c);
  };
  for (const QtRasterBlock::Figure& f : kept) {
    setState(f.pen, f.brush, f.font, f.fontColour);
    const int32_t* a = f.args;
    switch (f.kind) {
      case QtRasterBlock::Kind::Line:
        DrawLine({a[0], a[1]}, {a[2], a[3]}, a[4]);
        break;
      case QtRasterBlock::Kind::Rectangle:
        Rectangle(a[0], a[1], a[2], a[3]);
        break;
      case QtRasterBlock::Kind::Ellipse:
        Ellipse(a[0], a[1], a[2], a[3]);
        break;
      case QtRasterBlock::Kind::Polygon:
        Polygon(f.points.data(), static_cast<int32_t>(f.points.size()));
        break;
      case QtRasterBlock::Kind::Arc:
        Arc(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
        break;
      case QtRasterBlock::Kind::Text:
        TextOut(a[0], a[1], f.text);
        break;
    }
  }
  setState(pen, brush, font, fontColour);
}

bool QtCanvas::HandedToGroup(QtRasterBlock::Kind kind, std::initializer_list<int32_t> args,
                             const CanvasPoint* points, int32_t count, std::u16string_view text) {
  QtRasterBlock::Figure figure;
  figure.kind = kind;
  std::copy(args.begin(), args.end(), figure.args);
  if (points) figure.points.assign(points, points + count);
  figure.text = text;
  figure.pen = Pen();
  figure.brush = Brush();
  figure.font = Font();
  figure.fontColour = FontColour();
  return block_->Take(figure);
}
