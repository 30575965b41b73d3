// A file is read into memory only up to the largest file the program writes
// of its kind: the largest project (every list of every variant and storey
// full) and a data file's one length. The fullest project saved is that
// bound to the byte, the fullest files of the older layouts read whole
// within it, and no number the writer writes is wider than its field. A
// file past its bound is refused with its size before a byte of it is read
// (a sparse file of 3 GiB, in next to no time), one exactly at it passes
// the size check and is judged by its contents.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "ProjectFileBytes.h"
#include "ProjectFileSupport.h"
#include "ProjectFiller.h"
#include "editing/ProjectLoad.h"
#include "files/ElementDataFile.h"
#include "files/JointHardwareFile.h"
#include "files/ProjectFile.h"
#include "files/ProjectFileLayout.h"
#include "files/ProjectFileOpen.h"
#include "model/FileState.h"
#include "model/ModelValidation.h"
#include "platform/FileAccess.h"
#include "platform/FilePlace.h"
#include "tests/core/SparseFiles.h"
#include "tests/support/TestOnlyFunctions.h"

namespace {

namespace fs = std::filesystem;

// The read calls this process has made so far (which looking counts too).
long long ReadCallsSoFar() { return ProcessIoCount("syscr:"); }

// Whether run makes no read call (not one byte of any file read): the calls
// it adds are those of looking at the count alone.
template <class Run>
bool ReadsNothing(Run run) {
  const long long first = ReadCallsSoFar();
  const long long looking = ReadCallsSoFar() - first;
  const long long before = ReadCallsSoFar();
  run();
  return ReadCallsSoFar() - before == looking;
}

constexpr unsigned long long kThreeGiB = 3ull << 30;

TEST(FileSizeText, GivesBothSizesInGroupsOfThreeDigits) {
  const struct {
    unsigned long long size, largest;
    const char* text;
  } cases[] = {
      {0, 0, "（0 バイト。0 バイトまで）"},
      {999, 1000, "（999 バイト。1,000 バイトまで）"},
      {7100, 7099, "（7,100 バイト。7,099 バイトまで）"},
      {kThreeGiB, 1234567, "（3,221,225,472 バイト。1,234,567 バイトまで）"},
      {ULLONG_MAX, 100000, "（18,446,744,073,709,551,615 バイト。100,000 バイトまで）"},
  };
  for (const auto& c : cases) EXPECT_EQ(FileSizeAndLargest(c.size, c.largest), c.text) << c.size;
  EXPECT_EQ(FileTooLargeReason(kThreeGiB, 7099),
            "ファイルが大きすぎます（3,221,225,472 バイト。7,099 バイトまで）。");
}

// ---------------------------------------------------------------------------
// The bound is the largest project

// The margin by which the bound may exceed the fullest project: none. Every
// field is written in its whole width whatever it holds (a number that
// would need more is brought to the nearest one that fits), so the size of
// a project depends on its counts alone and the fullest one is the bound.
constexpr std::size_t kLooseness = 0;

// The text fields as long as the save lets them through.
template <std::size_t N>
void Longest(char16_t (&text)[N], std::size_t characters = N - 1) {
  CopyToFixed(text, N, std::u16string(characters, u'壁'));
}

// Each record's numbers at an end of their range, its integers as wide as
// the record takes them.
void Widest(ColumnRecord& r) { r.Reserved = -9999; }
void Widest(WallRecord& r) {
  r.Reserved = -9999;
  for (double* length : {&r.WingWallStart, &r.WingWallEnd, &r.Height, &r.BraceHeight, &r.MudWallHeight,
                         &r.PanelLeftHeight, &r.PanelRightHeight})
    *length = FileNumberBounds.WallLength.Max;
  r.Weight = FileNumberBounds.WallWeight.Max;
  r.Deterioration = 254;
}
void Widest(SpareKind3Record& r) {
  r.Reserved = r.Param1 = r.Param2 = -9999;
  r.Real1 = r.Real2 = -999999;
}
void Widest(GableWallRecord& r) {
  r.Reserved = -9999;
  r.Weight = FileNumberBounds.GableWeight.Max;
  r.Slope = FileNumberBounds.GableSlope.Min;
  r.Height = FileNumberBounds.GableHeight.Max;
}
void Widest(auto& r) requires requires { r.AreaCode; }
{
  r.Reserved = -9999;
  r.LiveLoad = r.DeadLoad = r.Slope = r.AddedLoad = FileNumberBounds.RecordNumber.Min;
}
void Widest(auto& r) requires requires { r.SpecCode; }
{ r.Reserved = -9999; }
void Widest(TextLabelRecord& r) {
  r.Reserved = -9999;
  Longest(r.Text, FileTextBounds.LabelText.Characters);
}
void Widest(FoundationRecord& r) { r.Reserved = -9999; }
void Widest(FreeLineRecord& r) {
  r.Reserved = -9999;
  r.OffsetX1 = r.OffsetY1 = r.OffsetX2 = r.OffsetY2 = FileNumberBounds.FreeLineOffset.Min;
  r.Colour = 0xFFFFFF;
}
void Widest(SpareKind12Record& r) { r.Param = -9999; }

// Every list of every variant and storey at its maximum, every record's
// numbers at an end of their range, the longest texts, the tables, grid and
// settings filled as the round trip fills them.
void FillFullestProject() {
  Filler f(20251213);
  FillTablesAndGrid(f);
  FillSettings(f);
#define QUILMORA_FILL_FULL(kind, Record, records, count, swapBlock, max) \
  for (int v = 0; v < VariantCount; ++v)                                 \
    for (int st = 0; st < StoreyCount; ++st) {                           \
      count[v][st] = max;                                                \
      for (Record & r : records[v][st]) {                                \
        FillRecord(f, r);                                                \
        Widest(r);                                                       \
      }                                                                  \
    }
  QUILMORA_FOR_EACH_ELEMENT_KIND(QUILMORA_FILL_FULL)
#undef QUILMORA_FILL_FULL
  ProjectSettingsData& p = ProjectSettings;
  for (auto* text : {&p.ClientAddress, &p.ClientName, &p.OwnerAddress, &p.BuildingName, &p.SiteAddress,
                     &p.BuildingLocation, &p.DesignerName, &p.UseText, &p.FoundationNote, &p.CrackLocation,
                     &p.CrackCauseText, &p.SpareDeteriorationText})
    Longest(*text);
  for (auto& text : p.DeteriorationText) Longest(text);
  Longest(p.ClientTel);
  Longest(p.OwnerTel);
  Longest(p.BuildingUseOther);
  for (int i = 0; i < BuildDateEntries; ++i) {
    Longest(p.BuildYear[i]);
    Longest(p.BuildMonth[i]);
    Longest(p.SpareDateText[i]);
  }
  const auto longestRow = [](auto& row) {
    CopyToFixed(row.Symbol, std::size(row.Symbol), u"壁壁壁壁");
    Longest(row.Name, FileTextBounds.TableName.Characters);
  };
  for (int i = 0; i < StoredMudWallRows; ++i) longestRow(MudWallTable[i]);
  for (int i = 0; i < StoredBraceRows; ++i) longestRow(BraceTable[i]);
  for (int i = 0; i < StoredPanelRows; ++i) longestRow(PanelTable[i]);
  for (JointHardwareRow& row : JointHardwareTable) {
    Longest(row.Name, FileTextBounds.HardwareName.Characters);
    Longest(row.Symbol);
  }
  for (int i = 0; i < FloorUserRowCount; ++i) {
    Longest(FloorSpecTableName[FirstFloorSpecUserRow + i]);
    Longest(HorizontalBraceTableName[FirstHorizontalBraceUserRow + i]);
  }
}

class FileSizeBoundTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    std::string pattern = (fs::temp_directory_path() / "quilmora-bounds-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    fs::remove_all(dir_);
    ModelTest::TearDown();
  }

