// Cash, gems and the three stat bars.
#include "core/formatting.h"
#include "core/master.h"
#include "ui/ui_handler.h"

namespace {

constexpr float kSweepSeconds = 1;

void ShowStat(const Orvia::Stat& stat, Text& label, Image& bar) {
  label.SetText(DoubleExtensions::MakeString(stat.currentValue) + " / " +
                DoubleExtensions::MakeString(stat.maxValue));
  bar.SetFill(static_cast<float>(stat.currentValue / stat.maxValue));
}

// Dips a full bar to its half and back.
Sequence BarSweep(float time, Handle<Image> fill) {
  float elapsed = 0;
  for (float progress = 0; progress < 1;) {
    fill->SetFill(1 - PingPong(progress, 0.5f));
    elapsed += Time::Delta();
    progress = Clamp01(elapsed / time);
    co_await EndOfFrame();
  }
}

}  // namespace

void UIHandler::UpdateCashText() { cashText->SetText(MoneyText(master->cash)); }

void UIHandler::UpdateGemsText() { gemsText->SetText(Culture::Current().Grouped(master->gems)); }

void UIHandler::UpdateHP() { ShowStat(master->hp, *hpText, *hpFill); }

void UIHandler::UpdateEnergy() { ShowStat(master->energy, *energyText, *energyFill); }

void UIHandler::UpdateHunger() { ShowStat(master->hunger, *hungerText, *hungerFill); }

void UIHandler::UpdateAllStats() {
  UpdateHP();
  UpdateEnergy();
  UpdateHunger();
}

void UIHandler::StartHealthBarSweep(float /*time*/) { StartSequence(BarSweep(kSweepSeconds, hpFill)); }
