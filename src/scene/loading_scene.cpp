// The scene that is shown while the game loads.
#include <algorithm>

#include "core/loader.h"
#include "core/localized_text.h"
#include "core/text_tools.h"
#include "scene/content.h"
#include "scene/scenes.h"
#include "scene/theme.h"

namespace {

// Keeps the order of the file. The check comes before value_or so that a misspelt name is reported
// with its row, and does not slip through as Unknown.
std::vector<Language> ReadLanguages(const Row& row, const char* field) {
  std::vector<Language> languages;
  for (const std::string& name : row.Strings(field)) {
    const std::optional<Language> language = LanguageFromName(name);
    row.Require(language.has_value(), "no language is called \"" + name + "\"");
    languages.push_back(language.value_or(Language::Unknown));
  }
  return languages;
}

// The game would only log these faults and show placeholders, so they are refused here.
void CheckTable(const std::string& file, const std::vector<Language>& languages,
                std::set<std::string>& keys) {
  const std::string table = Application::TextAsset(file).value_or("");
  const auto fail = [&](int row, const std::string& fault) {
    throw ContentError(file + ", row " + std::to_string(row) + ": " + fault);
  };
  // Framed in tabs so that whole column names can be searched for: "id" and "French" become
  // "\tid\tFrench\t", and a name that is merely part of a longer one does not match.
  const std::string header = '\t' + std::string(Split(table, '\r').front()) + '\t';
  if (!header.starts_with("\tid\t")) fail(1, "the first column must be \"id\"");
  // The text was split at CR alone, so an LF inside the first piece means that a line ended
  // without a CR.
  if (header.find('\n') != std::string::npos) fail(1, "rows must end with CR LF");
  for (const Language language : languages) {
    const std::string name(LanguageName(language));
    if (header.find('\t' + name + '\t') == std::string::npos) fail(1, "there is no column \"" + name + "\"");
  }

  // The two tabs of the frame are taken off again. Four columns give 5 - 2 = 3, the tabs that a
  // row of four cells has.
  const auto tabs = std::count(header.begin(), header.end(), '\t') - 2;
  int row = 1;
  // Skips runs of CR and LF, so blank lines are neither checked nor counted in the row number. A
  // last row without a CR is still checked: `end` becomes npos, the rest of the text is taken, and
  // the loop stops.
  for (std::size_t end = table.find('\r'); end != std::string::npos;) {
    const std::size_t start = table.find_first_not_of("\r\n", end);
    if (start == std::string::npos) break;
    end = table.find('\r', start);
    const std::string_view line = std::string_view(table).substr(start, end - start);
    ++row;
    if (std::count(line.begin(), line.end(), '\t') != tabs) fail(row, "it needs one cell for each column");
    if (!keys.emplace(line.substr(0, line.find('\t'))).second) fail(row, "an earlier row has this key");
  }
}

void LoadStrings() {
  Content content;
  const Row settings = content.Load("languages.json");
  const std::vector<Language> languages = ReadLanguages(settings, "languages");
  std::vector<std::string> files = Application::ListAssets("strings");
  std::erase_if(files, [](const std::string& file) { return !file.ends_with(".tsv"); });
  if (files.empty()) throw ContentError("strings: the content has no string tables");
  // Makes the order of the tables, and so which of two equal keys is reported, independent of how
  // the assets are listed.
  std::sort(files.begin(), files.end());

  std::vector<GameLocalizations::Table> tables;
  // Shared by the tables, so a key must be unique across files and not just within one.
  std::set<std::string> keys;
  for (const std::string& file : files) {
    CheckTable(file, languages, keys);
    tables.push_back({file, languages});
  }
  Strings::Instance().capslockBlackList = ReadLanguages(settings, "capslockBlackList");
  // Hung on the persistent root and not on this scene's, because the game scene needs the texts as
  // well.
  Node& holder = Application::PersistentRoot().AddChild("localizations");
  holder.Add<GameLocalizations>(std::move(tables));
  auto& fonts = holder.Add<LocalizedFontManager>();
  for (const Row& row : settings.NamedRows("specialFonts", "language")) {
    const std::optional<Language> language = LanguageFromName(row.String("language"));
    row.Require(language.has_value(), "there is no such language");
    fonts.specialFonts.push_back({language.value_or(Language::Unknown), {.family = row.String("font")}});
  }
}

void BuildLoadingScreen(Node& root) {
  using namespace theme;
  // Must come first, since the motto below is looked up by its key.
  LoadStrings();
  root.Add<Image>(kPaper);
  Node& emblem = Icon(root, "emblem", "scenery/title", Centered(640, 640).Moved(0, 240)).node();
  Text& title = Label(root, "title", Below(emblem, 160), TitleStyle().Sized(128).Centered().OneLine());
  title.SetText(Application::Device().productName);
  Text& motto = Words(root, "LOADING_MOTTO", Below(title.node(), 60, 0).Width(1000),
                      CaptionStyle().Sized(40).Centered());

  auto& loader = root.AddChild("loader").Add<Loader>();
  loader.loadingBar = Bar(root, "loadingBar", Below(motto.node(), 36, 100).Width(640), kTeal);
  // The name must be one that RegisterGameScene registers.
  loader.scene = kGameScene;
}

}  // namespace

// A single step, unlike the game scene, so the texts are checked and the screen is built in one
// go.
void RegisterLoadingScene() { Scenes::Register(kLoadingScene, {BuildLoadingScreen}); }
