// What each C++ type is in a stream. A record takes part by giving its name and listing its members:
//   template <> inline constexpr Declaration kDeclaration<Stat> = ValueRecord("Orvia.Stat");
//   void Members(auto& visit, Stat& stat) { visit("currentValue", stat.currentValue); ... }
// An enumeration needs only the name. A class that may be none is held in a std::optional.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/ordered_map.h"
#include "core/save/nrbf/format.h"
#include "platform/engine/time.h"

namespace Nrbf {

// Every declared record belongs to the first; primitives, texts, lists and maps to the second.
inline constexpr std::string_view kOwnLibrary =
    "Orvia2, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

inline constexpr std::string_view kListName = "System.Collections.Generic.List`1";
inline constexpr std::string_view kMapName = "System.Collections.Generic.Dictionary`2";
inline constexpr std::string_view kPairName = "System.Collections.Generic.KeyValuePair`2";
inline constexpr std::string_view kComparerName = "System.Collections.Generic.GenericEqualityComparer`1";

struct Declaration {
  std::string_view name;
  // A value lies inside the object that holds it; anything else is an object of its own.
  bool isValue = false;
  PrimitiveType primitive = PrimitiveType::None;
};

constexpr Declaration ClassRecord(std::string_view name) { return {name, false}; }
constexpr Declaration ValueRecord(std::string_view name) { return {name, true}; }

template <class T>
inline constexpr Declaration kDeclaration{};
template <>
inline constexpr Declaration kDeclaration<bool>{"System.Boolean", true, PrimitiveType::Boolean};
template <>
inline constexpr Declaration kDeclaration<std::int32_t>{"System.Int32", true, PrimitiveType::Int32};
template <>
inline constexpr Declaration kDeclaration<std::int64_t>{"System.Int64", true, PrimitiveType::Int64};
template <>
inline constexpr Declaration kDeclaration<float>{"System.Single", true, PrimitiveType::Single};
template <>
inline constexpr Declaration kDeclaration<double>{"System.Double", true, PrimitiveType::Double};
template <>
inline constexpr Declaration kDeclaration<DateTime>{"System.DateTime", true, PrimitiveType::DateTime};

template <class T, template <class...> class Template>
inline constexpr bool kIsMadeFrom = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool kIsMadeFrom<Template<Arguments...>, Template> = true;

template <class T>
concept Primitive = (kDeclaration<T>.primitive != PrimitiveType::None);
template <class T>
concept String = std::is_same_v<T, std::string>;
template <class T>
concept Record = !Primitive<T> && !kDeclaration<T>.name.empty();
template <class T>
concept Optional = kIsMadeFrom<T, std::optional>;
template <class T>
concept List = kIsMadeFrom<T, std::vector>;
template <class T>
concept Map = kIsMadeFrom<T, OrderedMap>;
// An entry of a map.
template <class T>
concept Pair = kIsMadeFrom<T, std::pair>;

// What a record holds before its members are read.
template <class T>
T Blank() {
  return T();
}

// Calls visit(name, member) for each member, in the order of the stream.
template <class T>
void VisitMembers(auto&& visit, T& object) {
  if constexpr (std::is_enum_v<T>) {
    auto number = static_cast<std::int32_t>(object);
    visit("value__", number);
    object = static_cast<T>(number);
  } else if constexpr (Pair<T>) {
    visit("key", object.first);
    visit("value", object.second);
  } else {
    Members(visit, object);
  }
}

// For a visitor that only looks.
template <class T>
void VisitMembers(auto&& visit, const T& object) {
  if constexpr (std::is_enum_v<T>) {
    visit("value__", static_cast<std::int32_t>(object));
  } else {
    // One list of members serves reading too, so it cannot take a constant.
    VisitMembers([&](std::string_view name, const auto& member) { visit(name, member); },
                 const_cast<T&>(object));
  }
}

// The name and the library, in the form that a generic type's name holds.
template <class T>
std::string TypeArgument();

template <class T>
std::string TypeName() {
  if constexpr (String<T>) {
    return "System.String";
  } else if constexpr (List<T>) {
    return std::string(kListName) + '[' + TypeArgument<typename T::value_type>() + ']';
  } else if constexpr (Map<T>) {
    return std::string(kMapName) + TypeName<typename T::value_type>().substr(kPairName.size());
  } else if constexpr (Pair<T>) {
    return std::string(kPairName) + '[' + TypeArgument<typename T::first_type>() + ',' +
           TypeArgument<typename T::second_type>() + ']';
  } else {
    static_assert(Primitive<T> || Record<T>, "The type has no declaration.");
    return std::string(kDeclaration<T>.name);
  }
}

template <class T>
std::string TypeArgument() {
  return '[' + TypeName<T>() + ", " + std::string(Record<T> ? kOwnLibrary : kSystemLibrary) + ']';
}

}  // namespace Nrbf
