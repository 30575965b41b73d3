// The oldest project files, magic "yt8": the diagnosis layout (".ty0") and
// the retrofit layout (".ty2"), their fields taken as files/Yt8FileLayout.h
// lays them out. Both hold 100 axes per direction, which land on axes 50 to
// 149, and wall and floor codes of their own that are converted here into
// the fields of the current records.
#include <cmath>
#include <cstddef>

#include "files/ProjectFile.h"
#include "files/Yt8FileLayout.h"
#include "model/Grid.h"

namespace {

// ---------------------------------------------------------------------------
// Code conversion tables: an old code (the index) gives a current value;
// codes not listed give 0, codes outside the table make the file broken.

struct CodeRange {
  int32_t First, Last, Value, Step = 1;
};

template <int N>
struct CodeTable {
  int32_t Value[N];

  bool Convert(int32_t code, int32_t& out) const {
    if (code < 0 || code >= N) return false;
    out = Value[code];
    return true;
  }
};

template <int N, std::size_t M>
constexpr CodeTable<N> MakeTable(const CodeRange (&ranges)[M]) {
  CodeTable<N> t{};
  for (const CodeRange& r : ranges)
    for (int32_t c = r.First; c <= r.Last; c += r.Step) t.Value[c] = r.Value;
  return t;
}

// The tables of one layout for the brace code, the mud-wall code and the two
// panel codes of a wall.
template <int BraceCodes, int MudWallCodes, int PanelCodes>
struct WallCodeTables {
  CodeTable<BraceCodes> BraceKind, BraceArrangement, BraceEndJoint;
  CodeTable<MudWallCodes> MudWall;
  CodeTable<PanelCodes> Panel, Furring;
};

// Diagnosis layout: tables of codes 0 to 59 (the opening kind is stored as it is).
constexpr CodeRange kDiagnosisBraceKind[] = {{1, 1, 1},   {6, 7, 2},   {8, 11, 3},
                                             {12, 15, 4}, {16, 19, 5}, {20, 23, 6}};
constexpr CodeRange kDiagnosisBraceArrangement[] = {{7, 23, 1, 2}};
constexpr CodeRange kDiagnosisBraceEndJoint[] = {{10, 11, 3}, {14, 15, 3}, {18, 19, 3}, {22, 23, 3}};
constexpr CodeRange kDiagnosisMudWall[] = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 5, 5}};
constexpr CodeRange kDiagnosisPanel[] = {{1, 1, 1},    {24, 25, 2},  {26, 27, 3},  {28, 29, 7},
                                         {30, 31, 10}, {32, 33, 12}, {36, 37, 11}, {42, 43, 13},
                                         {44, 45, 14}, {46, 46, 15}, {47, 48, 16}, {49, 50, 26},
                                         {51, 52, 27}, {53, 54, 6},  {55, 56, 27}};
constexpr CodeRange kDiagnosisFurring[] = {{1, 1, 1},      {25, 33, 1, 2}, {37, 37, 1},
                                           {43, 45, 1, 2}, {48, 52, 1, 2}, {56, 56, 1}};

constexpr WallCodeTables<60, 60, 60> kDiagnosisWallCodes{
    MakeTable<60>(kDiagnosisBraceKind),     MakeTable<60>(kDiagnosisBraceArrangement),
    MakeTable<60>(kDiagnosisBraceEndJoint), MakeTable<60>(kDiagnosisMudWall),
    MakeTable<60>(kDiagnosisPanel),         MakeTable<60>(kDiagnosisFurring)};

// Retrofit layout.
constexpr CodeRange kRetrofitOpening[] = {{1, 3, 1}, {4, 6, 2}, {8, 10, 1}, {11, 13, 2}, {14, 14, 3}};
constexpr CodeRange kRetrofitBraceKind[] = {{12, 23, 1}, {24, 35, 2}, {36, 47, 3},
                                            {48, 59, 4}, {60, 71, 5}, {72, 83, 6}};
constexpr CodeRange kRetrofitBraceArrangement[] = {{27, 83, 1, 4}};
constexpr CodeRange kRetrofitBraceEndJoint[] = {{24, 47, 3}, {56, 59, 3}, {64, 67, 1},
                                                {68, 71, 3}, {76, 79, 1}, {80, 83, 3}};
