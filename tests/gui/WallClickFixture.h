#pragma once
// The wall mode of a started program, shared by the tests of the wall input:
// the wall palette shown beside a plan painted whole, grid points (gx, gy)
// near its top left corner to click at, and a wall put there.
#include <QTest>
#include <QWidget>

#include "GuiFixture.h"
#include "elements/WallPalette.h"
#include "mainwindow/PlanScrollBox.h"
#include "mainwindow/QuilmoraForm.h"
#include "model/ElementLists.h"
#include "model/Grid.h"
#include "model/ViewState.h"
#include "platform/Numeric.h"
#include "tests/support/TestOnlyFunctions.h"

class WallClickTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    ResetWallPaletteSettings();
    StartProgram();
    QuilmoraForm->Rkabe->click();
    ASSERT_TRUE(ProcessUntil([] { return DkabeDlg->isVisible() && !QuilmoraForm->Gamen->FullPaintDue(); }));
    gx = QuilmoraForm->Gamen->HorzScrollPosition() / 48 + 3;
    gy = QuilmoraForm->Gamen->VertScrollPosition() / 48 + 3;
  }

  template <typename Widget>
  static Widget* In(QWidget* form, const char* name) {
    auto* widget = form->findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  // A wall from (gx, gy) to (gx + 2, gy) of the current variant, with
  // columns at both ends, and a full paint so that its results exist.
  WallRecord& PutWall(int variant = 0) {
    for (int x : {gx, gx + 2})
      Columns[variant][0][ColumnCount[variant][0]++] = ColumnRecord{0, x, gy, 1, 0, 0, 0, 0, 0, 2};
    WallRecord& w = Walls[variant][0][WallCount[variant][0]++];
    w = WallRecord{};
    w.X1 = gx, w.Y1 = gy, w.X2 = gx + 2, w.Y2 = gy, w.Deterioration = 2;
    Repaint();
    return w;
  }
  static void Repaint() {
    QuilmoraForm->InvalidateSheet();
    ASSERT_TRUE(ProcessUntil([] { return !QuilmoraForm->Gamen->FullPaintDue(); }));
  }
  // A main window whose plan is wide enough for the widened palette.
  static void WidePlan() {
    QuilmoraForm->setGeometry(40, 30, 1600, 900);
    ProcessUntil([] { return false; }, 50);
    ASSERT_GT(QuilmoraForm->Gamen->width() - 30, TruncToInt(885 * WallPaletteScale));
  }
  static void SwitchModeAndBack() {
    QuilmoraForm->Rhashira->click();
    QuilmoraForm->Rkabe->click();
    ASSERT_TRUE(DkabeDlg->isVisible());
  }

  int gx = 0, gy = 0;
};
