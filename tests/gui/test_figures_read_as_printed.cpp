// Figures read off the screen as a reader reads them: every "0", "8" and "."
// of the report's table pages as the preview shows them, and of the plan's
// labels, is cut out of the picture and set against the character as printed
// and the one a reader could take it for ("8" for "0", "0" for "8", "," for
// "."): it must lie nearer the first. As printed: the glyph's outline filled
// at eight times the screen's resolution and averaged down onto its pixels,
// the page as it looks on paper seen from as far as the screen is.
//  - The preview draws its pages scaled, where glyphs drawn without smoothing
//    lost their shapes: at the opening zoom (119 %) every "0" read as "8" and
//    the point as a comma. The tables of four families at 100 % to 400 %.
//  - The plan draws its labels at their own pixel sizes, without smoothing
//    (which keeps its XOR highlights and cached pixels exact): its figures
//    read as printed at the common scales. Figures that another label covers
//    (where the plan crowds them) are left out: no drawing mends those.
// At 50 % a figure is two pixels wide; no drawing, not even the exact print
// averaged down, tells "0" from "8" there.
// With QUILMORA_SHOT set, each preview view is saved beside that file (see
// README).
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "GuiFixture.h"
#include "chain/RecalculationChain.h"
#include "chain/VariantResults.h"
#include "model/ElementLists.h"
#include "model/ModelExtents.h"
#include "model/PlanScale.h"
#include "model/ProjectSettings.h"
#include "model/ReportPaging.h"
#include "model/ViewState.h"
#include "rendering/CanvasCallList.h"
#include "rendering/PlanPaint.h"
#include "rendering/PlanView.h"
#include "rendering/RecordingCanvas.h"
#include "rendering/qt/QtCanvas.h"
#include "report/ReportPreview.h"
#include "report/qt/ReportDialogs.h"
#include "report/qt/ReportPrintService.h"
#include "tests/support/MaximalModel.h"

namespace {

void Recalculate() {
  CurrentVariant = 0;
  UpdateUsedExtents();
  RecalculateForPaint();
}

// One character of a drawing's text: the box of logical units it takes (its
// advance by the font's height) and its font.
struct Cell {
  char16_t Character;
  QRectF Box;
  int32_t Ascent;
  FontDescription Font;
};

// The cells of the given characters in the upright texts that the calls
// draw, but those that another text covers (any text's box, turned texts
// by the box they sweep).
std::vector<Cell> CellsOf(const CanvasCallList& drawing, std::u16string_view characters) {
  RecordingCanvas calls;
  drawing.PlayOn(calls);
  std::vector<QRectF> texts;
  for (const RecordingCanvas::Call& call : calls.Calls()) {
    if (call.Kind != RecordingCanvas::Op::TextOut) continue;
    const double width = QFontMetrics(QFontOfDescription(call.Font))
                             .horizontalAdvance(QString::fromUtf16(call.Text.data(),
                                                                   static_cast<qsizetype>(call.Text.size())));
    const double reach = std::max<double>(width, call.Font.Height);
    texts.push_back(call.Font.Escapement == 0
                        ? QRectF(call.Args[0], call.Args[1], width, call.Font.Height)
                        : QRectF(call.Args[0] - reach, call.Args[1] - reach, 2 * reach, 2 * reach));
  }
  std::vector<Cell> cells;
  size_t index = 0;
  for (const RecordingCanvas::Call& call : calls.Calls()) {
    if (call.Kind != RecordingCanvas::Op::TextOut) continue;
    const size_t own = index++;
    if (call.Font.Escapement != 0) continue;
    const QFontMetrics metrics(QFontOfDescription(call.Font));
    const QString text = QString::fromUtf16(call.Text.data(), static_cast<qsizetype>(call.Text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
      const char16_t c = text.at(i).unicode();
      if (characters.find(c) == std::u16string_view::npos) continue;
      const QRectF box(call.Args[0] + metrics.horizontalAdvance(text.left(i)), call.Args[1],
                       metrics.horizontalAdvance(text.at(i)), call.Font.Height);
      bool covered = false;
      for (size_t k = 0; k < texts.size() && !covered; ++k) covered = k != own && texts[k].intersects(box);
      if (!covered) cells.push_back({c, box, metrics.ascent(), call.Font});
    }
  }
  return cells;
}

// Darkness, 0 white to 1 black, of the pixels of a box, row by row.
std::vector<double> DarknessOf(const QImage& image, const QRect& box) {
  std::vector<double> dark;
  dark.reserve(static_cast<size_t>(box.width()) * box.height());
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) dark.push_back(1.0 - qGray(image.pixel(x, y)) / 255.0);
  return dark;
}

// A character as printed over a box of width x height screen pixels, the
// top left corner of its cell at origin within the box: its outline, taken
// from the font at sixteen times its size so that no hinting bends it,
// filled at eight times the screen's resolution over the box and a pixel
// round it, to be averaged down onto the box's pixels.
class PrintedGlyph {
 public:
  static constexpr int Fine = 8;

