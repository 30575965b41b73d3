// The page list of the printer set-up (ページ指定) reads what the field's tip
// says, pages and ranges separated by 「,」 and a range 「first-last」, also
// as a Japanese input method types it; anything else is refused, naming the
// item at fault.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "report/ReportPageList.h"

namespace {

TEST(PageListReadingTest, ListsReadAsThePagesAndRangesWritten) {
  constexpr int32_t Largest = std::numeric_limits<int32_t>::max();
  const struct {
    const char* text;
    std::vector<PageSpan> spans;
  } cases[] = {
      {"1", {{1, 1}}},
      {"1-2", {{1, 2}}},
      {"3,5-7,9", {{3, 3}, {5, 7}, {9, 9}}},  // the tip's own example
      {" 2 - 4 , 6 ", {{2, 4}, {6, 6}}},
      {"4-4", {{4, 4}}},
      {"5,1-3,2", {{5, 5}, {1, 3}, {2, 2}}},             // in any order, overlapping
      {"１－３，５", {{1, 3}, {5, 5}}},                  // full-width
      {"２、４～６、８〜９", {{2, 2}, {4, 6}, {8, 9}}},  // 、 and the wave dashes
      {"\u3000１０\u3000", {{10, 10}}},                  // the ideographic space
      {"12", {{12, 12}}},
      {"1-99999999999", {{1, Largest}}},  // past int32_t: beyond any report
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const PageListReading reading = ReadPageList(c.text);
    EXPECT_TRUE(reading.IsList()) << reading.fault;
    EXPECT_EQ(reading.spans, c.spans);
  }
}

TEST(PageListReadingTest, WhatIsNoListIsRefusedNamingTheItemAtFault) {
  const struct {
    const char* text;
    const char* fault;
  } cases[] = {
      {"", "ページ指定が空です。"},
      {"  \u3000", "ページ指定が空です。"},
      {"1,,3", "ページ番号のない「,」があります。"},
      {"1,", "ページ番号のない「,」があります。"},
      {",2", "ページ番号のない「,」があります。"},
      // The separator as typed, full-width or the ideographic comma.
      {"1、、3", "ページ番号のない「、」があります。"},
      {"1，，3", "ページ番号のない「，」があります。"},
      {"１、，３", "ページ番号のない「，」があります。"},
      {"，2", "ページ番号のない「，」があります。"},
      {"2、", "ページ番号のない「、」があります。"},
      {"2、 　", "ページ番号のない「、」があります。"},
      {"1,a", "「a」はページ番号でも範囲でもありません。"},
      {"1-", "「1-」はページ番号でも範囲でもありません。"},
      {"-3", "「-3」はページ番号でも範囲でもありません。"},
      {"1-2-3", "「1-2-3」はページ番号でも範囲でもありません。"},
      {"1 2", "「1 2」はページ番号でも範囲でもありません。"},
      {"1.5", "「1.5」はページ番号でも範囲でもありません。"},
      {"1;2", "「1;2」はページ番号でも範囲でもありません。"},
      {"２、４～６〜７", "「４～６〜７」はページ番号でも範囲でもありません。"},
      {"0", "ページ番号は 1 から数えます（「0」）。"},
      {"2,0-3", "ページ番号は 1 から数えます（「0-3」）。"},
      {"5-3", "範囲「5-3」は、最初のページ番号が最後のページ番号より大きくなっています。"},
      {" ５－３ ", "範囲「５－３」は、最初のページ番号が最後のページ番号より大きくなっています。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const PageListReading reading = ReadPageList(c.text);
    EXPECT_FALSE(reading.IsList());
    EXPECT_EQ(reading.fault, c.fault);
    EXPECT_TRUE(reading.spans.empty());
  }
}

}  // namespace
