// The plan window's canvas keeps its pen, brush and font from one paint to
// the next. Every paint still shows the plan as the first paint on a fresh
// canvas does, pixel for pixel: the gaps of the dotted grid lines, of the
// edit guides and of the dotted free lines, the floor marks and every text
// come out the same after a paint of any other edit mode, whose last layer
// left its own pen and brush (the floor marks' colours, the free lines'
// styles, the foundations' labels).
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstring>
#include <string>

#include "GuiFixture.h"
#include "model/PlanScale.h"
#include "model/ProjectSettings.h"
#include "model/SettingChoices.h"
#include "model/ViewState.h"
#include "rendering/PlanPaint.h"
#include "rendering/PlanView.h"
#include "rendering/qt/QtCanvas.h"
#include "tests/support/MaximalModel.h"

namespace {

constexpr int kWidth = 900, kHeight = 640;

// How many pixels differ, and the first of them, for the failure message.
::testing::AssertionResult SameImages(const QImage& expected, const QImage& actual) {
  if (expected.size() != actual.size()) return ::testing::AssertionFailure() << "sizes differ";
  int differing = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < expected.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
    if (std::memcmp(a, b, sizeof(QRgb) * static_cast<size_t>(expected.width())) == 0) continue;
    for (int x = 0; x < expected.width(); ++x)
      if (a[x] != b[x] && differing++ == 0) firstX = x, firstY = y;
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differing << " pixels differ, the first at (" << firstX << ", "
                                       << firstY << "): " << std::hex << expected.pixel(firstX, firstY)
                                       << " first paint, " << actual.pixel(firstX, firstY) << " this paint";
}

// A full paint in the edit mode, as the plan window runs it: the image
// cleared to the sheet's white, the canvas kept.
QImage Paint(QtCanvas& canvas, int32_t mode, QPoint origin) {
  CurrentEditMode = mode;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(0xffffffff);
  QPainter painter(&image);
  canvas.Begin(&painter, origin);
  PaintFullPlan(canvas, ScreenPlanView(), SheetWidthPixels(), SheetHeightPixels());
  canvas.End();
  return image;
}

class PlanRepaintStateTest : public GuiTest {};

TEST_F(PlanRepaintStateTest, EveryPaintShowsThePlanAsTheFirstAfterAPaintOfAnyOtherMode) {
  BuildTypicalHouse();
  AddPlanFiguresToTypicalHouse();
  ASSERT_TRUE(TrySetPlanScale(50));
  CurrentVariant = CurrentState;
  CurrentStorey = 0;
  ProjectSettings.ShowBeamStress = SettingOn;
  ProjectSettings.ShowColumnNValue = SettingOn;
  ProjectSettings.BalanceMethod = BalanceByQuarterDivision;
  // The house (axes 10 to 22 by 10 to 18 at 80 px a metre) with its axis
  // balloons and floor marks below and left of it, and the grid beyond.
  const PlanView view = ScreenPlanView();
  const QPoint origin(view.GridX(10) - 260, view.GridY(10) - 120);
  for (int32_t mode = EditModeNone; mode < EditModeCount; ++mode) {
    QtCanvas fresh;
    const QImage first = Paint(fresh, mode, origin);
    for (int32_t before = EditModeNone; before < EditModeCount; ++before) {
      SCOPED_TRACE("mode " + std::to_string(mode) + " after mode " + std::to_string(before));
      QtCanvas canvas;
      Paint(canvas, before, origin);
      EXPECT_TRUE(SameImages(first, Paint(canvas, mode, origin)));
    }
  }
}

}  // namespace
