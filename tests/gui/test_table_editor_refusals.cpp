// Every refusal of the two table editors names its cell the same way: the
// table and the row's number as the grid shows it (No.), the row's name
// where it has one, and the column. A row of no name (most of the element
// tables' rows) is named by its number alone, and two rows of one name are
// told apart by their numbers.
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <iterator>
#include <string>

#include "GuiFixture.h"
#include "elements/ElementTableDialog.h"
#include "elements/JointHardwareDialog.h"
#include "model/ElementTables.h"
#include "platform/TextCodec.h"
#include "tests/support/ScriptedDialogs.h"

namespace {

using D = TDkabetsuikaDlg;

class TableEditorRefusalTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    StartProgram();
  }
};

// The refusal of a text that is no number, as the editors word it.
std::string NotANumber(const std::string& cell, const char* range) {
  return cell + " は数値で入力してください（" + range + "、数字と小数点のみ）。";
}

// Panel rows No.36 and No.38 are both 「柱壁」, No.37 has no name (blanks
// only); the floor rows No.17 and 火打ち No.12 are 「床A」, No.18 has no name.
void NameTheRows(D& dlg) {
  dlg.PanelEdits[35][D::ColName]->setText(QStringLiteral("柱壁"));
  dlg.PanelEdits[36][D::ColName]->setText(QStringLiteral("  "));
  dlg.PanelEdits[37][D::ColName]->setText(QStringLiteral("柱壁"));
  dlg.FloorSpecEdits[0][0]->setText(QStringLiteral("床A"));
  dlg.FloorSpecEdits[1][0]->setText(QString());
  dlg.HorizontalBraceEdits[2][0]->setText(QStringLiteral("床A"));
}

