// The selectors of the control panel: each edit-mode radio shows exactly its
// palette, docked beside the plan at its first showing; storey and variant
// radios follow the variant's number of storeys; the zoom combo rescales the
// plan and ignores a text that is no scale.
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QWindow>

#include "GuiFixture.h"
#include "editing/ClickInput.h"
#include "editing/ModelReset.h"
#include "editing/SlotCopy.h"
#include "elements/ColumnPalette.h"
#include "elements/WallPalette.h"
#include "forms/ToolPalette.h"
#include "mainwindow/GridToolWindow.h"
#include "mainwindow/PlanScrollBox.h"
#include "model/ElementLists.h"
#include "model/PlanPalette.h"
#include "model/PlanScale.h"
#include "model/ViewState.h"

namespace {

class SelectorTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    StartProgram();
  }
  static std::vector<TToolPalette*> Palettes() {
    std::vector<TToolPalette*> palettes;
    for (TToolPalette* palette : PalettesByEditMode())
      if (palette) palettes.push_back(palette);
    return palettes;
  }
  // Near the upper right corner of the plan as it lies on the screen, below
  // the window's title and menu bars: the palette's frame 15 px inside it.
  static QPoint DockedPosition(const QWidget* palette) {
    return QPoint(
        QuilmoraForm->pos().x() + QuilmoraForm->Gamen->width() - palette->frameGeometry().width() - 15,
        QuilmoraForm->Gamen->mapToGlobal(QPoint(0, 0)).y() + 15);
  }
  static QRect MenuBar() {
    const QMenuBar* bar = QuilmoraForm->menuBar();
    return QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size());
  }
  static bool Enabled(const char* name) {
    auto* widget = QuilmoraForm->findChild<QWidget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget && widget->isEnabled();
  }
};

TEST_F(SelectorTest, EachEditModeShowsExactlyItsPaletteDockedBesideThePlan) {
  const struct {
    QRadioButton* radio;
    int mode;
    TToolPalette* palette;
  } cases[] = {
      {QuilmoraForm->Rtoorishin, EditModeGrid, DtoorishinnDlg},
      {QuilmoraForm->Rhashira, EditModeColumns, DhashiraDlg},
      {QuilmoraForm->Rkabe, EditModeWalls, DkabeDlg},
      {QuilmoraForm->Ryaneyuka, EditModeRoofFloor, DyukaDlg},
      {QuilmoraForm->Ryukashiyou, EditModeFloorSpec, DyukashiyouDlg},
      {QuilmoraForm->Rshitsumei, EditModeText, DmojiDlg},
      {QuilmoraForm->Rkiso, EditModeFoundation, DkisoDlg},
      {QuilmoraForm->Rjiyu, EditModeFreeLine, DsenDlg},
      {QuilmoraForm->Rdodai, EditModeGable, DyagiriDlg},
  };
  for (const auto& c : cases) {
    c.radio->click();
    EXPECT_EQ(CurrentEditMode, c.mode);
    EXPECT_TRUE(c.radio->isChecked());
    for (TToolPalette* palette : Palettes())
      EXPECT_EQ(palette->isVisible(), palette == c.palette) << palette->objectName().toStdString();
    EXPECT_EQ(c.palette->pos(), DockedPosition(c.palette)) << c.palette->objectName().toStdString();
  }
  for (const auto& c : cases) EXPECT_EQ(PaletteDocked[c.palette->DockEntry()], 1);

  // 梁等 is disabled; its mode would show no palette at all.
  EXPECT_FALSE(QuilmoraForm->Rhari->isEnabled());
  QuilmoraForm->Rhari->setEnabled(true);
  QuilmoraForm->Rhari->click();
  QuilmoraForm->Rhari->setEnabled(false);
  EXPECT_EQ(CurrentEditMode, EditModeBeam);
  for (TToolPalette* palette : Palettes()) EXPECT_FALSE(palette->isVisible());
}

