// Everything that the engine holds for one launch. The static faces of the engine (Time, Log, Settings,
// Scenes, Application) reach it through Launch::Current().
#pragma once

#include "platform/engine/culture.h"
#include "platform/engine/internal/input.h"
#include "platform/engine/internal/log_book.h"
#include "platform/engine/internal/scene_graph.h"
#include "platform/engine/internal/scene_loader.h"
#include "platform/engine/internal/scheduler.h"
#include "platform/engine/internal/settings_store.h"
#include "platform/engine/runtime.h"

struct Launch {
  explicit Launch(Host& host);
  Launch(const Launch&) = delete;
  Launch& operator=(const Launch&) = delete;
  ~Launch();

  // None between launches.
  static Launch* Running() { return running_; }
  // Throws between launches.
  static Launch& Current();

  Host& host;
  const double realSecondsAtStart;
  const Culture culture;
  ReportingSwitches reporting;
  bool quitAsked = false;
  LogBook log;
  SettingsStore settings;
  SceneGraph graph;
  SceneLoader loader;
  Scheduler scheduler;
  Input input;

 private:
  inline static Launch* running_ = nullptr;
};
