/*
 * Reads the game's JSON content and checks it while reading, so that a mistake stops the load with
 * a ContentError that names its place. Content parses the files and keeps them, and hands out a
 * Row for each top object; a Row is a light view that reads typed fields and makes further Rows
 * for nested objects, extending the place as it goes. Rows point into their Content, which must
 * therefore outlive them. Checks that cannot be made yet are queued with Later and run by Finish,
 * which must be called once the actions are registered.
 */
#include "scene/content.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/localization.h"

using nlohmann::json;

namespace {

std::string Quoted(const std::string& text) { return '"' + text + '"'; }

// Splits at the first space only, so an argument may hold spaces: "A.B c d" gives the operation
// "A.B" and the argument "c d".
Action ParseAction(const std::string& line) {
  const std::size_t space = line.find(' ');
  if (space == std::string::npos) return {line};
  return {line.substr(0, space), line.substr(space + 1)};
}

}  // namespace

// Stores pointers, so copying a Row copies no JSON.
Row::Row(Content& content, const json& value, std::string where)
    : content_(&content), value_(&value), where_(std::move(where)) {
  Require(value.is_object(), "must be an object");
}

bool Row::Has(const char* field) const { return value_->contains(field); }

// Every typed read goes through here. The test is a member function of json, such as is_string. A
// field set to null counts as present, so it fails the test instead of taking a fallback.
const json& Row::Field(const char* field, bool (json::*isOfType)() const noexcept, const char* type) const {
  const auto found = value_->find(field);
  if (found == value_->end()) Fail(Quoted(field) + " is missing");
  if (!((*found).*isOfType)()) Fail(Quoted(field) + " must be " + type);
  return *found;
}

std::string Row::String(const char* field) const {
  return Field(field, &json::is_string, "a text").get<std::string>();
}

// The fallback covers only a missing field; one of the wrong type still fails.
std::string Row::String(const char* field, std::string fallback) const {
  return Has(field) ? String(field) : std::move(fallback);
}

std::vector<std::string> Row::Strings(const char* field) const {
  std::vector<std::string> texts;
  for (const json& entry : Field(field, &json::is_array, "a list")) {
    if (!entry.is_string()) Fail(Quoted(field) + " must hold only texts");
    texts.push_back(entry.get<std::string>());
  }
  return texts;
}

double Row::Number(const char* field) const {
  return Field(field, &json::is_number, "a number").get<double>();
}

double Row::Number(const char* field, double fallback) const { return Has(field) ? Number(field) : fallback; }

double Row::Positive(const char* field) const {
  const double number = Number(field);
  if (number <= 0) Fail(Quoted(field) + " must be above zero");
  return number;
}

float Row::Float(const char* field) const {
  const double number = Number(field);
  // Checked before the cast, because converting a double beyond float's range is undefined.
  if (std::abs(number) > std::numeric_limits<float>::max()) Fail(Quoted(field) + " is too large");
  return static_cast<float>(number);
}

float Row::Float(const char* field, float fallback) const { return Has(field) ? Float(field) : fallback; }

int Row::Integer(const char* field) const {
  // Read as a double so that a number too large for int is caught instead of wrapping. 2.0 is
  // refused, being no integer in JSON, and so is -2147483648, whose absolute value is one above
  // the maximum.
  const auto number = Field(field, &json::is_number_integer, "a whole number").get<double>();
  if (std::abs(number) > std::numeric_limits<int>::max()) Fail(Quoted(field) + " is too large");
  return static_cast<int>(number);
}

int Row::Integer(const char* field, int fallback) const { return Has(field) ? Integer(field) : fallback; }

bool Row::Flag(const char* field, bool fallback) const {
  return Has(field) ? Field(field, &json::is_boolean, "true or false").get<bool>() : fallback;
}

Vec2 Row::Point(const char* field) const {
  const json& pair = Field(field, &json::is_array, "[x, y]");
  // The size is tested first, so the indexes are valid.
  if (pair.size() != 2 || !pair[0].is_number() || !pair[1].is_number())
    Fail(Quoted(field) + " must be [x, y]");
  return {pair[0].get<float>(), pair[1].get<float>()};
}

// Returns the key itself, not its translation, after making sure that a string table has it.
std::string Row::Key(const char* field) const {
  std::string key = String(field);
  RequireKey(key);
  return key;
}

