/*
 * Launches games on prepared save, backup and settings files and checks which life results. A file
 * that cannot be decoded gives way silently to the backup, while one that decodes into an unusable
 * life brings up the "Data Error" dialog, and the game waits for its answer. Many tests compare
 * the whole life as JSON with that of a reference game, so that a stray change in one member
 * shows. The files in the game's folder are compared as well, because a failed load must not cost
 * the player the bytes that could still be rescued.
 */
#include <gmock/gmock.h>

#include <limits>

#include "core/save/numbers.h"
#include "core/save/saves.h"
#include "monetization/ads_front.h"
#include "progression/avatar_system.h"
#include "progression/daily_rewards_system.h"
#include "progression/mission_system.h"
#include "support/habits.h"
#include "support/paths.h"
#include "ui/choose_box.h"
#include "ui/menu.h"
#include "ui/tutorial/tutorial_controller.h"

namespace {

using testing::IsEmpty;

const std::string kUnreadable = "not a save";
const std::string kSettings = "settings.txt";
constexpr double kDay = 86400;

// Unlike kUnreadable this is a well-formed file: it decodes, but its cash is not a number, so the
// launch has to ask the player instead of quietly taking the backup.
std::string Unusable() { return SampleWithCash(std::numeric_limits<double>::quiet_NaN()); }

// The game lives only for this expression, so the result is the life right after the launch,
// before a frame is asked for by the test.
OrderedJson LifeFrom(MemoryFolder::Files files) { return LifeOf(GameOn(std::move(files))); }

TEST(Loading, TheSampleBecomesTheLife) {
  const TestGame game = GameOn({{kSave, SampleSave()}});
  const OrderedJson life = LifeOf(game);
  OrderedJson expected = OrderedJson::parse(ReadTestData("midgame.json"));
  // These members do not come back as the file has them, so they leave the comparison, and some of
  // them are checked one by one further down. The time stamp goes because LifeOf drops it as well.
  for (const char* merged :
       {"timeStamp", "house", "jobs", "majors", "furniture", "missions", "IAPDatas", "avatars"}) {
    expected.erase(merged);
  }
  for (const auto& member : expected.items())
    EXPECT_EQ(life.at(member.key()), member.value()) << member.key();

  Master& master = game.master();
  EXPECT_EQ(master.house.level, 2);
  EXPECT_NE(master.house.baseCost, 500);
  EXPECT_EQ(master.GetJob("Cashier")->hourlyRate, 21.75);
  // The content has no such job, so a record of it in a save must not create one.
  EXPECT_EQ(master.GetJob("Retired Trade"), nullptr);
  EXPECT_EQ(master.GetFurniture("Bed")->currentGate.value().currentTime, 90);
  EXPECT_FALSE(master.GetFurniture("Refrigerator")->currentGate);
  EXPECT_TRUE(master.GetIAP("ov2.mult2")->doublePurchase);
  EXPECT_EQ(AvatarSystem::instance->GetSelectedAvatar()->avatarName, "woman_1");
  EXPECT_EQ(game.DialogTitle(), "");
  EXPECT_THAT(game.Log(LogType::Error), IsEmpty());
}

// Changes state of many kinds, from a toggle in the menus to a gate with a running time, and
// compares the whole life across the restart. A member that is saved but not loaded, or the
// reverse, makes the two differ.
TEST(Loading, ALifeSurvivesQuitAndLaunch) {
  TestGame game = GameOn({{kSave, SampleSave()}});
  Master& master = game.master();
  game.ui().ToggleDD();
  master.CashBoost();
  master.jobGate = Orvia::RVGate(true, 5, 3600);
  master.majors.at(1).credits = 12;
  master.workTimeReducer = 10;
  master.millionaire = true;
  AvatarSystem::instance->avatars.back().manuallyUnlocked = true;
  game.Do("Master.Work");
  game.Wait(35);
  const OrderedJson before = LifeOf(game);

  game.Restart();
  EXPECT_EQ(LifeOf(game), before);
  EXPECT_FALSE(game.ui().adsButton->interactable());
  EXPECT_EQ(game.ui().DDToggle->text(), game.Text("BANK_DD_BUT_ON"));
}

TEST(Loading, DebtsAndVastFortunesComeBackAsTheyWere) {
  for (const double amount : {-250.75, 1e300}) {
    const std::string save = SampleSave([amount](PlayerData& data) {
      data.cash = data.energy.currentValue = amount;
      // Cash and energy take the negative amount, while these totals get its size: for -250.75
      // they hold 250.75.
      data.bankBalance = data.lifetimeCash = data.business.totalEarned = std::abs(amount);
      // A double cannot hold this number exactly and would round it up by one, so a detour through
      // floating point on the way to the life would show.
      data.currentStocks.at(0).sharesOwned = std::numeric_limits<std::int64_t>::max();
    });
    const OrderedJson saved = JsonOf(SaveManager::Decode(save));
    const OrderedJson life = LifeFrom({{kSave, save}});
    for (const char* member :
         {"cash", "energy", "bankBalance", "lifetimeCash", "business", "currentStocks"}) {
      EXPECT_EQ(life.at(member), saved.at(member)) << member;
    }
  }
}

TEST(Loading, OddValuesGiveWayToTheContentAndTheSettings) {
  const std::string save = SampleSave([](PlayerData& data) {
    data.currentJob = "Retired Trade";
    data.characterName = "";
    data.foodMult = 7;
    data.storeMult = 0;
    data.currentStocks.clear();
    data.inventory["Food"]["Dodo Egg"] = 100;
  });
  // The save has lost its jobs as well, which must not make the launch fail or log an error.
  const TestGame game = GameOn({{kSave, WithoutMember(save, "jobs")}},
                               {{"GEMS", 20.0f}, {"BANK_TIME_LEVEL", 1}, {"BANK_INTEREST_LEVEL", 4}});
  const Master& master = game.master();
  EXPECT_EQ(master.currentJob, "");
  EXPECT_FALSE(master.hasJob);
  EXPECT_EQ(master.characterName, game.Text("STATS_NAME_NAMELESS"));
  // Neither 7 nor 0 is kept as a multiplier: both fall back to 1.
  EXPECT_EQ(master.foodMult, 1);
  EXPECT_EQ(master.storeMult, 1);
  // The save's list was emptied, so these five stocks were filled in by the launch.
  EXPECT_EQ(LifeOf(game).at("currentStocks").size(), 5);
  EXPECT_EQ(game.ui().GetItemEntry("Food", "Dodo Egg"), nullptr);
  // With the hundred unknown eggs counted, this would be 106.
  EXPECT_EQ(master.GetAmountOfItemTypeOwned("Food"), 6) << "What cannot be eaten must not fill the fridge.";
  EXPECT_EQ(master.gems, 20);
  // The settings say 1 here and 4 for the interest. The lower level does not replace the 2, but
  // the 4 is taken over.
  EXPECT_EQ(master.bankTimeCapLevel, 2);
  EXPECT_EQ(master.bankInterestCapLevel, 4);
  EXPECT_THAT(game.Log(LogType::Error), IsEmpty());
}

TEST(Loading, TheFirstSessionLastsUntilASecondLaunchWithSomePlayTime) {
  TestGame game({.freshInstall = true});
  EXPECT_EQ(Settings::GetInt("SESSIONS"), 1);
  // This launch follows at once, with too little play behind it to end the first session. The 11.5
  // seconds before the next one are enough.
  game.Restart();
  EXPECT_TRUE(*Master::FirstSession);
  game.Wait(11.5);
  game.Restart();
  EXPECT_FALSE(*Master::FirstSession);
  EXPECT_EQ(Settings::GetInt("SESSIONS"), 3);
}

// The sessions are counted in the settings, which can go or be damaged beside a sound save. The player comes
// back to her life all the same: she is not asked who she is, and the launch greets her as any other return.
TEST(Loading, APlayedLifeIsNoFirstSessionWhateverBecameOfTheSettings) {
  using Files = MemoryFolder::Files;
  // The change is made to the files between the quit and the next launch, when no game is running
  // that could write them again.
  struct Case {
    const char* what;
    void (*change)(Files& files);
  };
  const Case cases[]{
      {"settings lost", [](Files& files) { files.erase(kSettings); }},
      {"settings damaged", [](Files& files) { files[kSettings] = "\x01 not settings\n"; }},
      {"settings lost and save lost beside its backup",
       [](Files& files) {
         files.erase(kSettings);
         files.erase(kSave);
       }},
      {"settings lost and save damaged",
       [](Files& files) {
         files.erase(kSettings);
         files[kSave] = Unusable();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame game({.freshInstall = true, .settings = {{"SESSIONS", 4}}, .files = {{kSave, SampleSave()}}});
    game.Wait(2);
    game.Tap("consentAccept");
    // Long enough for the game to save over the sample, so that a backup exists for the cases that
    // lose or damage the main file.
    game.Wait(40);
    game.Quit();
    c.change(game.folder().files);
    game.Launch();
    game.Wait(2);
    // Only the case with the damaged save asks this question; the others reach the consent prompt
    // directly.
    if (game.DialogTitle() == "Data Error") game.Tap("centerButton");
    // The answers went with the settings.
    game.Tap("consentAccept");
    game.Wait(15);

    EXPECT_FALSE(TutorialController::InFlow);
    EXPECT_NE(game.DialogTitle(), game.Text("TUTORIAL_NAME_TITLE"));
    EXPECT_EQ(game.master().characterName, "Zoë");
    EXPECT_EQ(game.master().characterGender, Master::Gender::Woman);
    EXPECT_TRUE(game.IsShown("dailyRewardsMenu"));
    // The count starts over with the settings, but a played life enters it as a second session
    // instead of a first, and the restart then counts on to 3.
    EXPECT_EQ(Settings::GetInt("SESSIONS"), 2);
    game.Restart();
    EXPECT_EQ(Settings::GetInt("SESSIONS"), 3);
  }
}

TEST(Loading, ALifeOfAFewSecondsIsStillInItsFirstSession) {
  // The limit lies between the two: with 10 seconds of play the tutorial still runs, with 11 the
  // launch counts as a return.
  for (const auto& [seconds, first] : {std::pair{10, true}, {11, false}}) {
    SCOPED_TRACE(seconds);
    const TestGame game(
        {.freshInstall = true,
         .files = {{kSave, SampleSave([&](PlayerData& data) { data.totalSeconds = seconds; })}}});
    EXPECT_EQ(TutorialController::InFlow, first);
    EXPECT_EQ(Settings::GetInt("SESSIONS"), first ? 1 : 2);
  }
}

TEST(Loading, AMissingEmptyOrUnreadableFileFallsBackToTheBackupAndNeverReplacesIt) {
  // The three cases are no main file at all, an empty one and one that does not decode.
  for (MemoryFolder::Files files : {MemoryFolder::Files{}, {{kSave, ""}}, {{kSave, kUnreadable}}}) {
    files[kBackup] = SampleSave();
    const TestGame game = GameOn(files);
    EXPECT_EQ(game.master().characterName, "Zoë");
    // GameOn starts the count at 2 and this launch adds one, so falling back to the backup counts
    // as an ordinary session.
    EXPECT_EQ(Settings::GetInt("SESSIONS"), 3);
    // A save normally turns the main file before it into the backup. Here that file is worthless,
    // so the good backup must stay byte for byte.
    Master::ForceSave();
    EXPECT_EQ(game.folder().files.at(kBackup), SampleSave());
  }
}

TEST(Loading, WhenBothFilesAreUnreadableANewLifeKeepsThemAndTheGems) {
  const TestGame game =
      GameOn({{kSave, "main"}, {kBackup, "backup"}, {kSave + ".damaged1", "older"}}, {{"GEMS", 20.0f}});
  EXPECT_EQ(game.master().lifetimeCash, 0);
  EXPECT_EQ(game.master().gems, 20);
  EXPECT_THAT(game.Log(LogType::Warning),
              testing::Contains(testing::StartsWith("Error loading save file. ")));
  Master::ForceSave();
  // The second save turns the first into the backup, and the copies set aside must outlive that
  // too.
  Master::ForceSave();
  EXPECT_EQ(game.folder().files.at(kSave + ".damaged1"), "older");
  EXPECT_EQ(game.folder().files.at(kSave + ".damaged2"), "main");
  EXPECT_EQ(game.folder().files.at(kBackup + ".damaged1"), "backup");
}

TEST(Loading, AbsurdNumbersLeaveAGameThatPlaysAndSaves) {
  for (const bool highest : {true, false}) {
    const std::string save = SampleSave([highest](PlayerData& data) {
      // The numbers have different types, so the lambda is a template and takes the limits of
      // each. lowest() is needed because min() of a floating type is the smallest positive number,
      // not the most negative.
      SaveManager::ForEachNumber(data, [highest]<class Number>(std::string_view, Number& number) {
        number = highest ? std::numeric_limits<Number>::max() : std::numeric_limits<Number>::lowest();
      });
      // Set after the sweep, so that no extreme is left in these two stamps.
      data.timeStamp = data.cashStimuli.at(0).lastPaidOutStamp = DateTime();
    });
    SCOPED_TRACE(highest);
    TestGame game = GameOn({{kSave, save}});
    ASSERT_FALSE(game.master().dataCorrupt);
    // Each menu has to lay out and format the extreme numbers once.
    for (const Handle<Menu>& menu : game.ui().menuObjects) game.ui().OpenMenu(*menu);
    for (const char* action : {"Master.Work", "Master.Sleep", "Master.UpgradeHouse"}) {
      game.Do(action);
      game.Wait(15);
    }
    // No action may have left the screen blocked, or the player could not go on.
    EXPECT_FALSE(game.ui().blocker->IsShown());
    game.Restart();
    EXPECT_FALSE(game.master().dataCorrupt);
  }
}

TEST(DataError, AnUnusableLifeGivesWayToExactlyTheBackup) {
  // The flag makes the backup differ from the sample, so a life put together from the damaged save
  // would not match.
  const std::string backup = SampleSave([](PlayerData& data) { data.directDepost = true; });
  const OrderedJson expected = LifeFrom({{kSave, backup}});
  const auto withoutHistory = [](PlayerData& data) { data.currentStocks.at(2).dayPrices.clear(); };
  // Three lives that decode but cannot be played: cash that is not a number, a stock without its
  // price history, and no stocks at all.
  for (const std::string& save :
       {Unusable(), SampleSave(withoutHistory), WithoutMember(SampleSave(), "currentStocks")}) {
    TestGame game = GameOn({{kSave, save}, {kBackup, backup}});
    ASSERT_EQ(game.DialogTitle(), "Data Error");
    // The game goes on behind the dialog. Neither this action nor the 20 seconds may leave a trace
    // in the life taken from the backup.
    MissionSystem::LogAction("work");
    game.Wait(20);
    // Or those seconds would count as time away.
    game.Skip(-20);
    game.Tap("centerButton");
    EXPECT_EQ(game.DialogTitle(), "");
    EXPECT_EQ(LifeOf(game), expected);

    // The test asks for no save. By itself the game must set the bad file aside, write the new
    // life under the main name and leave the backup alone.
    game.Wait(31);
    EXPECT_EQ(game.folder().files.at(kBackup), backup);
    EXPECT_EQ(game.folder().files.at(kSave + ".damaged1"), save);
    EXPECT_EQ(CashIn(game, kSave), 1234.56);
    EXPECT_TRUE(*Master::GemsUpdate);
  }
}

TEST(DataError, WithoutAUsableBackupACleanNewLifeBegins) {
  OrderedJson expected = LifeFrom({});
  // The stocks are left out of the comparison of the two new lives, and only their number is
  // checked below.
  expected.erase("currentStocks");
  for (MemoryFolder::Files files :
       {MemoryFolder::Files{}, {{kBackup, kUnreadable}}, {{kBackup, Unusable()}}}) {
    files[kSave] = Unusable();
    TestGame game = GameOn(files);
    // Both changes are made while the question is open and belong to the life that is given up, so
    // the new one must not inherit them.
    MissionSystem::LogAction("work");
    game.master().SetGender(1);
    game.Wait(20);
    game.Tap("centerButton");
    OrderedJson life = LifeOf(game);
    EXPECT_EQ(life.at("currentStocks").size(), 5);
    life.erase("currentStocks");
    EXPECT_EQ(life, expected);
    game.Restart();
    EXPECT_FALSE(game.master().dataCorrupt);
  }
}

TEST(DataError, NothingElseTakesATapAndAQuitTouchesNoFile) {
  const MemoryFolder::Files files{{kSave, Unusable()}, {kBackup, SampleSave()}};
  TestGame game({.freshInstall = true,
                 .services = R"({"consent": "doesNotApply"})",
                 .settings = {{"SESSIONS", 2}},
                 .files = files});
  // Ten minutes without an answer must not bring on a save.
  game.Wait(600);
  game.Do("Master.ResetDataButton");
  // Neither the request for a reset nor closing the box from code may get rid of the question.
  game.ui().chooseBox->Close();
  EXPECT_EQ(game.DialogTitle(), "Data Error");
  // Walks over all shown buttons, so one that stays reachable behind the dialog is reported with
  // its path.
  for (Node* node : game.runtime().ShownNodes()) {
    if (node->Get<Button>() == nullptr) continue;
    EXPECT_EQ(game.player().CanTap(*node), node->name() == "centerButton") << node->Path();
  }
  // A pause and a quit would otherwise save. With the question open, both files must keep their
  // exact bytes, since the player has not yet chosen between them.
  game.Pause();
  game.Restart();
  for (const auto& [name, bytes] : files) EXPECT_EQ(game.folder().files.at(name), bytes);

  // What a launch would have shown comes after the answer.
  ReadWhatOpened(game);
  game.Tap("centerButton");
  EXPECT_EQ(game.DialogTitle(), game.Text("AWAY_EARNINGS_POPUP_TITLE"));
  EXPECT_TRUE(DailyRewardsSystem::instance->dailyRewardsMenu->IsShown());
}

TEST(DataError, ComingBackOnALaterDayOpensNothingBeforeTheAnswer) {
  TestGame game = GameOn({{kSave, Unusable()}, {kBackup, SampleSave()}});
  game.Pause();
  // The day changes while the game is paused, which would normally open the daily rewards on the
  // return.
  game.Skip(kDay);
  game.Resume();
  EXPECT_EQ(game.DialogTitle(), "Data Error");
  EXPECT_FALSE(game.IsShown("dailyRewardsMenu"));

  ReadWhatOpened(game);
  game.Tap("centerButton");
  EXPECT_TRUE(game.IsShown("dailyRewardsMenu"));
}

TEST(DataError, TheConsentPromptWaitsForTheAnswer) {
  TestGame game({.freshInstall = true,
                 .services = R"({"consent": "applies"})",
                 .files = {{kSave, Unusable()}, {kBackup, SampleSave()}}});
  game.Wait(10);
  EXPECT_FALSE(game.CanTap("consentAccept"));
  EXPECT_FALSE(RewardedAd::IsAdReady()) << "No ad may load before the player has been asked.";
  game.Tap("centerButton");
  game.Tap("consentAccept");
  game.Wait(10);
  EXPECT_TRUE(RewardedAd::IsAdReady());
}

TEST(DataError, ADiskThatRefusesTheOnlySaveStartsNoNewLifeUnasked) {
  TestGame game = GameOn({{kSave, SampleSave()}});
  game.Kill();
  // The file is there and sound, but reading it fails. Treating that like a missing file would
  // start a new life and in time overwrite the real one.
  game.folder().unreadable = kSave;
  game.Launch();
  EXPECT_EQ(game.DialogTitle(), "Data Error");
  game.Quit();
  game.folder().unreadable.clear();
  game.Launch();
  // Quitting without an answer has written nothing, so the old life is back as soon as the disk
  // reads again.
  EXPECT_EQ(game.master().characterName, "Zoë");
}

}  // namespace
