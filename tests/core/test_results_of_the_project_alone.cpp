// The cases in which what the program computed before reached the figures
// of a project: the figures after each history equal, bit for bit, those of
// the same project written and opened in a freshly started program
// (FreshProgram.h), and the figures worked by hand.
//  - The top storey lowered under the building-law load take-off: the walls
//    of the storey above the new top, weighed with the lengths of their last
//    analysis, stayed in the first storey's weight, Qr, drift and scores.
//  - The wall-quantity dialog above the top storey showed the required wall
//    lengths, zone figures and areas of an earlier house or of the house
//    before its top storey was lowered; also after 新規作成.
//  - A house in the middle of the default grid, whose axes lay where they
//    were computed, not on the millimetres the project file keeps.
//  - Two copies by 一括編集 (the second one lowering the plan's top storey)
//    left the plan's drift and scores those of the storeys it had before;
//    新規作成 left the results of the storeys above the new top storey.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "FreshProgram.h"
#include "ModelFixture.h"
#include "ResultSnapshot.h"
#include "TestModelBuilder.h"
#include "analysis/AnalysisResults.h"
#include "analysis/AreaWeights.h"
#include "analysis/RequiredStrength.h"
#include "analysis/StoreyWeights.h"
#include "editing/CopyDialogCommands.h"
#include "editing/ModelReset.h"
#include "evaluation/Superstructure.h"
#include "files/ProjectFile.h"
#include "model/ElementLists.h"
#include "model/FileState.h"
#include "model/Grid.h"
#include "model/ProjectSettings.h"
#include "model/SettingChoices.h"
#include "model/ViewState.h"
#include "platform/TextCodec.h"
#include "presentation/CopyDialogChoice.h"
#include "presentation/MainWindowPort.h"
#include "presentation/OutlineAccept.h"
#include "presentation/ResultsPanel.h"
#include "presentation/WallQuantitySheet.h"
#include "rendering/RecordingCanvas.h"
#include "report/RecordingPageSink.h"
#include "report/ReportPrinting.h"
#include "tests/support/MaximalModel.h"
#include "tests/support/ProgramStartState.h"
#include "tests/support/TestOnlyFunctions.h"

namespace {

using freshprogram::PaintAsTheWindowDoes;

class ProjectAloneTest : public ::testing::Test {
 protected:
  // The program holds its start values when the fixture is made.
  ProjectAloneTest() { KeepProgramStartState(); }
  void SetUp() override { freshprogram::Restart(); }

  // The outline's OK with another top storey for variant v.
  static void SetTopStorey(int v, int32_t top) {
    ProjectSettings.TopStorey[v] = top;
    ShowStoredOutline();
    KeepStoreyWithinTopStorey();
  }

  // What differs between the results of the variants (and the panel of the
  // variant shown) as the program has them and as the project, written now
  // and opened in a freshly started program with each of them shown, gives
  // them. The variants not shown are taken as the program last computed
  // them. The program is then the fresh one.
  static std::vector<std::string> DifferencesFromTheProjectOpenedFresh(std::initializer_list<int> variants) {
    const int32_t shown = CurrentVariant, storey = CurrentStorey;
    const ResultsPanelState panel = ResultsPanel;
    std::vector<ResultSnapshot> program;
    for (const int v : variants) program.emplace_back(v);
    const std::vector<unsigned char> file = WriteProjectFile();
    std::vector<std::string> names;
    std::size_t i = 0;
    for (const int v : variants) {
      EXPECT_TRUE(freshprogram::OpenAndShow(file, v, storey));
      // The arrays the variants share hold the variant shown.
      for (const std::string& name : program[i++].DifferencesWithPlaceFrom(ResultSnapshot(v)))
        if (v == shown || !ResultSnapshot::IsShared(name.substr(0, name.find(' '))))
          names.push_back("variant " + std::to_string(v) + ": " + name);
      if (v == shown)
        for (const PanelLabelEntry& entry : PanelLabels)
          if (!(panel.*entry.Label == ResultsPanel.*entry.Label)) names.push_back(entry.Name);
    }
    return names;
  }

