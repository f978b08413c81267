// What the offline stand-ins share: their journal, answers on a later frame, and the faults that
// services.json can give them, as in {"faults": {"social": "throws", "ads": "neverAnswers"}}.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/node.h"
#include "platform/local/local_services.h"
#include "platform/sdk/sdk.h"

class StandIn : public Component {
 public:
  // `service` is the name in the journal and under "faults".
  StandIn(const StandInContext& context, std::string service);

 protected:
  // Opens each request to the service: throws if the service is set to.
  void Reach() const;
  // Runs the answer on the next frame, unless the service is set never to answer.
  void Answer(std::function<void()> answer);
  void Record(std::string name, Params params = {}) const;
  // A start is no event, so it goes to the engine log instead of the journal.
  void NoteStart() const;

 private:
  Sequence Deliver(std::function<void()> answer);

  Journal& journal_;
  std::string service_;
  bool throws_ = false;
  bool answers_ = true;
};

// Adds a stand-in, made from the context, on a node of its own, and provides it as the service.
template <class Service, class Local>
Local& Install(const StandInContext& context, std::string nodeName) {
  auto& standIn = context.root.AddChild(std::move(nodeName)).Add<Local>(context);
  ProvideSdk<Service>(standIn);
  return standIn;
}

// Both read a key of the configuration, such as "social/login", and throw std::runtime_error, naming it, for
// a value that they cannot take. A missing key gives the first choice, or an empty list.
std::string ReadChoice(const nlohmann::json& config, const std::string& key,
                       std::initializer_list<std::string_view> choices);
std::vector<std::string> ReadTexts(const nlohmann::json& config, const std::string& key);

// Hands over each row of a list in a content file, with the file's whole object. What is missing or
// malformed, there or in `read`, throws std::runtime_error with the file and the row.
using RowReader = std::function<void(const nlohmann::json& row, const nlohmann::json& file)>;
void ReadRows(const std::string& asset, const std::string& list, const RowReader& read);
