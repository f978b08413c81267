// The objects of a stream, whatever their types. Nothing in the stream is trusted: the time and the memory
// that parsing takes are in proportion to its size.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/save/nrbf/format.h"

namespace Nrbf {

class Schema;

// What a member or an item of an array holds.
struct Slot {
  enum class Kind : std::uint8_t { Null, Primitive, Object };

  Kind kind = Kind::Null;
  PrimitiveType primitive = PrimitiveType::None;
  // How many nulls in a row, where in the stream the primitive lies, or which object.
  std::uint32_t number = 1;
};

class ObjectGraph {
 public:
  struct Member {
    std::string_view name;
    // None unless the value lies bare in the stream.
    PrimitiveType primitive = PrimitiveType::None;
  };

  struct Object {
    enum class Kind : std::uint8_t { Class, String, Array, PrimitiveArray };

    Kind kind = Kind::Class;
    PrimitiveType primitive = PrimitiveType::None;
    // The name of a class, the text of a string, or the bytes of an array of primitives.
    std::string_view bytes = {};
    // Of members or items; a run of nulls makes an array longer than its slots.
    std::uint32_t length = 0;
    std::uint32_t firstMember = 0;
    std::uint32_t firstSlot = 0;
    std::uint32_t slotCount = 0;
  };

  // Throws BadStream. The graph points into the stream, which must outlive it.
  ObjectGraph(std::string_view stream, const Schema& schema);

  Slot root() const { return root_; }
  // Each throws BadStream for a slot that holds something else.
  const Object& ObjectIn(Slot slot) const;
  // The stream from the primitive's first byte on.
  std::string_view PrimitiveIn(Slot slot, PrimitiveType type) const;

  std::span<const Member> MembersOf(const Object& object) const {
    return std::span(members_).subspan(object.firstMember, object.length);
  }
  std::span<const Slot> SlotsOf(const Object& object) const {
    return std::span(slots_).subspan(object.firstSlot, object.slotCount);
  }

 private:
  class Parser;

  std::string_view stream_;
  std::vector<Object> objects_;
  std::vector<Member> members_;
  std::vector<Slot> slots_;
  Slot root_;
};

}  // namespace Nrbf
