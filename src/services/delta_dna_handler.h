// The one door to the analytics-events service. Events wait here until the service has started and the player
// has answered on consent, and leave with the play time and a sequence number, ahead of any raised after
// them:
//   DeltaDNAHandler::LogEvent(EventInfo{"work", {{"player_level", level}, {"job_type", job}}});
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "platform/engine/engine.h"
#include "platform/sdk/analytics_events.h"
#include "platform/sdk/event_params.h"

struct StoreProduct;

// The record form of an event.
struct EventInfo {
  std::string eventName;
  Params eventParams = {};
};

// The prepared form. It differs from a record only in waiting behind the records for the service's start.
struct GameEvent {
  std::string name;
  Params params = {};
};

class DeltaDNAHandler : public Component {
 public:
  inline static Handle<DeltaDNAHandler> instance;

  static void Init();
  // Either refusal stops the service for the rest of the launch, and drops what waits. While the first prompt
  // is unanswered, a missing consent only keeps everything from the service.
  static void SetConsent(bool adsConsent, bool analyticsConsent);

  // None of these lets a failure of the service escape.
  static void LogEvent(EventInfo event);
  static void LogEvent(GameEvent event);
  // Sends "error_log" and writes the text to the engine log.
  static void LogError(const std::string& log);
  // True while LogError runs, so that what it writes to the engine log is not forwarded again.
  static bool IsLoggingError() { return loggingError_; }

  // Waits like an event. Passes on a failure of the service, unless the transaction waited.
  static void RecordTransaction(const StoreProduct& product);

  static bool HasStarted();
  static std::string UserID();
  static std::int64_t GetEventCount();
  static void AddToEventCount(int amount);

  // Each clamps to its type's range, the integers cut toward zero. Not a number gives 0.
  static int ConvertToInt(double value);
  static std::int64_t ConvertToLong(double value);
  static float ConvertToFloat(double value);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void CheckQueue();
  static bool MustWait();
  static bool HoldsAny();
  static void SendHeldFirst();
  template <class Event>
  static void Hold(std::deque<Event>& queue, Event event);
  static void LogTransaction(Transaction transaction);
  static void Record(std::string name, Params params);
  static void Record(Transaction transaction);
  static void AddCommonParams(Params& params);

  inline static PerLaunch<std::deque<EventInfo>> QueuedEvents;
  inline static PerLaunch<std::deque<GameEvent>> QueuedGameEvents;
  inline static PerLaunch<std::deque<Transaction>> QueuedTransactions;
  inline static PerLaunch<bool> loggingError_{false};
};
