#pragma once
// Helpers of the project-file tests: block offsets of the current layout
// worked out from its block table, byte access and patching, reading a file
// back into a model reset for a load, and the assertions that name the
// block a writer leaves out or a reader leaves unread; the layouts that are
// the current file cut short, with the sizes of the blocks cut, and the
// table of the file's blocks are in ProjectFileLayouts.h.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ModelFixture.h"
#include "ProjectFileLayouts.h"
#include "editing/ModelReset.h"
#include "files/ProjectFile.h"

// Offsets in a "ytc" file.
constexpr std::size_t kTableBlock = 4;
constexpr std::size_t kGridBlock = 4 + 6250;               // 6254
constexpr std::size_t kCountBlock = kGridBlock + 5208;     // 11462
constexpr std::size_t kElementBlocks = kCountBlock + 540;  // 12002
// Offsets inside the outline block (block 18), from its field table.
constexpr std::size_t kOutlineTopStorey = 41 + 162 * 2 + 66 + 162 * 2 + 66 + 162 * 2         // 1145: texts
                                          + 6 + 6 + 130 + 6 + 6                              // 1299: use
                                          + 12 * 22 + 8 * 6                                  // 1611: dates
                                          + 6 + 17 + 17;                                     // 1651
constexpr std::size_t kOutlineGround = kOutlineTopStorey + 12 * 6 + 15 * 17;                 // 1978
constexpr std::size_t kOutlineFloorRows = kOutlineGround + 6 + 18 + 324 + 16 + 162 + 6 + 21  // 2531
                                          + 2043 + 9 * 17 + 15 * 6;                          // 4817
constexpr std::size_t kOutlineBytes = 5761;
constexpr std::size_t kExtrasEmptyBytes = 108;
constexpr std::size_t kTrailerBytes = 992;

inline std::string BytesAt(const std::vector<unsigned char>& file, std::size_t offset, std::size_t n) {
  return std::string(file.begin() + static_cast<std::ptrdiff_t>(offset),
                     file.begin() + static_cast<std::ptrdiff_t>(offset + n));
}

inline void Patch(std::vector<unsigned char>& file, std::size_t offset, std::string_view bytes) {
  std::copy(bytes.begin(), bytes.end(), file.begin() + static_cast<std::ptrdiff_t>(offset));
}

// Reads a whole "ytc" file (magic included) into the model as File > Open does.
inline bool ReadBack(const std::vector<unsigned char>& file) {
  ResetModel(ResetBeforeLoad);
  return ReadProjectFile(std::span(file).subspan(4));
}

// Why ReadProjectFile does not read a current file (magic included) whole,
// by the table of its blocks: the end block from which on the file less its
// last blocks reads whole (the reader leaves that block out), or that not
// even the blocks before the end blocks read. The model holds what the last
// read left.
inline std::string WhyTheReaderStops(const std::vector<unsigned char>& file) {
  const std::string whole =
      "ReadProjectFile does not read the current file (" + std::to_string(file.size()) + " bytes) to its end";
  std::size_t cut = 0;
  for (std::size_t b = std::size(kEndBlocks); b-- > 0;) {
    cut += kEndBlocks[b].Bytes;
    if (file.size() < 4 + cut) break;
    if (ReadBack(std::vector<unsigned char>(file.begin(), file.end() - static_cast<std::ptrdiff_t>(cut))))
      return whole + ", but reads it whole without its last " + std::to_string(cut) + " bytes: it leaves " +
             kEndBlocks[b].Name + " unread (ReadBlocks, files/ProjectFileReader.cpp)";
  }
  return whole + ", nor without any of the end blocks of ProjectFileLayouts.h: it stops in " +
         kBlocksBeforeTheOutline + " or " + kBlocksFromTheOutline;
}

