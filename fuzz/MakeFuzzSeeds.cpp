// Writes a seed corpus for project_file_fuzzer: the real projects of the
// folders given, the files of every layout that BuiltFuzzSeeds makes and the
// largest project the program writes (the maximal model of the tests,
// tests/support/MaximalModel.h), each behind the byte that picks its file
// name (see ProjectFileFuzzEntry.h). BuiltFuzzSeeds is the tests' own
// (tests/core/FuzzSeeds.h), which open every seed it makes.
//
// With --max-len it writes nothing and prints the length of the longest
// input the project-file fuzzer takes: the byte that picks the name and the
// largest project file the program writes or opens (MaxProjectFileBytes),
// which `make fuzz` passes as libFuzzer's -max_len.
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSeeds.h"
#include "ProjectFileFuzzEntry.h"
#include "files/ProjectFile.h"
#include "files/ProjectFileOpen.h"
#include "platform/FileAccess.h"
#include "tests/support/MaximalModel.h"

namespace {

void Save(const std::string& folder, const std::string& name, unsigned char selector,
          const std::vector<unsigned char>& file) {
  const std::string path = folder + "/" + name;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  std::fputc(selector, f);
  std::fwrite(file.data(), 1, file.size(), f);
  std::fclose(f);
}

// The selector byte (see FuzzInputFileNames) of a file's extension.
unsigned char SelectorOf(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (unsigned char i = 0; i < std::size(FuzzInputFileNames); ++i)
    if (std::filesystem::path(FuzzInputFileNames[i]).extension() == extension) return i;
  return 0;
}

void SaveProjectsOf(const std::string& corpus, const std::filesystem::path& projects) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(projects, ec)) {
    if (!entry.is_regular_file() || entry.path().extension() == ".md") continue;
    std::vector<unsigned char> bytes;
    if (!ReadWholeFile(entry.path().string(), bytes, nullptr)) continue;
    Save(corpus, "project-" + entry.path().filename().string(), SelectorOf(entry.path()), bytes);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--max-len") {
    std::printf("%zu\n", MaxProjectFileBytes + 1);
    return 0;
  }
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <corpus folder> [folder of project files...]\n       %s --max-len\n",
                 argv[0], argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  // Real projects (a two-storey house in three variants is about 63 KB),
  // each behind the selector of its extension.
  for (int i = 2; i < argc; ++i) SaveProjectsOf(folder, argv[i]);
  for (const FuzzSeed& seed : BuiltFuzzSeeds()) Save(folder, seed.Name, seed.Selector, seed.File);
  // The largest project the program writes, so that the fuzzer starts from
  // files as large as any it will be given.
  BuildMaximalModel();
  Save(folder, "maximal-ytc", 0, WriteProjectFile());
  return 0;
}
