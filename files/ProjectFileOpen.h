#pragma once
// The reading part of File > Open: which reader a file needs, its bytes, and
// the reader run over them. The load around it (model reset, messages, the
// window) is ProjectLoad.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/ProjectFileLayout.h"
#include "files/Yt8FileLayout.h"

class FilePlace;
struct FileStamp;
struct ReadRefusal;

enum class ProjectFileFormat {
  Unreadable,
  Ytc,
  Ytb,
  Yta,
  Yt8Diagnosis,  // magic "yt8", extension ".ty0"
  Yt8Retrofit,   // magic "yt8", extension ".ty2"
};

// The format named by the first three bytes of the file (its fourth byte does
// not count) and, for "yt8", by the extension of path, compared without
// regard to case. A "yt8" file with any other extension is unreadable.
ProjectFileFormat IdentifyProjectFile(std::span<const unsigned char> file, std::string_view path);

// The largest file of each format: every list of every variant and storey
// at its maximum and every field at its whole width, counted while
// compiling from the fields its reader takes (ProjectFileLayout.h,
// Yt8FileLayout.h). A reader takes no byte beyond its layout's end, so no
// file it reads whole is larger.
constexpr std::size_t LargestFileBytes(ProjectFileFormat format) {
  switch (format) {
    case ProjectFileFormat::Ytc:
      return LargestLayoutBytes(FieldWidths::Ytc, true);
    case ProjectFileFormat::Ytb:
      return LargestLayoutBytes(FieldWidths::Ytc, false);
    case ProjectFileFormat::Yta:
      return LargestLayoutBytes(FieldWidths::Yta, false);
    case ProjectFileFormat::Yt8Diagnosis:
      return LargestYt8FileBytes(Yt8Layout::Diagnosis);
    case ProjectFileFormat::Yt8Retrofit:
      return LargestYt8FileBytes(Yt8Layout::Retrofit);
    case ProjectFileFormat::Unreadable:
      break;
  }
  return 0;
}

// The largest file that File > Open reads, and the largest that a save
// copies to keep it as the backup: the largest project the program writes
// (the current layout, about 1.4 MB), which every older layout's largest
// file is within.
constexpr std::size_t MaxProjectFileBytes = LargestFileBytes(ProjectFileFormat::Ytc);
static_assert(LargestFileBytes(ProjectFileFormat::Ytb) <= MaxProjectFileBytes);
static_assert(LargestFileBytes(ProjectFileFormat::Yta) <= MaxProjectFileBytes);
static_assert(LargestFileBytes(ProjectFileFormat::Yt8Diagnosis) <= MaxProjectFileBytes);
static_assert(LargestFileBytes(ProjectFileFormat::Yt8Retrofit) <= MaxProjectFileBytes);

// The bytes of the file at path for OpenProjectFile, read with
// ReadBoundedFileAt: a file larger than MaxProjectFileBytes is refused by its
// size before any byte of it is read; then only a regular file whose magic
// (and extension) IdentifyProjectFile knows is read, and the magic is
// checked before the rest. Empty for anything else, which OpenProjectFile
// then reports as unreadable, with *refusal, when given, telling why where
// the file was not refused for its kind (RefusalOfRead, FilePlace.h): too
// large, no rights to read it, a folder on the way missing, a link another
// user may have put in a shared folder.
std::vector<unsigned char> ReadProjectFileBytes(const std::string& path, ReadRefusal* refusal = nullptr);
// The same at a place found before (FilePlace.h); *read receives the stamp
// of the file read, taken before its first byte.
std::vector<unsigned char> ReadProjectFileBytes(const FilePlace& place, FileStamp* read,
                                                ReadRefusal* refusal = nullptr);

// The length of the magic that heads every project file; its reader gets the
// bytes after it.
constexpr std::size_t ProjectFileMagicBytes = 4;

// Runs the reader of format over the bytes after the magic; true when the
// reader read the file to its end (false for Unreadable).
bool RunProjectFileReader(ProjectFileFormat format, std::span<const unsigned char> afterMagic);
