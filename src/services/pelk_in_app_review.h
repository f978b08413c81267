// The publisher kit's way to the store's review prompt.
#pragma once

#include "platform/engine/engine.h"

class PelkInAppReview {
 public:
  // Supersedes a request that is still waiting for the store.
  static void TryGetReview();

 private:
  inline static PerLaunch<int> latestRequest_{0};
};
