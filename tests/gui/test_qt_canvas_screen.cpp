// The Qt canvas on the screen, under a painter that scales (the preview's
// page): the pixels that the canvas sets itself on an image for the screen,
// the lines it holds back to draw together, and the texts whose glyphs it
// looks up once, all give the very pixels that the painter gives when it
// draws each figure as it comes.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTransform>
#include <functional>
#include <string>
#include <vector>

#include "rendering/qt/QtCanvas.h"

namespace {

constexpr QRgb kWhite = 0xffffffff;
// Colours are 0x00BBGGRR.
constexpr int32_t kBlack = 0x000000;
constexpr int32_t kRed = 0x0000FF;
constexpr int32_t kBlue = 0xFF0000;
constexpr int32_t kGreen = 0x008000;
constexpr int32_t kPaleYellow = 0xC0FFFF;
constexpr int32_t kGrey = 0xC0C0C0;

using Figure = std::function<void(Canvas&)>;

struct FigureCase {
  std::string name;
  Figure figure;
};

// The scales of the preview's zooms (a page picture of 2142 units shown
// 100 %, 119 %, 200 % and 400 % wide, about), one that scales the two ways a
// little apart as a window of whole pixels does, one that enlarges by a
// third, and a part of the page painted alone (shifted by whole pixels).
struct Placement {
  std::string name;
  QTransform transform;
};

std::vector<Placement> Placements() {
  const auto scaled = [](double sx, double sy, double dx = 0, double dy = 0) {
    QTransform t;
    t.translate(dx, dy);
    t.scale(sx, sy);
    return t;
  };
  return {
      {"100 %", scaled(739.0 / 2142, 739.0 / 2142)},
      {"119 %", scaled(860.0 / 2142, 1216.0 / 3030)},
      {"200 %", scaled(1477.0 / 2142, 1477.0 / 2142)},
      {"400 %", scaled(2954.0 / 2142, 2954.0 / 2142)},
      {"4/3", scaled(4.0 / 3, 4.0 / 3)},
      {"119 %, a part", scaled(860.0 / 2142, 1216.0 / 3030, -17, -9)},
  };
}

QString Where(const QImage& a, const QImage& b) {
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y))
        return QStringLiteral("first at %1,%2: %3 against %4")
            .arg(x)
            .arg(y)
            .arg(a.pixel(x, y), 8, 16)
            .arg(b.pixel(x, y), 8, 16);
  return {};
}

// The figure drawn on an image for the screen under transform.
QImage OnImageForTheScreen(const Figure& figure, const QTransform& transform, bool writesPixels) {
  QImage image(240, 200, QImage::Format_ARGB32_Premultiplied);
  image.fill(kWhite);
  QPainter painter(&image);
  painter.setWorldTransform(transform);
  QtCanvas canvas;
  canvas.SetImageForScreen(true);
  canvas.SetWritesScreenPixels(writesPixels);
  canvas.Begin(&painter, {});
  EXPECT_TRUE(canvas.DrawsVectors());
  figure(canvas);
  canvas.End();
  return image;
}

// Lines of a style in black from pen position to pen position, over a grey
// brush that fills the gaps where it is solid.
Figure Lines(PenStyle style, BrushStyle brush) {
  return [=](Canvas& canvas) {
    canvas.SetPenColour(kBlack);
    canvas.SetPenStyle(style);
    canvas.SetPenWidth(1);
    canvas.SetBrushColour(kGrey);
    canvas.SetBrushStyle(brush);
    canvas.MoveTo(7, 10);
    canvas.LineTo(171, 10);   // rightwards
    canvas.LineTo(171, 139);  // downwards, the pattern running on
    canvas.LineTo(20, 139);   // leftwards
    canvas.LineTo(20, 31);    // upwards
    canvas.MoveTo(30, 50);
    canvas.LineTo(31, 50);  // one unit: a point
    canvas.MoveTo(40, 50);
    canvas.LineTo(42, 50);  // two units
    canvas.MoveTo(40, 60);
    canvas.LineTo(40, 63);
    canvas.MoveTo(25, 25);
    canvas.LineTo(160, 120);  // slanted, x major
    canvas.MoveTo(60, 130);
    canvas.LineTo(90, 20);  // slanted, y major
    // Beyond the image's edges.
    canvas.MoveTo(-50, 80);
    canvas.LineTo(700, 80);
    canvas.MoveTo(150, -40);
    canvas.LineTo(150, 600);
  };
}

