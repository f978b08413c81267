// Master: the rewards that a watched ad grants, and the dialog and clock of the locks that an ad lifts.
#include "core/localization.h"
#include "core/master.h"
#include "monetization/ads_front.h"
#include "monetization/pelk_settings.h"
#include "progression/event_outcome.h"
#include "services/delta_dna_handler.h"
#include "services/pelk_analytics.h"
#include "simulation/business.h"
#include "ui/choose_box.h"
#include "ui/ui_handler.h"

namespace {

// An ad shown at this level also counts as a funnel step, and the same number goes out with that
// event.
constexpr int kFunnelLevel = 4;
// The share of the multiplier that a reset pays: with a multiplier of 50 the watch event reports
// about 10.
constexpr double kResetBonus = 0.2;

// All that one request needs. The ad's callbacks read nothing else, so requests share no data.
struct Gate {
  std::string placement;
  // The resource and the quantity are only reported in the watch event. What the player gets is
  // decided by the reward alone, so the two have to be kept in step by hand.
  std::string resource;
  int quantity = 1;
  // Must be set for each gate: it is called without a check, and an empty function would throw.
  std::function<void(Master&)> reward = nullptr;
  // A toast, or the publisher's event, that follows the report of the reward.
  std::function<void(Master&)> afterwards = nullptr;
  // False leaves any saving to whoever supplied the reward.
  bool saves = true;
  // Each step of the ad also goes to the publisher's analytics front.
  bool tellsPublisher = false;
};

void SayThanks(Master& master) { master.ui->Message("MESSAGE_THANK_YOU_ENJOY", 2); }

// Runs when the ad reports its reward. The reward comes before the save so that the save holds it,
// and the toast comes last. If the reward throws, neither the save nor the completed event
// happens.
void Grant(Master& master, const Gate& gate, const std::string& adUnitId, const AdReward& reward) {
  gate.reward(master);
  if (gate.saves) Master::ForceSave();
  Log::Info("Received Reward :: Reward = " + std::to_string(reward.amount) + " " + reward.label +
            " :: Ad Unit ID = " + adUnitId);
  Master::SendDDNARVCompletedEvent(gate.placement);
  if (gate.tellsPublisher) PelkAnalytics::RewardVideoCollect(adUnitId);
  if (gate.afterwards) gate.afterwards(master);
}

// Turns a gate into an ad request. The callbacks can run after the caller has returned, so each
// one holds its own copy of the gate rather than a reference to it.
void Open(Master& master, const Gate& gate) {
  ShowAdRequest request;
  request.SetPlacement(gate.placement);
  request.SetLevel(master.AdLevel());
  request.OnDisplayed = [gate](const std::string& adUnitId) {
    Log::Info("Displayed Rewarded Ad :: Ad Unit ID = " + adUnitId);
    Master::SendDDNARVWatchEvent(gate.placement, false, gate.resource, gate.quantity);
    if (gate.tellsPublisher) PelkAnalytics::RewardVideoStart(adUnitId);
  };
  request.OnClicked = [gate](const std::string& adUnitId) {
    Log::Info("Clicked Rewarded Ad :: Ad Unit ID = " + adUnitId);
    if (gate.tellsPublisher) PelkAnalytics::RewardVideoClicked(adUnitId);
  };
  request.OnHidden = [gate](const std::string& adUnitId) {
    Log::Info("Closed Rewarded Ad :: Ad Unit ID = " + adUnitId);
    if (gate.tellsPublisher) PelkAnalytics::RewardVideoEnd(adUnitId);
  };
  request.OnFailedToDisplay = [gate](const std::string& adUnitId, int errorCode) {
    Log::Error("Failed To Display Rewarded Ad :: Error = " + std::to_string(errorCode) +
               " :: Ad Unit ID = " + adUnitId);
    // The same event as on display, but with the failure flag set. A failed display pays nothing
    // here, since the reward hangs on OnReceivedReward alone.
    Master::SendDDNARVWatchEvent(gate.placement, true, gate.resource, gate.quantity);
    if (gate.tellsPublisher) PelkAnalytics::RewardVideoFailed(adUnitId);
  };
  request.OnReceivedReward = [gate, owner = Handle<Master>(master)](const std::string& adUnitId,
                                                                    const AdReward& reward) {
    Grant(*owner, gate, adUnitId, reward);
  };
  master.TryShowRewardedAd(request);
}

// Zero when the mission has no reward of this type, so that callers can add the result without
// asking.
double RewardAmount(const Orvia::Mission& mission, Orvia::OrviaReward::Type type) {
  const Orvia::OrviaReward* reward = mission.GetRewardByType(type);
  return reward == nullptr ? 0 : reward->amount;
}

}  // namespace

