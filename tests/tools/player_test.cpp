/*
 * Tests the player that drives the game and the audit that inspects a screen, on small node trees
 * built by hand. Buttons note their name in a list when tapped, so a test can tell which tap
 * arrived.
 */
#include <gmock/gmock.h>

#include "drive/audit.h"
#include "platform/desktop/offscreen.h"
#include "support/test_host.h"

namespace {

class Playing : public testing::Test {
 protected:
  Node& AddButton(Node& parent, const std::string& name, const Placement& placement) {
    Node& node = parent.AddChild(name, placement);
    node.Add<Button>(Action("Test.Note", name));
    return node;
  }

  void SetUp() override {
    // The action captures this fixture, so it must run only while the fixture lives.
    ActionTable::Add("Test.Note", [this](const std::string& name) { tapped.push_back(name); });
  }

  // The order matters: the runtime is built on the host, the player on both, and the root node
  // needs the running application.
  TestHost host;
  Runtime runtime{host};
  Player player{host, runtime};
  Node& root = Application::PersistentRoot().AddChild("root");
  std::vector<std::string> tapped;
};

TEST_F(Playing, FindsANodeByWholeNamesAndPrefersTheOnlyControl) {
  Node& menu = root.AddChild("Work");
  Node& button = AddButton(menu, "Work", Top(200));
  Node& close = AddButton(menu, "close", Bottom(200));
  AddButton(root.AddChild("Bank"), "close", Bottom(200));

  // Both the menu and its button end in "Work"; the button wins as the only control. "root/Work"
  // fits the menu alone, since the button's path is root/Work/Work.
  EXPECT_EQ(&player.Find("Work"), &button);
  EXPECT_EQ(&player.Find("root/Work"), &menu);
  EXPECT_THROW(player.Find("ork/close"), CannotPlay);
  // Two controls fit, so the name is ambiguous until hiding the bank leaves one of them on screen.
  EXPECT_THROW(player.Find("close"), CannotPlay);
  root.Find("Bank")->Hide();
  EXPECT_EQ(&player.Find("close"), &close);
}

TEST_F(Playing, TapsOnlyWhatAFingerCouldReach) {
  Node& button = AddButton(root, "button", Centered(400, 200));
  // Covers the middle 250 of the button's 400 units and its full height, leaving 75 free on each
  // side. The tap has to find such a strip, as even a clear image blocks a touch.
  Node& cover = root.AddChild("cover", Centered(250, 400));
  cover.Add<Image>(kClear);
  player.Tap(button);
  EXPECT_EQ(tapped.size(), 1U);

  cover.Place(Fill());
  EXPECT_THROW(player.Tap(button), CannotPlay);
  // Out of the way again, so that only the disabled button can be the reason for the next refusal.
  cover.Hide();
  button.Require<Button>().SetInteractable(false);
  EXPECT_THROW(player.Tap(button), CannotPlay);
  EXPECT_EQ(tapped.size(), 1U);
}

TEST_F(Playing, ScrollsToTapButNotToLook) {
  Node& view = root.AddChild("view", Centered(600, 600));
  Node& content = view.AddChild("content", Top(3000));
  view.Add<ScrollView>().content = content;
  // Lies at the foot of 3000 units of content in a view of 600, so it can be reached only by
  // scrolling.
  Node& last = AddButton(content, "last", Bottom(200));
  player.Frame();
  const Placement before = content.placement();

  EXPECT_TRUE(player.Screen().at(0).tappable);
  EXPECT_EQ(content.placement(), before);
  player.Tap(last);
  EXPECT_THAT(tapped, testing::ElementsAre("last"));
}

TEST_F(Playing, AuditNamesEachFaultOfAScreen) {
  root.AddChild("twin");
  root.AddChild("twin");
  root.AddChild("picture", Top(200)).Add<Image>("no/such");
  AddButton(root, "tiny", Centered(300, 100));
  root.AddChild("cramped", BottomLeft(60, 40)).Add<Text>(TextStyle(), "Dishwasher");
  root.AddChild("print", BottomRight(400, 60)).Add<Text>(TextStyle(), "<size=50%>Barista</size>");
  // Shares its rectangle with the next label, and only the later one is reported. The dialog's
  // title has the same place too, but behind it lies the dialog's own image, so it is no overlap.
  root.AddChild("under", Centered(400, 60)).Add<Text>(TextStyle(), "Cashier");
  root.AddChild("over", Centered(400, 60)).Add<Text>(TextStyle(), "Courier");
  Node& dialog = root.AddChild("dialog", Centered(600, 600));
  dialog.Add<Image>(kWhite);
  dialog.AddChild("title", Centered(400, 60)).Add<Text>(TextStyle(), "In a layer of its own");

  Offscreen screen(host);
  std::vector<std::string> found;
  for (const Finding& finding : AuditScreen(runtime, screen.painter())) {
    found.push_back(finding.kind + " " + finding.path);
  }
  EXPECT_THAT(found, testing::UnorderedElementsAre("duplicatePath root/twin", "missingSprite root/picture",
                                                   "smallControl root/tiny", "overflow root/cramped",
                                                   "overlap root/over", "smallText root/print"));
}

}  // namespace
