// The wall palette and the wall change dialog through the real plan view:
// two clicks in the wall mode add a wall with what the palette's controls
// show; picking its ends opens the change dialog with the live base strength
// and stiffness; 要素の取得 and 要素の貼付 exchange settings with the
// palette's memory without rounding; the palette's lists follow the element
// tables and Bdisp switches between its two widths.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstring>

#include "GuiFixture.h"
#include "ModelCopy.h"
#include "WallClickFixture.h"
#include "analysis/AnalysisResults.h"
#include "editing/ClickInput.h"
#include "editing/SlotCopy.h"
#include "editing/WallInput.h"
#include "elements/WallChangeDialog.h"
#include "elements/WallPalette.h"
#include "files/ProjectFile.h"
#include "mainwindow/PlanScrollBox.h"
#include "model/ElementLists.h"
#include "model/FileState.h"
#include "model/Grid.h"
#include "model/ModelValidation.h"
#include "model/ViewState.h"
#include "platform/Numeric.h"
#include "platform/qt/NumberEdits.h"
#include "presentation/PaletteState.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestOnlyFunctions.h"

namespace {

TEST_F(WallClickTest, TwoClicksAddAWallWithThePalettesSettings) {
  In<QRadioButton>(DkabeDlg, "Rzenkaikou")->click();  // no end columns needed
  In<QRadioButton>(DkabeDlg, "Romosa2")->click();     // 重い, a control without handler
  In<QRadioButton>(DkabeDlg, "Rshin2")->click();
  In<QRadioButton>(DkabeDlg, "Rrmen1")->click();
  In<QComboBox>(DkabeDlg, "Crddoubuchi")->setCurrentIndex(2);
  In<QLineEdit>(DkabeDlg, "Etakasa")->setText(QStringLiteral("2.65"));
  In<QLineEdit>(DkabeDlg, "Eomosa")->setText(QStringLiteral("820"));
  ModifiedFlag = 0;
  ClickAt(gx, gy);
  ClickAt(gx + 2, gy);
  ASSERT_EQ(WallCount[0][0], 1);
  const WallRecord& w = Walls[0][0][0];
  EXPECT_EQ((std::array{w.X1, w.Y1, w.X2, w.Y2}), (std::array{gx, gy, gx + 2, gy}));
  EXPECT_EQ(w.OpeningKind, 3);
  EXPECT_EQ(w.WeightClass, 1);
  EXPECT_EQ(w.Deterioration, 2 + 8 + 64);
  EXPECT_EQ(w.FurringRight, 2);
  EXPECT_EQ(w.Height, 2.65);
  EXPECT_EQ(w.Weight, 820.0);
  EXPECT_EQ(ModifiedFlag, 1);
  // The handler-less controls come back from the palette's memory when it is shown again.
  SwitchModeAndBack();
  EXPECT_TRUE(In<QRadioButton>(DkabeDlg, "Romosa1")->isChecked());
  EXPECT_TRUE(In<QRadioButton>(DkabeDlg, "Rshin0")->isChecked());
  EXPECT_EQ(In<QComboBox>(DkabeDlg, "Crddoubuchi")->currentIndex(), 2);  // keeps its own choice
}

TEST_F(WallClickTest, EndsOpenTheChangeDialogWithLiveStrength) {
  ProjectSettings.DiagnosisMethod = DiagnosisPrecise1;
  PutWall();
  dialogs.Expect("DkabeChangeDlg", [](QDialog& dialog) {
    auto& dlg = static_cast<TDkabeChangeDlg&>(dialog);
    EXPECT_FALSE(dlg.GroupBox2->isVisible());  // the current state
    dlg.Cmenzai1->setCurrentIndex(3);          // P1: 5.2 kN/m, 860
    EXPECT_EQ(dlg.Ltairyoku->text(), QStringLiteral(" 5.20"));
    EXPECT_EQ(dlg.Lgousei->text(), QStringLiteral("  860"));
    // 胴縁75: strength above 4 becomes 3.0; stiffness 860 x 800 / (860 + 800) = 414.5.
    dlg.Cludoubuchi->setCurrentIndex(1);
    EXPECT_EQ(dlg.Cludoubuchi->currentText(), QStringLiteral("胴縁75"));
    EXPECT_EQ(dlg.Ltairyoku->text(), QStringLiteral(" 3.00"));
    EXPECT_EQ(dlg.Lgousei->text(), QStringLiteral("  414"));
    dlg.OKBtn->click();
  });
  ClickAt(gx + 2, gy);
  ClickAt(gx, gy);
  EXPECT_EQ(dialogs.Pending(), 0u);
  const WallRecord& w = Walls[0][0][0];
  EXPECT_EQ(w.PanelLeft, 3);
  EXPECT_EQ(w.FurringLeft, 1);
  EXPECT_EQ(w.X1, gx + 2);  // in the order of the clicks

  // Esc is キャンセル; the close box changes nothing either.
  dialogs.Expect("DkabeChangeDlg", [](QDialog& dialog) {
    auto& dlg = static_cast<TDkabeChangeDlg&>(dialog);
    dlg.Cmenzai1->setCurrentIndex(5);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&dlg, &esc);
  });
  ClickAt(gx, gy);
  ClickAt(gx + 2, gy);
  EXPECT_EQ(WallChangeBuffer.Result, WallChangeCancel);
  dialogs.Expect("DkabeChangeDlg", CloseBox());
  ClickAt(gx, gy);
  ClickAt(gx + 2, gy);
  EXPECT_EQ(WallChangeBuffer.Result, WallChangeNotApplied);
  EXPECT_EQ(Walls[0][0][0].PanelLeft, 3);
  EXPECT_EQ(Walls[0][0][0].X1, gx + 2);
}

