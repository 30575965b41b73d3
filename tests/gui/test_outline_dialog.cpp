// The outline dialog (概要) as the user meets it: start-up, File > New and the
// 概要 button; only OK stores (that Cancel stores nothing, that OK gives
// back every setting left alone and stores every control clicked:
// test_outline_dialog_ok.cpp); the method
// choices follow the
// revision and method; storey rows follow the storey count at once; the
// dialog fits its designed size, shrinks with a low main window and shows
// every caption whole.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTabWidget>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "evaluation/DeteriorationFactor.h"
#include "files/ProjectFile.h"
#include "mainwindow/PlanScrollBox.h"
#include "model/FileState.h"
#include "model/ProjectSettings.h"
#include "model/SettingTable.h"
#include "model/ViewState.h"
#include "outline/OutlineDialog.h"
#include "platform/TextCodec.h"
#include "presentation/MainWindowPort.h"
#include "presentation/OutlineSheet.h"
#include "tests/core/SettingDifferences.h"
#include "tests/gui/OutlineDialogFixture.h"
#include "tests/support/ScriptedDialogs.h"

namespace {

// Recreates the main window with only the program's name, so start-up runs with no project
// argument. The three counters are reset first so the wait and the final checks below see only
// this start-up.
TEST_F(OutlineDialogTest, StartupShowsTheRealDialogAfterTheAboutBoxWithCancelDisabled) {
  DestroyForms();
  ASSERT_TRUE(CreateForms({QStringLiteral("Quilmora2025")}));
  StartupDialogsPending = 1;
  StartupDialogsShown = 0;
  OutlineConfirmationPending = 0;
  // Both start at values the checks below reject, so a handler that never runs fails the test
  // instead of passing silently.
  bool cancelEnabled = true;
  int innerTabs = 0;
  // The handlers run in the order the dialogs appear: the About box closes with Button1, then the
  // outline dialog is read and left with OK, since Cancel is the button under test.
  dialogs.Expect("AboutBox", ClickButton("Button1")).Expect("gaiyouDlg", [&](QDialog& dialog) {
    auto& d = static_cast<TgaiyouDlg&>(dialog);
    cancelEnabled = d.CancelBtn->isEnabled();
    innerTabs = d.PageControl2->count();
    ClickButton("OKBtn")(dialog);
  });
  // Showing the window starts the start-up dialogs from the event loop, so they have not run when
  // show returns; the wait below spins events until the pending count falls to zero.
  QuilmoraForm->show();
  ASSERT_TRUE(ProcessUntil([] { return StartupDialogsPending == 0; }));
  EXPECT_EQ(dialogs.Shown(), (std::deque<std::string>{"AboutBox", "gaiyouDlg", "AboutBox", "gaiyouDlg"}));
  EXPECT_FALSE(cancelEnabled);
  // The outline dialog shown at start-up carries all six inner pages, the same count
  // FramePagesAndNames checks on the fixture's dialog.
  EXPECT_EQ(innerTabs, 6);
  EXPECT_EQ(OutlineConfirmationPending, 0);
}

// Checks the dialog's frame: the title, the six tab captions paired index by index with their
// sheet names, the hidden second and third tabs of PageControl1, and a sample of named controls
// found by lookup.
TEST_F(OutlineDialogTest, FramePagesAndNames) {
  TgaiyouDlg& d = *gaiyouDlg;
  EXPECT_EQ(d.windowTitle(), QStringLiteral("概要"));
  const char* const tabs[] = {
      "基本事項（診断法）", "建物概要・階数・重さ・面積", "基礎・床仕様・軟弱な地盤", "劣化",
      "計算条件",           "壁量計算・画面表示"};
  const char* const sheets[] = {"TabSheet2",  "TabSheet21", "TabSheet9",
                                "TabSheet20", "TabSheet6",  "TabSheet8"};
  // Asserted so that a different page count stops the test before the loop reads tabs that do not
  // exist.
  ASSERT_EQ(d.PageControl2->count(), 6);
  for (int t = 0; t < 6; ++t) {
    EXPECT_EQ(d.PageControl2->tabText(t), QString::fromUtf8(tabs[t]));
    EXPECT_EQ(d.PageControl2->widget(t)->objectName(), QString::fromLatin1(sheets[t]));
  }
  EXPECT_EQ(d.PageControl1->tabText(0), QStringLiteral("計算"));
  EXPECT_FALSE(d.PageControl1->isTabVisible(1));
  EXPECT_FALSE(d.PageControl1->isTabVisible(2));
  // The pattern takes exactly three digits after the prefix, so names with more or fewer digits
  // are not counted toward the 45.
  EXPECT_EQ(d.findChildren<QRadioButton*>(QRegularExpression(QStringLiteral("^Rjuuryou\\d{3}$"))).size(), 45);
  // Find returns null for a missing name; streaming the name tells which lookup failed.
  for (const char* name :
       {"Ewfl", "Ewmh", "Etakasa23", "Eyuka32", "Enobe", "Ekoufumei3", "Ekouyearn2", "Epost", "Eshozaaddr",
        "Rkoyaura21", "Rchika1", "Csekiset", "CchiikiZ", "Rshinrekka3"})
    EXPECT_TRUE(Find(name)) << name;
  // Seventeen items run from no snow at index 0 to 2.5 m at index 16; EditsStoreWhatTheUserTyped
  // picks index 6, which is 1.5 m.
  EXPECT_EQ(d.Csekiset->count(), 17);
  EXPECT_EQ(d.Csekiset->itemText(0), QStringLiteral("無し（1.0ｍ未満）"));
  EXPECT_EQ(d.Csekiset->itemText(16), QStringLiteral("2.5ｍ"));
}

// After File New the outline dialog has Cancel disabled, and neither the close box nor Escape
// closes it; each refused attempt raises one message box, so exactly two are scripted and OK is
// the only way out.
TEST_F(OutlineDialogTest, AfterFileNewOnlyOkLeaves) {
  ModifiedFlag = 0;
  dialogs.Expect("gaiyouDlg", [](QDialog& dialog) {
    EXPECT_FALSE(static_cast<TgaiyouDlg&>(dialog).CancelBtn->isEnabled());
    CloseBox()(dialog);
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    ClickButton("OKBtn")(dialog);
  });
  // Both scripted boxes share one caption; the text recorded for the first is the instruction to
  // close with OK, checked below along with its recorded flags value.
  boxes.Expect("データ読込が完了しません。", IDOK).Expect("データ読込が完了しません。", IDOK);
  // FileNew1Execute runs the dialog and its boxes before it returns, so the recorded calls can be
  // read straight after.
  QuilmoraForm->FileNew1Execute();
  ASSERT_EQ(boxes.Calls().size(), 2u);
  EXPECT_EQ(boxes.Calls()[0].text, "データ読込時はＯＫボタンで閉じて下さい。");
  EXPECT_EQ(boxes.Calls()[0].flags, 32);
  EXPECT_EQ(OutlineConfirmationPending, 0);
}

// Under the 2012 revision with the general method, clicking the precise-method-1 radio and OK
// stores DiagnosisPrecise1 and marks the project modified.
TEST_F(OutlineDialogTest, OkStoresTheMethodAndClearsThePendingConfirmation) {
  ProjectSettings.Revision = Revision2012;
  ProjectSettings.DiagnosisMethod = DiagnosisGeneral;
  ModifiedFlag = 0;
  OutlineConfirmationPending = 0;
  // The paint count is taken before OK, so the wait below can only be met by a full paint that
  // came after OK.
  const int paints = QuilmoraForm->Gamen->FullPaintCount();
  OpenAndOk([](TgaiyouDlg& d) { d.Rmode_shindan1->click(); });
  EXPECT_EQ(ProjectSettings.DiagnosisMethod, DiagnosisPrecise1);
  EXPECT_EQ(ModifiedFlag, 1);
  // The repaint arrives through the event loop, not inside OK, so events are processed until the
  // count grows.
  EXPECT_TRUE(ProcessUntil([&] { return QuilmoraForm->Gamen->FullPaintCount() > paints; }));
}

// The verification radio is hidden while the feature is off and shown while it is on; isHidden is
// read inside the handler, while the dialog is open.
TEST_F(OutlineDialogTest, TheVerificationRadioFollowsItsFeature) {
  for (const int feature : {SettingOff, SettingOn}) {
    ProjectSettings.VerificationFeature = feature;
    bool shown = false;
    Open([&](TgaiyouDlg& d) {
      shown = !d.Rmode_shindan3->isHidden();
      // Cancel closes the dialog without storing, so the next round opens it over unchanged
      // settings.
      d.CancelBtn->click();
    });
    EXPECT_EQ(shown, feature == SettingOn);
  }
}

// The dialog opens 635 high; with the main window lowered to 600 it opens at 600, and it stays at
// 600 after the main window grows back to 800, so the shrink is kept for later openings.
TEST_F(OutlineDialogTest, ALowMainWindowMakesTheDialogAsLowForGood) {
  int height = 0;
  Open([&](TgaiyouDlg& d) {
    height = d.height();
    d.CancelBtn->click();
  });
  EXPECT_EQ(height, 635);
  QuilmoraForm->resize(1000, 600);
  Open([&](TgaiyouDlg& d) {
    height = d.height();
    d.CancelBtn->click();
  });
  EXPECT_EQ(height, 600);
  QuilmoraForm->resize(1000, 800);
  Open([&](TgaiyouDlg& d) {
    height = d.height();
    d.CancelBtn->click();
  });
  EXPECT_EQ(height, 600);
}

// Starting from 2012 under the general method, with the simple-table strength and quarter-division
// balance, switching to revision 2025 in the dialog moves the checks to Rhitsuyou2 and Rbalance0;
// OK then stores those two as RequiredByStrengthTable and BalanceByEccentricity.
TEST_F(OutlineDialogTest, Revision2025UnderTheGeneralMethodMovesTheChecks) {
  ProjectSettings.Revision = Revision2012;
  ProjectSettings.DiagnosisMethod = DiagnosisGeneral;
  ProjectSettings.RequiredStrengthMethod = RequiredBySimpleTable;
  ProjectSettings.BalanceMethod = BalanceByQuarterDivision;
  OpenAndOk([](TgaiyouDlg& d) {
    // Before the switch, the first two strength radios are disabled under 2012 with this method.
    EXPECT_FALSE(Radio("Rhitsuyou0")->isEnabled());
    EXPECT_FALSE(Radio("Rhitsuyou1")->isEnabled());
    d.Rmodeb2->click();
    EXPECT_TRUE(Radio("Rhitsuyou0")->isEnabled());
    EXPECT_FALSE(Radio("Rhitsuyou3")->isEnabled());
    EXPECT_FALSE(Radio("Rbalance1")->isEnabled());
    EXPECT_TRUE(Radio("Rhitsuyou2")->isChecked());
    EXPECT_TRUE(Radio("Rbalance0")->isChecked());
  });
  EXPECT_EQ(ProjectSettings.Revision, Revision2025);
  EXPECT_EQ(ProjectSettings.RequiredStrengthMethod, RequiredByStrengthTable);
  EXPECT_EQ(ProjectSettings.BalanceMethod, BalanceByEccentricity);
}

// Each row sets revision and method as raw numbers and lists one letter per rule radio, E for
// enabled and D for disabled, plus whether the verification group shows; revision 0 with method 2
// reads DDEEEEEE, so only H0 and H1 are disabled.
TEST_F(OutlineDialogTest, ShowingAppliesTheRevisionAndMethodRules) {
  ProjectSettings.VerificationFeature = SettingOn;
  const struct {
    int revision, method;
    const char* enabled;  // H0 H1 H2 H3 B0 B1 Y M
    bool verificationGroup;
  } cases[] = {
      {0, 2, "DDEEEEEE", false}, {0, 3, "DDDEDEED", true},  {1, 1, "EEDDEDDD", false},
      {1, 3, "EDEDEDED", true},  {0, 1, "EEEDEDDD", false}, {0, 0, "EEDDEDDD", false},
  };
  for (const auto& c : cases) {
    ProjectSettings.Revision = c.revision;
    ProjectSettings.DiagnosisMethod = c.method;
    // OtherElementsMethod gets the same value in every round, so the rows differ only in revision
    // and method.
    ProjectSettings.OtherElementsMethod = OtherElementsMethod1;
    std::string enabled;
    bool group = false, methodChecked = false;
    Open([&](TgaiyouDlg& d) {
      // Builds the letter string in RuleH0..RuleM order, which must match the eight letters in the
      // table.
      for (int r = RuleH0; r <= RuleM; ++r) enabled += d.RuleRadio[r]->isEnabled() ? 'E' : 'D';
      group = !d.Grekkado->isHidden();
      // The method radios are indexed by the method number, so method 0 looks up Rmode_shindan00
      // and method 3 looks up Rmode_shindan3.
      const char* const names[] = {"Rmode_shindan00", "Rmode_shindan1", "Rmode_shindan2", "Rmode_shindan3"};
      methodChecked = Radio(names[c.method])->isChecked();
      d.CancelBtn->click();
    });
    EXPECT_EQ(enabled, c.enabled) << c.revision << "/" << c.method;
    EXPECT_EQ(group, c.verificationGroup) << c.revision << "/" << c.method;
    EXPECT_TRUE(methodChecked) << c.revision << "/" << c.method;
  }
}

// With all three variants on three storeys, making variant 1 single-storey greys its upper rows at
// once while storey 1 and variant 2 stay live; variant 2 then going to two storeys enables Eyuka22
// and greys Etakasa23.
TEST_F(OutlineDialogTest, ASingleStoreyGreysItsSheetsUpperRowsAtOnceAndOkStillStoresThem) {
  for (int v = 0; v < 3; ++v) ProjectSettings.TopStorey[v] = TopStoreyThird;
  OpenAndOk([](TgaiyouDlg& d) {
    Radio("Rkaisu10")->click();
    for (const char* name : {"Eyuka21", "Eyuka31", "Etakasa12", "Etakasa13"})
      EXPECT_FALSE(Find(name)->isEnabled()) << name;
    for (const char* name : {"Eyuka11", "Etakasa11", "Eyuka2", "Eyuka32", "Etakasa23"})
      EXPECT_TRUE(Find(name)->isEnabled()) << name;
    Radio("Rkaisu21")->click();
    EXPECT_TRUE(Find("Eyuka22")->isEnabled());
    EXPECT_FALSE(Find("Etakasa23")->isEnabled());
    // The greyed edits are still written: OK stores Eyuka21 as LawFloorArea[1][1] and variant 1's
    // third-storey height as StoreyHeight[1][2], as the expectations below show.
    Find<QLineEdit>("Eyuka21")->setText(QStringLiteral("12.5"));
    d.SheetEdit[1][SheetStoreyHeight3]->setText(QStringLiteral("2.75"));
  });
  EXPECT_EQ(ProjectSettings.TopStorey[1], TopStoreyFirst);
  EXPECT_EQ(ProjectSettings.TopStorey[2], TopStoreySecond);
  EXPECT_EQ(ProjectSettings.LawFloorArea[1][1], 12.5);
  EXPECT_EQ(ProjectSettings.StoreyHeight[1][2], 2.75);
}

// Under 2025 with precise method 1 and the weight-table strength method, the load take-off group
// stays hidden, but OK still stores its edits and keeps the method. Choosing Rhitsuyou0 shows the
// group and Rhitsuyou1 hides it. OK with Rhitsuyou0 stores RequiredByLoadTakeOff, and after that
// the group shows as soon as the dialog opens.
TEST_F(OutlineDialogTest, TheLoadTakeOffGroupShowsWithTheBuildingLawAndIsStoredOnEveryOk) {
  ProjectSettings.Revision = Revision2025;
  ProjectSettings.DiagnosisMethod = DiagnosisPrecise1;
  ProjectSettings.RequiredStrengthMethod = RequiredByWeightTable;
  OpenAndOk([](TgaiyouDlg& d) {
    EXPECT_TRUE(d.GroupBox178->isHidden());
    d.LoadEdit[2][1]->setText(QStringLiteral("1000"));
    d.LoadEdit[5][2]->setText(QStringLiteral("123"));  // the invisible very heavy partition
  });
  EXPECT_EQ(ProjectSettings.LoadTakeOff[2][1], 1000.0);
  EXPECT_EQ(ProjectSettings.LoadTakeOff[5][2], 123.0);
  EXPECT_EQ(ProjectSettings.RequiredStrengthMethod, RequiredByWeightTable);
  OpenAndOk([](TgaiyouDlg& d) {
    Radio("Rhitsuyou0")->click();
    EXPECT_TRUE(!d.GroupBox178->isHidden());
    Radio("Rhitsuyou1")->click();
    EXPECT_TRUE(d.GroupBox178->isHidden());
    Radio("Rhitsuyou0")->click();
    d.LoadEdit[0][0]->setText(QStringLiteral("1"));
  });
  EXPECT_EQ(ProjectSettings.RequiredStrengthMethod, RequiredByLoadTakeOff);
  EXPECT_EQ(ProjectSettings.LoadTakeOff[0][0], 1.0);
  OpenAndOk([](TgaiyouDlg& d) { EXPECT_TRUE(!d.GroupBox178->isHidden()); });
}

// A number just outside its range, or not a number, is refused on OK with a
// message naming the edit and the range: the dialog stays open and nothing
// is stored. A number just inside is stored, saved and read back the same.
TEST_F(OutlineDialogTest, NumbersOutsideTheirRangeAreRefusedAndInsideOnesSurviveASave) {
  // One row per edit: a function to reach the edit in the open dialog, one to reach the setting it
  // fills, a refused text, an accepted text, the value that text must store and the refusal
  // message. Captureless lambdas convert to the plain function pointers. Accepted texts include
  // full-width digits (１００ stores 100) and padding spaces; 2,5 is refused as not a number.
  const struct {
    const char* what;
    QLineEdit* (*edit)(TgaiyouDlg&);
    double* (*stored)();
    const char* outside;
    const char* inside;
    double value;
    const char* message;
  } cases[] = {
      {"height typed in mm", [](TgaiyouDlg& d) { return d.SheetEdit[0][SheetStoreyHeight1]; },
       [] { return &ProjectSettings.StoreyHeight[0][0]; }, "2900", "１００", 100,
       "１階階高 は 0 ～ 100 m の範囲で入力してください。"},
      {"negative height", [](TgaiyouDlg& d) { return d.SheetEdit[1][SheetStoreyHeight2]; },
       [] { return &ProjectSettings.StoreyHeight[1][1]; }, "-1", "0", 0,
       "２階階高 は 0 ～ 100 m の範囲で入力してください。"},
      {"largest area", [](TgaiyouDlg& d) { return d.SheetEdit[2][SheetBuildingArea]; },
       [] { return &ProjectSettings.BuildingArea[2]; }, "1000000.5", "1000000", 1e6,
       "建 築 面 積 は 0 ～ 1000000 m² の範囲で入力してください。"},
      {"decimal comma", [](TgaiyouDlg& d) { return d.SheetEdit[0][SheetTotalFloorArea]; },
       [] { return &ProjectSettings.TotalFloorArea[0]; }, "2,5", "2.5", 2.5,
       "延べ床面積 は数値で入力してください（0 ～ 1000000 m²、数字と小数点のみ）。"},
      {"load not a number", [](TgaiyouDlg& d) { return d.LoadEdit[2][1]; },
       [] { return &ProjectSettings.LoadTakeOff[2][1]; }, "abc", "９９９９９", 99999,
       "屋根 重い は数値で入力してください（1 ～ 99999 N/㎡、数字と小数点のみ）。"},
      {"negative load", [](TgaiyouDlg& d) { return d.LoadEdit[0][0]; },
       [] { return &ProjectSettings.LoadTakeOff[0][0]; }, "-1", " 1 ", 1,
       "床 軽い は 1 ～ 99999 N/㎡ の範囲で入力してください。"},
      // The file writes a load below 1 as 0, which reads as the start value.
      {"load of 0", [](TgaiyouDlg& d) { return d.LoadEdit[1][2]; },
       [] { return &ProjectSettings.LoadTakeOff[1][2]; }, "0", "1", 1,
       "ﾊﾞﾙｺﾆｰ床 非重 は 1 ～ 99999 N/㎡ の範囲で入力してください。"},
      {"load written as 0", [](TgaiyouDlg& d) { return d.LoadEdit[3][0]; },
       [] { return &ProjectSettings.LoadTakeOff[3][0]; }, "0.4", "２", 2,
       "軒庇 軽い は 1 ～ 99999 N/㎡ の範囲で入力してください。"},
  };
  // Each round scripts one refusal box, types the outside text and presses OK: the dialog stays
  // open, the setting keeps its old value, the edit keeps the typed text and the last message
  // matches. The inside text then closes the dialog.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Taken before the dialog opens, so the checks can show that the refused OK left the setting
    // untouched.
    const double before = *c.stored();
    boxes.Expect("概要", IDOK);
    Open([&](TgaiyouDlg& d) {
      QLineEdit* edit = c.edit(d);
      edit->setText(QString::fromUtf8(c.outside));
      d.OKBtn->click();
      EXPECT_TRUE(d.isVisible());
      EXPECT_EQ(*c.stored(), before);
      EXPECT_EQ(edit->text(), QString::fromUtf8(c.outside));
      ASSERT_FALSE(boxes.Calls().empty());
      EXPECT_EQ(boxes.Calls().back().text, c.message);
      edit->setText(QString::fromUtf8(c.inside));
      d.OKBtn->click();
      EXPECT_FALSE(d.isVisible());
    });
    // Zero pending shows that the one scripted refusal box was used up.
    EXPECT_EQ(boxes.Pending(), 0u);
    EXPECT_EQ(*c.stored(), c.value);
    // Read back over the value before, which the field's range takes (the
    // reader checks every setting) and which differs from the one saved.
    const std::vector<unsigned char> saved = WriteProjectFile();
    // If the old and new values were equal, the read-back check could pass without the reader
    // setting anything, so the round stops instead.
    ASSERT_NE(before, c.value);
    *c.stored() = before;
    // The reader is handed the saved bytes after their first four and must put the new value back
    // over the restored old one.
    ASSERT_TRUE(ReadProjectFile(std::span(saved).subspan(4)));
    EXPECT_EQ(*c.stored(), c.value);
  }
}

