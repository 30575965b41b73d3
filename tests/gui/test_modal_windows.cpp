// The tool palettes stay above every window, so they step aside while a
// modal window of the program is open (a dialog, nested ones, a file dialog)
// and the palette of the mode comes back once the last one closes. Qt's own
// file dialog lists types, sizes and times in Japanese whatever the system's
// locale, while the numbers the program reads keep their decimal point.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <algorithm>
#include <memory>

#include "GuiFixture.h"
#include "forms/ToolPalette.h"
#include "mainwindow/MainMenuCommands.h"
#include "model/FileState.h"
#include "model/NumberField.h"
#include "model/ViewState.h"
#include "platform/qt/NumberEdits.h"
#include "presentation/MainWindowPort.h"
#include "report/ReportPage.h"
#include "report/qt/ReportDialogs.h"
#include "tests/support/ScriptedDialogs.h"

namespace {

std::string ShownPalettes() {
  std::string shown;
  for (TToolPalette* palette : PalettesByEditMode())
    if (palette && palette->isVisible()) shown += palette->objectName().toStdString() + " ";
  return shown;
}

// Answers every file dialog with cancel, noting the palettes shown meanwhile;
// then puts back the port it stood in for.
class FileDialogWatch : public FileDialogPort {
 public:
  explicit FileDialogWatch(FileDialogPort& previous) : previous_(previous) { SetFileDialogPort(this); }
  ~FileDialogWatch() override { SetFileDialogPort(&previous_); }
  FileDialogWatch(const FileDialogWatch&) = delete;
  FileDialogWatch& operator=(const FileDialogWatch&) = delete;
  std::optional<std::string> Ask(const FileDialogRequest&) override {
    seen.push_back(ShownPalettes());
    return std::nullopt;
  }
  std::vector<std::string> seen;

 private:
  FileDialogPort& previous_;
};

class ModalWindowsTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    StartProgram();
  }
};

