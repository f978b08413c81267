/*
 * Turns a stream into flat lists of objects, members and slots that refer to one another by index.
 * The constructor runs a Parser, which reads the records once from front to back; an object nested
 * in another is read by recursion, and the slots of unfinished objects wait in open_. References
 * may lead to objects further on, so slots hold ids until the last record is read, and Link then
 * replaces them with indexes. Text and numbers stay in the stream as views and positions, and
 * PrimitiveIn checks a number's type when it is asked for.
 */
#include "core/save/nrbf/object_graph.h"

#include <algorithm>
#include <limits>
#include <map>

#include "core/save/nrbf/byte_reader.h"
#include "core/save/nrbf/schema.h"

namespace Nrbf {
namespace {

// Far more than the game's records need, and far less than the call stack holds.
constexpr int kDeepestNesting = 64;
// So that every position and count fits a slot.
constexpr std::uint32_t kLargestCount = std::numeric_limits<std::int32_t>::max();

std::uint32_t CountOf(const auto& list) { return static_cast<std::uint32_t>(list.size()); }

}  // namespace

// Until Link has run, a slot that holds an object has the object's id for its number.
class ObjectGraph::Parser {
 public:
  Parser(ObjectGraph& graph, const Schema& schema) : graph_(graph), schema_(schema), in_(graph.stream_) {}

  void Run() {
    // Positions are kept in 32 bits, so this comes before anything is read.
    Require(graph_.stream_.size() <= kLargestCount, "The stream is too long.");
    ReadHeader();
    for (RecordType record = NextRecord(); record != RecordType::MessageEnd; record = NextRecord()) {
      ReadObject(record);
    }
    Link();
  }

 private:
  using Id = std::uint32_t;
  using Entry = std::pair<Id, std::uint32_t>;

  // Ids are taken as unsigned, so the negative id of a value becomes a large number, still
  // distinct from the others.
  static Slot SlotOf(Id id) { return {.kind = Slot::Kind::Object, .number = id}; }

  void ReadHeader() {
    Require(in_.Take<RecordType>() == RecordType::StreamHeader, "The stream has no header.");
    graph_.root_ = SlotOf(in_.Take<Id>());
    in_.Take<Id>();
    Require(in_.Take<std::int32_t>() == kMajorVersion && in_.Take<std::int32_t>() == kMinorVersion,
            "The stream's version is unknown.");
  }

  // Passes over libraries: no type is ever looked up in one.
  RecordType NextRecord() {
    auto record = in_.Take<RecordType>();
    for (; record == RecordType::Library; record = in_.Take<RecordType>()) {
      in_.Take<Id>();
      in_.TakeText();
    }
    return record;
  }

  // A bare primitive has no record byte before it, so its type must be known beforehand; a wrong
  // one would put the rest of the stream out of step. A null slot carries the length of its run,
  // which is one for a single null.
  Slot ReadSlot(PrimitiveType bare) {
    if (bare != PrimitiveType::None) return ReadPrimitive(bare);
    switch (const RecordType record = NextRecord()) {
      case RecordType::TypedPrimitive:
        return ReadPrimitive(in_.TakePrimitiveType());
      case RecordType::Reference:
        return SlotOf(in_.Take<Id>());
      case RecordType::Null:
        return {};
      case RecordType::ShortNullRun:
        return {.number = in_.Take<std::uint8_t>()};
      case RecordType::NullRun:
        return {.number = in_.TakeCount()};
      default:
        // The nested object is read whole here, and its holder keeps only the id, just as for a
        // reference.
        return SlotOf(ReadObject(record));
    }
  }

  Slot ReadPrimitive(PrimitiveType type) {
    const Slot slot{Slot::Kind::Primitive, type, in_.position()};
    in_.SkipPrimitives(type, 1);
    return slot;
  }

  Id ReadObject(RecordType record) {
    Require(++depth_ <= kDeepestNesting, "The objects are nested too deeply.");
    const auto id = in_.Take<Id>();
    const Object object = ReadBody(record, id);
    // The index is taken after the body, so nested objects come first: if object 1 holds object 3
    // in place, 3 gets index 0 and 1 gets index 1.
    indexes_.emplace_back(id, CountOf(graph_.objects_));
    graph_.objects_.push_back(object);
    --depth_;
    return id;
  }

