// A host with no window, whose clocks move only when they are told to.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/content_folder.h"
#include "platform/engine/runtime.h"

// Where the calendar clock starts unless another moment is asked for.
inline constexpr const char* kDefaultLaunchTime = "2026-03-14T12:00:00Z";

class HeadlessHost : public Host {
 public:
  // Files by their path in the content. A file given as none is missing.
  using Assets = std::map<std::string, std::optional<std::string>, std::less<>>;

  // Without a content folder there are only the `assets`.
  explicit HeadlessHost(DataFolder& data, std::optional<ContentFolder> content = std::nullopt);

  // Takes a time such as kDefaultLaunchTime, and throws std::invalid_argument for any other text.
  void SetNow(std::string_view isoTime);
  // Moves real time and the calendar clock.
  void Advance(double seconds);
  // Moves the calendar clock only, forwards or back.
  void Skip(double seconds);

  const DeviceFacts& Device() const override { return device; }
  DataFolder& Data() override { return data_; }
  std::optional<std::string> ReadAsset(std::string_view name) const override;
  std::vector<std::string> ListAssets(std::string_view folder) const override;
  DateTime UtcNow() const override;
  TimeSpan UtcOffset() const override { return utcOffset; }
  double RealSeconds() const override { return realSeconds_; }
  std::uint64_t RandomSeed() const override { return seed; }
  void OnLog(const LogEntry& entry) override { log.push_back(entry); }

  DeviceFacts device;
  std::uint64_t seed = 1;
  TimeSpan utcOffset;
  // These take the place of the content's files.
  Assets assets;
  std::vector<LogEntry> log;

 private:
  DataFolder& data_;
  std::optional<ContentFolder> content_;
  // What the calendar clock showed, or would have shown, when real time was 0.
  DateTime calendarOrigin_;
  double realSeconds_ = 0;
};
