/*
 * Loads a live event from its table into the event and the medals manager passed in. The schedule
 * is read first, then the medals, and the rewards last, because a medal reward is looked up among
 * the medals already loaded. RewardReader picks a method by the row's kind to create the matching
 * reward, then adds the score and icon that all kinds share.
 */
#include "scene/tables/live_event.h"

#include <algorithm>
#include <array>
#include <memory>

#include "minigames/liveops/event_rewards.h"
#include "minigames/liveops/event_times.h"
#include "scene/stage.h"
#include "scene/tables/rewards.h"

namespace {

using Reward = std::unique_ptr<Liveops::EventReward>;

// The date must be given in full, while an omitted time of day means midnight. Validity is checked
// on the separate parts, before the return converts them to a DateTime.
DateTime ReadMoment(const Row& row) {
  const SerializableDateTime time(row.Integer("year"), row.Integer("month"), row.Integer("day"),
                                  row.Integer("hour", 0), row.Integer("minute", 0), row.Integer("second", 0));
  row.Require(time.IsValid(), "there is no such date");
  return time;
}

// The parts add up, so 1 day and 12 hours make 36 hours. An empty row gives zero, which is
// accepted here; a caller that needs more has to check for it.
TimeSpan ReadDuration(const Row& row) {
  return SerializableTimeSpan(row.Integer("days", 0), row.Integer("hours", 0), row.Integer("minutes", 0),
                              row.Integer("seconds", 0));
}

void ReadSchedule(const Row& table, Liveops::EventBase& event) {
  event.startTime = ReadMoment(table.Child("startTime"));
  event.endTime = ReadMoment(table.Child("endTime"));
  // The comparison is strict, so an event that starts and ends at the same moment is refused.
  table.Require(event.startTime < event.endTime, "the event must start before it ends");
  event.countdownDuration = ReadDuration(table.Child("countdownDuration"));
  event.recurring = table.Flag("recurring");
  // For an event that happens once the table needs no "recurringDuration", and the field keeps its
  // default.
  if (!event.recurring) return;
  event.recurringDuration = ReadDuration(table.Child("recurringDuration"));
  table.Require(event.recurringDuration.ticks > 0, "\"recurringDuration\" must be above zero");
}

// The first call is made only for its check and its result is dropped; the second reads the value
// as an int. Together they demand an integer above zero.
int Count(const Row& row, const char* field) {
  row.Positive(field);
  return row.Integer(field);
}

// One function for each kind of reward.
class RewardReader {
 public:
  RewardReader(Stage& stage, const EventMedalsManager& medals) : stage_(stage), medals_(medals) {}

  // Only the fields special to a kind are set by its own method. A new kind needs such a method
  // and an entry in this table.
  Reward Read(const Row& row) const {
    using Kind = Reward (RewardReader::*)(const Row&) const;
    const Kind kind = row.Choice<Kind>("kind", {{"Avatar", &RewardReader::Avatar},
                                                {"Cash", &RewardReader::Cash},
                                                {"Gems", &RewardReader::Gems},
                                                {"Item", &RewardReader::Item},
                                                {"Medal", &RewardReader::Medal},
                                                {"Multiplier", &RewardReader::Multiplier},
                                                {"Pack", &RewardReader::Pack},
                                                {"Skill", &RewardReader::Skill}});
    Reward reward = (this->*kind)(row);
    // These belong to the base class, so they are filled in here once the concrete reward exists.
    reward->minScore = row.Integer("minScore");
    reward->icon = row.Picture("icon");
    return reward;
  }

 private:
  Reward Avatar(const Row& row) const {
    auto reward = std::make_unique<EventRewardAvatar>();
    reward->avatarName = row.String("avatarName");
    // Checked while loading, so that a wrong name is reported with its row rather than when a
    // player earns the reward.
    RequireAvatar(stage_, row, reward->avatarName);
    return reward;
  }

  Reward Cash(const Row& row) const {
    auto reward = std::make_unique<EventRewardCash>();
    reward->nbHoursJob = Count(row, "nbHoursJob");
    return reward;
  }

  Reward Gems(const Row& row) const {
    auto reward = std::make_unique<EventRewardGems>();
    reward->amount = Count(row, "amount");
    return reward;
  }

  Reward Item(const Row& row) const {
    auto reward = std::make_unique<EventRewardItem>();
    reward->itemName = row.String("itemName");
    reward->amount = Count(row, "amount");
    RequireItem(stage_, row, reward->itemName);
    // The reward is shown by a name whose key is derived from the item's, so that text has to
    // exist as well as the item.
    row.RequireKey(RewardNameKey(reward->itemName));
    return reward;
  }

  Reward Medal(const Row& row) const {
    // Searches the manager's list as it is at this moment, so the medals must have been added
    // before any reward is read.
    const auto medal = std::ranges::find(medals_.allMedals, row.String("medal"), &EventMedal::medalKey);
    row.Require(medal != medals_.allMedals.end(), "there is no such medal");
    auto reward = std::make_unique<EventRewardMedal>();
    reward->medal = *medal;
    return reward;
  }

  Reward Multiplier(const Row& row) const {
    auto reward = std::make_unique<EventRewardMultiplier>();
    // Unlike the amounts read by Count, this may be a fraction, such as 1.5.
    reward->multiplier = static_cast<float>(row.Positive("multiplier"));
    return reward;
  }

  Reward Pack(const Row& row) const {
    auto reward = std::make_unique<EventRewardPack>();
    // The parts go through ReadReward and not through Read, so they get no minimum score or icon
    // from this class; the pack has those as a whole.
    for (const Row& part : row.Rows("rewardsInPack"))
      reward->rewardsInPack.push_back(ReadReward(stage_, part));
    return reward;
  }

  Reward Skill(const Row& row) const {
    // The complete list of names accepted below, matched exactly, including case.
    constexpr std::array kSkills{"Vitality", "Resilience", "Stamina", "Intelligence", "Charisma"};
    auto reward = std::make_unique<EventRewardSkill>();
    reward->skillName = row.String("skillName");
    reward->amount = Count(row, "amount");
    row.Require(std::ranges::count(kSkills, reward->skillName) > 0, "there is no such skill");
    row.RequireKey(RewardNameKey(reward->skillName));
    return reward;
  }

  // Both are references, so the reader must not outlive them; ReadLiveEvent keeps it as a local.
  Stage& stage_;
  const EventMedalsManager& medals_;
};

}  // namespace

void ReadLiveEvent(Stage& stage, Liveops::EventBase& event, EventMedalsManager& medals) {
  const Row table = stage.content.Load("live_event.json");
  event.serializationKey = table.String("serializationKey");
  ReadSchedule(table, event);
  for (const Row& row : table.NamedRows("medals", "medalKey")) {
    medals.allMedals.push_back({row.String("medalKey"), {row.String("medalGroupKey")}, row.Picture("icon")});
    // Each medal needs a text for its name, even if no reward hands it out.
    row.RequireKey(RewardNameKey(row.String("medalKey")));
  }
  // Has to stay below the loop over the medals, or medal rewards would find an empty list.
  const RewardReader reader(stage, medals);
  for (const Row& row : table.Rows("rewards")) event.rewards.push_back(reader.Read(row));
}
