/*
 * Sends events and transactions to the analytics service, or queues them while it has not started
 * or consent is unanswered. Both forms of event end in the same Record, which adds the common
 * parameters, sends and counts. CheckQueue empties the queues, called by a repeating poll, by a
 * grant of consent, or by a new event that finds older ones waiting.
 */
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
  // The name is what CheckQueue cancels the poll by, so the two strings must match.
  InvokeRepeating("CheckQueue", kQueuePollSeconds, kQueuePollSeconds, [this] { CheckQueue(); });
}

void DeltaDNAHandler::Init() {
  TryQuietly([] {
    Sdk<AnalyticsEvents>().Configure(AnalyticsEvents::LogLevel::Debug, kClientVersion);
    ApplyStoredConsent();
    Sdk<AnalyticsEvents>().Start(Application::Device().uniqueId);
    // Nothing queued can leave before the service has started, so a grant needs this second pass
    // to empty the queues without waiting for the poll.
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
  QueuedTransactions->clear();
  TryQuietly([] { Sdk<AnalyticsEvents>().StopTracking(); });
}

bool DeltaDNAHandler::HasStarted() { return Sdk<AnalyticsEvents>().HasStarted(); }

std::string DeltaDNAHandler::UserID() { return Sdk<AnalyticsEvents>().UserId(); }

void DeltaDNAHandler::LogEvent(EventInfo event) {
  if (HasOptedOut()) return;
  if (MustWait()) return Hold(*QueuedEvents, std::move(event));
  SendHeldFirst();
  Record(std::move(event.eventName), std::move(event.eventParams));
}

void DeltaDNAHandler::LogEvent(GameEvent event) {
  if (HasOptedOut()) return;
  if (MustWait()) return Hold(*QueuedGameEvents, std::move(event));
  SendHeldFirst();
  Record(std::move(event.name), std::move(event.params));
}

// The queues together hold no more than any other service.
template <class Event>
void DeltaDNAHandler::Hold(std::deque<Event>& queue, Event event) {
  // One limit covers all three queues. Once their sum reaches it, the new event is discarded and
  // the older ones stay.
  const std::size_t held = QueuedEvents->size() + QueuedGameEvents->size() + QueuedTransactions->size();
  if (held < kMaxHeldEvents) queue.push_back(std::move(event));
}

bool DeltaDNAHandler::MustWait() { return !HasStarted() || AwaitsConsent(); }

bool DeltaDNAHandler::HoldsAny() {
  return !QueuedEvents->empty() || !QueuedGameEvents->empty() || !QueuedTransactions->empty();
}

// Between the service's start and the poll, what waited leaves at once ahead of a new event.
void DeltaDNAHandler::SendHeldFirst() {
  if (HoldsAny() && instance) instance->CheckQueue();
}

void DeltaDNAHandler::LogTransaction(Transaction transaction) {
  if (MustWait()) return Hold(*QueuedTransactions, std::move(transaction));
  SendHeldFirst();
  Record(std::move(transaction));
}

void DeltaDNAHandler::Record(Transaction transaction) {
  AddCommonParams(transaction.params);
  Sdk<AnalyticsEvents>().RecordTransaction(transaction);
  // Reached only if the service did not throw, so a failed transaction uses up no sequence number.
  AddToEventCount(1);
}

void DeltaDNAHandler::Record(std::string name, Params params) {
  AddCommonParams(params);
  TryQuietly([&] {
    Sdk<AnalyticsEvents>().RecordEvent(std::move(name), std::move(params));
    AddToEventCount(1);
  });
}

void DeltaDNAHandler::AddCommonParams(Params& params) {
  params.push_back({"timeInApp", *Master::TotalSeconds});
  // Read before the count goes up: with a count of 7 this event carries 7, and the next one 8.
  params.push_back({"sequenceId", GetEventCount()});
}

void DeltaDNAHandler::CheckQueue() {
  // Checking here keeps the LogEvent calls below from putting the events straight back into the
  // queues.
  if (!HoldsAny() || MustWait()) return;
  // All taken at once: each one that leaves would otherwise send the rest ahead of itself.
  std::deque<EventInfo> events = std::exchange(*QueuedEvents, {});
  std::deque<GameEvent> gameEvents = std::exchange(*QueuedGameEvents, {});
  std::deque<Transaction> transactions = std::exchange(*QueuedTransactions, {});
  for (EventInfo& event : events) LogEvent(std::move(event));
  for (GameEvent& event : gameEvents) LogEvent(std::move(event));
  for (Transaction& transaction : transactions) {
    // Each has its own guard, so one failure does not lose the transactions after it.
    TryAndReport([&transaction] { Record(std::move(transaction)); });
  }
  // Polling ends only after a pass that had something to send; a pass over empty queues returns
  // above and leaves it running.
  CancelInvoke("CheckQueue");
}

void DeltaDNAHandler::LogError(const std::string& log) {
  // The previous value is put back at the end, so a nested call does not clear the flag while the
  // outer one is still logging.
  const bool wasLogging = std::exchange(*loggingError_, true);
  TryQuietly([&log] { LogEvent(GameEvent{"error_log", {{"error_log_content", log}}}); });
  Log::Error(log);
  loggingError_ = wasLogging;
}

std::int64_t DeltaDNAHandler::GetEventCount() {
  return ConvertToLong(Settings::GetFloat(kDDNAEventCountPrefsKey));
}

void DeltaDNAHandler::AddToEventCount(int amount) {
  // Added as a double, so the sum cannot overflow an integer.
  Settings::SetFloat(kDDNAEventCountPrefsKey, ConvertToFloat(static_cast<double>(GetEventCount()) + amount));
}
