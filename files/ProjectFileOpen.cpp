/*
 * Works out which reader a project file needs, reads its bytes, and runs that reader over them.
 * The format comes from the first three bytes and, for "yt8", from the path's extension.
 * ReadProjectFileBytes passes IdentifyProjectFile to the bounded read as its prefix check, so a
 * file is only read whole when its magic is known. A prefix that is rejected for being short or
 * starting with a zero byte is reported as Unwritten.
 */
#include "files/ProjectFileOpen.h"

#include <cerrno>

#include "files/ProjectFile.h"
#include "platform/FileAccess.h"
#include "platform/FilePlace.h"

namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The extension of the last path component, dot included, in lower case.
std::string LowerExtension(std::string_view path) {
  // Both kinds of slash count, so a dot in a folder name is ignored: "a.b/proj.TY0" gives ".ty0",
  // and "a.b/proj" gives an empty string.
  const std::size_t slash = path.find_last_of("/\\");
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  std::string extension;
  if (dot != std::string_view::npos)
    for (char c : name.substr(dot)) extension.push_back(LowerAscii(c));
  return extension;
}

}  // namespace

ProjectFileFormat IdentifyProjectFile(std::span<const unsigned char> file, std::string_view path) {
  if (file.size() < ProjectFileMagicBytes) return ProjectFileFormat::Unreadable;
  // Only three bytes are compared, leaving the fourth free; the size check above keeps this read
  // inside the span.
  const std::string_view magic(reinterpret_cast<const char*>(file.data()), 3);
  if (magic == "ytc") return ProjectFileFormat::Ytc;
  if (magic == "ytb") return ProjectFileFormat::Ytb;
  if (magic == "yta") return ProjectFileFormat::Yta;
  if (magic == "yt8") {
    const std::string extension = LowerExtension(path);
    if (extension == ".ty0") return ProjectFileFormat::Yt8Diagnosis;
    if (extension == ".ty2") return ProjectFileFormat::Yt8Retrofit;
  }
  return ProjectFileFormat::Unreadable;
}

std::vector<unsigned char> ReadProjectFileBytes(const std::string& path, ReadRefusal* refusal) {
  return ReadProjectFileBytes(FilePlace(path), nullptr, refusal);
}

std::vector<unsigned char> ReadProjectFileBytes(const FilePlace& place, FileStamp* read,
                                                ReadRefusal* refusal) {
  // Whether the file begins with what no file of any kind does, but a save
  // killed half-way leaves: nothing, or a zero byte.
  bool unwritten = false;
  auto known = [&unwritten](std::span<const unsigned char> prefix, const std::string& name) {
    // This is set again on every call, so it reflects the last prefix the bounded read offered.
    unwritten = prefix.size() < ProjectFileMagicBytes || prefix[0] == 0;
    return IdentifyProjectFile(prefix, name) != ProjectFileFormat::Unreadable;
  };
  std::vector<unsigned char> bytes;
  BoundedReadRefusal refused = BoundedReadRefusal::None;
  FileStamp opened;
  ReadBoundedFileAt(place, MaxProjectFileBytes, ProjectFileMagicBytes, known, bytes, &refused, &opened);
  // errno is saved at once, before any later call can overwrite it.
  const int error = errno;
  // *read is left untouched when no file was opened.
  if (read && opened.Exists) *read = opened;
  if (refusal) {
    *refusal = RefusalOfRead(place, refused, error, static_cast<unsigned long long>(opened.Size),
                             MaxProjectFileBytes);
    // Unwritten is true only when the known check itself refused the file, never for a refusal by
    // size or rights.
    refusal->Unwritten = refused == BoundedReadRefusal::UnknownPrefix && unwritten;
  }
  return bytes;
}

bool RunProjectFileReader(ProjectFileFormat format, std::span<const unsigned char> afterMagic) {
  switch (format) {
    case ProjectFileFormat::Ytc:
      return ReadProjectFile(afterMagic);
    case ProjectFileFormat::Ytb:
      return ReadYtbFile(afterMagic);
    case ProjectFileFormat::Yta:
      return ReadYtaFile(afterMagic);
    case ProjectFileFormat::Yt8Diagnosis:
      return ReadYt8DiagnosisFile(afterMagic);
    case ProjectFileFormat::Yt8Retrofit:
      return ReadYt8RetrofitFile(afterMagic);
    case ProjectFileFormat::Unreadable:
      break;
  }
  return false;
}
