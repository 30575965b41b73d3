#pragma once
// The element data file (".yd1", magic "yd1"), shared with the sibling
// product: the three wall element tables and the user rows of the two floor
// tables, 7099 bytes of fixed-width fields. Numbers are "%16li" of the value
// x 1000, flags "%2i", texts code page 932 padded with NUL bytes.
//
// The editor works on a copy of the tables (ElementTableSet); the file is
// read into such a set whole or not at all, and written from one. Its load
// takes the rows only when the project file keeps every value taken as the
// file has it (ElementDataNotKept): the file holds thousandths of every
// number, the project file tenths of a wall factor and eight characters of a
// strength. The 診断 flags of the mud-wall rows, which no project file
// holds, the program keeps through a project load instead: they are taken,
// and named (ElementDataHeldByTheProgram).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/ElementTables.h"
#include "model/NumberField.h"

struct ReadRefusal;

constexpr std::size_t ElementDataFileSize = 7099;
// A floor-row name as a data file can bring it: 32 characters, one more than
// a floor table's row holds, so that a load can tell it would not fit.
constexpr int LoadedFloorNameCapacity = FloorFactorNameCapacity + 1;

struct ElementTableSet {
  PanelSpecRow Panels[PanelTableRows];
  ElementSpecRow Braces[BraceTableRows];
  ElementSpecRow MudWalls[MudWallTableRows];
  // FloorSpecTable rows 17..21 and HorizontalBraceTable rows 10..14.
  char16_t FloorSpecName[FloorUserRowCount][LoadedFloorNameCapacity];
  double FloorSpecFactor[FloorUserRowCount];
  char16_t HorizontalBraceName[FloorUserRowCount][LoadedFloorNameCapacity];
  double HorizontalBraceFactor[FloorUserRowCount];

  bool operator==(const ElementTableSet&) const = default;
};

// The live tables as a set, and a set written back into the live tables;
// Apply tells whether anything changed (a floor-row name is cut to what the
// table's row holds).
void CaptureElementTables(ElementTableSet& set);
bool ApplyElementTables(const ElementTableSet& set);

// The file's bytes; empty when a number of set is beyond its field
// (MilliOfValue), which no file is written with (ElementDataNotWritable
// names it first).
std::vector<unsigned char> WriteElementDataFile(const ElementTableSet& set);

enum class DataFileRead : int32_t {
  Read,
  WrongMagic,  // not this kind of file (or not readable at all)
  Broken,      // not the layout's length, or a field the program never writes
  NotKept,     // sound, but with values the project file would not keep as they are: nothing taken
  TooLarge,    // longer than the layout: refused by its size (ReadDataFileBytes)
  CannotRead,  // not to be read: no rights, no such file, a link not followed (ReadDataFileBytes)
};
// Reads a whole file into out; out is untouched unless the result is Read.
// A file is broken unless it has exactly the layout's length, every number
// field is what "%16li" writes (blanks, a sign, digits to its end: a field
// shifted by an inserted or lost byte is not), every flag field what "%2i"
// writes (diagnosis-only 0 or 1, display kind 0 to 3), every text field
// ends in zeros only (no NUL inside a text), and the numbers lie within the
// bounds the project file keeps for its tables (FileNumberBounds).
DataFileRead ReadElementDataFile(std::span<const unsigned char> bytes, ElementTableSet& out);

// The bytes of a data file at path for its reader: only a regular file (no
// FIFO, device or folder, never opened through a link at its name: the
// links on the way are followed as names, FilePlace.h) of at most
// layoutSize bytes whose first four bytes are magic (with its NUL) is read.
// TooLarge for a longer file: one larger than a project can be
// (MaxProjectFileBytes) is refused before any byte of it is read, a shorter
// one once its magic is seen, so that a file of another kind (the other data
// file, a project) is WrongMagic, as is anything else that cannot be such a
// file. CannotRead for a file that could not be opened or read (no rights
// to read it, not there, a folder on the way missing, a link that another
// user may have put in a shared folder). For both, *refusal, when given,
// receives the reason and the path it concerns (RefusalOfRead, FilePlace.h;
// too large: its size and layoutSize).
DataFileRead ReadDataFileBytes(const std::string& path, std::string_view magic, std::size_t layoutSize,
                               std::vector<unsigned char>& bytes, ReadRefusal* refusal = nullptr);
// 読込 of the element-table editor: ReadDataFileBytes and ReadElementDataFile.
DataFileRead LoadElementDataFile(const std::string& path, ElementTableSet& out,
                                 ReadRefusal* refusal = nullptr);

// Takes a loaded file into the working set by the editor's lock boxes: panel
// rows 34..43 always and every panel row but 44 when panels are unlocked
// (the project file keeps rows 0..43 only, so row 44 stays the user's own);
// brace rows 9 and 10 always, every brace row when braces are unlocked; the
// mud-wall rows only when mud walls are unlocked; the floor user rows always.
void TakeLoadedElementData(const ElementTableSet& loaded, bool panelsUnlocked, bool bracesUnlocked,
                           bool mudWallsUnlocked, ElementTableSet& working);

