// The shipped content as a whole: there is enough of it, it is complete, and none of it lies unused.
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "minigames/cooking/cook.h"
#include "minigames/liveops/event_medals.h"
#include "platform/desktop/content_folder.h"
#include "platform/desktop/sprite_library.h"
#include "progression/achievement_system.h"
#include "progression/avatar_system.h"
#include "progression/daily_rewards_system.h"
#include "progression/mission_system.h"
#include "progression/random_events_handler.h"
#include "support/paths.h"
#include "support/test_host.h"

namespace {

using Names = std::set<std::string>;

// Empty pieces in the middle are kept, but one at the end is dropped: "a,,b" gives three pieces
// and "a,b," gives two. Empty text gives none.
std::vector<std::string> Pieces(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream stream(text);
  for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
  return pieces;
}

// From each key to its row: the key, English and German.
std::map<std::string, std::vector<std::string>> StringRows() {
  const ContentFolder content;
  std::map<std::string, std::vector<std::string>> rows;
  for (const std::string& file : content.List("strings")) {
    for (const std::string& line : Pieces(content.Read(file).value(), '\n')) {
      // Cutting at the carriage return keeps Windows line ends out of the last cell; without one,
      // the line stays whole.
      const std::vector<std::string> cells = Pieces(line.substr(0, line.find('\r')), '\t');
      // A blank line has no cells, so at() throws. A key that comes up again replaces its earlier
      // row.
      if (cells.at(0) != "id") rows[cells.at(0)] = cells;
    }
  }
  return rows;
}

// Placeholders and tags.
std::multiset<std::string> Markup(const std::string& text) {
  // A multiset ignores the order, which a translation may change, but not the number of uses. "Hi
  // {0}, <b>now</b>" gives "{0", "<b" and "</b", as the closing character is left out.
  std::multiset<std::string> found;
  for (auto at = text.find_first_of("{<"); at != std::string::npos; at = text.find_first_of("{<", at + 1)) {
    found.insert(text.substr(at, text.find_first_of("}>", at) - at));
  }
  return found;
}

void AddQuoted(const std::string& text, Names& quoted) {
  for (const std::string& line : Pieces(text, '\n')) {
    // Include paths are quoted and hold slashes, so they could pass for names of pictures.
    if (line.starts_with("#include")) continue;
    const std::vector<std::string> pieces = Pieces(line, '"');
    // Splitting at the quotes leaves the quoted texts at the odd places: f("X", "Y") gives f( then
    // X, a comma, Y and the closing bracket.
    for (std::size_t i = 1; i < pieces.size(); i += 2) quoted.insert(pieces[i]);
  }
}

// All that stands in quotes in the code and the tables.
Names Quoted() {
  Names quoted;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceFolder())) {
    if (!entry.is_regular_file()) continue;
    std::ostringstream code;
    code << std::ifstream(entry.path()).rdbuf();
    AddQuoted(code.str(), quoted);
  }
  const ContentFolder content;
  for (const std::string& file : content.List("")) {
    if (file.ends_with(".json")) AddQuoted(content.Read(file).value(), quoted);
  }
  return quoted;
}

// Some names are put together, such as "TOWN_" + ToUpper("Casino") + "_DESC".
bool IsSpelled(const std::string& name, const Names& parts, int mostParts = 3) {
  // Tries each cut whose front is a known part and spells the rest with one part fewer.
  // TOWN_CASINO_DESC passes as TOWN_, CASINO and _DESC, which uses up all three. With one part
  // left, only a whole match counts.
  if (parts.contains(name)) return true;
  for (std::size_t cut = 1; mostParts > 1 && cut < name.size(); ++cut) {
    if (parts.contains(name.substr(0, cut)) && IsSpelled(name.substr(cut), parts, mostParts - 1)) return true;
  }
  return false;
}

