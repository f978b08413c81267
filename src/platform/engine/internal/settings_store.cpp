/*
 * Keeps settings in memory and saves them as text, one key=value line each, where the form of the
 * value gives its type: 5 is an int, 5f a float and "5" a string. Load fills the values from the
 * file, and Set and Delete change them in memory and mark them as changed. Flush then writes the
 * whole file anew, and does nothing without that mark. After EraseForGood, values can still be set
 * but are no longer written.
 */
#include "platform/engine/internal/settings_store.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "platform/engine/internal/scanning.h"
#include "platform/engine/log.h"

namespace {

constexpr const char* kFileName = "settings.txt";
// Where earlier versions set a damaged file aside.
constexpr const char* kOldDamagedFileName = "settings.txt.damaged";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// Without the cast, the bytes of non-ASCII UTF-8 text would be negative where char is signed, and
// count as control characters.
bool IsControl(char letter) { return static_cast<unsigned char>(letter) < ' '; }

// Control characters, the backslash and the mark that ends the text are written as \xHH.
std::string Escape(std::string_view text, char endMark) {
  std::string escaped;
  for (const char letter : text) {
    if (IsControl(letter) || letter == '\\' || letter == endMark) {
      // An equals sign in a key is 61, or 3 * 16 + 13, and becomes \x3D. Letters that get here are
      // not negative, so the indexes stay in range.
      escaped += {'\\', 'x', kHexDigits[letter / 16], kHexDigits[letter % 16]};
    } else {
      escaped += letter;
    }
  }
  return escaped;
}

// Accepts only what Escape can write for these characters: a raw control character, a lone
// backslash or a lower-case hex digit makes the whole text invalid.
std::optional<std::string> Unescape(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    if (Take(text, "\\x")) {
      if (text.size() < 2) return std::nullopt;
      const std::size_t high = kHexDigits.find(text[0]);
      const std::size_t low = kHexDigits.find(text[1]);
      if (high == std::string_view::npos || low == std::string_view::npos) return std::nullopt;
      plain += static_cast<char>(high * 16 + low);
      text.remove_prefix(2);
    } else {
      if (IsControl(text.front()) || text.front() == '\\') return std::nullopt;
      plain += text.front();
      text.remove_prefix(1);
    }
  }
  return plain;
}

std::string Write(int value) { return std::to_string(value); }

std::string Write(float value) {
  std::array<char, 32> buffer{};
  // Without a precision, to_chars writes the shortest text that reads back as the same float. 1.0f
  // gives "1", so only the suffix tells it from an int.
  return std::string(buffer.data(), std::to_chars(buffer.begin(), buffer.end(), value).ptr) + 'f';
}

std::string Write(const std::string& value) { return '"' + Escape(value, '"') + '"'; }

std::optional<Settings::Value> ReadValue(std::string_view text) {
  if (Take(text, "\"")) {
    // A lone quote fails here, because the opening one has already been taken.
    if (!text.ends_with('"')) return std::nullopt;
    return Unescape(text.substr(0, text.size() - 1));
  }
  if (text.ends_with('f')) return ParseExactly<float>(text.substr(0, text.size() - 1));
  return ParseExactly<int>(text);
}

bool ReadLine(std::string_view line, Settings::Values& values) {
  // A carriage return inside a key or string is written as \x0D, so a raw one here can only belong
  // to the line ending.
  if (line.ends_with('\r')) line.remove_suffix(1);
  if (line.empty()) return true;
  // The first equals sign is the divider, since those in keys are escaped; a string value may hold
  // more of them.
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return false;
  const std::optional<std::string> key = Unescape(line.substr(0, equals));
  const std::optional<Settings::Value> value = ReadValue(line.substr(equals + 1));
  if (!key || !value) return false;
  // If a key comes twice, the later line wins.
  values.insert_or_assign(*key, *value);
  return true;
}

}  // namespace

void SettingsStore::Load() {
  std::optional<std::string> text;
  try {
    text = folder_.Read(kFileName);
  } catch (const std::exception& exception) {
    // The file may be sound. Were it taken for damaged, the next write would lose every setting in it.
    throw std::runtime_error("The settings file " + folder_.Path() + "/" + kFileName +
                             " cannot be read: " + exception.what());
  }
  // A missing text counts as an empty one, which is sound, so nothing is set aside.
  if (!ReadLines(text.value_or(""))) SetFileAside();
}

bool SettingsStore::ReadLines(std::string_view text) {
  bool sound = true;
  for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
    // Reading goes on after a bad line, so the sound entries around it are kept.
    if (!ReadLine(text.substr(0, end), values_)) sound = false;
    text.remove_prefix(end + 1);
  }
  // A last line without its end may have been cut in the middle of a number.
  return sound && text.empty();
}

void SettingsStore::SetFileAside() {
  std::string warning = "The settings file is damaged.";
  // If SetAside throws, nothing has been appended yet, and the warning keeps its first sentence.
  Guarded([&] { warning += " It is set aside as " + folder_.SetAside(kFileName) + "."; });
  Log::Warning(warning);
  // Makes Flush write the entries that could be read to a new file, although none was set.
  changed_ = true;
  FlushInBackground();
}

void SettingsStore::Set(std::string_view key, Settings::Value value) {
  const auto present = values_.find(key);
  // The type counts too: 1 and 1.0f differ, so changing one to the other is saved.
  if (present != values_.end() && present->second == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  changed_ = true;
}

void SettingsStore::Delete(std::string_view key) {
  if (values_.erase(std::string(key)) > 0) changed_ = true;
}

void SettingsStore::Flush() {
  if (!changed_ || erased_ || held_) return;
  std::string text;
  for (const auto& [key, value] : values_) {
    text += Escape(key, '=') + '=' + std::visit([](const auto& held) { return Write(held); }, value) + '\n';
  }
  folder_.Replace(kFileName, text);
  // Reached only if Replace did not throw; after a failure the mark stays, and the next Flush
  // tries again.
  changed_ = false;
  failing_ = false;
}

void SettingsStore::FlushInBackground() {
  try {
    Flush();
  } catch (const std::exception& exception) {
    // Logs the first failure of a row and stays silent until a write succeeds.
    if (std::exchange(failing_, true)) return;
    Log::Error(std::string("The settings could not be written: ") + exception.what());
  }
}

void SettingsStore::EraseForGood() {
  values_.clear();
  // Set before the files go, so that no later Flush writes the settings back even if a removal
  // throws.
  erased_ = true;
  folder_.Remove(kFileName);
  folder_.RemoveSetAside(kFileName);
  folder_.Remove(kOldDamagedFileName);
}
