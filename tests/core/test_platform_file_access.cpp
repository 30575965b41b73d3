#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/FileAccess.h"
#include "platform/FileErrorReason.h"
#include "platform/FilePlace.h"
#include "tests/support/TestOnlyFunctions.h"

namespace fs = std::filesystem;

namespace {

std::vector<unsigned char> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

std::string ReadWithStreams(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteWithStreams(const fs::path& p, std::string_view content) {
  std::ofstream out(p, std::ios::binary);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

std::string MakeTempDir(const fs::path& under) {
  std::string pattern = (under / "quilmora-file-XXXXXX").string();
  return mkdtemp(pattern.data()) ? pattern : std::string();
}

class FileAccessTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = MakeTempDir(fs::temp_directory_path());
    ASSERT_FALSE(dir_.empty());
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string Path(std::string_view name) const { return dir_ + "/" + std::string(name); }

  std::string dir_;
};

// Bytes that text-mode I/O or string handling would damage.
const std::string kAwkwardBytes = std::string("A\0B\r\n\x1A\xFF\x82\xA0\n", 10);

TEST_F(FileAccessTest, WriteThenReadGivesTheSameBytesUnderAJapaneseName) {
  const std::string path = Path("\xE5\xBB\xBA\xE7\x89\xA9.qlm");  // 建物.qlm
  std::string error = "untouched";
  ASSERT_TRUE(WriteWholeFile(path, kAwkwardBytes.data(), kAwkwardBytes.size(), &error)) << error;
  EXPECT_EQ(ReadWithStreams(path), kAwkwardBytes);

  std::vector<unsigned char> read = {1, 2, 3};
  ASSERT_TRUE(ReadWholeFile(path, read, &error)) << error;
  EXPECT_EQ(read, Bytes(kAwkwardBytes));
}

TEST_F(FileAccessTest, LargeFileRoundTrips) {
  std::vector<unsigned char> data(300000);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<unsigned char>(i * 7 + i / 256);
  const std::string path = Path("large.bin");
  ASSERT_TRUE(WriteWholeFile(path, data.data(), data.size(), nullptr));
  std::vector<unsigned char> read;
  ASSERT_TRUE(ReadWholeFile(path, read, nullptr));
  EXPECT_EQ(read, data);
}

TEST_F(FileAccessTest, WritingReplacesALongerFileAndEmptyWritesWork) {
  const std::string path = Path("replace.bin");
  WriteWithStreams(path, "a much longer previous content");
  ASSERT_TRUE(WriteWholeFile(path, "new", 3, nullptr));
  EXPECT_EQ(ReadWithStreams(path), "new");

  ASSERT_TRUE(WriteWholeFile(path, nullptr, 0, nullptr));
  EXPECT_TRUE(FileExists(path));
  std::vector<unsigned char> read = {9};
  ASSERT_TRUE(ReadWholeFile(path, read, nullptr));
  EXPECT_TRUE(read.empty());
}

TEST_F(FileAccessTest, ReadingAMissingFileFailsWithAMessage) {
  const std::string path = Path("missing.qlm");
  std::vector<unsigned char> read = {1, 2};
  std::string error;
  EXPECT_FALSE(ReadWholeFile(path, read, &error));
  EXPECT_TRUE(read.empty());
  EXPECT_NE(error.find(path), std::string::npos) << error;
  EXPECT_FALSE(ReadWholeFile(path, read, nullptr));
}

TEST_F(FileAccessTest, WritingIntoAMissingDirectoryFails) {
  const std::string path = Path("no-such-dir/file.qlm");
  std::string error;
  EXPECT_FALSE(WriteWholeFile(path, "x", 1, &error));
  EXPECT_NE(error.find(path), std::string::npos) << error;
  EXPECT_FALSE(FileExists(path));
}

TEST(FileAccessFullDisk, WritingToAFullDeviceIsAFailure) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "/dev/full is not available";
  // A few bytes stay in the stdio buffer and only fail when flushed; a large
  // block fails in the write itself. Both must be reported.
  for (std::size_t size : {std::size_t{5}, std::size_t{1} << 20}) {
    const std::vector<unsigned char> data(size, 'x');
    std::string error;
    EXPECT_FALSE(WriteWholeFile("/dev/full", data.data(), data.size(), &error)) << size << " bytes";
    EXPECT_NE(error.find("/dev/full"), std::string::npos) << error;
  }
}

// What a save replaces refused at once, with the Japanese reason: a
// read-only file, a full device.
TEST_F(FileAccessTest, ARefusedReplacementGivesItsReasonInJapanese) {
  const std::string readOnly = Path("ro.tyc");
  WriteWithStreams(readOnly, "kept");
  ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
  std::string reason;
  EXPECT_FALSE(ReplaceFileSafely(readOnly, "new", 3, std::string(), &reason));
  EXPECT_EQ(reason, "書き込み権限がありません。");
  EXPECT_EQ(ReadWithStreams(readOnly), "kept");
  EXPECT_FALSE(CanReplaceFile(dir_, &reason));  // a folder
  EXPECT_EQ(reason, "同じ名前のフォルダがあります。");
}

// A change of a new file's mode, owner or attributes that the file system or
// the system refuses (ENOSYS from FAT through FUSE, EPERM, EOPNOTSUPP, no
// room for attributes, an I/O error) never fails a save: where the new file
// carries all the same, it takes the file's place and the version replaced
// becomes the backup, by a second name or, where there is none to be had
// (the file on another file system), by a copy; where it does not, the
// file is written in place after its version was copied to the backup, and
// keeps its permissions.
int metadataFailure = 0;
int FailMetadata(SaveStep step, std::size_t) { return step == SaveStep::Metadata ? metadataFailure : 0; }

TEST_F(FileAccessTest, AChangeOfANewFilesMetadataThatIsRefusedNeverFailsASave) {
  struct stat here, there;
  const bool twoFileSystems =
      ::stat(dir_.c_str(), &here) == 0 && ::stat("/dev/shm", &there) == 0 && here.st_dev != there.st_dev;
  const std::string otherDir = twoFileSystems ? MakeTempDir("/dev/shm") : std::string();
  std::vector<std::string> files = {Path("house.tyc")};
  if (!otherDir.empty()) {
    fs::create_symlink(otherDir + "/far.tyc", Path("far.tyc"));
    files.push_back(Path("far.tyc"));  // its backup a copy
  }
  const struct {
    const char* what;
    int error;
  } cases[] = {
      {"nothing refused", 0},     {"ENOSYS", ENOSYS}, {"EPERM", EPERM},
      {"EOPNOTSUPP", EOPNOTSUPP}, {"ENOSPC", ENOSPC}, {"EIO", EIO},
  };
  const auto leftovers = [&] {
    std::vector<std::string> left;
    for (const std::string& folder : {dir_, otherDir})
      if (!folder.empty())
        for (const auto& entry : fs::directory_iterator(folder))
          if (entry.path().filename().string().find(".saving-") != std::string::npos)
            left.push_back(entry.path().string());
    return left;
  };
  for (const std::string& file : files) {
    const std::string backup = file.substr(0, file.size() - 4) + ".BAK";
    for (const auto& c : cases) {
      SCOPED_TRACE(file + " " + c.what);
      WriteWithStreams(file, "previous version");
      WriteWithStreams(backup, "older backup");
      fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
      metadataFailure = c.error;
      SetSaveFailureHookForTests(FailMetadata);
      std::string reason;
      const bool saved = ReplaceFileSafely(file, "new version", 11, backup, &reason, nullptr, 1 << 20);
      SetSaveFailureHookForTests(nullptr);
      EXPECT_TRUE(saved) << reason;
      EXPECT_EQ(ReadWithStreams(file), "new version");
      EXPECT_EQ(ReadWithStreams(backup), "previous version");
      EXPECT_EQ(fs::status(file).permissions(),
                fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
      EXPECT_EQ(leftovers(), std::vector<std::string>{});
    }
  }
  std::error_code ec;
  if (!otherDir.empty()) fs::remove_all(otherDir, ec);
}

// The name of a file with a suffix kept whole: the base is cut (never inside
// a UTF-8 character) where the folder's limit needs it.
TEST_F(FileAccessTest, ANameWithItsSuffixIsCutToItsFolder) {
  std::string kanji84;
  for (int i = 0; i < 84; ++i) kanji84 += "耐";  // 252 bytes
  EXPECT_EQ(PathWithSuffixThatFits(Path("house"), ".BAK.yd1"), Path("house.BAK.yd1"));
  EXPECT_EQ(PathWithSuffixThatFits(Path(std::string(251, 'a')), ".BAK.yd1"),
            Path(std::string(247, 'a') + ".BAK.yd1"));
  // 247 bytes would end inside the 83rd kanji: 82 kanji stay.
  EXPECT_EQ(PathWithSuffixThatFits(Path(kanji84), ".BAK.yd1"), Path(kanji84.substr(0, 246) + ".BAK.yd1"));
  EXPECT_EQ(PathThatFitsItsFolder(Path(std::string(252, 'b') + ".tyc")),
            Path(std::string(251, 'b') + ".tyc"));
}

// Where a path leads does not hang on its spelling: relative to the working
// folder, with "." and ".." in it (taken as the system takes them, after a
// link to a folder), through links to the folder or to the file. The way
// names each link passed, in turn, and the file at its end, if any.
TEST_F(FileAccessTest, APathLeadsToTheSameFileHoweverItIsSpelt) {
  fs::create_directories(fs::path(dir_) / "real" / "inner");
  fs::create_directory(fs::path(dir_) / "sub");
  WriteWithStreams(Path("real/house.tyc"), "x");
  fs::create_symlink("real", Path("folderlink"));
  fs::create_symlink("real/inner", Path("deep"));
  fs::create_symlink("real/house.tyc", Path("link.tyc"));
  fs::create_symlink(Path("real/house.tyc"), Path("absolute.tyc"));
  fs::create_symlink("link.tyc", Path("chain.tyc"));
  fs::create_symlink("real/new.tyc", Path("dangling.tyc"));
  fs::create_symlink("loop2.tyc", Path("loop1.tyc"));
  fs::create_symlink("loop1.tyc", Path("loop2.tyc"));
  // The folder as the system names it (the temporary folder may be a link).
  const std::string c = fs::canonical(dir_).string();
  const std::string house = c + "/real/house.tyc";
  const FileStamp houseStamp = StampOfFile(Path("real/house.tyc"));
  ASSERT_TRUE(houseStamp.Exists);

  const fs::path before = fs::current_path();
  fs::current_path(dir_);
  const struct {
    const char* path;
    std::string entry, file;
    std::vector<std::string> way;  // empty: just the entry and the file, when they differ
    bool leadsToHouse;             // else to no file
  } cases[] = {
      {"real/house.tyc", house, house, {house}, true},
      {"./real/./house.tyc", house, house, {house}, true},
      {"sub/../real/house.tyc", house, house, {house}, true},
      {"folderlink/house.tyc", house, house, {house}, true},
      {"deep/../house.tyc", house, house, {house}, true},  // not the "house.tyc" beside deep
      {"link.tyc", c + "/link.tyc", house, {}, true},
      {"sub/../absolute.tyc", c + "/absolute.tyc", house, {}, true},
      {"chain.tyc", c + "/chain.tyc", house, {c + "/chain.tyc", c + "/link.tyc", house}, true},
      {"dangling.tyc", c + "/dangling.tyc", c + "/real/new.tyc", {}, false},
      {"real/missing.tyc",
       c + "/real/missing.tyc",
       c + "/real/missing.tyc",
       {c + "/real/missing.tyc"},
       false},
      {"nowhere/../x/y.tyc", c + "/x/y.tyc", c + "/x/y.tyc", {c + "/x/y.tyc"}, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.path);
    const ResolvedPath resolved = ResolvePath(k.path);
    EXPECT_EQ(resolved.Entry, k.entry);
    EXPECT_EQ(resolved.File, k.file);
    std::vector<std::string> way;
    for (const NameInFolder& name : resolved.Way) way.push_back(name.Entry);
    const std::vector<std::string> expected =
        k.way.empty() ? std::vector<std::string>{k.entry, k.file} : k.way;
    EXPECT_EQ(way, expected);
    if (k.leadsToHouse)
      EXPECT_EQ(resolved.Stamp, houseStamp);
    else
      EXPECT_FALSE(resolved.Stamp.Exists);
  }
  // A ring of links is followed as far as the system follows links, and
  // leads to no file.
  const ResolvedPath ring = ResolvePath("loop1.tyc");
  EXPECT_EQ(ring.Way.size(), 41u);
  EXPECT_FALSE(ring.Stamp.Exists);
  // An absolute spelling, from another working folder.
  fs::current_path(fs::path(dir_) / "sub");
  const ResolvedPath absolute = ResolvePath(dir_ + "/sub/../real/house.tyc");
  EXPECT_EQ(absolute.Entry, house);
  EXPECT_EQ(absolute.File, house);
  const ResolvedPath up = ResolvePath("../link.tyc");
  EXPECT_EQ(up.Entry, c + "/link.tyc");
  EXPECT_EQ(up.File, house);
  EXPECT_EQ(ResolvePath("house.tyc").File, c + "/sub/house.tyc");
  fs::current_path(before);
}

// A name is one name in one folder: the folder known by the system (device
// and inode) as well as by its spelling, so that another path to the folder
// (here the folder's new name, after it was renamed) gives the same name,
// and the same spelling is the same name also once the folder has gone.
TEST_F(FileAccessTest, ANameIsKnownByItsFolderHoweverTheFolderIsReached) {
  fs::create_directories(fs::path(dir_) / "real");
  fs::create_directories(fs::path(dir_) / "beside");
  WriteWithStreams(Path("real/house.tyc"), "x");
  const NameInFolder house = ResolvePath(Path("real/house.tyc")).Way.front();
  EXPECT_TRUE(house.FolderFound);
  EXPECT_EQ(house.Name, "house.tyc");
  fs::rename(Path("real"), Path("moved"));
  const NameInFolder moved = ResolvePath(Path("moved/house.tyc")).Way.front();
  const NameInFolder other = ResolvePath(Path("moved/other.tyc")).Way.front();
  const NameInFolder beside = ResolvePath(Path("beside/house.tyc")).Way.front();
  const NameInFolder gone = ResolvePath(Path("real/house.tyc")).Way.front();
  EXPECT_NE(moved.Entry, house.Entry);
  EXPECT_TRUE(IsSameName(moved, house));
  EXPECT_FALSE(IsSameName(other, house));   // another name in the folder
  EXPECT_FALSE(IsSameName(beside, house));  // the name in another folder
  EXPECT_FALSE(gone.FolderFound);
  EXPECT_TRUE(IsSameName(gone, house));  // the same spelling
  EXPECT_FALSE(IsSameName(gone, moved));
}

// The same spelling of a path is the same name also once a link among its
// folders leads elsewhere; the folder it lies in then tells the two apart.
// The spelling is the path as written, made absolute: "." and empty parts go,
// ".." stays.
TEST_F(FileAccessTest, TheSameSpellingIsTheSameNameButItsFolderTellsWhereItLeads) {
  fs::create_directories(fs::path(dir_) / "real");
  fs::create_directories(fs::path(dir_) / "other");
  fs::create_symlink("real", Path("L"));
  const NameInFolder before = ResolvePath(Path("L/house.tyc")).Way.front();
  fs::create_symlink("other", Path("L.new"));
  fs::rename(Path("L.new"), Path("L"));
  const NameInFolder after = ResolvePath(Path("L/house.tyc")).Way.front();
  EXPECT_NE(before.Entry, after.Entry);
  EXPECT_EQ(before.Spelling, after.Spelling);
  EXPECT_TRUE(IsSameName(before, after));
  EXPECT_FALSE(IsSameFolder(before, after));
  EXPECT_TRUE(IsSameFolder(after, ResolvePath(Path("other/x.tyc")).Way.front()));

  const fs::path workingBefore = fs::current_path();
  fs::current_path(dir_);
  const std::string here = fs::current_path().string();
  EXPECT_EQ(ResolvePath("./L//./house.tyc").Way.front().Spelling, here + "/L/house.tyc");
  EXPECT_EQ(ResolvePath("real/../L/house.tyc").Way.front().Spelling, here + "/real/../L/house.tyc");
  fs::current_path(workingBefore);
}

// A place is where its path led when it was found: a save or a read there
// reaches the folder found then, whatever a link on the way leads to by the
// time it writes or reads.
TEST_F(FileAccessTest, APlaceFoundIsWrittenAndReadWhateverLinkOnTheWayChangesSince) {
  fs::create_directories(fs::path(dir_) / "a");
  fs::create_directories(fs::path(dir_) / "c");
  WriteWithStreams(Path("a/house.tyc"), "mine");
  WriteWithStreams(Path("c/house.tyc"), "theirs");
  fs::create_symlink("a", Path("L"));
  const FilePlace place(Path("L/house.tyc"));
  fs::create_symlink("c", Path("L.new"));
  fs::rename(Path("L.new"), Path("L"));

  std::vector<unsigned char> read;
  ASSERT_TRUE(ReadBoundedFileAt(place, 100, 0, nullptr, read));
  EXPECT_EQ(read, Bytes("mine"));
  std::string reason;
  ASSERT_TRUE(ReplaceFileAt(place, "new", 3, Path("L/house.BAK"), 0, &reason)) << reason;
  EXPECT_EQ(ReadWithStreams(Path("a/house.tyc")), "new");
  EXPECT_EQ(ReadWithStreams(Path("a/house.BAK")), "mine");
  EXPECT_EQ(ReadWithStreams(Path("c/house.tyc")), "theirs");
  EXPECT_FALSE(fs::exists(Path("c/house.BAK")));
}

TEST_F(FileAccessTest, FileExistsOnlyForFiles) {
  const std::string file = Path("present.txt");
  WriteWithStreams(file, "x");
  EXPECT_TRUE(FileExists(file));
  EXPECT_FALSE(FileExists(dir_));
  EXPECT_FALSE(FileExists(Path("absent.txt")));
}

TEST_F(FileAccessTest, DeleteRemovesAFileAndFailsForAMissingOne) {
  const std::string file = Path("doomed.txt");
  WriteWithStreams(file, "x");
  EXPECT_TRUE(DeleteFileAt(file));
  EXPECT_FALSE(fs::exists(file));
  EXPECT_FALSE(DeleteFileAt(file));
}

TEST_F(FileAccessTest, MoveRenamesAndReplacesTheTarget) {
  const std::string from = Path("from.qlm");
  const std::string to = Path("\xE6\x97\xA7.bak");  // 旧.bak
  WriteWithStreams(from, kAwkwardBytes);
  WriteWithStreams(to, "old backup");

  EXPECT_TRUE(MoveFileTo(from, to));
  EXPECT_FALSE(fs::exists(from));
  EXPECT_EQ(ReadWithStreams(to), kAwkwardBytes);

  EXPECT_FALSE(MoveFileTo(Path("absent.qlm"), Path("target.qlm")));
  EXPECT_FALSE(fs::exists(Path("target.qlm")));
}

TEST_F(FileAccessTest, MoveAcrossFileSystemsCopiesAndDeletes) {
  struct stat here, there;
  if (stat(dir_.c_str(), &here) != 0 || stat("/dev/shm", &there) != 0 || here.st_dev == there.st_dev)
    GTEST_SKIP() << "no second file system to move across";
  const std::string otherDir = MakeTempDir("/dev/shm");
  if (otherDir.empty()) GTEST_SKIP() << "/dev/shm is not writable";

  const std::string from = otherDir + "/source.qlm";
  const std::string to = Path("moved.qlm");
  WriteWithStreams(from, kAwkwardBytes);
  const bool moved = MoveFileTo(from, to);
  const bool sourceLeft = fs::exists(from);
  std::error_code ec;
  fs::remove_all(otherDir, ec);

  EXPECT_TRUE(moved);
  EXPECT_FALSE(sourceLeft);
  EXPECT_EQ(ReadWithStreams(to), kAwkwardBytes);
}

// The copy across file systems once removed the file it failed to replace.
TEST_F(FileAccessTest, AFailedMoveAcrossFileSystemsKeepsBothFiles) {
  struct stat here, there;
  if (stat(dir_.c_str(), &here) != 0 || stat("/dev/shm", &there) != 0 || here.st_dev == there.st_dev)
    GTEST_SKIP() << "no second file system to move across";
  const std::string otherDir = MakeTempDir("/dev/shm");
  if (otherDir.empty()) GTEST_SKIP() << "/dev/shm is not writable";

  const std::string from = otherDir + "/source.qlm";
  const std::string to = Path("kept.qlm");
  WriteWithStreams(from, kAwkwardBytes);
  WriteWithStreams(to, "the file at the target");
  fs::permissions(to, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);  // refused
  const bool moved = MoveFileTo(from, to);
  const std::string source = ReadWithStreams(from);
  std::error_code ec;
  fs::remove_all(otherDir, ec);

  EXPECT_FALSE(moved);
  EXPECT_EQ(source, kAwkwardBytes);
  EXPECT_EQ(ReadWithStreams(to), "the file at the target");
}

}  // namespace
