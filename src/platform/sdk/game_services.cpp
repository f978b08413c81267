/*
 * Names an error by using its enum value as the index into a table.
 */
#include "platform/sdk/game_services.h"

#include <array>

std::string_view GameServicesErrorName(GameServicesError error) {
  constexpr std::array<std::string_view, 5> kNames = {"None", "AlreadySubmitted", "NotSignedIn", "NotFound",
                                                      "Storage"};
  // The table must keep the enum's order; a value past its end throws std::out_of_range.
  return kNames.at(static_cast<std::size_t>(error));
}
