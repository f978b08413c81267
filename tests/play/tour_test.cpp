// A tour of every screen, dialog and tutorial step, on which the audit must find nothing. To look at the
// stops as well, set ORVIA_TOUR_PICTURES to a folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/save/time_away.h"
#include "drive/audit.h"
#include "minigames/casino/casino.h"
#include "minigames/cooking/cook.h"
#include "minigames/cooking/cooking_game_manager.h"
#include "minigames/cooking/meal_layout.h"
#include "platform/desktop/offscreen.h"
#include "platform/sdk/ads.h"
#include "platform/sdk/sdk.h"
#include "progression/mission_system.h"
#include "progression/random_events_handler.h"
#include "support/habits.h"
#include "ui/choose_box.h"
#include "ui/menu.h"
#include "ui/tutorial/tutorial_controller.h"

namespace {

constexpr double kDecillions = 888.88e33;
constexpr double kToastSeconds = 3;
// A stop is drawn over several frames, so that changes that come a frame or more late are in the
// picture too.
constexpr int kFramesToLook = 6;

// One combination of what changes the look of the screens: language, gems, the ad banner, and a
// new or a rich life.
struct Setting {
  const char* name;
  const char* locale;
  bool gems;
  bool banner;
  bool rich;
};

// The test names are made from this, so each name must be unique and consist of letters, digits
// and underscores.
void PrintTo(const Setting& setting, std::ostream* out) { *out << setting.name; }

// The first and third entries are picked by index for the first tour, so a reordering must keep
// new lives in those places.
constexpr std::array<Setting, 5> kSettings{{{"EnglishNewLife", "en-US", true, true, false},
                                            {"EnglishRich", "en-US", false, false, true},
                                            {"GermanNewLife", "de-DE", false, false, false},
                                            {"GermanRich", "de-DE", true, true, true},
                                            {"GermanRichNoGems", "de-DE", false, true, true}}};

// Gems are on unless the remote settings say "0", so only their absence needs an override. The
// banner shows as long as the ads do not count as removed.
GameOptions OptionsFor(const Setting& setting, bool freshInstall) {
  return {.freshInstall = freshInstall,
          .locale = setting.locale,
          .services = setting.gems ? "{}" : R"({"remote": {"ab_hardcurrency": "0"}})",
          .settings = {{Master::RemovedAdsPrefsKey, setting.banner ? 0 : 1}}};
}

// Each test brings the game to a stop and calls Look, which does all the checking. Failures there
// are not fatal, so one tour reports the faults of all its stops.
class Tour : public testing::TestWithParam<Setting> {
 protected:
  explicit Tour(bool freshInstall = false) : game(OptionsFor(GetParam(), freshInstall)) { game.Wait(2); }

  // Draws each frame of the way there as the window does, only what changed, which must give the picture
  // that drawing everything gives.
  void Look(const std::string& stop) {
    for (int frame = 0; frame < kFramesToLook; ++frame) {
      game.Wait(Player::kFrameSeconds);
      screen_.Draw(game.runtime());
    }
    // Audits what the last frame left on the screen, so it has to follow the loop above.
    for (const Finding& finding : AuditScreen(game.runtime(), screen_.painter())) {
      ADD_FAILURE() << stop << ": " << finding.kind << " at " << finding.path << ": " << finding.detail;
    }
    // No time passes between the two drawings, so both show the same moment and a difference can
    // only come from drawing in parts.
    screen_.Draw(game.runtime());
    whole_.DrawWhole(game.runtime());
    EXPECT_TRUE(screen_.Pixels() == whole_.Pixels()) << stop << " is drawn otherwise in parts than whole";
    // The inner brackets are needed: the name and "-" are both character pointers, which cannot be
    // added, while "-" + stop is a string. The result is a name such as EnglishRich-Kitchen.png.
    if (const char* folder = std::getenv("ORVIA_TOUR_PICTURES"))
      screen_.SavePng(std::filesystem::path(folder) / (GetParam().name + ("-" + stop) + ".png"));
  }

  // The extra seconds let whatever the tap set going, such as a deal of cards, play out before the
  // look.
  void LookAfterTap(const std::string& node, double seconds = 0) {
    game.Tap(node);
    game.Wait(seconds);
    Look(node);
  }

