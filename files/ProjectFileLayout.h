#pragma once
// The field order of the project file, block by block, written once for the
// writer and the readers: each Transfer function takes a FieldWriter or a
// FieldReader and walks the fields of its block in file order. The readers
// transfer into copies (the Capture functions) and commit a block only when
// it was read whole and its values are valid; element records are appended
// one by one, and the weights and loads of block 19 complete them one by one.
// So a broken file never leaves half a record, half a block of settings or an
// impossible value in the model.
//
// The same functions walk a FieldWidthCounter while compiling, which counts
// the largest file of each layout (LargestLayoutBytes): the bound of what an
// open reads (files/ProjectFileOpen.h).
//
// The layouts "ytc" and "ytb" share every field; "yta" has narrower 8-bit
// texts and lacks the NUL after some numbers (FieldWidths::Yta). The oldest
// layout "yt8" reuses some groups of the outline block (Yt8FileLayout.h).
#include <cstddef>
#include <cstdint>

#include "files/ProjectFileFields.h"
#include "model/ElementLists.h"
#include "model/ElementTables.h"
#include "model/ModelValidation.h"
#include "model/ProjectSettings.h"

// Rows of the tables that the file stores: StoredMudWallRows,
// StoredBraceRows and StoredPanelRows of the wall-element tables, and the
// FloorUserRowCount user rows of each floor table (model/ElementTables.h).

struct WallElementTables {
  ElementSpecRow MudWall[MudWallTableRows];
  ElementSpecRow Brace[BraceTableRows];
  PanelSpecRow Panel[PanelTableRows];
};

struct GridData {
  double X[GridAxisCountX];
  double Y[GridAxisCountY];
  int32_t KindX[GridAxisCountX];
  int32_t KindY[GridAxisCountY];
  double Module;
};

// Element counts of the three variants, by ElementKind.
struct ElementCounts {
  int32_t Of[ElementKindCount][VariantCount][StoreyCount];
};

// The user rows of the two floor tables, stored with the outline.
struct FloorUserRows {
  char16_t SpecName[FloorUserRowCount][FloorFactorNameCapacity];
  double SpecFactor[FloorUserRowCount];
  char16_t BraceName[FloorUserRowCount][FloorFactorNameCapacity];
  double BraceFactor[FloorUserRowCount];
};

struct OutlineData {
  int32_t CurrentVariant;
  ProjectSettingsData Settings;
  FloorUserRows FloorRows;
};

struct JointHardwareData {
  char16_t DesignerName[80];
  JointHardwareRow Rows[JointHardwareTableRows];
};

WallElementTables CaptureWallElementTables();
void Commit(const WallElementTables& tables);
bool IsValid(const WallElementTables& tables);

GridData CaptureGrid();
void Commit(const GridData& grid);
bool IsValid(const GridData& grid);

// The counts of the model as the writer stores them (each within 0..maximum).
ElementCounts CaptureCounts();
bool IsValid(const ElementCounts& counts);

OutlineData CaptureOutline();
void Commit(const OutlineData& outline);
bool IsValid(const OutlineData& outline);

JointHardwareData CaptureJointHardware();
void Commit(const JointHardwareData& hardware);

// Empties every list of the three variants, before the records of a file.
void EmptyVariantLists();

// The number of records of a list that the writer stores.
constexpr int32_t StoredCount(int32_t count, int32_t maximum) {
  return count < 0 ? 0 : (count > maximum ? maximum : count);
}

// The order of the kinds on a line of the count header.
constexpr ElementKind CountHeaderOrder[ElementKindCount] = {
    ElementKind::Column,
    ElementKind::Wall,
    ElementKind::SpareKind3,
    ElementKind::GableWall,
    ElementKind::RoofFloorRect,
    ElementKind::FloorSpecRect,
    ElementKind::RoofFloorTriangle,
    ElementKind::FloorSpecTriangle,
    ElementKind::TextLabel,
    ElementKind::Foundation,
    ElementKind::FreeLine,
    ElementKind::SpareKind12,
};

