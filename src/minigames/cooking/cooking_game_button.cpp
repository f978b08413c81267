/*
 * The door is shown whenever the event is announced, but it has its full colour and opens the
 * cooking screen only while the event is active. Its look is set at start and again on each change
 * of the event's state.
 */
#include "minigames/cooking/cooking_game_button.h"

#include "minigames/cooking/cooking_game_manager.h"

namespace {

bool IsEventActive() {
  return CookingGameManager::instance->liveops.currentEventState == SpecialEventState::Active;
}

}  // namespace

void CookingGameButton::OnCreate() { button->onClick.Subscribe(*this, OnClick); }

void CookingGameButton::OnStart() {
  UpdateState();
  CookingGameManager::instance->liveops.OnEventStateChanged.Subscribe(*this, [this] { UpdateState(); });
}

void CookingGameButton::UpdateState() const {
  container->SetActive(CookingGameManager::instance->liveops.IsAnnounced());
  for (const Handle<Image>& sprite : doorSprites) sprite->SetColor(IsEventActive() ? kWhite : kGray);
}

void CookingGameButton::OnClick() {
  if (IsEventActive()) CookingGameManager::instance->Open();
}
