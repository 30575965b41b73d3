#include <filesystem>
#include <optional>

#include "files/ProjectFile.h"
#include "files/ProjectFileLayout.h"
#include "files/ProjectFileOpen.h"
#include "files/ProjectFileWhole.h"
#include "model/ModelValidation.h"
#include "platform/FileAccess.h"
#include "platform/FilePlace.h"
#include "platform/Format.h"

// A model that the reader would refuse could not be opened again: nothing is
// written of it.
bool SavableProjectBytes(std::vector<unsigned char>& bytes, std::string* error) {
  std::string why = FirstRefusedValue();
  if (why.empty()) bytes = WriteProjectFile(&why);
  if (why.empty()) return true;
  if (error) *error = std::move(why);
  return false;
}

std::vector<unsigned char> WriteProjectFile(std::string* refused) {
  FieldWriter s;
  WriteWholeProject(s);
  if (refused) {
    refused->clear();
    if (const std::optional<RefusedNumber>& number = s.FirstRefused()) {
      // Appended piece by piece (GCC's false -Wrestrict at -O3, CONTRIBUTING.md).
      refused->append("値 ");
      refused->append(FormatA("%.10g", number->Value));
      refused->append(" は、プロジェクトファイルの ");
      refused->append(std::to_string(number->Offset + 1));
      refused->append(" バイト目からの ");
      refused->append(std::to_string(number->Width));
      refused->append(" 文字の欄に収まらないため、保存できません。");
    }
  }
  return s.TakeOutput();
}

std::string BackupPathOf(const std::string& path) {
  return PathThatFitsItsFolder(std::filesystem::path(path).replace_extension(".BAK").string());
}

std::string OverwritePathOf(const std::string& path) {
  std::filesystem::path result(path);
  if (result.extension() != ".tyc") result.replace_extension(".tyc");
  return result.string();
}

bool SaveProjectFileWithBackup(const std::string& path, std::string* error, std::string* failedPath) {
  return SaveProjectFileWithBackup(FilePlace(path), error, failedPath);
}

bool SaveProjectFileWithBackup(const FilePlace& place, std::string* error, std::string* failedPath,
                               SaveReport* report, const FileStamp* knownWhole) {
  if (failedPath) *failedPath = place.Path();
  std::vector<unsigned char> bytes;
  if (!SavableProjectBytes(bytes, error)) return false;
  const std::string backupPath = BackupPathOf(place.Path());
  BackupLeftBecause left = BackupLeftBecause::Nothing;
  const auto keeps = [&](int file, const FileStamp& version, int backupFolder,
                         const std::string& backupName) {
    return KeepsAsBackup({file, &version, &place.Path(), backupFolder, &backupName, &backupPath}, knownWhole,
                         &left);
  };
  const bool saved = ReplaceFileAt(place, bytes.data(), bytes.size(), backupPath, MaxProjectFileBytes, error,
                                   failedPath, report, keeps);
  if (report) report->BackupLeft = left;
  return saved;
}
