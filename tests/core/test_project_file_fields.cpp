// The fixed-width number fields of the project files. Guards: every field
// written has exactly its width (a number too wide gives up decimals, never
// pushes the next field), a number beyond its field is refused, never
// wrapped or brought to the nearest that fits, and its field left blank, a
// zero is written and read without its sign, the text is that of printf in
// the C locale, reading takes the longest decimal prefix after blanks, and
// the reader refuses a field that holds anything but printf's text (and an
// old 8-bit text that goes on after its NUL).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "files/ProjectFileFields.h"

namespace {

// The field's text, or "refused" when the writer refused the value (and
// left the field blank).
std::string IntField(int64_t value, int width) {
  std::vector<unsigned char> out;
  const bool written = AppendIntField(out, value, width);
  const std::string text(out.begin(), out.end());
  EXPECT_EQ(text.size(), static_cast<std::size_t>(width)) << value;
  if (written) return text;
  EXPECT_EQ(text, std::string(static_cast<std::size_t>(width), ' ')) << value;
  return "refused";
}

std::string FixedField(double value, int width, int decimals, bool left = false) {
  std::vector<unsigned char> out;
  const bool written = AppendFixedField(out, value, width, decimals, left);
  const std::string text(out.begin(), out.end());
  EXPECT_EQ(text.size(), static_cast<std::size_t>(width)) << value;
  if (written) return text;
  EXPECT_EQ(text, std::string(static_cast<std::size_t>(width), ' ')) << value;
  return "refused";
}

std::span<const unsigned char> Span(const std::string& s) {
  return {reinterpret_cast<const unsigned char*>(s.data()), s.size()};
}

// The edges of an integer field: the largest and the smallest number its
// width prints, and the first beyond each, which is refused.
TEST(ProjectFileFields, IntegersFillTheirWidthAndOnesBeyondItAreRefused) {
  struct Case {
    int64_t value;
    int width;
    const char* text;
  } cases[] = {
      {7, 5, "    7"},
      {-3, 5, "   -3"},
      {99999, 5, "99999"},
      {100000, 5, "refused"},
      {-9999, 5, "-9999"},
      {-10000, 5, "refused"},  // the sign takes a character
      {123456, 5, "refused"},
      {9, 1, "9"},
      {-1, 1, "refused"},
      {0, 1, "0"},
      {1, 2, " 1"},
      {16777215, 8, "16777215"},  // the largest colour
      {910, 8, "     910"},
      {-499, 8, "    -499"},
      {-9999999, 8, "-9999999"},
      {-10000000, 8, "refused"},
      {INT64_MAX, 16, "refused"},
      {INT64_MIN, 16, "refused"},
      {INT64_MAX, 19, "9223372036854775807"},
      {INT64_MIN, 20, "-9223372036854775808"},
  };
  for (const Case& c : cases) EXPECT_EQ(IntField(c.value, c.width), c.text) << c.value << " in " << c.width;
}

TEST(ProjectFileFields, RealsGiveUpDecimalsBeforeTheyAreRefused) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double value;
    int width, decimals;
    bool left;
    const char* text;
  } cases[] = {
      {1.5, 7, 3, false, "  1.500"},
      {999.999, 7, 3, false, "999.999"},
      {1500, 7, 3, false, "1500.00"},  // "%7.3f" would need 8 characters
      {-1000.5, 7, 3, false, "-1000.5"},
      {-100, 7, 3, true, "-100.00"},  // a free-line offset
      {-0.2, 7, 3, true, "-0.200 "},
      {123456.7, 7, 3, false, " 123457"},
      // The edges of "%7.3f": what rounds to seven characters fits, the rest
      // is refused, never written as the nearest that fits.
      {9999999.4, 7, 3, false, "9999999"},
      {9999999.5, 7, 3, false, "refused"},  // "10000000"
      {-999999.4, 7, 3, false, "-999999"},
      {-999999.5, 7, 3, false, "refused"},
      {1e9, 7, 3, false, "refused"},
      {-1e9, 7, 3, false, "refused"},
      {1e300, 7, 3, false, "refused"},
      {inf, 7, 3, false, "refused"},
      {-inf, 7, 3, true, "refused"},
      {nan, 7, 3, false, "refused"},
      {0.0005, 7, 3, false, "  0.001"},  // exact decimal rounding, as printf
      {2.675, 7, 2, false, "   2.67"},   // 2.675 is 2.67499999... in binary
      {10000, 7, 2, false, "10000.0"},   // a gable weight
      {350, 5, 0, false, "  350"},
      {99999, 5, 0, false, "99999"},
      {99999.5, 5, 0, false, "refused"},
      {123456, 5, 0, false, "refused"},
      // A zero has no sign, whatever its own and whatever rounds to it.
      {-0.0, 7, 3, false, "  0.000"},
      {-0.0, 7, 3, true, "0.000  "},
      {-0.0004, 7, 3, false, "  0.000"},
      {-0.0005, 7, 3, false, " -0.001"},
      {-0.4, 5, 0, false, "    0"},
      {-0.00001, 5, 3, false, "0.000"},  // "-0.000" would need 6
  };
  for (const Case& c : cases)
    EXPECT_EQ(FixedField(c.value, c.width, c.decimals, c.left), c.text) << c.value << " in " << c.width;
}

