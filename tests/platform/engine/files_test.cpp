/*
 * Checks what the engine leaves in its data folder, which the fixture keeps in memory: the
 * settings file, its damaged copies and the log, plus the size limit of CappedFile. The usual path
 * is to change a setting, let a flush, a pause, a quit or some frames write it, and read it back
 * after Launch, which starts the engine again on the same folder.
 */
#include <limits>
#include <map>
#include <stdexcept>

#include "support/engine_test.h"

namespace {

using testing::HasSubstr;
using testing::SizeIs;

using SettingsFile = EngineTest;
using EngineLog = EngineTest;

TEST_F(SettingsFile, AnyKeyAndValueComesBackExactly) {
  Settings::SetInt("SESSIONS", std::numeric_limits<int>::min());
  Settings::SetFloat("third", 1.0f / 3);
  Settings::SetFloat("whole", 3);
  Settings::SetFloat("endless", std::numeric_limits<float>::infinity());
  // The key holds an equals sign, a line break and text that looks like an escape. The value needs
  // its explicit length of 10 because of the zero byte inside; ü counts as two bytes.
  Settings::SetString("a=b\n\\x41", std::string("\"ü\"\r\n\\\0f\xFF", 10));
  Settings::SetString("", "");
  const Settings::Values before = Settings::All();
  Settings::Flush();
  EXPECT_THAT(host.folder.files["settings.txt"], HasSubstr("SESSIONS=-2147483648\n"));

  Launch();
  EXPECT_EQ(Settings::All(), before);
  // A float with a whole value stays a float, so asking for it as an int gives the default.
  EXPECT_EQ(Settings::GetInt("whole", -1), -1);
  EXPECT_THAT(host.log, SizeIs(0));
}

TEST_F(SettingsFile, ChangeReachesTheDiskOnPauseOnQuitAndWithinASecond) {
  const std::vector<std::function<void()>> occasions{[this] { runtime->Pause(); },
                                                     [this] { runtime->Quit(); }, [this] { Frames(60); }};
  // The value grows each round, since storing an equal one causes no write, as the end of this
  // test shows.
  int value = 0;
  for (const auto& occasion : occasions) {
    Settings::SetInt("key", ++value);
    occasion();
    Launch();
    EXPECT_EQ(Settings::GetInt("key"), value);
  }
  const int writes = host.folder.writes();
  Settings::SetInt("key", value);
  Frames(120);
  EXPECT_EQ(host.folder.writes(), writes);
}

TEST_F(SettingsFile, DamagedOneIsSetAsideAndItsSoundLinesAreKept) {
  std::map<std::string, std::string> copies;
  // In turn: a line without a key, a last line without its line break, an open quote, an escape
  // with one digit, and a number too big for int.
  for (const std::string damage :
       {"\x01\xFF garbage\n", "B=12", "B=\"open\n", "B=\"\\x4\"\n", "B=99999999999\n"}) {
    SCOPED_TRACE(damage);
    host.log.clear();
    host.folder.files["settings.txt"] = "A=1\n" + damage;
    Launch();
    // The second launch finds a repaired file, so it adds neither a warning nor another copy.
    Launch();
    EXPECT_EQ(Settings::All(), (Settings::Values{{"A", 1}}));
    const std::string copy = "settings.txt.damaged" + std::to_string(copies.size() + 1);
    copies[copy] = "A=1\n" + damage;
    EXPECT_THAT(host.Logged(LogType::Warning), testing::ElementsAre(HasSubstr(copy)));
  }
  // Each damage keeps its own copy.
  for (const auto& [copy, bytes] : copies) EXPECT_EQ(host.folder.files[copy], bytes) << copy;
}

TEST_F(SettingsFile, FailedWriteKeepsTheOldFileIsLoggedOnceAndIsMadeUp) {
  Settings::SetInt("key", 1);
  Settings::Flush();
  host.folder.FailFromOperation(1);
  Settings::SetInt("key", 2);
  EXPECT_THROW(Settings::Flush(), std::runtime_error);
  Frames(300);
  EXPECT_THAT(host.log, SizeIs(1));
  EXPECT_EQ(host.folder.files["settings.txt"], "key=1\n");

  host.folder.StopFailing();
  // No setting changes here: the failed change is still pending, and a second of frames is enough
  // to write it.
  Frames(60);
  EXPECT_EQ(host.folder.files["settings.txt"], "key=2\n");
}

TEST_F(SettingsFile, StaysGoneOnceErasedWithItsDamagedCopies) {
  host.folder.files = {{"settings.txt.damaged1", "x"}, {"settings.txt.damaged", "y"}, {"log.txt", ""}};
  Settings::SetInt("key", 1);
  Settings::Flush();
  Settings::EraseForGood();
  // Neither a later change nor the write on quitting may bring the file back.
  Settings::SetInt("late", 1);
  runtime->Quit();
  EXPECT_THAT(host.folder.files, testing::ElementsAre(testing::Key("log.txt")));
}

// Such a file may well be sound: nothing is set aside or written over, and the player is told why.
TEST_F(SettingsFile, FolderThatCannotBeWrittenOrSettingsThatCannotBeReadStopTheLaunch) {
  const std::pair<std::function<void()>, const char*> cases[]{
      {[this] { host.folder.FailFromOperation(1); }, "memory cannot be written"},
      {[this] { host.folder.unreadable = "settings.txt"; }, "memory/settings.txt cannot be read"}};
  for (const auto& [refuse, message] : cases) {
    SCOPED_TRACE(message);
    host.folder.files = {{"settings.txt", "A=1\n"}};
    refuse();
    EXPECT_THAT([this] { Launch(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    EXPECT_EQ(host.folder.files.at("settings.txt"), "A=1\n");
    EXPECT_FALSE(host.folder.files.contains("settings.txt.damaged1"));
    host.folder.StopFailing();
    host.folder.unreadable.clear();
  }
}

TEST_F(EngineLog, ReachesItsFileAndSurvivesAListenerThatAnswersEveryEntry) {
  // The listener logs from inside a log call, so its own entry must not call it again without end.
  Log::Listen([](const LogEntry&) { Log::Info("echo"); });
  Log::Error("first");
  runtime->Pause();
  EXPECT_THAT(host.folder.files["log.txt"], testing::ContainsRegex("Error: first\n.*echo"));
}

TEST(CappedFile, KeepsTheNewestLinesWithinItsCap) {
  MemoryFolder folder;
  {
    // The block destroys the CappedFile before the folder is checked. The first line of 500 bytes
    // is longer than the whole cap.
    CappedFile file(folder, "lines", 100);
    file.AppendLine(std::string(500, 'x'));
    for (int i = 0; i < 1000; ++i) file.AppendLine("line " + std::to_string(i));
  }
  EXPECT_THAT(folder.files, SizeIs(2));
  for (const auto& [name, bytes] : folder.files) EXPECT_LE(bytes.size(), 100U) << name;
  EXPECT_THAT(folder.files["lines"], testing::EndsWith("line 999\n"));
}

}  // namespace
