/*
 * Turns the bank's badge on when offline earnings are announced and off when the menu named Bank
 * opens, refreshing the icon after either change.
 */
#include "ui/badge.h"

#include "core/master.h"
#include "ui/menu.h"
#include "ui/ui_handler.h"

void BankBadge::OnCreate() {
  Master::instance->OnOfflineEarned.Subscribe(*this, [this] { DisplayBadge(); });
  UIHandler::instance->OnOpenMenu.Subscribe(*this, [this](const Menu& menu) { OnOpenMenu(menu); });
}

void BankBadge::DisplayBadge() {
  shouldDisplay = true;
  Refresh();
}

void BankBadge::OnOpenMenu(const Menu& menu) {
  if (menu.name() != "Bank") return;
  shouldDisplay = false;
  Refresh();
}
