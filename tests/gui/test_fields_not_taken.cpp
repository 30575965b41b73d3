// A number field of a palette or change dialog that the element being placed
// or changed does not take (presentation/TakenFields.h) holds any text: the
// element is placed or changed without a word, the text stays in its field
// as typed, and the element keeps what it had there (a new one the
// palette's last number). The same text in a field the element takes is
// refused as ever, naming the field. A load picker opens only on a load
// field that the area of the code chosen takes, and sets it.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <string>

#include "GuiFixture.h"
#include "ModelCopy.h"
#include "editing/GableWallInput.h"
#include "editing/WallInput.h"
#include "elements/GableWallPalette.h"
#include "elements/LoadPickers.h"
#include "elements/RoofFloorChangeDialog.h"
#include "elements/RoofFloorPalette.h"
#include "elements/WallChangeDialog.h"
#include "elements/WallPalette.h"
#include "mainwindow/PlanScrollBox.h"
#include "model/ElementLists.h"
#include "model/Grid.h"
#include "model/ViewState.h"
#include "platform/qt/NumberEdits.h"
#include "presentation/PaletteState.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestOnlyFunctions.h"

namespace {

class FieldsNotTakenTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    ResetWallPaletteSettings();
    RoofFloorPalette = {};
    TriangleInput = 0;
    StartProgram();
  }

  // Shows the palette of a mode and finds a free place on the plan.
  void EnterMode(QRadioButton* mode, QWidget* palette) {
    mode->click();
    ASSERT_TRUE(
        ProcessUntil([palette] { return palette->isVisible() && !QuilmoraForm->Gamen->FullPaintDue(); }));
    gx = QuilmoraForm->Gamen->HorzScrollPosition() / 48 + 3;
    gy = QuilmoraForm->Gamen->VertScrollPosition() / 48 + 3;
  }
  static void Repaint() {
    QuilmoraForm->InvalidateSheet();
    ASSERT_TRUE(ProcessUntil([] { return !QuilmoraForm->Gamen->FullPaintDue(); }));
  }
  // The two clicks of a wall or a rectangle from (gx, gy), the plan painted
  // between them as it is before the user's second click.
  void TwoClicks(int dx, int dy) const {
    ClickAt(gx, gy);
    ASSERT_TRUE(ProcessUntil([] { return !QuilmoraForm->Gamen->FullPaintDue(); }));
    ClickAt(gx + dx, gy + dy);
  }
  template <typename Widget>
  static Widget* In(QWidget* form, const char* name) {
    auto* widget = form->findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  static void SetText(QWidget* field, const char* text) {
    if (auto* combo = qobject_cast<QComboBox*>(field)) {
      combo->setEditText(QString::fromUtf8(text));
    } else {
      static_cast<QLineEdit*>(field)->setText(QString::fromUtf8(text));
    }
  }
  static QString TextOf(const QWidget* field) {
    if (const auto* combo = qobject_cast<const QComboBox*>(field)) return combo->currentText();
    return static_cast<const QLineEdit*>(field)->text();
  }
  // The refusal of a text that is no number, as its box names the field.
  static std::string NotANumber(const char* caption, const char* range) {
    return std::string(caption) + " は数値で入力してください（" + range + "、数字と小数点のみ）。";
  }

  int gx = 0, gy = 0;
};

// The wall's choices that decide a field: a list's row or a radio.
struct WallChoice {
  const char* control;  // a list, or a radio clicked for the choice
  int notTaken, taken;  // the list's rows; a radio: the one clicked for each (0 and 1 by name below)
  const char* radios[2];
};

const struct WallCase {
  const char* what;
  WallChoice choice;
  const char* edit;
  const char* junk;
  double WallRecord::*field;
  const char* refusal;
} kWallCases[] = {
    {"筋かい高さ with 筋かい 無し",
     {"Csuji", 0, 5, {}},
     "Esujitakasa",
     "abc",
     &WallRecord::BraceHeight,
     "筋かい高さ は数値で入力してください（0 ～ 999.999 m、数字と小数点のみ）。"},
    {"面材高さ with 左上面材 無し",
     {"Cmenzai1", 0, 3, {}},
     "Elutakasa",
     "abc",
     &WallRecord::PanelLeftHeight,
     "左上面材の高さ は数値で入力してください（0 ～ 999.999 m、数字と小数点のみ）。"},
    {"面材高さ with 右下面材 無し",
     {"Cmenzai2", 0, 1, {}},
     "Erdtakasa",
     "abc",
     &WallRecord::PanelRightHeight,
     "右下面材の高さ は数値で入力してください（0 ～ 999.999 m、数字と小数点のみ）。"},
    {"塗られている高さ -7 with 土壁 無し",
     {"Ctsuchi", 0, 2, {}},
     "Etsuchitakasa",
     "-7",
     &WallRecord::MudWallHeight,
     "土壁の塗られている高さ は 0 ～ 999.999 m の範囲で入力してください。"},
    {"塗られている高さ abc with 土壁 無し",
     {"Ctsuchi", 0, 2, {}},
     "Etsuchitakasa",
     "abc",
     &WallRecord::MudWallHeight,
     "土壁の塗られている高さ は数値で入力してください（0 ～ 999.999 m、数字と小数点のみ）。"},
    {"壁の重さ with 重い",
     {nullptr, 0, 0, {"Romosa2", "Romosa0"}},
     "Eomosa",
     "abc",
     &WallRecord::Weight,
     "壁の重さ は数値で入力してください（0 ～ 9999999 N/㎡、数字と小数点のみ）。"},
};

