// The older layouts: "ytb", the current file without its last block (every
// layout that is the current file cut short, cut by ProjectFileLayouts.h),
// and "yta", from files built byte by byte by the tests. Guards: that each
// cut is what its layout's reader reads to the end, that the layout written
// before each end block came is a cut of the table, the empty sizes and the
// bytes each element adds (a file loads to its end only when every width is
// right), the 8-bit text rules of "yta", its numbers without NUL, that
// neither reader touches the designer or the joint-hardware table, a stored
// 0 in the load take-off, and that File > Open of every layout gives the
// same project whatever was open before, but for the mud-wall rows' 診断
// flags, which no layout holds and Open keeps. Layouts are told by their
// magic, never by a file's extension.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "ProjectFileBytes.h"
#include "ProjectFileSupport.h"
#include "ProjectFiller.h"
#include "editing/ModelReset.h"
#include "editing/ProjectLoad.h"
#include "files/ProjectFile.h"
#include "model/ElementLists.h"

namespace {

std::string Ints(std::initializer_list<int> values) {
  Bytes b;
  for (int v : values) b.Int(v, 5);
  return {b.data.begin(), b.data.end()};
}

std::string Reals(std::initializer_list<double> values) {
  Bytes b;
  for (double v : values) b.Real(v, 7, 3);
  return {b.data.begin(), b.data.end()};
}

// Code page 932 bytes.
const std::string kIma = "\x8b\x8f\x8a\xd4";                          // 居間
const std::string kFullWidthTwo = "\x82\x51";                         // ２
const std::string kFullWidthSpace = "\x81\x40";                       // U+3000
const std::string kPanelGouhan = "\xca\xdf\xc8\xd9\x8d\x87\x94\xc2";  // ﾊﾟﾈﾙ合板

class OldProjectFileTest : public ModelTest {
 protected:
  bool Read(const OldProjectFile& old) {
    const std::vector<unsigned char> file = old.Build();
    ResetModel(ResetBeforeLoad);
    const auto afterMagic = std::span(file).subspan(4);
    return old.yta ? ReadYtaFile(afterMagic) : ReadYtbFile(afterMagic);
  }
};

TEST_F(OldProjectFileTest, EmptyProjectsHaveTheirSizesAndLoadToTheEnd) {
  OldProjectFile ytb, yta;
  yta.yta = true;
  EXPECT_EQ(ytb.Build().size(), 18871u);
  EXPECT_EQ(yta.Build().size(), 14000u);
  for (const OldProjectFile* old : {&ytb, &yta}) {
    ProjectSettings.RegionFactorZ = 0.7;
    EXPECT_TRUE(Read(*old));
    EXPECT_EQ(ProjectSettings.RegionFactorZ, 1.0);  // the outline was read
    EXPECT_EQ(ProjectSettings.StoreyHeight[2][1], 2.8);
    EXPECT_EQ(ProjectSettings.VerificationDeterioration, 100);  // and the trailer
  }
}

// The table of layouts cut from the current file is the writer's: the
// magic it writes, and for each cut layout the end blocks it lacks, whose
// sizes make a file that the layout's reader reads to its end and that the
// next newer reader finds short.
TEST_F(OldProjectFileTest, EveryCutLayoutIsTheCurrentFileLessTheBlocksItLacks) {
  FillProject(11);
  const std::vector<unsigned char> current = WriteProjectFile();
  ASSERT_EQ(MagicOf(current), kCurrentMagic)
      << "the writer writes another magic than that of the current layout \"" << kCurrentLayoutName
      << "\" in ProjectFileLayouts.h: a new layout changes that table (CONTRIBUTING.md)";
  bool (*newerReader)(std::span<const unsigned char>) = ReadProjectFile;
  const char* newer = kCurrentLayoutName;
  for (const CutLayout& layout : kCutLayouts) {
    EXPECT_TRUE(ReadsAsCutLayout(current, layout));
    const std::vector<unsigned char> cut = CutToLayout(current, layout);
    ResetModel(ResetBeforeLoad);
    EXPECT_FALSE(cut.empty() || newerReader(std::span(cut).subspan(4)))
        << "the \"" << newer << "\" reader reads the current file less " << layout.BlocksLacked()
        << " to its end: those blocks are not what it reads after the \"" << layout.Name << "\" blocks";
    newerReader = layout.Read;
    newer = layout.Name;
  }
}

// Every end block came with a new layout, and the layout current until then
// is the current file less that block and every block after it: those
// layouts are the rows of kCutLayouts, one per end block, newest first. A
// layout that became old and was left out of the table is missed here, by
// the block it lacks, also where it was the table's only row.
TEST_F(OldProjectFileTest, EveryEndBlockHasTheLayoutWrittenBeforeItAmongTheCutLayouts) {
  for (std::size_t b = 0; b < std::size(kEndBlocks); ++b) {
    const CutLayout before{"", {}, "", b, nullptr, ProjectFileFormat::Unreadable};
    const auto rows = std::count_if(std::begin(kCutLayouts), std::end(kCutLayouts),
                                    [b](const CutLayout& layout) { return layout.FirstLacked == b; });
    EXPECT_EQ(rows, 1) << "kCutLayouts (tests/core/ProjectFileLayouts.h) has " << rows
                       << " rows for the layout written before " << kEndBlocks[b].Name
                       << " came, the current file less " << before.BlocksLacked()
                       << ": a layout that becomes old takes the first row, with its magic, a file name, "
                          "the block as the first it lacks, its reader and its ProjectFileFormat "
                          "(CONTRIBUTING.md, a new layout, step 7)";
  }
  std::size_t row = 0;
  const CutLayout* newer = nullptr;
  for (const CutLayout& layout : kCutLayouts) {
    ++row;
    EXPECT_LT(layout.FirstLacked, std::size(kEndBlocks))
        << "row " << row << " of kCutLayouts, \"" << layout.Name << "\", lacks no block of the current file";
    if (newer) {
      EXPECT_LT(layout.FirstLacked, newer->FirstLacked)
          << "kCutLayouts is newest first: \"" << layout.Name << "\" (the current file less "
          << layout.BlocksLacked() << ") stands after \"" << newer->Name << "\"";
    }
    newer = &layout;
  }
}

TEST_F(OldProjectFileTest, YtbIsTheCurrentFileWithoutItsLastBlock) {
  Walls[1][1][0] = WallRecord{0, 1, 1, 5, 1, 1};
  WallCount[1][1] = 1;
  ProjectSettings.RegionFactorZ = 0.9;
  CopyToFixed(ProjectSettings.DesignerName, 80, u"新しい設計者");
  JointHardwareTable[16].AllowableTension = 9;
  const std::vector<unsigned char> current = WriteProjectFile();

  // The reader leaves the designer and the hardware rows as they are (File >
  // Open puts their start values there first: see the last test).
  RestoreProjectSettingsStartValues();
  RestoreElementTableStartValues();
  CopyToFixed(ProjectSettings.DesignerName, 80, u"前の設計者");
  ASSERT_TRUE(ReadsAsCutLayout(current, kYtbLayout));
  EXPECT_EQ(WallCount[1][1], 1);
  EXPECT_EQ(Walls[1][1][0].X2, 5);
  EXPECT_EQ(ProjectSettings.RegionFactorZ, 0.9);
  EXPECT_EQ(FixedView(ProjectSettings.DesignerName, 80), u"前の設計者");
  EXPECT_EQ(JointHardwareTable[16].AllowableTension, 0);
}

TEST_F(OldProjectFileTest, YtaSymbolsAndNamesAreCodePage932Bytes) {
  OldProjectFile yta;
  yta.yta = true;
  yta.symbols[0][2] = std::string("T1  \0", 5);  // blank fourth and third bytes end it
  yta.symbols[2][34] = kIma + "X";               // two double-byte characters; byte 5 ignored
  yta.symbols[2][35] = "ABC D";                  // the first four bytes are "ABC "
  yta.symbols[1][9] = "";                        // empties the symbol
  yta.names[2][34] = kPanelGouhan;
  yta.names[1][10] = std::string(33, 'A');  // the 33rd byte is ignored
  yta.names[0][3] = "AB\x82";               // a lead byte without its partner
  yta.floorSpecNames[0] = kIma + "12mm";
  yta.floorSpecFactors[0] = 1.25;
  yta.braceNames[4] = "\x89\xce\x91\xc5";  // 火打
  yta.braceFactors[4] = 0.125;
  yta.clientName = "\x8e\x52\x93\x63 " + kIma;  // 山田 居間
  EXPECT_TRUE(Read(yta));
  EXPECT_EQ(FixedView(MudWallTable[2].Symbol, 8), u"T1");
  EXPECT_EQ(FixedView(PanelTable[34].Symbol, 8), u"居間");
  EXPECT_EQ(FixedView(PanelTable[35].Symbol, 8), u"ABC");
  EXPECT_EQ(FixedView(BraceTable[9].Symbol, 8), u"");
  EXPECT_EQ(FixedView(PanelTable[34].Name, PanelNameCapacity), u"ﾊﾟﾈﾙ合板");
  EXPECT_EQ(FixedView(BraceTable[10].Name, ElementNameCapacity), std::u16string(32, u'A'));
  EXPECT_EQ(FixedView(MudWallTable[3].Name, ElementNameCapacity), u"AB\uFFFD");
  EXPECT_EQ(FixedView(FloorSpecTableName[17], 32), u"居間12mm");
  EXPECT_EQ(FloorSpecTableFactor[17], 1.25);
  EXPECT_EQ(FixedView(FloorSpecTableName[18], 32), u"");  // an empty name empties the row's name
  EXPECT_EQ(FixedView(HorizontalBraceTableName[14], 32), u"火打");
  EXPECT_EQ(HorizontalBraceTableFactor[14], 0.125);
  EXPECT_EQ(FixedView(ProjectSettings.ClientName, 80), u"山田 居間");
}

TEST_F(OldProjectFileTest, YtaLabelsEndAtTheirFirstBlankByte) {
  struct Case {
    std::string field;
    std::u16string text;
  } cases[] = {
      {kIma + " " + kFullWidthTwo, u"居間"},
      {"ABC" + std::string(37, ' '), u"ABC"},
      {" X", u""},
      {"\x8b\x8f" + kFullWidthSpace + "\x8a\xd4", u"居　間"},  // the full-width space is a character
      {std::string(40, 'A'), std::u16string(40, u'A')},
  };
  OldProjectFile yta;
  yta.yta = true;
  for (const Case& c : cases) {
    std::string field = c.field;
    field.resize(40, '\0');
    yta.lines[8].push_back(Ints({0, 1, 1, 1, 1}) + field);
  }
  EXPECT_TRUE(Read(yta));
  ASSERT_EQ(TextLabelCount[0][0], 5);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(FixedView(TextLabels[0][0][i].Text, TextLabelCapacity), cases[i].text) << i;
}

TEST_F(OldProjectFileTest, YtaNumbersWithoutTheirNulAndTheBytesOfEachElement) {
  OldProjectFile yta;
  yta.yta = true;
  yta.lines[0] = {Ints({0, 3, 4, 1, 2, 0, 1, 35, 2})};  // sections 3 and 2
  yta.lines[1] = {Ints({0, 1, 2, 5, 2, 1, 0, 2}) + Reals({0.455, 0}) + Ints({1, 0, 4, 3, 1, 2, 3, 21, 1, 0}) +
                  Reals({2.73, 0, 0, 0, 0}) + Ints({2})};
  yta.lines[4] = {Ints({0, 0, 0, 5, 5, 1, 0}) + Reals({180})};
  yta.lines[5] = {Ints({0, 0, 0, 5, 0, 0, 5, 4, 1}) + Reals({60})};
  yta.lines[8] = {Ints({0, 2, 2, 2, 2}) + std::string(40, 'L')};
  yta.wallWeights = {"    2120.500"};       // "%5i%7.3f", no NUL
  yta.rectLoads = {"    3600.000  0.500"};  // "%5i%7.3f%7.3f", no NUL
  yta.triangleLoads = {"    0900.000  0.250"};
  yta.loadTakeOff[0] = 350;
  yta.rectAddedLoads = {" 50.000"};
  yta.triangleAddedLoads = {" 12.500"};
  yta.useText = "\x8e\x96\x96\xb1\x8f\x8a";  // 事務所
  const std::vector<unsigned char> file = yta.Build();
  EXPECT_EQ(file.size(), 14000u + 45 + (144 + 12) + (42 + 19 + 7) + (52 + 19 + 7) + (25 + 40));

  EXPECT_TRUE(Read(yta));
  EXPECT_EQ(Columns[0][0][0].X, 3);
  EXPECT_EQ(Columns[0][0][0].SectionX, 3);
  EXPECT_EQ(Columns[0][0][0].SectionY, 2);
  const WallRecord& w = Walls[0][0][0];
  EXPECT_EQ(w.X2, 5);
  EXPECT_EQ(w.WingWallStart, 0.455);
  EXPECT_EQ(w.PanelRight, 21);
  EXPECT_EQ(w.Height, 2.73);
  EXPECT_EQ(w.WeightClass, 2);
  EXPECT_EQ(w.Weight, 120.5);
  const RoofFloorRectRecord& rect = RoofFloorRects[0][0][0];
  EXPECT_EQ(rect.LiveLoad, 180);
  EXPECT_EQ(rect.WeightClass, 3);
  EXPECT_EQ(rect.DeadLoad, 600);
  EXPECT_EQ(rect.Slope, 0.5);
  EXPECT_EQ(rect.AddedLoad, 50);
  const RoofFloorTriangleRecord& tri = RoofFloorTriangles[0][0][0];
  EXPECT_EQ(tri.AreaCode, 4);
  EXPECT_EQ(tri.WeightClass, 1);  // area code 4 forces class 1
  EXPECT_EQ(tri.DeadLoad, 900);
  EXPECT_EQ(tri.Slope, 0.25);
  EXPECT_EQ(tri.AddedLoad, 12.5);
  EXPECT_EQ(ProjectSettings.LoadTakeOff[0][0], 350);
  EXPECT_EQ(ProjectSettings.LoadTakeOff[0][1], 600);  // stored 0: kept
  EXPECT_EQ(FixedView(TextLabels[0][0][0].Text, TextLabelCapacity), std::u16string(40, u'L'));
  EXPECT_EQ(FixedView(ProjectSettings.UseText, 80), u"事務所");
}

TEST_F(OldProjectFileTest, ShortYtaFileIsBroken) {
  OldProjectFile yta;
  yta.yta = true;
  yta.lines[0] = {Ints({0, 3, 4, 1, 2, 0, 1, 35, 2})};
  std::vector<unsigned char> file = yta.Build();
  file.resize(file.size() - 1);
  ResetModel(ResetBeforeLoad);
  EXPECT_FALSE(ReadYtaFile(std::span(file).subspan(4)));
  EXPECT_TRUE(boxes.Calls().empty()) << "the reader leaves the message to the open step";
  EXPECT_EQ(ColumnCount[0][0], 1);
}

}  // namespace

