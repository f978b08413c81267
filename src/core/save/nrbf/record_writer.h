// Writes the records of one stream, and hands out the ids of its objects.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/save/nrbf/format.h"

namespace Nrbf {

// The declared type of a member, or of an array's items.
struct SlotType {
  BinaryType type = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::None;
  std::string className = {};

  SlotType ArrayOf() const;
};

// A class as the first of its objects in a stream describes it. Made once, it serves every stream.
class ClassLayout {
 public:
  struct Member {
    std::string_view name;
    SlotType type;
  };

  ClassLayout(const SlotType& self, const std::vector<Member>& members);

  RecordType record() const { return record_; }
  const std::string& bytes() const { return bytes_; }

 private:
  RecordType record_;
  std::string bytes_;
};

class RecordWriter {
 public:
  static constexpr std::int32_t kRootId = 1;

  // Begins with the header and the library.
  RecordWriter();

  std::int32_t NewId() { return ++lastId_; }
  // Nothing may refer to a value, which its negative id shows.
  std::int32_t NewValueId() { return -NewId(); }

  // The members or the items follow. The layout must outlive the writer.
  void BeginObject(std::int32_t id, const ClassLayout& layout);
  void BeginArray(std::int32_t id, const SlotType& items, std::size_t length);
  void WriteString(std::int32_t id, std::string_view text);
  void WriteReference(std::int32_t id);
  void WriteNull();

  template <class Number>
  void WriteNumber(Number number) {
    bytes_.append(reinterpret_cast<const char*>(&number), sizeof number);
  }

  std::string Finish();

 private:
  void Begin(RecordType record, std::int32_t id);

  std::string bytes_;
  std::int32_t lastId_;
  // With the id of the object that described each.
  std::vector<std::pair<const ClassLayout*, std::int32_t>> described_;
};

}  // namespace Nrbf
