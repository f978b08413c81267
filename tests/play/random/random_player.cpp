/*
 * Plays the game with random inputs and has the inspector look at it after each one. Play draws an
 * input through MakeInput, restarts the game if it has quit, and then checks it; a GameFault
 * leaves Play at once. Inputs are written to lastInputs_ by Tell, from which Story makes its
 * account. Choices come from the one dice_, which also drew the circumstances, so an extra draw
 * anywhere changes the rest of the life.
 */
#include "play/random/random_player.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::size_t kInputsTold = 25;
constexpr std::size_t kInputsPerPaint = 500;
constexpr int kScreenWidth = 135;
constexpr int kScreenHeight = 240;
constexpr double kLongestClockMove = 30 * 365 * 86'400.0;
// Waits pass in few frames, up to the longest that the window makes on a machine that stalls.
constexpr double kFramesPerWait = 2;
constexpr double kLongestFrameSeconds = 0.25;

constexpr std::array kAmounts{"1",   "2",    "5",     "10",    "19.99", "19,99", "50",
                              "100", "1000", "1,000", "25000", "1e6",   "1e33"};
// Some of these, such as "{0}" and "CONFIRM_BUTTON", are just what the inspector objects to in a
// label. It lets them pass inside an input field and in the character's name.
constexpr std::array kRubbish{"",
                              " ",
                              "0",
                              "-5",
                              "0.004",
                              "NaN",
                              "inf",
                              "-Infinity",
                              "1e308",
                              "1e999",
                              "1e-320",
                              "0x10",
                              "2147483648",
                              "99999999999999999999999999999999999999999",
                              "5 apples",
                              "..,,",
                              "{number}",
                              "{0}",
                              "<size=900%>",
                              "<sprite=99>",
                              "%s%n",
                              "a/b",
                              "Zoë",
                              "名前🙂",
                              "\xff\xc3",
                              "a\tb\n",
                              "CONFIRM_BUTTON"};
constexpr std::array kKeys{Key::Backspace, Key::Delete, Key::Left,  Key::Right,
                           Key::Home,      Key::End,    Key::Enter, Key::SelectAll};

}  // namespace

// Members are built in the order of their declaration, and this order matters: the dice draw the
// circumstances, the game starts from their options, and the inspector and the screen need the
// game.
RandomPlayer::RandomPlayer(std::uint64_t seed, Reach& reach)
    : dice_(seed),
      circumstances_(DrawCircumstances(dice_)),
      game_(circumstances_.options),
      inspector_(game_),
      reach_(reach),
      screen_(game_.host(), kScreenWidth, kScreenHeight) {
  // The inspector sees to both, and can tell which input was to blame.
  game_.ExpectExceptions();
  game_.ExpectMissingTranslations();
  reach_.NoteLaunch(game_);
}

// The counter goes up only after the checks have passed, so when an input leads to a fault,
// Story's number, which is one more than the counter, is that of the input to blame.
void RandomPlayer::Play(int inputs) {
  inspector_.CheckGame();
  for (; inputsMade_ < inputs; ++inputsMade_) {
    MakeInput();
    // This comes before the check because CheckGame needs a running game.
    if (game_.runtime().HasQuit()) Restart();
    inspector_.CheckGame();
    CheckNothingStays();
    if (dice_.OneIn(kInputsPerPaint)) screen_.Draw(game_.runtime());
  }
  // What the game logs and saves while quitting is checked as well, after the last input.
  game_.Quit();
  inspector_.CheckLog();
  inspector_.CheckFiles();
}

std::string RandomPlayer::Story() const {
  std::string story =
      "Input " + std::to_string(inputsMade_ + 1) + " of " + circumstances_.description + ", after:";
  for (const std::string& input : lastInputs_) story += "\n  " + input;
  return story;
}

void RandomPlayer::SaveScreenshot(const std::string& file) {
  // A separate Offscreen is made without the small size of screen_, which is there just to run the
  // drawing code now and then.
  Offscreen screen(game_.host());
  screen.Draw(game_.runtime());
  screen.SavePng(file);
}

