/*
 * Writes and reads numbers and times in the manner of a locale. The constructor picks a row of a
 * constant table by the locale's tag, and formatting and parsing take their separators and date
 * order from that row. Numbers are written through Decimal, which rounds and groups a string of
 * decimal digits instead of a binary value. Parsing goes the other way: a number is rewritten with
 * a plain point before it is converted, and date fields are read as they stand, then swapped into
 * place.
 */
#include "platform/engine/culture.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/internal/launch.h"
#include "platform/engine/internal/locale_tag.h"
#include "platform/engine/internal/scanning.h"
#include "platform/engine/utf8.h"

struct Culture::Conventions {
  // The month comes first only together with the twelve-hour clock.
  enum class DateOrder { MonthFirst, DayFirst, YearFirst };

  // Each between blanks: languages, or a language with its region.
  std::string_view tags;
  std::string_view groupSeparator;
  std::string_view decimalSeparator;
  DateOrder dateOrder;
  std::string_view dateSeparator;
};

namespace {

using DateOrder = Culture::Conventions::DateOrder;

constexpr std::string_view kNoBreakSpace = "\u00A0";

// The first row also serves locales that no row names, so it has to stay first. The blanks around
// each tag keep a short tag from matching inside a longer one.
constexpr auto kConventions = std::to_array<Culture::Conventions>({
    {" en ", ",", ".", DateOrder::MonthFirst, "/"},
    {" en-gb en-au en-nz en-ie en-in es-mx he th ", ",", ".", DateOrder::DayFirst, "/"},
    {" de da ro tr hr sl is ", ".", ",", DateOrder::DayFirst, "."},
    {" de-ch ", "'", ".", DateOrder::DayFirst, "."},
    {" es it pt ca el id vi ", ".", ",", DateOrder::DayFirst, "/"},
    {" nl ", ".", ",", DateOrder::DayFirst, "-"},
    {" fr pt-pt ", kNoBreakSpace, ",", DateOrder::DayFirst, "/"},
    {" ru uk be bg pl cs sk fi nb et lv ", kNoBreakSpace, ",", DateOrder::DayFirst, "."},
    {" sv lt hu ", kNoBreakSpace, ",", DateOrder::YearFirst, "-"},
    {" ja zh ko ", ",", ".", DateOrder::YearFirst, "/"},
});

// Searches the whole table for the language with its region before it tries the language alone, so
// the order of rows does not matter: "en-gb" finds the day-first row, while "en-us", which no row
// lists, goes on to "en".
const Culture::Conventions& ConventionsOf(const LocaleTag& locale) {
  for (const std::string& tag : {locale.language + '-' + locale.region, locale.language}) {
    for (const Culture::Conventions& conventions : kConventions) {
      if (conventions.tags.find(' ' + tag + ' ') != std::string_view::npos) return conventions;
    }
  }
  return kConventions.front();
}

// A finite number as its shortest decimal digits, so that 2.675 rounds as it reads.
struct Decimal {
  // Needs a finite value, which callers check first, because the text of any other has no exponent
  // to read. 1234.5 is written as 1.2345e+03 and becomes the digits 12345 with the point at 4;
  // 0.05 becomes the digit 5 with the point at -1.
  template <class Number>
  explicit Decimal(Number value) : negative(value < 0) {
    std::array<char, 32> buffer{};
    const auto written =
        std::to_chars(buffer.begin(), buffer.end(), std::abs(value), std::chars_format::scientific);
    const std::string text(buffer.data(), written.ptr);
    const std::size_t exponent = text.find('e');
    digits = text.substr(0, exponent);
    std::erase(digits, '.');
    point = std::stoi(text.substr(exponent + 1)) + 1;
  }

