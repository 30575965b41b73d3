#include "mainwindow/MainMenuCommands.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QMouseEvent>
#include <QTabWidget>
#include <algorithm>
#include <ctime>
#include <optional>
#include <string>
#include <utility>

#include "editing/ClickInput.h"
#include "editing/ModelReset.h"
#include "editing/ProjectLoad.h"
#include "files/ProjectFile.h"
#include "files/ProjectFileOpen.h"
#include "forms/Forms.h"
#include "forms/MainFormPort.h"
#include "mainwindow/DesktopServices.h"
#include "mainwindow/QuilmoraForm.h"
#include "model/FileState.h"
#include "model/ProjectSettings.h"
#include "model/ReportPaging.h"
#include "model/SettingChoices.h"
#include "model/ViewState.h"
#include "outline/OutlineDialog.h"
#include "platform/FileAccess.h"
#include "platform/FileErrorReason.h"
#include "platform/FilePlace.h"
#include "platform/MessageBox.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/ModalDialogs.h"
#include "presentation/MainWindowPort.h"
#include "presentation/WindowState.h"

namespace {

ReportPreviewOpener gReportOpener;

const char* const kCloseQuestion =
    "保存してから終了しますか？\n\n保存して終了　　　はい\n\n保存しないで終了　いいえ\n\n終了しない　　　　キャンセル";
const char* const kNewQuestion =
    "現在の編集データは破棄されます。\n\n破棄して新規作成する。　　　　　　　はい\n\n保存するので新規作成を中止する　　　いいえ";
const char* const kOpenQuestion =
    "別のデータを読み込むと現在の編集データは破棄されます。\n\n破棄して読み込む　　　　　　　　　　はい\n\n保存するので読み込みを中止する　　　いいえ";
// Before a save over a path of the project's own file that no longer leads
// to the version the project saw: its file changed, gone, or another file
// (each text follows the path).
const char* const kChangedOnDiskQuestion = " は開いた後に他のプログラムで変更されています。上書きしますか？";
const char* const kGoneQuestion =
    " は開いた後に削除されています（またはフォルダがなくなっています）。保存しますか？";
// Before a save over a path whose file changed, or went, after the save was
// asked about (while the question was open, or while another save of it
// ran); each text follows the path.
const char* const kChangedSinceAskedQuestion =
    " は保存の確認の後に、ほかのユーザーまたはプログラムによって変更されています。上書きしますか？";
const char* const kGoneSinceAskedQuestion = " は保存の確認の後に削除されています。保存しますか？";
// Before a save over a path that names another existing file (follows the path).
const char* const kOtherFileQuestion =
    " は既にありますが、編集中のデータのファイルではありません。上書きしますか？";
// Overwrite of a name that ".tyc" makes too long for its folder (follows the path).
const char* const kOverwriteNameTooLong =
    "\n\n拡張子を .tyc に替えるとファイル名が長すぎるため、上書き保存できません。\n\n"
    "名前を短くして「名前を付けて保存」で保存しますか？";
const char* const kOpenFilter =
    "改修ファイル (*.tyc)|*.tyc|2012年診断ファイル (*.tyb)|*.tyb|2004診断ファイル (*.ty0)|*.ty0|2012年版改修ファイル(*.ty3)|*.ty3|2004年版改修ファイル(*.ty2)|*.ty2|すべてのファイル (*.*)|*.*";
const char* const kSaveFilter =
    "耐震ファイル (*.tyc)|*.tyc|耐震ファイル (*.ty3)|*.ty3|耐震ファイル (*.ty2)|*.ty2|すべてのファイル (*.*)|*.*";

// The project's own file as it was when it was read or last written: the
// path as the project names it, where that path led then (every name on its
// way, through each link, to the file, each known by its folder), the
// file's stamp, and whether that version is known whole (read to its end as
// a project, or written by the program).
struct SeenFile {
  std::string Path;
  ResolvedPath Place;
  FileStamp Stamp;
  bool Whole = false;
};
SeenFile gSeenFile;

// What a path is to the project's own file.
enum class PathToSeenFile {
  Other,      // another file's
  Unchanged,  // the project's, through the same folders to the version seen
  Changed,    // the project's own name, but another version of the file there
  Replaced,   // the project's own name, but another file there (renamed or linked to it), the
              // version seen not its backup
  Gone,       // the project's own name, but no file there, or a folder on the way gone
  Elsewhere,  // the project's, but now leading to another file (a link or a folder on the way re-pointed)
};

// Whether the version seen is now a backup, beside the path saved to or
// the project's own path or the files they lead to: a save that puts a new
// file in place (this program's, another instance's) makes another file of
// each version, and its backup tells it from another file renamed or
// linked to the name.
bool SeenVersionIsABackup(const FilePlace& place) {
  const std::string* const paths[] = {&place.Path(), &place.Resolved().File, &gSeenFile.Path,
                                      &gSeenFile.Place.File};
  return std::any_of(std::begin(paths), std::end(paths), [](const std::string* path) {
    return IsSameFile(ResolvePath(BackupPathOf(*path)).Stamp, gSeenFile.Stamp);
  });
}

// A path is the project's when it passes, on its way to a file, a name that
// the project's path passed when the file was read or written (the path's
// own name or that of a link on its way, under any spelling of its folder,
// through a bind mount too, or spelt as it was then), or when it leads to
// that very file under another name. It still leads to the project's own
// file when it reaches the version seen, and every name it shares with the
// seen path, and the file itself, lie in the folders (device and inode)
// they lay in then: a link on the way re-pointed, or a folder renamed and
// another put in its place, leads elsewhere. What it leads to then: the
// name the file had (the same absolute path, or the same name in the same
// folder) with another version there or none, a folder on the way that is
// no longer there, or another name.
PathToSeenFile CompareWithSeenFile(const FilePlace& place) {
  const ResolvedPath& now = place.Resolved();
  bool shared = false, sameFolders = true;
  for (const NameInFolder& name : now.Way)
    for (const NameInFolder& seen : gSeenFile.Place.Way)
      if (IsSameName(name, seen)) {
        shared = true;
        sameFolders = sameFolders && IsSameFolder(name, seen);
      }
  if (!shared && !IsSameFile(now.Stamp, gSeenFile.Stamp)) return PathToSeenFile::Other;
  if (shared) sameFolders = sameFolders && IsSameFolder(now.Way.back(), gSeenFile.Place.Way.back());
  if (sameFolders && now.Stamp == gSeenFile.Stamp) return PathToSeenFile::Unchanged;
  const NameInFolder& file = now.Way.back();
  const NameInFolder& seenFile = gSeenFile.Place.Way.back();
  const bool sameName =
      file.Entry == seenFile.Entry || (IsSameName(file, seenFile) && IsSameFolder(file, seenFile));
  if (place.FileFolder() < 0 || (sameName && !now.Stamp.Exists)) return PathToSeenFile::Gone;
  if (!sameName) return PathToSeenFile::Elsewhere;
  if (IsSameFile(now.Stamp, gSeenFile.Stamp)) return PathToSeenFile::Changed;
  // Another file linked to the name has other names: it is named by them,
  // even where a save by a new file made the version seen the backup.
  if (!OtherNamesInFolder(place, 1).empty()) return PathToSeenFile::Replaced;
  return SeenVersionIsABackup(place) ? PathToSeenFile::Changed : PathToSeenFile::Replaced;
}

// The question before a save over path that now leads to another file
// than the project's: that file (the path it is found by) named.
std::string ElsewhereQuestion(const std::string& path, const FilePlace& place) {
  const std::string& other = place.Resolved().File;
  if (place.Resolved().Stamp.Exists)
    return path + " は開いた後に別のファイル " + other + " を指すようになっています。" + other +
           " に上書きしますか？";
  return path + " は開いた後に別のファイル " + other + " を指すようになっています（" + other +
         " はまだありません）。" + other + " に保存しますか？";
}

// The question before a save over path whose name now holds another file
// than the project's (another file renamed to it, or linked to it): that
// file named by its other names in the folder, or, where it has none, by
// its time of last modification and its size.
std::string ReplacedQuestion(const std::string& path, const FilePlace& place) {
  const std::vector<std::string> others = OtherNamesInFolder(place, 3);
  std::string which;
  for (const std::string& other : others) which += (which.empty() ? "" : "、") + other;
  if (which.empty()) {
    const FileStamp& stamp = place.Resolved().Stamp;
    const std::time_t modified = static_cast<std::time_t>(stamp.ModifiedSeconds);
    std::tm local{};
    char time[32] = "";
    if (::localtime_r(&modified, &local)) std::strftime(time, sizeof time, "%Y/%m/%d %H:%M", &local);
    which = std::string(time) + " に更新された " +
            GroupedDigits(static_cast<unsigned long long>(std::max<long long>(stamp.Size, 0))) +
            " バイトのファイル";
  } else {
    which += " と同じファイル";
  }
  return path + " は開いた後に別のファイル（" + which + "）に置き換えられています。上書きしますか？";
}

// How a save came to its path: Overwrite's own, or the one chosen in the
// save dialog (which has asked already whether to replace a file that is there).
enum class SaveTarget { Overwrite, Chosen };
const char* const kSaveAsCaption = "名前を付けて保存";

// The one check of every save (上書, 保存, the save at closing): finds where
// path leads and holds it (FilePlace). A path whose walk stopped at a link
// that another user may have put in a shared folder (FilePlace::ForeignLink)
// is refused at once, with the reason and the link. Otherwise it asks when
// path is a path of the project's own file (the one it was opened from or
// last saved to, however path spells it: relative to the working folder,
// through a link or a chain of links, with ".." in it, through a second
// path to its folder, or under another name) that no longer leads to the
// version the project saw through the same folders, telling what it found:
// another version of the file, another file at its name (renamed or linked
// there: named by its other names, or its time and size), no file (the
// file or a folder on the way gone), or another file (a link or a folder on
// the way re-pointed, a file put in the place of a link), named by its path. For Overwrite it asks too
// when path is another existing file. The place found, which the save
// writes whatever changes on the way meanwhile; nothing when the user says
// いいえ or the path is refused: nothing is to be written.
std::optional<FilePlace> PlaceToSave(const std::string& path, SaveTarget target, const char* caption,
                                     bool again = false) {
  FilePlace place(path);
  if (!place.ForeignLink().empty()) {
    MessageBox(FileFailureText("保存できませんでした。", PlaceFailureReason(place), PlaceFailurePath(place)),
               "保存エラー", MB_ICONSTOP);
    return std::nullopt;
  }
  const bool seen = gSeenFile.Path == CurrentFilePath && gSeenFile.Stamp.Exists;
  std::string question;
  switch (seen ? CompareWithSeenFile(place) : PathToSeenFile::Other) {
    case PathToSeenFile::Changed:
      question = path + kChangedOnDiskQuestion;
      break;
    case PathToSeenFile::Replaced:
      question = ReplacedQuestion(path, place);
      break;
    case PathToSeenFile::Gone:
      question = path + kGoneQuestion;
      break;
    case PathToSeenFile::Elsewhere:
      question = ElsewhereQuestion(path, place);
      break;
    case PathToSeenFile::Unchanged:
      break;
    case PathToSeenFile::Other:
      if (place.Resolved().Stamp.Exists && target == SaveTarget::Overwrite && path != CurrentFilePath)
        question = path + kOtherFileQuestion;
      break;
  }
  // Asked again because the file was no longer the one asked about: it is
  // asked about as it is now, also where nothing else would ask.
  if (again && question.empty())
    question = path + (place.Resolved().Stamp.Exists ? kChangedSinceAskedQuestion : kGoneSinceAskedQuestion);
  if (!question.empty() && MessageBox(question, caption, MB_YESNO | MB_ICONQUESTION) != IDYES)
    return std::nullopt;
  return place;
}

// Writes the project at place, keeping the file it replaces as the backup
// where the project save's rule keeps it (a file that no longer reads as a
// whole project, or that the judge could not run on, never replaces a whole
// backup, nor one that cannot be judged; the version the program last read
// to its end as a project, or wrote, is whole and is not read again, and a
// version whose read stopped at damage is judged as any other), and notes it
// as the project's own file. A file that is no longer the version asked
// about when the save would write it (changed while the question was open,
// or by another save that this one waited for) is looked at and asked about
// again (PlaceToSave), and saved only where the user says so. A failure (the
// folder, the disk, the rights, a folder or something else odd in the
// backup's place, a file too large to be kept, another save of the file that
// does not end) is told to the user with its reason and the file it
// concerns; the file, its backup and the edits in memory stay as they were.
// *report tells what the save did.
bool SaveOrReport(std::optional<FilePlace> place, SaveTarget target, const char* caption,
                  SaveReport* report) {
  while (place) {
    std::string reason, failedPath;
    const FileStamp* knownWhole = gSeenFile.Whole && gSeenFile.Stamp.Exists ? &gSeenFile.Stamp : nullptr;
    if (SaveProjectFileWithBackup(*place, &reason, &failedPath, report, knownWhole)) {
      ResolvedPath saved = place->Resolved();
      saved.Stamp = report->Written;
      RememberProjectFile(place->Path(), saved, report->Written, true);
      return true;
    }
    if (!report->Changed) {
      MessageBox(FileFailureText("保存できませんでした。", reason, failedPath), "保存エラー", MB_ICONSTOP);
      return false;
    }
    place = PlaceToSave(place->Path(), target, caption, true);
  }
  return false;
}

// The file dialog of 名前を付けて保存 on name, then the check of a save that
// replaces a file; nothing when the user cancels or says いいえ.
std::optional<FilePlace> AskPlaceToSave(const std::string& name) {
  FileDialogRequest request;
  request.Filter = kSaveFilter;
  request.DefaultSuffix = "tyc";
  request.FileName = name;
  request.Save = true;
  const std::optional<std::string> path = AskFileName(request);
  if (!path) return std::nullopt;
  return PlaceToSave(*path, SaveTarget::Chosen, kSaveAsCaption);
}

// The name the save dialog starts from: the current file's, if it has one.
std::string CurrentFileName() {
  return CurrentFilePath == UntitledFilePath ? std::string() : CurrentFilePath;
}

// The project saved as the file commands save it, then the window titled by
// the new path and the project unchanged.
bool SaveProject(TQuilmoraForm& form, std::optional<FilePlace> place, SaveTarget target, const char* caption,
                 SaveReport* report) {
  const std::string path = place ? place->Path() : std::string();
  if (!SaveOrReport(std::move(place), target, caption, report)) return false;
  CurrentFilePath = path;
  UpdateWindowTitle();
  form.setWindowTitle(QString::fromUtf8(WindowTitle.c_str()));
  ModifiedFlag = 0;
  form.InvalidateSheet();
  return true;
}

// 名前を付けて保存, the dialog on name.
void SaveProjectAs(TQuilmoraForm& form, const std::string& name) {
  SaveReport report;
  if (std::optional<FilePlace> place = AskPlaceToSave(name))
    SaveProject(form, std::move(place), SaveTarget::Chosen, kSaveAsCaption, &report);
}

}  // namespace

