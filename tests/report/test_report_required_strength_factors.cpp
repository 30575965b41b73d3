// Every factor that a row or a factor line of the required-strength summary
// pages prints is printed as its own value, without snow and with it: W, Z,
// α, β, γ, Rt, Ai, the weight ratio αi, the period T and the snow load. Each
// factor is set off 1 and off every other factor of its row, so that a
// factor printed as 1, left out (the rest moving up a column) or printed in
// another's column fails, naming the factor, the table and the row.
//
// The house of RequiredStrengthHouse.h under one set of settings: Z 0.8, very
// soft ground (α 1.5), a concrete lower structure (γ 1.2), 1.5 m of snow (a
// snow load of 0.39, whose weight is 5 x 0.39 = 1.95 kN/m²), zones by
// quarter division. Its 4 m short sides give β 1.15: under the strength table
// on storey 1 only (storey 2's factor moves down, storey 2 takes 1), under
// the weight methods on both storeys.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ReportTestHelpers.h"
#include "RequiredStrengthHouse.h"
#include "analysis/RequiredStrength.h"
#include "analysis/StoreyWeights.h"
#include "model/SettingChoices.h"

namespace {

// A factor's value in storey 1 and storey 2, without snow and with it.
using StoreyValues = std::array<std::array<double, 2>, 2>;  // [snow][storey - 1]

constexpr StoreyValues Each(double value) { return {{{value, value}, {value, value}}}; }

// A factor as a table prints it: its name, its column (the number's place in
// the line, the storey's number first; without snow and with it, -1 where
// that pass prints none) and its value.
struct PrintedFactor {
  const char* Name;
  std::array<int, 2> Column;
  StoreyValues Value;
};

// A table of a summary page: its rows are the lines that follow its opening
// line up to the next line that starts with neither a blank nor 階 (its head
// lines stand between); or a line of its own, found by its start (the
// factor lines). Rows counts the lines it prints without snow and with it.
struct FactorTable {
  const char* Name;
  std::u16string_view Opening;
  bool OneLine;
  std::vector<PrintedFactor> Factors;
  std::array<int, 2> Rows;
};

constexpr double Z = 0.8, Alpha = 1.5, Gamma = 1.2, Beta = 1.15, SnowLoad = 0.39;
// (0.39 - 0.26) / 0.26 + 1 = 1.5 m of snow weighing 5 x 0.39 = 1.95 kN/m².
constexpr double SnowDepth = 1.5, SnowWeight = 1.95;
// Rt as set into the results the pages read (see the test).
constexpr double Rt = 0.9, RtSnow = 0.85;

const FactorTable AlphaLine{
    "the factor line of α", u"（軟弱地盤割り増し係数）", true, {{"α", {0, 0}, Each(Alpha)}}, {1, 1}};
const FactorTable GammaLine{
    "the factor line of γ", u"（混構造割り増し）", true, {{"γ", {0, 0}, Each(Gamma)}}, {1, 1}};
const FactorTable ZLine{"the factor line of Z", u"（地域係数Ｚ）", true, {{"Z", {0, 0}, Each(Z)}}, {1, 1}};
// "（形状割り増し係数）　　　２階短辺長さ＝  4.000 　１階形状係数＝  1.15": the
// first storey's β after the short side.
const FactorTable BetaLine{
    "the factor line of β", u"（形状割り増し係数）", true, {{"β", {1, 1}, Each(Beta)}}, {1, 1}};
// "（積雪深さによる加算）　  1.50 ｍ × 1.3 ＝ 1.95 kＮ／㎡" under the weight methods.
const FactorTable SnowWeightLine{
    "the snow line of the weight methods",
    u"（積雪深さによる加算）",
    true,
    {{"the snow depth", {-1, 0}, Each(SnowDepth)}, {"the snow load's weight", {-1, 2}, Each(SnowWeight)}},
    {0, 1}};

// The rows of Qr by floor area, of the building and of its zones: storey,
// A, q, with snow the snow load, Z, α, β, γ, Qr. Z, α and γ are the members
// of QrFactors; a new one, which these rows print too, takes its row here.
static_assert(sizeof(QrFactors) == 3 * sizeof(double),
              "a new factor of Qr takes its row in FloorAreaQrFactors, off 1 and off the other factors");
std::vector<PrintedFactor> FloorAreaQrFactors() {
  return {{"the snow load", {-1, 3}, Each(SnowLoad)},
          {"Z", {3, 4}, Each(Z)},
          {"α", {4, 5}, Each(Alpha)},
          {"β", {5, 6}, {{{Beta, 1.0}, {Beta, 1.0}}}},
          {"γ", {6, 7}, Each(Gamma)}};
}

// The storey weights of the load take-off (SummaryOfTheLoadTakeOff): W2 =
// 37.2, W1 = 37.2 + 97.9 = 135.1 kN. With 1.95 kN/m² of snow on the roof of
// 24 m² and the eaves of 2 m²: level 2 16.8 + 46.8 + 36 / 2 + 2.4 = 84.0,
// level 1 61.9 + 3.9 + 36 = 101.8, W1 = 185.8 kN.
constexpr StoreyValues W = {{{135.1, 37.2}, {185.8, 84.0}}};
// αi = W2 / W1: 37.2 / 135.1 = 0.275352, with snow 84 / 185.8 = 0.452099.
// Under the concrete lower structure T = (0.02 + 0.01 x (6 - 3) / 6) x 6 =
// 0.15 s, and Ai = 1 + (1 / √αi - αi) x 2T / (1 + 3T) = 1 + (1 / √αi - αi) x
// 0.3 / 1.45: 1 + (1.905707 - 0.275352) x 0.206897 = 1.337315, with snow
// 1 + (1.487247 - 0.452099) x 0.206897 = 1.214169; storey 1 (αi 1) 1.
constexpr StoreyValues WeightRatio = {{{1.0, 0.275352}, {1.0, 0.452099}}};
constexpr StoreyValues Ai = {{{1.0, 1.337315}, {1.0, 1.214169}}};

struct MethodTables {
  const char* Name;
  int32_t Method;
  std::vector<FactorTable> Tables;
};

std::vector<MethodTables> Methods() {
  return {
      {"the strength table",
       RequiredByStrengthTable,
       {AlphaLine,
        BetaLine,
        GammaLine,
        ZLine,
        {"the snow line",
         u"（積雪深さによる加算）",
         true,
         {{"the snow load", {-1, 0}, Each(SnowLoad)}},
         {0, 1}},
        {"the building's Qr", u"〈建物全体の必要耐力〉", false, FloorAreaQrFactors(), {2, 2}},
        {"the zones' Qr", u"〈領域毎の必要耐力〉", false, FloorAreaQrFactors(), {8, 8}}}},
      // Roof rows: storey, unit weight, with snow the snow's weight, area,
      // weight; wall rows (2 upper, 2 lower, 1 upper): storey, unit weight,
      // β, area, weight.
      {"the weight table",
       RequiredByWeightTable,
       {AlphaLine,
        BetaLine,
        GammaLine,
        ZLine,
        SnowWeightLine,
        {"the roof weights",
         u"屋根重量",
         false,
         {{"the snow load's weight", {-1, 2}, Each(SnowWeight)}},
         {2, 2}},
        {"the wall weights", u"壁重量", false, {{"β", {2, 2}, Each(Beta)}}, {3, 3}}}},
      // Ai rows: storey, W, αi, T, Ai; Qr rows: storey, W, Z, Rt, Ai, 0.2, α, Qr.
      {"the load take-off",
       RequiredByLoadTakeOff,
       {AlphaLine,
        GammaLine,
        ZLine,
        SnowWeightLine,
        {"the Ai table",
         u"層せん断力分布係数 Ai",
         false,
         {{"W", {1, 1}, W}, {"αi", {2, 2}, WeightRatio}, {"T", {3, 3}, Each(0.15)}, {"Ai", {4, 4}, Ai}},
         {2, 2}},
        {"the Qr table",
         u"必要耐力Qr",
         false,
         {{"W", {1, 1}, W},
          {"Z", {2, 2}, Each(Z)},
          {"Rt", {3, 3}, {{{Rt, Rt}, {RtSnow, RtSnow}}}},
          {"Ai", {4, 4}, Ai},
          {"α", {6, 6}, Each(Alpha)}},
         {2, 2}}}},
  };
}

bool IsRow(std::u16string_view text) {
  return text.size() > 1 && text[0] == u' ' && text[1] >= u'1' && text[1] <= u'9';
}

// A line that ends the table before it: one that starts with neither a
// blank of either width nor 階 (a title, a factor line).
bool EndsATable(std::u16string_view text) {
  return !text.empty() && text[0] != u' ' && text[0] != u'　' && text[0] != u'階';
}

std::string Shown(double value) {
  std::ostringstream text;
  text << std::setprecision(7) << value;
  return text.str();
}

// The factors of table on one of its lines, storey 1 for a factor line.
void ExpectFactors(const FactorTable& table, std::u16string_view text, int pass) {
  const std::vector<PrintedNumber> numbers = NumbersOf(text);
  for (const PrintedFactor& factor : table.Factors) {
    const int column = factor.Column[pass];
    if (column < 0) continue;
    if (static_cast<std::size_t>(column) >= numbers.size()) {
      ADD_FAILURE() << factor.Name << " is missing from " << table.Name << ": " << Utf8(text);
      continue;
    }
    const int storey = table.OneLine ? 1 : static_cast<int>(numbers[0].Value);
    ASSERT_TRUE(storey == 1 || storey == 2) << Utf8(text);
    const double expected = factor.Value[pass][storey - 1];
    const PrintedNumber& printed = numbers[column];
    // Half a unit of the last digit printed.
    EXPECT_NEAR(printed.Value, expected, 0.5 * std::pow(10.0, -printed.Decimals) + 1e-9)
        << factor.Name << " is printed as " << Shown(printed.Value) << " where it is " << Shown(expected)
        << ", in " << table.Name << ": " << Utf8(text);
  }
}

// The summary pages of each method, without snow and with it, against the
// tables above. Rt cannot come off 1 in a house of storeys one lives in: T =
// 0.15 s stays below Tc (0.6 s on normal ground). It is set off 1 in the
// results the page reads, differently with snow, so that each pass is seen
// to print its own.
TEST_F(RequiredStrengthTest, EveryFactorOfTheSummaryIsPrintedAsItsOwnValue) {
  BuildHouse();
  ProjectSettings.RegionFactorZ = Z;
  ProjectSettings.VerySoftGround = SettingOn;
  ProjectSettings.MixedStructure = MixedStructureConcreteBelow;
  ProjectSettings.BalanceMethod = BalanceByQuarterDivision;
  for (const MethodTables& method : Methods()) {
    SCOPED_TRACE(method.Name);
    Method(method.Method, SnowLoad);
    Paint();
    VibrationCharacteristicRt[0] = Rt;
    VibrationCharacteristicRtSnow[0] = RtSnow;
    const RecordingPageSink& pages = AllPages();
    ASSERT_EQ(pages.Pages.size(), 4u);  // two storeys, the summary without snow and with it
    for (int pass = 0; pass < 2; ++pass) {
      SCOPED_TRACE(pass == 0 ? "without snow" : "with snow");
      std::vector<int> rows(method.Tables.size());
      const FactorTable* open = nullptr;
      for (const auto* call : TextsOf(pages.Pages[2 + pass])) {
        const std::u16string_view text = call->Text;
        if (IsRow(text) && open) {
          ExpectFactors(*open, text, pass);
          ++rows[open - method.Tables.data()];
          continue;
        }
        if (!EndsATable(text)) continue;
        open = nullptr;
        for (const FactorTable& table : method.Tables) {
          if (table.OneLine ? !text.starts_with(table.Opening) : text != table.Opening) continue;
          if (table.OneLine) {
            ExpectFactors(table, text, pass);
            ++rows[&table - method.Tables.data()];
          } else {
            open = &table;
          }
        }
      }
      for (std::size_t t = 0; t < method.Tables.size(); ++t)
        EXPECT_EQ(rows[t], method.Tables[t].Rows[pass]) << "the lines of " << method.Tables[t].Name;
    }
  }
}

}  // namespace
