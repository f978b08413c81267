/*
 * Checks how text is fitted into a room: it wraps first, then shrinks towards the style's smallest
 * size, and is reported as overflowing only when that is not enough. A shortened style keeps to
 * one line and ends it in an ellipsis instead. Further cases cover tags, malformed bytes and
 * letters the chosen font lacks.
 */
#include "platform/desktop/typesetter.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

const TextStyle kStyle{.size = 40, .minSize = 30};

std::vector<std::string> Runs(const TextLayout& layout) {
  std::vector<std::string> runs;
  for (const TextLayout::Run& run : layout.runs) runs.push_back(run.utf8);
  return runs;
}

TEST(Typesetter, WrapsThenShrinksAndOnlyThenOverflows) {
  struct Case {
    const char* text;
    Vec2 room;
    std::size_t lines;
    bool shrinks;
    bool overflows;
  };
  // At size 40 the word is about 210 units wide, and a line 48 high.
  const Case cases[]{
      {"Dishwasher Dishwasher", {500, 50}, 1, false, false},
      {"Dishwasher Dishwasher", {250, 100}, 2, false, false},
      {"Dishwasher-Dishwasher", {250, 100}, 2, false, false},
      {"Dish\nwasher", {500, 100}, 2, false, false},
      {"Dishwasher Dishwasher", {380, 50}, 1, true, false},
      {"Dishwasher", {180, 500}, 1, true, false},
      {"Dishwasher", {100, 500}, 2, true, true},
      {"Dishwasher Dishwasher", {250, 40}, 2, true, true},
      {"Dish", {0, 0}, 4, true, true},
  };
  Typesetter typesetter;
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.text << " in " << each.room.x << " x " << each.room.y);
    const TextLayout& layout = typesetter.Layout(Text(kStyle, each.text), each.room);
    // With one style and one font each line is a single run, so counting runs counts lines. In the
    // room 380 wide, the two words need about 430 at size 40 but some 320 at size 30, hence one
    // shrunken line.
    EXPECT_EQ(layout.runs.size(), each.lines);
    EXPECT_EQ(layout.fontSize < kStyle.size, each.shrinks);
    EXPECT_GE(layout.fontSize, kStyle.minSize);
    EXPECT_EQ(layout.overflows, each.overflows);
  }
}

TEST(Typesetter, AShortenedLineShrinksThenEndsInAnEllipsisWithinItsRoom) {
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> runs;
  };
  const Case cases[]{
      {"Dishwasher Dishwasher", 500, {"Dishwasher Dishwasher"}},
      {"Dishwasher Dishwasher", 250, {"Dishwasher Dish\u2026"}},
      {"Dishwasher Dishwasher", 170, {"Dishwashe\u2026"}},
      {"Dish\nwasher", 500, {"Dish\u2026"}},
      {"Dishwasher", 20, {"\u2026"}},
  };
  Typesetter typesetter;
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.text << " in " << each.width);
    const TextLayout& layout = typesetter.Layout(Text(kStyle.Shortened(), each.text), {each.width, 50});
    EXPECT_EQ(Runs(layout), each.runs);
    // Only the width of 20 overflows: even the ellipsis alone is too wide there, so its right edge
    // is not checked.
    EXPECT_EQ(layout.overflows, each.width < 30);
    if (each.width >= 30)
      EXPECT_LE(layout.runs.back().origin.x + layout.runs.back().width, each.width + 0.5f);
  }
}

TEST(Typesetter, AppliesTagsOnlyInRichTextAndSurvivesBrokenOnes) {
  Typesetter typesetter;
  const Vec2 room{2000, 100};
  const std::string tagged = "a<size=50%>b</size><sprite=0><sprite=7>c";

  // Held by value, so the later Layout calls on the same typesetter cannot change it. The style
  // names one sprite, so index 0 is drawn and index 7 leaves nothing.
  const TextLayout rich = typesetter.Layout(Text(kStyle.WithSprites({"ui/coin"}), tagged), room);
  ASSERT_THAT(Runs(rich), ElementsAre("a", "b", "c"));
  EXPECT_EQ(rich.runs[1].size, 20);
  EXPECT_EQ(rich.runs[2].size, 40);
  ASSERT_EQ(rich.sprites.size(), 1U);
  EXPECT_NEAR(rich.sprites[0].rect.max.x, rich.runs[2].origin.x, 0.01);

  EXPECT_THAT(Runs(typesetter.Layout(Text(kStyle.Plain(), tagged), room)), ElementsAre(tagged));
  // A stray closing tag vanishes, a size that is no number and a tag without an end stay as text,
  // and each malformed byte becomes a question mark.
  EXPECT_THAT(Runs(typesetter.Layout(Text(kStyle, "</size>1 <size=x%> \xFF<sprite=\xC3"), room)),
              ElementsAre("1 <size=x%> ?<sprite=?"));
}

TEST(Typesetter, BorrowsAMissingLetterFromTheFallbackFont) {
  TextStyle title = kStyle;
  title.font = {"Quicksand", true};
  Typesetter typesetter;
  const TextLayout& layout = typesetter.Layout(Text(title, "Größe Ж"), {1000, 100});
  // A change of typeface starts a new run, so the borrowed letter stands apart.
  ASSERT_THAT(Runs(layout), ElementsAre("Größe ", "Ж"));
  EXPECT_TRUE(layout.runs[1].typeface->Has(U'Ж'));
}

}  // namespace
