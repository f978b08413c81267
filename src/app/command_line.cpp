/*
 * Turns the arguments into LaunchOptions, hands them to the caller's function and turns the
 * outcome into an exit status. RunProgram registers the options, parses, reads the services file
 * if one was named, and only then calls `run`. Failures travel as exceptions to its catch clauses,
 * where Fail prints them.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>

#include "platform/desktop/files.h"
#include "platform/desktop/heap.h"

namespace {

// Sets a mistyped command line apart from a later failure, which gives EXIT_FAILURE.
constexpr int kUsageStatus = 2;

void AddOptions(CLI::App& parser, Program program, LaunchOptions& options, std::string& servicesFile) {
  parser.set_version_flag("--version", ORVIA_VERSION);
  parser.add_option("--data-dir", options.dataDir, "Where the save and the settings are kept")
      ->type_name("DIR");
  parser.add_option("--content", options.content, "The game's tables, texts and pictures")->type_name("DIR");
  parser.add_option("--services", servicesFile, "JSON to merge over the content's services.json")
      ->type_name("FILE");
  parser.add_option("--locale", options.locale, "Language and culture, such as de-DE")->type_name("TAG");
  parser.add_flag("--debug", options.debug, "Make the cheat panel and the event debug button reachable");
  // The game stops here, so --seed or --now given to it is an unknown option and a usage error.
  if (program != Program::Driver) return;
  parser.add_option("--seed", options.seed, "Seeds the random source")->type_name("N");
  parser.add_option("--now", options.now, "The clock at launch, as 2026-03-14T12:00:00Z")->type_name("TIME");
}

std::string ReadServices(const std::string& file) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) throw std::runtime_error("There is no services file " + file + ".");
  try {
    // Bad syntax throws and is reported with the parser's reason; valid JSON of another kind, such
    // as a list, falls through to the last throw.
    if (nlohmann::json::parse(*text).is_object()) return *text;
  } catch (const nlohmann::json::exception& fault) {
    throw std::runtime_error(file + ": " + fault.what());
  }
  throw std::runtime_error(file + ": expected a JSON object.");
}

int Fail(const std::string& name, std::string message, int status) {
  // An exception's text may span lines, and the report has to stay on one.
  std::replace(message.begin(), message.end(), '\n', ' ');
  std::cerr << name << ": " << message << '\n';
  return status;
}

}  // namespace

int RunProgram(Program program, int argc, char** argv, const std::function<void(const LaunchOptions&)>& run) {
  ReserveLaunchHeap();
  const bool isGame = program == Program::Game;
  const std::string name = isGame ? "orvia" : "orvia-drive";
  CLI::App parser(isGame ? "Orvia 2, an idle life simulation."
                         : "Orvia 2 with no window: one command a line in, one line of JSON out.",
                  name);
  try {
    LaunchOptions options;
    std::string servicesFile;
    AddOptions(parser, program, options, servicesFile);
    parser.parse(argc, argv);
    if (!servicesFile.empty()) options.services = ReadServices(servicesFile);
    run(options);
    return EXIT_SUCCESS;
  } catch (const CLI::Success& request) {
    // A request for help or the version arrives as an exception. Success derives from ParseError,
    // so it has to be caught first, or the request would end as a usage error.
    return parser.exit(request);
  } catch (const CLI::ParseError& fault) {
    return Fail(name, std::string(fault.what()) + " (see --help)", kUsageStatus);
  } catch (const std::exception& fault) {
    return Fail(name, fault.what(), EXIT_FAILURE);
  }
}
