// The question about an element meant for the current state, asked after
// 壁の変更 in a retrofit plan. Guards: いいえ leaves nothing behind, neither
// in the model nor in the undo ring: every slot and the ring's top and marks
// are as before the dialog, 戻る and 進む are as they were (進む never enters
// the refused change), whether the ring had something to redo or not; はい
// writes the change, and one 戻る takes it back.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "GuiFixture.h"
#include "ModelCopy.h"
#include "WallClickFixture.h"
#include "editing/SlotCopy.h"
#include "editing/WallInput.h"
#include "elements/WallChangeDialog.h"
#include "elements/WallPalette.h"
#include "mainwindow/PlanScrollBox.h"
#include "model/ElementLists.h"
#include "model/Grid.h"
#include "model/ViewState.h"
#include "tests/support/TestOnlyFunctions.h"

namespace {

constexpr int32_t Window = 1;
constexpr int32_t Brace45x90 = 5;  // with くぎ打 the BraceTable row meant for the current state

class DiagnosisOnlyQuestionTest : public WallClickTest {
 protected:
  void SetUp() override {
    WallClickTest::SetUp();
    QuilmoraForm->Rkaishu1->click();
    ASSERT_EQ(CurrentVariant, 1);
    // The same window wall in the current state and in the retrofit plan.
    for (int v : {0, 1}) {
      WallRecord& w = Walls[v][0][WallCount[v][0]++];
      w = WallRecord{};
      w.X1 = gx, w.Y1 = gy, w.X2 = gx + 2, w.Y2 = gy, w.OpeningKind = Window, w.Deterioration = 2;
    }
    Repaint();
  }

  // Picks the wall's two ends, which opens its change dialog.
  void PickTheWall() const {
    ClickAt(gx, gy);
    ClickAt(gx + 2, gy);
    EXPECT_EQ(dialogs.Pending(), 0u);
  }
  // An earlier change of the wall, through the dialog: its height.
  void ChangeTheHeight() {
    dialogs.Expect("DkabeChangeDlg", [](QDialog& d) {
      auto& dlg = static_cast<TDkabeChangeDlg&>(d);
      dlg.Etakasa->setText(QStringLiteral("2.5"));
      dlg.OKBtn->click();
    });
    PickTheWall();
    ASSERT_EQ(Walls[1][0][0].Height, 2.5);
    Repaint();
  }
  // 無開口 with the 45x90 brace nailed (くぎ打), which the current state's
  // wall lacks: the question comes, answered as given.
  void GiveItTheBrace(int answer) {
    dialogs.Expect("DkabeChangeDlg", [](QDialog& d) {
      auto& dlg = static_cast<TDkabeChangeDlg&>(d);
      dlg.Rmukaikou->click();
      dlg.Csuji->setCurrentIndex(Brace45x90);
      dlg.Rkugi->click();
      dlg.OKBtn->click();
    });
    boxes.Expect(WallDiagnosisOnlyCaption, answer, [] { const ModalDialogScope modal; });
    PickTheWall();
    EXPECT_EQ(boxes.Pending(), 0u);
    ASSERT_FALSE(boxes.Calls().empty());
    EXPECT_EQ(boxes.Calls().back().text, WallDiagnosisOnlyQuestion);
    Repaint();
  }
};

TEST_F(DiagnosisOnlyQuestionTest, NoLeavesTheModelTheUndoRingAndItsButtonsAsBefore) {
  const struct {
    const char* what;
    bool stepBackFirst;  // 進む has something to redo when the dialog opens
  } cases[] = {{"after an edit", false}, {"after 戻る", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ChangeTheHeight();
    if (c.stepBackFirst) {
      QuilmoraForm->Bmodoru->click();
      ASSERT_EQ(Walls[1][0][0].Height, 0);
    }
    const bool back = QuilmoraForm->Bmodoru->isEnabled(), forward = QuilmoraForm->Bsusumu->isEnabled();
    EXPECT_EQ(forward, c.stepBackFirst);
    const WallRecord wall = Walls[1][0][0];
    const ModelCopy before;

    GiveItTheBrace(IDNO);
    EXPECT_EQ(before.Changed(), "");
    EXPECT_TRUE(Walls[1][0][0] == wall);
    EXPECT_EQ(QuilmoraForm->Bmodoru->isEnabled(), back);
    EXPECT_EQ(QuilmoraForm->Bsusumu->isEnabled(), forward);

    // 進む, where there is something to redo, brings back the earlier edit
    // and never the refused brace.
    QuilmoraForm->Bsusumu->click();
    EXPECT_EQ(Walls[1][0][0].BraceKind, 0);
    EXPECT_EQ(Walls[1][0][0].OpeningKind, Window);
    EXPECT_EQ(Walls[1][0][0].Height, 2.5);
    EXPECT_FALSE(QuilmoraForm->Bsusumu->isEnabled());
    Walls[1][0][0].Height = 0;
    EmptyUndoRing();
  }
}

TEST_F(DiagnosisOnlyQuestionTest, YesWritesTheChangeAndOneStepBackTakesItBack) {
  ChangeTheHeight();
  const WallRecord wall = Walls[1][0][0];
  const int32_t undoTop = UndoTop;
  GiveItTheBrace(IDYES);
  const WallRecord& w = Walls[1][0][0];
  EXPECT_EQ(w.OpeningKind, 0);
  EXPECT_EQ(w.BraceKind, Brace45x90);
  EXPECT_EQ(w.BraceEndJoint, 0);
  EXPECT_EQ(UndoTop, (undoTop + 1) % UndoRingSize);
  EXPECT_TRUE(QuilmoraForm->Bmodoru->isEnabled());
  EXPECT_FALSE(QuilmoraForm->Bsusumu->isEnabled());
  QuilmoraForm->Bmodoru->click();
  EXPECT_TRUE(Walls[1][0][0] == wall);
  EXPECT_TRUE(QuilmoraForm->Bsusumu->isEnabled());
  QuilmoraForm->Bsusumu->click();
  EXPECT_EQ(Walls[1][0][0].BraceKind, Brace45x90);
}

}  // namespace