  // A sparse file of size bytes that begins with start.
  fs::path Sparse(const char* name, std::string_view start, unsigned long long size) const {
    const fs::path path = dir_ / name;
    EXPECT_TRUE(MakeSparseFile(path.string(), start, size)) << path;
    return path;
  }

  fs::path dir_;
};

TEST_F(FileSizeBoundTest, TheFullestProjectSavedIsTheLargestFileAnOpenReads) {
  FillFullestProject();
  ASSERT_EQ(FirstRefusedValue(), "");
  const fs::path file = dir_ / "fullest.tyc";
  std::string reason;
  ASSERT_TRUE(SaveProjectFile(file.string(), &reason)) << reason;
  const std::size_t size = fs::file_size(file);
  EXPECT_GT(size, std::size_t{1} << 20);
  EXPECT_LE(size, MaxProjectFileBytes);
  EXPECT_LE(MaxProjectFileBytes - size, kLooseness) << size << " of " << MaxProjectFileBytes;

  // It opens whole.
  ReadRefusal refusal;
  const std::vector<unsigned char> bytes = ReadProjectFileBytes(file.string(), &refusal);
  EXPECT_EQ(refusal.Reason, "");
  ASSERT_EQ(bytes.size(), size);
  EXPECT_EQ(OpenProjectFile(bytes, file.string()), OpenResult::Loaded);

  // The same project cut to each older layout of the table (less the
  // blocks it lacks) is the fullest file of that layout, which its reader
  // reads whole.
  for (const CutLayout& layout : kCutLayouts) {
    SCOPED_TRACE(CutDescription(bytes, layout));
    const std::vector<unsigned char> cut = CutForTest(bytes, layout);
    EXPECT_EQ(cut.size(), LargestFileBytes(layout.Format)) << layout.Name;
    EXPECT_TRUE(layout.Read(std::span(cut).subspan(ProjectFileMagicBytes))) << layout.Name;
  }
}

