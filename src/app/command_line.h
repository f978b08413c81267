// What the game and its driver have in common: their options, and how they report a failure.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

enum class Program { Game, Driver };

// An empty value was not given.
struct LaunchOptions {
  std::filesystem::path dataDir;
  std::filesystem::path content;
  // The text of the file, a JSON object.
  std::string services;
  std::string locale;
  bool debug = false;
  // For the driver only.
  std::uint64_t seed = 1;
  std::optional<std::string> now;
};

// Reads the command line, calls `run`, and gives the exit status. A bad option, and whatever `run` throws,
// becomes one line on standard error.
int RunProgram(Program program, int argc, char** argv, const std::function<void(const LaunchOptions&)>& run);
