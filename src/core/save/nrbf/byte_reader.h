// Takes the numbers and texts of a stream from its front. Throws BadStream rather than pass its end.
#pragma once

#include <cstring>
#include <string_view>

#include "core/save/nrbf/format.h"

namespace Nrbf {

inline void Require(bool condition, const char* fault) {
  if (!condition) throw BadStream(fault);
}

class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  std::uint32_t position() const { return static_cast<std::uint32_t>(position_); }
  // What has been taken since that position.
  std::string_view Since(std::uint32_t start) const { return bytes_.substr(start, position_ - start); }

  std::string_view TakeBytes(std::uint64_t count) {
    Require(count <= bytes_.size() - position_, "The stream ends too early.");
    position_ += count;
    return {bytes_.data() + position_ - count, count};
  }

  template <class Number>
  Number Take() {
    Number number;
    std::memcpy(&number, TakeBytes(sizeof number).data(), sizeof number);
    return number;
  }

  std::uint32_t TakeCount();
  std::string_view TakeText();
  PrimitiveType TakePrimitiveType();
  void SkipPrimitives(PrimitiveType type, std::uint32_t count);

 private:
  void SkipCharacter();

  std::string_view bytes_;
  std::size_t position_ = 0;
};

}  // namespace Nrbf