// Sets one control of each kind and checks how OK stores it: combo indexes become numbers (index 6
// gives snow load 0.39, index 3 gives region factor 0.8), texts go into fixed UTF-16 fields, and
// radios and checkboxes become setting constants.
TEST_F(OutlineDialogTest, EditsStoreWhatTheUserTyped) {
  OpenAndOk([](TgaiyouDlg& d) {
    d.Csekiset->setCurrentIndex(6);  // 1.5ｍ
    d.CchiikiZ->setCurrentIndex(3);  // 0.8
    // The year choice's index and the typed year share BuildYear[0], with the index 5 first and
    // the 7 further along, as the expected field text shows.
    d.Ekouyearn[0]->setCurrentIndex(5);
    d.Ekouyear[0]->setText(QStringLiteral("7"));
    // A full-width digit in the month edit is stored as typed, unlike the area edit below, whose
    // full-width space and digits are read as 123.5.
    Find<QLineEdit>("Ekoumon0")->setText(QStringLiteral("４"));
    Find<QLineEdit>("Eshoname")->setText(QStringLiteral("山田"));
    // Ninety characters typed into an 80-unit field are stored as 79, as the expectation shows.
    Find<QLineEdit>("Esekname1")->setText(QString(90, QChar(u'設')));
    // The postal-code edit and the address edit are joined into OwnerAddress, the code first, with
    // nothing between them.
    d.Epost->setText(QStringLiteral("123-4567"));
    d.Eshoaddr->setText(QStringLiteral("東京都"));
    // Rjuuryou212 lands in PartWeightClass[2][1] and Rishiyou12 lands in WeightClass[1], both as
    // WeightVeryHeavy.
    Radio("Rjuuryou212")->click();
    Radio("Rishiyou12")->click();
    Radio("Rtatemonoyouto2")->click();
    d.Chijuutaku->setChecked(true);
    d.Cteifuka->setChecked(false);
    d.SheetEdit[0][SheetBuildingArea]->setText(QStringLiteral("　１２３．５"));
  });
  const ProjectSettingsData& s = ProjectSettings;
  EXPECT_NEAR(s.SnowLoad, 0.39, 1e-12);
  EXPECT_EQ(s.RegionFactorZ, 0.8);
  EXPECT_EQ(FixedView(s.BuildYear[0], 10), u"5       7");
  EXPECT_EQ(FixedView(s.BuildMonth[0], 10), u"４");
  EXPECT_EQ(FixedView(s.BuildingName, 80), u"山田");
  EXPECT_EQ(FixedView(s.DesignerName, 80), std::u16string(79, u'設'));
  EXPECT_EQ(FixedView(s.OwnerAddress, 80), u"123-4567東京都");
  EXPECT_EQ(s.PartWeightClass[2][1], WeightVeryHeavy);
  EXPECT_EQ(s.WeightClass[1], WeightVeryHeavy);
  EXPECT_EQ(s.BuildingUse, UseWithOffice);
  EXPECT_EQ(s.NotDwellingOnly, SettingOn);
  EXPECT_EQ(s.AppendTei, SettingOff);
  EXPECT_EQ(s.BuildingArea[0], 123.5);
}

