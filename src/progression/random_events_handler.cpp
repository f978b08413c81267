/*
 * A coroutine started with the scene waits one tick at a time and then draws, unless events are
 * off or the player is busy. One random number settles the rarity, a second the general pool or
 * the open screen's, and the event is picked from there. The event offers two different outcomes
 * in the choose box; the pressed button closes the box, executes its outcome and reports it. The
 * buttons keep pointers into the event and its outcomes, so neither may move while a dialog is
 * open.
 */
#include "progression/random_events_handler.h"

#include "core/master.h"
#include "minigames/cooking/cooking_game_manager.h"
#include "services/delta_dna_handler.h"
#include "ui/choose_box.h"
#include "ui/tutorial/tutorial_controller.h"
#include "ui/ui_handler.h"

using Orvia::EventOutcome;
using Orvia::RandomEvent;

namespace {

constexpr float kSecondsPerMinute = 60;

// A missing Master or cooking game counts as not busy.
bool PlayerIsOccupied() {
  const bool inDialog = Master::instance && Master::instance->ui->chooseBox->IsOpen();
  const bool cooking = CookingGameManager::instance && CookingGameManager::instance->isOpen;
  return inDialog || cooking;
}

// `number` is the button's place in the dialog, 1 or 2, and not the outcome's index in
// possibleOutcomes.
void ReportAnswer(const RandomEvent& event, const EventOutcome& outcome, int number) {
  const auto completed = static_cast<double>(Master::instance->randomEventsCompleted);
  DeltaDNAHandler::LogEvent(GameEvent{"random_event",
                                      {{"player_level", Master::PlayerLevel()},
                                       {"random_event_desc", event.label},
                                       {"random_event_choice", outcome.buttonName},
                                       {"random_event_choice_num", number},
                                       {"random_event_cnt", DeltaDNAHandler::ConvertToInt(completed)}}});
}

DialogButton AnswerButton(UIHandler& ui, const RandomEvent& event, EventOutcome* outcome, int number) {
  // An event with a single outcome still gets a second button, which just closes.
  if (outcome == nullptr) return ui.CloseButton();
  return {outcome->buttonText, [&ui, &event, outcome, number] {
            // Closed before the outcome executes, so that this call cannot close a dialog which
            // the outcome itself opens.
            ui.chooseBox->Close();
            outcome->Execute(Random::Value());
            ReportAnswer(event, *outcome, number);
          }};
}

}  // namespace

EventOutcome* RandomEvent::GetRandomUnusedOutcome() {
  return unusedOutcomes.empty() ? nullptr : Random::Pick(unusedOutcomes);
}

EventOutcome* RandomEvent::GetRandomOutcome() { return Random::PickOrNone(possibleOutcomes); }

void RandomEvent::Execute() {
  if (!Master::instance || !Master::Initialized) return;
  unusedOutcomes.clear();
  for (EventOutcome& outcome : possibleOutcomes) unusedOutcomes.push_back(&outcome);
  EventOutcome* first = GetRandomUnusedOutcome();
  // Taking the first out before the second draw keeps the two buttons different. With A, B and C,
  // a first draw of B leaves A and C for the second. With one outcome the second is null, and
  // erasing null removes nothing.
  std::erase(unusedOutcomes, first);
  EventOutcome* second = GetRandomUnusedOutcome();
  std::erase(unusedOutcomes, second);
  // An event without outcomes ends here, before the grayer is on.
  if (first == nullptr) return;

  if (TutorialController::instance) TutorialController::instance->ToggleGrayer(true);
  UIHandler& ui = *Master::instance->ui;
  ui.Choice(title, message, {AnswerButton(ui, *this, first, 1), AnswerButton(ui, *this, second, 2)},
            {.showBlocker = true});
}

void RandomEventsHandler::OnCreate() { BecomeInstance(instance); }

void RandomEventsHandler::OnStart() { StartSequence(Clock()); }

Sequence RandomEventsHandler::Clock() {
  while (true) {
    // The wait comes first, so no event can interrupt the first tick after start. Ticks that find
    // the player busy are lost, not made up.
    co_await Seconds(minutesPerTick * kSecondsPerMinute);
    Guarded([this] {
      if (Master::RandomEventsUpdate && !PlayerIsOccupied()) TriggerRandomEvent();
    });
  }
}

void RandomEventsHandler::TriggerRandomEvent() {
  const float luck = Random::Value();
  // Both limits test the same number, and the rare band lies inside the common one. By default
  // 0.01 is rare, 0.1 is common and 0.5 is nothing, so a tick gives a common event in about 18 of
  // 100 cases. Longer ticks raise both limits in proportion.
  const bool rare = luck <= minutesPerTick * percentChancePerMinuteRare;
  if (!rare && luck > minutesPerTick * percentChancePerMinuteCommon) return;
  RandomEvent* event = Draw(rare);
  if (event == nullptr) return;
  event->Execute();
  Master::LogEvent("random_event", {{"tier", std::string(rare ? "rare" : "common")}, {"name", event->label}});
}

RandomEvent* RandomEventsHandler::GetCommonEvent() { return Draw(false); }

RandomEvent* RandomEventsHandler::GetRareEvent() { return Draw(true); }

RandomEvent* RandomEventsHandler::GetRandomCommonEvent() { return Random::PickOrNone(commonRandomEvents); }

RandomEvent* RandomEventsHandler::GetRandomRareEvent() { return Random::PickOrNone(rareRandomEvents); }

RandomEvent* RandomEventsHandler::Draw(bool rare) {
  Pool* pool = ScreenPool(rare);
  // With defaultChance at 0.4 the screen's pool is used in about 60 of 100 draws. An empty one
  // falls back to the general pool.
  if (pool != nullptr && Random::Value() >= defaultChance && !pool->empty()) return Random::PickOrNone(*pool);
  return rare ? GetRandomRareEvent() : GetRandomCommonEvent();
}

RandomEventsHandler::Pool* RandomEventsHandler::ScreenPool(bool rare) {
  switch (GetAppropriateEventType()) {
    case RandomEventType::Work:
      return rare ? &rareWorkRandomEvents : &workRandomEvents;
    case RandomEventType::School:
      return rare ? &rareSchoolRandomEvents : &schoolRandomEvents;
    case RandomEventType::Stock:
      return rare ? &rareStockRandomEvents : &stockRandomEvents;
    case RandomEventType::Home:
      return rare ? &rareHomeRandomEvents : &homeRandomEvents;
    case RandomEventType::None:
      break;
  }
  return nullptr;
}

RandomEventsHandler::RandomEventType RandomEventsHandler::GetAppropriateEventType() const {
  std::string open;
  if (!Master::instance ||
      !Master::instance->ui->OpenMenusContainsMenu({"Work", "School", "Stocks", "Home"}, open)) {
    return RandomEventType::None;
  }
  if (open == "Work") return RandomEventType::Work;
  if (open == "School") return RandomEventType::School;
  // Home is what remains of the four names asked for, so a fifth name needs its own test above
  // this line.
  return open == "Stocks" ? RandomEventType::Stock : RandomEventType::Home;
}
