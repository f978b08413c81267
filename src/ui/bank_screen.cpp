// The labels and switches of the bank screen.
#include "core/formatting.h"
#include "core/localized_text.h"
#include "core/master.h"
#include "ui/bank_upgrade_popup.h"
#include "ui/ui_handler.h"

// Also empties the amount field; UpdateBankNoClear refreshes the balance and leaves what the
// player has typed.
void UIHandler::UpdateBank() {
  UpdateBankNoClear();
  bankInput->SetText("");
}

void UIHandler::UpdateBankNoClear() { bankBalance->SetText(MoneyText(master->bankBalance)); }

std::string UIHandler::GetBankInputAmount() const { return bankInput->text(); }

void UIHandler::UpdateInterestRateText() {
  // The rate is a fraction, so 0.05 is shown as 5, with two decimals asked for.
  TextExtensions::SetLocalizedParam(bankInterest, "number",
                                    Culture::Current().Grouped(master->GetInterestRate() * 100, 2));
}

void UIHandler::UpdateBankCapTexts() {
  bankTimeCapText->SetText(Culture::Current().Grouped(static_cast<double>(master->GetBankTimeCap())) + "h");
  bankInterestCapText->SetText(MoneyText(static_cast<double>(master->GetBankInterestCap())));
}

void UIHandler::ToggleDD() {
  // Flipped before the label is chosen, so the text names the new state.
  master->directDepost = !master->directDepost;
  DDToggle->SetText(LocalizationUtils::Get(master->directDepost ? "BANK_DD_BUT_ON" : "BANK_DD_BUT_OFF"));
}

// Both upgrades share one popup, and the type passed to SetUp decides which of the two caps it is
// for.
void UIHandler::OpenBankTimeUpgradeMenu() {
  bankUpgradePopup->node().Show();
  bankUpgradePopup->SetUp(BankUpgradePopup::Type::BankTimeCap);
}

void UIHandler::OpenBankInterestUpgradeMenu() {
  bankUpgradePopup->node().Show();
  bankUpgradePopup->SetUp(BankUpgradePopup::Type::BankInterestCap);
}
