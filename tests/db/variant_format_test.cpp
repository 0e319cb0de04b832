/*
 * Pins down how Variant converts between null, integer, float, text, blob and date values. It also
 * pins how the format helpers print numbers and dates under the default FormatSettings: a decimal
 * comma, dot grouping and day/month/year dates. Dates are day counts whose fraction is the time of
 * day.
 */
#include <gtest/gtest.h>

#include "platform/db/format.h"
#include "platform/db/variant.h"

namespace zavro::db {
namespace {

// Every test runs with the settings of a Brazilian workstation, set here rather than
// taken from the machine.
class FormatTest : public ::testing::Test {
 protected:
  // formatSettings() returns one shared mutable object. Resetting it before each test undoes
  // changes such as the date separator set in DateTextUsesTheShortDateFormat, so no setting leaks
  // into the next test.
  void SetUp() override { formatSettings() = FormatSettings{}; }
};

TEST_F(FormatTest, NullReadsAsZeroEmptyOrDayZero) {
  const Variant null;
  EXPECT_EQ(null.asInteger(), 0);
  EXPECT_EQ(null.asFloat(), 0.0);
  EXPECT_EQ(null.asText(), "");
  EXPECT_EQ(null.asDateTime().days, 0.0);
  EXPECT_FALSE(null.asBoolean());
}

TEST_F(FormatTest, TextsShortAndLongSurviveCopiesAndMoves) {
  const std::string longText(100, 'x');
  // The empty, 14-byte, 15-byte and 100-byte texts cover both the short and the long texts of the
  // test name, each taken through copy, move, reassignment and self-assignment.
  for (const std::string& text :
       {std::string(), std::string("14 bytes texto"), std::string("15 bytes textos"), longText}) {
    Variant v(text);
    Variant copy = v;
    Variant moved = std::move(copy);
    EXPECT_EQ(moved.asText(), text);
    EXPECT_EQ(moved, v);
    EXPECT_TRUE(copy.isNull());  // a moved-from variant is Null
    // Reassigning the moved-to variant must leave the original untouched, so the two hold separate
    // storage.
    moved = Variant(5);
    EXPECT_EQ(v.asText(), text);
    v = v;
    EXPECT_EQ(v.bytes(), text);
  }
  const Variant blob(Blob{std::string("a\0b", 3)});
  EXPECT_EQ(blob.type(), VariantType::Blob);
  EXPECT_EQ(blob.bytes().size(), 3u);
  // Equality checks the type as well as the bytes.
  EXPECT_FALSE(blob == Variant(std::string("a\0b", 3)));  // same bytes, other type
  EXPECT_THROW(blob.asFloat(), ConversionError);
}

TEST_F(FormatTest, TextToNumbers) {
  struct Case {
    std::string text;
    double value;
  } cases[] = {{"12", 12}, {" 12 ", 12}, {"0,5", 0.5}, {"0.5", 0.5}, {"-3,25", -3.25}, {"+7", 7}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Variant(c.text).asFloat(), c.value) << c.text;
  EXPECT_EQ(Variant("2,5").asInteger(), 2);  // halves round to even
  EXPECT_EQ(Variant("3,5").asInteger(), 4);
  EXPECT_THROW(Variant("abc").asFloat(), ConversionError);
  // Empty text and trailing characters throw. They are not read as 0 or as a leading number,
  // unlike Null, which reads as 0.
  EXPECT_THROW(Variant("").asInteger(), ConversionError);
  EXPECT_THROW(Variant("1x").asInteger(), ConversionError);
}

TEST_F(FormatTest, NumbersToText) {
  struct Case {
    Variant value;
    std::string text;
  } cases[] = {{Variant(5), "5"},
               {Variant(5.0), "5"},
               {Variant(0.5), "0,5"},
               {Variant(-1234.25), "-1234,25"},
               {Variant(1e20), "1E20"},
               {Variant(0.1 + 0.2), "0,3"},
               {Variant(int64_t{1} << 40), "1099511627776"}};
  for (const auto& c : cases) EXPECT_EQ(c.value.asText(), c.text);
}

TEST_F(FormatTest, SameValueComparesAcrossNumericTypes) {
  // sameValue matches across numeric types and against numeric text, but Null matches only Null.
  // operator== also requires the same type.
  EXPECT_TRUE(sameValue(Variant(1), Variant(1.0)));
  EXPECT_TRUE(sameValue(Variant(), Variant()));
  EXPECT_FALSE(sameValue(Variant(), Variant(0)));
  EXPECT_FALSE(sameValue(Variant(""), Variant()));
  EXPECT_TRUE(sameValue(Variant(5), Variant("5")));
  EXPECT_FALSE(Variant(1) == Variant(1.0));
}

// In these formats 0 forces a digit and # shows one only if needed. A comma in the integer part
// turns on dot grouping, and a section after ; is used for negatives without a sign, so -1500
// under "0.00; ,0.00" gives " 1.500,00". 0.125 rounds up to 0,13.
TEST_F(FormatTest, DisplayFormatsOfTheScreens) {
  struct Case {
    const char* format;
    double value;
    const char* text;
  } cases[] = {
      {"##0.00", 5, "5,00"},
      {"##0.00", 0.125, "0,13"},
      {"R$###,###,##0.00", 1234567.5, "R$1.234.567,50"},
      {"R$###,###,##0.00", 0, "R$0,00"},
      {",0.00", 1234.5, "1.234,50"},
      {"###,###,##0", 1234567, "1.234.567"},
      {"###,###,##0.000", 12.3456, "12,346"},
      {"##,###,##0.00", -1500, "-1.500,00"},
      {"0.00; ,0.00", -1500, " 1.500,00"},
      {"0.00; ,0.00", 2.5, "2,50"},
      {"#.##", 0.5, ",5"},
      {"0.0#", 1.256, "1,26"},
      {"0.0#", 1.2, "1,2"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatFloat(c.format, c.value), c.text) << c.format << " " << c.value;
}

// Day 0 is 30 Dec 1899, so 1 Jan 1900 is day 2. The leap-day round trip checks that decoding
// inverts encoding down to the second.
TEST_F(FormatTest, DatesAreDayCountsSince18991230) {
  EXPECT_EQ(encodeDate(1899, 12, 30).days, 0);
  EXPECT_EQ(encodeDate(1900, 1, 1).days, 2);
  EXPECT_EQ(encodeDate(2026, 12, 15).days, 46371);
  const DateParts p = decodeDateTime(encodeDateTime(2024, 2, 29, 23, 59, 58));
  EXPECT_EQ(std::tie(p.year, p.month, p.day, p.hour, p.minute, p.second),
            std::make_tuple(2024, 2, 29, 23, 59, 58));
}

// dateTimeToText leaves out the time when it is exactly midnight and otherwise appends hh:mm:ss.
// In formatDateTime, nn means minutes.
TEST_F(FormatTest, DateTextUsesTheShortDateFormat) {
  EXPECT_EQ(dateTimeToText(encodeDate(2026, 3, 5)), "05/03/2026");
  EXPECT_EQ(dateTimeToText(encodeDateTime(2026, 3, 5, 14, 7, 9)), "05/03/2026 14:07:09");
  EXPECT_EQ(formatDateTime("dd/mm/yyyy hh:mm:ss", encodeDateTime(2026, 3, 5, 14, 7, 9)),
            "05/03/2026 14:07:09");
  EXPECT_EQ(formatDateTime("hh:nn", encodeDateTime(2026, 3, 5, 8, 30, 0)), "08:30");
  // The separator is read from the settings at each call, so the next conversion uses it.
  formatSettings().dateSeparator = '-';
  EXPECT_EQ(dateTimeToText(encodeDate(2026, 3, 5)), "05-03-2026");
}

TEST_F(FormatTest, TextToDate) {
  // Parsing is day-first, and a two-digit year 26 gives 2026. A time alone gives only a fraction
  // of a day, so 12:00 is 0.5.
  EXPECT_EQ(Variant("05/03/2026").asDateTime(), encodeDate(2026, 3, 5));
  EXPECT_EQ(Variant("5/3/26").asDateTime(), encodeDate(2026, 3, 5));
  EXPECT_EQ(Variant("05/03/2026 14:30").asDateTime(), encodeDateTime(2026, 3, 5, 14, 30, 0));
  EXPECT_DOUBLE_EQ(Variant("12:00").asDateTime().days, 0.5);
  // Impossible days, year-first order, month 13 and hour 25 throw; none of them rolls over.
  for (const char* bad : {"31/02/2026", "2026-03-05", "13/13/2026", "abc", "05/03/2026 25:00"})
    EXPECT_THROW(Variant(bad).asDateTime(), ConversionError) << bad;
}

}  // namespace
}  // namespace zavro::db
