#include "services/delta_dna_handler.h"

#include <utility>

#include "core/master.h"
#include "platform/sdk/analytics_events.h"
#include "services/consent.h"
#include "services/pelk_gdpr.h"
#include "services/sdk_call.h"

namespace {

constexpr std::string_view kDDNAEventCountPrefsKey = "DDNA_EVENT_COUNT";
constexpr const char* kClientVersion = "0.5";
constexpr float kQueuePollSeconds = 2.5f;

void ApplyStoredConsent() {
  const Consent consent = Consent::Stored();
  DeltaDNAHandler::SetConsent(consent.ads, consent.analytics);
}

}  // namespace

void DeltaDNAHandler::OnCreate() { BecomeInstance(instance); }

void DeltaDNAHandler::OnStart() {
  InvokeRepeating("CheckQueue", kQueuePollSeconds, kQueuePollSeconds, [this] { CheckQueue(); });
}

void DeltaDNAHandler::Init() {
  TryQuietly([] {
    Sdk<AnalyticsEvents>().Configure(AnalyticsEvents::LogLevel::Debug, kClientVersion);
    ApplyStoredConsent();
    Sdk<AnalyticsEvents>().Start(Application::Device().uniqueId);
    ApplyStoredConsent();
  });
}

void DeltaDNAHandler::SetConsent(bool adsConsent, bool analyticsConsent) {
  const bool granted = adsConsent && analyticsConsent;
  // Stopping cannot be undone, and a player who has yet to answer has not refused.
  awaitingConsent_ = !granted && PelkGDPR::AwaitsAnswer();
  if (granted || awaitingConsent_) return;
  TryQuietly([] { Sdk<AnalyticsEvents>().StopTracking(); });
}

bool DeltaDNAHandler::HasStarted() { return Sdk<AnalyticsEvents>().HasStarted(); }

std::string DeltaDNAHandler::UserID() { return Sdk<AnalyticsEvents>().UserId(); }

void DeltaDNAHandler::LogEvent(EventInfo event) {
  if (!MaySendEvent()) return;
  if (!HasStarted()) return QueuedEvents->push_back(std::move(event));
  Record(std::move(event.eventName), std::move(event.eventParams));
}

void DeltaDNAHandler::LogEvent(GameEvent event) {
  if (!MaySendEvent()) return;
  if (!HasStarted()) return QueuedGameEvents->push_back(std::move(event));
  Record(std::move(event.name), std::move(event.params));
}

void DeltaDNAHandler::Record(std::string name, Params params) {
  if (awaitingConsent_) return;
  AddCommonParams(params);
  TryQuietly([&] {
    Sdk<AnalyticsEvents>().RecordEvent(std::move(name), std::move(params));
    AddToEventCount(1);
  });
}

void DeltaDNAHandler::AddCommonParams(Params& params) {
  params.push_back({"timeInApp", *Master::TotalSeconds});
  params.push_back({"sequenceId", GetEventCount()});
}

void DeltaDNAHandler::CheckQueue() {
  if ((QueuedEvents->empty() && QueuedGameEvents->empty()) || !HasStarted()) return;
  for (EventInfo& event : std::exchange(*QueuedEvents, {})) LogEvent(std::move(event));
  for (GameEvent& event : std::exchange(*QueuedGameEvents, {})) LogEvent(std::move(event));
  CancelInvoke("CheckQueue");
}

void DeltaDNAHandler::LogError(const std::string& log) {
  const bool wasLogging = std::exchange(*loggingError_, true);
  TryQuietly([&log] { LogEvent(GameEvent{"error_log", {{"error_log_content", log}}}); });
  Log::Error(log);
  loggingError_ = wasLogging;
}

std::int64_t DeltaDNAHandler::GetEventCount() {
  return ConvertToLong(Settings::GetFloat(kDDNAEventCountPrefsKey));
}

void DeltaDNAHandler::AddToEventCount(int amount) {
  Settings::SetFloat(kDDNAEventCountPrefsKey, ConvertToFloat(static_cast<double>(GetEventCount()) + amount));
}
