// Replays the regression corpora of the fuzzing targets (short, broken and
// once-troublesome files) through the targets' own entry points: a project
// file must load into a consistent model that the writer can write; a data
// file, with the data-file fixtures, must save, load and save the same and
// keep a project that saves and loads in full. The seeds that
// fuzz/MakeFuzzSeeds.cpp writes are files of every layout that load whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "DataFileFuzzEntry.h"
#include "FuzzSeeds.h"
#include "ModelFixture.h"
#include "ProjectFileFuzzEntry.h"
#include "ProjectFileLayouts.h"
#include "editing/ProjectLoad.h"
#include "platform/FileAccess.h"

namespace {

// The files of folders under tests/data, READMEs left out.
std::vector<std::filesystem::path> FilesIn(std::initializer_list<const char*> folders) {
  std::vector<std::filesystem::path> files;
  for (const char* folder : folders)
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(QUILMORA_TEST_DATA_DIR) / folder))
      if (entry.is_regular_file() && entry.path().extension() != ".md") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

TEST(FuzzRegressions, EveryCorpusFileLoadsIntoAConsistentModel) {
  const std::vector<std::filesystem::path> files = FilesIn({"fuzz-corpus"});
  ASSERT_GE(files.size(), 10u);
  for (const auto& path : files) {
    std::vector<unsigned char> input;
    ASSERT_TRUE(ReadWholeFile(path.string(), input, nullptr)) << path;
    EXPECT_TRUE(LoadFuzzInput(input.data(), input.size())) << path.filename();
  }
}

TEST(FuzzRegressions, EveryDataFileOfTheCorpusHolds) {
  const std::vector<std::filesystem::path> files = FilesIn({"data-fuzz-corpus", "datafiles"});
  ASSERT_FALSE(files.empty());
  for (const auto& path : files) {
    std::vector<unsigned char> input;
    ASSERT_TRUE(ReadWholeFile(path.string(), input, nullptr)) << path;
    EXPECT_TRUE(LoadDataFileFuzzInput(input.data(), input.size())) << path.filename();
  }
}

using FuzzSeedsTest = ModelTest;

// Every seed opens whole under the name its selector picks, and there is one
// of each layout: the current one, every layout cut from it
// (ProjectFileLayouts.h), "yta" and both "yt8" files.
TEST_F(FuzzSeedsTest, EverySeedIsAFileOfItsLayoutThatLoadsWhole) {
  std::set<std::string> magics;
  for (const FuzzSeed& seed : BuiltFuzzSeeds()) {
    const char* name = FuzzInputFileNames[seed.Selector % std::size(FuzzInputFileNames)];
    EXPECT_EQ(OpenProjectFile(seed.File, name), OpenResult::Loaded)
        << "seed " << seed.Name << " (magic \"" << MagicOf(seed.File).substr(0, 3) << "\", " << name << ")";
    std::vector<unsigned char> input = seed.File;
    input.insert(input.begin(), seed.Selector);
    EXPECT_TRUE(LoadFuzzInput(input.data(), input.size())) << "seed " << seed.Name;
    magics.insert(std::string(MagicOf(seed.File)) + name);
  }
  std::set<std::string> layouts = {
      std::string(kCurrentMagic) + "input.tyc", std::string("yta\0", 4) + "input.tyc",
      std::string("yt8\0", 4) + "input.ty0", std::string("yt8\0", 4) + "input.ty2"};
  for (const CutLayout& layout : kCutLayouts) layouts.insert(std::string(layout.Magic) + "input.tyc");
  for (const std::string& layout : layouts)
    EXPECT_TRUE(magics.contains(layout))
        << "no seed of the layout \"" << layout.substr(0, 3) << "\" (" << layout.substr(4) << ")";
}

}  // namespace