// The A1 menu action opens the dialog on page 4, the calculation conditions, whatever page it was
// left on; once the dialog closes, the page it showed before, 1, is back.
TEST_F(OutlineDialogTest, TheMenuOpensTheConditionsPageAndPutsBackTheTabs) {
  gaiyouDlg->PageControl2->setCurrentIndex(1);
  int shown = -1;
  dialogs.Expect("gaiyouDlg", [&](QDialog& dialog) {
    shown = static_cast<TgaiyouDlg&>(dialog).PageControl2->currentIndex();
    static_cast<TgaiyouDlg&>(dialog).CancelBtn->click();
  });
  QuilmoraForm->findChild<QAction*>(QStringLiteral("A1"))->trigger();
  EXPECT_EQ(shown, 4);
  EXPECT_EQ(gaiyouDlg->PageControl2->currentIndex(), 1);
}

// Every caption on the six pages is whole: no control narrower than its text
// or outside its page, at the designed size. With QUILMORA_SCREENSHOT_DIR set
// the pages are also saved as outline-page0.png .. outline-page5.png.
TEST_F(OutlineDialogTest, EveryCaptionOfEveryPageIsWhole) {
  ProjectSettings.Revision = Revision2012;
  ProjectSettings.DiagnosisMethod = DiagnosisVerification;
  ProjectSettings.RequiredStrengthMethod = RequiredByLoadTakeOff;
  ProjectSettings.VerificationFeature = SettingOn;
  Open([](TgaiyouDlg& d) {
    for (int page = 0; page < 6; ++page) {
      d.PageControl2->setCurrentIndex(page);
      // The predicate never holds, so this only runs events for the given time to let the new page
      // lay itself out before anything is measured.
      ProcessUntil([] { return false; }, 100);
      QWidget* sheet = d.PageControl2->widget(page);
      // Every widget is measured in the scroll box viewport's coordinates, so a control placed
      // outside the visible area fails.
      const QRect area = d.ScrollBox1->viewport()->rect();
      for (QWidget* w : sheet->findChildren<QWidget*>()) {
        // Controls hidden under these settings are skipped; only what the user can see must fit.
        if (!w->isVisibleTo(&d)) continue;
        // Unnamed widgets are reported by their class name and, for labels, their text.
        const QString what =
            w->objectName().isEmpty()
                ? QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" ") +
                      (qobject_cast<QLabel*>(w) ? static_cast<QLabel*>(w)->text() : QString())
                : w->objectName();
        const QRect at(w->mapTo(d.ScrollBox1->viewport(), QPoint(0, 0)), w->size());
        EXPECT_TRUE(area.contains(at)) << what.toStdString() << " page " << page;
        // Buttons and labels must be at least as wide as their minimum size hint, or their caption
        // would be cut.
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w)) {
          EXPECT_GE(w->width(), w->minimumSizeHint().width()) << what.toStdString();
        }
        if (auto* box = qobject_cast<QGroupBox*>(w)) {
          // A group box title is measured in the box's font and needs eight pixels more than the
          // text's advance.
          EXPECT_GE(box->width(), QFontMetrics(box->font()).horizontalAdvance(box->title()) + 8)
              << what.toStdString();
        }
      }
      // Screenshots are written only when the environment variable is set, one file per page
      // index.
      if (const char* dir = std::getenv("QUILMORA_SCREENSHOT_DIR"))
        d.grab().save(QStringLiteral("%1/outline-page%2.png").arg(QString::fromLocal8Bit(dir)).arg(page));
    }
    d.CancelBtn->click();
  });
}

