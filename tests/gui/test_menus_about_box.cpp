// The report items, the settings and help items, the element-table editor
// button, the method panel and the about box's feature switches.
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GuiFixture.h"
#include "elements/ColumnPalette.h"
#include "files/ProjectFile.h"
#include "mainwindow/AboutBox.h"
#include "mainwindow/DesktopServices.h"
#include "mainwindow/MainMenuCommands.h"
#include "mainwindow/PlanScrollBox.h"
#include "model/FileState.h"
#include "model/ReportPaging.h"
#include "outline/OutlineDialog.h"
#include "platform/FileAccess.h"
#include "presentation/MainWindowPort.h"
#include "report/ReportPage.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestOnlyFunctions.h"

namespace {

// Looks up a menu item by its object name under the main form and returns nullptr when no item has
// that name, so callers check the result before using it.
QAction* Item(const char* name) { return QuilmoraForm->findChild<QAction*>(QString::fromLatin1(name)); }

// Asserts that the item exists and is enabled before firing it, so a hidden name or a disabled
// command fails the test instead of doing nothing; a failed ASSERT here ends only this helper, and
// the calling test runs on.
void Trigger(const char* name) {
  QAction* action = Item(name);
  ASSERT_NE(action, nullptr) << name;
  ASSERT_TRUE(action->isEnabled()) << name;
  action->trigger();
}

class MenuTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    StartProgram();
  }
  // The hooks are cleared before the base teardown because the tests install lambdas that capture
  // their own locals by reference, and those locals are gone once a test ends.
  void TearDown() override {
    SetReportPreviewOpener(nullptr);
    SetDesktopOpenHook(nullptr);
    GuiTest::TearDown();
  }
};

// The report menu holds one item per page family, in the order of the
// preview's tabs; each opens its family on the page last shown there.
TEST_F(MenuTest, EachReportItemOpensItsPageKindOnItsLastPage) {
  std::vector<std::pair<int, int>> opened;
  SetReportPreviewOpener([&](int kind, int page) { opened.emplace_back(kind, page); });
  // Each family was last on a page of its own.
  for (int k = 0; k < ReportPageKindCount; ++k) PreviewPage[k] = 1 + k;
  // The report menu is reached through its first item's parent, so the loop below follows the
  // menu's own order rather than a list kept in the test.
  QAction* first = Item("CutItem");
  ASSERT_NE(first, nullptr);
  auto* menu = qobject_cast<QMenu*>(first->parent());
  ASSERT_NE(menu, nullptr);
  const QList<QAction*> items = menu->actions();
  // One item per page family and nothing else in that menu: an extra item or a separator would
  // change this count.
  ASSERT_EQ(items.size(), ReportPageKindCount);
  // Item k must open kind k on page 1 + k; for k = 2 that is (2, 3), so two swapped items, or an
  // item that always opens page 1, would fail here.
  for (int k = 0; k < ReportPageKindCount; ++k) {
    const std::string name = items[k]->objectName().toStdString();
    opened.clear();
    Trigger(name.c_str());
    ASSERT_EQ(opened.size(), 1u) << name;
    EXPECT_EQ(opened[0].first, k) << name;
    EXPECT_EQ(opened[0].second, 1 + k) << name;
    // The edit shortcuts are not taken by the report items.
    EXPECT_TRUE(items[k]->shortcut().isEmpty()) << name;
  }
  // The items by their kept names.
  const struct {
    const char* item;
    ReportPageKind kind;
  } named[] = {{"CutItem", PageCover},   {"PasteItem", PageFoundation},
               {"N2", PageNValueTables}, {"J1", PageNValueFrames},
               {"T1", PageScore},        {"E1", PageWallQuantity},
               {"B1", PageVerification}};
  // The names are checked one by one as well, so a kept name pointing at the wrong family fails
  // even when the menu order is right.
  for (const auto& n : named) {
    opened.clear();
    Trigger(n.item);
    ASSERT_EQ(opened.size(), 1u) << n.item;
    EXPECT_EQ(opened[0].first, n.kind) << n.item;
  }
}