  // Leaves at least one digit before the point and exactly that many after it.
  void Round(int decimals) {
    // Zeros in front bring the point up to 1: for 0.05 two are added, giving 005, which reads as
    // 0.05.
    if (point < 1) digits.insert(0, 1 - std::exchange(point, 1), '0');
    const std::size_t kept = point + std::max(decimals, 0);
    // The first dropped digit alone decides, so a half rounds away from zero. 2.675 to two places
    // keeps 267, sees the 5 and becomes 2.68.
    bool carry = digits.size() > kept && digits[kept] >= '5';
    digits.resize(kept, '0');
    for (auto digit = digits.rbegin(); carry && digit != digits.rend(); ++digit) {
      carry = *digit == '9';
      *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
    // Every kept digit was a 9: 9.99 to one place leaves 00 and a carry, which becomes 100 with
    // the point at 2, or 10.0.
    if (carry) {
      digits.insert(0, "1");
      ++point;
    }
    // Keeps a small negative number that rounds to nothing from being written as -0.00.
    if (digits.find_first_not_of('0') == std::string::npos) negative = false;
  }

  // Stops at the point, so 2.50 becomes 2.5 but 100 keeps its zeros.
  void TrimZeros() {
    while (std::ssize(digits) > point && digits.back() == '0') digits.pop_back();
  }

  // Needs the point at 1 or more, or the text would lack a digit before the separator. Groups are
  // counted back from the point: with seven whole digits, separators go before the second and the
  // fifth. An empty group separator leaves the digits ungrouped.
  std::string Write(std::string_view groupSeparator, std::string_view decimalSeparator) const {
    std::string text = negative ? "-" : "";
    for (int i = 0; i < std::ssize(digits); ++i) {
      if (i == point) text += decimalSeparator;
      if (i > 0 && i < point && (point - i) % 3 == 0) text += groupSeparator;
      text += digits[i];
    }
    return text;
  }

  bool negative;
  std::string digits;
  // How many of the digits stand before the point; zero or less for a small number.
  int point;
};

std::string NameOfNonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value > 0 ? "Infinity" : "-Infinity";
}

// A number longer than the width is kept whole; the min stops the unsigned subtraction from
// wrapping round.
std::string Padded(int value, std::size_t width) {
  const std::string digits = std::to_string(value);
  return std::string(width - std::min(width, digits.size()), '0') + digits;
}

// A template, so that a float gets the shortest digits that identify it as a float; widened to
// double first, 0.1f would show many more.
template <class Number>
std::string WriteGeneral(Number value, std::string_view decimalSeparator) {
  if (!std::isfinite(value)) return NameOfNonFinite(value);
  Decimal number(value);
  const int exponent = number.point - 1;
  // 0.0001 is still written out, while 0.00001 becomes 1E-05 and 1e15 becomes 1E+15.
  if (exponent >= 15 || exponent < -4) {
    number.point = 1;
    return number.Write({}, decimalSeparator) + (exponent < 0 ? "E-" : "E+") + Padded(std::abs(exponent), 2);
  }
  // Asks for as many decimals as there are digits after the point, so nothing is rounded away and
  // only missing zeros are filled in: the digits 12 with the point at 4 become 1200.
  number.Round(static_cast<int>(number.digits.size()) - number.point);
  return number.Write({}, decimalSeparator);
}

std::string TakeSign(std::string_view& text) { return !Take(text, "+") && Take(text, "-") ? "-" : ""; }

bool TakeGroupSeparator(std::string_view& text, std::string_view separator) {
  // Nobody types a no-break space.
  return Take(text, separator) || (separator == kNoBreakSpace && Take(text, " "));
}

}  // namespace

Culture::Culture(std::string_view tag) : conventions_(&ConventionsOf(LocaleTag(tag))) {}

const Culture& Culture::Current() {
  static const Culture fallback;
  const Launch* launch = Launch::Running();
  return launch != nullptr ? launch->culture : fallback;
}

std::string Culture::Grouped(double value, int decimals) const {
  if (!std::isfinite(value)) return NameOfNonFinite(value);
  Decimal number(value);
  number.Round(decimals);
  return number.Write(conventions_->groupSeparator, conventions_->decimalSeparator);
}

std::string Culture::Trimmed(double value, int maxDecimals) const {
  if (!std::isfinite(value)) return NameOfNonFinite(value);
  Decimal number(value);
  number.Round(maxDecimals);
  number.TrimZeros();
  return number.Write({}, conventions_->decimalSeparator);
}

