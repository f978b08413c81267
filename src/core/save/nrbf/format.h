// The vocabulary of MS-NRBF, the binary format of the save file.
#pragma once

#include <bit>
#include <cstdint>
#include <stdexcept>

namespace Nrbf {

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory.");

// Those of an object graph.
enum class RecordType : std::uint8_t {
  StreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  String = 6,
  Array = 7,
  TypedPrimitive = 8,
  Reference = 9,
  Null = 10,
  MessageEnd = 11,
  Library = 12,
  ShortNullRun = 13,
  NullRun = 14,
  PrimitiveArray = 15,
  ObjectArray = 16,
  StringArray = 17,
};

enum class BinaryType : std::uint8_t {
  Primitive,
  String,
  Object,
  SystemClass,
  Class,
  ObjectArray,
  StringArray,
  PrimitiveArray,
};

enum class PrimitiveType : std::uint8_t {
  None = 0,
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

enum class ArrayShape : std::uint8_t {
  Single,
  Jagged,
  Rectangular,
  SingleOffset,
  JaggedOffset,
  RectangularOffset,
};

inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;

// The length of a text comes seven bits to a byte, the lowest first; the top bit says that more follow.
inline constexpr int kLengthBits = 7;
inline constexpr unsigned kMoreLength = 0x80;

// The bytes are no stream, or not one of the record that was asked for.
class BadStream : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Nrbf