Figure Rectangles() {
  return [](Canvas& canvas) {
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenWidth(1);
    canvas.SetPenColour(kBlue);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetBrushColour(kPaleYellow);
    canvas.Rectangle(10, 10, 61, 43);
    canvas.Rectangle(70, 10, 71, 90);  // one unit wide
    canvas.Rectangle(80, 10, 82, 12);
    canvas.SetPenStyle(PenStyle::Clear);  // the fill alone, a unit smaller
    canvas.SetBrushColour(kGreen);
    canvas.Rectangle(90, 10, 133, 57);
    canvas.Rectangle(-30, 100, 40, 170);  // beyond the image's edge
    canvas.SetPenStyle(PenStyle::Dot);
    canvas.SetPenColour(kRed);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.Rectangle(20, 60, 170, 130);
  };
}

// Figures in one colour and mode after another: each covers the ones
// before where they cross.
Figure Crossings() {
  return [](Canvas& canvas) {
    canvas.SetPenWidth(1);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetPenStyle(PenStyle::Dot);
    canvas.SetPenColour(kRed);
    canvas.MoveTo(10, 40);
    canvas.LineTo(170, 40);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenColour(kBlue);
    canvas.MoveTo(20, 10);
    canvas.LineTo(150, 90);  // slanted, over the dots
    canvas.SetPenColour(kBlack);
    canvas.MoveTo(10, 41);
    canvas.LineTo(170, 41);
    canvas.MoveTo(90, 10);
    canvas.LineTo(90, 120);  // over both
    canvas.SetPenColour(kRed);
    canvas.MoveTo(140, 10);
    canvas.LineTo(40, 100);  // over that
    canvas.SetPenWidth(5);
    canvas.SetPenColour(kGreen);
    canvas.MoveTo(30, 60);
    canvas.LineTo(160, 60);
    canvas.MoveTo(30, 60);
    canvas.LineTo(30, 110);
    canvas.SetPenWidth(1);
    canvas.SetPenColour(kBlack);
    canvas.MoveTo(25, 62);
    canvas.LineTo(165, 62);  // over the wide ones
    canvas.SetPenColour(kBlue);
    canvas.MoveTo(100, 10);
    canvas.LineTo(170, 120);
    canvas.SetPenStyle(PenStyle::Clear);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetBrushColour(kPaleYellow);
    canvas.Rectangle(110, 30, 150, 100);  // a fill over the slanted line
  };
}

// XOR and mask figures in a combined group, crossing one another: XOR twice
// gives the pixels back.
Figure Combined() {
  return [](Canvas& canvas) {
    canvas.BeginCombinedGroup(0, 0, 400, 400);
    canvas.SetPenStyle(PenStyle::Clear);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetPenMode(PenMode::Copy);
    canvas.SetBrushColour(kPaleYellow);
    canvas.Rectangle(10, 10, 120, 90);
    canvas.SetPenMode(PenMode::Xor);
    canvas.SetBrushColour(kBlue);
    canvas.Rectangle(40, 30, 150, 120);
    canvas.Rectangle(60, 50, 100, 70);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenWidth(1);
    canvas.SetPenColour(kRed);
    canvas.MoveTo(5, 60);
    canvas.LineTo(170, 60);
    canvas.MoveTo(5, 60);
    canvas.LineTo(100, 60);  // half of it back
    canvas.SetPenStyle(PenStyle::Dot);
    canvas.MoveTo(80, 5);
    canvas.LineTo(80, 140);
    canvas.SetPenMode(PenMode::Mask);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenColour(kGreen);
    canvas.MoveTo(5, 100);
    canvas.LineTo(170, 100);
    canvas.SetPenStyle(PenStyle::Clear);
    canvas.SetBrushColour(kGrey);
    canvas.Rectangle(130, 20, 170, 140);
    canvas.EndCombinedGroup();
    canvas.SetPenMode(PenMode::Copy);
  };
}

std::vector<FigureCase> PixelCases() {
  std::vector<FigureCase> cases;
  const std::pair<PenStyle, const char*> styles[] = {{PenStyle::Solid, "solid"},
                                                     {PenStyle::Dash, "dashed"},
                                                     {PenStyle::Dot, "dotted"},
                                                     {PenStyle::DashDot, "dash-dot"},
                                                     {PenStyle::DashDotDot, "dash-dot-dot"}};
  for (const auto& [style, name] : styles) {
    cases.push_back({std::string(name) + " lines", Lines(style, BrushStyle::Clear)});
    cases.push_back({std::string(name) + " lines, gaps filled", Lines(style, BrushStyle::Solid)});
  }
  cases.push_back({"rectangles", Rectangles()});
  cases.push_back({"crossings", Crossings()});
  cases.push_back({"a combined group", Combined()});
  return cases;
}

