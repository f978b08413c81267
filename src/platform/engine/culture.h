// How the device's culture writes and reads numbers, dates and letters.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/time.h"

class Culture {
 public:
  // From a tag such as "de-DE" or "de_DE.UTF-8". An unknown one writes as "en-US" does.
  explicit Culture(std::string_view tag = "en-US");
  // The running app's; "en-US" when none runs.
  static const Culture& Current();

  // Group separators and exactly that many decimals, halves away from zero: "1,234.50".
  std::string Grouped(double value, int decimals = 0) const;
  // No group separators and at most that many decimals, halves away from zero: "1234.5".
  std::string Trimmed(double value, int maxDecimals) const;
  // The shortest text that reads back the same; an exponent from 1E+15 up and below 0.0001.
  std::string General(double value) const;
  std::string General(float value) const;
  // Takes surrounding blanks, a sign, group separators, a fraction and an exponent. Finite numbers only.
  std::optional<double> ParseNumber(std::string_view text) const;

  // The general date and time format: "3/14/2026 12:00:00 PM", "14.03.2026 12:00:00".
  std::string Format(DateTime time) const;
  std::optional<DateTime> ParseDateTime(std::string_view text) const;

  // Dictionary order, which looks at case and accents last.
  bool Precedes(std::string_view left, std::string_view right) const;

  struct Conventions;

 private:
  const Conventions* conventions_;
};

// UTF-8, for the Latin alphabets.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