// The foundation class caption follows the clicks at once (revision
// included); OK derives the class the calculation reads, which for 無筋 with
// cracks under 2025 stays 基礎Ⅲ although the page shows 基礎Ⅱ.
TEST_F(OutlineDialogTest, FoundationAndFloorCaptionsFollowTheClicks) {
  // Starting from reinforced concrete without cracks under 2025, each caption is read after its
  // clicks: Ekisok1 with Ekisoh1 gives 基礎Ⅱ, the same clicks under 2012 give 基礎Ⅲ, and Ekisok2 with
  // Ekisoa1 gives 基礎Ⅱ again.
  ProjectSettings.Revision = Revision2025;
  ProjectSettings.FoundationType = FoundationReinforcedConcrete;
  ProjectSettings.FoundationCracks = 0;
  std::string shown[6];
  OpenAndOk([&](TgaiyouDlg& d) {
    shown[0] = d.Lkisoshu->text().toStdString();
    Radio("Ekisok1")->click();
    Radio("Ekisoh1")->click();
    shown[1] = d.Lkisoshu->text().toStdString();
    Radio("Rmodeb0")->click();
    shown[2] = d.Lkisoshu->text().toStdString();
    Radio("Ekisok2")->click();  // cracks disabled, still checked
    EXPECT_FALSE(Radio("Ekisoh1")->isEnabled());
    EXPECT_TRUE(Radio("Ekisoh1")->isChecked());
    EXPECT_TRUE(Radio("Ekisoa1")->isEnabled());
    Radio("Ekisoa1")->click();
    shown[3] = d.Lkisoshu->text().toStdString();
    // These three floor clicks read 床仕様Ⅲ; switching the first to Ryukashi0 reads 床仕様Ⅱ, and
    // Ryukashi0 is what OK stores as FloorAllPlywood.
    Radio("Ryukashi1")->click();
    Radio("Rhiuchi2")->click();
    Radio("Rfukinuke1")->click();
    shown[4] = d.Lyukashu->text().toStdString();
    Radio("Ryukashi0")->click();
    shown[5] = d.Lyukashu->text().toStdString();
    // Back to Ekisok1 under 2025, so OK stores plain concrete with the cracks radio still checked,
    // giving FoundationCracks 1 and class III.
    Radio("Ekisok1")->click();
    Radio("Rmodeb2")->click();
  });
  EXPECT_EQ(shown[0], "基礎Ⅰ");
  EXPECT_EQ(shown[1], "基礎Ⅱ");
  EXPECT_EQ(shown[2], "基礎Ⅲ");
  EXPECT_EQ(shown[3], "基礎Ⅱ");
  EXPECT_EQ(shown[4], "床仕様Ⅲ");
  EXPECT_EQ(shown[5], "床仕様Ⅱ");
  EXPECT_EQ(ProjectSettings.FoundationType, FoundationPlainConcrete);
  EXPECT_EQ(ProjectSettings.FoundationCracks, 1);
  EXPECT_EQ(ProjectSettings.FoundationTieBeams, 1);
  EXPECT_EQ(ProjectSettings.FoundationClass, FoundationClassIII);
  EXPECT_EQ(ProjectSettings.FloorMaterial, FloorAllPlywood);
  EXPECT_EQ(ProjectSettings.Atrium, 1);
}