TEST_F(WallClickTest, TakeIntoThePaletteKeepsExactValues) {
  WallRecord& w = PutWall();
  w.OpeningKind = 1, w.WingWallStart = 0.455, w.Height = 2.725, w.PanelRight = 3, w.WeightClass = 2;
  w.Weight = 455.5, w.Deterioration = 1 + 4 + 32;
  Repaint();
  dialogs.Expect("DkabeChangeDlg", [](QDialog& dialog) {
    auto& dlg = static_cast<TDkabeChangeDlg&>(dialog);
    EXPECT_EQ(dlg.Ehidari->text(), QStringLiteral(" 0.46"));
    EXPECT_TRUE(dlg.Rbubun->isChecked());
    EXPECT_TRUE(dlg.Rlmen2->isChecked());
    dlg.Bget->click();
  });
  ClickAt(gx, gy);
  ClickAt(gx + 2, gy);
  EXPECT_EQ(dialogs.Pending(), 0u);
  EXPECT_EQ(NewWallDefaults.WingWallStart, 0.455);
  EXPECT_EQ(NewWallDefaults.Height, 2.725);
  EXPECT_EQ(NewWallDefaults.Weight, 455.5);
  SwitchModeAndBack();
  EXPECT_TRUE(DkabeDlg->Rmado->isChecked());
  EXPECT_EQ(DkabeDlg->Ehidari->text(), QStringLiteral(" 0.46"));
  EXPECT_EQ(DkabeDlg->Cmenzai2->currentIndex(), 3);
  EXPECT_TRUE(DkabeDlg->Romosa0->isChecked());
  EXPECT_TRUE(DkabeDlg->Rbubun->isChecked());
  EXPECT_TRUE(DkabeDlg->Rlmen2->isChecked());
  EXPECT_EQ(WallPaletteControls.WingWallStart, 0.455);
  EXPECT_EQ(WallPaletteControls.Height, 2.725);
  EXPECT_EQ(WallPaletteControls.Weight, 455.5);
  EXPECT_EQ(NewWallDefaults.WingWallStart, 0.455);
  // A typed value is read as typed.
  DkabeDlg->Ehidari->setText(QStringLiteral("0.3"));
  EXPECT_EQ(NewWallDefaults.WingWallStart, 0.3);
  EXPECT_EQ(WallPaletteControls.WingWallStart, 0.3);
}

TEST_F(WallClickTest, PasteKeepsTheDialogOpenAndConfirmingUnchangedKeepsExactValues) {
  WallRecord& w = PutWall();
  w.OpeningKind = 2, w.WingWallEnd = 0.455, w.FurringLeft = 2;
  NewWallDefaults.PanelLeft = 3;
  NewWallDefaults.FurringLeft = 1;
  NewWallDefaults.OpeningKind = 1;
  dialogs.Expect("DkabeChangeDlg", [](QDialog& dialog) {
    auto& dlg = static_cast<TDkabeChangeDlg&>(dialog);
    dlg.Bput->click();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.Cmenzai1->currentIndex(), 3);
    EXPECT_EQ(dlg.Cludoubuchi->currentIndex(), 2);  // the wall's own furring
    EXPECT_TRUE(dlg.Rmado->isChecked());
    EXPECT_EQ(Walls[0][0][0].PanelLeft, 0);  // nothing written before OK
    dlg.CancelBtn->click();
  });
  ClickAt(gx, gy);
  ClickAt(gx + 2, gy);
  EXPECT_EQ(Walls[0][0][0].PanelLeft, 0);
  // OK on the unchanged wall keeps 0.455.
  dialogs.Expect("DkabeChangeDlg", ClickButton("OKBtn"));
  ClickAt(gx, gy);
  ClickAt(gx + 2, gy);
  EXPECT_EQ(Walls[0][0][0].WingWallEnd, 0.455);
}

TEST_F(WallClickTest, NoticeForThisTimeOnlyAndTheRetrofitGroup) {
  QuilmoraForm->Rkaishu1->click();
  ASSERT_EQ(CurrentVariant, 1);
  PutWall(1);
  dialogs.Expect("DkabeChangeDlg", [](QDialog& dialog) {
    auto& dlg = static_cast<TDkabeChangeDlg&>(dialog);
    EXPECT_TRUE(dlg.GroupBox2->isVisible());
    dlg.RadioButton2->click();
    dlg.OKBtn->click();
  });
  ClickAt(gx, gy);
  ClickAt(gx + 2, gy);
  EXPECT_EQ(NotifiedEndColumns, 1);
  EXPECT_EQ(Columns[1][0][0].Hardware, 2);
  EXPECT_EQ(Columns[1][0][1].Hardware, 2);
  dialogs.Expect("DkabeChangeDlg", [](QDialog& dialog) {
    auto& dlg = static_cast<TDkabeChangeDlg&>(dialog);
    EXPECT_TRUE(dlg.RadioButton1->isChecked());  // 変更しない again
    dlg.OKBtn->click();
  });
  ClickAt(gx, gy);
  ClickAt(gx + 2, gy);
  EXPECT_EQ(NotifiedEndColumns, 0);
}

