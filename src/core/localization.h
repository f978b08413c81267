// The string tables, and every text of the game by its key.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/engine.h"

// Fills "{name}" in a text.
struct NamedParameter {
  std::string name;
  std::string value;
};

using NamedParameters = std::vector<NamedParameter>;

namespace PelkStudios::Localization {

// Holds one language's column of every table that was loaded. It outlives the scenes.
class Strings : public Component {
 public:
  static constexpr const char* stringsResourceFileName = "Strings";

  // Made on first use.
  static Strings& Instance();
  // An unknown key logs an error and gives "<err-localization>".
  static std::string Get(const std::string& keyword);
  // Logs nothing.
  static bool Has(const std::string& keyword);
  // Adds the table at that path of the content. A fault is logged and ends the table there.
  static void ParseStringsFile(const std::vector<Language>& expectedLanguages,
                               const std::string& resourceFileName = stringsResourceFileName);
  // The same for a table's text; `name` is for the log.
  static void ParseTable(std::string_view table, const std::string& name);
  static bool CheckIfEnglish();
  static bool CheckIfNotCapsLockText();

  // The language that the player asks for, whether or not the tables have it.
  Language WantedLanguage() const;
  bool Provides(Language language) const;

  // Honoured only in a debug build.
  bool overrideDeviceLanguage = false;
  Language languageOverride = Language::Arabic;
  std::vector<Language> availableLanguages;
  // Languages that must not be shown in capitals.
  std::vector<Language> capslockBlackList;
  bool unifyChineseLanguages = true;

 private:
  inline static Handle<Strings> strings_;
  inline static PerLaunch<std::unordered_map<std::string, std::string>> translations_;
};

}  // namespace PelkStudios::Localization

using PelkStudios::Localization::Strings;

class LocalizationUtils {
 public:
  static std::string Get(const std::string& keyword);
  // GetWithParams("MESSAGE_USE_PROG", {{"number", done}, {"total", needed}})
  static std::string GetWithParams(const std::string& keyword, const NamedParameters& namedParams);
  // The same from a list that runs name, value, name, value. An odd last entry is ignored.
  static std::string GetWithParamList(const std::string& keyword,
                                      const std::vector<std::string>& namesAndParams);
  // Fills "number".
  static std::string GetWithNumber(const std::string& keyword, const std::string& number);
  // Fills "number", written with group separators.
  static std::string GetWithGrouped(const std::string& keyword, double number, int decimals = 0);
  // Fills "$" with the currency symbol and "number" with the amount's short form.
  static std::string GetWithMoney(const std::string& keyword, double amount);
  // A text that is no key comes back as it is, after the error has been logged.
  static std::string TryGetLocalized(const std::string& textOrKey);

  // Chosen on first use and kept.
  static Language language();
  static bool overrideDeviceLanguage() { return Strings::Instance().overrideDeviceLanguage; }
  static Language languageOverride() { return Strings::Instance().languageOverride; }
  static bool unifyChineseLanguages() { return Strings::Instance().unifyChineseLanguages; }
  static const std::vector<Language>& availableLanguages() { return Strings::Instance().availableLanguages; }
  static Language UnifyChineseLanguageDesignations(Language language);

 private:
  inline static PerLaunch<Language> language_{Language::Unknown};
};

// Loads its tables when it is created.
class GameLocalizations : public Component {
 public:
  struct Table {
    // A path of the content, such as "strings/core.tsv".
    std::string filename;
    std::vector<Language> availableLanguages;
  };

  explicit GameLocalizations(std::vector<Table> localizations = {})
      : localizations(std::move(localizations)) {}

  std::vector<Table> localizations;

 protected:
  void OnCreate() override;
};
