// File > New, File > Open, Overwrite and Save: the questions before unsaved
// edits are dropped, the choice of the reader by the magic, the steps after a
// load (recentring, variant radio, outline dialog, the current state's
// results), the backup of a replaced file, the questions before a save
// replaces a version the project has not seen (however the path is spelt,
// and where it now leads to another file or none), and saves that fail:
// reported, with the path, the title and ModifiedFlag left as they were.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>

#include "../core/ProjectFileBytes.h"
#include "GuiFixture.h"
#include "PrivateMount.h"
#include "analysis/AnalysisResults.h"
#include "analysis/WallLines.h"
#include "editing/SlotCopy.h"
#include "files/ProjectFile.h"
#include "forms/ToolPalette.h"
#include "mainwindow/PlanScrollBox.h"
#include "model/ElementLists.h"
#include "model/FileState.h"
#include "model/Grid.h"
#include "model/ViewState.h"
#include "platform/FileAccess.h"
#include "presentation/MainWindowPort.h"
#include "presentation/ResultsPanel.h"
#include "tests/support/TestOnlyFunctions.h"

namespace {

const char* const kUnreadable = "読み込み出来ないファイルです。";
const char* const kRecentreCaption = "データ位置の問い合わせ";

std::string Ints(std::initializer_list<int> values, bool nul = false) {
  Bytes b;
  for (int v : values) b.Int(v, 5);
  if (nul) b.Nul();
  return {b.data.begin(), b.data.end()};
}

void PutColumn(int v, int s, int32_t x, int32_t y) {
  const int32_t n = ColumnCount[v][s]++;
  Columns[v][s][n] = ColumnRecord{};
  Columns[v][s][n].X = x, Columns[v][s][n].Y = y, Columns[v][s][n].Type = 1;
}

void PutWall(int v, int s, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const int32_t n = WallCount[v][s]++;
  Walls[v][s][n] = WallRecord{};
  Walls[v][s][n].X1 = x1, Walls[v][s][n].Y1 = y1, Walls[v][s][n].X2 = x2, Walls[v][s][n].Y2 = y2;
}

std::string Text(const std::string& path) {
  std::vector<unsigned char> bytes;
  if (!ReadWholeFile(path, bytes, nullptr)) return "<none>";
  return {bytes.begin(), bytes.end()};
}

std::string Title() { return QuilmoraForm->windowTitle().toStdString(); }

class FileCommandsTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    StartProgram();
  }
  void TearDown() override {
    EXPECT_EQ(boxes.Pending(), 0u) << "a message box expected was not shown";
    EXPECT_EQ(dialogs.Pending(), 0u) << "a dialog expected was not shown";
    GuiTest::TearDown();
  }

  std::string PathOf(const char* name) const {
    return folder.filePath(QString::fromUtf8(name)).toStdString();
  }
  std::string Put(const char* name, const std::vector<unsigned char>& bytes) const {
    const std::string path = PathOf(name);
    EXPECT_TRUE(WriteWholeFile(path, bytes.data(), bytes.size(), nullptr));
    return path;
  }
  std::string Put(const char* name, std::string_view bytes) const {
    return Put(name, std::vector<unsigned char>(bytes.begin(), bytes.end()));
  }

  static void Trigger(const char* item) {
    QAction* action = QuilmoraForm->findChild<QAction*>(QString::fromLatin1(item));
    ASSERT_NE(action, nullptr) << item;
    ASSERT_TRUE(action->isEnabled()) << item;
    action->trigger();
  }
  void ExpectOutlineOk() {
    dialogs.Expect("gaiyouDlg", [](QDialog& dialog) {
      EXPECT_EQ(OutlineConfirmationPending, 1);
      ClickButton("OKBtn")(dialog);
    });
  }
  // A project of the current layout whose model is then cleared again.
  static std::vector<unsigned char> ProjectWithColumnAt(int32_t x, int32_t y) {
    PutColumn(0, 0, x, y);
    std::vector<unsigned char> bytes = WriteProjectFile();
    ColumnCount[0][0] = 0;
    return bytes;
  }

  QTemporaryDir folder;
};

// File > New.

TEST_F(FileCommandsTest, NewAsksAboutUnsavedEditsThenStartsAnUntitledProject) {
  const struct {
    int modified;
    std::optional<int> answer;
    bool resets;
  } cases[] = {{0, std::nullopt, true}, {1, IDYES, true}, {1, IDNO, false}};
  for (const auto& c : cases) {
    CurrentFilePath = "/p/plan.tyc";
    UpdateWindowTitle();
    RefreshMainWindow();
    PutColumn(1, 0, 90, 90);
    QuilmoraForm->Rkabe->setChecked(true);
    ModifiedFlag = c.modified;
    const std::size_t calls = boxes.Calls().size();
    if (c.answer) boxes.Expect("終了", *c.answer);
    if (c.resets) ExpectOutlineOk();
    Trigger("FileNewItem");

    if (c.answer) {
      ASSERT_EQ(boxes.Calls().size(), calls + 1);
      EXPECT_EQ(boxes.Calls().back().text,
                "現在の編集データは破棄されます。\n\n破棄して新規作成する。　　　　　　　はい\n\n保存するので"
                "新規作成を中止"
                "する　　　いいえ");
      EXPECT_EQ(boxes.Calls().back().flags, 36);
    } else {
      EXPECT_EQ(boxes.Calls().size(), calls);
    }
    if (c.resets) {
      EXPECT_EQ(ColumnCount[1][0], 0);
      EXPECT_EQ(CurrentFilePath, "無題");
      EXPECT_EQ(Title(), "Quilmora2025 [無題]");
      EXPECT_EQ(CurrentEditMode, EditModeNone);
      EXPECT_FALSE(DkabeDlg->isVisible());
      EXPECT_EQ(ModifiedFlag, 0);
      EXPECT_EQ(OutlineConfirmationPending, 0);
      EXPECT_EQ(dialogs.Shown().back(), "gaiyouDlg");
    } else {
      EXPECT_EQ(ColumnCount[1][0], 1);
      EXPECT_EQ(CurrentFilePath, "/p/plan.tyc");
      EXPECT_EQ(CurrentEditMode, EditModeWalls);
      EXPECT_EQ(ModifiedFlag, 1);
      ColumnCount[1][0] = 0;
    }
  }
}

// File > Open.

TEST_F(FileCommandsTest, OpenWithUnsavedEditsAndNoChangesNothing) {
  QuilmoraForm->Rkabe->setChecked(true);
  PutColumn(0, 0, 90, 90);
  ModifiedFlag = 1;
  boxes.Expect("読込", IDNO);
  Trigger("FileOpenItem");
  EXPECT_EQ(boxes.Calls().back().text,
            "別のデータを読み込むと現在の編集データは破棄されます。\n\n破棄して読み込む　　　　　　　　　　は"
            "い\n\n保存す"
            "るので読み込みを中止する　　　いいえ");
  EXPECT_EQ(boxes.Calls().back().flags, 36);
  EXPECT_TRUE(files.Requests().empty());
  EXPECT_EQ(CurrentEditMode, EditModeWalls);
  EXPECT_TRUE(DkabeDlg->isVisible());
  EXPECT_EQ(ColumnCount[0][0], 1);
}

