// Controls in general, buttons, toggles and sliders.
#include "platform/engine/controls.h"

#include "platform/engine/internal/launch.h"
#include "platform/engine/time.h"

namespace {

constexpr Color kPressedTint{0.84f, 0.84f, 0.84f, 1};
constexpr Color kDisabledTint{1, 1, 1, 0.5f};
// On a virtual clock, frames that add up to the guard's length fall short of it by a rounding error.
constexpr double kClockRounding = 1e-6;

}  // namespace

void Control::SetInteractable(bool interactable) {
  // The exchange gives the old value, so setting the same state again neither repaints nor
  // notifies the input.
  if (std::exchange(interactable_, interactable) == interactable) return;
  if (showsState) RequestPaint();
  Launch::Current().input.NoteInteractable(*this);
}

Color Control::PaintTint() const {
  if (!showsState || !TakesTaps()) return kWhite;
  if (!interactable_) return kDisabledTint;
  return Launch::Current().input.IsPressed(*this) ? kPressedTint : kWhite;
}

void Button::Click() {
  // Taken first, since the authored actions may attach listeners; those wait for the next click.
  const Signal<> attached = onClick.Snapshot();
  authored.Invoke();
  attached.Raise();
}

void Toggle::SetOn(bool on) {
  on_ = on;
  if (checkmark) checkmark->SetActive(on);
}

void Toggle::OnTap() {
  // The state and the checkmark change before the listeners hear of it.
  SetOn(!on_);
  onChanged.Raise(on_);
}

void Slider::SetValue(float value) {
  value_ = Clamp01(value);
  if (!fillArea) return;
  switch (direction) {
    case Direction::LeftToRight:
      fillArea->SetAnchors({0, 0}, {value_, 1});
      break;
    case Direction::BottomToTop:
      fillArea->SetAnchors({0, 0}, {1, value_});
      break;
    case Direction::TopToBottom:
      // At 0.25 the area spans 0.75 to 1, so the bar hangs from the top edge.
      fillArea->SetAnchors({0, 1 - value_}, {1, 1});
      break;
  }
}

bool Slider::FollowPointer(Vec2 point) {
  const Rect track = node().LocalRect();
  const Vec2 local = node().LocalToWorld().Inverse()(point);
  const float across = InverseLerp(track.min.x, track.max.x, local.x);
  const float up = InverseLerp(track.min.y, track.max.y, local.y);
  // From top to bottom, a pointer a quarter of the way up gives 0.75.
  const float vertical = direction == Direction::BottomToTop ? up : 1 - up;
  const float before = value_;
  SetValue(direction == Direction::LeftToRight ? across : vertical);
  // Compared after clamping, so dragging on past an end raises nothing more.
  if (value_ != before) onChanged.Raise(value_);
  return true;
}

void TapGuard::Opened() {
  if (Launch::Current().input.PlayerActing()) {
    guarding_ = false;
    StopSequence(counting_);
    return;
  }
  Guard();
}

void TapGuard::OpenedUnasked() { Guard(); }

void TapGuard::Guard() {
  guarding_ = true;
  drawnAt_.reset();
  // A count left from an earlier opening would otherwise set the drawing time too early for this
  // one.
  StopSequence(counting_);
  counting_ = StartSequence(CountFromDrawing());
}

Sequence TapGuard::CountFromDrawing() {
  co_await NextFrame();
  drawnAt_ = Time::Real();
}

bool TapGuard::Holding() const {
  // Until the drawing time is known it holds without limit; after that it lets go at 0.399999
  // seconds.
  return guarding_ && (!drawnAt_ || Time::Real() - *drawnAt_ < kSeconds - kClockRounding);
}

std::function<void()> TapGuard::AnsweringNow(std::function<void()> answer) {
  if (!Launch::Current().input.PlayerActing()) return answer;
  return [answer = std::move(answer), askedAt = Time::Real()] {
    // A late answer runs plainly, so a guard it opens holds as usual. A quick one runs as the
    // player's, which Opened sees through PlayerActing.
    if (Time::Real() - askedAt > kAnswerSeconds) return answer();
    Launch::Current().input.ActAsPlayer(answer);
  };
}
