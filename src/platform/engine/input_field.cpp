// InputField: focus, selection and editing.
#include <algorithm>

#include "platform/engine/controls.h"
#include "platform/engine/internal/launch.h"
#include "platform/engine/utf8.h"

namespace {

// Only the host can measure text, so the room in a label is reckoned from a broad character's width.
constexpr float kCharacterWidthPerSize = 0.6f;
constexpr float kMostCharactersShown = 1000;

bool IsPrintable(char32_t character) {
  const bool isControl = character < 0x20 || (character >= 0x7F && character < 0xA0);
  const bool breaksLine = character == 0x2028 || character == 0x2029;
  return !isControl && !breaksLine;
}

bool IsDigit(char32_t character) { return character >= '0' && character <= '9'; }

// Reckons with the smaller of the two sizes, the most the label could hold. With a size of 20, a
// minSize of 10 and a width of 120, there is room for 120 / (10 * 0.6) = 20 characters. The result
// stays between 1 and 1000, so a label with no width still shows one.
int RoomIn(const Text& label) {
  const float smallestSize = std::min(label.style().size, label.style().minSize);
  const float characters = label.node().Size().x / (smallestSize * kCharacterWidthPerSize);
  return characters > 1 ? static_cast<int>(std::min(characters, kMostCharactersShown)) : 1;
}

std::size_t Walk(std::size_t (*step)(std::string_view, std::size_t), std::string_view text,
                 std::size_t offset, int steps) {
  for (int i = 0; i < steps; ++i) offset = step(text, offset);
  return offset;
}

}  // namespace

void InputField::SetText(std::string text) {
  text_ = std::move(text);
  // The caret is a byte offset into text_, not a count of characters.
  caret_ = text_.size();
  allSelected_ = false;
  RefreshLabel();
}

void InputField::Select() {
  if (!node().IsShown() || !interactable()) return;
  Launch::Current().input.Focus(this);
  Press(Key::End);
}

void InputField::OnHide() { Launch::Current().input.Unfocus(*this); }

void InputField::Type(std::string_view typed) {
  EraseSelection();
  // A maxLength of zero or less sets no limit. The count is taken afresh for each character, and
  // whatever is left once the limit is reached is dropped.
  while (!typed.empty() && (maxLength <= 0 || std::cmp_less(utf8::CountCharacters(text_), maxLength))) {
    const std::optional<char32_t> character = utf8::TakeCharacter(typed);
    if (!character || !(digitsOnly ? IsDigit(*character) : IsPrintable(*character))) continue;
    std::string bytes;
    utf8::Append(bytes, *character);
    text_.insert(caret_, bytes);
    caret_ += bytes.size();
  }
  RequestPaint();
  RefreshLabel();
}

void InputField::Press(Key key) {
  if (key == Key::Backspace || key == Key::Delete) EraseSelection();
  // Must follow the erasing above, which reads this flag. Each key but SelectAll ends the
  // selection.
  allSelected_ = key == Key::SelectAll;
  const std::size_t previous = utf8::Previous(text_, caret_);
  const std::size_t next = utf8::Next(text_, caret_);
  switch (key) {
    case Key::Backspace:
      text_.erase(previous, caret_ - previous);
      caret_ = previous;
      break;
    case Key::Delete:
      text_.erase(caret_, next - caret_);
      break;
    case Key::Left:
      caret_ = previous;
      break;
    case Key::Right:
      caret_ = next;
      break;
    case Key::Home:
      caret_ = 0;
      break;
    case Key::End:
    case Key::Enter:
    case Key::SelectAll:
      caret_ = text_.size();
      break;
  }
  RequestPaint();
  RefreshLabel();
}

void InputField::EraseSelection() {
  if (!std::exchange(allSelected_, false)) return;
  text_.clear();
  caret_ = 0;
}

void InputField::RefreshLabel() {
  if (label) {
    const int room = RoomIn(*label);
    const std::size_t earliest = Walk(utf8::Previous, text_, caret_, room);
    const std::size_t latest = std::min(caret_, Walk(utf8::Previous, text_, text_.size(), room));
    // Scrolls no further than the caret needs. With 10 one-byte characters, room for 5 and the
    // caret at 7, earliest is 2 and latest is 5, so a firstShown_ of 4 stays. With the caret at 3,
    // latest is 3 and the text scrolls back to it. Taking latest from the end of the text also
    // keeps the label filled after erasing.
    firstShown_ = std::max(earliest, std::min(firstShown_, latest));
    label->SetStyle(label->style().Plain().OneLine());
    label->SetText(text_.substr(firstShown_, Walk(utf8::Next, text_, firstShown_, room) - firstShown_));
  }
  if (placeholder) placeholder->SetActive(text_.empty());
}