// EccentricityOptions 1 checks Rhmode1, Rhmode10 and the hidden Rhmode20; clicking Rhmode11 makes
// OK store 5, so that radio adds 4 to the value. An OK with no clicks keeps 0x25 whole.
TEST_F(OutlineDialogTest, CalculationConditionsPackTheEccentricityOptions) {
  ProjectSettings.EccentricityOptions = 1;
  ProjectSettings.JointHardwareMethod = HardwareByAllowableStress;
  OpenAndOk([](TgaiyouDlg&) {
    EXPECT_TRUE(Radio("Rhmode1")->isChecked());
    EXPECT_TRUE(Radio("Rhmode10")->isChecked());
    EXPECT_TRUE(Radio("Rhmode20")->isChecked());
    EXPECT_FALSE(Radio("Rhmode20")->isVisibleTo(gaiyouDlg));
    EXPECT_TRUE(Radio("Rnmode2")->isChecked());
    // Rnmode2 is checked and disabled under allowable-stress hardware, and OK leaves the hardware
    // method as it was.
    EXPECT_FALSE(Radio("Rnmode2")->isEnabled());
    Radio("Rhmode11")->click();
    // Rrmode1 is stored as RetrofitDeteriorationRule 1.
    Radio("Rrmode1")->click();
  });
  EXPECT_EQ(ProjectSettings.EccentricityOptions, 5);
  EXPECT_EQ(ProjectSettings.JointHardwareMethod, HardwareByAllowableStress);
  EXPECT_EQ(ProjectSettings.RetrofitDeteriorationRule, 1);
  ProjectSettings.EccentricityOptions = 0x25;
  OpenAndOk();
  EXPECT_EQ(ProjectSettings.EccentricityOptions, 0x25);
}

// Answer 4 at 2 and answer 5 at 1 show as Eroshutsu1 with Eroshutsu11 and Ebaltes1 checked;
// choosing Eroshutsu0 or Ebaruko0 disables the dependent radio, and OK stores 0 for both answers.
TEST_F(OutlineDialogTest, DeteriorationClickRules) {
  ProjectSettings.DeteriorationAnswer[4] = 2;
  ProjectSettings.DeteriorationAnswer[5] = 1;
  for (int e = 6; e <= 8; ++e) ProjectSettings.DeteriorationAnswer[e] = 1;
  OpenAndOk([](TgaiyouDlg&) {
    EXPECT_TRUE(Radio("Eroshutsu1")->isChecked());
    EXPECT_TRUE(Radio("Eroshutsu11")->isChecked());
    Radio("Eroshutsu0")->click();
    EXPECT_FALSE(Radio("Eroshutsu11")->isEnabled());
    EXPECT_TRUE(Radio("Ebaltes1")->isChecked());
    Radio("Ebaruko0")->click();
    EXPECT_FALSE(Radio("Ebaltes1")->isEnabled());
    // Clicking Eyokutaix checks Eyokurek0 at once.
    Radio("Eyokutaix")->click();
    EXPECT_TRUE(Radio("Eyokurek0")->isChecked());
    Radio("Etoirekkax")->click();
  });
  const int32_t* a = ProjectSettings.DeteriorationAnswer;
  EXPECT_EQ(a[4], 0);
  EXPECT_EQ(a[5], 0);
  EXPECT_EQ(a[6], 1);  // 無し keeps the railing, junction and drain answers
  EXPECT_EQ(a[7], 1);
  EXPECT_EQ(a[8], 1);
  EXPECT_EQ(a[10], 2);
  EXPECT_EQ(a[11], 0);
  EXPECT_EQ(a[1], 3);
  // Ebaruko1 resets Ebaltes, Ebalgai and Ebalhai to their 0 radios, and OK stores answer 5 as 1
  // and answer 6 as 0.
  OpenAndOk([](TgaiyouDlg&) {
    Radio("Ebaruko1")->click();
    EXPECT_TRUE(Radio("Ebaltes0")->isChecked());
    EXPECT_TRUE(Radio("Ebalgai0")->isChecked());
    EXPECT_TRUE(Radio("Ebalhai0")->isChecked());
  });
  EXPECT_EQ(ProjectSettings.DeteriorationAnswer[5], 1);
  EXPECT_EQ(ProjectSettings.DeteriorationAnswer[6], 0);
}

