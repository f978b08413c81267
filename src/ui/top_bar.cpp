// Cash, gems and the three stat bars.
#include "core/formatting.h"
#include "core/master.h"
#include "ui/ui_handler.h"
#include "ui/widgets/bar_sweep.h"

namespace {

constexpr float kSweepSeconds = 1;

void ShowStat(const Orvia::Stat& stat, Text& label, Image& bar) {
  label.SetText(DoubleExtensions::MakeString(stat.currentValue) + " / " +
                DoubleExtensions::MakeString(stat.maxValue));
  // The fill is the share of the maximum: 30 of 120 fills a quarter of the bar.
  bar.SetFill(static_cast<float>(stat.currentValue / stat.maxValue));
}

// Passes a full level, whatever the stat stands at, where the tutorial's BarSweep passes the
// image's present fill.
Sequence BarSweep(float time, Handle<Image> fill) { return SweepBar(fill, /*level=*/1, time); }

}  // namespace

void UIHandler::UpdateCashText() { cashText->SetText(MoneyText(master->cash)); }

void UIHandler::UpdateGemsText() { gemsText->SetText(Culture::Current().Grouped(master->gems)); }

void UIHandler::UpdateHP() { ShowStat(master->hp, *hpText, *hpFill); }

void UIHandler::UpdateEnergy() { ShowStat(master->energy, *energyText, *energyFill); }

void UIHandler::UpdateHunger() { ShowStat(master->hunger, *hungerText, *hungerFill); }

// Redraws the stats together; cash and gems have to be updated by their own calls.
void UIHandler::UpdateAllStats() {
  UpdateHP();
  UpdateEnergy();
  UpdateHunger();
}

// The caller's time is ignored, and the sweep takes kSweepSeconds.
void UIHandler::StartHealthBarSweep(float /*time*/) { StartSequence(BarSweep(kSweepSeconds, hpFill)); }
