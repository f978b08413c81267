#include "platform/engine/log.h"

#include <cxxabi.h>

#include <array>
#include <cstdlib>
#include <iostream>
#include <typeinfo>

#include "platform/engine/internal/launch.h"

namespace {

void Write(const LogEntry& entry) {
  if (Launch* launch = Launch::Running()) {
    launch->log.Write(entry);
  } else if (entry.type != LogType::Log) {
    std::cerr << LogTypeName(entry.type) << ": " << entry.text << '\n';
  }
}

}  // namespace

std::string_view LogTypeName(LogType type) {
  constexpr std::array<std::string_view, 4> kNames{"Log", "Warning", "Error", "Exception"};
  return kNames.at(static_cast<std::size_t>(type));
}

void Log::Info(std::string text) { Write({LogType::Log, std::move(text), {}}); }

void Log::Warning(std::string text) { Write({LogType::Warning, std::move(text), {}}); }

void Log::Error(std::string text) { Write({LogType::Error, std::move(text), {}}); }

void Log::Exception(const std::exception& exception) {
  Write({LogType::Exception, exception.what(), StackTraceOf(exception)});
}

void Log::Listen(std::function<void(const LogEntry&)> listener) {
  Launch::Current().log.Listen(std::move(listener));
}

std::string StackTraceOf(const std::exception& exception) {
  const char* mangled = typeid(exception).name();
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), std::free);
  return readable ? readable.get() : mangled;
}

std::string Describe(const std::exception& exception, std::string_view separator) {
  return exception.what() + std::string(separator) + StackTraceOf(exception);
}
