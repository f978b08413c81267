/*
 * Starts the desktop's own tools as child processes and never waits for them. Links are opened at
 * once, while notices are kept in memory until Serve finds them due. Serve also collects the
 * children that have ended, so it has to keep being called after either kind of start.
 */
#include "platform/desktop/desktop_shell.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <system_error>

#include "platform/engine/log.h"

namespace {

// A scheme may be written in either case.
bool IsWebLink(const std::string& url) {
  std::string scheme = url.substr(0, url.find(':'));
  std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  // Without a colon the whole text is taken for the scheme, nothing is left to follow it, and the
  // link is refused.
  return (scheme == "http" || scheme == "https") && url.substr(scheme.size()).starts_with("://");
}

}  // namespace

void DesktopShell::OpenLink(const std::string& url) {
  // xdg-open would as readily take an option, or run a local file.
  if (!IsWebLink(url)) {
    Log::Warning("Will not open " + url);
    return;
  }
  Spawn({"xdg-open", url});
}

void DesktopShell::ScheduleNotice(const std::string& title, const std::string& message, double seconds) {
  notices_.push_back(
      {title, message, std::chrono::system_clock::now() + std::chrono::duration<double>(seconds)});
}

void DesktopShell::Serve() {
  // One reading of the clock serves both passes. With a second one, a notice falling due in
  // between would be erased unshown.
  const auto isDue = [now = std::chrono::system_clock::now()](const Notice& notice) {
    return notice.due <= now;
  };
  for (const Notice& notice : notices_) {
    if (isDue(notice))
      Spawn({"notify-send", "--app-name", appName_, "--icon", "orvia", "--", notice.title, notice.message});
  }
  std::erase_if(notices_, isDue);
  // Zero means that the child still runs. Anything else has reaped it, or found nothing to reap.
  std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

void DesktopShell::Spawn(std::vector<std::string> command) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments.front(), nullptr, nullptr, arguments.data(), environ);
  if (error != 0) {
    Log::Warning("Cannot run " + command.front() + ": " + std::generic_category().message(error));
    return;
  }
  children_.push_back(child);
}