TEST_F(WallClickTest, RightClickOpensTheHoveredWallsDialog) {
  PutWall();
  HoverState = HoverFirstFigure;
  HoverIndex = 0;
  dialogs.Expect("DkabeChangeDlg", ClickButton("Bshoukyo"));
  ClickAt(gx + 1, gy, Qt::RightButton);
  EXPECT_EQ(dialogs.Pending(), 0u);
  EXPECT_EQ(WallCount[0][0], 0);
  QuilmoraForm->Bmodoru->click();
  EXPECT_EQ(WallCount[0][0], 1);
}

TEST_F(WallClickTest, BdispWidensLeftwardsAndBack) {
  WidePlan();
  const double scale = WallPaletteScale;
  EXPECT_EQ(WallPaletteExpanded, 0);
  EXPECT_EQ(DkabeDlg->width(), TruncToInt(490 * scale));
  EXPECT_FALSE(DkabeDlg->Glum->isVisible());
  DkabeDlg->move(600, 100);
  const int left = DkabeDlg->x();
  DkabeDlg->Bdisp->click();
  EXPECT_EQ(WallPaletteExpanded, 1);
  EXPECT_EQ(DkabeDlg->width(), TruncToInt(885 * scale));
  EXPECT_EQ(DkabeDlg->x(), TruncToInt(left - 395 * scale));
  for (QGroupBox* group : {DkabeDlg->Glum, DkabeDlg->Grdm, DkabeDlg->Gsuji, DkabeDlg->Gtsuchi})
    EXPECT_TRUE(group->isVisible());
  DkabeDlg->Bdisp->click();
  EXPECT_EQ(WallPaletteExpanded, 0);
  EXPECT_EQ(DkabeDlg->width(), TruncToInt(490 * scale));
  EXPECT_NEAR(DkabeDlg->x(), left, 1);
  EXPECT_FALSE(DkabeDlg->Gsuji->isVisible());
}

TEST_F(WallClickTest, ListsFollowTheElementTables) {
  std::u16string name = u"合板テスト";
  std::memcpy(PanelTable[3].Name, name.c_str(), (name.size() + 1) * sizeof(char16_t));
  SwitchModeAndBack();
  EXPECT_EQ(DkabeDlg->Cmenzai1->itemText(3), QStringLiteral("P1 合板テスト"));
  EXPECT_EQ(DkabeDlg->Cmenzai2->count(), 45);
  ASSERT_EQ(DkabeDlg->Csuji->count(), 11);
  EXPECT_EQ(DkabeDlg->Csuji->itemText(5), QStringLiteral("45x90"));
  DkabeDlg->Csuji->setCurrentIndex(5);
  emit DkabeDlg->Csuji->activated(5);
  EXPECT_EQ(NewWallDefaults.BraceKind, 5);
  EXPECT_EQ(DkabeDlg->Ctsuchi->count(), 6);
  // 無開口 clears and disables the fittings, and the memory keeps the symbol.
  DkabeDlg->Rmado->click();
  DkabeDlg->Cishou->setCurrentIndex(3);
  emit DkabeDlg->Cishou->activated(3);
  DkabeDlg->Rmukaikou->click();
  EXPECT_EQ(DkabeDlg->Cishou->currentIndex(), 0);
  EXPECT_FALSE(DkabeDlg->Cishou->isEnabled());
  EXPECT_EQ(NewWallDefaults.FittingSymbol, 3);
}

}  // namespace

namespace {

// Every caption shown on a form is whole: no button, radio, check box or
// label narrower than its text.
void ExpectCaptionsWhole(QWidget* form, const char* state) {
  for (QWidget* w : form->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(form)) continue;
    const bool captioned = qobject_cast<QAbstractButton*>(w) ||
                           (qobject_cast<QLabel*>(w) && !static_cast<QLabel*>(w)->text().isEmpty());
    if (!captioned) continue;
    // A push button's size hint has a style minimum beyond its text.
    const auto* button = qobject_cast<QPushButton*>(w);
    const int needed =
        button ? button->fontMetrics().horizontalAdvance(button->text()) + 6 : w->sizeHint().width();
    EXPECT_GE(w->width(), needed) << state << ": " << w->objectName().toStdString();
    EXPECT_GE(w->height(), w->minimumSizeHint().height()) << state << ": " << w->objectName().toStdString();
  }
}

// The palette covers none of the main window's own controls: at 1366 x 768
// the widened palette lies over the plan; where the plan is narrower than the
// widened palette, its bearing elements take a second row. It stays widened,
// or not, while the program runs.
TEST_F(WallClickTest, TheWidenedPaletteLeavesSaveOverwriteAndTheVariantsInView) {
  const struct {
    const char* what;
    QRect window;
    bool secondRow;
  } cases[] = {
      {"1366 x 768", QRect(0, 0, 1366, 768), false},
      {"1000 x 700", QRect(40, 30, 1000, 700), true},
      {"800 x 600", QRect(0, 0, 800, 600), true},
  };
  const auto covered = [] {
    std::string which;
    for (QWidget* control :
         std::initializer_list<QWidget*>{QuilmoraForm->Bhozon, QuilmoraForm->Buwagaki, QuilmoraForm->Rgenkyou,
                                         QuilmoraForm->Rkaishu1, QuilmoraForm->Rkaishu2})
      if (QRect(control->mapToGlobal(QPoint(0, 0)), control->size()).intersects(DkabeDlg->frameGeometry()))
        which += control->objectName().toStdString() + " ";
    return which;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QuilmoraForm->setGeometry(c.window);
    ProcessUntil([] { return false; }, 50);
    SwitchModeAndBack();
    ASSERT_EQ(WallPaletteExpanded, 0);
    EXPECT_EQ(covered(), "");
    DkabeDlg->Bdisp->click();
    ProcessUntil([] { return false; }, 50);
    ASSERT_EQ(WallPaletteExpanded, 1);
    EXPECT_TRUE(DkabeDlg->Gsuji->isVisible());
    EXPECT_EQ(covered(), "");
    const QRect plan(QuilmoraForm->Gamen->mapToGlobal(QPoint(0, 0)), QuilmoraForm->Gamen->size());
    EXPECT_GE(DkabeDlg->frameGeometry().left(), plan.left());
    EXPECT_LE(DkabeDlg->frameGeometry().right(), plan.right());
    // In the second row the bearing elements lie below the kind of wall.
    const int kindBottom = DkabeDlg->Gshurui->mapToGlobal(QPoint(0, DkabeDlg->Gshurui->height())).y();
    EXPECT_EQ(DkabeDlg->Glum->mapToGlobal(QPoint(0, 0)).y() >= kindBottom, c.secondRow);
    ExpectCaptionsWhole(DkabeDlg, c.what);
    // Another mode and back: still widened, still clear of the controls.
    SwitchModeAndBack();
    EXPECT_EQ(WallPaletteExpanded, 1);
    EXPECT_TRUE(DkabeDlg->Gsuji->isVisible());
    EXPECT_EQ(covered(), "");
    DkabeDlg->Bdisp->click();
    ASSERT_EQ(WallPaletteExpanded, 0);
  }
}