TEST_F(FileCommandsTest, ACancelledOpenDialogKeepsTheModelAndStillRecentresAndConfirmsTheOutline) {
  QuilmoraForm->Rkabe->setChecked(true);
  CurrentFilePath = "/p/plan.tyc";
  PutColumn(0, 0, 20, 180);
  PushUndo();  // a snapshot numbered for the grid before the move
  ASSERT_TRUE(QuilmoraForm->Bmodoru->isEnabled());
  ModifiedFlag = 1;
  boxes.Expect("読込", IDYES).Expect(kRecentreCaption, IDYES);
  files.Answer(std::nullopt);
  ExpectOutlineOk();
  Trigger("FileOpenItem");

  ASSERT_EQ(files.Requests().size(), 1u);
  EXPECT_FALSE(files.Requests()[0].Save);
  EXPECT_EQ(files.Requests()[0].Filter,
            "改修ファイル (*.tyc)|*.tyc|2012年診断ファイル (*.tyb)|*.tyb|2004診断ファイル "
            "(*.ty0)|*.ty0|2012年版改修ファイ"
            "ル(*.ty3)|*.ty3|2004年版改修ファイル(*.ty2)|*.ty2|すべてのファイル (*.*)|*.*");
  EXPECT_EQ(CurrentEditMode, EditModeNone);
  EXPECT_FALSE(DkabeDlg->isVisible());
  EXPECT_EQ(CurrentFilePath, "/p/plan.tyc");
  EXPECT_EQ(ModifiedFlag, 1);
  // Moved to the middle; the snapshot of the old numbering is gone.
  EXPECT_EQ(Columns[0][0][0].X, 100);
  EXPECT_EQ(Columns[0][0][0].Y, 99);
  EXPECT_FALSE(QuilmoraForm->Bmodoru->isEnabled());
  QuilmoraForm->Bmodoru->click();
  EXPECT_EQ(Columns[0][0][0].X, 100);
}

TEST_F(FileCommandsTest, AnUnreadableFileIsReportedAndChangesNothing) {
  const struct {
    const char* name;
    std::optional<std::string_view> bytes;  // none: no such file
  } cases[] = {
      {"notes.tyc", std::string_view("abcd and more", 13)},
      {"old.ty3", std::string_view("yt8\0rest", 8)},  // "yt8" needs .ty0 or .ty2
      {"short.tyc", std::string_view("yt", 2)},
      {"missing.tyc", std::nullopt},
  };
  CurrentFilePath = "/p/plan.tyc";
  UpdateWindowTitle();
  RefreshMainWindow();
  PutColumn(0, 0, 99, 99);
  for (const auto& c : cases) {
    const std::string path = c.bytes ? Put(c.name, *c.bytes) : PathOf(c.name);
    const std::size_t shown = dialogs.Shown().size();
    files.Answer(path);
    boxes.Expect("読み込みエラー", IDOK);
    Trigger("FileOpenItem");
    EXPECT_EQ(boxes.Calls().back().text, kUnreadable) << c.name;
    EXPECT_EQ(boxes.Calls().back().flags, 64);
    EXPECT_EQ(CurrentFilePath, "/p/plan.tyc") << c.name;
    EXPECT_EQ(Title(), "Quilmora2025 [/p/plan.tyc]");
    EXPECT_EQ(ColumnCount[0][0], 1) << c.name;
    EXPECT_EQ(dialogs.Shown().size(), shown) << "the command stops: no outline dialog";
  }
}

