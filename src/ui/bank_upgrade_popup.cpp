/*
 * Shows one of the bank's two caps beside its next level, with the price in gems, and binds the
 * buy button to the matching upgrade. SetUp picks the cap and reads its level from the Master,
 * then Offer writes the texts and swaps the button's action. Without a Master it shows fixed
 * numbers and the button just closes the popup.
 */
#include "ui/bank_upgrade_popup.h"

#include "core/localization.h"
#include "core/master.h"

namespace {

std::string HoursText(double hours) { return LocalizationUtils::GetWithGrouped("BANK_TIME_HOURS", hours); }

std::string InterestCapText(std::int64_t level) {
  const auto cap = static_cast<double>(Master::GetBankInterestCapForLevel(level));
  return Master::InGameCurrencySymbol + Culture::Current().Grouped(cap);
}

}  // namespace

void BankUpgradePopup::SetUp(Type type) {
  const bool time = type == Type::BankTimeCap;
  upgradeNameText->SetText(LocalizationUtils::Get(time ? "BANK_INTEREST_TIME_LIMIT" : "BANK_INTEREST_CAP"));
  const Handle<Master> master = Master::instance;
  if (!master) {
    Offer("0", "1", 0, [this] { Close(); });
  } else if (time) {
    const auto hours = static_cast<double>(master->GetBankTimeCap());
    // The next step is shown as one hour more, so a cap of 4 hours stands against 5.
    Offer(HoursText(hours), HoursText(hours + 1),
          Master::GetGemCostForBankTimeUpgrade(master->bankTimeCapLevel),
          [master] { master->UpgradeBankTimeCapLevel(); });
  } else {
    const std::int64_t level = master->bankInterestCapLevel;
    Offer(InterestCapText(level), InterestCapText(level + 1), Master::GetGemCostForBankInterestUpgrade(level),
          [master] { master->UpgradeBankInterestCapLevel(); });
  }
}

void BankUpgradePopup::Offer(const std::string& now, const std::string& next, std::int64_t gems,
                             std::function<void()> buy) {
  leftNumberText->SetText(now);
  rightNumberText->SetText(next);
  buyButtonText->SetText("<size=120%>" + Master::GemsTMPSpriteBlack + "</size>" +
                         Culture::Current().Grouped(static_cast<double>(gems)));
  // Without this, a second SetUp would leave the earlier action subscribed and one tap would run
  // both.
  buyButton->onClick.Clear();
  buyButton->onClick.Subscribe(*this, std::move(buy));
}