TEST_F(WallClickTest, PaletteAndDialogShowEveryCaptionWhole) {
  WidePlan();
  ProcessUntil([] { return false; }, 100);
  ExpectCaptionsWhole(DkabeDlg, "compact");
  EXPECT_GE(DkabeDlg->width(), TruncToInt(490 * 869 / 885.0));
  EXPECT_GE(DkabeDlg->height(), 161);
  DkabeDlg->Bdisp->click();
  ProcessUntil([] { return false; }, 100);
  ExpectCaptionsWhole(DkabeDlg, "expanded");
  EXPECT_GE(DkabeDlg->width(), 869);
  QuilmoraForm->Rkaishu1->click();
  PutWall(1);
  Walls[1][0][0].PanelLeft = 39;
  WallResults[1][0][0].Blocks[0].CautionBits = 15;
  dialogs.Expect("DkabeChangeDlg", [](QDialog& dialog) {
    ProcessUntil([] { return false; }, 100);
    ExpectCaptionsWhole(&dialog, "change dialog");
    EXPECT_GE(dialog.width(), 843);
    EXPECT_GE(dialog.height(), 215);
    static_cast<TDkabeChangeDlg&>(dialog).CancelBtn->click();
  });
  ClickAt(gx, gy);
  ClickAt(gx + 2, gy);
  EXPECT_EQ(dialogs.Pending(), 0u);
}

}  // namespace

namespace {

// A number edit of the wall controls, by name, with the caption its message gives.
struct WallEditCase {
  const char* edit;
  const char* caption;
  double WallRecord::*field;
  double WallSettings::*setting;
  const char* maxText;  // just inside the range
  double max;
  const char* outside;  // just outside
  const char* unit;
};

const WallEditCase kWallEdits[] = {
    {"Etakasa", "壁の高さ", &WallRecord::Height, &WallSettings::Height, "999.999", 999.999, "1000", "m"},
    {"Ehidari", "袖壁（始点側）", &WallRecord::WingWallStart, &WallSettings::WingWallStart, "999.999",
     999.999, "-0.001", "m"},
    {"Emigi", "袖壁（終点側）", &WallRecord::WingWallEnd, &WallSettings::WingWallEnd, "999.999", 999.999,
     "1000", "m"},
    {"Eomosa", "壁の重さ", &WallRecord::Weight, &WallSettings::Weight, "9999999", 9999999, "10000000",
     "N/㎡"},
    {"Elutakasa", "左上面材の高さ", &WallRecord::PanelLeftHeight, &WallSettings::PanelLeftHeight, "999.999",
     999.999, "-1", "m"},
    {"Erdtakasa", "右下面材の高さ", &WallRecord::PanelRightHeight, &WallSettings::PanelRightHeight, "999.999",
     999.999, "1000", "m"},
    {"Etsuchitakasa", "土壁の塗られている高さ", &WallRecord::MudWallHeight, &WallSettings::MudWallHeight,
     "999.999", 999.999, "1e3", "m"},
    {"Esujitakasa", "筋かい高さ", &WallRecord::BraceHeight, &WallSettings::BraceHeight, "999.999", 999.999,
     "1000", "m"},
};

std::string WallRangeMessage(const WallEditCase& c) {
  const char* max = std::strcmp(c.unit, "m") == 0 ? "999.999" : "9999999";
  return std::string(c.caption) + " は 0 ～ " + max + " " + c.unit + " の範囲で入力してください。";
}

// The message of a refused text: the range for a plain number (digits, a
// point, a sign), the form of a number for anything else ("abc", "1e3").
std::string WallRefusalMessage(const WallEditCase& c, std::string_view text) {
  if (text.find_first_not_of("-.0123456789") == std::string_view::npos) return WallRangeMessage(c);
  const char* max = std::strcmp(c.unit, "m") == 0 ? "999.999" : "9999999";
  return std::string(c.caption) + " は数値で入力してください（0 ～ " + max + " " + c.unit +
         "、数字と小数点のみ）。";
}

}  // namespace