// File > Open leaves the edit mode, and the window shows no mode: no mode
// radio stays checked and no palette shows, from the file dialog on, also
// when the dialog is cancelled (the outline is still confirmed) or the file
// refused. A click on the radio of the mode left takes it up again.
TEST_F(FileCommandsTest, NoModeShowsAfterACancelledOrRefusedOpen) {
  const auto checkedModes = [] {
    std::string checked;
    for (QRadioButton* radio : QuilmoraForm->ModeRadios)
      if (radio && radio->isChecked()) checked += radio->objectName().toStdString() + " ";
    return checked;
  };
  const auto shownPalettes = [] {
    std::string shown;
    for (TToolPalette* palette : PalettesByEditMode())
      if (palette && palette->isVisible()) shown += palette->objectName().toStdString() + " ";
    return shown;
  };
  const struct {
    const char* what;
    QRadioButton* TQuilmoraForm::*radio;
    int32_t mode;
    bool refused;
  } cases[] = {{"walls, cancelled", &TQuilmoraForm::Rkabe, EditModeWalls, false},
               {"columns, cancelled", &TQuilmoraForm::Rhashira, EditModeColumns, false},
               {"walls, refused", &TQuilmoraForm::Rkabe, EditModeWalls, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QRadioButton* radio = QuilmoraForm->*c.radio;
    TToolPalette* palette = PalettesByEditMode()[c.mode];
    radio->click();
    ASSERT_TRUE(palette->isVisible());
    if (c.refused) {
      files.Answer(Put("notes.tyc", std::string_view("abcd and more", 13)));
      boxes.Expect("読み込みエラー", IDOK);
    } else {
      files.Answer(std::nullopt);
      dialogs.Expect("gaiyouDlg", [&](QDialog& dialog) {
        EXPECT_EQ(checkedModes(), "");
        EXPECT_EQ(shownPalettes(), "");
        ClickButton("OKBtn")(dialog);
      });
    }
    Trigger("FileOpenItem");
    ASSERT_EQ(CurrentEditMode, EditModeNone);
    EXPECT_EQ(checkedModes(), "");
    EXPECT_EQ(shownPalettes(), "");
    radio->click();
    EXPECT_EQ(CurrentEditMode, c.mode);
    EXPECT_TRUE(radio->isChecked());
    EXPECT_EQ(shownPalettes(), palette->objectName().toStdString() + " ");
  }
}

TEST_F(FileCommandsTest, EveryFormatIsReadByTheReaderOfItsMagic) {
  OldProjectFile ytb, yta;
  ytb.lines[0] = {Ints({0, 98, 100, 1, 2, 0, 1, 35, 2})};
  yta.yta = true;
  yta.lines[0] = ytb.lines[0];
  // The oldest layout numbers its axes from 50 on the new grid.
  Yt8File diagnosis, retrofit;
  retrofit.retrofit = true;
  for (Yt8File* f : {&diagnosis, &retrofit})
    for (int i = 0; i < 100; ++i) f->storedX[i] = f->storedY[i] = i * 0.91;
  diagnosis.lines[Yt8Column][0] = {Ints({48, 50, 1, 0}, true)};
  retrofit.lines[Yt8Column][0] = {Ints({48, 50, 1, 0, 2}, true)};
  const struct {
    const char* name;
    std::vector<unsigned char> bytes;
  } cases[] = {
      {"plan.tyc", ProjectWithColumnAt(98, 100)},
      {"plan2012.tyb", ytb.Build()},
      {"any name.ty3", yta.Build()},   // "yta" whatever the extension
      {"old.TY0", diagnosis.Build()},  // the extension's case does not count
      {"old retrofit.ty2", retrofit.Build()},
  };
  for (const auto& c : cases) {
    const std::string path = Put(c.name, c.bytes);
    PutWall(1, 0, 90, 90, 92, 90);  // what the previous project held
    ModifiedFlag = 0;
    files.Answer(path);
    ExpectOutlineOk();
    Trigger("FileOpenItem");
    EXPECT_EQ(CurrentFilePath, path) << c.name;
    EXPECT_EQ(Title(), "Quilmora2025 [" + path + "]");
    EXPECT_EQ(WallCount[1][0], 0) << c.name;
    ASSERT_EQ(ColumnCount[0][0], 1) << c.name;
    EXPECT_EQ(Columns[0][0][0].X, 98) << c.name;
    EXPECT_EQ(Columns[0][0][0].Y, 100) << c.name;
    EXPECT_EQ(ModifiedFlag, 0);
    EXPECT_EQ(GridSpacingCheckPending, 1);
  }
  EXPECT_TRUE(boxes.Calls().empty()) << "no file was reported broken";
}

TEST_F(FileCommandsTest, AFileOfABrokenProjectIsReportedAndTheOtherStepsStillRun) {
  const std::string path = Put("cut.tyc", std::string_view("ytc\0    0", 9));
  files.Answer(path);
  boxes.Expect("読込ファイルエラー", IDOK);
  ExpectOutlineOk();
  Trigger("FileOpenItem");
  // What was read stays, but not the file's path.
  EXPECT_EQ(CurrentFilePath, "無題");
  EXPECT_EQ(Title(), "Quilmora2025 [無題]");
  EXPECT_EQ(ModifiedFlag, 1);
}

// What the window shows: its title, the plan and the texts of the results
// panel, once the paints asked for have run.
struct WindowShows {
  std::string title;
  QImage plan;
  std::vector<std::string> panel;
};

WindowShows WhatTheWindowShows() {
  EXPECT_TRUE(ProcessUntil([] { return !QuilmoraForm->Gamen->FullPaintDue(); }));
  QCoreApplication::processEvents();  // what follows the paint
  WindowShows shows{Title(), QuilmoraForm->Gamen->Image(), {}};
  for (const PanelLabelEntry& entry : PanelLabels)
    if (auto* label = QuilmoraForm->findChild<QLabel*>(QString::fromLatin1(entry.Name)))
      shows.panel.push_back(label->text().toStdString());
  return shows;
}

// While the message of a damaged file is up, the title, the plan and the
// panel all show the untitled copy of what was read: what they show is what
// a fresh paint of the model shows, and none of it is the project before.
TEST_F(FileCommandsTest, TheMessageOfADamagedFileComesOverTheWindowOfWhatWasKept) {
  // The project before: titled, with walls in view and scores in the panel.
  CurrentFilePath = "/p/old.tyc";
  UpdateWindowTitle();
  RefreshMainWindow();
  for (int y : {95, 99}) PutWall(0, 0, 96, y, 104, y);
  for (int x : {96, 104}) PutWall(0, 0, x, 95, x, 99);
  QuilmoraForm->InvalidateSheet();
  const WindowShows before = WhatTheWindowShows();

  files.Answer(QUILMORA_DAMAGED_FIXTURES_DIR "/house2-client-ue-lf-to-crlf.tyc");
  std::optional<WindowShows> atMessage, repainted;
  boxes.Expect("読込ファイルエラー", IDOK, [&] {
    atMessage = WhatTheWindowShows();
    QuilmoraForm->InvalidateSheet();
    repainted = WhatTheWindowShows();
  });
  ExpectOutlineOk();
  Trigger("FileOpenItem");
  ASSERT_TRUE(atMessage && repainted);
  EXPECT_EQ(atMessage->title, "Quilmora2025 [無題]");
  EXPECT_TRUE(atMessage->plan == repainted->plan) << "the plan shows the model as it is";
  EXPECT_EQ(atMessage->panel, repainted->panel);
  EXPECT_TRUE(atMessage->plan != before.plan);
  EXPECT_NE(atMessage->panel, before.panel);
}

TEST_F(FileCommandsTest, AProjectSavedOnARetrofitPlanOpensOnItAndComputesTheCurrentState) {
  // The project open before: three X walls in the current state, computed.
  for (int y : {95, 97, 99}) PutWall(0, 0, 98, y, 100, y);
  QuilmoraForm->InvalidateSheet();
  ASSERT_TRUE(ProcessUntil([] { return XWallCount[0][0] == 3; }));

  // The file: one X wall five axes long and one Y wall, saved on 改修案２.
  WallCount[0][0] = 0;
  PutWall(0, 0, 95, 99, 100, 99);
  PutWall(0, 0, 95, 96, 95, 99);
  PutWall(2, 0, 95, 99, 100, 99);
  CurrentVariant = 2;
  const std::vector<unsigned char> project = WriteProjectFile();
  CurrentVariant = 0;
  WallCount[0][0] = WallCount[2][0] = 0;
  const std::string path = Put("retrofit.tyc", project);

  files.Answer(path);
  ExpectOutlineOk();
  Trigger("FileOpenItem");
  EXPECT_EQ(CurrentVariant, 2);
  EXPECT_TRUE(QuilmoraForm->Rkaishu2->isChecked());
  EXPECT_EQ(QuilmoraForm->StaticText1->text(), QStringLiteral("改修案２"));
  // The wall lines and results of the current state are those of the file.
  EXPECT_EQ(XWallCount[0][0], 1);
  EXPECT_EQ(YWallCount[0][0], 1);
  EXPECT_NEAR(WallResults[0][0][0].Blocks[0].Length, 5 * 0.91, 1e-9);
  EXPECT_NEAR(WallResults[0][0][1].Blocks[0].Length, 3 * 0.91, 1e-9);
}

// The retrofit marks and numbers of the first storey's walls of plan 1, as
// the last paint left them for the wall layer.
std::vector<std::pair<int32_t, int32_t>> PlanOneMarks() {
  std::vector<std::pair<int32_t, int32_t>> marks;
  marks.reserve(WallCount[1][0]);
  for (int32_t k = 0; k < WallCount[1][0]; ++k)
    marks.emplace_back(WallResults[1][0][k].Blocks[0].RetrofitChange,
                       WallResults[1][0][k].Blocks[0].WallNumber);
  return marks;
}

// A project saved on 改修案１ opened in a fresh program: the plan painted
// behind the recentring question already compares plan 1 with the current
// state of the file, so it marks and numbers the same walls as afterwards.
TEST_F(FileCommandsTest, ThePlanBehindTheRecentringQuestionMarksWhatTheLoadedProjectChanged) {
  // Off the middle of the grid, so that the question comes; plan 1 keeps the
  // current state's two walls and adds a third. Braced walls have strength,
  // and changed ones get numbers.
  const auto bracedWall = [](int v, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    PutWall(v, 0, x1, y1, x2, y2);
    Walls[v][0][WallCount[v][0] - 1].BraceKind = 4;
  };
  for (int v : {0, 1}) {
    bracedWall(v, 20, 20, 23, 20);
    bracedWall(v, 20, 20, 20, 23);
  }
  bracedWall(1, 23, 20, 23, 23);
  CurrentVariant = 1;
  const std::string path = Put("plan1.tyc", WriteProjectFile());
  CurrentVariant = 0;
  WallCount[0][0] = WallCount[1][0] = 0;

  files.Answer(path);
  std::vector<std::pair<int32_t, int32_t>> behind;
  boxes.Expect(kRecentreCaption, IDNO, [&] {
    const int paints = QuilmoraForm->Gamen->FullPaintCount();
    ASSERT_TRUE(ProcessUntil([&] { return QuilmoraForm->Gamen->FullPaintCount() > paints; }));
    behind = PlanOneMarks();
  });
  ExpectOutlineOk();
  Trigger("FileOpenItem");
  ASSERT_EQ(CurrentVariant, 1);
  QuilmoraForm->InvalidateSheet();
  ASSERT_TRUE(ProcessUntil([] { return !QuilmoraForm->Gamen->FullPaintDue(); }));
  // Only the added wall is a change (0xff: no such wall in the current
  // state), numbered 1.
  const std::vector<std::pair<int32_t, int32_t>> expected{{0, 0}, {0, 0}, {0xff, 1}};
  EXPECT_EQ(PlanOneMarks(), expected);
  EXPECT_EQ(behind, expected);
}

// What the variant radios and the variant panel show while each message box
// is up; the boxes themselves are answered by the script.
class VariantsAtEachBox : public MessageBoxPort {
 public:
  explicit VariantsAtEachBox(MessageBoxPort& script) : script_(script) {}
  int Show(std::string_view text, std::string_view caption, int flags) override {
    seen.push_back(std::string(caption) + ": " + Shown());
    return script_.Show(text, caption, flags);
  }
  // The checked variant radio and the panel's name.
  static std::string Shown() {
    std::string radios;
    for (QRadioButton* radio : {QuilmoraForm->Rgenkyou, QuilmoraForm->Rkaishu1, QuilmoraForm->Rkaishu2})
      if (radio->isChecked()) radios += radio->text().toStdString();
    return radios + " / " + QuilmoraForm->StaticText1->text().toStdString();
  }
  std::vector<std::string> seen;

 private:
  MessageBoxPort& script_;
};

// The radio and the panel show the loaded variant from the first question
// after the load on (the command line's load takes the same steps).
TEST_F(FileCommandsTest, TheVariantRadioFollowsTheLoadedVariantBeforeAnyQuestion) {
  // Off the middle of the grid, so that the recentring question comes.
  PutWall(0, 0, 20, 20, 23, 20);
  PutWall(1, 0, 20, 20, 23, 20);
  CurrentVariant = 1;
  const std::string path = Put("plan1.tyc", WriteProjectFile());
  CurrentVariant = 0;
  WallCount[0][0] = WallCount[1][0] = 0;
  RefreshMainWindow();
  ASSERT_EQ(VariantsAtEachBox::Shown(), "現況 / 現　況");

  VariantsAtEachBox watch(boxes);
  const ScopedMessageBoxPort watching(&watch);
  files.Answer(path);
  boxes.Expect(kRecentreCaption, IDNO);
  std::string atOutline;
  dialogs.Expect("gaiyouDlg", [&](QDialog& dialog) {
    atOutline = VariantsAtEachBox::Shown();
    ClickButton("OKBtn")(dialog);
  });
  Trigger("FileOpenItem");
  ASSERT_EQ(CurrentVariant, 1);
  EXPECT_EQ(watch.seen, std::vector<std::string>{std::string(kRecentreCaption) + ": 改修案１ / 改修案１"});
  EXPECT_EQ(atOutline, "改修案１ / 改修案１");
  EXPECT_EQ(UndoRingVariant, 1) << "the radio's handler ran";
  EXPECT_EQ(Walls[1][0][0].X1, 20) << "left where it was";
}

// Overwrite.

TEST_F(FileCommandsTest, OverwriteOfAnUntitledProjectAsksForSaveAs) {
  ModifiedFlag = 1;
  boxes.Expect("ファイル名がありません", IDOK);
  Trigger("FileSaveItem");
  EXPECT_EQ(boxes.Calls().back().text, "「名前を付けて保存」でファイル名を付けて下さい。");
  EXPECT_EQ(boxes.Calls().back().flags, 64);
  EXPECT_EQ(ModifiedFlag, 1);
}

TEST_F(FileCommandsTest, OverwriteWritesTycBesideTheOpenFileAndKeepsTheReplacedOneAsBak) {
  const std::string ty3 = Put("plan.ty3", std::string_view("old ty3"));
  const std::string tyc = Put("plan.tyc", std::string_view("old tyc"));
  PutColumn(0, 0, 99, 99);
  const struct {
    const char* what;
    std::string path;
    std::string written;
    const char* backup;  // content of plan.BAK afterwards
    bool asks;           // whether to replace another file that is there
  } cases[] = {
      {".ty3 project", ty3, tyc, "old tyc", true},
      {"again, now .tyc", tyc, tyc, nullptr, false},  // the first overwrite's file
      {"no earlier file", PathOf("new.TYC"), PathOf("new.tyc"), nullptr, false},
  };
  std::string firstWrite;
  for (const auto& c : cases) {
    CurrentFilePath = c.path;
    ModifiedFlag = 1;
    const std::size_t calls = boxes.Calls().size();
    if (c.asks) boxes.Expect("上書き保存", IDYES);
    boxes.Expect("上書き保存", IDOK);
    Trigger("FileSaveItem");
    ASSERT_EQ(boxes.Calls().size(), calls + (c.asks ? 2 : 1)) << c.what;
    EXPECT_EQ(boxes.Calls().back().text,
              "同名のファイル名で保存しました。\n\n元のファイルはＢＡＫファイルにリネームしました。");
    EXPECT_EQ(boxes.Calls().back().flags, 64);
    EXPECT_EQ(CurrentFilePath, c.written) << c.what;
    EXPECT_EQ(Title(), "Quilmora2025 [" + c.written + "]");
    EXPECT_EQ(ModifiedFlag, 0);
    const std::vector<unsigned char> expected = WriteProjectFile();
    EXPECT_EQ(Text(c.written), std::string(expected.begin(), expected.end())) << c.what;
    if (c.backup) {
      EXPECT_EQ(Text(PathOf("plan.BAK")), c.backup);
    }
    if (firstWrite.empty()) firstWrite = Text(tyc);
  }
  EXPECT_EQ(Text(ty3), "old ty3");
  EXPECT_EQ(Text(PathOf("plan.BAK")), firstWrite);
  EXPECT_EQ(Text(PathOf("new.BAK")), "<none>");
}

// What another program does to a file: its time of last modification.
struct timespec ModifiedTime(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_mtim;
}

void SetModifiedTime(const std::string& path, struct timespec when) {
  const struct timespec times[2] = {when, when};
  EXPECT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

const char* const kChangedOnDisk = " は開いた後に他のプログラムで変更されています。上書きしますか？";
const char* const kNotTheProjectsFile =
    " は既にありますが、編集中のデータのファイルではありません。上書きしますか？";

// Overwrite compares the file with the version the project read or last
// wrote: another file in its place, another size or another time of
// modification, each alone, is a version it has not seen.
TEST_F(FileCommandsTest, OverwriteAsksBeforeReplacingAVersionAnotherProgramWrote) {
  const std::vector<unsigned char> opened = ProjectWithColumnAt(98, 100);
  std::string theirs(opened.begin(), opened.end());
  theirs[theirs.size() / 2] = theirs[theirs.size() / 2] == '7' ? '8' : '7';  // same size, other bytes
  const auto replaceBySameSizeAndTime = [&](const std::string& path) {
    const std::string beside = path + ".new";
    Put("plan.tyc.new", theirs);
    SetModifiedTime(beside, ModifiedTime(path));
    ASSERT_EQ(::rename(beside.c_str(), path.c_str()), 0);
  };
  const auto rewriteInPlaceLater = [&](const std::string& path) {
    struct timespec when = ModifiedTime(path);
    const int fd = ::open(path.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, theirs.data(), theirs.size(), 0), static_cast<ssize_t>(theirs.size()));
    ::close(fd);
    when.tv_sec += 2;
    SetModifiedTime(path, when);
  };
  const auto growInPlaceSameTime = [&](const std::string& path) {
    const struct timespec when = ModifiedTime(path);
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "more", 4), 4);
    ::close(fd);
    SetModifiedTime(path, when);
    theirs = Text(path);
  };
  const struct {
    const char* what;
    std::function<void(const std::string&)> change;
    int answer;
  } cases[] = {
      {"another file of the same size and time, いいえ", replaceBySameSizeAndTime, IDNO},
      {"another file of the same size and time, はい", replaceBySameSizeAndTime, IDYES},
      {"rewritten in place with a later time, いいえ", rewriteInPlaceLater, IDNO},
      {"rewritten in place with a later time, はい", rewriteInPlaceLater, IDYES},
      {"grown in place, its time put back, いいえ", growInPlaceSameTime, IDNO},
      {"grown in place, its time put back, はい", growInPlaceSameTime, IDYES},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = Put("plan.tyc", opened);
    Put("plan.BAK", std::string_view("older backup"));
    ModifiedFlag = 0;
    files.Answer(path);
    ExpectOutlineOk();
    Trigger("FileOpenItem");
    ASSERT_EQ(CurrentFilePath, path);
    c.change(path);
    theirs = Text(path);
    PutColumn(0, 0, 99, 99);  // the edit to be saved
    ModifiedFlag = 1;
    const std::size_t calls = boxes.Calls().size();
    boxes.Expect("上書き保存", c.answer);
    if (c.answer == IDYES) boxes.Expect("上書き保存", IDOK);
    Trigger("FileSaveItem");
    ASSERT_GE(boxes.Calls().size(), calls + 1);
    EXPECT_EQ(boxes.Calls()[calls].text, path + kChangedOnDisk);
    EXPECT_EQ(boxes.Calls()[calls].flags, 36);  // MB_YESNO | MB_ICONQUESTION
    if (c.answer == IDNO) {
      // Nothing written: their version and the backup stay, so does the edit.
      EXPECT_EQ(boxes.Calls().size(), calls + 1);
      EXPECT_EQ(Text(path), theirs);
      EXPECT_EQ(Text(PathOf("plan.BAK")), "older backup");
      EXPECT_EQ(ModifiedFlag, 1);
      EXPECT_EQ(CurrentFilePath, path);
      continue;
    }
    const std::vector<unsigned char> saved = WriteProjectFile();
    EXPECT_EQ(Text(path), std::string(saved.begin(), saved.end()));
    EXPECT_EQ(Text(PathOf("plan.BAK")), theirs);
    EXPECT_EQ(ModifiedFlag, 0);
    // The version just written is the one seen: the next Overwrite does not
    // ask, until another program changes the file again.
    ModifiedFlag = 1;
    boxes.Expect("上書き保存", IDOK);
    Trigger("FileSaveItem");
    EXPECT_EQ(boxes.Calls().size(), calls + 3);
    c.change(path);
    ModifiedFlag = 1;
    boxes.Expect("上書き保存", IDNO);
    Trigger("FileSaveItem");
    ASSERT_EQ(boxes.Calls().size(), calls + 4);
    EXPECT_EQ(boxes.Calls().back().text, path + kChangedOnDisk);
  }
}

