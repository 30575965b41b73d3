#include "presentation/DisplaySwitches.h"

const DisplaySwitch DisplaySwitches[DisplaySwitchCount] = {
    {&ProjectSettingsData::ShowColumnNValue, "柱Ｎ値",
     "柱N値　チェックあり：表示する、チェック無し：表示しない"},
    {&ProjectSettingsData::ShowRetrofitPlaces, "改修箇所",
     "改修箇所　チェックあり：表示する、チェック無し：表示しない"},
    {&ProjectSettingsData::ShowOtherStoreyWalls, "他階壁",
     "他階耐力壁or基礎　チェックあり：他階耐力壁、チェック無し：基礎"},
    {&ProjectSettingsData::ShowBeamStress, "横架材",
     "横架材応力　チェックあり：表示する、チェック無し：表示しない"},
    {&ProjectSettingsData::ShowWallElements, "壁要素",
     "壁要素or補強No.　チェックあり：壁要素、チェック無し：補強No."},
    {&ProjectSettingsData::ShowWallStrength, "壁耐力",
     "壁耐力　チェックあり：表示する、チェック無し：表示しない"},
    {&ProjectSettingsData::ShowReducedStrength, "壁低減値",
     "壁低減値or基準耐力　チェックあり：壁低減値、チェック無し：基準耐力"},
    {&ProjectSettingsData::ShowRetrofitCaution, "改修注意",
     "改修注意　チェックあり：表示する、チェック無し：表示しない"},
};

const SettingDescriptor& DisplaySwitchSetting(int i) { return *FindSetting(DisplaySwitches[i].Flag); }
