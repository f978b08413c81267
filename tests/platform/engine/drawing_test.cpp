/*
 * Tests layout and painting through the node tree: nodes are placed under a root, and the tests
 * look at their world bounds, at the strokes Paint returns from back to front, or at whether the
 * runtime asks for another paint. World y grows upwards, and the expected rectangles follow from a
 * root 1080 wide and 1920 high.
 */
#include "support/engine_test.h"

namespace {

using Drawing = EngineTest;

void ExpectNear(const Rect& actual, const Rect& expected) {
  EXPECT_LT((actual.min - expected.min).Length(), 0.01f) << actual.min.x << ", " << actual.min.y;
  EXPECT_LT((actual.max - expected.max).Length(), 0.01f) << actual.max.x << ", " << actual.max.y;
}

TEST_F(Drawing, PlacementsLandWhereTheySay) {
  Node& card = root().AddChild("card", BottomLeft(500, 800));
  const Node& head = card.AddChild("head", Top(100, 20).Inset(30, 0));
  const Node& foot = card.AddChild("foot", Bottom(50));
  // For column 1 of 3, the card's 500 less 10 at each side is 480, and two gaps of 30 leave 140 a
  // column, so it starts at 10 + 140 + 30 = 180. Head covers y 680 to 780, so what lies below it
  // with a gap of 10 ends at 670.
  const std::vector<std::pair<Placement, Rect>> cases{
      {Fill(10).Column(1, 3, 30), {{180, 10}, {320, 790}}},
      {Fill().Row(0, 2, 20), {{0, 410}, {500, 800}}},
      {Right(100, 10).Height(40), {{390, 380}, {490, 420}}},
      {TopRight(50, 60).Moved(-5, -10), {{445, 730}, {495, 790}}},
      {Below(head, 80, 10), {{30, 590}, {470, 670}}},
      {Above(foot, 80, 10), {{0, 60}, {500, 140}}},
      {FillBelow(head, 10, 5), {{30, 5}, {470, 670}}},
      {Between(head, foot, 10).Pivot(0, 1), {{30, 60}, {470, 670}}},
  };
  for (const auto& [placement, bounds] : cases)
    ExpectNear(card.AddChild("child", placement).WorldBounds(), bounds);

  card.SetPivot({0, 0});
  card.SetSizeDelta({700, 800});
  // Neither setter changes the anchored position, so a new pivot moves the card itself. Head
  // stretches with the card: 700 less 30 at each side is 640.
  EXPECT_EQ(card.AnchoredPosition(), (Vec2{250, 400}));
  EXPECT_EQ(head.Size(), (Vec2{640, 100}));
}

TEST_F(Drawing, MovedNodeKeepsItsPlaceOnScreen) {
  Node& from = root().AddChild("from", Centered(400, 300).Moved(50, 70));
  from.SetScale(2);
  from.SetRotation(90);
  Node& node = from.AddChild("node", Top(100).Inset(20, 0).Pivot(0.2f, 1));
  const Rect before = node.WorldBounds();
  node.MoveUnder(root().AddChild("to", Bottom(900, 40)));
  ExpectNear(node.WorldBounds(), before);
  // The new parent is neither scaled nor turned, so node has to take over both to look the same;
  // its own size stays 360 by 100 rather than doubling.
  EXPECT_EQ(node.Size(), (Vec2{360, 100}));
}

TEST_F(Drawing, OnlyAChangeToSomethingShownAsksForPaint) {
  Node& node = root().AddChild("node", Centered(100.3f, 33.7f));
  auto& image = node.Add<Image>(kRed);
  auto& text = node.Add<Text>(TextStyle{}, "a");
  const std::vector<std::function<void(float)>> setters{
      [&](float value) { image.SetFill(value); },
      [&](float value) { text.SetText(std::to_string(value)); },
      [&](float value) {
        node.SetAnchoredPosition({value, value});
      },
      [&](float value) { node.SetScale(value); },
  };
  for (const auto& set : setters) {
    // While hidden, even a real change asks for nothing. Once shown, setting the value it already
    // has asks for nothing either. Paint comes before each check to settle what Hide or Show asked
    // for.
    node.Hide();
    Paint();
    set(0.3f);
    EXPECT_FALSE(runtime->NeedsPaint());
    node.Show();
    Paint();
    set(0.3f);
    Frames(1);
    EXPECT_FALSE(runtime->NeedsPaint());
    set(0.6f);
    EXPECT_TRUE(runtime->NeedsPaint());
  }
}

TEST_F(Drawing, GoesBackToFrontAndLeavesOutWhatCannotBeSeen) {
  // Added first yet painted last, as the persistent root lies over the scene. Being half
  // transparent, it hides nothing below it.
  const auto& overlay = Application::PersistentRoot().AddChild("overlay").Add<Image>(kBlack.WithAlpha(0.5f));
  Node& window = root().AddChild("window", BottomLeft(100, 100));
  window.SetClips(true);
  window.Add<OpacityGroup>().SetAlpha(0.5f);
  const auto& inside = window.AddChild("inside", Fill().Moved(50, 0)).Add<Image>(kRed);
  window.AddChild("outside", Fill().Moved(100, 0)).Add<Image>(kRed);
  window.AddChild("clear").Add<Image>(kClear);

  const auto strokes = Paint();
  ASSERT_EQ(strokes.size(), 2U);
  EXPECT_EQ(strokes[0].component, &inside);
  EXPECT_EQ(strokes[0].area.tint.a, 0.5f);
  EXPECT_EQ(strokes[0].area.clip, window.WorldBounds());
  EXPECT_EQ(strokes[1].component, &overlay);
}

TEST_F(Drawing, AnOpaqueFillHidesWhatLiesUnderIt) {
  const auto& under = root().AddChild("under", BottomLeft(100, 100)).Add<Image>(kRed);
  const auto& words = root().AddChild("words", BottomLeft(100, 100)).Add<Text>(TextStyle{}, "Hidden");
  const auto& poking = root().AddChild("poking", Top(600)).Add<Image>(kRed);
  const auto& rounded = root().AddChild("rounded", Bottom(1500)).Add<Image>(kWhite, 28.0f);
  const auto& faint = root().AddChild("faint", Bottom(1500)).Add<Image>(kWhite.WithAlpha(0.9f));
  const auto& cover = root().AddChild("cover", Bottom(1500)).Add<Image>(kWhite);
  const auto& above = root().AddChild("above", BottomLeft(100, 100)).Add<Image>(kRed);

  std::vector<const Component*> painted;
  const auto strokes = Paint();
  for (const auto& stroke : strokes) painted.push_back(stroke.component);
  // poking spans y 1320 to 1920 and so shows past the cover's edge at 1500, and above is added
  // after the cover. The others lie wholly beneath it.
  EXPECT_THAT(painted, testing::ElementsAre(&poking, &cover, &above));
  EXPECT_EQ(strokes[0].area.clip.min.y, 1500) << "a fill is drawn only where the cover leaves it";
  (void)under, (void)words, (void)rounded, (void)faint;
}

// A fill is drawn only where a cover leaves it, and whole where what the cover leaves is no one rectangle.
TEST_F(Drawing, AFillThatACoverPartlyHidesIsDrawnWhereverItShows) {
  // The fill's rectangle, and the overhang of its pixels.
  constexpr Rect kShown{{336, 756}, {744, 1164}};
  // Centred in the root, the fill spans x 340 to 740 and y 760 to 1160, and 4 more on each side
  // give kShown. A cover 1100 high at the top reaches down to 1920 - 1100 = 820, which becomes the
  // clip's upper edge.
  const struct {
    const char* name;
    Placement cover;
    Rect clip;
  } cases[]{
      {"over its top", Top(1100), {kShown.min, {744, 820}}},
      {"under its bottom", Bottom(1000), {{336, 1000}, kShown.max}},
      {"at its left", Left(640), {{640, 756}, kShown.max}},
      {"at its right", Right(600), {kShown.min, {480, 1164}}},
      {"over a corner", TopLeft(640, 1100), kShown},
      {"over its top but for a strip at its left", TopRight(730, 1100), kShown},
      {"over its bottom but for a strip at its right", BottomLeft(736, 1000), kShown},
      {"at its left but for a strip at its top", BottomLeft(640, 1150), kShown},
  };
  for (const auto& [name, placement, clip] : cases) {
    Node& fill = root().AddChild("fill", Centered(400, 400));
    fill.Add<Image>(kRed);
    Node& cover = root().AddChild("cover", placement);
    cover.Add<Image>(kWhite);
    const auto strokes = Paint();
    ASSERT_EQ(strokes.size(), 2U) << name;
    EXPECT_EQ(strokes[0].area.clip, clip) << name;
    // Both go at once, or the next case would count their strokes too.
    fill.DestroyNow();
    cover.DestroyNow();
  }
}

TEST_F(Drawing, ParticlesPlayOutAndLeaveTheGamesLuckAlone) {
  auto& effect = root().AddChild("fx", Centered(10, 10)).Add<ParticleEffect>(ParticleBurst{.count = 5});
  Random::Seed(3);
  const float draw = Random::Value();
  Random::Seed(3);
  effect.Play();
  Frames(30);
  // The same seed gives the same draw only if the effect took nothing from the shared generator.
  EXPECT_EQ(Random::Value(), draw);
  EXPECT_EQ(Paint().size(), 5U);
  Frames(32);
  EXPECT_FALSE(effect.IsPlaying());
  // The last particles have to be wiped from the screen, so their end asks for one more paint.
  EXPECT_TRUE(runtime->NeedsPaint());
}

}  // namespace
