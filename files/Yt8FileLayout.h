#pragma once
// The oldest project files, magic "yt8": the diagnosis layout (".ty0") and
// the retrofit layout (".ty2"), field by field as their reader takes them.
// Each Take function walks the fields of one part on a reading stream (the
// reader, Yt8FileReader.cpp, which then converts the old codes, checks what
// it took and commits it) or on FieldWidthCounter, which counts the largest
// file of each layout while compiling (LargestYt8FileBytes), as
// ProjectFileLayout.h does for the layouts that share the writer's blocks.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "files/ProjectFileLayout.h"

enum class Yt8Layout { Diagnosis, Retrofit };

// Both layouts hold 100 axes per direction, which land on axes 50 to 149.
constexpr int32_t Yt8AxisShift = 50;
constexpr int Yt8AxisCount = 100;
// What the diagnosis layout holds after its record lines; no reader takes it.
constexpr std::size_t Yt8DiagnosisTailBytes = 3359;

template <class S, std::size_t N>
constexpr void Yt8Text(S& s, char16_t (&text)[N], std::size_t n) {
  s.Text8(text, N, n);
}

// Grid-axis indices of a record line; the old axis k is the axis k + 50.
template <class S, class... Ints>
constexpr void Yt8Points(S& s, Ints&... indices) {
  ((s.Int(indices, 5), indices += Yt8AxisShift), ...);
}

// ---------------------------------------------------------------------------
// Record lines, each into a zeroed record

template <class S>
constexpr void TakeColumnLine(S& s, Yt8Layout layout, ColumnRecord& r) {
  Yt8Points(s, r.X, r.Y);
  Ints5(s, r.Type, r.Hardware);
  if (layout == Yt8Layout::Retrofit) s.Skip(5);
  s.Nul();
}

// The numbers of a wall line as they stand (eleven in the diagnosis layout,
// twelve in the retrofit one) and its NUL.
template <class S, std::size_t N>
constexpr void TakeWallLine(S& s, int32_t (&w)[N]) {
  for (int32_t& v : w) s.Int(v, 5);
  s.Nul();
}

template <class S, class Area>
constexpr void TakeAreaLine(S& s, Area& r) {
  if constexpr (requires { r.X3; })
    Yt8Points(s, r.X1, r.Y1, r.X2, r.Y2, r.X3, r.Y3);
  else
    Yt8Points(s, r.X1, r.Y1, r.X2, r.Y2);
  s.Int(r.AreaCode, 5);
  s.Nul();
}

// A floor specification's points and its old code.
template <class S, class FloorSpec>
constexpr void TakeFloorSpecLine(S& s, FloorSpec& r, int32_t& code) {
  if constexpr (requires { r.X3; })
    Yt8Points(s, r.X1, r.Y1, r.X2, r.Y2, r.X3, r.Y3);
  else
    Yt8Points(s, r.X1, r.Y1, r.X2, r.Y2);
  s.Int(code, 5);
  s.Nul();
}

template <class S>
constexpr void TakeTextLabelLine(S& s, TextLabelRecord& r) {
  Yt8Points(s, r.X1, r.Y1, r.X2, r.Y2);
  s.Word8(r.Text, TextLabelCapacity, 31);
}

template <class S>
constexpr void TakeFoundationLine(S& s, FoundationRecord& r) {
  Yt8Points(s, r.X1, r.Y1, r.X2, r.Y2);
  s.Int(r.Type, 5);
  s.Nul();
}

template <class S>
constexpr void TakeFreeLineLine(S& s, Yt8Layout layout, FreeLineRecord& r) {
  Yt8Points(s, r.X1, r.Y1, r.X2, r.Y2);
  if (layout == Yt8Layout::Retrofit)
    for (double* offset : {&r.OffsetX1, &r.OffsetY1, &r.OffsetX2, &r.OffsetY2})
      s.EitherAlignedFixed(*offset, 7, 3);
  s.Int(r.Style, 1);
  s.Int(r.Colour, 8);
  s.Nul();
}

template <class S>
constexpr void TakeSpareKind12Line(S& s, SpareKind12Record& r) {
  Yt8Points(s, r.X1, r.Y1, r.X2, r.Y2);
  s.Int(r.Param, 5);
  s.Nul();
}

// ---------------------------------------------------------------------------
// The parts of a file

