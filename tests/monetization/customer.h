// What the tests of ads and purchases have a player do.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "core/master.h"
#include "support/test_game.h"
#include "ui/ui_handler.h"

// The store has answered, and the first ads have loaded.
inline TestGame SettledGame(GameOptions options = {}) {
  TestGame game(std::move(options));
  game.Wait(1);
  return game;
}

inline void ConfirmPurchase(TestGame& game) {
  game.Tap("storeConfirm");
  game.Wait(0.1);
}

inline void Buy(TestGame& game, const std::string& productId) {
  game.Do("Purchaser.BuyProductID", productId);
  ConfirmPurchase(game);
}

inline void ClearDoubleOffer(TestGame& game) {
  for (Orvia::IAPData& product : game.master().IAPs) product.doublePurchase = false;
}

inline bool WasLogged(const TestGame& game, std::string_view part) {
  return std::ranges::any_of(
      game.Log(), [part](const LogEntry& entry) { return entry.text.find(part) != std::string::npos; });
}
