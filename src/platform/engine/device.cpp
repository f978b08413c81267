/*
 * Translates between languages, their names and locale tags, and gives game code one static way
 * into the running app. The language lookups share one table, whose row numbers are the values of
 * Language. The Application methods keep no state here: each asks Launch::Current() afresh and
 * passes the call on to its host, input, graph or switches.
 */
#include "platform/engine/device.h"

#include <array>

#include "platform/engine/internal/launch.h"
#include "platform/engine/internal/locale_tag.h"

namespace {

struct LanguageRow {
  std::string_view name;
  std::string_view code;
};

// In the order of the enumeration.
constexpr auto kLanguages = std::to_array<LanguageRow>({
    {"Afrikaans", "af"},
    {"Arabic", "ar"},
    {"Basque", "eu"},
    {"Belarusian", "be"},
    {"Bulgarian", "bg"},
    {"Catalan", "ca"},
    {"Chinese", "zh"},
    {"Czech", "cs"},
    {"Danish", "da"},
    {"Dutch", "nl"},
    {"English", "en"},
    {"Estonian", "et"},
    {"Faroese", "fo"},
    {"Finnish", "fi"},
    {"French", "fr"},
    {"German", "de"},
    {"Greek", "el"},
    {"Hebrew", "he"},
    {"Hungarian", "hu"},
    {"Icelandic", "is"},
    {"Indonesian", "id"},
    {"Italian", "it"},
    {"Japanese", "ja"},
    {"Korean", "ko"},
    {"Latvian", "lv"},
    {"Lithuanian", "lt"},
    {"Norwegian", "nb"},
    {"Polish", "pl"},
    {"Portuguese", "pt"},
    {"Romanian", "ro"},
    {"Russian", "ru"},
    {"SerboCroatian", "hr"},
    {"Slovak", "sk"},
    {"Slovenian", "sl"},
    {"Spanish", "es"},
    {"Swedish", "sv"},
    {"Thai", "th"},
    {"Turkish", "tr"},
    {"Ukrainian", "uk"},
    {"Vietnamese", "vi"},
    {"ChineseSimplified", "zh-cn"},
    {"ChineseTraditional", "zh-tw"},
    {"Unknown", ""},
});
// Unknown is the last enumerator, so its value plus one is the number of rows needed. This catches
// a missing or extra row, but not two rows that changed places.
static_assert(kLanguages.size() == static_cast<std::size_t>(Language::Unknown) + 1);

// The column is a pointer to a member, so one search serves both names and codes. The match is
// exact, and the index of the first matching row becomes the language.
std::optional<Language> FindLanguage(std::string_view LanguageRow::*column, std::string_view value) {
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    if (kLanguages[i].*column == value) return static_cast<Language>(i);
  }
  return std::nullopt;
}

}  // namespace

std::string_view LanguageName(Language language) {
  // A value outside the enumeration makes at() throw std::out_of_range.
  return kLanguages.at(static_cast<std::size_t>(language)).name;
}

std::optional<Language> LanguageFromName(std::string_view name) {
  return FindLanguage(&LanguageRow::name, name);
}

Language LanguageOfLocale(std::string_view tag) {
  const LocaleTag locale(tag);
  // The pair goes first, or "zh-cn" would end as plain Chinese. With language "de" and region "at"
  // no row has "de-at", so the second search finds "de" and gives German.
  if (const auto regional = FindLanguage(&LanguageRow::code, locale.language + '-' + locale.region))
    return *regional;
  return FindLanguage(&LanguageRow::code, locale.language).value_or(Language::Unknown);
}

std::string_view PlatformName(DevicePlatform platform) {
  // Indexed by the enumerator's value, so the names must keep the order of DevicePlatform.
  constexpr std::array<std::string_view, 4> kNames{"Linux", "Android", "IPhone", "MacOS"};
  return kNames.at(static_cast<std::size_t>(platform));
}

const DeviceFacts& Application::Device() { return Launch::Current().host.Device(); }

Language Application::DeviceLanguage() { return LanguageOfLocale(Device().locale); }

DataFolder& Application::Data() { return Launch::Current().host.Data(); }

ReportingSwitches& Application::Reporting() { return Launch::Current().reporting; }

std::optional<std::string> Application::TextAsset(std::string_view name) {
  return Launch::Current().host.ReadAsset(name);
}

std::vector<std::string> Application::ListAssets(std::string_view folder) {
  return Launch::Current().host.ListAssets(folder);
}

void Application::SetDragThreshold(int units) {
  Launch::Current().input.SetDragThreshold(static_cast<float>(units));
}

// Only raises a flag, so the caller goes on running after this returns.
void Application::Quit() { Launch::Current().quitAsked = true; }

Node& Application::SceneRoot() { return Launch::Current().graph.sceneRoot(); }

Node& Application::PersistentRoot() { return Launch::Current().graph.persistentRoot(); }