TEST_F(TableEditorRefusalTest, TheElementTableEditorNamesTheRowByItsNumberAndItsName) {
  BraceTable[11].Name[0] = u'\0';  // a user row of no name
  CopyToFixed(MudWallTable[2].Name, std::size(MudWallTable[2].Name), u"土壁A");
  const struct {
    const char* what;
    QLineEdit* (*cell)(D&);
    const char* typed;
    std::string message;
  } cases[] = {
      {"a named row", [](D& d) { return d.PanelEdits[35][D::ColDiagnosis]; }, "",
       NotANumber("面材 No.36「柱壁」の 診断", "0 ～ 1")},
      {"a row of the same name", [](D& d) { return d.PanelEdits[37][D::ColDiagnosis]; }, "",
       NotANumber("面材 No.38「柱壁」の 診断", "0 ～ 1")},
      {"a row of no name", [](D& d) { return d.PanelEdits[36][D::ColDiagnosis]; }, "",
       NotANumber("面材 No.37 の 診断", "0 ～ 1")},
      {"表示 of a row of no name", [](D& d) { return d.PanelEdits[36][D::ColDisplay]; }, "",
       NotANumber("面材 No.37 の 表示", "0 ～ 3")},
      {"耐力 of a named row", [](D& d) { return d.PanelEdits[37][D::ColStrength]; }, "abc",
       NotANumber("面材 No.38「柱壁」の 耐力", "-9999.999 ～ 99999.999")},
      {"壁倍率 of a row of no name", [](D& d) { return d.PanelEdits[36][D::ColWallFactor]; }, "2.55",
       "面材 No.37 の 壁倍率 は小数点以下 1 桁までで入力してください。"},
      {"記号 of a named row", [](D& d) { return d.PanelEdits[35][D::ColSymbol]; }, "AB C",
       "面材 No.36「柱壁」の 記号 は 3 文字目に空白を使えません。"},
      {"剛性 of a brace row of no name", [](D& d) { return d.BraceEdits[11][D::ColStiffness]; }, "x",
       NotANumber("筋かい No.12 の 剛性", "-9999.999 ～ 99999.999")},
      {"耐力 of a mud-wall row", [](D& d) { return d.MudWallEdits[2][D::ColStrength]; }, "-",
       NotANumber("土塗り壁 No.3「土壁A」の 耐力", "-9999.999 ～ 99999.999")},
      {"床倍率 of a named floor row", [](D& d) { return d.FloorSpecEdits[0][1]; }, "abc",
       NotANumber("床仕様 No.17「床A」の 床倍率", "-1000 ～ 1000")},
      {"床倍率 of a floor row of no name", [](D& d) { return d.FloorSpecEdits[1][1]; }, "abc",
       NotANumber("床仕様 No.18 の 床倍率", "-1000 ～ 1000")},
      {"床倍率 of a 火打ち row of the same name", [](D& d) { return d.HorizontalBraceEdits[2][1]; }, "abc",
       NotANumber("火打ち No.12「床A」の 床倍率", "-1000 ～ 1000")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.Expect("壁耐力要素の編集", IDOK).Expect("壁耐力要素の編集", IDOK);
    dialogs.Expect("DkabetsuikaDlg", [&](QDialog& d) {
      auto& dlg = static_cast<D&>(d);
      NameTheRows(dlg);
      c.cell(dlg)->setText(QString::fromUtf8(c.typed));
      for (QPushButton* button : {dlg.OKBtn, dlg.Bsave}) {
        button->click();
        EXPECT_TRUE(dlg.isVisible());
        ASSERT_FALSE(boxes.Calls().empty());
        EXPECT_EQ(boxes.Calls().back().text, c.message);
      }
      // The page of the cell is brought forward.
      EXPECT_TRUE(c.cell(dlg)->isVisible());
      dlg.CancelBtn->click();
    });
    QuilmoraForm->Bkabetsuika->click();
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(boxes.Pending(), 0u);
  }
}

// The name cell refused is no name of its row: the row goes by its number.
TEST_F(TableEditorRefusalTest, ARefusedNameCellNamesItsRowByItsNumber) {
  CopyToFixed(PanelTable[40].Name, PanelNameCapacity, std::u16string(33, u'板'));
  boxes.Expect(IDOK);
  dialogs.Expect("DkabetsuikaDlg", [&](QDialog& d) {
    auto& dlg = static_cast<D&>(d);
    dlg.OKBtn->click();
    ASSERT_FALSE(boxes.Calls().empty());
    EXPECT_EQ(boxes.Calls().back().text, "面材 No.41 の 名称 は 32 文字以内で入力してください。");
    dlg.CancelBtn->click();
  });
  QuilmoraForm->Bkabetsuika->click();
  EXPECT_EQ(dialogs.Pending(), 0u);
  EXPECT_EQ(boxes.Pending(), 0u);
}

// 金物追加: rows No.17 and No.19 are both 「金物A」, No.18 has no name.
TEST_F(TableEditorRefusalTest, TheJointHardwareEditorNamesTheRowByItsNumberAndItsName) {
  CopyToFixed(JointHardwareTable[20].Name, JointHardwareNameCapacity, std::u16string(20, u'金'));
  const struct {
    const char* what;
    QLineEdit* (TsetsuDlg::*column)[JointHardwareTableRows];
    int row;
    const char* typed;
    std::string message;
  } cases[] = {
      {"a named row", &TsetsuDlg::Et, 16, "abc",
       NotANumber("金物 No.17「金物A」の 引張耐力", "0 ～ 99999 kN")},
      {"a row of the same name", &TsetsuDlg::Et, 18, "-1",
       "金物 No.19「金物A」の 引張耐力 は 0 ～ 99999 kN の範囲で入力してください。"},
      {"a row of no name", &TsetsuDlg::Et, 17, "", NotANumber("金物 No.18 の 引張耐力", "0 ～ 99999 kN")},
      {"a name too long", &TsetsuDlg::Em, 20, nullptr,
       "金物 No.21 の 名称 は 16 文字以内で入力してください。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.Expect("柱頭・柱脚接合部金物の編集", IDOK);
    dialogs.Expect("setsuDlg", [&](QDialog& d) {
      auto& dlg = static_cast<TsetsuDlg&>(d);
      dlg.Em[16]->setText(QStringLiteral("金物A"));
      dlg.Em[17]->setText(QString());
      dlg.Em[18]->setText(QStringLiteral(" 金物A "));
      if (c.typed) (dlg.*c.column)[c.row]->setText(QString::fromUtf8(c.typed));
      if (c.row != 20) dlg.Em[20]->setText(QStringLiteral("金"));
      dlg.OKBtn->click();
      EXPECT_TRUE(dlg.isVisible());
      ASSERT_FALSE(boxes.Calls().empty());
      EXPECT_EQ(boxes.Calls().back().text, c.message);
      dlg.CancelBtn->click();
    });
    RunModal(*setsuDlg);
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(boxes.Pending(), 0u);
  }
}

}  // namespace
