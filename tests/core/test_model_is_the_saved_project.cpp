// The model in memory is the project a save writes: every value that the
// program computes into a field the project file stores lies on what that
// field gives back, so that the same project saved and opened in a freshly
// started program holds the same model, bit for bit (ModelAsStored), and
// so gives the same figures. The file keeps axis positions and the module
// in whole millimetres; the axes at i x 0.91 m were kept as computed
// (axis 85 at 77.35000000000001 m, 77.35 once saved), and so were the axes
// of every grid edit, a computed area left in the wall-quantity dialog, the
// snow load of a depth, a turned or negated free-line offset and the wing
// walls of the oldest files.
//  - A house anywhere on the grid, the typical house and the largest model,
//    through every kind of grid edit as the program runs it: the layout at
//    the module, the module change under each rule, axes added, respaced
//    and deleted through the grid mode's prompt, the recentring, the
//    rotation; positions worked out by hand from the millimetres.
//  - The other values computed into stored fields.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "FreshProgram.h"
#include "ModelAsStored.h"
#include "ModelFixture.h"
#include "ProjectFileBytes.h"
#include "ProjectFileSupport.h"
#include "TestModelBuilder.h"
#include "editing/FreeLineInput.h"
#include "editing/GridAxisEditing.h"
#include "editing/GridModuleChange.h"
#include "editing/ModelRecentre.h"
#include "editing/ModelReset.h"
#include "editing/ModelRotation.h"
#include "editing/ProjectLoad.h"
#include "files/ProjectFile.h"
#include "model/ElementLists.h"
#include "model/Grid.h"
#include "model/ModelExtents.h"
#include "model/ModelValidation.h"
#include "model/NumberField.h"
#include "model/ProjectSettings.h"
#include "model/SettingChoices.h"
#include "model/ViewState.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "presentation/OutlineAccept.h"
#include "presentation/OutlineSheet.h"
#include "presentation/WallQuantitySheet.h"
#include "tests/support/MaximalModel.h"
#include "tests/support/ProgramStartState.h"

namespace {

using freshprogram::PaintAsTheWindowDoes;

// The questions answered as the edits go on: Yes to move the model to the
// middle and to take a far free-line offset, No to correct a distance.
class AnswersThatGoOn final : public MessageBoxPort {
 public:
  int Show(std::string_view, std::string_view caption, int flags) override {
    if ((flags & MB_TYPEMASK) != MB_YESNO) return IDOK;
    return caption == "データ位置の問い合わせ" || caption == FreeLineFarOffsetCaption ? IDYES : IDNO;
  }
};

class SavedProjectTest : public ::testing::Test {
 protected:
  // The program holds its start values when the fixture is made.
  SavedProjectTest() { KeepProgramStartState(); }
  void SetUp() override {
    freshprogram::Restart();
    SetMessageBoxPort(&yes_);
    ResetModel(ResetForStartUp);  // as the program starts
  }
  void TearDown() override { SetAxisPrompt(nullptr); }

  // What differs between the model now and the same project written and
  // opened in a freshly started program, "" when nothing does. The program
  // goes on with the project opened (the same model, when nothing differs).
  std::string DifferencesFromTheSavedProject() {
    const std::string axis = FirstAxisOffItsMillimetre();
    const ModelAsStored before;
    const std::vector<unsigned char> file = WriteProjectFile();
    EXPECT_EQ(FirstRefusedValue(), "");
    freshprogram::Restart();
    SetMessageBoxPort(&yes_);
    if (OpenProjectFile(file, "/tmp/quilmora-saved-project.tyc") != OpenResult::Loaded)
      return "not opened: " + WhyTheReaderStops(file);
    const std::string fields = before.DifferencesFrom(ModelAsStored());
    return fields.empty() || axis.empty() ? fields : "axis " + axis + "; " + fields;
  }

