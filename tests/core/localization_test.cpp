/*
 * Loads small string tables through a fake host and checks the way from a table to a label.
 * ParseStringsFile picks one language column and fills Strings; LocalizationUtils looks up keys
 * and fills in placeholders; the label components and TextExtensions put the result on a Text. The
 * tests call Launch and mostly Load after it, since the strings are read for the language that the
 * device has at that moment.
 */
#include "core/localization.h"

#include <gmock/gmock.h>

#include "core/localized_text.h"
#include "support/test_host.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The first row ends in a bare carriage return and the others in a pair, so both endings are
// covered. SHORT has no German cell, LEVEL uses one placeholder twice, and PAIR names its
// placeholders in reverse order.
constexpr const char* kTable =
    "id\tEnglish\tGerman\r"
    "HELLO\tHello\tHallo\r\n"
    "SHORT\tOnly English\r\n"
    "LEVEL\tLevel {number}! {number} of {total}\tStufe {number}\r\n"
    "PAIR\t{1} before {0}\t{1} vor {0}\r\n";

class Localization : public testing::Test {
 protected:
  void Launch(const char* locale = "en-US") {
    // The old runtime has to be gone before the locale changes and a new one is built on the same
    // host.
    runtime.reset();
    host.device.locale = locale;
    runtime.emplace(host);
  }

  // Passing nullopt stands for an asset that is missing. The log is cleared first, so Errors tells
  // of this load alone.
  void Load(std::optional<std::string> table = kTable) {
    host.log.clear();
    host.assets["table.tsv"] = std::move(table);
    Strings::ParseStringsFile({Language::English, Language::German}, "table.tsv");
  }

  static Text& NewLabel() { return Application::PersistentRoot().AddChild("label").Add<Text>(); }
  std::vector<std::string> Errors() const { return host.Logged(LogType::Error); }

  // Declared before the runtime, so that it is destroyed after it.
  TestHost host;
  std::optional<Runtime> runtime;
};

TEST_F(Localization, LoadsTheDeviceLanguageOrElseEnglish) {
  Launch("de-DE");
  Load();
  EXPECT_EQ(Strings::Get("HELLO"), "Hallo");
  // A key without a German text is left out; the English one does not step in.
  EXPECT_FALSE(Strings::Has("SHORT"));
  EXPECT_EQ(LocalizationUtils::language(), Language::German);
  EXPECT_THAT(Errors(), IsEmpty());

  // French is not among the languages that Load passes, so English is used and an error names the
  // language asked for.
  Launch("fr-FR");
  Load();
  EXPECT_EQ(Strings::Get("HELLO"), "Hello");
  EXPECT_EQ(LocalizationUtils::language(), Language::English);
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("French")));
}

TEST_F(Localization, OnlyADebugBuildMayOverrideTheLanguage) {
  for (const bool debug : {false, true}) {
    host.device.debugBuild = debug;
    Launch();
    // The override has to stand before Load, which is where the column is chosen.
    Strings::Instance().overrideDeviceLanguage = true;
    Strings::Instance().languageOverride = Language::German;
    Load();
    EXPECT_EQ(Strings::Get("HELLO"), debug ? "Hallo" : "Hello");
  }
}

TEST_F(Localization, AFaultEndsItsTableAndKeepsWhatWasLoaded) {
  // LATE comes after the fault in these tables and so must not be loaded. Rows are split at the
  // carriage return, which is why the table with bare line feeds has too few of them. In the last
  // one HELLO is already known from the good table, and its first text must stay.
  const std::vector<std::pair<std::optional<std::string>, const char*>> faults = {
      {std::nullopt, "missing"},
      {"id\tEnglish\nLATE\tLate\n", "2 rows"},
      {"key\tEnglish\rLATE\tLate", "\"id\""},
      {"id\tEnglsh\rLATE\tLate", "misspelt"},
      {"id\tEnglish\rHELLO\tAgain\rLATE\tLate", "unique"},
  };
  Launch();
  Load();
  for (const auto& [table, complaint] : faults) {
    SCOPED_TRACE(complaint);
    Load(table);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr(complaint)));
    EXPECT_EQ(Strings::Get("HELLO"), "Hello");
    EXPECT_FALSE(Strings::Has("LATE"));
  }
}