// Takes the shares off the roll one by one until it falls below zero. A roll of 200 becomes 140,
// then 10, then -10, which is HoldAndRelease. The shares add up to 392, so the remaining 608 in
// 1000 go to TapControl; the sum must stay below 1000 or the tap, and then the last habits, would
// not come up.
void RandomPlayer::MakeInput() {
  struct Habit {
    void (RandomPlayer::*input)();
    int perMille;
  };
  static constexpr std::array<Habit, 11> kHabits{{{&RandomPlayer::DoubleTap, 60},
                                                  {&RandomPlayer::TouchAnywhere, 130},
                                                  {&RandomPlayer::HoldAndRelease, 20},
                                                  {&RandomPlayer::DragAnywhere, 30},
                                                  {&RandomPlayer::TurnWheel, 20},
                                                  {&RandomPlayer::PressKey, 30},
                                                  {&RandomPlayer::WaitBriefly, 80},
                                                  {&RandomPlayer::WaitLong, 8},
                                                  {&RandomPlayer::MoveClock, 8},
                                                  {&RandomPlayer::PauseAndResume, 5},
                                                  {&RandomPlayer::Restart, 1}}};
  auto roll = static_cast<int>(dice_.Below(1000));
  for (const Habit& habit : kHabits) {
    roll -= habit.perMille;
    if (roll < 0) return (this->*habit.input)();
  }
  TapControl();
}

void RandomPlayer::TapControl() {
  // With no control to be had, the input passes without doing anything but still counts.
  if (Control* control = AwaitControl()) Operate(*control);
}

void RandomPlayer::Operate(Control& control) {
  Node& node = control.node();
  if (node.Get<InputField>() != nullptr) {
    const std::string text = dice_.OneIn(3) ? dice_.Pick(kRubbish) : dice_.Pick(kAmounts);
    // Told before it is done, so that the story includes an input that throws halfway.
    Tell("type " + node.Path() + " " + text);
    game_.player().Type(node, text);
    return;
  }
  // The title and the button's actions are noted before the tap, which may close the dialog and
  // take the button with it.
  const std::string dialog = game_.DialogTitle();
  Tell("tap " + node.Path() + (dialog.empty() ? "" : " (" + dialog + ")"));
  if (!dialog.empty()) reach_.NoteDialog(dialog);
  if (const auto* button = node.Get<Button>()) reach_.NoteTap(button->authored);
  game_.player().Tap(node);
}

// Both taps fall within one frame, or the second lands on whatever the first has brought up.
void RandomPlayer::DoubleTap() {
  const Control* control = AwaitControl();
  if (control == nullptr) return;
  // The point is worked out before the first tap, after which the control may no longer exist.
  const Vec2 point = control->node().WorldBounds().Center();
  Tell("double-tap " + control->node().Path());
  game_.runtime().PointerDown(point);
  game_.runtime().PointerUp(point);
  if (dice_.OneIn(2)) Pass(dice_.Between(0, 0.2));
  // The first tap may have quit the game, and then there is nothing left to touch.
  if (!game_.runtime().HasQuit()) game_.player().Touch(point);
}

void RandomPlayer::TouchAnywhere() {
  const Vec2 point = AnyPoint();
  const Node* hit = game_.runtime().HitTest(point);
  Tell("touch " + (hit == nullptr ? "nothing" : hit->Path()));
  game_.player().Touch(point);
}

// What was pressed may be gone by the release.
void RandomPlayer::HoldAndRelease() {
  const Vec2 point = AnyPoint();
  const Node* hit = game_.runtime().HitTest(point);
  Tell("hold " + (hit == nullptr ? "nothing" : hit->Path()));
  game_.runtime().PointerDown(point);
  Pass(dice_.Between(0, 2));
  game_.runtime().PointerUp(point);
  game_.player().Frame();
}