// ReadBack as an assertion whose failure names the block the reader leaves
// unread (WhyTheReaderStops), not a bare false.
inline ::testing::AssertionResult ReadsBackWhole(const std::vector<unsigned char>& file) {
  if (ReadBack(file)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << WhyTheReaderStops(file);
}

// Whether a current file (magic included) ends with the end blocks of the
// table, each at the place the sizes of kEndBlocks give it and as its
// Transfer function writes the model now. The failure names the first block,
// from the end, that the writer leaves out, moves or writes otherwise.
inline ::testing::AssertionResult HoldsTheEndBlocksOfTheTable(const std::vector<unsigned char>& file) {
  const auto endsWith = [&](std::size_t end, const std::vector<unsigned char>& bytes) {
    return end >= bytes.size() && std::equal(bytes.begin(), bytes.end(),
                                             file.begin() + static_cast<std::ptrdiff_t>(end - bytes.size()));
  };
  std::size_t end = file.size();
  for (std::size_t b = std::size(kEndBlocks); b-- > 0;) {
    const EndBlock& block = kEndBlocks[b];
    const std::vector<unsigned char> written = block.Written();
    if (written.size() != block.Bytes)
      return ::testing::AssertionFailure()
             << block.Name << ": its Transfer function writes " << written.size()
             << " bytes, kEndBlocks (ProjectFileLayouts.h) gives it " << block.Bytes;
    if (endsWith(end, written)) {
      end -= written.size();
      continue;
    }
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << "the file written (" << file.size() << " bytes) does not hold " << block.Name << " in its "
            << written.size() << " bytes before byte " << end;
    if (b > 0 && endsWith(end, kEndBlocks[b - 1].Written()))
      failure << ": " << kEndBlocks[b - 1].Name << " ends there";
    return failure << ": the writer (WriteWholeProject, files/ProjectFileLayout.h) leaves " << block.Name
                   << " out or writes it elsewhere";
  }
  return ::testing::AssertionSuccess();
}

// What CutToLayout cuts, for the messages: the current file (its magic and
// size) less the blocks the layout lacks.
inline std::string CutDescription(const std::vector<unsigned char>& current, const CutLayout& layout) {
  return std::string("the current file (magic \"") + std::string(MagicOf(current).substr(0, 3)) + "\", " +
         std::to_string(current.size()) + " bytes) less " + layout.BlocksLacked() + ", " +
         std::to_string(layout.BytesLacked()) + " bytes";
}

// CutToLayout, failing the test with a message that names the layout when no
// such file can be cut (the writer's magic is not the table's current one).
inline std::vector<unsigned char> CutForTest(const std::vector<unsigned char>& current,
                                             const CutLayout& layout) {
  std::vector<unsigned char> file = CutToLayout(current, layout);
  if (file.empty())
    ADD_FAILURE() << "no \"" << layout.Name << "\" file can be cut from " << CutDescription(current, layout)
                  << ": is \"" << kCurrentLayoutName
                  << "\" still the layout the writer writes (ProjectFileLayouts.h)?";
  return file;
}

// The reader of layout over a file that CutToLayout made of current (the
// model reset for a load first), as an assertion whose failure names the
// layout, the blocks cut and the magics, not a bare false.
inline ::testing::AssertionResult ReadsAsCutLayout(const std::vector<unsigned char>& current,
                                                   const CutLayout& layout) {
  ResetModel(ResetBeforeLoad);
  const std::vector<unsigned char> file = CutForTest(current, layout);
  if (file.empty()) return ::testing::AssertionFailure() << "no \"" << layout.Name << "\" file";
  if (!layout.Read(std::span(file).subspan(4)))
    return ::testing::AssertionFailure()
           << "the \"" << layout.Name << "\" reader does not read " << CutDescription(current, layout)
           << " to its end: the blocks cut or their sizes in "
              "ProjectFileLayouts.h are not those of the layouts";
  return ::testing::AssertionSuccess();
}

// The message of a refused load, as the message box port saw it: the file
// named, and what the program shows instead of it.
inline void ExpectOneRefusedLoadMessage(const ScriptedMessageBox& boxes, const std::string& path,
                                        bool somethingKept) {
  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_EQ(boxes.Calls()[0].text,
            "次のファイルはデータが異常なため、読み込みを途中で中止しました。\n\n" + path + "\n\n" +
                (somethingKept
                     ? "読み込めた部分までを、無題のデータとして表示します。\n元のファイルは変更しません。"
                     : "読み込めたデータはありません。無題の新しいデータを表示します。\n元のファイルは変更し"
                       "ません。"));
  EXPECT_EQ(boxes.Calls()[0].caption, "読込ファイルエラー");
  EXPECT_EQ(boxes.Calls()[0].flags, 48);
}
