// The dialog that sells one product: a buy button with its price, and one that declines.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/graphics.h"

class Master;

struct PurchaseDialog {
  void Show(Master& master) const;

  std::string productID;
  std::string title;
  std::string text;
  Sprite icon;
  // Has the parameter "price".
  std::string buyKey = "SPECIAL_OFFER_POPUP_BUY_BUTTON";
  bool showBlocker = false;
  // Runs in place of closing the dialog.
  std::function<void()> onDecline = nullptr;
};
