// Text: the Qt fonts of font descriptions, the texts measured and laid out
// once per font, and text drawn at any escapement, written downward in a
// vertical face, outlined where bold text is filled.
#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QTextLayout>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "rendering/qt/QtCanvas.h"
#include "rendering/qt/QtCanvasShared.h"

using namespace qt_canvas;

namespace {

QString FamilyOfFace(std::u16string_view face) {
  if (!face.empty() && face.front() == u'@') face.remove_prefix(1);
  if (face == u"ＭＳ ゴシック") return QStringLiteral("IPAGothic");
  if (face == u"ＭＳ 明朝") return QStringLiteral("IPAMincho");
  if (face == u"ＭＳ Ｐゴシック") return QStringLiteral("IPAPGothic");
  if (face == u"ＭＳ Ｐ明朝") return QStringLiteral("IPAPMincho");
  return QString::fromUtf16(face.data(), static_cast<qsizetype>(face.size()));
}

// A face whose name begins with '@' writes vertically: turned a quarter to
// run downward, full-width characters stand upright in their cells while
// half-width ones lie along the line.
bool IsVerticalFace(std::u16string_view face) { return !face.empty() && face.front() == u'@'; }

// Writes text downward from origin, where a turned line would lie: its cells
// follow one another down the line, height wide and reaching left of origin.
// The cells are measured in font and drawn in drawingFont (the same font or
// its smoothed twin).
void DrawVerticalText(QPainter& painter, const QFont& font, const QFont& drawingFont, QPoint origin,
                      const QString& text, int width, int height, const QColor& background,
                      const QColor& colour) {
  const QFontMetrics metrics(font);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (background.isValid())
    painter.fillRect(QRect(origin.x() - height, origin.y(), height, width), background);
  painter.setFont(drawingFont);
  painter.setPen(colour);
  // A character at least three quarters as wide as an ideograph is full-width.
  const int fullWidth = metrics.horizontalAdvance(QChar(0x56FD));
  const QTransform base = painter.transform();
  int along = 0;
  for (qsizetype k = 0; k < text.size();) {
    const qsizetype n = text.at(k).isHighSurrogate() && k + 1 < text.size() ? 2 : 1;
    const QString character = text.mid(k, n);
    const int advance = metrics.horizontalAdvance(character);
    painter.setTransform(base);
    if (4 * advance >= 3 * fullWidth) {
      painter.translate(origin.x() - height, origin.y() + along);
    } else {
      painter.translate(origin.x(), origin.y() + along);
      painter.rotate(90);
    }
    painter.drawText(0, metrics.ascent(), character);
    along += advance;
    k += n;
  }
  painter.setTransform(base);
}

}  // namespace

QFont QFontOfDescription(const FontDescription& description) {
  QFont font(FamilyOfFace(description.FaceName));
  const int height = std::abs(description.Height) > 0 ? std::abs(description.Height) : 12;
  font.setPixelSize(height);
  if (description.Width > 0) font.setStretch(std::clamp(200 * description.Width / height, 1, 4000));
  font.setWeight(
      static_cast<QFont::Weight>(std::clamp(description.Weight > 0 ? description.Weight : 400, 1, 1000)));
  font.setItalic(description.Italic != 0);
  font.setStyleStrategy(QFont::NoAntialias);
  font.setKerning(false);
  return font;
}

