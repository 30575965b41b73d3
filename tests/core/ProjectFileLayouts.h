#pragma once
// The layouts of the project file that are the current file cut short, for
// the tests and the fuzzing seeds (no GoogleTest here). An older layout of
// these holds the blocks of the current one up to a block and none after it,
// under a magic of its own; its files are made from a file the writer just
// wrote, with CutToLayout and the named sizes below, never by counting
// bytes where they are used. A layout is told by its magic, never by the
// extension: an older layout may keep ".tyc".
//
// A new layout (CONTRIBUTING.md, "Recipe: a new layout of the project
// file") changes this file: the current magic, its new block's size in
// kEndBlocks, and the layout that became old as a row of kCutLayouts. The
// tests and the seeds that go over the table take it up from there.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/ProjectFile.h"

// The magic the writer writes, and the layout's name in messages.
constexpr std::string_view kCurrentMagic{"ytc\0", 4};
constexpr const char* kCurrentLayoutName = "ytc";

// The blocks at the end of the current layout that an older layout lacks,
// in file order, each of a fixed size (no element adds to them).
struct EndBlock {
  const char* Name;
  std::size_t Bytes;
};
constexpr std::size_t kJointHardwareBytes = 1842;
constexpr std::size_t kJointHardwareBlock = 0;  // its index in kEndBlocks
inline constexpr EndBlock kEndBlocks[] = {
    {"block 21 (designer and joint-hardware table)", kJointHardwareBytes},
};

// An older layout that is the current file without its end blocks from
// FirstLacked on.
struct CutLayout {
  const char* Name;         // "ytb"
  std::string_view Magic;   // "ytb\0"
  const char* FileName;     // a name its files have ("plan2012.tyb")
  std::size_t FirstLacked;  // the index in kEndBlocks of the first block it lacks
  bool (*Read)(std::span<const unsigned char> afterMagic);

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

inline constexpr CutLayout kYtbLayout{"ytb", {"ytb\0", 4}, "plan2012.tyb", kJointHardwareBlock, ReadYtbFile};
// Every layout that is a cut of the current one, newest first.
inline constexpr CutLayout kCutLayouts[] = {kYtbLayout};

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
