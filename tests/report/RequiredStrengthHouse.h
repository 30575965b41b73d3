#pragma once
// The house the required-strength family (kind 3) is tried on, built
// through the model's lists and recalculated once as a full paint does, and
// what its tests read of the recorded pages: the text that starts a line and
// the numbers a line prints. Texts and positions are worked by hand at the
// preview's 10.2 units per mm.
//
// The house: a 6 m x 4 m box of one-metre axes 2..8 and 2..6, storey
// height 3 m, four exterior walls on each storey (20 m per storey), storey 1
// with a light floor of 24 m² (live load 1300, added load 600 N/m²) and
// heavy eaves of 2 m² (record 2), storey 2 with a light roof of 24 m² and a
// dual-pitch gable of 4 m (600 N/m², slope 0.5, height 0.5 m). The default
// load take-off: floor 600, roof light 700, eaves heavy 950, exterior wall
// light 600 N/m².
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ReportTestHelpers.h"
#include "chain/RecalculationChain.h"
#include "model/ElementLists.h"
#include "model/ModelExtents.h"
#include "model/SettingChoices.h"
#include "platform/Format.h"
#include "report/ReportFamilies.h"
#include "report/ReportLines.h"
#include "tests/core/TestModelBuilder.h"

// The text of a page that starts with prefix, or null.
inline const RecordingCanvas::Call* TextStarting(const RecordedPage& page, std::u16string_view prefix) {
  for (const auto* t : TextsOf(page))
    if (t->Text.substr(0, prefix.size()) == prefix) return t;
  return nullptr;
}

inline std::string TextOf(const RecordingCanvas::Call* call) { return call ? Utf8(call->Text) : "(none)"; }

// A number printed in a line, the character cells it takes and the digits
// after its point.
struct PrintedNumber {
  double Value;
  int32_t First, End;  // cells [First, End)
  int32_t Decimals;
};

inline std::vector<PrintedNumber> NumbersOf(std::u16string_view text) {
  std::vector<PrintedNumber> numbers;
  int32_t cell = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto digit = [&](std::size_t k) { return k < text.size() && text[k] >= u'0' && text[k] <= u'9'; };
    if (digit(i) || (text[i] == u'-' && digit(i + 1))) {
      std::string number;
      const int32_t first = cell;
      while (i < text.size() && (digit(i) || text[i] == u'.' || text[i] == u'-')) {
        number += static_cast<char>(text[i++]);
        ++cell;
      }
      const std::size_t point = number.find('.');
      const auto decimals = static_cast<int32_t>(point == std::string::npos ? 0 : number.size() - point - 1);
      numbers.push_back({std::stod(number), first, cell, decimals});
      continue;
    }
    cell += CellsOf(text.substr(i, 1));
    ++i;
  }
  return numbers;
}

class RequiredStrengthTest : public ReportTest {
 protected:
  static constexpr double Preview = 10.2;

  void SetUp() override {
    ReportTest::SetUp();
    testmodel::LayOutGrid(1.0);
    ProjectSettings.DiagnosisMethod = DiagnosisGeneral;
    ProjectSettings.Revision = Revision2012;
  }

  static void BuildHouse() {
    ProjectSettings.TopStorey[0] = TopStoreySecond;
    ProjectSettings.StoreyHeight[0][0] = ProjectSettings.StoreyHeight[0][1] = 3.0;
    for (int s = 0; s < 2; ++s) {
      for (auto [x, y] : {std::pair{2, 2}, {8, 2}, {8, 6}, {2, 6}}) testmodel::AddColumn(0, s, x, y);
      BoxWalls(s);
    }
    testmodel::AddRect(0, 0, 2, 2, 8, 6, 0, {1300, 0, 600});
    testmodel::AddRect(0, 0, 1, 1, 3, 2, 11);
    testmodel::AddRect(0, 1, 2, 2, 8, 6, 3);
    GableWallRecord& g = testmodel::AddGable(0, 1, 2, 2, 6, 2);
    g.WeightClass = 0, g.Weight = 600, g.Shape = 1, g.Slope = 0.5, g.Height = 0.5;
  }
  static void BoxWalls(int s) {
    testmodel::AddWall(0, s, 2, 2, 8, 2);
    testmodel::AddWall(0, s, 8, 2, 8, 6);
    testmodel::AddWall(0, s, 8, 6, 2, 6);
    testmodel::AddWall(0, s, 2, 6, 2, 2);
  }
  // As a full paint does: the used extents, then the recalculation, once.
  static void Paint() {
    UpdateUsedExtents();
    RecalculateForPaint();
  }
  // Every page of the family, previewed beyond its end (no page header).
  RecordingPageSink& AllPages() {
    sink = RecordingPageSink{};
    EXPECT_EQ(DrawRequiredStrengthPages(sink, Preview, 99), 0);
    return sink;
  }
  static void Method(int32_t m, double snowLoad) {
    ProjectSettings.RequiredStrengthMethod = m;
    ProjectSettings.SnowLoad = snowLoad;
  }
};
