#include "platform/engine/time.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/engine/internal/launch.h"
#include "platform/engine/internal/scanning.h"

namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days kDayAfterLast = chrono::year(kLastYear + 1) / 1 / 1;
constexpr std::int64_t kLastTick = (kDayAfterLast - kFirstDay).count() * TimeSpan::kTicksPerDay - 1;
constexpr unsigned kKindShift = 62;
constexpr std::size_t kFractionDigits = 7;

bool IsBetween(int value, int min, int max) { return value >= min && value <= max; }

// Longer spans lead out of the calendar anyway, and could overflow.
std::int64_t BoundedTicks(TimeSpan span) { return std::clamp(span.ticks, -kLastTick, kLastTick); }

}  // namespace

double Time::Game() { return Launch::Current().scheduler.now(); }

float Time::Delta() { return static_cast<float>(Launch::Current().scheduler.frameSeconds()); }

double Time::Real() {
  const Launch& launch = Launch::Current();
  return launch.host.RealSeconds() - launch.realSecondsAtStart;
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
  using Limits = std::numeric_limits<std::int64_t>;
  const double ticks = seconds * kTicksPerSecond;
  if (std::isnan(ticks)) return {};
  if (ticks >= static_cast<double>(Limits::max())) return {Limits::max()};
  if (ticks <= static_cast<double>(Limits::min())) return {Limits::min()};
  return {std::llround(ticks)};
}

DateTime DateTime::UtcNow() { return {Launch::Current().host.UtcNow().ticks, Kind::Utc}; }

DateTime DateTime::Now() { return {(UtcNow() + Launch::Current().host.UtcOffset()).ticks, Kind::Local}; }

std::optional<DateTime> DateTime::FromCivil(const CivilTime& civil, Kind kind) {
  if (!IsBetween(civil.year, 1, kLastYear) || !IsBetween(civil.month, 1, 12) ||
      !IsBetween(civil.day, 1, 31) || !IsBetween(civil.hour, 0, 23) || !IsBetween(civil.minute, 0, 59) ||
      !IsBetween(civil.second, 0, 59)) {
    return std::nullopt;
  }
  const chrono::year_month_day date = chrono::year(civil.year) / civil.month / civil.day;
  if (!date.ok()) return std::nullopt;
  const std::int64_t days = (chrono::sys_days(date) - kFirstDay).count();
  const std::int64_t seconds = (civil.hour * 60 + civil.minute) * 60 + civil.second;
  return DateTime{days * TimeSpan::kTicksPerDay + seconds * TimeSpan::kTicksPerSecond, kind};
}

std::optional<DateTime> DateTime::FromPacked(std::int64_t packed) {
  constexpr std::array kKinds{Kind::Unspecified, Kind::Utc, Kind::Local, Kind::Local};
  const auto bits = static_cast<std::uint64_t>(packed);
  const auto ticks = static_cast<std::int64_t>(bits & ((1ULL << kKindShift) - 1));
  if (ticks > kLastTick) return std::nullopt;
  return DateTime{ticks, kKinds.at(bits >> kKindShift)};
}

std::optional<DateTime> DateTime::FromIso(std::string_view text) {
  CivilTime civil;
  if (!TakeField(text, civil.year, "-") || !TakeField(text, civil.month, "-") ||
      !TakeField(text, civil.day, "T") || !TakeField(text, civil.hour, ":") ||
      !TakeField(text, civil.minute, ":") || !TakeField(text, civil.second)) {
    return std::nullopt;
  }
  std::string fraction(Take(text, ".") ? TakeDigits(text) : "0");
  const std::optional<DateTime> whole = FromCivil(civil, Take(text, "Z") ? Kind::Utc : Kind::Unspecified);
  if (!whole || fraction.empty() || !text.empty()) return std::nullopt;
  fraction.resize(kFractionDigits, '0');
  return *whole + TimeSpan{std::stoll(fraction)};
}

CivilTime DateTime::ToCivil() const {
  const chrono::year_month_day date = kFirstDay + chrono::days(ticks / TimeSpan::kTicksPerDay);
  const auto seconds = static_cast<int>(ticks % TimeSpan::kTicksPerDay / TimeSpan::kTicksPerSecond);
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          seconds / 3600,
          seconds / 60 % 60,
          seconds % 60};
}

std::int64_t DateTime::ToPacked() const {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | static_cast<std::uint64_t>(kind)
                                                                           << kKindShift);
}

std::string DateTime::ToIso() const {
  const CivilTime civil = ToCivil();
  std::array<char, 96> text{};
  std::snprintf(text.data(), text.size(), "%04d-%02d-%02dT%02d:%02d:%02d.%07d%s", civil.year, civil.month,
                civil.day, civil.hour, civil.minute, civil.second,
                static_cast<int>(ticks % TimeSpan::kTicksPerSecond), kind == Kind::Utc ? "Z" : "");
  return text.data();
}

DateTime DateTime::Date() const { return {ticks - ticks % TimeSpan::kTicksPerDay, kind}; }

DateTime DateTime::operator+(TimeSpan span) const {
  return {std::clamp<std::int64_t>(ticks + BoundedTicks(span), 0, kLastTick), kind};
}

DateTime DateTime::operator-(TimeSpan span) const { return *this + TimeSpan{-BoundedTicks(span)}; }
