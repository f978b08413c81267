// The game's fixed analytics events, and its sinks on the publisher's analytics front.
#include <array>
#include <cmath>

#include "core/master.h"
#include "platform/sdk/app_analytics.h"
#include "services/adjust_handler.h"
#include "services/consent.h"
#include "services/delta_dna_handler.h"
#include "services/facebook_handler.h"
#include "services/held_events.h"
#include "services/pelk_analytics.h"
#include "services/sdk_call.h"

namespace {

// Events raised before the player has answered on consent. SendHeldFirebaseEvents empties it,
// either by delivering them or by dropping them.
PerLaunch<HeldEvents<PelkGameEvent>> heldForAppAnalytics;

}  // namespace

void Master::LogEvent(const std::string& name, Params parameters) {
  PelkAnalytics::LogEvent(name, std::move(parameters));
}

void Master::LogCallback(const std::string& condition, const std::string& stackTrace, LogType type) {
  if (type != LogType::Error && type != LogType::Exception) return;
  // An error logged while DeltaDNAHandler is itself reporting one would come back here and could
  // go round without end.
  if (DeltaDNAHandler::IsLoggingError()) return;
  std::string report;
  try {
    report = "TYPE: " + std::string(LogTypeName(type)) + " - " + condition + ": " + stackTrace;
  } catch (const std::exception& exception) {
    // When the text cannot be built, the reason for that is reported in its place.
    report = Describe(exception, ": ");
  }
  DeltaDNAHandler::LogError(report);
}

// The amount loses its sign, and the source type alone tells the direction: -250 with the second
// type goes out as 250 and "consumed".
void Master::FireDDNAEconomyEvent(const std::string& resourceName, double quantity,
                                  EconomyEventSourceType sourceType, const std::string& sourceContext,
                                  const std::string& sourceContextDetail) {
  // Indexed by the enum's value, so the names must keep the order of EconomyEventSourceType. A
  // value past the third makes at() throw.
  constexpr std::array kSourceTypeNames = {"earned", "consumed", "purchase"};
  DeltaDNAHandler::LogEvent(
      GameEvent{"game_economy",
                {{"player_level", PlayerLevel()},
                 {"resource_name", resourceName},
                 {"resource_quantity", DeltaDNAHandler::ConvertToInt(std::abs(quantity))},
                 {"source_type", kSourceTypeNames.at(static_cast<std::size_t>(sourceType))},
                 {"source_context", sourceContext},
                 {"source_context_detail", sourceContextDetail}}});
}

// A snapshot of the player's state at the moment of the call. The stats and balances go through
// ConvertToInt, so that the event carries them as whole numbers whatever their type in the game.
void Master::FireDDNAGameBalanceEvent() const {
  const auto whole = DeltaDNAHandler::ConvertToInt;
  // Dividing as a float keeps the part of a minute until the conversion: 90 seconds are 1.5 here.
  const float minutesPlayed = static_cast<float>(*TotalSeconds) / 60;
  DeltaDNAHandler::LogEvent(GameEvent{"game_balance",
                                      {{"player_level", PlayerLevel()},
                                       {"balance_health", whole(hp.currentValue)},
                                       {"balance_energy", whole(energy.currentValue)},
                                       {"balance_hunger", whole(hunger.currentValue)},
                                       {"char_stat_exp", whole(totalExp + crimeExp)},
                                       {"char_stat_vitality", whole(vitality)},
                                       {"char_stat_stamina", whole(stamina)},
                                       {"char_stat_resilience", whole(resilience)},
                                       {"char_stat_intelligence", whole(intelligence)},
                                       {"char_stat_charisma", whole(charisma)},
                                       {"lifetime_cash", whole(lifetimeCash)},
                                       {"job_type", currentJob.empty() ? "Unemployed" : currentJob},
                                       {"balance_bank_amt", whole(bankBalance)},
                                       {"total_play_time", whole(minutesPlayed)},
                                       {"business_size", whole(business.level)},
                                       {"business_cash_earned", whole(business.totalEarned)},
                                       {"business_cash_spent", whole(business.totalSpent)},
                                       {"business_bp_earned", whole(business.totalBP)}}});
}

void Master::SendDDNAAdjustEvent() {
  DeltaDNAHandler::LogEvent(GameEvent{"adjustAttribution", {{"acquisitionChannel", std::monostate()}}});
}

// The parameters go on with their own types, whereas the Firebase sink below turns them into
// texts.
void Master::LogFBEvent(const PelkGameEvent& event) {
  FacebookHandler::LogEvent(event.eventName, 0, event.eventParams);
}

// The sink joins only once the service is ready, so only the player's answer on consent is waited for.
void Master::LogFirebaseEvent(const PelkGameEvent& event) {
  // Refusal is tested before waiting, so an event that may not be sent is not held either.
  if (HasOptedOut()) return;
  // A held event comes back through this same function on release, and by then the answer is
  // known.
  if (AwaitsConsent()) return heldForAppAnalytics->Hold(event);
  try {
    Sdk<AppAnalytics>().LogEvent(event.eventName, AsTexts(event.eventParams));
  } catch (const std::exception& exception) {
    // The exception must not leave this function: Release has already taken the events out of the
    // queue, so a throw would lose those behind the failing one.
    DeltaDNAHandler::LogError(Describe(exception, " - "));
  }
}

void Master::SendHeldFirebaseEvents() {
  // Without an answer the queue stays as it is, and a later call can still deliver it.
  if (AwaitsConsent()) return;
  if (!Consent::Stored().analytics) return heldForAppAnalytics->Drop();
  // Release empties the queue before it delivers, so calling this again does not send an event
  // twice.
  heldForAppAnalytics->Release(LogFirebaseEvent);
}

// Adjust is given the name alone; the parameters do not travel.
void Master::LogUAEventAdjust(const PelkGameEvent& event) { AdjustHandler::SendEvent(event.eventName); }
