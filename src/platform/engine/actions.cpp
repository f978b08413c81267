/*
 * Keeps a table of named actions and runs them with an argument given as text. Running looks the
 * name up, checks the argument and only then makes the call. An unknown name or an unreadable
 * argument throws BadAction, while adding a name twice is a logic error.
 */
#include "platform/engine/actions.h"

#include <cmath>
#include <map>

#include "platform/engine/internal/scanning.h"
#include "platform/engine/log.h"
#include "platform/engine/statics.h"

namespace {

struct Entry {
  ActionTable::Call call;
  ActionTable::Check check;
};

PerLaunch<std::map<std::string, Entry>> entries;

const Entry& EntryOf(const Action& action) {
  const auto entry = entries->find(action.name);
  if (entry == entries->end()) throw BadAction("There is no action named \"" + action.name + "\".");
  return entry->second;
}

[[noreturn]] void Refuse(const std::string& text, const std::string& wanted) {
  throw BadAction("The argument \"" + text + "\" is not " + wanted + ".");
}

}  // namespace

// "shop.open" gives "open". Without a dot, npos + 1 wraps to 0 and the whole name is returned.
std::string Action::Operation() const { return name.substr(name.find('.') + 1); }

void ActionList::Invoke() const {
  // An action may change the list it was started from, which would invalidate the loop's
  // iterators.
  const std::vector<Action> snapshot = actions;
  for (const Action& action : snapshot) Guarded([&] { ActionTable::Run(action); });
}

void ReadArgument(const std::string& text, std::string& value) { value = text; }

void ReadArgument(const std::string& text, int& value) {
  const std::optional<int> number = ParseExactly<int>(text);
  if (!number) Refuse(text, "a whole number");
  value = *number;
}

void ReadArgument(const std::string& text, float& value) {
  const std::optional<float> number = ParseExactly<float>(text);
  // Infinity and NaN are refused even if the parser accepts them.
  if (!number || !std::isfinite(*number)) Refuse(text, "a number");
  value = *number;
}

void ReadArgument(const std::string& text, bool& value) {
  if (text != "true" && text != "false") Refuse(text, "true or false");
  value = text == "true";
}

void ActionTable::Add(const std::string& name, Call call, Check check) {
  if (entries->contains(name)) throw std::logic_error("The action \"" + name + "\" was added twice.");
  entries->emplace(name, Entry{std::move(call), std::move(check)});
}

void ActionTable::Add(const std::string& name, std::function<void()> call) {
  // The check keeps its own copy of the name, because it outlives this call.
  Add(
      name, [call = std::move(call)](const std::string&) { call(); },
      [name](const std::string& argument) {
        if (!argument.empty()) throw BadAction("The action \"" + name + "\" takes no argument.");
      });
}

void ActionTable::Verify(const Action& action) {
  const Entry& entry = EntryOf(action);
  // An action added without a check leaves it to the call to refuse a bad argument.
  if (entry.check) entry.check(action.argument);
}

void ActionTable::Run(const Action& action) {
  Verify(action);
  EntryOf(action).call(action.argument);
}

std::vector<std::string> ActionTable::Names() {
  std::vector<std::string> names;
  // The map is ordered, so the names come out sorted.
  for (const auto& [name, entry] : *entries) names.push_back(name);
  return names;
}