// low + factor x high in one field (column sections, ground class).
constexpr int32_t PackPair(int32_t low, int32_t high, int32_t factor) {
  const int64_t v = static_cast<int64_t>(low) + static_cast<int64_t>(factor) * high;
  return v < INT32_MIN ? INT32_MIN : (v > INT32_MAX ? INT32_MAX : static_cast<int32_t>(v));
}
constexpr void UnpackPair(int32_t v, int32_t factor, int32_t& low, int32_t& high) {
  high = v / factor;
  low = v - factor * high;
}

// ---------------------------------------------------------------------------
// Small groups

template <class S, class Int>
constexpr void IntNul(S& s, Int& v) {
  s.Int(v, 5);
  s.Nul();
}

template <class S, class Real>
constexpr void MilliNul(S& s, Real& v) {
  s.Milli(v, 16);
  s.Nul();
}

// A number in the text that its entry of FileNumberBounds gives it
// (StoredNumber), so that the dialogs, the imports and the save's check
// take exactly what the field holds.
template <NumberField NumberBounds::*Field, class S, class Real>
constexpr void Number(S& s, Real& v) {
  constexpr StoredNumber text = (FileNumberBounds.*Field).Stored;
  if constexpr (text.Text == StoredNumber::Scaled && text.Decimals == 3)
    s.Milli(v, text.Width);
  else if constexpr (text.Text == StoredNumber::Scaled && text.Decimals == 1 && text.Width == 4)
    s.Tenths(v);
  else if constexpr (text.Text == StoredNumber::Fixed)
    s.Fixed(v, text.Width, text.Decimals);
  else if constexpr (text.Text == StoredNumber::LeftFixed)
    s.LeftFixed(v, text.Width, text.Decimals);
  else
    static_assert(text.Text == StoredNumber::Fixed, "no field writes this text");
}

template <NumberField NumberBounds::*Field, class S, class Real>
constexpr void NumberNul(S& s, Real& v) {
  Number<Field>(s, v);
  s.Nul();
}

// ---------------------------------------------------------------------------
// Block 2: editable rows of the wall-element tables

template <class S, class Row>
constexpr void TransferTableRow(S& s, Row& row, bool hasDiagnosisFlag) {
  s.TableSymbol(row.Symbol);
  Number<&NumberBounds::TableStrengthHeld>(s, row.Strength);
  Number<&NumberBounds::TableStrengthHeld>(s, row.Stiffness);
  Number<&NumberBounds::TableWallFactorHeld>(s, row.WallFactor);
  if (hasDiagnosisFlag) s.Int(row.DiagnosisOnly, 2);
  if constexpr (requires { row.DisplayKind; }) s.Int(row.DisplayKind, 2);
  s.TableName(row.Name);
}

template <class S>
constexpr void TransferElementTableBlock(S& s, WallElementTables& t) {
  for (int i = 0; i < StoredMudWallRows; ++i) TransferTableRow(s, t.MudWall[i], false);
  for (int i = 0; i < StoredBraceRows; ++i) TransferTableRow(s, t.Brace[i], true);
  for (int i = 0; i < StoredPanelRows; ++i) TransferTableRow(s, t.Panel[i], true);
}

// ---------------------------------------------------------------------------
// Block 3: grid (positions in millimetres)

template <class S>
constexpr void TransferGridBlock(S& s, GridData& g) {
  for (double& x : g.X) Number<&NumberBounds::GridPosition>(s, x);
  for (double& y : g.Y) Number<&NumberBounds::GridPosition>(s, y);
  for (int32_t& kind : g.KindX) s.Int(kind, 5);
  for (int32_t& kind : g.KindY) s.Int(kind, 5);
  Number<&NumberBounds::GridModule>(s, g.Module);
}

// ---------------------------------------------------------------------------
// Block 4: nine lines of twelve counts

template <class S>
constexpr void TransferCountHeader(S& s, ElementCounts& c) {
  for (int v = 0; v < VariantCount; ++v)
    for (int st = 0; st < StoreyCount; ++st)
      for (ElementKind kind : CountHeaderOrder) s.Int(c.Of[static_cast<int>(kind)][v][st], 5);
}

// ---------------------------------------------------------------------------
// Blocks 5 to 16: one line per record

