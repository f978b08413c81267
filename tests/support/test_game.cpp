/*
 * Runs a headless game on a test host and turns what a player could not do into a test failure.
 * The host, the recorded events and the expectations live in State and outlast each launch, while
 * the game itself is replaced. Playing and looking go through the running game's player, which
 * throws when no game runs. Checks for missing translations and logged exceptions come at the end
 * of a launch and of the test.
 */
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/localization.h"
#include "drive/headless_game.h"
#include "support/returning_player.h"
#include "ui/choose_box.h"

namespace {

constexpr std::string_view kMissingTranslation = "<err-localization>";

// A hidden label keeps its text, so visibility decides, not the text.
std::string ShownText(const Text& label) { return label.node().IsShown() ? label.text() : ""; }

void StoreSettings(TestHost& host, const Settings::Values& values) {
  if (values.empty()) return;
  // Writes the settings under a short-lived runtime of its own and flushes them before it goes, so
  // that the launch that follows finds them.
  const Runtime runtime(host);
  for (const auto& [key, value] : values) {
    if (const auto* number = std::get_if<int>(&value)) Settings::SetInt(key, *number);
    if (const auto* number = std::get_if<float>(&value)) Settings::SetFloat(key, *number);
    if (const auto* text = std::get_if<std::string>(&value)) Settings::SetString(key, *text);
  }
  Settings::Flush();
}

}  // namespace

bool SentEvent::Has(std::string_view key) const {
  return std::any_of(params.begin(), params.end(), [key](const Param& param) { return param.key == key; });
}

// The first parameter with that key wins. The reference points into this event, so it must not
// outlive it.
const ParamValue& SentEvent::Value(std::string_view key) const {
  for (const Param& param : params) {
    if (param.key == key) return param.value;
  }
  throw std::out_of_range("The event " + name + " has no parameter " + std::string(key) + ".");
}

std::vector<std::string> SentEvent::Keys() const {
  std::vector<std::string> keys;
  for (const Param& param : params) keys.push_back(param.key);
  return keys;
}

// Held by pointer, so that moving a TestGame leaves in place the host and the events that the
// running game refers to. The game is declared last and so is destroyed first, before the host it
// runs on.
struct TestGame::State {
  TestHost host{ContentFolder()};
  bool freshInstall = false;
  std::string services;
  std::vector<SentEvent> events;
  bool expectsExceptions = false;
  bool expectsMissingTranslations = false;
  std::unique_ptr<HeadlessGame> game;
};

TestGame::TestGame(GameOptions options) : state_(std::make_unique<State>()) {
  state_->freshInstall = options.freshInstall;
  state_->services = std::move(options.services);
  host().device.locale = std::move(options.locale);
  host().device.debugBuild = options.debug;
  host().seed = options.seed;
  host().SetNow(options.now);
  host().assets = std::move(options.content);
  folder().files = std::move(options.files);
  if (!options.freshInstall) {
    // merge skips keys that are already there, so a test's own settings win. The test's content is
    // moved in earlier for the same reason: SkipIntroduction looks for it.
    options.settings.merge(ReturningPlayerSettings(host().UtcNow()));
    SkipIntroduction(host());
  }
  StoreSettings(host(), options.settings);
  Launch();
}

TestGame::TestGame(TestGame&& other) noexcept = default;

TestGame::~TestGame() {
  // A moved-from object has no state left and nothing to check.
  if (!state_) return;
  // Ends the game before the log is read, so exceptions logged while it shuts down count too.
  Kill();
  if (state_->expectsExceptions) return;
  for (const std::string& text : Log(LogType::Exception)) ADD_FAILURE() << "Logged exception: " << text;
}

void TestGame::Tap(std::string_view node) { player().Tap(Find(node)); }

void TestGame::Type(std::string_view node, std::string_view text) { player().Type(Find(node), text); }

void TestGame::Do(std::string action, std::string argument) {
  player().Do(Action(std::move(action), std::move(argument)));
}

void TestGame::Wait(double seconds) { player().Wait(seconds); }

