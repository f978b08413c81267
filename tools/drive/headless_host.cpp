/*
 * Keeps real time as a count of seconds and the calendar as an origin to which that count is
 * added, so Advance moves both clocks and Skip only the origin. Assets held in memory are laid
 * over those of the content folder.
 */
#include "drive/headless_host.h"

#include <cmath>
#include <set>
#include <stdexcept>

HeadlessHost::HeadlessHost(DataFolder& data, std::optional<ContentFolder> content)
    : data_(data), content_(std::move(content)) {
  device.uniqueId = "headless-device";
  SetNow(kDefaultLaunchTime);
}

void HeadlessHost::SetNow(std::string_view isoTime) {
  const std::optional<DateTime> now = DateTime::FromIso(isoTime);
  if (!now) {
    throw std::invalid_argument("\"" + std::string(isoTime) + "\" is not a time like " + kDefaultLaunchTime +
                                ".");
  }
  // The difference is the time elapsed so far. Asking for 12:00:00 after 10 seconds puts the
  // origin at 11:59:50, so the clock shows noon now.
  calendarOrigin_ = *now - (UtcNow() - calendarOrigin_);
}

void HeadlessHost::Advance(double seconds) { realSeconds_ += seconds; }

void HeadlessHost::Skip(double seconds) {
  calendarOrigin_ = calendarOrigin_ + TimeSpan::FromSeconds(seconds);
}

DateTime HeadlessHost::UtcNow() const {
  // Rounded, so that sixty frames make exactly one second.
  const TimeSpan elapsed{std::llround(realSeconds_ * TimeSpan::kTicksPerSecond)};
  return {(calendarOrigin_ + elapsed).ticks, DateTime::Kind::Utc};
}

std::optional<std::string> HeadlessHost::ReadAsset(std::string_view name) const {
  // An entry without bytes is returned as it is, which hides the content's file of that name.
  if (const auto asset = assets.find(name); asset != assets.end()) return asset->second;
  return content_ ? content_->Read(name) : std::nullopt;
}

std::vector<std::string> HeadlessHost::ListAssets(std::string_view folder) const {
  std::set<std::string> names;
  if (content_) {
    for (std::string& name : content_->List(folder)) names.insert(std::move(name));
  }
  // Joining an empty name adds the closing separator, so that listing "menu" does not take in
  // "menus/a".
  const std::string prefix = (std::filesystem::path(folder) / "").string();
  for (const auto& [name, bytes] : assets) {
    if (!bytes) {
      names.erase(name);
    } else if (name.starts_with(prefix)) {
      names.insert(name);
    }
  }
  return {names.begin(), names.end()};
}
