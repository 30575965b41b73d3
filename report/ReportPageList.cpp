#include "report/ReportPageList.h"

#include <cstddef>
#include <limits>

#include "platform/TextCodec.h"

namespace {

// What a character of a page list stands for.
enum class Mark { Digit, Separator, Dash, Blank, Other };

struct Symbol {
  Mark mark = Mark::Other;
  int32_t digit = 0;  // for Mark::Digit
};

Symbol SymbolOf(char16_t unit) {
  Symbol s;
  if (unit >= u'0' && unit <= u'9') {
    s.mark = Mark::Digit;
    s.digit = unit - u'0';
  } else if (unit >= u'\uFF10' && unit <= u'\uFF19') {  // full-width digits
    s.mark = Mark::Digit;
    s.digit = unit - u'\uFF10';
  } else if (unit == u',' || unit == u'\uFF0C' || unit == u'\u3001') {  // , ， 、
    s.mark = Mark::Separator;
  } else if (unit == u'-' || unit == u'\uFF0D' || unit == u'\uFF5E' || unit == u'\u301C') {  // - － ～ 〜
    s.mark = Mark::Dash;
  } else if (unit == u' ' || unit == u'\t' || unit == u'\u3000') {
    s.mark = Mark::Blank;
  }
  return s;
}

// Reads the number whose digits start at symbols[at], saturating at the
// largest int32_t; at is left past them.
int32_t NumberAt(const std::vector<Symbol>& symbols, std::size_t& at) {
  constexpr int64_t Largest = std::numeric_limits<int32_t>::max();
  int64_t value = 0;
  for (; at < symbols.size() && symbols[at].mark == Mark::Digit; ++at)
    value = value >= Largest ? Largest : value * 10 + symbols[at].digit;
  return static_cast<int32_t>(value < Largest ? value : Largest);
}

// Reads the item text[from, to) (blanks trimmed), whose symbols are those
// of the same places, into reading: a page or a range, else the fault. An
// item with nothing in it names the separator that ends it as typed (「,」,
// 「，」 or 「、」), or, at the end of the text, the one before it.
void ReadItem(std::u16string_view text, const std::vector<Symbol>& symbols, std::size_t from, std::size_t to,
              PageListReading& reading) {
  const std::size_t separator = to < text.size() || from == 0 ? to : from - 1;
  while (from < to && symbols[from].mark == Mark::Blank) ++from;
  while (to > from && symbols[to - 1].mark == Mark::Blank) --to;
  if (from == to) {
    reading.fault = "ページ番号のない「" + Utf16ToUtf8(text.substr(separator, 1)) + "」があります。";
    return;
  }
  const std::string item = Utf16ToUtf8(text.substr(from, to - from));
  const auto skipBlanks = [&](std::size_t& at) {
    while (at < to && symbols[at].mark == Mark::Blank) ++at;
  };
  std::size_t at = from;
  PageSpan span;
  bool read = symbols[at].mark == Mark::Digit;
  if (read) {
    span.first = span.last = NumberAt(symbols, at);
    skipBlanks(at);
    if (at < to && symbols[at].mark == Mark::Dash) {
      ++at;
      skipBlanks(at);
      read = at < to && symbols[at].mark == Mark::Digit;
      if (read) span.last = NumberAt(symbols, at);
    }
  }
  if (!read || at != to) {
    reading.fault = "「" + item + "」はページ番号でも範囲でもありません。";
  } else if (span.first == 0 || span.last == 0) {
    reading.fault = "ページ番号は 1 から数えます（「" + item + "」）。";
  } else if (span.first > span.last) {
    reading.fault = "範囲「" + item + "」は、最初のページ番号が最後のページ番号より大きくなっています。";
  } else {
    reading.spans.push_back(span);
  }
}

}  // namespace

PageListReading ReadPageList(std::string_view text) {
  PageListReading reading;
  const std::u16string units = Utf8ToUtf16(text);
  std::vector<Symbol> symbols;
  for (const char16_t unit : units) symbols.push_back(SymbolOf(unit));
  bool blank = true;
  for (const Symbol& s : symbols) blank = blank && s.mark == Mark::Blank;
  if (blank) {
    reading.fault = "ページ指定が空です。";
    return reading;
  }
  std::size_t from = 0;
  for (std::size_t at = 0; at <= symbols.size() && reading.IsList(); ++at) {
    if (at < symbols.size() && symbols[at].mark != Mark::Separator) continue;
    ReadItem(units, symbols, from, at, reading);
    from = at + 1;
  }
  if (!reading.IsList()) reading.spans.clear();
  return reading;
}
