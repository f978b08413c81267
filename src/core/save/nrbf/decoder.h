// Builds a record, a list or a map from a stream: Nrbf::Decode<PlayerData>(bytes). The C++ types alone decide
// what is built. Members are matched by name: an unknown one is ignored, and a missing one keeps its value.
#pragma once

#include <algorithm>
#include <set>

#include "core/save/nrbf/byte_reader.h"
#include "core/save/nrbf/object_graph.h"
#include "core/save/nrbf/schema.h"
#include "core/text_tools.h"

namespace Nrbf {

// A vector cannot be null, nor can its rows. Such a list is read as empty and such a row left out; the names
// of the members where that happened are kept here, a row's with "[]" added.
using Gaps = std::set<std::string>;

template <class Root>
class Decoder {
 public:
  explicit Decoder(std::string_view stream)
      : graph_(stream, Schema::Of<Root>()), allowance_(kBaseAllowance + kAllowancePerByte * stream.size()) {}

  Root Run() {
    Root root = Blank<Root>();
    Read(graph_.root(), root, "");
    return root;
  }

  const Gaps& gaps() const { return gaps_; }

 private:
  using Object = ObjectGraph::Object;

  // In bytes built and names compared. Without it, a small stream that refers to one large object again and
  // again could take any amount of memory and time.
  static constexpr std::uint64_t kBaseAllowance = 1 << 20;
  static constexpr std::uint64_t kAllowancePerByte = 16;

  template <class T>
  void Read(Slot slot, T& value, std::string_view name) {
    if constexpr (Primitive<T>) {
      ByteReader bytes(graph_.PrimitiveIn(slot, kDeclaration<T>.primitive));
      value = TakePrimitive<T>(bytes);
    } else if (slot.kind != Slot::Kind::Null) {
      ReadObject(graph_.ObjectIn(slot), value, name);
    } else if constexpr (String<T> || Optional<T>) {
      value = T();
    } else {
      Require(List<T> || Map<T>, "A value is null.");
      gaps_.emplace(name);
    }
  }

  template <class T>
  static T TakePrimitive(ByteReader& bytes) {
    if constexpr (std::is_same_v<T, bool>) {
      return bytes.Take<std::uint8_t>() != 0;
    } else if constexpr (std::is_same_v<T, DateTime>) {
      const std::optional<DateTime> moment = DateTime::FromPacked(bytes.Take<std::int64_t>());
      if (!moment) throw BadStream("A date is out of range.");
      return *moment;
    } else {
      return bytes.Take<T>();
    }
  }

  void ReadObject(const Object& object, std::string& text, std::string_view /*name*/) {
    Require(object.kind == Object::Kind::String, "A text has the wrong type.");
    Spend(object.bytes.size());
    text = AsValidUtf8(object.bytes);
  }

  template <class T>
  void ReadObject(const Object& object, std::optional<T>& value, std::string_view name) {
    ReadObject(object, value.emplace(Blank<T>()), name);
  }

  template <class T>
  void ReadObject(const Object& object, T& record, std::string_view /*name*/) {
    RequireClass(object, Pair<T> ? kPairName : kDeclaration<T>.name);
    std::size_t position = 0;
    const auto read = [&]<class Member>(std::string_view name, Member& member) {
      if (const Slot* slot = Find(object, name, position++)) {
        this->Read(*slot, member, name);
      } else if (List<Member> || Map<Member>) {
        gaps_.emplace(name);
      }
    };
    VisitMembers(read, record);
  }

  template <class Item>
  void ReadObject(const Object& object, std::vector<Item>& list, std::string_view name) {
    RequireClass(object, kListName);
    const Slot* items = Find(object, "_items", 0);
    const Slot* sizeSlot = Find(object, "_size", 1);
    if (items == nullptr || sizeSlot == nullptr) throw BadStream("A list is incomplete.");
    std::int32_t size = 0;
    Read(*sizeSlot, size, name);
    const Object& array = graph_.ObjectIn(*items);
    Require(size >= 0 && static_cast<std::uint32_t>(size) <= array.length,
            "A list is longer than its items.");
    list = ReadItems<Item>(array, static_cast<std::uint32_t>(size), name);
  }

  template <class Item>
  void ReadObject(const Object& object, OrderedMap<Item>& map, std::string_view name) {
    RequireClass(object, kMapName);
    const Slot* pairs = Find(object, "KeyValuePairs", 3);
    if (pairs == nullptr || pairs->kind == Slot::Kind::Null) return;
    const Object& array = graph_.ObjectIn(*pairs);
    for (auto& [key, item] : ReadItems<std::pair<std::string, Item>>(array, array.length, name)) {
      Spend(map.size());
      Require(map.TryAdd(key, std::move(item)), "A key is used twice.");
    }
  }

  template <Primitive Item>
  std::vector<Item> ReadItems(const Object& array, std::uint32_t count, std::string_view /*name*/) {
    Require(array.kind == Object::Kind::PrimitiveArray && array.primitive == kDeclaration<Item>.primitive,
            "An array has the wrong type.");
    std::vector<Item> items = RoomFor<Item>(count);
    ByteReader bytes(array.bytes);
    while (items.size() < count) items.push_back(TakePrimitive<Item>(bytes));
    return items;
  }

  template <class Item>
  std::vector<Item> ReadItems(const Object& array, std::uint32_t count, std::string_view name) {
    Require(array.kind == Object::Kind::Array, "An array has the wrong type.");
    std::vector<Item> items = RoomFor<Item>(std::min(count, array.slotCount));
    for (const Slot slot : graph_.SlotsOf(array)) {
      if (count == 0) break;
      if (slot.kind == Slot::Kind::Null) {
        gaps_.insert(std::string(name) + "[]");
        count -= std::min(count, slot.number);
      } else {
        Read(slot, items.emplace_back(Blank<Item>()), name);
        --count;
      }
    }
    return items;
  }

  template <class Item>
  std::vector<Item> RoomFor(std::uint32_t count) {
    Spend(sizeof(Item) * count);
    std::vector<Item> items;
    items.reserve(count);
    return items;
  }

  // A generic class may have any arguments: its items are checked one by one.
  static void RequireClass(const Object& object, std::string_view name) {
    const std::string_view found = object.bytes;
    Require(object.kind == Object::Kind::Class && found.starts_with(name) &&
                (found.size() == name.size() || found.substr(name.size()).starts_with("[[")),
            "An object has the wrong type.");
  }

  // None for a missing member.
  const Slot* Find(const Object& object, std::string_view name, std::size_t usualPosition) {
    const std::span members = graph_.MembersOf(object);
    std::size_t position = usualPosition;
    if (position >= members.size() || members[position].name != name) {
      Spend(members.size());
      position = std::ranges::find(members, name, &ObjectGraph::Member::name) - members.begin();
    }
    return position < members.size() ? &graph_.SlotsOf(object)[position] : nullptr;
  }

  void Spend(std::uint64_t amount) {
    Require(amount <= allowance_, "The stream unfolds to far more than its size.");
    allowance_ -= amount;
  }

  ObjectGraph graph_;
  std::uint64_t allowance_;
  Gaps gaps_;
};

// Throws BadStream.
template <class T>
T Decode(std::string_view stream) {
  return Decoder<T>(stream).Run();
}

}  // namespace Nrbf