// The oldest layout's fullest files, built byte by byte apart from the
// reader: they read whole, are as large as the count of their layout says
// and lie within the bound.
TEST_F(FileSizeBoundTest, TheFullestFilesOfTheOldestLayoutReadWholeWithinTheBound) {
  const auto line = [](std::initializer_list<int> values, bool nul = true) {
    Bytes b;
    for (int v : values) b.Int(v, 5);
    if (nul) b.Nul();
    return std::string(b.data.begin(), b.data.end());
  };
  for (const bool retrofit : {false, true}) {
    SCOPED_TRACE(retrofit ? "retrofit" : "diagnosis");
    Yt8File f;
    f.retrofit = retrofit;
    for (int i = 0; i < 100; ++i) f.storedX[i] = f.storedY[i] = i * 0.91;
    const struct {
      Yt8Kind kind;
      int max;
      std::string line;
    } lists[] = {
        {Yt8Column, MaxColumnsPerStorey, retrofit ? line({0, 0, 1, 0, 0}) : line({0, 0, 1, 0})},
        {Yt8Wall, MaxWallsPerStorey,
         retrofit ? line({0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}) : line({0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0})},
        {Yt8Rect, MaxRoofFloorRectsPerStorey, line({0, 0, 1, 1, 7})},
        {Yt8Triangle, MaxRoofFloorTrianglesPerStorey, line({0, 0, 1, 0, 0, 1, 3})},
        {Yt8SpecRect, MaxFloorSpecRectsPerStorey, line({0, 0, 1, 1, 3})},
        {Yt8SpecTriangle, MaxFloorSpecTrianglesPerStorey, line({0, 0, 1, 0, 0, 1, 3})},
        {Yt8Label, MaxTextLabelsPerStorey, line({1, 2, 1, 2}, false) + "xyz" + std::string(28, '\0')},
        {Yt8Foundation, MaxFoundationsPerStorey, line({0, 0, 1, 1, 2})},
        {Yt8FreeLine, MaxFreeLinesPerStorey,
         line({1, 1, 2, 2}, false) + (retrofit ? "0.100  -0.200 1.5    -2.25  " : "") + "3     255" +
             std::string(1, '\0')},
        {Yt8Spare12, retrofit ? MaxSpareKind12PerStorey : 0, line({1, 2, 3, 4, -7})},
    };
    for (const auto& list : lists)
      for (auto& each : f.lines[list.kind]) each.assign(static_cast<std::size_t>(list.max), list.line);
    const std::vector<unsigned char> file = f.Build();
    const ProjectFileFormat format =
        retrofit ? ProjectFileFormat::Yt8Retrofit : ProjectFileFormat::Yt8Diagnosis;
    EXPECT_EQ(file.size(), LargestFileBytes(format));
    EXPECT_LE(file.size(), MaxProjectFileBytes);
    EXPECT_EQ(OpenProjectFile(file, retrofit ? "old.ty2" : "old.ty0"), OpenResult::Loaded);
    EXPECT_EQ(WallCount[2][2], MaxWallsPerStorey);
    EXPECT_EQ(FreeLineCount[2][2], MaxFreeLinesPerStorey);
  }
}

