/*
 * Builds the two buttons of a purchase dialog, hands them to the UI handler and then styles the
 * choice box as a purchase. A product known to remove the ads adds a warning badge, while an
 * unknown id gets none.
 */
#include "monetization/purchase_dialog.h"

#include "core/localization.h"
#include "core/master.h"
#include "monetization/products.h"
#include "monetization/purchaser.h"
#include "ui/choose_box.h"
#include "ui/ui_handler.h"

void PurchaseDialog::Show(Master& master) const {
  UIHandler& ui = *master.ui;
  // The purchaser and the id are copied into the action, because callers show temporary dialogs
  // that are gone by the time the button is pressed.
  const DialogButton buy = ui.ClosingButton(
      LocalizationUtils::GetWithParams(buyKey, {{"price", Purchaser::GetPriceStringForProduct(productID)}}),
      [purchaser = master.purchaser, id = productID] { purchaser->BuyProductID(id); });
  DialogButton decline = ui.CloseButton();
  if (onDecline) decline.action = onDecline;

  DialogOptions options{.showBlocker = showBlocker, .iconSprite = icon};
  const Product* product = Product::Find(productID);
  if (product != nullptr && !product->keepsAds) {
    options.warningText = "IAP_POPUP_REMOVE_ADS_BADGE";
    options.warningSprite = master.noAdsIcon;
  }
  ui.Choice(title, text, {buy, decline}, options);
  ui.chooseBox->StyleAsPurchase();
}
