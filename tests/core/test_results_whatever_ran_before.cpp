// The figures of a project follow from the project alone, whatever the
// program computed before: seeded random trials. Each trial draws a house
// (one to three storeys, walls, columns, roof and floor areas, floor types,
// foundations, gable walls, texts and lines, retrofit plans that differ from
// the current state) anywhere on the grid, often about its middle, where the
// recentring puts a house, under drawn settings (every required-strength method,
// diagnosis method, revision, snow, region, mixed structure and the other
// choices of the setting table), then a sequence of what a user does, each
// step followed by one full paint as the window runs it: edits of every
// element kind, settings and the top storey changed through the outline's
// OK, variant and storey switches, copies, swaps and clears of 一括編集,
// undo and redo, 新規作成, another project opened, the wall-quantity dialog
// opened, the grid edited by the program's own edits (axes added, respaced
// and deleted through the grid mode's prompt, the module changed, the model
// recentred and turned). At the end the program's figures are compared, bit
// for bit, with those of the same project (written and read back) opened in
// a program put back to its start values, once with each variant shown:
//  - every result array of the variant shown, its results panel, its column
//    verdict and the arrays the variants share;
//  - every other variant as the program computes it behind the scenes;
//  - the wall-quantity dialog's figures of every variant and storey;
//  - the model itself, every value the project file stores (ModelAsStored);
//    the grid after every step too, each axis on its millimetre.
// A trial that fails prints its seed and the shortest sequence of steps that
// still fails. QUILMORA_RANDOM_TRIALS sets the number of trials (default
// below), QUILMORA_RANDOM_SEED the first seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "FreshProgram.h"
#include "ModelAsStored.h"
#include "ResultSnapshot.h"
#include "analysis/PendingMessages.h"
#include "chain/VariantResults.h"
#include "editing/CopyDialogCommands.h"
#include "editing/GridAxisEditing.h"
#include "editing/GridModuleChange.h"
#include "editing/ModelRecentre.h"
#include "editing/ModelReset.h"
#include "editing/ModelRotation.h"
#include "editing/ProjectLoad.h"
#include "editing/SlotCopy.h"
#include "files/ProjectFile.h"
#include "model/ElementLists.h"
#include "model/ElementTables.h"
#include "model/FileState.h"
#include "model/Grid.h"
#include "model/ModelExtents.h"
#include "model/ModelValidation.h"
#include "model/NumberField.h"
#include "model/ProjectSettings.h"
#include "model/SettingChoices.h"
#include "model/SettingTable.h"
#include "model/ViewState.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "presentation/CopyDialogChoice.h"
#include "presentation/MainWindowPort.h"
#include "presentation/OutlineAccept.h"
#include "presentation/ResultsPanel.h"
#include "presentation/WallQuantitySheet.h"
#include "tests/support/ProgramStartState.h"

namespace {

// ------------------------------------------------------------ random numbers

// SplitMix64: the same numbers from a seed on every platform.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // lo..hi, both included.
  int32_t Int(int32_t lo, int32_t hi) {
    return lo + static_cast<int32_t>(Next() % static_cast<uint64_t>(hi - lo + 1));
  }
  bool Chance(int percent) { return Int(0, 99) < percent; }
  // One of the values.
  template <class T>
  T Of(std::initializer_list<T> values) {
    return values.begin()[Int(0, static_cast<int32_t>(values.size()) - 1)];
  }

 private:
  uint64_t state_;
};

// ------------------------------------------------------------------- records

// The axis from which the houses of a trial stand: anywhere on the grid
// (a house and what is drawn about it reach 18 axes on), often about the
// middle, where the recentring puts a house.
int32_t gOrigin = 20;

int32_t RandomOrigin(Random& r) { return r.Chance(40) ? r.Int(85, 111) : r.Int(2, 180); }

int32_t RandomWallDeterioration(Random& r) {
  const int32_t frame = r.Int(0, 2);
  return r.Chance(30) ? frame | (r.Int(1, 63) << 2) : frame;
}

void FillWallFields(Random& r, WallRecord& w) {
  w.OpeningKind = r.Chance(35) ? r.Int(1, 3) : 0;
  w.NoStrength = r.Chance(8) ? 1 : 0;
  w.FittingSymbol = r.Chance(20) ? r.Int(0, 11) : 0;
  w.WingWallStart = r.Chance(8) ? 0.455 : 0.0;
  w.WingWallEnd = r.Chance(8) ? 0.3 : 0.0;
  w.FlipInOut = r.Int(0, 1);
  w.FlipLeftRight = r.Int(0, 1);
  w.BraceKind = r.Chance(50) ? r.Int(0, 10) : 0;
  w.BraceEndJoint = r.Int(0, 3);
  w.BraceArrangement = r.Int(0, 1);
  w.MudWallKind = r.Chance(15) ? r.Int(0, MudWallTableRows - 1) : 0;
  w.PanelLeft = r.Chance(40) ? r.Int(0, PanelTableRows - 1) : 0;
  w.PanelRight = r.Chance(25) ? r.Int(0, PanelTableRows - 1) : 0;
  w.FurringLeft = r.Int(0, 2);
  w.FurringRight = r.Int(0, 2);
  w.Height = r.Chance(10) ? 2.7 : 0.0;
  w.BraceHeight = r.Chance(5) ? 2.4 : 0.0;
  w.MudWallHeight = r.Chance(5) ? 1.8 : 0.0;
  w.PanelLeftHeight = r.Chance(5) ? 2.2 : 0.0;
  w.PanelRightHeight = 0.0;
  w.Deterioration = RandomWallDeterioration(r);
  w.WeightClass = r.Int(0, 2);
  w.Weight = w.WeightClass == 2 ? 500.0 + 50 * r.Int(0, 20) : 0.0;
}

