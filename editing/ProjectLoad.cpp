#include "editing/ProjectLoad.h"

#include <vector>

#include "editing/ModelReset.h"
#include "files/ProjectFile.h"
#include "files/ProjectFileWhole.h"
#include "model/FileState.h"
#include "model/FoundationClass.h"
#include "model/ModelExtents.h"
#include "platform/FileErrorReason.h"
#include "platform/MessageBox.h"
#include "presentation/MainWindowPort.h"

namespace {

// The line of a damaged file's message that names its backup, where that
// is a whole project (the version before the save that damaged it, or
// before the last one).
std::string BackupNote(const std::string& path) {
  const std::string backup = WholeBackupOf(path);
  if (backup.empty()) return std::string();
  return "\n\n前回保存する前の内容は、バックアップ " + backup +
         " に残っています。「開く」でファイルの種類に「すべてのファイル (*.*)」を選ぶと開けます。";
}

}  // namespace

void FinishProjectLoad(bool complete) {
  DeriveFoundationClass();
  // The variant panel tells the loaded variant and its weight class.
  SetVariantPanel();
  if (!complete) ForgetPathOfPartialLoad();
}

OpenResult OpenProjectFile(std::span<const unsigned char> file, const std::string& path,
                           const ReadRefusal& refusal) {
  const ProjectLoadOutcome outcome = LoadProjectFile(file, path, refusal);
  if (outcome.Result == OpenResult::Broken) ShowRefusedLoadMessage(path, outcome.SomethingKept);
  return outcome.Result;
}

ProjectLoadOutcome LoadProjectFile(std::span<const unsigned char> file, const std::string& path,
                                   const ReadRefusal& refusal) {
  const ProjectFileFormat format = IdentifyProjectFile(file, path);
  if (format == ProjectFileFormat::Unreadable && refusal.Unwritten) {
    // Empty, too short to tell its kind, or cleared to zeros: what a save
    // killed half-way leaves.
    MessageBox(
        "次のファイルは空か、書き込みが途中で止まっているため、読み込めません（保存が途中で中断された可能性があります）。\n\n" +
            path + BackupNote(path),
        "読込ファイルエラー", MB_ICONEXCLAMATION);
    return {OpenResult::Unreadable, false};
  }
  if (format == ProjectFileFormat::Unreadable) {
    const std::string unreadable = "読み込み出来ないファイルです。";
    MessageBox(refusal.Reason.empty()
                   ? unreadable
                   : FileFailureText(unreadable, refusal.Reason, refusal.Path.empty() ? path : refusal.Path),
               "読み込みエラー", MB_ICONINFORMATION);
    return {OpenResult::Unreadable, false};
  }
  CurrentFilePath = path;
  // A reader sets what its layout holds and leaves the rest. Nothing of the
  // project open before may stay in that rest (its designer, its hardware
  // rows, its client, its methods, its tables): every load starts from the
  // values the program starts with, so that a file opens to the same project
  // whatever was open before, as after a fresh start. An older layout's
  // project takes them for what the layout does not hold; a current one
  // holds everything but what no project file holds (the mud-wall rows'
  // 診断 flags), which keeps the value the user gave it.
  RestoreProjectStartValuesBeforeLoad();
  ResetModel(ResetBeforeLoad);
  const auto afterMagic = file.subspan(ProjectFileMagicBytes);
  const bool complete = RunProjectFileReader(format, afterMagic);
  bool somethingKept = false;
  if (!complete) {
    // Whether a refused file kept anything is judged against the empty
    // project at the start values; it is then read again, and the reader
    // stops at the same place and keeps the same blocks.
    RestoreProjectStartValuesBeforeLoad();
    ResetModel(ResetBeforeLoad);
    const std::vector<unsigned char> asReset = WriteProjectFile();
    RunProjectFileReader(format, afterMagic);
    somethingKept = WriteProjectFile() != asReset;
  }
  FinishProjectLoad(complete);
  UpdateUsedExtents();
  return {complete ? OpenResult::Loaded : OpenResult::Broken, somethingKept};
}

void ShowRefusedLoadMessage(const std::string& path, bool somethingKept) {
  const std::string what =
      somethingKept
          ? "読み込めた部分までを、無題のデータとして表示します。\n元のファイルは変更しません。"
          : "読み込めたデータはありません。無題の新しいデータを表示します。\n元のファイルは変更しません。";
  MessageBox("次のファイルはデータが異常なため、読み込みを途中で中止しました。\n\n" + path + "\n\n" + what +
                 BackupNote(path),
             "読込ファイルエラー", MB_ICONEXCLAMATION);
}
