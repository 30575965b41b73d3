// The wall-quantity dialog (設定・詳細確認) shows every variant as that
// variant shows when it is made current: after 一括編集 copies, clears and
// swaps storeys between the variants, and after a setting that changes every
// variant (the revision), each tab equals the same tab shown with its variant
// current. The house: two storeys of plywood walls (P1) under a light roof.
// The second storey of 改修案２ gets plywood on both faces, the left one
// partly deteriorated, which only the 2025 revision counts; swapped into the
// current state, it makes the revision change what the current state shows.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <string>
#include <vector>

#include "GuiFixture.h"
#include "editing/CopyDialogCommands.h"
#include "mainwindow/CopyDialog.h"
#include "mainwindow/PlanScrollBox.h"
#include "mainwindow/WallQuantityDialog.h"
#include "model/ElementLists.h"
#include "model/ProjectSettings.h"
#include "model/SettingChoices.h"
#include "model/ViewState.h"
#include "outline/OutlineDialog.h"
#include "presentation/WallQuantitySheet.h"
#include "tests/support/ScriptedDialogs.h"

namespace {

constexpr int32_t PanelP1 = 3;  // 構造用合板
// Sound, with the left panel partly deteriorated (bits 4-5: 1).
constexpr int32_t LeftPanelPartlyDeteriorated = 2 | (1 << 4);

// Every label of one tab: family by family, storey by storey.
using TabTexts = std::vector<std::string>;
using DialogTexts = std::array<TabTexts, VariantCount>;

class WallQuantityVariantsTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    StartProgram();
    BuildHouse();
    Repaint();
  }

  void Repaint() {
    TPlanScrollBox* gamen = QuilmoraForm->Gamen;
    const int paints = gamen->FullPaintCount();
    gamen->Invalidate();
    ASSERT_TRUE(ProcessUntil([&] { return gamen->FullPaintCount() > paints; }));
  }

  // The current state: storey 1 a square of four modules (axes 100..104) of
  // eight walls, storey 2 a square of two modules (100..102) of four.
  static void BuildHouse() {
    constexpr int v = CurrentState;
    ProjectSettings.TopStorey[v] = 1;
    ProjectSettings.StoreyHeight[v][0] = 2.8;
    ProjectSettings.StoreyHeight[v][1] = 2.7;
    AddSquare(v, 0, 100, 2, 2);
    AddSquare(v, 1, 100, 1, 2);
    AddArea(v, 0, 100, 100, 102, 102, 0);  // floor under storey 2
    AddArea(v, 0, 102, 100, 104, 104, 3);  // lean-to roofs
    AddArea(v, 0, 100, 102, 102, 104, 3);
    AddArea(v, 1, 100, 100, 102, 102, 3);  // roof
  }

  // A square from (at, at) of `sides` x `sides` walls of `modules` modules,
  // with a column at every wall end.
  static void AddSquare(int v, int s, int at, int sides, int modules) {
    const int far = at + sides * modules;
    std::vector<std::array<int, 2>> corners;
    for (int i = 0; i < sides; ++i) corners.push_back({at + i * modules, at});
    for (int i = 0; i < sides; ++i) corners.push_back({far, at + i * modules});
    for (int i = 0; i < sides; ++i) corners.push_back({far - i * modules, far});
    for (int i = 0; i < sides; ++i) corners.push_back({at, far - i * modules});
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const std::array<int, 2>& a = corners[i];
      const std::array<int, 2>& b = corners[(i + 1) % corners.size()];
      ColumnRecord& c = Columns[v][s][ColumnCount[v][s]++];
      c = ColumnRecord{};
      c.X = a[0], c.Y = a[1], c.Type = 1, c.Deterioration = 2;
      WallRecord& w = Walls[v][s][WallCount[v][s]++];
      w = WallRecord{};
      w.X1 = a[0], w.Y1 = a[1], w.X2 = b[0], w.Y2 = b[1];
      w.PanelLeft = PanelP1, w.Deterioration = 2;
    }
  }

  static void AddArea(int v, int s, int x1, int y1, int x2, int y2, int32_t code) {
    RoofFloorRectRecord& r = RoofFloorRects[v][s][RoofFloorRectCount[v][s]++];
    r = RoofFloorRectRecord{};
    r.X1 = x1, r.Y1 = y1, r.X2 = x2, r.Y2 = y2, r.AreaCode = code;
  }

  // 一括編集 played by action, then the repaint that follows it.
  void RunCopyDialog(const ScriptedModalDialogs::Action& action) {
    dialogs.Expect("DcopyDlg", action);
    QuilmoraForm->Bgennkyou->click();
    ASSERT_EQ(dialogs.Pending(), 0u);
    Repaint();
  }

  void ShowVariant(int v) {
    QRadioButton* radios[] = {QuilmoraForm->Rgenkyou, QuilmoraForm->Rkaishu1, QuilmoraForm->Rkaishu2};
    radios[v]->click();
    ASSERT_EQ(CurrentVariant, v);
    Repaint();
  }

  // What the wall-quantity dialog shows on each tab, closed with キャンセル.
  DialogTexts OpenWallQuantityDialog() {
    DialogTexts texts;
    dialogs.Expect("kaberyouDlg", [&](QDialog& d) {
      for (int v = 0; v < VariantCount; ++v)
        for (const WallQuantityLabelFamily& family : WallQuantityLabelFamilies)
          for (int s = 0; s < StoreyCount; ++s) {
            const QString name = QString::fromStdString(WallQuantityComponentName(family.Name, v, s));
            const QLabel* label = d.findChild<QLabel*>(name);
            texts[v].push_back(name.toStdString() + " " + (label ? label->text().toStdString() : "<none>"));
          }
      static_cast<TkaberyouDlg&>(d).CancelBtn->click();
    });
    QuilmoraForm->Bkaberyou->click();
    EXPECT_EQ(dialogs.Pending(), 0u);
    Repaint();
    return texts;
  }

  // Each tab of `shown` equals that tab when its variant is current; the
  // current variant is left as it was.
  void ExpectEveryTabAsItsVariantMadeCurrent(const DialogTexts& shown) {
    const int current = CurrentVariant;
    for (int v = 0; v < VariantCount; ++v) {
      SCOPED_TRACE("tab " + std::to_string(v));
      ShowVariant(v);
      EXPECT_EQ(shown[v], OpenWallQuantityDialog()[v]);
    }
    ShowVariant(current);
  }

  static std::string Label(const DialogTexts& texts, int v, const char* family, int s) {
    const std::string name = WallQuantityComponentName(family, v, s) + " ";
    for (const std::string& text : texts[v])
      if (text.starts_with(name)) return text.substr(name.size());
    return "<none>";
  }
};