  // Closes the box even after a failed check, so that the next stop does not start under an old
  // dialog.
  void LookAtDialog(const std::string& stop) {
    EXPECT_TRUE(game.IsShown("chooseBox")) << stop;
    Look(stop);
    game.Do("ChooseBox.Close");
  }

  void Open(const std::string& menu) { game.Do("UIHandler.OpenMenu", menu); }

  // A rich one has the best job, every piece of furniture, a full fridge and a business.
  void LiveALife() {
    Master& master = game.master();
    if (!GetParam().rich) return game.Do("Master.ApplyForJob", "Dishwasher");
    // The order matters from here on: gates off first, then money, experience and skills, then the
    // house, its furniture and the items, and only then the job. Each step supplies what the later
    // ones require.
    Master::ProgressGates = false;
    Settings::SetInt("SHOWN_PRESTIGE_POPUP", 1);
    master.AddMultiplier(888'888);
    master.AddCash(kDecillions);
    master.AddGems(88'888, false, false, "", "");
    master.totalExp = master.crimeExp = 888'888;
    for (const char* skill : {"Vitality", "Stamina", "Resilience", "Intelligence", "Charisma"}) {
      master.AddSkill(skill, 8888);
    }
    // The rooms come before the furniture, since a piece can be placed only where there is space
    // for it.
    for (int i = 0; i < 30; ++i) master.UpgradeHouse();
    for (const Orvia::Furniture& piece : master.furniture) {
      for (int i = 0; i < 4; ++i) master.UpgradeFurniture(piece.furnitureName);
    }
    for (const Orvia::Item& item : master.items) master.BuyItem(item.label);
    master.ApplyForJob("Astronaut");
    master.SetName("Wilhelmina Wunderbar");
    master.AddBankLoad(kDecillions / 2);
    master.ReplenishAllStats();
    game.Do("Business.BuyBusiness");
    // Gives the business time to start and its dialog time to open, which would otherwise lie over
    // the menus opened next.
    game.Wait(20);
    game.Do("ChooseBox.Close");
    Open("Business");
    Open("Applicants");
    // Takes the first of the matching buttons, and at(0) throws if there is nobody to hire.
    game.player().Tap(*game.player().Matches("hire").at(0));
    Open("Home");
  }

  // Does what each step of the running flow asks for.
  void FollowTutorial() {
    // Ends when the flow does. The limit of 30 makes a flow that is stuck on a step fail instead
    // of running forever.
    for (int steps = 0; TutorialController::InFlow; ++steps) {
      ASSERT_LT(steps, 30);
      const TutorialDialogue& step = *TutorialController::instance->currentFlow()->GetCurrentDialogue();
      // Looks and checks before acting, because the tap below moves the flow on and takes the hint
      // away.
      Look("Tutorial" + step.title);
      ExpectItsSubjectsInSight(step.title);
      const auto buttons = {"centerButton", "leftButton", "triButtonLeft"};
      // Takes the first button that can be tapped. If there is none, the step waits for a tap on
      // its target in the scene.
      const auto* button =
          std::ranges::find_if(buttons, [this](const char* name) { return game.CanTap(name); });
      // Typed before the button is tapped, since that tap confirms the input.
      if (game.CanTap("inputField")) game.Type("inputField", "Robin");
      if (button != buttons.end()) {
        game.Tap(*button);
      } else {
        TapUnderTheHand();
      }
      game.Wait(2);
    }
  }

  TestGame game;

 private:
  // What the words of a step are about, besides the targets that its overlays mark.
  std::vector<Node*> SubjectsOf(const std::string& step) const {
    if (step == "FindJob" || step == "Work" || step == "Promotion") return {&game.Find("curJobDesc")};
    // The patty goes to a grill, and from there onto the bun on a plate.
    const auto stations = [](LocationData::Type type) {
      std::vector<Node*> found;
      // Walks the kitchen's present locations instead of naming nodes, so it finds each station of
      // the type however many there are.
      for (const Handle<Location>& station : CookingGameManager::instance->locations()) {
        if (station->locationData->locationType == type) found.push_back(&station->node());
      }
      return found;
    };
    if (step == "TapIngredient2") return stations(LocationData::Type::Transition);
    if (step == "TapCooked") return stations(LocationData::Type::End);
    return {};
  }

  // A hint that covers what it explains explains nothing.
  void ExpectItsSubjectsInSight(const std::string& step) const {
    const ChooseBox& box = *game.ui().chooseBox;
    // With the box closed there is no bubble that could cover anything.
    if (!box.IsOpen()) return;
    std::vector<Node*> subjects = SubjectsOf(step);
    for (const Handle<Node>& overlay : TutorialController::instance->tempObjects) {
      // A handle goes empty when its node is destroyed, so it is tested before use.
      if (overlay) subjects.push_back(overlay.Get());
    }
    const Rect bubble = box.rectTrans->WorldBounds();
    // Even a partial overlap fails, as the shared area must be empty for each subject.
    for (const Node* subject : subjects) {
      EXPECT_TRUE(bubble.Intersection(subject->WorldBounds()).IsEmpty())
          << GetParam().name << ": the step " << step << " covers " << subject->name();
    }
  }

  // Twice, as the kitchen's bin needs.
  void TapUnderTheHand() {
    for (const Handle<Node>& overlay : TutorialController::instance->tempObjects) {
      // Overlays without a button only mark something. The first one with a button is tapped at
      // its centre, and the rest are left alone.
      const Button* button = overlay ? overlay->GetInChildren<Button>() : nullptr;
      if (button == nullptr) continue;
      const Vec2 spot = button->node().WorldBounds().Center();
      // Read before the first touch, which may already move the flow on to another step.
      const bool twice = TutorialController::instance->currentFlow()->GetCurrentDialogue()->title == "Trash";
      game.player().Touch(spot);
      if (twice) game.player().Touch(spot);
      return;
    }
  }

  // This surface is only ever drawn in parts and so carries over what earlier frames left, while
  // the second is drawn whole at each stop. Sharing one would hide leftovers, because the whole
  // drawing would wipe them away. Both need the game's host, so the game has to be declared first.
  Offscreen screen_{game.host()};
  Offscreen whole_{game.host()};
};

class FirstTour : public Tour {
 protected:
  FirstTour() : Tour(/*freshInstall=*/true) {}
};

// Goes through the consent and its choices, then the opening flow, and then starts two later flows
// by hand, which play would reach only much later.
TEST_P(FirstTour, Tutorials) {
  Look("Consent");
  game.Do("PelkGDPR.Choose");
  Look("ConsentChoices");
  game.Do("PelkGDPR.Accept");
  game.Wait(2);
  FollowTutorial();
  // Gives just the experience that the Cashier job asks for, so that the promotion flow has a
  // promotion to speak of.
  game.master().totalExp = game.master().GetJob("Cashier")->data.expReq;
  for (const char* flow : {TutorialController::kPromotionFlow, TutorialController::kPiggyBankFlow}) {
    game.Do("ChooseBox.Close");
    game.Do("TutorialController.StartFlow", flow);
    FollowTutorial();
  }
}

TEST_P(Tour, Screens) {
  LiveALife();
  // Lets the toasts that the setup caused disappear, so that they are not in the first pictures.
  game.Wait(kToastSeconds);
  for (const Handle<Menu>& menu : game.ui().menuObjects) {
    std::vector<Menu*> way;
    // Climbs from the menu to the root and puts each holder in front, so the outermost opens
    // first. A menu B inside a menu A gives A, B; opening B alone would leave it inside a closed
    // parent.
    for (Node* node = &menu->node(); node != nullptr; node = node->parent()) {
      if (auto* holder = node->Get<Menu>()) way.insert(way.begin(), holder);
    }
    for (Menu* holder : way) game.ui().OpenMenu(*holder);
    // The school panel needs a major to show, so it is opened once more with one.
    if (menu == game.ui().schoolPanel) game.ui().OpenSchoolPanel("Computing");
    Look(menu->name());
    game.ui().CloseMenu(*menu);
  }

  Open("Avatars");
  LookAfterTap("graduate");
  game.Tap("unlockAchievementSubMenu/card/close");
  game.Do("UIHandler.CloseMenu", "Avatars");
  Open("CashShop");
  game.Do("UIHandler.SwitchIAPShopCategory", "true");
  Look("GemShop");
  Open("Home");
  for (const std::string panel : {"Options", "Mission"}) {
    game.Do("UIHandler." + panel + "Button");
    Look(panel);
    // The same button opens and closes the panel, so the second press clears it away for the next
    // stop.
    game.Do("UIHandler." + panel + "Button");
  }
  // The change of a skill raises a toast, which is looked at without delay, as it lasts only a few
  // seconds.
  game.master().AddSkill("Charisma", -1);
  Look("Toast");
  game.Wait(kToastSeconds);
  game.Do("UIHandler.OpenBankInterestUpgradeMenu");
  Look("BankUpgrade");
  game.Do("BankUpgradePopup.Close");

  Open("Casino");
  game.Type("BJBetAmount", "5");
  LookAfterTap("DealBlackJackHand", 3);
  // A hand that is over already, as after a natural, has no stand button. The wait that follows
  // lets the round finish before the card war opens.
  if (game.CanTap("BJStandButton")) game.Tap("BJStandButton");
  game.Wait(10);
  Open("CardWar");
  game.Type("CWBetAmount", "5");
  LookAfterTap("DealCWHand", 3);
  game.Do("UIHandler.Cheater");
  Look("Cheater");
}

// A blackjack hand of ten cards, and a war laid beside its tie.
TEST_P(Tour, LongHands) {
  LiveALife();
  Casino& casino = *game.master().node().parent()->GetInChildren<Casino>();
  // Replaces the whole deck by the given values and deals the suits out in turn: 0, 1, 2, 3 and
  // then 0 again.
  const auto stack = [&casino](std::initializer_list<const char*> values) {
    casino.currentDeck.clear();
    int suit = 0;
    for (const char* value : values) casino.currentDeck.push_back({suit++ % 4, value});
  };
  Open("Casino");
  game.Type("BJBetAmount", "5");
  game.Tap("DealBlackJackHand");
  // Set after the tap and before the wait in which the opening cards are dealt. The player's A and
  // 2, with the eight hits A, A, A, 2, 2, 2, 3 and 3, come to 18 with the aces as one, so ten
  // cards fit without going over 21.
  stack({"A", "2", "10", "7", "A", "A", "A", "2", "2", "2", "3", "3"});
  game.Wait(3);
  // Starts at 2 for the cards already dealt, so eight hits make ten.
  for (int card = 2; card < 10; ++card) game.Tap("BJHitButton");
  ASSERT_EQ(casino.currentHandBJ.size(), 10);
  Look("TenCardHand");
  game.Tap("BJStandButton");
  game.Wait(10);

  Open("CardWar");
  game.Type("CWBetAmount", "5");
  game.Tap("DealCWHand");
  // The two nines tie, which brings up the war button, and the values after them supply the cards
  // of the war.
  stack({"9", "9", "2", "3", "4", "K", "Q"});
  game.Wait(2);
  game.Tap("CWWarButton");
  game.Wait(2);
  Look("War");
}

TEST_P(Tour, Kitchen) {
  LiveALife();
  EnterKitchen(game);
  game.Wait(1);
  // Has to come before the plain look, as a running tutorial would lie over the kitchen. Without
  // one it returns at once.
  FollowTutorial();
  Look("Kitchen");
  game.Do("CookingGameManager.ShowRewardsPopup", "false");
  Look("KitchenPrizes");
  game.Tap("panels/rewardsPopup/card/close");
  while (!game.IsShown("serviceFinishedPopup")) ServeCustomer(game);
  Look("KitchenClosed");
}

TEST_P(Tour, Dialogs) {
  LiveALife();
  Master& master = game.master();
  for (const char* action : {"Master.ChangeName", "Master.SaveAndQuitButton", "Master.ResetDataButton",
                             "Master.ViewHappyPill", "Master.ViewPiggyBank", "UIHandler.ClickAdsButton",
                             "UIHandler.ClickAdsButtonReplenish", "UIHandler.ResetLife"}) {
    game.Do(action);
    LookAtDialog(action);
  }
  // An empty gate and a callback that does nothing are enough, since only the dialog's look
  // matters here.
  master.ShowProgressGateDialog("JOB_PROG_GATE_POPUP_MSG", Orvia::RVGate(), [] {});
  LookAtDialog("JobGate");
  if (GetParam().gems) {
    master.OutOfGemsPopup();
    LookAtDialog("OutOfGems");
  }

  // Makes the offers below due: no minutes left to wait, enough lifetime cash for the business
  // gate, and two purchases on record.
  master.removeAdsOfferMinutes = master.businessOfferMinutes = 0;
  master.lifetimeCash += Master::GetMoneyForLevel(Master::BusinessGateLevel);
  Settings::SetInt("TOTAL_PURCHASES", 2);
  int offers = 0;
  for (const auto offer : {&Master::CheckStarterPackIAPPopup, &Master::CheckBusinessIAPPopup,
                           &Master::CheckRemoveAdsAndGatesPopUp, &Master::CheckThirtyDollarPackPopUp,
                           &Master::CheckHundredDollarPackPopUp}) {
    (master.*offer)();
    ReadWhatOpened(game);
    // Declining one dialog can bring up another, so this goes on until the box stays closed. That
    // is how five checks come to the six or more offers expected below.
    while (game.IsShown("chooseBox")) {
      Look("Offer" + std::to_string(++offers));
      game.Tap("rightButton");
    }
  }
  EXPECT_GE(offers, 6);

  game.Do("Purchaser.BuyProductID", "ov2.mult1");
  Look("StoreSheet");
  // Cancelled, so that no multiplier is bought and the state stays as the later stops expect it.
  game.Tap("storeCancel");
  game.Do("Master.ShowCashBoostRV");
  game.Wait(1);
  Look("Ad");
  WatchAd(game);
  game.Wait(kToastSeconds);
  game.Do("Master.PressPrivacyButton");
  Look("Privacy");
  game.Do("PelkGDPR.Accept");

  // Money in the bank for an hour's absence, so that there is something to report on the return.
  master.AddBankLoad(1000);
  SaveManager::SettleTimeAway(master, TimeSpan::FromSeconds(3600));
  LookAtDialog("Away");
  Sdk<Ads>().Show(AdFormat::Interstitial, "tour");
  Look("AdBreak");
  ReadWhatOpened(game);
  game.Tap("adClose");
  // The stops that end the life come last, because the reset discards what LiveALife built up.
  master.SetHealth(0);
  LookAtDialog("Death");
  game.Do("UIHandler.ResetLife");
  game.Tap("leftButton");
  LookAtDialog("PrestigeBonus");
  // Resets directly, as the look at the bonus has just closed the dialog that would have led
  // there.
  master.ResetLife();
  LookAtDialog("NewLife");
}

TEST_P(Tour, LifeEventsAndMissions) {
  LiveALife();
  RandomEventsHandler& life = *RandomEventsHandler::instance;
  for (auto* pool :
       {&life.commonRandomEvents, &life.rareRandomEvents, &life.workRandomEvents, &life.rareWorkRandomEvents,
        &life.schoolRandomEvents, &life.rareSchoolRandomEvents, &life.stockRandomEvents,
        &life.rareStockRandomEvents, &life.homeRandomEvents, &life.rareHomeRandomEvents}) {
    for (Orvia::RandomEvent& event : *pool) {
      // Runs the event directly instead of waiting for chance, so that each one in the ten pools
      // is seen, the rare ones too.
      event.Execute();
      LookAtDialog("Event " + event.label);
      for (Orvia::EventOutcome& outcome : event.possibleOutcomes) {
        // Filled up before each outcome, since the harm of several in a row could otherwise bring
        // up the death dialog in place of the expected one.
        game.master().ReplenishAllStats();
        outcome.Execute(1);
        LookAtDialog("Event " + event.label + " " + outcome.buttonName);
      }
    }
  }

  game.Do("UIHandler.MissionButton");
  for (Orvia::Mission& mission : MissionSystem::instance->missions) {
    game.Do("MissionSystem.UpdateMissionMenu");
    Look("Mission " + mission.label);
    // Marking it as collected lets the next update of the menu move on to the mission after it.
    // Nothing has to be completed for this.
    mission.collected = true;
  }
}

INSTANTIATE_TEST_SUITE_P(Looks, Tour, testing::ValuesIn(kSettings), testing::PrintToStringParamName());
// Only the two new lives, one per language: this tour never calls LiveALife, so a rich setting
// would change nothing about its progress.
INSTANTIATE_TEST_SUITE_P(Looks, FirstTour, testing::Values(kSettings[0], kSettings[2]),
                         testing::PrintToStringParamName());

}  // namespace
