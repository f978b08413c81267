#include "platform/engine/internal/log_book.h"

namespace {

constexpr const char* kFileName = "log.txt";
constexpr std::uint64_t kMaxFileBytes = 512ULL * 1024;
// Ends the echo of a listener that answers every entry with another.
constexpr int kMaxNesting = 3;

std::string LineOf(const LogEntry& entry, DateTime time) {
  std::string line = time.ToIso() + " " + std::string(LogTypeName(entry.type)) + ": " + entry.text;
  if (!entry.stackTrace.empty()) line += " (" + entry.stackTrace + ")";
  return line;
}

}  // namespace

LogBook::LogBook(Host& host) : host_(host), file_(host.Data(), kFileName, kMaxFileBytes) {}

void LogBook::Write(const LogEntry& entry) {
  file_.AppendLine(LineOf(entry, host_.UtcNow()));
  host_.OnLog(entry);
  if (nesting_ >= kMaxNesting) return;
  ++nesting_;
  // By index, since a listener may add another.
  for (std::size_t i = 0, count = listeners_.size(); i < count; ++i) Guarded([&] { listeners_[i](entry); });
  --nesting_;
}
