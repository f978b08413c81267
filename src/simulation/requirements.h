// The lines of the toast that says what a job or a class still asks for.
#pragma once

#include <string>

#include "core/localization.h"

class Requirements {
 public:
  void Add(const std::string& line) { text_ += (text_.empty() ? "" : "\n") + line; }
  // Adds the key's line, with the number needed, when the character has less.
  void Need(const std::string& key, double needed, double owned) {
    if (needed > owned) Add(LocalizationUtils::GetWithNumber(key, Culture::Current().General(needed)));
  }

  // Empty when all are met.
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};
