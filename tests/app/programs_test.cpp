// Runs the two built programs as a script would.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "drive/temporary_folder.h"
#include "platform/desktop/content_folder.h"
#include "platform/desktop/disk_folder.h"
#include "support/paths.h"

namespace {

using Json = nlohmann::json;
using Lines = std::vector<std::string>;
using testing::HasSubstr;

// Each test gets a fixture of its own, and so a fresh scratch folder. The programs run inside it,
// which lets the tests use short relative paths in their command lines.
class Programs : public testing::Test {
 protected:
  struct Outcome {
    int status = 0;
    Lines output;
    Lines errors;
  };

  // In the scratch folder, and with no display.
  Outcome Run(const std::string& commandLine, const Lines& input = {}) const {
    std::string script;
    for (const std::string& line : input) script += line + '\n';
    Write("input", script);
    // The exec matters: the program takes the shell's place, so a crash shows up as a signal and
    // not as an ordinary exit code from the shell. The cd comes first, so $PWD is already the
    // scratch folder when it becomes the data home. The quotes keep folders with spaces whole,
    // while the command line stays unquoted so that the shell splits it into options.
    const std::string command =
        "cd '" + scratch.path().string() +
        "' && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER && XDG_DATA_HOME=$PWD exec '" +
        ProgramFolder().string() + "'/" + commandLine + " <input >output 2>errors";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status)) << "It crashed: " << commandLine;
    return {WEXITSTATUS(status), ReadLines("output"), ReadLines("errors")};
  }

  // One answer for each command, after the greeting.
  std::vector<Json> Drive(const Lines& commands, const std::string& options = {}) const {
    // The driver reads its commands from the input file until quit or the end of it, so the whole
    // conversation is over before the first answer is checked.
    const Outcome outcome = Run("orvia-drive " + options, commands);
    EXPECT_EQ(outcome.status, 0) << testing::PrintToString(outcome.errors);
    EXPECT_EQ(outcome.output.at(0), R"({"ok":true})");
    std::vector<Json> answers;
    for (std::size_t line = 1; line < outcome.output.size(); ++line) {
      answers.push_back(Json::parse(outcome.output[line]));
    }
    return answers;
  }

  void Write(const std::string& name, const std::string& bytes) const {
    // Lets a name such as "empty/nothing" bring its folders along.
    std::filesystem::create_directories((scratch.path() / name).parent_path());
    std::ofstream(scratch.path() / name) << bytes;
  }

  // A file that does not exist reads as no lines, just like an empty one.
  Lines ReadLines(const std::string& name) const {
    Lines lines;
    std::ifstream file(scratch.path() / name);
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }

  void CopyContent(const std::string& folder) const {
    const ContentFolder content;
    for (const std::string& name : content.List(""))
      Write(std::filesystem::path(folder) / name, *content.Read(name));
  }

  TemporaryFolder scratch;
};

TEST_F(Programs, BadInputGetsOneClearLineAndAFailingStatus) {
  // A plain file, so that the data folder "file/below" cannot be made under it.
  Write("file", "");
  Write("broken.json", "{\n\"ads\": ");
  Write("odd.json", R"({"consent": "maybe"})");
  Write("empty/nothing", "");
  // A full copy of the content with one file then spoiled, so that the complaint can come from
  // nothing but that file. The unpriced copy below works the same way.
  CopyContent("damaged");
  Write("damaged/services.json", "[1,");
  CopyContent("unpriced");
  Write("unpriced/store_catalogue.json", R"({"currency": "USD", "products": [{"id": "ov2.mult1"}]})");
  // Has to live until the cases have run: while it holds its folder, both programs must answer
  // that they are already running.
  const DiskFolder held(scratch.path() / "held");
  // What stands in the settings file's place cannot be read as a file.
  Write("unreadable/settings.txt/inside", "");

  // Pairs a command line with a piece of the one error line it must give. Run takes the display
  // away, so a plain "orvia" fails for that reason; the other "orvia" cases must name their own
  // fault instead, which means that their options and folders are checked before the display is.
  const std::pair<const char*, const char*> cases[]{
      {"orvia", "display"},
      {"orvia --fast", "--fast"},
      {"orvia --seed 3", "--seed"},
      {"orvia --data-dir held", "already running"},
      {"orvia --data-dir file/below", "file/below"},
      {"orvia --content nowhere", "nowhere"},
      {"orvia-drive --data-dir held", "already running"},
      {"orvia-drive --data-dir unreadable", "settings.txt cannot be read"},
      {"orvia-drive --seed many", "--seed"},
      {"orvia-drive --now tomorrow", "tomorrow"},
      {"orvia-drive --services missing.json", "missing.json"},
      {"orvia-drive --services broken.json", "broken.json"},
      {"orvia-drive --services odd.json", "consent"},
      {"orvia-drive --content empty", ".json"},
      {"orvia-drive --content damaged", "services.json"},
      {"orvia-drive --content unpriced", "store_catalogue.json, products row 1"},
  };
  for (const auto& [commandLine, mention] : cases) {
    SCOPED_TRACE(commandLine);
    const Outcome outcome = Run(commandLine);
    EXPECT_NE(outcome.status, 0);
    // Nothing on the output means that the driver must fail before its greeting.
    EXPECT_THAT(outcome.output, testing::IsEmpty());
    EXPECT_THAT(outcome.errors, testing::ElementsAre(HasSubstr(mention)));
  }
}