  // Every page of the whole report, each call as its kind, arguments and
  // text, with the project saved at path.
  static std::vector<std::string> WholeReport(const std::string& path) {
    CurrentFilePath = path;
    RecordingPageSink sink;
    PrintReportFamilies(sink, WholeReportKinds());
    std::vector<std::string> calls;
    for (const auto& page : sink.Pages) {
      calls.emplace_back("page");
      for (const RecordingCanvas::Call& call : page) {
        std::string line = std::to_string(static_cast<int>(call.Kind));
        for (const int32_t a : call.Args) line += " " + std::to_string(a);
        calls.push_back(line + " " + Utf16ToUtf8(call.Text));
      }
    }
    return calls;
  }

  // The whole report printed now, then of the project (saved as path) opened
  // in a freshly started program: the same calls, and the same results.
  static void ExpectTheReportOfTheProjectOpenedFresh(const std::string& path) {
    const std::vector<std::string> report = WholeReport(path);
    ASSERT_GT(report.size(), 100u);
    EXPECT_EQ(DifferencesFromTheProjectOpenedFresh({CurrentState}), std::vector<std::string>{});
    const std::vector<std::string> fresh = WholeReport(path);
    ASSERT_EQ(report.size(), fresh.size());
    for (std::size_t i = 0; i < report.size(); ++i) ASSERT_EQ(report[i], fresh[i]) << "call " << i;
  }

