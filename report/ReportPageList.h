#pragma once
// The page list of the printer set-up (ページ指定), Qt-free: pages and ranges
// separated by 「,」, a range written 「first-last」, as the field's own tip
// says ("3,5-7,9" prints pages 3, 5, 6, 7 and 9). The pages count in the
// print job's numbering, from 1. Blanks around a number are allowed, and the
// full-width forms that a Japanese input method types (「１－３，５」, 「、」,
// 「～」, the ideographic space) read as their ASCII ones.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The pages first..last (first <= last).
struct PageSpan {
  int32_t first = 0;
  int32_t last = 0;
  bool operator==(const PageSpan&) const = default;
};

struct PageListReading {
  // The pages and ranges as written, in their order (they may overlap).
  std::vector<PageSpan> spans;
  // Empty for a list; else why the text is none, in Japanese, naming the
  // item at fault.
  std::string fault;
  bool IsList() const { return fault.empty(); }
};

// Reads text (UTF-8) as a page list. A number past the largest int32_t
// reads as that value: a page beyond any report, which the job refuses with
// the report's page count.
PageListReading ReadPageList(std::string_view text);
