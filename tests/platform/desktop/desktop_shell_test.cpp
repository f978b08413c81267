#include "platform/desktop/desktop_shell.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "drive/temporary_folder.h"
#include "support/paths.h"

namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Stands in for the desktop's programs: each writes the arguments it was given, one to a line.
class FakeDesktop : public testing::Test {
 protected:
  FakeDesktop() {
    if (const char* path = std::getenv("PATH")) path_ = path;
    for (const char* program : {"notify-send", "xdg-open"}) {
      const fs::path script = folder_.path() / program;
      std::ofstream(script)
          << "#!/bin/sh\nfor word in \"$@\"; do printf '%s\\n' \"$word\"; done >> \"$0.ran\"\n";
      fs::permissions(script, fs::perms::owner_all);
    }
    setenv("PATH", (folder_.path().string() + ":" + path_).c_str(), 1);
  }
  ~FakeDesktop() override { setenv("PATH", path_.c_str(), 1); }

  // The words that the programs of that name were run with, once every program that the test started has
  // ended. Runs at the same time write in whichever order their processes get going.
  std::vector<std::string> ArgumentsOf(const std::string& program) const {
    while (wait(nullptr) > 0 || errno == EINTR) {
    }
    std::vector<std::string> words;
    std::ifstream file(folder_.path() / (program + ".ran"));
    for (std::string word; std::getline(file, word);) words.push_back(word);
    return words;
  }

  bool ShellRan() const { return fs::exists(folder_.path() / "pwned"); }

  // Beside the tests, since a temporary folder may forbid running programs.
  TemporaryFolder folder_{ProgramFolder()};
  DesktopShell shell_{"Orvia 2"};

 private:
  std::string path_;
};

TEST_F(FakeDesktop, AReminderThatFallsDueIsShownWordForWord) {
  const std::string title = "Ready; touch " + (folder_.path() / "pwned").string();
  const std::string message = "$(touch " + (folder_.path() / "pwned").string() + ")";
  shell_.ScheduleNotice("later", "not yet", 3600);
  shell_.ScheduleNotice(title, message, 0);
  shell_.Serve();
  EXPECT_THAT(ArgumentsOf("notify-send"),
              ElementsAre("--app-name", "Orvia 2", "--icon", "orvia", "--", title, message));
  EXPECT_FALSE(ShellRan());

  shell_.CancelNotices();
  shell_.ScheduleNotice("cancelled", "", 0);
  shell_.CancelNotices();
  shell_.Serve();
  EXPECT_THAT(ArgumentsOf("notify-send"), testing::SizeIs(7));
}

TEST_F(FakeDesktop, OnlyWebLinksAreHandedOnAsTheyAre) {
  for (const char* url : {"file:///etc/passwd", "--help", "javascript:alert(1)"}) shell_.OpenLink(url);
  EXPECT_THAT(ArgumentsOf("xdg-open"), IsEmpty());

  const std::string url = "https://a.example/?q=$(touch " + (folder_.path() / "pwned").string() + ")&b";
  shell_.OpenLink(url);
  shell_.OpenLink("HTTP://a.example");
  EXPECT_THAT(ArgumentsOf("xdg-open"), UnorderedElementsAre(url, "HTTP://a.example"));
  EXPECT_FALSE(ShellRan());
}

}  // namespace
