/*
 * Runs a tween that swings the node's pivot along a sine, around the place it had when Play was
 * called.
 */
#include "ui/widgets/text_wave.h"

#include <cmath>
#include <numbers>

void TextWave::Play(float seconds) {
  const float radians = 2 * std::numbers::pi_v<float> * wavesPerSecond * seconds;
  // The defaults over one second make 2.5 waves, or 5 pi, where the sine is back at zero and the
  // pivot at rest.
  const auto bob = [&label = node(), rest = node().placement().pivot, height = amplitude, radians](float t) {
    label.SetPivot({rest.x, rest.y - height * std::sin(radians * t)});
  };
  Tween(node(), seconds, bob, {.ease = Ease::Linear});
}
