// The input routines place an element with a palette's values only while the
// palette's number fields show them (the check the palette installs).
// Guards: a refused placement changes no program-wide variable at all (the
// element lists of every slot, the undo ring's top and marks, the view) and
// comes before any question of the routine; it asks the palette of its own
// mode once and no other; picking an existing element (its change dialog,
// its deletion) never asks, since nothing of the palette goes into it; a
// palette that shows its numbers places as before.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "InputRoutineFixture.h"
#include "editing/AreaInput.h"
#include "editing/ClickInput.h"
#include "editing/GableWallInput.h"
#include "editing/WallInput.h"
#include "model/SettingChoices.h"
#include "model/ViewState.h"
#include "presentation/PaletteState.h"
#include "presentation/WindowState.h"
#include "tests/support/ProgramStartState.h"
#include "tests/support/TestOnlyFunctions.h"

namespace {

class PaletteNumbersCheckTest : public InputRoutineTest {
 protected:
  void SetUp() override {
    InputRoutineTest::SetUp();
    testmodel::UseOneMetreGrid();
    ProjectSettings.TopStorey[0] = 1;  // two storeys
    ProjectSettings.DiagnosisMethod = DiagnosisGeneral;
    ProjectSettings.RequiredStrengthMethod = RequiredByWeightTable;
    ResetWallPaletteSettings();
    GablePalette = {0, 1, 0.0, 0.0, 0.0};
    CurrentVariant = 0;
    CurrentStorey = 0;
    for (int32_t p = 0; p < PaletteCount; ++p)
      SetPaletteNumbersCheck(p, [this, p] {
        ++asked[static_cast<std::size_t>(p)];
        return p != refusing;
      });
  }
  void TearDown() override {
    for (int32_t p = 0; p < PaletteCount; ++p) SetPaletteNumbersCheck(p, nullptr);
    SetWallChangeDialog(nullptr);
    SetRoofFloorChangeDialog(nullptr);
    InputRoutineTest::TearDown();
  }

  int32_t TimesAsked() const {
    int32_t n = 0;
    for (int32_t a : asked) n += a;
    return n;
  }

