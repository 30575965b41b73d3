// The element-table editor and the joint-hardware editor, driven through
// their buttons with scripted file dialogs and message boxes: OK without
// edits changes nothing (three decimals kept), edits reach the live tables
// and mark the project, Cancel after a Load keeps every live table, bad files
// are refused with a message, and saves write the exact layouts with the
// backup beside the file under a name of its own (house.BAK.yd1), reporting
// a failure that loses nothing; an export that would change a character is
// refused naming it; a mud-wall row's 診断 flag, which no project file
// holds, outlives 名前を付けて保存 and 開く, and the editor says so.
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "GuiFixture.h"
#include "elements/ElementTableDialog.h"
#include "elements/JointHardwareDialog.h"
#include "elements/TableEdits.h"
#include "files/ElementDataFile.h"
#include "files/JointHardwareFile.h"
#include "files/ProjectFile.h"
#include "model/FileState.h"
#include "platform/FileAccess.h"
#include "platform/TextCodec.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestOnlyFunctions.h"

namespace {

namespace fs = std::filesystem;

class TableEditorTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    StartProgram();
    folder = fs::temp_directory_path() / ("quilmora-tables-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "elsewhere");
    fs::current_path(folder);
    ModifiedFlag = 0;
  }
  void TearDown() override {
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(folder);
    GuiTest::TearDown();
  }

  // Opens the element-table editor from the main window's button; act plays the user.
  void EditElementTables(const std::function<void(TDkabetsuikaDlg&)>& act) {
    dialogs.Expect("DkabetsuikaDlg", [&](QDialog& d) { act(static_cast<TDkabetsuikaDlg&>(d)); });
    QuilmoraForm->Bkabetsuika->click();
    EXPECT_EQ(dialogs.Pending(), 0u);
  }
  void EditHardware(const std::function<void(TsetsuDlg&)>& act) {
    dialogs.Expect("setsuDlg", [&](QDialog& d) { act(static_cast<TsetsuDlg&>(d)); });
    RunModal(*setsuDlg);
    EXPECT_EQ(dialogs.Pending(), 0u);
  }

  static std::vector<unsigned char> Bytes(const fs::path& p) {
    std::vector<unsigned char> bytes;
    EXPECT_TRUE(ReadWholeFile(p.string(), bytes, nullptr)) << p;
    return bytes;
  }
  static void Write(const fs::path& p, const std::vector<unsigned char>& bytes) {
    ASSERT_TRUE(WriteWholeFile(p.string(), bytes.data(), bytes.size(), nullptr));
  }
  static ElementTableSet Live() {
    ElementTableSet set;
    CaptureElementTables(set);
    return set;
  }

  fs::path folder;
};

TEST_F(TableEditorTest, OkWithoutEditsChangesNothing) {
  PanelTable[40].Strength = 1.234;  // three decimals, as a file can bring
  BraceTable[9].Stiffness = 12345.678;
  HorizontalBraceTableFactor[12] = 0.125;
  const ElementTableSet before = Live();
  EditElementTables([](TDkabetsuikaDlg& dlg) {
    EXPECT_EQ(dlg.PanelEdits[40][TDkabetsuikaDlg::ColStrength]->text(), " 1.23");
    EXPECT_EQ(dlg.BraceEdits[9][TDkabetsuikaDlg::ColStiffness]->text(), "12345.68");  // held whole
    dlg.OKBtn->click();
  });
  EXPECT_TRUE(Live() == before);
  EXPECT_EQ(ModifiedFlag, 0);
}

TEST_F(TableEditorTest, EditsReachTheLiveTablesOnOk) {
  EditElementTables([](TDkabetsuikaDlg& dlg) {
    EXPECT_FALSE(dlg.PanelEdits[10][0]->isEnabled());
    EXPECT_TRUE(dlg.PanelEdits[34][0]->isEnabled());
    EXPECT_FALSE(dlg.PanelEdits[44][0]->isEnabled());  // not kept by the project file
    EXPECT_FALSE(dlg.BraceEdits[13][0]->isVisible());
    dlg.PanelEdits[34][TDkabetsuikaDlg::ColName]->setText(QStringLiteral("構造用合板"));
    dlg.PanelEdits[34][TDkabetsuikaDlg::ColStrength]->setText(QStringLiteral("2.5"));
    dlg.Ctc->click();
    EXPECT_TRUE(dlg.MudWallEdits[2][0]->isEnabled());
    EXPECT_FALSE(dlg.MudWallEdits[1][0]->isEnabled());
    dlg.MudWallEdits[2][TDkabetsuikaDlg::ColDiagnosis]->setText(QStringLiteral("0"));
    dlg.Ctc->click();  // locking again keeps the typing
    dlg.FloorSpecEdits[0][0]->setText(QStringLiteral("床A"));
    dlg.OKBtn->click();
  });
  EXPECT_EQ(std::u16string(PanelTable[34].Name), u"構造用合板");
  EXPECT_EQ(PanelTable[34].Strength, 2.5);
  EXPECT_EQ(MudWallTable[2].DiagnosisOnly, 0);
  EXPECT_EQ(std::u16string(FloorSpecTableName[17]), u"床A");
  EXPECT_EQ(ModifiedFlag, 1);
}

