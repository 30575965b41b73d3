// Free line input: lines with the palette's style and colour and the offsets
// of the offsets dialog, deleted by picking their two ends again, refused
// silently at 200 per storey; offsets beyond 1 m are asked about.
#include <gtest/gtest.h>

#include <array>

#include "InputRoutineFixture.h"
#include "editing/FreeLineInput.h"
#include "model/ViewState.h"
#include "presentation/PaletteState.h"
#include "tests/support/TestOnlyFunctions.h"

namespace {

// Each test starts with the offset switch off, the keep flag clear and all four offsets zero. The
// dialog is replaced by a stub, so a test sets `typed` and `ok` before it calls InputFreeLine.
class FreeLineInputTest : public InputRoutineTest {
 protected:
  void SetUp() override {
    InputRoutineTest::SetUp();
    FreeLineOffsetSwitch = 0;
    FreeLineKeepOffsets = 0;
    for (double& o : FreeLineOffsets) o = 0;
    // Each dialog call counts itself in `dialogs`, copies `typed` into the four offsets in the
    // order X1, Y1, X2, Y2 and returns `ok` as the dialog's answer.
    SetFreeLineOffsetDialog([this] {
      ++dialogs;
      for (int k = 0; k < 4; ++k) FreeLineOffsets[k] = typed[k];
      return ok;
    });
  }
  void TearDown() override {
    // The stub captures `this`, so it is removed before the fixture goes away.
    SetFreeLineOffsetDialog(nullptr);
    FreeLineOffsetSwitch = 0;
    InputRoutineTest::TearDown();
  }
  // Builds the record a test expects, with the offsets in the same X1, Y1, X2, Y2 order the dialog
  // stub fills.
  static FreeLineRecord Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, std::array<double, 4> o,
                             int32_t style, int32_t colour) {
    FreeLineRecord r{};
    r.X1 = x1, r.Y1 = y1, r.X2 = x2, r.Y2 = y2;
    r.OffsetX1 = o[0], r.OffsetY1 = o[1], r.OffsetX2 = o[2], r.OffsetY2 = o[3];
    r.Style = style, r.Colour = colour;
    return r;
  }

  std::array<double, 4> typed{};
  bool ok = true;
  int dialogs = 0;
};

TEST_F(FreeLineInputTest, AddsALineWithThePaletteStyleAndColour) {
  CurrentVariant = 1;
  CurrentStorey = 2;
  FreeLinePaletteStyle = 4;
  FreeLinePaletteColour = 0x00FF8000;  // blue 255, green 128
  // A handled input returns 1 and invalidates the window once.
  EXPECT_EQ(InputFreeLine(8, 2, 3, 6), 1);
  EXPECT_EQ(dialogs, 0);  // switch off: no dialog, zero offsets
  ASSERT_EQ(FreeLineCount[1][2], 1);
  EXPECT_EQ(FreeLines[1][2][0], Line(8, 2, 3, 6, {0, 0, 0, 0}, 4, 0x00FF8000));
  EXPECT_EQ(window.invalidations, 1);
  EXPECT_TRUE(MainWindow.BmodoruEnabled);

  // Values the palette never sets do not reach the record as they are.
  FreeLinePaletteStyle = 9;
  // Style 9 arrives as 0, and the top byte of the colour is dropped: 0xFF0000FF becomes 0x0000FF.
  FreeLinePaletteColour = static_cast<int32_t>(0xFF0000FF);
  EXPECT_EQ(InputFreeLine(1, 1, 2, 1), 1);
  EXPECT_EQ(FreeLines[1][2][1], Line(1, 1, 2, 1, {0, 0, 0, 0}, 0, 0x0000FF));
  // One undo step removes only the second line, so the count falls from 2 to 1.
  UndoStep();
  EXPECT_EQ(FreeLineCount[1][2], 1);
}

TEST_F(FreeLineInputTest, TheOffsetsDialogGivesTheOffsetsOfOneLine) {
  FreeLineOffsetSwitch = 1;
  // The offsets land in the record, and the shared offsets are zeroed afterwards because the keep
  // flag is clear.
  typed = {0.455, 0, -0.455, 0};
  EXPECT_EQ(InputFreeLine(2, 5, 6, 5), 1);
  EXPECT_EQ(FreeLines[0][0][0], Line(2, 5, 6, 5, {0.455, 0, -0.455, 0}, 0, 0));
  // Used once: the next line starts from zero offsets again.
  for (double o : FreeLineOffsets) EXPECT_EQ(o, 0);

  // Kept when asked to.
  FreeLineKeepOffsets = 1;
  typed = {0.1, -0.2, 0.3, -0.4};
  EXPECT_EQ(InputFreeLine(2, 6, 6, 6), 1);
  EXPECT_EQ(FreeLineOffsets[3], -0.4);

  // Cancel adds nothing but counts as handled.
  ok = false;
  const int before = window.invalidations;
  EXPECT_EQ(InputFreeLine(2, 7, 6, 7), 1);
  EXPECT_EQ(FreeLineCount[0][0], 2);
  EXPECT_EQ(window.invalidations, before + 1);
}

