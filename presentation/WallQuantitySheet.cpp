/*
 * Ties each family of wall-quantity dialog components to the analysis array or project setting it
 * shows, and turns the area edits between shown text and stored value. FillWallQuantityArea fills
 * an edit. WallQuantityAreaValue reads it back. StoreWallQuantityAreas checks all 45 edits before
 * it writes any of them into the ProjectSettings arrays, and sets ModifiedFlag when anything the
 * file keeps differs. Label rows hold plain function pointers, because each array is bound as a
 * template argument.
 */
#include "presentation/WallQuantitySheet.h"

#include <cmath>

#include "analysis/AnalysisResults.h"
#include "analysis/FloorAreas.h"
#include "analysis/RequiredStrength.h"
#include "evaluation/Superstructure.h"
#include "model/FileState.h"
#include "model/NumberField.h"
#include "model/SettingTable.h"
#include "platform/Format.h"
#include "platform/NumberText.h"

namespace {

// One instantiation per array address, indexed by variant, then storey.
template <StoreyArray* Array>
double Read(int32_t v, int32_t s) {
  return (*Array)[v][s];
}
// The existing wall lengths of storey loading case 0.
template <StoreyCaseArray* Array>
double ReadCase0(int32_t v, int32_t s) {
  return (*Array)[v][s][0];
}

using G = WallQuantityGroup;

}  // namespace

const WallQuantityLabelFamily WallQuantityLabelFamilies[WallQuantityLabelFamilyCount] = {
    {"Lhitsuyou", "Ｘ・Ｙ方向", G::Required, Read<&RequiredWallLength>},
    {"Lhitsuyoua", "領域ａ", G::Required, Read<&RequiredWallLengthA>},
    {"Lhitsuyoub", "領域ｂ", G::Required, Read<&RequiredWallLengthB>},
    {"Lhitsuyou1", "領域１", G::Required, Read<&RequiredWallLength1>},
    {"Lhitsuyou2", "領域２", G::Required, Read<&RequiredWallLength2>},
    {"Lsonzaix", "Ｘ方向", G::Existing, ReadCase0<&ExistingWallLengthX>},
    {"Lsonzaiy", "Ｙ方向", G::Existing, ReadCase0<&ExistingWallLengthY>},
    {"Lsonzaia", "領域ａ", G::Existing, Read<&QuarterWallLengthA>},
    {"Lsonzaib", "領域ｂ", G::Existing, Read<&QuarterWallLengthB>},
    {"Lsonzai1", "領域１", G::Existing, Read<&QuarterWallLength1>},
    {"Lsonzai2", "領域２", G::Existing, Read<&QuarterWallLength2>},
    {"Ljusokux", "Ｘ方向", G::Ratios, Read<&SufficiencyRatioX>},
    {"Ljusokuy", "Ｙ方向", G::Ratios, Read<&SufficiencyRatioY>},
    {"Ljusokua", "領域ａ", G::Ratios, Read<&QuarterSufficiencyA>},
    {"Ljusokub", "領域ｂ", G::Ratios, Read<&QuarterSufficiencyB>},
    {"Ljusoku1", "領域１", G::Ratios, Read<&QuarterSufficiency1>},
    {"Ljusoku2", "領域２", G::Ratios, Read<&QuarterSufficiency2>},
    {"Lkaberitsuab", "(壁率比)ａ／ｂ", G::Ratios, Read<&WallRatioRatioX>},
    {"Lkaberitsu12", "(壁率比)１／２", G::Ratios, Read<&WallRatioRatioY>},
};

// Manual points at the ProjectSettings array, and Range is the field of the setting-table row of
// the same name, so a typed area is checked against the same range as that setting.
const WallQuantityAreaFamily WallQuantityAreaFamilies[WallQuantityAreaFamilyCount] = {
    {"Eyukamen", "床面積", ProjectSettings.ManualFloorArea, Read<&ComputedFloorArea>,
     &NumberSettingRow("ManualFloorArea").Field},
    {"Eyukamena", "領域ａ", ProjectSettings.ManualZoneAreaA, Read<&ComputedZoneAreaA>,
     &NumberSettingRow("ManualZoneAreaA").Field},
    {"Eyukamenb", "領域ｂ", ProjectSettings.ManualZoneAreaB, Read<&ComputedZoneAreaB>,
     &NumberSettingRow("ManualZoneAreaB").Field},
    {"Eyukamen1", "領域１", ProjectSettings.ManualZoneArea1, Read<&ComputedZoneArea1>,
     &NumberSettingRow("ManualZoneArea1").Field},
    {"Eyukamen2", "領域２", ProjectSettings.ManualZoneArea2, Read<&ComputedZoneArea2>,
     &NumberSettingRow("ManualZoneArea2").Field},
};

