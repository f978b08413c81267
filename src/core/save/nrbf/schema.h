// A stream may describe a class without its members' types. Which of them lie bare in the stream is then
// known only from the declarations of the records that it is read into.
#pragma once

#include <map>

#include "core/save/nrbf/types.h"

namespace Nrbf {

class Schema {
 public:
  using Primitives = std::map<std::string_view, PrimitiveType>;

  // Of the type and of all that it holds.
  template <class T>
  static const Schema& Of() {
    static const Schema schema = [] {
      Schema all;
      all.Add<T>();
      return all;
    }();
    return schema;
  }

  // The class's primitive members by name. Empty for an unknown class.
  const Primitives& PrimitivesOf(std::string_view className) const;

 private:
  // Another writer may name other versions of the libraries in a generic class's arguments.
  static std::string WithoutLibraries(std::string_view className);

  template <class T>
  void Add() {
    if constexpr (Optional<T>) {
      Add<typename T::value_type>();
    } else if constexpr (List<T> || Map<T>) {
      classes_[WithoutLibraries(TypeName<T>())] =
          List<T> ? Primitives{{"_size", PrimitiveType::Int32}, {"_version", PrimitiveType::Int32}}
                  : Primitives{{"Version", PrimitiveType::Int32}, {"HashSize", PrimitiveType::Int32}};
      Add<typename T::value_type>();
    } else if constexpr (Record<T> || Pair<T>) {
      Primitives& primitives = classes_[WithoutLibraries(TypeName<T>())];
      const auto add = [&]<class Member>(std::string_view name, const Member&) {
        if (Primitive<Member>) primitives[name] = kDeclaration<Member>.primitive;
        this->Add<Member>();
      };
      const T blank{};
      VisitMembers(add, blank);
    }
  }

  std::map<std::string, Primitives> classes_;
};

}  // namespace Nrbf
