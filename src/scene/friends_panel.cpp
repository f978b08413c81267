// The friends menu: the list, the invite, and the panel that covers both while the player is logged out.
#include "scene/services_setup.h"
#include "scene/stage.h"
#include "scene/theme.h"
#include "services/friends_menu.h"

namespace {

constexpr float kAvatarSize = 140;

// Gives the FriendEntry on the template row, which BuildFriendsMenu keeps as friendEntryPrefab.
// The row is built under the templates node and not in the visible list.
FriendEntry& BuildRow(Node& templates) {
  const theme::ListRow row = theme::RowTemplate(templates, "friendEntry", 0, FriendsMenu::kEntryHeight);
  // The picture's parent is placed, not the picture itself, so what frames the avatar moves and
  // grows with it: a square of 140, set 40 from the left and raised by 3.
  row.icon.node().parent()->Place(Left(kAvatarSize, 40).Height(kAvatarSize).Moved(0, 3));
  auto& entry = row.node.Add<FriendEntry>();
  entry.avatarImage = row.icon;
  entry.nameText = theme::Label(row.texts, "nameText", Fill(), theme::HeadingStyle().Plain());
  return entry;
}

Node& BuildLoginBlocker(Node& body) {
  Node& blocker = theme::Panel(body, "fbLoginBlocker", Fill(), theme::kPaper, 0).node();
  const Image& icon = theme::Icon(blocker, "icon", "ui/friends", Top(280, 120));
  theme::Words(blocker, "FRIENDS_MENU_LOGGED_OUT", Below(icon.node(), 200).Inset(60, 0),
               theme::BodyStyle().Centered());
  // The login answers a moment later.
  const ActionList logIn = {Action("Master.FacebookLoginButton"),
                            Action("FriendsMenu.RefreshFriendsListWithDelay", "0.1")};
  // One tap carries both actions, the login first in the list and the delayed refresh second.
  theme::PrimaryButton(blocker, "FRIENDS_MENU_LOGIN", logIn, Bottom(theme::kButtonHeight))
      .node()
      .SetName("friendsLogin");
  return blocker;
}

}  // namespace

// The controller comes first because the actions bind to it. Its fields are filled at the end,
// from nodes made on the way.
void BuildFriendsMenu(Stage& stage) {
  auto& friends = stage.AddController<FriendsMenu>("FriendsMenu");
  // Buttons find these methods by name, so a string here must match the one in the Action that
  // uses it; the compiler does not check that.
  ActionTable::Add("FriendsMenu.InviteFriends", friends, &FriendsMenu::InviteFriends);
  ActionTable::Add("FriendsMenu.RefreshFriendsList", friends, &FriendsMenu::RefreshFriendsList);
  ActionTable::Add("FriendsMenu.RefreshFriendsListWithDelay", friends,
                   &FriendsMenu::RefreshFriendsListWithDelay);

  const theme::Popup popup =
      theme::AddPopup(stage.panels, "Friends", "FRIENDS_MENU_TITLE", 1160, CloseMenuAction("Friends"));
  stage.MakeMenu(popup.node, stage.panels);
  popup.node.Add<WhenShown>(Action("FriendsMenu.RefreshFriendsList"));

  // The inset at the bottom is the height of the invite button plus a gap, so the last rows end
  // above it.
  const Placement list = Fill().Inset(0, 0, 0, theme::kButtonHeight + theme::kGap);
  friends.friendScrollContent =
      theme::List(popup.body, "friendScrollContent", list, {"ui/friends", "FRIENDS_MENU_EMPTY"});
  theme::PrimaryButton(popup.body, "FRIENDS_MENU_INVITE", Action("FriendsMenu.InviteFriends"),
                       Bottom(theme::kButtonHeight));
  // Built after the list and the invite button, since later siblings lie over earlier ones.
  friends.fbLoginBlocker = BuildLoginBlocker(popup.body);
  friends.friendEntryPrefab = BuildRow(stage.templates);
}