  int32_t refusing = -1;  // the palette whose check answers false
  std::array<int32_t, PaletteCount> asked{};
};

// A placement of each kind that takes a palette's values. Each sets up a
// state in which, but for the check, a question would come before the
// element is placed (the answer given when it is placed).
struct Placement {
  const char* what;
  int32_t palette;
  std::function<void()> prepare;
  std::function<int32_t()> place;
  const int32_t (*count)[ModelSlotCount][StoreyCount];
  const char* question;  // asked after the check, answered はい
};

const Placement kPlacements[] = {
    {"wall without end columns", PaletteDockWalls, [] { WallPaletteControls.OpeningKind = 0; },
     [] { return InputWall(1, 1, 4, 1); }, &WallCount, WallEndColumnQuestion},
    {"maximum rectangle", PaletteDockRoofFloor, [] { RoofFloorPalette = {6, 0, 0, 0.0, 0.0, 0.0, 0.0}; },
     [] { return InputRoofFloorRect(1, 1, 4, 3); }, &RoofFloorRectCount, MaxRectangleQuestion},
    {"attic triangle under the general method", PaletteDockRoofFloor,
     [] {
       RoofFloorPalette = {5, 0, 0, 600.0, 0.0, 0.0, 0.0};
       ProjectSettings.RequiredStrengthMethod = RequiredBySimpleTable;
     },
     [] { return InputRoofFloorTriangle(1, 1, 4, 1, 1, 3); }, &RoofFloorTriangleCount, AtticIgnoredQuestion},
    {"gable wall", PaletteDockGable,
     [] {
       GablePalette = {1, 2, 0.5, 950.0, 1.2};
     },
     [] { return InputGableWall(1, 1, 4, 1); }, &GableWallCount, nullptr},
};

TEST_F(PaletteNumbersCheckTest, ARefusedPlacementChangesNothingAndComesBeforeAnyQuestion) {
  for (const Placement& c : kPlacements) {
    SCOPED_TRACE(c.what);
    c.prepare();
    refusing = c.palette;
    asked = {};
    const int32_t invalidations = window.invalidations;
    {
      const ProgramStateSnapshot before;
      EXPECT_EQ(c.place(), 0);
      std::string changed;
      for (const ProgramVariable& v : before.Changed()) changed += std::string(v.Name) + " ";
      EXPECT_EQ(changed, "");
    }
    EXPECT_EQ(asked[static_cast<std::size_t>(c.palette)], 1);
    EXPECT_EQ(TimesAsked(), 1);  // its own palette only
    EXPECT_EQ(boxes.Calls().size(), 0u);
    EXPECT_EQ(window.invalidations, invalidations + 1);  // the rubber band goes

    // Shown, the same clicks place the element as before.
    refusing = -1;
    if (c.question) boxes.Expect(IDYES);
    const int32_t before = (*c.count)[0][0];
    const int32_t undoTop = UndoTop;
    EXPECT_EQ(c.place(), 1);
    EXPECT_EQ((*c.count)[0][0], before + 1);
    EXPECT_NE(UndoTop, undoTop);
    ASSERT_EQ(boxes.Calls().size(), c.question ? 1u : 0u);
    if (c.question) {
      EXPECT_EQ(boxes.Calls()[0].text, c.question);
    }
    boxes = ScriptedMessageBox();
    boxes.OnUnexpected = [](const std::string& what) { ADD_FAILURE() << "unexpected message box: " << what; };
  }
}

// The points of an existing element give its change dialog or its deletion,
// which take nothing from the palette: a palette field that shows no number
// does not stand in their way.
TEST_F(PaletteNumbersCheckTest, PickingAnExistingElementNeverAsks) {
  for (int32_t p = 0; p < PaletteCount; ++p)  // every palette would refuse
    SetPaletteNumbersCheck(p, [this, p] {
      ++asked[static_cast<std::size_t>(p)];
      return false;
    });
  int32_t wallDialogs = 0, areaDialogs = 0;
  SetWallChangeDialog([&] { ++wallDialogs; });  // closed without a change
  SetRoofFloorChangeDialog([&] {
    ++areaDialogs;
    RoofFloorChangeBuffer.Result = RoofFloorChangeCancel;
  });
  testmodel::AddWall(0, 0, 1, 1, 4, 1).Deterioration = 2;
  RoofFloorRectRecord& rect = testmodel::Append<RoofFloorRectRecord>(0, 0);
  rect.X1 = 1, rect.Y1 = 1, rect.X2 = 4, rect.Y2 = 3, rect.AreaCode = 3;
  RoofFloorTriangleRecord& triangle = testmodel::Append<RoofFloorTriangleRecord>(0, 0);
  triangle.X1 = 5, triangle.Y1 = 1, triangle.X2 = 8, triangle.Y2 = 1, triangle.X3 = 5, triangle.Y3 = 3;
  triangle.AreaCode = 3;
  testmodel::AddGable(0, 0, 1, 1, 4, 1);

  EXPECT_EQ(InputWall(4, 1, 1, 1), 1);
  EXPECT_EQ(wallDialogs, 1);
  EXPECT_EQ(InputRoofFloorRect(4, 1, 1, 3), 1);
  EXPECT_EQ(InputRoofFloorTriangle(8, 1, 5, 3, 5, 1), 1);
  EXPECT_EQ(areaDialogs, 2);
  const int32_t undoTop = UndoTop;
  EXPECT_EQ(InputGableWall(4, 1, 1, 1), 1);  // deleted
  EXPECT_EQ(GableWallCount[0][0], 0);
  EXPECT_NE(UndoTop, undoTop);
  EXPECT_EQ(TimesAsked(), 0);
}

// Through the plan's clicks: the completing click of a refused wall ends the
// click sequence as any completing click does, and the next two clicks
// place the wall once the palette shows its numbers.
TEST_F(PaletteNumbersCheckTest, ARefusedCompletingClickEndsTheSequence) {
  WallPaletteControls.OpeningKind = 3;  // no questions
  PixelsPerMetre = 48;
  const auto click = [](int32_t i, int32_t j) {
    PlanMouseUp(PlanMouseLeft, static_cast<int32_t>(i * PixelsPerMetre),
                static_cast<int32_t>(j * PixelsPerMetre));
  };
  CurrentEditMode = EditModeWalls;
  refusing = PaletteDockWalls;
  click(1, 1);
  EXPECT_EQ(PendingPointCount, 1);
  EXPECT_EQ(TimesAsked(), 0);  // the first click places nothing yet
  click(4, 1);
  EXPECT_EQ(asked[PaletteDockWalls], 1);
  EXPECT_EQ(PendingPointCount, 0);
  EXPECT_EQ(WallCount[0][0], 0);
  refusing = -1;
  click(1, 1);
  click(4, 1);
  ASSERT_EQ(WallCount[0][0], 1);
  EXPECT_EQ(Walls[0][0][0].X2, 4);
}

}  // namespace
