// RandomPlayer: which control comes next. Kinds that were tapped least are preferred, which leads it deep.
#include <cmath>

#include "play/random/random_player.h"
#include "ui/tutorial/tutorial_controller.h"

namespace {

// Longer than any timed action, ad or pause of the tutorial.
constexpr double kPatienceSeconds = 40;
constexpr double kGlanceSeconds = 0.5;
// Even at random, neither takes this many inputs to get out of.
constexpr int kMostInputsInFlow = 600;
constexpr int kMostInputsCovered = 1500;
// One choice in so many begins a run of taps on one control, and one starts or stops lingering on a screen.
constexpr std::size_t kChoicesPerRun = 40;
constexpr std::size_t kLongestRun = 25;
constexpr std::size_t kChoicesPerMood = 30;
constexpr double kLingeringAppeal = 0.03;
// A node that is this large and catches taps covers all that is drawn before it.
constexpr Vec2 kCoverSize{1080, 1700};
constexpr Vec2 kScreenEdge{2, 1000};

// By action, or by the menu that is opened. Leaving a screen, and above all the game, has to be rarer than
// using it, and what lies behind many taps needs a pull.
constexpr double kMenuAppeal = 0.4;
const std::map<std::string, double> kAppeal{{"Town", 0.8},
                                            {"Business", 1.5},
                                            {"Casino", 1.5},
                                            {"Casino.DealBlackJackHand", 3},
                                            {"Casino.DealCWHand", 3},
                                            {"Casino.NewCWHand", 5},
                                            {"CookingGameManager.Close", 0.1},
                                            {"Master.SaveAndQuitButton", 0.02},
                                            {"Master.ResetDataButton", 0.01},
                                            {"UIHandler.Cheater", 0.02}};
constexpr double kFieldAppeal = 3;

bool IsCover(const Node* node) {
  return node != nullptr && node->Size().x >= kCoverSize.x && node->Size().y >= kCoverSize.y;
}

}  // namespace

Control* RandomPlayer::AwaitControl() {
  for (double waited = 0; waited < kPatienceSeconds; waited += kGlanceSeconds) {
    if (game_.ui().cheaterPanel->IsShown()) game_.runtime().Quit();
    if (game_.runtime().HasQuit()) return nullptr;
    if (Control* control = game_.ui().blocker->IsShown() ? nullptr : NextControl()) return control;
    Pass(kGlanceSeconds);
    inspector_.CheckGame();
  }
  const Node* hit = game_.runtime().HitTest(kScreenEdge);
  throw GameFault("Nothing can be tapped" + (hit == nullptr ? "" : " past " + hit->Path()) + ".");
}

// It takes a run of shifts to earn a promotion, or to die of them.
Control* RandomPlayer::NextControl() {
  if (runLeft_-- > 0 && lastChosen_ && lastChosen_->node().IsShown() &&
      game_.player().CanTap(lastChosen_->node())) {
    return lastChosen_.Get();
  }
  runLeft_ = dice_.OneIn(kChoicesPerRun) ? static_cast<int>(dice_.Below(kLongestRun)) : 0;
  if (dice_.OneIn(kChoicesPerMood)) lingering_ = !lingering_;
  lastChosen_ = ChooseControl();
  return lastChosen_.Get();
}

Control* RandomPlayer::ChooseControl() {
  std::vector<Candidate> candidates = UncoveredControls();
  double total = 0;
  for (Candidate& candidate : candidates) {
    const Kind& kind = *candidate.kind;
    candidate.weight = kind.appeal / std::sqrt(1.0 + kind.taps) / std::sqrt(kind.onScreen);
    if (lingering_ && kind.leaves) candidate.weight *= kLingeringAppeal;
    total += candidate.weight;
  }
  for (const Candidate& candidate : candidates) candidate.kind->onScreen = 0;

  while (!candidates.empty()) {
    auto chosen = candidates.begin();
    for (double roll = dice_.Between(0, total); roll > chosen->weight && chosen + 1 != candidates.end();
         ++chosen) {
      roll -= chosen->weight;
    }
    if (game_.player().CanTap(chosen->control->node())) {
      ++chosen->kind->taps;
      return chosen->control.Get();
    }
    total -= chosen->weight;
    candidates.erase(chosen);
  }
  return nullptr;
}

std::vector<RandomPlayer::Candidate> RandomPlayer::UncoveredControls() {
  const Node* edge = game_.runtime().HitTest(kScreenEdge);
  const Node* cover = IsCover(edge) ? edge : nullptr;
  if (cover == nullptr) lastUncovered_ = inputsMade_;
  std::vector<Candidate> candidates;
  for (auto seen = inspector_.shown().rbegin(); seen != inspector_.shown().rend(); ++seen) {
    if (const Control* control = (*seen)->control.Get(); control != nullptr && control->interactable()) {
      candidates.push_back({(*seen)->control, &KindOf(**seen)});
      ++candidates.back().kind->onScreen;
    }
    if ((*seen)->node.Get() == cover) break;
  }
  return candidates;
}

// A button is known by its first action, and any other control by its name.
RandomPlayer::Kind& RandomPlayer::KindOf(const SeenNode& seen) {
  auto& [control, kind] = kindsOfControls_[&seen];
  if (control) return *kind;
  control = seen.control;
  const auto* button = seen.node->Get<Button>();
  if (button == nullptr || button->authored.actions.empty()) {
    kind = &kinds_[seen.node->name()];
    if (seen.node->Get<InputField>() != nullptr) kind->appeal = kFieldAppeal;
    return *kind;
  }
  const Action& action = button->authored.actions.front();
  const bool opensMenu = action.name == "UIHandler.OpenMenu";
  const std::string& name = opensMenu ? action.argument : action.name;
  kind = &kinds_[name];
  if (opensMenu) kind->appeal = kMenuAppeal;
  kind->leaves =
      opensMenu || action.name.ends_with(".Close") || seen.node->Path().starts_with("safeAreaMain/bars");
  if (const auto appeal = kAppeal.find(name); appeal != kAppeal.end()) kind->appeal = appeal->second;
  return *kind;
}

void RandomPlayer::CheckNothingStays() {
  if (!TutorialController::instance->grayer->IsShown()) lastUndimmed_ = inputsMade_;
  if (!TutorialController::InFlow) lastOutOfFlow_ = inputsMade_;
  if (inputsMade_ - lastOutOfFlow_ > kMostInputsInFlow) throw GameFault("A tutorial flow does not end.");
  if (inputsMade_ - lastUndimmed_ > kMostInputsInFlow) throw GameFault("The dim layer stays.");
  if (inputsMade_ - lastUncovered_ > kMostInputsCovered) throw GameFault("The screens stay covered.");
}