template <class S, class... Ints>
constexpr void Ints5(S& s, Ints&... values) {
  (s.Int(values, 5), ...);
}

template <class S>
constexpr void TransferRecord(S& s, ColumnRecord& r) {
  Ints5(s, r.Reserved, r.X, r.Y, r.Type, r.Hardware, r.CornerSetting, r.Species);
  int32_t section = PackPair(r.SectionX, r.SectionY, 16);
  s.Int(section, 5);
  if constexpr (S::kReading) UnpackPair(section, 16, r.SectionX, r.SectionY);
  s.Int(r.Deterioration, 5);
}

template <class S>
constexpr void TransferRecord(S& s, WallRecord& r) {
  Ints5(s, r.Reserved, r.X1, r.Y1, r.X2, r.Y2, r.OpeningKind, r.NoStrength, r.FittingSymbol);
  Number<&NumberBounds::WallLength>(s, r.WingWallStart);
  Number<&NumberBounds::WallLength>(s, r.WingWallEnd);
  Ints5(s, r.FlipInOut, r.FlipLeftRight, r.BraceKind, r.BraceEndJoint, r.BraceArrangement, r.MudWallKind,
        r.PanelLeft, r.PanelRight, r.FurringLeft, r.FurringRight);
  for (double* h : {&r.Height, &r.BraceHeight, &r.MudWallHeight, &r.PanelLeftHeight, &r.PanelRightHeight})
    Number<&NumberBounds::WallLength>(s, *h);
  s.Int(r.Deterioration, 5);
}

template <class S>
constexpr void TransferRecord(S& s, SpareKind3Record& r) {
  Ints5(s, r.Reserved, r.X1, r.Y1, r.X2, r.Y2, r.Param1, r.Param2);
  s.Fixed(r.Real1, 7, 3);
  s.Fixed(r.Real2, 7, 3);
}

template <class S>
constexpr void TransferRecord(S& s, GableWallRecord& r) {
  Ints5(s, r.Reserved, r.X1, r.Y1, r.X2, r.Y2, r.WeightClass, r.Shape);
  Number<&NumberBounds::GableWeight>(s, r.Weight);
  Number<&NumberBounds::GableSlope>(s, r.Slope);
  Number<&NumberBounds::GableHeight>(s, r.Height);
}

// The weight class that a roof/floor area read from a file has: area code 4
// always has class 1, whatever the file says. Every reader applies it as
// soon as it knows the code (and again after block 19), so that an imported
// project, a partly read one and the same project saved and loaded again
// agree.
template <class Record>
constexpr int32_t StoredAreaWeightClass(const Record& r) {
  return r.AreaCode == 4 ? 1 : r.WeightClass;
}
template <class Record>
constexpr void ApplyStoredAreaWeightClass(Record& r) {
  r.WeightClass = StoredAreaWeightClass(r);
}

template <class S>
constexpr void TransferRecord(S& s, RoofFloorRectRecord& r) {
  Ints5(s, r.Reserved, r.X1, r.Y1, r.X2, r.Y2, r.AreaCode, r.NotEnclosed);
  Number<&NumberBounds::RecordNumber>(s, r.LiveLoad);
  if constexpr (S::kReading) ApplyStoredAreaWeightClass(r);
}

template <class S>
constexpr void TransferRecord(S& s, RoofFloorTriangleRecord& r) {
  Ints5(s, r.Reserved, r.X1, r.Y1, r.X2, r.Y2, r.X3, r.Y3, r.AreaCode, r.NotEnclosed);
  Number<&NumberBounds::RecordNumber>(s, r.LiveLoad);
  if constexpr (S::kReading) ApplyStoredAreaWeightClass(r);
}

template <class S>
constexpr void TransferRecord(S& s, FloorSpecRectRecord& r) {
  Ints5(s, r.Reserved, r.X1, r.Y1, r.X2, r.Y2, r.SpecCode);
}

template <class S>
constexpr void TransferRecord(S& s, FloorSpecTriangleRecord& r) {
  Ints5(s, r.Reserved, r.X1, r.Y1, r.X2, r.Y2, r.X3, r.Y3, r.SpecCode);
}