// The order of the kinds on a count line; the diagnosis layout has the first nine.
constexpr ElementKind Yt8CountOrder[] = {ElementKind::Column,
                                         ElementKind::Wall,
                                         ElementKind::RoofFloorRect,
                                         ElementKind::FloorSpecRect,
                                         ElementKind::RoofFloorTriangle,
                                         ElementKind::FloorSpecTriangle,
                                         ElementKind::TextLabel,
                                         ElementKind::Foundation,
                                         ElementKind::FreeLine,
                                         ElementKind::SpareKind12};
constexpr int Yt8KindsInFile(Yt8Layout layout) { return layout == Yt8Layout::Retrofit ? 10 : 9; }

template <class S>
constexpr void TakeCountLines(S& s, Yt8Layout layout, ElementCounts& counts) {
  for (int v = 0; v < VariantCount; ++v)
    for (int st = 0; st < StoreyCount; ++st) {
      for (int k = 0; k < Yt8KindsInFile(layout); ++k)
        s.Int(counts.Of[static_cast<int>(Yt8CountOrder[k])][v][st], 5);
      s.Nul();
    }
}

// Items 33 to 35 of the diagnosis layout, 2 to 4 of the retrofit layout:
// the old axes' stored distances (into axes 50 to 149 as they stand), their
// kinds and the module.
template <class S>
constexpr void TakeGrid(S& s, GridData& g) {
  for (double* axes : {g.X, g.Y})
    for (int i = Yt8AxisShift; i < Yt8AxisShift + Yt8AxisCount; ++i) MilliNul(s, axes[i]);
  for (int32_t* kinds : {g.KindX, g.KindY})
    for (int i = Yt8AxisShift; i < Yt8AxisShift + Yt8AxisCount; ++i) IntNul(s, kinds[i]);
  MilliNul(s, g.Module);
}

// Items 1 to 32 of the diagnosis layout.
template <class S>
constexpr void TakeDiagnosisOutline(S& s, ProjectSettingsData& p) {
  Yt8Text(s, p.ClientAddress, 81);
  Yt8Text(s, p.ClientName, 81);
  Yt8Text(s, p.ClientTel, 17);
  s.Skip(17);
  Yt8Text(s, p.BuildingUseOther, 33);
  s.Skip(409);
  Yt8Text(s, p.SiteAddress, 81);
  for (int32_t& v : p.TopStorey) IntNul(s, v);
  s.Skip(492);
  for (int32_t& v : p.WeightClass) IntNul(s, v);
  s.Skip(36);
  for (auto& text : p.BuildYear) Yt8Text(s, text, 11);
  for (auto& text : p.BuildMonth) Yt8Text(s, text, 11);
  for (auto& text : p.SpareDateText) Yt8Text(s, text, 11);
  for (int32_t& v : p.BuildDateUnknown) IntNul(s, v);
  for (int32_t& v : p.RenovationDone) IntNul(s, v);
  TransferFloorAreas(s, p);
  IntNul(s, p.BuildingUse);
  s.Skip(6);
  MilliNul(s, p.RegionFactorZ);
  s.Skip(17);
  MilliNul(s, p.SnowLoad);
  s.Skip(486);
  IntNul(s, p.GroundClass);
  s.Skip(427);
  IntNul(s, p.FoundationType);
  IntNul(s, p.FoundationCracks);
  IntNul(s, p.FoundationTieBeams);
  Yt8Text(s, p.FoundationNote, 81);
  Yt8Text(s, p.CrackLocation, 81);
  Ints5(s, p.CrackCause[0], p.CrackCause[1], p.CrackCause[2]);
  s.Nul();
  Yt8Text(s, p.CrackCauseText, 81);
  IntNul(s, p.FloorMaterial);
  s.Skip(81);
  TransferDeteriorationFields(s, p, DeteriorationLayout::Diagnosis,
                              [&s](char16_t(&t)[80]) { Yt8Text(s, t, 81); });
  IntNul(s, p.AtticStorage[0]);
  s.Skip(346);
  Ints5(s, p.DeteriorationAnswer[16], p.HorizontalBraces);
  s.Skip(11);
  s.Skip(4390);
}