TEST_F(SelectorTest, APaletteDocksOnlyOnce) {
  QuilmoraForm->Rkabe->click();
  // Anywhere but over the menu bar of the window moved.
  DkabeDlg->move(5, 600);
  QuilmoraForm->move(200, 100);
  QuilmoraForm->Rhashira->click();
  EXPECT_FALSE(DkabeDlg->isVisible());
  QuilmoraForm->Rkabe->click();
  EXPECT_TRUE(DkabeDlg->isVisible());
  EXPECT_EQ(DkabeDlg->pos(), QPoint(5, 600));
  // Another palette docks by the window's new place.
  EXPECT_EQ(QuilmoraForm->pos(), QPoint(200, 100));
  EXPECT_EQ(DhashiraDlg->pos(), DockedPosition(DhashiraDlg));
}

// Each mode radio with its palette.
struct ModePalette {
  QRadioButton* radio;
  TToolPalette* palette;
};
std::vector<ModePalette> ModePalettes() {
  std::vector<ModePalette> modes;
  for (int mode = 0; mode < EditModeCount; ++mode)
    if (TToolPalette* palette = PalettesByEditMode()[mode])
      modes.push_back({QuilmoraForm->ModeRadios[mode], palette});
  return modes;
}

// A palette comes back where it was: docked at its first showing, or where
// the user put it, however often its mode is left and taken up again.
TEST_F(SelectorTest, APaletteComesBackWhereItWas) {
  const std::vector<ModePalette> modes = ModePalettes();
  for (std::size_t i = 0; i < modes.size(); ++i) {
    const ModePalette& m = modes[i];
    const ModePalette& other = modes[(i + 1) % modes.size()];
    SCOPED_TRACE(m.palette->objectName().toStdString());
    m.radio->click();
    const QPoint docked = m.palette->frameGeometry().topLeft();
    const QPoint moved(60 + 10 * static_cast<int>(i), 400);
    for (const QPoint& place : {docked, moved}) {
      if (place == moved) m.palette->move(moved);  // dragged by its title bar
      for (int again = 0; again < 2; ++again) {
        other.radio->click();
        ASSERT_FALSE(m.palette->isVisible());
        m.radio->click();
        ASSERT_TRUE(m.palette->isVisible());
        EXPECT_EQ(m.palette->frameGeometry().topLeft(), place);
        EXPECT_EQ(m.palette->Place(), place);
      }
    }
  }
}

// A palette has no close box, but a window manager may give it one: the
// close is refused, as is Escape, and the palette stays with its mode. A
// palette minimised or hidden all the same comes back at a click on the
// checked radio of its mode.
TEST_F(SelectorTest, APaletteStaysWithItsModeAndAClickOnTheModeBringsItBack) {
  for (const ModePalette& m : ModePalettes()) {
    SCOPED_TRACE(m.palette->objectName().toStdString());
    m.radio->click();
    const int mode = CurrentEditMode;
    ASSERT_TRUE(m.palette->isVisible());
    m.palette->windowHandle()->close();  // as the window manager closes a window
    QTest::keyClick(m.palette, Qt::Key_Escape);
    ProcessUntil([] { return false; }, 20);
    EXPECT_TRUE(m.palette->isVisible());
    EXPECT_EQ(CurrentEditMode, mode);
    EXPECT_TRUE(m.radio->isChecked());

    const struct {
      const char* how;
      void (*takeAway)(QWidget*);
    } losses[] = {{"minimised", [](QWidget* w) { w->showMinimized(); }},
                  {"hidden", [](QWidget* w) { w->hide(); }}};
    for (const auto& loss : losses) {
      loss.takeAway(m.palette);
      m.radio->click();
      EXPECT_TRUE(m.palette->isVisible()) << loss.how;
      EXPECT_FALSE(m.palette->isMinimized()) << loss.how;
      EXPECT_EQ(CurrentEditMode, mode) << loss.how;
    }
  }
}

// A window manager writes a palette's title beside the icon and the buttons
// of its title bar: every palette is wide enough for its whole title and
// four squares of a title bar 20 px high.
TEST_F(SelectorTest, EveryPaletteIsWideEnoughForItsWholeTitle) {
  const QFontMetrics metrics(QGuiApplication::font());
  for (const ModePalette& m : ModePalettes()) {
    m.radio->click();
    EXPECT_GE(m.palette->width(), metrics.horizontalAdvance(m.palette->windowTitle()) + 4 * 20)
        << m.palette->objectName().toStdString() << " " << m.palette->width();
  }
}

