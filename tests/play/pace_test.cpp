// The balance of the shipped content, in minutes of play. Each test prints what it measured, and
// --gtest_random_seed=N plays another life.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>

#include "play/newcomer.h"
#include "play/sensible_player.h"
#include "progression/mission_system.h"

using namespace Orvia;

namespace {

using Career = SensiblePlayer::Career;

// Seeds are 10N + life + 1, so N = 3 and life 2 give 33. Lives 0 to 9 stay apart from those of the
// next N; a life of 10 would repeat one of them.
TestGame FreshInstall(int life = 0) {
  return TestGame({.freshInstall = true, .seed = 10u * GTEST_FLAG_GET(random_seed) + life + 1});
}

// Hands the value back so that it can stand inside an expectation, and prints it whether or not
// that holds.
double Measured(const std::string& what, double value) {
  std::printf("%-60s %8.1f\n", what.c_str(), value);
  return value;
}

// The longest wait for a note, and which one ended it.
Note LongestWait(std::vector<Note> notes, double now) {
  // Makes the time since the last note count as a wait too. Notes at 2 and 10 with now at 13 give
  // waits of 2, 8 and 3, so the second note is returned with 8 minutes. Notes must be in order of
  // time; of equal waits the first wins.
  notes.push_back({now, "still waiting"});
  Note longest;
  double last = 0;
  for (const Note& note : notes) {
    if (note.minutes - last > longest.minutes) longest = {note.minutes - last, note.what};
    last = note.minutes;
  }
  return longest;
}

double MissionCash() {
  double cash = 0;
  for (Mission& mission : MissionSystem::instance->missions) {
    if (mission.collected) cash += mission.GetRewardByType(OrviaReward::Type::Cash)->amount;
  }
  return cash;
}

void ExpectAQuietFirstQuarterHour(const TestGame& game, const std::vector<Note>& interruptions) {
  int ads = 0;
  int refillOffers = 0;
  int others = 0;
  for (const auto& [minutes, what] : interruptions) {
    // Notes are added as play goes on, so the first one past the limit ends the count.
    if (minutes >= 14.9) break;
    // The nested choice yields one of the three counters itself, not a copy, so the increment
    // lands in it.
    ++(what == Bot::kAd ? ads : what == game.Text("REFILL_POPUP_TITLE") ? refillOffers : others);
  }
  EXPECT_EQ(Measured("ads in the first 15 minutes", ads), 0);
  EXPECT_LE(Measured("refill offers in the first 15 minutes", refillOffers), 45);
  EXPECT_LE(Measured("other dialogs in the first 15 minutes", others), 22);
}

// A moment has to fall within both bounds: reaching it before the earliest minute fails just as
// being late does.
struct Moment {
  const char* what;
  double earliest, latest;
  std::function<bool()> reached;
};

// In turn, in minutes since the launch. A late one is still measured, up to twice its time.
template <class Player>
void ExpectEachMomentInItsTime(Player& player, const std::vector<Moment>& moments) {
  // Play goes on from one moment to the next, so they have to be listed in the order they are
  // expected. One that was reached along the way is measured only when its turn comes.
  for (const Moment& moment : moments) {
    player.PlayUntil(moment.reached, 2 * moment.latest);
    const double minutes = Measured(moment.what, player.bot.Minutes());
    EXPECT_GE(minutes, moment.earliest) << moment.what;
    EXPECT_LE(minutes, moment.latest) << moment.what;
  }
}

bool Promoted(const Master& master) { return master.jobChanges >= 2; }

TEST(Pace, AFirstLifeReachesEachMomentInItsTime) {
  TestGame game = FreshInstall();
  SensiblePlayer player(game);
  const Master& master = game.master();
  ExpectEachMomentInItsTime(
      player,
      {{"first promotion", 1, 3, [&] { return Promoted(master); }},
       {"level 5", 3, 12, [] { return Master::GetCurrentLevel() >= 5; }},
       {"can afford the business", 15, 45, [&] { return master.cash >= SensiblePlayer::kBusinessPrice; }},
       {"a prestige gain of 2", 60, 180, [&] { return master.GetMultiplier() >= 2; }}});

  // The note's text goes into the printed label, so the output names what ended the longest wait,
  // or says "still waiting".
  const Note lull = LongestWait(player.novelties, player.bot.Minutes());
  EXPECT_LE(Measured("longest wait for something new: " + lull.what, lull.minutes), 12);
  const Note mission = LongestWait(player.claims, player.bot.Minutes());
  EXPECT_LE(Measured("longest wait for a mission: " + mission.what, mission.minutes), 20);
  EXPECT_LE(Measured("percent of the earnings from missions", 100 * MissionCash() / master.lifetimeCash), 25);
  ExpectAQuietFirstQuarterHour(game, player.bot.interruptions());
  EXPECT_EQ(master.deathCount, 0);
}

// Slower, and guided only by what the game shows.
TEST(Pace, ANewcomerIsPromotedSoonAndReachesLevel5InAQuarterOfAnHour) {
  TestGame game = FreshInstall();
  Newcomer newcomer(game);
  const Master& master = game.master();
  // An earliest minute of 0 leaves only lateness to fail on.
  ExpectEachMomentInItsTime(newcomer,
                            {{"a newcomer's first promotion", 0, 6, [&] { return Promoted(master); }},
                             {"a newcomer's level 5", 0, 15, [] { return Master::GetCurrentLevel() >= 5; }}});
  EXPECT_EQ(master.deathCount, 0);
}

TEST(Pace, TheFirstJobPaysForItsFoodAndSleep) {
  TestGame game;
  Bot bot(game);
  Routines routines(game, bot);
  const Master& master = game.master();
  routines.Apply(master.jobs.at(master.GetJobIndex("Dishwasher")));
  for (int shift = 0; shift < 25; ++shift) routines.Work();

  // Food that was bought but not eaten is taken off at its price: 30 spent with two items of 5
  // left over makes 20 eaten. Out of 100 earned, that leaves 80 percent.
  double eaten = routines.spentOnFood;
  for (const Item* food : master.GetAllInventoryItemsOfType("Food")) {
    eaten -= food->data.price * master.AmountOwned(food->label, "Food");
  }
  EXPECT_GE(Measured("percent of the pay left", 100 * (1 - eaten / master.lifetimeCash)), 67);
  // Shows that the pay was not earned at the cost of health.
  EXPECT_EQ(master.hp.currentValue, master.hp.maxValue);
}

TEST(Pace, CrimePaysBetterAndItsRiskIsFelt) {
  constexpr int kMinutes = 15;
  constexpr int kCriminals = 3;
  struct Outcome {
    double earned = 0, lost = 0;
  };
  // Plays one life from a fresh install and returns plain numbers, because the game and its player
  // end with the call.
  const auto live = [](Career career, int life) {
    TestGame game = FreshInstall(life);
    SensiblePlayer player(game, career);
    player.PlayFor(kMinutes);
    return Outcome{game.master().lifetimeCash, player.losses};
  };
  const double honest = Measured("an honest quarter of an hour earns", live(Career::Honest, 0).earned);
  Outcome crime;
  for (int life = 0; life < kCriminals; ++life) {
    const Outcome outcome = live(Career::Criminal, life);
    // Dividing each life by the number of lives adds up to their average: 300, 600 and 900 make
    // 600.
    crime.earned += outcome.earned / kCriminals;
    crime.lost += outcome.lost / kCriminals;
  }
  // Losses come off first, so crime has to pay better even after them. The next check keeps them
  // from being negligible: 30 lost out of 600 is 5 percent.
  EXPECT_GT(Measured("a criminal one, after its losses", crime.earned - crime.lost), honest);
  EXPECT_GT(Measured("percent of the loot lost", 100 * crime.lost / crime.earned), 2);
}

TEST(Pace, EveryDegreeRepaysItsClasses) {
  TestGame game;
  Master& master = game.master();
  double slowest = 0;
  for (const Job* job : master.degreeJobs) {
    Major& major = *master.GetMajor(job->data.schoolReq.majorName);
    const int credits = Master::GetCreditRequirement(job->data.schoolReq.degreeLevel);
    double fees = 0;
    // The major's own credits serve as the counter, so each class is priced while the major holds
    // the credits earned before it. Starting from 0 matters, as an earlier job of the same major
    // leaves its credits behind.
    for (major.credits = 0; major.credits < credits; ++major.credits) {
      fees += master.GetCostOfClass(major.majorName);
    }
    // What the shifts and the hours in class would have led to without school.
    double otherwise = 0;
    for (const Job& other : master.jobs) {
      // Each credit counts as one shift of experience. A degree job that asks for 10 shifts and 40
      // credits is compared with ordinary jobs that ask for up to 50.
      if (other.Kind() != JobKind::Ordinary || other.data.expReq > job->data.expReq + credits) continue;
      otherwise = std::max(otherwise, other.data.baseRate);
    }
    // Equal pay would divide by zero below, and lower pay would give a negative result that max
    // hides.
    ASSERT_GT(job->data.baseRate, otherwise) << job->label;
    // Fees over the gain per shift: 1200 in fees for a rate of 30 instead of 20 take 120 shifts.
    slowest = std::max(slowest, fees / (job->data.baseRate - otherwise));
  }
  EXPECT_LE(Measured("shifts that the slowest degree takes to repay", slowest), 250);
}

TEST(Pace, ThereIsNoDeadEnd) {
  // The job held and the health left; an empty name means no job.
  const std::pair<const char*, int> wrecks[] = {{"", 10}, {"Dishwasher", 1}, {"Astronaut", 1}};
  for (const auto& [job, health] : wrecks) {
    SCOPED_TRACE(job);
    TestGame game;
    Master& master = game.master();
    Master::NegateRequirements = true;
    if (*job != '\0') game.Do("Master.ApplyForJob", job);
    // The flag is static and would outlast this round, so it is raised only for the application.
    Master::NegateRequirements = false;
    // No reward helps out.
    Master::MissionSystemUpdate = false;
    master.AddCash(-master.cash);
    master.SetEnergy(0);
    master.SetHunger(0);
    master.SetHealth(health);

    SensiblePlayer player(game);
    // Both conditions have to hold at once. The jobless case starts with 10 health and may lose
    // some on the way to its cash, while the others also have to recover from 1 to 5.
    player.PlayUntil([&] { return master.cash >= 20 && master.hp.currentValue >= 5; }, 3);
    Measured(std::string("minutes back to $20 as: ") + (*job != '\0' ? job : "jobless"),
             player.bot.Minutes());
  }
}

}  // namespace