// Overwrite of a project read from an older layout writes ".tyc" beside it;
// a ".tyc" that is there is another file, replaced only when the user says so.
TEST_F(FileCommandsTest, OverwriteOfAnOlderLayoutAsksBeforeReplacingTheTycBesideIt) {
  OldProjectFile ytb;
  ytb.lines[0] = {Ints({0, 98, 100, 1, 2, 0, 1, 35, 2})};
  const std::vector<unsigned char> older = ytb.Build();
  const struct {
    const char* what;
    bool tycThere;
    int answer;  // 0: no question
  } cases[] = {
      {"no plan2.tyc", false, 0},
      {"another plan2.tyc, いいえ", true, IDNO},
      {"another plan2.tyc, はい", true, IDYES},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string tyb = Put("plan2.tyb", older);
    const std::string tyc = PathOf("plan2.tyc");
    ::unlink(tyc.c_str());
    ::unlink(PathOf("plan2.BAK").c_str());
    if (c.tycThere) Put("plan2.tyc", std::string_view("ytc another project"));
    ModifiedFlag = 0;
    files.Answer(tyb);
    ExpectOutlineOk();
    Trigger("FileOpenItem");
    ASSERT_EQ(CurrentFilePath, tyb);
    ModifiedFlag = 1;
    const std::size_t calls = boxes.Calls().size();
    if (c.answer) boxes.Expect("上書き保存", c.answer);
    if (c.answer != IDNO) boxes.Expect("上書き保存", IDOK);
    Trigger("FileSaveItem");
    if (c.answer) {
      ASSERT_GE(boxes.Calls().size(), calls + 1);
      EXPECT_EQ(boxes.Calls()[calls].text, tyc + kNotTheProjectsFile);
      EXPECT_EQ(boxes.Calls()[calls].flags, 36);
    }
    EXPECT_EQ(boxes.Calls().size(), calls + (c.answer == IDYES ? 2 : 1));
    EXPECT_EQ(Text(tyb), std::string(older.begin(), older.end()));
    if (c.answer == IDNO) {
      EXPECT_EQ(Text(tyc), "ytc another project");
      EXPECT_EQ(Text(PathOf("plan2.BAK")), "<none>");
      EXPECT_EQ(CurrentFilePath, tyb);
      EXPECT_EQ(ModifiedFlag, 1);
      continue;
    }
    const std::vector<unsigned char> saved = WriteProjectFile();
    EXPECT_EQ(Text(tyc), std::string(saved.begin(), saved.end()));
    EXPECT_EQ(Text(PathOf("plan2.BAK")), c.tycThere ? "ytc another project" : "<none>");
    EXPECT_EQ(CurrentFilePath, tyc);
    EXPECT_EQ(ModifiedFlag, 0);
  }
}

