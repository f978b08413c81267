/*
 * Derives display texts and categories from the authored rows, looking texts up by their key on
 * each call.
 */
#include "core/records/content.h"

#include <array>

#include "core/localization.h"

namespace Orvia {

std::string Job::labelLocalized() const { return Strings::Get(labelLocKey); }

JobKind Job::Kind() const {
  const std::string& major = data.schoolReq.majorName;
  // Tested first, or a job without a major would end up as Degree.
  if (major.empty()) return JobKind::Ordinary;
  return major == kCriminalJob ? JobKind::Criminal : JobKind::Degree;
}

std::string ItemData::TypeName() const {
  constexpr std::array kNames = {"Food", "Book", "Luxury"};
  // The type is the index, so 1 gives "Book"; a value outside 0 to 2 throws.
  return kNames.at(static_cast<std::size_t>(type));
}

std::string Item::labelLocalized() const { return Strings::Get(labelLocKey); }

std::string FurnitureData::descriptionLocalized() const { return Strings::Get(description); }

std::string Furniture::furnitureNameLocalized() const { return Strings::Get(furnitureNameLocKey); }

}  // namespace Orvia
