// One rule at the edges of a number field, for both writers: the project
// file's (FieldWriter) and the data files' (thousandths within 32 bits). The
// largest and the smallest number a field prints are written; the first
// beyond each, an infinity and a NaN are refused, the field left blank and
// the value named, never wrapped to the other end nor brought to the
// nearest that fits; a save with such a value writes nothing and says why.
// A negative zero, typed ("-0", "−0", "－０") or computed, is stored as 0 and
// never written as "-0.000".
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "ProjectFileSupport.h"
#include "editing/ProjectLoad.h"
#include "files/ElementDataFile.h"
#include "files/JointHardwareFile.h"
#include "files/ProjectFile.h"
#include "files/ProjectFileFields.h"
#include "model/ElementLists.h"
#include "model/ModelValidation.h"
#include "model/NumberField.h"
#include "platform/FileAccess.h"
#include "tests/support/TestOnlyFunctions.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// A writer of one field: the field's text, or nullopt when it refused the
// value. Each checks on the way that a refusal leaves the field blank and
// names the value where its writer names values.
struct FieldWriterCase {
  const char* field;
  std::function<std::optional<std::string>(double)> write;
};

// A project-file field written after a first field of 5, so that a refused
// one is named at its offset.
std::optional<std::string> ProjectField(double value, int width,
                                        const std::function<void(FieldWriter&)>& write) {
  FieldWriter s;
  s.Int(1, 5);
  write(s);
  const std::vector<unsigned char>& out = s.Output();
  EXPECT_EQ(out.size(), 5u + static_cast<std::size_t>(width)) << "the field keeps its width";
  const std::string text(out.begin() + 5, out.end());
  if (!s.FirstRefused()) return text;
  EXPECT_EQ(text, std::string(static_cast<std::size_t>(width), ' '));
  EXPECT_EQ(s.FirstRefused()->Offset, 5u);
  EXPECT_EQ(s.FirstRefused()->Width, width);
  EXPECT_TRUE(std::isnan(value) ? std::isnan(s.FirstRefused()->Value) : s.FirstRefused()->Value == value);
  return std::nullopt;
}

// Panel row 35's strength in an element data file: no file at all when
// refused, and the value named by the check the editor makes before a save.
std::optional<std::string> DataFileField(double value) {
  ElementTableSet set;
  CaptureElementTables(set);
  set.Panels[34].Strength = value;
  const std::vector<unsigned char> bytes = WriteElementDataFile(set);
  const std::vector<std::string> notWritable = ElementDataNotWritable(set);
  if (!bytes.empty()) {
    EXPECT_EQ(bytes.size(), ElementDataFileSize);
    EXPECT_TRUE(notWritable.empty());
    return std::string(bytes.begin() + 4 + 34 * 89 + 5, bytes.begin() + 4 + 34 * 89 + 21);
  }
  EXPECT_EQ(notWritable.size(), 1u);
  if (!notWritable.empty()) {
    EXPECT_TRUE(notWritable[0].starts_with("面材 No.35 耐力 ")) << notWritable[0];
    EXPECT_TRUE(notWritable[0].ends_with("：ファイルの欄に収まりません")) << notWritable[0];
  }
  return std::nullopt;
}

