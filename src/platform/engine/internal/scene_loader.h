// The registered scenes, and the one that is being built.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/internal/scene_graph.h"
#include "platform/engine/scene_loading.h"

class SceneLoader {
 public:
  explicit SceneLoader(SceneGraph& graph) : graph_(graph) {}

  void Register(const std::string& name, std::vector<SceneStep> steps);
  void Load(const std::string& name);
  // Takes the place of a load that is running.
  void Begin(const std::string& name);
  void RunNextStep();
  void SwitchIfBuilt();
  void Cancel();

  bool IsLoading() const { return build_ != nullptr; }
  float Progress() const;
  const std::string& current() const { return current_; }

 private:
  struct Build {
    std::string name;
    std::vector<SceneStep> steps;
    std::unique_ptr<Node> root;
    std::size_t stepsDone = 0;

    bool IsDone() const { return stepsDone == steps.size(); }
  };

  SceneGraph& graph_;
  std::map<std::string, std::vector<SceneStep>> scenes_;
  // Shared, so that a step which begins another load can still finish.
  std::shared_ptr<Build> build_;
  std::string current_;
};
