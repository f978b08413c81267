// The bars of the work shift, the class and the home actions. Input is blocked while one fills.
// Each completion is guarded: one that fails must not leave the bar to pay again.
#include <algorithm>

#include "core/master.h"
#include "ui/action_bar.h"
#include "ui/ui_handler.h"

namespace {

// A car shortens shifts and classes.
float CommuterTickSeconds(const Master& master) {
  return (1 - static_cast<float>(master.workTimeReducer) / 100) * kActionTickSeconds *
         master.GetActionTimeMultiplier();
}

// A basic computer is three times as slow as any other home action, one of level 10 as fast.
float Slowness(const Master& master, const std::string& action) {
  const Orvia::Furniture* computer = master.GetFurniture("Computer");
  if (computer == nullptr || (action != "Comp_Int" && action != "Comp_Cha")) return 1;
  return 3 - std::clamp(0.2f * static_cast<float>(computer->level), 0.0f, 2.0f);
}

void PlayParticles(UIHandler& ui, const std::string& action) {
  if (action == "Sleep") ui.zzz->Play();
  if (action == "Eat") ui.crumbs->Play();
  if (action == "Exercise") ui.sweat->Play();
  if (action == "Read") ui.pages->Play();
}

void CompleteHomeAction(Master& master, const std::string& action) {
  if (action == "Sleep") master.CompleteSleep();
  if (action == "Eat") master.CompleteEat();
  if (action == "Read") master.CompleteRead();
  if (action == "Exercise") master.CompleteExercise();
  if (action == "Comp_Int") master.CompleteComputerSkill("Intelligence");
  if (action == "Comp_Cha") master.CompleteComputerSkill("Charisma");
}

}  // namespace

void UIHandler::Work() {
  BlockInput();
  const float tick = CommuterTickSeconds(*master);
  InvokeRepeating("ProgressWork", tick, tick, [this] { ProgressWork(); });
}

void UIHandler::ProgressWork() {
  if (!TickActionBar(*workProgress)) return;
  Guarded([this] { master->CompleteWork(); });
  UnblockInput();
  PushCashParticle();
  CancelInvoke("ProgressWork");
}

void UIHandler::AttendClass() {
  BlockInput();
  const float tick = CommuterTickSeconds(*master);
  InvokeRepeating("ProgressClass", tick, tick, [this] { ProgressClass(); });
}

void UIHandler::ProgressClass() {
  if (!TickActionBar(*classProgress)) return;
  Guarded([this] { master->CompleteClass(); });
  UnblockInput();
  CancelInvoke("ProgressClass");
}

void UIHandler::StartProgress(const std::string& action) {
  currentAction = action;
  BlockInput();
  houseProgressObject->Show();
  houseProgress->SetFill(0);
  PlayParticles(*this, action);
  const float tick = Slowness(*master, action) * (master->GetActionTimeMultiplier() * kActionTickSeconds);
  InvokeRepeating("ProgressHouse", tick, tick, [this] { ProgressHouse(); });
}

void UIHandler::ProgressHouse() {
  if (!TickActionBar(*houseProgress)) return;
  Guarded([this] { CompleteHomeAction(*master, currentAction); });
  UnblockInput();
  houseProgressObject->Hide();
  CancelInvoke("ProgressHouse");
}
