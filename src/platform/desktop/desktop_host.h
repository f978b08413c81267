// The host of a real machine: its clocks, its language and its disk.
#pragma once

#include <chrono>

#include "platform/desktop/content_folder.h"
#include "platform/desktop/disk_folder.h"
#include "platform/engine/runtime.h"

class DesktopHost : public Host {
 public:
  // The empty locale is the system's.
  DesktopHost(DiskFolder& data, ContentFolder content, const std::string& locale, bool debug);

  // Warnings of the launch, such as a damaged settings file, go to standard error; all else stays in the
  // log file.
  void StopEchoingWarnings() { echoesWarnings_ = false; }

  const DeviceFacts& Device() const override { return device_; }
  DataFolder& Data() override { return data_; }
  std::optional<std::string> ReadAsset(std::string_view name) const override { return content_.Read(name); }
  std::vector<std::string> ListAssets(std::string_view folder) const override {
    return content_.List(folder);
  }
  DateTime UtcNow() const override;
  TimeSpan UtcOffset() const override;
  double RealSeconds() const override;
  std::uint64_t RandomSeed() const override;
  void OnLog(const LogEntry& entry) override;

 private:
  DiskFolder& data_;
  ContentFolder content_;
  DeviceFacts device_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  bool echoesWarnings_ = true;
};
