// Amounts and durations as text, in the device's culture, and amounts that the player types.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace SystemExtensions {

class DoubleExtensions {
 public:
  // Cut to two decimals, never rounded up: "12.99", "1.23m", "2.5ud".
  static std::string MakeString(double amount);
  // Rounded, with the scale spelled out: "2 million".
  static std::string MakeRoundedString(double amount);
  // A finite number, alone or followed by a spelled-out scale: "1.5 million". None for anything else.
  static std::optional<double> TryExtendedParse(std::string_view text);
};

class StringExtensions {
 public:
  static int CountLines(std::string_view text);
};

}  // namespace SystemExtensions

using SystemExtensions::DoubleExtensions;
using SystemExtensions::StringExtensions;

// The currency symbol and the amount: "$1.23m".
std::string MoneyText(double amount);

enum class NumberFormat { Amount, Percentage, Time, Frequency, Full, PercentChange };

// The live events' way of writing numbers.
class NumberFormatter {
 public:
  static std::string Format(double number, NumberFormat numberFormat);
  // "1.5K", "12.3M", "1aa".
  static std::string FormatBigAmount(double number);
  // "1d 2h 3m 4s", without the parts that are zero.
  static std::string FormatTime(double seconds);
  // For that power of a thousand.
  static std::string GetSuffix(int range);
};
