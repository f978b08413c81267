// The three stats and the five skills.
#include <algorithm>
#include <array>

#include "core/master.h"

namespace {

const std::array<std::string, 5> kSkills{"Vitality", "Resilience", "Stamina", "Intelligence", "Charisma"};
const std::array<std::string, 3> kStatuses{"Health", "Energy", "Hunger"};

}  // namespace

std::string Master::GetRandomSkill() { return Random::Pick(kSkills); }

bool Master::IsSkill(const std::string& skillName) {
  return std::ranges::find(kSkills, skillName) != kSkills.end();
}

std::string Master::GetRandomStatus() { return Random::Pick(kStatuses); }

bool Master::IsStatus(const std::string& statusName) {
  return std::ranges::find(kStatuses, statusName) != kStatuses.end();
}

void Master::AddStatus(const std::string& statusName, double amount) {
  if (statusName == "Health") AddHealth(amount);
  if (statusName == "Energy") AddEnergy(amount);
  if (statusName == "Hunger") AddHunger(amount);
}