void FillColumnFields(Random& r, ColumnRecord& c) {
  c.Type = r.Chance(80) ? 1 : r.Int(2, 3);
  c.Hardware = r.Chance(60) ? r.Int(0, JointHardwareTableRows - 1) : 0;
  c.CornerSetting = r.Chance(80) ? 0 : r.Int(1, 2);
  c.Species = r.Int(0, 2);
  c.SectionX = r.Int(0, 5);
  c.SectionY = r.Int(0, 6);
  c.Deterioration = r.Int(0, 2);
}

template <class Record>
void FillAreaFields(Random& r, Record& a, bool roof) {
  static constexpr int32_t kFloors[] = {0, 14, 15, 16, 2, 17, 18, 19, 1, 5, 7};
  static constexpr int32_t kRoofs[] = {3, 4, 8, 9, 10, 11, 12, 13, 6};
  a.AreaCode = roof ? (r.Chance(70) ? r.Of({3, 4, 8, 9}) : kRoofs[r.Int(0, 8)])
                    : (r.Chance(70) ? r.Of({0, 14, 15, 16}) : kFloors[r.Int(0, 10)]);
  a.NotEnclosed = r.Chance(10) ? 1 : 0;
  a.LiveLoad = r.Of({0.0, 600.0, 1300.0, 1800.0});
  a.WeightClass = a.AreaCode == 4 ? 1 : r.Int(0, 4);
  a.DeadLoad = r.Chance(30) ? 100.0 * r.Int(3, 40) : 0.0;
  a.Slope = r.Chance(40) ? r.Of({0.3, 0.4, 0.5}) : 0.0;
  a.AddedLoad = r.Chance(10) ? r.Of({500.0, 1000.0, -300.0}) : 0.0;
}

int32_t RandomFloorSpecCode(Random& r) {
  return r.Int(0, FloorSpecTableRows - 1) + 32 * (r.Chance(40) ? r.Int(0, HorizontalBraceTableRows - 1) : 0);
}

// Appends to list (v, s) unless it is full.
template <class Record, int Max>
Record* Append(Record (&records)[ModelSlotCount][StoreyCount][Max],
               int32_t (&count)[ModelSlotCount][StoreyCount], int v, int s) {
  if (count[v][s] >= Max) return nullptr;
  Record& r = records[v][s][count[v][s]++];
  r = Record{};
  return &r;
}

// ------------------------------------------------------------------- a house

struct Box {
  int32_t x0, y0, x1, y1;  // axis indices
};

void AddWallAt(Random& r, int v, int s, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (WallRecord* w = Append(Walls, WallCount, v, s)) {
    w->X1 = x1, w->Y1 = y1, w->X2 = x2, w->Y2 = y2;
    FillWallFields(r, *w);
  }
}

void AddColumnAt(Random& r, int v, int s, int32_t x, int32_t y) {
  for (int32_t i = 0; i < ColumnCount[v][s]; ++i)
    if (Columns[v][s][i].X == x && Columns[v][s][i].Y == y) return;
  if (ColumnRecord* c = Append(Columns, ColumnCount, v, s)) {
    c->X = x, c->Y = y;
    FillColumnFields(r, *c);
  }
}

// The walls of a straight line of axes in pieces of one to three modules.
void AddWallLine(Random& r, int v, int s, int32_t xa, int32_t ya, int32_t xb, int32_t yb) {
  const bool alongX = ya == yb;
  int32_t at = alongX ? xa : ya;
  const int32_t end = alongX ? xb : yb;
  while (at < end) {
    const int32_t next = std::min(end, at + r.Int(1, 3));
    if (alongX)
      AddWallAt(r, v, s, at, ya, next, ya);
    else
      AddWallAt(r, v, s, xa, at, xa, next);
    at = next;
  }
}