std::string OverwriteDoneText(const SaveReport& report, bool existed) {
  std::string text = "同名のファイル名で保存しました。";
  if (report.Backup == BackupKept::SecondName)
    text += "\n\n元のファイルはＢＡＫファイルにリネームしました。";
  else if (report.Backup == BackupKept::Copy)
    text += "\n\n元のファイルの内容はＢＡＫファイルにコピーしました。";
  else if (existed && report.BackupLeft == BackupLeftBecause::CannotTell)
    text +=
        "\n\n元のファイルが完全なデータかどうか確かめられないため、ＢＡＫファイルは前の内容のまま残しました。";
  else if (existed)
    text += "\n\n元のファイルは読み込めない（壊れている）ため、ＢＡＫファイルは前の内容のまま残しました。";
  return text;
}

void NewProjectCommand(TQuilmoraForm& form) {
  if (ModifiedFlag == 1 && MessageBox(kNewQuestion, "終了", MB_YESNO | MB_ICONQUESTION) == IDNO) return;
  ResetModel(ResetForNewProject);
  form.ApplyZoom();
  OutlineConfirmationPending = 1;
  if (gaiyouDlg) RunModal(*gaiyouDlg);
  ModifiedFlag = 0;
}

void OpenProjectCommand(TQuilmoraForm& form) {
  if (ModifiedFlag == 1 && MessageBox(kOpenQuestion, "読込", MB_YESNO | MB_ICONQUESTION) == IDNO) return;
  // No mode is active from here on, whatever the dialog brings: the window
  // shows none either.
  CurrentEditMode = EditModeNone;
  MainWindow.CheckedEditModeRadio = EditModeNone;
  RefreshMainWindow();
  ::ShowModeToolDialog();

  FileDialogRequest request;
  request.Filter = kOpenFilter;
  if (const std::optional<std::string> path = AskFileName(request)) {
    if (!form.OpenProject(*path)) return;
  } else {
    // Also after a cancelled dialog, over the model that stays.
    form.SettleOpenedProject();
  }
  form.ConfirmOutlineOfOpenedProject();
}

