#include "platform/local/stand_in.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/engine/controls.h"
#include "platform/engine/device.h"
#include "platform/engine/log.h"

StandIn::StandIn(const StandInContext& context, std::string service)
    : journal_(context.journal), service_(std::move(service)) {
  // With "throws" under "faults/store", the store's Reach throws; with "neverAnswers" its calls
  // work but their callbacks are dropped. Without an entry the service behaves normally.
  const std::string fault =
      ReadChoice(context.config, "faults/" + service_, {"none", "throws", "neverAnswers"});
  throws_ = fault == "throws";
  answers_ = fault != "neverAnswers";
}

void StandIn::Reach() const {
  if (throws_) throw std::runtime_error("The " + service_ + " service failed.");
}

void StandIn::Answer(std::function<void()> answer) {
  if (answers_) StartSequence(Deliver(TapGuard::AnsweringNow(std::move(answer))));
}

// Takes the function by value so that the coroutine owns it while it waits. The wait keeps a
// callback from running inside the call that asked for it.
Sequence StandIn::Deliver(std::function<void()> answer) {
  co_await NextFrame();
  answer();
}

void StandIn::Record(std::string name, Params params) const {
  journal_.Record(service_, std::move(name), std::move(params));
}

void StandIn::NoteStart() const { Log::Info(service_ + ": starting"); }

namespace {

// The key becomes a JSON pointer, so "social/login" leads to "login" within "social". The result
// points into config and lasts no longer than it does.
const nlohmann::json* Find(const nlohmann::json& config, const std::string& key) {
  const nlohmann::json::json_pointer path("/" + key);
  return config.contains(path) ? &config.at(path) : nullptr;
}

[[noreturn]] void Refuse(const std::string& key, const std::string& expected) {
  throw std::runtime_error("services.json: \"" + key + "\" must be " + expected + ".");
}

}  // namespace

std::string ReadChoice(const nlohmann::json& config, const std::string& key,
                       std::initializer_list<std::string_view> choices) {
  const nlohmann::json* value = Find(config, key);
  // The first choice is the default, so the order of the list matters and it must not be empty.
  if (value == nullptr) return std::string(*choices.begin());
  if (value->is_string() && std::ranges::count(choices, value->get<std::string>()) > 0) return *value;

  std::string expected;
  for (const std::string_view choice : choices)
    expected.append(expected.empty() ? "one of " : ", ").append(choice);
  Refuse(key, expected);
}

std::vector<std::string> ReadTexts(const nlohmann::json& config, const std::string& key) {
  const nlohmann::json* value = Find(config, key);
  if (value == nullptr) return {};
  // One entry that is not a text refuses the whole list; an empty list passes.
  if (!value->is_array() ||
      !std::all_of(value->begin(), value->end(), std::mem_fn(&nlohmann::json::is_string))) {
    Refuse(key, "a list of texts");
  }
  return value->get<std::vector<std::string>>();
}

void ReadRows(const std::string& asset, const std::string& list, const RowReader& read) {
  const std::optional<std::string> text = Application::TextAsset(asset);
  if (!text) throw std::runtime_error(asset + ": the content has no such file");
  // Declared outside the try so that the handler can name the row. It counts from 1, and 0 means
  // the failure came before the first row, as with text that is not JSON.
  int rowNumber = 0;
  try {
    const auto file = nlohmann::json::parse(*text);
    for (const nlohmann::json& row : file.at(list)) {
      ++rowNumber;
      read(row, file);
    }
  } catch (const nlohmann::json::exception& exception) {
    const std::string place = rowNumber == 0 ? "" : ", " + list + " row " + std::to_string(rowNumber);
    throw std::runtime_error(asset + place + ": " + exception.what());
  }
}