  Object ReadBody(RecordType record, Id id) {
    switch (record) {
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::SystemClassWithMembersAndTypes:
        // The class is stored before the members are read, as an object nested among them may
        // already name it by this id.
        return ReadMembers(classes_[id] = ReadClass(record));
      case RecordType::ClassWithId:
        return ReadMembers(KnownClass(in_.Take<Id>()));
      case RecordType::String:
        return {.kind = Object::Kind::String, .bytes = in_.TakeText()};
      case RecordType::Array:
        return ReadShapedArray();
      case RecordType::PrimitiveArray: {
        const std::uint32_t length = in_.TakeCount();
        return ReadPrimitives(in_.TakePrimitiveType(), length);
      }
      case RecordType::ObjectArray:
      case RecordType::StringArray:
        return ReadItems(in_.TakeCount());
      default:
        throw BadStream("A record is unknown or out of place.");
    }
  }

  // An object of the class, as yet without its values.
  Object ReadClass(RecordType record) {
    std::vector<Member>& members = graph_.members_;
    const Object object{.bytes = in_.TakeText(), .length = in_.TakeCount(), .firstMember = CountOf(members)};
    for (std::uint32_t i = 0; i < object.length; ++i) members.push_back({in_.TakeText()});
    // Taken only after the loop, since push_back may move the members.
    const auto own = std::span(members).subspan(object.firstMember);
    if (record == RecordType::ClassWithMembers || record == RecordType::SystemClassWithMembers) {
      LookUpTypes(object.bytes, own);
    } else {
      ReadTypes(own);
    }
    const bool hasLibrary =
        record == RecordType::ClassWithMembers || record == RecordType::ClassWithMembersAndTypes;
    if (hasLibrary) in_.Take<Id>();
    return object;
  }

  void ReadTypes(std::span<Member> members) {
    // The type bytes of all members come first, then the details in the same order. For an Int32
    // and a String these are the bytes 0 and 1, then a single 8 for the Int32.
    const std::string_view types = in_.TakeBytes(members.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
      members[i].primitive = ReadTypeDetails(static_cast<BinaryType>(types[i]));
    }
  }

  void LookUpTypes(std::string_view className, std::span<Member> members) const {
    const Schema::Primitives& primitives = schema_.PrimitivesOf(className);
    for (Member& member : members) {
      // A member that the schema does not know keeps None, and its value is then read as a record.
      if (const auto known = primitives.find(member.name); known != primitives.end()) {
        member.primitive = known->second;
      }
    }
  }

  const Object& KnownClass(Id id) const {
    const auto known = classes_.find(id);
    Require(known != classes_.end(), "An object's class was never described.");
    return known->second;
  }

  // Gives the primitive type if values of this type lie bare in the stream.
  PrimitiveType ReadTypeDetails(BinaryType type) {
    Require(type <= BinaryType::PrimitiveArray, "A member's type is unknown.");
    if (type == BinaryType::Primitive) return in_.TakePrimitiveType();
    // The slot holds an array object, not the bare numbers, so the item type is passed over and
    // None is returned.
    if (type == BinaryType::PrimitiveArray) in_.TakePrimitiveType();
    if (type == BinaryType::SystemClass || type == BinaryType::Class) in_.TakeText();
    if (type == BinaryType::Class) in_.Take<Id>();
    return PrimitiveType::None;
  }

  Object ReadMembers(Object object) {
    const std::size_t first = open_.size();
    for (std::uint32_t done = 0; done < object.length;) {
      const Slot slot = ReadSlot(graph_.members_[object.firstMember + done].primitive);
      const std::uint32_t count = LengthOf(slot, object.length - done);
      // Each member has a slot of its own, also in a run of nulls.
      Require(graph_.slots_.size() + open_.size() + count <= graph_.stream_.size(),
              "The stream unfolds to far more than its size.");
      // A run of three nulls becomes three slots of one null each, so that a slot and its member
      // share the same position.
      open_.insert(open_.end(), count, count == 1 ? slot : Slot());
      done += count;
    }
    return Close(object, first);
  }

  // How many of the members or items that are left the slot stands for.
  static std::uint32_t LengthOf(Slot slot, std::uint32_t left) {
    // A run of zero would keep the callers' loops from moving on, and one that is too long would
    // wrap `left` around in ReadItems.
    const std::uint32_t count = slot.kind == Slot::Kind::Null ? slot.number : 1;
    Require(count >= 1 && count <= left, "A run of nulls does not fit its object.");
    return count;
  }