// Whatever a number holds, even one the save refuses, the writer writes it
// in exactly its field's width: no value makes the file larger.
template <NumberField NumberBounds::*Field>
void ExpectEveryValueInItsWidth() {
  const NumberField& field = FileNumberBounds.*Field;
  for (const double value : {field.Min, field.Max, field.Min + 0.0005, field.Max - 0.0005, -1e300, 1e300,
                             field.Min * 10 - 1, field.Max * 10 + 1, -0.0}) {
    FieldWriter s;
    double v = value;
    Number<Field>(s, v);
    EXPECT_EQ(s.Output().size(), static_cast<std::size_t>(field.Stored.Width)) << field.Name << " " << value;
  }
}

TEST(FieldWidths, NoNumberIsWrittenWiderThanItsField) {
  ExpectEveryValueInItsWidth<&NumberBounds::GridPosition>();
  ExpectEveryValueInItsWidth<&NumberBounds::GridModule>();
  ExpectEveryValueInItsWidth<&NumberBounds::StoreyHeight>();
  ExpectEveryValueInItsWidth<&NumberBounds::RegionFactorZ>();
  ExpectEveryValueInItsWidth<&NumberBounds::SnowLoad>();
  ExpectEveryValueInItsWidth<&NumberBounds::Area>();
  ExpectEveryValueInItsWidth<&NumberBounds::FloorFactor>();
  ExpectEveryValueInItsWidth<&NumberBounds::TableStrengthHeld>();
  ExpectEveryValueInItsWidth<&NumberBounds::TableWallFactorHeld>();
  ExpectEveryValueInItsWidth<&NumberBounds::HardwareTension>();
  ExpectEveryValueInItsWidth<&NumberBounds::RecordNumber>();
  ExpectEveryValueInItsWidth<&NumberBounds::WallLength>();
  ExpectEveryValueInItsWidth<&NumberBounds::WallWeight>();
  ExpectEveryValueInItsWidth<&NumberBounds::GableWeight>();
  ExpectEveryValueInItsWidth<&NumberBounds::GableSlope>();
  ExpectEveryValueInItsWidth<&NumberBounds::GableHeight>();
  ExpectEveryValueInItsWidth<&NumberBounds::FreeLineOffset>();
  ExpectEveryValueInItsWidth<&NumberBounds::LoadTakeOff>();
  for (const int width : {1, 2, 4, 5, 8, 16})
    for (const int32_t value : {INT32_MIN, -1, 0, INT32_MAX}) {
      FieldWriter s;
      s.Int(value, width);
      EXPECT_EQ(s.Output().size(), static_cast<std::size_t>(width)) << value;
    }
}

// ---------------------------------------------------------------------------
// Refused by its size

TEST_F(FileSizeBoundTest, AHugeProjectIsRefusedWithItsSizeBeforeAByteIsRead) {
  ColumnCount[0][0] = 1;
  Columns[0][0][0] = ColumnRecord{};
  Columns[0][0][0].X = Columns[0][0][0].Y = 100;
  Columns[0][0][0].Type = 1;
  CurrentFilePath = "/somewhere/house.tyc";
  const std::vector<unsigned char> before = WriteProjectFile();
  const std::string huge = Sparse("huge.tyc", {"ytc\0", 4}, kThreeGiB).string();

  const auto start = std::chrono::steady_clock::now();
  ReadRefusal refusal{"unset", "unset"};
  std::vector<unsigned char> bytes;
  EXPECT_TRUE(ReadsNothing([&] { bytes = ReadProjectFileBytes(huge, &refusal); }));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
  EXPECT_TRUE(bytes.empty());
  const std::string tooLarge =
      "ファイルが大きすぎます" + FileSizeAndLargest(kThreeGiB, MaxProjectFileBytes) + "。";
  EXPECT_EQ(refusal.Reason, tooLarge);
  EXPECT_EQ(refusal.Path, huge);

  boxes.Expect("読み込みエラー", IDOK);
  EXPECT_EQ(OpenProjectFile(bytes, huge, refusal), OpenResult::Unreadable);
  EXPECT_EQ(boxes.Calls().back().text, "読み込み出来ないファイルです。\n" + tooLarge + "\n\n" + huge);
  EXPECT_EQ(CurrentFilePath, "/somewhere/house.tyc");
  EXPECT_EQ(WriteProjectFile(), before);
}

