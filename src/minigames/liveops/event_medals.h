// Medals that outlast every event, at most one of each group, and the strip that shows them.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/engine.h"

struct EventMedalGroup {
  bool operator==(const EventMedalGroup&) const = default;

  std::string medalGroupKey;
};

struct EventMedal {
  static constexpr const char* OWNED_KEY = "MedalOwned";

  std::string ownedKey() const { return medalGroup.medalGroupKey + "_" + medalKey + "_" + OWNED_KEY; }
  bool isOwned() const { return Settings::GetInt(ownedKey()) > 0; }
  // Raises OnNewMedalOwned, also when it takes the medal away.
  void SetOwned(bool owned) const;

  std::string medalKey;
  EventMedalGroup medalGroup;
  Sprite icon;
};

class EventMedalsManager : public Component {
 public:
  inline static Handle<EventMedalsManager> instance;

  std::vector<const EventMedal*> GetOwnedMedals() const;

  std::vector<EventMedal> allMedals;
  Signal<> OnNewMedalOwned;

 private:
  void OnCreate() override { BecomeInstance(instance); }
};

// On an image.
class MedalView : public Copyable<MedalView> {
 public:
  void SetMedal(const EventMedal& medal);
};

class MedalsContainerView : public Component {
 public:
  void UpdateMedals();

  Handle<MedalView> medalPrefab;
  Handle<Node> container;
  // Shown in place of the medals while there are none.
  Handle<Node> emptyNote;

 private:
  void OnStart() override;
};
