// The random events' table. They have no screen of their own: the dialog tells them.
#include "progression/random_events_handler.h"
#include "scene/screens.h"
#include "scene/stage.h"
#include "scene/tables/rewards.h"

namespace {

using Orvia::EventOutcome;
using Reward = EventOutcome::RewardType;

// Both amounts default to zero and the flags are read without a default of their own, so a reward
// without an amount needs no fields here.
void ReadAmount(const Row& row, EventOutcome& outcome) {
  outcome.rewardAmount = row.Float("rewardAmount", 0);
  outcome.rewardAmountMax = row.Float("rewardAmountMax", 0);
  outcome.randomizeRewardAmount = row.Flag("randomizeRewardAmount");
  outcome.multiplyRewardAmount = row.Flag("multiplyRewardAmount");
  outcome.roundRewardAmount = row.Flag("roundRewardAmount");
  // Zero is allowed. The sign is not used to tell a gain from a loss, since impactType does that.
  row.Require(outcome.rewardAmount >= 0, "the amount is below zero: a loss is a Negative outcome");
  // The upper end matters only for a random amount: a fixed 100 with the maximum left at 0 passes,
  // while a random range from 100 to 0 does not. A range from 50 to 50 is accepted.
  row.Require(!outcome.randomizeRewardAmount || outcome.rewardAmountMax >= outcome.rewardAmount,
              "the range ends below its start");
}

// Checks the name against the kind of reward, so outcome.rewardType must have been read before
// this is called.
void ReadSubject(Stage& stage, const Row& row, EventOutcome& outcome) {
  outcome.randomizeSpecificReward = row.Flag("randomizeSpecificReward");
  outcome.specificRewardName = row.String("specificRewardName", "");
  // A subject that is drawn at random needs no name, so the checks below would wrongly refuse it.
  if (outcome.randomizeSpecificReward) return;
  const std::string& name = outcome.specificRewardName;
  // The three checks exclude one another. For the other kinds, such as Cash or FreeStock, the name
  // is kept as it is and not looked up.
  if (outcome.rewardType == Reward::SkillPoints)
    row.Require(Master::IsSkill(name), "\"" + name + "\" is no skill");
  if (outcome.rewardType == Reward::StatusChange)
    row.Require(Master::IsStatus(name), "\"" + name + "\" is no stat");
  if (outcome.rewardType == Reward::Item) RequireItem(stage, row, name);
}

// Reads the fields in an order that matters at one point: the reward's type comes before its
// subject and before the event's own fields, because both depend on it.
EventOutcome ReadOutcome(Stage& stage, const Row& row) {
  using Impact = EventOutcome::ImpactType;
  EventOutcome outcome;
  outcome.buttonName = row.String("buttonName");
  outcome.buttonText = row.Key("buttonText");
  outcome.message = row.Key("message");
  // Left out, karma stays unchanged. Unlike the reward's amount, it is not checked for being below
  // zero.
  outcome.karmaImpact = row.Integer("karmaImpact", 0);
  outcome.rewardedVideoToClaim = row.Flag("rewardedVideoToClaim");
  outcome.impactType = row.Choice<Impact>(
      "impactType",
      {{"Positive", Impact::Positive}, {"Neutral", Impact::Neutral}, {"Negative", Impact::Negative}});
  outcome.rewardType = row.Choice<Reward>("rewardType", {{"Cash", Reward::Cash},
                                                         {"SkillPoints", Reward::SkillPoints},
                                                         {"StatusChange", Reward::StatusChange},
                                                         {"Item", Reward::Item},
                                                         {"CurrentJobExp", Reward::CurrentJobExp},
                                                         {"FreeStock", Reward::FreeStock},
                                                         {"Event", Reward::Event}});
  ReadAmount(row, outcome);
  ReadSubject(stage, row, outcome);
  // These three are read for an Event alone, so other outcomes may leave them out of the table.
  if (outcome.rewardType == Reward::Event) {
    outcome.eventOutcomeMessage = row.Key("eventOutcomeMessage");
    outcome.eventOutcomeMessageFutureTense = row.Key("eventOutcomeMessageFutureTense");
    outcome.rewardEvent = row.Actions("rewardEvent");
  }
  return outcome;
}

// Reads one named list of the table. An event keeps its outcomes in the order in which the table
// gives them.
RandomEventsHandler::Pool ReadPool(Stage& stage, const Row& table, const char* field) {
  RandomEventsHandler::Pool pool;
  for (const Row& row : table.NamedRows(field, "label")) {
    // The event is made inside the pool and filled in place. The reference is not used after the
    // next one is added, which matters because a growing pool may move its elements.
    Orvia::RandomEvent& event = pool.emplace_back();
    event.label = row.String("label");
    event.title = row.Key("title");
    event.message = row.Key("message");
    for (const Row& outcome : row.NamedRows("possibleOutcomes", "buttonName")) {
      event.possibleOutcomes.push_back(ReadOutcome(stage, outcome));
    }
    // Checked after the loop, when the count is known. An event without outcomes would leave the
    // player nothing to choose.
    row.Require(!event.possibleOutcomes.empty(), "the event has no outcome");
  }
  return pool;
}

}  // namespace

// Fills the controller from the table and then registers its actions. All ten pools go through
// ReadPool, so they obey the same rules.
void BuildRandomEvents(Stage& stage) {
  auto& events = stage.AddController<RandomEventsHandler>("randomEventsHandler");
  const Row table = stage.content.Load("random_events.json");
  // Read through Positive, unlike the chances below, because a tick has to stand for some time.
  events.minutesPerTick = static_cast<float>(table.Positive("minutesPerTick"));
  events.percentChancePerMinuteCommon = table.Float("percentChancePerMinuteCommon");
  events.percentChancePerMinuteRare = table.Float("percentChancePerMinuteRare");
  events.defaultChance = table.Float("defaultChance");

  // The pools come in five pairs, an ordinary and a rare one each: common, work, school, stock and
  // home. The text is the list's name in the table and matches the field, so renaming one means
  // renaming both.
  events.commonRandomEvents = ReadPool(stage, table, "commonRandomEvents");
  events.rareRandomEvents = ReadPool(stage, table, "rareRandomEvents");
  events.workRandomEvents = ReadPool(stage, table, "workRandomEvents");
  events.rareWorkRandomEvents = ReadPool(stage, table, "rareWorkRandomEvents");
  events.schoolRandomEvents = ReadPool(stage, table, "schoolRandomEvents");
  events.rareSchoolRandomEvents = ReadPool(stage, table, "rareSchoolRandomEvents");
  events.stockRandomEvents = ReadPool(stage, table, "stockRandomEvents");
  events.rareStockRandomEvents = ReadPool(stage, table, "rareStockRandomEvents");
  events.homeRandomEvents = ReadPool(stage, table, "homeRandomEvents");
  events.rareHomeRandomEvents = ReadPool(stage, table, "rareHomeRandomEvents");

  // These names are registered after the pools are read, so the actions listed under rewardEvent
  // are read before these exist.
  ActionTable::Add("RandomEventsHandler.TriggerRandomEvent", events,
                   &RandomEventsHandler::TriggerRandomEvent);
  ActionTable::Add("Master.ReplenishAllStats", stage.master, &Master::ReplenishAllStats);
  ActionTable::Add("Master.CashBoost", stage.master, &Master::CashBoost);
}
