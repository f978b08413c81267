/*
 * Pins down how numbers become text and typed text becomes numbers. DoubleExtensions serves money,
 * with short or spelt-out scales, and also reads amounts back; NumberFormatter has formats of its
 * own for event amounts, durations, shares and rates. The last test covers the rounding to cents.
 * The cases are mostly pairs that sit close to a limit, so a changed result here usually means a
 * changed rule.
 */
#include "core/formatting.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/rounding.h"
#include "support/test_host.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

using Cases = std::vector<std::pair<double, const char*>>;

TEST(Formatting, AmountsAreCutAndNamedByTheirScale) {
  // Digits are cut and not rounded: 12.999 gives 12.99, and 45.6e9 gives 45.59b once the
  // arithmetic lands a hair below 45.6. An amount as close to the next scale as 999.99999 counts
  // as having reached it, while 999.999 does not. The scales end below 1e303.
  for (const auto& [amount, text] : Cases{{0, "0"},
                                          {0.5, "0.50"},
                                          {-0.25, "-0.25"},
                                          {12.999, "12.99"},
                                          {999.999, "999.99"},
                                          {999.99999, "1k"},
                                          {-1500, "-1.5k"},
                                          {1'234'567, "1.23m"},
                                          {45.6e9, "45.59b"},
                                          {1e30, "1n"},
                                          {1e33, "1d"},
                                          {2.5e36, "2.5ud"},
                                          {1e63, "1v"},
                                          {7e100, "70dT"},
                                          {9e302, "900nnn"},
                                          {1e303, "invalid input"},
                                          {-kInfinity, "invalid input"}}) {
    EXPECT_EQ(DoubleExtensions::MakeString(amount), text);
  }
}

TEST(Formatting, RoundedAmountsSpellOutTheirScale) {
  // Below a thousand the result is a whole number, while 999,700 keeps a decimal in front of its
  // scale word.
  for (const auto& [amount, text] : Cases{{0.4, "0"},
                                          {12.6, "13"},
                                          {2.5e6, "2 million"},
                                          {999'700, "999.7 thousand"},
                                          {1e42, "1 tredecillion"}}) {
    EXPECT_EQ(DoubleExtensions::MakeRoundedString(amount), text);
  }
}

TEST(Formatting, TypedAmountsMayCarryAScaleWord) {
  // Commas and plural scale words are accepted. Note the spelling for 1e42: "tridecillion" is
  // read, while the "tredecillion" that MakeRoundedString writes is among the refusals of the next
  // test.
  for (const auto& [amount, typed] : Cases{{1234.5, "1,234.5"},
                                           {-5, "-5"},
                                           {2e6, "2 million"},
                                           {1e33, "1 decillion"},
                                           {1e42, "1 tridecillion"},
                                           {2e36, "2 undecillions"},
                                           {3e66, "3 unvigintillion"},
                                           {1e93, "1 trigintillion"},
                                           {1e267, "1 octooctogintillion"}}) {
    // No case expects 0, so a refusal cannot pass as a match. The comparison allows for the tiny
    // error of multiplying by a scale.
    EXPECT_DOUBLE_EQ(DoubleExtensions::TryExtendedParse(typed).value_or(0), amount) << typed;
  }
}

TEST(Formatting, WhatIsNoFiniteAmountIsRefused) {
  // Short suffixes such as k are not read back. "nan" and "inf" are refused although common number
  // parsers take them, and so is "1e300 decillion", whose number is finite but whose product of
  // 1e333 is too large for a double.
  for (const char* typed : {"", "abc", "1.5k", "5 apples", "five million", "1 tredecillion", "nan", "inf",
                            "1e999", "nan million", "1e300 decillion"}) {
    EXPECT_EQ(DoubleExtensions::TryExtendedParse(typed), std::nullopt) << typed;
  }
}

TEST(Formatting, FollowsTheDeviceCulture) {
  TestHost host;
  // Set before the Runtime is built. German writes a decimal comma, both in the output and in what
  // is typed.
  host.device.locale = "de-DE";
  const Runtime runtime(host);
  EXPECT_EQ(MoneyText(1234), "$1,23k");
  EXPECT_EQ(MoneyText(0.5), "$0,50");
  EXPECT_EQ(NumberFormatter::FormatBigAmount(1500), "1,5K");
  EXPECT_EQ(DoubleExtensions::TryExtendedParse("1,5 million"), 1.5e6);
}

TEST(Formatting, EventAmountsRunOnIntoLetterPairs) {
  // The scale is chosen before rounding, so 999,999 becomes 1000K and not a million. Letter pairs
  // begin with aa at 1e15 and move on one letter for each factor of 1000: az is the 26th, at 1e90,
  // and ba follows at 1e93.
  for (const auto& [amount, text] : Cases{{0, "0"},
                                          {0.5, "0.5"},
                                          {1000, "1K"},
                                          {-12'340, "-12.3K"},
                                          {999'999, "1000K"},
                                          {1e15, "1aa"},
                                          {2e90, "2az"},
                                          {2e93, "2ba"}}) {
    EXPECT_EQ(NumberFormatter::Format(amount, NumberFormat::Amount), text);
  }
}

TEST(Formatting, DurationsLeaveOutEmptyParts) {
  // Part seconds count as a full one, so 59.2 becomes a minute. Exactly a day is still 24h; days
  // appear beyond it. Zero and negative times give an empty text.
  for (const auto& [seconds, text] :
       Cases{{-5, ""}, {0, ""}, {59.2, "1m"}, {3661, "1h 1m 1s"}, {86'400, "24h"}, {86'401, "1d 1s"}}) {
    EXPECT_EQ(NumberFormatter::Format(seconds, NumberFormat::Time), text);
  }
}

TEST(Formatting, SharesAndRates) {
  EXPECT_EQ(NumberFormatter::Format(0.125, NumberFormat::Percentage), "12.5%");
  EXPECT_EQ(NumberFormatter::Format(1.239, NumberFormat::Frequency), "1.24/s");
  // The factor is turned into its distance from 1. A change that rounds to nothing must read +0%,
  // even from just below.
  for (const auto& [factor, text] : Cases{{1.05, "+5%"}, {0.9, "-10%"}, {0.99999999, "+0%"}}) {
    EXPECT_EQ(NumberFormatter::Format(factor, NumberFormat::PercentChange), text);
  }
}

TEST(Rounding, HalvesGoToEvenAndHugeAmountsStayFinite) {
  // Both amounts are exact in binary, so they are true halves: 12.5 cents go to 12 and 37.5 to 38.
  EXPECT_EQ(RoundToCents(0.125), 0.12);
  EXPECT_EQ(RoundToCents(-0.375), -0.38);
  EXPECT_EQ(FloorToCents(12.349), 12.34);
  // 0.29 times 100 comes out just below 29 in binary, so a bare floor would lose a cent. The next
  // line shows that the tolerance stays small.
  EXPECT_EQ(FloorToCents(0.29), 0.29);
  EXPECT_EQ(FloorToCents(0.289999999), 0.28);
  // Multiplying this by 100 would overflow to infinity.
  EXPECT_EQ(RoundToCents(1e308), 1e308);
  EXPECT_EQ(FloorToCents(1e308), 1e308);
}

}  // namespace
