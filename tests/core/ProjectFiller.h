#pragma once
// A project with every stored value off its start value: every kind of
// element on every storey of the three variants, every editable table row,
// the joint hardware, the grid and every stored setting, drawn from a seeded
// random generator. Values stay inside the precisions the project file keeps
// (0.001 for lengths and "%7.3f" values, 0.01 for gable values, 0.1 for wall
// factors, whole N/m² for the load take-off table) and avoid the
// transformations the reader makes on purpose.
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

#include "model/ElementLists.h"
#include "model/ElementTables.h"
#include "model/Grid.h"
#include "model/ProjectSettings.h"
#include "platform/TextCodec.h"

class Filler {
 public:
  explicit Filler(unsigned seed) : rng_(seed) {}

  int32_t Int(int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(rng_); }
  // A multiple of 1 / steps in [lo, hi].
  double Real(double lo, double hi, int steps) {
    return Int(static_cast<int32_t>(lo * steps), static_cast<int32_t>(hi * steps)) /
           static_cast<double>(steps);
  }
  double Milli(double lo, double hi) { return Real(lo, hi, 1000); }

  // Up to maxChars characters: ASCII, blanks, kana and kanji, a full-width space.
  template <std::size_t N>
  void Text(char16_t (&text)[N], std::size_t maxChars, bool blanks = true) {
    static const std::u16string kChars = u"AZaz09-@*居間和室ﾊﾟﾈﾙ①　 ";
    std::u16string s;
    const auto n = static_cast<std::size_t>(Int(0, static_cast<int32_t>(std::min(maxChars, N - 1))));
    while (s.size() < n) {
      const char16_t c = kChars[static_cast<std::size_t>(Int(0, static_cast<int32_t>(kChars.size()) - 1))];
      if (c != u' ' || blanks) s.push_back(c);
    }
    CopyToFixed(text, N, s);
  }

 private:
  std::mt19937 rng_;
};

inline void FillRecord(Filler& f, ColumnRecord& r) {
  r = ColumnRecord{f.Int(-9999, 99999), f.Int(0, 199), f.Int(0, 199), f.Int(1, 3), f.Int(0, 29),
                   f.Int(0, 2),         f.Int(0, 2),   f.Int(0, 5),   f.Int(0, 6), f.Int(0, 2)};
}

inline void FillRecord(Filler& f, WallRecord& r) {
  r = WallRecord{f.Int(-9999, 99999), f.Int(0, 199),
                 f.Int(0, 199),       f.Int(0, 199),
                 f.Int(0, 199),       f.Int(0, 3),
                 f.Int(0, 1),         f.Int(0, 11),
                 f.Milli(0, 9),       f.Milli(0, 9),
                 f.Int(0, 1),         f.Int(0, 1),
                 f.Int(0, 10),        f.Int(0, 3),
                 f.Int(0, 1),         f.Int(0, 5),
                 f.Int(0, 44),        f.Int(0, 44),
                 f.Int(0, 2),         f.Int(0, 2),
                 f.Milli(0, 999),     f.Milli(0, 9),
                 f.Milli(0, 9),       f.Milli(-99, 9),
                 f.Milli(0, 9),       f.Int(0, 2) + 4 * f.Int(0, 63),
                 f.Int(0, 2),         f.Milli(0, 999.999)};
}

inline void FillRecord(Filler& f, SpareKind3Record& r) {
  r = SpareKind3Record{f.Int(-9999, 99999), f.Int(0, 199),     f.Int(0, 199),
                       f.Int(0, 199),       f.Int(0, 199),     f.Int(-9999, 99999),
                       f.Int(-9999, 99999), f.Milli(-99, 999), f.Milli(-99, 999)};
}

inline void FillRecord(Filler& f, GableWallRecord& r) {
  r = GableWallRecord{f.Int(-9999, 99999), f.Int(0, 199),    f.Int(0, 199), f.Int(0, 199),
                      f.Int(0, 199),       f.Int(0, 2),      f.Int(0, 2),   f.Real(0, 9999.99, 100),
                      f.Real(0, 2, 100),   f.Real(0, 9, 100)};
}

template <class Area>
void FillArea(Filler& f, Area& r) {
  r.Reserved = f.Int(-9999, 99999);
  r.X1 = f.Int(0, 199);
  r.Y1 = f.Int(0, 199);
  r.X2 = f.Int(0, 199);
  r.Y2 = f.Int(0, 199);
  if constexpr (requires { r.X3; }) {
    r.X3 = f.Int(0, 199);
    r.Y3 = f.Int(0, 199);
  }
}