  // An edit of the grid mode at (kx, ky), its prompt answered with the
  // distance typed (the prompt takes what the field keeps of it).
  static int32_t EditInGridMode(int32_t mode, int32_t kx, int32_t ky, const char* typed = "") {
    GridEditMode = mode;
    SetAxisPrompt([typed] {
      double value = 0;
      if (!ReadNumberField(FileNumberBounds.GridPosition, typed, value)) return;
      AxisPromptValue = value;
      AxisPromptResult = AxisPromptMainAxis;
    });
    return EditGridAxis(kx, ky);
  }

  AnswersThatGoOn yes_;
};

void BuildHouseAt(int32_t x0, int32_t y0) {
  BuildTwoStoreyHouseAt(x0, y0);
  ShowStoredOutline();
}

// The hand trial: the house at axes 85 to 93, where i x 0.91 is not the
// millimetre the file gives back (85 x 0.91 = 77.35000000000001).
TEST_F(SavedProjectTest, AHouseAtTheMiddleOfTheDefaultGridIsItsSavedProject) {
  ASSERT_NE(85 * DefaultGridModule, 77.35);
  BuildHouseAt(85, 85);
  EXPECT_EQ(FirstAxisOffItsMillimetre(), "");
  EXPECT_EQ(GridAxisX[85], 77.35);
  PaintAsTheWindowDoes();
  EXPECT_EQ(DifferencesFromTheSavedProject(), "");
}

// Every kind of grid edit, one after the other on a house off the middle,
// as the program runs them; after each the model is its saved project. The
// distances are those the prompt and the module dialog take (three
// decimals), the widths they make are not whole modules.
TEST_F(SavedProjectTest, EveryGridEditKeepsTheModelItsSavedProject) {
  BuildHouseAt(51, 133);
  ASSERT_EQ(DifferencesFromTheSavedProject(), "");
  const struct {
    const char* what;
    bool (*edit)();
  } edits[] = {
      {"module 0.955, other widths kept",
       [] { return ChangeGridModuleFromText("0.955", ModuleSpacingRule::Keep); }},
      {"an X axis added 0.3 right of axis 55",
       [] { return EditInGridMode(GridEditAddX, 56, 201, "0.3") == 1; }},
      {"a Y axis added 0.217 below axis 137",
       [] { return EditInGridMode(GridEditAddY, 201, 137, "-0.217") == 1; }},
      {"module 1.213 in proportion",
       [] { return ChangeGridModuleFromText("1.213", ModuleSpacingRule::Proportional); }},
      {"X interval 150 made 1.234", [] { return EditInGridMode(GridEditChangeX, 150, 201, "1.234") == 1; }},
      {"X interval 40 made 0.777", [] { return EditInGridMode(GridEditChangeX, 40, 201, "0.777") == 1; }},
      {"Y interval 101 made 0.607", [] { return EditInGridMode(GridEditChangeY, 201, 101, "0.607") == 1; }},
      {"Y interval 20 made 2.021", [] { return EditInGridMode(GridEditChangeY, 201, 20, "2.021") == 1; }},
      {"X axis 30 and Y axis 170 deleted", [] { return EditInGridMode(GridEditDelete, 30, 170) == 1; }},
      {"X axis 120 and Y axis 60 deleted", [] { return EditInGridMode(GridEditDelete, 120, 60) == 1; }},
      {"module 0.91, every width",
       [] { return ChangeGridModuleFromText("0.91", ModuleSpacingRule::AllToModule); }},
      {"recentred",
       [] {
         UpdateUsedExtents();
         return RecentreModel() == RecentreResult::Moved;
       }},
      {"module 0.909 in proportion",
       [] { return ChangeGridModuleFromText("0.909", ModuleSpacingRule::Proportional); }},
      {"turned", [] { return RotateModelLeft(); }},
      {"turned", [] { return RotateModelLeft(); }},
      {"module 0.6 in proportion",
       [] { return ChangeGridModuleFromText("0.6", ModuleSpacingRule::Proportional); }},
      {"turned", [] { return RotateModelLeft(); }},
      {"an X axis added in the last interval",
       [] { return EditInGridMode(GridEditAddX, 199, 201, "-0.001") == 1; }},
      {"turned", [] { return RotateModelLeft(); }},
  };
  for (const auto& e : edits) {
    SCOPED_TRACE(e.what);
    ASSERT_TRUE(e.edit());
    PaintAsTheWindowDoes();
    ASSERT_EQ(DifferencesFromTheSavedProject(), "");
  }
}

// Positions worked out by hand from the millimetres: the module 0.955 laid
// out from axis 0 (axis 85 at 81.175 m), half of it proposed for a new axis
// (0.4775 lies on 0.478, half a millimetre away from zero), a third of it
// laid out in proportion to 1.0 (0.318 x 1.0 / 0.955 = 0.33298...: 0.333).
TEST_F(SavedProjectTest, GridEditsLayEveryAxisOnItsMillimetre) {
  ASSERT_TRUE(ChangeGridModuleFromText("0.955", ModuleSpacingRule::AllToModule));
  EXPECT_EQ(GridModule, 0.955);
  EXPECT_EQ(GridAxisX[85], 81.175);
  EXPECT_EQ(GridAxisY[199], 190.045);
  double proposed = 0;
  GridEditMode = GridEditAddX;
  SetAxisPrompt([&proposed] { proposed = AxisPromptValue; });  // cancelled
  EXPECT_EQ(EditGridAxis(86, 201), 0);
  EXPECT_EQ(proposed, 0.478);
  // Interval 86 from 0.955 to 0.318: axes 0..85 move 0.637 right, then
  // every axis 0.637 back, axis 86 from 82.13 to 81.493.
  ASSERT_EQ(EditInGridMode(GridEditChangeX, 86, 201, "0.318"), 1);
  EXPECT_EQ(GridAxisX[85], 81.175);
  EXPECT_EQ(GridAxisX[86], 81.493);
  EXPECT_EQ(GridAxisX[87], 82.448);
  ASSERT_TRUE(ChangeGridModuleFromText("1.0", ModuleSpacingRule::Proportional));
  EXPECT_EQ(GridAxisX[85], 85.0);
  EXPECT_EQ(GridAxisX[86], 85.333);
  EXPECT_EQ(GridAxisX[87], 86.333);
  EXPECT_EQ(FirstAxisOffItsMillimetre(), "");
}

// The largest model and the typical house (with a figure of every plan
// layer) anywhere on the grid, through the grid edits.
TEST_F(SavedProjectTest, TheLargestModelAndTheTypicalHouseAreTheirSavedProjects) {
  for (const bool largest : {true, false}) {
    SCOPED_TRACE(largest ? "largest" : "typical");
    freshprogram::Restart();
    SetMessageBoxPort(&yes_);
    ResetModel(ResetForStartUp);
    if (largest) {
      BuildMaximalModel();
    } else {
      BuildTypicalHouse();
      AddPlanFiguresToTypicalHouse();
      AddThirdStoreyLikeTheSecond();
    }
    ASSERT_EQ(DifferencesFromTheSavedProject(), "");
    ASSERT_TRUE(ShiftModel({largest ? 60 : 73, largest ? 101 : 49}));
    EXPECT_EQ(DifferencesFromTheSavedProject(), "");
    ASSERT_TRUE(ChangeGridModuleFromText("1.001", ModuleSpacingRule::Proportional));
    EXPECT_EQ(DifferencesFromTheSavedProject(), "");
    ASSERT_EQ(EditInGridMode(GridEditAddY, 201, 99, "0.123"), 1);
    EXPECT_EQ(DifferencesFromTheSavedProject(), "");
    ASSERT_TRUE(RotateModelLeft());
    EXPECT_EQ(DifferencesFromTheSavedProject(), "");
  }
}

// The other values the program computes into stored fields.

// The snow load of every depth of the outline's list: 0.26 x the depth.
TEST_F(SavedProjectTest, EverySnowDepthGivesTheLoadTheFileKeeps) {
  for (int32_t index = 0; index < SnowDepthItemCount; ++index) {
    SCOPED_TRACE(index);
    ProjectSettings.SnowLoad = SnowLoadOfDepthIndex(index, 0.0);
    EXPECT_EQ(ProjectSettings.SnowLoad, FileNumberBounds.SnowLoad.StoredValue(ProjectSettings.SnowLoad));
    EXPECT_EQ(SnowDepthIndexOfLoad(ProjectSettings.SnowLoad), index);
    ShowStoredOutline();
    EXPECT_EQ(DifferencesFromTheSavedProject(), "");
  }
  EXPECT_EQ(SnowLoadOfDepthIndex(2, 0.0), 0.286);  // 1.1 m, not 0.28600000000000003
}

// The computed areas of a house left in the wall-quantity dialog as shown,
// the box ticked: stored as shown.
TEST_F(SavedProjectTest, ComputedAreasLeftInTheWallQuantityDialogAreStoredAsShown) {
  BuildHouseAt(85, 85);
  testmodel::AddTriangle(CurrentState, 0, 93, 85, 95, 85, 93, 88, 0);  // an area of thirds of modules
  PaintAsTheWindowDoes();
  BringEveryVariantUpToDate();
  WallQuantityAreaEdit edits[WallQuantityAreaCount];
  for (int v = 0; v < VariantCount; ++v)
    for (int s = 0; s < StoreyCount; ++s)
      for (int f = 0; f < WallQuantityAreaFamilyCount; ++f)
        edits[WallQuantityAreaIndex(v, s, f)] = FillWallQuantityArea(v, s, f, false);
  ASSERT_EQ(StoreWallQuantityAreas(true, edits), -1);
  ASSERT_NE(ProjectSettings.ManualFloorArea[CurrentState][0], 0.0);
  EXPECT_EQ(FirstRefusedValue(), "");
  EXPECT_EQ(DifferencesFromTheSavedProject(), "");
}

// Free lines: a Y offset typed in the dialog goes in negated, "123.456"
// as -123.456, which its field keeps as -123.46; a turn negates the X
// offsets.
TEST_F(SavedProjectTest, FreeLineOffsetsNegatedAreWhatTheirFieldsKeep) {
  FreeLineOffsetSwitch = 0;
  FreeLineOffsets[0] = 123.456, FreeLineOffsets[1] = -123.456, FreeLineOffsets[2] = 0.5,
  FreeLineOffsets[3] = -0.001;
  ASSERT_EQ(InputFreeLine(90, 90, 95, 92), 1);
  ASSERT_EQ(FreeLineCount[CurrentState][CurrentStorey], 1);
  const FreeLineRecord& line = FreeLines[CurrentState][CurrentStorey][0];
  EXPECT_EQ(line.OffsetX1, 123.456);
  EXPECT_EQ(line.OffsetY1, -123.46);
  EXPECT_EQ(DifferencesFromTheSavedProject(), "");
  ASSERT_TRUE(RotateModelLeft());
  EXPECT_EQ(FreeLines[CurrentState][0][0].OffsetY1, -123.46);  // the old X1, 123.456, negated
  EXPECT_EQ(DifferencesFromTheSavedProject(), "");
}

// The oldest diagnosis file: its 100 axes land 45.5 m on, its wing walls are
// a part of a wall's length, here a diagonal one of 0.91 x sqrt(2) m: a
// quarter of it, 0.32173..., is kept as 0.322.
TEST_F(SavedProjectTest, AnOldestFileOpensToItsSavedProject) {
  Yt8File f;
  for (int i = 0; i < 100; ++i) f.storedX[i] = f.storedY[i] = i * 0.91;
  Bytes wall;
  for (int v : {0, 0, 1, 1, 0, 0, 0, 0, 99, 3, 99}) wall.Int(v, 5);
  wall.Nul();
  f.lines[Yt8Wall][0].push_back({wall.data.begin(), wall.data.end()});
  ASSERT_EQ(OpenProjectFile(f.Build(), "/tmp/quilmora-oldest.ty0"), OpenResult::Loaded);
  ASSERT_EQ(WallCount[0][0], 1);
  EXPECT_EQ(Walls[0][0][0].WingWallStart, 0.322);
  EXPECT_EQ(Walls[0][0][0].WingWallEnd, 0.322);
  EXPECT_EQ(GridAxisX[51], 46.41);  // 45.5 + 0.91
  EXPECT_EQ(DifferencesFromTheSavedProject(), "");
}

}  // namespace
