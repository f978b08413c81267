// How an answer to a random event is told: its sentences and its two dialogs.
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "core/formatting.h"
#include "core/localization.h"
#include "core/master.h"
#include "progression/event_outcome.h"
#include "ui/choose_box.h"
#include "ui/tutorial/tutorial_controller.h"
#include "ui/ui_handler.h"

namespace {

constexpr const char* kTitleKey = "RANDOM_EVENT_OUT_TITLE";

// A skill or a stat as it stands inside a sentence.
std::string InSentence(const std::string& name) {
  // The name stamina looks for RANDOM_EVENT_NAME_STAMINA; a name without such a key is shown in
  // lower case.
  const std::string key = "RANDOM_EVENT_NAME_" + ToUpper(name);
  return Strings::Has(key) ? LocalizationUtils::Get(key) : ToLower(name);
}

// Words and sentences, each after a single space; empty ones leave no gap.
std::string Spaced(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (const std::string_view part : parts) {
    if (part.empty()) continue;
    // Tests the text and not the position, so an empty first part leaves no space in front.
    if (!text.empty()) text += ' ';
    text += part;
  }
  return text;
}

// "stamina points" in English, but "Punkte Ausdauer" in German. Without a name, the unit alone.
std::string NamedUnit(const std::string& name, const std::string& unitKey,
                      const std::string& patternKey = "RANDOM_EVENT_NAMED_UNIT") {
  const std::string unit = LocalizationUtils::Get(unitKey);
  // Filling the pattern with an empty name would leave a gap in the sentence.
  if (name.empty()) return unit;
  return LocalizationUtils::GetWithParams(patternKey, {{"name", name}, {"unit", unit}});
}

std::string ItemName(const std::string& label) {
  const Orvia::Item* item = Master::instance ? Master::instance->GetItem(label) : nullptr;
  // An item unknown to the game is shown by its bare label.
  if (item == nullptr) return label;
  return LocalizationUtils::GetWithParams("RANDOM_EVENT_ITEM", {{"name", item->labelLocalized()}});
}

bool IsJobless() {
  return Master::instance && Master::instance->GetJob(Master::instance->currentJob) == nullptr;
}

// None before the game has started.
UIHandler* DimmedForDialog() {
  // Refusing before the dimming keeps the grayer from being switched on when no dialog will
  // follow. Both dialogs stop on null.
  if (!Master::instance || !Master::Initialized) return nullptr;
  if (TutorialController::instance) TutorialController::instance->ToggleGrayer(true);
  return Master::instance->ui.Get();
}

}  // namespace

