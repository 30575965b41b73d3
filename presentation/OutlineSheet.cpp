/*
 * Maps the outline dialog's method and building pages to and from ProjectSettings, without
 * touching widgets. Radio groups translate stored values into checked radios and back through the
 * setting table's choice list. Exhaustive switches over VariantSheetEdit give each variant-sheet
 * edit its caption, field range, storage reference, component name, storey and box. The snow-depth
 * and region-factor lists convert between item indices and stored numbers. Build years, bound
 * texts and the owner address are parsed from and written into fixed UTF-16 arrays, and each store
 * first compares against a bounded view so that an unchanged value leaves its array untouched.
 */
#include "presentation/OutlineSheet.h"

#include <cmath>
#include <cstdlib>
#include <iterator>

#include "platform/Format.h"
#include "platform/Numeric.h"
#include "platform/TextCodec.h"

// --- Radio groups -----------------------------------------------------------

const SettingDescriptor& OutlineRadioSetting(const OutlineRadioGroup& group) {
  // FindSetting's result is dereferenced unchecked, so each group's member and index must name a
  // row of the setting table.
  return *FindSetting(group.Member, group.Index);
}

int32_t OutlineRadioToCheck(const OutlineRadioGroup& group, int32_t value) {
  // A value in the row's choice list checks its own radio; any other value checks OtherValue,
  // which is NoOtherValue (-1) where no radio stands for it. For example, SnowCaseGroup with an
  // unlisted value returns -1.
  if (FindSettingChoice(OutlineRadioSetting(group), value)) return value;
  return group.OtherValue;
}

int32_t OutlineRadioToStore(const OutlineRadioGroup& group, int32_t checked, int32_t stored) {
  // A checked radio wins. With none checked (-1), the group's OtherValue is stored when it has
  // one; otherwise the stored value is kept, so OK changes nothing.
  if (checked >= 0) return checked;
  return group.OtherValue != NoOtherValue ? group.OtherValue : stored;
}

// --- Number edits -----------------------------------------------------------

OutlineNumberEdit FillOutlineNumber(double value, const char* format) {
  // Pairs the value with its formatted text; for example 12.5 with "%6.3f" gives "12.500".
  return {value, FormatA(format, value)};
}

const char* LoadTakeOffPartCaption(int32_t row) {
  // Indexed unchecked: row must lie in 0 .. LoadTakeOffRows - 1, in the same order as the row
  // letters of LoadTakeOffEditName.
  static const char* const kParts[LoadTakeOffRows] = {"床", "ﾊﾞﾙｺﾆｰ床", "屋根", "軒庇", "外周壁", "間仕切壁"};
  return kParts[row];
}

const char* LoadTakeOffClassCaption(int32_t weightClass) {
  // Indexed unchecked like the part captions, in the same order as the class letters of
  // LoadTakeOffEditName.
  static const char* const kClasses[LoadTakeOffClasses] = {"軽い", "重い", "非重"};
  return kClasses[weightClass];
}

std::string LoadTakeOffEditCaption(int32_t row, int32_t weightClass) {
  return std::string(LoadTakeOffPartCaption(row)) + " " + LoadTakeOffClassCaption(weightClass);
}

// Each function below takes its edit in a switch over VariantSheetEdit
// without a default: a new edit fails the build (-Wswitch) until each says
// what it is, and an index that is no edit reaches no array.

namespace {

[[noreturn]] void NoSheetEdit() {
  // Every caller walks 0 .. VariantSheetEditCount - 1: a value outside is a
  // fault of the program, stopped here before it writes another setting.
  std::abort();
}

}  // namespace

