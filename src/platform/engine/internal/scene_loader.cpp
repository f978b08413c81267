/*
 * Builds a registered scene step by step under a root that is not yet in the graph, then hands it
 * over whole. Load does this in one call; Begin, RunNextStep and SwitchIfBuilt let a caller spread
 * it out.
 */
#include "platform/engine/internal/scene_loader.h"

#include <stdexcept>

void SceneLoader::Register(const std::string& name, std::vector<SceneStep> steps) {
  scenes_[name] = std::move(steps);
}

void SceneLoader::Load(const std::string& name) {
  Begin(name);
  // Remembered so that the loop ends if a step cancels this load or begins another.
  const std::shared_ptr<Build> build = build_;
  while (build_ == build && !build->IsDone()) RunNextStep();
  SwitchIfBuilt();
}

void SceneLoader::Begin(const std::string& name) {
  const auto scene = scenes_.find(name);
  if (scene == scenes_.end()) throw std::invalid_argument("There is no scene named \"" + name + "\".");
  Cancel();
  build_ = std::make_shared<Build>(Build{name, scene->second, std::make_unique<Node>(name)});
}

void SceneLoader::RunNextStep() {
  if (!build_ || build_->IsDone()) return;
  const std::shared_ptr<Build> build = build_;
  try {
    build->steps[build->stepsDone](*build->root);
  } catch (...) {
    Cancel();
    throw;
  }
  ++build->stepsDone;
}

void SceneLoader::SwitchIfBuilt() {
  if (!build_ || !build_->IsDone()) return;
  // Emptied before the switch, so callbacks of the old scene see no load running and may begin
  // one.
  const std::shared_ptr<Build> build = std::exchange(build_, nullptr);
  current_ = build->name;
  graph_.SwitchScene(std::move(build->root));
}

void SceneLoader::Cancel() {
  if (build_) graph_.Discard(std::move(std::exchange(build_, nullptr)->root));
}

float SceneLoader::Progress() const {
  // Also keeps a scene without steps from dividing by zero. Three of four steps give 0.75.
  if (!build_ || build_->IsDone()) return 1;
  return static_cast<float>(build_->stepsDone) / static_cast<float>(build_->steps.size());
}