namespace {

// A stored 0 in the load take-off table gives no value: the cell takes its
// start value (600 N/m² for a light floor, 1500 for a very heavy roof, 0 for
// the walls' very heavy class), never what the project open before held. A
// value other than 0 is read as it is. The same in the three layouts that
// hold the table.
TEST_F(OldProjectFileTest, AStoredZeroLoadTakeOffReadsAsItsStartValueInEveryLayout) {
  const double stored[LoadTakeOffRows][LoadTakeOffClasses] = {
      {0, 650, 700}, {600, 0, 1}, {720, 980, 0}, {0, 0, 0}, {610, 1010, 0}, {0, 960, 5},
  };
  const double read[LoadTakeOffRows][LoadTakeOffClasses] = {
      {600, 650, 700}, {600, 600, 1}, {720, 980, 1500}, {700, 950, 1500}, {610, 1010, 0}, {350, 960, 5},
  };
  for (int r = 0; r < LoadTakeOffRows; ++r)
    for (int c = 0; c < LoadTakeOffClasses; ++c) ProjectSettings.LoadTakeOff[r][c] = stored[r][c];
  const std::vector<unsigned char> current = WriteProjectFile();
  OldProjectFile yta;
  yta.yta = true;
  for (int i = 0; i < LoadTakeOffRows * LoadTakeOffClasses; ++i)
    yta.loadTakeOff[static_cast<std::size_t>(i)] = stored[i / LoadTakeOffClasses][i % LoadTakeOffClasses];

  struct Case {
    const char* layout;
    std::vector<unsigned char> file;
    bool (*read)(std::span<const unsigned char>);
  };
  std::vector<Case> cases = {{kCurrentLayoutName, current, ReadProjectFile}};
  for (const CutLayout& layout : kCutLayouts)
    cases.push_back({layout.Name, CutForTest(current, layout), layout.Read});
  cases.push_back({"yta", yta.Build(), ReadYtaFile});
  for (const Case& c : cases) {
    // What the project open before held in every cell.
    for (auto& row : ProjectSettings.LoadTakeOff)
      for (double& load : row) load = 4321;
    ResetModel(ResetBeforeLoad);
    ASSERT_TRUE(c.file.size() > 4 && c.read(std::span(c.file).subspan(4)))
        << "the \"" << c.layout << "\" reader stops before the end of its file";
    for (int r = 0; r < LoadTakeOffRows; ++r)
      for (int col = 0; col < LoadTakeOffClasses; ++col)
        EXPECT_EQ(ProjectSettings.LoadTakeOff[r][col], read[r][col])
            << c.layout << " row " << r << " class " << col;
  }
}

}  // namespace

