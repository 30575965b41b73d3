#pragma once
// Helpers of the project-file tests: block offsets of the current layout
// worked out from its block table, byte access and patching, reading a file
// back into a model reset for a load; the layouts that are the current file
// cut short, with the sizes of the blocks cut, are in ProjectFileLayouts.h.
#include <gtest/gtest.h>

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