// Save with the dialog.

TEST_F(FileCommandsTest, SaveAsksForTheNameAndKeepsTheReplacedFileAsBak) {
  const std::string path = Put("家 1.tyc", std::string_view("older"));
  PutColumn(0, 0, 99, 99);
  // Cancelled first, from an untitled project.
  ModifiedFlag = 1;
  files.Answer(std::nullopt);
  QuilmoraForm->Bhozon->click();
  EXPECT_EQ(ModifiedFlag, 1);
  EXPECT_EQ(CurrentFilePath, "無題");

  CurrentFilePath = "/elsewhere/家.ty2";
  files.Answer(path);
  Trigger("FileSaveAsItem");
  ASSERT_EQ(files.Requests().size(), 2u);
  for (const FileDialogRequest& request : files.Requests()) {
    EXPECT_TRUE(request.Save);
    EXPECT_EQ(request.DefaultSuffix, "tyc");
    EXPECT_EQ(request.Filter,
              "耐震ファイル (*.tyc)|*.tyc|耐震ファイル (*.ty3)|*.ty3|耐震ファイル "
              "(*.ty2)|*.ty2|すべてのファイル (*.*)|*.*");
  }
  EXPECT_EQ(files.Requests()[0].FileName, "");
  EXPECT_EQ(files.Requests()[1].FileName, "/elsewhere/家.ty2");
  EXPECT_EQ(CurrentFilePath, path);
  EXPECT_EQ(Title(), "Quilmora2025 [" + path + "]");
  EXPECT_EQ(ModifiedFlag, 0);
  const std::vector<unsigned char> expected = WriteProjectFile();
  EXPECT_EQ(Text(path), std::string(expected.begin(), expected.end()));
  EXPECT_EQ(Text(PathOf("家 1.BAK")), "older");
  EXPECT_TRUE(boxes.Calls().empty()) << "Save tells nothing";
  // The next paint disables the overwrite button.
  ASSERT_TRUE(ProcessUntil([] { return !QuilmoraForm->Buwagaki->isEnabled(); }));
}