void OverwriteProjectCommand(TQuilmoraForm& form) {
  if (CurrentFilePath == UntitledFilePath) {
    MessageBox("「名前を付けて保存」でファイル名を付けて下さい。", "ファイル名がありません",
               MB_ICONINFORMATION);
    return;
  }
  const std::string path = OverwritePathOf(CurrentFilePath);
  // A name that ".tyc" makes longer than its folder takes can never be
  // written: 名前を付けて保存 is offered with the name cut to fit.
  if (const std::string fits = PathThatFitsItsFolder(path); fits != path) {
    if (MessageBox(CurrentFilePath + kOverwriteNameTooLong, "上書き保存", MB_YESNO | MB_ICONQUESTION) ==
        IDYES)
      SaveProjectAs(form, fits);
    return;
  }
  std::optional<FilePlace> place = PlaceToSave(path, SaveTarget::Overwrite, "上書き保存");
  if (!place) return;
  // Whether there was a file whose version could become the backup.
  const bool existed = place->Resolved().Stamp.Exists;
  SaveReport report;
  if (!SaveProject(form, std::move(place), SaveTarget::Overwrite, "上書き保存", &report)) return;
  MessageBox(OverwriteDoneText(report, existed), "上書き保存", MB_ICONINFORMATION);
}

void SaveProjectAsCommand(TQuilmoraForm& form) { SaveProjectAs(form, CurrentFileName()); }