constexpr CodeRange kRetrofitMudWall[] = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 5, 5}};
constexpr CodeRange kRetrofitPanel[] = {{2, 3, 1},    {4, 5, 2},    {6, 7, 3},    {8, 9, 7},    {10, 11, 10},
                                        {12, 13, 12}, {16, 17, 11}, {22, 23, 13}, {24, 25, 14}, {26, 27, 15},
                                        {28, 29, 16}, {30, 31, 21}, {32, 33, 29}, {34, 35, 19}, {36, 37, 6},
                                        {40, 41, 8},  {42, 43, 24}, {44, 45, 2},  {46, 47, 26}, {48, 49, 27},
                                        {50, 51, 5},  {54, 55, 26}, {56, 57, 27}, {58, 59, 4}};
constexpr CodeRange kRetrofitFurring[] = {{5, 59, 1, 2}};

constexpr CodeTable<15> kRetrofitOpeningTable = MakeTable<15>(kRetrofitOpening);
constexpr WallCodeTables<84, 6, 70> kRetrofitWallCodes{
    MakeTable<84>(kRetrofitBraceKind),     MakeTable<84>(kRetrofitBraceArrangement),
    MakeTable<84>(kRetrofitBraceEndJoint), MakeTable<6>(kRetrofitMudWall),
    MakeTable<70>(kRetrofitPanel),         MakeTable<70>(kRetrofitFurring)};

// ---------------------------------------------------------------------------

// The first old axis lands on axis 50, at 45.5 m.
constexpr double kOldAxisOrigin = 45.5;

bool OnGrid(int32_t x, int32_t y) { return IsGridIndexX(x) && IsGridIndexY(y); }

// The end points of a wall line read as plain numbers w0..w3.
void ShiftEnds(WallRecord& r, const int32_t* w) {
  r.X1 = w[0] + Yt8AxisShift;
  r.Y1 = w[1] + Yt8AxisShift;
  r.X2 = w[2] + Yt8AxisShift;
  r.Y2 = w[3] + Yt8AxisShift;
}

// Brace, mud-wall, panel and furring fields from the old codes (w5, w6, w7).
template <class Tables>
bool ConvertWallElements(WallRecord& r, int32_t w5, int32_t w6, int32_t w7, const Tables& t) {
  const int32_t brace = w5 % 128;
  const int32_t mud = w5 / 128;
  return t.BraceKind.Convert(brace, r.BraceKind) && t.BraceArrangement.Convert(brace, r.BraceArrangement) &&
         t.BraceEndJoint.Convert(brace, r.BraceEndJoint) && t.MudWall.Convert(mud, r.MudWallKind) &&
         t.Panel.Convert(w6, r.PanelLeft) && t.Furring.Convert(w6, r.FurringLeft) &&
         t.Panel.Convert(w7, r.PanelRight) && t.Furring.Convert(w7, r.FurringRight);
}

// Each reader fills a zeroed record from one line and converts its codes; it
// returns false for a code that no table knows or a point off the grid.

bool ReadColumn(FieldReader& s, Yt8Layout layout, ColumnRecord& r) {
  TakeColumnLine(s, layout, r);
  r.Deterioration = 2;
  return true;
}

bool ReadDiagnosisWall(FieldReader& s, WallRecord& r) {
  int32_t w[11] = {};
  TakeWallLine(s, w);
  ShiftEnds(r, w);
  r.OpeningKind = w[4];
  if (!ConvertWallElements(r, w[5], w[6], w[7], kDiagnosisWallCodes)) return false;
  const int32_t f = w[9];
  if (f < 0 || !OnGrid(r.X1, r.Y1) || !OnGrid(r.X2, r.Y2)) return false;
  r.FittingSymbol = f / 16;
  r.FlipLeftRight = f % 16 / 8;
  r.FlipInOut = f % 8 / 4;
  // The wing walls, a part of the wall's length, on what their fields keep.
  const double length = std::hypot(GridAxisX[r.X2] - GridAxisX[r.X1], GridAxisY[r.Y2] - GridAxisY[r.Y1]);
  const NumberField& wing = FileNumberBounds.WallLength;
  switch (f % 4) {
    case 1:
      r.WingWallEnd = wing.StoredValue(length / 2);
      break;
    case 2:
      r.WingWallStart = wing.StoredValue(length / 2);
      break;
    case 3:
      r.WingWallStart = r.WingWallEnd = wing.StoredValue(length / 4);
      break;
    default:
      break;
  }
  r.Deterioration = 2;
  return true;
}