// 土塗り壁 ticked, T1's 診断 set to 0, OK, 名前を付けて保存, 開く of that
// file: T1 keeps 0 (the load keeps what no project file holds). The mud-wall
// page says, below its rows, whole and in Japanese, that a project file does
// not hold the flag and a data file does; its 診断 edits carry the same tool
// tip. 読込 of a data file that changes a flag takes it and names it. With
// QUILMORA_SHOT set, the mud-wall page is saved beside that file.
TEST_F(TableEditorTest, AMudWallDiagnosisFlagOutlivesSaveAndOpenAndItsPageSaysSo) {
  using D = TDkabetsuikaDlg;
  const QString note = QStringLiteral(
      "土塗り壁の「診断」はプロジェクトファイルに保存されません。\nプログラムを終了するまでは、プロジェクトを"
      "開き直してもこの値のままです。\n残すには「保存」で要素データファイル（.yd1）に保存してください。");
  const QString shot = QString::fromLocal8Bit(qgetenv("QUILMORA_SHOT"));
  EditElementTables([&](D& dlg) {
    dlg.PageControl1->setCurrentIndex(4);
    ASSERT_EQ(dlg.PageControl1->tabText(4), QStringLiteral("土塗り壁"));
    QCoreApplication::processEvents();
    QLabel* label = dlg.MudWallDiagnosisNote;
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), note);
    // Whole: as tall as its text needs at its width, and inside the page.
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    const QWidget* page = dlg.PageControl1->currentWidget();
    EXPECT_TRUE(page->rect().contains(QRect(label->mapTo(page, QPoint(0, 0)), label->size())));
    EXPECT_GT(label->y(), dlg.MudWallEdits[5][D::ColDiagnosis]->y()) << "below the rows";
    for (int r = 0; r < 6; ++r) EXPECT_EQ(dlg.MudWallEdits[r][D::ColDiagnosis]->toolTip(), note) << r;
    if (!shot.isEmpty()) dlg.grab().save(shot + QStringLiteral("-mud-wall-page.png"));
    dlg.Ctc->click();
    dlg.MudWallEdits[2][D::ColDiagnosis]->setText(QStringLiteral("0"));
    dlg.OKBtn->click();
  });
  ASSERT_EQ(MudWallTable[2].DiagnosisOnly, 0);
  const fs::path project = folder / "house.tyc";
  files.Answer(project.string());
  QuilmoraForm->findChild<QAction*>(QStringLiteral("FileSaveAsItem"))->trigger();
  ASSERT_TRUE(fs::exists(project));
  EXPECT_EQ(ModifiedFlag, 0);
  files.Answer(project.string());
  dialogs.Expect("gaiyouDlg", ClickButton("OKBtn"));
  QuilmoraForm->findChild<QAction*>(QStringLiteral("FileOpenItem"))->trigger();
  EXPECT_EQ(dialogs.Pending(), 0u);
  EXPECT_EQ(CurrentFilePath, project.string());
  EXPECT_EQ(MudWallTable[2].DiagnosisOnly, 0);
  EXPECT_TRUE(boxes.Calls().empty());

  // 読込: T2's flag cleared in the file is taken and named.
  ElementTableSet file = Live();
  file.MudWalls[3].DiagnosisOnly = 0;
  Write(folder / "flags.yd1", WriteElementDataFile(file));
  EditElementTables([&](D& dlg) {
    EXPECT_EQ(dlg.MudWallEdits[2][D::ColDiagnosis]->text(), QStringLiteral("0"));
    if (!dlg.Ctc->isChecked()) dlg.Ctc->click();  // the box stays as the last opening left it
    boxes.Expect("読み込み", IDOK);
    files.Answer((folder / "flags.yd1").string());
    dlg.Bload->click();
    EXPECT_EQ(dlg.MudWallEdits[3][D::ColDiagnosis]->text(), QStringLiteral("0"));
    dlg.OKBtn->click();
  });
  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_EQ(boxes.Calls()[0].flags, 64);
  EXPECT_EQ(boxes.Calls()[0].text, HeldByTheProgramMessage({"土塗り壁 No.4 診断 0"}));
  EXPECT_EQ(MudWallTable[3].DiagnosisOnly, 0);
}

