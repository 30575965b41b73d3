#include "model/ModelValidation.h"

#include <algorithm>
#include <initializer_list>
#include <span>

#include "model/ElementLists.h"
#include "model/Grid.h"
#include "model/SettingTable.h"
#include "model/ViewState.h"
#include "platform/Format.h"
#include "platform/TextCodec.h"

namespace {

bool In(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

bool IsGridPoint(int32_t x, int32_t y) { return IsGridIndexX(x) && IsGridIndexY(y); }

template <class R>
bool TwoPointsOnGrid(const R& r) {
  return IsGridPoint(r.X1, r.Y1) && IsGridPoint(r.X2, r.Y2);
}

template <class R>
bool ThreePointsOnGrid(const R& r) {
  return TwoPointsOnGrid(r) && IsGridPoint(r.X3, r.Y3);
}

bool AllWithin(std::span<const double> values, const NumberField& field) {
  return std::all_of(values.begin(), values.end(), [&field](double v) { return field.Accepts(v); });
}
bool AllWithin(std::initializer_list<double> values, const NumberField& field) {
  return AllWithin(std::span<const double>(values.begin(), values.size()), field);
}

}  // namespace

bool IsValidRecord(const ColumnRecord& r) {
  return IsGridPoint(r.X, r.Y) && In(r.Type, 1, 3) && In(r.Hardware, 0, JointHardwareTableRows - 1) &&
         In(r.CornerSetting, 0, 2) && In(r.Species, 0, 2) && In(r.SectionX, 0, 5) && In(r.SectionY, 0, 6) &&
         In(r.Deterioration, 0, 2);
}

bool IsValidRecord(const WallRecord& r) {
  return TwoPointsOnGrid(r) && In(r.OpeningKind, 0, 3) && In(r.FittingSymbol, 0, 11) &&
         In(r.BraceKind, 0, 10) && In(r.BraceEndJoint, 0, 3) && In(r.BraceArrangement, 0, 1) &&
         In(r.MudWallKind, 0, MudWallTableRows - 1) && In(r.PanelLeft, 0, PanelTableRows - 1) &&
         In(r.PanelRight, 0, PanelTableRows - 1) && In(r.FurringLeft, 0, 2) && In(r.FurringRight, 0, 2) &&
         In(r.Deterioration, 0, 255) && (r.Deterioration & 3) != 3 && In(r.WeightClass, 0, 2);
}

bool IsValidRecord(const SpareKind3Record& r) { return TwoPointsOnGrid(r); }

bool IsValidRecord(const GableWallRecord& r) {
  return TwoPointsOnGrid(r) && In(r.WeightClass, 0, 2) && In(r.Shape, 0, 2);
}

// An area's weight class: 0 light, 1 heavy, 2 very heavy, 3 individual, and
// 4 for the kinds that have no weight choice (the palette gives it to an
// atrium, an attic, the largest rectangle and a single load).
bool IsValidRecord(const RoofFloorRectRecord& r) {
  return TwoPointsOnGrid(r) && In(r.AreaCode, 0, 19) && In(r.WeightClass, 0, 4);
}

bool IsValidRecord(const RoofFloorTriangleRecord& r) {
  return ThreePointsOnGrid(r) && In(r.AreaCode, 0, 19) && In(r.WeightClass, 0, 4);
}

bool IsValidRecord(const FloorSpecRectRecord& r) { return TwoPointsOnGrid(r) && IsFloorSpecCode(r.SpecCode); }

bool IsValidRecord(const FloorSpecTriangleRecord& r) {
  return ThreePointsOnGrid(r) && IsFloorSpecCode(r.SpecCode);
}

bool IsValidRecord(const TextLabelRecord& r) {
  return TwoPointsOnGrid(r) && r.Text[TextLabelCapacity - 1] == u'\0';
}

bool IsValidRecord(const FoundationRecord& r) { return TwoPointsOnGrid(r) && In(r.Type, 0, 2); }

bool IsValidRecord(const FreeLineRecord& r) {
  return TwoPointsOnGrid(r) && In(r.Style, 0, 5) &&
         AllWithin({r.OffsetX1, r.OffsetY1, r.OffsetX2, r.OffsetY2}, FileNumberBounds.FreeLineOffset);
}

bool IsValidRecord(const SpareKind12Record& r) { return TwoPointsOnGrid(r); }

bool IsValidPanelRow(const PanelSpecRow& row) { return In(row.DisplayKind, 0, 3); }

bool AreTableNumbersValid(const ElementSpecRow& row) {
  return AllWithin({row.Strength, row.Stiffness}, FileNumberBounds.TableStrength) &&
         FileNumberBounds.TableWallFactor.Accepts(row.WallFactor);
}

bool AreTableNumbersValid(const PanelSpecRow& row) {
  return AllWithin({row.Strength, row.Stiffness}, FileNumberBounds.TableStrength) &&
         FileNumberBounds.TableWallFactor.Accepts(row.WallFactor);
}

bool IsGridWithinBounds(const double* x, int countX, const double* y, int countY, double module) {
  return AllWithin({x, static_cast<std::size_t>(countX)}, FileNumberBounds.GridPosition) &&
         AllWithin({y, static_cast<std::size_t>(countY)}, FileNumberBounds.GridPosition) &&
         FileNumberBounds.GridModule.Accepts(module);
}

bool AreValidSettings(const ProjectSettingsData& s) {
  for (const SettingDescriptor& d : SettingTable())
    for (int32_t v = 0; v < SettingElementCount(d); ++v)
      if (!IsAcceptedSettingValue(d, SettingValue(s, d, v))) return false;
  for (const NumberSettingDescriptor& d : NumberSettingTable())
    if (!AllWithin(d.Values(s), d.Field)) return false;
  return true;
}

bool IsModelConsistent(const char** why) {
  auto fail = [why](const char* what) {
    if (why) *why = what;
    return false;
  };
#define QUILMORA_CHECK_LIST(kind, Record, records, count, swapBlock, max)                          \
  for (int slot = 0; slot < ModelSlotCount; ++slot)                                                \
    for (int st = 0; st < StoreyCount; ++st) {                                                     \
      if ((count)[slot][st] < 0 || (count)[slot][st] > (max)) return fail(#count " out of range"); \
      if (slot < VariantCount)                                                                     \
        for (int i = 0; i < (count)[slot][st]; ++i)                                                \
          if (!IsValidRecord((records)[slot][st][i])) return fail("invalid " #Record);             \
    }
  QUILMORA_FOR_EACH_ELEMENT_KIND(QUILMORA_CHECK_LIST)
#undef QUILMORA_CHECK_LIST

  if (!In(CurrentVariant, 0, VariantCount - 1)) return fail("CurrentVariant out of range");
  if (!AreValidSettings(ProjectSettings)) return fail("invalid settings");
  for (int i = 0; i < GridAxisCountX; ++i)
    if (!IsGridAxisKind(GridAxisKindX[i])) return fail("invalid X axis kind");
  for (int i = 0; i < GridAxisCountY; ++i)
    if (!IsGridAxisKind(GridAxisKindY[i])) return fail("invalid Y axis kind");
  if (!IsGridWithinBounds(GridAxisX, GridAxisCountX, GridAxisY, GridAxisCountY, GridModule))
    return fail("grid out of bounds");
  for (const PanelSpecRow& row : PanelTable)
    if (!IsValidPanelRow(row)) return fail("invalid panel display kind");
  return true;
}

namespace {

constexpr const char* kStoreyNames[StoreyCount] = {"１階", "２階", "３階"};
constexpr const char* kVariantNames[VariantCount] = {"現況", "改修案１", "改修案２"};

// The subject of a message: 「１階階高（現況）」 for a value of a storey and
// a variant, 「地域係数Ｚ 」 for a value of the project.
std::string Subject(std::string_view name, int32_t storey = -1, int32_t variant = -1) {
  if (storey < 0 && variant < 0) return std::string(name) + " ";
  std::string text = storey >= 0 ? kStoreyNames[storey] : "";
  text += name;
  if (variant >= 0) text += std::string("（") + kVariantNames[variant] + "）";
  return text;
}

std::string Number(double value) { return FormatA("%.10g", value); }

std::string OutOfRange(const std::string& subject, const NumberField& field, double value) {
  return subject + "の値 " + Number(value) + " が範囲外です。\n" + NumberFieldMessage(field);
}

// Why a value within its range is not saved as it is; empty when it is.
std::string NotHeld(const std::string& subject, const NumberField& field, double value) {
  if (field.Holds(value)) return {};
  if (!(value >= LowestHeld(field.Stored) && value <= HighestHeld(field.Stored)))
    return OutOfRange(subject, field, value);
  const int decimals = field.DecimalsHeld(value);
  return subject + "の値 " + Number(value) +
         (decimals == 0 ? std::string(" は整数しか保存できません。")
                        : " は小数点以下 " + std::to_string(decimals) + " 桁までしか保存できません。");
}

// The range the readers check, then what the field keeps.
std::string Refused(const std::string& subject, const NumberField& field, double value) {
  return field.Accepts(value) ? NotHeld(subject, field, value) : OutOfRange(subject, field, value);
}

// Refused or NotHeld of a value named by subject(), which is only made for a
// value refused.
template <class Subject>
std::string RefusedValue(bool readerChecksRange, const NumberField& field, double value, Subject subject) {
  const bool inRange = !readerChecksRange || field.Accepts(value);
  if (inRange && field.Holds(value)) return {};
  return readerChecksRange ? Refused(subject(), field, value) : NotHeld(subject(), field, value);
}

// The first value of values outside field, as a message; empty when none.
std::string FirstOutside(std::span<const double> values, const NumberField& field) {
  for (double v : values)
    if (!field.Accepts(v)) return OutOfRange(Subject(field.Name), field, v);
  return {};
}

std::string TextNotHeld(const std::string& subject, std::u16string_view text, std::u16string_view stored,
                        const TextField& field) {
  if (stored == text) return {};
  const std::string shown = subject + "「" + Utf16ToUtf8(text) + "」";
  if (text.size() > static_cast<std::size_t>(field.Characters))
    return shown + "は " + std::to_string(field.Characters) + " 文字までしか保存できません。";
  if (text.substr(0, stored.size()) == stored &&
      text.find_first_not_of(u' ', stored.size()) == std::u16string_view::npos)
    return shown + "の末尾の空白は保存できません。";
  return shown + "はこのままでは保存できません。";
}

std::string TextNotHeld(const std::string& subject, std::u16string_view text, const TextField& field) {
  return TextNotHeld(subject, text, StoredText(text, field), field);
}

constexpr const char* kTableNames[] = {"土塗り壁", "筋かい", "面材"};

// The stored rows of a wall-element table: the readers' bounds, then what the
// fields of the current layout keep.
template <class Row>
std::string FirstRefusedInTable(const char* table, std::span<const Row> rows) {
  const NumberBounds& b = FileNumberBounds;
  const TextBounds& t = FileTextBounds;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const Row& row = rows[r];
    const std::string at = std::string(table) + " No." + std::to_string(r + 1) + " ";
    for (const auto& [value, name] : {std::pair{row.Strength, "耐力"}, std::pair{row.Stiffness, "剛性"}})
      if (std::string why = b.TableStrength.Accepts(value)
                                ? NotHeld(at + name + " ", b.TableStrengthHeld, value)
                                : OutOfRange(at + name + " ", b.TableStrength, value);
          !why.empty())
        return why;
    if (std::string why = b.TableWallFactor.Accepts(row.WallFactor)
                              ? NotHeld(at + "壁倍率 ", b.TableWallFactorHeld, row.WallFactor)
                              : OutOfRange(at + "壁倍率 ", b.TableWallFactor, row.WallFactor);
        !why.empty())
      return why;
    const std::u16string_view symbol = FixedView(row.Symbol, std::size(row.Symbol));
    if (std::string why = TextNotHeld(at + "記号", symbol, StoredTableSymbol(symbol), t.TableSymbol);
        !why.empty())
      return why;
    if (std::string why = TextNotHeld(at + "名称", FixedView(row.Name, std::size(row.Name)), t.TableName);
        !why.empty())
      return why;
  }
  return {};
}

std::string FirstRefusedInTables() {
  const auto stored = [](const auto& table, int rows) {
    return std::span(table, static_cast<std::size_t>(rows));
  };
  for (const std::string& why :
       {FirstRefusedInTable<ElementSpecRow>(kTableNames[0], stored(MudWallTable, StoredMudWallRows)),
        FirstRefusedInTable<ElementSpecRow>(kTableNames[1], stored(BraceTable, StoredBraceRows)),
        FirstRefusedInTable<PanelSpecRow>(kTableNames[2], stored(PanelTable, StoredPanelRows))})
    if (!why.empty()) return why;
  const NumberField& factor = FileNumberBounds.FloorFactor;
  for (const std::string& why :
       {FirstOutside(FloorSpecTableFactor, factor), FirstOutside(HorizontalBraceTableFactor, factor)})
    if (!why.empty()) return why;
  // The user rows are stored.
  for (int r = FirstFloorSpecUserRow; r < FloorSpecTableRows; ++r)
    if (std::string why =
            NotHeld("床仕様 No." + std::to_string(r) + " 床倍率 ", factor, FloorSpecTableFactor[r]);
        !why.empty())
      return why;
  for (int r = FirstHorizontalBraceUserRow; r < HorizontalBraceTableRows; ++r)
    if (std::string why =
            NotHeld("火打ち No." + std::to_string(r) + " 床倍率 ", factor, HorizontalBraceTableFactor[r]);
        !why.empty())
      return why;
  return {};
}

std::string FirstRefusedHardware() {
  const TextBounds& t = FileTextBounds;
  for (int r = 0; r < JointHardwareTableRows; ++r) {
    const JointHardwareRow& row = JointHardwareTable[r];
    const std::string at = "金物 No." + std::to_string(r + 1) + " ";
    for (const std::string& why :
         {NotHeld(at + "引張耐力 ", FileNumberBounds.HardwareTension, row.AllowableTension),
          TextNotHeld(at + "名称", FixedView(row.Name, std::size(row.Name)), t.HardwareName),
          TextNotHeld(at + "記号", FixedView(row.Symbol, std::size(row.Symbol)), t.HardwareSymbol)})
      if (!why.empty()) return why;
  }
  return {};
}

// The numbers of a record kind that the project file writes, by name. The
// readers take whatever their fields hold, but for the free lines' offsets.
template <class Record>
struct RecordNumber {
  double Record::*Member;
  const char* Name;
  NumberField NumberBounds::*Field;
};

constexpr RecordNumber<WallRecord> kWallNumbers[] = {
    {&WallRecord::Height, "壁の高さ", &NumberBounds::WallLength},
    {&WallRecord::WingWallStart, "袖壁（始点側）", &NumberBounds::WallLength},
    {&WallRecord::WingWallEnd, "袖壁（終点側）", &NumberBounds::WallLength},
    {&WallRecord::Weight, "壁の重さ", &NumberBounds::WallWeight},
    {&WallRecord::PanelLeftHeight, "左上面材の高さ", &NumberBounds::WallLength},
    {&WallRecord::PanelRightHeight, "右下面材の高さ", &NumberBounds::WallLength},
    {&WallRecord::MudWallHeight, "土壁の塗られている高さ", &NumberBounds::WallLength},
    {&WallRecord::BraceHeight, "筋かい高さ", &NumberBounds::WallLength},
};
constexpr RecordNumber<GableWallRecord> kGableNumbers[] = {
    {&GableWallRecord::Weight, "矢切壁の重さ", &NumberBounds::GableWeight},
    {&GableWallRecord::Slope, "矢切壁の勾配", &NumberBounds::GableSlope},
    {&GableWallRecord::Height, "矢切壁の高さ", &NumberBounds::GableHeight},
};
template <class Record>
constexpr RecordNumber<Record> kAreaNumbers[] = {
    {&Record::LiveLoad, "積載荷重", &NumberBounds::RecordNumber},
    {&Record::DeadLoad, "個別荷重", &NumberBounds::RecordNumber},
    {&Record::Slope, "勾配", &NumberBounds::RecordNumber},
    {&Record::AddedLoad, "追加荷重", &NumberBounds::RecordNumber},
};
constexpr RecordNumber<FreeLineRecord> kFreeLineNumbers[] = {
    {&FreeLineRecord::OffsetX1, "オフセット", &NumberBounds::FreeLineOffset},
    {&FreeLineRecord::OffsetY1, "オフセット", &NumberBounds::FreeLineOffset},
    {&FreeLineRecord::OffsetX2, "オフセット", &NumberBounds::FreeLineOffset},
    {&FreeLineRecord::OffsetY2, "オフセット", &NumberBounds::FreeLineOffset},
};

template <class Record, int Max, std::size_t N>
std::string FirstRefusedInRecords(const Record (&records)[ModelSlotCount][StoreyCount][Max],
                                  const int32_t (&count)[ModelSlotCount][StoreyCount],
                                  const RecordNumber<Record> (&numbers)[N], bool readerChecksRange = false) {
  for (int v = 0; v < VariantCount; ++v)
    for (int st = 0; st < StoreyCount; ++st)
      for (int i = 0; i < std::clamp(count[v][st], 0, Max); ++i)
        for (const RecordNumber<Record>& n : numbers)
          if (std::string why =
                  RefusedValue(readerChecksRange, FileNumberBounds.*n.Field, records[v][st][i].*n.Member,
                               [&] { return Subject(n.Name, st, v); });
              !why.empty())
            return why;
  return {};
}

std::string FirstRefusedLabel() {
  for (int v = 0; v < VariantCount; ++v)
    for (int st = 0; st < StoreyCount; ++st)
      for (int i = 0; i < std::clamp(TextLabelCount[v][st], 0, MaxTextLabelsPerStorey); ++i) {
        const TextLabelRecord& r = TextLabels[v][st][i];
        if (std::string why = TextNotHeld(Subject("文字", st, v), FixedView(r.Text, TextLabelCapacity),
                                          FileTextBounds.LabelText);
            !why.empty())
          return why;
      }
  return {};
}

std::string FirstRefusedInSettings(const ProjectSettingsData& s) {
  for (const NumberSettingDescriptor& d : NumberSettingTable()) {
    const std::span<const double> values = d.Values(s);
    for (std::size_t i = 0; i < values.size(); ++i) {
      int32_t variant = -1, storey = -1;
      NumberSettingElement(d.Shape, static_cast<int32_t>(i), variant, storey);
      if (std::string why =
              RefusedValue(true, d.Field, values[i], [&] { return Subject(d.Field.Name, storey, variant); });
          !why.empty())
        return why;
    }
  }
  for (const SettingDescriptor& d : SettingTable())
    for (int32_t v = 0; v < SettingElementCount(d); ++v)
      if (const int32_t value = SettingValue(s, d, v); !IsAcceptedSettingValue(d, value))
        return Subject(*d.Caption ? d.Caption : d.Name, -1, d.PerVariant ? v : -1) + "の値 " +
               std::to_string(value) + " はどの選択肢にも当たりません。";
  // A cell written as 0 reopens as its start value (0 only for the cells
  // of no weight class), so a value written as 0 lies outside the range.
  const NumberField& loadTakeOff = FileNumberBounds.LoadTakeOff;
  for (int r = 0; r < LoadTakeOffRows; ++r)
    for (int c = 0; c < LoadTakeOffClasses; ++c) {
      const double value = s.LoadTakeOff[r][c];
      const bool reopensAsStart =
          loadTakeOff.StoredValue(value) == 0 && ProjectSettingsStartValues.LoadTakeOff[r][c] != 0;
      if (std::string why = reopensAsStart ? OutOfRange(Subject(loadTakeOff.Name), loadTakeOff, value)
                                           : NotHeld(Subject(loadTakeOff.Name), loadTakeOff, value);
          !why.empty())
        return why;
    }
  return {};
}

}  // namespace

std::string FirstRefusedValue() {
  const NumberBounds& b = FileNumberBounds;
  for (const std::string& why :
       {FirstRefusedInSettings(ProjectSettings), FirstOutside(GridAxisX, b.GridPosition),
        FirstOutside(GridAxisY, b.GridPosition),
        FirstOutside(std::initializer_list<double>{GridModule}, b.GridModule), FirstRefusedInTables(),
        FirstRefusedHardware(), FirstRefusedInRecords(Walls, WallCount, kWallNumbers),
        FirstRefusedInRecords(GableWalls, GableWallCount, kGableNumbers),
        FirstRefusedInRecords(RoofFloorRects, RoofFloorRectCount, kAreaNumbers<RoofFloorRectRecord>),
        FirstRefusedInRecords(RoofFloorTriangles, RoofFloorTriangleCount,
                              kAreaNumbers<RoofFloorTriangleRecord>),
        FirstRefusedInRecords(FreeLines, FreeLineCount, kFreeLineNumbers, true), FirstRefusedLabel()})
    if (!why.empty()) return why;
  if (const char* why = nullptr; !IsModelConsistent(&why))
    return std::string("要素のデータが壊れています（") + why + "）。";
  return {};
}