QFont SmoothQFontOf(const QFont& font) {
  QFont smooth = font;
  smooth.setStyleStrategy(
      static_cast<QFont::StyleStrategy>(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
  smooth.setHintingPreference(QFont::PreferNoHinting);
  return smooth;
}

const QFont& QtCanvas::CurrentQFont() {
  if (!fontValid_) {
    const FontDescription& d = Font();
    const auto same = [&](const CachedFont& f) {
      const FontDescription& e = f.description;
      return e.Height == d.Height && e.Width == d.Width && e.Escapement == d.Escapement &&
             e.Weight == d.Weight && e.Italic == d.Italic && e.CharSet == d.CharSet &&
             e.FaceName == d.FaceName;
    };
    auto it = std::find_if(fonts_.begin(), fonts_.end(), same);
    if (it == fonts_.end()) {
      const QFont font = QFontOfDescription(d);
      const QFontMetrics metrics(font);
      fonts_.push_back({d, font, SmoothQFontOf(font), metrics.ascent(), metrics.height(), QRawFont(), false});
      it = fonts_.end() - 1;
    }
    currentFont_ = it - fonts_.begin();
    qfont_ = it->font;
    smoothQFont_ = it->smooth;
    fontValid_ = true;
  }
  return qfont_;
}

QtCanvas::TextEntry& QtCanvas::TextEntryOf(std::u16string_view text) {
  const FontDescription& d = Font();
  textKey_.clear();
  for (int32_t v : {d.Height, d.Width, d.Escapement, d.Weight, d.Italic, d.CharSet}) {
    textKey_.push_back(static_cast<char16_t>(static_cast<uint32_t>(v) & 0xffff));
    textKey_.push_back(static_cast<char16_t>(static_cast<uint32_t>(v) >> 16));
  }
  textKey_.append(d.FaceName);
  textKey_.push_back(0);
  textKey_.append(text);
  auto it = texts_.find(textKey_);
  if (it == texts_.end()) {
    CurrentQFont();
    TextEntry entry;
    entry.ascent = fonts_[currentFont_].ascent;
    entry.height = fonts_[currentFont_].height;
    it = texts_.emplace(textKey_, std::move(entry)).first;
  }
  return it->second;
}

int32_t QtCanvas::WidthOf(TextEntry& entry, std::u16string_view text) {
  if (entry.width < 0)
    entry.width =
        QFontMetrics(CurrentQFont())
            .horizontalAdvance(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
  return entry.width;
}

void QtCanvas::LayOutGlyphs(TextEntry& entry, std::u16string_view text) {
  entry.laidOut = true;
  CurrentQFont();
  CachedFont& font = fonts_[currentFont_];
  const QString string = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
  // A text whose characters all have glyphs of the face, one each, and that
  // holds no control characters is laid out as drawText() lays it out: its
  // glyphs one after the other, each advanced by its own width (the faces
  // join and kern nothing). Looking the glyphs up costs a fraction of shaping.
  if (!font.glyphsLooked) {
    font.glyphs = QRawFont::fromFont(font.smooth);
    font.glyphsLooked = true;
  }
  bool simple = font.glyphs.isValid() && std::none_of(string.begin(), string.end(), [](QChar c) {
                  return c.unicode() < 0x20 || c.isSurrogate();
                });
  QList<quint32> indexes;
  if (simple) {
    indexes = font.glyphs.glyphIndexesForString(string);
    simple = indexes.size() == string.size() && !indexes.contains(0);
  }
  if (simple) {
    const QList<QPointF> advances = font.glyphs.advancesForGlyphIndexes(indexes);
    QList<QPointF> positions;
    positions.reserve(advances.size());
    QPointF at(0, 0);
    for (const QPointF& advance : advances) {
      positions.append(at);
      at += advance;
    }
    QGlyphRun run;
    run.setRawFont(font.glyphs);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    entry.glyphs = {run};
    entry.glyphsDown = entry.ascent;
    return;
  }
  // Any other text is shaped.
  QTextLayout layout(string, font.smooth, painter_->device());
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  if (!line.isValid()) return;
  line.setPosition(QPointF(0, 0));
  entry.glyphs = line.glyphRuns();
  entry.glyphsDown = entry.ascent - line.ascent();
}

void QtCanvas::TextOut(int32_t x, int32_t y, std::u16string_view text) {
  if (!painter_ || text.empty()) return;
  x = Near(x), y = Near(y);
  if (block_ && HandedToGroup(QtRasterBlock::Kind::Text, {x, y}, nullptr, 0, text)) return;
  if (StampsApply()) {
    TextEntry& entry = TextEntryOf(text);
    const int32_t width = WidthOf(entry, text);
    const bool background = Brush().Style == BrushStyle::Solid;
    const int32_t h = std::max(std::abs(Font().Height), 12);
    // The text's cell (width by height from (x, y), turned about that corner
    // as the painter turns it), and two lines of room every way round.
    int32_t left = x - 2 * h, top = y - 2 * h, right = x + width + 2 * h, bottom = y + 3 * h;
    if (Font().Escapement != 0) {
      const double a = -Font().Escapement / 10.0 * kPi / 180.0;
      const double c = std::cos(a), s = std::sin(a);
      double minX = 0, maxX = 0, minY = 0, maxY = 0;
      for (const auto& [px, py] :
           {std::pair<double, double>{width, 0.0}, {0.0, double(h)}, {double(width), double(h)}}) {
        minX = std::min(minX, px * c - py * s), maxX = std::max(maxX, px * c - py * s);
        minY = std::min(minY, px * s + py * c), maxY = std::max(maxY, px * s + py * c);
      }
      left = x + static_cast<int32_t>(std::floor(minX)) - 2 * h;
      top = y + static_cast<int32_t>(std::floor(minY)) - 2 * h;
      right = x + static_cast<int32_t>(std::ceil(maxX)) + 2 * h;
      bottom = y + static_cast<int32_t>(std::ceil(maxY)) + 2 * h;
    }
    if (DrawStamped(entry.stamps[background ? 1 : 0], x, y, left, top, right, bottom, FontColour(),
                    Brush().Colour, [&] { DrawText(x, y, text); }))
      return;
  }
  DrawText(x, y, text);
}

void QtCanvas::DrawText(int32_t x, int32_t y, std::u16string_view text) {
  const auto string = [text] { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); };
  const QFont& font = CurrentQFont();
  const QFont& drawingFont = paintsScreen_ ? smoothQFont_ : font;
  TextEntry& entry = TextEntryOf(text);
  const int height = Font().Height > 0 ? Font().Height : entry.height;
  const bool background = Brush().Style == BrushStyle::Solid;
  QPainter& painter = *Painter();

  const QTransform saved = painter.transform();
  if (IsVerticalFace(Font().FaceName) && Font().Escapement == -900) {
    DrawVerticalText(painter, font, drawingFont, QPoint(x - origin_.x(), y - origin_.y()), string(),
                     WidthOf(entry, text), height,
                     background ? QColor(QRgbOfColour(Brush().Colour)) : QColor(),
                     QColor(QRgbOfColour(FontColour())));
    painter.setTransform(saved);
    return;
  }
  painter.translate(x - origin_.x(), y - origin_.y());
  if (Font().Escapement != 0) painter.rotate(-Font().Escapement / 10.0);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (background)
    painter.fillRect(QRect(0, 0, WidthOf(entry, text), height), QColor(QRgbOfColour(Brush().Colour)));
  if (OutlinesBoldText(font)) {
    // The outline of a text is made once per font and text.
    if (!entry.outlined) {
      entry.outline.addText(0, entry.ascent, font, string());
      entry.outlined = true;
    }
    if (paintsScreen_) painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillPath(entry.outline, QColor(QRgbOfColour(FontColour())));
    if (paintsScreen_) painter.setRenderHint(QPainter::Antialiasing, false);
  } else if (paintsScreen_) {
    // The glyphs as drawText() lays them out, laid out once per text and
    // font (laying out a text costs more than drawing its glyphs).
    if (!entry.laidOut) LayOutGlyphs(entry, text);
    painter.setPen(CosmeticPenOf(FontColour()));
    for (const QGlyphRun& run : entry.glyphs) painter.drawGlyphRun(QPointF(0, entry.glyphsDown), run);
  } else {
    painter.setFont(drawingFont);
    // Text takes only the pen's colour: the lines' pen in that colour, so a
    // picture records no change of pen between a text and a line.
    painter.setPen(CosmeticPenOf(FontColour()));
    painter.drawText(0, entry.ascent, string());
  }
  painter.setTransform(saved);
}

bool QtCanvas::OutlinesBoldText(const QFont& font) const {
  if (!vector_ || font.weight() < QFont::DemiBold) return false;
  const QPaintEngine* engine = painter_->paintEngine();
  return engine && (engine->type() == QPaintEngine::Raster || engine->type() == QPaintEngine::Picture);
}

int32_t QtCanvas::TextWidth(std::u16string_view text) { return WidthOf(TextEntryOf(text), text); }
