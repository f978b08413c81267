// How a job's rate becomes a shift's pay, for the shift itself and for the screens that announce it.
#pragma once

#include "core/records/content.h"

// The rate before any raise.
inline double StartingRate(const Orvia::Job& job, double multiplier) {
  return job.data.baseRate * (1 + multiplier);
}

struct PayRange {
  double low;
  double high;
};

inline PayRange CriminalPayRange(double rate) {
  const double spread = 0.3 * rate;
  return {rate - spread, rate + spread};
}

// While a cash boost runs.
inline double Boosted(double income) { return income + income * 0.5; }
