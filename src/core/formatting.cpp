/*
 * Writes amounts, percentages and durations as text and reads typed amounts back. Two ways of
 * scaling exist side by side: DoubleExtensions splits an amount with Scale into a leading part and
 * a power of a thousand and names that power from the tables, while NumberFormatter takes the
 * power from a logarithm and names it with GetSuffix. TryExtendedParse goes the other way, from a
 * scale word to its power. The look of the digits is mostly left to the current Culture.
 */
#include "core/formatting.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "core/master.h"
#include "core/rounding.h"
#include "services/delta_dna_handler.h"

namespace {

// The brief form ends the output of MakeString; the word form serves MakeRoundedString and the
// recognition of typed words.
struct ScaleName {
  std::string_view brief;
  std::string_view word;
};

// For 10^3, 10^6 and so on up to 10^30.
constexpr std::array<ScaleName, 10> kPlainScales = {{{"k", "thousand"},
                                                     {"m", "million"},
                                                     {"b", "billion"},
                                                     {"t", "trillion"},
                                                     {"q", "quadrillion"},
                                                     {"Q", "quintillion"},
                                                     {"s", "sextillion"},
                                                     {"S", "septillion"},
                                                     {"o", "octillion"},
                                                     {"n", "nonillion"}}};

// From 10^33 up a name is a unit followed by a decade. Each unit is a thousand times the one before it.
constexpr std::array<ScaleName, 9> kDecades = {{{"d", "decillion"},
                                                {"v", "vigintillion"},
                                                {"T", "trigintillion"},
                                                {"qq", "quadragintillion"},
                                                {"QQ", "quinquagintillion"},
                                                {"ss", "sexagintillion"},
                                                {"SS", "septuagintillion"},
                                                {"oo", "octogintillion"},
                                                {"nn", "nonagintillion"}}};
// An entry's position is what it adds to the range, so the empty first entry stands for the bare
// decade.
constexpr std::array<ScaleName, 10> kUnits = {{{"", ""},
                                               {"u", "un"},
                                               {"d", "duo"},
                                               {"t", "tre"},
                                               {"q", "quattuor"},
                                               {"Q", "quin"},
                                               {"s", "sex"},
                                               {"S", "sept"},
                                               {"o", "octo"},
                                               {"n", "novem"}}};
// As they are typed, which differs in the fourth. The last two need only appear in what is typed.
constexpr std::array<std::string_view, 10> kTypedUnits = {"",     "un",  "duo",  "tri",  "quattuor",
                                                          "quin", "sex", "sept", "octo", "novem"};
constexpr std::size_t kFirstLooseUnit = 8;
// The unit is what is typed before its decade's stem.
constexpr std::array<std::string_view, 9> kDecadeStems = {
    "dec", "vigin", "trigin", "quadrag", "quinquag", "sexagin", "septuagin", "octogin", "nonagin"};

// A range counts powers of a thousand.
constexpr std::size_t kFirstDecadeRange = kPlainScales.size() + 1;
// Comes to 11 + 9 * 10 = 101, so the last named range is 100 and the names end just below 10^303.
constexpr std::size_t kFirstNamelessRange = kFirstDecadeRange + kDecades.size() * kUnits.size();
constexpr const char* kTooLarge = "invalid input";

// The amount is the leading part times 1000 to the power of the range.
struct Scaled {
  // Below a thousand.
  double leading = 0;
  std::size_t range = 0;
};

// Splits zero or an amount of 1 or more, keeping seven significant digits. None when its scale has no name.
std::optional<Scaled> Scale(double amount) {
  if (!std::isfinite(amount)) return std::nullopt;
  std::array<char, 16> digits{};
  // Rounding to seven digits comes before the split, so 999,999.99 becomes 1.000000e+06 and counts
  // as 1 million, not as 1000 thousand.
  const char* end = std::to_chars(digits.begin(), digits.end(), amount, std::chars_format::scientific, 6).ptr;
  double mantissa = 0;
  // The fixed format stops at the "e" and leaves the exponent for the next step.
  const char* marker = std::from_chars(digits.begin(), end, mantissa, std::chars_format::fixed).ptr;
  std::size_t exponent = 0;
  // from_chars takes no plus sign, so it is skipped along with the "e". An amount between 0 and 1
  // would have "e-" here, which is why the callers keep those out.
  std::from_chars(marker + std::string_view("e+").size(), end, exponent);

  if (exponent / 3 >= kFirstNamelessRange) return std::nullopt;
  constexpr std::array<double, 3> kShifts = {1, 10, 100};
  // 45,678 has mantissa 4.5678 and exponent 4: 4 % 3 shifts it to 45.678, and 4 / 3 makes the
  // range 1.
  return Scaled{mantissa * kShifts.at(exponent % 3), exponent / 3};
}

// Range 34 is step 23 past the first decade, which is unit 3 of decade 2, so "tT" in brief. The
// range must be below kFirstNamelessRange, or at() throws.
std::string NameOfRange(std::size_t range, std::string_view ScaleName::*form) {
  if (range == 0) return {};
  if (range < kFirstDecadeRange) return std::string(kPlainScales.at(range - 1).*form);
  const std::size_t step = range - kFirstDecadeRange;
  return std::string(kUnits.at(step % kUnits.size()).*form).append(kDecades.at(step / kUnits.size()).*form);
}

// An empty prefix equals the first entry, so a bare decade such as "decillion" gets unit 0.
std::optional<std::size_t> TypedUnit(std::string_view prefix) {
  for (std::size_t unit = 0; unit < kTypedUnits.size(); ++unit) {
    const bool matches = unit < kFirstLooseUnit ? prefix == kTypedUnits[unit]
                                                : prefix.find(kTypedUnits[unit]) != std::string_view::npos;
    if (matches) return unit;
  }
  return std::nullopt;
}

// A compound word is known by the first decade that it contains, wherever that stands.
std::optional<std::size_t> RangeOfWord(std::string_view word) {
  for (std::size_t plain = 0; plain < kPlainScales.size(); ++plain) {
    if (word == kPlainScales[plain].word) return plain + 1;
  }
  for (std::size_t decade = 0; decade < kDecades.size(); ++decade) {
    if (word.find(kDecades[decade].word) == std::string_view::npos) continue;
    // In "undecillion" the text before "dec" is "un", unit 1, so the range is 11 + 0 + 1 = 12, or
    // 10^36.
    const std::optional<std::size_t> unit = TypedUnit(word.substr(0, word.find(kDecadeStems[decade])));
    // An unknown prefix rejects the word outright; later decades are not tried.
    if (!unit) return std::nullopt;
    return kFirstDecadeRange + decade * kUnits.size() + *unit;
  }
  return std::nullopt;
}

std::string WithSign(double number) {
  const std::string digits = Culture::Current().Trimmed(std::abs(number), 2);
  // The sign is chosen after trimming, so a tiny loss that trims to 0 reads "+0" and not "-0".
  return (number < 0 && digits != "0" ? "-" : "+") + digits;
}

}  // namespace

