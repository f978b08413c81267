// Reads the authored tables. Every fault names its file and its row.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/engine.h"

class Content;

class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One JSON object of a table. A field that is missing, unless it has a fallback, or of the wrong type fails.
class Row {
 public:
  Row(Content& content, const nlohmann::json& value, std::string where);

  bool Has(const char* field) const;
  std::string String(const char* field) const;
  std::string String(const char* field, std::string fallback) const;
  std::vector<std::string> Strings(const char* field) const;
  double Number(const char* field) const;
  double Number(const char* field, double fallback) const;
  double Positive(const char* field) const;
  float Float(const char* field) const;
  float Float(const char* field, float fallback) const;
  int Integer(const char* field) const;
  int Integer(const char* field, int fallback) const;
  bool Flag(const char* field, bool fallback = false) const;
  // [x, y]
  Vec2 Point(const char* field) const;

  // A localization key that the string tables have. The optional one may be missing, and is then empty.
  std::string Key(const char* field) const;
  std::string OptionalKey(const char* field) const;
  void RequireKey(const std::string& key) const;
  // Sprites that the art has.
  Sprite Picture(const char* field) const;
  std::vector<Sprite> Pictures(const char* field) const;
  // A list of "Class.Operation argument", empty when missing; checked once the whole scene stands.
  ActionList Actions(const char* field) const;

  template <class T>
  T Choice(const char* field, std::initializer_list<std::pair<std::string_view, T>> choices) const {
    const std::string name = String(field);
    for (const auto& [choiceName, value] : choices) {
      if (choiceName == name) return value;
    }
    Fail("\"" + std::string(field) + "\" cannot be \"" + name + "\"");
  }

  Row Child(const char* field) const;
  std::vector<Row> Rows(const char* field) const;
  // Rows that `nameField` names, each differently.
  std::vector<Row> NamedRows(const char* field, const char* nameField) const;

  void Require(bool holds, const std::string& fault) const;
  [[noreturn]] void Fail(const std::string& fault) const;

 private:
  const nlohmann::json& Field(const char* field, bool (nlohmann::json::*isOfType)() const noexcept,
                              const char* type) const;
  Sprite Existing(const std::string& sprite) const;

  Content* content_;
  const nlohmann::json* value_;
  std::string where_;
};

// Rows stay valid for as long as their Content does, which is until the scene is built.
class Content {
 public:
  Content();
  Content(const Content&) = delete;
  Content& operator=(const Content&) = delete;
  ~Content();

  Row Load(const std::string& file);
  bool HasSprite(const std::string& name) const { return sprites_.contains(name); }

  // For what can only be resolved or checked once every screen stands and every table is read.
  void Later(std::function<void()> step);
  void Finish();

 private:
  std::vector<std::unique_ptr<nlohmann::json>> files_;
  std::set<std::string> sprites_;
  std::vector<std::function<void()>> later_;
};
