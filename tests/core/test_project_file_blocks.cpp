// The current file block by block, each block named from the table of the
// file's blocks (ProjectFileLayouts.h): the writer writes every end block
// where the sizes of the table put it, as its Transfer function writes it;
// the reader reads the file to its end; and the model opened from it is the
// model saved, field by field, a field that differs named with its byte and
// its block. A writer or a reader that leaves a block out fails here naming
// that block, before the tests that fail on the file's size or a bare false.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelAsStored.h"
#include "ProjectFileSupport.h"
#include "ProjectFiller.h"
#include "files/ProjectFile.h"
#include "model/ElementTables.h"
#include "model/Grid.h"

namespace {

class ProjectFileBlocksTest : public ModelTest {
 protected:
  // Back to the values of a fresh program, as before an open.
  static void StartOver() {
    RestoreProjectSettingsStartValues();
    RestoreElementTableStartValues();
    GridModule = DefaultGridModule;
    ResetModel(ResetForStartUp);
  }
};

TEST_F(ProjectFileBlocksTest, EveryBlockIsWrittenInItsPlaceAndReadBack) {
  FillProject(20251107);
  const ModelAsStored saved;
  const std::vector<unsigned char> file = WriteProjectFile();
  ASSERT_EQ(MagicOf(file), kCurrentMagic)
      << "the writer's magic is not " << kCurrentLayoutName << " of ProjectFileLayouts.h";
  EXPECT_TRUE(HoldsTheEndBlocksOfTheTable(file));

  StartOver();
  ASSERT_TRUE(ReadsBackWhole(file));
  EXPECT_EQ(saved.DifferencesFrom(ModelAsStored()), "");
}

// The table names each byte's block: the end blocks counted from the end of
// the file by their sizes, the blocks before them on either side of the
// outline's marker.
TEST_F(ProjectFileBlocksTest, EachByteOfTheFileHasTheBlockOfTheTable) {
  const std::vector<unsigned char> file = WriteProjectFile();
  const std::string bytes(file.begin(), file.end());
  const std::size_t outline = bytes.find(kOutlineMarker);
  ASSERT_NE(outline, std::string::npos);
  const std::size_t size = file.size();
  EXPECT_STREQ(CurrentFileBlockAt(0, size, outline), kBlocksBeforeTheOutline);
  EXPECT_STREQ(CurrentFileBlockAt(outline - 1, size, outline), kBlocksBeforeTheOutline);
  EXPECT_STREQ(CurrentFileBlockAt(outline, size, outline), kBlocksFromTheOutline);
  std::size_t end = size;
  for (std::size_t b = std::size(kEndBlocks); b-- > 0;) {
    SCOPED_TRACE(kEndBlocks[b].Name);
    EXPECT_STREQ(CurrentFileBlockAt(end - 1, size, outline), kEndBlocks[b].Name);
    end -= kEndBlocks[b].Bytes;
    EXPECT_STREQ(CurrentFileBlockAt(end, size, outline), kEndBlocks[b].Name);
  }
  EXPECT_STREQ(CurrentFileBlockAt(end - 1, size, outline), kBlocksFromTheOutline);
  EXPECT_STREQ(CurrentFileBlockAt(size, size, outline), "beyond the end of the file");
}

// What the messages say when a block is missing: a file without its last
// end block, as a writer that leaves it out writes it, and a reader that
// stops before it (the file's own reader of the layout that lacks it).
TEST_F(ProjectFileBlocksTest, AMissingBlockIsNamed) {
  const std::vector<unsigned char> file = WriteProjectFile();
  const EndBlock& last = kEndBlocks[std::size(kEndBlocks) - 1];
  const std::vector<unsigned char> without(file.begin(),
                                           file.end() - static_cast<std::ptrdiff_t>(last.Bytes));
  const ::testing::AssertionResult written = HoldsTheEndBlocksOfTheTable(without);
  EXPECT_FALSE(written);
  EXPECT_NE(std::string(written.message()).find(std::string("leaves ") + last.Name + " out"),
            std::string::npos)
      << written.message();

  // The file with a block too many reads whole once that block is cut: a
  // reader that stops before the last end block reads it so.
  std::vector<unsigned char> longer = file;
  const std::vector<unsigned char> again = last.Written();
  longer.insert(longer.end(), again.begin(), again.end());
  const std::string why = WhyTheReaderStops(longer);
  EXPECT_NE(why.find(std::string("leaves ") + last.Name + " unread"), std::string::npos) << why;
}

}  // namespace
