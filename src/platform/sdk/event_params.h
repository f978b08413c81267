// The named values that travel with an event, in the order in which they were added.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// std::monostate is a parameter that has no value.
using ParamValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string>;

struct Param {
  std::string key;
  ParamValue value;
};

using Params = std::vector<Param>;
