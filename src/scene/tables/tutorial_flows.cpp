/*
 * Reads the tutorial's flows, each a named list of steps. ReadTutorialFlows walks the rows and
 * hands the steps to ReadStep, which reads the dialogue and then the targets and forces. Plain
 * fields are stored at once, while target nodes and the names of jobs, items and products are
 * looked up in callbacks queued with the stage's content. The target callbacks write straight into
 * the stored steps, so the vectors get their full room before the first step is added.
 */
#include "scene/tables/tutorial_flows.h"

#include <algorithm>

#include "scene/stage.h"

namespace {

// A button, a force or a tapper is active when the step has its field.
TutorialButton ReadButton(const Row& step, const char* field) {
  if (!step.Has(field)) return {};
  const Row row = step.Child(field);
  return {.active = true, .text = row.Key("text"), .action = row.Actions("action")};
}

// An absent field leaves the handle as it was. Otherwise the path's tail is copied now and looked
// up later, and the node is written through the reference, so the target must keep its address
// until then.
void ReadTarget(Stage& stage, const Row& row, const char* field, Handle<Node>& target) {
  if (!row.Has(field)) return;
  stage.content.Later([&root = stage.root, row, tail = row.String(field), &target] {
    try {
      target = UniqueNode(root, tail);
    } catch (const BadAction& fault) {
      // Reports the lookup's message through the row that named the target.
      row.Fail(fault.what());
    }
  });
}

Vec2 ReadHandOffset(const Row& row) {
  return row.Has("tappingHandOffset") ? row.Point("tappingHandOffset") : Vec2();
}

void ReadForce(Stage& stage, const Row& row, TutorialForce& force) {
  force.active = true;
  force.invisibilize = row.Flag("invisibilize");
  force.destroyOnTap = row.Flag("destroyOnTap");
  force.forceAction = row.Actions("forceAction");
  ReadTarget(stage, row, "forceTarget", force.forceTarget);
}

// Searches the list that belongs to the type: a SpecificIAP is compared with product IDs, a
// SpecificJob with job labels.
bool NamesContent(const Master& master, InstanceForceTargetType type, const std::string& name) {
  const auto lists = [&name](const auto& rows, auto field) {
    return std::ranges::find(rows, name, field) != rows.end();
  };
  switch (type) {
    case InstanceForceTargetType::SpecificJob:
      return lists(master.jobs, &Orvia::Job::label);
    case InstanceForceTargetType::SpecificOwnedItem:
    case InstanceForceTargetType::SpecificStoreItem:
      return lists(master.items, &Orvia::Item::label);
    case InstanceForceTargetType::SpecificIAP:
      return lists(master.IAPs, &Orvia::IAPData::productID);
    // This type has no list to search, so the name passes whatever it holds, even when it was left
    // out.
    case InstanceForceTargetType::JobUpgrade:
      break;
  }
  return true;
}

TutorialInstanceForce ReadInstanceForce(Stage& stage, const Row& row) {
  using Type = InstanceForceTargetType;
  TutorialInstanceForce force{
      .active = true,
      .invisibilize = row.Flag("invisibilize"),
      .destroyOnTap = row.Flag("destroyOnTap"),
      .highlight = row.Flag("highlight"),
      .tappingHand = row.Flag("tappingHand"),
      .tappingHandOffset = ReadHandOffset(row),
      .forceTargetName = row.String("forceTargetName", ""),
      .targetType = row.Choice<Type>("targetType", {{"SpecificJob", Type::SpecificJob},
                                                    {"JobUpgrade", Type::JobUpgrade},
                                                    {"SpecificOwnedItem", Type::SpecificOwnedItem},
                                                    {"SpecificStoreItem", Type::SpecificStoreItem},
                                                    {"SpecificIAP", Type::SpecificIAP}}),
      .forceAction = row.Actions("forceAction")};
  // The type and the name are copied because `force` is a local that is gone when the check runs.
  // The master lists are held by reference, to be searched as they stand then.
  stage.content.Later([&master = stage.master, row, type = force.targetType, name = force.forceTargetName] {
    row.Require(NamesContent(master, type, name), "no list has a row named \"" + name + "\"");
  });
  return force;
}

void ReadDialog(const Row& row, TutorialDialogue& step) {
  step.noDialogue = row.Flag("noDialogue");
  step.noDialogueClose = row.Flag("noDialogueClose");
  step.blockInput = row.Flag("blockInput");
  // Such a step keeps the defaults for its texts, buttons and box; ReadStep still reads its
  // targets and forces.
  if (step.noDialogue) return;

  step.inputField = row.Flag("inputField");
  step.supressTitle = row.Flag("supressTitle");
  // The key may be missing only if the title is suppressed and there is no input field. With both
  // supressTitle and inputField set, it is still required.
  step.titleLocKey =
      step.supressTitle && !step.inputField ? row.OptionalKey("titleLocKey") : row.Key("titleLocKey");
  step.message = row.Key("message");
  if (row.Has("messageParams")) step.messageParams = row.Strings("messageParams");
  step.leftButton = ReadButton(row, "leftButton");
  step.rightButton = ReadButton(row, "rightButton");
  step.farRightButton = ReadButton(row, "farRightButton");
  row.Require(!step.inputField || step.leftButton.active, "an input field needs a left button");
  if (!row.Has("boxOrientation")) return;
  step.boxOrientation =
      row.Choice<BoxOrientation>("boxOrientation", {{"Mid", BoxOrientation::Mid},
                                                    {"Top", BoxOrientation::Top},
                                                    {"Bottom", BoxOrientation::Bottom},
                                                    {"MidSmall", BoxOrientation::MidSmall},
                                                    {"TopSmall", BoxOrientation::TopSmall},
                                                    {"BottomSmall", BoxOrientation::BottomSmall}});
}

void ReadStep(Stage& stage, const Row& row, TutorialDialogue& step) {
  step.title = row.String("title");
  // The field's presence turns the delay on. An advanceDelay of 0 and a missing one both store 0,
  // but only the first sets the flag.
  step.useAdvanceDelay = row.Has("advanceDelay");
  step.advanceDelay = row.Float("advanceDelay", 0);
  ReadDialog(row, step);

  step.grayByItself = row.Flag("grayByItself");
  ReadTarget(stage, row, "grayEverythingBut", step.grayEverythingBut);
  ReadTarget(stage, row, "highlightTarget", step.highlightTarget);
  ReadTarget(stage, row, "tappingHandTarget", step.tappingHandTarget);
  step.tappingHandOffset = ReadHandOffset(row);
  // Filled in place, because ReadForce queues a write to its forceTarget; with a returned local,
  // that callback would hold a dead reference.
  if (row.Has("forceButton")) ReadForce(stage, row.Child("forceButton"), step.forceButton);
  if (row.Has("instanceForce")) step.instanceForce = ReadInstanceForce(stage, row.Child("instanceForce"));
  if (row.Has("screenTapper")) step.screenTapper = {true, row.Child("screenTapper").Actions("tapEvent")};
  step.autoTriggerActions = row.Actions("autoTriggerActions");
}

}  // namespace

void ReadTutorialFlows(Stage& stage, std::vector<TutorialFlow>& flows) {
  const std::vector<Row> rows = stage.content.Load("tutorial.json").NamedRows("tutorialFlows", "flowName");
  // Counts only this table's rows, so the room is enough when `flows` comes in empty.
  flows.reserve(rows.size());
  for (const Row& row : rows) {
    TutorialFlow& flow = flows.emplace_back();
    flow.flowName = row.String("flowName");
    const std::vector<Row> steps = row.NamedRows("dialogues", "title");
    row.Require(!steps.empty(), "the flow has no steps");
    // The queued callbacks hold references into these steps. Without the reserved room, a later
    // emplace_back could reallocate the vector and leave them dangling.
    flow.dialogues.reserve(steps.size());
    for (const Row& step : steps) ReadStep(stage, step, flow.dialogues.emplace_back());
  }
}
