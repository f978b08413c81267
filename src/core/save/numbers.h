// Walks every number of a saved record, however deep it lies.
#pragma once

#include "core/save/saved_records.h"

namespace SaveManager {

// Calls visit(name, number), with the name of the member that is or holds the number.
template <class T>
void ForEachNumber(T& value, const auto& visit, std::string_view name = {}) {
  if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
    visit(name, value);
  } else if constexpr (Nrbf::Optional<T>) {
    if (value) ForEachNumber(*value, visit, name);
  } else if constexpr (Nrbf::List<T>) {
    for (auto& item : value) ForEachNumber(item, visit, name);
  } else if constexpr (Nrbf::Map<T>) {
    for (auto& entry : value) ForEachNumber(entry.second, visit, name);
  } else if constexpr (Nrbf::Record<T>) {
    Nrbf::VisitMembers([&](std::string_view inner, auto& member) { ForEachNumber(member, visit, inner); },
                       value);
  }
}

}  // namespace SaveManager
