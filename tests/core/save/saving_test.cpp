/*
 * Checks what a save leaves on the disk, above all when writing fails or the power goes halfway.
 * The folder counts its operations and can fail one of them or all from one on, so the tests walk
 * through the steps of a save one at a time. The order they rely on is the settings first, then
 * the life with its backup. After a failure the old files must still load, and the player must not
 * be told that the save worked.
 */
#include <gmock/gmock.h>

#include <limits>

#include "app/app.h"
#include "core/save/saves.h"
#include "progression/daily_rewards_system.h"

namespace {

using testing::IsEmpty;
using testing::Not;

void SaveWithCash(const TestGame& game, double cash) {
  game.master().cash = cash;
  Master::ForceSave();
}

std::vector<std::string> SaveFiles(const TestGame& game) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : game.folder().files) {
    // The backup's name and the names of damaged copies begin with the save's own name, so this
    // one prefix finds them all, and leftovers of a save too.
    if (name.starts_with(kSave)) names.push_back(name);
  }
  return names;
}

TEST(Saving, TheBackupHoldsTheSaveBeforeButNeverAnEmptyFile) {
  TestGame game;
  SaveWithCash(game, 1);
  const std::string first = game.folder().files.at(kSave);
  SaveWithCash(game, 2);
  EXPECT_EQ(game.folder().files.at(kBackup), first);

  // An empty main file must not be moved over the good backup, which therefore still holds the
  // first save and not the second.
  game.folder().files.at(kSave).clear();
  SaveWithCash(game, 3);
  EXPECT_EQ(CashIn(game, kSave), 3);
  EXPECT_EQ(game.folder().files.at(kBackup), first);
  // No draft may stay behind.
  EXPECT_THAT(SaveFiles(game), testing::ElementsAre(kSave, kBackup));
}

TEST(Saving, AFailureAtAnyStepLosesNothingAndClaimsNoSuccess) {
  // Two drafts and two renames. The last renews only the backup, and the save counts without it.
  constexpr int kSteps = 4;
  for (const bool powerCut : {false, true}) {
    for (int step = 1; step <= kSteps; ++step) {
      SCOPED_TRACE(testing::Message() << "step " << step << ", power cut " << powerCut);
      TestGame game = GameOn({{kSave, SampleWithCash(2)}, {kBackup, SampleWithCash(1)}});
      game.ExpectExceptions();
      game.master().cash = 3;
      // Written now, so that the settings do not use up operations and step 1 is really the first
      // of the life's own.
      Settings::Flush();
      // A power cut fails this step and all after it; otherwise just the one step fails and the
      // game can go on working with the disk.
      powerCut ? game.folder().FailFromOperation(step) : game.folder().FailOperation(step);
      game.master().SaveButton();

      const bool saved = step == kSteps;
      EXPECT_EQ(game.Toast(), game.Text(saved ? "MESSAGE_SAVE" : "MESSAGE_NOT_SAVED"));
      EXPECT_EQ(CashIn(game, kSave), saved ? 3 : 2);
      EXPECT_EQ(CashIn(game, kBackup), 1);
      game.folder().StopFailing();
      // What a broken save left behind must not stand in the way of the next one.
      SaveWithCash(game, 4);
      EXPECT_EQ(CashIn(game, kSave), 4);
    }
  }
}

TEST(Saving, TheSettingsGoFirstButTheirFailureDoesNotStopTheSave) {
  TestGame game;
  game.ExpectExceptions();
  Settings::SetInt("FIRST", 1);
  // Operations 1 and 2 are the settings' draft and rename, so these succeed and the life fails.
  game.folder().FailFromOperation(3);
  EXPECT_THROW(game.master().Save(), std::runtime_error);
  EXPECT_THAT(game.folder().files.at("settings.txt"), testing::HasSubstr("FIRST"));

  Settings::SetInt("SECOND", 1);
  // Now only the settings' draft fails, and the life must be written all the same.
  game.folder().FailOperation(1);
  SaveWithCash(game, 7);
  EXPECT_EQ(CashIn(game, kSave), 7);
}

// The settings record the claim, the life holds its pay. Whichever write the power cuts, a reward that the
// life on the disk was paid is also recorded as taken.
TEST(Saving, AClaimThatTheLifeWasPaidIsNeverOfferedAgain) {
  // The settings' draft and rename, then the life's two drafts and two renames.
  constexpr int kWrites = 6;
  for (int write = 1; write <= kWrites; ++write) {
    SCOPED_TRACE(testing::Message() << "the power goes at write " << write);
    TestGame game;
    game.ExpectExceptions();
    game.Wait(3);
    // Without the stamp the reward can be claimed, and the save puts this state on the disk before
    // the writes are counted.
    Settings::DeleteKey(DailyRewardsSystem::kRewardStampKey);
    Master::ForceSave();
    const double unpaid = CashIn(game, kSave);
    game.folder().FailFromOperation(write);
    DailyRewardsSystem::instance->GetReward();
    game.Kill();
    const bool paid = CashIn(game, kSave) > unpaid;
    const bool recorded =
        game.folder().files.at("settings.txt").find(DailyRewardsSystem::kRewardStampKey) != std::string::npos;
    // A claim without its pay is allowed, pay without the claim is not. A cut at write 3 leaves
    // the claim alone, one at write 6 leaves both.
    EXPECT_TRUE(recorded || !paid);
  }
}

