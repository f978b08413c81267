// For tests of what the content loader refuses.
#pragma once

#include <string>

#include "platform/desktop/content_folder.h"
#include "support/test_game.h"

// Why the game does not start once that text of a table is replaced; empty when it does.
inline std::string ContentFault(const std::string& file, const std::string& text,
                                const std::string& replacement) {
  std::string table = ContentFolder().Read(file).value();
  table.replace(table.find(text), text.size(), replacement);
  try {
    const TestGame game({.content = {{file, table}}});
  } catch (const std::exception& fault) {
    return fault.what();
  }
  return "";
}