// OK recomputes both deterioration factors before any paint.
TEST_F(OutlineDialogTest, AChangedAnswerChangesTheDeteriorationFactorsAtOk) {
  // All answers are cleared, and a first OK with no changes sets both factors from that state;
  // three answers are then changed, and the factors read right after OK already differ.
  ProjectSettings.DiagnosisMethod = DiagnosisGeneral;
  for (int& answer : ProjectSettings.DeteriorationAnswer) answer = 0;
  OpenAndOk();
  const double before = DeteriorationFactor, retrofitBefore = RetrofitDeteriorationFactor;
  OpenAndOk([](TgaiyouDlg&) {
    Radio("Eyanerekka1")->click();
    Radio("Egairekka1")->click();
    Radio("Rkisoyukarek2")->click();
  });
  // More deterioration must lower the main factor; the retrofit factor is only required to differ.
  EXPECT_LT(DeteriorationFactor, before);
  EXPECT_NE(RetrofitDeteriorationFactor, retrofitBefore);
}

// One OK reaches the main window in several ways: the revision label's text and colours, the
// variant panel's weight captions, the edit-mode radios, the snow radios, and the first display
// box with its setting.
TEST_F(OutlineDialogTest, OkBringsTheMainWindowIntoLine) {
  auto* Lkaiteiban = QuilmoraForm->findChild<QLabel*>(QStringLiteral("Lkaiteiban"));
  ProjectSettings.SnowLoad = 1.0;
  ProjectSettings.ShowColumnNValue = 1;
  OpenAndOk([](TgaiyouDlg& d) {
    Radio("Rmodeb2")->click();
    Radio("Rishiyou2")->click();  // current variant: very heavy
    Find<QCheckBox>("Ckisokobetsu")->setChecked(true);
    Find<QCheckBox>("Cyukakobetsu")->setChecked(false);
    d.Csekiset->setCurrentIndex(0);
    // CsekisetChange runs after index 0 (no snow) is set, so the dialog's snow controls follow
    // before OK, which then stores SnowCaseWithout.
    d.CsekisetChange();
    // DisplayBox[0] is the twin of the main window's Ccnchi, and ShowColumnNValue follows it.
    d.DisplayBox[0]->setChecked(false);
  });
  EXPECT_EQ(Lkaiteiban->text().toStdString(), "2025年改訂版");
  EXPECT_EQ(Lkaiteiban->palette().color(QPalette::Window), QColor(0xFF, 0xE1, 0xFD));
  EXPECT_EQ(Lkaiteiban->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
  EXPECT_EQ(QuilmoraForm->Panel2->palette().color(QPalette::Window), QColor(0xFF, 0xD0, 0xD0));
  EXPECT_EQ(QuilmoraForm->StaticText2->text().toStdString(), "非常に　");
  EXPECT_EQ(QuilmoraForm->StaticText3->text().toStdString(), "重い建物");
  EXPECT_FALSE(QuilmoraForm->Rkiso->isEnabled());
  EXPECT_TRUE(QuilmoraForm->Ryukashiyou->isEnabled());
  EXPECT_EQ(ProjectSettings.SnowCase, SnowCaseWithout);
  EXPECT_TRUE(QuilmoraForm->Rseki0->isChecked());
  EXPECT_FALSE(QuilmoraForm->Rseki1->isEnabled());
  EXPECT_EQ(ProjectSettings.ShowColumnNValue, 0);
  EXPECT_FALSE(QuilmoraForm->findChild<QCheckBox*>(QStringLiteral("Ccnchi"))->isChecked());

  // Back under 2012, the label changes its text and colours, while the other captions keep black
  // text.
  OpenAndOk([](TgaiyouDlg&) { Radio("Rmodeb0")->click(); });
  EXPECT_EQ(Lkaiteiban->text().toStdString(), "2012年改訂版");
  EXPECT_EQ(Lkaiteiban->palette().color(QPalette::Window), QColor(0xDD, 0xFF, 0xFF));
  EXPECT_EQ(Lkaiteiban->palette().color(QPalette::WindowText), QColor(0x00, 0x3F, 0xE6));
  // The other captions read in black on their light colours.
  for (const char* name : {"Lshindan", "Lhouhou", "Lhitsuyou", "Lban"}) {
    const QLabel* label = QuilmoraForm->findChild<QLabel*>(QString::fromLatin1(name));
    ASSERT_NE(label, nullptr) << name;
    EXPECT_FALSE(label->text().isEmpty()) << name;
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::black)) << name;
  }
}

// With variant 1 on two storeys and the main window on its storey 2 (CurrentStorey 1, counted from
// zero), making that variant single-storey disables the storey 2 and 3 radios and moves the view
// to storey 1.
TEST_F(OutlineDialogTest, ASingleStoreyCurrentPlanDisablesTheUpperStoreys) {
  ProjectSettings.TopStorey[1] = TopStoreySecond;
  QuilmoraForm->Rkaishu1->click();
  QuilmoraForm->R2kai->click();
  ASSERT_EQ(CurrentStorey, 1);
  OpenAndOk([](TgaiyouDlg&) { Radio("Rkaisu10")->click(); });
  EXPECT_FALSE(QuilmoraForm->R2kai->isEnabled());
  EXPECT_FALSE(QuilmoraForm->R3kai->isEnabled());
  EXPECT_EQ(CurrentStorey, 0);  // moved to the storey the plan has
}

// AxisNumbering 3 checks both Rshinmeix1 and Rshinmeiy1; clicking Rshinmeiy0 makes OK store 1, so
// the y choice is worth 2 and 3 − 2 = 1.
TEST_F(OutlineDialogTest, AreaGridAndAxisNumbering) {
  ProjectSettings.ManualFloorAreas = 1;
  ProjectSettings.ManualFloorArea[0][0] = 42.125;
  ProjectSettings.AxisNumbering = 3;
  // Unticked: the hand-entered areas survive.
  OpenAndOk([](TgaiyouDlg& d) {
    EXPECT_TRUE(Radio("Rshinmeix1")->isChecked());
    EXPECT_TRUE(Radio("Rshinmeiy1")->isChecked());
    Radio("Rshinmeiy0")->click();
    EXPECT_EQ(d.AreaEdit[0]->text().trimmed().toStdString(), "42.125");
    // Unticking the hand-entered areas stores ManualFloorAreas 0 but keeps the typed values.
    d.Cyukamenshuusei->click();
  });
  EXPECT_EQ(ProjectSettings.AxisNumbering, 1);
  EXPECT_EQ(ProjectSettings.ManualFloorAreas, 0);
  EXPECT_EQ(ProjectSettings.ManualFloorArea[0][0], 42.125);
  // Ticked again they come back; a bad area stops OK with a message.
  boxes.Expect("壁量計算", IDOK);
  // A bad area refuses OK with a box captioned 壁量計算 and turns to page 5, where the grid is;
  // AreaEdit[5] is stored in ManualFloorArea[0][1].
  Open([](TgaiyouDlg& d) {
    d.Cyukamenshuusei->click();
    EXPECT_EQ(d.AreaEdit[0]->text().trimmed().toStdString(), "42.125");
    d.AreaEdit[5]->setText(QStringLiteral("abc"));
    d.OKBtn->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.PageControl2->currentIndex(), 5);
    d.AreaEdit[5]->setText(QStringLiteral("7.5"));
    d.OKBtn->click();
  });
  EXPECT_EQ(boxes.Pending(), 0u);
  EXPECT_EQ(ProjectSettings.ManualFloorAreas, 1);
  EXPECT_EQ(ProjectSettings.ManualFloorArea[0][1], 7.5);
}

