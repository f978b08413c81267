/*
 * Puts a copy of a prefab label on a parent, gives it a text and colours, and lets tweens lift and
 * fade it until a timed sequence destroys its node. Create places the copy before it calls Init,
 * because Init takes the node's current position as the start of the rise.
 */
#include "ui/widgets/text_feedback_fx.h"

#include "ui/widgets/text_wave.h"

namespace {

constexpr float kLingerSeconds = 1;

// Several may float at once, and each needs a path of its own.
std::string FreeName(const std::string& stem, const Node& parent) {
  // With the numbers 1 and 2 taken under this parent the result ends in 3. A number is free again
  // once its node is gone.
  int number = 1;
  while (parent.Find(stem + std::to_string(number)) != nullptr) ++number;
  return stem + std::to_string(number);
}

}  // namespace

TextFeedbackFX& TextFeedbackFX::Create(const TextFeedbackFX& prefab, const LevelSetting& setting,
                                       Vec2 position, float rotation, Node& parent) {
  TextFeedbackFX& copy = Instantiate(prefab, parent, FreeName(prefab.node().name(), parent));
  copy.node().SetWorldPosition(position);
  copy.node().SetRotation(rotation);
  copy.Init(setting);
  return copy;
}

void TextFeedbackFX::Init(const LevelSetting& setting) {
  Text& text = node().Require<Text>();
  text.SetText(Random::Pick(setting.texts));
  if (setColor) {
    TextStyle style = text.style();
    style.gradient = Gradient{setting.colorBottom, setting.colorTop};
    text.SetStyle(std::move(style));
  }

  TweenLocalPosition(node(), node().LocalPosition() + Vec2{0, upMove}, duration, {.ease = Ease::Linear});
  // A group, because the text's own colour does not reach its inline sprites.
  auto& opacity = node().Add<OpacityGroup>();
  // The ease makes the fade start slowly: halfway through, t is 0.25 and the alpha still 0.75.
  Tween(node(), duration, [&opacity](float t) { opacity.SetAlpha(1 - t); }, {.ease = Ease::InQuad});
  if (auto* wave = node().Get<TextWave>()) wave->Play(duration);
  StartSequence(Destroy());
}

Sequence TextFeedbackFX::Destroy() {
  // The default duration of 1 gives 2 seconds, so the tweens are over before their node goes.
  co_await Seconds(duration + kLingerSeconds);
  node().Destroy();
}
