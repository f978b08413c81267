// The chores of a life, as the taps that they take. They look at the game's state, but never write it.
#pragma once

#include <string>

#include "play/bot.h"

class Routines {
 public:
  Routines(TestGame& game, Bot& bot) : game_(game), bot_(bot) {}

  // Each of these first sleeps, eats and shops for food, if the effort calls for it.
  void Work();
  void Exercise(const std::string& equipment);
  void Read(const std::string& book);
  void AttendClass(const std::string& major);
  void WorkAtBusiness();

  void Sleep();
  // Sleeps until rested, eating when hunger calls for it.
  void Recover();
  // Tells whether there was food, or the cash for some.
  bool Eat();
  void Apply(const Orvia::Job& job);
  void Buy(const Orvia::Item& item);
  void Upgrade(const Orvia::Furniture& piece);
  void ExpandHouse();
  void ClaimMission();
  // `button` is "Deposit" or "Withdraw".
  void Transfer(const std::string& button, double amount);
  // `button` is "BuyStock" or "SellStock".
  void TradeOneShare(const std::string& button);
  // Banks or trades a little, if that is what a mission's action asks for and it can, keeping `spare` cash.
  // Tells whether it did.
  bool Trade(const std::string& action, double spare);
  void OpenBusiness();
  void UpgradeBusiness();
  void Hire(int applicant);

  double spentOnFood = 0;

 private:
  void PrepareFor(double energyCost);
  bool RestockFridge();
  Master& master() const { return game_.master(); }

  TestGame& game_;
  Bot& bot_;
};