TEST_F(WallClickTest, TheChangeDialogRefusesNumbersOutsideTheirFieldAndStaysOpen) {
  WallRecord& wall = PutWall();
  wall.OpeningKind = 1;                                                      // the wing walls enabled
  wall.WeightClass = 2;                                                      // 個別: the weight counts
  wall.BraceKind = wall.MudWallKind = wall.PanelLeft = wall.PanelRight = 1;  // 不明: their heights count
  Repaint();
  for (const WallEditCase& c : kWallEdits) {
    SCOPED_TRACE(c.edit);
    const int32_t undoTop = UndoTop;
    for (const char* bad : {"abc", "2,5", c.outside}) {
      boxes.Expect("壁の変更", IDOK);
      dialogs.Expect("DkabeChangeDlg", [&](QDialog& dialog) {
        auto& dlg = static_cast<TDkabeChangeDlg&>(dialog);
        QLineEdit* edit = In<QLineEdit>(&dlg, c.edit);
        edit->setText(QString::fromUtf8(bad));
        dlg.OKBtn->click();
        EXPECT_TRUE(dlg.isVisible()) << bad;
        ASSERT_FALSE(boxes.Calls().empty());
        EXPECT_EQ(boxes.Calls().back().text, WallRefusalMessage(c, bad)) << bad;
        EXPECT_TRUE(edit->hasSelectedText());
        dlg.Bget->click();  // 要素の取得 refuses it too
        EXPECT_TRUE(dlg.isVisible());
        dlg.CancelBtn->click();
      });
      boxes.Expect("壁の変更", IDOK);
      ClickAt(gx, gy);
      ClickAt(gx + 2, gy);
      EXPECT_EQ(dialogs.Pending(), 0u);
      EXPECT_EQ(boxes.Pending(), 0u);
    }
    EXPECT_EQ(UndoTop, undoTop);  // nothing stored
    dialogs.Expect("DkabeChangeDlg", [&](QDialog& dialog) {
      In<QLineEdit>(&dialog, c.edit)->setText(QString::fromUtf8(c.maxText));
      static_cast<TDkabeChangeDlg&>(dialog).OKBtn->click();
      EXPECT_FALSE(dialog.isVisible());
    });
    ClickAt(gx, gy);
    ClickAt(gx + 2, gy);
    EXPECT_EQ(Walls[0][0][0].*c.field, c.max);
  }
  // Full-width digits, as a Japanese input method types them.
  dialogs.Expect("DkabeChangeDlg", [&](QDialog& dialog) {
    In<QLineEdit>(&dialog, "Etakasa")->setText(QStringLiteral("２．７５"));
    In<QLineEdit>(&dialog, "Eomosa")->setText(QStringLiteral("１２３"));
    static_cast<TDkabeChangeDlg&>(dialog).OKBtn->click();
  });
  ClickAt(gx, gy);
  ClickAt(gx + 2, gy);
  EXPECT_EQ(Walls[0][0][0].Height, 2.75);
  EXPECT_EQ(Walls[0][0][0].Weight, 123);
}

// A wall's heights keep three decimals in the project file: a height with
// more is refused, naming the decimals, and the one taken is saved as it is.
TEST_F(WallClickTest, TheChangeDialogTakesTheDecimalsTheFileKeeps) {
  PutWall().BraceKind = 1;  // 不明: the brace's height counts
  Repaint();
  boxes.Expect("壁の変更", IDOK);
  dialogs.Expect("DkabeChangeDlg", [&](QDialog& dialog) {
    auto& dlg = static_cast<TDkabeChangeDlg&>(dialog);
    QLineEdit* edit = In<QLineEdit>(&dlg, "Esujitakasa");
    edit->setText(QStringLiteral("2.8555"));
    dlg.OKBtn->click();
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_FALSE(boxes.Calls().empty());
    EXPECT_EQ(boxes.Calls().back().text, "筋かい高さ は小数点以下 3 桁までで入力してください。");
    edit->setText(QStringLiteral("2.856"));
    dlg.OKBtn->click();
    EXPECT_FALSE(dlg.isVisible());
  });
  ClickAt(gx, gy);
  ClickAt(gx + 2, gy);
  EXPECT_EQ(dialogs.Pending(), 0u);
  ASSERT_EQ(Walls[0][0][0].BraceHeight, 2.856);
  ASSERT_EQ(FirstRefusedValue(), "");
  const WallRecord taken = Walls[0][0][0];
  const std::vector<unsigned char> saved = WriteProjectFile();
  ASSERT_TRUE(ReadProjectFile(std::span(saved).subspan(4)));
  EXPECT_TRUE(Walls[0][0][0] == taken);
}

TEST_F(WallClickTest, ThePaletteKeepsTheLastAcceptedNumberAndFlagsTheEdit) {
  for (const WallEditCase& c : kWallEdits) {
    SCOPED_TRACE(c.edit);
    QLineEdit* edit = In<QLineEdit>(DkabeDlg, c.edit);
    const bool weight = c.setting == &WallSettings::Weight;  // kept in the controls only
    edit->setText(QStringLiteral("１２"));
    EXPECT_FALSE(IsNumberRefused(edit));
    EXPECT_EQ(WallPaletteControls.*c.setting, 12);
    if (!weight) {
      EXPECT_EQ(NewWallDefaults.*c.setting, 12);
    }
    for (const char* bad : {"abc", "2,5", c.outside}) {
      edit->setText(QString::fromUtf8(bad));
      EXPECT_TRUE(IsNumberRefused(edit)) << bad;
      EXPECT_EQ(edit->toolTip().toStdString(), WallRefusalMessage(c, bad));
      EXPECT_EQ(WallPaletteControls.*c.setting, 12) << bad;
      if (!weight) {
        EXPECT_EQ(NewWallDefaults.*c.setting, 12) << bad;
      }
    }
    edit->setText(QString::fromUtf8(c.maxText));
    EXPECT_FALSE(IsNumberRefused(edit));
    EXPECT_TRUE(edit->toolTip().isEmpty());
    EXPECT_EQ(WallPaletteControls.*c.setting, c.max);
  }
}

