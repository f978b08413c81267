/*
 * Keeps an ad request's placement and level in one list of keyed parameters, where setting a key
 * again replaces its value instead of adding a second entry.
 */
#include "monetization/show_ad_request.h"

#include <algorithm>

namespace {

constexpr const char* kLevel = "level";

void Put(Params& params, const std::string& key, ParamValue value) {
  const auto param = std::ranges::find(params, key, &Param::key);
  if (param == params.end()) {
    params.push_back({key, std::move(value)});
  } else {
    param->value = std::move(value);
  }
}

// Null as well when the entry holds something other than an int, so LevelSet is then false and
// GetLevel gives 0.
const int* FindLevel(const Params& params) {
  const auto param = std::ranges::find(params, kLevel, &Param::key);
  return param == params.end() ? nullptr : std::get_if<int>(&param->value);
}

}  // namespace

void ShowAdRequest::SetPlacement(const std::string& placement) {
  if (!placement.empty()) Put(EventParams, "placement", placement);
}

void ShowAdRequest::SetLevel(int level) {
  if (level >= 0) Put(EventParams, kLevel, level);
}

bool ShowAdRequest::LevelSet() const { return FindLevel(EventParams) != nullptr; }

int ShowAdRequest::GetLevel() const { return LevelSet() ? *FindLevel(EventParams) : 0; }
