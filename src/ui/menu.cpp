/*
 * Hides a menu's node and, if it has one, its highlight.
 */
#include "ui/menu.h"

void Menu::Close() {
  if (associatedHighlight) associatedHighlight->Hide();
  node().Hide();
}