void Choose(QWidget* form, const WallChoice& c, bool taken) {
  if (c.control) {
    auto* list = form->findChild<QComboBox*>(QString::fromLatin1(c.control));
    ASSERT_NE(list, nullptr);
    const int row = taken ? c.taken : c.notTaken;
    list->setCurrentIndex(row);
    emit list->activated(row);
  } else {
    auto* radio = form->findChild<QRadioButton*>(QString::fromLatin1(c.radios[taken ? 1 : 0]));
    ASSERT_NE(radio, nullptr);
    radio->click();
  }
}

// The wall palette: a wall with columns at both ends, so that no question
// comes between the clicks and the wall.
TEST_F(FieldsNotTakenTest, TheWallPalettePlacesAWallWhateverAFieldItDoesNotTakeShows) {
  EnterMode(QuilmoraForm->Rkabe, DkabeDlg);
  for (int x : {gx, gx + 2}) Columns[0][0][ColumnCount[0][0]++] = ColumnRecord{0, x, gy, 1, 0, 0, 0, 0, 0, 2};
  Repaint();
  for (const WallCase& c : kWallCases) {
    SCOPED_TRACE(c.what);
    QLineEdit* edit = In<QLineEdit>(DkabeDlg, c.edit);
    edit->setText(QStringLiteral("1.5"));
    Choose(DkabeDlg, c.choice, false);
    edit->setText(QString::fromUtf8(c.junk));
    const size_t boxesShown = boxes.Calls().size();
    TwoClicks(2, 0);
    EXPECT_EQ(boxes.Calls().size(), boxesShown);
    ASSERT_EQ(WallCount[0][0], 1);
    EXPECT_EQ(Walls[0][0][0].*c.field, 1.5);  // the palette's last number
    EXPECT_EQ(edit->text(), QString::fromUtf8(c.junk));
    WallCount[0][0] = 0;
    Repaint();
    EXPECT_EQ(edit->text(), QString::fromUtf8(c.junk));

    // Taken, the same text places nothing.
    Choose(DkabeDlg, c.choice, true);
    const ModelCopy before;
    boxes.Expect("壁の設定", IDOK, [] { const ModalDialogScope modal; });
    TwoClicks(2, 0);
    EXPECT_EQ(boxes.Pending(), 0u);
    ASSERT_FALSE(boxes.Calls().empty());
    EXPECT_EQ(boxes.Calls().back().text, c.refusal);
    EXPECT_EQ(before.Changed(), "");
    EXPECT_EQ(edit->selectedText(), QString::fromUtf8(c.junk));
    edit->setText(QStringLiteral("0"));
    Choose(DkabeDlg, c.choice, false);
    Repaint();
  }
}

