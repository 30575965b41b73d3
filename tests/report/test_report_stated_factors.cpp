// Factors and units stated where a page applies them: the deterioration
// factor with its lower bound of 0.7 and, for the retrofit plans, the
// bound their rule sets (on the cover and on the checklist page), the deterioration factor on the score page
// of the verification method, the unit of the required wall length per floor area, and α (not the plan-shape
// factor's β) over the soft-ground column of the Qr table of the weight methods. One table of printed lines;
// each line is looked for on every page of its family.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ReportTestHelpers.h"
#include "evaluation/DeteriorationFactor.h"
#include "model/SettingChoices.h"
#include "report/ReportCover.h"
#include "report/ReportFamilies.h"
#include "report/ReportPreview.h"
#include "report/ReportScore.h"

namespace {

// Every page of a family, drawn for print at the preview's scale.
std::vector<RecordedPage> AllPages(ReportPageGenerator generator) {
  RecordingPageSink print;
  generator(print, PreviewPixelsPerMm, 0);
  return print.Pages;
}

int32_t U(double mm) { return MmToUnits(mm, PreviewPixelsPerMm); }

// The totals and factors as the outline's deterioration step leaves them: 19
// existence points, 6 of them deteriorated in the current state, 2 left in
// the retrofit plans.
void SetPoints() {
  ExistencePointTotal = RetrofitExistencePointTotal = 19;
  DeteriorationPointTotal = 6;
  RetrofitDeteriorationPointTotal = 2;
  DeteriorationFactor = 0.7;                  // 1 - 6 / 19 = 0.684, raised to 0.7
  RetrofitDeteriorationFactor = 1 - 2 / 19.;  // 0.8947
  for (int i = 0; i < DeteriorationItemCount; ++i) ExistencePoints[i] = DeteriorationPoints[i] = 0;
}

class StatedFactorsTest : public ReportTest {};

TEST_F(StatedFactorsTest, EachFactorAndUnitIsStatedOnItsLine) {
  // Where the line stands: on page `page` (from 0) at (x, y) mm; or, with
  // page -1, `count` times anywhere in the family.
  struct Place {
    int page;
    double x, y;
    int count;
  };
  static constexpr Place Anywhere{-1, 0, 0, 1};
  struct Case {
    const char* name;
    std::function<void()> setUp;
    ReportPageGenerator family;
    Place at;
    std::u16string line;
  };
  const std::u16string blanks19(19, u' ');
  const Case cases[] = {
      // The cover, current state: 6 of 19 points give 1 - 6 / 19 = 0.684,
      // printed 0.700 with the bound that raised it.
      {"cover, current state",
       [] {
         ProjectSettings.DiagnosisMethod = DiagnosisGeneral;
         SetPoints();
       },
       DrawCoverPage,
       {0, 70, 117, 1},
       u"存在点数: 19　劣化点数:  6　Ｄ＝1.0 -   6/ 19 ＝ 0.700（0.7未満は0.7）"},
      // A retrofit plan: 1 - 2 / 19 = 0.8947 -> 0.895.
      {"cover, retrofit plan",
       [] {
         ProjectSettings.DiagnosisMethod = DiagnosisGeneral;
         SetPoints();
         CurrentVariant = RetrofitPlan1;
       },
       DrawCoverPage,
       {0, 70, 117, 1},
       u"存在点数: 19　劣化点数:  2　Ｄ＝1.0 -   2/ 19 ＝ 0.895（0.7未満は0.7）"},
      // The current state's 0.7 caps the plans' factor at the higher of it
      // and 0.9 (the rule's start value): 0.9, stated before the current
      // factor, in the line's blanks.
      {"cover, retrofit plan, the rule's bound",
       [] {
         ProjectSettings.DiagnosisMethod = DiagnosisGeneral;
         ProjectSettings.RetrofitDeteriorationRule = RetrofitCapHigherOfCurrent;
         SetPoints();
         CurrentVariant = RetrofitPlan1;
       },
       DrawCoverPage,
       {0, 70, 111, 1},
       u"改修案の上限＝0.900             現況調査における劣化度低減係数＝ 0.700"},
      // A current state of 1 - 1 / 19 = 0.947 raises the bound to 0.947.
      {"cover, retrofit plan, the current factor as the bound",
       [] {
         ProjectSettings.DiagnosisMethod = DiagnosisGeneral;
         ProjectSettings.RetrofitDeteriorationRule = RetrofitCapHigherOfCurrent;
         SetPoints();
         DeteriorationFactor = 1 - 1 / 19.;
         CurrentVariant = RetrofitPlan1;
       },
       DrawCoverPage,
       {0, 70, 111, 1},
       u"改修案の上限＝0.947             現況調査における劣化度低減係数＝ 0.947"},
      // No deterioration found: no bound, the line as before.
      {"cover, retrofit plan, no bound",
       [] {
         ProjectSettings.DiagnosisMethod = DiagnosisGeneral;
         ProjectSettings.RetrofitDeteriorationRule = RetrofitCapWhenFound;
         SetPoints();
         DeteriorationFactor = 1.0;
         CurrentVariant = RetrofitPlan1;
       },
       DrawCoverPage,
       {0, 70, 111, 1},
       u"                                現況調査における劣化度低減係数＝ 1.000"},
      // The checklist page of a plan: the rule's bound of 0.9 in the blanks.
      {"checklist, retrofit plan",
       [] {
         ProjectSettings.DiagnosisMethod = DiagnosisGeneral;
         ProjectSettings.RetrofitDeteriorationRule = RetrofitCapWhenFound;
         SetPoints();
         CurrentVariant = RetrofitPlan1;
       },
       DrawCoverPage,
       {1, 20, 168, 1},
       u"劣化度による低減係数　Ｄ＝１－（劣化点数／存在点数）（0.7未満は0.7、改修案は0.900以下）＝"},
      // The checklist page: the bound in the formula, the factor at 160 mm as before.
      {"checklist",
       [] {
         ProjectSettings.DiagnosisMethod = DiagnosisGeneral;
         SetPoints();
       },
       DrawCoverPage,
       {1, 20, 168, 1},
       u"劣化度による低減係数　" + blanks19 + u"Ｄ＝１－（劣化点数／存在点数）（0.7未満は0.7）＝"},
      {"checklist factor",
       [] {
         ProjectSettings.DiagnosisMethod = DiagnosisGeneral;
         SetPoints();
       },
       DrawCoverPage,
       {1, 160, 168, 1},
       u"0.700"},
      // The score page of the verification method, two storeys: Pd = P x Fe
      // x D, so D = 1 - 4 / 19 = 0.78947 stands in all four columns.
      {"score page, verification method",
       [] {
         ProjectSettings.DiagnosisMethod = DiagnosisVerification;
         ProjectSettings.VerificationDeterioration = VerificationDeteriorationComputed;
         ProjectSettings.TopStorey[0] = 1;
         DeteriorationFactor = 1 - 4 / 19.;
       },
       DrawScorePage, Anywhere, u"劣化度　　              0.789      0.789       0.789      0.789"},
      // With snow the snow pass has the row too (the same label); the fixed
      // percentage of the verification method is the factor, whatever the
      // computed one (0.7 here); one storey.
      {"score page, verification method, fixed, snow",
       [] {
         ProjectSettings.DiagnosisMethod = DiagnosisVerification;
         ProjectSettings.TopStorey[0] = 0;
         ProjectSettings.VerificationDeterioration = VerificationDeterioration85;
         ProjectSettings.SnowLoad = 0.26;
         DeteriorationFactor = 0.7;
       },
       DrawScorePage,
       {-1, 0, 0, 2},
       u"劣化度　　              0.850       0.850"},
      // The required wall length per floor area (0.15 and the like) is m/㎡,
      // also under floor areas entered by hand and in the end zones.
      {"required wall length, whole building, manual areas",
       [] { ProjectSettings.ManualFloorAreas = SettingOn; }, DrawWallQuantityReport, Anywhere,
       u"階　 Ａ(㎡)　　　 (ｍ/㎡) 　　  α 　　　　 (ｍ)"},
      {"required wall length, zones", [] {}, DrawWallQuantityReport, Anywhere,
       u"階 方向 領域　 Ａ(㎡)　 (ｍ/㎡)　　　　 α 　　　　(ｍ)"},
      // The Qr table of the weight methods heads the soft-ground factor α.
      {"Qr table of the weight table", [] { ProjectSettings.RequiredStrengthMethod = RequiredByWeightTable; },
       DrawRequiredStrengthPages, Anywhere,
       u"階  　 kＮ　      Ｚ　　　   Ｒt　　　Ａi　　　　　 Ｃ0×0.2 　　　 α　　   Ｑr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.setUp();
    const std::vector<RecordedPage> pages = AllPages(c.family);
    if (c.at.page >= 0) {
      ASSERT_LT(c.at.page, static_cast<int>(pages.size()));
      const auto* text = TextAt(pages[c.at.page], U(c.at.x), U(c.at.y));
      ASSERT_NE(text, nullptr);
      EXPECT_EQ(Utf8(text->Text), Utf8(c.line));
      continue;
    }
    int count = 0;
    for (const RecordedPage& page : pages)
      for (const auto* text : TextsOf(page)) count += text->Text == c.line ? 1 : 0;
    EXPECT_EQ(count, c.at.count) << Utf8(c.line);
  }
}

}  // namespace
