/*
 * Whether a medal is owned is kept in the settings under a key built from its group and its own
 * key. Each change raises a signal, on which the strip throws its views away and rebuilds them
 * from the owned medals.
 */
#include "minigames/liveops/event_medals.h"

#include "ui/widgets/transform_utils.h"

void EventMedal::SetOwned(bool owned) const {
  Settings::SetInt(ownedKey(), owned ? 1 : 0);
  // Raised after the write, because the strip's handler reads ownership back from the settings.
  EventMedalsManager::instance->OnNewMedalOwned.Raise();
}

std::vector<const EventMedal*> EventMedalsManager::GetOwnedMedals() const {
  std::vector<const EventMedal*> owned;
  // The pointers aim into allMedals, so they hold only until that vector changes.
  for (const EventMedal& medal : allMedals) {
    if (medal.isOwned()) owned.push_back(&medal);
  }
  return owned;
}

void MedalView::SetMedal(const EventMedal& medal) { node().Require<Image>().SetSprite(medal.icon); }

void MedalsContainerView::OnStart() {
  UpdateMedals();
  EventMedalsManager::instance->OnNewMedalOwned.Subscribe(*this, [this] { UpdateMedals(); });
}

void MedalsContainerView::UpdateMedals() {
  TransformUtils::DestroyChildren(*container);
  const std::vector<const EventMedal*> owned = EventMedalsManager::instance->GetOwnedMedals();
  emptyNote->SetActive(owned.empty());
  Placement placement = medalPrefab->node().placement();
  for (const EventMedal* medal : owned) {
    MedalView& view = Instantiate(*medalPrefab, *container, medal->medalKey);
    view.SetMedal(*medal);
    view.node().Place(placement);
    placement = placement.Moved(view.node().Size().x, 0);
  }
}
