/*
 * Checks the life of nodes and their components: the order of callbacks, copying, path search,
 * scene changes and a fresh start on each launch. Probes write their callbacks into notes or throw
 * from them, and the tests compare the resulting order. The last suite lets callbacks change the
 * tree at random while they run, and checks each probe's callbacks against a table of allowed
 * steps.
 */
#include <map>
#include <stdexcept>

#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SceneTree : public EngineTest {
 protected:
  Probe& AddProbe(Node& parent, const std::string& name) {
    return parent.AddChild(name).Add<Probe>([this](Probe& probe, const std::string& callback) {
      notes.push_back(probe.node().name() + " " + callback);
    });
  }
  static Node& AddHidden(const std::string& name) {
    Node& node = root().AddChild(name);
    node.Hide();
    return node;
  }
};

TEST_F(SceneTree, CallbacksComeInOrderFromCreationToDestruction) {
  Node& panel = AddHidden("panel");
  const Handle<Probe> a = AddProbe(panel, "a");
  AddProbe(a->node(), "b");
  Frames(1);
  EXPECT_THAT(TakeNotes(), IsEmpty());

  // Nothing ran while the panel was hidden. Now callbacks go out in rounds, parent before child:
  // both creates come before the first show.
  panel.Show();
  Frames(1);
  EXPECT_THAT(TakeNotes(), ElementsAre("a create", "b create", "a show", "b show", "a start", "b start",
                                       "a frame", "b frame"));
  panel.Hide();
  Frames(1);
  panel.Show();
  // Show takes effect at once, but Destroy waits: the nodes still get their next frame and are
  // hidden and destroyed after it. Start does not come a second time.
  panel.Destroy();
  EXPECT_THAT(TakeNotes(), ElementsAre("a hide", "b hide", "a show", "b show"));
  Frames(1);
  EXPECT_THAT(TakeNotes(), ElementsAre("a frame", "b frame", "a hide", "b hide", "a destroy", "b destroy"));
  EXPECT_FALSE(a);
  EXPECT_THROW(a->node(), std::logic_error);
}

TEST_F(SceneTree, ThrowInACallbackIsLoggedAndTheOthersRun) {
  // The callback's name is the message, so the logged exceptions show which callbacks ran and in
  // what order.
  root().Add<Probe>([](Probe&, const std::string& callback) { throw std::runtime_error(callback); });
  AddProbe(root(), "sound");
  Frames(1);
  EXPECT_THAT(notes, testing::Contains("sound frame"));
  root().Hide();
  Launch();
  EXPECT_THAT(TakeExceptions(), ElementsAre("create", "show", "start", "frame", "hide", "destroy"));
}

TEST_F(SceneTree, PauseResumeAndQuitEachReachTheShownOnce) {
  AddProbe(root(), "hidden").node().Hide();
  Probe& probe = AddProbe(Application::PersistentRoot(), "p");
  Frames(1);
  // Due in the first frame after resuming, since no game time passes during the pause. After this
  // quit the second frame does nothing, and the later runtime call adds no second note.
  probe.Invoke("quit", 0.01f, Application::Quit);
  notes.clear();

  for (int i = 0; i < 2; ++i) runtime->Pause();
  Frames(60);
  for (int i = 0; i < 2; ++i) runtime->Resume();
  Frames(2);
  runtime->Quit();
  EXPECT_THAT(notes, ElementsAre("p pause", "p resume", "p frame", "p quit"));
  // One frame before the pause and one after it.
  EXPECT_DOUBLE_EQ(Time::Game(), 2.0 / 60);
}

TEST_F(SceneTree, SecondLaunchInOneProcessStartsAfresh) {
  // Statics outlive a launch, so the launch itself has to reset the count to 7 and empty the
  // handle.
  static PerLaunch<int> count{7};
  static Handle<Node> instance;
  count = 8;
  instance = root().AddChild("first");
  ActionTable::Add("Test.Action", [] {});
  const int firstDraw = Random::Range(0, 1'000'000);
  Frames(10);

  Launch();
  EXPECT_EQ(*count, 7);
  EXPECT_FALSE(instance);
  EXPECT_THAT(ActionTable::Names(), IsEmpty());
  EXPECT_EQ(Random::Range(0, 1'000'000), firstDraw);
  EXPECT_EQ(Time::Game(), 0);
}

TEST_F(SceneTree, CopyPointsAtItsOwnChildrenBeforeItIsCreated) {
  Node& source = AddHidden("templates").AddChild("row");
  source.Add<Button>().SetInteractable(false);
  // Noted during create, so the copy's target must already be its own label by then. A target
  // outside the copied node stays the same.
  const auto noteTarget = [this](Probe& probe, const std::string& callback) {
    if (callback == "create") notes.push_back(probe.target->Path());
  };
  source.Add<Probe>(noteTarget).target = source.AddChild("label");
  source.Add<Probe>(noteTarget).target = root().AddChild("outside");

  EXPECT_FALSE(Instantiate(source, root(), "copy").Require<Button>().interactable());
  EXPECT_THAT(notes, ElementsAre("copy/label", "outside"));
  // Until now only the parent was hidden, so the first copy was active under the root.
  source.Hide();
  EXPECT_FALSE(Instantiate(source, root()).IsActive());
}

