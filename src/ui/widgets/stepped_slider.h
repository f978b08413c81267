// A progress bar with evenly spaced steps, whose looks change as a value reaches their thresholds.
#pragma once

#include <vector>

#include "platform/engine/engine.h"

class SteppedSliderStep : public Copyable<SteppedSliderStep> {
 public:
  bool isReached() const { return isReached_; }
  // Raises OnReachedState, changed or not.
  void SetIsReached(bool reached);

  Signal<bool> OnReachedState;

 private:
  bool isReached_ = false;
};

class SteppedSlider : public Copyable<SteppedSlider> {
 public:
  struct ValuedStep {
    float value = 0;
    Handle<SteppedSliderStep> step;
  };

  float value() const { return value_; }
  // Redraws only when the value is new.
  void SetValue(float value);
  // For new steps under an unchanged value.
  void Redraw();

  Handle<Slider> slider;
  // In ascending order. The first step is always reached.
  std::vector<ValuedStep> valuedSteps;

 private:
  void Relink(const Relinker& relink) override;

  float value_ = 0;
};

// A part of a step's look. It sits on the step's node or below it.
class SteppedSliderStepElement : public Component {
 protected:
  virtual void Apply(bool reached) = 0;
  virtual void OnAwake() {}

 private:
  void OnCreate() override;
  void OnStart() override { Apply(step_->isReached()); }

  Handle<SteppedSliderStep> step_;
};

// Switches one property of another component of its node.
template <class Target, class Property>
class SteppedSliderStepElementBehaviourProperty : public SteppedSliderStepElement {
 public:
  Property reached{};
  Property notReached{};

 protected:
  virtual void ApplyProperty(Property property) = 0;
  Target& component() const { return *component_; }

 private:
  void Apply(bool isReached) override { ApplyProperty(isReached ? reached : notReached); }
  void OnAwake() override { component_ = node().template Get<Target>(); }

  Handle<Target> component_;
};

class SteppedSliderStepImageColor
    : public Copyable<SteppedSliderStepImageColor, SteppedSliderStepElementBehaviourProperty<Image, Color>> {
 private:
  void ApplyProperty(Color color) override { component().SetColor(color); }
};

class SteppedSliderStepImageMaterial
    : public Copyable<SteppedSliderStepImageMaterial,
                      SteppedSliderStepElementBehaviourProperty<Image, Material>> {
 private:
  void ApplyProperty(Material material) override { component().SetMaterial(material); }
};