// A quoted text counts as a mention when it begins as one of the names does, up to the separator.
void ExpectNamesMatchMentions(const Names& names, char separator, const Names& lookalikes = {}) {
  // The family includes the separator, so TOWN_CASINO belongs to TOWN_. Without a separator, find
  // returns npos, adding 1 wraps to 0, and the family is empty.
  const auto family = [separator](const std::string& name) {
    return name.substr(0, name.find(separator) + 1);
  };
  Names families;
  for (const std::string& name : names) families.insert(family(name));
  // An empty family would make each quoted text without a separator count as a mention.
  families.erase("");

  Names parts;
  for (const std::string& text : Quoted()) {
    // Collected before the filter below, since a part such as "Casino" need not belong to a
    // family. Upper case on both sides lets it match inside TOWN_CASINO_DESC.
    parts.insert(ToUpper(text));
    if (!families.contains(family(text)) || lookalikes.contains(text)) continue;
    // Names are sorted, so the text itself or a name that begins with it can only stand from here
    // on. With TOWN_CASINO_DESC as the only name, "TOWN_" and "TOWN_CASINO" pass as stems, but
    // "TOWN_CAS" fails because it stops within a word.
    const auto next = names.lower_bound(text);
    const bool isNameOrStem = next != names.end() && (*next == text || next->starts_with(text + separator) ||
                                                      (text.ends_with(separator) && next->starts_with(text)));
    EXPECT_TRUE(isNameOrStem) << text << " is missing";
  }
  for (const std::string& name : names) EXPECT_TRUE(IsSpelled(ToUpper(name), parts)) << name << " is unused";
}

TEST(ShippedContent, GermanSaysAllThatEnglishDoes) {
  for (const auto& [key, cells] : StringRows()) {
    // An empty German cell at the end of a row is dropped by Pieces, so it shows up here as a row
    // of two. The assertion has to stop the test, because the next line reads cells[2].
    ASSERT_THAT(cells, testing::ElementsAre(key, testing::Ne(""), testing::Ne("")));
    EXPECT_EQ(Markup(cells[1]), Markup(cells[2])) << key;
  }
}

TEST(ShippedContent, NoTextIsMissingOrUnused) {
  Names keys;
  for (const auto& row : StringRows()) keys.insert(row.first);
  // These begin as text keys do, but are exempt from the check for missing names. They still count
  // as parts that names can be spelled from.
  const Names settings{"BANK_INTEREST_LEVEL", "BANK_TIME_LEVEL", "MISSION_CLAIM_COUNT", "PIGGY_IAP_TUTORIAL"};
  ExpectNamesMatchMentions(keys, '_', settings);
}

TEST(ShippedContent, NoPictureIsMissingOrUnused) {
  Names sprites;
  for (const std::filesystem::path file : ContentFolder().List("art")) {
    // The last folder and the stem make the name, so a/b/c.png becomes b/c.
    sprites.insert((file.parent_path().filename() / file.stem()).string());
  }
  ExpectNamesMatchMentions(sprites, '/');
}

TEST(ShippedContent, EveryPictureDrawsSomething) {
  constexpr float kSide = 96;
  const TestHost host{ContentFolder()};
  SpriteLibrary pictures(host);
  for (const std::filesystem::path file : ContentFolder().List("art")) {
    const Sprite sprite((file.parent_path().filename() / file.stem()).string());
    const std::optional<Vec2> size = pictures.SizeOf(sprite);
    ASSERT_TRUE(size) << file;
    // Scales the longer side to 96 pixels and keeps the proportions: 200 by 50 becomes 96 by 24. A
    // very thin picture could round down to zero on its short side, hence the minimum of 1 below.
    const Vec2 pixels = *size * (kSide / std::max(size->x, size->y));
    const Bitmap drawn = pictures.Rasterise(sprite, std::max(1, static_cast<int>(pixels.x)),
                                            std::max(1, static_cast<int>(pixels.y)));
    EXPECT_FALSE(drawn.IsBlank()) << file;
  }
}