bool MayCloseProject() {
  if (ModifiedFlag != 1) return true;
  const int answer = MessageBox(kCloseQuestion, "終了", MB_YESNOCANCEL | MB_ICONQUESTION);
  if (answer == IDCANCEL) return false;
  if (answer != IDYES) return true;
  std::optional<FilePlace> place = AskPlaceToSave(CurrentFileName());
  if (!place) return false;
  const std::string path = place->Path();
  SaveReport report;
  if (!SaveOrReport(std::move(place), SaveTarget::Chosen, kSaveAsCaption, &report)) return false;
  CurrentFilePath = path;
  return true;
}

void RememberProjectFile(const std::string& path, const ResolvedPath& place, const FileStamp& seen,
                         bool whole) {
  gSeenFile = {path, place, seen, whole};
}

void SetReportPreviewOpener(ReportPreviewOpener opener) { gReportOpener = std::move(opener); }

void OpenReportFamily(int kind) {
  if (kind < 0 || kind >= ReportMenuItemCount || !gReportOpener) return;
  gReportOpener(kind, PreviewPage[kind]);
}

void OpenOutlineOn(OutlineTabs tabs) {
  if (gaiyouDlg) {
    // The dialog's two page controls, where it has them.
    auto* outer = gaiyouDlg->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    auto* inner = gaiyouDlg->findChild<QTabWidget*>(QStringLiteral("PageControl2"));
    const int outerBefore = outer ? outer->currentIndex() : -1;
    const int innerBefore = inner ? inner->currentIndex() : -1;
    if (outer) outer->setCurrentIndex(0);
    if (inner) inner->setCurrentIndex(tabs == OutlineOnConditions ? 4 : 0);
    RunModal(*gaiyouDlg);
    if (outer) outer->setCurrentIndex(outerBefore);
    if (inner) inner->setCurrentIndex(innerBefore);
  }
  InvalidateSheet();
  ShowModeToolDialog();
}