void AddStorey(Random& r, int v, int s, const Box& b, bool top) {
  AddWallLine(r, v, s, b.x0, b.y0, b.x1, b.y0);
  AddWallLine(r, v, s, b.x0, b.y1, b.x1, b.y1);
  AddWallLine(r, v, s, b.x0, b.y0, b.x0, b.y1);
  AddWallLine(r, v, s, b.x1, b.y0, b.x1, b.y1);
  if (b.x1 - b.x0 >= 4 && r.Chance(70)) {
    const int32_t x = r.Int(b.x0 + 2, b.x1 - 2);
    AddWallLine(r, v, s, x, b.y0, x, b.y1);
  }
  if (b.y1 - b.y0 >= 4 && r.Chance(70)) {
    const int32_t y = r.Int(b.y0 + 2, b.y1 - 2);
    AddWallLine(r, v, s, b.x0, y, b.x1, y);
  }
  if (r.Chance(15)) AddWallAt(r, v, s, b.x0, b.y0, b.x0 + 1, b.y0 + 1);  // a diagonal wall
  for (int32_t i = 0; i < WallCount[v][s]; ++i) {
    const WallRecord& w = Walls[v][s][i];
    if (r.Chance(95)) AddColumnAt(r, v, s, w.X1, w.Y1);
    if (r.Chance(95)) AddColumnAt(r, v, s, w.X2, w.Y2);
  }
  if (RoofFloorRectRecord* a = Append(RoofFloorRects, RoofFloorRectCount, v, s)) {
    a->X1 = b.x0, a->Y1 = b.y0, a->X2 = b.x1, a->Y2 = b.y1;
    FillAreaFields(r, *a, top);
  }
  if (r.Chance(40))
    if (RoofFloorRectRecord* a = Append(RoofFloorRects, RoofFloorRectCount, v, s)) {
      a->X1 = b.x0 - 1, a->Y1 = b.y0 - 1, a->X2 = b.x1 + 1, a->Y2 = b.y0;
      FillAreaFields(r, *a, true);
    }
  if (r.Chance(30))
    if (RoofFloorTriangleRecord* t = Append(RoofFloorTriangles, RoofFloorTriangleCount, v, s)) {
      t->X1 = b.x1, t->Y1 = b.y0, t->X2 = b.x1 + 2, t->Y2 = b.y0, t->X3 = b.x1, t->Y3 = b.y0 + 2;
      FillAreaFields(r, *t, r.Chance(50));
    }
  if (r.Chance(60))
    if (FloorSpecRectRecord* f = Append(FloorSpecRects, FloorSpecRectCount, v, s)) {
      f->X1 = b.x0, f->Y1 = b.y0, f->X2 = b.x1, f->Y2 = b.y1, f->SpecCode = RandomFloorSpecCode(r);
    }
  if (r.Chance(20))
    if (FloorSpecTriangleRecord* f = Append(FloorSpecTriangles, FloorSpecTriangleCount, v, s)) {
      f->X1 = b.x0, f->Y1 = b.y0, f->X2 = b.x0 + 2, f->Y2 = b.y0, f->X3 = b.x0, f->Y3 = b.y0 + 2;
      f->SpecCode = RandomFloorSpecCode(r);
    }
  if (s == 0)
    for (int side = 0; side < 4; ++side)
      if (r.Chance(70))
        if (FoundationRecord* f = Append(Foundations, FoundationCount, v, 0)) {
          const Box e = b;
          const int32_t xs[4][4] = {{e.x0, e.y0, e.x1, e.y0},
                                    {e.x0, e.y1, e.x1, e.y1},
                                    {e.x0, e.y0, e.x0, e.y1},
                                    {e.x1, e.y0, e.x1, e.y1}};
          f->X1 = xs[side][0], f->Y1 = xs[side][1], f->X2 = xs[side][2], f->Y2 = xs[side][3];
          f->Type = r.Int(0, 2);
        }
  if (top && r.Chance(50))
    if (GableWallRecord* g = Append(GableWalls, GableWallCount, v, s)) {
      g->X1 = b.x0, g->Y1 = b.y0, g->X2 = b.x1, g->Y2 = b.y0;
      g->WeightClass = r.Int(0, 2), g->Shape = r.Int(0, 2);
      g->Weight = g->WeightClass == 0 ? 400.0 + 10 * r.Int(0, 50) : 0.0;
      g->Slope = r.Of({0.3, 0.5}), g->Height = r.Of({0.0, 0.6});
    }
  if (r.Chance(30))
    if (TextLabelRecord* t = Append(TextLabels, TextLabelCount, v, s)) {
      t->X1 = b.x0 + 1, t->Y1 = b.y0 + 1, t->X2 = b.x0 + 2, t->Y2 = b.y0 + 1;
      t->Text[0] = u'居', t->Text[1] = u'間';
    }
  if (r.Chance(30))
    if (FreeLineRecord* l = Append(FreeLines, FreeLineCount, v, s)) {
      l->X1 = b.x0, l->Y1 = b.y1 + 1, l->X2 = b.x1, l->Y2 = b.y1 + 1, l->Style = r.Int(0, 5);
    }
}

// ---------------------------------------------------------------- settings

