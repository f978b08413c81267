/*
 * Draws small scenes offscreen and checks single points for the colour that should be there: image
 * modes, turning, mirroring, tinting, fading and pictures that cannot be drawn. Most tests put one
 * image at a time on white paper with Show and then call Shows, which redraws before it samples.
 * White therefore means that nothing was drawn at that point. Two plain tests need no scene and
 * check how a bitmap is trimmed and what a cache keeps within its budget.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/desktop/offscreen.h"
#include "support/test_host.h"

namespace {

constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Twice as wide as high: red on the left, blue on the right.
constexpr const char* kFlag = R"(<svg viewBox="0 0 20 10">
  <rect width="10" height="10" fill="#f00"/><rect x="10" width="10" height="10" fill="#00f"/></svg>)";
constexpr const char* kWhiteDisc =
    R"(<svg viewBox="0 0 10 10"><circle cx="5" cy="5" r="4" fill="#fff"/></svg>)";

class Painting : public testing::Test {
 protected:
  Painting() {
    host.assets = {{"art/flag.svg", kFlag}, {"art/disc.svg", kWhiteDisc}, {"art/broken.svg", "<svg"}};
  }

  // Draws the image in a square of 400 at the bottom left.
  Node& Show(const Image& image) {
    // Destroyed at once, because no frame runs between this and the next drawing. A reference from
    // an earlier Show must not be used after this.
    if (subject) subject->DestroyNow();
    subject = paper.AddChild("subject", BottomLeft(400, 400));
    subject->Add<Image>(image);
    return *subject;
  }

  // The differences of the three channels are added up: 4 + 4 + 3 = 11 still passes, 4 in each
  // does not. Alpha is not compared.
  bool Shows(Vec2 point, Color color) {
    screen.Draw(runtime);
    const Pixel seen = screen.At(point);
    const Pixel wanted = Pixel::Of(color);
    return std::abs(seen.r - wanted.r) + std::abs(seen.g - wanted.g) + std::abs(seen.b - wanted.b) < 12;
  }

  // The order matters: the runtime takes the host, the paper is hung into the scene once the
  // runtime exists, and the screen takes the host.
  TestHost host;
  Runtime runtime{host};
  Node& paper = Application::PersistentRoot().AddChild("paper").Add<Image>(kWhite).node();
  Handle<Node> subject;
  // Wider than the canvas, so that every case also goes through the letterbox.
  Offscreen screen{host, 700, 960};
};

TEST_F(Painting, PlacesAPictureAsItsModeSays) {
  Image standing("flag");
  // Fitted into a square of 400, the flag is 400 by 200 and lies between y 100 and 300 when
  // centred. Standing at the bottom it reaches (300, 50), which is white otherwise.
  standing.SetAlignment({0.5f, 0});
  Image halfFull("flag", ImageMode::Filled, 30);
  // A quarter of 400 is 100, so x = 90 is inside the fill and x = 110 is beyond it.
  halfFull.SetFill(0.25f);
  struct Case {
    const char* name;
    Image image;
    Vec2 point;
    Color color;
  };
  // A panel's corner is rounded by 100: the point (20, 20) lies about 113 from the curve's centre
  // at (100, 100), and so outside it.
  const Case cases[]{
      {"fitted", Image("flag"), {300, 200}, kBlue},
      {"below the fitted one", Image("flag"), {300, 50}, kWhite},
      {"standing", standing, {300, 50}, kBlue},
      {"stretched", Image("flag", ImageMode::Stretch), {300, 390}, kBlue},
      {"tiled", Image("flag", ImageMode::Tiled), {390, 200}, kRed},
      {"beyond the tiles", Image("flag", ImageMode::Tiled), {410, 200}, kWhite},
      {"a sliced corner", Image("flag", ImageMode::Sliced, 30), {390, 10}, kBlue},
      {"filled", halfFull, {90, 200}, kRed},
      {"beyond the fill", halfFull, {110, 200}, kWhite},
      {"a panel's edge", Image(kGreen, 100), {200, 2}, kGreen},
      {"a panel's corner", Image(kGreen, 100), {20, 20}, kWhite},
      {"no picture", Image(Sprite()), {200, 200}, kWhite},
      {"a missing picture", Image("missing", ImageMode::Stretch), {200, 200}, kWhite},
      {"a broken picture", Image("broken"), {200, 200}, kWhite},
  };
  for (const Case& each : cases) {
    Show(each.image);
    EXPECT_TRUE(Shows(each.point, each.color)) << each.name;
  }
}

TEST_F(Painting, OnlyAnOpaquePictureHidesWhatLiesUnderIt) {
  paper.AddChild("green", BottomLeft(100, 100)).Add<Image>(kGreen);
  Node& over = paper.AddChild("over", Fill());
  over.Add<Image>(Image("disc", ImageMode::Stretch));
  EXPECT_TRUE(Shows({40, 40}, kGreen)) << "through the disc's corner";
  // The same node goes from see-through to opaque to faded, so a judgement of what it hides that
  // was kept from an earlier state would show the wrong colour.
  over.Require<Image>().SetSprite(Sprite("flag"));
  EXPECT_TRUE(Shows({40, 40}, kRed));
  over.Require<Image>().SetColor(kWhite.WithAlpha(0.5f));
  EXPECT_FALSE(Shows({40, 40}, kRed)) << "through a faded flag";
}

TEST_F(Painting, TurnsAnticlockwiseMirrorsTintsAndFades) {
  Node& flag = Show(Image("flag"));
  // The right half, which is blue, turns up to the top; a clockwise turn would bring it to the
  // bottom.
  flag.SetRotation(90);
  EXPECT_TRUE(Shows({200, 300}, kBlue));
  flag.SetRotation(0);
  flag.SetScale({-1, 1});
  EXPECT_TRUE(Shows({100, 200}, kBlue));
  // The tint multiplies: blue times red is black. At half opacity over white paper that black
  // becomes gray.
  flag.Require<Image>().SetColor(kRed);
  EXPECT_TRUE(Shows({100, 200}, kBlack));
  flag.Add<OpacityGroup>().SetAlpha(0.5f);
  EXPECT_TRUE(Shows({100, 200}, kGray));

  Node& line = Show(Image(kGreen));
  line.SetSizeDelta({400, 10});
  line.SetRotation(45);
  EXPECT_TRUE(Shows({300, 300}, kGreen));
  EXPECT_TRUE(Shows({300, 100}, kWhite));
}

TEST_F(Painting, TurnsAPictureInStepsAsItWouldTurnIt) {
  Node& flag = paper.AddChild("small", BottomLeft(200, 200));
  auto& image = flag.Add<Image>(Image("flag"));
  struct Case {
    float degrees;
    Vec2 point;
    Color color;
  };
  // The points lie well inside their halves, so a turn rounded to a nearby step still passes. At
  // 45 degrees (160, 40) lies about 85 from the centre across the flag, whose half height is 50,
  // and so on the paper.
  const Case cases[]{{90, {100, 150}, kBlue}, {90, {100, 50}, kRed},   {91, {100, 150}, kBlue},
                     {-90, {100, 50}, kBlue}, {180, {50, 100}, kBlue}, {45, {140, 140}, kBlue},
                     {45, {60, 60}, kRed},    {45, {160, 40}, kWhite}};
  for (const bool inSteps : {false, true}) {
    image.SetTurnsInSteps(inSteps);
    for (const Case& each : cases) {
      flag.SetRotation(each.degrees);
      EXPECT_TRUE(Shows(each.point, each.color)) << each.degrees << " degrees at " << each.point.x << ", "
                                                 << each.point.y << (inSteps ? " in steps" : "");
    }
  }
}

TEST(TrimmedBitmap, KeepsItsCentreAndAllThatShows) {
  Bitmap bitmap(10, 8);
  // Of ten columns, two are blank on the left and three on the right, so the smaller margin, two,
  // goes from both sides and six stay. Three of the eight rows go at each end. The pixel at (6, 4)
  // comes to (4, 1).
  bitmap.At(2, 3).a = 255;
  bitmap.At(6, 4).a = 255;
  const Bitmap trimmed = bitmap.TrimmedEvenly();
  ASSERT_EQ(trimmed.width(), 6) << "two columns off each side: the right has three";
  ASSERT_EQ(trimmed.height(), 2);
  EXPECT_EQ(trimmed.At(0, 0).a, 255);
  EXPECT_EQ(trimmed.At(4, 1).a, 255);
  EXPECT_EQ(Bitmap(3, 5).TrimmedEvenly().width(), 3) << "a blank bitmap";
}

TEST_F(Painting, LeavesNoDarkFringeAroundAScaledAndTurnedPicture) {
  Node& disc = Show(Image("disc"));
  disc.SetScale(1.2f);
  disc.SetRotation(20);
  screen.Draw(runtime);
  // White on white, so that a darker pixel can come only from blending with the transparent pixels
  // around the disc. One channel is enough, and the margin of 5 is for rounding.
  int darkest = 255;
  for (int y = 0; y < 500; y += 2) {
    for (int x = 0; x < 500; x += 2) {
      darkest = std::min<int>(darkest, screen.At({static_cast<float>(x), static_cast<float>(y)}).g);
    }
  }
  EXPECT_GE(darkest, 250);
}

// Each doubles the one before: fully expanded, the last would be three gigabytes of "lol".
std::string EntityBomb() {
  std::string svg = R"(<?xml version="1.0"?><!DOCTYPE svg [<!ENTITY lol0 "lol">)";
  for (int level = 1; level <= 30; ++level) {
    const std::string below = "&lol" + std::to_string(level - 1) + ";";
    svg += "<!ENTITY lol" + std::to_string(level) + " \"" + below + below + "\">";
  }
  return svg + R"(]><svg viewBox="0 0 10 10"><text x="1" y="5">&lol30;</text></svg>)";
}

std::string Noise() {
  std::string bytes;
  // A fixed seed gives the same bytes in each run. The multiplication wraps, which is defined for
  // unsigned numbers, and the byte is taken from bit 16 up because the low bits of such a
  // generator repeat soon.
  unsigned state = 12345;
  for (int i = 0; i < 4096; ++i) {
    state = state * 1103515245U + 12345U;
    bytes.push_back(static_cast<char>(state >> 16U));
  }
  return bytes;
}

TEST_F(Painting, APictureThatCannotBeDrawnIsNamedOnceAndDrawsNothing) {
  const std::pair<const char*, std::string> damaged[] = {
      {"noise", Noise()},
      {"empty", ""},
      {"bomb", EntityBomb()},
      {"huge", R"(<svg viewBox="0 0 10 10" width="1000000" height="1000000"><svg width="1000000" )"
               R"(height="1000000"><rect width="10" height="10" fill="#f00"/></svg></svg>)"},
      {"clear", R"(<svg viewBox="0 0 10 10"><rect width="10" height="10" fill="none"/></svg>)"},
      {"oversized", "<svg viewBox=\"0 0 10 10\"><rect width=\"10\" height=\"10\" fill=\"#f00\"/>" +
                        std::string(SpriteLibrary::kLargestFile, ' ') + "</svg>"},
  };
  for (const auto& [name, svg] : damaged) host.assets.emplace("art/" + std::string(name) + ".svg", svg);

  for (const auto& [name, svg] : damaged) {
    SCOPED_TRACE(name);
    Node& shown = Show(Image(name, ImageMode::Stretch));
    EXPECT_TRUE(Shows({200, 200}, kWhite));
    // Another size may call for a new raster. The failure has to be remembered, or the error would
    // be logged a second time.
    shown.SetSizeDelta({300, 300});
    EXPECT_TRUE(Shows({100, 100}, kWhite));
    const std::string file = "art/" + std::string(name) + ".svg";
    EXPECT_EQ(std::ranges::count_if(
                  host.Logged(LogType::Error),
                  [&file](const std::string& text) { return text.find(file) != std::string::npos; }),
              1);
  }
  Show(Image("flag"));
  EXPECT_TRUE(Shows({300, 200}, kBlue));
  // One error for each damaged picture and none besides, so the sound flag drawn last adds
  // nothing.
  EXPECT_EQ(host.Logged(LogType::Error).size(), std::size(damaged));
}

TEST(PieceCache, StaysWithinItsBudgetAndKeepsWhatIsInUse) {
  // Room for three bitmaps. Key 0 is asked for before every other key and must stay, which makes 1
  // + 10 = 11 bitmaps. Dropping the one made first, whatever its use, would make key 0 again. Key
  // 1 has long been pushed out by the end, so asking for it makes the twelfth.
  Cache<Bitmap> cache(3 * Bitmap(100, 100).Bytes());
  int made = 0;
  const auto get = [&](int key) {
    cache.Get(CacheKey(key), [&made] {
      ++made;
      return Bitmap(100, 100);
    });
  };
  for (int other = 1; other <= 10; ++other) {
    get(0);
    get(other);
  }
  EXPECT_EQ(made, 11);
  get(1);
  EXPECT_EQ(made, 12);
}

}  // namespace