const char* VariantSheetEditCaption(int32_t edit) {
  switch (static_cast<VariantSheetEdit>(edit)) {
    case SheetBuildingArea:
      return "建 築 面 積";
    case SheetFloorArea1:
      return "１ 階床面積";
    case SheetFloorArea2:
      return "２ 階床面積";
    case SheetFloorArea3:
      return "３ 階床面積";
    case SheetTotalFloorArea:
      return "延べ床面積";
    case SheetStoreyHeight1:
      return "１階階高";
    case SheetStoreyHeight2:
      return "２階階高";
    case SheetStoreyHeight3:
      return "３階階高";
    case VariantSheetEditCount:
      break;
  }
  NoSheetEdit();
}

const NumberField& VariantSheetEditField(int32_t edit) {
  // The row of the setting each edit writes (VariantSheetValue).
  static constexpr const NumberField& kArea = NumberSettingRow("BuildingArea").Field;
  static constexpr const NumberField& kFloorArea = NumberSettingRow("LawFloorArea").Field;
  static constexpr const NumberField& kTotal = NumberSettingRow("TotalFloorArea").Field;
  static constexpr const NumberField& kHeight = NumberSettingRow("StoreyHeight").Field;
  switch (static_cast<VariantSheetEdit>(edit)) {
    case SheetBuildingArea:
      return kArea;
    case SheetFloorArea1:
    case SheetFloorArea2:
    case SheetFloorArea3:
      return kFloorArea;
    case SheetTotalFloorArea:
      return kTotal;
    case SheetStoreyHeight1:
    case SheetStoreyHeight2:
    case SheetStoreyHeight3:
      return kHeight;
    case VariantSheetEditCount:
      break;
  }
  NoSheetEdit();
}

double& VariantSheetValue(ProjectSettingsData& s, int32_t variant, int32_t edit) {
  switch (static_cast<VariantSheetEdit>(edit)) {
    case SheetBuildingArea:
      // BuildingArea and TotalFloorArea are indexed by variant, LawFloorArea by storey then
      // variant, and StoreyHeight by variant then storey. The returned reference lets callers both
      // read and write the value.
      return s.BuildingArea[variant];
    case SheetFloorArea1:
      return s.LawFloorArea[0][variant];
    case SheetFloorArea2:
      return s.LawFloorArea[1][variant];
    case SheetFloorArea3:
      return s.LawFloorArea[2][variant];
    case SheetTotalFloorArea:
      return s.TotalFloorArea[variant];
    case SheetStoreyHeight1:
      return s.StoreyHeight[variant][0];
    case SheetStoreyHeight2:
      return s.StoreyHeight[variant][1];
    case SheetStoreyHeight3:
      return s.StoreyHeight[variant][2];
    case VariantSheetEditCount:
      break;
  }
  NoSheetEdit();
}

std::string VariantSheetEditName(int32_t variant, int32_t edit) {
  // Variant 0 adds no suffix to most names: variant 0, floor 2 gives "Eyuka2", while variant 1,
  // floor 2 gives "Eyuka21".
  const std::string v = variant == 0 ? std::string() : std::to_string(variant);
  const std::string storeyAndVariant = std::to_string(VariantSheetEditStorey(edit) + 1) + v;
  switch (static_cast<VariantSheetEdit>(edit)) {
    case SheetBuildingArea:
      return "Ekenmen" + v;
    case SheetFloorArea1:
    case SheetFloorArea2:
    case SheetFloorArea3:
      return "Eyuka" + storeyAndVariant;
    case SheetTotalFloorArea:
      return "Enobe" + v;
    case SheetStoreyHeight1:
    case SheetStoreyHeight2:
    case SheetStoreyHeight3:
      // The variant first, 0 included: "Etakasa01".
      return "Etakasa" + std::to_string(variant) + std::to_string(VariantSheetEditStorey(edit) + 1);
    case VariantSheetEditCount:
      break;
  }
  NoSheetEdit();
}

