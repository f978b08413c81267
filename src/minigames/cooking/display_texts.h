// Labels that follow the event by themselves. Each sits on its text, and writes it only when it changes.
#pragma once

#include <cstdint>
#include <optional>

#include "minigames/liveops/event.h"
#include "platform/engine/engine.h"

class CounterDisplayText : public Component {
 public:
  // Swells the text's parent for a moment.
  void Bump() { StartSequence(Swell()); }

 protected:
  virtual int Value() const = 0;

 private:
  void OnFrame() override;
  Sequence Swell() const;

  std::optional<int> lastValue_;
};

class CurrencyDisplayText : public CounterDisplayText {
  int Value() const override;
};

class CustomerCountDisplayText : public CounterDisplayText {
  int Value() const override;
};

// The time until the event ends or starts. Shown in any other state, it closes the cooking screen.
class EventTimeDisplayText : public Component {
 private:
  void OnFrame() override;

  SpecialEventState shownState_ = SpecialEventState::Unknown;
  std::int64_t shownSeconds_ = 0;
};