  Object ReadShapedArray() {
    const auto shape = in_.Take<ArrayShape>();
    Require(shape <= ArrayShape::RectangularOffset, "An array's shape is unknown.");
    const std::uint32_t rank = in_.TakeCount();
    std::uint64_t length = 1;
    for (std::uint32_t i = 0; i < rank; ++i) {
      // Both factors are below 2^32, so the 64-bit product cannot overflow before the check. Three
      // by four items give 12, read as one flat list.
      length *= in_.TakeCount();
      Require(length <= kLargestCount, "An array is too long.");
    }
    if (shape >= ArrayShape::SingleOffset) in_.SkipPrimitives(PrimitiveType::Int32, rank);
    const PrimitiveType bare = ReadTypeDetails(in_.Take<BinaryType>());
    const auto count = static_cast<std::uint32_t>(length);
    return bare == PrimitiveType::None ? ReadItems(count) : ReadPrimitives(bare, count);
  }

  Object ReadPrimitives(PrimitiveType type, std::uint32_t length) {
    const std::uint32_t start = in_.position();
    in_.SkipPrimitives(type, length);
    return {Object::Kind::PrimitiveArray, type, in_.Since(start), length};
  }

  Object ReadItems(std::uint32_t length) {
    const std::size_t first = open_.size();
    // Unlike in ReadMembers, a run of nulls stays one slot: a million nulls in one run take a
    // single slot, while the array's length still says a million.
    for (std::uint32_t left = length; left > 0;) {
      const Slot slot = ReadSlot(PrimitiveType::None);
      left -= LengthOf(slot, left);
      open_.push_back(slot);
    }
    return Close({.kind = Object::Kind::Array, .length = length}, first);
  }

  // Moves the open slots from `first` on into the graph, as the object's own.
  Object Close(Object object, std::size_t first) {
    const auto own = std::span(open_).subspan(first);
    object.firstSlot = CountOf(graph_.slots_);
    object.slotCount = CountOf(own);
    graph_.slots_.insert(graph_.slots_.end(), own.begin(), own.end());
    // Must follow the copy, as `own` is a view of these slots.
    open_.resize(first);
    return object;
  }

  void Link() {
    // Sorting puts equal ids side by side, which the next check relies on, and allows the binary
    // search for each slot.
    std::ranges::sort(indexes_, {}, &Entry::first);
    Require(std::ranges::adjacent_find(indexes_, {}, &Entry::first) == indexes_.end(),
            "An id is used twice.");
    Link(graph_.root_);
    for (Slot& slot : graph_.slots_) Link(slot);
  }

  void Link(Slot& slot) const {
    if (slot.kind != Slot::Kind::Object) return;
    // With the ids 1 and 3, a slot with 3 finds its entry, while a slot with 2 also lands on 3 and
    // is refused.
    const auto entry = std::ranges::lower_bound(indexes_, slot.number, {}, &Entry::first);
    Require(entry != indexes_.end() && entry->first == slot.number, "A reference leads nowhere.");
    slot.number = entry->second;
  }

  ObjectGraph& graph_;
  const Schema& schema_;
  ByteReader in_;
  int depth_ = 0;
  // By the id of the object that described each.
  std::map<Id, Object> classes_;
  // From an id to its object's index.
  std::vector<Entry> indexes_;
  // The slots of the objects that are still being read, the innermost last.
  std::vector<Slot> open_;
};

ObjectGraph::ObjectGraph(std::string_view stream, const Schema& schema) : stream_(stream) {
  Parser(*this, schema).Run();
}

// Throws for a null slot too, so a caller that allows null must look at the slot's kind first.
const ObjectGraph::Object& ObjectGraph::ObjectIn(Slot slot) const {
  Require(slot.kind == Slot::Kind::Object, "An object is missing.");
  return objects_[slot.number];
}

std::string_view ObjectGraph::PrimitiveIn(Slot slot, PrimitiveType type) const {
  // The type must match exactly: an Int32 is not widened to an Int64.
  Require(slot.kind == Slot::Kind::Primitive && slot.primitive == type, "A number has the wrong type.");
  return stream_.substr(slot.number);
}

}  // namespace Nrbf