int32_t VariantSheetEditStorey(int32_t edit) {
  switch (static_cast<VariantSheetEdit>(edit)) {
    case SheetBuildingArea:
    case SheetTotalFloorArea:
      // The building area and the total belong to no storey, so callers must test for -1 before
      // they use the result as an index.
      return -1;
    case SheetFloorArea1:
    case SheetStoreyHeight1:
      return 0;
    case SheetFloorArea2:
    case SheetStoreyHeight2:
      return 1;
    case SheetFloorArea3:
    case SheetStoreyHeight3:
      return 2;
    case VariantSheetEditCount:
      break;
  }
  NoSheetEdit();
}

VariantSheetBox VariantSheetEditBox(int32_t edit) {
  switch (static_cast<VariantSheetEdit>(edit)) {
    case SheetBuildingArea:
    case SheetFloorArea1:
    case SheetFloorArea2:
    case SheetFloorArea3:
    case SheetTotalFloorArea:
      return VariantSheetBox::Areas;
    case SheetStoreyHeight1:
    case SheetStoreyHeight2:
    case SheetStoreyHeight3:
      return VariantSheetBox::Heights;
    case VariantSheetEditCount:
      break;
  }
  NoSheetEdit();
}

const char* VariantSheetBoxUnit(VariantSheetBox box) {
  switch (box) {
    case VariantSheetBox::Areas:
      return "㎡";
    case VariantSheetBox::Heights:
      return "m";
  }
  // Both enumerators return above; the abort catches only a value cast from outside the enum.
  NoSheetEdit();
}

std::string LoadTakeOffEditName(int32_t row, int32_t weightClass) {
  // Indexed unchecked like the caption tables; row 2 with class 1 gives "Ewrw".
  static constexpr char rows[LoadTakeOffRows] = {'f', 'b', 'r', 'n', 'g', 'm'};
  static constexpr char classes[LoadTakeOffClasses] = {'l', 'w', 'h'};
  return std::string("Ew") + rows[row] + classes[weightClass];
}

// --- Lists ------------------------------------------------------------------

std::string SnowDepthItem(int32_t index) {
  // Items 1 to 16 step 0.1 m up from 1.0 m: index 1 gives "1.0ｍ" and index 16 gives "2.5ｍ".
  if (index == 0) return "無し（1.0ｍ未満）";
  return FormatA("%.1fｍ", 1.0 + 0.1 * (index - 1));
}

int32_t SnowDepthIndexOfLoad(double snowLoad) {
  // Only an exact zero maps to the no-snow item. Otherwise the code inverts SnowLoadOfDepthIndex,
  // and the 0.001 lifts a quotient such as 0.9999999 before truncation. For example, 0.286 gives
  // about 1.0 + 0.001, which truncates to 1, plus 1 gives item 2 ("1.1ｍ"). Indices past the last
  // item give -1.
  if (snowLoad == 0.0) return 0;
  const int32_t index = TruncToInt((snowLoad - 0.26) * 10 / 0.26 + 0.001) + 1;
  return index >= 0 && index < SnowDepthItemCount ? index : -1;
}

double SnowLoadOfDepthIndex(int32_t index, double keep) {
  if (index == 0) return 0.0;
  // Out-of-range indices, including the -1 for a load that no item stands for, keep the current
  // load.
  if (index < 0 || index >= SnowDepthItemCount) return keep;
  // As the project file keeps it: 1.1 m gives 0.286, not 0.28600000000000003.
  return FileNumberBounds.SnowLoad.StoredValue((index - 1) / 10.0 * 0.26 + 0.26);
}

// Items and values run in parallel: item i shows RegionFactorValues[i].
const char* const RegionFactorItems[RegionFactorItemCount] = {"1.2 （静岡）", "1.0", "0.9", "0.8", "0.7"};
const double RegionFactorValues[RegionFactorItemCount] = {1.2, 1.0, 0.9, 0.8, 0.7};

// The comparison is exact, so a stored factor matches only when it equals one of these literals
// bit for bit; otherwise the result is -1.
int32_t RegionFactorIndexOf(double z) {
  for (int32_t i = 0; i < RegionFactorItemCount; ++i)
    if (z == RegionFactorValues[i]) return i;
  return -1;
}