  PrintedGlyph(char16_t character, const Cell& cell, int width, int height, QPointF origin, double scale)
      : width_(width), height_(height), stride_((width + 2) * Fine + 1) {
    constexpr int Large = 16;
    FontDescription large = cell.Font;
    large.Height *= Large;
    large.Width *= Large;
    QPainterPath outline;
    outline.addText(0, 0, QFontOfDescription(large), QString(QChar(character)));
    const int fineWidth = (width_ + 2) * Fine, fineHeight = (height_ + 2) * Fine;
    QImage fine(fineWidth, fineHeight, QImage::Format_Grayscale8);
    fine.fill(Qt::white);
    {
      QPainter painter(&fine);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.scale(Fine, Fine);
      painter.translate(1 + origin.x(), 1 + origin.y());
      painter.scale(scale, scale);
      painter.translate(0, cell.Ascent);
      painter.scale(1.0 / Large, 1.0 / Large);
      painter.fillPath(outline, Qt::black);
    }
    // Sums of darkness over [0, x) x [0, y) of the fine picture.
    sums_.assign(static_cast<size_t>(stride_) * (fineHeight + 1), 0.0);
    for (int y = 0; y < fineHeight; ++y) {
      const uchar* line = fine.constScanLine(y);
      double row = 0;
      for (int x = 0; x < fineWidth; ++x) {
        row += 1.0 - line[x] / 255.0;
        sums_[Index(x + 1, y + 1)] = sums_[Index(x + 1, y)] + row;
      }
    }
  }

  // The darkness of the box's pixels with the glyph moved by (dx, dy) fine
  // pixels, at most half a pixel each way.
  void Into(int dx, int dy, std::vector<double>& dark) const {
    dark.resize(static_cast<size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) {
        const int left = (x + 1) * Fine - dx, top = (y + 1) * Fine - dy;
        const int right = left + Fine, bottom = top + Fine;
        dark[static_cast<size_t>(y) * width_ + x] =
            (sums_[Index(right, bottom)] - sums_[Index(left, bottom)] - sums_[Index(right, top)] +
             sums_[Index(left, top)]) /
            (Fine * Fine);
      }
  }

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * stride_ + x; }
  int width_, height_, stride_;
  std::vector<double> sums_;
};

// The printed glyphs of a drawing at one scale (screen pixels per logical
// unit), by character, font, box and the place of the cell within the box to
// an eighth of a pixel (columns of figures repeat them).
class PrintedGlyphs {
 public:
  explicit PrintedGlyphs(double scale) : scale_(scale) {}
  const PrintedGlyph& Of(char16_t character, const Cell& cell, const QRect& box) {
    const auto eighths = [](double v) { return static_cast<int>(std::lround(v * PrintedGlyph::Fine)); };
    const int x = eighths(cell.Box.left() * scale_ - box.left());
    const int y = eighths(cell.Box.top() * scale_ - box.top());
    const Key key{
        character, cell.Font.Height, cell.Font.Width, cell.Font.Weight, box.width(), box.height(), x, y};
    auto it = glyphs_.find(key);
    if (it == glyphs_.end()) {
      const QPointF origin(static_cast<double>(x) / PrintedGlyph::Fine,
                           static_cast<double>(y) / PrintedGlyph::Fine);
      it = glyphs_.emplace(key, PrintedGlyph(character, cell, box.width(), box.height(), origin, scale_))
               .first;
    }
    return it->second;
  }