// 壁の変更: the wall keeps its own value in a field it does not take.
TEST_F(FieldsNotTakenTest, TheWallChangeDialogChangesAWallWhateverAFieldItDoesNotTakeShows) {
  EnterMode(QuilmoraForm->Rkabe, DkabeDlg);
  for (int x : {gx, gx + 2}) Columns[0][0][ColumnCount[0][0]++] = ColumnRecord{0, x, gy, 1, 0, 0, 0, 0, 0, 2};
  WallRecord& wall = Walls[0][0][WallCount[0][0]++];
  wall = WallRecord{};
  wall.X1 = gx, wall.Y1 = gy, wall.X2 = gx + 2, wall.Y2 = gy, wall.Deterioration = 2;
  Repaint();
  for (const WallCase& c : kWallCases) {
    SCOPED_TRACE(c.what);
    wall.*c.field = 1.5;
    wall.Height = 0;
    const size_t boxesShown = boxes.Calls().size();
    const int32_t undoTop = UndoTop;
    QLineEdit* edit = nullptr;
    dialogs.Expect("DkabeChangeDlg", [&](QDialog& dialog) {
      Choose(&dialog, c.choice, false);
      edit = In<QLineEdit>(&dialog, c.edit);
      edit->setText(QString::fromUtf8(c.junk));
      In<QLineEdit>(&dialog, "Etakasa")->setText(QStringLiteral("2.5"));  // a change that shows
      static_cast<TDkabeChangeDlg&>(dialog).OKBtn->click();
      EXPECT_FALSE(dialog.isVisible());
    });
    TwoClicks(2, 0);
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(boxes.Calls().size(), boxesShown);
    EXPECT_EQ(UndoTop, undoTop + 1);
    EXPECT_EQ(wall.Height, 2.5);
    EXPECT_EQ(wall.*c.field, 1.5);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QString::fromUtf8(c.junk));

    // Taken, the same text is refused and the dialog stays open.
    boxes.Expect("壁の変更", IDOK);
    dialogs.Expect("DkabeChangeDlg", [&](QDialog& dialog) {
      Choose(&dialog, c.choice, true);
      In<QLineEdit>(&dialog, c.edit)->setText(QString::fromUtf8(c.junk));
      static_cast<TDkabeChangeDlg&>(dialog).OKBtn->click();
      EXPECT_TRUE(dialog.isVisible());
      ASSERT_FALSE(boxes.Calls().empty());
      EXPECT_EQ(boxes.Calls().back().text, c.refusal);
      static_cast<TDkabeChangeDlg&>(dialog).CancelBtn->click();
    });
    const WallRecord before = wall;
    TwoClicks(2, 0);
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(boxes.Pending(), 0u);
    EXPECT_TRUE(wall == before);
  }
}

// The roof/floor palette and its change dialog: the slope of every area
// (no weight of an area reads it), the individual load of a code without it,
// the loads of the maximum rectangle.
const struct AreaCase {
  const char* what;
  int kind;
  const char* weight;  // the weight radio
  const char* field;
  const char* junk;
} kAreaCases[] = {
    {"勾配 with 0) 床", 0, "Romosa1", "Ckoubai", "abc"},
    {"勾配 with 3) 屋根", 3, "Romosa2", "Ckoubai", "abc"},
    {"勾配 with 3) 屋根 個別", 3, "Romosa0", "Ckoubai", "-1e9"},
    {"個別荷重 with 軽い", 0, "Romosa1", "Eomosa", "abc"},
    {"追加荷重 with 6) 最大矩形", 6, "Romosa1", "Etsuika", "abc"},
};

// Taken by the area, and refused.
const struct AreaRefusal {
  const char* what;
  int kind;
  const char* weight;
  const char* field;
  std::string message;
} kAreaRefusals[] = {
    {"積載荷重 with 0) 床", 0, "Romosa1", "Ekaju",
     "積載荷重 は数値で入力してください（-999999 ～ 9999999、数字と小数点のみ）。"},
    {"個別荷重 with 3) 屋根 個別", 3, "Romosa0", "Eomosa",
     "個別荷重 は数値で入力してください（-999999 ～ 9999999、数字と小数点のみ）。"},
};

TEST_F(FieldsNotTakenTest, TheRoofFloorPalettePlacesAnAreaWhateverAFieldItDoesNotTakeShows) {
  EnterMode(QuilmoraForm->Ryaneyuka, DyukaDlg);
  const RoofFloorRectRecord& r = RoofFloorRects[0][0][0];
  for (const AreaCase& c : kAreaCases) {
    SCOPED_TRACE(c.what);
    DyukaDlg->Cshiyou->setCurrentIndex(c.kind);
    emit DyukaDlg->Cshiyou->activated(c.kind);
    In<QRadioButton>(DyukaDlg, c.weight)->click();
    QWidget* field = In<QWidget>(DyukaDlg, c.field);
    SetText(field, "12");
    SetText(field, c.junk);
    const size_t boxesShown = boxes.Calls().size();
    if (c.kind == 6) boxes.Expect("屋根床等入力仕様の確認", IDYES, [] { const ModalDialogScope modal; });
    TwoClicks(4, 3);
    EXPECT_EQ(boxes.Pending(), 0u);
    EXPECT_EQ(boxes.Calls().size(), boxesShown + (c.kind == 6 ? 1 : 0));
    ASSERT_EQ(RoofFloorRectCount[0][0], 1);
    EXPECT_EQ(TextOf(field), QString::fromUtf8(c.junk));
    if (std::string(c.field) == "Ckoubai") {
      EXPECT_EQ(r.Slope, 12);
    }
    if (c.kind == 6) {
      EXPECT_EQ(r.AddedLoad, 0);
    }
    RoofFloorRectCount[0][0] = 0;
    Repaint();
    EXPECT_EQ(TextOf(field), QString::fromUtf8(c.junk));
    SetText(field, "0");
  }
  for (const AreaRefusal& c : kAreaRefusals) {
    SCOPED_TRACE(c.what);
    DyukaDlg->Cshiyou->setCurrentIndex(c.kind);
    emit DyukaDlg->Cshiyou->activated(c.kind);
    In<QRadioButton>(DyukaDlg, c.weight)->click();
    SetText(In<QWidget>(DyukaDlg, c.field), "abc");
    const ModelCopy before;
    boxes.Expect("屋根床等の設定", IDOK, [] { const ModalDialogScope modal; });
    TwoClicks(4, 3);
    EXPECT_EQ(boxes.Pending(), 0u);
    ASSERT_FALSE(boxes.Calls().empty());
    EXPECT_EQ(boxes.Calls().back().text, c.message);
    EXPECT_EQ(before.Changed(), "");
    SetText(In<QWidget>(DyukaDlg, c.field), "0");
  }
}