TEST_F(TableEditorTest, SaveAndLoadElementData) {
  const fs::path file = folder / "elsewhere" / "house.yd1";
  PanelTable[36].Stiffness = 321.125;  // shown "%7.2f", saved with its three decimals
  EditElementTables([&](TDkabetsuikaDlg& dlg) {
    files.Answer((folder / "elsewhere" / "house").string());  // the extension is added
    dlg.Bsave->click();
    const std::vector<unsigned char> saved = Bytes(file);
    ASSERT_EQ(saved.size(), 7099u);
    EXPECT_EQ(std::string(saved.begin() + 4 + 36 * 89 + 21, saved.begin() + 4 + 36 * 89 + 37),
              std::string(10, ' ') + "321125");
    EXPECT_EQ(files.Requests().back().DefaultSuffix, "yd1");
    files.Answer(file.string());
    dlg.Bsave->click();
    dlg.CancelBtn->click();
  });
  // The backup stays beside the file, not in the current folder, under a
  // name of its own kind.
  EXPECT_TRUE(fs::exists(folder / "elsewhere" / "house.BAK.yd1"));
  EXPECT_FALSE(fs::exists(folder / "house.BAK.yd1"));

  // A file with other user rows: Load and then Cancel leaves all five tables.
  ElementTableSet other = Live();
  other.Panels[36].Stiffness = 99;
  other.FloorSpecFactor[1] = 3.5;
  other.HorizontalBraceFactor[1] = 0.75;
  Write(folder / "other.yd1", WriteElementDataFile(other));
  const ElementTableSet before = Live();
  EditElementTables([&](TDkabetsuikaDlg& dlg) {
    files.Answer((folder / "other.yd1").string());
    dlg.Bload->click();
    EXPECT_EQ(dlg.PanelEdits[36][TDkabetsuikaDlg::ColStiffness]->text(), "  99.00");
    EXPECT_EQ(dlg.FloorSpecEdits[1][1]->text(), " 3.50");
    dlg.CancelBtn->click();
  });
  EXPECT_TRUE(Live() == before);
  // Load and OK take them.
  EditElementTables([&](TDkabetsuikaDlg& dlg) {
    files.Answer((folder / "other.yd1").string());
    dlg.Bload->click();
    dlg.OKBtn->click();
  });
  EXPECT_EQ(PanelTable[36].Stiffness, 99);
  EXPECT_EQ(FloorSpecTableFactor[18], 3.5);
  EXPECT_EQ(HorizontalBraceTableFactor[11], 0.75);
}

TEST_F(TableEditorTest, BadElementDataFilesAreRefused) {
  std::vector<unsigned char> good = WriteElementDataFile(Live());
  std::vector<unsigned char> yd2 = good;
  yd2[2] = '2';
  Write(folder / "a.yd1", yd2);
  Write(folder / "b.yd1", std::vector<unsigned char>(good.begin(), good.end() - 1));
  const ElementTableSet before = Live();
  EditElementTables([&](TDkabetsuikaDlg& dlg) {
    const QString shown = dlg.PanelEdits[34][0]->text();
    boxes.Expect("読み込みエラー", IDOK).Expect("読み込みエラー", IDOK).Expect("読み込みエラー", IDOK);
    files.Answer((folder / "a.yd1").string()).Answer((folder / "b.yd1").string());
    files.Answer((folder / "missing.yd1").string());
    dlg.Bload->click();
    dlg.Bload->click();
    dlg.Bload->click();
    EXPECT_EQ(dlg.PanelEdits[34][0]->text(), shown);
    dlg.OKBtn->click();
  });
  ASSERT_EQ(boxes.Calls().size(), 3u);
  EXPECT_EQ(boxes.Calls()[0].text, "Brenvik2012の\n\nデータファイルではありません。");
  EXPECT_EQ(boxes.Calls()[0].flags, 64);
  EXPECT_EQ(boxes.Calls()[1].text, "データが異常です。\n\n読み込みを中止します。");
  EXPECT_EQ(boxes.Calls()[1].flags, 32);
  EXPECT_EQ(boxes.Calls()[2].flags, 64);
  EXPECT_TRUE(Live() == before);
}

// 読込 of a FIFO used to wait for a writer with the window frozen; a file
// whose bytes a text-mode transfer shifted used to load with wrong names and
// values. Both are refused at once and the working copy stays as it was.
TEST_F(TableEditorTest, AFifoOrAShiftedHardwareFileIsRefusedAtOnce) {
  const fs::path fifo = folder / "pipe.yd2";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path shifted = fs::path(QUILMORA_TEST_DATA_DIR) / "datafiles" / "hardware-ue-lf-to-crlf.yd2";
  ASSERT_TRUE(fs::is_regular_file(shifted));
  EditHardware([&](TsetsuDlg& dlg) {
    const QString shown = dlg.Em[15]->text();
    boxes.Expect("読み込みエラー", IDOK).Expect("読み込みエラー", IDOK);
    files.Answer(fifo.string()).Answer(shifted.string());
    dlg.Bload->click();
    dlg.Bload->click();
    EXPECT_EQ(dlg.Em[15]->text(), shown);
    dlg.OKBtn->click();
  });
  ASSERT_EQ(boxes.Calls().size(), 2u);
  // A FIFO is named as what it is.
  EXPECT_EQ(
      boxes.Calls()[0].text,
      "読み込み出来ないファイルです。\n通常のファイルではなく、特殊なファイル（名前付きパイプ）です。\n\n" +
          fifo.string());
  // Two bytes longer than the layout: refused by its size.
  EXPECT_EQ(boxes.Calls()[1].text,
            "データが異常です。\nファイルが大きすぎます（3,036 バイト。3,034 バイトまで）。\n\n" +
                shifted.string() + "\n\n読み込みを中止します。");
  EXPECT_EQ(std::u16string(JointHardwareTable[15].Name), u"ユーザー定義1\u3000 ");
  EXPECT_EQ(ModifiedFlag, 0);
}