// The values of loaded that TakeLoadedElementData would take into working and
// that a project saved and opened again would not give back as they are, one
// line each (「面材 No.35 壁倍率 2.555：小数点以下 1 桁まで」): a strength,
// stiffness or wall factor outside what the project file's fields hold or
// with more decimals than they keep, a name or symbol that its field would
// cut or trim, a floor-row name longer than the floor table's row, and a
// change to a row that the project file does not store (brace rows 14 and
// 15, mud-wall rows 7 to 15). Empty when every value taken is kept. The
// mud-wall rows' 診断 flags are not among them: a project load keeps them.
std::vector<std::string> ElementDataNotKept(const ElementTableSet& loaded, bool panelsUnlocked,
                                            bool bracesUnlocked, bool mudWallsUnlocked,
                                            const ElementTableSet& working);
// The values that TakeLoadedElementData would change in working and that no
// project file holds, which the program keeps through a project load until
// it ends: the 診断 flag of each mud-wall row taken, one line each, as
// 「土塗り壁 No.3 診断 0」
// Empty when there are none.
std::vector<std::string> ElementDataHeldByTheProgram(const ElementTableSet& loaded, bool mudWallsUnlocked,
                                                     const ElementTableSet& working);
// 読込 of the element-table editor: the file read (LoadElementDataFile) and
// taken into working by the lock boxes (TakeLoadedElementData) when the
// project keeps every value taken, with notKept naming the values taken
// that the project file will not keep, which the program holds
// (ElementDataHeldByTheProgram); NotKept, with the values in notKept and
// working untouched, when it would not. Another result leaves both alone
// (TooLarge and CannotRead with *refusal as ReadDataFileBytes gives it).
DataFileRead LoadElementDataInto(const std::string& path, bool panelsUnlocked, bool bracesUnlocked,
                                 bool mudWallsUnlocked, ElementTableSet& working,
                                 std::vector<std::string>& notKept, ReadRefusal* refusal = nullptr);

// The texts of set that the element data file would not give back as they
// are, one line each, naming the row, the text and its first such
// character: one that code page 932 lacks, which would be written as "?",
// 「面材 No.35 名称「柱😀壁」：「😀」(U+1F600) は保存できません」
// or one it gives back as another,
// 「…：「〜」(U+301C) は「～」になります」
// Only the characters that the field's bytes keep count (a name keeps 32
// bytes, a symbol 4; the layout cuts what lies beyond). Also each number
// that its field refuses (MilliOfValue):
// 「面材 No.35 耐力 3e+09：ファイルの欄に収まりません」
// Empty when the file would give back every text and number it holds.
std::vector<std::string> ElementDataNotWritable(const ElementTableSet& set);
// The message of an export refused for such texts: the lines (the first
// twelve, and how many more), then 「保存を中止します。」.
std::string NotWritableMessage(const std::vector<std::string>& notWritable);

// Shared by both data files' checks. A line naming a number that field does
// not take (outside its range, or with more decimals than the project file
// keeps), one of
// 「<what> <value>：<min> ～ <max> <unit> の範囲外」
// 「…：小数点以下 <n> 桁まで」
// Empty when field takes it.
std::string NumberNotKept(const std::string& what, const NumberField& field, double value);
// A line naming a text that the project gives back as stored instead:
// 「<what>「<text>」：<n> 文字まで」, or 「…：末尾の空白は保存されません」;
// empty when they agree.
std::string TextNotKept(const std::string& what, std::u16string_view text, std::u16string_view stored,
                        int characters);
// The message of an import refused for such values: the lines (the first
// twelve, and how many more), then 「読み込みを中止します。」.
std::string NotKeptMessage(const std::vector<std::string>& notKept);
// The message of an import that took values the project file will not keep
// and the program holds until it ends (ElementDataHeldByTheProgram): the
// lines (the first twelve, and how many more), then how to keep them.
std::string HeldByTheProgramMessage(const std::vector<std::string>& held);

// Shared by both data files: the backup that a save over path keeps of the
// file it replaces, beside it: the base name, ".BAK" and the extension
// (house.yd1 -> house.BAK.yd1; extension, such as ".yd1", where path has
// none), so that it never takes the name of a project's backup (house.BAK)
// nor a project's backup its name, and the load dialog's filter still shows
// it. A base name too long for the folder is cut to fit.
std::string DataFileBackupPathOf(const std::string& path, const std::string& extension);

// Shared by both data files: v x 1000 rounded half away from zero, and the
// text of a "%16li" field read back as v. The readers take 32 bits: a value
// beyond them, an infinity and a NaN are refused (nullopt), as every writer
// refuses a value beyond its field (platform/FieldNumbers.h).
std::optional<int32_t> MilliOfValue(double value);
double ValueOfMilliField(std::span<const unsigned char> field);

// A text in code page 932, cut to at most maxBytes without splitting a
// double-byte character.
std::string Cp932Within(const char16_t* text, std::size_t capacity, std::size_t maxBytes);
