// The preview's image draws the part of its page to be painted into an image
// for the screen and lays that on the window: what shows is what drawing the
// page straight on the window showed, whole or a part at a time (whatever
// part, painted first or after others), and a page handed over later shows
// in its place.
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <string>

#include "GuiFixture.h"
#include "chain/VariantResults.h"
#include "model/ModelExtents.h"
#include "model/ReportPaging.h"
#include "model/ViewState.h"
#include "rendering/CanvasCallList.h"
#include "rendering/qt/QtCanvas.h"
#include "report/ReportFamilies.h"
#include "report/ReportPreview.h"
#include "report/qt/ReportDialogs.h"
#include "report/qt/ReportPrintService.h"
#include "tests/support/MaximalModel.h"

namespace {

// The page of the image drawn straight on a pixmap of the image's size, as
// a window's pixels, by a canvas of its own.
QImage DrawnStraight(const TPageImage& image) {
  QPixmap pixmap(image.size());
  pixmap.fill(Qt::white);
  {
    QPainter painter(&pixmap);
    painter.scale(image.width() / PreviewPageWidth, image.height() / PreviewPageHeight);
    QtCanvas canvas;
    canvas.Begin(&painter, QPoint(0, 0));
    image.Page().PlayOn(canvas);
    canvas.End();
  }
  return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

QImage Shown(TPageImage& image, const QRect& part) {
  return image.grab(part).toImage().convertToFormat(QImage::Format_RGB32);
}

// Hands the image its own page again: nothing of it is drawn yet.
void HandOverAgain(TPageImage& image) {
  CanvasCallList held;
  image.SetPage(held);
  image.SetPage(held);
}

class PreviewPageImageTest : public GuiTest {};

TEST_F(PreviewPageImageTest, ThePageShowsAsDrawnStraightOnTheWindowWholeAndInParts) {
  SetPreviewPageSize();
  BuildTypicalHouse();
  CurrentVariant = CurrentState;
  UpdateUsedExtents();
  RecalculateForPaint();
  // Pages of dotted grids, wide lines, slanted outlines, bold and turned
  // texts, hatches, XOR and mask figures in combined groups.
  const struct {
    const char* name;
    int32_t kind;
  } pages[] = {
      {"plan", PagePlan},
      {"rigidity", PageRigidity},
      {"N-value frames", PageNValueFrames},
      {"floor magnification", PageFloorMagnification},
      {"wall quantity", PageWallQuantity},
  };
  for (const auto& page : pages) {
    TPageImage image(nullptr);
    PreviewPage[page.kind] = 1;
    DrawPreviewPageInto(&image, page.kind);
    ASSERT_TRUE(image.HasPage()) << page.name;
    for (const int percent : {50, 100, 119, 200, 400}) {
      SCOPED_TRACE(std::string(page.name) + " at " + std::to_string(percent) + " %");
      const double zoom = percent / PreviewPercentPerZoom;
      image.setFixedSize(static_cast<int>(PreviewPageWidth * zoom),
                         static_cast<int>(PreviewPageHeight * zoom));
      const QImage straight = DrawnStraight(image);
      // The parts that scrolling exposes: the first painted alone, on a page
      // of which nothing is drawn yet, the next one below it, overlapping it
      // as a step of the scroll bar does, the first again as drawing the
      // next left it, then the whole page.
      HandOverAgain(image);
      const QRect part(image.width() / 3, image.height() / 4, image.width() / 2, 97);
      EXPECT_TRUE(Shown(image, part) == straight.copy(part));
      const QRect next = part.translated(-part.x() / 2, 60);
      EXPECT_TRUE(Shown(image, next) == straight.copy(next));
      EXPECT_TRUE(Shown(image, part) == straight.copy(part));
      EXPECT_TRUE(Shown(image, image.rect()) == straight);
    }
  }
}

TEST_F(PreviewPageImageTest, APageHandedOverLaterShowsInItsPlace) {
  // Two images paint in turn: each shows its own page, and the page handed
  // over last, whatever the image painted before.
  SetPreviewPageSize();
  BuildTypicalHouse();
  CurrentVariant = CurrentState;
  UpdateUsedExtents();
  RecalculateForPaint();
  const double zoom = 119 / PreviewPercentPerZoom;
  TPageImage plan(nullptr), cover(nullptr);
  for (TPageImage* image : {&plan, &cover})
    image->setFixedSize(static_cast<int>(PreviewPageWidth * zoom),
                        static_cast<int>(PreviewPageHeight * zoom));
  PreviewPage[PagePlan] = 1;
  PreviewPage[PageCover] = 1;
  DrawPreviewPageInto(&plan, PagePlan);
  DrawPreviewPageInto(&cover, PageCover);
  const QImage planShown = Shown(plan, plan.rect());
  const QImage coverShown = Shown(cover, cover.rect());
  EXPECT_TRUE(planShown == DrawnStraight(plan));
  EXPECT_TRUE(coverShown == DrawnStraight(cover));
  EXPECT_FALSE(planShown == coverShown);

  // The plan's image is handed the cover page: it shows the cover now.
  DrawPreviewPageInto(&plan, PageCover);
  EXPECT_TRUE(Shown(plan, plan.rect()) == coverShown);

  // A page of a single black square, on white paper with nothing of the
  // pages painted before.
  CanvasCallList square;
  square.SetPenStyle(PenStyle::Clear);
  square.SetBrushColour(0x000000);
  square.Rectangle(100, 100, 601, 601);
  plan.SetPage(square);
  const QImage shown = Shown(plan, plan.rect());
  int black = 0, white = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      black += shown.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
      white += shown.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
    }
  // 500 x 500 units at the image's scale, give or take a row and a column.
  const double side = 500 * plan.width() / PreviewPageWidth;
  EXPECT_NEAR(black, side * side, 2 * side + 1);
  EXPECT_EQ(black + white, shown.width() * shown.height());
}

}  // namespace
