// A dot on a button that says there is something to see behind it.
#pragma once

#include "platform/engine/engine.h"

class Menu;

class Badge : public Component {
 public:
  void Refresh() { icon->SetActive(ShouldDisplay()); }

  Handle<Node> icon;

 protected:
  virtual bool ShouldDisplay() const = 0;
  void OnShow() override { Refresh(); }
};

// Marks the bank from the moment that time away has paid until the bank is opened.
class BankBadge : public Badge {
 public:
  void DisplayBadge();

  bool shouldDisplay = false;

 private:
  bool ShouldDisplay() const override { return shouldDisplay; }
  void OnCreate() override;
  void OnOpenMenu(const Menu& menu);
};