TEST(QtCanvasScreenTest, ThePixelsSetOnAnImageForTheScreenAreThoseThePainterSets) {
  for (const Placement& placement : Placements())
    for (const FigureCase& c : PixelCases()) {
      SCOPED_TRACE(c.name + " at " + placement.name);
      const QImage set = OnImageForTheScreen(c.figure, placement.transform, true);
      const QImage painted = OnImageForTheScreen(c.figure, placement.transform, false);
      EXPECT_TRUE(set == painted) << Where(set, painted).toStdString();
      // Something of the figure shows at all.
      QImage white(set.size(), set.format());
      white.fill(kWhite);
      EXPECT_FALSE(set == white);
    }
}

// The figures drawn in one drawing, or each in a drawing of its own (which
// holds nothing back past its end), on a pixmap (a window's pixels) or on an
// image for the screen, under transform.
QImage Drawn(const std::vector<Figure>& figures, const QTransform& transform, bool onPixmap,
             bool oneDrawing) {
  QPixmap pixmap(240, 200);
  QImage image(240, 200, QImage::Format_ARGB32_Premultiplied);
  pixmap.fill(Qt::white);
  image.fill(kWhite);
  QPainter painter;
  if (onPixmap)
    painter.begin(&pixmap);
  else
    painter.begin(&image);
  painter.setWorldTransform(transform);
  QtCanvas canvas;
  canvas.SetImageForScreen(true);
  for (size_t k = 0; k < figures.size(); ++k) {
    if (k == 0 || !oneDrawing) canvas.Begin(&painter, {});
    figures[k](canvas);
    if (k + 1 == figures.size() || !oneDrawing) canvas.End();
  }
  painter.end();
  return onPixmap ? pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) : image;
}

// One line in a colour, mode, width and style.
Figure Line(int32_t colour, int32_t width, PenStyle style, CanvasPoint from, CanvasPoint to,
            PenMode mode = PenMode::Copy) {
  return [=](Canvas& canvas) {
    canvas.SetPenColour(colour);
    canvas.SetPenWidth(width);
    canvas.SetPenStyle(style);
    canvas.SetPenMode(mode);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.MoveTo(from.X, from.Y);
    canvas.LineTo(to.X, to.Y);
    canvas.SetPenMode(PenMode::Copy);
  };
}