TEST_F(MenuTest, OutlineCommandsOpenTheirTabsAndPutBackThePreviousOnes) {
  // The outline dialog's two page controls.
  auto* outer = gaiyouDlg->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
  auto* inner = gaiyouDlg->findChild<QTabWidget*>(QStringLiteral("PageControl2"));
  ASSERT_TRUE(outer && inner);

  // The two tab controls are first set to (1, 2). The scripted dialog records which tabs show
  // while it is open, and the checks after it prove the command put (1, 2) back once the dialog
  // closed.
  const auto run = [&](const std::function<void()>& command) {
    outer->setCurrentIndex(1);
    inner->setCurrentIndex(2);
    std::pair<int, int> shown{-1, -1};
    dialogs.Expect("gaiyouDlg", [&](QDialog& dialog) {
      shown = {outer->currentIndex(), inner->currentIndex()};
      CloseBox()(dialog);
    });
    command();
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(outer->currentIndex(), 1);
    EXPECT_EQ(inner->currentIndex(), 2);
    return shown;
  };
  // A1 and D1 both open outer tab 0 and inner tab 4, while a click at (3, 3) inside Panel3 opens
  // tabs (0, 0).
  EXPECT_EQ(run([] { Trigger("A1"); }), std::make_pair(0, 4));  // 計算条件
  EXPECT_EQ(run([] { Trigger("D1"); }), std::make_pair(0, 4));
  EXPECT_EQ(run([] {
              QTest::mouseClick(static_cast<QWidget*>(QuilmoraForm->Panel3), Qt::LeftButton, {},
                                QPoint(3, 3));
            }),
            std::make_pair(0, 0));  // 基本事項（診断法）

  // 概要 in the menu does nothing.
  Trigger("G1");
  // Shown() counts every dialog since start-up, so a G1 that opened the outline would make this 6.
  EXPECT_EQ(dialogs.Shown().size(), 5u);  // the two start-up dialogs and the three above
}

TEST_F(MenuTest, ElementTableEditorRunsRepaintsAndShowsThePaletteAgain) {
  // Choosing Rhashira shows the DhashiraDlg palette. The test waits for the pending full paint to
  // finish so that paint does not raise the baseline count taken next.
  QuilmoraForm->Rhashira->click();
  ASSERT_TRUE(ProcessUntil([] { return DhashiraDlg->isVisible(); }));
  ASSERT_TRUE(ProcessUntil([] { return !QuilmoraForm->Gamen->FullPaintDue(); }));
  const int paints = QuilmoraForm->Gamen->FullPaintCount();
  // The palette is hidden inside the editor first, so DhashiraDlg being visible afterwards proves
  // it was shown again, not merely left on screen.
  dialogs.Expect("DkabetsuikaDlg", [](QDialog& dialog) {
    DhashiraDlg->hide();
    ClickButton("OKBtn")(dialog);
  });
  ASSERT_TRUE(QuilmoraForm->Bkabetsuika->isEnabled());
  QuilmoraForm->Bkabetsuika->click();
  EXPECT_EQ(dialogs.Pending(), 0u);
  EXPECT_TRUE(ProcessUntil([] { return DhashiraDlg->isVisible(); }));
  EXPECT_TRUE(ProcessUntil([&] { return QuilmoraForm->Gamen->FullPaintCount() > paints; }));
  EXPECT_FALSE(QuilmoraForm->Bzoning->isEnabled());
}

TEST_F(MenuTest, HelpOpensTheFileBesideTheProgramOrNamesTheFileItLookedFor) {
  std::vector<std::string> opened;
  SetDesktopOpenHook([&](const std::string& path) { opened.push_back(path); });
  // The help path lies beside the test program. The test asserts the file is absent before
  // anything else, so the not-found branch is the one taken first.
  const QString help = QCoreApplication::applicationDirPath() + QStringLiteral("/Quilmora2012.chm");
  ASSERT_FALSE(QFileInfo::exists(help)) << "a help file lies beside the test program";
  const std::string missing = "ヘルプファイルが見つかりません。\n\n探したファイル：\n" + help.toStdString();

  // No help file: the menu item and its shortcut both say which file they looked for.
  boxes.Expect("ヘルプ", IDOK);
  Trigger("H2");
  EXPECT_EQ(Item("H2")->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));
  // A key shortcut reaches only an active window, so the form is activated before Ctrl+H is sent.
  QuilmoraForm->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(QuilmoraForm));
  boxes.Expect("ヘルプ", IDOK);
  QTest::keyClick(QuilmoraForm->windowHandle(), Qt::Key_H, Qt::ControlModifier);
  ASSERT_EQ(boxes.Calls().size(), 2u);
  // The menu item and the shortcut must produce identical message text and flags.
  for (const auto& call : boxes.Calls()) {
    EXPECT_EQ(call.text, missing);
    EXPECT_EQ(call.flags, 64);
  }
  EXPECT_TRUE(opened.empty());

  // Installed beside the program, it is handed to the desktop.
  QFile file(help);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  const auto remove = qScopeGuard([&] { QFile::remove(help); });
  Trigger("H2");
  EXPECT_EQ(opened, std::vector<std::string>{help.toStdString()});
  // The count is still 2: when the file exists, no message box appears.
  EXPECT_EQ(boxes.Calls().size(), 2u);
}

