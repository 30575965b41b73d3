// The models the report tests are built on stand where a user can be: every
// way the program reaches a model is closed by the outline's OK, which works
// out the foundation class and the deterioration factors from the answers.
// So the walls on no foundation record take the class the cover prints; for
// the start answers (無筋コンクリート without cracks) that is 基礎Ⅱ.
#include <gtest/gtest.h>

#include "ReportTestHelpers.h"
#include "WallPagesFixture.h"
#include "evaluation/DeteriorationFactor.h"
#include "model/SettingChoices.h"
#include "report/ReportCover.h"
#include "report/ReportFamilies.h"
#include "report/ReportPreview.h"
#include "tests/support/MaximalModel.h"

namespace {

TEST_F(ReportTest, EveryBuiltModelEndsWithTheClassAndFactorsOfItsAnswers) {
  const struct {
    const char* name;
    void (*build)();
  } builders[] = {
      {"typical house", BuildTypicalHouse},
      {"maximal model", BuildMaximalModel},
      {"stacked duplicates", BuildStackedDuplicatesModel},
  };
  for (const auto& b : builders) {
    SCOPED_TRACE(b.name);
    // What another project could have left: nothing of it may stay.
    DeteriorationFactor = RetrofitDeteriorationFactor = 0.7;
    ExistencePointTotal = RetrofitExistencePointTotal = 0;
    DeteriorationPointTotal = RetrofitDeteriorationPointTotal = 5;
    b.build();
    EXPECT_EQ(ProjectSettings.FoundationClass, FoundationClassII);  // 無筋コンクリート, no cracks
    // Roof 2 + gutters 2 + downspouts 2 + outer wall 4 + inner wall 2 +
    // bathroom 2 + floors 2 + corridor 1 + under floor 2 = 19; no exposed
    // frame and no balcony; nothing found: D = 1 - 0 / 19 = 1.0 for both.
    EXPECT_EQ(ExistencePointTotal, 19);
    EXPECT_EQ(RetrofitExistencePointTotal, 19);
    EXPECT_EQ(DeteriorationPointTotal, 0);
    EXPECT_EQ(RetrofitDeteriorationPointTotal, 0);
    EXPECT_EQ(DeteriorationFactor, 1.0);
    EXPECT_EQ(RetrofitDeteriorationFactor, 1.0);
  }
}

// The typical house under the general method: storey 1 has foundation
// records (基礎Ⅰ) under its two long sides only; its end walls and
// partitions stand on none.
TEST_F(ReportTest, WallsOffTheFoundationRecordsTakeTheClassTheCoverPrints) {
  BuildTypicalHouse();
  ProjectSettings.DiagnosisMethod = DiagnosisGeneral;
  PaintOnce();

  RecordingPageSink cover;
  DrawCoverPage(cover, PreviewPixelsPerMm, 1);
  // "%-5s%6s": the three characters of the class padded to five, then the
  // six of the individual input.
  EXPECT_TRUE(FindText(cover.Pages.front(), u"基礎Ⅱ  （個別入力）"));

  RecordingPageSink walls;
  DrawWallStrengthPages(walls, PreviewPixelsPerMm, 1);
  ASSERT_FALSE(walls.Pages.empty());
  const RecordedPage& page = walls.Pages.back();
  ASSERT_TRUE(FindText(page, u"現況 壁耐力剛性（ 1階）"));
  for (const auto* text : TextsOf(page))
    EXPECT_EQ(text->Text.find(u"基Ⅲ"), std::u16string::npos) << Utf8(text->Text);

  // Storey 1 of two is a lower storey: the reduction factor comes from the
  // lower-storey table at joint class II (ＶＰ on the page), by the corrected strength p between
  // the points 2, 3, 5, 7 kN/m, whose values on 基礎Ⅰ / 基礎Ⅱ / 基礎Ⅲ are
  // 1.0/1.0/1.0, 1.0/0.9/0.8, 0.9/0.8/0.7, 0.8/0.7/0.6. The wall's factor
  // of 1.00 (the general method takes deterioration for the whole building)
  // leaves the reduction factor the smaller one.
  const struct {
    const char16_t* row;         // direction, line, start and end
    const char16_t* foundation;  // class and reduction factor
    const char16_t* strength;    // smaller factor, reduced strength, effective length, strength
  } rows[] = {
      // Partition 4 modules long, crossed 45 x 90 brace, p = 6.40:
      // 0.8 + (6.4 - 5) x (0.7 - 0.8) / 2 = 0.730 (基礎Ⅲ would give 0.630);
      // 6.4 x 0.73 = 4.672; x 4 x 0.91 = 3.640 m: 17.00608.
      {u" Ｘ      Y 4    X 1    X 5 ", u"基Ⅱ 0.730", u"0.730  4.672   3.640 17.006"},
      // P1 and G1, p = 7.80 beyond 7: 0.700 (基礎Ⅲ 0.600);
      // 7.8 x 0.7 = 5.460; x 3.640 = 19.8744.
      {u" Ｘ      Y 4    X 5    X 9 ", u"基Ⅱ 0.700", u"0.700  5.460   3.640 19.874"},
      // End wall of 2 modules, brace B3, p = 3.20:
      // 0.9 + (3.2 - 3) x (0.8 - 0.9) / 2 = 0.890 (基礎Ⅲ 0.790);
      // 3.2 x 0.89 = 2.848; x 2 x 0.91 = 1.820 m: 5.18336.
      {u" Ｙ      X 1    Y 8    Y 6 ", u"基Ⅱ 0.890", u"0.890  2.848   1.820  5.183"},
      // On a foundation record of 基礎Ⅰ, the same brace as the first row:
      // 0.9 + (6.4 - 5) x (0.8 - 0.9) / 2 = 0.830; 6.4 x 0.83 = 5.312;
      // x 0.910 = 4.83392.
      {u" Ｘ      Y 8    X 1    X 2 ", u"基Ⅰ 0.830", u"0.830  5.312   0.910  4.834"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(Utf8(r.row));
    const RecordingCanvas::Call* found = nullptr;
    for (const auto* text : TextsOf(page))
      if (StartsWith(text->Text, r.row)) found = text;
    ASSERT_TRUE(found);
    EXPECT_NE(found->Text.find(r.foundation), std::u16string::npos) << Utf8(found->Text);
    EXPECT_NE(found->Text.find(r.strength), std::u16string::npos) << Utf8(found->Text);
  }
}

}  // namespace
