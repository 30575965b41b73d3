/*
 * These are helpers that only the tests call, spanning settings lookup, variant recomputation,
 * number parsing, file handling and report order. They share no state of their own and work on the
 * program-wide variables and file functions of the layers below the GUI.
 */
#include "tests/support/TestOnlyFunctions.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <iterator>
#include <system_error>
#include <vector>

#include "chain/VariantResults.h"
#include "editing/WallInput.h"
#include "files/ProjectFile.h"
#include "model/ElementLists.h"
#include "model/ModelAccess.h"
#include "model/ViewState.h"
#include "platform/FileAccess.h"
#include "report/ReportFamilies.h"

SettingBinding FindSettingByComponent(std::string_view name) {
  // An empty name returns no binding before the table is searched, so it matches no row or radio.
  if (name.empty()) return {};
  for (const SettingDescriptor& d : SettingTable()) {
    // A row's own component is checked before its radios, and the first match in table order wins.
    if (name == d.Component) return {&d, nullptr, 0};
    for (const SettingChoice& c : d.Choices)
      for (int32_t v = 0; v < VariantCount; ++v)
        if (c.Radio[v] != nullptr && name == c.Radio[v]) return {&d, &c, v};
  }
  return {};
}

void ComputeVariantBehindTheScenes(int32_t v) {
  if (!ValidVariant(v) || !ValidVariant(CurrentVariant) || v == CurrentVariant) return;
  // Clearing the fingerprint makes BringVariantUpToDate see the variant as stale, so it recomputes
  // even when its inputs look unchanged.
  ComputedInputsFingerprint[v] = 0;  // as though never computed
  BringVariantUpToDate(v);
}

const NumberSettingDescriptor* FindNumberSetting(std::string_view name) {
  for (const NumberSettingDescriptor& d : NumberSettingTable())
    if (name == d.Name) return &d;
  return nullptr;
}

// The chained assignment gives both the memory and the controls the start settings.
void ResetWallPaletteSettings() { NewWallDefaults = WallPaletteControls = WallPaletteStartSettings; }

double FreeLineOffsetOfText(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size() && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
  // std::from_chars accepts no leading '+', so it is skipped here. With "  +2.5x" the parse starts
  // at "2.5", stops at 'x' and returns 2.5.
  if (begin < text.size() && text[begin] == '+') ++begin;
  double value = 0;
  const char* first = text.data() + begin;
  const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
  if (error != std::errc{} || end == first) return 0;
  // For a finite value x − x is 0. For an infinity or NaN it is NaN, which compares unequal.
  if (!(value - value == 0)) return 0;  // inf or NaN
  return value;
}

bool WriteWholeFile(const std::string& path, const void* data, std::size_t size, std::string* error) {
  std::string reason;
  if (ReplaceFileSafely(path, data, size, std::string(), &reason, nullptr)) return true;
  if (error) *error = "Cannot write \"" + path + "\": " + reason;
  return false;
}

bool DeleteFileAt(const std::string& path) { return ::unlink(path.c_str()) == 0; }

FileStamp StampOfFile(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return {};
  return StampOfStatus(st);
}

bool FileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool MoveFileTo(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) == 0) return true;
  // rename fails with EXDEV only when from and to are on different file systems. Any other failure
  // is returned as it is.
  if (errno != EXDEV) return false;

  std::vector<unsigned char> bytes;
  if (!ReadWholeFile(from, bytes, nullptr)) return false;
  // A failed copy leaves the file at to as it was.
  if (!WriteWholeFile(to, bytes.data(), bytes.size(), nullptr)) return false;
  return ::unlink(from.c_str()) == 0;
}

std::vector<int32_t> WholeReportKinds() {
  // The print positions keep their print order. Each other kind below ReportPageKindCount is then
  // appended in ascending order. With print positions 2 and 0 and four kinds, the result is 2, 0,
  // 1, 3.
  std::vector<int32_t> kinds(std::begin(PrintPositionKinds), std::end(PrintPositionKinds));
  for (int32_t kind = 0; kind < ReportPageKindCount; ++kind)
    if (std::find(std::begin(PrintPositionKinds), std::end(PrintPositionKinds), kind) ==
        std::end(PrintPositionKinds))
      kinds.push_back(kind);
  return kinds;
}

bool SaveProjectFile(const std::string& path, std::string* error) {
  std::vector<unsigned char> bytes;
  // The bytes are built first, so a model that cannot be saved fails before the file is touched.
  if (!SavableProjectBytes(bytes, error)) return false;
  return ReplaceFileSafely(path, bytes.data(), bytes.size(), std::string(), error);
}
