// Authored actions, and the table through which controls, content and the driver reach the game's operations.
#pragma once

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/object.h"

// An entry of the action table, keyed "Class.Operation", with its argument as text.
struct Action {
  Action(std::string name, std::string argument = {})
      : name(std::move(name)), argument(std::move(argument)) {}

  // The part of the name after the point.
  std::string Operation() const;

  std::string name;
  std::string argument;
};

struct ActionList {
  ActionList() = default;
  ActionList(Action action) : actions{std::move(action)} {}
  ActionList(std::initializer_list<Action> actions) : actions(actions) {}

  // Runs a snapshot of the list in order. An action that throws is logged and the others still run.
  void Invoke() const;

  std::vector<Action> actions;
};

// An unknown action, or an argument that the action cannot take.
class BadAction : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// Each throws BadAction for a text that is not of its type. Booleans are "true" and "false".
void ReadArgument(const std::string& text, std::string& value);
void ReadArgument(const std::string& text, int& value);
void ReadArgument(const std::string& text, float& value);
void ReadArgument(const std::string& text, bool& value);

// One table for each launch.
class ActionTable {
 public:
  using Call = std::function<void(const std::string& argument)>;
  // Throws BadAction for an argument that the action cannot take, without running anything.
  using Check = std::function<void(const std::string& argument)>;

  // Adding a name twice throws.
  static void Add(const std::string& name, Call call, Check check = nullptr);
  static void Add(const std::string& name, std::function<void()> call);

  template <class T, class Base, class Result>
  static void Add(const std::string& name, T& target, Result (Base::*operation)()) {
    Add(name, [handle = Handle<T>(target), operation] { ((*handle).*operation)(); });
  }
  template <class T, class Base, class Result, class Argument>
  static void Add(const std::string& name, T& target, Result (Base::*operation)(Argument)) {
    const auto read = [](const std::string& text) {
      std::remove_cvref_t<Argument> value{};
      ReadArgument(text, value);
      return value;
    };
    Add(
        name,
        [handle = Handle<T>(target), operation, read](const std::string& text) {
          ((*handle).*operation)(read(text));
        },
        read);
  }

  // Both throw BadAction; Run also passes on what the operation throws.
  static void Verify(const Action& action);
  static void Run(const Action& action);
  static std::vector<std::string> Names();
};
