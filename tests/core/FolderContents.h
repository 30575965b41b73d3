#pragma once
// What the tests of saves read and write in a folder of their own: the
// folder, a file's bytes, a file put there, and the names a folder holds.
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// A new folder of the test's own in the temporary folder, named after name
// ("quilmora-<name>-" and six characters); empty where none could be made.
inline std::filesystem::path NewScratchFolder(std::string_view name) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / ("quilmora-" + std::string(name) + "-XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

// The bytes of the file at p (empty where there is none).
inline std::string Contents(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A file at p holding content, in place of what was there.
inline void Put(const std::filesystem::path& p, std::string_view content) {
  std::ofstream out(p, std::ios::binary);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

// The names in folder, in order.
inline std::vector<std::string> Names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}