inline void FillRecord(Filler& f, auto& r) requires requires { r.AreaCode; }
{
  FillArea(f, r);
  r.AreaCode = f.Int(0, 19);
  r.NotEnclosed = f.Int(0, 1);
  r.LiveLoad = f.Milli(0, 999.999);
  r.WeightClass = r.AreaCode == 4 ? 1 : f.Int(0, 3);  // the reader forces class 1 for area code 4
  r.DeadLoad = f.Milli(0, 999.999);
  r.Slope = f.Milli(0, 1);
  r.AddedLoad = f.Milli(0, 999.999);
}

inline void FillRecord(Filler& f, auto& r) requires requires { r.SpecCode; }
{
  FillArea(f, r);
  r.SpecCode = f.Int(0, 21) + 32 * f.Int(0, 14);
}

inline void FillRecord(Filler& f, TextLabelRecord& r) {
  FillArea(f, r);
  f.Text(r.Text, 40);
}

inline void FillRecord(Filler& f, FoundationRecord& r) {
  FillArea(f, r);
  r.Type = f.Int(0, 2);
}

inline void FillRecord(Filler& f, FreeLineRecord& r) {
  FillArea(f, r);
  r.OffsetX1 = f.Milli(-99, 999);
  r.OffsetY1 = f.Milli(-99, 999);
  r.OffsetX2 = f.Milli(-99, 999);
  r.OffsetY2 = f.Milli(-99, 999);
  r.Style = f.Int(0, 5);
  r.Colour = f.Int(0, 0xFFFFFF);
}

inline void FillRecord(Filler& f, SpareKind12Record& r) {
  r = SpareKind12Record{f.Int(0, 199), f.Int(0, 199), f.Int(0, 199), f.Int(0, 199), f.Int(-9999, 99999)};
}

inline void FillElements(Filler& f) {
#define QUILMORA_FILL_LIST(kind, Record, records, count, swapBlock, max)       \
  for (int v = 0; v < VariantCount; ++v)                                       \
    for (int st = 0; st < StoreyCount; ++st) {                                 \
      count[v][st] = f.Int(1, 4);                                              \
      for (int i = 0; i < count[v][st]; ++i) FillRecord(f, records[v][st][i]); \
    }
  QUILMORA_FOR_EACH_ELEMENT_KIND(QUILMORA_FILL_LIST)
#undef QUILMORA_FILL_LIST
  // One full list, to cover the largest count.
  WallCount[2][2] = MaxWallsPerStorey;
  for (WallRecord& w : Walls[2][2]) FillRecord(f, w);
}

template <class Row>
void FillTableRow(Filler& f, Row& row, bool storesDiagnosisFlag) {
  f.Text(row.Symbol, 4, false);
  row.Strength = f.Milli(0, 99);
  row.Stiffness = f.Milli(0, 9999);
  row.WallFactor = f.Real(0, 99.9, 10);
  if (storesDiagnosisFlag) row.DiagnosisOnly = f.Int(0, 1);
  if constexpr (requires { row.DisplayKind; }) row.DisplayKind = f.Int(0, 3);
  f.Text(row.Name, 32);
}

inline void FillTablesAndGrid(Filler& f) {
  for (int i = 0; i < 6; ++i) FillTableRow(f, MudWallTable[i], false);
  for (int i = 0; i < 13; ++i) FillTableRow(f, BraceTable[i], true);
  for (int i = 0; i < 44; ++i) FillTableRow(f, PanelTable[i], true);
  for (int i = 0; i < 5; ++i) {
    f.Text(FloorSpecTableName[17 + i], 31);
    FloorSpecTableFactor[17 + i] = f.Milli(0, 9);
    f.Text(HorizontalBraceTableName[10 + i], 31);
    HorizontalBraceTableFactor[10 + i] = f.Milli(0, 9);
  }
  for (JointHardwareRow& row : JointHardwareTable) {
    f.Text(row.Name, 16);
    f.Text(row.Symbol, 7);
    row.AllowableTension = f.Milli(0, 99);
  }
  int32_t xMillimetres = 0, yMillimetres = 0;
  for (int i = 0; i < 200; ++i) {
    GridAxisX[i] = (xMillimetres += f.Int(100, 2000)) / 1000.0;
    GridAxisY[i] = (yMillimetres += f.Int(100, 2000)) / 1000.0;
    GridAxisKindX[i] = f.Int(0, 2);
    GridAxisKindY[i] = f.Int(0, 2);
  }
  GridModule = 0.455;
}