  static void Copy(int from, int to, bool settingsToo) {
    CopyDialogControls c;
    c.Source[from] = c.Destination[to] = true;
    c.Copy = true, c.Swap = false, c.SettingsToo = settingsToo;
    c.Storeys[0] = c.Storeys[1] = c.Storeys[2] = true;
    RunCopyDialogOperation(CopyDialogOperationOf(c));
  }
};

// --- The top storey lowered under the load take-off ---------------------------

// On a 1 m grid, storeys 1 and 2 both a box of 6 x 4 m (axes 2..8 by 2..6)
// of light exterior walls (600 N/m²) with plywood P1, columns at the
// corners; storey heights 3.0 and 2.8 m. The first storey carries a light
// floor of 24 m² (600 N/m²), the second a light roof of 24 m² (700 N/m²).
void BuildBoxHouse() {
  using namespace testmodel;
  LayOutGrid(1.0);
  ProjectSettings.TopStorey[CurrentState] = TopStoreySecond;
  ProjectSettings.StoreyHeight[CurrentState][0] = 3.0;
  ProjectSettings.StoreyHeight[CurrentState][1] = 2.8;
  ProjectSettings.RegionFactorZ = 1.0;
  ProjectSettings.RequiredStrengthMethod = RequiredByLoadTakeOff;
  for (int s = 0; s < 2; ++s) {
    for (auto [x, y] : {std::pair{2, 2}, {8, 2}, {8, 6}, {2, 6}}) AddColumn(CurrentState, s, x, y);
    for (auto [x1, y1, x2, y2] : {std::array{2, 2, 8, 2}, {8, 2, 8, 6}, {8, 6, 2, 6}, {2, 6, 2, 2}}) {
      WallRecord& w = AddWall(CurrentState, s, x1, y1, x2, y2);
      w.PanelLeft = 3;      // P1
      w.Deterioration = 2;  // sound
    }
  }
  AddRect(CurrentState, 0, 2, 2, 8, 6, 0);  // floor, light
  AddRect(CurrentState, 1, 2, 2, 8, 6, 3);  // roof, light
  ShowStoredOutline();
}

// Two storeys: level 2 carries the roof, 24 x 700 = 16 800 N, and half of the
// second storey's walls, 20 m x 2.8 m x 600 / 2 = 16 800 N: 33.6 kN; level 1
// the floor, 24 x 600 = 14 400 N, the other half of those walls, 16 800 N, and
// half of its own, 20 x 3.0 x 600 / 2 = 18 000 N: 49.2 kN. W1 = 82.8 kN;
// T = 0.03 x 5.8 s lies below Tc = 0.6 s (Rt 1), alpha1 = 1 (Ai 1):
// Qr1 = 0.2 x 82.8 = 16.56 kN.
// One storey: nothing of the second storey counts. W1 = 14.4 + 18.0 =
// 32.4 kN, Qr1 = 0.2 x 32.4 = 6.48 kN. Weighed with the second storey's
// walls of the last two-storey analysis, as before, it was 49.2 kN and 9.84 kN.
TEST_F(ProjectAloneTest, TheTopStoreyLoweredUnderTheLoadTakeOffCountsNothingAboveIt) {
  BuildBoxHouse();
  PaintAsTheWindowDoes();
  ASSERT_NEAR(StoreyLoadWeight[0][1], 33600, 1e-9);
  ASSERT_NEAR(StoreyLoadWeight[0][0], 49200, 1e-9);
  ASSERT_NEAR(RequiredStrength[0][0], 16.56, 1e-9);

  SetTopStorey(CurrentState, TopStoreyFirst);
  PaintAsTheWindowDoes();
  EXPECT_NEAR(StoreyLoadWeight[0][0], 32400, 1e-9);
  EXPECT_EQ(StoreyLoadWeight[0][1], 0.0);
  EXPECT_NEAR(StoreyWeight[0][0], 32.4, 1e-12);
  EXPECT_NEAR(RequiredStrength[0][0], 6.48, 1e-12);
  EXPECT_EQ(RequiredStrength[0][1], 0.0);
  EXPECT_EQ(WallStrengthX[0][1][0], 0.0) << "the storey above the top storey keeps no results";

  // The project saved: its printed report is that of the saved project
  // opened in a freshly started program.
  const std::string path = "/tmp/quilmora-box-house.tyc";
  ExpectTheReportOfTheProjectOpenedFresh(path);
}

// Under the other methods the first storey's figures (drift, scores) are
// likewise those of the one-storey house.
TEST_F(ProjectAloneTest, TheTopStoreyLoweredGivesTheFiguresOfTheProjectOpenedFreshUnderEveryMethod) {
  for (const int32_t method :
       {RequiredByLoadTakeOff, RequiredByWeightTable, RequiredByStrengthTable, RequiredBySimpleTable}) {
    SCOPED_TRACE(method);
    freshprogram::Restart();
    BuildTypicalHouse();
    AddThirdStoreyLikeTheSecond();
    testmodel::AddRect(CurrentState, 2, 10, 10, 18, 18, 3);  // the third storey's roof
    ProjectSettings.RequiredStrengthMethod = method;
    ShowStoredOutline();
    PaintAsTheWindowDoes();
    SetTopStorey(CurrentState, TopStoreyFirst);
    PaintAsTheWindowDoes();
    EXPECT_EQ(DifferencesFromTheProjectOpenedFresh({CurrentState}), std::vector<std::string>{});
  }
}

// --- A house in the middle of the default grid ---------------------------------

// The trial by hand: a house of two storeys at axes 85 to 93 of the default
// grid. The axes lay where i x 0.91 m was computed (axis 85 at
// 77.35000000000001 m), the project file keeps whole millimetres (77.35), so
// the figures of the session and of the saved project opened fresh differed
// (the second storey's eccentricity page showed "0.000", then "-0.000").
TEST_F(ProjectAloneTest, AHouseInTheMiddleOfTheDefaultGridGivesTheFiguresOfItsSavedProject) {
  ResetModel(ResetForStartUp);
  BuildTwoStoreyHouseAt(85, 85);
  ShowStoredOutline();
  PaintAsTheWindowDoes();
  const std::string path = "/tmp/quilmora-middle-house.tyc";
  ExpectTheReportOfTheProjectOpenedFresh(path);
}

// --- The wall-quantity dialog above the top storey ----------------------------

// Every figure the wall-quantity dialog shows of a variant and storey, as it
// shows them.
std::vector<std::string> WallQuantityTexts(int v, int s) {
  std::vector<std::string> texts;
  for (const WallQuantityLabelFamily& f : WallQuantityLabelFamilies)
    texts.push_back(WallQuantityText(f.Value(v, s)));
  for (const WallQuantityAreaFamily& f : WallQuantityAreaFamilies)
    texts.push_back(WallQuantityText(f.Computed(v, s)));
  return texts;
}

const std::vector<std::string> kNothing(WallQuantityLabelFamilyCount + WallQuantityAreaFamilyCount, " 0.000");

// A three-storey typical house with a roof on its third storey, shown in the
// dialog (the variants not shown brought up to date as the dialog does),
// then two storeys: the third storey shows nothing. Then 新規作成: nothing
// anywhere.
TEST_F(ProjectAloneTest, TheWallQuantityDialogShowsNothingAboveTheTopStoreyNorAfterNewProject) {
  BuildTypicalHouse();
  AddThirdStoreyLikeTheSecond();
  testmodel::AddRect(CurrentState, 2, 10, 10, 18, 18, 3);
  CopyModelSlot(CurrentState, RetrofitPlan1, CopyModeCopy, StoreyMaskAll);
  PaintAsTheWindowDoes();
  BringEveryVariantUpToDate();
  ASSERT_GT(RequiredWallLength[CurrentState][2], 0.0);
  ASSERT_GT(RequiredWallLength[RetrofitPlan1][2], 0.0);
  ASSERT_NE(WallQuantityTexts(RetrofitPlan1, 2), kNothing);

  SetTopStorey(CurrentState, TopStoreySecond);
  SetTopStorey(RetrofitPlan1, TopStoreySecond);
  PaintAsTheWindowDoes();
  BringEveryVariantUpToDate();
  for (const int v : {CurrentState, RetrofitPlan1}) {
    SCOPED_TRACE(v);
    EXPECT_EQ(WallQuantityTexts(v, 2), kNothing);
    EXPECT_NE(WallQuantityTexts(v, 1), kNothing);
  }
  EXPECT_EQ(DifferencesFromTheProjectOpenedFresh({CurrentState, RetrofitPlan1}), std::vector<std::string>{});

  // The project opened fresh replaced the program's state; back to the
  // three storeys, painted, then File > New.
  freshprogram::Restart();
  BuildTypicalHouse();
  AddThirdStoreyLikeTheSecond();
  testmodel::AddRect(CurrentState, 2, 10, 10, 18, 18, 3);
  PaintAsTheWindowDoes();
  ResetModel(ResetForNewProject);
  ShowStoredOutline();
  PaintAsTheWindowDoes();
  BringEveryVariantUpToDate();
  for (int v = 0; v < VariantCount; ++v)
    for (int s = 0; s < StoreyCount; ++s) EXPECT_EQ(WallQuantityTexts(v, s), kNothing) << v << " " << s;
}

// --- Copies by 一括編集 and 新規作成 -------------------------------------------

// Under the load take-off: the three-storey current state copied into plan 1
// with its settings and the plan painted; the current state lowered to two
// storeys and copied again. The plan's drift and scores are those of its two
// storeys.
TEST_F(ProjectAloneTest, TwoCopiesByTheCopyDialogGiveThePlanItsOwnFigures) {
  BuildTypicalHouse();
  AddThirdStoreyLikeTheSecond();
  ProjectSettings.RequiredStrengthMethod = RequiredByLoadTakeOff;
  ShowStoredOutline();
  PaintAsTheWindowDoes();
  Copy(CurrentState, RetrofitPlan1, true);
  SelectVariant(RetrofitPlan1);
  PaintAsTheWindowDoes();
  SelectVariant(CurrentState);
  SetTopStorey(CurrentState, TopStoreySecond);
  PaintAsTheWindowDoes();
  Copy(CurrentState, RetrofitPlan1, true);
  SelectVariant(RetrofitPlan1);
  KeepStoreyWithinTopStorey();
  PaintAsTheWindowDoes();
  ASSERT_EQ(ProjectSettings.TopStorey[RetrofitPlan1], TopStoreySecond);
  EXPECT_EQ(DifferencesFromTheProjectOpenedFresh({RetrofitPlan1}), std::vector<std::string>{});
}

// A three-storey house painted with each variant shown, then 新規作成 and a
// one-storey house: every variant's results are those of the new project.
TEST_F(ProjectAloneTest, NewProjectKeepsNothingOfTheStoreysOfTheHouseBefore) {
  BuildTypicalHouse();
  AddThirdStoreyLikeTheSecond();
  for (const int v : {RetrofitPlan1, RetrofitPlan2})
    CopyModelSlot(CurrentState, v, CopyModeCopy, StoreyMaskAll);
  for (const int v : {RetrofitPlan2, RetrofitPlan1, CurrentState}) {
    SelectVariant(v);
    PaintAsTheWindowDoes();
  }
  ResetModel(ResetForNewProject);
  ShowStoredOutline();
  SetTopStorey(CurrentState, TopStoreyFirst);
  BuildFourMetreSquareHouse();
  PaintAsTheWindowDoes();
  BringEveryVariantUpToDate();
  EXPECT_EQ(DifferencesFromTheProjectOpenedFresh({CurrentState, RetrofitPlan1, RetrofitPlan2}),
            std::vector<std::string>{});
}

}  // namespace