// The snow-case radios: 積雪時 is offered while a snow depth is chosen, in
// the dialog at once and on the main window from show and OK on.
TEST_F(OutlineDialogTest, SnowCaseFollowsTheSnowDepth) {
  // With no snow, the snow-case radio is disabled in both windows; choosing a depth and running
  // CsekisetChange enables it in the dialog, and OK stores a positive snow load with SnowCaseWith,
  // then enables and checks the radio on the main window.
  ProjectSettings.SnowLoad = 0;
  ProjectSettings.SnowCase = SnowCaseWithout;
  OpenAndOk([](TgaiyouDlg& d) {
    EXPECT_FALSE(d.Rseki1->isEnabled());
    EXPECT_FALSE(QuilmoraForm->Rseki1->isEnabled());
    d.Csekiset->setCurrentIndex(3);
    d.CsekisetChange();
    EXPECT_TRUE(d.Rseki1->isEnabled());
    d.Rseki1->click();
  });
  EXPECT_GT(ProjectSettings.SnowLoad, 0.0);
  EXPECT_EQ(ProjectSettings.SnowCase, SnowCaseWith);
  EXPECT_TRUE(QuilmoraForm->Rseki1->isEnabled());
  EXPECT_TRUE(QuilmoraForm->Rseki1->isChecked());
}

// Without the wall-quantity feature the area grid is hidden; OK keeps the
// hand-entered areas and clears nothing else.
TEST_F(OutlineDialogTest, TheHiddenAreaGridKeepsTheManualAreas) {
  // Without the wall-quantity feature the area grid is not shown, and an OK with nothing changed
  // keeps ManualZoneAreaB and leaves ModifiedFlag at 0.
  ProjectSettings.WallQuantityFeature = SettingOff;
  ProjectSettings.ManualFloorAreas = 0;
  ProjectSettings.ManualZoneAreaB[2][1] = 3.25;
  ModifiedFlag = 0;
  OpenAndOk([](TgaiyouDlg& d) { EXPECT_FALSE(d.Gkaberyou->isVisibleTo(&d)); });
  EXPECT_EQ(ProjectSettings.ManualZoneAreaB[2][1], 3.25);
  EXPECT_EQ(ModifiedFlag, 0);
}

// The result rows of storeys 2 and 3 with their radio.
const char* const kStorey2Widgets[] = {"R2kai",  "Label11", "Label12", "Label13",    "L2henx",    "L2heny",
                                       "L2hyox", "L2hyoy",  "Label21", "Ljuusokux2", "Ljuusokuy2"};
// Both lists name eleven widgets in matching order, and
// TheStoreyCountOfTheCurrentPlanGovernsTheStoreyControls walks them.
const char* const kStorey3Widgets[] = {"R3kai",  "Label18", "Label19", "Label20",    "L3henx",    "L3heny",
                                       "L3hyox", "L3hyoy",  "Label22", "Ljuusokux3", "Ljuusokuy3"};

// Reports a missing widget as a failure of its own and returns false, so a wrong name cannot pass
// a check that expects a disabled widget.
bool MainEnabled(const char* name) {
  auto* w = QuilmoraForm->findChild<QWidget*>(QString::fromLatin1(name));
  if (!w) ADD_FAILURE() << "no " << name;
  return w && w->isEnabled();
}

// 平屋 on the current 改修案１ puts the plan on storey 1 and disables both
// upper storeys; two storeys again bring back storey 2 only.
TEST_F(OutlineDialogTest, TheStoreyCountOfTheCurrentPlanGovernsTheStoreyControls) {
  // Same set-up as ASingleStoreyCurrentPlanDisablesTheUpperStoreys, but every result widget of
  // storeys 2 and 3 is checked; going back to two storeys enables storey 2's widgets while storey
  // 3's stay disabled and the view stays on storey 1.
  ProjectSettings.TopStorey[1] = TopStoreySecond;
  QuilmoraForm->Rkaishu1->click();
  QuilmoraForm->R2kai->click();
  ASSERT_EQ(CurrentStorey, 1);
  OpenAndOk([](TgaiyouDlg&) { Radio("Rkaisu10")->click(); });
  EXPECT_EQ(ProjectSettings.TopStorey[1], TopStoreyFirst);
  EXPECT_EQ(CurrentStorey, 0);
  EXPECT_TRUE(QuilmoraForm->R1kai->isChecked());
  for (const char* name : kStorey2Widgets) EXPECT_FALSE(MainEnabled(name)) << name;
  for (const char* name : kStorey3Widgets) EXPECT_FALSE(MainEnabled(name)) << name;

  OpenAndOk([](TgaiyouDlg&) { Radio("Rkaisu11")->click(); });
  EXPECT_EQ(CurrentStorey, 0);
  EXPECT_TRUE(QuilmoraForm->R1kai->isChecked());
  for (const char* name : kStorey2Widgets) EXPECT_TRUE(MainEnabled(name)) << name;
  for (const char* name : kStorey3Widgets) EXPECT_FALSE(MainEnabled(name)) << name;
}

// One foundation or floor type for the whole house: the mode radio is
// disabled; the mode the user is in stays.
TEST_F(OutlineDialogTest, TheUniformBoxesDisableTheirEditModes) {
  // Foundation mode is entered first, so the test can show that disabling its radio neither
  // unchecks it nor leaves the mode.
  QuilmoraForm->Rkiso->click();
  ASSERT_EQ(CurrentEditMode, EditModeFoundation);
  OpenAndOk([](TgaiyouDlg&) {
    Find<QCheckBox>("Ckisokobetsu")->setChecked(true);
    Find<QCheckBox>("Cyukakobetsu")->setChecked(true);
  });
  EXPECT_FALSE(QuilmoraForm->Rkiso->isEnabled());
  EXPECT_FALSE(QuilmoraForm->Ryukashiyou->isEnabled());
  EXPECT_TRUE(QuilmoraForm->Rkiso->isChecked());
  EXPECT_EQ(CurrentEditMode, EditModeFoundation);
  // Each box governs its own radio: unticking Ckisokobetsu re-enables Rkiso only.
  OpenAndOk([](TgaiyouDlg&) { Find<QCheckBox>("Ckisokobetsu")->setChecked(false); });
  EXPECT_TRUE(QuilmoraForm->Rkiso->isEnabled());
  EXPECT_FALSE(QuilmoraForm->Ryukashiyou->isEnabled());
  OpenAndOk([](TgaiyouDlg&) { Find<QCheckBox>("Cyukakobetsu")->setChecked(false); });
  EXPECT_TRUE(QuilmoraForm->Ryukashiyou->isEnabled());
}

