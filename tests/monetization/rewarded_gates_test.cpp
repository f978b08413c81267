/*
 * Asks for a rewarded ad at one placement after another and checks that the reward comes after a
 * watched ad and not after one that was closed early, failed or was missing. A row of `kGates`
 * pairs the action that asks with a test of the state that the reward leaves. The two table-driven
 * tests start a fresh game for each row, ask, play or withhold the ad, then read the state and the
 * analytics events. The remaining tests follow a boost across a launch, the gates' timers, a
 * refill paid with gems and a dialog's spinning wheel.
 */
#include "monetization/customer.h"
#include "progression/event_outcome.h"
#include "support/habits.h"
#include "ui/choose_box.h"

namespace {

// The callbacks are plain function pointers, so their lambdas can capture nothing and reach the
// state through the argument. `granted` has to be false once `ask` has run and true after the ad,
// so it must test something that asking alone does not bring about.
struct GateCase {
  const char* placement;
  const char* resource;
  // Brings the player to the point of asking for the ad.
  void (*ask)(TestGame&);
  bool (*granted)(Master&);
};

void AskForTheEventsReward(TestGame& game) {
  // Static because its address is handed over here and the ad is watched after this function has
  // returned. The runs share the object, so the fields are set anew on each call.
  static Orvia::EventOutcome outcome;
  outcome.message = "POPUP_CLOSE_BUTTON";
  outcome.impactType = Orvia::EventOutcome::ImpactType::Positive;
  outcome.rewardAmount = 30;
  game.master().ShowREClaimRV(&outcome);
}

const GateCase kGates[] = {
    {"cash_boost_rv", "cash_boost",
     [](TestGame& game) {
       game.Do("UIHandler.ClickAdsButton");
       game.Tap("leftButton");
     },
     [](Master& master) { return master.boosting && !master.ui->adsButton->interactable(); }},
    {"replenish_rv", "refill_all_stats",
     [](TestGame& game) {
       game.master().energy.currentValue = 1;
       game.Tap("refillButton");
       game.Tap("leftButton");
     },
     [](Master& master) { return master.energy.currentValue == 10 && master.timesRefillWatched == 1; }},
    {"job_progress_gate_rv", "bypass_job_rv_gate",
     [](TestGame& game) {
       // This reward keeps the gate and makes it inactive, while the furniture's reward below
       // takes the gate away.
       game.master().jobGate = Orvia::RVGate(3600);
       game.Do("Master.ShowJobProgressGateRV");
     },
     [](Master& master) { return master.jobGate && !master.jobGate->active; }},
    {"furniture_progress_gate_rv", "bypass_furniture_rv_gate",
     [](TestGame& game) {
       Master& master = game.master();
       master.furnitureForAd = &master.furniture.at(0);
       // Piece 0 carries the gate, and `granted` looks at piece 0. A reward that read
       // `furnitureForAd` when the ad ends would open piece 1 and fail.
       master.furnitureForAd->currentGate = Orvia::RVGate(3600);
       master.ShowFurnitureProgressGateRV();
       // The reward is for the piece that the ad was asked for.
       master.furnitureForAd = &master.furniture.at(1);
     },
     [](Master& master) { return !master.furniture.at(0).currentGate; }},
    {"double_offline_earnings_rv", "cash",
     [](TestGame& game) {
       game.master().lastBusinessGone = 30;
       game.master().lastBankGone = 5;
       game.Do("Master.ShowDoubleOfflineRV");
     },
     [](Master& master) { return master.cash == 50 && master.bankBalance == 5; }},
    {"negate_death_rv", "reset_death",
     [](TestGame& game) {
       game.master().cash = 500;
       game.master().Die();
       ReadWhatOpened(game);
       game.Tap("leftButton");
     },
     [](Master& master) { return master.cash == 500; }},
    {"reset_bonus_rv", "multiplier",
     [](TestGame& game) {
       game.master().lifetimeCash = 1e6;
       game.Do("Master.ShowResetBonusRV");
     },
     [](Master& master) { return master.timesPrestiged == 1 && master.multiplier > 0; }},
    {"random_event_claim_rv", "Cash", AskForTheEventsReward,
     [](Master& master) { return master.cash == 50 && master.randomEventsCompleted == 1; }},
    {"mission_reward_bonus_rv", "cash",
     [](TestGame& game) {
       using Type = Orvia::OrviaReward::Type;
       Orvia::Mission mission;
       mission.rewards = {{Type::Gems, "", 2}, {Type::Cash, "", 30}};
       game.master().ShowMissionClaimBonusRV(&mission);
     },
     [](Master& master) { return master.cash == 50 && master.gems == 2; }},
    {"bbq_liveops", "food_service_cooldown",
     [](TestGame& game) {
       Master& master = game.master();
       // Passes its own reward in place of one of Master's. Karma counts the calls, so a reward
       // given twice ends at 2 and fails.
       master.ShowRV("bbq_liveops", "food_service_cooldown", 1, [&master] { ++master.karma; });
     },
     [](Master& master) { return master.karma == 1; }},
};

TEST(RewardedGates, EachGrantsOnceForAWatchedAd) {
  for (const GateCase& gate : kGates) {
    SCOPED_TRACE(gate.placement);
    TestGame game = SettledGame();
    gate.ask(game);
    game.Wait(2.8);
    EXPECT_FALSE(gate.granted(game.master()));
    WatchAd(game, 5);
    EXPECT_TRUE(gate.granted(game.master()));

    const auto views = game.Events("analytics", "rewarded_video");
    ASSERT_EQ(views.size(), 1);
    EXPECT_EQ(views[0].Get("rv_placement"), gate.placement);
    EXPECT_EQ(views[0].Get("resource_name"), gate.resource);
    EXPECT_FALSE(views[0].Get<bool>("is_ad_view_fail"));
    EXPECT_EQ(game.Events("analytics", "rewarded_video_complete").size(), 1);
  }
}

TEST(RewardedGates, NoneGrantsForAnAdThatIsClosedEarlyFailsOrIsMissing) {
  for (const std::string ads : {"fill", "failToDisplay", "noFill"}) {
    for (const GateCase& gate : kGates) {
      SCOPED_TRACE(ads + " " + gate.placement);
      // For "noFill" the pieces join to {"ads": "noFill"}.
      TestGame game = SettledGame({.services = R"({"ads": ")" + ads + R"("})"});
      gate.ask(game);
      if (ads == "noFill") {
        EXPECT_EQ(game.Toast(), "No ads ready.");
      }
      // A 2 closes the ad early, where the 5 in the test above watches it through.
      if (ads == "fill") WatchAd(game, 2);
      game.Wait(4);

      EXPECT_FALSE(gate.granted(game.master()));
      const auto views = game.Events("analytics", "rewarded_video");
      // An ad closed early still counts as a view, and not as a failed one; with no ad to show
      // there is no event.
      ASSERT_EQ(views.size(), ads == "noFill" ? 0 : 1);
      for (const SentEvent& view : views)
        EXPECT_EQ(view.Get<bool>("is_ad_view_fail"), ads == "failToDisplay");
    }
  }
}

TEST(RewardedGates, ASecondBoostRestartsTheFirstAndOutlivesACrash) {
  TestGame game = SettledGame();
  for (int ad = 0; ad < 2; ++ad) {
    game.Wait(20);
    game.Do("Master.ShowCashBoostRV");
    WatchAd(game);
  }
  EXPECT_EQ(game.Events("ads", "watch_rewarded_2").size(), 1);
  game.Launch();
  EXPECT_TRUE(game.master().boosting);
  // Had the second ad not started the count again, it would hold at least the 20 waited between
  // the ads.
  EXPECT_LE(game.master().currentBoostTime, 1);
}

TEST(RewardedGates, LocksRunOutOnlyWhileTheyAreActiveAndEnforced) {
  TestGame game = SettledGame();
  Master& master = game.master();
  auto& lock = master.furniture.at(0).currentGate = Orvia::RVGate(3600);
  master.AddTimeToGates(3599);
  EXPECT_TRUE(lock->active);
  EXPECT_EQ(master.jobGate->currentTime, 0);

  // Shared by the whole process, so it must be put back before the test ends. The second added
  // meanwhile is not counted: 3599 and the last 1 make up the 3600.
  Master::ProgressGates = false;
  master.AddTimeToGates(1);
  EXPECT_TRUE(lock->active);
  Master::ProgressGates = true;
  master.AddTimeToGates(1);
  EXPECT_FALSE(lock->active);
}

TEST(RefillDialog, TakesFiveGemsOrLeadsToTheGemsShop) {
  TestGame game = SettledGame();
  Master& master = game.master();
  // Enough for one refill at five gems, 9 - 5 = 4, and too few for a second.
  master.gems = 9;
  const auto payForRefill = [&] {
    master.energy.currentValue = 1;
    game.Tap("refillButton");
    game.Tap("rightButton");
  };
  payForRefill();
  EXPECT_EQ(master.gems, 4);
  EXPECT_EQ(master.energy.currentValue, 10);

  payForRefill();
  EXPECT_EQ(master.energy.currentValue, 1);
  EXPECT_EQ(game.DialogTitle(), game.Text("GEMS_OUT_POPUP_TITLE"));
  game.Tap("centerButton");
  EXPECT_TRUE(game.CanTap("ov2.gems_1"));
}

TEST(AwayDialogSpinner, StopsWhenAnAdIsReadyButLeavesALaterDialogAlone) {
  for (const bool replaced : {false, true}) {
    TestGame game = SettledGame();
    ChooseBox& dialog = *game.ui().chooseBox;
    const auto openDialog = [&] {
      game.ui().Choice("", "", {game.ui().CloseButton(), game.ui().CloseButton()});
    };
    game.Do("Master.ShowCashBoostRV");
    openDialog();
    dialog.leftButtonSpinningWheel->Show();
    game.master().StartSequence(game.master().ChangeSpinningWheel());
    game.Wait(1);
    EXPECT_TRUE(game.IsShown("leftButtonSpinningWheel"));

    // The new dialog uses the same box, so the wheel alone cannot tell the two cases apart. The
    // text's colour shows whether the old sequence still touched the new dialog.
    if (replaced) openDialog();
    WatchAd(game, 0.1);
    EXPECT_FALSE(game.IsShown("leftButtonSpinningWheel"));
    EXPECT_EQ(dialog.leftText->color(), replaced ? dialog.defaultButtonTextColor : dialog.rvButtonTextColor);
  }
}

}  // namespace
