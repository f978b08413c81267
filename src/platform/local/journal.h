// Where the offline stand-ins report what they accepted: a size-capped file of the data folder, one line of
// JSON for each entry, and whoever listens.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/data_folder.h"
#include "platform/sdk/event_params.h"

struct JournalEntry {
  // analytics, appAnalytics, attribution, social, ads, store, gameServices, notifications, review, haptics
  // or links.
  std::string service;
  std::string name;
  Params params;
};

class Journal {
 public:
  using Listener = std::function<void(const JournalEntry&)>;

  Journal(DataFolder& folder, Listener listener);

  void Record(std::string service, std::string name, Params params = {});

 private:
  CappedFile file_;
  Listener listener_;
};

// {"service": ..., "name": ..., "params": {...}} on one line; valid JSON whatever the values are.
std::string ToJson(const JournalEntry& entry);
