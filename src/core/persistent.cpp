/*
 * Keeps a list of numbers or strings as one text in the settings store. Add and Remove change a
 * copy of the current list and hand it to SetValue, which writes it through Serialize before
 * replacing the cached list. Deserialize runs when a value is read and none is cached.
 */
#include "core/persistent.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "core/text_tools.h"

namespace {

constexpr char kSeparator = ';';

std::string WriteItem(int item) { return std::to_string(item); }
std::string WriteItem(const std::string& item) { return item; }

void ReadItem(std::string_view text, std::string& item) { item = text; }

// The whole text must be a number: for "12x" parsing stops before the x, so it throws, as does a
// number too large for int.
void ReadItem(std::string_view text, int& item) {
  const auto [end, error] = std::from_chars(text.begin(), text.end(), item);
  if (error != std::errc() || end != text.end()) {
    throw std::invalid_argument("The stored item \"" + std::string(text) + "\" is not a whole number.");
  }
}

}  // namespace

template <class Item>
void PersistentList<Item>::Add(Item item) {
  std::vector<Item> items = this->value();
  items.push_back(std::move(item));
  this->SetValue(std::move(items));
}

template <class Item>
void PersistentList<Item>::Remove(const Item& item) {
  std::vector<Item> items = this->value();
  if (const auto first = std::ranges::find(items, item); first != items.end()) items.erase(first);
  this->SetValue(std::move(items));
}

template <class Item>
void PersistentList<Item>::Serialize(const std::vector<Item>& items) {
  std::string text;
  for (const Item& item : items) text += WriteItem(item) + kSeparator;
  // Drops the separator after the last item: 3 and 7 give "3;7;" and then "3;7".
  if (!text.empty()) text.pop_back();
  Settings::SetString(this->key, std::move(text));
}

template <class Item>
std::vector<Item> PersistentList<Item>::Deserialize() const {
  // A missing key gives the initial list, but a stored empty text gives an empty one, so a list
  // that was emptied stays empty.
  if (!Settings::HasKey(this->key)) return this->initialValue;
  const std::string text = Settings::GetString(this->key);
  std::vector<Item> items;
  for (const std::string_view piece : Split(text, kSeparator)) {
    if (!piece.empty()) ReadItem(piece, items.emplace_back());
  }
  return items;
}

template class PersistentList<int>;
template class PersistentList<std::string>;
