/*
 * Samples a gradient each frame at a point that swings between 0 and 1 with game time.
 */
#include "ui/widgets/color_pulse.h"

void ColorPulse::Begin(float speed, const Gradient& gradient) {
  pulseSpeed = speed;
  pulseGradient = gradient;
  SetColor(gradient.Evaluate(0));
  on = true;
}

void ColorPulse::OnFrame() {
  if (on) SetColor(pulseGradient.Evaluate(PingPong(static_cast<float>(Time::Game()) * pulseSpeed, 1)));
}

void PulseColorUI::Initialize(float speed, Image& image, const Gradient& gradient) {
  // Must come before Begin, which colours the target at once through this handle.
  pulseImage = image;
  Begin(speed, gradient);
}

void TMPColorPulse::Initialize(float speed, Text& text, const Gradient& gradient) {
  pulseText = text;
  Begin(speed, gradient);
}