template <class S>
constexpr void TransferRecord(S& s, TextLabelRecord& r) {
  Ints5(s, r.Reserved, r.X1, r.Y1, r.X2, r.Y2);
  s.LabelText(r.Text);
}

template <class S>
constexpr void TransferRecord(S& s, FoundationRecord& r) {
  Ints5(s, r.Reserved, r.X1, r.Y1, r.X2, r.Y2, r.Type);
}

template <class S>
constexpr void TransferRecord(S& s, FreeLineRecord& r) {
  Ints5(s, r.Reserved, r.X1, r.Y1, r.X2, r.Y2);
  for (double* offset : {&r.OffsetX1, &r.OffsetY1, &r.OffsetX2, &r.OffsetY2})
    Number<&NumberBounds::FreeLineOffset>(s, *offset);
  s.Int(r.Style, 5);
  s.Int(r.Colour, 8);
}

template <class S>
constexpr void TransferRecord(S& s, SpareKind12Record& r) {
  Ints5(s, r.X1, r.Y1, r.X2, r.Y2, r.Param);
}

// Appends a record just read to its list, when the stream is sound and the
// record valid; otherwise marks the stream as failed.
template <class Record, int Max>
bool AppendReadRecord(FieldReader& s, const Record& r, Record (&records)[ModelSlotCount][StoreyCount][Max],
                      int32_t (&count)[ModelSlotCount][StoreyCount], int variant, int storey) {
  int32_t& n = count[variant][storey];
  if (!s.Ok() || n < 0 || n >= Max || !IsValidRecord(r)) {
    s.Fail();
    return false;
  }
  records[variant][storey][n++] = r;
  return true;
}

// Calls visit(record) for every stored record of a list, variant by variant,
// storey by storey. A stream that counts the largest file
// (FieldWidthCounter) counts the list full instead: every variant and storey
// at its maximum, the model never looked at.
template <class S, class Record, int Max, class Visit>
constexpr void ForEachStoredRecord(S& s, Record (&records)[ModelSlotCount][StoreyCount][Max],
                                   const int32_t (&count)[ModelSlotCount][StoreyCount], Visit visit) {
  if constexpr (requires { S::kCountsLargestFile; }) {
    Record r{};
    s.Repeated(std::size_t{VariantCount} * StoreyCount * Max, [&] { visit(r); });
  } else {
    for (int v = 0; v < VariantCount; ++v)
      for (int st = 0; st < StoreyCount; ++st)
        for (int i = 0; i < StoredCount(count[v][st], Max); ++i) visit(records[v][st][i]);
  }
}

// ---------------------------------------------------------------------------
// Block 18: the outline, in groups that the oldest layout shares

template <class S>
constexpr void TransferOutlineTexts(S& s, ProjectSettingsData& p) {
  s.Text(p.ClientAddress, 162, 81);
  s.Text(p.ClientName, 162, 81);
  s.Text(p.ClientTel, 66, 17);
  s.Text(p.OwnerAddress, 162, 81);
  s.Text(p.BuildingName, 162, 81);
  s.Text(p.OwnerTel, 66, 17);
  s.Text(p.SiteAddress, 162, 81);
  s.Text(p.BuildingLocation, 162, 81);
}

template <class S>
constexpr void TransferUseAndDates(S& s, ProjectSettingsData& p) {
  IntNul(s, p.StructureType);
  IntNul(s, p.BuildingUse);
  s.Text(p.BuildingUseOther, 130, 33);
  IntNul(s, p.Garage);
  IntNul(s, p.Basement);
  for (auto& text : p.BuildYear) s.Text(text, 22, 11);
  for (auto& text : p.BuildMonth) s.Text(text, 22, 11);
  for (auto& text : p.SpareDateText) s.Text(text, 22, 11);
  for (int32_t& v : p.BuildDateUnknown) IntNul(s, v);
  for (int32_t& v : p.RenovationDone) IntNul(s, v);
}

