// One launch of the game on a host: the engine, the outside services' stand-ins and the scenes.
#pragma once

#include <string>

#include "platform/engine/runtime.h"
#include "platform/local/local_services.h"

struct AppOptions {
  // JSON that is merged over the content's services.json; may be empty.
  std::string services;
  DesktopHooks desktop;
  Journal::Listener onJournalEntry;
};

// Faulty content throws std::runtime_error with one line for the player, here or from a loading frame.
class App {
 public:
  // Shows the loading scene; frames then lead to the game.
  App(Host& host, AppOptions options);

  Runtime& runtime() { return runtime_; }
  // The game scene has had its first frame.
  bool IsPlaying() const;

 private:
  AppOptions options_;
  // Outlives the runtime, whose stand-ins write to it.
  Journal journal_;
  Runtime runtime_;
};
