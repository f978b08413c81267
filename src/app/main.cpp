// orvia: the game in a window.
#include "app/app.h"
#include "app/command_line.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/desktop_shell.h"
#include "platform/desktop/window.h"

namespace {

// The hooks hold a plain pointer to the shell, so it must outlive whatever keeps them.
DesktopHooks HooksInto(DesktopShell& shell) {
  return {.openLink = std::bind_front(&DesktopShell::OpenLink, &shell),
          .scheduleNotice = std::bind_front(&DesktopShell::ScheduleNotice, &shell),
          .cancelNotices = std::bind_front(&DesktopShell::CancelNotices, &shell)};
}

void Play(const LaunchOptions& options) {
  // Locals are destroyed in reverse order, so the app goes first, while the shell that its hooks
  // point to and the host it was built on still exist. Keep that order when adding one.
  ContentFolder content(options.content);
  DiskFolder data(options.dataDir.empty() ? DiskFolder::DefaultPath() : options.dataDir);
  DesktopHost host(data, std::move(content), options.locale, options.debug);
  Window window(host);
  DesktopShell shell(host.Device().productName);
  App app(host, {.services = options.services, .desktop = HooksInto(shell), .onJournalEntry = nullptr});
  host.StopEchoingWarnings();
  window.Run(app.runtime(), shell);
}

}  // namespace

int main(int argc, char** argv) { return RunProgram(Program::Game, argc, argv, Play); }