TEST(ProjectFileFields, ScaledValuesRoundToTheNearestIntegerHalvesAwayFromZero) {
  EXPECT_EQ(ScaledForField(0.91, 1000), 910);
  EXPECT_EQ(ScaledForField(2.675, 1000), 2675);
  EXPECT_EQ(ScaledForField(0.0004, 1000), 0);    // 0.4 + 0.5 = 0.9
  EXPECT_EQ(ScaledForField(0.0005, 1000), 1);    // a half goes up
  EXPECT_EQ(ScaledForField(-0.5, 1000), -500);   // not -499: a negative value keeps its integer
  EXPECT_EQ(ScaledForField(-0.0005, 1000), -1);  // a half goes away from zero
  EXPECT_EQ(ScaledForField(-0.0004, 1000), 0);
  EXPECT_EQ(ScaledForField(-0.0, 1000), 0);
  EXPECT_EQ(ScaledForField(2.5, 10), 25);
  EXPECT_EQ(ScaledForField(-2.5, 10), -25);
  // No integer at all: refused, never the most negative integer.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (double v : {nan, inf, -inf, 1e300, -1e300, 9.3e15, -9.3e15})
    EXPECT_EQ(ScaledForField(v, 1000), std::nullopt) << v;
  EXPECT_EQ(ScaledForField(9.2e15, 1000), int64_t{9200000000000000000});
}

// A value read from a "x 1000" or "x 10" field is the integer divided by the
// scale; writing it again must give the same integer, or the value drifts by
// one unit on every save.
TEST(ProjectFileFields, EveryScaledIntegerReadBackIsWrittenAsItself) {
  for (int64_t n = -200000; n <= 200000; n += 7) {
    EXPECT_EQ(ScaledForField(static_cast<double>(n) / 1000, 1000), n);
    EXPECT_EQ(ScaledForField(static_cast<double>(n) / 10, 10), n);
  }
}