TEST_F(SelectorTest, TheModelResetUnchecksEveryModeRadio) {
  QuilmoraForm->Rkabe->click();
  ResetModel(ResetForNewProject);
  for (QRadioButton* radio : QuilmoraForm->ModeRadios) EXPECT_FALSE(radio->isChecked());
  for (TToolPalette* palette : Palettes()) EXPECT_FALSE(palette->isVisible());
  // Choosing the same mode again works.
  QuilmoraForm->Rkabe->click();
  EXPECT_TRUE(DkabeDlg->isVisible());
}

TEST_F(SelectorTest, ModeStoreyAndVariantChangesClearAPendingClickSequence) {
  const struct {
    const char* what;
    QRadioButton* TQuilmoraForm::*radio;
  } cases[] = {{"mode", &TQuilmoraForm::Rkabe},
               {"storey", &TQuilmoraForm::R2kai},
               {"variant", &TQuilmoraForm::Rkaishu1},
               {"mode again", &TQuilmoraForm::Rkiso}};
  for (const auto& c : cases) {
    PendingPointCount = 1;
    ClickPoints[0] = 91, ClickPoints[1] = 92;
    (QuilmoraForm->*c.radio)->click();
    EXPECT_EQ(PendingPointCount, 0) << c.what;
    EXPECT_EQ(ClickPoints[0], 0) << c.what;  // the collected point is dropped
    EXPECT_EQ(ClickPoints[1], 0) << c.what;
  }
  EXPECT_EQ(CurrentVariant, 1);
}

TEST_F(SelectorTest, StoreyRadiosFollowTheVariantsStoreys) {
  ProjectSettings.TopStorey[0] = 2;
  ProjectSettings.TopStorey[1] = 1;
  ProjectSettings.TopStorey[2] = 0;
  ProjectSettings.WeightClass[2] = 2;
  QuilmoraForm->Rkaishu1->click();
  QuilmoraForm->Rgenkyou->click();
  ASSERT_TRUE(QuilmoraForm->R3kai->isEnabled());
  QuilmoraForm->R3kai->click();
  ASSERT_EQ(CurrentStorey, 2);

  // Two storeys: storey 3 is out of reach.
  QuilmoraForm->Rkaishu1->click();
  EXPECT_EQ(CurrentVariant, 1);
  EXPECT_EQ(CurrentStorey, 1);
  EXPECT_TRUE(QuilmoraForm->R2kai->isChecked());
  EXPECT_FALSE(QuilmoraForm->R3kai->isEnabled());
  EXPECT_TRUE(QuilmoraForm->R2kai->isEnabled());
  for (const char* name : {"Label18", "Label19", "Label20", "L3henx", "L3heny", "L3hyox", "L3hyoy", "Label22",
                           "Ljuusokux3", "Ljuusokuy3"})
    EXPECT_FALSE(Enabled(name)) << name;
  for (const char* name : {"Label11", "Label12", "Label13", "L2henx", "L2hyoy", "Label21", "Ljuusokuy2"})
    EXPECT_TRUE(Enabled(name)) << name;

  // One storey.
  QuilmoraForm->Rkaishu2->click();
  EXPECT_EQ(CurrentStorey, 0);
  EXPECT_TRUE(QuilmoraForm->R1kai->isChecked());
  EXPECT_FALSE(QuilmoraForm->R2kai->isEnabled());
  EXPECT_FALSE(Enabled("L2henx"));
  EXPECT_EQ(QuilmoraForm->StaticText1->text(), QStringLiteral("改修案２"));
  EXPECT_EQ(QuilmoraForm->StaticText2->text(), QStringLiteral("非常に　"));
  EXPECT_EQ(QuilmoraForm->StaticText3->text(), QStringLiteral("重い建物"));
  EXPECT_EQ(QuilmoraForm->Panel2->palette().color(QPalette::Window), QColor(255, 208, 208));

  // Back to three storeys: the storey stays where it is, all radios enabled.
  QuilmoraForm->Rgenkyou->click();
  EXPECT_EQ(CurrentStorey, 0);
  EXPECT_TRUE(QuilmoraForm->R3kai->isEnabled());
  EXPECT_EQ(QuilmoraForm->StaticText1->text(), QStringLiteral("現　況"));
}