TEST_F(FieldsNotTakenTest, TheRoofFloorChangeDialogChangesAnAreaWhateverAFieldItDoesNotTakeShows) {
  EnterMode(QuilmoraForm->Ryaneyuka, DyukaDlg);
  RoofFloorRectRecord& r = RoofFloorRects[0][0][0];
  for (const AreaCase& c : kAreaCases) {
    SCOPED_TRACE(c.what);
    const bool maxRectangle = c.kind == 6;
    RoofFloorRectCount[0][0] = 1;
    r = RoofFloorRectRecord{};
    r.X1 = gx, r.Y1 = gy, r.X2 = gx + 4, r.Y2 = gy + 3, r.AreaCode = 3, r.WeightClass = 0;
    r.Slope = 0.25, r.DeadLoad = 700, r.LiveLoad = 600, r.AddedLoad = 300;
    Repaint();
    const size_t boxesShown = boxes.Calls().size();
    QWidget* field = nullptr;
    dialogs.Expect("DyukachangeDlg", [&](QDialog& d) {
      auto& dlg = static_cast<TDyukachangeDlg&>(d);
      dlg.Cshiyou->setCurrentIndex(c.kind);
      In<QRadioButton>(&dlg, c.weight)->click();
      EXPECT_EQ(dlg.Ekaju->isEnabled(), !maxRectangle);
      field = In<QWidget>(&dlg, c.field);
      SetText(field, c.junk);
      dlg.OKBtn->click();
      EXPECT_FALSE(dlg.isVisible());
    });
    TwoClicks(4, 3);
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(boxes.Calls().size(), boxesShown);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(TextOf(field), QString::fromUtf8(c.junk));
    EXPECT_EQ(r.Slope, 0.25);
    EXPECT_EQ(r.DeadLoad, 700);
    // The maximum rectangle carries no loads.
    EXPECT_EQ(r.LiveLoad, maxRectangle ? 0 : 600);
    EXPECT_EQ(r.AddedLoad, maxRectangle ? 0 : 300);
  }
  r.AreaCode = 3, r.LiveLoad = 600;
  for (const AreaRefusal& c : kAreaRefusals) {
    SCOPED_TRACE(c.what);
    const RoofFloorRectRecord before = r;
    const int32_t undoTop = UndoTop;
    boxes.Expect("屋根床等の変更", IDOK);
    dialogs.Expect("DyukachangeDlg", [&](QDialog& d) {
      auto& dlg = static_cast<TDyukachangeDlg&>(d);
      dlg.Cshiyou->setCurrentIndex(c.kind);
      In<QRadioButton>(&dlg, c.weight)->click();
      SetText(In<QWidget>(&dlg, c.field), "abc");
      dlg.OKBtn->click();
      EXPECT_TRUE(dlg.isVisible());
      ASSERT_FALSE(boxes.Calls().empty());
      EXPECT_EQ(boxes.Calls().back().text, c.message);
      dlg.CancelBtn->click();
    });
    TwoClicks(4, 3);
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(boxes.Pending(), 0u);
    EXPECT_EQ(UndoTop, undoTop);
    EXPECT_TRUE(r == before);
  }
}

