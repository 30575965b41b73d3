// A save changes no value: every number the project file stores has one
// entry that says its range and the text its field is written in, the
// project file writes and reads exactly that text, and every way in takes
// only what the field gives back. What a model holds that a save would
// change (more decimals than the field keeps, a number or a text too large
// for it) is refused by the save, named with its storey and variant; a data
// file import names each such value and takes nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "ProjectFileSupport.h"
#include "editing/ProjectLoad.h"
#include "files/ElementDataFile.h"
#include "files/JointHardwareFile.h"
#include "files/ProjectFile.h"
#include "model/ElementLists.h"
#include "model/Grid.h"
#include "model/ModelValidation.h"
#include "model/NumberField.h"
#include "platform/FileAccess.h"
#include "platform/TextCodec.h"
#include "tests/support/TestOnlyFunctions.h"

namespace {

namespace fs = std::filesystem;

// What each field's text gives back, worked out from the text by hand.
TEST(StoredNumbers, WhatEachFieldGivesBack) {
  const NumberBounds& b = FileNumberBounds;
  const struct {
    const char* what;
    const NumberField& field;
    double value;
    double stored;
    bool holds;
  } cases[] = {
      // "%4i" of tenths: 25.5 and 12.5 round half away from zero.
      {"wall factor 2.55", b.TableWallFactorHeld, 2.55, 2.6, false},
      {"wall factor 1.25", b.TableWallFactorHeld, 1.25, 1.3, false},
      {"wall factor 2.5", b.TableWallFactorHeld, 2.5, 2.5, true},
      {"wall factor -99.9", b.TableWallFactorHeld, -99.9, -99.9, true},
      {"wall factor -500", b.TableWallFactorHeld, -500, -500, false},  // -999 tenths at most: refused
      // "%8li" of thousandths: -9999999 to 99999999. A value beyond its
      // field is kept as it is, for the save to refuse.
      {"strength -50000", b.TableStrengthHeld, -50000, -50000, false},
      {"strength 2.5556", b.TableStrengthHeld, 2.5556, 2.556, false},
      {"stiffness 99999.999", b.TableStrengthHeld, 99999.999, 99999.999, true},
      {"tension 2000000", b.HardwareTension, 2e6, 2e6, false},
      {"tension 12.3456", b.HardwareTension, 12.3456, 12.346, false},
      {"tension 11.125", b.HardwareTension, 11.125, 11.125, true},
      // "%16li" of thousandths: 0.91 x 3 is 2.7300000000000004, the same height.
      {"storey height 0.91 x 3", b.StoreyHeight, 0.91 * 3, 2.73, true},
      {"storey height 2.8556", b.StoreyHeight, 2.8556, 2.856, false},
      // "%7.3f" with fewer decimals when 7 characters are not enough:
      // "1234.568" has 8, "1234.57" fits.
      {"load 1234.5678", b.RecordNumber, 1234.5678, 1234.57, false},
      {"load 123.4567", b.RecordNumber, 123.4567, 123.457, false},
      {"load 1234.56", b.RecordNumber, 1234.56, 1234.56, true},
      {"load 9999999", b.RecordNumber, 9999999, 9999999, true},
      {"load 12345678", b.RecordNumber, 12345678, 12345678, false},  // never the nearest that fits
      {"gable slope 0.456", b.GableSlope, 0.456, 0.46, false},       // "%7.2f"
      {"gable slope 0.45", b.GableSlope, 0.45, 0.45, true},
      // "%-7.3f": "-1234.568" and "-1234.57" are too long, "-1234.6" fits.
      {"offset -1234.5678", b.FreeLineOffset, -1234.5678, -1234.6, false},
      {"offset -10000", b.FreeLineOffset, -1e4, -1e4, true},  // "-10000"
      // "%5.0f".
      {"load take-off 600.4", b.LoadTakeOff, 600.4, 600, false},
      {"load take-off 123456", b.LoadTakeOff, 123456, 123456, false},
      // "%8li" of millimetres: a third of a module lies on 303 mm; the axis
      // 85 x 0.91 = 77.35000000000001 is 77350 mm, 77.35.
      {"axis 1/3 of a module", b.GridPosition, 0.91 / 3, 0.303, false},
      {"axis 85", b.GridPosition, 85 * 0.91, 77.35, true},
      {"axis -0.0005", b.GridPosition, -0.0005, -0.001, false},            // half away from zero
      {"axis -9999.9995", b.GridPosition, -9999.9995, -9999.9995, false},  // "-10000000" is refused
      {"module 0.9105", b.GridModule, 0.9105, 0.911, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_DOUBLE_EQ(c.field.StoredValue(c.value), c.stored);
    EXPECT_EQ(c.field.Holds(c.value), c.holds);
  }
  // The held fields' ranges follow from their texts.
  EXPECT_EQ(b.TableStrengthHeld.Min, -9999.999);
  EXPECT_EQ(b.TableStrengthHeld.Max, 99999.999);
  EXPECT_EQ(b.TableWallFactorHeld.Min, -99.9);
  EXPECT_EQ(b.TableWallFactorHeld.Max, 999.9);
}

// Every stored field's range lies inside what its text holds, so that a
// value the dialogs take is never cut at its field's edge.
TEST(StoredNumbers, EveryRangeFitsItsText) {
  const NumberBounds& b = FileNumberBounds;
  for (const NumberField* f :
       {&b.GridPosition, &b.GridModule, &b.StoreyHeight, &b.RegionFactorZ, &b.SnowLoad, &b.Area,
        &b.FloorFactor, &b.TableStrengthHeld, &b.TableWallFactorHeld, &b.HardwareTension, &b.RecordNumber,
        &b.WallLength, &b.WallWeight, &b.GableWeight, &b.GableSlope, &b.GableHeight, &b.FreeLineOffset,
        &b.LoadTakeOff}) {
    SCOPED_TRACE(f->Name);
    ASSERT_NE(f->Stored.Text, StoredNumber::Unstored);
    EXPECT_TRUE(f->Holds(f->Min));
    EXPECT_TRUE(f->Holds(f->Max));
  }
}

// Typed numbers: what the field does not keep is refused, and the message
// says why: the form of a number, the range, or the decimals the field keeps
// at that size.
TEST(StoredNumbers, TypedNumbersKeepTheFieldsDecimals) {
  const NumberBounds& b = FileNumberBounds;
  const struct {
    const NumberField& field;
    const char* text;
    bool taken;
    double value;
    const char* message;
  } cases[] = {
      {b.TableWallFactorHeld, "2.55", false, 0, "合板 壁倍率 は小数点以下 1 桁までで入力してください。"},
      {b.TableWallFactorHeld, "２．５０", true, 2.5, nullptr},
      {b.TableWallFactorHeld, "1000", false, 0, "合板 壁倍率 は -99.9 ～ 999.9 の範囲で入力してください。"},
      {b.RecordNumber, "1234.5678", false, 0, "合板 壁倍率 は小数点以下 2 桁までで入力してください。"},
      {b.RecordNumber, "123.456", true, 123.456, nullptr},
      {b.LoadTakeOff, "600.5", false, 0, "合板 壁倍率 は整数で入力してください。"},
      {b.LoadTakeOff, "600", true, 600, nullptr},
      // A text that is not a plain number is told the form, whatever its value.
      {b.HardwareTension, "abc", false, 0,
       "合板 壁倍率 は数値で入力してください（0 ～ 99999 kN、数字と小数点のみ）。"},
      {b.TableWallFactorHeld, "2.5e0", false, 0,
       "合板 壁倍率 は数値で入力してください（-99.9 ～ 999.9、数字と小数点のみ）。"},
      {b.TableWallFactorHeld, "", false, 0,
       "合板 壁倍率 は数値で入力してください（-99.9 ～ 999.9、数字と小数点のみ）。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    double value = 0;
    EXPECT_EQ(ReadNumberField(c.field, c.text, value), c.taken);
    EXPECT_EQ(value, c.value);
    if (c.message) {
      EXPECT_EQ(NumberRefusalMessage(c.field, "合板 壁倍率", c.text), c.message);
    }
  }
  EXPECT_EQ(TextFieldMessage(FileTextBounds.HardwareName, "No.17 名称"),
            "No.17 名称 は 16 文字以内で入力してください。");
}

TEST(StoredTexts, SymbolsAndTextsAsTheFieldsGiveThemBack) {
  const struct {
    std::u16string symbol, stored;
  } symbols[] = {
      {u"AB", u"AB"},    {u"  ", u"  "},   {u"AB  ", u"AB"},    {u"AB ", u"AB"},
      {u"A B ", u"A B"}, {u"AB C", u"AB"}, {u"ABCDE", u"ABCD"}, {u"釘\u3000", u"釘\u3000"},
  };
  for (const auto& s : symbols) EXPECT_EQ(StoredTableSymbol(s.symbol), s.stored) << Utf16ToUtf8(s.symbol);
  EXPECT_EQ(StoredText(std::u16string(20, u'金'), FileTextBounds.HardwareName), std::u16string(16, u'金'));
  // A pair cut in two loses its first half; a lone one at the end is U+FFFD.
  EXPECT_EQ(StoredText(std::u16string(15, u'a') + u"\U0001F600", FileTextBounds.HardwareName),
            std::u16string(15, u'a'));
  EXPECT_EQ(StoredText(u"a\xD83D", FileTextBounds.HardwareName), u"a\uFFFD");
}

// ---- The entries and the project file agree ----

class SavedValueTest : public ModelTest {
 protected:
  // The model saved and opened again.
  static void SaveAndReopen() {
    const std::vector<unsigned char> saved = WriteProjectFile();
    ASSERT_TRUE(ReadBack(saved));
  }
};

// For a value of each kind of field, what a save and an open give back is
// the entry's StoredValue: the entries describe the file's own fields.
TEST_F(SavedValueTest, TheProjectFileGivesBackWhatTheEntriesSay) {
  WallCount[0][0] = GableWallCount[1][1] = RoofFloorRectCount[2][2] = FreeLineCount[0][1] = 1;
  Walls[0][0][0] = WallRecord{};
  GableWalls[1][1][0] = GableWallRecord{};
  RoofFloorRects[2][2][0] = RoofFloorRectRecord{};
  FreeLines[0][1][0] = FreeLineRecord{};
  const NumberBounds& b = FileNumberBounds;
  const struct {
    const char* what;
    double& (*at)();
    const NumberField& field;
    std::vector<double> values;
  } cases[] = {
      {"panel strength",
       []() -> double& { return PanelTable[34].Strength; },
       b.TableStrengthHeld,
       {2.5556, -9999.999, 99999.999}},
      {"brace wall factor",
       []() -> double& { return BraceTable[9].WallFactor; },
       b.TableWallFactorHeld,
       {2.55, 1.25, -99.9, 2.5}},
      {"hardware tension",
       []() -> double& { return JointHardwareTable[20].AllowableTension; },
       b.HardwareTension,
       {12.3456, 11.125, -5}},
      {"floor user row",
       []() -> double& { return FloorSpecTableFactor[18]; },
       b.FloorFactor,
       {0.1234, 0.125}},
      {"storey height",
       []() -> double& { return ProjectSettings.StoreyHeight[1][2]; },
       b.StoreyHeight,
       {2.8556, 0.91 * 3}},
      {"wall height", []() -> double& { return Walls[0][0][0].Height; }, b.WallLength, {2.8556, 999.999}},
      {"wall weight", []() -> double& { return Walls[0][0][0].Weight; }, b.WallWeight, {1234.5678, 600}},
      {"gable slope", []() -> double& { return GableWalls[1][1][0].Slope; }, b.GableSlope, {0.456, 0.45}},
      {"live load",
       []() -> double& { return RoofFloorRects[2][2][0].LiveLoad; },
       b.RecordNumber,
       {1234.5678, 9999999, 123.456}},
      {"added load", []() -> double& { return RoofFloorRects[2][2][0].AddedLoad; }, b.RecordNumber, {0.0005}},
      {"free line offset",
       []() -> double& { return FreeLines[0][1][0].OffsetX1; },
       b.FreeLineOffset,
       {-1234.5678, -1e4}},
      {"load take-off",
       []() -> double& { return ProjectSettings.LoadTakeOff[0][1]; },
       b.LoadTakeOff,
       {600.4, 99999}},
      {"grid axis", []() -> double& { return GridAxisY[117]; }, b.GridPosition, {117 * 0.91, 0.91 / 3, -0.5}},
      {"grid module", []() -> double& { return GridModule; }, b.GridModule, {0.9105, 0.955}},
  };
  for (const auto& c : cases)
    for (double value : c.values) {
      SCOPED_TRACE(std::string(c.what) + " " + std::to_string(value));
      c.at() = value;
      SaveAndReopen();
      EXPECT_EQ(c.at(), c.field.StoredValue(value));
    }
}

// A value a save would change is refused by the save, named; its neighbour
// that the field keeps is saved and read back exactly.
TEST_F(SavedValueTest, TheSaveRefusesWhatItWouldChangeAndKeepsTheRest) {
  ASSERT_EQ(FirstRefusedValue(), "");
  const struct {
    const char* what;
    void (*set)(bool refused);  // the refused value, or the kept one
    std::string message;
  } cases[] = {
      {"panel wall factor", [](bool r) { PanelTable[34].WallFactor = r ? 2.55 : 2.5; },
       "面材 No.35 壁倍率 の値 2.55 は小数点以下 1 桁までしか保存できません。"},
      {"panel strength", [](bool r) { PanelTable[34].Strength = r ? -50000 : -9999.999; },
       "面材 No.35 耐力 の値 -50000 が範囲外です。\n耐力・剛性 は -9999.999 ～ 99999.999 の範囲で入力して"
       "ください。"},
      {"mud-wall stiffness", [](bool r) { MudWallTable[2].Stiffness = r ? 480.0005 : 480.005; },
       "土塗り壁 No.3 剛性 の値 480.0005 は小数点以下 3 桁までしか保存できません。"},
      {"brace name",
       [](bool r) {
         CopyToFixed(BraceTable[9].Name, ElementNameCapacity, std::u16string(r ? 33 : 32, u'筋'));
       },
       "筋かい No.10 名称「" + Utf16ToUtf8(std::u16string(33, u'筋')) +
           "」は 32 文字までしか保存できません。"},
      {"brace symbol",
       [](bool r) { CopyToFixed(BraceTable[10].Symbol, ElementSymbolCapacity, r ? u"AB " : u"A B"); },
       "筋かい No.11 記号「AB 」の末尾の空白は保存できません。"},
      {"floor user row", [](bool r) { HorizontalBraceTableFactor[12] = r ? 0.1234 : 0.123; },
       "火打ち No.12 床倍率 の値 0.1234 は小数点以下 3 桁までしか保存できません。"},
      {"hardware name",
       [](bool r) {
         CopyToFixed(JointHardwareTable[16].Name, JointHardwareNameCapacity,
                     std::u16string(r ? 31 : 16, u'金'));
       },
       "金物 No.17 名称「" + Utf16ToUtf8(std::u16string(31, u'金')) + "」は 16 文字までしか保存できません。"},
      {"hardware tension", [](bool r) { JointHardwareTable[20].AllowableTension = r ? 2e6 : 99999.999; },
       "金物 No.21 引張耐力 の値 2000000 が範囲外です。\n引張耐力 は 0 ～ 99999 kN "
       "の範囲で入力してください。"},
      {"hardware tension decimals",
       [](bool r) { JointHardwareTable[20].AllowableTension = r ? 12.3456 : 12.346; },
       "金物 No.21 引張耐力 の値 12.3456 は小数点以下 3 桁までしか保存できません。"},
      {"storey height", [](bool r) { ProjectSettings.StoreyHeight[0][0] = r ? 2.8556 : 2.856; },
       "１階階高（現況）の値 2.8556 は小数点以下 3 桁までしか保存できません。"},
      {"manual zone area", [](bool r) { ProjectSettings.ManualZoneArea1[2][1] = r ? 12.0001 : 12.001; },
       "２階面積（改修案２）の値 12.0001 は小数点以下 3 桁までしか保存できません。"},
      {"wall height",
       [](bool r) {
         WallCount[1][1] = 1;
         Walls[1][1][0] = WallRecord{};
         Walls[1][1][0].BraceHeight = r ? 2.8556 : 2.856;
       },
       "２階筋かい高さ（改修案１）の値 2.8556 は小数点以下 3 桁までしか保存できません。"},
      {"gable slope",
       [](bool r) {
         GableWallCount[0][2] = 1;
         GableWalls[0][2][0] = GableWallRecord{};
         GableWalls[0][2][0].Slope = r ? 0.456 : 0.46;
       },
       "３階矢切壁の勾配（現況）の値 0.456 は小数点以下 2 桁までしか保存できません。"},
      {"triangle dead load",
       [](bool r) {
         RoofFloorTriangleCount[2][0] = 1;
         RoofFloorTriangles[2][0][0] = RoofFloorTriangleRecord{};
         RoofFloorTriangles[2][0][0].DeadLoad = r ? 1234.5678 : 1234.57;
       },
       "１階個別荷重（改修案２）の値 1234.5678 は小数点以下 2 桁までしか保存できません。"},
      {"load take-off", [](bool r) { ProjectSettings.LoadTakeOff[1][1] = r ? 600.5 : 601; },
       "荷重 の値 600.5 は整数しか保存できません。"},
      // Written as 0, which reopens as the cell's start value, 600.
      {"load take-off of 0", [](bool r) { ProjectSettings.LoadTakeOff[1][1] = r ? 0 : 1; },
       "荷重 の値 0 が範囲外です。\n荷重 は 1 ～ 99999 N/㎡ の範囲で入力してください。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RestoreProjectStartValues();
    RestoreElementTableStartValues();
    ResetModel(ResetForStartUp);
    c.set(true);
    EXPECT_EQ(FirstRefusedValue(), c.message);
    c.set(false);
    ASSERT_EQ(FirstRefusedValue(), "");
    ElementTableSet tables;
    CaptureElementTables(tables);
    JointHardwareRow hardware[JointHardwareTableRows];
    std::copy(std::begin(JointHardwareTable), std::end(JointHardwareTable), hardware);
    const ProjectSettingsData settings = ProjectSettings;
    const WallRecord wall = Walls[1][1][0];
    const GableWallRecord gable = GableWalls[0][2][0];
    const RoofFloorTriangleRecord triangle = RoofFloorTriangles[2][0][0];
    SaveAndReopen();
    ElementTableSet reopened;
    CaptureElementTables(reopened);
    EXPECT_TRUE(reopened == tables);
    EXPECT_TRUE(std::equal(std::begin(hardware), std::end(hardware), std::begin(JointHardwareTable)));
    EXPECT_EQ(
        std::memcmp(&settings.StoreyHeight, &ProjectSettings.StoreyHeight, sizeof settings.StoreyHeight), 0);
    EXPECT_EQ(ProjectSettings.ManualZoneArea1[2][1], settings.ManualZoneArea1[2][1]);
    EXPECT_EQ(ProjectSettings.LoadTakeOff[1][1], settings.LoadTakeOff[1][1]);
    EXPECT_TRUE(Walls[1][1][0] == wall);
    EXPECT_TRUE(GableWalls[0][2][0] == gable);
    EXPECT_TRUE(RoofFloorTriangles[2][0][0] == triangle);
  }
}

// What the save would not change never stops it: a row the project file
// does not store, and a value outside what the dialogs take that its field
// holds and its reader takes (an older file's negative tension or height).
TEST_F(SavedValueTest, WhatASaveWouldNotChangeNeverStopsIt) {
  PanelTable[44].WallFactor = 2.55;
  BraceTable[13].Strength = -50000;
  MudWallTable[9].WallFactor = 1.25;
  JointHardwareTable[20].AllowableTension = -5;
  WallCount[2][1] = 1;
  Walls[2][1][0] = WallRecord{};
  Walls[2][1][0].Height = -1.5;
  EXPECT_EQ(FirstRefusedValue(), "");
}

// ---- Data-file imports ----

ElementTableSet LiveTables() {
  ElementTableSet set;
  CaptureElementTables(set);
  return set;
}

// The values that a load would take and the project would not keep are named,
// each on a line; rows the lock boxes leave alone are not looked at.
TEST(DataFileImports, ElementDataNamesEachValueTheProjectWouldNotKeep) {
  const struct {
    const char* what;
    void (*spoil)(ElementTableSet&);
    bool panels, braces, mudWalls;
    std::vector<std::string> lines;
  } cases[] = {
      {"wall factors",
       [](ElementTableSet& s) { s.Panels[34].WallFactor = 2.555, s.Panels[35].WallFactor = -500; },
       false,
       false,
       false,
       {"面材 No.35 壁倍率 2.555：小数点以下 1 桁まで", "面材 No.36 壁倍率 -500：-99.9 ～ 999.9 の範囲外"}},
      {"strength",
       [](ElementTableSet& s) { s.Braces[9].Strength = -50000; },
       false,
       false,
       false,
       {"筋かい No.10 耐力 -50000：-9999.999 ～ 99999.999 の範囲外"}},
      {"a predefined row while panels are locked",
       [](ElementTableSet& s) { s.Panels[5].WallFactor = 2.55; },
       false,
       false,
       false,
       {}},
      {"a predefined row while panels are unlocked",
       [](ElementTableSet& s) { s.Panels[5].WallFactor = 2.55; },
       true,
       false,
       false,
       {"面材 No.6 壁倍率 2.55：小数点以下 1 桁まで"}},
      {"panel row 44 is never taken",
       [](ElementTableSet& s) { s.Panels[44].WallFactor = 2.55; },
       true,
       true,
       true,
       {}},
      {"a floor name of 32 characters",
       [](ElementTableSet& s) {
         CopyToFixed(s.FloorSpecName[0], LoadedFloorNameCapacity, std::u16string(32, u'x'));
       },
       false,
       false,
       false,
       {"床仕様 No.17 名称「" + std::string(32, 'x') + "」：31 文字まで"}},
      {"a symbol with a blank third character",
       [](ElementTableSet& s) { CopyToFixed(s.Braces[10].Symbol, ElementSymbolCapacity, u"AB "); },
       false,
       false,
       false,
       {"筋かい No.11 記号「AB 」：末尾の空白は保存されません"}},
      {"hidden mud-wall row changed",
       [](ElementTableSet& s) { s.MudWalls[7].Strength = 1; },
       false,
       false,
       true,
       {"土塗り壁 No.8：プロジェクトファイルに保存されない行"}},
      {"hidden mud-wall row changed, mud walls locked",
       [](ElementTableSet& s) { s.MudWalls[7].Strength = 1; },
       false,
       false,
       false,
       {}},
      {"hidden brace row as it is", [](ElementTableSet&) {}, true, true, true, {}},
      {"a mud-wall row's 診断 flag, which the program keeps",
       [](ElementTableSet& s) { s.MudWalls[2].DiagnosisOnly = 0; },
       false,
       false,
       true,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ElementTableSet loaded = LiveTables();
    c.spoil(loaded);
    EXPECT_EQ(ElementDataNotKept(loaded, c.panels, c.braces, c.mudWalls, LiveTables()), c.lines);
  }
}

class DataFileImportTest : public SavedValueTest {
 protected:
  void SetUp() override {
    SavedValueTest::SetUp();
    std::string pattern = (fs::temp_directory_path() / "quilmora-import-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    fs::remove_all(dir_);
    SavedValueTest::TearDown();
  }
  std::string Write(const char* name, const std::vector<unsigned char>& bytes) {
    const fs::path path = dir_ / name;
    EXPECT_TRUE(WriteWholeFile(path.string(), bytes.data(), bytes.size(), nullptr));
    return path.string();
  }
  fs::path dir_;
};

// 読込 of the editor: a file with values the project would not keep takes
// nothing; one with values it keeps is taken, and the project saved and
// opened again holds them exactly.
TEST_F(DataFileImportTest, ElementDataIsTakenOnlyWhenTheProjectKeepsIt) {
  const struct {
    const char* what;
    void (*set)(ElementTableSet&, bool kept);
    const char* line;
  } cases[] = {
      {"wall factor", [](ElementTableSet& s, bool k) { s.Panels[36].WallFactor = k ? 2.5 : 2.555; },
       "面材 No.37 壁倍率 2.555：小数点以下 1 桁まで"},
      {"negative wall factor", [](ElementTableSet& s, bool k) { s.Braces[10].WallFactor = k ? -99.9 : -500; },
       "筋かい No.11 壁倍率 -500：-99.9 ～ 999.9 の範囲外"},
      {"strength", [](ElementTableSet& s, bool k) { s.Panels[40].Strength = k ? -9999.999 : -50000; },
       "面材 No.41 耐力 -50000：-9999.999 ～ 99999.999 の範囲外"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RestoreElementTableStartValues();
    ElementTableSet file = LiveTables();
    c.set(file, false);
    const std::string refused = Write("refused.yd1", WriteElementDataFile(file));
    ElementTableSet working = LiveTables();
    const ElementTableSet before = working;
    std::vector<std::string> notKept;
    EXPECT_EQ(LoadElementDataInto(refused, false, false, false, working, notKept), DataFileRead::NotKept);
    EXPECT_EQ(notKept, std::vector<std::string>{c.line});
    EXPECT_TRUE(working == before);

    c.set(file, true);
    const std::string kept = Write("kept.yd1", WriteElementDataFile(file));
    notKept.clear();
    ASSERT_EQ(LoadElementDataInto(kept, false, false, false, working, notKept), DataFileRead::Read);
    EXPECT_TRUE(notKept.empty());
    ApplyElementTables(working);
    ASSERT_EQ(FirstRefusedValue(), "");
    SaveAndReopen();
    EXPECT_TRUE(LiveTables() == working);
  }
}

// A hardware file: a tension the editor refuses, a name longer than the
// project file's sixteen characters and a symbol longer than a row's seven
// are each named, and nothing is taken.
TEST_F(DataFileImportTest, HardwareDataIsTakenOnlyWhenTheProjectKeepsIt) {
  JointHardwareRow rows[JointHardwareTableRows];
  std::copy(std::begin(JointHardwareTable), std::end(JointHardwareTable), rows);
  rows[16].AllowableTension = -5;
  rows[17].AllowableTension = 2e6;
  CopyToFixed(rows[18].Name, JointHardwareNameCapacity, std::u16string(20, u'金'));
  std::vector<unsigned char> bytes = WriteJointHardwareFile(rows);
  // A symbol of eight characters: the file's field holds nine.
  const std::size_t symbol = 4 + 19 * 101 + 66;
  for (int i = 0; i < 8; ++i)
    bytes[symbol + 2 * i] = static_cast<unsigned char>('A' + i), bytes[symbol + 2 * i + 1] = 0;
  const std::string path = Write("hw.yd2", bytes);
  JointHardwareRow working[JointHardwareTableRows];
  std::copy(std::begin(JointHardwareTable), std::end(JointHardwareTable), working);
  std::vector<std::string> notKept;
  EXPECT_EQ(LoadJointHardwareInto(path, working, notKept), DataFileRead::NotKept);
  EXPECT_EQ(notKept, (std::vector<std::string>{
                         "金物 No.17 引張耐力 -5：0 ～ 99999 kN の範囲外",
                         "金物 No.18 引張耐力 2000000：0 ～ 99999 kN の範囲外",
                         "金物 No.19 名称「" + Utf16ToUtf8(std::u16string(20, u'金')) + "」：16 文字まで",
                         "金物 No.20 記号「ABCDEFGH」：7 文字まで"}));
  EXPECT_TRUE(std::equal(std::begin(working), std::end(working), std::begin(JointHardwareTable)));
  EXPECT_EQ(NotKeptMessage(notKept),
            "このファイルには、プロジェクトファイルにそのまま保存できない値があります。\n\n" + notKept[0] +
                "\n" + notKept[1] + "\n" + notKept[2] + "\n" + notKept[3] + "\n\n読み込みを中止します。");

  // The same file with values the project keeps: taken, saved and read back exactly.
  std::copy(std::begin(JointHardwareTable), std::end(JointHardwareTable), rows);
  rows[16].AllowableTension = 0.005;
  rows[17].AllowableTension = 99999;
  CopyToFixed(rows[18].Name, JointHardwareNameCapacity, std::u16string(16, u'金'));
  CopyToFixed(rows[19].Symbol, JointHardwareSymbolCapacity, u"ABCDEFG");
  ASSERT_EQ(LoadJointHardwareInto(Write("ok.yd2", WriteJointHardwareFile(rows)), working, notKept),
            DataFileRead::Read);
  std::copy(std::begin(working), std::end(working), JointHardwareTable);
  ASSERT_EQ(FirstRefusedValue(), "");
  SaveAndReopen();
  EXPECT_TRUE(std::equal(std::begin(rows), std::end(rows), std::begin(JointHardwareTable)));
}

// A mud-wall row's 診断 flag, which no project file holds and the program
// keeps through a project load: 読込 with the mud walls unlocked takes it
// without refusing the file, and names it among the values the project file
// will not keep; the project opened again gives it back. Locked mud walls
// take no flag and name none.
TEST_F(DataFileImportTest, AMudWallDiagnosisFlagIsTakenAndNamed) {
  ElementTableSet file = LiveTables();
  file.MudWalls[2].DiagnosisOnly = 0;  // T1, 1 at the start
  file.MudWalls[4].DiagnosisOnly = 1;  // T3, 0 at the start
  file.Panels[36].WallFactor = 2.5;    // a user row the project file keeps: not named
  const std::string path = Write("flags.yd1", WriteElementDataFile(file));

  ElementTableSet working = LiveTables();
  std::vector<std::string> notKept;
  ASSERT_EQ(LoadElementDataInto(path, false, false, false, working, notKept), DataFileRead::Read);
  EXPECT_TRUE(notKept.empty());
  EXPECT_EQ(working.MudWalls[2].DiagnosisOnly, 1);
  EXPECT_EQ(working.Panels[36].WallFactor, 2.5);

  ASSERT_EQ(LoadElementDataInto(path, false, false, true, working, notKept), DataFileRead::Read);
  EXPECT_EQ(notKept, (std::vector<std::string>{"土塗り壁 No.3 診断 0", "土塗り壁 No.5 診断 1"}));
  EXPECT_EQ(HeldByTheProgramMessage(notKept),
            "次の値を読み込みましたが、プロジェクトファイルには保存されません。\n\n土塗り壁 No.3 診断 0\n"
            "土塗り壁 No.5 診断 1\n\nプログラムを終了するまでは、プロジェクトを開き直してもこの値のままです"
            "。\n残すには、要素データファイル（.yd1）に保存してください。");
  EXPECT_TRUE(working.MudWalls[2].DiagnosisOnly == 0 && working.MudWalls[4].DiagnosisOnly == 1);
  // Loaded once more: nothing changes, nothing is named.
  ASSERT_EQ(LoadElementDataInto(path, false, false, true, working, notKept), DataFileRead::Read);
  EXPECT_TRUE(notKept.empty());

  ApplyElementTables(working);
  ASSERT_EQ(FirstRefusedValue(), "");
  const std::vector<unsigned char> saved = WriteProjectFile();
  ASSERT_EQ(OpenProjectFile(saved, (dir_ / "house.tyc").string()), OpenResult::Loaded);
  EXPECT_TRUE(LiveTables() == working);
}

// The data files the tests keep, all of whose values a project holds, load
// through the checked imports exactly as the plain readers read them.
TEST_F(DataFileImportTest, KeptFilesLoadAsBefore) {
  const fs::path data = fs::path(QUILMORA_TEST_DATA_DIR) / "datafiles";
  for (const bool unlocked : {false, true}) {
    ElementTableSet plain = LiveTables(), checked = LiveTables();
    ElementTableSet loaded = plain;
    ASSERT_EQ(LoadElementDataFile((data / "elements.yd1").string(), loaded), DataFileRead::Read);
    TakeLoadedElementData(loaded, unlocked, unlocked, unlocked, plain);
    std::vector<std::string> notKept;
    ASSERT_EQ(
        LoadElementDataInto((data / "elements.yd1").string(), unlocked, unlocked, unlocked, checked, notKept),
        DataFileRead::Read)
        << (notKept.empty() ? "" : notKept[0]);
    EXPECT_TRUE(checked == plain);
  }
  JointHardwareRow plain[JointHardwareTableRows], checked[JointHardwareTableRows];
  ASSERT_EQ(LoadJointHardwareFile((data / "hardware-ue.yd2").string(), plain), DataFileRead::Read);
  std::vector<std::string> notKept;
  ASSERT_EQ(LoadJointHardwareInto((data / "hardware-ue.yd2").string(), checked, notKept), DataFileRead::Read);
  EXPECT_TRUE(std::equal(std::begin(plain), std::end(plain), std::begin(checked)));
}

}  // namespace