std::string Culture::General(double value) const {
  return WriteGeneral(value, conventions_->decimalSeparator);
}

std::string Culture::General(float value) const {
  return WriteGeneral(value, conventions_->decimalSeparator);
}

std::optional<double> Culture::ParseNumber(std::string_view text) const {
  text = utf8::Trim(text);
  std::string plain = TakeSign(text);
  const std::string_view firstGroup = TakeDigits(text);
  plain += firstGroup;
  // Separators count only after a first digit, and groups may have any length: where the comma
  // groups, both "1,234" and "12,34" read as 1234.
  while (!firstGroup.empty() && TakeGroupSeparator(text, conventions_->groupSeparator))
    plain += TakeDigits(text);
  if (Take(text, conventions_->decimalSeparator)) plain.append(".").append(TakeDigits(text));
  if (Take(text, "e") || Take(text, "E")) {
    plain += 'e' + TakeSign(text);
    plain += TakeDigits(text);
  }
  // Anything left unread, such as a unit or a second decimal separator, makes the whole text no
  // number.
  return text.empty() ? ParseExactly<double>(plain) : std::nullopt;
}

std::string Culture::Format(DateTime time) const {
  const CivilTime civil = time.ToCivil();
  const std::string mark(conventions_->dateSeparator);
  const std::string year = Padded(civil.year, 4);
  const std::string minutesOn = ':' + Padded(civil.minute, 2) + ':' + Padded(civil.second, 2);
  if (conventions_->dateOrder == DateOrder::MonthFirst) {
    // The twelve-hour clock has no hour 0: hour 0 gives 12 AM, 12 gives 12 PM and 13 gives 1 PM.
    return Padded(civil.month, 1) + mark + Padded(civil.day, 1) + mark + year + ' ' +
           Padded((civil.hour + 11) % 12 + 1, 1) + minutesOn + (civil.hour < 12 ? " AM" : " PM");
  }
  const std::string day = Padded(civil.day, 2);
  const std::string month = mark + Padded(civil.month, 2) + mark;
  const std::string date =
      conventions_->dateOrder == DateOrder::DayFirst ? day + month + year : year + month + day;
  return date + ' ' + Padded(civil.hour, 2) + minutesOn;
}

// The text's own shape tells its order where it can, so that a stored time survives a change of culture.
std::optional<DateTime> Culture::ParseDateTime(std::string_view text) const {
  text = utf8::Trim(text);
  const std::size_t firstMark = text.find_first_of("/.-");
  if (firstMark == std::string_view::npos) return std::nullopt;
  const std::string_view mark = text.substr(firstMark, 1);

  CivilTime civil;
  // The first mark found must also stand between month and year. The fields are named here as if
  // the day came first; the swaps at the end correct that.
  if (!TakeField(text, civil.day, mark) || !TakeField(text, civil.month, mark) ||
      !TakeField(text, civil.year)) {
    return std::nullopt;
  }
  const bool hasTime = Take(text, " ");
  if (hasTime && !(TakeField(text, civil.hour, ":") && TakeField(text, civil.minute, ":") &&
                   TakeField(text, civil.second))) {
    return std::nullopt;
  }
  const bool twelveHours = text == " AM" || text == " PM";
  if (twelveHours ? civil.hour > 12 : !text.empty()) return std::nullopt;
  // The remainder turns 12 into 0 before the afternoon's 12 is added, so 12 AM is hour 0 and 12 PM
  // is hour 12.
  if (twelveHours) civil.hour = civil.hour % 12 + (text == " PM" ? 12 : 0);

  // Four characters before the first mark mean a leading year, with the month already in the
  // middle. Otherwise AM or PM tells that the month leads, and a slash without either is left to
  // this culture; dots and dashes stay day first.
  if (firstMark == 4) {
    std::swap(civil.day, civil.year);
  } else if (twelveHours || (mark == "/" && conventions_->dateOrder == DateOrder::MonthFirst)) {
    std::swap(civil.day, civil.month);
  }
  return DateTime::FromCivil(civil);
}
