/*
 * Walks once through a label's text, taking a tag or a character off the front at each step, and
 * returns what is to be laid out. Open size tags are kept on a stack whose bottom, the label's own
 * size, is never removed. Tags count only in rich text; otherwise they come out as characters.
 */
#include "platform/desktop/rich_text.h"

#include <algorithm>
#include <charconv>

#include "platform/engine/culture.h"
#include "platform/engine/utf8.h"

namespace {

constexpr std::string_view kSizeEnd = "</size>";
constexpr unsigned kMaxSizePercent = 1000;

// Takes `opening`, a whole number and `closing` off the front of the text, if they are there.
std::optional<unsigned> TakeTag(std::string_view& text, std::string_view opening, std::string_view closing) {
  if (!text.starts_with(opening)) return std::nullopt;
  unsigned number = 0;
  const auto [end, error] = std::from_chars(text.data() + opening.size(), text.data() + text.size(), number);
  const std::string_view rest = text.substr(end - text.data());
  if (error != std::errc() || !rest.starts_with(closing)) return std::nullopt;
  // The text is shortened only once the whole tag has matched, so "<size=abc" stays as it was. A
  // number too large for unsigned fails likewise.
  text = rest.substr(closing.size());
  return number;
}

// A malformed byte reads as a question mark.
RichCharacter TakeCharacter(std::string_view& text) {
  const std::string_view before = text;
  const std::optional<char32_t> codePoint = utf8::TakeCharacter(text);
  if (!codePoint) return {U'?', "?"};
  return {*codePoint, std::string(before.substr(0, before.size() - text.size()))};
}

}  // namespace

std::vector<RichCharacter> ReadRichText(std::string_view text, const TextStyle& style) {
  std::vector<RichCharacter> characters;
  std::vector<float> scales{1};
  const std::size_t length = text.size();
  while (!text.empty()) {
    // Tags count towards offsets: in "<size=50%>A" the A is at 10.
    const std::size_t offset = length - text.size();
    if (style.rich) {
      if (const auto percent = TakeTag(text, "<size=", "%>")) {
        // Measured against the label and not the enclosing tag, so 50 inside 200 gives 0.5. 0 is
        // raised to 0.01.
        scales.push_back(static_cast<float>(std::clamp(*percent, 1U, kMaxSizePercent)) / 100);
        continue;
      }
      if (text.starts_with(kSizeEnd)) {
        text.remove_prefix(kSizeEnd.size());
        // A closing tag without a partner disappears and changes nothing.
        if (scales.size() > 1) scales.pop_back();
        continue;
      }
      if (const auto sprite = TakeTag(text, "<sprite=", ">")) {
        // The tag is off the text already, so an unknown sprite leaves no trace.
        if (*sprite >= style.sprites.size()) continue;
        characters.push_back({.sprite = *sprite, .scale = scales.back(), .offset = offset});
        continue;
      }
    }
    RichCharacter character = TakeCharacter(text);
    if (character.codePoint == U'\t') character = {U' ', " "};
    // Drops the other control characters, such as the carriage return of a Windows line end.
    if (character.codePoint < U' ' && character.codePoint != U'\n') continue;
    if (style.upperCase) character.utf8 = ToUpper(character.utf8);
    character.scale = scales.back();
    character.offset = offset;
    characters.push_back(std::move(character));
  }
  return characters;
}
