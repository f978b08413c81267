// What an answer to a random event changes.
#include "progression/event_outcome.h"

#include <algorithm>
#include <array>

#include "core/master.h"
#include "core/rounding.h"
#include "minigames/stocks/stock_market.h"
#include "services/delta_dna_handler.h"

namespace {

constexpr double kSmallEventCash = 100;
constexpr double kLargeEventCash = 25000;

using Orvia::EventOutcome;

// The skill, stat, item or stock that the outcome is about; empty when it has none.
std::string PickSubject(const EventOutcome& outcome, const Master& master, double amount) {
  const std::string& named = outcome.specificRewardName;
  const bool atRandom = outcome.randomizeSpecificReward;
  switch (outcome.rewardType) {
    case EventOutcome::RewardType::SkillPoints:
      // An unknown or empty name falls back to a random skill, so the data need not name one.
      return Master::IsSkill(named) && !atRandom ? named : Master::GetRandomSkill();
    case EventOutcome::RewardType::StatusChange:
      return Master::IsStatus(named) && !atRandom ? named : Master::GetRandomStatus();
    case EventOutcome::RewardType::Item: {
      // Unlike a skill, an unknown item is not replaced: its subject stays empty. A random pick is
      // kept to food for a character without a bookshelf.
      const Orvia::Item* item = master.GetItem(named);
      if (atRandom)
        item = master.HasBookshelf() ? master.GetRandomNonLuxuryItem() : master.GetRandomFoodItem();
      return item == nullptr ? "" : item->label;
    }
    case EventOutcome::RewardType::FreeStock:
      // A loss or a zero gives no ticker, and Change then leaves the shares alone.
      return amount > 0 && master.stockMarket ? master.stockMarket->GetRandomExistingStock().ticker : "";
    default:
      return "";
  }
}

void AddJobExperience(Master& master, double amount) {
  Orvia::Job* job = master.GetJob(master.currentJob);
  if (job == nullptr) return;
  // Criminal and other work add up separately; the reference picks the total to change along with
  // the job.
  double& total = job->IsCriminal() ? master.crimeExp : master.totalExp;
  // Each figure stops at zero by itself: a loss of 50 takes a job from 30 to 0 and a total of 200
  // to 150.
  job->experience = std::max(job->experience + amount, 0.0);
  total = std::max(total + amount, 0.0);
  master.RefreshJobRow(*job);
}

void GiveShares(StockMarket& market, const std::string& ticker, double amount) {
  const auto stock = std::ranges::find(market.stocks, ticker, &Orvia::Stock::ticker);
  if (stock != market.stocks.end()) market.GiveStock(*stock, DeltaDNAHandler::ConvertToLong(amount));
}

// Tells how many the fridge or the shelf had room for.
double GiveItems(Master& master, const std::string& label, double amount) {
  const Orvia::Item* item = master.GetItem(label);
  if (item == nullptr) return amount;
  // Measured before and after, because GiveItem may take in less than asked: with 5 offered and
  // room for 2, the answer is 2.
  const double before = master.AmountOwned(label, item->data.TypeName());
  master.GiveItem(item, amount, false);
  return master.AmountOwned(label, item->data.TypeName()) - before;
}

// Gives the amount to tell the player.
double Change(Master& master, const EventOutcome& outcome, double amount, const std::string& subject) {
  switch (outcome.rewardType) {
    case EventOutcome::RewardType::Cash:
      master.AddCash(amount);
      Master::FireDDNAEconomyEvent("cash", amount, Master::EconomyEventSourceType::earned, "random_event",
                                   "none");
      break;
    case EventOutcome::RewardType::SkillPoints:
      master.AddSkill(subject, amount);
      break;
    case EventOutcome::RewardType::StatusChange:
      master.AddStatus(subject, amount);
      break;
    case EventOutcome::RewardType::Item:
      return GiveItems(master, subject, amount);
    case EventOutcome::RewardType::CurrentJobExp:
      AddJobExperience(master, amount);
      break;
    case EventOutcome::RewardType::FreeStock:
      // PickSubject gives a ticker only when there is a stock market, so the pointer holds here.
      if (!subject.empty()) GiveShares(*master.stockMarket, subject, amount);
      break;
    case EventOutcome::RewardType::Event:
      outcome.rewardEvent.Invoke();
      break;
  }
  return amount;
}

std::int64_t AddWithoutOverflow(std::int64_t counter, int amount) {
  std::int64_t sum = 0;
  // The builtin returns true on overflow, and the counter then stays as it was instead of wrapping
  // round.
  return __builtin_add_overflow(counter, amount, &sum) ? counter : sum;
}

}  // namespace

double Master::GetRECashAmount(bool large) const {
  // A multiplier of 0.5 makes 150 of the small sum and 37500 of the large one.
  return (large ? kLargeEventCash : kSmallEventCash) * (1 + multiplier);
}

namespace Orvia {

std::string_view EventOutcome::NameOf(RewardType type) {
  // Stands in the order of RewardType, whose values are the indexes; a new type needs its name at
  // the same place.
  static constexpr std::array<std::string_view, 7> kNames = {
      "Cash", "SkillPoints", "StatusChange", "Item", "CurrentJobExp", "FreeStock", "Event"};
  return kNames.at(static_cast<std::size_t>(type));
}

void EventOutcome::Execute(float randomValue) {
  rewardRandomValue = randomValue;
  if (!Master::instance || !Master::Initialized) return;
  if (rewardedVideoToClaim) {
    // Describes the outcome and changes nothing, karma included; the changes wait for ClaimReward.
    ApplyEffect(true, true);
  } else {
    ClaimReward();
  }
}

void EventOutcome::ClaimReward() {
  Master& master = *Master::instance;
  master.randomEventsCompleted = AddWithoutOverflow(master.randomEventsCompleted, 1);
  master.karma = AddWithoutOverflow(master.karma, karmaImpact);
  ApplyEffect(false, false);
}

double EventOutcome::GetRewardAmount() const {
  // Range, multiplier, rounding and sign come in this order, so that multiplying cannot undo the
  // rounding. From 10 to 30 with a random value of 0.25 gives 15; with no multiplier, a Negative
  // outcome returns -15 and a Neutral one 0.
  double amount = rewardAmount;
  if (randomizeRewardAmount)
    amount = rewardAmount + (rewardAmountMax - rewardAmount) * Clamp01(rewardRandomValue);
  if (multiplyRewardAmount) amount = Master::instance->Multiply(amount);
  if (roundRewardAmount) amount = RoundToWhole(amount);
  return amount * static_cast<int>(impactType);
}

void EventOutcome::ApplyEffect(bool rewardMessage, bool negateAllChanges) {
  Master& master = *Master::instance;
  double amount = GetRewardAmount();
  const std::string subject = PickSubject(*this, master, amount);

  const int deathsBefore = master.deathCount;
  // Takes back what really changed, so that the message names the items that found room and not
  // those offered.
  if (!negateAllChanges) amount = Change(master, *this, amount, subject);
  // A death has its own dialog, and that one offers the revival.
  if (master.deathCount != deathsBefore) return;

  if (rewardMessage) {
    ShowRewardMessage(amount, subject);
  } else {
    ShowOutcomeMessage(amount, subject);
  }
}

}  // namespace Orvia