TEST_F(TableEditorTest, AFailedSaveIsReportedAndKeepsTheOldFileAndItsBackup) {
  const fs::path file = folder / "house.yd1";
  Write(file, {'o', 'l', 'd'});
  Write(folder / "house.BAK.yd1", {'b', 'a', 'k'});
  // The disk fills up while the new file is written.
  SetSaveFailureHookForTests([](SaveStep step, std::size_t) { return step == SaveStep::Write ? ENOSPC : 0; });
  EditElementTables([&](TDkabetsuikaDlg& dlg) {
    boxes.Expect("保存エラー", IDOK);
    files.Answer(file.string());
    dlg.Bsave->click();
    dlg.CancelBtn->click();
  });
  SetSaveFailureHookForTests(nullptr);
  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_EQ(boxes.Calls()[0].text,
            "保存できませんでした。\n容量不足です（ディスクに空きがありません）。\n\n" + file.string());
  EXPECT_EQ(boxes.Calls()[0].flags, 16);
  EXPECT_EQ(Bytes(file), (std::vector<unsigned char>{'o', 'l', 'd'}));
  EXPECT_EQ(Bytes(folder / "house.BAK.yd1"), (std::vector<unsigned char>{'b', 'a', 'k'}));
}

// A writer that refused a number beyond its field gives no bytes: the save
// says so and writes nothing, neither the file nor a backup.
TEST_F(TableEditorTest, NoBytesFromARefusingWriterAreReportedAndNothingIsWritten) {
  const fs::path file = folder / "house.yd2";
  Write(file, {'o', 'l', 'd'});
  JointHardwareRow rows[JointHardwareTableRows] = {};
  rows[3].AllowableTension = 3e6;  // 3e9 thousandths: beyond the 32 bits the readers take
  const std::vector<unsigned char> bytes = WriteJointHardwareFile(rows);
  EXPECT_TRUE(bytes.empty());
  boxes.Expect("保存エラー", IDOK);
  EXPECT_FALSE(SaveDataFile(file.string(), bytes, "yd2"));
  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_EQ(boxes.Calls()[0].text, "データファイルの欄に収まらない数値があるため、保存を中止します。");
  EXPECT_EQ(Bytes(file), (std::vector<unsigned char>{'o', 'l', 'd'}));
  EXPECT_FALSE(fs::exists(folder / "house.BAK.yd2"));
}

// The data files saved beside a project (house.yd1 and house.yd2 beside
// house.tyc) keep backups of their own: the project's house.BAK, which holds
// the project's previous version, stays byte for byte, and a save of the
// project leaves the data files' backups alone.
TEST_F(TableEditorTest, DataFilesBesideAProjectNeverReplaceItsBackup) {
  const fs::path project = folder / "house.tyc";
  Write(project, {'y', 't', 'c', 0, '2'});
  Write(folder / "house.BAK", {'y', 't', 'c', 0, '1'});
  Write(folder / "house.yd1", {'o', 'l', 'd', '1'});
  Write(folder / "house.yd2", {'o', 'l', 'd', '2'});
  EditElementTables([&](TDkabetsuikaDlg& dlg) {
    for (int save = 0; save < 2; ++save) {
      files.Answer((folder / "house.yd1").string());
      dlg.Bsave->click();
    }
    dlg.CancelBtn->click();
  });
  EditHardware([&](TsetsuDlg& dlg) {
    for (int save = 0; save < 2; ++save) {
      files.Answer((folder / "house.yd2").string());
      dlg.Bsave->click();
    }
    dlg.CancelBtn->click();
  });
  EXPECT_TRUE(boxes.Calls().empty());
  EXPECT_EQ(Bytes(folder / "house.BAK"), (std::vector<unsigned char>{'y', 't', 'c', 0, '1'}));
  EXPECT_EQ(Bytes(folder / "house.yd1"), WriteElementDataFile(Live()));
  EXPECT_EQ(Bytes(folder / "house.BAK.yd1"), WriteElementDataFile(Live()));  // the first save's
  EXPECT_EQ(Bytes(folder / "house.yd2"), WriteJointHardwareFile(JointHardwareTable));

  // Twice, so that the project's backup is replaced in turn.
  std::string reason;
  for (int save = 0; save < 2; ++save)
    ASSERT_TRUE(SaveProjectFileWithBackup(project.string(), &reason)) << reason;
  EXPECT_EQ(Bytes(folder / "house.BAK"), WriteProjectFile());
  EXPECT_EQ(Bytes(folder / "house.BAK.yd1"), WriteElementDataFile(Live()));
  EXPECT_EQ(Bytes(folder / "house.BAK.yd2"), WriteJointHardwareFile(JointHardwareTable));
}

// A text that the element data file would not give back as it is (a
// character that code page 932 lacks) refuses the export before the file
// dialog, naming the row and the character; nothing is written.
TEST_F(TableEditorTest, AnExportThatWouldChangeACharacterIsRefusedNamingIt) {
  EditElementTables([&](TDkabetsuikaDlg& dlg) {
    dlg.PanelEdits[34][TDkabetsuikaDlg::ColName]->setText(QStringLiteral("柱😀壁"));
    boxes.Expect("保存エラー", IDOK);
    dlg.Bsave->click();
    EXPECT_TRUE(dlg.isVisible());
    dlg.CancelBtn->click();
  });
  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_EQ(boxes.Calls()[0].text,
            "データファイル（文字コード シフトJIS）にそのまま保存できない文字があります。\n\n"
            "面材 No.35 名称「柱😀壁」：「😀」(U+1F600) は保存できません\n\n保存を中止します。");
  EXPECT_EQ(boxes.Calls()[0].flags, 48);
  EXPECT_TRUE(files.Requests().empty()) << "no file dialog";
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "only elsewhere/";
}

