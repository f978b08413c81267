/*
 * Gives typed access to the store of the current launch. The typed getters go through Get(), while
 * changes and file operations are passed straight on to the store.
 */
#include "platform/engine/settings.h"

#include "platform/engine/internal/launch.h"

namespace {

SettingsStore& Store() { return Launch::Current().settings; }

// The stored type must be T itself: an int 3 read as a float gives the fallback, with no
// conversion.
template <class T>
T Get(std::string_view key, T fallback) {
  const Settings::Values& values = Store().values();
  const auto entry = values.find(key);
  const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
  return value != nullptr ? *value : fallback;
}

}  // namespace

int Settings::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }

float Settings::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
  // Made a std::string first, since T is deduced from it and a string_view is not one of the
  // stored types.
  return Get(key, std::string(fallback));
}

void Settings::SetInt(std::string_view key, int value) { Store().Set(key, value); }

void Settings::SetFloat(std::string_view key, float value) { Store().Set(key, value); }

void Settings::SetString(std::string_view key, std::string value) { Store().Set(key, std::move(value)); }

bool Settings::HasKey(std::string_view key) { return All().contains(key); }

void Settings::DeleteKey(std::string_view key) { Store().Delete(key); }

const Settings::Values& Settings::All() { return Store().values(); }

void Settings::Flush() { Store().Flush(); }

void Settings::Hold(bool held) { Store().Hold(held); }

void Settings::EraseForGood() { Store().EraseForGood(); }