TEST_F(FileSizeBoundTest, AProjectAtTheBoundIsJudgedByItsContentsOneByteMoreByItsSize) {
  const std::string atBound = Sparse("bound.tyc", {"ytc\0", 4}, MaxProjectFileBytes).string();
  ReadRefusal refusal{"unset", "unset"};
  const std::vector<unsigned char> bytes = ReadProjectFileBytes(atBound, &refusal);
  EXPECT_EQ(refusal.Reason, "");
  EXPECT_EQ(bytes.size(), MaxProjectFileBytes);
  boxes.Expect("読込ファイルエラー", IDOK);
  EXPECT_EQ(OpenProjectFile(bytes, atBound), OpenResult::Broken);

  const std::string past = Sparse("past.tyc", {"ytc\0", 4}, MaxProjectFileBytes + 1).string();
  EXPECT_TRUE(ReadProjectFileBytes(past, &refusal).empty());
  EXPECT_EQ(refusal.Reason, "ファイルが大きすぎます" +
                                FileSizeAndLargest(MaxProjectFileBytes + 1, MaxProjectFileBytes) + "。");
}

// A data file longer than its one length is refused by its size: one larger
// than any project before a byte of it is read, whatever it begins with; a
// shorter one once its magic shows it is of this kind (a file of the other
// kind, or a project, is not a data file of this kind). One of its length
// is judged by its contents.
TEST_F(FileSizeBoundTest, DataFilesPastTheirLengthAreRefusedWithTheirSize) {
  const std::string yd1 = {"yd1\0", 4}, yd2 = {"yd2\0", 4}, ytc = {"ytc\0", 4};
  const struct {
    const char* name;
    std::string start;
    unsigned long long size;
    DataFileRead elements, hardware;
    bool unread;  // not a byte read
  } cases[] = {
      {"huge-elements", yd1, kThreeGiB, DataFileRead::TooLarge, DataFileRead::TooLarge, true},
      {"huge-hardware", yd2, kThreeGiB, DataFileRead::TooLarge, DataFileRead::TooLarge, true},
      {"past-a-project", yd1, MaxProjectFileBytes + 1, DataFileRead::TooLarge, DataFileRead::TooLarge, true},
      {"project", ytc, MaxProjectFileBytes, DataFileRead::WrongMagic, DataFileRead::WrongMagic, false},
      {"elements-length", yd1, ElementDataFileSize, DataFileRead::Broken, DataFileRead::WrongMagic, false},
      {"elements-longer", yd1, ElementDataFileSize + 1, DataFileRead::TooLarge, DataFileRead::WrongMagic,
       false},
      {"hardware-length", yd2, JointHardwareFileSize, DataFileRead::WrongMagic, DataFileRead::Broken, false},
      {"hardware-longer", yd2, JointHardwareFileSize + 1, DataFileRead::WrongMagic, DataFileRead::TooLarge,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Sparse(c.name, c.start, c.size).string();
    ElementTableSet set;
    CaptureElementTables(set);
    const ElementTableSet before = set;
    JointHardwareRow rows[JointHardwareTableRows] = {};
    ReadRefusal elementsWhy, hardwareWhy;
    const auto start = std::chrono::steady_clock::now();
    DataFileRead elements = DataFileRead::Read, hardware = DataFileRead::Read;
    const bool readNothing = ReadsNothing([&] {
      elements = LoadElementDataFile(path, set, &elementsWhy);
      hardware = LoadJointHardwareFile(path, rows, &hardwareWhy);
    });
    EXPECT_EQ(elements, c.elements);
    EXPECT_EQ(hardware, c.hardware);
    EXPECT_EQ(readNothing, c.unread);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    EXPECT_TRUE(set == before);
    for (const JointHardwareRow& row : rows) EXPECT_TRUE(row == JointHardwareRow{});
    EXPECT_EQ(elementsWhy.Reason,
              c.elements == DataFileRead::TooLarge
                  ? "ファイルが大きすぎます" + FileSizeAndLargest(c.size, ElementDataFileSize) + "。"
                  : "");
    EXPECT_EQ(hardwareWhy.Reason,
              c.hardware == DataFileRead::TooLarge
                  ? "ファイルが大きすぎます" + FileSizeAndLargest(c.size, JointHardwareFileSize) + "。"
                  : "");
  }
}

}  // namespace