// The message names the reason and the file it concerns: the project file,
// or the backup when that is what could not be made (a folder named p.BAK
// beside p.tyc).
TEST_F(FileCommandsTest, AFailedSaveIsReportedAndTheProjectStaysModified) {
  const std::string missing = PathOf("no such folder/plan.tyc");
  const std::string project = Put("p.tyc", std::string_view("ytc project"));
  ASSERT_EQ(::mkdir(PathOf("p.BAK").c_str(), 0755), 0);
  const std::string missingFolder =
      "保存できませんでした。\nフォルダまたはファイルが見つかりません。\n\n" + missing;
  const struct {
    const char* what;
    const char* item;
    std::string currentPath;
    std::optional<std::string> dialogAnswer;
    std::string message;
  } cases[] = {
      {"save", "FileSaveAsItem", "無題", missing, missingFolder},
      {"overwrite", "FileSaveItem", PathOf("no such folder/plan.ty3"), std::nullopt, missingFolder},
      {"a folder in the backup's place", "FileSaveItem", project, std::nullopt,
       "保存できませんでした。\n同じ名前のフォルダがあります。\n\n" + PathOf("p.BAK")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CurrentFilePath = c.currentPath;
    UpdateWindowTitle();
    RefreshMainWindow();
    const std::string title = Title();
    ModifiedFlag = 1;
    if (c.dialogAnswer) files.Answer(*c.dialogAnswer);
    boxes.Expect("保存エラー", IDOK);
    Trigger(c.item);
    EXPECT_EQ(boxes.Calls().back().flags, 16);
    EXPECT_EQ(boxes.Calls().back().text, c.message);
    EXPECT_EQ(ModifiedFlag, 1);
    EXPECT_EQ(CurrentFilePath, c.currentPath);
    EXPECT_EQ(Title(), title);
  }
  EXPECT_EQ(Text(project), "ytc project");
}

// 上書 of a name that ".tyc" makes longer than the folder takes (a name of
// 255 bytes ending in ".ty") could never succeed: it says why and offers
// 名前を付けて保存 on the longest name that fits.
TEST_F(FileCommandsTest, OverwriteOfANameThatTycMakesTooLongOffersSaveAsOnANameThatFits) {
  const std::string name = std::string(252, 'a') + ".ty";  // 255 bytes; with ".tyc" 256
  const std::string path = Put(name.c_str(), std::string_view("ytc project"));
  const std::string fits = PathOf((std::string(251, 'a') + ".tyc").c_str());
  PutColumn(0, 0, 99, 99);
  const char* const question =
      "\n\n拡張子を .tyc に替えるとファイル名が長すぎるため、上書き保存できません。\n\n"
      "名前を短くして「名前を付けて保存」で保存しますか？";
  // いいえ: nothing more; はい: the save dialog on the name that fits.
  for (const int answer : {IDNO, IDYES}) {
    SCOPED_TRACE(answer);
    CurrentFilePath = path;
    ModifiedFlag = 1;
    const std::size_t requests = files.Requests().size();
    boxes.Expect("上書き保存", answer);
    if (answer == IDYES) files.Answer(fits);
    Trigger("FileSaveItem");
    EXPECT_EQ(boxes.Calls().back().text, path + question);
    EXPECT_EQ(boxes.Calls().back().flags, 36);
    ASSERT_EQ(files.Requests().size(), requests + (answer == IDYES ? 1 : 0));
    if (answer == IDNO) {
      EXPECT_EQ(ModifiedFlag, 1);
      EXPECT_EQ(Text(fits), "<none>");
      continue;
    }
    EXPECT_EQ(files.Requests().back().FileName, fits);
    EXPECT_TRUE(files.Requests().back().Save);
    const std::vector<unsigned char> saved = WriteProjectFile();
    EXPECT_EQ(Text(fits), std::string(saved.begin(), saved.end()));
    EXPECT_EQ(CurrentFilePath, fits);
    EXPECT_EQ(ModifiedFlag, 0);
  }
  EXPECT_EQ(Text(path), "ytc project");
}

// Save As onto the project's own file checks, as Overwrite does, whether it
// is still the version the project read: with the same project open in two
// instances, the second one's 上書 and then the first one's 保存 onto the
// same file asks before the second one's version is replaced.
TEST_F(FileCommandsTest, SaveAsOntoTheProjectsOwnFileAsksWhenAnotherInstanceSavedItMeanwhile) {
  const std::vector<unsigned char> opened = ProjectWithColumnAt(98, 100);
  const std::vector<unsigned char> theirs = ProjectWithColumnAt(97, 100);
  for (const int answer : {IDNO, IDYES}) {
    SCOPED_TRACE(answer);
    const std::string path = Put("p2.tyc", opened);
    ::unlink(PathOf("p2.BAK").c_str());
    ModifiedFlag = 0;
    files.Answer(path);
    ExpectOutlineOk();
    Trigger("FileOpenItem");
    ASSERT_EQ(CurrentFilePath, path);
    PutColumn(0, 0, 99, 99);  // this instance's edit
    ModifiedFlag = 1;
    // Saved onto itself while nobody else wrote it: only the save dialog asks.
    files.Answer(path);
    Trigger("FileSaveAsItem");
    ASSERT_TRUE(boxes.Calls().empty());
    const std::vector<unsigned char> mine = WriteProjectFile();
    ASSERT_EQ(Text(path), std::string(mine.begin(), mine.end()));
    // The other instance's 上書.
    std::string reason;
    ASSERT_TRUE(ReplaceFileSafely(path, theirs.data(), theirs.size(), BackupPathOf(path), &reason)) << reason;
    PutColumn(0, 0, 99, 98);
    ModifiedFlag = 1;
    files.Answer(path);
    boxes.Expect("名前を付けて保存", answer);
    Trigger("FileSaveAsItem");
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, path + kChangedOnDisk);
    EXPECT_EQ(boxes.Calls()[0].flags, 36);
    if (answer == IDNO) {
      // Nothing written: their version and its backup stay, so does the edit.
      EXPECT_EQ(Text(path), std::string(theirs.begin(), theirs.end()));
      EXPECT_EQ(Text(PathOf("p2.BAK")), std::string(mine.begin(), mine.end()));
      EXPECT_EQ(ModifiedFlag, 1);
    } else {
      const std::vector<unsigned char> saved = WriteProjectFile();
      EXPECT_EQ(Text(path), std::string(saved.begin(), saved.end()));
      EXPECT_EQ(Text(PathOf("p2.BAK")), std::string(theirs.begin(), theirs.end()));
      EXPECT_EQ(ModifiedFlag, 0);
    }
    boxes = ScriptedMessageBox();
    ColumnCount[0][0] = 0;
  }
}

// The working folder set for a span of a test, put back afterwards.
class WorkingFolder {
 public:
  explicit WorkingFolder(const std::string& path) : before_(std::filesystem::current_path()) {
    std::filesystem::current_path(path);
  }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;
  ~WorkingFolder() {
    std::error_code ignored;
    std::filesystem::current_path(before_, ignored);
  }

 private:
  std::filesystem::path before_;
};

// Every entry under root with its bytes, a link with where it points.
std::map<std::string, std::string> Snapshot(const std::string& root) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> entries;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    const std::string name = entry.path().string();
    if (entry.is_symlink())
      entries[name] = "-> " + fs::read_symlink(entry.path()).string();
    else if (entry.is_regular_file())
      entries[name] = Text(name);
    else
      entries[name] = "folder";
  }
  return entries;
}

// How another program changed the project's file after it was opened.
enum class Change {
  TheirSave,            // saved it as this program saves: a file of its own renamed over the name
  LinkReplacedByFile,   // put a file of its own in the place of the link the project was opened through
  FileLinkedToOther,    // put a link to an unrelated other.tyc in the file's place
  FileLinkedToNowhere,  // put a link that leads nowhere (to gone.tyc) in the file's place
  FileRemoved,          // removed the file
};
enum class SaveCommand { Overwrite, SaveButton, SaveAs, AtClosing };

// A path case: opened by one spelling of the project's path, saved by a
// file command under another (or the same), the file changed in between.
struct PathCase {
  std::string what;
  bool commandLine;  // opened from the command line, else by File > 開く
  std::string path;  // the path it was opened by
  SaveCommand command;
  std::string savedAs;  // the save dialog's answer
  Change change;
};