TEST_F(FieldsNotTakenTest, TheGablePalettePlacesAGableWallWhateverAFieldItDoesNotTakeShows) {
  EnterMode(QuilmoraForm->Rdodai, DyagiriDlg);
  const GableWallRecord& g = GableWalls[0][0][0];
  const struct {
    const char* what;
    const char* weight;
    const char* shape;
    QComboBox* TDyagiriDlg::*combo;
    double GableWallRecord::*field;
    const char* refusal;  // nullptr: not taken
  } cases[] = {
      {"勾配 with ﾊﾟﾗﾍﾟｯﾄ", "Romosa0", "Rpara", &TDyagiriDlg::Ckoubai, &GableWallRecord::Slope, nullptr},
      {"重さ with 軽い", "Romosa1", "Rkata", &TDyagiriDlg::Comosa, &GableWallRecord::Weight, nullptr},
      {"重さ with 重い", "Romosa2", "Rryou", &TDyagiriDlg::Comosa, &GableWallRecord::Weight, nullptr},
      {"勾配 with 片流れ", "Romosa1", "Rkata", &TDyagiriDlg::Ckoubai, &GableWallRecord::Slope,
       "勾配 は数値で入力してください（-999999 ～ 9999999、数字と小数点のみ）。"},
      {"勾配 with 両流れ", "Romosa1", "Rryou", &TDyagiriDlg::Ckoubai, &GableWallRecord::Slope,
       "勾配 は数値で入力してください（-999999 ～ 9999999、数字と小数点のみ）。"},
      {"重さ with 個別", "Romosa0", "Rpara", &TDyagiriDlg::Comosa, &GableWallRecord::Weight,
       "矢切壁の重さ は数値で入力してください（0 ～ 9999999 N/㎡、数字と小数点のみ）。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    In<QRadioButton>(DyagiriDlg, c.weight)->click();
    In<QRadioButton>(DyagiriDlg, c.shape)->click();
    QComboBox* combo = DyagiriDlg->*c.combo;
    combo->setEditText(QStringLiteral("0.5"));
    combo->setEditText(QStringLiteral("abc"));
    if (c.refusal) {
      const ModelCopy before;
      boxes.Expect("矢切壁の設定", IDOK, [] { const ModalDialogScope modal; });
      EXPECT_EQ(InputGableWall(gx, gy, gx + 2, gy), 0);
      EXPECT_EQ(boxes.Pending(), 0u);
      ASSERT_FALSE(boxes.Calls().empty());
      EXPECT_EQ(boxes.Calls().back().text, c.refusal);
      EXPECT_EQ(before.Changed(), "");
    } else {
      const size_t boxesShown = boxes.Calls().size();
      ASSERT_EQ(InputGableWall(gx, gy, gx + 2, gy), 1);
      EXPECT_EQ(boxes.Calls().size(), boxesShown);
      EXPECT_EQ(g.*c.field, 0.5);  // the last number it took
      GableWallCount[0][0] = 0;
    }
    EXPECT_EQ(combo->currentText(), QStringLiteral("abc"));
    combo->setEditText(QStringLiteral("0.5"));
  }
}

// Texts of a field its element does not take, each kept byte for byte
// through a refusal of another field and through a question, as through
// the palette's hiding behind them and its coming back: blanks and "-0",
// which read as 0, numbers written otherwise than the palette writes them,
// and texts that are no number.
const char* const kUntakenTexts[] = {"", " ", "   ", "-0", " -0 ", "0", "12", "1.5", "abc", "1e999", "-1e9"};

std::string Quoted(const char* what, const char* text) { return std::string(what) + " \"" + text + "\""; }

TEST_F(FieldsNotTakenTest, AWallPaletteFieldTheWallDoesNotTakeKeepsItsTextThroughARefusalAndAQuestion) {
  EnterMode(QuilmoraForm->Rkabe, DkabeDlg);
  const struct {
    const char* what;
    WallChoice choice;
    const char* edit;
  } fields[] = {
      {"筋かい高さ with 筋かい 無し", {"Csuji", 0, 5, {}}, "Esujitakasa"},
      {"面材高さ with 左上面材 無し", {"Cmenzai1", 0, 3, {}}, "Elutakasa"},
      {"面材高さ with 右下面材 無し", {"Cmenzai2", 0, 1, {}}, "Erdtakasa"},
      {"塗られている高さ with 土壁 無し", {"Ctsuchi", 0, 2, {}}, "Etsuchitakasa"},
      {"壁の重さ with 軽い", {nullptr, 0, 0, {"Romosa1", "Romosa0"}}, "Eomosa"},
  };
  for (const auto& f : fields) {
    Choose(DkabeDlg, f.choice, false);
    QLineEdit* edit = In<QLineEdit>(DkabeDlg, f.edit);
    for (const char* text : kUntakenTexts) {
      SCOPED_TRACE(Quoted(f.what, text));
      const QString typed = QString::fromUtf8(text);
      edit->setText(typed);
      // Refused: the height, which every wall takes, shows no number.
      DkabeDlg->Etakasa->setText(QStringLiteral("abc"));
      boxes.Expect("壁の設定", IDOK, [] { const ModalDialogScope modal; });
      TwoClicks(2, 0);
      EXPECT_EQ(boxes.Pending(), 0u);
      EXPECT_EQ(WallCount[0][0], 0);
      EXPECT_EQ(edit->text(), typed);
      // Asked: no column stands at either end.
      DkabeDlg->Etakasa->setText(QStringLiteral("2.5"));
      boxes.Expect(WallQuestionCaption, IDYES, [] { const ModalDialogScope modal; });
      TwoClicks(2, 0);
      EXPECT_EQ(boxes.Pending(), 0u);
      EXPECT_EQ(WallCount[0][0], 1);
      EXPECT_EQ(edit->text(), typed);
      WallCount[0][0] = 0;
      Repaint();
      EXPECT_EQ(edit->text(), typed);
    }
    edit->setText(QStringLiteral("0"));
  }
}

// The roof/floor palette: refused by a load the area takes, asked whether
// the area is the maximum rectangle or whether it may overlap another.
TEST_F(FieldsNotTakenTest, ARoofFloorPaletteFieldTheAreaDoesNotTakeKeepsItsTextThroughARefusalAndAQuestion) {
  EnterMode(QuilmoraForm->Ryaneyuka, DyukaDlg);
  const struct {
    const char* what;
    int kind;
    const char* weight;
    const char* field;
    const char* refused;  // a field the area takes; nullptr: the area takes none
  } fields[] = {
      {"勾配 with 0) 床", 0, "Romosa1", "Ckoubai", "Ekaju"},
      {"勾配 with 3) 屋根 個別", 3, "Romosa0", "Ckoubai", "Eomosa"},
      {"勾配 with 6) 最大矩形", 6, "Romosa1", "Ckoubai", nullptr},
      {"追加荷重 with 6) 最大矩形", 6, "Romosa1", "Etsuika", nullptr},
  };
  for (const auto& f : fields) {
    DyukaDlg->Cshiyou->setCurrentIndex(f.kind);
    emit DyukaDlg->Cshiyou->activated(f.kind);
    In<QRadioButton>(DyukaDlg, f.weight)->click();
    QWidget* field = In<QWidget>(DyukaDlg, f.field);
    for (const char* text : kUntakenTexts) {
      SCOPED_TRACE(Quoted(f.what, text));
      const QString typed = QString::fromUtf8(text);
      SetText(field, text);
      if (f.refused) {
        SetText(In<QWidget>(DyukaDlg, f.refused), "abc");
        boxes.Expect("屋根床等の設定", IDOK, [] { const ModalDialogScope modal; });
        TwoClicks(4, 3);
        EXPECT_EQ(boxes.Pending(), 0u);
        EXPECT_EQ(RoofFloorRectCount[0][0], 0);
        EXPECT_EQ(TextOf(field), typed);
        SetText(In<QWidget>(DyukaDlg, f.refused), "0");
      }
      // The maximum rectangle is asked for; another area overlaps one
      // placed before it.
      RoofFloorRectRecord& placed = RoofFloorRects[0][0][0];
      if (f.kind != 6) {
        placed = RoofFloorRectRecord{};
        placed.X1 = gx + 1, placed.Y1 = gy + 1, placed.X2 = gx + 3, placed.Y2 = gy + 2;
        RoofFloorRectCount[0][0] = 1;
      }
      boxes.Expect(f.kind == 6 ? "屋根床等入力仕様の確認" : "屋根床等入力エラー", IDYES,
                   [] { const ModalDialogScope modal; });
      TwoClicks(4, 3);
      EXPECT_EQ(boxes.Pending(), 0u);
      EXPECT_EQ(RoofFloorRectCount[0][0], f.kind == 6 ? 1 : 2);
      EXPECT_EQ(TextOf(field), typed);
      RoofFloorRectCount[0][0] = 0;
      Repaint();
      EXPECT_EQ(TextOf(field), typed);
    }
    SetText(field, "0");
  }
}

TEST_F(FieldsNotTakenTest, AGablePaletteFieldTheGableWallDoesNotTakeKeepsItsTextThroughARefusal) {
  EnterMode(QuilmoraForm->Rdodai, DyagiriDlg);
  const struct {
    const char* what;
    const char* weight;
    const char* shape;
    QComboBox* TDyagiriDlg::*combo;
  } fields[] = {
      {"勾配 with ﾊﾟﾗﾍﾟｯﾄ", "Romosa0", "Rpara", &TDyagiriDlg::Ckoubai},
      {"重さ with 軽い", "Romosa1", "Rkata", &TDyagiriDlg::Comosa},
      {"重さ with 重い", "Romosa2", "Rryou", &TDyagiriDlg::Comosa},
  };
  for (const auto& f : fields) {
    In<QRadioButton>(DyagiriDlg, f.weight)->click();
    In<QRadioButton>(DyagiriDlg, f.shape)->click();
    QComboBox* combo = DyagiriDlg->*f.combo;
    for (const char* text : kUntakenTexts) {
      SCOPED_TRACE(Quoted(f.what, text));
      const QString typed = QString::fromUtf8(text);
      combo->setEditText(typed);
      // Refused: the height, which every gable wall takes, shows no number.
      DyagiriDlg->Ctakasa->setEditText(QStringLiteral("abc"));
      boxes.Expect("矢切壁の設定", IDOK, [] { const ModalDialogScope modal; });
      EXPECT_EQ(InputGableWall(gx, gy, gx + 2, gy), 0);
      EXPECT_EQ(boxes.Pending(), 0u);
      EXPECT_EQ(combo->currentText(), typed);
      DyagiriDlg->Ctakasa->setEditText(QStringLiteral("1.5"));
      ASSERT_EQ(InputGableWall(gx, gy, gx + 2, gy), 1);
      GableWallCount[0][0] = 0;
      Repaint();
      EXPECT_EQ(combo->currentText(), typed);
    }
    combo->setEditText(QStringLiteral("0.5"));
  }
}

// The change dialogs: a field the element does not take keeps its text
// through the refusal of one it takes, and through the question that OK
// may ask.
TEST_F(FieldsNotTakenTest, AChangeDialogFieldTheElementDoesNotTakeKeepsItsTextThroughARefusalAndAQuestion) {
  EnterMode(QuilmoraForm->Rkabe, DkabeDlg);
  for (int x : {gx, gx + 2}) Columns[0][0][ColumnCount[0][0]++] = ColumnRecord{0, x, gy, 1, 0, 0, 0, 0, 0, 2};
  WallRecord& wall = Walls[0][0][WallCount[0][0]++];
  wall = WallRecord{};
  wall.X1 = gx, wall.Y1 = gy, wall.X2 = gx + 2, wall.Y2 = gy, wall.Deterioration = 2;
  Repaint();
  for (const char* text : kUntakenTexts) {
    SCOPED_TRACE(Quoted("塗られている高さ with 土壁 無し", text));
    const QString typed = QString::fromUtf8(text);
    boxes.Expect("壁の変更", IDOK).Expect(WallQuestionCaption, IDYES);
    dialogs.Expect("DkabeChangeDlg", [&](QDialog& d) {
      auto& dlg = static_cast<TDkabeChangeDlg&>(d);
      dlg.Ctsuchi->setCurrentIndex(0);
      dlg.Etsuchitakasa->setText(typed);
      dlg.Etakasa->setText(QStringLiteral("abc"));
      dlg.OKBtn->click();
      EXPECT_TRUE(dlg.isVisible());
      EXPECT_EQ(dlg.Etsuchitakasa->text(), typed);
      // A brace in a wall with a window is asked about.
      dlg.Etakasa->setText(QStringLiteral("2.5"));
      dlg.Rmado->click();
      dlg.Csuji->setCurrentIndex(5);
      dlg.OKBtn->click();
      EXPECT_FALSE(dlg.isVisible());
      EXPECT_EQ(dlg.Etsuchitakasa->text(), typed);
    });
    TwoClicks(2, 0);
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(boxes.Pending(), 0u);
  }
  EnterMode(QuilmoraForm->Ryaneyuka, DyukaDlg);
  RoofFloorRectRecord& r = RoofFloorRects[0][0][0];
  r = RoofFloorRectRecord{};
  r.X1 = gx, r.Y1 = gy, r.X2 = gx + 4, r.Y2 = gy + 3, r.AreaCode = 0;
  RoofFloorRectCount[0][0] = 1;
  Repaint();
  for (const char* text : kUntakenTexts) {
    SCOPED_TRACE(Quoted("勾配 with 0) 床", text));
    const QString typed = QString::fromUtf8(text);
    boxes.Expect("屋根床等の変更", IDOK);
    dialogs.Expect("DyukachangeDlg", [&](QDialog& d) {
      auto& dlg = static_cast<TDyukachangeDlg&>(d);
      dlg.Ckoubai->setEditText(typed);
      dlg.Ekaju->setText(QStringLiteral("abc"));
      dlg.OKBtn->click();
      EXPECT_TRUE(dlg.isVisible());
      EXPECT_EQ(dlg.Ckoubai->currentText(), typed);
      dlg.Ekaju->setText(QStringLiteral("600"));
      dlg.OKBtn->click();
      EXPECT_FALSE(dlg.isVisible());
      EXPECT_EQ(dlg.Ckoubai->currentText(), typed);
    });
    TwoClicks(4, 3);
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(boxes.Pending(), 0u);
  }
}

// Picks a room kind in a load picker and presses its OK.
ScriptedModalDialogs::Action Pick(int row) {
  return [row](QDialog& d) {
    auto& picker = static_cast<TLoadPickerDlg&>(d);
    picker.Lkind->setCurrentRow(row);
    picker.LkindClick();
    picker.OKBtn->click();
  };
}

// With 6) 最大矩形 neither load takes a value: a double click on either
// opens no picker (the live load is greyed, in the change dialog too). With
// a kind that takes loads the picker sets them.
TEST_F(FieldsNotTakenTest, ALoadPickerOpensOnlyOnALoadTheAreaTakes) {
  EnterMode(QuilmoraForm->Ryaneyuka, DyukaDlg);
  DyukaDlg->Cshiyou->setCurrentIndex(6);
  emit DyukaDlg->Cshiyou->activated(6);
  ASSERT_FALSE(DyukaDlg->Ekaju->isEnabled());
  const size_t shownBefore = dialogs.Shown().size();
  QTest::mouseDClick(DyukaDlg->Ekaju, Qt::LeftButton);
  QTest::mouseDClick(DyukaDlg->Etsuika, Qt::LeftButton);
  DyukaDlg->EkajuDblClick();
  DyukaDlg->EtsuikaDblClick();
  EXPECT_EQ(dialogs.Shown().size(), shownBefore);
  EXPECT_EQ(DyukaDlg->Ekaju->text().trimmed(), QStringLiteral("0"));
  EXPECT_EQ(RoofFloorPalette.LiveLoad, 0);
  EXPECT_EQ(RoofFloorPalette.AddedLoad, 0);

  DyukaDlg->Cshiyou->setCurrentIndex(0);
  emit DyukaDlg->Cshiyou->activated(0);
  dialogs.Expect("DsekisaiDlg", Pick(0));  // 住宅の居室等 600
  QTest::mouseDClick(DyukaDlg->Ekaju, Qt::LeftButton);
  dialogs.Expect("DtsuikaDlg", Pick(1));  // 事務室 800
  QTest::mouseDClick(DyukaDlg->Etsuika, Qt::LeftButton);
  EXPECT_EQ(dialogs.Pending(), 0u);
  EXPECT_EQ(RoofFloorPalette.LiveLoad, 600);
  EXPECT_EQ(RoofFloorPalette.AddedLoad, 800);

  // The change dialog follows the kind chosen in it.
  RoofFloorRectRecord& r = RoofFloorRects[0][0][0];
  RoofFloorRectCount[0][0] = 1;
  r = RoofFloorRectRecord{};
  r.X1 = gx, r.Y1 = gy, r.X2 = gx + 4, r.Y2 = gy + 3, r.AreaCode = 0;
  Repaint();
  const size_t shown = dialogs.Shown().size();
  dialogs.Expect("DyukachangeDlg", [&](QDialog& d) {
    auto& dlg = static_cast<TDyukachangeDlg&>(d);
    dlg.Cshiyou->setCurrentIndex(6);
    EXPECT_FALSE(dlg.Ekaju->isEnabled());
    QTest::mouseDClick(dlg.Ekaju, Qt::LeftButton);
    QTest::mouseDClick(dlg.Etsuika, Qt::LeftButton);
    dlg.EkajuDblClick();
    dlg.EtsuikaDblClick();
    EXPECT_EQ(dialogs.Shown().size(), shown + 1);  // itself only
    dlg.Cshiyou->setCurrentIndex(0);
    EXPECT_TRUE(dlg.Ekaju->isEnabled());
    dialogs.Expect("DsekisaiDlg", Pick(0));
    QTest::mouseDClick(dlg.Ekaju, Qt::LeftButton);
    EXPECT_EQ(dlg.Ekaju->text(), QStringLiteral("600"));
    dlg.OKBtn->click();
  });
  TwoClicks(4, 3);
  EXPECT_EQ(dialogs.Pending(), 0u);
  EXPECT_EQ(r.LiveLoad, 600);
}

}  // namespace
