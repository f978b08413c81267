#include "core/save/nrbf/schema.h"

namespace Nrbf {

const Schema::Primitives& Schema::PrimitivesOf(std::string_view className) const {
  static const Primitives none;
  const auto known = classes_.find(WithoutLibraries(className));
  return known == classes_.end() ? none : known->second;
}

std::string Schema::WithoutLibraries(std::string_view className) {
  std::string name;
  bool inLibrary = false;
  for (const char letter : className) {
    // An argument's library runs from a comma to the closing bracket.
    if (letter == ',') inLibrary = true;
    if (letter == '[' || letter == ']') inLibrary = false;
    if (!inLibrary) name += letter;
  }
  return name;
}

}  // namespace Nrbf