double RegionFactorOfIndex(int32_t index, double keep) {
  return index >= 0 && index < RegionFactorItemCount ? RegionFactorValues[index] : keep;
}

// The last, empty item is index NoEra (6), which StoreBuildYear writes when an entry has no era
// digit.
const char* const EraItems[EraItemCount] = {"西暦", "明治", "大正", "昭和", "平成", "令和", ""};

// --- Build dates ------------------------------------------------------------

namespace {

bool IsBlank(char16_t c) {
  // The same six characters that isspace accepts in the C locale, tested on UTF-16 units.
  return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

// At most n units of text, never ending on the first half of a pair.
std::u16string_view Bounded(std::u16string_view text, std::size_t n) {
  if (text.size() <= n) return text;
  // A high surrogate (0xD800 to 0xDBFF) as the last kept unit would lose its low half, so the cut
  // moves one unit earlier; for example, 8 units ending in a pair's first half keep 7.
  if (n > 0 && text[n - 1] >= 0xD800 && text[n - 1] <= 0xDBFF) --n;
  return text.substr(0, n);
}

}  // namespace

BuildYearFields ParseBuildYear(std::u16string_view entry) {
  BuildYearFields fields;
  if (entry.empty()) return fields;
  // Only digits 0 to 6 set an era; any other first unit leaves Era at -1, but position 0 is still
  // skipped as the era slot.
  if (entry[0] >= u'0' && entry[0] <= u'6') fields.Era = entry[0] - u'0';
  // The year word: leading blanks skipped, then up to 8 units up to a blank.
  std::size_t i = 1;
  while (i < entry.size() && IsBlank(entry[i])) ++i;
  std::size_t end = i;
  while (end < entry.size() && end - i < 8 && !IsBlank(entry[end])) ++end;
  // Bounded drops a final high surrogate, so the year never ends on half a pair.
  fields.Year = std::u16string(Bounded(entry.substr(i, end - i), 8));
  return fields;
}

void StoreBuildYear(char16_t (&entry)[10], const BuildYearFields& shown, const BuildYearFields& now) {
  // Equal fields mean neither the era nor the year was changed, so the entry keeps its stored
  // units, padding included.
  if (now == shown) return;
  int32_t era = now.Era;
  // An era outside 0 to 9 falls back to the entry's current digit, or to NoEra when that unit is
  // no digit; for example, era -1 with an entry starting '3' keeps 3.
  if (era < 0 || era > 9) era = entry[0] >= u'0' && entry[0] <= u'9' ? entry[0] - u'0' : NoEra;
  const std::u16string year(Bounded(now.Year, 8));
  std::u16string text(1, static_cast<char16_t>(u'0' + era));
  // Right-aligns the year in 8 units: year "1990" gets 4 spaces, making 9 units with the era
  // digit.
  text.append(8 - std::min<std::size_t>(8, year.size()), u' ');
  text += year;
  // Those 9 units leave one unit of the 10-unit array for the terminator.
  CopyToFixed(entry, 10, text);
}

// --- Texts ------------------------------------------------------------------

#define QUILMORA_TEXT(component, member, limit)                                             \
  {                                                                                         \
    component, [](ProjectSettingsData& s) { return +s.member; },                            \
        static_cast<int32_t>(sizeof(ProjectSettingsData::member) / sizeof(char16_t)), limit \
  }

// Capacity comes from the member's array size in char16_t units, while Limit is the edit's own
// input limit. The unary + in the lambda turns the array member into a char16_t pointer.
const OutlineTextBinding OutlineTexts[OutlineTextCount] = {
    QUILMORA_TEXT("Eshoname", BuildingName, 20),  QUILMORA_TEXT("Eshozachiban", BuildingLocation, 48),
    QUILMORA_TEXT("Esekname1", DesignerName, 79), QUILMORA_TEXT("Ehijuutakuyouto", UseText, 40),
    QUILMORA_TEXT("Eshiaddr", ClientAddress, 48), QUILMORA_TEXT("Eshiname", ClientName, 20),
    QUILMORA_TEXT("Eshitel", ClientTel, 16),      QUILMORA_TEXT("Eshotel", OwnerTel, 16),
    QUILMORA_TEXT("Eshozaaddr", SiteAddress, 48), QUILMORA_TEXT("Eyouto_sonota", BuildingUseOther, 30),
    QUILMORA_TEXT("Ekoumon0", BuildMonth[0], 4),  QUILMORA_TEXT("Ekoumon1", BuildMonth[1], 4),
    QUILMORA_TEXT("Ekoumon2", BuildMonth[2], 4),  QUILMORA_TEXT("Ekoumon3", BuildMonth[3], 4),
};

const OutlineTextBinding OutlineFoundationTexts[OutlineFoundationTextCount] = {
    QUILMORA_TEXT("Ekisomemo", FoundationNote, 32),
    QUILMORA_TEXT("Ehibikasho", CrackLocation, 40),
    QUILMORA_TEXT("Ehibigeng", CrackCauseText, 58),
};

// Ebalzai has no limit of its own: it is held within its field.
const OutlineTextBinding OutlineDeteriorationTexts[DeteriorationTextCount] = {
    QUILMORA_TEXT("Eyaneshiage", DeteriorationText[0], 79),
    QUILMORA_TEXT("Eyanerekkab", DeteriorationText[1], 32),
    QUILMORA_TEXT("Eyanerekkaj", DeteriorationText[2], 32),
    QUILMORA_TEXT("Egaishitaji", DeteriorationText[3], 40),
    QUILMORA_TEXT("Egaishiage", DeteriorationText[4], 40),
    QUILMORA_TEXT("Egairekkab", DeteriorationText[5], 32),
    QUILMORA_TEXT("Egairekkaj", DeteriorationText[6], 32),
    QUILMORA_TEXT("Ebalzai", DeteriorationText[7], 79),
    QUILMORA_TEXT("Enaishiage", DeteriorationText[8], 40),
    QUILMORA_TEXT("Enaishitaji", DeteriorationText[9], 40),
    QUILMORA_TEXT("Enairekkab", DeteriorationText[10], 40),
};
#undef QUILMORA_TEXT

std::u16string OutlineTextOf(const OutlineTextBinding& b, const ProjectSettingsData& s) {
  // The const_cast only lets the read go through the same non-const accessor that stores use; the
  // view reads the array within Capacity units.
  return std::u16string(FixedView(b.Text(const_cast<ProjectSettingsData&>(s)), b.Capacity));
}

void StoreOutlineText(const OutlineTextBinding& b, ProjectSettingsData& s, std::u16string_view text) {
  char16_t* array = b.Text(s);
  // An unchanged text leaves the array as it is.
  if (FixedView(array, b.Capacity) == Bounded(text, b.Capacity - 1)) return;
  CopyToFixed(array, b.Capacity, text);
}

OwnerAddressParts SplitOwnerAddress(std::u16string_view ownerAddress) {
  // The address starts right after whatever the postal code kept, so no unit is lost. For example,
  // when unit 8 is a pair's first half, PostCode keeps 7 units and Address starts at that half.
  const std::u16string_view post = Bounded(ownerAddress, 8);
  return {std::u16string(post), std::u16string(ownerAddress.substr(post.size()))};
}

void StoreOwnerAddress(ProjectSettingsData& s, std::u16string_view postCode, std::u16string_view address) {
  std::u16string joined(postCode);
  joined += address;
  // FixedView reads OwnerAddress's 80-unit array; when its text equals the joined text cut to 79
  // units, the array is not rewritten.
  if (FixedView(s.OwnerAddress, 80) == Bounded(joined, 79)) return;
  CopyToFixed(s.OwnerAddress, 80, joined);
}