// The project's own file is the file it was opened from or last saved to,
// reached by paths of many spellings. The folder holds house.tyc, links to
// it (links/house.tyc, links/chain.tyc to that link, links/absolute.tyc by
// its absolute path), an unrelated other.tyc and, where the test may mount,
// a second path to the folder. Each case runs three times: unchanged, then
// changed by another program and answered いいえ, then changed and answered
// はい. A path of the project's file that leads to another version, another
// file or none is asked about by 上書, 保存, 名前を付けて保存 and the save at
// closing alike; いいえ leaves every byte and every link of the folder as it
// was. Unchanged, those saves ask no more than any save does; unchanged or
// after はい the save writes the file the path leads to now (through its
// links, which stay), keeps the version replaced as the backup beside the
// path and changes nothing else.
class PathCasesTest : public FileCommandsTest {
 protected:
  void SetUp() override {
    FileCommandsTest::SetUp();
    root = folder.path().toStdString();
    file = PathOf("house.tyc");
    link = PathOf("links/house.tyc");
    opened = ProjectWithColumnAt(98, 100);
    theirs = ProjectWithColumnAt(97, 100);
  }

  void Run(const std::vector<PathCase>& cases);

  std::string root, file, link;
  std::string secondRoot;  // the folder reached through a bind mount, where there is one
  std::vector<unsigned char> opened, theirs;

 private:
  static constexpr std::string_view kOtherProject = "ytc another program's project";

  // The folder as each run starts.
  void LayOut() {
    namespace fs = std::filesystem;
    for (const fs::directory_entry& entry : fs::directory_iterator(root)) fs::remove_all(entry.path());
    fs::create_directory(PathOf("sub"));
    fs::create_directory(PathOf("links"));
    ASSERT_TRUE(WriteWholeFile(file, opened.data(), opened.size(), nullptr));
    Put("other.tyc", kOtherProject);
    fs::create_symlink("../house.tyc", link);
    fs::create_symlink("house.tyc", PathOf("links/chain.tyc"));
    fs::create_symlink(file, PathOf("links/absolute.tyc"));
  }

  // Another program's change, made as programs make them: beside the name,
  // then renamed over it.
  void MakeChange(Change change) {
    std::string reason;
    switch (change) {
      case Change::TheirSave:
        ASSERT_TRUE(ReplaceFileSafely(file, theirs.data(), theirs.size(), BackupPathOf(file), &reason))
            << reason;
        return;
      case Change::LinkReplacedByFile:
        ASSERT_TRUE(WriteWholeFile(link + ".new", theirs.data(), theirs.size(), nullptr));
        break;
      case Change::FileLinkedToOther:
        std::filesystem::create_symlink("other.tyc", file + ".new");
        break;
      case Change::FileLinkedToNowhere:
        std::filesystem::create_symlink("gone.tyc", file + ".new");
        break;
      case Change::FileRemoved:
        ASSERT_EQ(::unlink(file.c_str()), 0);
        return;
    }
    const std::string& name = change == Change::LinkReplacedByFile ? link : file;
    ASSERT_EQ(::rename((name + ".new").c_str(), name.c_str()), 0);
  }

  // path as Snapshot(root) names it: relative to the working folder (root),
  // or through the second path.
  std::string InRoot(const std::string& path) const {
    std::string inRoot = path;
    if (!secondRoot.empty() && path.starts_with(secondRoot + "/"))
      inRoot = root + path.substr(secondRoot.size());
    else if (!path.starts_with('/'))
      inRoot = root + "/" + path;
    return std::filesystem::path(inRoot).lexically_normal().string();
  }

  // The file path leads to, its links followed one by one, as Snapshot(root) names it.
  std::string WhereItLeads(const std::string& path) const {
    namespace fs = std::filesystem;
    fs::path at = InRoot(path);
    for (int hops = 0; hops < 8 && fs::is_symlink(at); ++hops) {
      const fs::path target = fs::read_symlink(at);
      at = target.is_absolute() ? target : at.parent_path() / target;
    }
    return InRoot(at.string());
  }
};

void PathCasesTest::Run(const std::vector<PathCase>& cases) {
  const WorkingFolder here(root);
  enum class Run { Unchanged, No, Yes };
  for (const PathCase& c : cases) {
    for (const Run run : {Run::Unchanged, Run::No, Run::Yes}) {
      const bool changed = run != Run::Unchanged;
      SCOPED_TRACE(c.what + (!changed         ? ", unchanged"
                             : run == Run::No ? ", changed by another program, いいえ"
                                              : ", changed by another program, はい"));
      LayOut();
      // A fresh start for the command line, and after the window closed.
      if (c.commandLine || !QuilmoraForm->isVisible()) {
        DestroyForms();
        StartupDialogsPending = 1;
        StartupDialogsShown = 0;
        OutlineConfirmationPending = 0;
        QStringList arguments = {QStringLiteral("Quilmora2025")};
        if (c.commandLine) arguments << QString::fromStdString(c.path);
        StartProgram(arguments);
      }
      if (!c.commandLine) {
        ModifiedFlag = 0;
        files.Answer(c.path);
        ExpectOutlineOk();
        Trigger("FileOpenItem");
      }
      ASSERT_EQ(CurrentFilePath, c.path);
      ASSERT_EQ(ColumnCount[0][0], 1);
      if (changed) MakeChange(c.change);
      PutColumn(0, 0, 99, 99);  // this instance's edit
      ModifiedFlag = 1;
      const std::map<std::string, std::string> before = Snapshot(root);
      boxes = ScriptedMessageBox();
      boxes.OnUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
      const bool overwrite = c.command == SaveCommand::Overwrite;
      const bool atClosing = c.command == SaveCommand::AtClosing;
      const bool written = run != Run::No;
      if (atClosing) boxes.Expect("終了", IDYES);
      if (changed) boxes.Expect(overwrite ? "上書き保存" : "名前を付けて保存", written ? IDYES : IDNO);
      if (overwrite && written) boxes.Expect("上書き保存", IDOK);
      if (!overwrite) files.Answer(c.savedAs);
      bool closed = false;
      switch (c.command) {
        case SaveCommand::Overwrite:
          Trigger("FileSaveItem");
          break;
        case SaveCommand::SaveButton:
          QuilmoraForm->Bhozon->click();
          break;
        case SaveCommand::SaveAs:
          Trigger("FileSaveAsItem");
          break;
        case SaveCommand::AtClosing:
          closed = QuilmoraForm->close();
          break;
      }
      EXPECT_EQ(boxes.Pending(), 0u);
      const std::size_t question = atClosing ? 1 : 0;
      const std::size_t calls = question + (changed ? 1 : 0) + (overwrite && written ? 1 : 0);
      EXPECT_EQ(boxes.Calls().size(), calls);
      EXPECT_EQ(closed, atClosing && written);
      const std::string saved = overwrite ? c.path : c.savedAs;
      if (changed && boxes.Calls().size() == calls) {
        EXPECT_EQ(boxes.Calls()[question].text, saved + kChangedOnDisk);
        EXPECT_EQ(boxes.Calls()[question].flags, 36);
      }
      const std::map<std::string, std::string> after = Snapshot(root);
      if (!written) {
        // Not a byte written, not a name or a link added, changed or taken away.
        EXPECT_EQ(after, before);
        EXPECT_EQ(ModifiedFlag, 1);
        EXPECT_EQ(CurrentFilePath, c.path);
        if (atClosing) {
          EXPECT_TRUE(QuilmoraForm->isVisible());
        }
      } else {
        std::map<std::string, std::string> expected = before;
        const std::string writtenAt = WhereItLeads(saved);
        const std::vector<unsigned char> bytes = WriteProjectFile();
        if (const auto replaced = before.find(writtenAt); replaced != before.end())
          expected[InRoot(BackupPathOf(saved))] = replaced->second;
        expected[writtenAt] = std::string(bytes.begin(), bytes.end());
        EXPECT_EQ(after, expected);
        EXPECT_EQ(CurrentFilePath, saved);
        if (!atClosing) {
          EXPECT_EQ(ModifiedFlag, 0);
        }
      }
      ColumnCount[0][0] = 0;
    }
  }
}