namespace {

// The bytes a save writes after File > Open of file in a program fresh from
// its start, or, with before, after File > Open of before first.
std::vector<unsigned char> SavedAfterOpening(const std::vector<unsigned char>& file, const std::string& name,
                                             const std::vector<unsigned char>* before = nullptr) {
  RestoreProjectStartValues();
  ResetModel(ResetForStartUp);
  if (before) {
    EXPECT_EQ(OpenProjectFile(*before, "/other/client.tyc"), OpenResult::Loaded);
  }
  EXPECT_EQ(OpenProjectFile(file, "/projects/" + name), OpenResult::Loaded) << name;
  return WriteProjectFile();
}

// File > Open of a file of each layout after another client's project (a
// value off its start value in every field a file stores: its designer, its
// hardware rows, its settings, texts, manual floor areas, deterioration
// survey, tables and grid module) saves the same bytes as in a program fresh
// from its start. What an older layout does not hold takes its start value,
// so the next save writes nothing of the other project into the file, and a
// column's N-value check never uses that project's hardware.
TEST_F(OldProjectFileTest, EveryLayoutOpensToTheSameProjectWhateverWasOpenBefore) {
  FillProject(20250614);
  const std::vector<unsigned char> otherProject = WriteProjectFile();

  // A project of every layout. The current and the "ytb" file hold a whole
  // project of their own; the others what their builders give them.
  RestoreProjectStartValues();
  ResetModel(ResetForStartUp);
  FillProject(7);
  const std::vector<unsigned char> current = WriteProjectFile();
  OldProjectFile yta;
  yta.yta = true;
  yta.lines[0] = {Ints({0, 3, 4, 1, 2, 0, 1, 35, 2})};
  yta.lines[8] = {Ints({0, 2, 2, 2, 2}) + kIma + std::string(36, ' ')};
  yta.clientName = "\x8e\x52\x93\x63";  // 山田
  yta.loadTakeOff[0] = 350;
  yta.names[2][34] = kPanelGouhan;
  Yt8File diagnosis, retrofit;
  retrofit.retrofit = true;
  for (Yt8File* f : {&diagnosis, &retrofit}) {
    for (int i = 0; i < 100; ++i)
      f->storedX[static_cast<std::size_t>(i)] = f->storedY[static_cast<std::size_t>(i)] = 0.91 * i;
    f->lines[Yt8Column][0] = {(f->retrofit ? Ints({3, 4, 1, 2, 0}) : Ints({3, 4, 1, 2})) +
                              std::string(1, '\0')};
    f->clientName = "\x8e\x52\x93\x63";
  }
  retrofit.panelSymbols[0] = "X1";
  retrofit.panelNames[0] = kPanelGouhan;
  retrofit.panelStrengths[0] = 2.5;

  struct Case {
    std::string layout;
    const char* name;
    std::vector<unsigned char> file;
    bool holdsJointHardware;
  };
  std::vector<Case> cases = {{kCurrentLayoutName, "plan.tyc", current, true}};
  for (const CutLayout& layout : kCutLayouts)
    cases.push_back(
        {layout.Name, layout.FileName, CutForTest(current, layout), !layout.Lacks(kJointHardwareBlock)});
  cases.push_back({"yta", "plan2012.ty3", yta.Build(), false});
  cases.push_back({"yt8 (diagnosis)", "plan2004.ty0", diagnosis.Build(), false});
  cases.push_back({"yt8 (retrofit)", "plan2004.ty2", retrofit.Build(), false});
  RestoreProjectStartValues();
  const JointHardwareRow hardwareStart = JointHardwareTable[20];
  for (const Case& c : cases) {
    SCOPED_TRACE("layout \"" + c.layout + "\", " + c.name);
    const std::vector<unsigned char> fresh = SavedAfterOpening(c.file, c.name);
    const std::vector<unsigned char> afterOther = SavedAfterOpening(c.file, c.name, &otherProject);
    ASSERT_EQ(afterOther.size(), fresh.size());
    const auto differ = std::mismatch(fresh.begin(), fresh.end(), afterOther.begin());
    EXPECT_EQ(differ.first, fresh.end()) << "first difference at byte " << differ.first - fresh.begin();
    if (MagicOf(c.file) == kCurrentMagic) {
      EXPECT_TRUE(afterOther == c.file)
          << "a file of the current layout holds everything: its save is itself";
    } else if (!c.holdsJointHardware) {
      EXPECT_EQ(FixedView(ProjectSettings.DesignerName, 80), u"");
      EXPECT_TRUE(JointHardwareTable[20] == hardwareStart) << "the hardware of the project open before";
    }
  }
}

}  // namespace