TEST_F(ModalWindowsTest, PalettesStepAsideWhileAModalWindowIsOpen) {
  const struct {
    const char* what;
    QRadioButton* TQuilmoraForm::*mode;
    std::function<void()> open;
  } cases[] = {
      {"the outline dialog", &TQuilmoraForm::Rkabe,
       [this] {
         dialogs.Expect("gaiyouDlg", [](QDialog& dialog) {
           EXPECT_EQ(ShownPalettes(), "");
           ClickButton("OKBtn")(dialog);
         });
         QuilmoraForm->Bgaiyou->click();
       }},
      {"the preview and the print dialog over it", &TQuilmoraForm::Rhashira,
       [this] {
         dialogs.Expect("OhoukokushoDlg", [this](QDialog& dialog) {
           EXPECT_EQ(ShownPalettes(), "");
           dialogs.Expect("DprintDlg", [](QDialog& print) {
             EXPECT_EQ(ShownPalettes(), "");
             print.reject();
           });
           static_cast<TOhoukokushoDlg&>(dialog).Bprint->click();
           EXPECT_EQ(ShownPalettes(), "") << "still under the preview";
           dialog.reject();
         });
         OpenReportFamily(PageCover);
       }},
      {"the save dialog", &TQuilmoraForm::Rtoorishin,
       [this] {
         FileDialogWatch watch(files);
         QuilmoraForm->FileSave1Execute();
         EXPECT_EQ(watch.seen, std::vector<std::string>{""});
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    (QuilmoraForm->*c.mode)->click();
    TToolPalette* palette = PalettesByEditMode()[CurrentEditMode];
    const QPoint at = palette->pos();
    ASSERT_EQ(ShownPalettes(), palette->objectName().toStdString() + " ");
    c.open();
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(ShownPalettes(), palette->objectName().toStdString() + " ");
    EXPECT_EQ(palette->pos(), at) << "back where it was";
  }
  EXPECT_FALSE(ModalDialogOpen());
}

// A dialog's handler that asks for the mode's palette while the dialog is
// still open (a storey change does, on the outline dialog's OK) leaves it
// hidden until the dialog closes.
TEST_F(ModalWindowsTest, APaletteAskedForUnderAModalWindowShowsAfterIt) {
  QuilmoraForm->Rkabe->click();
  dialogs.Expect("gaiyouDlg", [](QDialog& dialog) {
    ::ShowModeToolDialog();
    EXPECT_EQ(ShownPalettes(), "");
    ClickButton("OKBtn")(dialog);
  });
  QuilmoraForm->Bgaiyou->click();
  EXPECT_EQ(ShownPalettes(), "DkabeDlg ");
}

// The list of Qt's file dialog: sizes in KB and times as written in Japan,
// types by their Japanese names, also where the system's locale is another
// (the tests run under whatever LANG the machine has). The program's own
// files are named as the open dialog's and the element-table editors'
// filters name them, where the system's type database calls them 不明.
TEST_F(ModalWindowsTest, TheFileDialogListsTypesSizesAndTimesInJapanese) {
  ASSERT_EQ(QLocale().language(), QLocale::Japanese) << "the program's default locale";
  struct Listed {
    const char* Name;
    int Size;
    const char* Type;  // nullptr: the system's name, in Japanese
  };
  const Listed listed[] = {
      {"plan.tyc", 3000, "改修ファイル"},
      {"plan.tyb", 20, "2012年診断ファイル"},
      {"plan.ty0", 20, "2004診断ファイル"},
      {"plan.ty3", 20, "2012年版改修ファイル"},
      {"plan.ty2", 20, "2004年版改修ファイル"},
      {"table.yd1", 20, "要素データファイル"},
      {"hardware.yd2", 20, "要素データファイル"},
      {"OLD.TY0", 20, "2004診断ファイル"},  // an extension in capitals
      {"plan.tyc.bak", 20, nullptr},
      {"notes.txt", 12, nullptr},
  };
  QTemporaryDir folder;
  for (const Listed& file : listed) {
    QFile out(folder.filePath(QString::fromUtf8(file.Name)));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray(file.Size, 'a'));
  }
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub")));
  FileDialogRequest request;
  request.Filter = "すべてのファイル (*.*)|*.*";
  std::unique_ptr<QFileDialog> dialog(NewFileDialog(request, QuilmoraForm));
  dialog->setDirectory(folder.path());
  dialog->setViewMode(QFileDialog::Detail);
  dialog->show();
  auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
  ASSERT_TRUE(view);
  const int rows = static_cast<int>(std::size(listed)) + 1;
  const auto text = [&](int row, int column) {
    return view->model()->index(row, column, view->rootIndex()).data().toString();
  };
  // The types come from the file system model's own thread.
  ASSERT_TRUE(ProcessUntil([&] {
    if (view->model()->rowCount(view->rootIndex()) != rows) return false;
    for (int row = 0; row < rows; ++row)
      if (text(row, 2).isEmpty()) return false;
    return true;
  }));

  const QLocale japanese(QLocale::Japanese, QLocale::Japan);
  // The folder first.
  EXPECT_EQ(text(0, 0), QStringLiteral("sub"));
  EXPECT_EQ(text(0, 2), QStringLiteral("フォルダー"));
  for (int row = 0; row < rows; ++row) {
    const QFileInfo info(folder.filePath(text(row, 0)));
    SCOPED_TRACE(info.fileName().toStdString());
    if (!info.isDir()) {
      EXPECT_EQ(text(row, 1), japanese.formattedDataSize(info.size(), 1, QLocale::DataSizeTraditionalFormat));
      const auto file = std::find_if(std::begin(listed), std::end(listed), [&](const Listed& one) {
        return info.fileName() == QString::fromUtf8(one.Name);
      });
      ASSERT_NE(file, std::end(listed));
      if (file->Type) {
        EXPECT_EQ(text(row, 2), QString::fromUtf8(file->Type));
      }
    }
    EXPECT_FALSE(text(row, 1).contains(QStringLiteral("iB")) ||
                 text(row, 1).contains(QStringLiteral("bytes")))
        << text(row, 1).toStdString();
    EXPECT_EQ(text(row, 3), japanese.toString(info.lastModified(), QLocale::ShortFormat));
    // 2026/12/11 18:51: no English month.
    EXPECT_TRUE(text(row, 3).contains(QLatin1Char('/'))) << text(row, 3).toStdString();
    // The type's name is Japanese (平文テキストドキュメント, 不明, ...).
    const QString type = text(row, 2);
    EXPECT_TRUE(std::any_of(type.begin(), type.end(), [](QChar ch) { return ch.unicode() >= 0x3000; }))
        << type.toStdString();
    // Sizes, types and times are shown whole.
    for (int column = 1; column <= 3; ++column)
      EXPECT_GE(view->header()->sectionSize(column), view->fontMetrics().horizontalAdvance(text(row, column)))
          << column;
  }
  const auto sizeOf = [&](const QString& name) {
    for (int row = 0; row < rows; ++row)
      if (text(row, 0) == name) return text(row, 1);
    return QString();
  };
  EXPECT_EQ(sizeOf(QStringLiteral("notes.txt")), QStringLiteral("12 バイト"));
  EXPECT_EQ(sizeOf(QStringLiteral("plan.tyc")), QStringLiteral("2.9 KB"));
}

// Numbers typed in the dialogs never follow QLocale: a default locale with a
// decimal comma still reads "2.5" and refuses "2,5".
TEST_F(ModalWindowsTest, NumbersKeepTheDecimalPointWhateverTheDefaultLocale) {
  const QLocale program;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const NumberField field{"幅", "m", 0, 10};
  double value = 0;
  EXPECT_TRUE(TakeNumber(QStringLiteral("2.5"), FilledNumber{0.0, "\n"}, field, "幅", nullptr, value));
  EXPECT_DOUBLE_EQ(value, 2.5);
  boxes.Expect(IDOK);
  EXPECT_FALSE(TakeNumber(QStringLiteral("2,5"), FilledNumber{0.0, "\n"}, field, "幅", nullptr, value));
  EXPECT_DOUBLE_EQ(value, 2.5);
  QLocale::setDefault(program);
}

}  // namespace
