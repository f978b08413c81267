/*
 * Lays out the layers of the game scene and creates its two central controllers, then offers the
 * helpers with which the screens are built. Layers are siblings, so the order in which the
 * constructor adds them decides what covers what. Menus are made hidden, entered in the
 * UIHandler's list and grouped by their dependency node, which acts as a slot. OpenWith listens
 * for opened menus to fill an empty slot.
 */
#include "scene/stage.h"

#include "scene/theme.h"
#include "ui/widgets/particle_kill.h"

namespace {

Node& Hidden(Node& node) {
  node.Hide();
  return node;
}

}  // namespace

Stage::Stage(Node& sceneRoot)
    : root(sceneRoot),
      controllers(root.AddChild("controllers")),
      templates(Hidden(root.AddChild("templates"))),
      safeArea(root.AddChild("safeAreaMain")),
      screens(safeArea.AddChild("screens", Fill().Inset(0, theme::kTopBarHeight, 0, theme::kTabBarHeight))),
      bars(safeArea.AddChild("bars")),
      panels(safeArea.AddChild("panels")),
      effects(safeArea.AddChild("effects")),
      dimming(safeArea.AddChild("dimming")),
      dialogs(root.AddChild("dialogs")),
      tapper(root.AddChild("tapper")),
      toast(root.AddChild("toast")),
      blockers(root.AddChild("blockers")),
      consent(root.AddChild("consent")),
      ui(AddController<UIHandler>("uiHandler")),
      master(AddController<Master>("master")) {
  consent.Add<KeyboardStays>();
  ui.master = master;
  ui.safeAreaMain = safeArea;
  master.ui = ui;
}

Menu& Stage::AddScreen(const std::string& name, Tab tab) {
  Menu& menu = MakeMenu(screens.AddChild(name, Fill().Inset(theme::kMargin, theme::kGap)), screens);
  menu.isMainMenu = true;
  // None is 5, one past the last of the five highlights, so it must not reach at(), which would
  // throw. The highlight is read now, so tabHighlights has to be filled before a screen is added.
  if (tab != Tab::None) menu.associatedHighlight = tabHighlights.at(static_cast<std::size_t>(tab));
  return menu;
}

Menu& Stage::MakeMenu(Node& node, Node& dependency) {
  Menu& menu = Hidden(node).Add<Menu>();
  menu.dependency = dependency;
  ui.menuObjects.emplace_back(menu);
  return menu;
}

void Stage::OpenWith(Menu& screen, Menu& first) {
  ui.OnOpenMenu.Subscribe(first, [&handler = ui, screen = Handle<Menu>(screen), &first](const Menu& opened) {
    const auto fillsSlot = [&](const Handle<Menu>& open) { return open->dependency == first.dependency; };
    // The event comes for other menus too; only the opening of `screen` itself counts.
    if (&opened != screen.Get()) return;
    if (std::none_of(handler.openMenus.begin(), handler.openMenus.end(), fillsSlot)) handler.OpenMenu(first);
  });
}

Node& UniqueNode(const Node& root, const std::string& tail) {
  const std::vector<Node*> found = root.FindAll(tail);
  if (found.size() == 1) return *found.front();
  throw BadAction((found.empty() ? "no node is named \"" : "several nodes are named \"") + tail + "\"");
}

Node& AddParticlePool(Stage& stage, Node& parent, const char* particleName, const Placement& placement,
                      const ParticleBurst& burst) {
  constexpr int kPoolSize = 4;
  Node& pool = parent.AddChild(std::string(particleName) + "s", placement);
  for (int i = 0; i < kPoolSize; ++i) {
    Node& particle = Hidden(pool.AddChild(particleName));
    particle.Add<ParticleEffect>(burst, true);
    auto& kill = particle.Add<ParticleKill>();
    kill.ui = stage.ui;
    kill.time = burst.emitSeconds + burst.lifeSeconds;
  }
  return pool;
}

// A node shown before Master is initialized leaves its actions to OnStart. One shown later runs
// them at once and clears the flag, so OnStart does not run them a second time.
void WhenShown::OnShow() {
  waitsForStart_ = !Master::Initialized;
  if (!waitsForStart_) actions_.Invoke();
}

void WhenShown::OnStart() {
  if (waitsForStart_) actions_.Invoke();
}
