// The real game on the real content, with no window: tests play it and look at what a player would see.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/master.h"
#include "platform/engine/engine.h"
#include "platform/local/journal.h"
#include "support/test_host.h"
#include "ui/ui_handler.h"

class HeadlessGame;

struct GameOptions {
  // Otherwise the player is a returning one: no consent prompt, tutorial or daily calendar is in the way.
  bool freshInstall = false;
  std::string locale = "en-US";
  bool debug = false;
  std::uint64_t seed = 1;
  std::string now = kDefaultLaunchTime;
  // JSON that is merged over the content's services.json.
  std::string services = "{}";
  Settings::Values settings = {};
  // What the data folder holds before the launch.
  MemoryFolder::Files files = {};
  // In place of the content's files of these names; none removes one.
  HeadlessHost::Assets content = {};
};

// What a stand-in accepted.
struct SentEvent : JournalEntry {
  bool Has(std::string_view key) const;
  // Throws when the parameter is missing.
  const ParamValue& Value(std::string_view key) const;
  // Also throws when it has another type.
  template <class T = std::string>
  T Get(std::string_view key) const {
    return std::get<T>(Value(key));
  }
  std::vector<std::string> Keys() const;
};

// Nodes are named as for the driver. Whatever a player could not do throws, and so fails the test. So does a
// logged exception or a missing translation on screen, unless the test expects it.
class TestGame {
 public:
  explicit TestGame(GameOptions options = {});
  TestGame(TestGame&& other) noexcept;
  ~TestGame();

  // --- Playing. Tap, Type and Do end with one frame. ---
  void Tap(std::string_view node);
  void Type(std::string_view node, std::string_view text);
  void Do(std::string action, std::string argument = {});
  void Wait(double seconds);
  // Moves the calendar clock only.
  void Skip(double seconds);
  void Pause();
  void Resume();
  // Quits, stays away, and launches again on the same files.
  void Restart(double secondsAway = 0);
  // The steps of Restart, for a test that changes files or options in between. Kill runs no quit callback.
  void Quit();
  void Kill();
  void Launch();

  // --- Looking ---
  bool IsShown(std::string_view node) const;
  // False also for a node that is not shown.
  bool CanTap(std::string_view node) const;
  Node& Find(std::string_view node) const;
  // An input field's text, the node's own, or else those shown below it, one to a line.
  std::string TextOf(std::string_view node) const;
  // Both are empty while there is none on screen.
  std::string Toast() const;
  std::string DialogTitle() const;
  // The translation of a key.
  std::string Text(const std::string& key) const;
  // Since the first launch or ClearEvents. An empty filter lets everything through.
  std::vector<SentEvent> Events(std::string_view service = {}, std::string_view name = {}) const;
  void ClearEvents();
  // Since the first launch.
  const std::vector<LogEntry>& Log() const;
  std::vector<std::string> Log(LogType type) const;

  void ExpectExceptions();
  void ExpectMissingTranslations();

  Master& master() const;
  UIHandler& ui() const;
  Player& player() const;
  Runtime& runtime() const;
  TestHost& host() const;
  MemoryFolder& folder() const { return host().folder; }
  // For the launches to come.
  void SetServices(std::string json);

 private:
  struct State;

  HeadlessGame& running() const;
  void CheckTranslations() const;

  std::unique_ptr<State> state_;
};