void RandomPlayer::DragAnywhere() {
  Tell("drag");
  // Drawn in a statement of its own because the order in which arguments are evaluated is not
  // fixed. With two AnyPoint calls in one argument list, the same seed could drag the other way
  // under another compiler.
  const Vec2 from = AnyPoint();
  game_.player().Drag(from, AnyPoint());
}

void RandomPlayer::TurnWheel() {
  Tell("wheel");
  const Vec2 point = AnyPoint();
  game_.runtime().Wheel(point, static_cast<float>(dice_.Between(-2000, 2000)));
  game_.player().Frame();
}

void RandomPlayer::PressKey() {
  Tell("key");
  game_.runtime().PressKey(dice_.Pick(kKeys));
  // No field is chosen here, unlike in Operate; the key and the text go to the runtime, whatever
  // is on the screen.
  game_.runtime().TypeText(dice_.Pick(kRubbish));
  game_.player().Frame();
}

void RandomPlayer::WaitBriefly() {
  const double seconds = dice_.Between(0, 2);
  Tell("wait " + std::to_string(seconds));
  Pass(seconds);
}

void RandomPlayer::WaitLong() {
  const double seconds = dice_.Between(5, 40);
  Tell("wait " + std::to_string(seconds));
  Pass(seconds);
}

// Seconds are as likely as hours or years. Now and then the time zone changes too.
void RandomPlayer::MoveClock() {
  // The exponent is drawn evenly, not the length: 0 gives one second, 0.5 about eight and a half
  // hours, and 1 the full 30 years. One move in three goes back.
  const double size = std::pow(kLongestClockMove, dice_.Between(0, 1));
  const double seconds = dice_.OneIn(3) ? -size : size;
  Tell("skip " + std::to_string(seconds));
  game_.Skip(seconds);
  if (dice_.OneIn(10))
    game_.host().utcOffset = TimeSpan::FromSeconds(3600 * std::round(dice_.Between(-12, 14)));
}

void RandomPlayer::PauseAndResume() {
  Tell("pause");
  game_.Pause();
  // The clock moves while the game is paused, so the story shows a skip between "pause" and
  // "resume".
  MoveClock();
  Tell("resume");
  game_.Resume();
  game_.player().Frame();
}

void RandomPlayer::Restart() {
  if (dice_.OneIn(2)) {
    Tell("quit");
    game_.Quit();
  } else {
    Tell("kill");
    game_.Kill();
  }
  // Checked before the launch, since the new game may write over what the old one left behind.
  inspector_.CheckFiles();
  MoveClock();
  // Gives the next launch another seed, yet the same one each time this life is replayed.
  ++game_.host().seed;
  game_.Launch();
  reach_.NoteLaunch(game_);
}

void RandomPlayer::Pass(double seconds) {
  // A wait of 2 seconds would make frames of 1 second, which are cut to 0.25, so it takes 8
  // frames; 40 seconds take 160. The last frame may run past the end: 5.1 seconds take 21 frames,
  // or 5.25 seconds. A wait of 0 makes none.
  const double frame = std::clamp(seconds / kFramesPerWait, Player::kFrameSeconds, kLongestFrameSeconds);
  for (double passed = 0; passed < seconds; passed += frame) {
    game_.host().Advance(frame);
    game_.runtime().Frame(frame);
  }
}

// Now and then a little outside the canvas.
Vec2 RandomPlayer::AnyPoint() {
  // Each coordinate runs from 2 percent before the canvas to 2 percent past it, so about one point
  // in thirteen falls outside. The braces fix the order of the two draws.
  return kCanvasSize *
         Vec2{static_cast<float>(dice_.Between(-0.02, 1.02)), static_cast<float>(dice_.Between(-0.02, 1.02))};
}

void RandomPlayer::Tell(std::string input) {
  // Dropping the oldest first keeps the list at no more than 25 inputs.
  if (lastInputs_.size() == kInputsTold) lastInputs_.pop_front();
  lastInputs_.push_back(std::move(input));
}
