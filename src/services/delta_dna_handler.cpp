#include "services/delta_dna_handler.h"

#include <utility>

#include "core/master.h"
#include "platform/sdk/analytics_events.h"
#include "services/consent.h"
#include "services/held_events.h"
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
  if (AwaitsConsent()) return;
  if (adsConsent && analyticsConsent) {
    // What waited for the answer leaves now rather than at the next poll.
    if (instance) instance->CheckQueue();
    return;
  }
  // Stopping cannot be undone, so it waits for the answer.
  QueuedEvents->clear();
  QueuedGameEvents->clear();
  TryQuietly([] { Sdk<AnalyticsEvents>().StopTracking(); });
}

bool DeltaDNAHandler::HasStarted() { return Sdk<AnalyticsEvents>().HasStarted(); }

std::string DeltaDNAHandler::UserID() { return Sdk<AnalyticsEvents>().UserId(); }

void DeltaDNAHandler::LogEvent(EventInfo event) {
  if (HasOptedOut()) return;
  if (MustWait()) return Hold(*QueuedEvents, std::move(event));
  Record(std::move(event.eventName), std::move(event.eventParams));
}

void DeltaDNAHandler::LogEvent(GameEvent event) {
  if (HasOptedOut()) return;
  if (MustWait()) return Hold(*QueuedGameEvents, std::move(event));
  Record(std::move(event.name), std::move(event.params));
}

// Both queues together hold no more than any other service.
template <class Event>
void DeltaDNAHandler::Hold(std::deque<Event>& queue, Event event) {
  if (QueuedEvents->size() + QueuedGameEvents->size() < kMaxHeldEvents) queue.push_back(std::move(event));
}

bool DeltaDNAHandler::MustWait() { return !HasStarted() || AwaitsConsent(); }

void DeltaDNAHandler::Record(std::string name, Params params) {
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
  if ((QueuedEvents->empty() && QueuedGameEvents->empty()) || MustWait()) return;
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
