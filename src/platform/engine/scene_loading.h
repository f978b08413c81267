// Scenes by name, and loading one while another is shown.
#pragma once

#include <functional>
#include <string>
#include <vector>

class Node;

// One step of building a scene under its root, which stays hidden until the last step has run.
// What a step throws is fatal: it leaves Runtime::Frame.
using SceneStep = std::function<void(Node& root)>;

class Scenes {
 public:
  static void Register(const std::string& name, std::vector<SceneStep> steps);
  // Builds the scene and switches to it now.
  static void Load(const std::string& name);
  // Runs one step at the end of each frame. In the frame after the last, the old scene is destroyed and the
  // new one is shown and started.
  static void LoadAsync(const std::string& name);
  static bool IsLoading();
  // Of the running load, from 0 to 1.
  static float Progress();
  static const std::string& Current();
};
