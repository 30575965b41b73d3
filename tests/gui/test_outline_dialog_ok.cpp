// The outline dialog's OK and Cancel: Cancel and the close box store
// nothing; shown and accepted without a touch, the dialog gives back every
// setting of its pages, apart from the values no control stands for; every
// radio and check box that the setting table binds, clicked, is what OK
// stores. A failure names the setting (SettingDifferences) or the row and
// its control.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <functional>
#include <string>
#include <vector>

#include "model/FileState.h"
#include "model/ProjectSettings.h"
#include "model/SettingTable.h"
#include "model/ViewState.h"
#include "outline/OutlineDialog.h"
#include "platform/TextCodec.h"
#include "presentation/OutlineSheet.h"
#include "tests/core/SettingDifferences.h"
#include "tests/gui/OutlineDialogFixture.h"

namespace {

TEST_F(OutlineDialogTest, CancelAndTheCloseBoxStoreNothingEvenAfterAMethodClick) {
  ProjectSettings.DiagnosisMethod = DiagnosisGeneral;
  ProjectSettings.VerificationFeature = SettingOn;
  ModifiedFlag = 0;
  const ProjectSettingsData before = ProjectSettings;
  for (const bool viaCancel : {true, false}) {
    Open([viaCancel](TgaiyouDlg& d) {
      EXPECT_TRUE(d.CancelBtn->isEnabled());
      d.Rmode_shindan3->click();
      d.Rmodeb2->click();
      d.SheetEdit[1][SheetBuildingArea]->setText(QStringLiteral("99"));
      d.TextEdit[0]->setText(QStringLiteral("別の建物"));
      if (viaCancel)
        d.CancelBtn->click();
      else
        d.close();
      EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(SettingDifferences(ProjectSettings, before), std::vector<std::string>{}) << viaCancel;
  }
  EXPECT_TRUE(boxes.Calls().empty());
  EXPECT_EQ(ModifiedFlag, 0);
}

// Every setting of the dialog off its start value, each within what its
// control shows.
void SetEveryField(ProjectSettingsData& s) {
  s.Revision = Revision2025;
  s.DiagnosisMethod = DiagnosisVerification;
  s.RequiredStrengthMethod = RequiredByLoadTakeOff;
  s.BalanceMethod = BalanceByQuarterDivision;
  s.OtherElementsMethod = OtherElementsMethod2;
  s.OpeningWallBasis = OpeningWallsByRatio;
  s.MixedStructure = MixedStructureConcreteBelow;
  s.SnowLoad = 0.546;
  s.RegionFactorZ = 0.7;
  s.VerificationDeterioration = VerificationDeterioration70;
  s.BuildingUse = UseWithShop;
  s.Garage = GarageBuiltIn;
  s.Basement = SettingOn;
  s.AppendTei = SettingOff;
  s.NotDwellingOnly = SettingOn;
  for (int i = 0; i < 4; ++i) {
    s.BuildDateUnknown[i] = SettingOn;
    s.RenovationDone[i] = i == 0 ? 5 : SettingOn;  // entry 0 has no control
    CopyToFixed(s.BuildYear[i], 10, i == 2 ? u"4    1999" : u"3 45");
    CopyToFixed(s.BuildMonth[i], 10, u"１２");
  }
  for (const OutlineTextBinding& b : OutlineTexts)
    CopyToFixed(b.Text(s), b.Capacity, std::u16string(b.Capacity - 1, u'字'));
  CopyToFixed(s.OwnerAddress, 80, u"123-456東京都千代田区");
  for (int v = 0; v < 3; ++v) {
    s.TopStorey[v] = v;
    s.WeightClass[v] = 2 - v;
    s.AtticStorage[v] = v % 2;
    s.BuildingArea[v] = 50.1234 + v;
    s.TotalFloorArea[v] = 99.4567 + v;
    for (int st = 0; st < 3; ++st) {
      s.LawFloorArea[st][v] = 10.0001 * (st + 1) + v;
      s.StoreyHeight[v][st] = 2.7777 + st;
    }
    for (int part = 0; part < 5; ++part) s.PartWeightClass[v][part] = (v + part) % 3;
  }
  for (int r = 0; r < LoadTakeOffRows; ++r)
    for (int c = 0; c < LoadTakeOffClasses; ++c) s.LoadTakeOff[r][c] = 100.25 * (r + 1) + c;
  // The foundation, floor and ground page.
  s.FoundationType = FoundationStoneFooting;
  s.FoundationCracks = 1;
  s.FoundationTieBeams = 1;
  s.UniformFoundation = SettingOff;
  s.FloorMaterial = FloorMaterialNotVisible;
  s.HorizontalBraces = HorizontalBracesPresent;
  s.Atrium = 1;
  s.UniformFloorSpec = SettingOff;
  s.GroundClass = GroundBad;
  s.VerySoftGround = 1;
  for (int i = 0; i < 3; ++i) s.CrackCause[i] = i % 2;
  for (const OutlineTextBinding& b : OutlineFoundationTexts)
    CopyToFixed(b.Text(s), b.Capacity, std::u16string(b.Limit, u'基'));
  // Deterioration.
  const int answers[DeteriorationAnswerCount] = {2, 3, 1, 1, 3, 1, 2, 1, 2, 1, 1, 2, 1, 0, 1, 2, 1};
  for (int i = 0; i < DeteriorationAnswerCount; ++i) s.DeteriorationAnswer[i] = answers[i];
  for (const OutlineTextBinding& b : OutlineDeteriorationTexts)
    CopyToFixed(b.Text(s), b.Capacity, std::u16string(b.Limit, u'劣'));
  // Calculation conditions.
  s.RetrofitDeteriorationRule = 1;
  s.DistinguishBraceDirection = 1;
  s.CountSteepDiagonalWalls = 1;
  s.JointIIIRule = 1;
  s.GravityCentreBySpec = 0;
  s.WallStrengthStandard = 1;
  s.JointHardwareMethod = HardwareByConvertedNValue;
  s.NValueWallFactor = 1;
  s.EccentricityOptions = 0x35;
  s.LeanToColumnsTopStorey = 0;
  s.UnratedOpeningWallStrength = 1;
  s.LowStrengthWallReduction = 1;
  s.UnratedSolidWallRule = 0;
  s.Method2ColumnRule = Method2ColumnSum;
  // Floor areas and display.
  s.SnowLoad = 1.0;
  s.SnowCase = SnowCaseWith;
  s.AxisNumbering = 2;
  s.StructureType = StructureTraditional;
  s.ShowColumnNValue = 0;
  s.ShowWallElements = 0;
  s.ShowRetrofitCaution = 0;
  s.ShowOtherStoreyWalls = 1;
  s.ManualFloorAreas = 1;
  for (int v = 0; v < 3; ++v)
    for (int st = 0; st < 3; ++st) {
      s.ManualFloorArea[v][st] = 10.12345 + v + st;
      s.ManualZoneArea2[v][st] = 1.5 * (v + 1);
    }
}

// Show and OK without a touch give every setting back, apart from the values
// that no control stands for and that are stored as the control shows them.
TEST_F(OutlineDialogTest, ShowAndOkGiveBackEverySetting) {
  const auto everyFieldSet = SetEveryField;
  const struct {
    const char* name;
    std::function<void(ProjectSettingsData&)> set;
    std::function<void(ProjectSettingsData&)> expect;  // the normalisations
  } cases[] = {
      {"start values", [](ProjectSettingsData&) {}, nullptr},
      {"every field", everyFieldSet, nullptr},
      {"values no control stands for",
       [](ProjectSettingsData& s) {
         s.Revision = Revision2004;
         s.DiagnosisMethod = DiagnosisPrecise2;
         s.RegionFactorZ = 0.85;
         s.SnowLoad = 0.9;  // deeper than 2.5 m
         s.PartWeightClass[1][3] = 3;
         s.VerificationDeterioration = 50;
         s.TopStorey[2] = 5;
         s.Basement = 7;
         s.RequiredStrengthMethod = 9;
         CopyToFixed(s.BuildYear[1], 10, u"9abc");
         s.FoundationType = 7;
         s.DeteriorationAnswer[0] = 9;
         s.EccentricityOptions = 0x2F;
         s.AxisNumbering = 5;
         s.JointIIIRule = 4;
       },
       [](ProjectSettingsData& s) {
         s.TopStorey[2] = TopStoreyThird;
         s.Basement = SettingOn;
         s.RequiredStrengthMethod = RequiredBySimpleTable;
         s.FoundationType = FoundationOtherType;
         s.DeteriorationAnswer[0] = AnswerRepaired;
         s.EccentricityOptions = 0x25;  // bits no group stands for are cleared
         s.AxisNumbering = 1;           // no Y radio checked: Y from 0
       }},
  };
  for (const auto& c : cases) {
    RestoreProjectSettingsStartValues();
    c.set(ProjectSettings);
    ProjectSettingsData expected = ProjectSettings;
    if (c.expect) c.expect(expected);
    ModifiedFlag = 0;
    OpenAndOk();
    expected.FoundationClass = ProjectSettings.FoundationClass;
    // Each setting that OK did not give back, by name (a new one too).
    EXPECT_EQ(SettingDifferences(ProjectSettings, expected), std::vector<std::string>{}) << c.name;
    for (int v = 0; v < 3; ++v) EXPECT_EQ(ProjectSettings.TopStorey[v], expected.TopStorey[v]) << c.name;
    EXPECT_EQ(ProjectSettings.DiagnosisMethod, expected.DiagnosisMethod) << c.name;
    EXPECT_EQ(ProjectSettings.SnowLoad, expected.SnowLoad) << c.name;
    EXPECT_EQ(ProjectSettings.RegionFactorZ, expected.RegionFactorZ) << c.name;
    EXPECT_EQ(FixedView(ProjectSettings.BuildYear[1], 10), FixedView(expected.BuildYear[1], 10)) << c.name;
    EXPECT_EQ(FixedView(ProjectSettings.OwnerAddress, 80), FixedView(expected.OwnerAddress, 80)) << c.name;
    EXPECT_EQ(ModifiedFlag, c.expect ? 1 : 0) << c.name;
  }
}

// OK stores every control the setting table binds: each radio of a row's
// choices (per variant) and each check box, clicked on the dialog, is the
// row's value after OK; a failure names the row, the variant and the
// control. The dialog is shown over the start values, or, for a control
// they leave disabled, over the first of a few other sets of settings that
// enables it; the controls that none enables are listed.
TEST_F(OutlineDialogTest, OkStoresEveryRadioAndCheckBoxOfTheSettingTable) {
  using Settings = void (*)(ProjectSettingsData&);
  const struct {
    const char* name;
    Settings set;
  } bases[] = {
      {"start values", [](ProjectSettingsData&) {}},
      {"general method", [](ProjectSettingsData& s) { s.DiagnosisMethod = DiagnosisGeneral; }},
      {"snow", [](ProjectSettingsData& s) { s.SnowLoad = 0.26; }},
      {"every field", SetEveryField},
  };
  std::vector<std::string> disabled;
  int clicked = 0;
  const auto tryControl = [&](const SettingDescriptor& d, int v, const char* name, bool toggles,
                              int32_t value) {
    for (const auto& base : bases) {
      RestoreProjectSettingsStartValues();
      base.set(ProjectSettings);
      const int32_t before = SettingValue(ProjectSettings, d, v);
      const int32_t expected = !toggles ? value : before == SettingOn ? SettingOff : SettingOn;
      bool enabled = false;
      OpenAndOk([&](TgaiyouDlg& dialog) {
        auto* control = dialog.findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr) << d.Name << ": no control " << name;
        enabled = control->isEnabled();
        if (enabled) control->click();
      });
      if (!enabled) continue;
      ++clicked;
      EXPECT_EQ(SettingValue(ProjectSettings, d, v), expected)
          << d.Name << " (variant " << v << "): OK did not store " << name << ", clicked over " << base.name;
      return;
    }
    disabled.push_back(name);
  };
  for (const SettingDescriptor& d : SettingTable()) {
    const bool checkBox = d.Choices.data() == setting_rows::CheckBox;
    if (checkBox && *d.Component != '\0' &&
        gaiyouDlg->findChild<QCheckBox*>(QString::fromLatin1(d.Component))) {
      tryControl(d, 0, d.Component, true, 0);
      continue;
    }
    for (const SettingChoice& c : d.Choices)
      for (int v = 0; v < SettingElementCount(d); ++v)
        if (c.Radio[v] != nullptr && *c.Radio[v] != '\0') tryControl(d, v, c.Radio[v], false, c.Value);
  }
  EXPECT_GT(clicked, 100);
  // The choices the dialog never offers: 2004 (old files only), 保有水平耐力計算１,
  // 許容応力度計算 and the structure's two radios (their box hidden).
  EXPECT_EQ(disabled, (std::vector<std::string>{"Rmodeb4", "Rmode_shindan00", "Rnmode2", "Rtatemonokouzou1",
                                                "Rtatemonokouzou2"}));
}

}  // namespace