// One drawn choice for every setting with choices (and the bit sets the
// calculation reads), drawn real numbers, then the outline's OK.
void DrawSettings(Random& r, bool topStoreysToo) {
  for (const SettingDescriptor& d : SettingTable()) {
    if (d.Choices.empty()) continue;
    if (!topStoreysToo && std::string_view(d.Name) == "TopStorey") continue;
    for (int32_t v = 0; v < SettingElementCount(d); ++v)
      SettingValue(ProjectSettings, d, v) =
          d.Choices[static_cast<std::size_t>(r.Int(0, static_cast<int32_t>(d.Choices.size()) - 1))].Value;
  }
  // The revision of old files only is left to them.
  if (ProjectSettings.Revision != Revision2012 && ProjectSettings.Revision != Revision2025)
    ProjectSettings.Revision = Revision2025;
  ProjectSettings.AxisNumbering = r.Int(0, 3);
  ProjectSettings.RegionFactorZ = r.Of({0.7, 0.8, 0.9, 1.0});
  ProjectSettings.SnowLoad = r.Chance(50) ? 0.0 : r.Of({0.26, 0.39, 0.52, 0.78});
  for (auto& storeys : ProjectSettings.StoreyHeight)
    for (double& h : storeys) h = r.Chance(5) ? 0.0 : r.Of({2.6, 2.7, 2.8, 2.9, 3.0});
  for (auto& row : ProjectSettings.LoadTakeOff)
    for (double& load : row) load = 100.0 * r.Int(2, 30);
  ProjectSettings.ManualFloorAreas = r.Chance(15) ? 1 : 0;
  for (int v = 0; v < VariantCount; ++v)
    for (int s = 0; s < StoreyCount; ++s) {
      ProjectSettings.ManualFloorArea[v][s] = r.Int(0, 80);
      ProjectSettings.ManualZoneAreaA[v][s] = r.Int(0, 20);
      ProjectSettings.ManualZoneAreaB[v][s] = r.Int(0, 20);
      ProjectSettings.ManualZoneArea1[v][s] = r.Int(0, 20);
      ProjectSettings.ManualZoneArea2[v][s] = r.Int(0, 20);
    }
  ShowStoredOutline();
  KeepStoreyWithinTopStorey();
}

// Storeys 0..top of variant v, each within the one below.
void AddHouse(Random& r, int v) {
  Box b{gOrigin + r.Int(0, 3), gOrigin + r.Int(0, 3), 0, 0};
  b.x1 = b.x0 + r.Int(4, 12);
  b.y1 = b.y0 + r.Int(4, 10);
  const int32_t top = ProjectSettings.TopStorey[v];
  for (int s = 0; s <= top; ++s) {
    AddStorey(r, v, s, b, s == top);
    b.x1 = std::max(b.x0 + 2, b.x1 - r.Int(0, 4));
    b.y1 = std::max(b.y0 + 2, b.y1 - r.Int(0, 3));
  }
  // Now and then something stands above the top storey too.
  if (top < StoreyCount - 1 && r.Chance(25)) AddStorey(r, v, top + 1, b, true);
}

// A drawn project in place of whatever the program holds: the model reset
// as File > New resets it, settings, the current state's house and plans
// that differ from it.
void BuildRandomProject(Random& r) {
  gOrigin = RandomOrigin(r);
  ResetModel(ResetForNewProject);
  DrawSettings(r, true);
  AddHouse(r, CurrentState);
  for (int plan : {RetrofitPlan1, RetrofitPlan2}) {
    if (!r.Chance(60)) continue;
    CopyModelSlot(CurrentState, plan, r.Chance(70) ? CopyModeCopy : CopyModeCopy | CopyModeListsOnly,
                  StoreyMaskAll);
    for (int s = 0; s < StoreyCount; ++s)
      for (int32_t i = 0; i < WallCount[plan][s]; ++i)
        if (r.Chance(15)) FillWallFields(r, Walls[plan][s][i]);
  }
  if (r.Chance(30)) SelectVariant(r.Int(0, VariantCount - 1));
  KeepStoreyWithinTopStorey();
  ModifiedFlag = 0;
}

// ------------------------------------------------------------------- steps

// The element kinds a user edits.
enum class Kind {
  Column,
  Wall,
  Gable,
  Rect,
  Triangle,
  SpecRect,
  SpecTriangle,
  Text,
  Foundation,
  Line,
  Count
};

// Calls f with the list and count of kind k.
template <class F>
void WithList(Kind k, F&& f) {
  switch (k) {
    case Kind::Column:
      return f(Columns, ColumnCount);
    case Kind::Wall:
      return f(Walls, WallCount);
    case Kind::Gable:
      return f(GableWalls, GableWallCount);
    case Kind::Rect:
      return f(RoofFloorRects, RoofFloorRectCount);
    case Kind::Triangle:
      return f(RoofFloorTriangles, RoofFloorTriangleCount);
    case Kind::SpecRect:
      return f(FloorSpecRects, FloorSpecRectCount);
    case Kind::SpecTriangle:
      return f(FloorSpecTriangles, FloorSpecTriangleCount);
    case Kind::Text:
      return f(TextLabels, TextLabelCount);
    case Kind::Foundation:
      return f(Foundations, FoundationCount);
    case Kind::Line:
      return f(FreeLines, FreeLineCount);
    case Kind::Count:
      return;
  }
}

int32_t NearHouse(Random& r) { return gOrigin + r.Int(-1, 14); }

