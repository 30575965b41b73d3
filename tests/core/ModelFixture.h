#pragma once
// A fresh program state for every test: start values of the settings and the
// element tables, the start-up reset, and a scripted message box that fails
// the test on any box it was not told to expect.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "TestModelBuilder.h"
#include "editing/ModelReset.h"
#include "evaluation/DeteriorationFactor.h"
#include "model/ElementTables.h"
#include "model/Grid.h"
#include "model/ProjectSettings.h"
#include "model/ViewState.h"
#include "platform/ScriptedMessageBox.h"
#include "presentation/MainWindowPort.h"

class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    boxes.OnUnexpected = [](const std::string& what) { ADD_FAILURE() << "unexpected message box: " << what; };
    SetMessageBoxPort(&boxes);
    SetMainWindowPort(nullptr);
    RestoreProjectStartValues();
    DeteriorationFactor = RetrofitDeteriorationFactor = 1.0;  // their start values
    ResetModel(ResetForStartUp);
  }
  void TearDown() override {
    EXPECT_EQ(boxes.Pending(), 0u) << "expected message boxes were not shown";
    SetMessageBoxPort(nullptr);
    SetMainWindowPort(nullptr);
  }

  ScriptedMessageBox boxes;
};

// The same on a grid of 1 m pitch with both origin axes at axis 0.
class AreaTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    testmodel::UseOneMetreGrid();
  }
};

#include "model/SettingChoices.h"

// The current state as a one-storey house of 4 x 4 m on a 1 m grid (axes 10
// to 14; light roof, 16 m², required 0.11 m/m² x 16 m² = 1.76 m of wall per
// direction by the strength table) with plywood P1 (wall factor 2.5) on its
// end lines: in each direction a full side of 4 m (10 m of wall, in zones a
// and 1) and half a side of 2 m (5 m, in zones b and 2). Walls 0 and 1 are
// the full sides, 2 and 3 the halves.
inline void BuildFourMetreSquareHouse() {
  constexpr int32_t PanelP1 = 3, CodeRoofLight = 3;
  testmodel::LayOutGrid(1.0);
  CurrentVariant = CurrentState;
  ProjectSettings.TopStorey[CurrentState] = 0;
  ProjectSettings.RequiredStrengthMethod = RequiredByStrengthTable;
  ProjectSettings.WeightClass[CurrentState] = WeightLight;
  testmodel::AddRect(CurrentState, 0, 10, 10, 14, 14, CodeRoofLight);
  for (auto [x, y] : {std::pair{10, 10}, {14, 10}, {10, 14}, {12, 14}, {14, 12}})
    testmodel::AddColumn(CurrentState, 0, x, y);
  for (auto [x1, y1, x2, y2] :
       {std::array{10, 10, 14, 10}, {10, 10, 10, 14}, {10, 14, 12, 14}, {14, 10, 14, 12}}) {
    WallRecord& w = testmodel::AddWall(CurrentState, 0, x1, y1, x2, y2);
    w.PanelLeft = PanelP1;
    w.Deterioration = 2;  // sound
  }
}

// The current state as a house of two storeys on the grid as it lies, the
// first 8 x 6 modules from axis (x0, y0), the second over its left half;
// plywood P1 walls all round and across the middle, columns at the corners,
// a light floor and a light roof. On the default grid at axes 85 to 93,
// where i x 0.91 m is not the millimetre the project file keeps, it is the
// house of a trial by hand whose figures changed with a save and an open.
inline void BuildTwoStoreyHouseAt(int32_t x0, int32_t y0) {
  constexpr int32_t PanelP1 = 3, CodeFloorLight = 0, CodeRoofLight = 3;
  CurrentVariant = CurrentState;
  ProjectSettings.TopStorey[CurrentState] = TopStoreySecond;
  for (int s = 0; s < 2; ++s) {
    const int32_t x1 = x0 + (s == 0 ? 8 : 4), y1 = y0 + 6;
    for (auto [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}})
      testmodel::AddColumn(CurrentState, s, x, y);
    for (auto [a, b, c, d] : {std::array{x0, y0, x1, y0},
                              {x1, y0, x1, y1},
                              {x1, y1, x0, y1},
                              {x0, y1, x0, y0},
                              {x0, y0 + 3, x1, y0 + 3}}) {
      WallRecord& w = testmodel::AddWall(CurrentState, s, a, b, c, d);
      w.PanelLeft = PanelP1;
      w.Deterioration = 2;  // sound
    }
    testmodel::AddRect(CurrentState, s, x0, y0, x1, y1, s == 0 ? CodeFloorLight : CodeRoofLight);
  }
}

#include "platform/TextCodec.h"

// UTF-8 of a NUL-terminated UTF-16 text, for readable comparisons.
inline std::string U8(const char16_t* text) { return Utf16ToUtf8(std::u16string_view(text)); }

#include "model/ElementLists.h"

// Gives every list of every kind, slot and storey the count n (records as they are).
inline void SetEveryCount(int32_t n) {
#define QUILMORA_SET_COUNT(kind, Record, records, count, swapBlock, max) \
  for (auto& slot : count)                                               \
    for (auto& c : slot) c = n;
  QUILMORA_FOR_EACH_ELEMENT_KIND(QUILMORA_SET_COUNT)
#undef QUILMORA_SET_COUNT
}

// Sum of every count of every kind, slot and storey.
inline int64_t SumOfEveryCount() {
  int64_t sum = 0;
#define QUILMORA_SUM_COUNT(kind, Record, records, count, swapBlock, max) \
  for (auto& slot : count)                                               \
    for (auto c : slot) sum += c;
  QUILMORA_FOR_EACH_ELEMENT_KIND(QUILMORA_SUM_COUNT)
#undef QUILMORA_SUM_COUNT
  return sum;
}

// Records the calls the core makes on the main window.
class RecordingMainWindow : public MainWindowPort {
 public:
  void MainWindowStateChanged() override { ++stateChanges; }
  void ShowModeToolDialog() override { ++toolDialogCalls; }
  void InvalidateSheet() override { ++invalidations; }
  int stateChanges = 0;
  int toolDialogCalls = 0;
  int invalidations = 0;
};