TEST(ProjectFileFields, ReadingTakesTheLongestDecimalPrefixAfterBlanks) {
  struct Case {
    const char* text;
    int64_t integer;
    double decimal;
  } cases[] = {
      {"    7", 7, 7},
      {"   -3", -3, -3},
      {"  1.5", 1, 1.5},
      {"1500.00", 1500, 1500},
      {"   .5", 0, 0.5},
      {"  -.25", 0, -0.25},
      {" +12x", 12, 12},
      {" 12 34", 12, 12},
      {"12,5", 12, 12},
      {"1e3", 1, 1},
      {"  nan", 0, 0},
      {"  inf", 0, 0},
      {"", 0, 0},
      {"   ", 0, 0},
      {" - 4", 0, 0},
      {"\t\n 9", 9, 9},
      {"   -0.499", 0, -0.499},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseIntField(Span(c.text)), c.integer) << '"' << c.text << '"';
    EXPECT_EQ(ParseDecimalField(Span(c.text)), c.decimal) << '"' << c.text << '"';
  }
  // A negative zero, as older writers wrote it, reads as 0 without a sign.
  for (const char* zero : {"-0", " -0.000", "-0.000 ", "  -.0", "-00"}) {
    EXPECT_EQ(ParseIntField(Span(zero)), 0) << zero;
    EXPECT_FALSE(std::signbit(ParseDecimalField(Span(zero)))) << zero;
  }
  // A field read with its NUL ends at the NUL.
  EXPECT_EQ(ParseIntField(Span(std::string("   42\0", 6))), 42);
  EXPECT_EQ(ParseIntField(Span("99999999999999999999999")), std::numeric_limits<int64_t>::max());
}

TEST(ProjectFileFields, ReaderNeverReadsPastItsBytes) {
  const std::string bytes = "   12   34";
  FieldReader r(Span(bytes), FieldWidths::Ytc);
  int32_t a = -1, b = -1, c = -1;
  r.Int(a, 5);
  r.Int(b, 5);
  EXPECT_TRUE(r.Ok());
  r.Int(c, 5);
  EXPECT_FALSE(r.Ok());
  EXPECT_EQ(a, 12);
  EXPECT_EQ(b, 34);
  EXPECT_EQ(c, -1);  // left alone
  EXPECT_TRUE(r.Take(1).empty());
}

}  // namespace

namespace {

// A number field is exactly what printf writes: a byte that no format puts
// there (a letter, 0xFF, a NUL, a blank between digits, a sign after a
// blank run that follows digits) is damage, not the end of the number.
TEST(ProjectFileFields, ANumberFieldHoldsOnlyWhatPrintfWrites) {
  using enum NumberAlignment;
  struct Case {
    std::string text;
    NumberAlignment alignment;
    bool real, printed;
  } cases[] = {
      {"    3125", Right, false, true},
      {"    3x25", Right, false, false},  // read as 3 (0.003 m) by the prefix rule
      {"    3\xFF"
       "25",
       Right, false, false},
      {"    3 25", Right, false, false},
      {std::string("    3\0"
                   "25",
                   8),
       Right, false, false},
      {"   -3125", Right, false, true},
      {"   +3125", Right, false, false},  // printf writes no plus sign
      {"  - 3125", Right, false, false},
      {"3125    ", Right, false, false},  // blanks after a right-aligned number
      {"        ", Right, false, false},  // printf writes at least one digit
      {"   31.25", Right, false, false},  // a point in an integer field
      {"  31.250", Right, true, true},
      {"  31.25x", Right, true, false},
      {"   31.  ", Right, true, false},
      {"     .25", Right, true, false},
      {" 123457", Right, true, true},  // the writer gave up its decimals
      {" -0.000", Right, true, true},
      {"-0.200 ", Left, true, true},  // a free-line offset
      {" -0.200", Left, true, false},
      {"-0.2 00", Left, true, false},
      {"1.5    ", Either, true, true},
      {"    1.5", Either, true, true},
      {"  1.5  ", Either, true, true},
      {" 1 .5  ", Either, true, false},
      {"       ", Either, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsPrintedNumber(Span(c.text), c.alignment, c.real), c.printed) << '"' << c.text << '"';
  }
}

// Everything the writer writes passes the readers' check, whatever value it
// had to fit into the field; a value it refuses leaves a blank field, which
// the check refuses.
TEST(ProjectFileFields, EveryFieldTheWriterWritesIsAPrintedNumberOrRefused) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const auto check = [](const std::string& text, int width, NumberAlignment alignment, bool real) {
    if (text == "refused") {
      EXPECT_FALSE(IsPrintedNumber(Span(std::string(static_cast<std::size_t>(width), ' ')), alignment, real));
      return;
    }
    EXPECT_TRUE(IsPrintedNumber(Span(text), alignment, real)) << '"' << text << '"';
  };
  for (double v : {0.0, -0.0, 1.5, -1.5, 999.999, 1500.0, -1000.5, 123456.7, 1e9, -1e9, inf, -inf, nan,
                   0.0005, 2.675, 1e300, -0.2, -0.0004}) {
    for (int decimals : {0, 2, 3}) {
      check(FixedField(v, 7, decimals), 7, NumberAlignment::Right, decimals > 0);
      check(FixedField(v, 7, decimals, true), 7, NumberAlignment::Left, decimals > 0);
    }
    check(FixedField(v, 5, 0), 5, NumberAlignment::Right, false);
  }
  for (int64_t v : {int64_t{0}, int64_t{-1}, int64_t{99999}, int64_t{123456}, INT64_MIN, INT64_MAX})
    for (int width : {1, 2, 4, 5, 8, 16}) check(IntField(v, width), width, NumberAlignment::Right, false);
}

