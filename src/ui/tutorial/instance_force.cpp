// Forced copies of list rows: how each kind of row is found, and what a tap on it does.
#include "core/localization.h"
#include "core/master.h"
#include "monetization/iap_entry.h"
#include "ui/list_entries.h"
#include "ui/tutorial/tutorial_controller.h"
#include "ui/ui_handler.h"

namespace {

// Carries a failed row lookup on as a null node, so that the callers below need no check of their
// own.
Node* NodeOf(const Component* row) { return row == nullptr ? nullptr : &row->node(); }

// Keeps its own copy of the name and asks for the Master at the tap, not when the step is drawn.
// If there is none by then, the tap does nothing here.
std::function<void()> OnMaster(void (Master::*operation)(const std::string&), std::string name) {
  return [operation, name = std::move(name)] {
    if (Master::instance) ((*Master::instance).*operation)(name);
  };
}

// Food is eaten, and what is neither food nor a luxury is read. A luxury or an unknown item gives
// an empty function, which Force does not subscribe.
std::function<void()> UseOf(const Orvia::Item* item) {
  using Type = Orvia::ItemData::Type;
  if (item == nullptr || item->data.type == Type::Luxury) return nullptr;
  return OnMaster(item->data.type == Type::Food ? &Master::Eat : &Master::Read, item->label);
}

std::function<void()> ApplicationFor(const Orvia::Job* job) {
  if (job == nullptr) return nullptr;
  return OnMaster(&Master::ApplyForJob, job->label);
}

void LabelShopRowsAsFree(const std::vector<Handle<Node>>& overlays) {
  for (const Handle<Node>& overlay : overlays) {
    // The list also holds overlays without a shop row, such as the highlight, and its handles may
    // have lost their nodes; both are passed over.
    if (const IAPEntry* row = overlay ? overlay->Get<IAPEntry>() : nullptr) {
      row->priceText->SetText(LocalizationUtils::Get("TUTORIAL_PIGGY_BANK_FREE"));
      // Only a purchase removes the ads.
      row->noAdsBanner->Hide();
    }
  }
}

}  // namespace

void TutorialInstanceForce::Apply() const {
  // Without a row nothing is laid over the screen. IsDeadEnd asks the same question when it
  // decides whether the step has to be skipped.
  Node* row = GetForcedRect();
  if (!TutorialController::instance || row == nullptr) return;
  TutorialController& tutorial = *TutorialController::instance;

  TutorialForce force{.active = true,
                      .invisibilize = invisibilize,
                      .destroyOnTap = destroyOnTap,
                      .forceTarget = row,
                      .forceAction = forceAction,
                      .extraAction = nullptr};
  // Assigned apart: within the braces, clang-tidy 14 takes the function for a leak.
  force.extraAction = GetExtraAction();
  // Force comes before the relabelling below, because it is what puts the copied row into
  // tempObjects. The price is thus changed on the copy, while the store's own row keeps its text.
  tutorial.Force(force);
  if (highlight) tutorial.Highlight(*row);
  if (tappingHand) tutorial.ShowTappingHand(*row, tappingHandOffset);
  if (targetType == InstanceForceTargetType::SpecificIAP) LabelShopRowsAsFree(tutorial.tempObjects);
}

// Finds the live row that the step points at, or null when the game data or the interface has
// none. It is asked again for each drawing, as rows may come and go between steps.
Node* TutorialInstanceForce::GetForcedRect() const {
  if (!Master::instance) return nullptr;
  Master& master = *Master::instance;
  const UIHandler& ui = *master.ui;
  const std::string& name = forceTargetName;

  switch (targetType) {
    case InstanceForceTargetType::SpecificJob:
      return NodeOf(ui.GetEntryForJob(name));
    case InstanceForceTargetType::JobUpgrade: {
      // The target name plays no part here. GetExtraAction asks for the same next job, so the row
      // shown and the job applied for agree.
      const Orvia::Job* next = master.GetNextJobObject();
      return next == nullptr ? nullptr : NodeOf(ui.GetEntryForJob(next->label));
    }
    case InstanceForceTargetType::SpecificOwnedItem: {
      const Orvia::Item* item = master.GetItem(name);
      return item == nullptr ? nullptr : NodeOf(ui.GetItemEntry(item->data.TypeName(), name));
    }
    case InstanceForceTargetType::SpecificStoreItem:
      return master.GetItem(name) == nullptr ? nullptr : NodeOf(ui.GetStoreEntry(name));
    case InstanceForceTargetType::SpecificIAP:
      return master.GetIAP(name) == nullptr ? nullptr : NodeOf(ui.GetIAPEntry(name));
  }
  return nullptr;
}

// Force strips the copied button of its handlers, so the effect on the game has to be supplied
// here. The cases must match those of GetForcedRect, or a tap would act on something other than
// the row shown.
std::function<void()> TutorialInstanceForce::GetExtraAction() const {
  if (!Master::instance) return nullptr;
  Master& master = *Master::instance;

  switch (targetType) {
    case InstanceForceTargetType::SpecificJob:
      return ApplicationFor(master.GetJob(forceTargetName));
    case InstanceForceTargetType::JobUpgrade:
      return ApplicationFor(master.GetNextJobObject());
    case InstanceForceTargetType::SpecificOwnedItem:
      return UseOf(master.GetItem(forceTargetName));
    case InstanceForceTargetType::SpecificStoreItem:
      return OnMaster(&Master::BuyItem, forceTargetName);
    case InstanceForceTargetType::SpecificIAP:
      // A tap on a shop row runs just the step's authored actions, so no purchase is started from
      // here.
      return nullptr;
  }
  return nullptr;
}
