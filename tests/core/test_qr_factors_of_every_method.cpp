// Every factor of the required strength Qr under each of the four methods
// that find it: the load take-off (0) and the weight table (1), which take
// Qr from the storey weights, and the strength table (2) and the simple
// table (3), which take it from the floor areas. One small house runs
// through the whole recalculation chain once with the start settings and
// once with a factor moved off its start value; Qr and Qr under snow must
// change by the ratio worked out by hand for that method. A factor that one
// method leaves out fails here, naming the factor and the method.
//
// A new factor of Qr (a member of QrFactors, analysis/RequiredStrength.h, or
// any other setting that multiplies Qr) takes its row in kFactorRows with
// its ratio under every method; the static_assert below fails to compile
// until a new member of QrFactors has one.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "ModelFixture.h"
#include "analysis/PendingMessages.h"
#include "analysis/RequiredStrength.h"
#include "chain/RecalculationChain.h"
#include "model/ModelExtents.h"
#include "model/ProjectSettings.h"
#include "model/ViewState.h"

namespace {

using namespace testmodel;

constexpr int kMethodCount = 4;
const char* const kMethodNames[kMethodCount] = {"method 0 (load take-off)", "method 1 (weight table)",
                                                "method 2 (strength table)", "method 3 (simple table)"};

// The house, as each method weighs it (start settings: revision 2012, light,
// Z 1.0, storey height 3.0 m, normal ground, no snow).
//   0: roof 700 N/m² x 16 m² = 11200 N, four light exterior walls of 4 m,
//      600 x 4 x 3.0 / 2 = 3600 N each on the first level: W = 25.6 kN;
//      T = 0.03 x 3.0 = 0.09 s < Tc 0.6: Rt 1, one storey: Ai 1;
//      Qr = 1.0 x 0.2 x 25.6 = 5.12 kN.
//   1: roof 16 m² x 0.95 + walls 0.95 x 16 / 2 x plan shape 1.15 (short side
//      4.0 m < 6 m) = 15.2 + 8.74 = 23.94 kN; Qr = 0.2 x 23.94 = 4.788 kN.
//   2: 0.28 kN/m² x 16 m² = 4.48 kN (one storey: no plan-shape factor).
//   3: the same 0.28 x 16 = 4.48 kN.
// Under the floor-area methods each quarter zone holds 4 x 1 = 4 m², every
// zone reached: 0.28 x 4 = 1.12 kN.
constexpr double kBaseQr[kMethodCount] = {5.12, 4.788, 4.48, 4.48};
constexpr double kBaseZoneQr = 1.12;

struct FactorRow {
  const char* What;
  double QrFactors::*Factor;  // the member of QrFactors the row moves; nullptr for a factor outside it
  void (*Set)();
  double Ratio[kMethodCount];      // of Qr to the start's
  double SnowRatio[kMethodCount];  // of Qr under snow to the start's
};

// Mixed structure over one storey: T = (0.02 + 0.01 x 0 / 3.0) x 3.0 = 0.06 s,
// still below Tc, so Rt and Ai stay 1 and only the factor 1.2 acts.
// Revision 2025: storey-height factor 3.0 / 2.8 = 15 / 14 on methods 2 and 3;
// method 1 loses its plan-shape factor: 15.2 + 7.6 = 22.8 kN, 22.8 / 23.94 = 1 / 1.05;
// method 0 weighs the same.
// 1 m of snow, 0.26 kN/m²: method 0 adds 16 x 0.26 x 5 = 20.8 kN on the roof,
// 46.4 / 25.6 = 1.8125; method 1 weighs the roof 0.95 + 1.3 = 2.25 kN/m²,
// (36 + 8.74) / 23.94; methods 2 and 3 (0.28 + 0.26) / 0.28 = 27 / 14.
const FactorRow kFactorRows[] = {
    {"region factor Z 0.8",
     &QrFactors::RegionZ,
     [] { ProjectSettings.RegionFactorZ = 0.8; },
     {0.8, 0.8, 0.8, 0.8},
     {0.8, 0.8, 0.8, 0.8}},
    {"very soft ground",
     &QrFactors::VerySoftGround,
     [] { ProjectSettings.VerySoftGround = SettingOn; },
     {1.5, 1.5, 1.5, 1.5},
     {1.5, 1.5, 1.5, 1.5}},
    {"concrete lower structure",
     &QrFactors::MixedStructure,
     [] { ProjectSettings.MixedStructure = MixedStructureConcreteBelow; },
     {1.2, 1.2, 1.2, 1.2},
     {1.2, 1.2, 1.2, 1.2}},
    {"steel lower structure",
     &QrFactors::MixedStructure,
     [] { ProjectSettings.MixedStructure = MixedStructureSteelBelow; },
     {1.2, 1.2, 1.2, 1.2},
     {1.2, 1.2, 1.2, 1.2}},
    {"revision 2025 (storey-height factor, no plan-shape factor)",
     nullptr,
     [] { ProjectSettings.Revision = Revision2025; },
     {1.0, 1 / 1.05, 15.0 / 14, 15.0 / 14},
     {1.0, 1 / 1.05, 15.0 / 14, 15.0 / 14}},
    {"1 m of snow",
     nullptr,
     [] { ProjectSettings.SnowLoad = 0.26; },
     {1.0, 1.0, 1.0, 1.0},
     {1.8125, 44.74 / 23.94, 27.0 / 14, 27.0 / 14}},
};

// Every member of QrFactors has a row above.
constexpr int kQrFactorMembers = 3;
static_assert(sizeof(QrFactors) == kQrFactorMembers * sizeof(double),
              "a new factor of Qr takes its row in kFactorRows, with its ratio under every method");

class QrFactorsOfEveryMethodTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    ClearPendingMessages();
    LayOutGrid(1.0);
    ProjectSettings.TopStorey[0] = 0;
    AddRect(0, 0, 1, 1, 5, 5, 3);  // light roof (code 3) X 1..5, Y 1..5
    for (const auto& e : {std::array{1, 1, 5, 1}, {5, 1, 5, 5}, {1, 5, 5, 5}, {1, 1, 1, 5}})
      AddWall(0, 0, e[0], e[1], e[2], e[3]);
    UpdateUsedExtents();
  }

  // Qr of the first storey after a run under method: without and with snow,
  // and the four zones' without and with snow.
  struct Qr {
    double Plain, Snow;
    double Zone[4], ZoneSnow[4];
  };
  static Qr RunUnder(int method) {
    ProjectSettings.RequiredStrengthMethod = method;
    RunRecalculationChain();
    return {RequiredStrength[0][0],
            RequiredStrengthSnow[0][0],
            {RequiredStrengthZoneA[0][0], RequiredStrengthZoneB[0][0], RequiredStrengthZone1[0][0],
             RequiredStrengthZone2[0][0]},
            {RequiredStrengthZoneASnow[0][0], RequiredStrengthZoneBSnow[0][0],
             RequiredStrengthZone1Snow[0][0], RequiredStrengthZone2Snow[0][0]}};
  }
};

