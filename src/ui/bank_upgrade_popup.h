// Offers the next level of one of the bank's two caps for gems.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/engine.h"

class BankUpgradePopup : public Component {
 public:
  enum class Type { BankTimeCap, BankInterestCap };

  void SetUp(Type type);
  void Close() { node().Hide(); }

  Handle<Text> upgradeNameText, leftNumberText, rightNumberText, buyButtonText;
  Handle<Button> buyButton;

 private:
  void Offer(const std::string& now, const std::string& next, std::int64_t gems, std::function<void()> buy);
};
