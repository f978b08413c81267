// The achievements, as they are submitted to the game services.
#pragma once

#include <array>
#include <string_view>

// Each value is the index of its text in kAchievementNames, so a new achievement goes into both
// lists at the same place.
enum class AchievementNames {
  // clang-format off
  FirstSteps, EmployeeoftheMonth, Trainee, Novice, Intermediate, Adept, Expert, Master, GrandMaster, Lord,
  HighLord, Guru, Enlightened, Divine, Thousandaire, Millionaire, Billionaire, Rebirth, Stonks, MoreStonks,
  PassiveAggressive, WarmWheels, GamblersFallacy, Nerd, Egghead, Poindexter, Einstein,
  // clang-format on
};

// The size is written out: a text too many does not compile, but one too few leaves an empty name
// at the end.
inline constexpr std::array<std::string_view, 27> kAchievementNames = {
    // clang-format off
    "FirstSteps", "EmployeeoftheMonth", "Trainee", "Novice", "Intermediate", "Adept", "Expert", "Master",
    "GrandMaster", "Lord", "HighLord", "Guru", "Enlightened", "Divine", "Thousandaire", "Millionaire",
    "Billionaire", "Rebirth", "Stonks", "MoreStonks", "PassiveAggressive", "WarmWheels", "GamblersFallacy",
    "Nerd", "Egghead", "Poindexter", "Einstein",
    // clang-format on
};

// Trainee, for example, has the value 2 and gives the third text. A value outside the table throws
// std::out_of_range, or fails to compile in a constant expression.
constexpr std::string_view NameOf(AchievementNames achievement) {
  return kAchievementNames.at(static_cast<std::size_t>(achievement));
}