bool ReadRetrofitWall(FieldReader& s, WallRecord& r) {
  int32_t w[12] = {};
  TakeWallLine(s, w);
  ShiftEnds(r, w);
  r.Deterioration = w[9];
  return kRetrofitOpeningTable.Convert(w[4], r.OpeningKind) &&
         ConvertWallElements(r, w[5], w[6], w[7], kRetrofitWallCodes);
}

template <class Area>
bool ReadArea(FieldReader& s, Area& r) {
  TakeAreaLine(s, r);
  ApplyStoredAreaWeightClass(r);
  return true;
}

int32_t ConvertSpecCode(Yt8Layout layout, int32_t c) {
  if (layout == Yt8Layout::Diagnosis) {
    constexpr int32_t kSpecCodes[] = {3, 233, 9};
    return c >= 0 && c <= 2 ? kSpecCodes[c] : c;
  }
  int32_t braceRow = c / 32;
  if (braceRow > 0) braceRow -= 16;
  return c % 32 + 32 * braceRow;
}

template <class FloorSpec>
bool ReadFloorSpec(FieldReader& s, Yt8Layout layout, FloorSpec& r) {
  int32_t code = 0;
  TakeFloorSpecLine(s, r, code);
  r.SpecCode = ConvertSpecCode(layout, code);
  return true;
}

bool ReadTextLabel(FieldReader& s, TextLabelRecord& r) {
  TakeTextLabelLine(s, r);
  return true;
}

bool ReadFoundation(FieldReader& s, FoundationRecord& r) {
  TakeFoundationLine(s, r);
  return true;
}

bool ReadFreeLine(FieldReader& s, Yt8Layout layout, FreeLineRecord& r) {
  TakeFreeLineLine(s, layout, r);
  return true;
}

bool ReadSpareKind12(FieldReader& s, SpareKind12Record& r) {
  TakeSpareKind12Line(s, r);
  return true;
}

// Reads count[v][st] records of one kind with readLine.
template <class Record, int Max, class ReadLine>
bool ReadList(FieldReader& s, Record (&records)[ModelSlotCount][StoreyCount][Max],
              int32_t (&count)[ModelSlotCount][StoreyCount], const ElementCounts& counts, ElementKind kind,
              ReadLine readLine) {
  for (int v = 0; v < VariantCount; ++v)
    for (int st = 0; st < StoreyCount; ++st)
      for (int i = 0; i < counts.Of[static_cast<int>(kind)][v][st]; ++i) {
        Record r{};
        if (!readLine(r)) s.Fail();
        if (!AppendReadRecord(s, r, records, count, v, st)) return false;
      }
  return true;
}

// Items 33 to 35 of the diagnosis layout, 2 to 4 of the retrofit layout.
bool ReadGrid(FieldReader& s) {
  GridData g = CaptureGrid();
  TakeGrid(s, g);
  for (double* axes : {g.X, g.Y})
    for (int i = Yt8AxisShift; i < Yt8AxisShift + Yt8AxisCount; ++i)
      axes[i] = HeldGridPosition(axes[i] + kOldAxisOrigin);
  for (int i = Yt8AxisShift + Yt8AxisCount; i < GridAxisCountX; ++i)
    g.X[i] = HeldGridPosition(g.X[i - 1] + g.Module);
  for (int i = Yt8AxisShift + Yt8AxisCount; i < GridAxisCountY; ++i)
    g.Y[i] = HeldGridPosition(g.Y[i - 1] + g.Module);
  if (!s.Ok() || !IsValid(g)) return false;
  Commit(g);
  return true;
}