// Item 1 of the retrofit layout: the user rows 34 to 43 of the panel table.
template <class S>
constexpr void TakeRetrofitPanelRows(S& s, WallElementTables& t) {
  for (int i = 34; i < 44; ++i) {
    PanelSpecRow& row = t.Panel[i];
    // The field has room for five bytes; a symbol keeps the characters that
    // the current layout stores, so that it reads the same after a save.
    s.Word8(row.Symbol, TableSymbolCharacters + 1, 5);
    std::fill(std::begin(row.Symbol) + TableSymbolCharacters, std::end(row.Symbol), u'\0');
    MilliNul(s, row.Strength);
    MilliNul(s, row.Stiffness);
    MilliNul(s, row.WallFactor);
    s.Word8(row.Name, PanelNameCapacity, 23);
  }
}

// Items 7 to 23 of the retrofit layout; method receives the old method code.
template <class S>
constexpr void TakeRetrofitOutline(S& s, ProjectSettingsData& p, int32_t& method) {
  int32_t unused = 0;
  Ints5(s, unused, p.Revision, method);
  s.Nul();
  TransferOutlineTexts(s, p);
  TransferUseAndDates(s, p);
  TransferSiteAndVariants(s, p);
  s.Skip(114);
  IntNul(s, p.GroundClass);
  s.Skip(346);
  TransferFoundation(s, p);
  s.Skip(43);
  TransferFloorGroup(s, p);
  TransferDeteriorationPage(s, p);
  s.Skip(15194);
  TransferStoreyHeights(s, p);
}

// ---------------------------------------------------------------------------
// The largest file of each layout: the magic, the parts in file order, and
// every list of every variant and storey at its maximum, in the order the
// reader reads them (ReadElements).

constexpr std::size_t LargestYt8FileBytes(Yt8Layout layout) {
  const bool retrofit = layout == Yt8Layout::Retrofit;
  FieldWidthCounter s(FieldWidths::Yta);
  s.Bytes({"yt8\0", 4});
  ProjectSettingsData settings{};
  WallElementTables tables{};
  if (retrofit)
    TakeRetrofitPanelRows(s, tables);
  else
    TakeDiagnosisOutline(s, settings);
  GridData grid{};
  TakeGrid(s, grid);
  ElementCounts counts{};
  TakeCountLines(s, layout, counts);
  const auto full = [&s](int32_t max, auto line) {
    s.Repeated(std::size_t{VariantCount} * StoreyCount * static_cast<std::size_t>(max), line);
  };
  full(MaxColumnsPerStorey, [&] {
    ColumnRecord r{};
    TakeColumnLine(s, layout, r);
  });
  full(MaxWallsPerStorey, [&] {
    int32_t diagnosis[11] = {}, retrofitLine[12] = {};
    if (retrofit)
      TakeWallLine(s, retrofitLine);
    else
      TakeWallLine(s, diagnosis);
  });
  full(MaxRoofFloorRectsPerStorey, [&] {
    RoofFloorRectRecord r{};
    TakeAreaLine(s, r);
  });
  full(MaxRoofFloorTrianglesPerStorey, [&] {
    RoofFloorTriangleRecord r{};
    TakeAreaLine(s, r);
  });
  full(MaxFloorSpecRectsPerStorey, [&] {
    FloorSpecRectRecord r{};
    int32_t code = 0;
    TakeFloorSpecLine(s, r, code);
  });
  full(MaxFloorSpecTrianglesPerStorey, [&] {
    FloorSpecTriangleRecord r{};
    int32_t code = 0;
    TakeFloorSpecLine(s, r, code);
  });
  full(MaxTextLabelsPerStorey, [&] {
    TextLabelRecord r{};
    TakeTextLabelLine(s, r);
  });
  full(MaxFoundationsPerStorey, [&] {
    FoundationRecord r{};
    TakeFoundationLine(s, r);
  });
  full(MaxFreeLinesPerStorey, [&] {
    FreeLineRecord r{};
    TakeFreeLineLine(s, layout, r);
  });
  if (retrofit) {
    full(MaxSpareKind12PerStorey, [&] {
      SpareKind12Record r{};
      TakeSpareKind12Line(s, r);
    });
    int32_t method = 0;
    TakeRetrofitOutline(s, settings, method);
  } else {
    s.Skip(Yt8DiagnosisTailBytes);
  }
  return s.Size();
}