// With no ad ready the request is dropped: the player sees a toast, and none of the request's
// callbacks run.
void Master::TryShowRewardedAd(const ShowAdRequest& request) {
  if (!RewardedAd::IsAdReady()) {
    ui->Message("No ads ready.", 1);
    return;
  }
  // Nothing here remembers an earlier event, so it goes out again for each ad requested at this
  // level.
  if (GetCurrentLevel() == kFunnelLevel) PelkAnalytics::FunnelEvent(2, "hyp_conversion_1", 0, kFunnelLevel);
  RewardedAd::Show(request);
  // Sent for each request that gets this far, whatever its gate says in tellsPublisher, which
  // governs only the later steps.
  PelkAnalytics::RewardVideoShow(PelkSettings::RewardedAdUnitId());
}

// Has no afterwards step, because CashBoost thanks the player itself.
void Master::ShowCashBoostRV() {
  Open(*this, {.placement = "cash_boost_rv",
               .resource = "cash_boost",
               .reward = &Master::CashBoost,
               .tellsPublisher = true});
}

void Master::ShowFurnitureProgressGateRV() {
  if (furnitureForAd == nullptr) return;
  // The piece is captured when the ad is asked for, so the reward opens that piece even if
  // furnitureForAd points elsewhere by the time the ad ends.
  Open(*this, {.placement = "furniture_progress_gate_rv",
               .resource = "bypass_furniture_rv_gate",
               .reward = [piece = furnitureForAd](Master&) { piece->currentGate.reset(); }});
}

void Master::ShowJobProgressGateRV() {
  // Leaves jobGate holding a default gate, whereas the furniture's gate is emptied by its reward.
  // Code that tests only whether jobGate has a value still finds one.
  Open(*this, {.placement = "job_progress_gate_rv",
               .resource = "bypass_job_rv_gate",
               .reward = [](Master& master) { master.jobGate = Orvia::RVGate(); }});
}

// The outcome is held by pointer until the reward arrives, so it has to outlive the ad. The
// reported quantity is read now, the claim itself is made later.
void Master::ShowREClaimRV(Orvia::EventOutcome* outcome) {
  if (outcome == nullptr) return;
  Open(*this, {.placement = "random_event_claim_rv",
               .resource = std::string(Orvia::EventOutcome::NameOf(outcome->rewardType)),
               .quantity = DeltaDNAHandler::ConvertToInt(outcome->GetRewardAmount()),
               .reward = [outcome](Master&) { outcome->ClaimReward(); },
               .afterwards = SayThanks});
}

void Master::ShowReplenishRV() {
  const auto refill = [](Master& master) {
    master.ReplenishAllStats();
    // The count stops at RefillCap, but the refill itself is still granted beyond it.
    if (master.timesRefillWatched < RefillCap) ++master.timesRefillWatched;
  };
  Open(*this, {.placement = "replenish_rv",
               .resource = "refill_all_stats",
               .reward = refill,
               .afterwards = SayThanks});
}

// The quantity is worked out when the ad is asked for, while GrantDoubleAwayRewards reads the same
// two fields again when it pays.
void Master::ShowDoubleOfflineRV() {
  Open(*this, {.placement = "double_offline_earnings_rv",
               .resource = "cash",
               .quantity = DeltaDNAHandler::ConvertToInt(lastBusinessGone + lastBankGone),
               .reward = &Master::GrantDoubleAwayRewards,
               .afterwards = [](Master& master) { master.ui->Message("MESSAGE_THANKS_CHECK_BANK", 2); }});
}

void Master::ShowNegateDeathRV() {
  Open(*this, {.placement = "negate_death_rv", .resource = "reset_death", .reward = &Master::ReverseDeath});
}

void Master::ShowResetBonusRV() {
  Open(*this, {.placement = "reset_bonus_rv",
               .resource = "multiplier",
               .quantity = DeltaDNAHandler::ConvertToInt(GetMultiplier() * kResetBonus),
               .reward = [](Master& master) { master.ResetLifeWithBonus(static_cast<float>(kResetBonus)); }});
}

// Both amounts are copied out before the ad starts, so the callbacks never touch the mission,
// which may have changed by then. A mission with 500 cash and no gems pays 500 and 0; the report
// and the toast name only the cash.
void Master::ShowMissionClaimBonusRV(const Orvia::Mission* mission) {
  if (mission == nullptr) return;
  const double bonusCash = RewardAmount(*mission, Orvia::OrviaReward::Type::Cash);
  const double bonusGems = RewardAmount(*mission, Orvia::OrviaReward::Type::Gems);
  const auto pay = [bonusCash, bonusGems](Master& master) {
    master.AddCash(bonusCash);
    master.AddGems(bonusGems, false, false, "double_mission_reward", "");
  };
  const auto tell = [bonusCash](Master& master) {
    const NamedParameters amount{{"$", InGameCurrencySymbol},
                                 {"number", Culture::Current().Grouped(bonusCash)}};
    master.ui->Message(LocalizationUtils::GetWithParams("MESSAGE_GAINED_ADDITIONAL", amount), 1);
  };
  Open(*this, {.placement = "mission_reward_bonus_rv",
               .resource = "cash",
               .quantity = DeltaDNAHandler::ConvertToInt(bonusCash),
               .reward = pay,
               .afterwards = tell});
}

