/*
 * Turns lines of text into calls on a headless game and answers each with a line of JSON. Answer
 * takes the first word off a line and offers it to Act, which does something to the game, and then
 * to Report, which reads something out of it. A standard exception from either becomes an answer
 * with ok false, so a bad command does not end the session. Events and log entries pile up between
 * commands and are handed over once.
 */
#include "drive/driver.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <map>
#include <ostream>
#include <utility>

#include "core/master.h"
#include "core/save/save_manager.h"
#include "drive/audit.h"

namespace {

constexpr std::string_view kBlanks = " \t";
// A leap year: 366 days of 86,400 seconds make 31,622,400.
constexpr double kLongestWaitSeconds = 366 * 86'400.0;
// Enough to cross the whole calendar.
constexpr double kLargestNumber = 1e12;

const std::map<std::string_view, void (Runtime::*)()> kLifeCycle{
    {"pause", &Runtime::Pause}, {"resume", &Runtime::Resume}, {"quit", &Runtime::Quit}};

nlohmann::ordered_json AllSettings() {
  auto settings = nlohmann::ordered_json::object();
  for (const auto& [key, value] : Settings::All()) {
    // Assigns whichever type the setting holds, so that it keeps that type in the JSON.
    std::visit([&entry = settings[key]](const auto& held) { entry = held; }, value);
  }
  return settings;
}

}  // namespace

// What is left of a command line. Each reader throws std::invalid_argument when its argument is not there.
class Driver::Arguments {
 public:
  explicit Arguments(std::string_view line) : rest_(line) {}

  // Removes the word and just one blank after it, so that further blanks stay for Rest: taking the
  // first word of "name  hi" leaves " hi". The minimum keeps the last word of a line from removing
  // more than there is. The result points into the line, which must outlive it.
  std::string_view Word(const std::string& what) {
    SkipBlanks();
    const std::string_view word = rest_.substr(0, rest_.find_first_of(kBlanks));
    if (word.empty()) throw std::invalid_argument("Expected " + what + ".");
    rest_.remove_prefix(std::min(word.size() + 1, rest_.size()));
    return word;
  }

  double Number() {
    const std::string_view word = Word("a number");
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be the number, so "12x" is refused. The comparison is negated to refuse
    // NaN as well, for which <= is false.
    if (error != std::errc() || end != word.data() + word.size() || !(std::abs(number) <= kLargestNumber)) {
      throw std::invalid_argument("\"" + std::string(word) + "\" is not a usable number.");
    }
    return number;
  }

  // Braces evaluate from left to right, so x is read before y. The arguments of an ordinary call
  // would have no such order.
  Vec2 Point() { return {static_cast<float>(Number()), static_cast<float>(Number())}; }

  // As it stands; may be empty.
  std::string Rest() { return std::string(std::exchange(rest_, {})); }

  // The rest without the blanks around it: a name that may have blanks of its own.
  std::string Name(const std::string& what) {
    SkipBlanks();
    if (rest_.empty()) throw std::invalid_argument("Expected " + what + ".");
    rest_ = rest_.substr(0, rest_.find_last_not_of(kBlanks) + 1);
    return Rest();
  }

  // Called before a command takes effect, so that one with a word too many is refused and changes
  // nothing.
  void End() {
    SkipBlanks();
    if (!rest_.empty()) throw std::invalid_argument("Did not expect \"" + Rest() + "\".");
  }

 private:
  // With nothing but blanks left the search gives npos, which the minimum cuts down to the length.
  void SkipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size())); }

  std::string_view rest_;
};

// The game plays its loading frames inside this constructor and may report journal entries by
// then, so events_ has to stay declared ahead of game_.
Driver::Driver(HeadlessHost& host, std::string services)
    : host_(host),
      game_(host, {.services = std::move(services),
                   .desktop = {},
                   .onJournalEntry = [this](const JournalEntry& entry) {
                     events_.push_back(Json::parse(ToJson(entry)));
                   }}) {}

void Driver::Serve(std::istream& commands, std::ostream& answers) {
  // Bytes that are not UTF-8 are replaced, since dump would otherwise throw here, outside the
  // catch in Answer. The flush lets a reader that waits for each answer go on.
  const auto send = [&answers](const Json& answer) {
    answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
  };
  // Answers no command: it tells the reader that the game has loaded.
  send({{"ok", true}});
  // Quitting is tested before the next read, so that a quit command ends the loop without waiting
  // for another line.
  for (std::string line; answers && !game_.runtime().HasQuit() && std::getline(commands, line);) {
    if (line.ends_with('\r')) line.pop_back();
    send(Answer(line));
  }
  game_.runtime().Quit();
}

