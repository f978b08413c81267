/*
 * Requests a review flow from the store and launches it when the answer comes, unless a newer
 * request has been made since.
 */
#include "services/pelk_in_app_review.h"

#include "platform/sdk/review.h"
#include "services/sdk_call.h"

void PelkInAppReview::TryGetReview() {
  const auto launch = [request = ++*latestRequest_](const ReviewFlow& flow) {
    // With requests 1 and 2 pending, the answer to 1 finds the counter at 2 and is dropped.
    if (request != *latestRequest_) return;
    if (!flow.error.empty()) return Log::Error("The review flow could not be requested: " + flow.error);
    Sdk<Review>().LaunchFlow(flow.ticket, [] { Log::Info("The review flow has finished."); });
  };
  Log::Info("Requesting the review flow.");
  TryAndReport([&launch] { Sdk<Review>().RequestFlow(launch); });
}