TEST(ShippedContent, ThereIsEnoughToDo) {
  using Orvia::JobKind;
  using ItemType = Orvia::ItemData::Type;
  const TestGame game;
  const Master& master = game.master();
  const auto jobs = [&](JobKind kind) { return std::ranges::count(master.jobs, kind, &Orvia::Job::Kind); };
  const auto items = [&](ItemType type) {
    return std::ranges::count(master.items, type, [](const Orvia::Item& item) { return item.data.type; });
  };
  // The condition may be a lambda or a pointer to a bool member, as count_if invokes either; both
  // are used below.
  const auto furniture = [&](auto holds) {
    return std::ranges::count_if(master.furniture, holds, &Orvia::Furniture::data);
  };
  const auto hasThreeLooks = [](const Orvia::FurnitureData& piece) {
    Names looks;
    // A set, so a repeated picture counts once: A, A, B are two looks and not enough.
    for (const Sprite& look : piece.graphics) looks.insert(look.name);
    return looks.size() >= 3;
  };

  const RandomEventsHandler& life = *RandomEventsHandler::instance;
  std::ptrdiff_t events = 0;
  std::set<Orvia::EventOutcome::RewardType> outcomeKinds;
  for (const auto* pool :
       {&life.commonRandomEvents, &life.rareRandomEvents, &life.workRandomEvents, &life.rareWorkRandomEvents,
        &life.schoolRandomEvents, &life.rareSchoolRandomEvents, &life.stockRandomEvents,
        &life.rareStockRandomEvents, &life.homeRandomEvents, &life.rareHomeRandomEvents}) {
    // Checked for each pool, because the total below could hide an empty one.
    EXPECT_FALSE(pool->empty());
    events += std::ssize(*pool);
    for (const Orvia::RandomEvent& event : *pool) {
      for (const Orvia::EventOutcome& outcome : event.possibleOutcomes)
        outcomeKinds.insert(outcome.rewardType);
    }
  }

  const auto& meals = Cooking().liveops.data.meals;
  Names prizeKinds;
  for (const auto& prize : Cooking().liveops.rewards) {
    // typeid needs the object behind the pointer to tell the kinds apart; applied to the pointer
    // it would name the same type for each prize.
    const auto& reward = *prize;
    prizeKinds.insert(typeid(reward).name());
  }

  // Each row holds a name, the count found and the least allowed. The bound for degree jobs grows
  // with the majors: five majors call for 20 jobs.
  const std::vector<std::tuple<const char*, std::ptrdiff_t, int>> amounts{
      {"ordinary jobs", jobs(JobKind::Ordinary), 15},
      {"criminal jobs", jobs(JobKind::Criminal), 6},
      {"degree jobs", jobs(JobKind::Degree), 4 * static_cast<int>(master.majors.size())},
      {"majors", std::ssize(master.majors), 5},
      {"foods", items(ItemType::Food), 8},
      {"books", items(ItemType::Book), 6},
      {"luxuries", items(ItemType::Luxury), 6},
      {"working furniture", furniture(hasThreeLooks), 7},
      {"gems and decorations", furniture(&Orvia::FurnitureData::isLuxury), 9},
      {"missions", std::ssize(MissionSystem::instance->missions), 30},
      {"life events", events, 40},
      {"kinds of outcome", std::ssize(outcomeKinds), 7},
      {"daily rewards", std::ssize(DailyRewardsSystem::instance->dailyRewards), 16},
      {"achievements", std::ssize(AchievementSystem::instance->achievements), 27},
      {"avatars", std::ssize(AvatarSystem::instance->avatars), 12},
      {"full menus",
       std::ranges::count_if(meals, [](const MealData& meal) { return meal.dishes.size() >= 3; }), 3},
      {"kinds of prize", std::ssize(prizeKinds), 8},
      {"medals", std::ssize(EventMedalsManager::instance->allMedals), 3},
      {"products", std::ssize(master.IAPs), 21},
  };
  // Expectations rather than assertions, so one run lists all the shortages.
  for (const auto& [what, count, least] : amounts) EXPECT_GE(count, least) << what;
}

}  // namespace
