// What a new life starts with.
#include "core/localization.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace {

// A maximum of 100 gives a stat of 100 out of 100.
Orvia::Stat FullStat(double maximum) { return {.currentValue = maximum, .maxValue = maximum}; }

}  // namespace

void BuildNewLife(Stage& stage) {
  const Row life = stage.content.Load("new_life.json");
  Master& master = stage.master;
  // The name is translated here, once, so the string tables must be loaded before this step.
  master.characterName = LocalizationUtils::Get(life.Key("characterName"));
  master.cash = life.Number("cash");
  // Zero is allowed, unlike for the stats below.
  life.Require(master.cash >= 0, "\"cash\" cannot be negative");
  master.hp = FullStat(life.Positive("hp"));
  master.energy = FullStat(life.Positive("energy"));
  master.hunger = FullStat(life.Positive("hunger"));
}
