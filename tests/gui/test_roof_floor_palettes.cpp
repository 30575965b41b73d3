// The roof/floor palette, its change dialog and load pickers, and the
// floor-specification palette, through the real windows: the palette writes
// the settings of new areas, a double click on a load edit offers the
// standard loads, clicks on the plan add areas, clicking an area's corners
// again opens its change dialog, whose buttons change, delete or keep it.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <array>

#include "GuiFixture.h"
#include "ModelCopy.h"
#include "editing/AreaInput.h"
#include "editing/SlotCopy.h"
#include "elements/FloorSpecPalette.h"
#include "elements/LoadPickers.h"
#include "elements/RoofFloorChangeDialog.h"
#include "elements/RoofFloorPalette.h"
#include "mainwindow/PlanScrollBox.h"
#include "model/ElementLists.h"
#include "model/FileState.h"
#include "model/Grid.h"
#include "model/ViewState.h"
#include "platform/qt/NumberEdits.h"
#include "presentation/PaletteState.h"
#include "tests/support/ScriptedDialogs.h"

namespace {

class RoofFloorPaletteTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    RoofFloorPalette = {};
    TriangleInput = 0;
    StartProgram();
    QuilmoraForm->Ryaneyuka->click();
    ASSERT_TRUE(ProcessUntil([] { return DyukaDlg->isVisible() && !QuilmoraForm->Gamen->FullPaintDue(); }));
    gx = QuilmoraForm->Gamen->HorzScrollPosition() / 48 + 3;
    gy = QuilmoraForm->Gamen->VertScrollPosition() / 48 + 3;
  }

  // The full paint that a click asks for, as it comes before the user's next click.
  static void PaintAfterTheClick() {
    ASSERT_TRUE(QuilmoraForm->Gamen->FullPaintDue());
    ASSERT_TRUE(ProcessUntil([] { return !QuilmoraForm->Gamen->FullPaintDue(); }));
  }
  // The area from (gx, gy) to (gx + 4, gy + 3) placed, the plan painted
  // between the clicks, and no message shown.
  void PlaceTheAreaWithoutAWord() const {
    const size_t boxesShown = boxes.Calls().size();
    ClickAt(gx, gy);
    PaintAfterTheClick();
    ClickAt(gx + 4, gy + 3);
    EXPECT_EQ(boxes.Calls().size(), boxesShown);
  }
  static void ChooseKind(int item) {
    DyukaDlg->Cshiyou->setCurrentIndex(item);
    emit DyukaDlg->Cshiyou->activated(item);
  }
  // Picks a room kind in a load picker and presses its OK.
  static ScriptedModalDialogs::Action Pick(int row) {
    return [row](QDialog& d) {
      auto& picker = static_cast<TLoadPickerDlg&>(d);
      picker.Lkind->setCurrentRow(row);
      picker.LkindClick();
      picker.OKBtn->click();
    };
  }

  int gx = 0, gy = 0;
};

TEST_F(RoofFloorPaletteTest, KindAndWeightMakeTheAreaCode) {
  EXPECT_EQ(DyukaDlg->windowTitle(), QStringLiteral("屋根床等の設定"));
  EXPECT_TRUE(DyukaDlg->Romosa1->isChecked());
  EXPECT_FALSE(DyukaDlg->Eomosa->isEnabled());
  const struct {
    int kind;
    QRadioButton* RoofFloorControls::*weight;
    int code;
  } cases[] = {
      {3, &RoofFloorControls::Romosa1, 3},  {3, &RoofFloorControls::Romosa2, 4},
      {3, &RoofFloorControls::Romosa3, 8},  {3, &RoofFloorControls::Romosa0, 9},
      {0, &RoofFloorControls::Romosa2, 14}, {2, &RoofFloorControls::Romosa0, 19},
      {4, &RoofFloorControls::Romosa3, 12}, {6, &RoofFloorControls::Romosa1, 6},
  };
  for (const auto& c : cases) {
    ChooseKind(c.kind);
    (DyukaDlg->*c.weight)->click();
    EXPECT_EQ(RoofFloorPalette.AreaCode, c.code) << c.kind;
  }
  // 個別 takes the dead load from its edit.
  DyukaDlg->Romosa0->click();
  EXPECT_TRUE(DyukaDlg->Eomosa->isEnabled());
  DyukaDlg->Eomosa->setText(QStringLiteral("1350"));
  EXPECT_DOUBLE_EQ(RoofFloorPalette.DeadLoad, 1350);
  // The maximum rectangle has no live load.
  ChooseKind(6);
  EXPECT_FALSE(DyukaDlg->Ekaju->isEnabled());
  EXPECT_FALSE(DyukaDlg->Label6->isEnabled());
}