// The building area, the floor areas by the building law and the total
// floor area of every variant.
template <class S>
constexpr void TransferFloorAreas(S& s, ProjectSettingsData& p) {
  for (double& v : p.BuildingArea) NumberNul<&NumberBounds::Area>(s, v);
  for (auto& storey : p.LawFloorArea)
    for (double& v : storey) NumberNul<&NumberBounds::Area>(s, v);
  for (double& v : p.TotalFloorArea) NumberNul<&NumberBounds::Area>(s, v);
}

template <class S>
constexpr void TransferSiteAndVariants(S& s, ProjectSettingsData& p) {
  IntNul(s, p.MixedStructure);
  NumberNul<&NumberBounds::SnowLoad>(s, p.SnowLoad);
  NumberNul<&NumberBounds::RegionFactorZ>(s, p.RegionFactorZ);
  for (int32_t& v : p.TopStorey) IntNul(s, v);
  for (int32_t& v : p.AtticStorage) IntNul(s, v);
  for (int32_t& v : p.WeightClass) IntNul(s, v);
  for (int32_t& v : p.SpareVariantValue) IntNul(s, v);
  TransferFloorAreas(s, p);
}

template <class S>
constexpr void TransferFoundation(S& s, ProjectSettingsData& p) {
  IntNul(s, p.FoundationType);
  IntNul(s, p.FoundationCracks);
  IntNul(s, p.FoundationTieBeams);
  s.Text(p.FoundationNote, 162, 81);
  s.Text(p.CrackLocation, 162, 81);
  Ints5(s, p.CrackCause[0], p.CrackCause[1], p.CrackCause[2]);
  s.Nul();
  s.Text(p.CrackCauseText, 162, 81);
  IntNul(s, p.UniformFoundation);
}

template <class S>
constexpr void TransferFloorGroup(S& s, ProjectSettingsData& p) {
  Ints5(s, p.FloorMaterial, p.HorizontalBraces, p.Atrium, p.UniformFloorSpec);
  s.Nul();
}

// The deterioration page: its texts and answers in file order. The layout of
// the oldest diagnosis files has no answers 7 and 16, keeps answer 6 before
// text 7 and the spare text before answer 10; the table says which layouts
// hold each field where it stands.
enum class DeteriorationLayout : uint8_t { Project = 1, Diagnosis = 2 };

struct DeteriorationField {
  enum Kind : uint8_t { Text, SpareText, Answer, AnswerPair };  // AnswerPair: answers index and index + 1
  Kind kind;
  int8_t index;
  uint8_t layouts;  // DeteriorationLayout bits
};

inline constexpr uint8_t kInBothLayouts = 3;
inline constexpr uint8_t kInProjectLayout = static_cast<uint8_t>(DeteriorationLayout::Project);
inline constexpr uint8_t kInDiagnosisLayout = static_cast<uint8_t>(DeteriorationLayout::Diagnosis);

inline constexpr DeteriorationField kDeteriorationPageFields[] = {
    {DeteriorationField::Text, 0, kInBothLayouts},
    {DeteriorationField::Answer, 0, kInBothLayouts},
    {DeteriorationField::Text, 1, kInBothLayouts},
    {DeteriorationField::Text, 2, kInBothLayouts},
    {DeteriorationField::AnswerPair, 1, kInBothLayouts},
    {DeteriorationField::Text, 3, kInBothLayouts},
    {DeteriorationField::Text, 4, kInBothLayouts},
    {DeteriorationField::Answer, 3, kInBothLayouts},
    {DeteriorationField::Text, 5, kInBothLayouts},
    {DeteriorationField::Text, 6, kInBothLayouts},
    {DeteriorationField::Answer, 4, kInBothLayouts},
    {DeteriorationField::Answer, 5, kInBothLayouts},
    {DeteriorationField::Answer, 6, kInDiagnosisLayout},
    {DeteriorationField::Text, 7, kInBothLayouts},
    {DeteriorationField::Answer, 6, kInProjectLayout},
    {DeteriorationField::Answer, 7, kInProjectLayout},
    {DeteriorationField::Answer, 8, kInBothLayouts},
    {DeteriorationField::Text, 9, kInBothLayouts},
    {DeteriorationField::Text, 8, kInBothLayouts},
    {DeteriorationField::Answer, 9, kInBothLayouts},
    {DeteriorationField::Text, 10, kInBothLayouts},
    {DeteriorationField::Answer, 10, kInProjectLayout},
    {DeteriorationField::SpareText, 0, kInBothLayouts},
    {DeteriorationField::Answer, 10, kInDiagnosisLayout},
    {DeteriorationField::Answer, 11, kInBothLayouts},
    {DeteriorationField::AnswerPair, 12, kInBothLayouts},
    {DeteriorationField::AnswerPair, 14, kInBothLayouts},
    {DeteriorationField::Answer, 16, kInProjectLayout},
};