// The project's file known by where its path leads, however the path is
// spelt: opened relative to the working folder (as a command line gives it),
// by its absolute path or with ".." in it, and saved under another of those
// spellings, another program's save in between.
TEST_F(PathCasesTest, AnotherProgramsVersionIsAskedAboutHoweverThePathIsSpelt) {
  Run({
      {"relative, 上書", true, "house.tyc", SaveCommand::Overwrite, "", Change::TheirSave},
      {"relative, 保存 onto its absolute path", false, "house.tyc", SaveCommand::SaveButton, file,
       Change::TheirSave},
      {"relative, saved at closing onto its absolute path", true, "house.tyc", SaveCommand::AtClosing, file,
       Change::TheirSave},
      {"relative, saved at closing through ..", false, "house.tyc", SaveCommand::AtClosing,
       "sub/../house.tyc", Change::TheirSave},
      {"absolute, 名前を付けて保存 through ..", false, file, SaveCommand::SaveAs, PathOf("sub/../house.tyc"),
       Change::TheirSave},
      {"through .., 上書", false, "sub/../house.tyc", SaveCommand::Overwrite, "", Change::TheirSave},
  });
}

// The same through a link: opened through it and saved onto it or onto its
// target, or the other way round; another program's save in between, or a
// file of its own in the place of the link the project was opened through.
TEST_F(PathCasesTest, AnotherProgramsVersionIsAskedAboutThroughALink) {
  Run({
      {"through a link, 上書", false, "links/house.tyc", SaveCommand::Overwrite, "", Change::TheirSave},
      {"through a link, 名前を付けて保存 onto the link's absolute path", false, "links/house.tyc",
       SaveCommand::SaveAs, link, Change::TheirSave},
      {"through a link, saved at closing onto its target", true, "links/house.tyc", SaveCommand::AtClosing,
       "house.tyc", Change::TheirSave},
      {"absolute, 保存 through a link", false, file, SaveCommand::SaveButton, "links/house.tyc",
       Change::TheirSave},
      {"through a link, 名前を付けて保存 onto the file that replaced the link", false, "links/house.tyc",
       SaveCommand::SaveAs, link, Change::LinkReplacedByFile},
  });
}

// Opened through a link, a chain of links or an absolute link, the file
// they lead to then replaced by a link to an unrelated project: the
// project's path, the file's own or that of a link on the way, now leads
// to another file. はい writes that file, as a save through a link writes
// its target.
TEST_F(PathCasesTest, APathThatNowLeadsToAnotherFileIsAskedAbout) {
  const Change other = Change::FileLinkedToOther;
  Run({
      {"through a link, 上書", false, "links/house.tyc", SaveCommand::Overwrite, "", other},
      {"through a link, 保存 onto the file", false, "links/house.tyc", SaveCommand::SaveButton, file, other},
      {"through a link, 名前を付けて保存 onto the link's absolute path", false, "links/house.tyc",
       SaveCommand::SaveAs, link, other},
      {"through a link, saved at closing onto the file", false, "links/house.tyc", SaveCommand::AtClosing,
       "house.tyc", other},
      {"through a chain, 上書", false, "links/chain.tyc", SaveCommand::Overwrite, "", other},
      {"through a chain, 保存 onto the link on the way", false, "links/chain.tyc", SaveCommand::SaveButton,
       "links/house.tyc", other},
      {"through a chain, 名前を付けて保存 onto the file", false, "links/chain.tyc", SaveCommand::SaveAs,
       "sub/../house.tyc", other},
      {"through a chain, saved at closing onto the chain", true, "links/chain.tyc", SaveCommand::AtClosing,
       PathOf("links/chain.tyc"), other},
      {"through an absolute link, 保存 onto the link", false, "links/absolute.tyc", SaveCommand::SaveButton,
       "links/absolute.tyc", other},
      {"through an absolute link, 名前を付けて保存 onto the file", false, "links/absolute.tyc",
       SaveCommand::SaveAs, file, other},
      {"through an absolute link, saved at closing onto the file", false, "links/absolute.tyc",
       SaveCommand::AtClosing, "house.tyc", other},
  });
}

// The file replaced by a link that leads nowhere, or removed: the project's
// path now leads to no file. はい writes the file the link names, or the
// file again.
TEST_F(PathCasesTest, APathThatNowLeadsNowhereIsAskedAbout) {
  const Change nowhere = Change::FileLinkedToNowhere;
  Run({
      {"relative, 上書", true, "house.tyc", SaveCommand::Overwrite, "", nowhere},
      {"relative, 保存 onto its absolute path", false, "house.tyc", SaveCommand::SaveButton, file, nowhere},
      {"through a link, 上書", false, "links/house.tyc", SaveCommand::Overwrite, "", nowhere},
      {"through a link, 名前を付けて保存 onto the file", false, "links/house.tyc", SaveCommand::SaveAs, file,
       nowhere},
      {"through a chain, 保存 onto the link on the way", false, "links/chain.tyc", SaveCommand::SaveButton,
       link, nowhere},
      {"through an absolute link, saved at closing onto the file", false, "links/absolute.tyc",
       SaveCommand::AtClosing, "house.tyc", nowhere},
      {"through an absolute link, saved at closing onto the link", false, "links/absolute.tyc",
       SaveCommand::AtClosing, "links/absolute.tyc", nowhere},
      {"through a link, 上書, the file removed", false, "links/house.tyc", SaveCommand::Overwrite, "",
       Change::FileRemoved},
  });
}

// A second path to the project's folder (a bind mount, which a spelling of
// the path cannot show): the same name in the same folder is the project's
// path, also once the file under it is another file.
TEST_F(PathCasesTest, ASecondPathToTheFolderIsThePathOfTheSameFile) {
  QTemporaryDir at;
  ASSERT_TRUE(at.isValid());
  const PrivateMount mount(PrivateMount::Kind::SecondPath, at.path().toStdString(), 0, root);
  if (!mount.Error().empty()) GTEST_SKIP() << "no second path to the folder: " << mount.Error();
  secondRoot = mount.Path();
  const std::string second = secondRoot + "/house.tyc";
  const Change save = Change::TheirSave;
  Run({
      {"relative, 保存 onto the second path", false, "house.tyc", SaveCommand::SaveButton, second, save},
      {"absolute, 名前を付けて保存 onto the second path", false, file, SaveCommand::SaveAs, second, save},
      {"relative, saved at closing onto the second path", true, "house.tyc", SaveCommand::AtClosing, second,
       save},
      {"through a link, 保存 onto the second path", false, "links/house.tyc", SaveCommand::SaveButton, second,
       save},
      {"through a link, saved at closing onto the link on the second path", false, "links/house.tyc",
       SaveCommand::AtClosing, secondRoot + "/links/house.tyc", save},
      {"through the second path, 上書", false, second, SaveCommand::Overwrite, "", save},
      {"through the second path, 保存 onto the file", false, second, SaveCommand::SaveButton, file, save},
      {"through the second path, 名前を付けて保存 onto the file replaced by a link to another", false, second,
       SaveCommand::SaveAs, "house.tyc", Change::FileLinkedToOther},
      {"relative, saved at closing onto the second path, the file replaced by a link to nowhere", false,
       "house.tyc", SaveCommand::AtClosing, second, Change::FileLinkedToNowhere},
  });
}

}  // namespace