// A record of the list's type with drawn points and fields.
template <class Record>
void FillRecord(Random& r, Record& rec) {
  const int32_t x = NearHouse(r), y = NearHouse(r);
  const bool alongX = r.Chance(50);
  const int32_t length = r.Int(1, 3);
  if constexpr (requires { rec.X3; }) {
    rec.X1 = x, rec.Y1 = y, rec.X2 = x + length, rec.Y2 = y, rec.X3 = x, rec.Y3 = y + r.Int(1, 3);
  } else if constexpr (requires { rec.X1; }) {
    rec.X1 = x, rec.Y1 = y, rec.X2 = alongX ? x + length : x, rec.Y2 = alongX ? y : y + length;
  } else {
    rec.X = x, rec.Y = y;
  }
  if constexpr (std::is_same_v<Record, ColumnRecord>) FillColumnFields(r, rec);
  if constexpr (std::is_same_v<Record, WallRecord>) FillWallFields(r, rec);
  if constexpr (std::is_same_v<Record, RoofFloorRectRecord> ||
                std::is_same_v<Record, RoofFloorTriangleRecord>) {
    if constexpr (std::is_same_v<Record, RoofFloorRectRecord>)
      rec.X2 = rec.X1 + length, rec.Y2 = rec.Y1 + length;
    FillAreaFields(r, rec, r.Chance(50));
  }
  if constexpr (std::is_same_v<Record, FloorSpecRectRecord> ||
                std::is_same_v<Record, FloorSpecTriangleRecord>)
    rec.SpecCode = RandomFloorSpecCode(r);
  if constexpr (std::is_same_v<Record, FoundationRecord>) rec.Type = r.Int(0, 2);
  if constexpr (std::is_same_v<Record, GableWallRecord>) {
    rec.WeightClass = r.Int(0, 2), rec.Shape = r.Int(0, 2), rec.Slope = 0.5, rec.Height = 0.3;
    rec.Weight = rec.WeightClass == 0 ? 600.0 : 0.0;
  }
  if constexpr (std::is_same_v<Record, TextLabelRecord>) rec.Text[0] = u'室';
  if constexpr (std::is_same_v<Record, FreeLineRecord>) rec.Style = r.Int(0, 5);
}

// An element of the current variant and storey added, taken away or changed,
// with its undo snapshot first, as the input routines and change dialogs do.
void EditElement(Random& r) {
  const auto kind = static_cast<Kind>(r.Int(0, static_cast<int32_t>(Kind::Count) - 1));
  const int v = CurrentVariant;
  const int s = kind == Kind::Foundation ? 0 : CurrentStorey;
  const int action = r.Int(0, 2);  // 0 add, 1 take away, 2 change
  WithList(kind, [&](auto& records, auto& counts) {
    using Record = std::remove_reference_t<decltype(records[0][0][0])>;
    constexpr int32_t max =
        static_cast<int32_t>(std::extent_v<std::remove_reference_t<decltype(records[0][0])>>);
    int32_t& n = counts[v][s];
    PushUndo();
    if (action == 0 || n == 0) {
      if (n >= max) return;
      Record& rec = records[v][s][n++];
      rec = Record{};
      FillRecord(r, rec);
    } else if (action == 1) {
      const int32_t i = r.Int(0, n - 1);
      std::copy(records[v][s] + i + 1, records[v][s] + n, records[v][s] + i);
      --n;
    } else {
      Record& rec = records[v][s][r.Int(0, n - 1)];
      if (r.Chance(50)) {
        FillRecord(r, rec);
      } else {
        // Only the fields, the points kept.
        Record other = rec;
        FillRecord(r, other);
        if constexpr (requires { rec.X3; })
          other.X1 = rec.X1, other.Y1 = rec.Y1, other.X2 = rec.X2, other.Y2 = rec.Y2, other.X3 = rec.X3,
          other.Y3 = rec.Y3;
        else if constexpr (requires { rec.X1; })
          other.X1 = rec.X1, other.Y1 = rec.Y1, other.X2 = rec.X2, other.Y2 = rec.Y2;
        else
          other.X = rec.X, other.Y = rec.Y;
        rec = other;
      }
    }
  });
  ModifiedFlag = 1;
}

// The copy dialog's OK with drawn controls.
void CopyOrSwap(Random& r) {
  CopyDialogControls c;
  const int32_t from = r.Int(0, VariantCount - 1);
  int32_t to = r.Int(0, VariantCount - 2);
  if (to >= from) ++to;
  c.Source[from] = true;
  c.Destination[to] = true;
  c.Copy = r.Chance(70);
  c.Swap = !c.Copy;
  c.SettingsToo = r.Chance(70);
  for (bool& storey : c.Storeys) storey = r.Chance(70);
  RunCopyDialogOperation(CopyDialogOperationOf(c));
  ModifiedFlag = 1;
  KeepStoreyWithinTopStorey();
}

// A stored project to open: drawn at the start of the trial, in the
// program's own state, and written; the program then goes on from there.
std::vector<unsigned char> gOtherProject;

void OpenProject(const std::vector<unsigned char>& file) {
  ASSERT_TRUE(freshprogram::Open(file));
  KeepStoreyWithinTopStorey();
}