std::string WallQuantityComponentName(const char* family, int32_t variant, int32_t storey) {
  return FormatA("%s%d%d", family, static_cast<int>(variant), static_cast<int>(storey + 1));
}

// Width 6 with three decimals: 2.5 gives " 2.500", and 123.4567 gives "123.457".
std::string WallQuantityText(double value) { return FormatA("%6.3f", value); }

WallQuantityAreaEdit FillWallQuantityArea(int32_t variant, int32_t storey, int32_t family, bool manual) {
  const WallQuantityAreaFamily& f = WallQuantityAreaFamilies[family];
  WallQuantityAreaEdit edit;
  edit.Filled = manual ? f.Manual[variant][storey] : f.Computed(variant, storey);
  edit.FilledText = WallQuantityText(edit.Filled);
  // Text starts equal to FilledText, so an untouched edit is recognised later and gives Filled
  // exactly.
  edit.Text = edit.FilledText;
  // A computed area left as it is shown becomes the area stored by hand: the
  // number shown, as its field keeps it, never the digits behind it, which a
  // save would round (the value in memory would not be the saved one).
  double shown = 0.0;
  // A manual area is used as stored. A computed one, 7.0004 shown as " 7.000", becomes
  // StoredValue(7.0). If the shown text fails to parse, the unrounded computed value stays.
  if (!manual && ParseNumberText(edit.FilledText, shown)) edit.Filled = f.Range->StoredValue(shown);
  edit.Family = family;
  return edit;
}

bool AnyManualArea() {
  for (const WallQuantityAreaFamily& f : WallQuantityAreaFamilies)
    for (int32_t v = 0; v < VariantCount; ++v)
      for (int32_t s = 0; s < StoreyCount; ++s)
        if (f.Manual[v][s] != 0.0) return true;
  return false;
}

bool WallQuantityAreaValue(const WallQuantityAreaEdit& edit, double& area) {
  // An exact text comparison: even an added blank sends the text through ReadNumberField.
  if (edit.Text == edit.FilledText) {
    area = edit.Filled;
    return true;
  }
  return ReadNumberField(*WallQuantityAreaFamilies[edit.Family].Range, edit.Text, area);
}

int32_t StoreWallQuantityAreas(bool manual, const WallQuantityAreaEdit (&edits)[WallQuantityAreaCount]) {
  // Whatever the file stores that this changes marks the project modified.
  const int32_t manualFlag = manual ? 1 : 0;
  // The edits are not read at all here, so texts that are not numbers cannot block an untick.
  if (!manual) {
    if (ProjectSettings.ManualFloorAreas != manualFlag) ModifiedFlag = 1;
    ProjectSettings.ManualFloorAreas = manualFlag;
    return -1;
  }
  double areas[WallQuantityAreaCount];
  // Returns the first bad index before anything is written, which leaves ProjectSettings unchanged
  // on failure.
  for (int32_t i = 0; i < WallQuantityAreaCount; ++i)
    if (!WallQuantityAreaValue(edits[i], areas[i])) return i;
  // The flag change alone is enough to mark the project modified.
  bool changed = ProjectSettings.ManualFloorAreas != manualFlag;
  ProjectSettings.ManualFloorAreas = manualFlag;
  for (int32_t v = 0; v < VariantCount; ++v)
    for (int32_t s = 0; s < StoreyCount; ++s)
      for (int32_t f = 0; f < WallQuantityAreaFamilyCount; ++f) {
        double& stored = WallQuantityAreaFamilies[f].Manual[v][s];
        // The edits must be in WallQuantityAreaIndex order. Variant 1, storey 2, family 3 reads
        // (1*3+2)*5+3 = 28.
        const double area = areas[WallQuantityAreaIndex(v, s, f)];
        // An exact double comparison; once changed is true it stays true.
        changed = changed || stored != area;
        stored = area;
      }
  // ModifiedFlag is only ever set here, never cleared.
  if (changed) ModifiedFlag = 1;
  return -1;
}
