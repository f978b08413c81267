/*
 * Pins down how cultures write and read numbers and times, how letters are ordered and cased, and
 * how dates convert between civil, ISO, tick and packed forms. Times also make a round trip
 * between cultures. Text that names no number or moment must give nullopt, whereas arithmetic that
 * leaves the calendar stops at its ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "platform/engine/engine.h"

namespace {

const Culture kEnglish("en-US");
const Culture kGerman("de_DE.UTF-8");

TEST(Culture, WritesNumbers) {
  // Rounding goes by the decimal digits, halves away from zero: 2.675 is stored slightly below
  // that value and still gives 2.68. A result that rounds to zero loses its minus sign, and 1e21
  // is too large for a 64-bit integer.
  const std::vector<std::pair<std::string, std::string>> cases{
      {kEnglish.Grouped(1234.5, 2), "1,234.50"},
      {kEnglish.Grouped(999999.5), "1,000,000"},
      {kEnglish.Grouped(-2.5), "-3"},
      {kEnglish.Grouped(2.675, 2), "2.68"},
      {kEnglish.Grouped(0.005, 2), "0.01"},
      {kEnglish.Grouped(-0.0004, 2), "0.00"},
      {kEnglish.Grouped(1e21), "1,000,000,000,000,000,000,000"},
      {kEnglish.Grouped(-std::numeric_limits<double>::infinity()), "-Infinity"},
      {kGerman.Grouped(-1234567.891, 1), "-1.234.567,9"},
      {Culture("fr").Grouped(1234.5, 1), "1\u00A0234,5"},
      {Culture("de-CH").Grouped(1234.5, 1), "1'234.5"},
      {Culture("C").Grouped(1234.5, 1), "1,234.5"},
      {kEnglish.Trimmed(1200.004, 2), "1200"},
      {kGerman.Trimmed(1234.5, 3), "1234,5"},
      {kEnglish.General(0.0), "0"},
      {kEnglish.General(0.1f), "0.1"},
      {kEnglish.General(0.0001), "0.0001"},
      {kEnglish.General(1e14), "100000000000000"},
      {kEnglish.General(1e15), "1E+15"},
      {kGerman.General(-0.000015), "-1,5E-05"},
  };
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(Culture, ReadsOnlyFiniteNumbers) {
  EXPECT_EQ(kGerman.ParseNumber("1.234,5"), 1234.5);
  EXPECT_EQ(kEnglish.ParseNumber(" +1,234.5e1 "), 12345);
  EXPECT_EQ(kEnglish.ParseNumber("-.5"), -0.5);
  EXPECT_EQ(Culture("fr-FR").ParseNumber("1 234,5"), 1234.5);
  // Among the refused are a group separator before any digit or after the decimal one, an exponent
  // without digits, and 1e999, which overflows a double.
  for (const char* text : {"", " ", "-", ".", ",5", "+-1", "1e", "e5", "1.2.3", "1.2,3", "nan", "inf",
                           "1e999", "0x10", "5 apples"}) {
    EXPECT_EQ(kEnglish.ParseNumber(text), std::nullopt) << text;
  }
}

TEST(Culture, StoredTimeReadsBackInAnyCulture) {
  // Day and month are both below 13, so a reader that swapped them would still get a valid date,
  // and only the comparison would show it.
  const DateTime time = DateTime::FromCivil({2026, 3, 4, 0, 5, 9}).value();
  EXPECT_EQ(kEnglish.Format(time), "3/4/2026 12:05:09 AM");
  EXPECT_EQ(kGerman.Format(time), "04.03.2026 00:05:09");
  for (const Culture& writer : {kEnglish, kGerman, Culture("sv"), Culture("nl")}) {
    for (const Culture& reader : {kEnglish, kGerman})
      EXPECT_EQ(reader.ParseDateTime(writer.Format(time)), time);
  }
  for (const char* text :
       {"", "2/30/2026 1:00:00 PM", "3/4/2026 13:00:00 PM", "3/4/99999999999", "3/4/2026 soon"}) {
    EXPECT_EQ(kEnglish.ParseDateTime(text), std::nullopt) << text;
  }
}

TEST(Culture, KnowsLettersAndLanguages) {
  std::vector<std::string> words{"Zebra", "Äpfel", "Arm", "apfel", "Apfel", "bär"};
  std::sort(words.begin(), words.end(),
            [](auto& left, auto& right) { return kGerman.Precedes(left, right); });
  // Base letters decide first, then accents, then case: Äpfel follows Apfel but comes before Arm,
  // where byte order would put it last.
  EXPECT_EQ(words, (std::vector<std::string>{"apfel", "Apfel", "Äpfel", "Arm", "bär", "Zebra"}));
  EXPECT_EQ(ToUpper("größe 5 €\xFF"), "GRÖSSE 5 €\xFF");
  EXPECT_EQ(ToLower("ÉCOLE Ł"), "école ł");
  EXPECT_EQ(LanguageOfLocale("de_AT.UTF-8"), Language::German);
  EXPECT_EQ(LanguageOfLocale("zh-Hant-TW"), Language::ChineseTraditional);
  EXPECT_EQ(LanguageOfLocale("C"), Language::Unknown);
}

TEST(Calendar, ConvertsBetweenItsForms) {
  const DateTime time = DateTime::FromIso("2024-02-29T23:59:58.25Z").value();
  EXPECT_EQ(time.ToIso(), "2024-02-29T23:59:58.2500000Z");
  // Two seconds lead past the leap day to 00:00:00.25, and Date drops the quarter second.
  EXPECT_EQ((time + TimeSpan::FromSeconds(2)).Date().ToIso(), "2024-03-01T00:00:00.0000000Z");
  EXPECT_EQ(DateTime::FromCivil({1970, 1, 1}).value().ticks, 621'355'968'000'000'000);
  for (const auto kind : {DateTime::Kind::Unspecified, DateTime::Kind::Utc, DateTime::Kind::Local}) {
    const DateTime unpacked = DateTime::FromPacked(DateTime{time.ticks, kind}.ToPacked()).value();
    EXPECT_EQ(unpacked, time);
    EXPECT_EQ(unpacked.kind, kind);
  }
}

TEST(Calendar, RefusesOrSaturatesWhatNamesNoMoment) {
  for (const char* text : {"", "2026-03-14", "2025-02-29T00:00:00", "2026-03-14T24:00:00Z",
                           "2026-03-14T12:00:00.Z", "2026-03-14T12:00:00Zx"}) {
    EXPECT_EQ(DateTime::FromIso(text), std::nullopt) << text;
  }
  EXPECT_EQ(DateTime::FromPacked(-1), std::nullopt);
  // Subtracting a negative span adds, so this result is held at the last tick of the year 9999,
  // and the next one at tick 0.
  EXPECT_EQ((DateTime{} - TimeSpan::FromSeconds(-1e300)).ToIso(), "9999-12-31T23:59:59.9999999");
  EXPECT_EQ((DateTime{5} + TimeSpan::FromSeconds(-1e300)).ticks, 0);
}

}  // namespace
