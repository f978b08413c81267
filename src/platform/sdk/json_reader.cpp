/*
 * Reads one text field from a JSON object and gives nullopt for whatever does not fit.
 */
#include "platform/sdk/json_reader.h"

#include <nlohmann/json.hpp>

std::optional<std::string> ReadJsonText(std::string_view json, const std::string& field) {
  // Malformed input becomes a discarded value instead of an exception, and find gives end() on
  // anything but an object, so both end in nullopt.
  const auto object = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  const auto value = object.find(field);
  if (value == object.end() || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}