std::string DoubleExtensions::MakeString(double amount) {
  const std::string sign = amount < 0 ? "-" : "";
  const double size = std::abs(amount);
  // Sizes between 0 and 1 have a negative exponent, which Scale cannot read, and NaN would come
  // out as too large. Zero itself goes on to Scale.
  if (std::isnan(size) || (size > 0 && size < 1)) return sign + Culture::Current().Grouped(size, 2);

  const std::optional<Scaled> scaled = Scale(size);
  if (!scaled) return kTooLarge;
  // The cut is made on the size without its sign, so negative amounts are cut towards zero too:
  // -1,239,999 gives "-1.23m".
  return sign + Culture::Current().General(std::floor(scaled->leading * 100) / 100) +
         NameOfRange(scaled->range, &ScaleName::brief);
}

std::string DoubleExtensions::MakeRoundedString(double amount) {
  // Negative amounts of whatever size end here, as a rounded number with no scale word.
  if (amount < 1) return Culture::Current().General(RoundToWhole(amount));
  const std::optional<Scaled> scaled = Scale(amount);
  if (!scaled) return kTooLarge;

  const double whole = RoundToWhole(scaled->leading);
  // 999,600 has a leading part of 999.6, which would round to 1000 thousand, so it keeps its
  // decimals and reads "999.6 thousand".
  const std::string number = Culture::Current().General(whole < 1000 ? whole : RoundToCents(scaled->leading));
  return scaled->range == 0 ? number : number + " " + NameOfRange(scaled->range, &ScaleName::word);
}