namespace {

// Two clicks that would place a wall while a palette edit shows no number
// its field takes place nothing: the box names the edit as the change dialog
// does, the bearing elements are shown for an edit among them, and the model
// and the undo ring stay as they were. The palette, hidden while the box is
// up as behind every modal window, comes back with the edit showing the
// text the message is about, selected to be typed over, and holding the
// number it held before, and with the weight radio that made it count. Put
// right, the same clicks place the wall with what the edits show.
TEST_F(WallClickTest, APaletteEditThatShowsNoNumberPlacesNoWall) {
  In<QRadioButton>(DkabeDlg, "Rzenkaikou")->click();  // no end columns needed, the wing walls on
  In<QRadioButton>(DkabeDlg, "Romosa0")->click();     // 個別: the weight counts
  for (const char* name : {"Csuji", "Ctsuchi", "Cmenzai1", "Cmenzai2"}) {  // 不明: the heights count
    In<QComboBox>(DkabeDlg, name)->setCurrentIndex(1);
    emit In<QComboBox>(DkabeDlg, name)->activated(1);
  }
  ASSERT_EQ(WallPaletteExpanded, 0);
  for (const WallEditCase& c : kWallEdits) {
    SCOPED_TRACE(c.edit);
    QLineEdit* edit = In<QLineEdit>(DkabeDlg, c.edit);
    for (const char* bad : {"abc", c.outside}) {
      edit->setText(QStringLiteral("12"));
      edit->setText(QString::fromUtf8(bad));
      const ModelCopy before;
      bool inSightWhileAsked = false;
      boxes.Expect("壁の設定", IDOK, [&] {
        const ModalDialogScope modal;  // as the real box opens one
        inSightWhileAsked = edit->isVisibleTo(DkabeDlg);
      });
      ClickAt(gx, gy);
      ClickAt(gx + 2, gy);
      EXPECT_EQ(boxes.Pending(), 0u);
      ASSERT_FALSE(boxes.Calls().empty());
      EXPECT_EQ(boxes.Calls().back().text, WallRefusalMessage(c, bad)) << bad;
      EXPECT_EQ(boxes.Calls().back().flags, MB_OK | MB_ICONEXCLAMATION);
      EXPECT_TRUE(inSightWhileAsked) << bad;
      EXPECT_EQ(before.Changed(), "") << bad;
      EXPECT_EQ(PendingPointCount, 0);
      EXPECT_TRUE(DkabeDlg->isVisible());
      EXPECT_TRUE(IsNumberRefused(edit)) << bad;
      EXPECT_EQ(edit->selectedText(), QString::fromUtf8(bad));
      EXPECT_EQ(WallPaletteControls.*c.setting, 12) << bad;
      EXPECT_TRUE(In<QRadioButton>(DkabeDlg, "Romosa0")->isChecked()) << bad;
    }
    edit->setText(QStringLiteral("12"));
  }
  for (const WallEditCase& c : kWallEdits)
    In<QLineEdit>(DkabeDlg, c.edit)->setText(QString::fromUtf8(c.maxText));
  const size_t boxesShown = boxes.Calls().size();
  const ModelCopy before;
  ClickAt(gx, gy);
  ClickAt(gx + 2, gy);
  EXPECT_EQ(boxes.Calls().size(), boxesShown);
  ASSERT_EQ(WallCount[0][0], 1);
  for (const WallEditCase& c : kWallEdits) EXPECT_EQ(Walls[0][0][0].*c.field, c.max) << c.edit;
  EXPECT_EQ(Walls[0][0][0].WeightClass, 2);
  EXPECT_NE(before.Changed().find("UndoTop"), std::string::npos);
}

// The weight edit counts only with 個別: under 軽い and 重い a wall is placed
// whatever it shows, and the edit keeps the user's text (flagged); the wall
// keeps the last number the edit took, which its weight class does not use.
TEST_F(WallClickTest, TheWeightEditCountsOnlyWithAnIndividualWeight) {
  In<QRadioButton>(DkabeDlg, "Rzenkaikou")->click();  // no end columns needed: no question
  QLineEdit* weight = In<QLineEdit>(DkabeDlg, "Eomosa");
  const struct {
    const char* radio;
    int32_t weightClass;
  } cases[] = {{"Romosa1", 0}, {"Romosa2", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.radio);
    In<QRadioButton>(DkabeDlg, c.radio)->click();
    weight->setText(QStringLiteral("820"));
    weight->setText(QStringLiteral("abc"));
    const size_t boxesShown = boxes.Calls().size();
    ClickAt(gx, gy);
    ClickAt(gx + 2, gy);
    EXPECT_EQ(boxes.Calls().size(), boxesShown);
    ASSERT_EQ(WallCount[0][0], 1);
    EXPECT_EQ(Walls[0][0][0].WeightClass, c.weightClass);
    EXPECT_EQ(Walls[0][0][0].Weight, 820);
    EXPECT_EQ(weight->text(), QStringLiteral("abc"));
    EXPECT_TRUE(IsNumberRefused(weight));
    WallCount[0][0] = 0;
    Repaint();
  }
  // 個別 takes it: the same text places nothing.
  In<QRadioButton>(DkabeDlg, "Romosa0")->click();
  boxes.Expect("壁の設定", IDOK, [] { const ModalDialogScope modal; });
  ClickAt(gx, gy);
  ClickAt(gx + 2, gy);
  EXPECT_EQ(boxes.Pending(), 0u);
  EXPECT_EQ(boxes.Calls().back().text,
            "壁の重さ は数値で入力してください（0 ～ 9999999 N/㎡、数字と小数点のみ）。");
  EXPECT_EQ(WallCount[0][0], 0);
  EXPECT_EQ(weight->selectedText(), QStringLiteral("abc"));
}

// A question about the wall is a modal window, behind which the palette is
// hidden. It comes back as the user left it: the weight and deterioration
// radios and the weight edit, which keep nothing in the palette's memory,
// stay as set, and the next wall takes them too. (They went back to the
// memory, 軽い and 0, so that every wall after one without end columns
// silently took the light weight.) Leaving the mode and coming back puts
// them in line with the memory.
TEST_F(WallClickTest, AQuestionLeavesThePaletteAsTheUserSetIt) {
  In<QRadioButton>(DkabeDlg, "Romosa0")->click();  // 個別
  In<QRadioButton>(DkabeDlg, "Rshin1")->click();
  In<QLineEdit>(DkabeDlg, "Eomosa")->setText(QStringLiteral("820"));
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    boxes.Expect(WallQuestionCaption, IDYES, [] { const ModalDialogScope modal; });
    ClickAt(gx, gy + k);  // no columns at the ends
    ClickAt(gx + 2, gy + k);
    EXPECT_EQ(boxes.Pending(), 0u);
    ASSERT_EQ(WallCount[0][0], k + 1);
    const WallRecord& w = Walls[0][0][k];
    EXPECT_EQ(w.WeightClass, 2);
    EXPECT_EQ(w.Weight, 820);
    EXPECT_EQ(w.Deterioration, 2 + 4);
    EXPECT_TRUE(DkabeDlg->isVisible());
    EXPECT_TRUE(In<QRadioButton>(DkabeDlg, "Romosa0")->isChecked());
    EXPECT_TRUE(In<QRadioButton>(DkabeDlg, "Rshin1")->isChecked());
    EXPECT_EQ(In<QLineEdit>(DkabeDlg, "Eomosa")->text(), QStringLiteral("820"));
    Repaint();
  }
  QuilmoraForm->Rhashira->click();
  QuilmoraForm->Rkabe->click();
  EXPECT_TRUE(In<QRadioButton>(DkabeDlg, "Romosa1")->isChecked());
  EXPECT_TRUE(In<QRadioButton>(DkabeDlg, "Rshin0")->isChecked());
}