TEST(NumberFieldEdges, BothWritersWriteTheirEdgesAndRefuseWhatLiesBeyond) {
  const std::optional<std::string> refused;
  const FieldWriterCase milli8{"project, %8li of thousandths", [](double v) {
                                 return ProjectField(v, 8, [v](FieldWriter& s) { s.Milli(v, 8); });
                               }};
  const FieldWriterCase milli16{"project, %16li of thousandths", [](double v) {
                                  return ProjectField(v, 16, [v](FieldWriter& s) { s.Milli(v, 16); });
                                }};
  const FieldWriterCase tenths{"project, %4i of tenths", [](double v) {
                                 return ProjectField(v, 4, [v](FieldWriter& s) { s.Tenths(v); });
                               }};
  const FieldWriterCase fixed{"project, %7.3f", [](double v) {
                                return ProjectField(v, 7, [v](FieldWriter& s) { s.Fixed(v, 7, 3); });
                              }};
  const FieldWriterCase left{"project, %-7.3f", [](double v) {
                               return ProjectField(v, 7, [v](FieldWriter& s) { s.LeftFixed(v, 7, 3); });
                             }};
  const FieldWriterCase int5{"project, %5i", [](double v) {
                               return ProjectField(
                                   v, 5, [v](FieldWriter& s) { s.Int(static_cast<int32_t>(v), 5); });
                             }};
  const FieldWriterCase data{"data file, %16li of thousandths within 32 bits", DataFileField};
  const struct {
    const FieldWriterCase& writer;
    double value;
    std::optional<std::string> text;
  } cases[] = {
      {milli8, 99999.999, "99999999"},
      {milli8, 100000, refused},
      {milli8, -9999.999, "-9999999"},
      {milli8, -10000, refused},
      {milli8, 1e300, refused},  // once the most negative number the field holds
      {milli8, -1e300, refused},
      {milli8, kInf, refused},
      {milli8, kNaN, refused},
      {milli8, -0.0004, "       0"},
      {milli16, 1e12, "1000000000000000"},
      {milli16, 1e13, refused},
      {milli16, -99999999999, " -99999999999000"},
      {milli16, 1e300, refused},
      {tenths, 999.9, "9999"},
      {tenths, 999.95, refused},  // 10000 tenths
      {tenths, -99.9, "-999"},
      {tenths, -99.95, refused},
      {fixed, 9999999.4, "9999999"},
      {fixed, 9999999.5, refused},
      {fixed, -999999.4, "-999999"},
      {fixed, -999999.5, refused},
      {fixed, kNaN, refused},  // once written as 0
      {fixed, -0.0, "  0.000"},
      {left, -0.2, "-0.200 "},
      {left, -999999.4, "-999999"},
      {left, -999999.5, refused},
      {left, -0.0, "0.000  "},
      {int5, 99999, "99999"},
      {int5, 100000, refused},
      {int5, -9999, "-9999"},
      {int5, -10000, refused},
      {data, 2147483.647, "      2147483647"},
      {data, 2147483.648, refused},  // once kept at 2147483647
      {data, -2147483.648, "     -2147483648"},
      {data, -2147483.649, refused},
      {data, 1e12, refused},
      {data, -1e300, refused},
      {data, kInf, refused},
      {data, kNaN, refused},
      {data, -0.0, "               0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.writer.field) + ", " + std::to_string(c.value));
    EXPECT_EQ(c.writer.write(c.value), c.text);
  }
}

// ---- The saves ----

class NumberFieldEdgeTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    folder_ = std::filesystem::temp_directory_path() / ("quilmora-edges-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    ModelTest::TearDown();
  }
  std::filesystem::path folder_;
};

std::vector<unsigned char> Contents(const std::filesystem::path& path) {
  std::vector<unsigned char> bytes;
  EXPECT_TRUE(ReadWholeFile(path.string(), bytes, nullptr)) << path;
  return bytes;
}

// A number beyond its field that no range check names (a flag the settings
// leave free, here the outline's spare flag, the eighth "%5i" of block 18 at
// byte 12002 + 8 + 7 x 5 + 1) stops every save, named with its field; the
// file and its backup stay as they were, and the bytes the writer gave, with
// the field blank, are no project file.
TEST_F(NumberFieldEdgeTest, AValueBeyondItsFieldStopsTheSaveAndIsNamed) {
  const std::filesystem::path path = folder_ / "plan.tyc";
  const std::vector<unsigned char> before = {'y', 't', 'c', 0, '1'};
  ASSERT_TRUE(WriteWholeFile(path.string(), before.data(), before.size(), nullptr));
  ProjectSettings.SpareFlag = 123456;
  ASSERT_EQ(FirstRefusedValue(), "") << "the settings' own check does not look at the flag";
  const std::string message =
      "値 123456 は、プロジェクトファイルの 12046 バイト目からの 5 "
      "文字の欄に収まらないため、保存できません。";

  std::string error, failedPath;
  EXPECT_FALSE(SaveProjectFile(path.string(), &error));
  EXPECT_EQ(error, message);
  error.clear();
  EXPECT_FALSE(SaveProjectFileWithBackup(path.string(), &error, &failedPath));
  EXPECT_EQ(error, message);
  EXPECT_EQ(Contents(path), before);
  EXPECT_FALSE(std::filesystem::exists(BackupPathOf(path.string())));
  std::string refused;
  const std::vector<unsigned char> bytes = WriteProjectFile(&refused);
  EXPECT_EQ(refused, message);
  EXPECT_EQ(BytesAt(bytes, 12045, 6), std::string("     \0", 6));
  EXPECT_FALSE(ReadBack(bytes));

  // Its largest neighbour is saved and read back as it is.
  ProjectSettings.SpareFlag = 99999;
  ASSERT_TRUE(SaveProjectFile(path.string(), &error)) << error;
  ASSERT_TRUE(ReadBack(Contents(path)));
  EXPECT_EQ(ProjectSettings.SpareFlag, 99999);
}