TEST_F(MenuTest, AboutBoxSwitchesTheFeaturesAtOkOnly) {
  // Both features are switched on and the menu is refreshed to match, then ModifiedFlag is cleared
  // so the checks below see only what the about box did.
  ProjectSettings.WallQuantityFeature = 1;
  ProjectSettings.VerificationFeature = 1;
  RefreshMainWindow();
  ModifiedFlag = 0;
  ASSERT_TRUE(Item("E1")->isVisible());

  // The close box keeps both, whatever was ticked.
  dialogs.Expect("AboutBox", [](QDialog& dialog) {
    EXPECT_TRUE(AboutBox->Ckaberyou->isChecked());
    EXPECT_TRUE(AboutBox->Ckenshouhou->isChecked());
    // Unticking a box and then leaving by the close box must leave the settings, the menu and the
    // modified flag as they were.
    AboutBox->Ckaberyou->click();
    CloseBox()(dialog);
  });
  Trigger("HelpAboutItem");
  EXPECT_EQ(ProjectSettings.WallQuantityFeature, 1);
  EXPECT_TRUE(Item("E1")->isVisible());
  EXPECT_EQ(ModifiedFlag, 0);

  // OK with 壁量計算 unticked hides 壁量計算 and marks the project modified.
  dialogs.Expect("AboutBox", [](QDialog&) {
    EXPECT_TRUE(AboutBox->Ckaberyou->isChecked());
    AboutBox->Ckaberyou->click();
    AboutBox->Button1->click();
  });
  // 上書 starts disabled, so its being enabled after OK can only come from the about box.
  ASSERT_FALSE(QuilmoraForm->Buwagaki->isEnabled());
  // The paint count is taken before OK; finding it unchanged later shows 上書 was enabled without
  // waiting for a repaint.
  const int paints = QuilmoraForm->Gamen->FullPaintCount();
  Trigger("HelpAboutItem");
  EXPECT_EQ(ProjectSettings.WallQuantityFeature, 0);
  EXPECT_EQ(ProjectSettings.VerificationFeature, 1);
  EXPECT_FALSE(Item("E1")->isVisible());
  EXPECT_TRUE(Item("B1")->isVisible());
  EXPECT_EQ(ModifiedFlag, 1);
  // 上書 is offered at once, as after any other change, not only after a repaint.
  EXPECT_EQ(QuilmoraForm->Gamen->FullPaintCount(), paints);
  EXPECT_TRUE(QuilmoraForm->Buwagaki->isEnabled());

  // OK without a change leaves the project unmodified.
  ModifiedFlag = 0;
  dialogs.Expect("AboutBox", ClickButton("Button1"));
  Trigger("HelpAboutItem");
  EXPECT_EQ(ModifiedFlag, 0);
}

TEST_F(MenuTest, AboutBoxShowsTheVersionThatThePrintedPagesCarry) {
  QString shown;
  dialogs.Expect("AboutBox", [&](QDialog& dialog) {
    // The version text is read only while the label is visible; otherwise shown stays empty and
    // the comparison below fails.
    shown = AboutBox->Version->isVisible() ? AboutBox->Version->text() : QString();
    ClickButton("Button1")(dialog);
  });
  Trigger("HelpAboutItem");
  EXPECT_EQ(shown, QStringLiteral("Ver5.0.1"));
  const std::u16string header = PageHeaderText(u"山田邸", 1, LocalTime{2025, 3, 4, 9, 5, 7});
  // 22 UTF-16 units: "Quilmora2025 " is 13, "Ver5.0.1" is 8 and the trailing space is 1, so the
  // printed header must begin with exactly the about box's version.
  EXPECT_EQ(header.substr(0, 22), u"Quilmora2025 " + shown.toStdU16String() + u" ");
}

TEST_F(MenuTest, OpeningAProjectWithoutTheVerificationHidesItsItemAtOnce) {
  ProjectSettings.VerificationFeature = 0;
  // The project bytes are written with the verification feature off, then the feature is turned
  // back on, so only opening the file can switch it off again.
  const std::vector<unsigned char> project = WriteProjectFile();
  ProjectSettings.VerificationFeature = 1;
  RefreshMainWindow();
  ModifiedFlag = 0;
  ASSERT_TRUE(Item("B1")->isVisible());

  QTemporaryDir dir;
  const std::string path = (dir.path() + QStringLiteral("/nover.tyc")).toStdString();
  ASSERT_TRUE(WriteWholeFile(path, project.data(), project.size(), nullptr));
  // The scripted file dialog answers with this path, and the outline dialog shown after opening is
  // accepted with OK.
  files.Answer(path);
  dialogs.Expect("gaiyouDlg", ClickButton("OKBtn"));
  Trigger("FileOpenItem");
  EXPECT_EQ(ProjectSettings.VerificationFeature, 0);
  // The item must be hidden as soon as the file is opened, with no RefreshMainWindow call from the
  // test.
  EXPECT_FALSE(Item("B1")->isVisible());
}

}  // namespace
