/*
 * Appends records to one string, in the byte order that ObjectGraph's parser reads back. The
 * constructor writes the header and the library; after that the caller begins an object or an
 * array and must itself write exactly the members or items announced, as nothing here counts them.
 * A class is described in full for its first object, and later objects only name that one. Finish
 * ends the stream and gives it away, so it comes last and once.
 */
#include "core/save/nrbf/record_writer.h"

#include "core/save/nrbf/types.h"
#include "core/text_tools.h"

namespace Nrbf {
namespace {

constexpr std::int32_t kNoHeaderId = -1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kOneDimension = 1;
constexpr std::size_t kUsualStreamBytes = 32'768;

template <class Number>
void Put(std::string& bytes, Number number) {
  bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

void PutCount(std::string& bytes, std::size_t count) { Put(bytes, static_cast<std::int32_t>(count)); }

void PutText(std::string& bytes, std::string_view text) {
  std::size_t length = text.size();
  // A length of 300 gives the bytes 0xAC and 0x02: the low seven bits with the top bit set, then
  // 300 >> 7. The cast drops the higher bits.
  for (; length >= kMoreLength; length >>= kLengthBits) bytes += static_cast<char>(length | kMoreLength);
  bytes += static_cast<char>(length);
  bytes += text;
}

void PutDetails(std::string& bytes, const SlotType& slot) {
  if (slot.primitive != PrimitiveType::None) Put(bytes, slot.primitive);
  if (!slot.className.empty()) PutText(bytes, slot.className);
  if (slot.type == BinaryType::Class) Put(bytes, kLibraryId);
}

}  // namespace

SlotType SlotType::ArrayOf() const {
  if (type == BinaryType::Primitive) return {BinaryType::PrimitiveArray, primitive};
  if (type == BinaryType::String) return {BinaryType::StringArray};
  return {type, primitive, className + "[]"};
}

ClassLayout::ClassLayout(const SlotType& self, const std::vector<Member>& members)
    : record_(self.type == BinaryType::Class ? RecordType::ClassWithMembersAndTypes
                                             : RecordType::SystemClassWithMembersAndTypes) {
  PutText(bytes_, self.className);
  PutCount(bytes_, members.size());
  for (const Member& member : members) PutText(bytes_, member.name);
  // Names, types and details each form a block of their own, hence the separate passes over the
  // members.
  for (const Member& member : members) Put(bytes_, member.type.type);
  for (const Member& member : members) PutDetails(bytes_, member.type);
  if (self.type == BinaryType::Class) Put(bytes_, kLibraryId);
}

// Ids 1 and 2 belong to the root and the library, so NewId starts at 3.
RecordWriter::RecordWriter() : lastId_(kLibraryId) {
  bytes_.reserve(kUsualStreamBytes);
  Begin(RecordType::StreamHeader, kRootId);
  Put(bytes_, kNoHeaderId);
  Put(bytes_, kMajorVersion);
  Put(bytes_, kMinorVersion);
  Begin(RecordType::Library, kLibraryId);
  PutText(bytes_, kOwnLibrary);
}

void RecordWriter::Begin(RecordType record, std::int32_t id) {
  bytes_ += static_cast<char>(record);
  Put(bytes_, id);
}

void RecordWriter::BeginObject(std::int32_t id, const ClassLayout& layout) {
  // From the back, since the rows of one list come together.
  for (auto known = described_.rbegin(); known != described_.rend(); ++known) {
    // Compares addresses, not contents, so a class is recognised only if its objects share one
    // layout.
    if (known->first != &layout) continue;
    Begin(RecordType::ClassWithId, id);
    Put(bytes_, known->second);
    return;
  }
  Begin(layout.record(), id);
  bytes_ += layout.bytes();
  described_.emplace_back(&layout, id);
}

void RecordWriter::BeginArray(std::int32_t id, const SlotType& items, std::size_t length) {
  if (items.type == BinaryType::Primitive) {
    Begin(RecordType::PrimitiveArray, id);
    PutCount(bytes_, length);
  } else if (items.type == BinaryType::String) {
    Begin(RecordType::StringArray, id);
    PutCount(bytes_, length);
  } else {
    Begin(RecordType::Array, id);
    Put(bytes_, ArrayShape::Single);
    Put(bytes_, kOneDimension);
    PutCount(bytes_, length);
    Put(bytes_, items.type);
  }
  // Primitives add their type after the length, strings add nothing, and classes add their name,
  // followed by the library's id for those of type Class.
  PutDetails(bytes_, items);
}

void RecordWriter::WriteString(std::int32_t id, std::string_view text) {
  Begin(RecordType::String, id);
  PutText(bytes_, AsValidUtf8(text));
}

void RecordWriter::WriteReference(std::int32_t id) { Begin(RecordType::Reference, id); }

void RecordWriter::WriteNull() { Put(bytes_, RecordType::Null); }

std::string RecordWriter::Finish() {
  Put(bytes_, RecordType::MessageEnd);
  return std::move(bytes_);
}

}  // namespace Nrbf
