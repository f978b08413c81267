/*
 * Counts the seconds spent in the app across launches, going on from the stored total and adding
 * each frame's time, and logs a heartbeat once 60 seconds have passed without an event.
 */
#include "services/pelk_analytics_application.h"

#include "core/rounding.h"
#include "services/delta_dna_handler.h"
#include "services/pelk_analytics.h"
#include "services/pelk_kit.h"

void HeartbeatManager::Check() {
  constexpr double kMaxHeartbeatDelay = 60;
  if (Time::Game() - lastHeartbeatTime_ < kMaxHeartbeatDelay) return;
  PelkAnalytics::LogEvent("heartbeat");
  Reset();
}

// Zero until the component exists, so events can be stamped before that.
int PelkAnalyticsApplication::GetTotalTimeInApp() { return instance ? instance->WholeSeconds() : 0; }

void PelkAnalyticsApplication::ResetHeartbeat() {
  if (instance) instance->heartbeat_.Reset();
}

void PelkAnalyticsApplication::OnShow() {
  timeInAppKey_ = PelkKit::Key("analytics.timeinapp");
  timeInApp_ = Settings::GetInt(timeInAppKey_);
}

void PelkAnalyticsApplication::OnFrame() {
  timeInApp_ += Time::Delta();
  heartbeat_.Check();
}

int PelkAnalyticsApplication::WholeSeconds() const {
  return DeltaDNAHandler::ConvertToInt(RoundToWhole(timeInApp_));
}

// The part of a second is rounded away, so the next launch goes on from a whole number.
void PelkAnalyticsApplication::StoreTime() const { Settings::SetInt(timeInAppKey_, WholeSeconds()); }
