/*
 * Saves and loads the element data file. The file is a fixed-size byte layout of the panel, brace
 * and mud-wall spec tables and the user floor rows, behind a four-byte magic, with numbers as
 * printed thousandths and texts in code page 932. Writing takes the live tables
 * (CaptureElementTables) through WriteElementDataFile, which gives back nothing when a number has
 * no field; ElementDataNotWritable lists beforehand what would not come back as it is. Loading
 * runs through LoadElementDataInto: ReadDataFileBytes reads the bytes, ReadElementDataFile parses
 * them into a copy, ElementDataNotKept refuses the whole load when a taken row holds what the
 * project file would change, and TakeLoadedElementData copies the rows the lock boxes allow.
 * ApplyElementTables puts a set back into the live tables, and the message builders turn the
 * listed lines into the texts shown.
 */
#include "files/ElementDataFile.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string_view>

#include "files/ProjectFileFields.h"
#include "files/ProjectFileOpen.h"
#include "model/ModelValidation.h"
#include "platform/FileAccess.h"
#include "platform/FilePlace.h"
#include "platform/Format.h"
#include "platform/TextCodec.h"

namespace {

// A panel row is a 5-byte symbol, three 16-byte numbers, two 2-byte flags and a 32-byte name: 5 +
// 48 + 4 + 32 = 89.
constexpr std::size_t PanelRowBytes = 89;
// A brace or mud-wall row has no display-kind flag: 89 - 2 = 87.
constexpr std::size_t SpecRowBytes = 87;
// A floor row is two pairs of a 32-byte name and a 16-byte number: 2 × (32 + 16) = 96.
constexpr std::size_t FloorRowBytes = 96;
// Rows start right after the four magic bytes.
constexpr std::size_t PanelRowsAt = 4;
constexpr std::size_t BraceRowsAt = PanelRowsAt + PanelTableRows * PanelRowBytes;     // 4009
constexpr std::size_t MudWallRowsAt = BraceRowsAt + BraceTableRows * SpecRowBytes;    // 5314
constexpr std::size_t FloorRowsAt = MudWallRowsAt + MudWallTableRows * SpecRowBytes;  // 6619
// Ties the offsets to the total size that ReadElementDataFile demands exactly, so that every Take
// of a RowReader stays inside the bytes.
static_assert(FloorRowsAt + FloorUserRowCount * FloorRowBytes == ElementDataFileSize);

// Four bytes with the trailing NUL; WriteElementDataFile writes the same four bytes.
constexpr std::string_view kElementDataMagic{"yd1\0", 4};
constexpr std::size_t SymbolFieldBytes = 5;
constexpr std::size_t SymbolBytesRead = 4;  // the fifth byte of a symbol never comes back
constexpr std::size_t NameFieldBytes = 32;
constexpr int NumberFieldBytes = 16;
constexpr int FlagFieldBytes = 2;

// Bytes 0xA1 to 0xDF are one-byte characters in this code page and are not lead bytes.
bool IsCp932LeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// A symbol's bytes as they come back from a file: the fourth goes when it
// is a blank, and then the third when it is one too (a symbol of one
// character and a blank, like "釘　" in ASCII terms, keeps its second byte).
void TrimSymbolBytes(std::string& bytes) {
  // Example: "AB" followed by two blanks comes back as "AB", "ABC " as "ABC"; a symbol of fewer
  // than four bytes is left as it is.
  if (bytes.size() < SymbolBytesRead || bytes[3] != ' ') return;
  bytes.resize(3);
  if (bytes[2] == ' ') bytes.resize(2);
}

void AppendBytes(std::vector<unsigned char>& out, const std::string& bytes, std::size_t fieldBytes) {
  out.insert(out.end(), bytes.begin(), bytes.end());
  // The bytes must not be longer than fieldBytes (every caller cuts them first with Cp932Within);
  // the rest of the field is NUL-filled.
  out.insert(out.end(), fieldBytes - bytes.size(), 0);
}

void AppendText(std::vector<unsigned char>& out, const char16_t* text, std::size_t capacity,
                std::size_t fieldBytes) {
  AppendBytes(out, Cp932Within(text, capacity, fieldBytes), fieldBytes);
}

// Written as a reader gives it back, so that save, load and save agree.
void AppendSymbol(std::vector<unsigned char>& out, const char16_t (&symbol)[ElementSymbolCapacity]) {
  // Cut to four bytes on a character boundary, so the fifth byte of the field is always NUL.
  std::string bytes = Cp932Within(symbol, ElementSymbolCapacity, SymbolBytesRead);
  TrimSymbolBytes(bytes);
  AppendBytes(out, bytes, SymbolFieldBytes);
}

// False for a number that the field refuses (MilliOfValue), whose field
// is left blank.
bool AppendNumber(std::vector<unsigned char>& out, double value) {
  const std::optional<int32_t> milli = MilliOfValue(value);
  // The blanks keep the fields that follow at their offsets; the false result makes
  // WriteElementDataFile give up the whole file.
  if (!milli) out.insert(out.end(), NumberFieldBytes, ' ');
  // True only when MilliOfValue accepts the value and AppendIntField reports the integer written.
  return milli && AppendIntField(out, *milli, NumberFieldBytes);
}

template <typename Row>
bool AppendRow(std::vector<unsigned char>& out, const Row& row, bool withDisplayKind) {
  AppendSymbol(out, row.Symbol);
  // Each field is appended before the earlier result is looked at, so a refused number never cuts
  // the row short.
  bool written = AppendNumber(out, row.Strength);
  written = AppendNumber(out, row.Stiffness) && written;
  written = AppendNumber(out, row.WallFactor) && written;
  written = AppendIntField(out, row.DiagnosisOnly, FlagFieldBytes) && written;
  // The display-kind flag is written only for a row type that has one and only when asked, as for
  // panel rows.
  if constexpr (requires { row.DisplayKind; })
    if (withDisplayKind) written = AppendIntField(out, row.DisplayKind, FlagFieldBytes) && written;
  // A name never fails the row: what does not fit is cut off, and ElementDataNotWritable reports
  // such characters beforehand.
  AppendText(out, row.Name, std::size(row.Name), NameFieldBytes);
  return written;
}

// Reads the fields of one file in order; never past the end. A field the
// program never writes (a number or flag that is not printf's text, a text
// that goes on after a NUL) marks the file as broken.
class RowReader {
 public:
  RowReader(std::span<const unsigned char> bytes, std::size_t at) : bytes_(bytes), at_(at) {}