TEST_F(Localization, AnUnknownKeyIsLoggedAndNeverFails) {
  Launch();
  // Get answers with a fixed error text, TryGetLocalized with the key itself. Both log an error.
  EXPECT_EQ(LocalizationUtils::Get("NOPE"), "<err-localization>");
  EXPECT_EQ(LocalizationUtils::TryGetLocalized("Plain words"), "Plain words");
  EXPECT_THAT(Errors(),
              ElementsAre("Localization error: Could not find id key for requested keyword: \"NOPE\"",
                          HasSubstr("\"Plain words\"")));
}

TEST_F(Localization, FillsEveryPlaceholderOnce) {
  Launch();
  Load();
  // Both places of {number} are filled, and a parameter the text does not use is ignored.
  EXPECT_EQ(LocalizationUtils::GetWithParams("LEVEL", {{"number", "2"}, {"total", "9"}, {"other", "x"}}),
            "Level 2! 2 of 9");
  // The list alternates names and values, so the last name has no value and its placeholder stays.
  // An inserted "{number}?" is not searched again, or the filling would never settle.
  EXPECT_EQ(LocalizationUtils::GetWithParamList("LEVEL", {"number", "{number}?", "total"}),
            "Level {number}?! {number}? of {total}");
}

TEST_F(Localization, ALabelFollowsItsKeyAndParameters) {
  Launch();
  Load();
  Text& label = NewLabel();
  // Without a LocalizedFormattedText on its node the label just logs a warning.
  TextExtensions::SetLocalizedParam(label, "number", "1");
  EXPECT_THAT(host.Logged(LogType::Warning), ElementsAre("Missing LocalizedFormattedText on label"));

  TextExtensions::SetLocalizedKeywordWithParams(label, "LEVEL", {{"number", "1"}, {"total", "3"}});
  // Changing one parameter keeps the others: the total is still 3.
  TextExtensions::SetLocalizedParam(label, "number", "2");
  EXPECT_EQ(label.text(), "Level 2! 2 of 3");

  // The suffix stays when the key changes. A numbered placeholder without a value becomes empty,
  // unlike a named one, so {0} leaves nothing between the space and the full stop.
  label.node().Require<LocalizedFormattedText>().suffix = ".";
  TextExtensions::SetLocalizedKeyword(label, "PAIR");
  TextExtensions::SetLocalizedParam(label, 1, "Work");
  EXPECT_EQ(label.text(), "Work before .");
}

TEST_F(Localization, LabelsTakeTheirLanguagesFontAndCase) {
  Launch("de-DE");
  Load();
  // German stands on the list of languages without capitals, so the upper case set on the simple
  // label must be switched off.
  Strings::Instance().capslockBlackList = {Language::German};
  Application::PersistentRoot().AddChild("fonts").Add<LocalizedFontManager>().specialFonts = {
      {Language::Thai, {"Other"}}, {Language::German, {"Special"}}};
  Text& formatted = NewLabel();
  formatted.node().Add<LocalizedFormattedText>("HELLO");
  Text& simple = NewLabel();
  simple.SetStyle({.upperCase = true});
  simple.node().Add<LocalizeText>("HELLO");

  // The components do their work in the frame, so the labels are read after it.
  runtime->Frame(0.1);
  EXPECT_EQ(formatted.text(), "Hallo");
  EXPECT_EQ(formatted.style().font.family, "Special");
  EXPECT_EQ(simple.text(), "Hallo");
  EXPECT_FALSE(simple.style().upperCase);
}

}  // namespace
