/*
 * Reads tab-separated tables into one shared map from key to text, and answers lookups from it.
 * GameLocalizations hands its tables to ParseStringsFile, which picks one language column by the
 * header row and adds its texts to those of earlier tables. LocalizationUtils takes a text from
 * that map and fills its placeholders. A lookup loads nothing, so the tables must be parsed before
 * a text is asked for.
 */
#include "core/localization.h"

#include <algorithm>
#include <optional>

#include "core/formatting.h"
#include "core/master.h"
#include "core/text_tools.h"

namespace {

constexpr const char* kMissingText = "<err-localization>";

void LogFault(const std::string& fault) { Log::Error("Localization error: " + fault); }

void LogMissingKey(const std::string& keyword) {
  LogFault("Could not find id key for requested keyword: \"" + keyword + "\"");
}

std::string AllLanguageNames() {
  std::string names;
  // Walks the enum by number up to and including Unknown, so a language numbered after Unknown
  // would not be listed.
  for (int code = 0; code <= static_cast<int>(Language::Unknown); ++code) {
    names.append("\n").append(LanguageName(static_cast<Language>(code)));
  }
  return names;
}

// Of two equal headings the later one counts.
std::optional<std::size_t> FindColumn(const std::vector<std::string_view>& header, std::string_view heading) {
  const auto match = std::find(header.rbegin(), header.rend(), heading);
  if (match == header.rend()) return std::nullopt;
  // The distance from a reverse match to rend() is one more than the forward index: among 3
  // headings, a match on the last lies 3 from rend() and gives 2.
  return header.rend() - match - 1;
}

struct Columns {
  std::size_t id = 0;
  std::size_t translation = 0;
};

std::optional<Columns> ReadHeader(std::string_view row, Language language, const std::string& tableName) {
  const std::vector<std::string_view> header = Split(row, '\t');
  const std::string languageName(LanguageName(language));
  const std::optional<std::size_t> id = FindColumn(header, "id");
  const std::optional<std::size_t> translation = FindColumn(header, languageName);
  // Both columns are looked up before the method gives up, so a header that lacks both has both
  // faults logged in one run.
  if (!id) LogFault("The header of " + tableName + " lacks the \"id\" column.");
  if (!translation) {
    LogFault("The header of " + tableName + " has no column for " + languageName +
             "; it may be misspelt. The valid names are:" + AllLanguageNames());
  }
  if (!id || !translation) return std::nullopt;
  return Columns{*id, *translation};
}

// Provides checks the declared list, not the table itself, so ReadHeader must still find the
// column, also for the English fallback.
Language LanguageToLoad(const Strings& strings) {
  const Language wanted = strings.WantedLanguage();
  if (strings.Provides(wanted)) return wanted;
  LogFault(std::string(LanguageName(wanted)) + " is not available, so English is used.");
  return Language::English;
}

}  // namespace

Strings& Strings::Instance() {
  // A component placed in the scene is preferred, because its fields carry the configured
  // settings. One generated here starts with the defaults of the class.
  if (!strings_) strings_ = Application::SceneRoot().GetInChildren<Strings>();
  if (!strings_) {
    strings_ = Application::PersistentRoot().AddChild("LocalizationController (generated)").Add<Strings>();
  }
  return *strings_;
}

std::string Strings::Get(const std::string& keyword) {
  const auto entry = translations_->find(keyword);
  if (entry != translations_->end()) return entry->second;
  LogMissingKey(keyword);
  return kMissingText;
}

bool Strings::Has(const std::string& keyword) { return translations_->contains(keyword); }

void Strings::ParseStringsFile(const std::vector<Language>& expectedLanguages,
                               const std::string& resourceFileName) {
  // Set before the table is read, because LanguageToLoad chooses from this list. It replaces the
  // list of the previous table, so afterwards Provides answers for the latest one.
  Instance().availableLanguages = expectedLanguages;
  const std::optional<std::string> table = Application::TextAsset(resourceFileName);
  if (!table) {
    LogFault("The strings file " + resourceFileName + " is missing.");
    return;
  }
  ParseTable(*table, resourceFileName);
}

