/*
 * Plays the game through its screen, as a loop of looking, tapping and letting frames pass. Tap
 * and Type go through Reach, which settles interruptions before each look, while Press waits for
 * one button and sits out only ads. Time moves on only in Wait, so each loop that finds nothing to
 * do has to call it. Loops that get nowhere end in GiveUp after kPatience rounds.
 */
#include "play/bot.h"

#include "ui/choose_box.h"
#include "ui/tutorial/tutorial_controller.h"

namespace {

// Timers catch up within a frame, so long frames play the same game in a fraction of the time.
constexpr double kFrameSeconds = 0.125;
// In acts.
constexpr int kPatience = 100;

}  // namespace

void Bot::Tap(const Route& route) { Touch(Reach(route)); }

void Bot::Type(const Route& route, const std::string& text) {
  game_.player().Type(Reach(route), text);
  Wait(pace_.secondsPerAct);
}

void Bot::Press(const std::string& button) {
  for (int acts = 0; acts < kPatience; ++acts) {
    if (Node* node = Tappable(button)) return Touch(*node);
    // SitOutAd itself presses adClose, so without this exception the two would call each other
    // without end.
    if (button == "adClose" || !SitOutAd()) Wait(pace_.secondsPerAct);
  }
  GiveUp("press " + button);
}

void Bot::Settle() {
  for (int acts = 0; DealWithInterruption(); ++acts) {
    if (acts == kPatience) GiveUp("clear the screen");
  }
}

void Bot::Wait(double seconds) {
  // Whole frames only, so a wait is rounded up: 0.3 seconds take three frames, or 0.375. Zero
  // takes none.
  for (double left = seconds; left > 0; left -= kFrameSeconds) {
    game_.host().Advance(kFrameSeconds);
    game_.runtime().Frame(kFrameSeconds);
  }
}

void Bot::PlayUntil(const std::function<bool()>& done, double minutes, const std::function<void()>& step) {
  const double deadline = Minutes() + minutes;
  // Settling comes before each check, so done is judged on a cleared screen.
  for (Settle(); !done(); Settle()) {
    if (Minutes() > deadline) throw CannotPlay("Not there after " + std::to_string(minutes) + " minutes.");
    step();
    // A long life would pile up too many.
    game_.ClearEvents();
  }
}

// Looks for the goal first, then back along the route for the step nearest to it, taps that and
// looks again. With {"OpenWork", "Work/Work"}, OpenWork is tapped only while Work/Work is out of
// reach. The route must not be empty, and the goal itself is left untapped.
Node& Bot::Reach(const Route& route) {
  for (int acts = 0; acts < kPatience; ++acts) {
    Settle();
    if (Node* goal = Tappable(route.back())) return *goal;
    Node* furthest = nullptr;
    for (auto step = route.rbegin() + 1; step != route.rend() && furthest == nullptr; ++step) {
      furthest = Tappable(*step);
    }
    furthest != nullptr ? Touch(*furthest) : Wait(pace_.secondsPerAct);
  }
  GiveUp("reach " + route.back());
}

void Bot::Touch(Node& node) {
  toast_.clear();
  Read();
  // Something may have opened over it meanwhile.
  if (!game_.player().CanTap(node)) return;
  game_.player().Tap(node);
  // Taken before the wait, whose frames could replace the toast.
  toast_ = game_.Toast();
  Wait(pace_.secondsPerAct);
  // Waits for the blocker for at most 100 frames, or 12.5 seconds, and then goes on regardless.
  for (int frames = 0; frames < kPatience && game_.ui().blocker->IsActive(); ++frames) Wait(kFrameSeconds);
}

void Bot::Read() {
  const ChooseBox& box = *game_.ui().chooseBox;
  std::string shown;
  if (box.IsOpen()) {
    shown = box.titleText->text() + "\n" + box.mainMessageText->text();
  } else if (game_.IsShown("acceptRewardBtn")) {
    shown = "acceptRewardBtn";
  } else if (game_.IsShown("consentAccept")) {
    shown = "consentAccept";
  }
  if (!shown.empty() && shown != read_) Wait(pace_.readingSeconds);
  // Stored even when empty, so a dialog that returns after a tap on a free screen is read anew.
  read_ = shown;
}

Node* Bot::Tappable(const std::string& name) const {
  for (Node* node : game_.player().Matches(name)) {
    if (game_.player().CanTap(*node)) return node;
  }
  return nullptr;
}

bool Bot::DealWithInterruption() {
  if (SitOutAd()) return true;
  if (Node* consent = Tappable("consentAccept")) {
    Touch(*consent);
    return true;
  }
  if (FollowTutorial() || AnswerDialog()) return true;
  if (Node* gift = Tappable("acceptRewardBtn")) {
    Touch(*gift);
    return true;
  }
  return false;
}

bool Bot::SitOutAd() {
  if (!game_.IsShown("adClose")) return false;
  // Noted before the wait for the cross, so the minute is that of the ad's discovery.
  interruptions_.push_back({Minutes(), kAd});
  Press("adClose");
  return true;
}

bool Bot::FollowTutorial() {
  if (!TutorialController::InFlow) return false;
  Node* next = Tappable("forcedCopy");
  // A gift is on the left; so is the ad of a dialog that barges in.
  if (next == nullptr && !game_.ui().chooseBox->leftText->text().starts_with(Master::VideoAdTMPSprite)) {
    next = Tappable("leftButton");
  }
  if (next != nullptr) {
    const TutorialDialogue* step = TutorialController::instance->currentFlow()->GetCurrentDialogue();
    const bool asksForDoubleTap = step->title == "Trash";
    if (asksForDoubleTap) game_.player().Tap(*next);
    Touch(*next);
  } else if (!AnswerDialog()) {
    Wait(pace_.secondsPerAct);
  }
  // True for as long as the flow lasts, even after a mere wait, so Settle does not return in the
  // middle of a tutorial.
  return true;
}

bool Bot::AnswerDialog() {
  const ChooseBox& box = *game_.ui().chooseBox;
  if (!box.IsOpen()) return false;
  if (Node* field = Tappable("chooseBox/box/inputField")) {
    game_.player().Type(*field, kName);
    Wait(pace_.secondsPerAct);
  }
  // Offers put the ad or the price on the left, or else on their only button, beside a cross.
  for (Node* button : {&*box.closeButtonObject, &box.rightButton->node(), &box.triButtonRight->node(),
                       &box.centerButton->node()}) {
    if (!button->IsShown() || !game_.player().CanTap(*button)) continue;
    // Noted before the tap, which may close the dialog and take its title along.
    if (!TutorialController::InFlow) interruptions_.push_back({Minutes(), game_.DialogTitle()});
    Touch(*button);
    return true;
  }
  return false;
}

void Bot::GiveUp(const std::string& goal) const {
  std::string screen;
  for (const ScreenEntry& entry : game_.player().Screen()) {
    if (entry.tappable) screen += "\n  " + entry.path;
  }
  throw CannotPlay("Could not " + goal + " in minute " + std::to_string(Minutes()) + ", under the dialog \"" +
                   game_.DialogTitle() + "\". Within reach:" + screen);
}