 private:
  using Key = std::tuple<char16_t, int32_t, int32_t, int32_t, int, int, int, int>;
  double scale_;
  std::map<Key, PrintedGlyph> glyphs_;
};

// Where what the screen shows lies between the character as printed (+0.5)
// and the one it could be taken for (-0.5): its place along the line from
// the second picture to the first, from their middle. Ink of neither (a
// neighbour's edge, a line) moves it towards neither. Both pictures are laid
// where the nearer of them fits best, within half a pixel of the cell (the
// screen puts glyphs on its own grid, which no reader minds).
double Reading(const std::vector<double>& seen, const PrintedGlyph& printed, const PrintedGlyph& mistaken) {
  std::vector<double> a, b;
  double best = -1, reading = 0;
  constexpr int Half = PrintedGlyph::Fine / 2, Step = PrintedGlyph::Fine / 4;
  for (int dy = -Half; dy <= Half; dy += Step)
    for (int dx = -Half; dx <= Half; dx += Step) {
      printed.Into(dx, dy, a);
      mistaken.Into(dx, dy, b);
      double toPrinted = 0, toMistaken = 0, apart = 0;
      for (size_t i = 0; i < seen.size(); ++i) {
        toPrinted += (seen[i] - a[i]) * (seen[i] - a[i]);
        toMistaken += (seen[i] - b[i]) * (seen[i] - b[i]);
        apart += (a[i] - b[i]) * (a[i] - b[i]);
      }
      const double nearer = std::min(toPrinted, toMistaken);
      if (best >= 0 && nearer >= best) continue;
      best = nearer;
      reading = apart > 0 ? (toMistaken - toPrinted) / (2 * apart) : 0;
    }
  return reading;
}

// The character a reader could take it for.
char16_t MistakenFor(char16_t c) {
  switch (c) {
    case u'0':
      return u'8';
    case u'8':
      return u'0';
    default:
      return u',';
  }
}

// The cells of the drawing that the picture (the drawing at scale screen
// pixels per logical unit) shows misread, with up to three of them named;
// every cell must lie wholly on the picture.
struct Misreadings {
  int Count = 0;
  std::string Examples;
};
Misreadings MisreadingsOf(const QImage& shown, double scale, const std::vector<Cell>& cells) {
  PrintedGlyphs printed(scale);
  Misreadings misread;
  for (const Cell& cell : cells) {
    const QRect box = QRectF(cell.Box.left() * scale, cell.Box.top() * scale, cell.Box.width() * scale,
                             cell.Box.height() * scale)
                          .toAlignedRect();
    if (!shown.rect().contains(box)) {
      ADD_FAILURE() << "a cell off the picture";
      continue;
    }
    const double reading = Reading(DarknessOf(shown, box), printed.Of(cell.Character, cell, box),
                                   printed.Of(MistakenFor(cell.Character), cell, box));
    if (reading > 0) continue;
    if (++misread.Count <= 3)
      misread.Examples += std::string(" '") + static_cast<char>(cell.Character) + "' at (" +
                          std::to_string(box.x()) + ", " + std::to_string(box.y()) + ")";
  }
  return misread;
}

// At least a few of each character, so that the drawing speaks for them all.
void ExpectEachOfTheFigures(const std::vector<Cell>& cells, int atLeast) {
  for (const char16_t c : std::u16string_view(u"08."))
    EXPECT_GE(
        std::count_if(cells.begin(), cells.end(), [&](const Cell& cell) { return cell.Character == c; }),
        atLeast)
        << "'" << static_cast<char>(c) << "'";
}

class FiguresReadAsPrintedTest : public GuiTest {};