std::string Row::OptionalKey(const char* field) const { return Has(field) ? Key(field) : std::string(); }

void Row::RequireKey(const std::string& key) const {
  if (!PelkStudios::Localization::Strings::Has(key)) Fail("no string table has the key " + Quoted(key));
}

// Looks a name such as "ui/star" up in the index that Content's constructor built.
Sprite Row::Existing(const std::string& sprite) const {
  if (!content_->HasSprite(sprite)) Fail("there is no picture art/" + sprite + ".svg");
  return sprite;
}

Sprite Row::Picture(const char* field) const { return Existing(String(field)); }

std::vector<Sprite> Row::Pictures(const char* field) const {
  std::vector<Sprite> sprites;
  for (const std::string& name : Strings(field)) sprites.push_back(Existing(name));
  return sprites;
}

ActionList Row::Actions(const char* field) const {
  ActionList list;
  if (!Has(field)) return list;
  for (const std::string& line : Strings(field)) list.actions.push_back(ParseAction(line));
  // Content may be read before the actions it names are registered, so checking waits for Finish.
  // The step holds copies of the row and the list, as the originals may be gone by then.
  content_->Later([row = *this, list] {
    try {
      for (const Action& action : list.actions) ActionTable::Verify(action);
    } catch (const BadAction& fault) {
      // Turns the fault into a ContentError that tells where the action was written.
      row.Fail(fault.what());
    }
  });
  return list;
}

Row Row::Child(const char* field) const {
  return {*content_, Field(field, &json::is_object, "an object"), where_ + ", " + field};
}

std::vector<Row> Row::Rows(const char* field) const {
  std::vector<Row> rows;
  for (const json& entry : Field(field, &json::is_array, "a list")) {
    // Rows count from 1 in messages; the size is read before the row is added.
    rows.emplace_back(*content_, entry, where_ + ", " + field + " row " + std::to_string(rows.size() + 1));
  }
  return rows;
}

std::vector<Row> Row::NamedRows(const char* field, const char* nameField) const {
  std::vector<Row> rows = Rows(field);
  std::set<std::string> names;
  for (Row& row : rows) {
    const std::string name = row.String(nameField);
    // The name joins the place before the checks, so these and all later faults of the row mention
    // it.
    row.where_ += " (" + name + ")";
    row.Require(!name.empty(), "the name is empty");
    row.Require(names.insert(name).second, "an earlier row has this name");
  }
  return rows;
}

void Row::Require(bool holds, const std::string& fault) const {
  if (!holds) Fail(fault);
}

// Never returns, which callers rely on: Field uses its iterator right after the test.
void Row::Fail(const std::string& fault) const { throw ContentError(where_ + ": " + fault); }

Content::Content() {
  constexpr std::string_view kFolder = "art/";
  constexpr std::string_view kEnding = ".svg";
  for (const std::string& path : Application::ListAssets("art")) {
    if (!path.ends_with(kEnding)) continue;
    // Cuts off folder and ending: "art/ui/star.svg" has 15 characters, less 4 and 4 leaves the 7
    // of "ui/star".
    sprites_.insert(path.substr(kFolder.size(), path.size() - kFolder.size() - kEnding.size()));
  }
}

Content::~Content() = default;

Row Content::Load(const std::string& file) {
  const std::optional<std::string> text = Application::TextAsset(file);
  if (!text) throw ContentError(file + ": the content has no such file");
  try {
    // Each document has its own allocation, so its address holds when files_ grows and Rows stay
    // valid.
    files_.push_back(std::make_unique<json>(json::parse(*text)));
  } catch (const json::exception& fault) {
    // What follows the library's bracketed code names the line and the column.
    const std::string message = fault.what();
    // If the message has no bracket, npos + 1 wraps to 0 and the whole message is kept.
    throw ContentError(file + ":" + message.substr(message.find(']') + 1));
  }
  return {*this, *files_.back(), file};
}

void Content::Later(std::function<void()> step) { later_.push_back(std::move(step)); }

void Content::Finish() {
  // A step may add further ones.
  while (!later_.empty()) {
    // Takes the batch out of later_ first, so a step can add to it without disturbing this loop.
    // New steps run in the next round, until a round adds none.
    for (const auto& step : std::exchange(later_, {})) step();
  }
}