std::optional<double> DoubleExtensions::TryExtendedParse(std::string_view text) {
  if (const std::optional<double> plain = Culture::Current().ParseNumber(text)) return plain;
  const std::size_t space = text.find(' ');
  if (space == std::string_view::npos) return std::nullopt;

  const std::string_view rest = text.substr(space + 1);
  const std::optional<double> number = Culture::Current().ParseNumber(text.substr(0, space));
  // Only the first word after the number counts; whatever follows a further space is ignored.
  const std::optional<std::size_t> range = RangeOfWord(rest.substr(0, rest.find(' ')));
  if (!number || !range) return std::nullopt;

  const double amount = *number * std::pow(10.0, 3 * *range);
  // A number and a scale that are each in range can still overflow together.
  if (!std::isfinite(amount)) return std::nullopt;
  return amount;
}

int StringExtensions::CountLines(std::string_view text) {
  // An empty text counts as one line, and a closing newline starts another.
  return static_cast<int>(std::ranges::count(text, '\n')) + 1;
}

std::string MoneyText(double amount) {
  return Master::InGameCurrencySymbol + DoubleExtensions::MakeString(amount);
}

std::string NumberFormatter::Format(double number, NumberFormat numberFormat) {
  const Culture& culture = Culture::Current();
  // Percentage takes a fraction, so 0.25 gives "25%". PercentChange takes a factor, so 1.5 gives
  // "+50%" and 0.9 gives "-10%".
  switch (numberFormat) {
    case NumberFormat::Amount:
      return FormatBigAmount(number);
    case NumberFormat::Percentage:
      return culture.Trimmed(number * 100, 2) + "%";
    case NumberFormat::Time:
      return FormatTime(number);
    case NumberFormat::Frequency:
      return culture.Trimmed(number, 2) + "/s";
    case NumberFormat::PercentChange:
      return WithSign((number - 1) * 100) + "%";
    case NumberFormat::Full:
      break;
  }
  return culture.General(number);
}

std::string NumberFormatter::FormatBigAmount(double number) {
  if (!std::isfinite(number)) return Culture::Current().General(number);
  const double size = std::abs(number);
  // Sizes below 1 have a negative logarithm, and zero an infinite one, so they are held at range
  // 0. For 1,234,567 the logarithm 6.09 divided by 3 is cut to range 2.
  const int range = size < 1 ? 0 : static_cast<int>(std::log10(size) / 3);
  const double scaled = size / std::pow(1000.0, range);
  // Keeps about three digits, as in 1.23, 12.3 and 123.
  const int decimals = scaled >= 100 ? 0 : scaled >= 10 ? 1 : 2;
  return (number < 0 ? "-" : "") + Culture::Current().Trimmed(scaled, decimals) + GetSuffix(range);
}

std::string NumberFormatter::FormatTime(double seconds) {
  constexpr std::int64_t kMinute = 60;
  constexpr std::int64_t kHour = 60 * kMinute;
  constexpr std::int64_t kDay = 24 * kHour;

  // Rounding up lets a remaining 0.2 seconds still read "1s". Zero gives an empty text.
  std::int64_t left = DeltaDNAHandler::ConvertToLong(std::ceil(seconds));
  std::string text;
  // Each call takes its whole units off what is left, so the calls must run from the largest unit
  // down.
  const auto take = [&](std::int64_t unit, char letter) {
    if (left < unit) return;
    if (!text.empty()) text += ' ';
    text += std::to_string(left / unit) + letter;
    left %= unit;
  };
  // Exactly one day reads "24h".
  if (left > kDay) take(kDay, 'd');
  take(kHour, 'h');
  take(kMinute, 'm');
  take(1, 's');
  return text;
}

// After "T" come pairs of letters: range 5 is "aa", 6 is "ab" and 31 is "ba". The range must not
// be negative.
std::string NumberFormatter::GetSuffix(int range) {
  constexpr std::array<const char*, 5> kBaseSuffixes = {"", "K", "M", "B", "T"};
  constexpr int kLetters = 26;

  const int beyond = range - static_cast<int>(kBaseSuffixes.size());
  if (beyond < 0) return kBaseSuffixes.at(range);
  return {static_cast<char>('a' + beyond / kLetters), static_cast<char>('a' + beyond % kLetters)};
}