TEST_F(FiguresReadAsPrintedTest, EveryZeroEightAndPointOfTheTablesInThePreviewAtEveryZoom) {
  SetPreviewPageSize();
  const QByteArray shot = qgetenv("QUILMORA_SHOT");
  const struct {
    const char* name;
    int32_t kind;
    bool threeStoreys;
  } pages[] = {
      {"wall strength", PageWallStrength, false},
      {"N-value tables", PageNValueTables, false},
      {"N-value tables of three storeys", PageNValueTables, true},
      {"floor strength check", PageFloorStrengthCheck, false},
      {"score", PageScore, false},
  };
  for (const auto& page : pages) {
    BuildTypicalHouse();
    if (page.threeStoreys) AddThirdStoreyLikeTheSecond();
    Recalculate();
    TPageImage image(nullptr);
    PreviewPage[page.kind] = 1;
    DrawPreviewPageInto(&image, page.kind);
    const std::vector<Cell> cells = CellsOf(image.Page(), u"08.");
    {
      SCOPED_TRACE(page.name);
      ExpectEachOfTheFigures(cells, 3);
    }
    // The opening zoom first: the page control's design width.
    for (const double zoom : {PageWidthZoom(890), 100 / PreviewPercentPerZoom, 200 / PreviewPercentPerZoom,
                              400 / PreviewPercentPerZoom}) {
      const int percent = static_cast<int>(std::lround(zoom * PreviewPercentPerZoom));
      SCOPED_TRACE(std::string(page.name) + " at " + std::to_string(percent) + " %");
      image.setFixedSize(static_cast<int>(PreviewPageWidth * zoom),
                         static_cast<int>(PreviewPageHeight * zoom));
      const QImage shown = image.grab().toImage();
      if (!shot.isEmpty())
        shown.save(
            QString::fromLocal8Bit(shot) +
            QStringLiteral("-%1-%2%3.png").arg(page.kind).arg(percent).arg(page.threeStoreys ? "-3" : ""));
      // The image is the page's picture scaled alike both ways.
      ASSERT_NEAR(shown.width() / PreviewPageWidth, shown.height() / PreviewPageHeight, 0.001);
      const Misreadings misread = MisreadingsOf(shown, shown.width() / PreviewPageWidth, cells);
      EXPECT_EQ(misread.Count, 0) << "of " << cells.size() << ":" << misread.Examples;
    }
  }
}

TEST_F(FiguresReadAsPrintedTest, ThePlansLabelsAtTheCommonScales) {
  BuildTypicalHouse();
  Recalculate();
  CurrentStorey = 0;
  const struct {
    const char* name;
    int32_t mode;
  } modes[] = {{"grid", EditModeGrid}, {"columns", EditModeColumns}, {"walls", EditModeWalls}};
  for (const auto& mode : modes) {
    CurrentEditMode = mode.mode;
    for (const int32_t scale : {50, 75, 100}) {
      SCOPED_TRACE(std::string(mode.name) + " at 1/" + std::to_string(scale));
      ASSERT_TRUE(TrySetPlanScale(scale));
      RunRecalculationChain();
      // The house and its axis labels round it, as the plan window paints them.
      const PlanView view = ScreenPlanView();
      const int32_t x1 = view.GridX(ModelExtentMinX), x2 = view.GridX(ModelExtentMaxX);
      const int32_t y1 = view.GridY(ModelExtentMinY), y2 = view.GridY(ModelExtentMaxY);
      constexpr int32_t Margin = 200;
      const QPoint origin(std::min(x1, x2) - Margin, std::min(y1, y2) - Margin);
      QImage shown(std::abs(x2 - x1) + 2 * Margin, std::abs(y2 - y1) + 2 * Margin, QImage::Format_RGB32);
      shown.fill(Qt::white);
      {
        QPainter painter(&shown);
        QtCanvas canvas;
        canvas.Begin(&painter, origin);
        PaintFullPlan(canvas, view, SheetWidthPixels(), SheetHeightPixels());
        canvas.End();
      }
      QtCanvas measure;
      CanvasCallList calls(&measure);
      PaintFullPlan(calls, view, SheetWidthPixels(), SheetHeightPixels());
      std::vector<Cell> cells = CellsOf(calls, u"08.");
      for (Cell& cell : cells) cell.Box.translate(-origin);
      // Only the labels on the picture.
      cells.erase(std::remove_if(cells.begin(), cells.end(),
                                 [&](const Cell& cell) { return !QRectF(shown.rect()).contains(cell.Box); }),
                  cells.end());
      ExpectEachOfTheFigures(cells, 1);
      const Misreadings misread = MisreadingsOf(shown, 1.0, cells);
      EXPECT_EQ(misread.Count, 0) << "of " << cells.size() << ":" << misread.Examples;
    }
  }
}

}  // namespace
