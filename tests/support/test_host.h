// A host for tests of the engine: a virtual clock, files in memory, and no content but its `assets`.
//
//   TestHost host;
//   Runtime runtime(host);
//   Player player(host, runtime);
#pragma once

#include <string>
#include <vector>

#include "drive/headless_host.h"
#include "drive/player.h"
#include "support/memory_folder.h"

// A base of its own, so that the folder exists before the host that refers to it.
struct WithMemoryFolder {
  MemoryFolder folder;
};

class TestHost : public WithMemoryFolder, public HeadlessHost {
 public:
  explicit TestHost(std::optional<ContentFolder> content = std::nullopt)
      : HeadlessHost(folder, std::move(content)) {}

  std::vector<std::string> Logged(LogType type) const {
    std::vector<std::string> texts;
    for (const LogEntry& entry : log) {
      if (entry.type == type) texts.push_back(entry.text);
    }
    return texts;
  }
};
