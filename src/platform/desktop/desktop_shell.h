// What the game asks of the desktop around its window: opening links and showing reminders.
// A desktop that lacks xdg-open or notify-send goes without, and the log says so.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

class DesktopShell {
 public:
  explicit DesktopShell(std::string appName) : appName_(std::move(appName)) {}

  void OpenLink(const std::string& url);
  void ScheduleNotice(const std::string& title, const std::string& message, double seconds);
  void CancelNotices() { notices_.clear(); }

  // Shows the notices that are due. To be called often, also while the app is paused.
  void Serve();

 private:
  struct Notice {
    std::string title;
    std::string message;
    // On the calendar clock, which also runs while the machine sleeps.
    std::chrono::time_point<std::chrono::system_clock, std::chrono::duration<double>> due;
  };

  // With no shell in between, and without waiting for it.
  void Spawn(std::vector<std::string> command);

  std::string appName_;
  std::vector<Notice> notices_;
  std::vector<pid_t> children_;
};
