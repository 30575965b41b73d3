#pragma once
// The layouts of the project file that are the current file cut short, for
// the tests and the fuzzing seeds (no GoogleTest here). An older layout of
// these holds the blocks of the current one up to a block and none after it,
// under a magic of its own; its files are made from a file the writer just
// wrote, with CutToLayout and the named sizes below, never by counting
// bytes where they are used. A layout is told by its magic, never by the
// extension: an older layout may keep ".tyc".
//
// It is also the one table of the current file's blocks by name: the blocks
// before the end blocks are those every layout since "yta" shares (blocks 1
// to 17 before the outline's marker, 18 to 20 after it), and each end block
// is named with its size and the bytes its Transfer function writes, so
// that the tests that find a block missing, misplaced or left unread name it
// (CurrentFileBlockAt, ModelAsStored.h, test_project_file_blocks.cpp).
//
// A new layout (CONTRIBUTING.md, "Recipe: a new layout of the project
// file") changes this file: the current magic, its new block as the last
// row of kEndBlocks (name, size, and the bytes its Transfer writes), and the
// layout that became old as the first row of kCutLayouts (with its
// ProjectFileFormat). The tests and the seeds that go over the table take it
// up from there; a layout left out of kCutLayouts escapes them, and
// OldProjectFileTest.EveryEndBlockHasTheLayoutWrittenBeforeItAmongTheCutLayouts
// fails until each end block has the layout written before it came as its
// row, newest first.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/ProjectFile.h"
#include "files/ProjectFileFields.h"
#include "files/ProjectFileLayout.h"
#include "files/ProjectFileOpen.h"

// The magic the writer writes, and the layout's name in messages.
constexpr std::string_view kCurrentMagic{"ytc\0", 4};
constexpr const char* kCurrentLayoutName = "ytc";

// The blocks at the end of the current layout that an older layout lacks,
// in file order, each of a fixed size (no element adds to them).
struct EndBlock {
  const char* Name;
  std::size_t Bytes;
  // The bytes its Transfer function writes of the model as it is now.
  std::vector<unsigned char> (*Written)();
};

// The bytes that transfer writes through a FieldWriter.
template <class Transfer>
std::vector<unsigned char> WrittenBlock(Transfer transfer) {
  FieldWriter s;
  transfer(s);
  return s.TakeOutput();
}

constexpr std::size_t kJointHardwareBytes = 1842;
constexpr std::size_t kJointHardwareBlock = 0;  // its index in kEndBlocks
inline constexpr EndBlock kEndBlocks[] = {
    {"block 21 (designer and joint-hardware table)", kJointHardwareBytes,
     [] {
       return WrittenBlock([](FieldWriter& s) {
         JointHardwareData h = CaptureJointHardware();
         TransferJointHardwareBlock(s, h);
       });
     }},
};

// The blocks before the end blocks, on either side of the outline's marker.
constexpr const char* kBlocksBeforeTheOutline = "blocks 1 to 17 (magic, tables, grid, counts, elements)";
constexpr const char* kBlocksFromTheOutline = "blocks 18 to 20 (outline, extras, trailer)";
constexpr std::string_view kOutlineMarker{"[kihon]\0", 8};

// The block of a current file of fileSize bytes that holds the byte at
// offset, whose outline's marker begins at outlineAt: an end block counted
// from the file's end by the sizes of kEndBlocks, or the blocks before them.
constexpr const char* CurrentFileBlockAt(std::size_t offset, std::size_t fileSize, std::size_t outlineAt) {
  std::size_t end = fileSize;
  for (std::size_t b = std::size(kEndBlocks); b-- > 0;) {
    if (end < kEndBlocks[b].Bytes) break;
    end -= kEndBlocks[b].Bytes;
    if (offset >= end && offset < end + kEndBlocks[b].Bytes) return kEndBlocks[b].Name;
  }
  if (offset >= fileSize) return "beyond the end of the file";
  return offset < outlineAt ? kBlocksBeforeTheOutline : kBlocksFromTheOutline;
}

// An older layout that is the current file without its end blocks from
// FirstLacked on.
struct CutLayout {
  const char* Name;         // "ytb"
  std::string_view Magic;   // "ytb\0"
  const char* FileName;     // a name its files have ("plan2012.tyb")
  std::size_t FirstLacked;  // the index in kEndBlocks of the first block it lacks
  bool (*Read)(std::span<const unsigned char> afterMagic);
  ProjectFileFormat Format;  // the open's name of the layout, which bounds the size of its files

  constexpr bool Lacks(std::size_t endBlock) const { return endBlock >= FirstLacked; }
  // The bytes the current file holds beyond this layout's last block.
  constexpr std::size_t BytesLacked() const {
    std::size_t bytes = 0;
    for (std::size_t b = FirstLacked; b < std::size(kEndBlocks); ++b) bytes += kEndBlocks[b].Bytes;
    return bytes;
  }
  // "block 21 (…)", or the blocks lacked joined by " and ".
  std::string BlocksLacked() const {
    std::string names;
    for (std::size_t b = FirstLacked; b < std::size(kEndBlocks); ++b) {
      if (!names.empty()) names += " and ";
      names += kEndBlocks[b].Name;
    }
    return names;
  }
};

inline constexpr CutLayout kYtbLayout{"ytb",       {"ytb\0", 4},          "plan2012.tyb", kJointHardwareBlock,
                                      ReadYtbFile, ProjectFileFormat::Ytb};
// Every layout that is a cut of the current one, newest first. A list rather
// than an array, so that a table left without rows still compiles (an array
// of none would not, naming nothing) and the test named at the head of this
// file fails, naming the block whose layout has no row.
inline constexpr std::initializer_list<CutLayout> kCutLayouts = {kYtbLayout};

// The first four bytes of a file (its magic), or what it has of them.
inline std::string_view MagicOf(const std::vector<unsigned char>& file) {
  return {reinterpret_cast<const char*>(file.data()), std::min<std::size_t>(file.size(), 4)};
}

// A file of layout from current, a file in the current layout (magic
// included): its end blocks that the layout lacks cut off, its magic
// replaced. Empty when current is no such file or is shorter than what is cut.
inline std::vector<unsigned char> CutToLayout(const std::vector<unsigned char>& current,
                                              const CutLayout& layout) {
  if (MagicOf(current) != kCurrentMagic || current.size() < 4 + layout.BytesLacked()) return {};
  std::vector<unsigned char> cut(current.begin(),
                                 current.end() - static_cast<std::ptrdiff_t>(layout.BytesLacked()));
  std::copy(layout.Magic.begin(), layout.Magic.end(), cut.begin());
  return cut;
}
