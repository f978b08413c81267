// The engine log, and the guard that turns an exception into an entry of it.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

enum class LogType { Log, Warning, Error, Exception };

std::string_view LogTypeName(LogType type);

struct LogEntry {
  LogType type = LogType::Log;
  std::string text;
  std::string stackTrace;
};

class Log {
 public:
  static void Info(std::string text);
  static void Warning(std::string text);
  static void Error(std::string text);
  static void Exception(const std::exception& exception);
  // The listener hears every entry until the app shuts down. It may itself write to the log.
  static void Listen(std::function<void(const LogEntry&)> listener);
};

// What stands in for a stack trace in reports: the exception's type.
std::string StackTraceOf(const std::exception& exception);
// The exception's message, the separator, and its stack trace.
std::string Describe(const std::exception& exception, std::string_view separator);

template <class Call>
void Guarded(Call&& call) {
  try {
    call();
  } catch (const std::exception& exception) {
    Log::Exception(exception);
  }
}
