/*
 * Fills a scrolling list with the friends that Facebook returns, or covers it with a blocker while
 * the player is logged out. A refresh checks the login, asks for the friends, picks the non-empty
 * names out of the answer and then rebuilds every row from the prefab. An answer without a list
 * leaves the present rows as they are.
 */
#include "services/friends_menu.h"

#include "progression/avatar_system.h"
#include "services/facebook_handler.h"
#include "services/pelk_analytics.h"

void FriendEntry::SetUp(const std::string& name) {
  nameText->SetText(name);
  const Orvia::OrviaAvatar* avatar =
      AvatarSystem::instance ? AvatarSystem::instance->GetRandomAvatar() : nullptr;
  if (avatar != nullptr) avatarImage->SetSprite(avatar->avatarSprite);
}

void FriendsMenu::OnCreate() { BecomeInstance(instance); }

void FriendsMenu::InviteFriends() { FacebookHandler::InviteFriends(); }

void FriendsMenu::RefreshFriendsList() {
  const bool loggedIn = FacebookHandler::LoggedIn();
  fbLoginBlocker->SetActive(!loggedIn);
  if (!loggedIn) return;
  // The answer can arrive after the menu is gone, so the callback tests a handle instead of using
  // a bare pointer.
  FacebookHandler::GetFriends([self = Handle<FriendsMenu>(this)](const GraphResult& result) {
    if (self) self->GetFriendsCallback(result);
  });
}

void FriendsMenu::RefreshFriendsListWithDelay(float sec) {
  // Cancelling first keeps one refresh pending, so a repeated call postpones it.
  CancelInvoke("RefreshFriendsList");
  Invoke("RefreshFriendsList", sec, [this] { RefreshFriendsList(); });
}

void FriendsMenu::GetFriendsCallback(const GraphResult& result) {
  if (!result.list) return;
  std::vector<std::string> names;
  for (const Params& entry : *result.list) {
    // AsTexts leaves only text values, so std::get cannot throw below.
    for (const Param& field : AsTexts(entry)) {
      const auto& text = std::get<std::string>(field.value);
      if (field.key == "name" && !text.empty()) names.push_back(text);
    }
  }
  RefreshFriendsListUI(names);
}

void FriendsMenu::RefreshFriendsListUI(const std::vector<std::string>& names) {
  for (const Handle<FriendEntry>& entry : entries_) entry->node().DestroyNow();
  entries_.clear();

  friendScrollContent->SetHeight(kEntryHeight * static_cast<float>(names.size()));
  for (const std::string& name : names) {
    const std::size_t index = entries_.size();
    FriendEntry& entry =
        Instantiate(*friendEntryPrefab, *friendScrollContent, "friend" + std::to_string(index));
    Node& row = entry.node();
    row.SetHeight(kEntryHeight);
    // Rows are placed by their middle: with a height of 200, rows 0, 1 and 2 sit at -100, -300 and
    // -500.
    row.SetAnchoredPosition(
        {row.AnchoredPosition().x, -kEntryHeight / 2 - kEntryHeight * static_cast<float>(index)});
    entry.SetUp(name);
    entries_.emplace_back(entry);
  }
}
