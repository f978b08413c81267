// Turns a record, a list or a map into a stream: Nrbf::Encode(data).
#pragma once

#include "core/save/nrbf/record_writer.h"
#include "core/save/nrbf/types.h"

namespace Nrbf {

// An optional takes the type of what it holds, so a class's layout does not depend on whether the
// member has a value. The slot is built on the first call for each type and shared by later calls.
template <class T>
const SlotType& SlotTypeOf() {
  if constexpr (Optional<T>) {
    return SlotTypeOf<typename T::value_type>();
  } else {
    static const SlotType slot = []() -> SlotType {
      if (Primitive<T>) return {BinaryType::Primitive, kDeclaration<T>.primitive};
      if (String<T>) return {BinaryType::String};
      return {Record<T> ? BinaryType::Class : BinaryType::SystemClass, PrimitiveType::None, TypeName<T>()};
    }();
    return slot;
  }
}

// An object that is no value is referred to where it is met, and written when its turn comes.
class Encoder {
 public:
  // Writes the root, then the queue of objects met on the way, then the comparer. If the root's
  // only member is a list of three numbers, the root gets id 1, the list 3 and its array of items
  // 4, as 2 belongs to the library. The root must stay unchanged until this returns, since the
  // queue keeps only addresses into it.
  template <class T>
  std::string Run(const T& root) {
    WriteObject(RecordWriter::kRootId, root);
    // Writing one may add more.
    for (std::size_t next = 0; next < waiting_.size(); ++next) {
      // A copy, as the call below may add to the queue and move its elements. The loop counts by
      // index for the same reason.
      const Waiting object = waiting_[next];
      object.write(*this, object.id, object.address);
    }
    // The id stays 0 if no map was met. The comparer has no members, so its record is complete as
    // soon as it begins.
    if (comparerId_ != 0) out_.BeginObject(comparerId_, ComparerLayout());
    return out_.Finish();
  }

 private:
  struct Waiting {
    std::int32_t id;
    const void* address;
    // Restores the type that the bare address has lost.
    void (*write)(Encoder&, std::int32_t, const void*);
  };

  template <class T>
  void WriteSlot(const T& value) {
    // Comes before the other primitives because a date goes out in its packed form, not as its
    // bytes in memory.
    if constexpr (std::is_same_v<T, DateTime>) {
      out_.WriteNumber(value.ToPacked());
    } else if constexpr (Primitive<T>) {
      out_.WriteNumber(value);
    } else if constexpr (String<T>) {
      out_.WriteString(out_.NewId(), value);
    } else if constexpr (Optional<T>) {
      value ? WriteSlot(*value) : out_.WriteNull();
    } else if constexpr (Pair<T> || kDeclaration<T>.isValue) {
      // Written in place, members and all, in the middle of the object that holds it.
      WriteObject(out_.NewValueId(), value);
    } else {
      ReferTo(&value, [](Encoder& encoder, std::int32_t id, const void* address) {
        encoder.WriteObject(id, *static_cast<const T*>(address));
      });
    }
  }

  void ReferTo(const void* address, decltype(Waiting::write) write) {
    // The id is fixed here, so the reference can go out before the object that it names.
    waiting_.push_back({out_.NewId(), address, write});
    out_.WriteReference(waiting_.back().id);
  }

  template <class Collection>
  void ReferToItems(const Collection& collection) {
    ReferTo(&collection, [](Encoder& encoder, std::int32_t id, const void* address) {
      const auto& items = *static_cast<const Collection*>(address);
      encoder.out_.BeginArray(id, SlotTypeOf<typename Collection::value_type>(), items.size());
      for (const auto& item : items) encoder.WriteSlot(item);
    });
  }

  template <class T>
  void WriteObject(std::int32_t id, const T& record) {
    // Static because the writer knows a described class by its layout's address. The first record
    // serves for all of its type, as only the members' names and declared types enter the layout.
    static const ClassLayout layout = RecordLayout(record);
    out_.BeginObject(id, layout);
    VisitMembers([this](std::string_view, const auto& member) { this->WriteSlot(member); }, record);
  }

  template <class Item>
  void WriteObject(std::int32_t id, const std::vector<Item>& list) {
    static const ClassLayout layout(SlotTypeOf<std::vector<Item>>(),
                                    {{"_items", SlotTypeOf<Item>().ArrayOf()},
                                     {"_size", SlotTypeOf<std::int32_t>()},
                                     {"_version", SlotTypeOf<std::int32_t>()}});
    out_.BeginObject(id, layout);
    ReferToItems(list);
    WriteCount(list);
    WriteCount(list);
  }

  template <class Item>
  void WriteObject(std::int32_t id, const OrderedMap<Item>& map) {
    // An empty map has no KeyValuePairs member, so it needs a description of its own.
    static const ClassLayout emptyLayout = MapLayout<OrderedMap<Item>>(/*hasEntries=*/false);
    static const ClassLayout layout = MapLayout<OrderedMap<Item>>(/*hasEntries=*/true);
    // Zero means that no map has come yet; the ids from NewId start at 3.
    if (comparerId_ == 0) comparerId_ = out_.NewId();
    out_.BeginObject(id, map.empty() ? emptyLayout : layout);
    WriteCount(map);
    out_.WriteReference(comparerId_);
    WriteCount(map);
    if (!map.empty()) ReferToItems(map);
  }

  // Also serves as a collection's version, the number of changes made to it, and as a map's hash size.
  void WriteCount(const auto& collection) { out_.WriteNumber(static_cast<std::int32_t>(collection.size())); }

  template <class T>
  static ClassLayout RecordLayout(const T& record) {
    std::vector<ClassLayout::Member> members;
    const auto add = [&]<class Member>(std::string_view name, const Member&) {
      members.push_back({name, SlotTypeOf<Member>()});
    };
    VisitMembers(add, record);
    return {SlotTypeOf<T>(), members};
  }

  template <class T>
  static ClassLayout MapLayout(bool hasEntries) {
    // The order must match the values that WriteObject writes for a map.
    std::vector<ClassLayout::Member> members{{"Version", SlotTypeOf<std::int32_t>()},
                                             {"Comparer", ComparerType()},
                                             {"HashSize", SlotTypeOf<std::int32_t>()}};
    if (hasEntries) members.push_back({"KeyValuePairs", SlotTypeOf<typename T::value_type>().ArrayOf()});
    return {SlotTypeOf<T>(), members};
  }

  static SlotType ComparerType() {
    return {BinaryType::SystemClass, PrimitiveType::None,
            std::string(kComparerName) + '[' + TypeArgument<std::string>() + ']'};
  }

  static const ClassLayout& ComparerLayout() {
    static const ClassLayout layout(ComparerType(), {});
    return layout;
  }

  RecordWriter out_;
  std::vector<Waiting> waiting_;
  // All maps share one comparer of keys.
  std::int32_t comparerId_ = 0;
};

template <class T>
std::string Encode(const T& root) {
  // Each call takes a fresh encoder, as Finish gives the writer's bytes away and the ids must
  // start anew.
  return Encoder().Run(root);
}

}  // namespace Nrbf