Driver::Json Driver::Answer(std::string_view line) {
  try {
    Arguments arguments(line);
    const std::string_view command = arguments.Word("a command");
    Json answer{{"ok", true}};
    // Act reads no argument of a command that it does not know, so Report finds them all still
    // there.
    if (!Act(command, arguments)) answer.update(Report(command, arguments));
    return answer;
  } catch (const std::exception& failure) {
    return {{"ok", false}, {"error", failure.what()}};
  }
}

bool Driver::Act(std::string_view command, Arguments& arguments) {
  Player& player = game_.player();
  if (command == "wait") {
    const double seconds = arguments.Number();
    arguments.End();
    if (seconds < 0 || seconds > kLongestWaitSeconds)
      throw std::invalid_argument("A wait lasts from 0 to a year.");
    player.Wait(seconds);
  } else if (command == "skip") {
    const double seconds = arguments.Number();
    arguments.End();
    // Runs no frame and takes negative numbers too, whereas a wait plays through its time frame by
    // frame.
    host_.Skip(seconds);
  } else if (command == "tap") {
    player.Tap(player.Find(arguments.Name("a node")));
  } else if (command == "touch") {
    const Vec2 point = arguments.Point();
    arguments.End();
    player.Touch(point);
  } else if (command == "drag") {
    const Vec2 from = arguments.Point();
    const Vec2 to = arguments.Point();
    arguments.End();
    player.Drag(from, to);
  } else if (command == "type") {
    // The field has to be named in one word, because the text follows it. A tap takes the whole
    // rest of the line as the name.
    Node& field = player.Find(arguments.Word("an input field"));
    player.Type(field, arguments.Rest());
  } else if (command == "do") {
    const std::string action(arguments.Word("an action"));
    player.Do(Action(action, arguments.Rest()));
  } else if (command == "shot") {
    const std::string file = arguments.Name("a file");
    offscreen().Draw(game_.runtime());
    offscreen().SavePng(file);
  } else if (const auto step = kLifeCycle.find(command); step != kLifeCycle.end()) {
    arguments.End();
    (game_.runtime().*step->second)();
  } else {
    return false;
  }
  return true;
}

Driver::Json Driver::Report(std::string_view command, Arguments& arguments) {
  // Checks for stray words only on a match, so that an unknown command gets its own message at the
  // end.
  const auto is = [&](std::string_view name) {
    if (command == name) arguments.End();
    return command == name;
  };
  if (is("screen")) return {{"nodes", Screen()}};
  if (is("state"))
    return {{"state", Json::parse(SaveManager::ToJson(Master::instance->CollectPlayerData()))}};
  if (is("settings")) return {{"settings", AllSettings()}};
  // Leaves an empty array behind, so that asking again at once gives [] and not null.
  if (is("events")) return {{"events", std::exchange(events_, Json::array())}};
  if (is("log")) return {{"log", TakeLog()}};
  if (is("actions")) return {{"actions", ActionTable::Names()}};
  if (is("audit")) return {{"findings", Audit()}};
  throw std::invalid_argument("There is no command \"" + std::string(command) + "\".");
}

Driver::Json Driver::Screen() {
  Json nodes = Json::array();
  for (const ScreenEntry& entry : game_.player().Screen()) {
    const Rect& rect = entry.rect;
    const auto* text = entry.node->Get<Text>();
    // Only a text on the node itself is laid out. A button whose words are in a child reports them
    // as its text, yet has overflows false and fontSize 0.
    const TextLayout* layout =
        text == nullptr ? nullptr : &offscreen().painter().typesetter().Layout(*text, entry.node->Size());
    nodes.push_back({{"path", entry.path},
                     {"text", entry.text},
                     {"tappable", entry.tappable},
                     {"input", entry.input},
                     {"rect", {rect.min.x, rect.min.y, rect.Width(), rect.Height()}},
                     {"overflows", layout != nullptr && layout->overflows},
                     {"fontSize", layout == nullptr ? 0 : layout->fontSize}});
  }
  return nodes;
}

Driver::Json Driver::Audit() {
  Json findings = Json::array();
  for (const Finding& finding : AuditScreen(game_.runtime(), offscreen().painter())) {
    findings.push_back({{"kind", finding.kind}, {"path", finding.path}, {"detail", finding.detail}});
  }
  return findings;
}

Driver::Json Driver::TakeLog() {
  Json log = Json::array();
  for (const LogEntry& entry : std::exchange(host_.log, {})) {
    log.push_back({{"type", LogTypeName(entry.type)}, {"text", entry.text}});
  }
  return log;
}

Offscreen& Driver::offscreen() { return offscreen_ ? *offscreen_ : offscreen_.emplace(host_); }
