#include <filesystem>

#include "files/ProjectFile.h"
#include "files/ProjectFileLayout.h"
#include "files/ProjectFileOpen.h"
#include "model/ModelValidation.h"
#include "platform/FileAccess.h"
#include "platform/FilePlace.h"

namespace {

// A model holding a value the reader would refuse is not written: the file
// could not be opened again. *error names the value.
bool IsSavable(std::string* error) {
  std::string why = FirstRefusedValue();
  if (why.empty()) return true;
  if (error) *error = std::move(why);
  return false;
}

}  // namespace

std::vector<unsigned char> WriteProjectFile() {
  FieldWriter s;
  WriteWholeProject(s);
  return s.TakeOutput();
}

bool SaveProjectFile(const std::string& path, std::string* error) {
  if (!IsSavable(error)) return false;
  const std::vector<unsigned char> bytes = WriteProjectFile();
  return ReplaceFileSafely(path, bytes.data(), bytes.size(), std::string(), error);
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
                               FileStamp* written) {
  if (failedPath) *failedPath = place.Path();
  if (!IsSavable(error)) return false;
  const std::vector<unsigned char> bytes = WriteProjectFile();
  return ReplaceFileAt(place, bytes.data(), bytes.size(), BackupPathOf(place.Path()), MaxProjectFileBytes,
                       error, failedPath, written);
}