TEST_F(RoofFloorPaletteTest, AnotherKindClearsTheLoadsButKeepsSlopeAndDeadLoad) {
  DyukaDlg->Romosa0->click();
  DyukaDlg->Eomosa->setText(QStringLiteral("700"));
  DyukaDlg->Ekaju->setText(QStringLiteral("1800"));
  DyukaDlg->Etsuika->setText(QStringLiteral("300"));
  DyukaDlg->Ckoubai->setEditText(QStringLiteral("0.45"));
  EXPECT_DOUBLE_EQ(RoofFloorPalette.LiveLoad, 1800);
  EXPECT_DOUBLE_EQ(RoofFloorPalette.Slope, 0.45);
  ChooseKind(3);
  EXPECT_EQ(RoofFloorPalette.LiveLoad, 0);
  EXPECT_EQ(RoofFloorPalette.AddedLoad, 0);
  EXPECT_DOUBLE_EQ(RoofFloorPalette.Slope, 0.45);
  EXPECT_DOUBLE_EQ(RoofFloorPalette.DeadLoad, 700);
  EXPECT_EQ(RoofFloorPalette.AreaCode, 9);
}

TEST_F(RoofFloorPaletteTest, TheRefreshShowsWholeLoads) {
  RoofFloorPalette.LiveLoad = 550.7;
  RoofFloorPalette.Slope = 0.3;
  DyukaDlg->Refresh();
  EXPECT_EQ(DyukaDlg->Ekaju->text(), QStringLiteral("   550"));
  EXPECT_DOUBLE_EQ(RoofFloorPalette.LiveLoad, 550);
  EXPECT_EQ(DyukaDlg->Ckoubai->currentText(), QStringLiteral("  0.30"));
}

// The palette steps aside while the picker is open and then shows the load
// picked as it shows every load.
TEST_F(RoofFloorPaletteTest, ADoubleClickOnTheLoadOffersTheStandardLoads) {
  dialogs.Expect("DsekisaiDlg", Pick(2));  // 教室
  QTest::mouseDClick(DyukaDlg->Ekaju, Qt::LeftButton);
  EXPECT_TRUE(DyukaDlg->isVisible());
  EXPECT_EQ(DyukaDlg->Ekaju->text(), QStringLiteral("  1100"));
  EXPECT_DOUBLE_EQ(RoofFloorPalette.LiveLoad, 1100);
  EXPECT_EQ(DsekisaiDlg->Lkajuu->currentRow(), 2);

  dialogs.Expect("DtsuikaDlg", Pick(7));  // 無し・その他: the value typed in
  QTest::mouseDClick(DyukaDlg->Etsuika, Qt::LeftButton);
  EXPECT_EQ(DyukaDlg->Etsuika->text(), QStringLiteral("     0"));
  dialogs.Expect("DtsuikaDlg", [this](QDialog& d) {
    auto& picker = static_cast<TDtsuikaDlg&>(d);
    picker.Etsuika->setText(QStringLiteral("250abc"));
    picker.OKBtn->click();  // refused, the picker stays open
    EXPECT_TRUE(picker.isVisible());
    EXPECT_EQ(boxes.Calls().back().text,
              "追加荷重 は数値で入力してください（-999999 ～ 9999999、数字と小数点のみ）。");
    picker.Etsuika->setText(QStringLiteral("２５０"));
    picker.OKBtn->click();
  });
  boxes.Expect("追加荷重の設定", IDOK);
  QTest::mouseDClick(DyukaDlg->Etsuika, Qt::LeftButton);
  EXPECT_EQ(boxes.Pending(), 0u);
  EXPECT_DOUBLE_EQ(RoofFloorPalette.AddedLoad, 250);
  dialogs.Expect("DtsuikaDlg", ClickButton("CancelBtn"));
  QTest::mouseDClick(DyukaDlg->Etsuika, Qt::LeftButton);
  EXPECT_DOUBLE_EQ(RoofFloorPalette.AddedLoad, 250);
  // An empty text goes into the palette, which reads it as 0.
  dialogs.Expect("DtsuikaDlg", [](QDialog& d) {
    auto& picker = static_cast<TDtsuikaDlg&>(d);
    picker.Etsuika->clear();
    picker.OKBtn->click();
    EXPECT_FALSE(picker.isVisible());
  });
  const size_t boxesShown = boxes.Calls().size();
  QTest::mouseDClick(DyukaDlg->Etsuika, Qt::LeftButton);
  EXPECT_EQ(boxes.Calls().size(), boxesShown);
  EXPECT_DOUBLE_EQ(RoofFloorPalette.AddedLoad, 0);
  EXPECT_FALSE(IsNumberRefused(DyukaDlg->Etsuika));
}