TEST_F(TableEditorTest, HardwareEditorLocksThePredefinedRowsButLoadReplacesThem) {
  JointHardwareRow rows[JointHardwareTableRows];
  for (int r = 0; r < JointHardwareTableRows; ++r) rows[r] = JointHardwareTable[r];
  rows[2].AllowableTension = 11.125;
  rows[20].AllowableTension = 4.5;
  Write(folder / "hw.yd2", WriteJointHardwareFile(rows));
  EditHardware([&](TsetsuDlg& dlg) {
    EXPECT_TRUE(dlg.Rsetsu1->isChecked());
    EXPECT_FALSE(dlg.Em[0]->isEnabled());
    EXPECT_FALSE(dlg.Et[14]->isEnabled());
    EXPECT_TRUE(dlg.Et[15]->isEnabled());
    files.Answer((folder / "hw.yd2").string());
    dlg.Bload->click();
    EXPECT_EQ(dlg.Et[2]->text(), "11.12");  // printf rounds the exact half to even
    dlg.OKBtn->click();
  });
  EXPECT_EQ(JointHardwareTable[2].AllowableTension, 11.125);  // three decimals kept
  EXPECT_EQ(JointHardwareTable[20].AllowableTension, 4.5);
  EXPECT_EQ(ModifiedFlag, 1);
}

TEST_F(TableEditorTest, HardwareEditsSaveAndRefusals) {
  EditHardware([&](TsetsuDlg& dlg) {
    dlg.Et[15]->setText(QStringLiteral("7.5"));
    dlg.Ek[15]->setText(QStringLiteral("X1"));
    dlg.Et[0]->setText(QStringLiteral("9"));  // locked: not read
    files.Answer((folder / "elsewhere" / "hw").string());
    dlg.Bsave->click();
    files.Answer((folder / "elsewhere" / "hw.yd2").string());
    dlg.Bsave->click();
    boxes.Expect("読み込みエラー", IDOK);
    Write(folder / "e.yd2", WriteElementDataFile(Live()));
    files.Answer((folder / "e.yd2").string());
    dlg.Bload->click();
    dlg.OKBtn->click();
  });
  const std::vector<unsigned char> saved = Bytes(folder / "elsewhere" / "hw.yd2");
  ASSERT_EQ(saved.size(), 3034u);
  EXPECT_EQ(std::string(saved.begin() + 4 + 15 * 101 + 85, saved.begin() + 4 + 15 * 101 + 101),
            std::string(12, ' ') + "7500");
  EXPECT_TRUE(fs::exists(folder / "elsewhere" / "hw.BAK.yd2"));
  EXPECT_FALSE(fs::exists(folder / "hw.BAK.yd2"));
  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_EQ(boxes.Calls()[0].text, "Brenvik2025の\n\n金物データファイルではありません。");
  EXPECT_EQ(boxes.Calls()[0].flags, 64);
  EXPECT_EQ(JointHardwareTable[15].AllowableTension, 7.5);
  EXPECT_EQ(std::u16string(JointHardwareTable[15].Symbol), u"X1");
  EXPECT_EQ(JointHardwareTable[0].AllowableTension, 0);
}

// 保存 writes the floor rows as typed, as OK takes them, not as the editor
// opened with them.
TEST_F(TableEditorTest, SaveWritesTheFloorRowsAsTyped) {
  const fs::path file = folder / "floors.yd1";
  const ElementTableSet before = Live();
  EditElementTables([&](TDkabetsuikaDlg& dlg) {
    dlg.FloorSpecEdits[2][0]->setText(QStringLiteral("床C"));
    dlg.FloorSpecEdits[2][1]->setText(QStringLiteral("1.25"));
    dlg.HorizontalBraceEdits[4][1]->setText(QStringLiteral("0.5"));
    files.Answer(file.string());
    dlg.Bsave->click();
    dlg.CancelBtn->click();
  });
  ElementTableSet saved = Live();
  ASSERT_EQ(LoadElementDataFile(file.string(), saved), DataFileRead::Read);
  EXPECT_EQ(FixedText(saved.FloorSpecName[2], LoadedFloorNameCapacity), QStringLiteral("床C"));
  EXPECT_EQ(saved.FloorSpecFactor[2], 1.25);
  EXPECT_EQ(saved.HorizontalBraceFactor[4], 0.5);
  EXPECT_TRUE(Live() == before);  // キャンセル
}