// Whether bytes hold a number that is a zero with a minus sign ("-0",
// "-0.000"), as a field's text.
bool HoldsASignedZero(const std::vector<unsigned char>& bytes) {
  for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
    if (bytes[i] != '-' || bytes[i + 1] != '0') continue;
    std::size_t j = i + 1;
    while (j < bytes.size() && (bytes[j] == '0' || bytes[j] == '.')) ++j;
    if (j == bytes.size() || bytes[j] < '1' || bytes[j] > '9') return true;
  }
  return false;
}

// "-0", "−0" and "－０" typed into a field of every form, and a zero that a
// computation negated, are 0 without a sign; a project holding negative
// zeros where no field's value was taken saves them as 0 and opens to 0.
TEST_F(NumberFieldEdgeTest, ANegativeZeroTypedOrComputedIsStoredAs0) {
  const NumberBounds& b = FileNumberBounds;
  const NumberField* fields[] = {&b.StoreyHeight, &b.GridPosition,        &b.WallLength,    &b.FreeLineOffset,
                                 &b.RecordNumber, &b.TableWallFactorHeld, &b.TableStrength, &b.LoadTakeOff};
  for (const char* text : {"-0", "−0", "－０", "-0.000", " －０．０ ", "-.0", "−０"})
    for (const NumberField* field : fields) {
      SCOPED_TRACE(std::string(text) + " into " + field->Name);
      double value = 1;
      if (field == &b.LoadTakeOff) {
        EXPECT_FALSE(ReadNumberField(*field, text, value)) << "0 lies outside its range";
        continue;
      }
      ASSERT_TRUE(ReadNumberField(*field, text, value));
      EXPECT_EQ(value, 0);
      EXPECT_FALSE(std::signbit(value));
    }
  for (const NumberField* field : fields) EXPECT_FALSE(std::signbit(field->StoredValue(-0.0))) << field->Name;

  // Values that reached the model without their field's value.
  testmodel::SetList(0, 0, {FreeLineRecord{0, 1, 1, 2, 2, -0.0, -0.0, 0.25, -0.0, 3, 0}});
  testmodel::SetList(0, 0, {RoofFloorRectRecord{0, 0, 0, 1, 1, 1, 0, -0.0, 3, 1500, -0.0, -0.0}});
  ProjectSettings.StoreyHeight[0][1] = -0.0;
  ProjectSettings.ManualFloorArea[0][0] = -0.0;
  PanelTable[34].WallFactor = -0.0;
  GridModule = 0.91;
  ASSERT_EQ(FirstRefusedValue(), "");
  const std::filesystem::path path = folder_ / "zeros.tyc";
  std::string error;
  ASSERT_TRUE(SaveProjectFile(path.string(), &error)) << error;
  const std::vector<unsigned char> saved = Contents(path);
  EXPECT_FALSE(HoldsASignedZero(saved));
  RestoreProjectStartValues();
  ResetModel(ResetForStartUp);
  ASSERT_EQ(OpenProjectFile(saved, path.string()), OpenResult::Loaded);
  const FreeLineRecord& line = FreeLines[0][0][0];
  const RoofFloorRectRecord& rect = RoofFloorRects[0][0][0];
  for (double zero : {line.OffsetX1, line.OffsetY1, line.OffsetY2, rect.LiveLoad, rect.Slope, rect.AddedLoad,
                      ProjectSettings.StoreyHeight[0][1], ProjectSettings.ManualFloorArea[0][0],
                      PanelTable[34].WallFactor}) {
    EXPECT_EQ(zero, 0);
    EXPECT_FALSE(std::signbit(zero));
  }
  EXPECT_EQ(line.OffsetX2, 0.25);
}

}  // namespace
