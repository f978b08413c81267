/*
 * Puts one launch together: the constructor installs the local services with the merged
 * configuration, calls Master::OnGameStart, registers both scenes and then loads the loading
 * scene.
 */
#include "app/app.h"

#include <nlohmann/json.hpp>

#include "core/master.h"
#include "scene/scenes.h"

namespace {

nlohmann::json ParseObject(const std::string& text, const std::string& name) {
  // With exceptions off, bad syntax gives a discarded value, which is not an object, so the next
  // check catches it too.
  nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
  if (!value.is_object()) throw std::runtime_error(name + ": this is not a JSON object");
  return value;
}

nlohmann::json ReadServices(const std::string& overrides) {
  const std::optional<std::string> shipped = Application::TextAsset("services.json");
  if (!shipped) throw std::runtime_error("services.json: the content has no such file");
  nlohmann::json services = ParseObject(*shipped, "services.json");
  // A merge patch goes key by key into nested objects, replaces arrays whole, and removes a key
  // whose override is null.
  if (!overrides.empty()) services.merge_patch(ParseObject(overrides, "the --services file"));
  return services;
}

}  // namespace

App::App(Host& host, AppOptions options)
    : options_(std::move(options)), journal_(host.Data(), options_.onJournalEntry), runtime_(host) {
  InstallLocalServices(
      {Application::PersistentRoot(), journal_, ReadServices(options_.services), options_.desktop});
  Master::OnGameStart();
  RegisterLoadingScene();
  RegisterGameScene();
  Scenes::Load(kLoadingScene);
}

bool App::IsPlaying() const { return Scenes::Current() == kGameScene; }
