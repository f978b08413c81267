/*
 * Takes the checked and variable-length parts of a stream: counts, texts, type codes and runs of
 * values to skip. All of it goes through Take and TakeBytes, which guard the end and move the
 * position.
 */
#include "core/save/nrbf/byte_reader.h"

#include <algorithm>

namespace Nrbf {
namespace {

constexpr int kMostLengthBytes = 5;

// 0 where it varies, and for a number that names no type.
std::uint64_t SizeOf(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
      return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
      return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
      return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
      return 8;
    default:
      return 0;
  }
}

}  // namespace

std::uint32_t ByteReader::TakeCount() {
  // Read as signed, so that -1 is refused and does not become 4294967295.
  const auto count = Take<std::int32_t>();
  Require(count >= 0, "A count is negative.");
  return static_cast<std::uint32_t>(count);
}

std::string_view ByteReader::TakeText() {
  std::uint64_t length = 0;
  for (int i = 0; i < kMostLengthBytes; ++i) {
    const std::uint64_t part = Take<std::uint8_t>();
    // Each byte gives seven bits, the lowest first, and its top bit says that more follow. The
    // bytes 172 and 2 make 44 + 2 * 128 = 300.
    length |= (part % kMoreLength) << (i * kLengthBits);
    if (part < kMoreLength) return TakeBytes(length);
  }
  throw BadStream("The length of a text has no end.");
}

PrimitiveType ByteReader::TakePrimitiveType() {
  const auto type = Take<PrimitiveType>();
  // Char and Decimal have no fixed size, so they must be let through by name. SkipPrimitives
  // relies on this check: an unknown type has size 0 and would skip nothing.
  Require(SizeOf(type) > 0 || type == PrimitiveType::Char || type == PrimitiveType::Decimal,
          "A primitive type is unknown.");
  return type;
}

void ByteReader::SkipPrimitives(PrimitiveType type, std::uint32_t count) {
  if (type == PrimitiveType::Char) {
    for (; count > 0; --count) SkipCharacter();
  } else if (type == PrimitiveType::Decimal) {
    for (; count > 0; --count) TakeText();
  } else {
    // The product is 64 bits wide, so a huge count cannot wrap round to a small one.
    TakeBytes(SizeOf(type) * count);
  }
}

// In UTF-8 the leading ones of the first byte count the bytes of a character that has several.
void ByteReader::SkipCharacter() { TakeBytes(std::max(std::countl_one(Take<std::uint8_t>()), 1) - 1); }

}  // namespace Nrbf
