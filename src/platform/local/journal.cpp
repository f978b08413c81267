#include "platform/local/journal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace {

constexpr std::uint64_t kMaxJournalBytes = std::uint64_t{1} << 20U;
constexpr std::size_t kUsualLineLength = 512;

// Events come several times a second for hours, so a line is written directly instead of through a JSON tree.
struct JsonWriter {
  void operator()(std::monostate /*none*/) { line += "null"; }
  void operator()(bool value) { line += value ? "true" : "false"; }

  void operator()(const std::string& text) {
    const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (std::ranges::all_of(text, isPlain)) {
      line.append(1, '"').append(text).append(1, '"');
    } else {
      line += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
  }

  template <class Number>
  void operator()(Number number) {
    if (!std::isfinite(number)) return (*this)(std::monostate());
    std::array<char, 32> digits{};
    line.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr);
  }

  std::string line;
};

}  // namespace

Journal::Journal(DataFolder& folder, Listener listener)
    : file_(folder, "journal.jsonl", kMaxJournalBytes), listener_(std::move(listener)) {}

void Journal::Record(std::string service, std::string name, Params params) {
  const JournalEntry entry{std::move(service), std::move(name), std::move(params)};
  file_.AppendLine(ToJson(entry));
  if (listener_) listener_(entry);
}

std::string ToJson(const JournalEntry& entry) {
  JsonWriter write;
  write.line.reserve(kUsualLineLength);
  write.line += R"({"service":)";
  write(entry.service);
  write.line += R"(,"name":)";
  write(entry.name);
  write.line += R"(,"params":{)";
  for (const Param& param : entry.params) {
    if (&param != &entry.params.front()) write.line += ',';
    write(param.key);
    write.line += ':';
    std::visit(write, param.value);
  }
  write.line += "}}";
  return std::move(write.line);
}