// An axis given another kind, as a click of the grid mode does; or an edit
// of the grid by the program's own routines: a click of the grid mode that
// adds, respaces or deletes axes, its prompt answered with a distance typed
// to the millimetre; the module dialog's OK under one of its rules; the
// recentring answered Yes; the turn.
void EditGrid(Random& r) {
  const int32_t k = NearHouse(r);
  switch (r.Int(0, 5)) {
    case 0:
      (r.Chance(50) ? GridAxisKindX : GridAxisKindY)[k] = r.Int(0, 2);
      break;
    case 1:
    case 2: {
      GridEditMode = r.Int(GridEditAddX, GridEditDelete);
      const double part = r.Of({0.25, 0.5, -0.25, 0.7, -0.6, 1.5});
      const int32_t result = r.Int(AxisPromptMainAxis, AxisPromptOutsideChain);
      SetAxisPrompt([part, result] {
        const bool add = GridEditMode == GridEditAddX || GridEditMode == GridEditAddY;
        const std::string typed =
            FormatA("%.3f", add ? part * AxisPromptOldSpacing : std::fabs(part) * GridModule);
        if (ReadNumberField(FileNumberBounds.GridPosition, typed, AxisPromptValue)) AxisPromptResult = result;
      });
      const bool nearHouse = r.Chance(60);
      const int32_t kx = nearHouse ? k : r.Int(1, 199), ky = nearHouse ? NearHouse(r) : r.Int(1, 199);
      EditGridAxis(kx, GridEditMode == GridEditDelete && r.Chance(30) ? GridAxisCountY : ky);
      SetAxisPrompt(nullptr);
      break;
    }
    case 3:
      ChangeGridModuleFromText(r.Of({"0.909", "0.91", "0.955", "0.985", "1.000", "1.22", "0.6", "1.82"}),
                               static_cast<ModuleSpacingRule>(r.Int(0, 2)));
      break;
    case 4:
      UpdateUsedExtents();
      if (!ModelIsCentred()) ShiftModel(RecentreShiftOfModel());
      break;
    default:
      RotateModelLeft();
      break;
  }
  GridSpacingCheckPending = 1;
  ModifiedFlag = 1;
}

// A row of an element table that the project stores changed, as the table
// editors do.
void EditTable(Random& r) {
  const double value = 0.5 * r.Int(1, 16);
  switch (r.Int(0, 2)) {
    case 0:
      PanelTable[r.Int(1, StoredPanelRows - 1)].Strength = value;
      break;
    case 1:
      BraceTable[r.Int(1, StoredBraceRows - 1)].Strength = value;
      break;
    default:
      MudWallTable[r.Int(1, StoredMudWallRows - 1)].WallFactor = value;
      break;
  }
  ModifiedFlag = 1;
}

enum class Step {
  Edit,
  EditMore,
  Settings,
  TopStorey,
  Variant,
  Storey,
  CopyDialog,
  ClearStorey,
  ClearBearingElements,
  Undo,
  Redo,
  NewProject,
  OpenAnother,
  WallQuantityDialog,
  Grid,
  Table,
  Count
};
constexpr const char* kStepNames[] = {
    "edit",       "edit",           "settings", "top storey", "variant",  "storey",          "一括編集",
    "データ削除", "壁耐力要素削除", "undo",     "redo",       "新規作成", "another project", "壁量計算",
    "grid",       "element table"};
static_assert(std::size(kStepNames) == static_cast<std::size_t>(Step::Count));

struct StepCall {
  Step step;
  uint64_t seed;
};

void RunStep(const StepCall& call) {
  Random r(call.seed);
  switch (call.step) {
    case Step::Edit:
    case Step::EditMore:
      EditElement(r);
      break;
    case Step::Settings:
      DrawSettings(r, false);
      ModifiedFlag = 1;
      break;
    case Step::TopStorey:
      ProjectSettings.TopStorey[r.Chance(60) ? CurrentVariant : r.Int(0, VariantCount - 1)] = r.Int(0, 2);
      ShowStoredOutline();
      KeepStoreyWithinTopStorey();
      ModifiedFlag = 1;
      break;
    case Step::Variant:
      SelectVariant(r.Int(0, VariantCount - 1));
      KeepStoreyWithinTopStorey();
      break;
    case Step::Storey:
      SelectStorey(r.Int(0, ProjectSettings.TopStorey[CurrentVariant]));
      break;
    case Step::CopyDialog:
      CopyOrSwap(r);
      break;
    case Step::ClearStorey:
      AskAndClearStoreyElements();
      break;
    case Step::ClearBearingElements:
      AskAndClearWallBearingElements();
      break;
    case Step::Undo:
      UndoStep();
      break;
    case Step::Redo:
      RedoStep();
      break;
    case Step::NewProject:
      ResetModel(ResetForNewProject);
      ShowStoredOutline();
      if (r.Chance(70)) AddHouse(r, CurrentState);
      break;
    case Step::OpenAnother:
      OpenProject(gOtherProject);
      break;
    case Step::WallQuantityDialog:
      BringEveryVariantUpToDate();
      break;
    case Step::Grid:
      EditGrid(r);
      break;
    case Step::Table:
      EditTable(r);
      break;
    case Step::Count:
      break;
  }
  CurrentEditMode = static_cast<int32_t>(r.Int(EditModeNone, EditModeCount - 1));
}

