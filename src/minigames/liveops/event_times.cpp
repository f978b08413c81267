/*
 * Converts between the separate fields of an event's schedule and the engine's DateTime and
 * TimeSpan, and keeps moments in the settings. Both IsValid and the conversion to DateTime go
 * through MomentOf, so they agree on which fields name a moment.
 */
#include "minigames/liveops/event_times.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86'400;

std::optional<DateTime> MomentOf(const SerializableDateTime& time) {
  return DateTime::FromCivil({time.year, time.month, time.day, time.hour, time.minute, time.second});
}

// Unlike Settings::GetString it makes no copy, since a countdown asks in every frame.
std::string_view StoredText(std::string_view key) {
  // An absent key, or one that holds something other than a string, gives an empty view. The view
  // points into the settings, so it must be used before the entry changes.
  const auto setting = Settings::All().find(key);
  const auto* text = setting == Settings::All().end() ? nullptr : std::get_if<std::string>(&setting->second);
  return text == nullptr ? std::string_view() : *text;
}

}  // namespace

SerializableDateTime::SerializableDateTime(int year, int month, int day, int hour, int minute, int second)
    : year(year), month(month), day(day), hour(hour), minute(minute), second(second) {}

SerializableDateTime::SerializableDateTime(DateTime time) {
  const CivilTime civil = time.ToCivil();
  *this = {civil.year, civil.month, civil.day, civil.hour, civil.minute, civil.second};
}

bool SerializableDateTime::IsValid() const { return MomentOf(*this).has_value(); }

SerializableDateTime::operator DateTime() const { return MomentOf(*this).value(); }

SerializableTimeSpan::SerializableTimeSpan(int days, int hours, int minutes, int seconds)
    : days(days), hours(hours), minutes(minutes), seconds(seconds) {}

// Each field takes what the larger units leave over: 93,784 seconds become 1 day, 2 hours, 3
// minutes and 4 seconds.
SerializableTimeSpan::SerializableTimeSpan(TimeSpan span)
    : days(static_cast<int>(span.WholeDays())),
      hours(static_cast<int>(span.WholeSeconds() % kSecondsPerDay / kSecondsPerHour)),
      minutes(static_cast<int>(span.WholeSeconds() % kSecondsPerHour / kSecondsPerMinute)),
      seconds(static_cast<int>(span.WholeSeconds() % kSecondsPerMinute)) {}

SerializableTimeSpan::operator TimeSpan() const {
  // The factors are doubles because an int product would overflow from 24,856 days on.
  return TimeSpan::FromSeconds(double{kSecondsPerDay} * days + double{kSecondsPerHour} * hours +
                               double{kSecondsPerMinute} * minutes + seconds);
}

DateTime PlayerPrefsDateTime::GetDateTime(std::string_view key, DateTime defaultValue) {
  const std::string_view text = StoredText(key);
  const char* const end = text.data() + text.size();
  std::int64_t packed = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, packed);
  // The whole text has to be a number: an empty text, trailing characters or a value beyond 64
  // bits all give the default.
  if (error != std::errc() || stop != end) return defaultValue;
  return DateTime::FromPacked(packed).value_or(defaultValue);
}

void PlayerPrefsDateTime::SetDateTime(std::string_view key, DateTime value) {
  Settings::SetString(key, std::to_string(value.ToPacked()));
}
