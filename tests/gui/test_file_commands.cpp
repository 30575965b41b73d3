// File > New, File > Open, Overwrite and Save: the questions before unsaved
// edits are dropped, the choice of the reader by the magic, the steps after a
// load (recentring, variant radio, outline dialog, the current state's
// results), the backup of a replaced file, the questions before a save
// replaces a version the project has not seen, and saves that fail:
// reported, with the path, the title and ModifiedFlag left as they were.
// The paths of many spellings, links and folders that lead to the project's
// file, or no longer do, are tried in test_file_command_paths.cpp.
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
#include <optional>

#include "../core/ProjectFileBytes.h"
#include "FileCommandsFixture.h"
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
#include "tests/support/ScriptedDialogs.h"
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

void PutWall(int v, int s, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const int32_t n = WallCount[v][s]++;
  Walls[v][s][n] = WallRecord{};
  Walls[v][s][n].X1 = x1, Walls[v][s][n].Y1 = y1, Walls[v][s][n].X2 = x2, Walls[v][s][n].Y2 = y2;
}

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
  const std::string fifo = PathOf("pipe.tyc");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const char* const kCutShort =
      "次のファイルは空か、書き込みが途中で止まっているため、読み込めません（保存が途中で中断された可能性があ"
      "ります）。\n"
      "\n";
  const struct {
    const char* name;
    std::optional<std::string_view> bytes;  // none: no such file, or the FIFO
    const char* reason;                     // the reason told with the path, if any
    bool cutShort;                          // too short to tell its kind: told as damaged
  } cases[] = {
      {"notes.tyc", std::string_view("abcd and more", 13), nullptr, false},
      {"old.ty3", std::string_view("yt8\0rest", 8), nullptr, false},  // "yt8" needs .ty0 or .ty2
      {"short.tyc", std::string_view("yt", 2), nullptr, true},
      {"empty.tyc", std::string_view(), nullptr, true},
      {"missing.tyc", std::nullopt, "フォルダまたはファイルが見つかりません。", false},
      {"gone/missing.tyc", std::nullopt, "フォルダまたはファイルが見つかりません。", false},
      {"pipe.tyc", std::nullopt, "通常のファイルではなく、特殊なファイル（名前付きパイプ）です。", false},
  };
  CurrentFilePath = "/p/plan.tyc";
  UpdateWindowTitle();
  RefreshMainWindow();
  PutColumn(0, 0, 99, 99);
  for (const auto& c : cases) {
    const std::string path = c.bytes ? Put(c.name, *c.bytes) : PathOf(c.name);
    const std::size_t shown = dialogs.Shown().size();
    files.Answer(path);
    boxes.Expect(c.cutShort ? "読込ファイルエラー" : "読み込みエラー", IDOK);
    Trigger("FileOpenItem");
    const std::string told = c.cutShort ? kCutShort + path
                             : c.reason ? kUnreadable + std::string("\n") + c.reason + "\n\n" + path
                                        : kUnreadable;
    EXPECT_EQ(boxes.Calls().back().text, told) << c.name;
    EXPECT_EQ(boxes.Calls().back().flags, c.cutShort ? 48 : 64);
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
    // Where a file was replaced, it became the backup by its new name.
    EXPECT_EQ(boxes.Calls().back().text,
              c.path == PathOf("new.TYC")
                  ? "同名のファイル名で保存しました。"
                  : "同名のファイル名で保存しました。\n\n元のファイルはＢＡＫファイルにリネームしました。");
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

const char* const kNotTheProjectsFile =
    " は既にありますが、編集中のデータのファイルではありません。上書きしますか？";

// Overwrite compares the file with the version the project read or last
// wrote: another file in its place, another size or another time of
// modification, each alone, is a version it has not seen. Another file put
// at its name (renamed there, or linked to it) is named in the question:
// by its other name, or by its time and size.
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
  const auto linkOtherProject = [&](const std::string& path) {
    const std::string other = PathOf("other.tyc");
    ::unlink(other.c_str());
    Put("other.tyc", theirs);
    ASSERT_EQ(::unlink(path.c_str()), 0);
    ASSERT_EQ(::link(other.c_str(), path.c_str()), 0);
  };
  const auto changed = [](const std::string& path) { return path + kChangedOnDisk; };
  const auto renamed = [](const std::string& path) { return ReplacedQuestion(path, TimeAndSizeOf(path)); };
  const auto linked = [&](const std::string& path) {
    return ReplacedQuestion(path,
                            std::filesystem::canonical(PathOf("other.tyc")).string() + " と同じファイル");
  };
  const struct {
    const char* what;
    std::function<void(const std::string&)> change;
    int answer;
    std::function<std::string(const std::string&)> question;
  } cases[] = {
      {"another file of the same size and time, いいえ", replaceBySameSizeAndTime, IDNO, renamed},
      {"another file of the same size and time, はい", replaceBySameSizeAndTime, IDYES, renamed},
      {"another project linked to its name, いいえ", linkOtherProject, IDNO, linked},
      {"another project linked to its name, はい", linkOtherProject, IDYES, linked},
      {"rewritten in place with a later time, いいえ", rewriteInPlaceLater, IDNO, changed},
      {"rewritten in place with a later time, はい", rewriteInPlaceLater, IDYES, changed},
      {"grown in place, its time put back, いいえ", growInPlaceSameTime, IDNO, changed},
      {"grown in place, its time put back, はい", growInPlaceSameTime, IDYES, changed},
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
    const std::string asked = c.question(path);
    PutColumn(0, 0, 99, 99);  // the edit to be saved
    ModifiedFlag = 1;
    const std::size_t calls = boxes.Calls().size();
    boxes.Expect("上書き保存", c.answer);
    if (c.answer == IDYES) boxes.Expect("上書き保存", IDOK);
    Trigger("FileSaveItem");
    ASSERT_GE(boxes.Calls().size(), calls + 1);
    EXPECT_EQ(boxes.Calls()[calls].text, asked);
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
    const std::string askedAgain = c.question(path);
    ModifiedFlag = 1;
    boxes.Expect("上書き保存", IDNO);
    Trigger("FileSaveItem");
    ASSERT_EQ(boxes.Calls().size(), calls + 4);
    EXPECT_EQ(boxes.Calls().back().text, askedAgain);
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

}  // namespace