std::string HelpFilePath() {
  return (QCoreApplication::applicationDirPath() + QStringLiteral("/Quilmora2012.chm")).toStdString();
}

void OpenHelp() {
  const std::string path = HelpFilePath();
  if (!QFileInfo(QString::fromStdString(path)).isFile()) {
    MessageBox("ヘルプファイルが見つかりません。\n\n探したファイル：\n" + path, "ヘルプ", MB_ICONINFORMATION);
    return;
  }
  if (!OpenWithDesktop(path))
    MessageBox(
        "ヘルプファイルを開けませんでした。\n\nこの種類のファイルを開くプログラムが設定されていません。\n\n" +
            path,
        "ヘルプ", MB_ICONINFORMATION);
}

void ApplyFeatureMenuItems(QMainWindow* window) {
  if (!window) return;
  if (auto* e1 = window->findChild<QAction*>(QStringLiteral("E1")))
    e1->setVisible(ProjectSettings.WallQuantityFeature == SettingOn);
  if (auto* b1 = window->findChild<QAction*>(QStringLiteral("B1")))
    b1->setVisible(ProjectSettings.VerificationFeature == SettingOn);
}

namespace {

class ClickFilter : public QObject {
 public:
  ClickFilter(QWidget* widget, std::function<void()> onClick)
      : QObject(widget), onClick_(std::move(onClick)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      onClick_();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> onClick_;
};

}  // namespace

void OnClick(QWidget* widget, std::function<void()> onClick) {
  widget->installEventFilter(new ClickFilter(widget, std::move(onClick)));
}

void ShowSaveWait(const SaveWait& wait) {
  MainFormPort* const port = GetMainFormPort();
  if (wait.Phase == SaveWaitPhase::Ends) {
    QApplication::restoreOverrideCursor();
    if (port) port->ClearStatusText();
    return;
  }
  if (wait.Phase == SaveWaitPhase::Begins) QApplication::setOverrideCursor(Qt::WaitCursor);
  const int seconds = std::max(0, wait.LongestMilliseconds - wait.WaitedMilliseconds + 999) / 1000;
  const QString file = QString::fromStdString(wait.Path);
  const QString text =
      wait.BySave
          ? QStringLiteral(
                "%1 を、ほかのユーザーまたはプログラムが保存しています。終わるのを待っています（あと %2 秒まで）…")
          : QStringLiteral(
                "%1 を、ほかのプログラムがロックしています。ロックが解かれるのを待っています（あと %2 秒まで）…");
  if (port) port->ShowStatusText(text.arg(file).arg(seconds));
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