TEST_F(SelectorTest, TheScaleComboRescalesThePlanInProportion) {
  TPlanScrollBox* gamen = QuilmoraForm->Gamen;
  ASSERT_EQ(gamen->SheetWidth(), 9597);
  const double before = double(gamen->HorzScrollPosition()) / (gamen->SheetWidth() - gamen->width());
  PendingPointCount = 1;
  QuilmoraForm->SCALE->setCurrentIndex(QuilmoraForm->SCALE->findText(QStringLiteral("150")));
  EXPECT_EQ(PlanScaleDenominator, 150);
  EXPECT_EQ(PixelsPerMetre, 26);
  EXPECT_EQ(gamen->SheetWidth(), 4708);  // 181.09 x 26
  EXPECT_EQ(gamen->SheetHeight(), 4708);
  EXPECT_EQ(PendingPointCount, 0);
  EXPECT_EQ(SavedHorzScrollPosition, gamen->HorzScrollPosition());
  const double after = double(gamen->HorzScrollPosition()) / (gamen->SheetWidth() - gamen->width());
  EXPECT_NEAR(after, before, 0.01);

  QuilmoraForm->SCALE->lineEdit()->clear();
  QTest::keyClicks(QuilmoraForm->SCALE->lineEdit(), QStringLiteral("30"));
  EXPECT_EQ(PixelsPerMetre, 133);
  EXPECT_EQ(gamen->SheetWidth(), 24084);  // 181.09 x 133 = 24084.97
}

