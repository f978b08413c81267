/*
 * Switches Master's cheat flags from the debug panel. Each button passes its flag by reference to
 * Flip, which inverts it in place and then has WriteLabels rewrite all five labels.
 */
#include "core/cheat_menu.h"

#include "core/master.h"

void CheatMenu::EverythingFreeButton() { Flip(Master::EverythingFree); }

void CheatMenu::NoReqButton() { Flip(Master::NegateRequirements); }

void CheatMenu::NoStatDrainButton() { Flip(Master::NoStatDrain); }

void CheatMenu::UnlimitedBankButton() { Flip(Master::UnlimitedWithdrawal); }

void CheatMenu::InstantStatsButton() { Flip(Master::InstantStats); }

void CheatMenu::Flip(PerLaunch<bool>& flag) {
  flag = !*flag;
  WriteLabels();
}

// Reads the flags themselves and keeps no copy, so the labels also pick up a change made elsewhere
// the next time they are written.
void CheatMenu::WriteLabels() {
  const auto write = [](Text& label, const std::string& name, bool on) {
    label.SetText(name + (on ? ": On" : ": Off"));
  };
  write(*everythingFreeText, "Everything Free", Master::EverythingFree);
  write(*noReqText, "No Requirements", Master::NegateRequirements);
  write(*noStatDrainText, "No Stat Drain", Master::NoStatDrain);
  write(*unlimitedBankText, "Unlimited Bank", Master::UnlimitedWithdrawal);
  write(*instantStatsText, "Instant Stats", Master::InstantStats);
}