using freshprogram::PaintAsTheWindowDoes;

// ------------------------------------------------------------- the figures

// The wall-quantity dialog's figures of every variant and storey: the
// result labels and the computed areas.
std::vector<double> WallQuantityFigures(int v) {
  std::vector<double> figures;
  for (int s = 0; s < StoreyCount; ++s) {
    for (const WallQuantityLabelFamily& f : WallQuantityLabelFamilies) figures.push_back(f.Value(v, s));
    for (const WallQuantityAreaFamily& f : WallQuantityAreaFamilies) figures.push_back(f.Computed(v, s));
  }
  return figures;
}

bool SameBits(const std::vector<double>& a, const std::vector<double>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

// A 64-bit digest of bytes: blocks of zeros, which most of the large arrays
// hold, are passed over at the speed of memcmp.
uint64_t Digest(const unsigned char* bytes, std::size_t size) {
  static const unsigned char zeros[4096] = {};
  auto mix = [](uint64_t h, uint64_t w) {
    h = (h ^ w) * 0x9E3779B97F4A7C15ULL;
    return h ^ (h >> 31);
  };
  uint64_t h = size;
  std::size_t at = 0;
  for (; at + sizeof zeros <= size; at += sizeof zeros) {
    if (std::memcmp(bytes + at, zeros, sizeof zeros) == 0) {
      h = mix(h, 0x5A5A5A5A5A5A5A5AULL + at);
      continue;
    }
    for (std::size_t k = 0; k < sizeof zeros; k += 8) {
      uint64_t w;
      std::memcpy(&w, bytes + at + k, 8);
      h = mix(h, w);
    }
  }
  for (; at < size; ++at) h = mix(h, bytes[at]);
  return h;
}

// The results of one variant: a digest of each array's share of it (and of
// the arrays the variants share) in the order of the list, or, for the
// report of a failing trial, the whole snapshot.
struct VariantResults {
  explicit VariantResults(int v, bool detailed) {
    if (detailed) snapshot.emplace_back(v);
    for (const ResultArray& a : ResultArrays)
      for (int32_t g = 0; g < a.Groups; ++g) digests.push_back(Digest(a.Share(v, g), a.VariantBytes));
  }
  std::vector<uint64_t> digests;
  std::vector<ResultSnapshot> snapshot;  // one, when detailed
};

// The names of the arrays that differ, those the variants share left out
// when ownOnly.
std::vector<std::string> DifferingArrays(const VariantResults& a, const VariantResults& b, bool ownOnly) {
  std::vector<std::string> names;
  if (!a.snapshot.empty() && !b.snapshot.empty()) {
    names = a.snapshot[0].DifferencesWithPlaceFrom(b.snapshot[0]);
  } else {
    std::size_t i = 0;
    for (const ResultArray& r : ResultArrays)
      for (int32_t g = 0; g < r.Groups; ++g, ++i)
        if (a.digests[i] != b.digests[i] && (names.empty() || names.back() != r.Name))
          names.push_back(r.Name);
  }
  if (ownOnly)
    std::erase_if(names,
                  [](const std::string& n) { return ResultSnapshot::IsShared(n.substr(0, n.find(' '))); });
  return names;
}

// What the program shows of a project: the variant shown with the arrays the
// variants share, its panel and verdict; every other variant computed behind
// the scenes; the wall-quantity figures of each variant.
struct Figures {
  int32_t shown = 0;
  std::vector<VariantResults> variants;  // by variant
  ResultsPanelState panel;
  std::string verdict;
  std::vector<std::vector<double>> wallQuantities;  // by variant
  std::optional<ModelAsStored> model;               // with the variant shown
};

Figures FiguresOfTheProgram(bool detailed) {
  Figures f;
  f.shown = CurrentVariant;
  VariantResults shown(CurrentVariant, detailed);
  f.panel = ResultsPanel;
  f.verdict = MainWindow.LnflagText;
  f.model.emplace();
  BringEveryVariantUpToDate();  // as the wall-quantity dialog does
  for (int v = 0; v < VariantCount; ++v) {
    if (v == f.shown)
      f.variants.push_back(std::move(shown));
    else
      f.variants.emplace_back(v, detailed);
    f.wallQuantities.push_back(WallQuantityFigures(v));
  }
  return f;
}

// The same project opened in a program back at its start values, with each
// variant shown in turn.
Figures FiguresOfTheProjectOpenedFresh(const std::vector<unsigned char>& file, int32_t shown, int32_t storey,
                                       bool detailed) {
  Figures f;
  f.shown = shown;
  for (int v = 0; v < VariantCount; ++v) {
    EXPECT_TRUE(freshprogram::OpenAndShow(file, v, storey));
    f.variants.emplace_back(v, detailed);
    f.wallQuantities.push_back(WallQuantityFigures(v));
    if (v == shown) {
      f.panel = ResultsPanel;
      f.verdict = MainWindow.LnflagText;
      f.model.emplace();
    }
  }
  return f;
}

// The names of what differs, "" when nothing does; of the model, the first
// value that differs (the first few when detailed).
std::string Differences(const Figures& program, const Figures& fresh, bool detailed) {
  std::ostringstream out;
  if (const std::string model = program.model->DifferencesFrom(*fresh.model, detailed ? 5 : 1);
      !model.empty())
    out << " model: " << model;
  for (int v = 0; v < VariantCount; ++v) {
    for (const std::string& n : DifferingArrays(program.variants[v], fresh.variants[v], v != program.shown))
      out << " variant " << v << ": " << n << ";";
    if (!SameBits(program.wallQuantities[v], fresh.wallQuantities[v]))
      out << " variant " << v << ": wall-quantity figures;";
  }
  for (const PanelLabelEntry& entry : PanelLabels)
    if (!(program.panel.*entry.Label == fresh.panel.*entry.Label))
      out << " ResultsPanel." << entry.Name << ";";
  if (program.verdict != fresh.verdict) out << " Lnflag;";
  return out.str();
}

// ------------------------------------------------------------------- trials

struct Trial {
  uint64_t seed;
  std::vector<StepCall> steps;
};

Trial DrawTrial(uint64_t seed) {
  Random r(seed);
  Trial t{seed, {}};
  const int n = r.Int(1, 24);
  for (int i = 0; i < n; ++i) {
    Step step = static_cast<Step>(r.Int(0, static_cast<int32_t>(Step::Count) - 1));
    // Edits more often than the rest.
    if (r.Chance(40)) step = Step::Edit;
    t.steps.push_back({step, r.Next()});
  }
  return t;
}

// Runs the trial with the steps given; "" when the figures agree. detailed
// names, for each array that differs, where it first does.
std::string RunTrial(uint64_t seed, const std::vector<StepCall>& steps, bool detailed = false) {
  freshprogram::Restart();
  // The other project, drawn from the trial's seed and written; the
  // program goes on from there.
  Random other(seed ^ 0x5DEECE66DULL);
  BuildRandomProject(other);
  PaintAsTheWindowDoes();
  gOtherProject = WriteProjectFile();

  Random r(seed * 0x2545F4914F6CDD1DULL);
  BuildRandomProject(r);
  PaintAsTheWindowDoes();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    RunStep(steps[i]);
    // A grid edit lays every axis on the millimetre a save keeps.
    if (const std::string axis = FirstAxisOffItsMillimetre(); !axis.empty())
      return "after step " + std::to_string(i + 1) + " (" + kStepNames[static_cast<int>(steps[i].step)] +
             "), axis " + axis;
    PaintAsTheWindowDoes();
  }
  const char* why = nullptr;
  if (!IsModelConsistent(&why)) return std::string("the trial made a model the files refuse: ") + why;
  const int32_t storey = CurrentStorey;
  const Figures program = FiguresOfTheProgram(detailed);
  const std::vector<unsigned char> file = WriteProjectFile();
  const Figures fresh = FiguresOfTheProjectOpenedFresh(file, program.shown, storey, detailed);
  return Differences(program, fresh, detailed);
}