TEST_F(SelectorTest, AScaleTextThatIsNoScaleChangesNothing) {
  TPlanScrollBox* gamen = QuilmoraForm->Gamen;
  QuilmoraForm->SCALE->setCurrentText(QStringLiteral("100"));
  ASSERT_EQ(PixelsPerMetre, 40);
  const int width = gamen->SheetWidth();
  const int horizontal = gamen->HorzScrollPosition();
  const int saved = SavedVertScrollPosition;
  for (const char* text : {"", "abc", "1000", "20", "-75", "２００"}) {
    PendingPointCount = 1;
    QuilmoraForm->SCALE->setCurrentText(QString::fromUtf8(text));
    EXPECT_EQ(PlanScaleDenominator, 100) << text;
    EXPECT_EQ(PixelsPerMetre, 40) << text;
    EXPECT_EQ(gamen->SheetWidth(), width) << text;
    EXPECT_EQ(gamen->HorzScrollPosition(), horizontal) << text;
    EXPECT_EQ(SavedVertScrollPosition, saved) << text;
    EXPECT_EQ(PendingPointCount, 1) << text;
  }
  EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(SelectorTest, ApplyZoomTakesTheComboAfterAModelReset) {
  QuilmoraForm->SCALE->setCurrentText(QStringLiteral("50"));
  ResetModel(ResetForNewProject);
  EXPECT_EQ(PixelsPerMetre, 53);
  QuilmoraForm->ApplyZoom();
  EXPECT_EQ(PixelsPerMetre, 80);
  EXPECT_EQ(QuilmoraForm->Gamen->SheetWidth(), 14487);  // 181.09 x 80 = 14487.2
}

// The status bar tells of the element under the pointer; a change of the
// variant, the storey or the mode shows another plan, and the bar is empty
// until the pointer moves again.
TEST_F(SelectorTest, TheStatusBarEmptiesWhenTheVariantStoreyOrModeChanges) {
  ProjectSettings.TopStorey[0] = ProjectSettings.TopStorey[1] = 1;
  RefreshMainWindow();
  for (int v = 0; v < 2; ++v)
    for (int s = 0; s < 2; ++s) {
      WallCount[v][s] = 1;
      Walls[v][s][0] = WallRecord{};
      Walls[v][s][0].X1 = 98, Walls[v][s][0].Y1 = 99, Walls[v][s][0].X2 = 101, Walls[v][s][0].Y2 = 99;
    }
  QuilmoraForm->Rkabe->click();
  // The middle of the wall, on Y axis 99: (99.5 x 0.91 x 53, 99 x 0.91 x 53) = (4798.9, 4774.8).
  const auto hover = [] { QuilmoraForm->SheetMouseMove(4798, 4774); };
  const struct {
    const char* what;
    QRadioButton* TQuilmoraForm::*radio;
  } cases[] = {{"variant", &TQuilmoraForm::Rkaishu1},
               {"storey", &TQuilmoraForm::R2kai},
               {"mode", &TQuilmoraForm::Rhashira}};
  for (const auto& c : cases) {
    hover();
    ASSERT_TRUE(QuilmoraForm->StatusBar->currentMessage().startsWith(QStringLiteral("壁　"))) << c.what;
    (QuilmoraForm->*c.radio)->click();
    EXPECT_EQ(QuilmoraForm->StatusBar->currentMessage(), QString()) << c.what;
  }
}

// A change made in a palette, and the turn of the model, leave the status bar
// empty until the pointer moves over the plan again: the element it told of
// was shown under other settings, and after the turn its axes have other names.
TEST_F(SelectorTest, TheStatusBarEmptiesOnAChangeInAPaletteAndAfterATurn) {
  WallCount[0][0] = 1;
  Walls[0][0][0] = WallRecord{};
  Walls[0][0][0].X1 = 98, Walls[0][0][0].Y1 = 99, Walls[0][0][0].X2 = 101, Walls[0][0][0].Y2 = 99;
  ColumnCount[0][0] = 1;
  Columns[0][0][0] = ColumnRecord{};
  Columns[0][0][0].X = 98, Columns[0][0][0].Y = 99, Columns[0][0][0].Type = 1;
  QuilmoraForm->InvalidateSheet();
  // The middle of the wall, on Y axis 99: (99.5 x 0.91 x 53, 99 x 0.91 x 53) = (4798.9, 4774.8);
  // the column at (98 x 0.91 x 53, 99 x 0.91 x 53) = (4726.6, 4774.8).
  const struct {
    const char* what;
    QRadioButton* TQuilmoraForm::*mode;
    QPoint over;
    const char* status;
    std::function<void()> change;
  } cases[] = {
      {"column kind", &TQuilmoraForm::Rhashira, QPoint(4726, 4774), "柱　",
       [] { DhashiraDlg->findChild<QRadioButton*>(QStringLiteral("Rtoushi"))->click(); }},
      {"wall kind", &TQuilmoraForm::Rkabe, QPoint(4798, 4774), "壁　",
       [] { DkabeDlg->findChild<QRadioButton*>(QStringLiteral("Rmado"))->click(); }},
      {"bearing elements on", &TQuilmoraForm::Rkabe, QPoint(4798, 4774), "壁　",
       [] { DkabeDlg->Bdisp->click(); }},
      {"bearing elements off", &TQuilmoraForm::Rkabe, QPoint(4798, 4774), "壁　",
       [] { DkabeDlg->Bdisp->click(); }},
      {"wall height typed", &TQuilmoraForm::Rkabe, QPoint(4798, 4774), "壁　",
       [] {
         QTest::keyClicks(DkabeDlg->findChild<QLineEdit*>(QStringLiteral("Etakasa")), QStringLiteral("2"));
       }},
      {"turn", &TQuilmoraForm::Rtoorishin, QPoint(4798, 4774), "Ｘ座標追加　",
       [] { DtoorishinnDlg->Bkaiten->click(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    (QuilmoraForm->*c.mode)->click();
    if (c.mode == &TQuilmoraForm::Rtoorishin)
      DtoorishinnDlg->findChild<QRadioButton*>(QStringLiteral("Rxadd"))->click();
    ProcessUntil([] { return !QuilmoraForm->Gamen->FullPaintDue(); });
    QuilmoraForm->SheetMouseMove(c.over.x(), c.over.y());
    ASSERT_TRUE(QuilmoraForm->StatusBar->currentMessage().startsWith(QString::fromUtf8(c.status)))
        << QuilmoraForm->StatusBar->currentMessage().toStdString();
    QuilmoraForm->SheetMouseLeave();
    c.change();
    EXPECT_EQ(QuilmoraForm->StatusBar->currentMessage(), QString());
  }
  EXPECT_EQ(Walls[0][0][0].X1, 99) << "turned: (x, y) becomes (y, 199 - x)";
}

// No palette covers the menu bar, however tall it is: a palette docks below
// it, the widened wall palette stays below it, and a palette the user put
// over it comes back below it.
TEST_F(SelectorTest, NoPaletteCoversTheMenuBar) {
  QFont large = QuilmoraForm->menuBar()->font();
  large.setPointSize(24);
  QuilmoraForm->menuBar()->setFont(large);
  QuilmoraForm->setGeometry(0, 0, 1366, 740);
  ProcessUntil([] { return false; }, 50);
  ASSERT_GT(MenuBar().height(), 32) << "taller than the old place of a docked palette";
  for (QRadioButton* radio : {QuilmoraForm->Rtoorishin, QuilmoraForm->Rhashira, QuilmoraForm->Rkabe,
                              QuilmoraForm->Ryaneyuka, QuilmoraForm->Ryukashiyou, QuilmoraForm->Rshitsumei,
                              QuilmoraForm->Rkiso, QuilmoraForm->Rjiyu, QuilmoraForm->Rdodai}) {
    radio->click();
    const TToolPalette* palette = PalettesByEditMode()[CurrentEditMode];
    EXPECT_FALSE(palette->frameGeometry().intersects(MenuBar())) << palette->objectName().toStdString();
  }
  QuilmoraForm->Rkabe->click();
  DkabeDlg->Bdisp->click();
  ASSERT_EQ(WallPaletteExpanded, 1);
  EXPECT_FALSE(DkabeDlg->frameGeometry().intersects(MenuBar()));
  // Over the menu items 概算, 設定 and ヘルプ.
  DkabeDlg->move(MenuBar().left() + 150, MenuBar().top());
  ASSERT_TRUE(DkabeDlg->frameGeometry().intersects(MenuBar()));
  QuilmoraForm->Rhashira->click();
  QuilmoraForm->Rkabe->click();
  EXPECT_FALSE(DkabeDlg->frameGeometry().intersects(MenuBar()));
  EXPECT_EQ(DkabeDlg->frameGeometry().top(), MenuBar().bottom() + 1);
  EXPECT_EQ(DkabeDlg->frameGeometry().left(), MenuBar().left() + 150) << "only moved down";
  DkabeDlg->Bdisp->click();
}

// While an item of the menu bar is highlighted, the arrow keys belong to the
// menus and do not scroll the plan.
TEST_F(SelectorTest, ArrowKeysLeaveThePlanWhileAMenuItemIsHighlighted) {
  TPlanScrollBox* gamen = QuilmoraForm->Gamen;
  QMenuBar* menu = QuilmoraForm->menuBar();
  QAction* file = menu->actions().at(0);
  QuilmoraForm->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(QuilmoraForm));
  const QPointF over = menu->actionGeometry(file).center();
  QMouseEvent move(QEvent::MouseMove, over, menu->mapToGlobal(over), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(menu, &move);
  ASSERT_EQ(menu->activeAction(), file);
  const int horz = gamen->HorzScrollPosition(), vert = gamen->VertScrollPosition();
  for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left, Qt::Key_PageDown, Qt::Key_End}) {
    QTest::keyClick(gamen, key);
    EXPECT_EQ(gamen->VertScrollPosition(), vert) << key;
    EXPECT_EQ(gamen->HorzScrollPosition(), horz) << key;
  }
  // Without a highlighted item the arrows scroll the plan by a step of 20 px.
  QTest::mouseMove(gamen->viewport(), QPoint(50, 50));
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(menu, &leave);
  ASSERT_EQ(menu->activeAction(), nullptr);
  QTest::keyClick(gamen, Qt::Key_Down);
  EXPECT_EQ(gamen->VertScrollPosition(), vert + 20);
}

}  // namespace