  bool Ok() const { return ok_; }

  std::span<const unsigned char> Take(std::size_t n) {
    // subspan is not checked here; the exact size test of ReadElementDataFile and the
    // static_assert on the layout keep at_ + n within the bytes.
    const auto field = bytes_.subspan(at_, n);
    at_ += n;
    return field;
  }
  double Number() {
    const auto field = Take(NumberFieldBytes);
    const int64_t milli = ParseIntField(field);
    // A field outside 32 bits is one MilliOfValue would never write; the value is still returned
    // so that reading goes on at the right offset.
    if (!IsPrintedInteger(field) || milli < INT32_MIN || milli > INT32_MAX) ok_ = false;
    return ValueOfMilliField(field);
  }
  int64_t Flag() {
    const auto field = Take(FlagFieldBytes);
    // A flag is two printed digits; its range is judged by ReadRow.
    if (!IsPrintedInteger(field)) ok_ = false;
    return ParseIntField(field);
  }

  // A symbol keeps its first four bytes, trimmed (TrimSymbolBytes).
  template <std::size_t N>
  void Symbol(char16_t (&out)[N]) {
    // Only the first four bytes are kept; the fifth is taken only to step over it.
    std::string bytes = TextBytes(Take(SymbolFieldBytes), SymbolBytesRead);
    TrimSymbolBytes(bytes);
    CopyToFixed(out, N, Cp932ToUtf16(bytes));
  }
  template <std::size_t N>
  void Name(char16_t (&out)[N]) {
    // A name keeps up to all 32 bytes before its first NUL.
    CopyToFixed(out, N, Cp932ToUtf16(TextBytes(Take(NameFieldBytes), NameFieldBytes)));
  }

 private:
  // The bytes of a text field before its first NUL, at most maxBytes.
  std::string TextBytes(std::span<const unsigned char> field, std::size_t maxBytes) {
    // Marks the file broken unless IsZeroPaddedText accepts the field.
    if (!IsZeroPaddedText(field, 1)) ok_ = false;
    std::size_t length = 0;
    while (length < maxBytes && field[length] != 0) ++length;
    return {reinterpret_cast<const char*>(field.data()), length};
  }