// An 8-bit text of the older layouts ends at its first NUL; what follows is
// zero bytes or blanks. Anything else there is text that a zero byte cut off.
TEST(ProjectFileFields, AnOldTextIsPaddedAfterItsNul) {
  const std::string tanaka = "\x93\x63\x92\x86";  // 田中 in code page 932
  const struct {
    std::string field;
    bool padded;
  } cases[] = {
      {tanaka + std::string(4, '\0'), true},
      {tanaka + "    ", true},
      {tanaka + std::string("\0  \0", 4), true},
      {tanaka, true},  // a text that fills its field
      {std::string(8, '\0'), true},
      {std::string("\x93\0\x92\x86\0\0", 6), false},  // the second byte of 田 zeroed
      {std::string("\0\x63\x92\x86\0\0", 6), false},
      {std::string("AB\0C", 4), false},
      {std::string("AB\0\0\xFF", 5), false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsPaddedText8(Span(c.field)), c.padded) << c.field;
}

// The field reader refuses such fields, and keeps reading sound ones.
TEST(ProjectFileFields, TheReaderStopsAtAFieldThatNoWriterWrites) {
  const struct {
    std::string bytes;
    bool ok;
  } cases[] = {
      {"    3125  2.500-0.250 ", true},
      {"    3x25  2.500-0.250 ", false},
      {"    3125  2 500-0.250 ", false},
      {"    3125  2.500 -0.250", false},
  };
  for (const auto& c : cases) {
    FieldReader r(Span(c.bytes), FieldWidths::Ytc);
    double milli = 0, real = 0, left = 0;
    r.Milli(milli, 8);
    r.Fixed(real, 7, 3);
    r.LeftFixed(left, 7, 3);
    EXPECT_EQ(r.Ok(), c.ok) << c.bytes;
    if (c.ok) {
      EXPECT_EQ(milli, 3.125);
      EXPECT_EQ(real, 2.5);
      EXPECT_EQ(left, -0.25);
    }
  }
  const std::string text8 = std::string("\x93\0\x92\x86", 4) + "    3125";
  FieldReader old(Span(text8), FieldWidths::Yta);
  char16_t name[8] = {};
  old.Text8(name, 8, 4);
  EXPECT_FALSE(old.Ok());
  // An integer beyond the model's 32 bits is refused, never cut to them.
  for (const std::string wide : {" 2147483648", "-2147483649", "99999999999"}) {
    FieldReader r(Span(wide), FieldWidths::Ytc);
    int32_t value = -1;
    r.Int(value, 11);
    EXPECT_FALSE(r.Ok()) << wide;
    EXPECT_EQ(value, -1) << wide;
  }
  const std::string largestText = " 2147483647";
  FieldReader largest(Span(largestText), FieldWidths::Ytc);
  int32_t value = -1;
  largest.Int(value, 11);
  EXPECT_TRUE(largest.Ok());
  EXPECT_EQ(value, INT32_MAX);
}

}  // namespace
