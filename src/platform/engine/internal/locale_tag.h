// The parts of a tag such as "de-DE" or "de_DE.UTF-8", in lower case.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/culture.h"

struct LocaleTag {
  explicit LocaleTag(std::string_view tag) {
    tag = tag.substr(0, tag.find_first_of(".@"));
    const std::size_t languageEnd = tag.find_first_of("-_");
    language = ToLower(tag.substr(0, languageEnd));
    if (languageEnd != std::string_view::npos) region = ToLower(tag.substr(tag.find_last_of("-_") + 1));
  }

  std::string language;
  std::string region;
};
