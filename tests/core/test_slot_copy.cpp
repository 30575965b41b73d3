// Copy and swap of element lists between slots: counts and records follow the
// mode and the storey mask, variant settings travel only between variants and
// only without the lists-only mode (every one held per variant but the manual
// areas), and the storey clears.
#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <string_view>

#include "ModelFixture.h"
#include "editing/SlotCopy.h"
#include "model/PlanPalette.h"
#include "model/SettingTable.h"
#include "model/ViewState.h"

namespace {

// Adds one helper to the model fixture; each test then fills slots with tagged walls and calls
// CopyModelSlot (source, destination, mode, storey mask) or a clear function, and checks counts,
// records and ProjectSettings afterwards.
class SlotCopyTest : public ModelTest {
 protected:
  // n walls on a storey whose X1 carries a tag, so records can be traced.
  static void PutWalls(int slot, int storey, int n, int tag) {
    // The checks below rely on wall i of the list carrying X1 = tag + i and on the count becoming
    // n: tag 200 gives record 5 an X1 of 205.
    testmodel::SetTaggedWalls(slot, storey, n, tag);
    for (int i = 0; i < n; ++i) Walls[slot][storey][i].Height = 2.5;
  }
};

TEST_F(SlotCopyTest, CopyOfOneStoreyReplacesTheDestinationList) {
  PutWalls(0, 1, 5, 100);
  PutWalls(1, 1, 12, 200);
  PutWalls(1, 0, 4, 300);
  // Mask 2 has only bit 1 set, so only storey index 1 is copied: slot 1 gets 5 walls there, while
  // its storey 0 keeps its 4.
  CopyModelSlot(0, 1, CopyModeCopy, 2);
  EXPECT_EQ(WallCount[1][1], 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Walls[1][1][i].X1, 100 + i);
  // Records beyond the new count are left as they were.
  EXPECT_EQ(Walls[1][1][5].X1, 205);
  // Storeys outside the mask are untouched, and the source is unchanged.
  EXPECT_EQ(WallCount[1][0], 4);
  // The source list keeps its count after a copy.
  EXPECT_EQ(WallCount[0][1], 5);
}

TEST_F(SlotCopyTest, StoreyMaskFiveSelectsFirstAndThirdStorey) {
  for (int s = 0; s < StoreyCount; ++s) {
    // Tags 10 * s let a record show its storey: storey 2's record 1 has X1 21.
    PutWalls(0, s, 2, 10 * s);
    ColumnCount[0][s] = s + 1;
  }
  // Mask 5 is bits 0 and 2, so storeys 0 and 2 get both their walls and their columns, and storey
  // 1 stays empty.
  CopyModelSlot(0, 2, CopyModeCopy, 5);
  EXPECT_EQ(WallCount[2][0], 2);
  EXPECT_EQ(WallCount[2][1], 0);
  EXPECT_EQ(WallCount[2][2], 2);
  EXPECT_EQ(Walls[2][2][1].X1, 21);
  EXPECT_EQ(ColumnCount[2][0], 1);
  EXPECT_EQ(ColumnCount[2][1], 0);
  EXPECT_EQ(ColumnCount[2][2], 3);
  // Mask 0 selects no storey, so slot 1, never filled in this test, stays empty.
  CopyModelSlot(0, 1, CopyModeCopy, 0);
  EXPECT_EQ(WallCount[1][0] + WallCount[1][1] + WallCount[1][2], 0);
}

TEST_F(SlotCopyTest, SwapOfVariantsExchangesListsSettingsAndColours) {
  PutWalls(0, 0, 3, 100);
  PutWalls(1, 0, 7, 200);
  PutWalls(1, 2, 2, 300);
  // Records beyond the count move too: the swap exchanges whole storeys.
  Walls[0][0][150].X1 = 4242;
  SpareKind12Count[1][1] = 1;
  SpareKind12Records[1][1][0] = SpareKind12Record{1, 2, 3, 4, 99};
  TextLabelCount[0][2] = 1;
  TextLabels[0][2][0].Reserved = 17;
  TextLabels[0][2][0].Text[0] = u'居';
  ProjectSettings.TopStorey[0] = 1;
  ProjectSettings.TopStorey[1] = 2;
  ProjectSettings.WeightClass[0] = 0;
  ProjectSettings.WeightClass[1] = 2;
  ProjectSettings.BuildingArea[1] = 70.0;
  ProjectSettings.LawFloorArea[2][1] = 30.0;
  ProjectSettings.StoreyHeight[1][0] = 3.3;
  ProjectSettings.PartWeightClass[1][4] = 2;
  ProjectSettings.ManualFloorArea[1][0] = 44.0;

  // With the swap mode both lists and the per-variant settings of variants 0 and 1 are exchanged.
  CopyModelSlot(0, 1, CopyModeSwap, StoreyMaskAll);

  EXPECT_EQ(WallCount[0][0], 7);
  EXPECT_EQ(WallCount[1][0], 3);
  EXPECT_EQ(WallCount[0][2], 2);
  EXPECT_EQ(WallCount[1][2], 0);
  // Tag 200 plus index 6 gives 206, the last of the 7 walls that came from slot 1.
  EXPECT_EQ(Walls[0][0][6].X1, 206);
  EXPECT_EQ(Walls[1][0][2].X1, 102);
  EXPECT_EQ(Walls[1][0][150].X1, 4242);
  EXPECT_EQ(SpareKind12Count[0][1], 1);
  EXPECT_EQ(SpareKind12Records[0][1][0].Param, 99);
  EXPECT_EQ(TextLabels[1][2][0].Reserved, 17);
  EXPECT_EQ(TextLabels[1][2][0].Text[0], u'居');

  EXPECT_EQ(ProjectSettings.TopStorey[0], 2);
  EXPECT_EQ(ProjectSettings.TopStorey[1], 1);
  EXPECT_EQ(ProjectSettings.WeightClass[0], 2);
  EXPECT_DOUBLE_EQ(ProjectSettings.BuildingArea[0], 70.0);
  EXPECT_DOUBLE_EQ(ProjectSettings.LawFloorArea[2][0], 30.0);
  EXPECT_DOUBLE_EQ(ProjectSettings.StoreyHeight[0][0], 3.3);
  // Variant 0's height, never set in this test, comes over to variant 1 as 3.0.
  EXPECT_DOUBLE_EQ(ProjectSettings.StoreyHeight[1][0], 3.0);
  EXPECT_EQ(ProjectSettings.PartWeightClass[0][4], 2);
  // Manual areas stay with their variant number.
  EXPECT_DOUBLE_EQ(ProjectSettings.ManualFloorArea[1][0], 44.0);
  // Variant 0 keeps its own manual area, 0.0, instead of receiving the 44.0 of variant 1.
  EXPECT_DOUBLE_EQ(ProjectSettings.ManualFloorArea[0][0], 0.0);

  // The radio colours follow the swapped weight classes: variant 0 now holds class 2 and variant 1
  // class 0.
  EXPECT_EQ(MainWindow.VariantRadioColour[0], RgbColour(255, 208, 208));  // very heavy
  EXPECT_EQ(MainWindow.VariantRadioColour[1], RgbColour(208, 255, 255));  // light
  EXPECT_EQ(MainWindow.VariantRadioColour[2], RgbColour(208, 255, 255));
}

// Every setting held per variant goes with its variant when variants are
// swapped (MoveVariantSettings, editing/SlotCopy.cpp), but those that stay
// with the variant's number: the areas entered by hand. A new setting per
// variant fails here, named, until it moves or joins that list.
TEST_F(SlotCopyTest, EverySettingPerVariantGoesWithItsVariantButTheManualAreas) {
  // Names of the real-number settings that must keep their values at their variant number through
  // a swap.
  const std::set<std::string_view> stayWithTheirNumber = {
      "ManualFloorArea", "ManualZoneAreaA", "ManualZoneAreaB", "ManualZoneArea1", "ManualZoneArea2"};
  for (const SettingDescriptor& d : SettingTable()) {
    if (!d.PerVariant) continue;
    // Both variants get distinct values so an exchange shows; each loop pass swaps the whole model
    // again, but only the row at hand is checked.
    SettingValue(ProjectSettings, d, 0) = 11;
    SettingValue(ProjectSettings, d, 1) = 22;
    CopyModelSlot(0, 1, CopyModeSwap, StoreyMaskAll);
    EXPECT_EQ(SettingValue(ProjectSettings, d, 0), 22) << d.Name << " does not go with its variant";
    EXPECT_EQ(SettingValue(ProjectSettings, d, 1), 11) << d.Name << " does not go with its variant";
  }
  // A real number's element tells the variant and storey it was set for.
  const auto tag = [](int32_t variant, int32_t storey) { return 100.0 * (variant + 1) + storey; };
  for (const NumberSettingDescriptor& d : NumberSettingTable()) {
    if (d.Shape == NumberSettingShape::Single) continue;
    // The span is read-only, so the tags are written through a cast on the elements of
    // ProjectSettings itself.
    const std::span<const double> values = d.Values(ProjectSettings);
    for (std::size_t i = 0; i < values.size(); ++i) {
      int32_t variant = -1, storey = -1;
      NumberSettingElement(d.Shape, static_cast<int32_t>(i), variant, storey);
      // Only variants 0 and 1 take part in the swap; variant 1 storey 2, for example, is tagged
      // 202.
      if (variant < 2) const_cast<double&>(values[i]) = tag(variant, storey);
    }
    CopyModelSlot(0, 1, CopyModeSwap, StoreyMaskAll);
    const bool stays = stayWithTheirNumber.contains(d.Name);
    for (std::size_t i = 0; i < values.size(); ++i) {
      int32_t variant = -1, storey = -1;
      NumberSettingElement(d.Shape, static_cast<int32_t>(i), variant, storey);
      if (variant >= 2) continue;
      // A moving setting's variant 0 element must now hold variant 1's tag, 200 + storey, and the
      // reverse.
      EXPECT_EQ(values[i], stays ? tag(variant, storey) : tag(1 - variant, storey))
          << d.Name << " of variant " << variant
          << (stays ? " goes with its variant" : " does not go with its variant");
    }
  }
}

TEST_F(SlotCopyTest, ListsOnlyModesLeaveVariantSettingsAlone) {
  // The lists-only flag is added to either base mode.
  for (int32_t mode : {CopyModeCopy + CopyModeListsOnly, CopyModeSwap + CopyModeListsOnly}) {
    SCOPED_TRACE(mode);
    // The model is reset each pass because the first mode already changed the lists of slots 0 and
    // 1.
    ResetModel(ResetForNewProject);
    PutWalls(0, 0, 3, 100);
    PutWalls(1, 0, 7, 200);
    ProjectSettings.TopStorey[1] = 2;
    ProjectSettings.WeightClass[1] = 1;
    const MainWindowState before = MainWindow;
    CopyModelSlot(0, 1, mode, StoreyMaskAll);
    EXPECT_EQ(WallCount[1][0], 3);
    // A copy leaves the source's 3 walls; a swap gives slot 0 the 7 walls of slot 1.
    EXPECT_EQ(WallCount[0][0], mode == CopyModeSwap + CopyModeListsOnly ? 7 : 3);
    EXPECT_EQ(ProjectSettings.TopStorey[0], 1);
    EXPECT_EQ(ProjectSettings.TopStorey[1], 2);
    EXPECT_EQ(ProjectSettings.WeightClass[0], 0);
    // The colours stay too, as the weight classes they follow were not moved.
    EXPECT_EQ(MainWindow.VariantRadioColour[0], before.VariantRadioColour[0]);
    EXPECT_EQ(MainWindow.VariantRadioColour[1], before.VariantRadioColour[1]);
  }
}

TEST_F(SlotCopyTest, CopyOfVariantSettingsLeavesTheSourceAsItWas) {
  ProjectSettings.TopStorey[2] = 0;
  ProjectSettings.WeightClass[2] = 1;
  ProjectSettings.TotalFloorArea[2] = 95.0;
  // Mask 1 selects only storey 0, yet the per-variant settings of variant 2 still all come over to
  // variant 0.
  CopyModelSlot(2, 0, CopyModeCopy, 1);
  EXPECT_EQ(ProjectSettings.TopStorey[0], 0);
  EXPECT_EQ(ProjectSettings.WeightClass[0], 1);
  EXPECT_DOUBLE_EQ(ProjectSettings.TotalFloorArea[0], 95.0);
  EXPECT_EQ(ProjectSettings.TopStorey[2], 0);
  // Weight class 1, copied to variant 0, gives its radio the heavy colour.
  EXPECT_EQ(MainWindow.VariantRadioColour[0], RgbColour(208, 255, 208));  // heavy
}

TEST_F(SlotCopyTest, UndoSlotsNeverTouchVariantSettings) {
  ProjectSettings.TopStorey[0] = 2;
  // A copy into an undo slot must not store the variant settings, so copying back does not bring
  // the value 2 back.
  CopyModelSlot(0, FirstUndoSlot + 4, CopyModeCopy, StoreyMaskAll);
  ProjectSettings.TopStorey[0] = 0;
  CopyModelSlot(FirstUndoSlot + 4, 0, CopyModeCopy, StoreyMaskAll);
  EXPECT_EQ(ProjectSettings.TopStorey[0], 0);
}

TEST_F(SlotCopyTest, SlotsOutsideTheModelAreIgnored) {
  PutWalls(0, 0, 3, 100);
  // ModelSlotCount is one past the last slot and -1 is below the first, so neither call may change
  // slot 0.
  CopyModelSlot(0, ModelSlotCount, CopyModeCopy, StoreyMaskAll);
  CopyModelSlot(-1, 0, CopyModeSwap, StoreyMaskAll);
  EXPECT_EQ(WallCount[0][0], 3);
}

TEST_F(SlotCopyTest, ClearStoreyEmptiesEveryKindOfTheCurrentStoreyOnly) {
  // Every element kind gets count 4 in every slot and storey, so a cleared count stands out as 0.
  SetEveryCount(4);
  CurrentVariant = 1;
  CurrentStorey = 2;
  ClearStoreyElements();
// Expanded once per element kind: the current variant's current storey must be 0, while the storey
// below and the same storey of variant 0 keep 4.
#define QUILMORA_CHECK_CLEARED(kind, Record, records, count, swapBlock, max) \
  EXPECT_EQ(count[1][2], 0) << #kind;                                        \
  EXPECT_EQ(count[1][1], 4) << #kind;                                        \
  EXPECT_EQ(count[0][2], 4) << #kind;
  QUILMORA_FOR_EACH_ELEMENT_KIND(QUILMORA_CHECK_CLEARED)
#undef QUILMORA_CHECK_CLEARED
}

TEST_F(SlotCopyTest, ClearWallBearingElementsKeepsEverythingElse) {
  CurrentVariant = 0;
  CurrentStorey = 1;
  WallCount[0][1] = 1;
  WallRecord& w = Walls[0][1][0];
  // Starting from a value-initialised record makes every field not set below known.
  w = WallRecord{};
  w.BraceKind = 4;
  w.MudWallKind = 3;
  w.PanelLeft = 5;
  w.PanelRight = 7;
  w.Height = 2.6;
  w.PanelLeftHeight = 1.2;
  // The deterioration value, two flag bits giving 18, must survive as a whole.
  w.Deterioration = 2 + 16;
  w.FurringLeft = 1;
  ClearWallBearingElements();
  EXPECT_EQ(w.BraceKind, 0);
  EXPECT_EQ(w.MudWallKind, 0);
  EXPECT_EQ(w.PanelLeft, 0);
  EXPECT_EQ(w.PanelRight, 0);
  EXPECT_DOUBLE_EQ(w.Height, 2.6);
  EXPECT_DOUBLE_EQ(w.PanelLeftHeight, 1.2);
  EXPECT_EQ(w.Deterioration, 18);
  EXPECT_EQ(w.FurringLeft, 1);
}

}  // namespace
