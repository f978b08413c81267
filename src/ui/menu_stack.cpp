// UIHandler's list of open menus, and what opening one sets off.
#include <algorithm>

#include "core/master.h"
#include "services/delta_dna_handler.h"
#include "ui/menu.h"
#include "ui/ui_handler.h"

namespace {

// An open menu gives way when it shares the new menu's dependency. Two are spared: the menu
// itself, when it is opened again, and the menu whose node is that dependency, since the new one
// belongs to it.
bool IsDisplacedBy(const Menu& open, const Menu& menu) {
  return &open != &menu && &open.node() != menu.dependency.Get() && open.dependency == menu.dependency;
}

// Ignores case, unlike the name comparisons in RefreshOpened, ShowMenu and CloseMenu, which need
// the exact spelling.
bool IsNamed(const Menu& menu, const std::string& name) { return ToLower(menu.name()) == ToLower(name); }

void ReportStoreView(const std::string& priorMainMenu) {
  DeltaDNAHandler::LogEvent(
      EventInfo{"store_view",
                {{"player_level", Master::PlayerLevel()},
                 {"store_type", "store"},
                 {"store_prior_location", priorMainMenu.empty() ? "unknown" : ToLower(priorMainMenu)},
                 {"store_sku", ""}}});
}

// Runs on every OpenMenu call, also for a menu that was already open, so opening it again brings
// its texts up to date. The two flags set here are cleared by CloseMenu.
void RefreshOpened(UIHandler& ui, const std::string& name, const std::string& priorMainMenu) {
  if (name == "CashShop") {
    ui.cashShopOpen = true;
    ui.RefreshIAPEntries(false);
    ReportStoreView(priorMainMenu);
  } else if (name == "Stats") {
    ui.statsPanelOpen = true;
    ui.UpdateProfile();
  } else if (name == "Prestige") {
    ui.UpdatePrestigeMenuText();
  } else if (name == "Bank") {
    ui.UpdateInterestRateText();
    ui.UpdateBankCapTexts();
  }
}

void ShowMenu(UIHandler& ui, Menu& menu) {
  // Opening the job search counts as having seen the alert, so the alert is hidden and the next
  // job is worked out anew.
  if (menu.name() == "JobSearch" && ui.nextJobAlert->IsActive()) {
    ui.nextJobAlert->Hide();
    ui.master->nextJob = ui.master->PushNextJob();
  }
  if (menu.associatedScrollRect) {
    // Menus can share a scroll view, so each one has to put itself in as the content when it
    // opens.
    menu.associatedScrollRect->content = menu.node();
    menu.associatedScrollRect->horizontal = false;
  }
  menu.node().Show();
  if (menu.associatedHighlight) menu.associatedHighlight->Show();
  // Listed before the event is raised, so that listeners already find the menu among the open
  // ones.
  ui.openMenus.emplace_back(menu);
  ui.OnOpenMenu.Raise(menu);
}

}  // namespace

void UIHandler::OpenMenu(Menu& menu) {
  const bool alreadyOpen = OpenMenusContainsMenu(menu);
  std::string priorMainMenu;
  // Loops over a copy, because CloseMenu erases from openMenus and would invalidate the iterators.
  for (const Handle<Menu>& open : std::vector(openMenus)) {
    // The last main menu in the list other than this one wins. With none the name stays empty, and
    // the store report says "unknown".
    if (open.Get() != &menu && open->isMainMenu) priorMainMenu = open->name();
    if (IsDisplacedBy(*open, menu)) CloseMenu(*open);
  }
  if (!alreadyOpen) ShowMenu(*this, menu);
  RefreshOpened(*this, menu.name(), priorMainMenu);
  if (menu.isMainMenu) master->ShowInterstitial("menu_change");
}

void UIHandler::CloseMenu(Menu& menu) {
  std::erase(openMenus, Handle<Menu>(menu));
  menu.Close();
  if (menu.name() == "CashShop") cashShopOpen = false;
  if (menu.name() == "Stats") statsPanelOpen = false;
}

bool UIHandler::OpenMenusContainsMenu(const Menu& menu) const {
  return std::any_of(openMenus.begin(), openMenus.end(),
                     [&](const Handle<Menu>& open) { return open.Get() == &menu; });
}

bool UIHandler::OpenMenusContainsMenu(const std::string& menuName) const {
  return std::any_of(openMenus.begin(), openMenus.end(),
                     [&](const Handle<Menu>& open) { return IsNamed(*open, menuName); });
}

// The outer loop runs over the open menus, so the one opened earliest decides, not the first name
// in menusToTest. openMenu receives the name as spelled in menusToTest, and is empty when the
// result is false.
bool UIHandler::OpenMenusContainsMenu(const std::vector<std::string>& menusToTest,
                                      std::string& openMenu) const {
  openMenu.clear();
  for (const Handle<Menu>& open : openMenus) {
    for (const std::string& name : menusToTest) {
      if (!IsNamed(*open, name)) continue;
      openMenu = name;
      return true;
    }
  }
  return false;
}
