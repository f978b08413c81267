// The device's key-value store: one readable file of the data folder, replaced atomically. It reaches the
// disk on Flush, on pause, on quit, and at most a second after a change.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

class Settings {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  // A key that is missing, or holds another type, reads as the fallback.
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static const Values& All();

  // Writes if anything changed. Throws when the write fails; the changes then stay pending.
  static void Flush();
  // While held, the file is not written at all and the changes stay pending, so that values that mirror
  // another file cannot reach the disk before that file does.
  static void Hold(bool held);
  // Deletes every key and the file, and writes nothing more in this launch.
  static void EraseForGood();
};