TEST_F(SceneTree, SceneIsBuiltHiddenAtItsTrueSizeThenTakesTheOldOnesPlace) {
  AddProbe(root(), "old");
  Frames(1);
  Scenes::Register("game", {[](Node& scene) {
                              EXPECT_EQ(scene.AddChild("bar", Top(100)).Size(), (Vec2{1080, 100}));
                            },
                            [this](Node& scene) { AddProbe(scene, "new"); }});
  Scenes::LoadAsync("game");
  Frames(1);
  EXPECT_EQ(Scenes::Progress(), 0.5f);
  notes.clear();
  // The old scene still gets a frame before it goes, and it is destroyed before the new one's
  // first create.
  Frames(2);
  EXPECT_THAT(notes, ElementsAre("old frame", "old hide", "old destroy", "new create", "new show",
                                 "new start", "new frame"));
  EXPECT_FALSE(Scenes::IsLoading());

  Scenes::Register("broken", {[](Node&) { throw std::runtime_error("bad content"); }});
  Scenes::LoadAsync("broken");
  // A failed build throws out of the frame and leaves the current scene in place.
  EXPECT_THROW(Frames(1), std::runtime_error);
  EXPECT_EQ(Scenes::Current(), "game");
}

TEST_F(SceneTree, FindMatchesWholeNamesAtTheEndOfAPath) {
  Node& close = root().AddChild("Bank").AddChild("card").AddChild("close");
  EXPECT_EQ(root().Find("card/close"), &close);
  EXPECT_EQ(root().Find("Bank/card/close"), &close);
  // No match: parts of a name, a path that skips card, a leading slash and an empty path.
  for (const char* tail : {"lose", "ard/close", "Bank/close", "/close", ""})
    EXPECT_EQ(root().Find(tail), nullptr) << tail;
}

// Each callback does something drastic to a random node. The sanitizers watch the memory.
class Havoc : public EngineTest {
 protected:
  void Spawn(Node& parent) {
    Node& node = parent.AddChild("node");
    nodes_.emplace_back(node);
    node.Add<Button>().onClick.Subscribe([this, &node] { Meddle(node); });
    node.Add<Probe>([this](Probe& probe, const std::string& callback) {
      Check(probe, callback);
      if (callback == "start") probe.InvokeRepeating("t", 0, 0.01f, [this, &probe] { Meddle(probe.node()); });
      Meddle(probe.node());
    });
  }

  void Check(const Probe& probe, const std::string& callback) {
    // Pairs of last and next callback; the empty name stands for a probe that has had none. A
    // hidden probe, for example, may be shown or destroyed but gets no frame.
    static const std::multimap<std::string, std::string> kMayFollow{
        {"", "create"},     {"create", "show"}, {"create", "destroy"}, {"show", "start"},
        {"show", "frame"},  {"show", "hide"},   {"start", "frame"},    {"start", "hide"},
        {"frame", "frame"}, {"frame", "hide"},  {"hide", "show"},      {"hide", "destroy"}};
    std::string& last = lastCallback_[&probe];
    EXPECT_TRUE(probe.IsAlive()) << callback;
    EXPECT_THAT(kMayFollow, testing::Contains(testing::Pair(last, callback)));
    last = callback;
    // A later probe may get the same address and must start from the empty name. This comes last
    // because it leaves the reference above dangling.
    if (callback == "destroy") lastCallback_.erase(&probe);
  }

  void Meddle(Node& self) {
    if (deedsLeft_ == 0 || Random::Range(0, 2) == 0) return;
    // Counted before the deed, because a deed can cause callbacks that come back here; this limits
    // the recursion.
    --deedsLeft_;
    // The list may hold nodes destroyed earlier in the round; self stands in for them.
    const Handle<Node> picked = Random::Pick(nodes_);
    Node& other = picked ? *picked : self;
    const std::vector<std::function<void()>> deeds{
        [&] { Spawn(other); },
        [&] { Spawn(root()); },
        [&] { Instantiate(self, other); },
        [&] { other.SetActive(!other.IsActive()); },
        [&] { self.SetActive(!self.IsActive()); },
        [&] { other.Destroy(); },
        [&] { other.DestroyNow(); },
        [&] { self.DestroyNow(); },
        [&] { self.SetSiblingIndex(0); },
        [&] { self.MoveUnder(other); },
        [&] { self.MoveUnder(root()); },
        [&] { Tween(other, 0.02f, [this, &other](float) { Meddle(other); }); },
        [&] { Random::Range(0, 10) == 0 ? Scenes::Load("empty") : Scenes::LoadAsync("empty"); },
    };
    Random::Pick(deeds)();
  }

  std::vector<Handle<Node>> nodes_;
  std::map<const Probe*, std::string> lastCallback_;
  int deedsLeft_ = 0;
};

TEST_F(Havoc, CallbacksKeepTheirOrderWhateverTheyDo) {
  Scenes::Register("empty", {[](Node&) {}, [](Node&) {}});
  for (int round = 0; round < 400; ++round) {
    std::erase_if(nodes_, [](const Handle<Node>& node) { return !node; });
    // With no deeds while spawning, the handles picked as parents stay alive. The first spawn goes
    // under the root, so the list is not empty when a parent is picked.
    deedsLeft_ = 0;
    for (int i = 0; i < 6; ++i) Spawn(i % 3 == 0 ? root() : *Random::Pick(nodes_));
    deedsLeft_ = 15;
    Tap(Vec2{5, 5});
    Frames(1);
  }
  deedsLeft_ = 0;
  runtime.reset();
  // Only deeds refused with one of these messages may have been logged; an empty list passes too.
  EXPECT_THAT(TakeExceptions(),
              testing::Each(testing::ContainsRegex("cannot be moved|missing or destroyed")));
}

}  // namespace
