#pragma once
// Commands of the main window's menus and buttons: the file commands, and
// those that open other forms: the report families, the outline dialog on
// chosen tabs, help and the menu items that follow the project's feature
// switches.
#include <functional>
#include <iterator>
#include <string>

#include "model/ReportPaging.h"

struct FileStamp;
struct SaveReport;
struct SaveWait;
struct ResolvedPath;
class QMainWindow;
class QWidget;
class TQuilmoraForm;

// The file commands. Those that would drop unsaved edits ask first; a save
// that fails is reported with its reason (FileErrorReason) and the file it
// concerns (the project file, or its backup), and changes nothing (the
// file, its backup, the path, the title and the edits stay as they were).
//
// File > 新規作成: the model reset for a new project and rescaled, then the
// outline dialog that only OK leaves; the project counts as unchanged.
void NewProjectCommand(TQuilmoraForm& form);
// File > 開く: leaves the edit mode (no mode radio stays checked, no palette
// shows) and opens the chosen project; after a cancelled dialog the model
// that stays is settled as after a load. Either way the outline dialog
// follows, unless the file could not be read at all.
void OpenProjectCommand(TQuilmoraForm& form);
// Nobody's version is replaced unasked, by any save. The project's own file
// is the file (device and inode) it was opened from or last saved to,
// reached through the folders (device and inode) it lay in then; a path is
// the project's when it passes, on its way to a file, a name that the
// project's path passed then (its own name, or that of each link it went
// through), however it is spelt: relative to the working folder, through a
// link or a chain of links, with ".." in it, through a second path to the
// folder (a bind mount), spelt as then whatever it leads to now, or another
// name of the same file. When such a path no longer leads to the version
// seen then (another version, another file in its place or at the end of
// its links, no file at all: a link that leads nowhere, or a file through
// another folder: a folder link on the way re-pointed, the folder renamed
// and another, or a link to one, put in its place, or the folder renamed
// away), 上書, 保存, 名前を付けて保存 and the save at closing ask whether to
// overwrite it, saying what they found after the path as the save names it,
// 「… は開いた後に他のプログラムで変更されています。上書きしますか？」
// for another file renamed or linked to its name, that file named by its
// other names, or by its time and size where it has none,
// 「… は開いた後に別のファイル（…/other.tyc と同じファイル）に置き換えられています。上書きしますか？」
// and for a link re-pointed, the file it leads to; いいえ writes nothing,
// anywhere.
// Without such a change they ask nothing more. Each save writes where the
// path led when it was checked (FilePlace), whatever changes on the way
// meanwhile. The title keeps the path as the user gave it.
//
// 上書 and File > 上書き保存: saves under the current path as ".tyc", the
// file replaced kept as the backup where the project save's rule keeps it
// (SaveProjectFileWithBackup), and tells where it went (OverwriteDoneText);
// an untitled project is told to use 名前を付けて保存. When the ".tyc" file is another file that exists
// (plan.tyc beside the plan.tyb that was opened), asks whether to replace
// it. A name that ".tyc" makes too long for its folder is told so, and
// 名前を付けて保存 offered with the name cut to fit.
void OverwriteProjectCommand(TQuilmoraForm& form);
// What 上書 tells after its save (report: what the save did): where the
// version it replaced (a file there, existed) went, renamed or copied to
// the backup; where the backup was left as it was, why: that version could
// not be read as a whole project (it is broken), or whether it is one could
// not be told.
std::string OverwriteDoneText(const SaveReport& report, bool existed);
// Notes the project's own file: its path, where the path led when the file
// commands read or wrote the file (place: the names on its way, each with
// its folder, and the file; FilePlace.h) and the stamp of the file they
// read (taken before the read) or wrote; every save compares the path it
// writes with it. whole: the commands read that version to its end as a
// project, or wrote it; only such a version is passed to the next save as
// known whole (kept as the backup unread). A version whose read stopped at
// damage is not: a save over it judges it as any other file.
void RememberProjectFile(const std::string& path, const ResolvedPath& place, const FileStamp& seen,
                         bool whole);
// 保存 and File > 名前を付けて保存: saves under the path the user chooses.
void SaveProjectAsCommand(TQuilmoraForm& form);
// When the window closes with unsaved edits: asks whether to save first,
// and saves where the user chooses (the title stays as it is since the
// window closes). False when the window is to stay open: the user
// cancelled the question or the file dialog, declined to overwrite a file
// changed on disk, or the save failed, so that no edit is lost.
bool MayCloseProject();

// The report menu's items in menu order, one per page family: item k opens
// page kind k.
struct ReportMenuItem {
  const char* Name;
  const char* Caption;  // UTF-8, with its accelerator
};
inline constexpr ReportMenuItem ReportMenuItems[] = {
    {"CutItem", "報告書(&R)"},    {"CopyItem", "プランニングシート(&P)"},
    {"PasteItem", "基礎(&K)"},    {"H1", "必要耐力(&H)"},
    {"U1", "壁耐力剛性(&U)"},     {"W1", "重心(&W)"},
    {"S1", "剛心(&S)"},           {"N2", "柱引抜力(&N)"},
    {"J1", "柱引抜力軸組図(&J)"}, {"F1", "床耐力(&F)"},
    {"Y1", "床耐力検定(&Y)"},     {"T1", "上部構造評点(&T)"},
    {"E1", "壁量計算(&E)"},       {"B1", "検証法表紙(&I)"},
};
static_assert(std::size(ReportMenuItems) == ReportPageKindCount, "one report menu item per ReportPageKind");
constexpr int ReportMenuItemCount = static_cast<int>(std::size(ReportMenuItems));

// Shows the report preview on page kind `kind`, asking for page `wantedPage`
// (the page last shown of that kind). CreateForms installs the preview's own
// (mainwindow/FormCreation.h), a test may put another in its place; without
// one the report items do nothing.
using ReportPreviewOpener = std::function<void(int kind, int wantedPage)>;
void SetReportPreviewOpener(ReportPreviewOpener opener);
// The command of report item k.
void OpenReportFamily(int kind);

// The outline dialog's tabs a command opens it on.
enum OutlineTabs : int {
  OutlineOnBasics,      // 計算 / 基本事項（診断法）
  OutlineOnConditions,  // 計算 / 計算条件
};
// Shows the outline dialog on those tabs and afterwards puts back the tabs
// it showed before; the plan is repainted and the palette shown again.
void OpenOutlineOn(OutlineTabs tabs);

// The help file beside the program, and its command: opened with the
// desktop's program. A missing file is reported with the path looked for,
// and so is a file the desktop has no program for.
std::string HelpFilePath();
void OpenHelp();

// Shows or hides 壁量計算 and 検証法表紙 in the report menu by the project's
// feature switches.
void ApplyFeatureMenuItems(QMainWindow* window);

// Runs onClick when the left button is released over widget or over a child
// that leaves the click to it (labels do).
void OnClick(QWidget* widget, std::function<void()> onClick);

// While a save waits for the file it replaces, which another save or
// another program's lock holds (SetSaveWaitObserver, platform/FileAccess.h),
// the window shows it: the busy cursor and, on the status bar, the file,
// whom it waits for and how long at most; the window keeps painting
// meanwhile (the user's input waits).
void ShowSaveWait(const SaveWait& wait);