inline void FillSettings(Filler& f) {
  ProjectSettingsData& p = ProjectSettings;
  p.Revision = 1;
  p.DiagnosisMethod = 3;
  p.RequiredStrengthMethod = 0;
  p.BalanceMethod = 1;
  p.OtherElementsMethod = 1;
  p.OpeningWallBasis = 1;
  p.JointHardwareMethod = 2;
  p.SnowCase = 1;
  p.SpareFlag = 77;
  p.WallQuantityFeature = 0;
  p.VerificationFeature = 0;
  for (int v = 0; v < VariantCount; ++v) {
    p.TopStorey[v] = f.Int(0, 2);
    p.AtticStorage[v] = f.Int(0, 1);
    p.WeightClass[v] = f.Int(0, 2);
    p.SpareVariantValue[v] = f.Int(-9999, 99999);
    p.BuildingArea[v] = f.Milli(0, 9999);
    p.TotalFloorArea[v] = f.Milli(0, 9999);
    for (int s = 0; s < StoreyCount; ++s) {
      p.LawFloorArea[s][v] = f.Milli(0, 9999);
      p.StoreyHeight[v][s] = f.Milli(2, 4);
      p.ManualFloorArea[v][s] = f.Milli(0, 999);
      p.ManualZoneAreaA[v][s] = f.Milli(0, 999);
      p.ManualZoneAreaB[v][s] = f.Milli(0, 999);
      p.ManualZoneArea1[v][s] = f.Milli(0, 999);
      p.ManualZoneArea2[v][s] = f.Milli(0, 999);
    }
    for (int32_t& w : p.PartWeightClass[v]) w = f.Int(0, 2);
  }
  p.RegionFactorZ = 0.8;
  p.SnowLoad = 0.338;
  p.GroundClass = 2;
  p.VerySoftGround = 1;
  p.MixedStructure = 2;
  p.StructureType = 1;
  p.BuildingUse = 3;
  p.Garage = 2;
  p.Basement = 1;
  p.FoundationType = 3;
  p.FoundationCracks = 1;
  p.FoundationTieBeams = 1;
  for (int32_t& c : p.CrackCause) c = f.Int(0, 1);
  p.UniformFoundation = 1;
  p.FloorMaterial = 2;
  p.HorizontalBraces = 2;
  p.Atrium = 1;
  p.UniformFloorSpec = 1;
  for (auto* text : {&p.ClientAddress, &p.ClientName, &p.OwnerAddress, &p.BuildingName, &p.SiteAddress,
                     &p.BuildingLocation, &p.DesignerName, &p.UseText, &p.FoundationNote, &p.CrackLocation,
                     &p.CrackCauseText, &p.SpareDeteriorationText})
    f.Text(*text, 79);
  f.Text(p.ClientTel, 31);
  f.Text(p.OwnerTel, 31);
  f.Text(p.BuildingUseOther, 63);
  for (int i = 0; i < BuildDateEntries; ++i) {
    f.Text(p.BuildYear[i], 9);
    f.Text(p.BuildMonth[i], 9);
    f.Text(p.SpareDateText[i], 9);
    p.BuildDateUnknown[i] = f.Int(0, 1);
    p.RenovationDone[i] = f.Int(0, 1);
  }
  p.AppendTei = 0;
  p.NotDwellingOnly = 1;
  const int32_t largestAnswer[DeteriorationAnswerCount] = {2, 3, 3, 2, 3, 1, 2, 2, 2, 2, 2, 2, 1, 1, 2, 2, 2};
  for (int i = 0; i < DeteriorationAnswerCount; ++i) p.DeteriorationAnswer[i] = f.Int(1, largestAnswer[i]);
  for (auto& text : p.DeteriorationText) f.Text(text, 79);
  p.RetrofitDeteriorationRule = 1;
  p.DistinguishBraceDirection = 1;
  p.CountSteepDiagonalWalls = 1;
  p.EccentricityOptions = 0x35;
  p.LeanToColumnsTopStorey = 0;
  p.GravityCentreBySpec = 0;
  p.JointIIIRule = 1;
  p.WallStrengthStandard = 1;
  p.NValueWallFactor = 1;
  p.UnratedOpeningWallStrength = 1;
  p.LowStrengthWallReduction = 1;
  p.UnratedSolidWallRule = 0;
  p.Method2ColumnRule = 2;
  p.VerificationDeterioration = 85;
  p.AxisNumbering = 3;
  for (int32_t* show :
       {&p.ShowRetrofitCaution, &p.ShowBeamStress, &p.ShowWallElements, &p.ShowWallStrength,
        &p.ShowReducedStrength, &p.ShowColumnNValue, &p.ShowRetrofitPlaces, &p.ShowOtherStoreyWalls})
    *show = 0;
  for (auto& row : p.LoadTakeOff)
    for (double& load : row) load = f.Int(1, 99999);
  p.ManualFloorAreas = 1;
}

// The whole project: tables, grid, settings and elements.
inline void FillProject(unsigned seed) {
  Filler f(seed);
  FillTablesAndGrid(f);
  FillSettings(f);
  FillElements(f);
}