#define EXPECT_RATIO(got, base, ratio) EXPECT_NEAR((got) / (base), (ratio), 1e-12)

TEST_F(QrFactorsOfEveryMethodTest, TheHouseUnderTheStartSettings) {
  for (int method = 0; method < kMethodCount; ++method) {
    SCOPED_TRACE(kMethodNames[method]);
    const Qr q = RunUnder(method);
    EXPECT_NEAR(q.Plain, kBaseQr[method], 1e-12);
    EXPECT_NEAR(q.Snow, kBaseQr[method], 1e-12);
    if (method < RequiredByStrengthTable) continue;  // the weight methods have no zones
    for (int z = 0; z < 4; ++z) EXPECT_NEAR(q.Zone[z], kBaseZoneQr, 1e-12) << "zone " << z;
  }
  EXPECT_EQ(PendingMessageCount(), 0);
}

TEST_F(QrFactorsOfEveryMethodTest, EachFactorChangesQrByItsRatioUnderEveryMethod) {
  for (const FactorRow& row : kFactorRows) {
    for (int method = 0; method < kMethodCount; ++method) {
      SCOPED_TRACE(testing::Message() << row.What << ", " << kMethodNames[method]);
      RestoreProjectSettingsStartValues();
      ProjectSettings.TopStorey[0] = 0;
      const Qr base = RunUnder(method);
      row.Set();
      const Qr moved = RunUnder(method);
      EXPECT_RATIO(moved.Plain, base.Plain, row.Ratio[method]) << "Qr";
      EXPECT_RATIO(moved.Snow, base.Snow, row.SnowRatio[method]) << "Qr under snow";
      if (method < RequiredByStrengthTable) continue;  // the weight methods have no zones
      for (int z = 0; z < 4; ++z) {
        EXPECT_RATIO(moved.Zone[z], base.Zone[z], row.Ratio[method]) << "Qr of zone " << z;
        EXPECT_RATIO(moved.ZoneSnow[z], base.ZoneSnow[z], row.SnowRatio[method])
            << "Qr of zone " << z << " under snow";
      }
    }
  }
}

// The rows name every member of QrFactors, and each row's setting moves the
// member it names off its start value.
TEST_F(QrFactorsOfEveryMethodTest, EveryMemberOfQrFactorsHasARow) {
  std::vector<double QrFactors::*> members;  // member pointers have no order: a list
  for (const FactorRow& row : kFactorRows) {
    if (!row.Factor) continue;
    SCOPED_TRACE(row.What);
    if (std::find(members.begin(), members.end(), row.Factor) == members.end()) members.push_back(row.Factor);
    RestoreProjectSettingsStartValues();
    const double start = QrFactorsOf(ProjectSettings).*row.Factor;
    row.Set();
    EXPECT_NE(QrFactorsOf(ProjectSettings).*row.Factor, start);
  }
  EXPECT_EQ(members.size(), std::size_t{kQrFactorMembers});
}

}  // namespace