TEST_F(RoofFloorPaletteTest, ClicksOnThePlanAddRectanglesAndTriangles) {
  ClickAt(gx + 4, gy + 3);
  ClickAt(gx, gy);
  ASSERT_EQ(RoofFloorRectCount[0][0], 1);
  const RoofFloorRectRecord& r = RoofFloorRects[0][0][0];
  EXPECT_EQ(r.X1, gx + 4);
  EXPECT_EQ(r.Y1, gy + 3);
  EXPECT_EQ(r.X2, gx);
  EXPECT_EQ(r.Y2, gy);
  EXPECT_EQ(ModifiedFlag, 1);

  DyukaDlg->Rsankaku->click();
  EXPECT_EQ(TriangleInput, 1);
  ClickAt(gx + 6, gy);
  ClickAt(gx + 9, gy);
  EXPECT_EQ(RoofFloorTriangleCount[0][0], 0);
  ClickAt(gx + 6, gy + 3);
  ASSERT_EQ(RoofFloorTriangleCount[0][0], 1);
  EXPECT_EQ(RoofFloorTriangles[0][0][0].X3, gx + 6);
  EXPECT_EQ(RoofFloorTriangles[0][0][0].Y3, gy + 3);
}

TEST_F(RoofFloorPaletteTest, TheChangeDialogChangesDeletesOrKeepsAnArea) {
  ChooseKind(3);  // 軽い屋根
  ClickAt(gx, gy);
  ClickAt(gx + 4, gy + 3);
  ASSERT_EQ(RoofFloorRectCount[0][0], 1);
  const int32_t undoTop = UndoTop;

  // 軽い → 重い, 教室 from the picker opened in the dialog: code 4, 1100.
  dialogs.Expect("DyukachangeDlg", [](QDialog& d) {
    auto& dlg = static_cast<TDyukachangeDlg&>(d);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("屋根床等の変更"));
    EXPECT_EQ(dlg.Cshiyou->currentIndex(), 3);
    EXPECT_TRUE(dlg.Romosa1->isChecked());
    EXPECT_TRUE(dlg.Rkukei->isChecked());
    EXPECT_FALSE(dlg.GroupBox1->isEnabled());
    EXPECT_EQ(dlg.Ekaju->text(), QStringLiteral("    0"));
    QTest::mouseDClick(dlg.Ekaju, Qt::LeftButton);
    EXPECT_EQ(dlg.Ekaju->text(), QStringLiteral("1100"));
    dlg.Romosa2->click();
    dlg.OKBtn->click();
  });
  dialogs.Expect("DsekisaiDlg", Pick(2));
  ClickAt(gx + 4, gy);  // the other diagonal
  ClickAt(gx, gy + 3);
  EXPECT_EQ(dialogs.Pending(), 0u);
  ASSERT_EQ(RoofFloorRectCount[0][0], 1);
  EXPECT_EQ(RoofFloorRects[0][0][0].AreaCode, 4);
  EXPECT_DOUBLE_EQ(RoofFloorRects[0][0][0].LiveLoad, 1100);
  EXPECT_EQ(UndoTop, undoTop + 1);

  // An untouched slope of 0.455 shown as " 0.46" comes back as it was.
  RoofFloorRects[0][0][0].Slope = 0.455;
  dialogs.Expect("DyukachangeDlg", ClickButton("OKBtn"));
  ClickAt(gx, gy);
  ClickAt(gx + 4, gy + 3);
  EXPECT_DOUBLE_EQ(RoofFloorRects[0][0][0].Slope, 0.455);

  dialogs.Expect("DyukachangeDlg", ClickButton("CancelBtn"));
  const int32_t beforeCancel = UndoTop;
  ClickAt(gx, gy);
  ClickAt(gx + 4, gy + 3);
  EXPECT_EQ(UndoTop, beforeCancel);
  EXPECT_EQ(RoofFloorRectCount[0][0], 1);

  // The close box keeps the area as it was, without a snapshot.
  dialogs.Expect("DyukachangeDlg", [](QDialog& d) {
    static_cast<TDyukachangeDlg&>(d).Romosa3->click();
    CloseBox()(d);
  });
  ClickAt(gx, gy);
  ClickAt(gx + 4, gy + 3);
  EXPECT_EQ(RoofFloorRects[0][0][0].AreaCode, 4);
  EXPECT_EQ(UndoTop, beforeCancel);

  dialogs.Expect("DyukachangeDlg", ClickButton("Bshoukyo"));
  ClickAt(gx, gy);
  ClickAt(gx + 4, gy + 3);
  EXPECT_EQ(RoofFloorRectCount[0][0], 0);
  EXPECT_EQ(UndoTop, beforeCancel + 1);
}