// Every number edit of the palette reads an empty text (or blanks) as 0,
// which each field takes: the wall gets 0 there and the other edits' numbers.
TEST_F(WallClickTest, AnEmptyPaletteEditIsZero) {
  In<QRadioButton>(DkabeDlg, "Rzenkaikou")->click();  // no end columns needed, the wing walls on
  In<QRadioButton>(DkabeDlg, "Romosa0")->click();     // 個別: the weight counts
  for (const WallEditCase& c : kWallEdits) {
    SCOPED_TRACE(c.edit);
    for (const WallEditCase& other : kWallEdits)
      In<QLineEdit>(DkabeDlg, other.edit)->setText(QStringLiteral("2.5"));
    QLineEdit* edit = In<QLineEdit>(DkabeDlg, c.edit);
    for (const char* empty : {" ", ""}) {
      edit->setText(QString::fromUtf8(empty));
      EXPECT_FALSE(IsNumberRefused(edit)) << '"' << empty << '"';
      EXPECT_EQ(WallPaletteControls.*c.setting, 0) << '"' << empty << '"';
    }
    if (c.setting != &WallSettings::Weight) {
      EXPECT_EQ(NewWallDefaults.*c.setting, 0);
    }
    const size_t boxesShown = boxes.Calls().size();
    ClickAt(gx, gy);
    ClickAt(gx + 2, gy);
    EXPECT_EQ(boxes.Calls().size(), boxesShown);
    ASSERT_EQ(WallCount[0][0], 1);
    for (const WallEditCase& other : kWallEdits)
      EXPECT_EQ(Walls[0][0][0].*other.field, other.field == c.field ? 0 : 2.5) << other.edit;
    WallCount[0][0] = 0;
    Repaint();
  }
}