// The shortest sequence of steps found that still fails: steps left out one
// at a time, and in halves, as long as the trial keeps failing.
std::vector<StepCall> Shrink(uint64_t seed, std::vector<StepCall> steps) {
  for (bool shorter = true; shorter;) {
    shorter = false;
    for (std::size_t chunk = std::max<std::size_t>(steps.size() / 2, 1); chunk >= 1; chunk /= 2) {
      for (std::size_t at = 0; at + chunk <= steps.size();) {
        std::vector<StepCall> fewer = steps;
        fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(at),
                    fewer.begin() + static_cast<std::ptrdiff_t>(at + chunk));
        if (!RunTrial(seed, fewer).empty()) {
          steps = std::move(fewer);
          shorter = true;
        } else {
          at += chunk;
        }
      }
      if (chunk == 1) break;
    }
  }
  return steps;
}

std::string Describe(const std::vector<StepCall>& steps) {
  std::ostringstream out;
  for (const StepCall& s : steps)
    out << "\n    " << kStepNames[static_cast<int>(s.step)] << " (seed " << s.seed << ")";
  return steps.empty() ? "\n    (no step: the house and its first paint)" : out.str();
}

uint64_t FromEnvironment(const char* name, uint64_t otherwise) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : otherwise;
}

TEST(ResultsWhateverRanBefore, RandomHistoriesGiveTheFiguresOfTheProjectOpenedFresh) {
  KeepProgramStartState();  // the state now, before anything ran
  const uint64_t trials = FromEnvironment("QUILMORA_RANDOM_TRIALS", 200);
  const uint64_t first = FromEnvironment("QUILMORA_RANDOM_SEED", 1);
  int failures = 0;
  for (uint64_t seed = first; seed < first + trials && failures < 3; ++seed) {
    const Trial trial = DrawTrial(seed);
    const std::string differences = RunTrial(seed, trial.steps);
    if (differences.empty()) continue;
    ++failures;
    const std::vector<StepCall> shortest = Shrink(seed, trial.steps);
    ADD_FAILURE() << "seed " << seed << ":" << RunTrial(seed, shortest, true)
                  << "\n  shortest failing sequence:" << Describe(shortest);
  }
}

}  // namespace