// Reads or writes the page in the given layout; text(field) moves one text,
// since the layouts store texts in different widths.
template <class S, class TextField>
constexpr void TransferDeteriorationFields(S& s, ProjectSettingsData& p, DeteriorationLayout layout,
                                           TextField text) {
  for (const DeteriorationField& field : kDeteriorationPageFields) {
    if ((field.layouts & static_cast<uint8_t>(layout)) == 0) continue;
    switch (field.kind) {
      case DeteriorationField::Text:
        text(p.DeteriorationText[field.index]);
        break;
      case DeteriorationField::SpareText:
        text(p.SpareDeteriorationText);
        break;
      case DeteriorationField::Answer:
        IntNul(s, p.DeteriorationAnswer[field.index]);
        break;
      case DeteriorationField::AnswerPair:
        Ints5(s, p.DeteriorationAnswer[field.index], p.DeteriorationAnswer[field.index + 1]);
        s.Nul();
        break;
    }
  }
}

template <class S>
constexpr void TransferDeteriorationPage(S& s, ProjectSettingsData& p) {
  TransferDeteriorationFields(s, p, DeteriorationLayout::Project,
                              [&s](char16_t(&t)[80]) { s.Text(t, 162, 81); });
}

template <class S>
constexpr void TransferStoreyHeights(S& s, ProjectSettingsData& p) {
  for (auto& variant : p.StoreyHeight)
    for (double& h : variant) NumberNul<&NumberBounds::StoreyHeight>(s, h);
}

template <class S>
constexpr void TransferOutlineBlock(S& s, OutlineData& d) {
  ProjectSettingsData& p = d.Settings;
  Ints5(s, d.CurrentVariant, p.Revision, p.DiagnosisMethod, p.RequiredStrengthMethod, p.BalanceMethod,
        p.OtherElementsMethod, p.OpeningWallBasis, p.SpareFlag);
  s.Nul();
  TransferOutlineTexts(s, p);
  TransferUseAndDates(s, p);
  TransferSiteAndVariants(s, p);
  int32_t ground = PackPair(p.GroundClass, p.VerySoftGround, 8);
  IntNul(s, ground);
  if constexpr (S::kReading) UnpackPair(ground, 8, p.GroundClass, p.VerySoftGround);
  TransferFoundation(s, p);
  TransferFloorGroup(s, p);
  TransferDeteriorationPage(s, p);
  TransferStoreyHeights(s, p);
  for (auto& variant : p.PartWeightClass)
    for (int32_t& v : variant) IntNul(s, v);
  FloorUserRows& rows = d.FloorRows;
  for (int i = 0; i < FloorUserRowCount; ++i) {
    s.Text(rows.SpecName[i], 66, 32);
    Number<&NumberBounds::FloorFactor>(s, rows.SpecFactor[i]);
    s.NulExceptYta();
    s.Text(rows.BraceName[i], 66, 32);
    Number<&NumberBounds::FloorFactor>(s, rows.BraceFactor[i]);
    s.NulExceptYta();
  }
  for (int32_t* v :
       {&p.RetrofitDeteriorationRule, &p.DistinguishBraceDirection, &p.CountSteepDiagonalWalls,
        &p.JointIIIRule, &p.GravityCentreBySpec, &p.WallStrengthStandard, &p.JointHardwareMethod,
        &p.NValueWallFactor, &p.EccentricityOptions, &p.LeanToColumnsTopStorey, &p.ShowColumnNValue,
        &p.ShowWallElements, &p.ShowWallStrength, &p.ShowRetrofitPlaces, &p.ShowOtherStoreyWalls,
        &p.ShowReducedStrength, &p.ShowBeamStress, &p.ShowRetrofitCaution, &p.SnowCase})
    IntNul(s, *v);
}

