// Life's interruptions: the clock that draws a random event now and then, and the event's dialog.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "progression/event_outcome.h"

namespace Orvia {

struct RandomEvent {
  // Tells the story and offers two of the outcomes.
  void Execute();
  // Each gives none when there is nothing to choose from.
  EventOutcome* GetRandomUnusedOutcome();
  EventOutcome* GetRandomOutcome();

  // For analytics.
  std::string label;
  std::string title;
  std::string message;
  std::vector<EventOutcome> possibleOutcomes;
  // Those that the present showing does not offer.
  std::vector<EventOutcome*> unusedOutcomes;
};

}  // namespace Orvia

class RandomEventsHandler : public Component {
 public:
  enum class RandomEventType { None, Work, School, Stock, Home };
  using Pool = std::vector<Orvia::RandomEvent>;

  inline static Handle<RandomEventsHandler> instance;

  // One draw, which most often gives nothing.
  void TriggerRandomEvent();
  // These prefer the pool of the open screen.
  Orvia::RandomEvent* GetCommonEvent();
  Orvia::RandomEvent* GetRareEvent();
  // These take the general pools.
  Orvia::RandomEvent* GetRandomCommonEvent();
  Orvia::RandomEvent* GetRandomRareEvent();
  RandomEventType GetAppropriateEventType() const;

  // The pools never grow or move after start-up.
  Pool commonRandomEvents, rareRandomEvents;
  Pool workRandomEvents, rareWorkRandomEvents;
  Pool schoolRandomEvents, rareSchoolRandomEvents;
  Pool stockRandomEvents, rareStockRandomEvents;
  Pool homeRandomEvents, rareHomeRandomEvents;
  // As fractions.
  float percentChancePerMinuteCommon = 0.2f;
  float percentChancePerMinuteRare = 0.02f;
  float minutesPerTick = 1;
  // Of the general pool although the open screen has one of its own.
  float defaultChance = 0.4f;

 private:
  void OnCreate() override;
  void OnStart() override;

  Sequence Clock();
  Pool* ScreenPool(bool rare);
  Orvia::RandomEvent* Draw(bool rare);
};