TEST_F(FreeLineInputTest, OffsetsBeyondOneMetreAreAskedAbout) {
  FreeLineOffsetSwitch = 1;
  // A magnitude of exactly 1.0 is not asked about. 1.5 is asked about and kept on yes. -1.01 is
  // refused on no, so InputFreeLine returns 0.
  const struct {
    std::array<double, 4> offsets;
    bool asked;
    int answer;
    bool added;
  } cases[] = {
      {{1.0, -1.0, 1.0, -1.0}, false, 0, true},
      {{1.5, 0, 0, 0}, true, IDYES, true},
      {{0, 0, 0, -1.01}, true, IDNO, false},
  };
  int32_t y = 0;
  for (const auto& c : cases) {
    typed = c.offsets;
    if (c.asked) boxes.Expect(FreeLineFarOffsetCaption, c.answer);
    const int32_t before = FreeLineCount[0][0];
    // Each case draws at a new y, so no line repeats an earlier one's ends, which would delete it
    // instead.
    ++y;
    EXPECT_EQ(InputFreeLine(1, y, 5, y), c.added ? 1 : 0);
    EXPECT_EQ(FreeLineCount[0][0], before + (c.added ? 1 : 0));
    if (c.asked) {
      EXPECT_EQ(boxes.Calls().back().text, FreeLineFarOffsetMessage);
      EXPECT_EQ(boxes.Calls().back().flags, 36);
    }
  }
}

TEST_F(FreeLineInputTest, PickingTheEndsAgainDeletesTheFirstMatchWhateverItsOffsets) {
  FreeLines[0][0][0] = Line(1, 1, 5, 1, {0.3, 0, 0, 0}, 1, 255);
  FreeLines[0][0][1] = Line(5, 6, 5, 1, {0, 0, 0.2, 0}, 2, 0);
  FreeLines[0][0][2] = Line(5, 1, 5, 6, {0, 0, 0, 0}, 3, 0);
  FreeLineCount[0][0] = 3;
  FreeLineOffsetSwitch = 1;  // no dialog for a deletion
  EXPECT_EQ(InputFreeLine(5, 1, 5, 6), 1);
  EXPECT_EQ(dialogs, 0);
  ASSERT_EQ(FreeLineCount[0][0], 2);
  // The later line moves down into the freed slot.
  EXPECT_EQ(FreeLines[0][0][1], Line(5, 1, 5, 6, {0, 0, 0, 0}, 3, 0));
  EXPECT_EQ(window.invalidations, 1);
  UndoStep();
  EXPECT_EQ(FreeLineCount[0][0], 3);
  EXPECT_EQ(FreeLines[0][0][1], Line(5, 6, 5, 1, {0, 0, 0.2, 0}, 2, 0));
}

TEST_F(FreeLineInputTest, RefusalsLeaveTheModelAsItWas) {
  // A zero-length line is refused, yet the window is still invalidated once.
  EXPECT_EQ(InputFreeLine(4, 4, 4, 4), 0);
  EXPECT_EQ(window.invalidations, 1);
  // x 200 and y -1 lie outside the grid and are refused.
  EXPECT_EQ(InputFreeLine(4, 4, 200, 4), 0);
  EXPECT_EQ(InputFreeLine(4, -1, 2, 4), 0);
  EXPECT_EQ(FreeLineCount[0][0], 0);
  // The storey is filled to its limit, so the next line is refused without a box or a dialog, and
  // the undo command stays disabled.
  for (int32_t k = 0; k < MaxFreeLinesPerStorey; ++k) FreeLines[0][0][k] = Line(k, 0, k + 1, 0, {}, 0, 0);
  FreeLineCount[0][0] = MaxFreeLinesPerStorey;
  FreeLineOffsetSwitch = 1;
  EXPECT_EQ(InputFreeLine(10, 40, 20, 40), 0);  // silently: the fixture fails on any box
  EXPECT_EQ(dialogs, 0);
  EXPECT_EQ(FreeLineCount[0][0], MaxFreeLinesPerStorey);
  EXPECT_FALSE(MainWindow.BmodoruEnabled);
}

// Reads a leading number after blanks and ignores trailing text. Empty text, text that is no
// number, and infinity all give 0.
TEST(FreeLineOffsetText, ReadsLikeTheCLibraryAndZeroOtherwise) {
  EXPECT_EQ(FreeLineOffsetOfText("  0.455"), 0.455);
  EXPECT_EQ(FreeLineOffsetOfText("-0.754m"), -0.754);
  EXPECT_EQ(FreeLineOffsetOfText(""), 0);
  EXPECT_EQ(FreeLineOffsetOfText("abc"), 0);
  EXPECT_EQ(FreeLineOffsetOfText("inf"), 0);
}

}  // namespace
