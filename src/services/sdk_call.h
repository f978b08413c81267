// Keeps the failure of an outside service from the game.
#pragma once

#include "platform/engine/log.h"
#include "platform/sdk/sdk.h"

// The failure is a warning, which is not sent on to analytics: that may be the service that failed.
template <class Call>
void TryQuietly(Call&& call) {
  try {
    call();
  } catch (const std::exception& exception) {
    Log::Warning(Describe(exception, "\n"));
  }
}

// The failure is an error, and so reaches analytics.
template <class Call>
void TryAndReport(Call&& call) {
  try {
    call();
  } catch (const std::exception& exception) {
    Log::Error(Describe(exception, "\n"));
  }
}