// The snow-case radios of the main window: OK sets them, the user's own
// choice afterwards survives every later refresh of the window, and snow
// 無し brings the case back to 雪なし時 with 積雪時 withdrawn.
TEST_F(OutlineDialogTest, TheUsersSnowCaseSurvivesARefreshAndNoSnowEndsIt) {
  // OK keeps SnowCaseWith while snow is set. Later clicks on the main radios write SnowCase at
  // once and survive RefreshMainWindow and a variant change. Snow 無し at OK forces SnowCaseWithout
  // and disables 積雪時.
  ProjectSettings.SnowLoad = 0.338;
  ProjectSettings.SnowCase = SnowCaseWith;
  OpenAndOk();
  EXPECT_EQ(ProjectSettings.SnowCase, SnowCaseWith);
  EXPECT_TRUE(QuilmoraForm->Rseki1->isEnabled());
  EXPECT_TRUE(QuilmoraForm->Rseki1->isChecked());

  QuilmoraForm->Rseki0->click();
  EXPECT_EQ(ProjectSettings.SnowCase, SnowCaseWithout);
  RefreshMainWindow();
  QuilmoraForm->Rkaishu1->click();  // a variant change refreshes the window too
  EXPECT_TRUE(QuilmoraForm->Rseki0->isChecked());
  EXPECT_EQ(ProjectSettings.SnowCase, SnowCaseWithout);
  QuilmoraForm->Rseki1->click();
  RefreshMainWindow();
  EXPECT_TRUE(QuilmoraForm->Rseki1->isChecked());
  EXPECT_EQ(ProjectSettings.SnowCase, SnowCaseWith);

  OpenAndOk([](TgaiyouDlg& d) {
    // The dialog opens with the case last chosen on the main window.
    EXPECT_TRUE(d.Rseki1->isChecked());
    d.Csekiset->setCurrentIndex(0);
    d.CsekisetChange();
  });
  EXPECT_EQ(ProjectSettings.SnowLoad, 0.0);
  EXPECT_EQ(ProjectSettings.SnowCase, SnowCaseWithout);
  EXPECT_TRUE(QuilmoraForm->Rseki0->isChecked());
  EXPECT_FALSE(QuilmoraForm->Rseki1->isEnabled());
}

// Each display box of the main window follows its twin at OK
// and still switches its flag when the user clicks it.
TEST_F(OutlineDialogTest, EveryDisplayBoxFollowsItsTwin) {
  // Checks every other display box in the dialog; after OK, each main-window box found by the same
  // object name must match it.
  OpenAndOk([](TgaiyouDlg& d) {
    for (int i = 0; i < DisplaySwitchCount; ++i) d.DisplayBox[i]->setChecked(i % 2 == 0);
  });
  for (int i = 0; i < DisplaySwitchCount; ++i) {
    const QString name = gaiyouDlg->DisplayBox[i]->objectName();
    auto* box = QuilmoraForm->findChild<QCheckBox*>(name);
    ASSERT_NE(box, nullptr) << name.toStdString();
    EXPECT_EQ(box->isChecked(), i % 2 == 0) << name.toStdString();
  }
  // Cwtairyoku ends unchecked here; clicking it on the main window sets ShowWallStrength at once,
  // and a refresh keeps it checked.
  auto* wallStrength = QuilmoraForm->findChild<QCheckBox*>(QStringLiteral("Cwtairyoku"));
  EXPECT_FALSE(wallStrength->isChecked());
  EXPECT_EQ(ProjectSettings.ShowWallStrength, 0);
  wallStrength->click();
  EXPECT_EQ(ProjectSettings.ShowWallStrength, 1);
  RefreshMainWindow();
  EXPECT_TRUE(wallStrength->isChecked());
}

// One table places the boxes on both windows: the panel reads it in rows of
// two, the dialog down two columns of four, each with its own captions, and
// the dialog's Tab key runs row by row.
TEST_F(OutlineDialogTest, DisplayBoxesStandInRowsOnThePanelAndInColumnsInTheDialog) {
  // Each row gives a box's object name, its caption and grid cell on the panel, and its caption
  // and grid cell in the dialog.
  const struct {
    const char* name;
    const char* panelCaption;
    int panelRow, panelColumn;
    const char* dialogCaption;
    int dialogRow, dialogColumn;
  } boxes[] = {
      {"Ccnchi", "柱Ｎ値", 0, 0, "柱Ｎ値", 0, 0},
      {"Ckaishu", "改修箇所", 0, 1, "改修箇所", 1, 0},
      {"CtakaiW", "他階壁", 1, 0, "他階耐力壁or基礎", 2, 0},
      {"Cwouka", "横架材", 1, 1, "横架材応力", 3, 0},
      {"Cwyouso", "壁要素", 2, 0, "壁要素or補強No.", 0, 1},
      {"Cwtairyoku", "壁耐力", 2, 1, "壁耐力", 1, 1},
      {"Cwteigenchi", "壁低減値", 3, 0, "壁低減値or基準耐力", 2, 1},
      {"Cwkaishu", "改修注意", 3, 1, "改修注意", 3, 1},
  };
  // Where a box stands in the grid of its group box.
  const auto cell = [](QCheckBox* box) {
    // A box whose parent has no grid layout keeps row and column −1, which matches no expected
    // cell, so the check fails.
    auto* grid = qobject_cast<QGridLayout*>(box->parentWidget()->layout());
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    if (grid) grid->getItemPosition(grid->indexOf(box), &row, &column, &rowSpan, &columnSpan);
    return std::pair{row, column};
  };
  Open([&](TgaiyouDlg& d) {
    for (const auto& b : boxes) {
      auto* panel = QuilmoraForm->findChild<QCheckBox*>(QString::fromLatin1(b.name));
      auto* dialog = d.findChild<QCheckBox*>(QString::fromLatin1(b.name));
      ASSERT_TRUE(panel && dialog) << b.name;
      EXPECT_EQ(panel->text(), QString::fromUtf8(b.panelCaption)) << b.name;
      EXPECT_EQ(cell(panel), std::pair(b.panelRow, b.panelColumn)) << b.name;
      EXPECT_EQ(dialog->text(), QString::fromUtf8(b.dialogCaption)) << b.name;
      EXPECT_EQ(cell(dialog), std::pair(b.dialogRow, b.dialogColumn)) << b.name;
    }
    // Walks the focus chain from Ccnchi; the expected order runs across each dialog row, Ccnchi
    // (0,0) to Cwyouso (0,1), then Ckaishu (1,0) to Cwtairyoku (1,1).
    QWidget* next = d.findChild<QCheckBox*>(QStringLiteral("Ccnchi"));
    for (const char* name :
         {"Cwyouso", "Ckaishu", "Cwtairyoku", "CtakaiW", "Cwteigenchi", "Cwouka", "Cwkaishu"}) {
      next = next->nextInFocusChain();
      ASSERT_TRUE(next);
      EXPECT_EQ(next->objectName(), QString::fromLatin1(name));
    }
    d.CancelBtn->click();
  });
}

}  // namespace