void TestGame::Skip(double seconds) { host().Skip(seconds); }

void TestGame::Pause() { runtime().Pause(); }

void TestGame::Resume() { runtime().Resume(); }

void TestGame::Restart(double secondsAway) {
  Quit();
  Skip(secondsAway);
  Launch();
}

void TestGame::Quit() {
  // Only a running game gets the quit callback; after Kill or Quit this does nothing.
  if (state_->game) runtime().Quit();
  Kill();
}

void TestGame::Kill() {
  // Looks at the screen as it stands at the end, so it must come before the game is reset. Text
  // shown and gone earlier is not checked.
  if (state_->game && !state_->expectsMissingTranslations) CheckTranslations();
  state_->game.reset();
}

void TestGame::Launch() {
  Kill();
  nlohmann::json services = nlohmann::json::parse(state_->freshInstall ? "{}" : kReturningPlayerServices);
  // update replaces whole top-level keys. A test that gives its own consent drops the returning
  // player's "doesNotApply", while the default "{}" leaves it alone.
  services.update(nlohmann::json::parse(state_->services));
  AppOptions options;
  options.services = services.dump();
  // Holds the event list by reference, so events of successive launches gather in one list until
  // ClearEvents.
  options.onJournalEntry = [&events = state_->events](const JournalEntry& entry) {
    events.push_back({entry});
  };
  state_->game = std::make_unique<HeadlessGame>(host(), std::move(options));
  // Needs the game to be stored already, because it works through this object and the launched
  // singletons.
  if (!state_->freshInstall) ClearTheWay(*this);
}

bool TestGame::IsShown(std::string_view node) const { return !player().Matches(node).empty(); }

// Find throws when nothing matches, so IsShown has to be asked first.
bool TestGame::CanTap(std::string_view node) const { return IsShown(node) && player().CanTap(Find(node)); }

Node& TestGame::Find(std::string_view node) const { return player().Find(node); }

std::string TestGame::TextOf(std::string_view node) const { return Player::TextOf(Find(node)); }

// A toast leaves by fading, so the group's alpha tells whether one is there.
std::string TestGame::Toast() const { return ui().messageCG->alpha() > 0 ? ShownText(*ui().msgText) : ""; }

std::string TestGame::DialogTitle() const { return ShownText(*ui().chooseBox->titleText); }

std::string TestGame::Text(const std::string& key) const { return LocalizationUtils::Get(key); }

std::vector<SentEvent> TestGame::Events(std::string_view service, std::string_view name) const {
  std::vector<SentEvent> events;
  for (const SentEvent& event : state_->events) {
    if ((service.empty() || event.service == service) && (name.empty() || event.name == name)) {
      events.push_back(event);
    }
  }
  return events;
}

void TestGame::ClearEvents() { state_->events.clear(); }

const std::vector<LogEntry>& TestGame::Log() const { return host().log; }

std::vector<std::string> TestGame::Log(LogType type) const { return host().Logged(type); }

void TestGame::ExpectExceptions() { state_->expectsExceptions = true; }

void TestGame::ExpectMissingTranslations() { state_->expectsMissingTranslations = true; }

Master& TestGame::master() const { return *Master::instance; }

UIHandler& TestGame::ui() const { return *master().ui; }

Player& TestGame::player() const { return running().player(); }

Runtime& TestGame::runtime() const { return running().runtime(); }

TestHost& TestGame::host() const { return state_->host; }

void TestGame::SetServices(std::string json) { state_->services = std::move(json); }

HeadlessGame& TestGame::running() const {
  if (!state_->game) throw std::logic_error("The game is not running.");
  return *state_->game;
}

void TestGame::CheckTranslations() const {
  for (const Node* node : state_->game->runtime().ShownNodes()) {
    // The global qualifier is needed because the method Text hides the type of that name here.
    const auto* label = node->Get<::Text>();
    if (label != nullptr && label->text().find(kMissingTranslation) != std::string::npos) {
      ADD_FAILURE() << "Missing translation at " << node->Path() << ": " << label->text();
    }
  }
}
