// Upper case, lower case and dictionary order for the Latin alphabets.
#include <tuple>

#include "platform/engine/culture.h"
#include "platform/engine/utf8.h"

namespace {

// Letter by letter: the small form, the capital, and the plain letter with which it sorts.
constexpr std::u32string_view kSmall =
    U"àáâãäåæçèéêëìíîïðñòóôõöøùúûüýÿāăąćčďđēėęěğģīįķĺļľłńņňőœŕřśşšșţťțūůűųźżž";
constexpr std::u32string_view kCapital =
    U"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝŸĀĂĄĆČĎĐĒĖĘĚĞĢĪĮĶĹĻĽŁŃŅŇŐŒŔŘŚŞŠȘŢŤȚŪŮŰŲŹŻŽ";
constexpr std::u32string_view kPlain =
    U"aaaaaaaceeeeiiiidnoooooouuuuyyaaaccddeeeeggiikllllnnnoorrsssstttuuuuzzz";
static_assert(kSmall.size() == kCapital.size() && kSmall.size() == kPlain.size());

char32_t Translate(char32_t letter, std::u32string_view from, std::u32string_view to) {
  const std::size_t index = letter < 0x80 ? std::u32string_view::npos : from.find(letter);
  return index == std::u32string_view::npos ? letter : to[index];
}

char32_t Small(char32_t letter) {
  return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : Translate(letter, kCapital, kSmall);
}

char32_t Capital(char32_t letter) {
  return letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : Translate(letter, kSmall, kCapital);
}

// Bytes that are no UTF-8 pass through as they are.
template <class Write>
std::string Rewrite(std::string_view text, Write write) {
  std::string rewritten;
  while (!text.empty()) {
    const char firstByte = text.front();
    if (const std::optional<char32_t> letter = utf8::TakeCharacter(text)) {
      write(rewritten, *letter);
    } else {
      rewritten += firstByte;
    }
  }
  return rewritten;
}

std::string WithoutAccents(std::string_view smallText) {
  return Rewrite(smallText, [](std::string& out, char32_t letter) {
    if (letter == U'ß') {
      out += "ss";
    } else {
      utf8::Append(out, Translate(letter, kSmall, kPlain));
    }
  });
}

}  // namespace

std::string ToUpper(std::string_view text) {
  return Rewrite(text, [](std::string& out, char32_t letter) {
    if (letter == U'ß') {
      out += "SS";
    } else {
      utf8::Append(out, Capital(letter));
    }
  });
}

std::string ToLower(std::string_view text) {
  return Rewrite(text, [](std::string& out, char32_t letter) { utf8::Append(out, Small(letter)); });
}

bool Culture::Precedes(std::string_view left, std::string_view right) const {
  const std::string smallLeft = ToLower(left);
  const std::string smallRight = ToLower(right);
  // The texts themselves are compared the other way round, which puts small letters before capitals.
  return std::tuple(WithoutAccents(smallLeft), smallLeft, right) <
         std::tuple(WithoutAccents(smallRight), smallRight, left);
}
