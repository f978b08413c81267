// The list of the friends who also play.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/sdk/social.h"

class FriendEntry : public Copyable<FriendEntry> {
 public:
  void SetUp(const std::string& name);

  Handle<Text> nameText;
  Handle<Image> avatarImage;

 protected:
  // Both handles pass through the relinker so that a copied row refers to its own text and image.
  // A handle added to this class belongs here too.
  void Relink(const Relinker& relink) override { relink(nameText, avatarImage); }
};

class FriendsMenu : public Component {
 public:
  static constexpr float kEntryHeight = 200;

  inline static Handle<FriendsMenu> instance;

  void InviteFriends();
  void RefreshFriendsList();
  void RefreshFriendsListWithDelay(float sec);

  Handle<FriendEntry> friendEntryPrefab;
  Handle<Node> friendScrollContent;
  // Shown while logged out.
  Handle<Node> fbLoginBlocker;

 protected:
  void OnCreate() override;

 private:
  void GetFriendsCallback(const GraphResult& result);
  void RefreshFriendsListUI(const std::vector<std::string>& names);

  // The rows now on show, from the top down. During a rebuild the size gives the next row's index,
  // name and position.
  std::vector<Handle<FriendEntry>> entries_;
};
