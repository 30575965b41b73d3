#pragma once
// The settings in which two sets differ, each by its name: the integer rows
// of the setting table (with the variant of a per-variant row), the
// real-number rows (with the element's variant and storey), the texts by the
// outline dialog's component, and the few members no table lists, by hand.
// A test that compares settings whole (a == b) says only that they differ;
// this says which, e.g. "MixedStructure: 0, expected 1". A member that none
// of these names shows as one line saying so: test_setting_table.cpp fails
// on it, so a new member is named here or in a table.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "model/SettingTable.h"
#include "platform/Format.h"
#include "platform/TextCodec.h"
#include "presentation/OutlineSheet.h"

namespace setting_differences {

template <std::size_t N>
bool SameText(const char16_t (&a)[N], const char16_t (&b)[N]) {
  return std::memcmp(a, b, sizeof a) == 0;
}

template <std::size_t N>
std::string Shown(const char16_t (&text)[N]) {
  return "\"" + Utf16ToUtf8(std::u16string(FixedView(text, N))) + "\"";
}

}  // namespace setting_differences

inline std::vector<std::string> SettingDifferences(const ProjectSettingsData& got,
                                                   const ProjectSettingsData& expected) {
  using namespace setting_differences;
  std::vector<std::string> out;
  for (const SettingDescriptor& d : SettingTable())
    for (int32_t v = 0; v < SettingElementCount(d); ++v) {
      const int32_t a = SettingValue(got, d, v), b = SettingValue(expected, d, v);
      if (a == b) continue;
      std::string name = d.Name;
      if (d.PerVariant) name += FormatA("[variant %d]", v);
      out.push_back(name + FormatA(": %d, expected %d", a, b));
    }
  for (const NumberSettingDescriptor& d : NumberSettingTable()) {
    const std::span<const double> a = d.Values(got), b = d.Values(expected);
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i] == b[i] || (std::isnan(a[i]) && std::isnan(b[i]))) continue;
      int32_t variant = 0, storey = 0;
      NumberSettingElement(d.Shape, static_cast<int32_t>(i), variant, storey);
      std::string name = d.Name;
      if (variant >= 0) name += FormatA("[variant %d]", variant);
      if (storey >= 0) name += FormatA("[storey %d]", storey);
      out.push_back(name + FormatA(": %.17g, expected %.17g", a[i], b[i]));
    }
  }
  using Bindings = std::span<const OutlineTextBinding>;
  for (const Bindings bindings :
       {Bindings(OutlineTexts), Bindings(OutlineFoundationTexts), Bindings(OutlineDeteriorationTexts)})
    for (const OutlineTextBinding& b : bindings) {
      const char16_t* a = b.Text(const_cast<ProjectSettingsData&>(got));
      const char16_t* e = b.Text(const_cast<ProjectSettingsData&>(expected));
      if (std::memcmp(a, e, sizeof(char16_t) * static_cast<std::size_t>(b.Capacity)) != 0)
        out.push_back(std::string("text ") + b.Component + ": \"" +
                      Utf16ToUtf8(std::u16string(FixedView(a, b.Capacity))) + "\", expected \"" +
                      Utf16ToUtf8(std::u16string(FixedView(e, b.Capacity))) + "\"");
    }
  // The members no table lists.
  const auto text = [&](const char* name, const auto& a, const auto& b) {
    if (!SameText(a, b)) out.push_back(std::string(name) + ": " + Shown(a) + ", expected " + Shown(b));
  };
  text("OwnerAddress", got.OwnerAddress, expected.OwnerAddress);
  text("SpareDeteriorationText", got.SpareDeteriorationText, expected.SpareDeteriorationText);
  for (int i = 0; i < BuildDateEntries; ++i) {
    text(FormatA("BuildYear[%d]", i).c_str(), got.BuildYear[i], expected.BuildYear[i]);
    text(FormatA("SpareDateText[%d]", i).c_str(), got.SpareDateText[i], expected.SpareDateText[i]);
  }
  for (int r = 0; r < LoadTakeOffRows; ++r)
    for (int c = 0; c < LoadTakeOffClasses; ++c)
      if (got.LoadTakeOff[r][c] != expected.LoadTakeOff[r][c])
        out.push_back(FormatA("LoadTakeOff[%d][%d]: %.17g, expected %.17g", r, c, got.LoadTakeOff[r][c],
                              expected.LoadTakeOff[r][c]));
  if (out.empty() && !(got == expected))
    out.push_back("a member that neither the setting tables nor SettingDifferences name");
  return out;
}