void Master::ShowRV(const std::string& placement, const std::string& resource, int quantity,
                    std::function<void()> reward) {
  // Grant calls the reward unchecked, so this wrapper is what lets a caller pass an empty
  // function.
  const auto grant = [reward = std::move(reward)](Master&) {
    if (reward) reward();
  };
  // Only the collect event goes to the publisher, and after the reward; tellsPublisher stays
  // false, so the other steps of the ad are not sent. With saves off, a caller whose reward must
  // survive has to save it.
  Open(*this,
       {.placement = placement,
        .resource = resource,
        .quantity = quantity,
        .reward = grant,
        .afterwards = [](Master&) { PelkAnalytics::RewardVideoCollect(PelkSettings::RewardedAdUnitId()); },
        .saves = false});
}

// One event serves both results of a display: failed is false once the ad is on screen and true
// when it could not be shown.
void Master::SendDDNARVWatchEvent(const std::string& placement, bool failed, const std::string& resourceName,
                                  int quantity) {
  DeltaDNAHandler::LogEvent(EventInfo{"rewarded_video",
                                      {{"player_level", PlayerLevel()},
                                       {"rv_placement", placement},
                                       {"is_ad_view_fail", failed},
                                       {"resource_name", resourceName},
                                       {"resource_quantity", quantity}}});
}

void Master::SendDDNARVCompletedEvent(const std::string& placement) {
  DeltaDNAHandler::LogEvent(EventInfo{"rewarded_video_complete", {{"rv_placement", placement}}});
}

void Master::ShowProgressGateDialog(const std::string& messageKey, const Orvia::RVGate& gate,
                                    std::function<void()> onWatch) {
  // The gate counts in seconds and the message in minutes: 90 seconds left gives 1.5.
  const double minutes = gate.GetRemainingTime() / 60;
  ui->Choice("JOB_PROG_GATE_POPUP_TITLE", LocalizationUtils::GetWithGrouped(messageKey, minutes),
             {ui->ClosingButton(UIHandler::VideoLabel("PRESTIGE_RESET_BONUS_WATCH"), std::move(onWatch)),
              ui->CloseButton()});
  ui->chooseBox->StyleAsRewardedVideo();
}

// Each active gate gets the full time, so the gates run side by side and not one after another.
// Empty or inactive gates are passed over, and nothing advances while ProgressGates is off.
void Master::AddTimeToGates(float seconds) {
  if (!ProgressGates) return;
  const auto advance = [seconds](std::optional<Orvia::RVGate>& gate) {
    if (gate && gate->active) gate->AddTime(seconds);
  };
  advance(jobGate);
  for (Orvia::Furniture& piece : furniture) advance(piece.currentGate);
}

void Master::CashBoost() {
  if (boosting) {
    // Boosts do not stack. A second one during a running boost sets the elapsed time back to zero,
    // so 40 seconds in, the boost starts over.
    currentBoostTime = 0;
  } else {
    boosting = true;
    ui->adsButton->SetInteractable(false);
    RefreshCurrentJobRow();
    bus->RefreshBusinessInfo();
  }
  SayThanks(*this);
}

// Pays the away earnings once more: with 300 from the business and 200 from the bank, 300 goes to
// cash, 200 to the bank, and the event reports 500. The two fields are not cleared, so each
// further call pays again.
void Master::GrantDoubleAwayRewards() {
  AddCash(lastBusinessGone);
  business.totalEarned += lastBusinessGone;
  AddBankLoad(lastBankGone);
  FireDDNAEconomyEvent("cash", lastBusinessGone + lastBankGone, EconomyEventSourceType::earned,
                       "rewarded_video", "double_away_earnings");
}

// Waits, one frame at a time, for an ad to become ready, then swaps the dialog's spinning wheel
// for a usable button. The wheel's visibility tells whether the dialog is still the one that was
// waiting.
Sequence Master::ChangeSpinningWheel() {
  const Handle<ChooseBox> dialog = ui->chooseBox;
  while (!RewardedAd::IsAdReady()) {
    co_await NextFrame();
    // The dialog was closed, or another took its place.
    if (!dialog->leftButtonSpinningWheel->IsShown()) co_return;
  }
  // Needed when an ad is ready at once: the loop, with its own check, is then skipped.
  if (!dialog->IsOpen()) co_return;
  dialog->ChangeLeftButtonTextColor(dialog->rvButtonTextColor);
  dialog->leftButtonSpinningWheel->Hide();
}
