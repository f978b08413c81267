// orvia-drive: the game with no window and a virtual clock, played through standard input.
#include <csignal>
#include <iostream>

#include "app/command_line.h"
#include "drive/driver.h"
#include "drive/temporary_folder.h"
#include "platform/desktop/disk_folder.h"

namespace {

void Drive(const LaunchOptions& options) {
  ContentFolder content(options.content);
  std::optional<TemporaryFolder> temporary;
  DiskFolder data(options.dataDir.empty() ? temporary.emplace().path() : options.dataDir);

  HeadlessHost host(data, std::move(content));
  if (!options.locale.empty()) host.device.locale = options.locale;
  host.device.debugBuild = options.debug;
  host.seed = options.seed;
  if (options.now) host.SetNow(*options.now);

  // A script that stops listening ends the run as a quit does, with the game saved.
  std::signal(SIGPIPE, SIG_IGN);
  Driver(host, options.services).Serve(std::cin, std::cout);
}

}  // namespace

int main(int argc, char** argv) { return RunProgram(Program::Driver, argc, argv, Drive); }
