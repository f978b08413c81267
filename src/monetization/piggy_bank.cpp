// Master: the piggy bank, which matches every dollar earned and pays out when it is bought.
#include <algorithm>

#include "core/localization.h"
#include "core/master.h"
#include "monetization/products.h"
#include "monetization/purchase_dialog.h"
#include "monetization/purchaser.h"
#include "services/delta_dna_handler.h"
#include "ui/choose_box.h"
#include "ui/tutorial/tutorial_controller.h"
#include "ui/ui_handler.h"

namespace {

// Set to 1 once the tutorial flow has been started.
constexpr const char* kTutorialKey = "PIGGY_IAP_TUTORIAL";
constexpr double kTutorialAmount = 115;

std::string PayoutText(const Master& master) {
  return LocalizationUtils::GetWithMoney("PIGGY_BANK_POPUP_BODY", master.GetPiggyBankAmount());
}

}  // namespace

// The payout is capped at the scaled cash of tier 3. A balance of 5,000 under a cap of 3,000
// counts as 3,000. The stored balance is not trimmed, so more of it counts as the cap rises with
// the player's earnings.
double Master::GetPiggyBankAmount() const {
  return std::min(piggyBank, ScaledStoreCash(*this, tier3BaseCash));
}

void Master::CollectPiggyBank() {
  // Kept in a member because the transaction report needs the amount after the balance is gone.
  lastPiggyBankPayout = GetPiggyBankAmount();
  // Emptied first, since paying saves: no save may hold both the payout and the full piggy bank.
  piggyBank = 0;
  ui->UpdatePiggyBankHouseText();
  AddCashFromPurchase(lastPiggyBankPayout);
  // The event carries the purchase count from the record, so it is left out when there is no
  // record.
  if (const Orvia::IAPData* record = GetIAP(Purchaser::kProductIDConsumablePiggyBank)) {
    DeltaDNAHandler::LogEvent(EventInfo{
        "piggy_bank_used", {{"player_level", PlayerLevel()}, {"piggy_bank_cnt", record->purchaseCount}}});
  }
}

void Master::ViewPiggyBank() {
  PurchaseDialog{Purchaser::kProductIDConsumablePiggyBank, "PIGGY_BANK_POPUP_TITLE", PayoutText(*this),
                 ui->chooseBox->piggyBankSprite, "PIGGY_BANK_POPUP_LB"}
      .Show(*this);
}

// Shows the same payout as the paid dialog but collects it directly, without going through the
// purchaser. The word for "free" fills the place of the price in the button's text.
void Master::ViewPiggyBankFree() {
  const std::string free = LocalizationUtils::Get("TUTORIAL_PIGGY_BANK_FREE");
  const DialogButton collect{LocalizationUtils::GetWithParams("PIGGY_BANK_POPUP_LB", {{"price", free}}),
                             [this] {
                               // Collecting comes before the refresh, so that the shop's rows are
                               // rebuilt from the emptied piggy bank.
                               CollectPiggyBank();
                               ui->chooseBox->Close();
                               ui->RefreshIAPEntries(false);
                             }};
  // The dialog stays until the player has collected.
  const DialogButton stay{"POPUP_CLOSE_BUTTON", [] {}};
  ui->Choice("PIGGY_BANK_POPUP_TITLE", PayoutText(*this), {collect, stay},
             {.iconSprite = ui->chooseBox->piggyBankSprite});
  ui->chooseBox->StyleAsPurchase(/*forceNoCloseButton=*/true);
}

// Starts the flow a single time, at the first check that finds a balance of 115 or more. The
// balance itself is tested here, not the capped payout.
void Master::CheckPiggyBankTutorial() {
  if (Settings::GetInt(kTutorialKey) == 1 || piggyBank < kTutorialAmount) return;
  TutorialController::instance->StartFlow(TutorialController::kPiggyBankFlow);
  Settings::SetInt(kTutorialKey, 1);
}
