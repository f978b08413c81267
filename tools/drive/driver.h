// The driver's protocol: one command a line in, one line of JSON out.
#pragma once

#include <iosfwd>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "drive/headless_game.h"
#include "platform/desktop/offscreen.h"

class Driver {
 public:
  // Launches the game. Faulty content throws.
  Driver(HeadlessHost& host, std::string services);

  // Answers commands until the input ends or the game quits.
  void Serve(std::istream& commands, std::ostream& answers);

 private:
  using Json = nlohmann::ordered_json;
  class Arguments;

  Json Answer(std::string_view line);
  // False when the command is none of those that do something.
  bool Act(std::string_view command, Arguments& arguments);
  Json Report(std::string_view command, Arguments& arguments);
  Json Screen();
  Json Audit();
  Json TakeLog();
  Offscreen& offscreen();

  HeadlessHost& host_;
  Json events_ = Json::array();
  HeadlessGame game_;
  // Made on first use, since most runs draw nothing.
  std::optional<Offscreen> offscreen_;
};