  std::span<const unsigned char> bytes_;
  std::size_t at_;
  bool ok_ = true;
};

// The rows of a loaded file that 読込 takes, by the lock boxes: every panel
// row but 44 (which the project file does not keep) when panels are unlocked,
// else the user rows 34 to 43; every brace row when braces are unlocked, else
// rows 9 and 10; the mud-wall rows only when they are unlocked.
bool TakesPanelRow(int r, bool unlocked) {
  // With panels locked only rows from FirstPanelUserRow take; the last row never takes.
  return r < PanelTableRows - 1 && (unlocked || r >= FirstPanelUserRow);
}
bool TakesBraceRow(int r, bool unlocked) {
  // With braces locked only the two rows from FirstBraceUserRow take.
  return unlocked || r == FirstBraceUserRow || r == FirstBraceUserRow + 1;
}

// What the project file would change in a row taken from a file.
template <typename Row>
void RowNotKept(const char* table, int r, int storedRows, const Row& row, const Row& working,
                std::vector<std::string>& lines) {
  // Rows are named from 1, so index 0 shows as No.1.
  const std::string at = std::string(table) + " No." + std::to_string(r + 1);
  // A row beyond those the project file stores is lost when the project is saved; it is reported
  // only when it differs from the working row, since an unchanged one loses nothing.
  if (r >= storedRows) {
    if (!(row == working)) lines.push_back(at + "：プロジェクトファイルに保存されない行");
    return;
  }
  const NumberBounds& b = FileNumberBounds;
  const TextBounds& t = FileTextBounds;
  // Strength and stiffness are held to the same bounds, TableStrengthHeld.
  for (const std::string& line : {NumberNotKept(at + " 耐力", b.TableStrengthHeld, row.Strength),
                                  NumberNotKept(at + " 剛性", b.TableStrengthHeld, row.Stiffness),
                                  NumberNotKept(at + " 壁倍率", b.TableWallFactorHeld, row.WallFactor)})
    if (!line.empty()) lines.push_back(line);
  const std::u16string_view symbol = FixedView(row.Symbol, std::size(row.Symbol));
  const std::u16string_view name = FixedView(row.Name, std::size(row.Name));
  // Each text is compared with what the project file would store of it; an empty line means it is
  // kept as it is.
  for (const std::string& line :
       {TextNotKept(at + " 記号", symbol, StoredTableSymbol(symbol), t.TableSymbol.Characters),
        TextNotKept(at + " 名称", name, StoredText(name, t.TableName), t.TableName.Characters)})
    if (!line.empty()) lines.push_back(line);
}

void FloorNameNotKept(const std::string& at, const char16_t (&name)[LoadedFloorNameCapacity],
                      std::vector<std::string>& lines) {
  const std::u16string_view text = FixedView(name, LoadedFloorNameCapacity);
  // The project file keeps FloorFactorNameCapacity - 1 characters of a floor name, and a loaded
  // name may hold more.
  const TextField row{"名称", FloorFactorNameCapacity - 1};
  if (std::string line = TextNotKept(at + " 名称", text, StoredText(text, row), row.Characters);
      !line.empty())
    lines.push_back(line);
}

// Up to ten significant digits without padding, so 2.5 shows as 2.5.
std::string Number(double value) { return FormatA("%.10g", value); }

// The first character among those of text that a field of maxBytes keeps
// which code page 932 does not give back as it is (character), and what it
// gives back instead (becomes: "?" for one it lacks); false when there is none.
bool FirstCharacterNotInCp932(std::u16string_view text, std::size_t maxBytes, std::u16string& character,
                              std::u16string& becomes) {
  // Bytes of the encoding so far, to stop at the field's end.
  std::size_t bytes = 0;
  for (std::size_t i = 0; i < text.size();) {
    // A high surrogate followed by a low one is one character and is encoded together; a lone
    // surrogate is judged on its own.
    const bool pair = i + 1 < text.size() && text[i] >= 0xD800 && text[i] <= 0xDBFF &&
                      text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
    const std::u16string_view one = text.substr(i, pair ? 2 : 1);
    const std::string encoded = Utf16ToCp932(one);
    bytes += encoded.size();
    // Characters past the field's end are never written, so they are not reported here.
    if (bytes > maxBytes) break;
    // A character that comes back different is not kept as it is; one the code page lacks comes
    // back as "?".
    if (std::u16string back = Cp932ToUtf16(encoded); back != one) {
      character = one;
      becomes = std::move(back);
      return true;
    }
    i += one.size();
  }
  return false;
}

// The code point of a character of one or two UTF-16 units.
char32_t CodePoint(std::u16string_view character) {
  // Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
  if (character.size() == 2)
    return 0x10000 + ((char32_t(character[0]) - 0xD800) << 10) + (char32_t(character[1]) - 0xDC00);
  // An empty character gives 0.
  return character.empty() ? 0 : char32_t(character[0]);
}

void TextNotWritable(const std::string& what, const char16_t* text, std::size_t capacity,
                     std::size_t maxBytes, std::vector<std::string>& lines) {
  const std::u16string_view shown = FixedView(text, capacity);
  std::u16string character, becomes;
  if (!FirstCharacterNotInCp932(shown, maxBytes, character, becomes)) return;
  // The line reads what「text」：「character」(U+code point), followed by the outcome.
  std::string line = what + "「" + Utf16ToUtf8(shown) + "」：「" + Utf16ToUtf8(character) + "」" +
                     FormatA("(U+%04X)", static_cast<unsigned>(CodePoint(character)));
  // "?" means the character is lost; anything else is named as what it turns into.
  line +=
      becomes == u"?" ? std::string(" は保存できません") : " は「" + Utf16ToUtf8(becomes) + "」になります";
  lines.push_back(line);
}

// A number the file's field refuses (MilliOfValue): 「<what> <value>：ファイルの欄に収まりません」.
void NumberNotWritable(const std::string& what, double value, std::vector<std::string>& lines) {
  // Listed with the value at ten significant digits.
  if (!MilliOfValue(value)) lines.push_back(what + " " + Number(value) + "：ファイルの欄に収まりません");
}

template <typename Row>
void RowNotWritable(const char* table, int r, const Row& row, std::vector<std::string>& lines) {
  const std::string at = std::string(table) + " No." + std::to_string(r + 1);
  // A symbol is judged within the four bytes that come back, a name within its 32.
  TextNotWritable(at + " 記号", row.Symbol, std::size(row.Symbol), SymbolBytesRead, lines);
  NumberNotWritable(at + " 耐力", row.Strength, lines);
  NumberNotWritable(at + " 剛性", row.Stiffness, lines);
  NumberNotWritable(at + " 壁倍率", row.WallFactor, lines);
  TextNotWritable(at + " 名称", row.Name, std::size(row.Name), NameFieldBytes, lines);
}

bool AcceptsMagic(std::span<const unsigned char> prefix, std::string_view magic) {
  // Fewer than four bytes never match.
  return prefix.size() >= 4 && std::memcmp(prefix.data(), magic.data(), 4) == 0;
}

template <typename Row>
bool ReadRow(RowReader& in, Row& row, bool withDisplayKind) {
  // Every field is read even when an earlier one is bad, so the reader stays on the row layout.
  in.Symbol(row.Symbol);
  row.Strength = in.Number();
  row.Stiffness = in.Number();
  row.WallFactor = in.Number();
  const int64_t diagnosisOnly = in.Flag();
  int64_t displayKind = 0;
  if constexpr (requires { row.DisplayKind; })
    if (withDisplayKind) displayKind = in.Flag();
  in.Name(row.Name);
  // The flags are judged after the whole row is read; a bad row returns false with its flags
  // unassigned, and ReadElementDataFile then throws the whole set away.
  if (diagnosisOnly < 0 || diagnosisOnly > 1 || displayKind < 0 || displayKind > 3) return false;
  row.DiagnosisOnly = static_cast<int32_t>(diagnosisOnly);
  if constexpr (requires { row.DisplayKind; }) row.DisplayKind = static_cast<int32_t>(displayKind);
  // The bounds of the project file's tables, which these rows go into.
  return AreTableNumbersValid(row);
}

}  // namespace

