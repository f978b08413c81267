// Colours that swing through a gradient and back, for an image and for a text.
#pragma once

#include "platform/engine/engine.h"

class ColorPulse : public Component {
 public:
  // Sweeps of the gradient a second: at 2, there and back takes one second.
  float pulseSpeed = 1;
  Gradient pulseGradient;
  bool on = true;

 protected:
  void Begin(float speed, const Gradient& gradient);

 private:
  virtual void SetColor(Color color) = 0;
  void OnFrame() override;
};

class PulseColorUI : public Copyable<PulseColorUI, ColorPulse> {
 public:
  void Initialize(float speed, Image& image, const Gradient& gradient);

  Handle<Image> pulseImage;

 private:
  void SetColor(Color color) override { pulseImage->SetColor(color); }
  void Relink(const Relinker& relink) override { relink(pulseImage); }
};

class TMPColorPulse : public Copyable<TMPColorPulse, ColorPulse> {
 public:
  void Initialize(float speed, Text& text, const Gradient& gradient);

  Handle<Text> pulseText;

 private:
  void SetColor(Color color) override { pulseText->SetColor(color); }
  void Relink(const Relinker& relink) override { relink(pulseText); }
};