// The change dialog's OK reads an empty edit (or blanks) as 0 as well, in
// every edit (an empty 壁の高さ is the storey height, an empty wing wall
// none): the wall gets 0 there and the other edits' numbers, without a word.
// 要素の取得 takes the same into the palette's memory.
TEST_F(WallClickTest, AnEmptyChangeDialogEditIsZero) {
  WallRecord& wall = PutWall();
  wall.OpeningKind = 1;  // the wing walls enabled
  wall.WeightClass = 2;  // 個別: the weight counts
  Repaint();
  for (const WallEditCase& c : kWallEdits) {
    SCOPED_TRACE(c.edit);
    for (const char* empty : {"", "  "}) {
      const size_t boxesShown = boxes.Calls().size();
      dialogs.Expect("DkabeChangeDlg", [&](QDialog& dialog) {
        auto& dlg = static_cast<TDkabeChangeDlg&>(dialog);
        for (const WallEditCase& other : kWallEdits)
          In<QLineEdit>(&dlg, other.edit)->setText(QStringLiteral("2.5"));
        In<QLineEdit>(&dlg, c.edit)->setText(QString::fromUtf8(empty));
        dlg.OKBtn->click();
        EXPECT_FALSE(dlg.isVisible());
      });
      ClickAt(gx, gy);
      ClickAt(gx + 2, gy);
      EXPECT_EQ(dialogs.Pending(), 0u);
      EXPECT_EQ(boxes.Calls().size(), boxesShown);
      for (const WallEditCase& other : kWallEdits)
        EXPECT_EQ(Walls[0][0][0].*other.field, other.field == c.field ? 0 : 2.5) << other.edit;
    }
  }
  dialogs.Expect("DkabeChangeDlg", [&](QDialog& dialog) {
    auto& dlg = static_cast<TDkabeChangeDlg&>(dialog);
    In<QLineEdit>(&dlg, "Ehidari")->clear();
    In<QLineEdit>(&dlg, "Eomosa")->clear();
    dlg.Bget->click();
    EXPECT_FALSE(dlg.isVisible());
  });
  NewWallDefaults.WingWallStart = NewWallDefaults.Weight = 7;
  ClickAt(gx, gy);
  ClickAt(gx + 2, gy);
  EXPECT_EQ(dialogs.Pending(), 0u);
  EXPECT_EQ(NewWallDefaults.WingWallStart, 0);
  EXPECT_EQ(NewWallDefaults.Weight, 0);
  EXPECT_EQ(NewWallDefaults.WingWallEnd, 2.5);
}

// The change dialog checks the weight only with 個別, which takes it. Under
// 軽い and 重い OK stores the weight class whatever the edit shows: a number
// (an empty text 0) is stored with the wall all the same, any other text
// keeps the wall's weight; 要素の取得 likewise. With 個別 the text is refused
// as ever, the dialog stays open with the text selected.
TEST_F(WallClickTest, TheChangeDialogChecksTheWeightOnlyWithAnIndividualWeight) {
  WallRecord& wall = PutWall();
  const struct {
    const char* radio;
    const char* text;
    int32_t weightClass;
    double weight;  // of a wall that weighed 820
  } cases[] = {{"Romosa1", "abc", 0, 820},      {"Romosa2", "2,5", 1, 820},
               {"Romosa1", "10000000", 0, 820}, {"Romosa1", "１．２３４５", 0, 820},
               {"Romosa2", "", 1, 0},           {"Romosa1", "500", 0, 500}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.radio) + " " + c.text);
    wall.WeightClass = 2;
    wall.Weight = 820;
    const int32_t undoTop = UndoTop;
    const size_t boxesShown = boxes.Calls().size();
    dialogs.Expect("DkabeChangeDlg", [&](QDialog& dialog) {
      auto& dlg = static_cast<TDkabeChangeDlg&>(dialog);
      In<QRadioButton>(&dlg, c.radio)->click();
      In<QLineEdit>(&dlg, "Eomosa")->setText(QString::fromUtf8(c.text));
      dlg.OKBtn->click();
      EXPECT_FALSE(dlg.isVisible());
    });
    ClickAt(gx, gy);
    ClickAt(gx + 2, gy);
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(boxes.Calls().size(), boxesShown);
    EXPECT_EQ(UndoTop, undoTop + 1);
    EXPECT_EQ(wall.WeightClass, c.weightClass);
    EXPECT_EQ(wall.Weight, c.weight);
  }
  // 要素の取得 under 軽い: the class, and the wall's own weight.
  wall.WeightClass = 2;
  wall.Weight = 820;
  NewWallDefaults.WeightClass = 2;
  NewWallDefaults.Weight = 0;
  dialogs.Expect("DkabeChangeDlg", [&](QDialog& dialog) {
    auto& dlg = static_cast<TDkabeChangeDlg&>(dialog);
    In<QRadioButton>(&dlg, "Romosa1")->click();
    In<QLineEdit>(&dlg, "Eomosa")->setText(QStringLiteral("abc"));
    dlg.Bget->click();
    EXPECT_FALSE(dlg.isVisible());
  });
  ClickAt(gx, gy);
  ClickAt(gx + 2, gy);
  EXPECT_EQ(dialogs.Pending(), 0u);
  EXPECT_EQ(NewWallDefaults.WeightClass, 0);
  EXPECT_EQ(NewWallDefaults.Weight, 820);
  // 個別 takes it: the same text is refused.
  const int32_t undoTop = UndoTop;
  boxes.Expect("壁の変更", IDOK);
  dialogs.Expect("DkabeChangeDlg", [&](QDialog& dialog) {
    auto& dlg = static_cast<TDkabeChangeDlg&>(dialog);
    In<QRadioButton>(&dlg, "Romosa0")->click();
    QLineEdit* weight = In<QLineEdit>(&dlg, "Eomosa");
    weight->setText(QStringLiteral("abc"));
    dlg.OKBtn->click();
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_FALSE(boxes.Calls().empty());
    EXPECT_EQ(boxes.Calls().back().text,
              "壁の重さ は数値で入力してください（0 ～ 9999999 N/㎡、数字と小数点のみ）。");
    EXPECT_EQ(weight->selectedText(), QStringLiteral("abc"));
    dlg.CancelBtn->click();
  });
  ClickAt(gx, gy);
  ClickAt(gx + 2, gy);
  EXPECT_EQ(dialogs.Pending(), 0u);
  EXPECT_EQ(boxes.Pending(), 0u);
  EXPECT_EQ(UndoTop, undoTop);
  EXPECT_EQ(wall.WeightClass, 2);
  EXPECT_EQ(wall.Weight, 820);
}

}  // namespace