std::string DataFileBackupPathOf(const std::string& path, const std::string& extension) {
  // Example: "b.yd1" gives the stem "b" and the suffix ".BAK.yd1"; a path without an extension
  // takes the extension given.
  const std::filesystem::path file(path);
  const std::string own = file.extension().string();
  const std::filesystem::path withoutExtension = std::filesystem::path(file).replace_extension();
  return PathWithSuffixThatFits(withoutExtension.string(), ".BAK" + (own.empty() ? extension : own));
}

std::optional<int32_t> MilliOfValue(double value) {
  // Rounded as the project file rounds its thousandths; the readers take
  // 32 bits, so a value beyond them is refused like one beyond its field.
  const std::optional<int64_t> milli = ScaledForField(value, 1000);
  // Example: 2.5 becomes 2500; thousandths beyond the 32-bit range, a value above 2147483.647, are
  // refused.
  if (!milli || *milli < INT32_MIN || *milli > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(*milli);
}

// The field's printed thousandths divided by 1000, the inverse of MilliOfValue's scaling.
double ValueOfMilliField(std::span<const unsigned char> field) { return ParseDecimalField(field) / 1000; }

// Cuts on a character boundary: "A" followed by two two-byte characters is 5 bytes, and with
// maxBytes 4 the end goes 1, 3, then stops, keeping 3 bytes.
std::string Cp932Within(const char16_t* text, std::size_t capacity, std::size_t maxBytes) {
  std::string bytes = Utf16ToCp932(FixedView(text, capacity));
  std::size_t end = 0;
  while (end < bytes.size()) {
    const std::size_t length = IsCp932LeadByte(static_cast<unsigned char>(bytes[end])) ? 2 : 1;
    if (end + length > maxBytes) break;
    end += length;
  }
  // A last lead byte with no second byte can push end one past the size; the min keeps resize from
  // growing the string.
  bytes.resize(std::min(end, bytes.size()));
  return bytes;
}

void CaptureElementTables(ElementTableSet& set) {
  // Every spec row is copied; of the floor tables only the user rows, from FirstFloorSpecUserRow
  // and FirstHorizontalBraceUserRow.
  for (int r = 0; r < PanelTableRows; ++r) set.Panels[r] = PanelTable[r];
  for (int r = 0; r < BraceTableRows; ++r) set.Braces[r] = BraceTable[r];
  for (int r = 0; r < MudWallTableRows; ++r) set.MudWalls[r] = MudWallTable[r];
  for (int i = 0; i < FloorUserRowCount; ++i) {
    // Names are viewed at the table's width and copied into the set's LoadedFloorNameCapacity.
    CopyToFixed(set.FloorSpecName[i], LoadedFloorNameCapacity,
                FixedView(FloorSpecTableName[FirstFloorSpecUserRow + i], FloorFactorNameCapacity));
    set.FloorSpecFactor[i] = FloorSpecTableFactor[FirstFloorSpecUserRow + i];
    CopyToFixed(
        set.HorizontalBraceName[i], LoadedFloorNameCapacity,
        FixedView(HorizontalBraceTableName[FirstHorizontalBraceUserRow + i], FloorFactorNameCapacity));
    set.HorizontalBraceFactor[i] = HorizontalBraceTableFactor[FirstHorizontalBraceUserRow + i];
  }
}

bool ApplyElementTables(const ElementTableSet& set) {
  ElementTableSet live;
  CaptureElementTables(live);
  // Nothing is written when the set already equals the live tables; false tells the caller nothing
  // changed.
  if (live == set) return false;
  for (int r = 0; r < PanelTableRows; ++r) PanelTable[r] = set.Panels[r];
  for (int r = 0; r < BraceTableRows; ++r) BraceTable[r] = set.Braces[r];
  for (int r = 0; r < MudWallTableRows; ++r) MudWallTable[r] = set.MudWalls[r];
  for (int i = 0; i < FloorUserRowCount; ++i) {
    CopyToFixed(FloorSpecTableName[FirstFloorSpecUserRow + i], FloorFactorNameCapacity,
                FixedView(set.FloorSpecName[i], LoadedFloorNameCapacity));
    FloorSpecTableFactor[FirstFloorSpecUserRow + i] = set.FloorSpecFactor[i];
    CopyToFixed(HorizontalBraceTableName[FirstHorizontalBraceUserRow + i], FloorFactorNameCapacity,
                FixedView(set.HorizontalBraceName[i], LoadedFloorNameCapacity));
    HorizontalBraceTableFactor[FirstHorizontalBraceUserRow + i] = set.HorizontalBraceFactor[i];
  }
  return true;
}

std::vector<unsigned char> WriteElementDataFile(const ElementTableSet& set) {
  std::vector<unsigned char> out;
  out.reserve(ElementDataFileSize);
  // The same four bytes as kElementDataMagic, NUL included.
  out.insert(out.end(), {'y', 'd', '1', 0});
  bool written = true;
  // The call comes before && written, so every row is appended; the result only records whether
  // any number failed.
  for (const PanelSpecRow& row : set.Panels) written = AppendRow(out, row, true) && written;
  for (const ElementSpecRow& row : set.Braces) written = AppendRow(out, row, false) && written;
  for (const ElementSpecRow& row : set.MudWalls) written = AppendRow(out, row, false) && written;
  for (int i = 0; i < FloorUserRowCount; ++i) {
    AppendText(out, set.FloorSpecName[i], LoadedFloorNameCapacity, NameFieldBytes);
    written = AppendNumber(out, set.FloorSpecFactor[i]) && written;
    AppendText(out, set.HorizontalBraceName[i], LoadedFloorNameCapacity, NameFieldBytes);
    written = AppendNumber(out, set.HorizontalBraceFactor[i]) && written;
  }
  // An empty vector is the caller's sign that the set cannot be written as it is;
  // ElementDataNotWritable names the numbers.
  if (!written) out.clear();
  return out;
}

DataFileRead ReadElementDataFile(std::span<const unsigned char> bytes, ElementTableSet& out) {
  // The magic is judged before the size, so a file of another kind is told as such rather than as
  // broken.
  if (!AcceptsMagic(bytes, kElementDataMagic)) return DataFileRead::WrongMagic;
  if (bytes.size() != ElementDataFileSize) return DataFileRead::Broken;
  // Reads into a copy: out changes only when the whole file is sound, so a broken file leaves the
  // caller's set as it was.
  ElementTableSet set = out;
  RowReader in(bytes, PanelRowsAt);
  bool ok = true;
  // The read comes before && ok, so a bad row does not stop the reader, which must pass every row
  // to reach the floor rows.
  for (PanelSpecRow& row : set.Panels) ok = ReadRow(in, row, true) && ok;
  for (ElementSpecRow& row : set.Braces) ok = ReadRow(in, row, false) && ok;
  for (ElementSpecRow& row : set.MudWalls) ok = ReadRow(in, row, false) && ok;
  for (int i = 0; i < FloorUserRowCount; ++i) {
    in.Name(set.FloorSpecName[i]);
    set.FloorSpecFactor[i] = in.Number();
    in.Name(set.HorizontalBraceName[i]);
    set.HorizontalBraceFactor[i] = in.Number();
    // Both floor factors of each user row must pass IsValidFloorFactor.
    ok = ok && IsValidFloorFactor(set.FloorSpecFactor[i]) && IsValidFloorFactor(set.HorizontalBraceFactor[i]);
  }
  // Both the row checks and the reader's own field checks must hold.
  if (!ok || !in.Ok()) return DataFileRead::Broken;
  out = set;
  return DataFileRead::Read;
}

DataFileRead ReadDataFileBytes(const std::string& path, std::string_view magic, std::size_t layoutSize,
                               std::vector<unsigned char>& bytes, ReadRefusal* refusal) {
  // The path argument is not used; only the four-byte prefix decides.
  const auto known = [magic](std::span<const unsigned char> prefix, const std::string&) {
    return AcceptsMagic(prefix, magic);
  };
  BoundedReadRefusal refused = BoundedReadRefusal::None;
  FileStamp opened;
  const FilePlace place(path);
  // A file no larger than a project has its magic looked at first, so that
  // a data file of the other kind or a project is told as not this kind.
  if (ReadBoundedFileAt(place, layoutSize, 4, known, bytes, &refused, &opened, MaxProjectFileBytes))
    return DataFileRead::Read;
  // errno is read right after the failed read, before another call can change it.
  const ReadRefusal why =
      RefusalOfRead(place, refused, errno, static_cast<unsigned long long>(opened.Size), layoutSize);
  // An empty reason means the read was refused by the magic check alone, so the file is of another
  // kind; refusal is then left untouched.
  if (why.Reason.empty()) return DataFileRead::WrongMagic;
  if (refusal) *refusal = why;
  // Only a read refused for size counts as too large; every other refusal is cannot-read.
  return refused == BoundedReadRefusal::TooLarge ? DataFileRead::TooLarge : DataFileRead::CannotRead;
}

DataFileRead LoadElementDataFile(const std::string& path, ElementTableSet& out, ReadRefusal* refusal) {
  std::vector<unsigned char> bytes;
  const DataFileRead read = ReadDataFileBytes(path, kElementDataMagic, ElementDataFileSize, bytes, refusal);
  // Parsing runs only on bytes that were read whole.
  return read == DataFileRead::Read ? ReadElementDataFile(bytes, out) : read;
}

void TakeLoadedElementData(const ElementTableSet& loaded, bool panelsUnlocked, bool bracesUnlocked,
                           bool mudWallsUnlocked, ElementTableSet& working) {
  // Rows the locks keep are left as the working set has them.
  for (int r = 0; r < PanelTableRows; ++r)
    if (TakesPanelRow(r, panelsUnlocked)) working.Panels[r] = loaded.Panels[r];
  for (int r = 0; r < BraceTableRows; ++r)
    if (TakesBraceRow(r, bracesUnlocked)) working.Braces[r] = loaded.Braces[r];
  if (mudWallsUnlocked)
    for (int r = 0; r < MudWallTableRows; ++r) working.MudWalls[r] = loaded.MudWalls[r];
  // The user floor rows are taken whatever the lock boxes say.
  for (int i = 0; i < FloorUserRowCount; ++i) {
    // Whole fixed arrays are copied, bytes past the NUL included.
    std::memcpy(working.FloorSpecName[i], loaded.FloorSpecName[i], sizeof working.FloorSpecName[i]);
    working.FloorSpecFactor[i] = loaded.FloorSpecFactor[i];
    std::memcpy(working.HorizontalBraceName[i], loaded.HorizontalBraceName[i],
                sizeof working.HorizontalBraceName[i]);
    working.HorizontalBraceFactor[i] = loaded.HorizontalBraceFactor[i];
  }
}

std::vector<std::string> ElementDataNotKept(const ElementTableSet& loaded, bool panelsUnlocked,
                                            bool bracesUnlocked, bool mudWallsUnlocked,
                                            const ElementTableSet& working) {
  std::vector<std::string> lines;
  // Only the rows TakeLoadedElementData would take are judged, under the same lock rules.
  for (int r = 0; r < PanelTableRows; ++r)
    if (TakesPanelRow(r, panelsUnlocked))
      RowNotKept("面材", r, StoredPanelRows, loaded.Panels[r], working.Panels[r], lines);
  for (int r = 0; r < BraceTableRows; ++r)
    if (TakesBraceRow(r, bracesUnlocked))
      RowNotKept("筋かい", r, StoredBraceRows, loaded.Braces[r], working.Braces[r], lines);
  if (mudWallsUnlocked)
    for (int r = 0; r < MudWallTableRows; ++r)
      RowNotKept("土塗り壁", r, StoredMudWallRows, loaded.MudWalls[r], working.MudWalls[r], lines);
  const NumberField& factor = FileNumberBounds.FloorFactor;
  for (int i = 0; i < FloorUserRowCount; ++i) {
    // Floor rows are labelled by their index in the full table.
    const std::string floorType = "床仕様 No." + std::to_string(FirstFloorSpecUserRow + i);
    const std::string brace = "火打ち No." + std::to_string(FirstHorizontalBraceUserRow + i);
    FloorNameNotKept(floorType, loaded.FloorSpecName[i], lines);
    if (std::string line = NumberNotKept(floorType + " 床倍率", factor, loaded.FloorSpecFactor[i]);
        !line.empty())
      lines.push_back(line);
    FloorNameNotKept(brace, loaded.HorizontalBraceName[i], lines);
    if (std::string line = NumberNotKept(brace + " 床倍率", factor, loaded.HorizontalBraceFactor[i]);
        !line.empty())
      lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> ElementDataHeldByTheProgram(const ElementTableSet& loaded, bool mudWallsUnlocked,
                                                     const ElementTableSet& working) {
  std::vector<std::string> lines;
  // A mud-wall row whose DiagnosisOnly differs from the working one is listed with the loaded
  // value; HeldByTheProgramMessage tells that the project file does not save it.
  if (mudWallsUnlocked)
    for (int r = 0; r < MudWallTableRows; ++r)
      if (loaded.MudWalls[r].DiagnosisOnly != working.MudWalls[r].DiagnosisOnly)
        lines.push_back("土塗り壁 No." + std::to_string(r + 1) + " 診断 " +
                        std::to_string(loaded.MudWalls[r].DiagnosisOnly));
  return lines;
}

DataFileRead LoadElementDataInto(const std::string& path, bool panelsUnlocked, bool bracesUnlocked,
                                 bool mudWallsUnlocked, ElementTableSet& working,
                                 std::vector<std::string>& notKept, ReadRefusal* refusal) {
  // Starts from the working set; on a failed read loaded is dropped and working and notKept stay
  // as they were.
  ElementTableSet loaded = working;
  const DataFileRead read = LoadElementDataFile(path, loaded, refusal);
  if (read != DataFileRead::Read) return read;
  notKept = ElementDataNotKept(loaded, panelsUnlocked, bracesUnlocked, mudWallsUnlocked, working);
  // Any line refuses the whole load and working stays unchanged; the caller shows the lines with
  // NotKeptMessage.
  if (!notKept.empty()) return DataFileRead::NotKept;
  // Collected before the take, since afterwards working equals loaded and no difference would be
  // found.
  notKept = ElementDataHeldByTheProgram(loaded, mudWallsUnlocked, working);
  TakeLoadedElementData(loaded, panelsUnlocked, bracesUnlocked, mudWallsUnlocked, working);
  return DataFileRead::Read;
}

std::vector<std::string> ElementDataNotWritable(const ElementTableSet& set) {
  std::vector<std::string> lines;
  // Every row is judged whatever the locks, since WriteElementDataFile writes them all.
  for (int r = 0; r < PanelTableRows; ++r) RowNotWritable("面材", r, set.Panels[r], lines);
  for (int r = 0; r < BraceTableRows; ++r) RowNotWritable("筋かい", r, set.Braces[r], lines);
  for (int r = 0; r < MudWallTableRows; ++r) RowNotWritable("土塗り壁", r, set.MudWalls[r], lines);
  for (int i = 0; i < FloorUserRowCount; ++i) {
    const std::string floorType = "床仕様 No." + std::to_string(FirstFloorSpecUserRow + i);
    const std::string brace = "火打ち No." + std::to_string(FirstHorizontalBraceUserRow + i);
    TextNotWritable(floorType + " 名称", set.FloorSpecName[i], LoadedFloorNameCapacity, NameFieldBytes,
                    lines);
    NumberNotWritable(floorType + " 床倍率", set.FloorSpecFactor[i], lines);
    TextNotWritable(brace + " 名称", set.HorizontalBraceName[i], LoadedFloorNameCapacity, NameFieldBytes,
                    lines);
    NumberNotWritable(brace + " 床倍率", set.HorizontalBraceFactor[i], lines);
  }
  return lines;
}

std::string NumberNotKept(const std::string& what, const NumberField& field, double value) {
  // A value the field holds as it is yields an empty line, which callers skip.
  if (field.Takes(value)) return {};
  const std::string at = what + " " + Number(value) + "：";
  // An empty Unit adds no blank before it.
  if (!field.Accepts(value))
    return at + Number(field.Min) + " ～ " + Number(field.Max) + (*field.Unit ? " " : "") + field.Unit +
           " の範囲外";
  // The value is within range but has more decimals than the field holds; 0 means whole numbers
  // only.
  const int decimals = field.DecimalsHeld(value);
  return at +
         (decimals == 0 ? std::string("整数のみ") : "小数点以下 " + std::to_string(decimals) + " 桁まで");
}

std::string TextNotKept(const std::string& what, std::u16string_view text, std::u16string_view stored,
                        int characters) {
  // An empty line means the text is stored as it is.
  if (stored == text) return {};
  const std::string at = what + "「" + Utf16ToUtf8(text) + "」：";
  // A text longer than the field's characters is named by the limit.
  if (text.size() > static_cast<std::size_t>(characters))
    return at + std::to_string(characters) + " 文字まで";
  // When the stored text is the given one with only blanks cut from its end, the message names the
  // trailing blanks.
  if (text.substr(0, stored.size()) == stored &&
      text.find_first_not_of(u' ', stored.size()) == std::u16string_view::npos)
    return at + "末尾の空白は保存されません";
  // Any other difference, such as a changed character, gets the general message.
  return at + "このままでは保存されません";
}

namespace {

// The first twelve lines, and how many more.
std::string ListedLines(const std::vector<std::string>& lines) {
  // Example: 15 lines show the first 12 and then "ほか 3 件".
  constexpr std::size_t kShown = 12;
  std::string text;
  for (std::size_t i = 0; i < lines.size() && i < kShown; ++i) text += lines[i] + "\n";
  if (lines.size() > kShown) text += "ほか " + std::to_string(lines.size() - kShown) + " 件\n";
  return text;
}

}  // namespace

// Shown when LoadElementDataInto returns NotKept; the load is abandoned.
std::string NotKeptMessage(const std::vector<std::string>& notKept) {
  return "このファイルには、プロジェクトファイルにそのまま保存できない値があります。\n\n" +
         ListedLines(notKept) + "\n読み込みを中止します。";
}

// Shown after a load whose held lines are not empty; the values stay until the program ends.
std::string HeldByTheProgramMessage(const std::vector<std::string>& held) {
  return "次の値を読み込みましたが、プロジェクトファイルには保存されません。\n\n" + ListedLines(held) +
         "\nプログラムを終了するまでは、プロジェクトを開き直してもこの値のままです。\n"
         "残すには、要素データファイル（.yd1）に保存してください。";
}

// Shown when ElementDataNotWritable lists anything; the save is abandoned.
std::string NotWritableMessage(const std::vector<std::string>& notWritable) {
  return "データファイル（文字コード シフトJIS）にそのまま保存できない文字があります。\n\n" +
         ListedLines(notWritable) + "\n保存を中止します。";
}
