/*
 * Maps a value onto a slider whose steps are evenly spaced on screen, whatever the gaps between
 * their values, and tells each step whether it has been reached.
 */
#include "ui/widgets/stepped_slider.h"

#include <algorithm>

void SteppedSliderStep::SetIsReached(bool reached) {
  isReached_ = reached;
  OnReachedState.Raise(reached);
}

void SteppedSlider::SetValue(float value) {
  if (value == value_) return;
  value_ = value;
  Redraw();
}

void SteppedSlider::Redraw() {
  if (valuedSteps.empty()) return;
  const std::size_t last = valuedSteps.size() - 1;
  // Values must ascend. With steps 0, 10 and 50, a value of 30 gives index 1 and t 0.5, so the
  // slider stands at 1.5 / 2 = 0.75. The first step is not counted and so is always reached.
  const std::size_t index = std::count_if(valuedSteps.begin() + 1, valuedSteps.end(),
                                          [this](const ValuedStep& step) { return step.value <= value_; });
  if (index == last) {
    slider->SetValue(1);
  } else {
    const float t = InverseLerp(valuedSteps[index].value, valuedSteps[index + 1].value, value_);
    slider->SetValue((static_cast<float>(index) + t) / static_cast<float>(last));
  }
  for (std::size_t i = 0; i < valuedSteps.size(); ++i) valuedSteps[i].step->SetIsReached(i <= index);
}

void SteppedSlider::Relink(const Relinker& relink) {
  relink(slider);
  for (ValuedStep& valuedStep : valuedSteps) relink(valuedStep.step);
}

void SteppedSliderStepElement::OnCreate() {
  step_ = node().GetInParents<SteppedSliderStep>();
  step_->OnReachedState.Subscribe(*this, [this](bool reached) { Apply(reached); });
  OnAwake();
}