TEST_F(WallQuantityVariantsTest, EveryTabShowsItsVariantAfterCopiesSwapsAndTheRevision) {
  // 改修案１: the current state copied in, then the bearing elements of its
  // first storey cleared.
  ShowVariant(RetrofitPlan1);
  RunCopyDialog([](QDialog& d) {
    auto& dlg = static_cast<TDcopyDlg&>(d);
    ASSERT_TRUE(dlg.Rs0->isChecked());
    dlg.OKBtn->click();
  });
  boxes.Expect(ClearQuestionCaption, IDYES);
  RunCopyDialog(ClickButton("Byousodelete"));

  // 改修案２: the upper storeys of 改修案１; its second storey's walls then get
  // plywood on their right faces too, and the left ones are found partly
  // deteriorated.
  ShowVariant(RetrofitPlan2);
  RunCopyDialog([](QDialog& d) {
    auto& dlg = static_cast<TDcopyDlg&>(d);
    dlg.Rs1->setChecked(true);
    dlg.Ck1->setChecked(false);
    dlg.OKBtn->click();
  });
  for (int32_t k = 0; k < WallCount[RetrofitPlan2][1]; ++k) {
    Walls[RetrofitPlan2][1][k].PanelRight = PanelP1;
    Walls[RetrofitPlan2][1][k].Deterioration = LeftPanelPartlyDeteriorated;
  }
  Repaint();

  // Back on the current state, its second storey swapped with 改修案２'s.
  ShowVariant(CurrentState);
  RunCopyDialog([](QDialog& d) {
    auto& dlg = static_cast<TDcopyDlg&>(d);
    dlg.Rs2->setChecked(true);
    dlg.Rmp->setChecked(true);
    dlg.Ck1->setChecked(false);
    dlg.Ck2->setChecked(true);
    dlg.Ck3->setChecked(false);
    dlg.OKBtn->click();
  });
  ASSERT_EQ(Walls[RetrofitPlan2][1][0].Deterioration, 2) << "the swap took place";

  const DialogTexts before = OpenWallQuantityDialog();
  // 改修案１'s first storey has no bearing walls left. The second storeys are
  // squares of two modules, two walls of 1.82 m each way: 2 x 1.82 x 2.5 =
  // 9.1 m of one face of P1, twice that of two (the deteriorated face counts
  // in full under the 2012 revision).
  EXPECT_EQ(Label(before, RetrofitPlan1, "Lsonzaix", 0), " 0.000");
  EXPECT_EQ(Label(before, RetrofitPlan1, "Lsonzaix", 1), " 9.100");
  EXPECT_EQ(Label(before, RetrofitPlan2, "Lsonzaix", 1), " 9.100");
  EXPECT_EQ(Label(before, CurrentState, "Lsonzaix", 1), "18.200");
  ExpectEveryTabAsItsVariantMadeCurrent(before);

  // The 2025 revision, set in the outline dialog while 改修案１ is shown: the
  // deteriorated faces, now on the current state's second storey, count 0.8
  // of their factor.
  ShowVariant(RetrofitPlan1);
  dialogs.Expect("gaiyouDlg", [](QDialog& d) {
    auto& dlg = static_cast<TgaiyouDlg&>(d);
    dlg.Rmodeb2->click();
    dlg.OKBtn->click();
  });
  QuilmoraForm->Bgaiyou->click();
  ASSERT_EQ(ProjectSettings.Revision, Revision2025);
  Repaint();
  const DialogTexts after = OpenWallQuantityDialog();
  // 2 x 1.82 x (2.5 x 0.8 + 2.5) = 16.38 m.
  EXPECT_EQ(Label(after, CurrentState, "Lsonzaix", 1), "16.380");
  EXPECT_EQ(Label(after, RetrofitPlan2, "Lsonzaix", 1), " 9.100");
  ExpectEveryTabAsItsVariantMadeCurrent(after);
}

}  // namespace
