// What a random life starts from: the device, the outside services' answers and the save.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <string>

#include "support/test_game.h"

// The same on every platform, which the standard distributions are not. The game has a source of its own.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : engine_(seed) {}

  double Between(double low, double high) {
    return low + (high - low) * static_cast<double>(engine_() >> 11) * 0x1p-53;
  }
  std::size_t Below(std::size_t count) { return engine_() % count; }
  bool OneIn(std::size_t count) { return Below(count) == 0; }
  const auto& Pick(const auto& list) { return list.at(Below(list.size())); }

 private:
  std::mt19937_64 engine_;
};

struct Circumstances {
  GameOptions options;
  std::string description;
};

Circumstances DrawCircumstances(Dice& dice);
