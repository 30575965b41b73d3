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
#include "PlanImages.h"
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

// A full paint in the edit mode.
QImage Paint(QtCanvas& canvas, int32_t mode, QPoint origin) {
  CurrentEditMode = mode;
  return PaintPlanImage(canvas, origin, kWidth, kHeight);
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