TEST_F(Programs, ADamagedSettingsFileIsAWarningAndTheGameStarts) {
  // Contrast this with the unreadable settings of the test above: bytes that can be read but not
  // understood must not stop the start. Drive itself checks the zero status and the greeting.
  Write("data/settings.txt", "\x01 not settings");
  const Json log = Drive({"log"}, "--data-dir data").at(0).at("log");
  EXPECT_EQ(log.at(0).at("type"), "Warning");
  EXPECT_THAT(log.at(0).at("text").get<std::string>(), HasSubstr("settings"));
}

TEST_F(Programs, TheDriverRefusesBadCommandsAndGoesOn) {
  // These must be refused one by one, the empty line included. The two stray bytes are not valid
  // UTF-8, and an error that echoed them raw could not be parsed as JSON by Drive. Opening
  // /dev/full succeeds but writing to it fails, so that shot tests the write, while "no/such.png"
  // tests a missing folder.
  Lines commands{"",
                 "dance",
                 "\xFF\xFE",
                 "wait",
                 "wait soon",
                 "wait -1",
                 "wait nan",
                 "wait 1 2",
                 "skip 1e300",
                 "touch 5",
                 "drag 1 2 3",
                 "tap",
                 "tap nothing",
                 "type cashText 5",
                 "do",
                 "do No.Such",
                 "do Master.Eat Gravel",
                 "shot /dev/full",
                 "shot no/such.png",
                 "screen now"};
  // The one good command comes last. It shows that the driver still works after the refusals, and
  // that a carriage return at the end of a line does no harm.
  commands.emplace_back("wait 0.1\r");
  std::vector<Json> answers = Drive(commands);
  // Must hold before the loop, which uses the same index for answers and commands.
  ASSERT_EQ(answers.size(), commands.size());
  EXPECT_EQ(answers.back(), Json({{"ok", true}}));
  for (std::size_t index = 0; index + 1 < answers.size(); ++index) {
    EXPECT_EQ(answers[index].at("ok"), false) << commands[index];
    EXPECT_NE(answers[index].value("error", ""), "") << commands[index];
  }
}

TEST_F(Programs, TheDriverGivesTheSameAnswersTwiceAndStopsAtQuit) {
  // The order counts, as the checks below pick answers by position: 6 is the screen, 7 the state,
  // 9 and 10 the two events. Asking for events empties the list, so the second time there are
  // none.
  const Lines commands{"wait 0.5",
                       "tap consentAccept",
                       "drag 500 500 500 900",
                       "skip 60",
                       "pause",
                       "resume",
                       "screen",
                       "state",
                       "settings",
                       "events",
                       "events",
                       "log",
                       "shot a shot.png",
                       "quit",
                       "log"};
  const std::vector<Json> answers = Drive(commands, "--seed 7");
  // Quit is answered but the log after it is not: 15 commands give 14 answers.
  ASSERT_EQ(answers.size(), commands.size() - 1);
  for (const Json& answer : answers) EXPECT_EQ(answer.at("ok"), true) << answer;
  EXPECT_FALSE(answers[6].at("nodes").empty());
  EXPECT_TRUE(answers[7].at("state").is_object());
  EXPECT_FALSE(answers[9].at("events").empty());
  EXPECT_TRUE(answers[10].at("events").empty());
  // The name holds a space, so the shot command must take the rest of its line as one path. The
  // letters PNG stand in the signature that opens the format, before its first line feed.
  EXPECT_THAT(ReadLines("a shot.png").at(0), HasSubstr("PNG"));
  // The second run uses the same scratch folder, so nothing the first one left there may change an
  // answer.
  EXPECT_EQ(Drive(commands, "--seed 7"), answers);
}

TEST_F(Programs, TheEndOfInputIsAQuitThatSaves) {
  // No commands at all: the input is empty, and the driver must still greet, save and end with
  // status 0.
  Drive({}, "--data-dir data");
  EXPECT_TRUE(std::filesystem::exists(scratch.path() / "data/orvia2.pgsd"));
}

}  // namespace
