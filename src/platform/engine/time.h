// Game time, real time and the calendar. All three come from the host.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Time {
 public:
  // Seconds of game time since the launch. It stands still while the app is paused.
  static double Game();
  // The length of the running frame in seconds.
  static float Delta();
  // Seconds since the launch, pauses included.
  static double Real();
};

// In ticks of 100 nanoseconds. Making one saturates instead of overflowing.
struct TimeSpan {
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

  static TimeSpan FromSeconds(double seconds);
  double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  double TotalMinutes() const { return TotalSeconds() / 60; }
  // Cut toward zero.
  std::int64_t WholeSeconds() const { return ticks / kTicksPerSecond; }
  std::int64_t WholeDays() const { return ticks / kTicksPerDay; }
  std::strong_ordering operator<=>(const TimeSpan& other) const { return ticks <=> other.ticks; }
  bool operator==(const TimeSpan&) const = default;

  std::int64_t ticks = 0;
};

struct CivilTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// Ticks since 0001-01-01 00:00:00, kept within the years 1 to 9999. Comparisons ignore the kind.
struct DateTime {
  enum class Kind { Unspecified, Utc, Local };

  static DateTime UtcNow();
  static DateTime Now();
  // Each gives none for values that name no moment.
  static std::optional<DateTime> FromCivil(const CivilTime& civil, Kind kind = Kind::Unspecified);
  // The packed form holds the ticks in bits 0 to 61 and the kind in the top two.
  static std::optional<DateTime> FromPacked(std::int64_t packed);
  // "2026-03-14T12:00:00Z", with an optional fraction; without the Z the kind is unspecified.
  static std::optional<DateTime> FromIso(std::string_view text);

  CivilTime ToCivil() const;
  std::int64_t ToPacked() const;
  // "2026-03-14T12:00:00.0000000Z"; the Z only for universal time.
  std::string ToIso() const;
  // Midnight of the same day.
  DateTime Date() const;

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const;
  TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
  bool operator==(const DateTime& other) const { return ticks == other.ticks; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

  std::int64_t ticks = 0;
  Kind kind = Kind::Unspecified;
};
