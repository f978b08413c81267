// The debug panel's switches. Each button flips one cheat flag of Master and writes its own label.
#pragma once

#include "platform/engine/engine.h"

class CheatMenu : public Component {
 public:
  void EverythingFreeButton();
  void NoReqButton();
  void NoStatDrainButton();
  void UnlimitedBankButton();
  void InstantStatsButton();

  Handle<Text> everythingFreeText;
  Handle<Text> noReqText;
  Handle<Text> noStatDrainText;
  Handle<Text> unlimitedBankText;
  Handle<Text> instantStatsText;

 protected:
  void OnStart() override { WriteLabels(); }

 private:
  void Flip(PerLaunch<bool>& flag);
  void WriteLabels();
};
