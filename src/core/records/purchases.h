// Store products, the boosters that they grant, and the timed lock that an ad lifts.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/actions.h"
#include "platform/engine/graphics.h"
#include "platform/engine/time.h"

namespace Orvia {

// Times are in seconds.
struct RVGate {
  static constexpr float kDefaultSeconds = 3600;

  RVGate() = default;
  // A running lock.
  explicit RVGate(float targetTime) : active(true), targetTime(targetTime) {}
  RVGate(bool active, float currentTime, float targetTime)
      : active(active), currentTime(currentTime), targetTime(targetTime) {}

  void AddTime(float seconds) {
    currentTime += seconds;
    if (targetTime <= currentTime) active = false;
  }
  float GetRemainingTime() const { return targetTime - currentTime; }

  bool active = false;
  float currentTime = 0;
  float targetTime = kDefaultSeconds;
};

struct HappyPill {
  struct TimeLeft {
    double hours = 0;
    double minutes = 0;
  };

  HappyPill() = default;
  // A pill that is taken now.
  explicit HappyPill(bool permanent) : appliedStamp(DateTime::UtcNow()), active(true), permanent(permanent) {}

  bool CheckStatus() const;
  void Check();
  TimeLeft GetTimeLeft() const;
  std::string GetTimeLeftString() const;

  DateTime appliedStamp;
  bool active = false;
  bool permanent = false;
};

// A purchase that pays a tenth of its amount each day.
struct CashStimulus {
  CashStimulus() = default;
  CashStimulus(double cashAmount, int daysLeft, DateTime purchaseStamp)
      : cashAmount(cashAmount),
        daysLeft(daysLeft),
        purchaseStamp(purchaseStamp),
        lastPaidOutStamp(purchaseStamp) {}

  double GetPayOutAmount() const { return cashAmount / 10; }

  double cashAmount = 0;
  int daysLeft = 0;
  DateTime purchaseStamp;
  DateTime lastPaidOutStamp;
};

struct IAPData {
  enum class Type { Cash, Mult, Other, RecurringCash, PiggyBank, StarterPack, ThirtyPack, HundredPack, Gems };

  const std::string& GetProductID() const { return productID; }

  std::string productID;
  std::string appleProductID;
  Type type = Type::Cash;
  int productTier = 0;
  double productCashAmount = 0;
  std::int64_t gemsAmount = 0;
  std::int64_t bonusGemsAmount = 0;
  bool multiplyReward = false;
  bool useSpecificCashAmount = false;
  std::string displayName;
  std::string description;
  Sprite icon;
  bool banner = false;
  std::string bannerText;
  ActionList action;
  int purchaseCount = 0;
  bool singlePurchase = false;
  // The next purchase grants twice as much.
  bool doublePurchase = false;
  int intrinsicValue = 0;
  int priority = 0;
  bool removesAds = false;
  bool unlisted = false;
  bool requiresGemsUpdate = false;
};

}  // namespace Orvia