// A number outside the range the project file reader accepts, or not a
// number, is refused on OK with a message naming the row, the column and the
// range; the editor stays open and the live table keeps its value. The value
// just inside is applied and survives a save and a read of the project.
TEST_F(TableEditorTest, NumbersOutsideTheReadersRangeAreRefused) {
  using D = TDkabetsuikaDlg;
  const struct {
    const char* what;
    QLineEdit* (*edit)(D&);
    double* (*live)();
    const char* outside;
    const char* inside;
    double value;
    const char* message;
  } cases[] = {
      {"wall factor", [](D& d) { return d.PanelEdits[34][D::ColWallFactor]; },
       [] { return &PanelTable[34].WallFactor; }, "1000", "-99", -99,
       "面材 No.35「合板」の 壁倍率 は -99.9 ～ 999.9 の範囲で入力してください。"},
      {"strength with a comma", [](D& d) { return d.PanelEdits[34][D::ColStrength]; },
       [] { return &PanelTable[34].Strength; }, "2,5", "２．５", 2.5,
       "面材 No.35「合板」の 耐力 は数値で入力してください（-9999.999 ～ 99999.999、数字と小数点のみ）。"},
      {"stiffness", [](D& d) { return d.PanelEdits[34][D::ColStiffness]; },
       [] { return &PanelTable[34].Stiffness; }, "-10000", "-9999", -9999,
       "面材 No.35「合板」の 剛性 は -9999.999 ～ 99999.999 の範囲で入力してください。"},
      {"floor factor", [](D& d) { return d.FloorSpecEdits[1][1]; },
       [] { return &FloorSpecTableFactor[FirstFloorSpecUserRow + 1]; }, "abc", "-999", -999,
       "床仕様 No.18「床B」の 床倍率 は数値で入力してください（-1000 ～ 1000、数字と小数点のみ）。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const double before = *c.live();
    boxes.Expect(IDOK);
    EditElementTables([&](D& dlg) {
      dlg.PanelEdits[34][D::ColName]->setText(QStringLiteral("合板"));
      dlg.FloorSpecEdits[1][0]->setText(QStringLiteral("床B"));
      c.edit(dlg)->setText(QString::fromUtf8(c.outside));
      dlg.OKBtn->click();
      EXPECT_TRUE(dlg.isVisible());
      EXPECT_EQ(*c.live(), before);
      ASSERT_FALSE(boxes.Calls().empty());
      EXPECT_EQ(boxes.Calls().back().text, c.message);
      c.edit(dlg)->setText(QString::fromUtf8(c.inside));
      dlg.OKBtn->click();
      EXPECT_FALSE(dlg.isVisible());
    });
    EXPECT_EQ(boxes.Pending(), 0u);
    EXPECT_EQ(*c.live(), c.value);
    const std::vector<unsigned char> saved = WriteProjectFile();
    *c.live() = 7;
    ASSERT_TRUE(ReadProjectFile(std::span(saved).subspan(4)));
    EXPECT_EQ(*c.live(), c.value);
  }
  // The hardware editor: a negative tension is refused the same way.
  boxes.Expect(IDOK);
  EditHardware([&](TsetsuDlg& dlg) {
    dlg.Em[16]->setText(QStringLiteral("金物"));
    dlg.Et[16]->setText(QStringLiteral("-1"));
    dlg.OKBtn->click();
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_FALSE(boxes.Calls().empty());
    EXPECT_EQ(boxes.Calls().back().text,
              "金物 No.17「金物」の 引張耐力 は 0 ～ 99999 kN の範囲で入力してください。");
    dlg.Et[16]->setText(QStringLiteral("９９９９９"));
    dlg.OKBtn->click();
  });
  EXPECT_EQ(JointHardwareTable[16].AllowableTension, 99999);
  EXPECT_EQ(std::u16string(JointHardwareTable[16].Name), u"金物");
}

}  // namespace

