/*
 * Answers the engine's questions about the machine from its clocks, environment and disk. The
 * constructor settles the device facts once, with the identifier from the data folder and the
 * language from the caller or the environment. Elapsed seconds come from a steady clock, so
 * setting the system's date does not disturb them.
 */
#include "platform/desktop/desktop_host.h"

#include <cstdlib>
#include <ctime>
#include <iostream>
#include <random>

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

// From the year 1 to 1970.
constexpr std::int64_t kUnixEpochTicks = 719'162 * TimeSpan::kTicksPerDay;

// "de_DE.UTF-8" becomes "de-DE".
std::string SystemLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    std::string tag = value;
    // "de_DE@euro" is cut to "de_DE"; without either sign the whole value stays.
    tag = tag.substr(0, tag.find_first_of(".@"));
    // Ends the search instead of trying the next variable, since LC_ALL=C outranks LANG=de_DE. The
    // default locale is then used.
    if (tag == "C" || tag == "POSIX") break;
    std::replace(tag.begin(), tag.end(), '_', '-');
    return tag;
  }
  return DeviceFacts().locale;
}

}  // namespace

DesktopHost::DesktopHost(DiskFolder& data, ContentFolder content, const std::string& locale, bool debug)
    : data_(data), content_(std::move(content)) {
  device_.uniqueId = data.DeviceId();
  device_.locale = locale.empty() ? SystemLocale() : locale;
  device_.debugBuild = debug;
}

DateTime DesktopHost::UtcNow() const {
  const auto sinceEpoch =
      std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return {kUnixEpochTicks + sinceEpoch.count(), DateTime::Kind::Utc};
}

TimeSpan DesktopHost::UtcOffset() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Seconds east of UTC, with daylight saving included: two hours ahead is 7200.
  return {local.tm_gmtoff * TimeSpan::kTicksPerSecond};
}

double DesktopHost::RealSeconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

std::uint64_t DesktopHost::RandomSeed() const {
  std::random_device random;
  return std::uniform_int_distribution<std::uint64_t>()(random);
}

void DesktopHost::OnLog(const LogEntry& entry) {
  if (echoesWarnings_ && entry.type == LogType::Warning) std::cerr << "Warning: " << entry.text << '\n';
}