// ---------------------------------------------------------------------------
// Block 19: weights and loads of walls and roof/floor areas, load take-off table

template <class S, class Record>
constexpr void TransferAreaLoads(S& s, Record& r) {
  // Written as the readers will take it.
  if constexpr (S::kReading)
    s.Int(r.WeightClass, 5);
  else
    s.Int(StoredAreaWeightClass(r), 5);
  Number<&NumberBounds::RecordNumber>(s, r.DeadLoad);
  Number<&NumberBounds::RecordNumber>(s, r.Slope);
  s.NulExceptYta();
  if constexpr (S::kReading) ApplyStoredAreaWeightClass(r);
}

template <class S, class Record>
constexpr void TransferAddedLoad(S& s, Record& r) {
  Number<&NumberBounds::RecordNumber>(s, r.AddedLoad);
  s.NulExceptYta();
}

// Runs transfer on a copy of a stored record; the reader takes the copy back
// when it is sound and valid.
template <class S, class Record, class Transfer>
constexpr void TransferInPlace(S& s, Record& live, Transfer transfer) {
  Record r = live;
  transfer(s, r);
  if constexpr (S::kReading) {
    if (s.Ok() && IsValidRecord(r))
      live = r;
    else
      s.Fail();
  }
}

template <class S>
constexpr void TransferWallWeight(S& s, WallRecord& r) {
  s.Int(r.WeightClass, 5);
  Number<&NumberBounds::WallWeight>(s, r.Weight);
  s.NulExceptYta();
}

template <class S>
constexpr void TransferElementExtrasBlock(S& s, double (&loadTakeOff)[LoadTakeOffRows][LoadTakeOffClasses]) {
  auto weight = [](S& f, WallRecord& r) { TransferWallWeight(f, r); };
  auto loads = [](S& f, auto& r) { TransferAreaLoads(f, r); };
  auto added = [](S& f, auto& r) { TransferAddedLoad(f, r); };
  ForEachStoredRecord(s, Walls, WallCount, [&](auto& r) { TransferInPlace(s, r, weight); });
  ForEachStoredRecord(s, RoofFloorRects, RoofFloorRectCount, [&](auto& r) { TransferInPlace(s, r, loads); });
  ForEachStoredRecord(s, RoofFloorTriangles, RoofFloorTriangleCount,
                      [&](auto& r) { TransferInPlace(s, r, loads); });
  for (int row = 0; row < LoadTakeOffRows; ++row)
    for (int weightClass = 0; weightClass < LoadTakeOffClasses; ++weightClass) {
      double& value = loadTakeOff[row][weightClass];
      double stored = value;
      s.Fixed(stored, 5, 0);
      s.NulExceptYta();
      if constexpr (S::kReading) {
        // A stored 0 gives no value: the cell takes its start value, never
        // the one of the project open before (the outline dialog takes no 0).
        if (s.Ok()) value = stored != 0 ? stored : ProjectSettingsStartValues.LoadTakeOff[row][weightClass];
      }
    }
  ForEachStoredRecord(s, RoofFloorRects, RoofFloorRectCount, [&](auto& r) { TransferInPlace(s, r, added); });
  ForEachStoredRecord(s, RoofFloorTriangles, RoofFloorTriangleCount,
                      [&](auto& r) { TransferInPlace(s, r, added); });
}

// ---------------------------------------------------------------------------
// Block 20: further settings and the manual areas

