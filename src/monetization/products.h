// The store's products: what each one grants, and the amounts that the grant, the offers and the shop share.
#pragma once

#include <span>
#include <string_view>

class Master;

struct Product {
  enum class Kind {
    CashTier,
    Multiplier,
    BusinessCash,
    DailyCash,
    PiggyBank,
    HappyPill,
    StarterPack,
    ThirtyPack,
    HundredPack,
    NoAds,
    Gems,
  };

  // In the order in which the store gets them.
  static std::span<const Product> All();
  // None for an unknown id.
  static const Product* Find(std::string_view id);
  // Tiers count from 1. None for a tier that the kind lacks.
  static const Product* Find(Kind kind, int tier);

  // The cash that buying it would pay at once, before any doubling.
  double Cash(const Master& master) const;

  const char* id;
  Kind kind;
  // Cash before it is scaled, the rise of the multiplier, or gems.
  double amount = 0;
  // Every other purchase removes the ads.
  bool keepsAds = false;
};

inline constexpr int kDailyCashDays = 29;
inline constexpr double kBusinessOfferCash = 10'000;
inline constexpr double kThirtyPackCash = 30'000;
inline constexpr double kHundredPackCash = 100'000;

// Store cash grows with what the player has earned, and with the multiplier.
double ScaledStoreCash(const Master& master, double base);
// The player has earned the money of the level at which the business opens.
bool HasEarnedTheBusinessOffer();