// A load that is not a number, or does not fit its field, is refused with a
// message naming it: the dialog stays open, the area and the undo ring are
// untouched; full-width digits are read.
TEST_F(RoofFloorPaletteTest, TheChangeDialogRefusesWhatIsNotANumber) {
  ChooseKind(3);
  DyukaDlg->Romosa0->click();  // 個別の屋根: code 9 takes the dead load
  ClickAt(gx, gy);
  ClickAt(gx + 4, gy + 3);
  ASSERT_EQ(RoofFloorRectCount[0][0], 1);
  const int32_t undoTop = UndoTop;
  const struct {
    const char* what;
    void (*type)(TDyukachangeDlg&, const QString&);
    const char* outside;
    const char* message;
  } cases[] = {
      {"live load", [](TDyukachangeDlg& d, const QString& t) { d.Ekaju->setText(t); }, "2,5",
       "積載荷重 は数値で入力してください（-999999 ～ 9999999、数字と小数点のみ）。"},
      {"added load", [](TDyukachangeDlg& d, const QString& t) { d.Etsuika->setText(t); }, "10000000",
       "追加荷重 は -999999 ～ 9999999 の範囲で入力してください。"},
      {"dead load", [](TDyukachangeDlg& d, const QString& t) { d.Eomosa->setText(t); }, "abc",
       "個別荷重 は数値で入力してください（-999999 ～ 9999999、数字と小数点のみ）。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.Expect("屋根床等の変更", IDOK);
    dialogs.Expect("DyukachangeDlg", [&](QDialog& d) {
      auto& dlg = static_cast<TDyukachangeDlg&>(d);
      c.type(dlg, QString::fromUtf8(c.outside));
      dlg.OKBtn->click();
      EXPECT_TRUE(dlg.isVisible());
      ASSERT_FALSE(boxes.Calls().empty());
      EXPECT_EQ(boxes.Calls().back().text, c.message);
      c.type(dlg, QStringLiteral("１２３"));
      dlg.OKBtn->click();
      EXPECT_FALSE(dlg.isVisible());
    });
    ClickAt(gx, gy);
    ClickAt(gx + 4, gy + 3);
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(boxes.Pending(), 0u);
  }
  const RoofFloorRectRecord& r = RoofFloorRects[0][0][0];
  EXPECT_EQ(r.LiveLoad, 123);
  EXPECT_EQ(r.AddedLoad, 123);
  EXPECT_EQ(r.DeadLoad, 123);
  EXPECT_EQ(UndoTop, undoTop + 3);  // one snapshot per stored change, none per refusal
}

// 設定 reads an empty field (or blanks) as 0: the area gets 0 there and the
// other fields' numbers, without a word. The individual dead load is checked
// only where the area takes it, with a code of the individual weight: under
// 軽い, 重い or 非常に重い, or with 個別 and a kind without weights, 設定
// stores the class and the code whatever the field shows, a number (an empty
// text 0) all the same and any other text keeping the area's own. A load
// picker opened from the dialog puts an empty text into it, which 設定 reads
// as 0; it still refuses a text that is no number.
TEST_F(RoofFloorPaletteTest, TheChangeDialogReadsAnEmptyFieldAsZeroAndChecksOnlyWhatTheAreaTakes) {
  ChooseKind(3);
  DyukaDlg->Romosa0->click();  // 個別の屋根: code 9 takes the dead load
  ClickAt(gx, gy);
  ClickAt(gx + 4, gy + 3);
  ASSERT_EQ(RoofFloorRectCount[0][0], 1);
  RoofFloorRectRecord& r = RoofFloorRects[0][0][0];
  ASSERT_EQ(r.AreaCode, 9);
  const auto openDialog = [this](const ScriptedModalDialogs::Action& action) {
    dialogs.Expect("DyukachangeDlg", action);
    ClickAt(gx, gy);
    ClickAt(gx + 4, gy + 3);
    EXPECT_EQ(dialogs.Pending(), 0u);
  };
  const struct {
    const char* what;
    void (*type)(TDyukachangeDlg&, const QString&);
    double RoofFloorRectRecord::*field;
  } fields[] = {
      {"live load", [](TDyukachangeDlg& d, const QString& t) { d.Ekaju->setText(t); },
       &RoofFloorRectRecord::LiveLoad},
      {"dead load", [](TDyukachangeDlg& d, const QString& t) { d.Eomosa->setText(t); },
       &RoofFloorRectRecord::DeadLoad},
      {"slope", [](TDyukachangeDlg& d, const QString& t) { d.Ckoubai->setEditText(t); },
       &RoofFloorRectRecord::Slope},
      {"added load", [](TDyukachangeDlg& d, const QString& t) { d.Etsuika->setText(t); },
       &RoofFloorRectRecord::AddedLoad},
  };
  for (const auto& c : fields) {
    SCOPED_TRACE(c.what);
    for (const char* empty : {"", " "}) {
      const size_t boxesShown = boxes.Calls().size();
      openDialog([&](QDialog& d) {
        auto& dlg = static_cast<TDyukachangeDlg&>(d);
        for (const auto& other : fields) other.type(dlg, QStringLiteral("１２３"));
        c.type(dlg, QString::fromUtf8(empty));
        dlg.OKBtn->click();
        EXPECT_FALSE(dlg.isVisible());
      });
      EXPECT_EQ(boxes.Calls().size(), boxesShown);
      for (const auto& other : fields)
        EXPECT_EQ(r.*other.field, other.field == c.field ? 0 : 123) << other.what;
    }
  }

  const struct {
    QRadioButton* RoofFloorControls::*weight;
    int kind;
    const char* text;
    int32_t code;
    double deadLoad;  // of an area whose own is 700
  } untaken[] = {
      {&RoofFloorControls::Romosa1, 3, "abc", 3, 700},
      {&RoofFloorControls::Romosa3, 3, "10000000", 8, 700},
      {&RoofFloorControls::Romosa2, 0, "1.2345", 14, 700},
      {&RoofFloorControls::Romosa0, 1, "2,5", 1, 700},
      {&RoofFloorControls::Romosa2, 3, "", 4, 0},
      {&RoofFloorControls::Romosa1, 3, "250", 3, 250},
  };
  for (const auto& u : untaken) {
    SCOPED_TRACE(std::to_string(u.code) + " " + u.text);
    r.AreaCode = 9, r.WeightClass = 3, r.DeadLoad = 700;
    const size_t boxesShown = boxes.Calls().size();
    const int32_t undoTop = UndoTop;
    openDialog([&](QDialog& d) {
      auto& dlg = static_cast<TDyukachangeDlg&>(d);
      (dlg.*u.weight)->click();
      dlg.Cshiyou->setCurrentIndex(u.kind);
      dlg.Eomosa->setText(QString::fromUtf8(u.text));
      dlg.OKBtn->click();
      EXPECT_FALSE(dlg.isVisible());
    });
    EXPECT_EQ(boxes.Calls().size(), boxesShown);
    EXPECT_NE(UndoTop, undoTop);
    EXPECT_EQ(r.AreaCode, u.code);
    EXPECT_EQ(r.DeadLoad, u.deadLoad);
  }
  // 個別 with a kind that has weights takes it: the text is refused.
  r.AreaCode = 9, r.WeightClass = 3, r.DeadLoad = 700;
  const int32_t undoTop = UndoTop;
  boxes.Expect("屋根床等の変更", IDOK);
  openDialog([&](QDialog& d) {
    auto& dlg = static_cast<TDyukachangeDlg&>(d);
    dlg.Eomosa->setText(QStringLiteral("abc"));
    dlg.OKBtn->click();
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_FALSE(boxes.Calls().empty());
    EXPECT_EQ(boxes.Calls().back().text,
              "個別荷重 は数値で入力してください（-999999 ～ 9999999、数字と小数点のみ）。");
    EXPECT_EQ(dlg.Eomosa->selectedText(), QStringLiteral("abc"));
    dlg.CancelBtn->click();
  });
  EXPECT_EQ(boxes.Pending(), 0u);
  EXPECT_EQ(UndoTop, undoTop);
  EXPECT_EQ(r.DeadLoad, 700);

  // The picker's empty text.
  r.AddedLoad = 123;
  dialogs.Expect("DyukachangeDlg", [](QDialog& d) {
    auto& dlg = static_cast<TDyukachangeDlg&>(d);
    QTest::mouseDClick(dlg.Etsuika, Qt::LeftButton);
    EXPECT_EQ(dlg.Etsuika->text(), QString());
    dlg.OKBtn->click();
    EXPECT_FALSE(dlg.isVisible());
  });
  dialogs.Expect("DtsuikaDlg", [this](QDialog& d) {
    auto& picker = static_cast<TDtsuikaDlg&>(d);
    picker.Etsuika->setText(QStringLiteral("abc"));
    picker.OKBtn->click();
    EXPECT_TRUE(picker.isVisible());
    EXPECT_EQ(boxes.Calls().back().text,
              "追加荷重 は数値で入力してください（-999999 ～ 9999999、数字と小数点のみ）。");
    picker.Etsuika->clear();
    picker.OKBtn->click();
    EXPECT_FALSE(picker.isVisible());
  });
  boxes.Expect("追加荷重の設定", IDOK);
  ClickAt(gx, gy);
  ClickAt(gx + 4, gy + 3);
  EXPECT_EQ(dialogs.Pending(), 0u);
  EXPECT_EQ(boxes.Pending(), 0u);
  EXPECT_EQ(r.AddedLoad, 0);
}

TEST_F(RoofFloorPaletteTest, ThePaletteKeepsTheLastAcceptedNumberAndFlagsTheEdit) {
  const struct {
    QWidget* (*widget)();
    void (*type)(const QString&);
    double RoofFloorPaletteState::*value;
    const char* message;    // for a number outside the range
    const char* notNumber;  // for a text that is not a plain number
  } cases[] = {
      {[]() -> QWidget* { return DyukaDlg->Ekaju; }, [](const QString& t) { DyukaDlg->Ekaju->setText(t); },
       &RoofFloorPaletteState::LiveLoad, "積載荷重 は -999999 ～ 9999999 の範囲で入力してください。",
       "積載荷重 は数値で入力してください（-999999 ～ 9999999、数字と小数点のみ）。"},
      {[]() -> QWidget* { return DyukaDlg->Etsuika; },
       [](const QString& t) { DyukaDlg->Etsuika->setText(t); }, &RoofFloorPaletteState::AddedLoad,
       "追加荷重 は -999999 ～ 9999999 の範囲で入力してください。",
       "追加荷重 は数値で入力してください（-999999 ～ 9999999、数字と小数点のみ）。"},
      {[]() -> QWidget* { return DyukaDlg->Eomosa; }, [](const QString& t) { DyukaDlg->Eomosa->setText(t); },
       &RoofFloorPaletteState::DeadLoad, "個別荷重 は -999999 ～ 9999999 の範囲で入力してください。",
       "個別荷重 は数値で入力してください（-999999 ～ 9999999、数字と小数点のみ）。"},
      {[]() -> QWidget* { return DyukaDlg->Ckoubai; },
       [](const QString& t) { DyukaDlg->Ckoubai->setEditText(t); }, &RoofFloorPaletteState::Slope,
       "勾配 は -999999 ～ 9999999 の範囲で入力してください。",
       "勾配 は数値で入力してください（-999999 ～ 9999999、数字と小数点のみ）。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    c.type(QStringLiteral("１２３"));
    EXPECT_EQ(RoofFloorPalette.*c.value, 123);
    const std::pair<const char*, bool> refused[] = {
        {"abc", false}, {"2,5", false}, {"10000000", true}, {"-1000000", true}};  // text, a number?
    for (const auto& [bad, number] : refused) {
      c.type(QString::fromUtf8(bad));
      EXPECT_EQ(RoofFloorPalette.*c.value, 123) << bad;
      EXPECT_TRUE(IsNumberRefused(c.widget())) << bad;
      EXPECT_EQ(c.widget()->toolTip().toStdString(), number ? c.message : c.notNumber);
    }
  }
  // No area takes the last accepted numbers meanwhile: the paint between the
  // clicks leaves the texts as typed, and the first field the area takes is
  // named (not the slope, which no area takes).
  ClickAt(gx, gy);
  PaintAfterTheClick();
  EXPECT_EQ(DyukaDlg->Ekaju->text(), QStringLiteral("-1000000"));
  boxes.Expect("屋根床等の設定", IDOK);
  ClickAt(gx + 4, gy + 3);
  EXPECT_EQ(boxes.Pending(), 0u);
  ASSERT_FALSE(boxes.Calls().empty());
  EXPECT_EQ(boxes.Calls().back().text, "積載荷重 は -999999 ～ 9999999 の範囲で入力してください。");
  EXPECT_EQ(RoofFloorRectCount[0][0], 0);
  for (const auto& c : cases) {
    c.type(QStringLiteral("9999999"));
    EXPECT_EQ(RoofFloorPalette.*c.value, 9999999);
    EXPECT_FALSE(IsNumberRefused(c.widget()));
    EXPECT_NE(c.widget()->toolTip().toStdString(), c.message);
  }
  EXPECT_EQ(DyukaDlg->Ekaju->toolTip(),
            QStringLiteral("ダブルクリックで部屋の種類から選択"));  // its own back
}

// Clicks that would place an area while a palette field whose value the area
// takes shows no number its field takes place nothing: the field keeps the
// user's text through the paint between the clicks, the box names the field
// as the change dialog does, and the model and the undo ring stay as they
// were. Behind the box the palette is shown again, and the field comes back
// with the text the message is about, selected to be typed over. An empty
// field is 0. A field the area does not take (the individual load but with
// 個別 and a kind that has weights, the loads of the maximum rectangle, the
// slope) stands in no one's way and keeps what it shows
// (tests/gui/test_fields_not_taken.cpp takes each kind).
TEST_F(RoofFloorPaletteTest, AFieldThatShowsNoNumberPlacesNoArea) {
  DyukaDlg->Romosa0->click();  // 個別: the individual load is on
  const struct {
    QLineEdit* (*edit)();
    void (*type)(const QString&);
    const char* bad;
    const char* message;
    double RoofFloorPaletteState::*value;
    double RoofFloorRectRecord::*field;
  } cases[] = {
      {[] { return DyukaDlg->Ekaju; }, [](const QString& t) { DyukaDlg->Ekaju->setText(t); }, "2,5",
       "積載荷重 は数値で入力してください（-999999 ～ 9999999、数字と小数点のみ）。",
       &RoofFloorPaletteState::LiveLoad, &RoofFloorRectRecord::LiveLoad},
      {[] { return DyukaDlg->Etsuika; }, [](const QString& t) { DyukaDlg->Etsuika->setText(t); }, "10000000",
       "追加荷重 は -999999 ～ 9999999 の範囲で入力してください。", &RoofFloorPaletteState::AddedLoad,
       &RoofFloorRectRecord::AddedLoad},
      {[] { return DyukaDlg->Eomosa; }, [](const QString& t) { DyukaDlg->Eomosa->setText(t); }, "1.2.3",
       "個別荷重 は数値で入力してください（-999999 ～ 9999999、数字と小数点のみ）。",
       &RoofFloorPaletteState::DeadLoad, &RoofFloorRectRecord::DeadLoad},
  };
  for (const int triangle : {0, 1}) {
    (triangle ? DyukaDlg->Rsankaku : DyukaDlg->Rkukei)->click();
    for (const auto& c : cases) {
      SCOPED_TRACE(c.message);
      c.type(QStringLiteral("１２３"));
      c.type(QString::fromUtf8(c.bad));
      const ModelCopy before;
      ClickAt(gx, gy);
      PaintAfterTheClick();
      EXPECT_EQ(c.edit()->text(), QString::fromUtf8(c.bad));
      if (triangle) ClickAt(gx + 4, gy);
      boxes.Expect("屋根床等の設定", IDOK, [] { const ModalDialogScope modal; });
      ClickAt(gx + (triangle ? 0 : 4), gy + 3);
      EXPECT_EQ(boxes.Pending(), 0u);
      ASSERT_FALSE(boxes.Calls().empty());
      EXPECT_EQ(boxes.Calls().back().text, c.message);
      EXPECT_EQ(boxes.Calls().back().flags, MB_OK | MB_ICONEXCLAMATION);
      EXPECT_EQ(before.Changed(), "");
      EXPECT_EQ(PendingPointCount, 0);
      EXPECT_TRUE(DyukaDlg->isVisible());
      EXPECT_EQ(c.edit()->selectedText(), QString::fromUtf8(c.bad));
      EXPECT_EQ(RoofFloorPalette.*c.value, 123);
      c.type(QStringLiteral("１２３"));
    }
  }
  EXPECT_EQ(RoofFloorTriangleCount[0][0], 0);

  // An empty field (or blanks) is 0; the area takes it and the others' numbers.
  DyukaDlg->Rkukei->click();
  const RoofFloorRectRecord& r = RoofFloorRects[0][0][0];
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    for (const auto& other : cases) other.type(QStringLiteral("１２３"));
    for (const char* empty : {"", " "}) {
      c.type(QString::fromUtf8(empty));
      EXPECT_FALSE(IsNumberRefused(c.edit()) || IsNumberRefused(DyukaDlg->Ckoubai));
      EXPECT_EQ(RoofFloorPalette.*c.value, 0) << '"' << empty << '"';
    }
    PlaceTheAreaWithoutAWord();
    ASSERT_EQ(RoofFloorRectCount[0][0], 1);
    for (const auto& other : cases)
      EXPECT_EQ(r.*other.field, other.field == c.field ? 0 : 123) << other.message;
    RoofFloorRectCount[0][0] = 0;
  }

  // Fields the area does not take: what they hold stays out of the area, and
  // in them. The individual load under 軽い (off) and under 個別 with a kind
  // without weights (吹抜部, on)...
  const struct {
    int kind;
    QRadioButton* TDyukaDlg::*weight;
    int32_t code;
    double deadLoad;  // the last number the field took; 軽い takes none
  } untaken[] = {{0, &TDyukaDlg::Romosa1, 0, 0.0}, {1, &TDyukaDlg::Romosa0, 1, 123.0}};
  for (const auto& u : untaken) {
    SCOPED_TRACE(u.code);
    ChooseKind(u.kind);  // the loads to 0
    DyukaDlg->Eomosa->setText(QStringLiteral("１２３"));
    (DyukaDlg->*u.weight)->click();
    for (const auto& c : cases)
      if (c.value != &RoofFloorPaletteState::DeadLoad) c.type(QStringLiteral("１２３"));
    DyukaDlg->Ckoubai->setEditText(QStringLiteral("１２３"));
    DyukaDlg->Eomosa->setText(QStringLiteral("abc"));
    PlaceTheAreaWithoutAWord();
    ASSERT_EQ(RoofFloorRectCount[0][0], 1);
    EXPECT_EQ(r.AreaCode, u.code);
    EXPECT_EQ((std::array{r.Slope, r.LiveLoad, r.AddedLoad, r.DeadLoad}),
              (std::array{123.0, 123.0, 123.0, u.deadLoad}));
    EXPECT_EQ(DyukaDlg->Eomosa->text(), QStringLiteral("abc"));
    RoofFloorRectCount[0][0] = 0;
  }
  // ...and the loads of the maximum rectangle, which carries none.
  ChooseKind(6);
  DyukaDlg->Etsuika->setText(QStringLiteral("abc"));
  boxes.Expect(MaxRectangleQuestionCaption, IDYES);
  ClickAt(gx, gy);
  PaintAfterTheClick();
  EXPECT_EQ(DyukaDlg->Etsuika->text(), QStringLiteral("abc"));
  ClickAt(gx + 4, gy + 3);
  EXPECT_EQ(boxes.Pending(), 0u);
  ASSERT_EQ(RoofFloorRectCount[0][0], 1);
  EXPECT_EQ(r.AreaCode, 6);
  EXPECT_EQ((std::array{r.LiveLoad, r.AddedLoad}), (std::array{0.0, 0.0}));
  EXPECT_EQ(DyukaDlg->Etsuika->text(), QStringLiteral("abc"));
}

// The maximum rectangle carries no loads: an added load typed between its
// two clicks (after the paint that follows the first) stays out of it, the
// question before it shown as the real box is, with the palette hidden and
// shown again.
TEST_F(RoofFloorPaletteTest, TheMaximumRectangleTakesNoLoadTypedBetweenItsClicks) {
  ChooseKind(6);
  ClickAt(gx, gy);
  PaintAfterTheClick();
  DyukaDlg->Etsuika->setText(QStringLiteral("500"));
  EXPECT_DOUBLE_EQ(RoofFloorPalette.AddedLoad, 500);
  boxes.Expect(MaxRectangleQuestionCaption, IDYES, [] { const ModalDialogScope modal; });
  ClickAt(gx + 4, gy + 3);
  EXPECT_EQ(boxes.Pending(), 0u);
  ASSERT_EQ(RoofFloorRectCount[0][0], 1);
  const RoofFloorRectRecord& r = RoofFloorRects[0][0][0];
  EXPECT_EQ(r.AreaCode, 6);
  EXPECT_EQ((std::array{r.LiveLoad, r.AddedLoad}), (std::array{0.0, 0.0}));
}

TEST_F(RoofFloorPaletteTest, TheNoteFollowsTheMaximumRectangle) {
  EXPECT_EQ(DyukaDlg->chuui->text(), QStringLiteral("最大矩形未入力"));
  ChooseKind(6);
  boxes.Expect(MaxRectangleQuestionCaption, IDYES);
  ClickAt(gx, gy);
  ClickAt(gx + 4, gy + 3);
  EXPECT_EQ(DyukaDlg->chuui->text(), QStringLiteral("最大矩形入力済"));
}

class FloorSpecPaletteTest : public GuiTest {};

TEST_F(FloorSpecPaletteTest, CombosFollowTheTablesAndTheRows) {
  TriangleInput = 0;
  StartProgram();
  EXPECT_EQ(FloorSpecPaletteSpec, 12);  // after the start-up reset
  FloorSpecPaletteSpec = 21, FloorSpecPaletteBrace = 14;
  QuilmoraForm->Ryukashiyou->click();
  ASSERT_TRUE(ProcessUntil([] { return DyukashiyouDlg->isVisible(); }));
  EXPECT_EQ(DyukashiyouDlg->windowTitle(), QStringLiteral("屋根床仕様の設定"));
  EXPECT_EQ(DyukashiyouDlg->Cshiyou->count(), 22);
  EXPECT_EQ(DyukashiyouDlg->Chiuchi->count(), 15);
  EXPECT_EQ(DyukashiyouDlg->Cshiyou->currentIndex(), 21);
  EXPECT_EQ(DyukashiyouDlg->Chiuchi->currentIndex(), 14);
  EXPECT_TRUE(DyukashiyouDlg->Cshiyou->itemText(0).startsWith(QStringLiteral(" 0)")));
  EXPECT_TRUE(DyukashiyouDlg->Chiuchi->itemText(14).startsWith(QStringLiteral("14)")));
  DyukashiyouDlg->Cshiyou->setCurrentIndex(3);
  DyukashiyouDlg->Chiuchi->setCurrentIndex(2);
  EXPECT_EQ(FloorSpecPaletteSpec, 3);
  EXPECT_EQ(FloorSpecPaletteBrace, 2);
  DyukashiyouDlg->Rsankaku->click();
  EXPECT_EQ(TriangleInput, 1);
  EXPECT_EQ(DyukashiyouDlg->GroupBox2->findChildren<QLabel*>().size(), 12);  // 11 panels and the hint
}

}  // namespace