TEST(Saving, WithAFullDiskTheGamePlaysExactlyAsWithout) {
  // Plays the same moves with or without a working disk and returns the life, so that an exception
  // which cuts an action short shows as a difference.
  const auto play = [](bool fullDisk) {
    TestGame game = GameOn({{kSave, SampleSave()}});
    game.ExpectExceptions();
    game.Wait(2);
    // The fourth day's reward is gems, which save as they are paid.
    Settings::DeleteKey(DailyRewardsSystem::kRewardStampKey);
    DailyRewardsSystem::SetDayStreak(3);
    if (fullDisk) game.folder().FailFromOperation(1);

    for (int round = 0; round < 2; ++round) {
      game.Do("DailyRewardsSystem.GetReward");
      game.master().UpgradeBankTimeCapLevel();
      game.Do("Master.BuyItem", "Instant Ramen");
      game.Do("Master.UpgradeFurniture", "Refrigerator");
      game.Do("Master.Work");
      game.Wait(2);
      game.Do("Master.Eat", "Pizza");
      game.Wait(2);
      game.Do("MissionSystem.ClaimMissionReward");
      game.Wait(30);
    }
    EXPECT_FALSE(game.ui().blocker->IsShown());
    EXPECT_EQ(game.master().bankTimeCapLevel, 3);
    EXPECT_EQ(game.Log(LogType::Exception).empty(), !fullDisk);
    // With a full disk the file must still be the sample, byte for byte; otherwise it must have
    // changed.
    EXPECT_EQ(game.folder().files.at(kSave) == SampleSave(), fullDisk);
    return LifeOf(game);
  };
  const OrderedJson usual = play(false);
  EXPECT_EQ(play(true), usual);
}

TEST(Saving, NoSaveIsWrittenThatALoadWouldRefuse) {
  TestGame game;
  game.ExpectExceptions();
  SaveWithCash(game, std::numeric_limits<double>::infinity());
  // Infinity is written as the largest finite number.
  EXPECT_EQ(CashIn(game, kSave), std::numeric_limits<double>::max());
  // This save is refused, and so is the one that the restart may try, so the value from before
  // comes back.
  SaveWithCash(game, std::numeric_limits<double>::quiet_NaN());
  game.Restart();
  EXPECT_EQ(game.master().cash, std::numeric_limits<double>::max());
}

TEST(Saving, APauseOrAQuitAtAnyFrameOfTheLoadingSceneKeepsTheLife) {
  bool loaded = false;
  // Each round starts afresh and runs one frame longer, until a round gets as far as an
  // initialized master. A pause before that must not write a life that is not loaded yet over the
  // 77.
  for (int frames = 0; !loaded; ++frames) {
    TestHost host{ContentFolder()};
    host.folder.files[kSave] = SampleWithCash(77);
    App app(host, {});
    for (int frame = 0; frame < frames; ++frame) app.runtime().Frame(1.0 / 60);
    loaded = Master::Initialized;
    app.runtime().Pause();
    app.runtime().Quit();
    ASSERT_EQ(SaveManager::Decode(host.folder.files.at(kSave)).cash, 77) << frames;
  }
}

TEST(Saving, SaveAndQuitAsksFirstAndStaysWhenTheSaveFails) {
  TestGame game = GameOn({{kSave, SampleSave()}});
  game.ExpectExceptions();
  game.master().cash = 5;
  game.Tap("OptionsButton");
  game.folder().FailFromOperation(1);
  game.Tap("SaveAndQuitButton");
  game.Tap("centerButton");
  EXPECT_FALSE(game.runtime().HasQuit());
  EXPECT_EQ(game.Toast(), game.Text("MESSAGE_NOT_SAVED"));

  game.folder().StopFailing();
  game.Tap("SaveAndQuitButton");
  game.Tap("centerButton");
  EXPECT_TRUE(game.runtime().HasQuit());
  EXPECT_EQ(CashIn(game, kSave), 5);
}

TEST(Saving, AfterAResetNothingIsWrittenAndTheNextLaunchIsANewLife) {
  TestGame game =
      GameOn({{kSave, SampleSave()}, {kBackup, SampleSave()}, {kSave + ".damaged1", "x"}}, {{"GEMS", 50.0f}});
  game.Tap("OptionsButton");
  game.Tap("ResetDataButton");
  // The first tap only asks, so the files must still be there.
  EXPECT_THAT(SaveFiles(game), Not(IsEmpty()));
  game.Tap("centerButton");
  EXPECT_TRUE(game.runtime().HasQuit());
  // The damaged copies go too, and the quit must not write the life again.
  EXPECT_THAT(SaveFiles(game), IsEmpty());
  EXPECT_FALSE(game.folder().files.contains("settings.txt"));

  game.Launch();
  EXPECT_EQ(game.master().lifetimeCash, 0);
  // The 50 gems stood in the settings, so they would come back if that file had survived.
  EXPECT_EQ(game.master().gems, 0);
  EXPECT_EQ(Settings::GetInt("SESSIONS"), 1);
}

}  // namespace