template <class S>
constexpr void TransferTrailerBlock(S& s, ProjectSettingsData& p) {
  Ints5(s, p.AppendTei, p.NotDwellingOnly);
  s.Nul();
  s.Text(p.UseText, 162, 81);
  IntNul(s, p.WallQuantityFeature);
  IntNul(s, p.ManualFloorAreas);
  for (int v = 0; v < VariantCount; ++v)
    for (int st = 0; st < StoreyCount; ++st)
      for (double* area : {&p.ManualFloorArea[v][st], &p.ManualZoneAreaA[v][st], &p.ManualZoneAreaB[v][st],
                           &p.ManualZoneArea1[v][st], &p.ManualZoneArea2[v][st]})
        NumberNul<&NumberBounds::Area>(s, *area);
  for (int32_t* v :
       {&p.VerificationFeature, &p.VerificationDeterioration, &p.UnratedOpeningWallStrength,
        &p.LowStrengthWallReduction, &p.UnratedSolidWallRule, &p.AxisNumbering, &p.Method2ColumnRule})
    IntNul(s, *v);
}

// ---------------------------------------------------------------------------
// Block 21: designer and joint-hardware table (current layout only)

template <class S>
constexpr void TransferJointHardwareBlock(S& s, JointHardwareData& h) {
  s.Text(h.DesignerName, 162, 81);
  for (JointHardwareRow& row : h.Rows) {
    s.ShortText(row.Name, 2 * FileTextBounds.HardwareName.Characters);
    s.ShortText(row.Symbol, 2 * FileTextBounds.HardwareSymbol.Characters);
    Number<&NumberBounds::HardwareTension>(s, row.AllowableTension);
  }
}

// ---------------------------------------------------------------------------
// The whole file, as the writer writes it (blocks 1 to 21)

template <class S, class Record, int Max>
constexpr void WriteElementList(S& s, Record (&records)[ModelSlotCount][StoreyCount][Max],
                                const int32_t (&count)[ModelSlotCount][StoreyCount]) {
  ForEachStoredRecord(s, records, count, [&](Record& r) { TransferRecord(s, r); });
}

// What a block takes from the model (capture), or, for a stream that counts
// the largest file, its data at zero: the count does not depend on values.
template <class S, class Data>
constexpr Data Captured(Data (*capture)()) {
  if constexpr (requires { S::kCountsLargestFile; })
    return Data{};
  else
    return capture();
}

// Every field of the model that the file stores, in file order, through a
// writing stream: the writer's FieldWriter, a stream that takes the values
// as the model holds them (the tests that compare the model with the same
// project saved and opened), or the count of the largest file
// (FieldWidthCounter).
template <class S>
constexpr void WriteWholeProject(S& s) {
  static_assert(!S::kReading);
  s.Bytes({"ytc\0", 4});

  WallElementTables tables = Captured<S>(CaptureWallElementTables);
  TransferElementTableBlock(s, tables);
  GridData grid = Captured<S>(CaptureGrid);
  TransferGridBlock(s, grid);
  ElementCounts counts = Captured<S>(CaptureCounts);
  TransferCountHeader(s, counts);
#define QUILMORA_WRITE_LIST(kind, Record, records, count, swapBlock, max) WriteElementList(s, records, count);
  QUILMORA_FOR_EACH_ELEMENT_KIND(QUILMORA_WRITE_LIST)
#undef QUILMORA_WRITE_LIST

  s.Bytes({"[kihon]\0", 8});
  OutlineData outline = Captured<S>(CaptureOutline);
  TransferOutlineBlock(s, outline);
  // The outline's copy of the settings holds the model's load take-off.
  TransferElementExtrasBlock(s, outline.Settings.LoadTakeOff);
  TransferTrailerBlock(s, outline.Settings);
  JointHardwareData hardware = Captured<S>(CaptureJointHardware);
  TransferJointHardwareBlock(s, hardware);
}

// The bytes of the largest file of a layout that shares these blocks, known
// while compiling: every list of every variant and storey at its maximum,
// every field at its whole width (FieldWidthCounter), the texts in the
// widths given ("yta" narrower), and without block 21 for "ytb" and "yta",
// as their readers read them (ProjectFileReader.cpp).
constexpr std::size_t LargestLayoutBytes(FieldWidths widths, bool withJointHardware) {
  FieldWidthCounter whole(widths);
  WriteWholeProject(whole);
  FieldWidthCounter hardware(widths);
  JointHardwareData rows{};
  TransferJointHardwareBlock(hardware, rows);
  return whole.Size() - (withJointHardware ? 0 : hardware.Size());
}