TEST(QtCanvasScreenTest, LinesHeldBackToBeDrawnTogetherGiveThePixelsOfEachDrawnAsItCame) {
  // Lines of several colours, modes and widths, one after another and
  // between other figures: each figure that comes after lines held back in
  // another colour, mode or width covers them as it would have had they
  // been drawn as they came, each in a drawing of its own.
  const std::vector<Figure> figures = {
      Line(kRed, 1, PenStyle::Dot, {10, 40}, {170, 40}),
      Line(kBlue, 1, PenStyle::Solid, {20, 10}, {150, 90}),
      Line(kBlack, 1, PenStyle::Solid, {10, 41}, {170, 41}),
      Line(kBlack, 1, PenStyle::Solid, {90, 10}, {90, 120}),
      Line(kRed, 1, PenStyle::Solid, {140, 10}, {40, 100}),
      Line(kGreen, 5, PenStyle::Solid, {30, 60}, {160, 60}),
      Line(kBlack, 5, PenStyle::Solid, {30, 60}, {30, 110}),
      Line(kGreen, 4, PenStyle::Solid, {40, 110}, {160, 20}),
      Line(kBlack, 1, PenStyle::Solid, {25, 62}, {165, 62}),
      Line(kRed, 1, PenStyle::Dash, {25, 15}, {165, 125}),
      [](Canvas& canvas) {
        canvas.SetPenStyle(PenStyle::Clear);
        canvas.SetBrushStyle(BrushStyle::Solid);
        canvas.SetBrushColour(kPaleYellow);
        canvas.Rectangle(100, 20, 140, 100);
      },
      Line(kBlue, 1, PenStyle::Dot, {10, 70}, {170, 70}),
      [](Canvas& canvas) {
        canvas.SetPenStyle(PenStyle::Solid);
        canvas.SetPenWidth(1);
        canvas.SetPenColour(kBlue);
        canvas.SetBrushColour(kPaleYellow);
        canvas.SetBrushStyle(BrushStyle::Solid);
        canvas.Ellipse(30, 20, 90, 70);
      },
      Line(kGreen, 1, PenStyle::Solid, {5, 45}, {175, 45}),
      [](Canvas& canvas) {
        canvas.SetFont(PlanFont(24, 12));
        canvas.SetFontColour(kRed);
        canvas.SetBrushStyle(BrushStyle::Clear);
        canvas.TextOut(40, 35, u"N値 0.8");
      },
      Line(kGrey, 1, PenStyle::DashDot, {10, 130}, {170, 130}),
      [](Canvas& canvas) {
        canvas.SetBrushStyle(BrushStyle::Solid);  // the gaps in yellow
        canvas.SetBrushColour(kPaleYellow);
        canvas.SetPenColour(kBlack);
        canvas.SetPenStyle(PenStyle::Dot);
        canvas.MoveTo(10, 131);
        canvas.LineTo(170, 131);
      },
      Combined(),
      Line(kBlue, 1, PenStyle::Solid, {5, 58}, {175, 58}, PenMode::Xor),
      Line(kBlue, 1, PenStyle::Solid, {5, 59}, {175, 59}, PenMode::Mask),
      Lines(PenStyle::Dot, BrushStyle::Clear),
      Rectangles(),
  };
  for (const Placement& placement : Placements())
    for (const bool onPixmap : {true, false}) {
      SCOPED_TRACE(placement.name + (onPixmap ? " on a pixmap" : " on an image for the screen"));
      const QImage together = Drawn(figures, placement.transform, onPixmap, true);
      const QImage apart = Drawn(figures, placement.transform, onPixmap, false);
      EXPECT_TRUE(together == apart) << Where(together, apart).toStdString();
    }
}

TEST(QtCanvasScreenTest, TextsShowTheGlyphsThePainterLaysOut) {
  // Each text as the painter writes it in the smoothed font, its top-left
  // corner at the text's place (turned about it by the escapement): the
  // canvas looks the glyphs of most texts up once instead.
  struct TextCase {
    std::u16string text;
    int32_t height, width, escapement;
  } cases[] = {
      {u"0.8", 15, 7, 0},
      {u"1,234.50 kN/m", 15, 7, 0},
      {u"壁量 充足率 0.85", 30, 15, 0},
      {u"ｶﾍﾞ ｱﾘ", 30, 15, 0},  // half-width katakana
      {u"Ｘ通り ①", 24, 12, 0},
      {u"(い) (ろ)", 15, 0, 0},
      {u"N値 1.25", 24, 12, 900},  // turned a quarter
      {u"Tab\there", 24, 12, 0},   // a control character
      {u"ก ข", 24, 12, 0},         // characters the face lacks
      {u"😀 1", 24, 12, 0},         // a character beyond the first plane
  };
  for (const Placement& placement : Placements())
    for (const TextCase& c : cases) {
      SCOPED_TRACE(QString::fromStdU16String(c.text).toStdString() + " at " + placement.name);
      const FontDescription description = PlanFont(c.height, c.width, c.escapement);
      const QImage shown = Drawn({[&](Canvas& canvas) {
                                   canvas.SetFont(description);
                                   canvas.SetFontColour(kBlue);
                                   canvas.SetBrushStyle(BrushStyle::Clear);
                                   canvas.TextOut(20, 150, c.text);
                                   canvas.TextOut(20, 170, c.text);  // its glyphs again
                                 }},
                                 placement.transform, true, true);

      QPixmap pixmap(240, 200);
      pixmap.fill(Qt::white);
      {
        QPainter painter(&pixmap);
        painter.setWorldTransform(placement.transform);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        const QFont font = QFontOfDescription(description);
        painter.setFont(SmoothQFontOf(font));
        painter.setPen(QColor(0, 0, 255));
        const QString text = QString::fromStdU16String(c.text);
        for (const int y : {150, 170}) {
          painter.save();
          painter.translate(20, y);
          painter.rotate(-c.escapement / 10.0);
          painter.drawText(0, QFontMetrics(font).ascent(), text);
          painter.restore();
        }
      }
      const QImage written = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
      EXPECT_TRUE(shown == written) << Where(shown, written).toStdString();
    }
}

}  // namespace
