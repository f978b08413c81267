/*
 * Builds the strip of tabs and one page for each tab, all pages filling the same area below the
 * strip, and links each page to its tab's highlight.
 */
#include "scene/tab_pages.h"

std::vector<Menu*> AddTabPages(Stage& stage, Menu& screen, const Placement& strip,
                               const std::vector<theme::TabLabel>& tabs, float bottom) {
  constexpr float kSpacing = 16;
  Node& holder = screen.node();
  const std::vector<Node*> highlights = theme::Tabs(holder, "tabs", strip, tabs);
  const Placement placement = FillBelow(*holder.Find("tabs"), kSpacing, bottom);
  std::vector<Menu*> pages;
  for (const theme::TabLabel& tab : tabs) {
    // The page is named after the argument of the tab's first action, so each tab needs an action
    // that carries the menu's name there.
    Menu& page = stage.MakeMenu(holder.AddChild(tab.actions.actions.front().argument, placement), holder);
    // The page is not in the list yet, so the list's size is the current tab's index.
    page.associatedHighlight = highlights.at(pages.size());
    pages.push_back(&page);
  }
  // There must be at least one tab, as front() of an empty vector is undefined.
  stage.OpenWith(screen, *pages.front());
  return pages;
}