namespace {

// No layout holds the 診断 flags of the mud-wall rows: File > Open keeps the
// values they have (set in the element-table editor or taken from a data
// file) whatever the file, a refused one included, while every other value
// of the tables comes from the file or takes its start value. So a project
// saved and opened again gives back the flags the user set.
TEST_F(OldProjectFileTest, OpenKeepsTheMudWallDiagnosisFlagsThatNoLayoutHolds) {
  MudWallTable[2].Strength = 2.6;   // T1, stored
  PanelTable[3].DiagnosisOnly = 1;  // a panel's flag is stored (P1, 0 at the start)
  const std::vector<unsigned char> current = WriteProjectFile();
  OldProjectFile yta;
  yta.yta = true;
  const std::vector<unsigned char> cut(current.begin(), current.begin() + 1000);  // inside the tables

  struct Case {
    std::string layout;
    const char* name;
    std::vector<unsigned char> file;
    OpenResult result;
    bool holdsTheseTables;  // the tables as written above
  };
  std::vector<Case> cases = {{kCurrentLayoutName, "plan.tyc", current, OpenResult::Loaded, true}};
  for (const CutLayout& layout : kCutLayouts)
    cases.push_back({layout.Name, layout.FileName, CutForTest(current, layout), OpenResult::Loaded, true});
  cases.push_back({"yta", "plan2012.ty3", yta.Build(), OpenResult::Loaded, false});
  cases.push_back({std::string(kCurrentLayoutName) + " cut inside the tables", "cut.tyc", cut,
                   OpenResult::Broken, false});
  for (const Case& c : cases) {
    SCOPED_TRACE("layout \"" + c.layout + "\", " + c.name);
    RestoreProjectStartValues();
    // What the user set since: T1 and T2 (1 at the start) cleared, T3 (0) set.
    MudWallTable[2].DiagnosisOnly = 0;
    MudWallTable[3].DiagnosisOnly = 0;
    MudWallTable[4].DiagnosisOnly = 1;
    MudWallTable[2].Strength = 9;
    PanelTable[3].DiagnosisOnly = 0;
    if (c.result == OpenResult::Broken) boxes.Expect("読込ファイルエラー", IDOK);
    EXPECT_EQ(OpenProjectFile(c.file, "/projects/" + std::string(c.name)), c.result);
    const int32_t flags[MudWallTableRows] = {0, 0, 0, 0, 1};
    for (int r = 0; r < MudWallTableRows; ++r) EXPECT_EQ(MudWallTable[r].DiagnosisOnly, flags[r]) << r;
    if (c.holdsTheseTables) {
      EXPECT_EQ(MudWallTable[2].Strength, 2.6);
      EXPECT_EQ(PanelTable[3].DiagnosisOnly, 1);
    } else {
      EXPECT_NE(MudWallTable[2].Strength, 9) << "the strength of the project before";
    }
  }
}

}  // namespace
