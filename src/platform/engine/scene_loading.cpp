/*
 * Passes each call to the loader of the current launch, so this class keeps no state of its own
 * and a running load belongs to that launch.
 */
#include "platform/engine/scene_loading.h"

#include "platform/engine/internal/launch.h"

void Scenes::Register(const std::string& name, std::vector<SceneStep> steps) {
  Launch::Current().loader.Register(name, std::move(steps));
}

void Scenes::Load(const std::string& name) { Launch::Current().loader.Load(name); }

void Scenes::LoadAsync(const std::string& name) { Launch::Current().loader.Begin(name); }

bool Scenes::IsLoading() { return Launch::Current().loader.IsLoading(); }

float Scenes::Progress() { return Launch::Current().loader.Progress(); }

const std::string& Scenes::Current() { return Launch::Current().loader.current(); }