namespace {

// The project saved and opened again.
void SaveAndReopen() {
  const std::vector<unsigned char> saved = WriteProjectFile();
  ASSERT_TRUE(ReadProjectFile(std::span(saved).subspan(4)));
}

// Every value typed into the element-table editor is either refused with a
// message naming the row, the column and what the project file keeps, or
// saved as it is: a wall factor with hundredths (the file keeps tenths), a
// strength with four decimals (it keeps thousandths), a symbol whose blank
// third character the file drops. A symbol's trailing blanks are padding and
// are taken as the file keeps them.
TEST_F(TableEditorTest, TypedValuesAreRefusedByNameOrSavedAsTheyAre) {
  using D = TDkabetsuikaDlg;
  const struct {
    const char* what;
    int column;
    const char* typed;
    const char* refusal;  // nullptr: taken
  } cases[] = {
      {"wall factor 2.55", D::ColWallFactor, "2.55",
       "面材 No.36「合板」の 壁倍率 は小数点以下 1 桁までで入力してください。"},
      {"wall factor 1.25", D::ColWallFactor, "1.25",
       "面材 No.36「合板」の 壁倍率 は小数点以下 1 桁までで入力してください。"},
      {"wall factor 2.5", D::ColWallFactor, "2.5", nullptr},
      {"wall factor -500", D::ColWallFactor, "-500",
       "面材 No.36「合板」の 壁倍率 は -99.9 ～ 999.9 の範囲で入力してください。"},
      {"strength 2.5556", D::ColStrength, "2.5556",
       "面材 No.36「合板」の 耐力 は小数点以下 3 桁までで入力してください。"},
      {"strength 2.555", D::ColStrength, "2.555", nullptr},
      {"stiffness -50000", D::ColStiffness, "-50000",
       "面材 No.36「合板」の 剛性 は -9999.999 ～ 99999.999 の範囲で入力してください。"},
      {"symbol with a blank third character", D::ColSymbol, "AB C",
       "面材 No.36「合板」の 記号 は 3 文字目に空白を使えません。"},
      {"symbol with trailing blanks", D::ColSymbol, "AB  ", nullptr},
      {"name", D::ColName, "構造用合板その他", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ElementTableSet before = Live();
    if (c.refusal) boxes.Expect(IDOK);
    EditElementTables([&](D& dlg) {
      QLineEdit* edit = dlg.PanelEdits[35][c.column];
      if (c.column != D::ColName) dlg.PanelEdits[35][D::ColName]->setText(QStringLiteral("合板"));
      edit->setText(QString::fromUtf8(c.typed));
      dlg.OKBtn->click();
      if (c.refusal) {
        EXPECT_TRUE(dlg.isVisible());
        ASSERT_FALSE(boxes.Calls().empty());
        EXPECT_EQ(boxes.Calls().back().text, c.refusal);
        dlg.CancelBtn->click();
      }
    });
    EXPECT_EQ(boxes.Pending(), 0u);
    if (c.refusal) {
      EXPECT_TRUE(Live() == before);
      continue;
    }
    const PanelSpecRow taken = PanelTable[35];
    SaveAndReopen();
    EXPECT_TRUE(PanelTable[35] == taken);
  }
  EXPECT_EQ(PanelTable[35].WallFactor, 2.5);
  EXPECT_EQ(PanelTable[35].Strength, 2.555);
  EXPECT_EQ(std::u16string(PanelTable[35].Symbol), u"AB");
  EXPECT_EQ(std::u16string(PanelTable[35].Name), u"構造用合板その他");
}

// The 診断 and 表示 cells take the whole numbers of their range only: 診断 0
// or 1, a panel's 表示 0 to 3 (the marks the plan draws). Anything else is
// refused by OK and by 保存 with a message naming the row and the column, the
// cell keeps the text typed and the row its value; the numbers taken are
// saved as they are.
TEST_F(TableEditorTest, FlagCellsTakeOnlyTheWholeNumbersOfTheirRange) {
  using D = TDkabetsuikaDlg;
  enum Refusal { Form, Range, Whole };
  const struct {
    const char* text;
    Refusal refusal;
  } refused[] = {{"はい", Form}, {"abc", Form},  {"-1", Range}, {"0.9", Whole}, {"0x1", Form},
                 {"", Form},     {"1.5", Range}, {"1e9", Form}, {"2", Range},   {"4", Range}};
  const struct {
    const char* heading;
    int column;
    int32_t PanelSpecRow::*flag;
    int32_t max;
  } columns[] = {{"診断", D::ColDiagnosis, &PanelSpecRow::DiagnosisOnly, 1},
                 {"表示", D::ColDisplay, &PanelSpecRow::DisplayKind, 3}};
  for (const auto& column : columns) {
    const std::string range = std::string("0 ～ ") + std::to_string(column.max);
    for (const auto& r : refused) {
      if (std::string_view(r.text) == "2" && column.max >= 2) continue;  // a 表示 taken below
      SCOPED_TRACE(std::string(column.heading) + " \"" + r.text + "\"");
      PanelTable[35].*column.flag = 1;
      const ElementTableSet before = Live();
      const std::string caption = std::string("面材 No.36「合板」の ") + column.heading;
      // A number outside 0 and 1 may lie inside 0 to 3: 1.5 is no whole 表示.
      const double typed = std::atof(r.text);
      const Refusal refusal = r.refusal == Range && typed >= 0 && typed <= column.max ? Whole : r.refusal;
      const std::string message =
          refusal == Form ? caption + " は数値で入力してください（" + range + "、数字と小数点のみ）。"
          : refusal == Range ? caption + " は " + range + " の範囲で入力してください。"
                             : caption + " は整数で入力してください。";
      boxes.Expect(IDOK).Expect(IDOK);
      EditElementTables([&](D& dlg) {
        dlg.PanelEdits[35][D::ColName]->setText(QStringLiteral("合板"));
        QLineEdit* cell = dlg.PanelEdits[35][column.column];
        cell->setText(QString::fromUtf8(r.text));
        for (QPushButton* button : {dlg.OKBtn, dlg.Bsave}) {
          button->click();
          EXPECT_TRUE(dlg.isVisible());
          ASSERT_FALSE(boxes.Calls().empty());
          EXPECT_EQ(boxes.Calls().back().text, message);
          EXPECT_EQ(cell->text(), QString::fromUtf8(r.text));
        }
        dlg.CancelBtn->click();
      });
      EXPECT_EQ(boxes.Pending(), 0u);
      EXPECT_TRUE(Live() == before);
    }
    for (int32_t value = 0; value <= column.max; ++value) {
      SCOPED_TRACE(std::string(column.heading) + " " + std::to_string(value));
      PanelTable[35].*column.flag = value == 0 ? 1 : 0;
      EditElementTables([&](D& dlg) {
        dlg.PanelEdits[35][column.column]->setText(QString::number(value));
        dlg.OKBtn->click();
        EXPECT_FALSE(dlg.isVisible());
      });
      EXPECT_EQ(PanelTable[35].*column.flag, value);
      SaveAndReopen();
      EXPECT_EQ(PanelTable[35].*column.flag, value);
    }
  }
}

// A name longer than the project file keeps, already in the model, is
// refused when OK would store it: in the element tables' 32 characters and in
// the joint hardware's 16. The hardware editor lets no more be typed.
TEST_F(TableEditorTest, NamesLongerThanTheProjectFileKeepsAreRefused) {
  CopyToFixed(PanelTable[36].Name, PanelNameCapacity, std::u16string(33, u'板'));
  boxes.Expect(IDOK);
  EditElementTables([&](TDkabetsuikaDlg& dlg) {
    dlg.OKBtn->click();
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_FALSE(boxes.Calls().empty());
    EXPECT_EQ(boxes.Calls().back().text, "面材 No.37 の 名称 は 32 文字以内で入力してください。");
    dlg.PanelEdits[36][TDkabetsuikaDlg::ColName]->setText(QString(32, QChar(u'板')));
    dlg.OKBtn->click();
    EXPECT_FALSE(dlg.isVisible());
  });
  SaveAndReopen();
  EXPECT_EQ(std::u16string(PanelTable[36].Name), std::u16string(32, u'板'));

  CopyToFixed(JointHardwareTable[17].Name, JointHardwareNameCapacity, std::u16string(20, u'金'));
  boxes.Expect(IDOK);
  EditHardware([&](TsetsuDlg& dlg) {
    dlg.OKBtn->click();
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_FALSE(boxes.Calls().empty());
    EXPECT_EQ(boxes.Calls().back().text, "金物 No.18 の 名称 は 16 文字以内で入力してください。");
    dlg.Em[17]->setText(QString(10, QChar(u'金')));
    EXPECT_EQ(dlg.Em[18]->maxLength(), 16);
    dlg.Em[18]->setText(QString(31, QChar(u'柱')));  // as typed: the edit keeps 16
    dlg.OKBtn->click();
    EXPECT_FALSE(dlg.isVisible());
  });
  SaveAndReopen();
  EXPECT_EQ(std::u16string(JointHardwareTable[17].Name), std::u16string(10, u'金'));
  EXPECT_EQ(std::u16string(JointHardwareTable[18].Name), std::u16string(16, u'柱'));
}

// The hardware editor's tension keeps thousandths, as the project file does.
TEST_F(TableEditorTest, HardwareTensionsAreRefusedByNameOrSavedAsTheyAre) {
  const struct {
    const char* typed;
    const char* refusal;
    double taken;
  } cases[] = {
      {"12.3456", "金物 No.21「金物」の 引張耐力 は小数点以下 3 桁までで入力してください。", 0},
      {"-5", "金物 No.21「金物」の 引張耐力 は 0 ～ 99999 kN の範囲で入力してください。", 0},
      {"7.125", nullptr, 7.125},
      {"99999", nullptr, 99999},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const double before = JointHardwareTable[20].AllowableTension;
    if (c.refusal) boxes.Expect(IDOK);
    EditHardware([&](TsetsuDlg& dlg) {
      dlg.Em[20]->setText(QStringLiteral("金物"));
      dlg.Et[20]->setText(QString::fromUtf8(c.typed));
      dlg.OKBtn->click();
      if (c.refusal) {
        ASSERT_FALSE(boxes.Calls().empty());
        EXPECT_EQ(boxes.Calls().back().text, c.refusal);
        dlg.CancelBtn->click();
      }
    });
    SaveAndReopen();
    EXPECT_EQ(JointHardwareTable[20].AllowableTension, c.refusal ? before : c.taken);
  }
}

// 読込 of a data file with values the project file would not keep: the
// message names each, and the editor shows what it showed before.
TEST_F(TableEditorTest, DataFilesWithValuesTheProjectWouldNotKeepAreRefused) {
  ElementTableSet tables = Live();
  tables.Panels[36].WallFactor = 2.555;
  tables.Braces[9].Strength = -50000;
  Write(folder / "odd.yd1", WriteElementDataFile(tables));
  JointHardwareRow rows[JointHardwareTableRows];
  std::copy(std::begin(JointHardwareTable), std::end(JointHardwareTable), rows);
  rows[16].AllowableTension = -5;
  rows[25].AllowableTension = 2e6;
  Write(folder / "odd.yd2", WriteJointHardwareFile(rows));
  const ElementTableSet before = Live();
  EditElementTables([&](TDkabetsuikaDlg& dlg) {
    boxes.Expect("読み込みエラー", IDOK);
    files.Answer((folder / "odd.yd1").string());
    dlg.Bload->click();
    EXPECT_EQ(dlg.PanelEdits[36][TDkabetsuikaDlg::ColWallFactor]->text(), " 0.00");
    dlg.OKBtn->click();
  });
  EditHardware([&](TsetsuDlg& dlg) {
    boxes.Expect("読み込みエラー", IDOK);
    files.Answer((folder / "odd.yd2").string());
    dlg.Bload->click();
    EXPECT_EQ(dlg.Et[16]->text(), " 0.00");
    dlg.OKBtn->click();
  });
  ASSERT_EQ(boxes.Calls().size(), 2u);
  const std::string head = "このファイルには、プロジェクトファイルにそのまま保存できない値があります。\n\n";
  EXPECT_EQ(boxes.Calls()[0].text, head +
                                       "面材 No.37 壁倍率 2.555：小数点以下 1 桁まで\n"
                                       "筋かい No.10 耐力 -50000：-9999.999 ～ 99999.999 の範囲外\n"
                                       "\n読み込みを中止します。");
  EXPECT_EQ(boxes.Calls()[1].text, head +
                                       "金物 No.17 引張耐力 -5：0 ～ 99999 kN の範囲外\n"
                                       "金物 No.26 引張耐力 2000000：0 ～ 99999 kN の範囲外\n"
                                       "\n読み込みを中止します。");
  EXPECT_EQ(boxes.Calls()[1].flags, 48);
  EXPECT_TRUE(Live() == before);
  EXPECT_EQ(JointHardwareTable[16].AllowableTension, 0);
  EXPECT_EQ(ModifiedFlag, 0);
}

}  // namespace