void Strings::ParseTable(std::string_view table, const std::string& name) {
  // Rows end at carriage returns. With the line ending CR LF, each row after the first therefore
  // begins with the line feed, which the loop below strips so that it does not become part of the
  // key.
  std::vector<std::string_view> rows = Split(table, '\r');
  if (rows.size() < 2) {
    LogFault(name + " must have at least 2 rows: the header row and at least one row of texts.");
    return;
  }
  const std::optional<Columns> columns = ReadHeader(rows.front(), LanguageToLoad(Instance()), name);
  if (!columns) return;

  rows.erase(rows.begin());
  for (std::string_view row : rows) {
    while (row.starts_with('\n')) row.remove_prefix(1);
    const std::vector<std::string_view> cells = Split(row, '\t');
    // Drops rows too short to hold both cells, such as the empty one after a final line ending.
    // With the id in column 0 and the translation in column 3, a row needs at least 4 cells.
    if (cells.size() <= std::max(columns->id, columns->translation)) continue;
    const std::string key(cells[columns->id]);
    // The cells are views into the table's text, which ParseStringsFile frees on return, so the
    // map stores its own strings. emplace leaves an existing entry alone: a key keeps its first
    // text, even one from an earlier table. Rows added before the repeated key stay.
    if (!translations_->emplace(key, cells[columns->translation]).second) {
      LogFault((name + " repeats the key \"").append(key).append("\". Each id must be unique."));
      return;
    }
  }
}

bool Strings::CheckIfEnglish() { return Application::DeviceLanguage() == Language::English; }

// True means that the language is on capslockBlackList; LocalizeText then turns upper case off.
bool Strings::CheckIfNotCapsLockText() {
  const Strings& strings = Instance();
  const Language language =
      strings.overrideDeviceLanguage ? strings.languageOverride : Application::DeviceLanguage();
  return std::ranges::count(strings.capslockBlackList, language) > 0;
}

Language Strings::WantedLanguage() const {
  const bool overridden = overrideDeviceLanguage && Application::Device().debugBuild;
  const Language language = overridden ? languageOverride : Application::DeviceLanguage();
  // Unified after the override, so an overriding language is merged too. While this is on, a
  // device set to ChineseTraditional asks for Chinese, and that is the entry availableLanguages
  // needs; otherwise English is loaded.
  return unifyChineseLanguages ? LocalizationUtils::UnifyChineseLanguageDesignations(language) : language;
}

bool Strings::Provides(Language language) const {
  return std::ranges::count(availableLanguages, language) > 0;
}

std::string LocalizationUtils::Get(const std::string& keyword) { return Strings::Get(keyword); }

std::string LocalizationUtils::GetWithParams(const std::string& keyword, const NamedParameters& namedParams) {
  std::string text = Get(keyword);
  // The parameters are filled in turn into the same text, so a value that contains the placeholder
  // of a later parameter gets that filled as well.
  for (const NamedParameter& parameter : namedParams) FillPlaceholder(text, parameter.name, parameter.value);
  return text;
}

std::string LocalizationUtils::GetWithParamList(const std::string& keyword,
                                                const std::vector<std::string>& namesAndParams) {
  std::string text = Get(keyword);
  // Adding on the left keeps the test right for an empty list, where size() - 1 would wrap round
  // to a huge unsigned number. With 5 entries, the pairs start at 0 and 2.
  for (std::size_t name = 0; name + 1 < namesAndParams.size(); name += 2) {
    FillPlaceholder(text, namesAndParams[name], namesAndParams[name + 1]);
  }
  return text;
}

std::string LocalizationUtils::GetWithNumber(const std::string& keyword, const std::string& number) {
  return GetWithParams(keyword, {{"number", number}});
}

std::string LocalizationUtils::GetWithGrouped(const std::string& keyword, double number, int decimals) {
  return GetWithNumber(keyword, Culture::Current().Grouped(number, decimals));
}

std::string LocalizationUtils::GetWithMoney(const std::string& keyword, double amount) {
  return GetWithParams(
      keyword, {{"$", Master::InGameCurrencySymbol}, {"number", DoubleExtensions::MakeString(amount)}});
}

std::string LocalizationUtils::TryGetLocalized(const std::string& textOrKey) {
  // Tested first because Get would replace an unknown key with the error marker, and here the
  // caller's own text has to survive.
  if (Strings::Has(textOrKey)) return Get(textOrKey);
  LogMissingKey(textOrKey);
  return textOrKey;
}

Language LocalizationUtils::language() {
  // Unknown marks that nothing has been chosen yet. Ask only once availableLanguages is filled:
  // while it is empty, Provides fails and English is kept from then on.
  if (*language_ == Language::Unknown) {
    const Strings& strings = Strings::Instance();
    const Language wanted = strings.WantedLanguage();
    language_ = strings.Provides(wanted) ? wanted : Language::English;
  }
  return language_;
}

Language LocalizationUtils::UnifyChineseLanguageDesignations(Language language) {
  const bool chinese = language == Language::ChineseSimplified || language == Language::ChineseTraditional;
  return chinese ? Language::Chinese : language;
}

void GameLocalizations::OnCreate() {
  // The order matters: a key that an earlier table already holds ends the later table at that row.
  for (const Table& table : localizations) {
    Strings::ParseStringsFile(table.availableLanguages, table.filename);
  }
}