// The count lines and the record lines.
bool ReadElements(FieldReader& s, Yt8Layout layout) {
  using enum ElementKind;
  const bool retrofit = layout == Yt8Layout::Retrofit;
  ElementCounts counts{};
  TakeCountLines(s, layout, counts);
  if (!s.Ok() || !IsValid(counts)) return false;
  EmptyVariantLists();

  auto wall = [&](WallRecord& r) { return retrofit ? ReadRetrofitWall(s, r) : ReadDiagnosisWall(s, r); };
  auto area = [&](auto& r) { return ReadArea(s, r); };
  auto floorSpec = [&](auto& r) { return ReadFloorSpec(s, layout, r); };
  return ReadList(s, Columns, ColumnCount, counts, Column,
                  [&](ColumnRecord& r) { return ReadColumn(s, layout, r); }) &&
         ReadList(s, Walls, WallCount, counts, Wall, wall) &&
         ReadList(s, RoofFloorRects, RoofFloorRectCount, counts, RoofFloorRect, area) &&
         ReadList(s, RoofFloorTriangles, RoofFloorTriangleCount, counts, RoofFloorTriangle, area) &&
         ReadList(s, FloorSpecRects, FloorSpecRectCount, counts, FloorSpecRect, floorSpec) &&
         ReadList(s, FloorSpecTriangles, FloorSpecTriangleCount, counts, FloorSpecTriangle, floorSpec) &&
         ReadList(s, TextLabels, TextLabelCount, counts, TextLabel,
                  [&](TextLabelRecord& r) { return ReadTextLabel(s, r); }) &&
         ReadList(s, Foundations, FoundationCount, counts, Foundation,
                  [&](FoundationRecord& r) { return ReadFoundation(s, r); }) &&
         ReadList(s, FreeLines, FreeLineCount, counts, FreeLine,
                  [&](FreeLineRecord& r) { return ReadFreeLine(s, layout, r); }) &&
         ReadList(s, SpareKind12Records, SpareKind12Count, counts, SpareKind12,
                  [&](SpareKind12Record& r) { return ReadSpareKind12(s, r); });
}

// Items 1 to 32 of the diagnosis layout, with the presets of its method.
bool ReadDiagnosisOutline(FieldReader& s) {
  ProjectSettingsData p = ProjectSettings;
  p.Revision = 0;
  p.DiagnosisMethod = 2;
  p.MixedStructure = 0;
  TakeDiagnosisOutline(s, p);
  if (!s.Ok() || !AreValidSettings(p)) return false;
  ProjectSettings = p;
  return true;
}

// Item 1 of the retrofit layout: the user rows 34 to 43 of the panel table.
bool ReadRetrofitPanelRows(FieldReader& s) {
  WallElementTables t = CaptureWallElementTables();
  TakeRetrofitPanelRows(s, t);
  if (!s.Ok() || !IsValid(t)) return false;
  Commit(t);
  return true;
}

// Items 7 to 23 of the retrofit layout; its method code gives the method.
bool ReadRetrofitOutline(FieldReader& s) {
  ProjectSettingsData p = ProjectSettings;
  int32_t method = 0;
  TakeRetrofitOutline(s, p, method);
  p.Revision = 0;
  switch (method) {
    case 0:
      p.DiagnosisMethod = 1;
      p.RequiredStrengthMethod = 2;
      break;
    case 1:
      p.DiagnosisMethod = 2;
      p.RequiredStrengthMethod = 2;
      break;
    case 2:
      p.DiagnosisMethod = 2;
      p.RequiredStrengthMethod = 3;
      break;
    default:
      p.DiagnosisMethod = method;
      break;
  }
  if (!s.Ok() || !AreValidSettings(p)) return false;
  ProjectSettings = p;
  return true;
}

bool ReadYt8(std::span<const unsigned char> afterMagic, Yt8Layout layout) {
  FieldReader s(afterMagic, FieldWidths::Yta);
  bool complete;
  if (layout == Yt8Layout::Diagnosis) {
    complete = ReadDiagnosisOutline(s) && ReadGrid(s) && ReadElements(s, layout);
    s.Skip(Yt8DiagnosisTailBytes);
    complete = complete && s.Ok();
  } else {
    complete = ReadRetrofitPanelRows(s) && ReadGrid(s) && ReadElements(s, layout) && ReadRetrofitOutline(s);
  }
  // The whole file must have been used: trailing bytes make it broken.
  return complete && s.Remaining() == 0;
}

}  // namespace

bool ReadYt8DiagnosisFile(std::span<const unsigned char> afterMagic) {
  return ReadYt8(afterMagic, Yt8Layout::Diagnosis);
}

bool ReadYt8RetrofitFile(std::span<const unsigned char> afterMagic) {
  return ReadYt8(afterMagic, Yt8Layout::Retrofit);
}