namespace Orvia {

std::string EventOutcome::GetRewardTypeName(RewardType rt, const std::string& finalRewardName) {
  switch (rt) {
    case RewardType::Cash:
      return LocalizationUtils::Get("RANDOM_EVENT_CASH");
    case RewardType::SkillPoints:
      return NamedUnit(InSentence(finalRewardName), "RANDOM_EVENT_SKILLS");
    case RewardType::StatusChange:
      return InSentence(finalRewardName);
    case RewardType::Item:
      return ItemName(finalRewardName);
    case RewardType::CurrentJobExp:
      return LocalizationUtils::Get("RANDOM_EVENT_EXP");
    case RewardType::FreeStock:
      // A ticker goes in as it is, without the lower case that skills and stats may get.
      return NamedUnit(finalRewardName, "RANDOM_EVENT_STOCK", "RANDOM_EVENT_NAMED_STOCK");
    case RewardType::Event:
      // Has no unit: GetResultMessage returns an event's own sentence before it asks for one.
      break;
  }
  return "";
}

std::string EventOutcome::GetResultMessage(double finalRewardAmount, const std::string& finalRewardName,
                                           bool futureTense) const {
  const auto inTense = [futureTense](const std::string& future, const std::string& past) {
    return LocalizationUtils::Get(futureTense ? future : past);
  };
  // The order of these tests matters. An event speaks for itself whatever its impact, and Neutral
  // has to come before the item test, because its amount is 0 and would read as a lack of room.
  if (rewardType == RewardType::Event) return inTense(eventOutcomeMessageFutureTense, eventOutcomeMessage);
  if (impactType == ImpactType::Neutral) return inTense("RANDOM_EVENT_NEUT_FUTURE", "RANDOM_EVENT_NEUT_PAST");
  // After a claim, the amount is what GiveItems measured, so 0 means that the number owned did not
  // change.
  if (rewardType == RewardType::Item && finalRewardAmount == 0)
    return LocalizationUtils::Get("RANDOM_EVENT_NO_ROOM");
  // AddJobExperience does nothing without a job, yet the full amount comes back from Change; the
  // amount alone would announce a gain.
  if (rewardType == RewardType::CurrentJobExp && IsJobless())
    return LocalizationUtils::Get("RANDOM_EVENT_NO_JOB");

  // The verb tells gain from loss, so the number drops its sign: a loss of 25 in cash reads as the
  // losing phrase, the currency symbol with 25, the unit and three dots.
  const double size = std::abs(finalRewardAmount);
  const std::string symbol = rewardType == RewardType::Cash ? Master::InGameCurrencySymbol : "";
  const std::string number =
      roundRewardAmount ? Culture::Current().Grouped(size) : DoubleExtensions::MakeString(size);
  const std::string what = symbol + number;
  const std::string unit = GetRewardTypeName(rewardType, finalRewardName);
  if (impactType == ImpactType::Negative) {
    return Spaced({inTense("RANDOM_EVENT_LOSE_FUTURE", "RANDOM_EVENT_LOSE_PAST"), what, unit}) + "...";
  }
  return Spaced({inTense("RANDOM_EVENT_GAIN_FUTURE", "RANDOM_EVENT_GAIN_PAST"), what, unit}) + "!";
}

std::string EventOutcome::GetKarmaMessage() const {
  // Spaced drops the empty text, so the sentence before it ends without a trailing space.
  if (karmaImpact == 0) return "";
  // Widened before the sign is dropped, because the absolute value of the lowest int, -2147483648,
  // does not fit an int.
  return LocalizationUtils::GetWithNumber(
      karmaImpact > 0 ? "RANDOM_EVENT_KARMA_MSG_UP" : "RANDOM_EVENT_KARMA_MSG_DOWN",
      std::to_string(std::abs(std::int64_t{karmaImpact})));
}

std::string EventOutcome::GetFinalResultMessage(double finalRewardAmount,
                                                const std::string& finalRewardName) const {
  // Past tense: by now ApplyEffect has made the change.
  return LocalizationUtils::Get(message) + "\n\n" +
         Spaced({GetResultMessage(finalRewardAmount, finalRewardName, false), GetKarmaMessage()});
}

std::string EventOutcome::GetRewardResultMessage(double finalRewardAmount,
                                                 const std::string& finalRewardName) const {
  // Future tense, and the ad's pitch in place of what happened, since nothing has changed yet.
  return LocalizationUtils::Get("RANDOM_EVENT_AD") + "\n\n" +
         Spaced({GetResultMessage(finalRewardAmount, finalRewardName, true), GetKarmaMessage()});
}

void EventOutcome::ShowOutcomeMessage(double finalRewardAmount, const std::string& finalRewardName) const {
  UIHandler* ui = DimmedForDialog();
  if (ui == nullptr) return;
  ui->Choice(kTitleKey, GetFinalResultMessage(finalRewardAmount, finalRewardName), {ui->CloseButton()},
             {.showBlocker = true});
}

void EventOutcome::ShowRewardMessage(double finalRewardAmount, const std::string& finalRewardName) {
  UIHandler* ui = DimmedForDialog();
  if (ui == nullptr) return;
  // The claim button hands over this very outcome, with the random value it keeps, so the object
  // must outlive the dialog.
  ui->Choice(kTitleKey, GetRewardResultMessage(finalRewardAmount, finalRewardName),
             {ui->ClosingButton(UIHandler::VideoLabel("MISSION_MENU_CLAIM"),
                                [this] { Master::instance->ShowREClaimRV(this); }),
              ui->CloseButton("RANDOM_EVENT_BROKER_OFFER_OUT_2_NAME")},
             {.showBlocker = true});
  ui->chooseBox->StyleAsRewardedVideo();
}

}  // namespace Orvia
