/*
 * Checks that a painter which redraws only what changed ends up with exactly the pixels of one
 * that draws the whole scene afresh. The PartialRedraw fixture builds a scene of moving, blended
 * and clipped pictures, and each of its tests hands a table of named changes to
 * ExpectTheSameAfterEach. The changes are made in turn on one scene, so each starts from what the
 * last one left and their order matters. Two screens are kept through a test, one drawn after
 * every frame and one that falls behind. The Repainting tests measure how much is painted again
 * and relaunch the scene under one screen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <span>

#include "platform/desktop/offscreen.h"
#include "support/engine_test.h"

namespace {

constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0.1f, 0.2f, 0.8f, 1};
constexpr const char* kFlag = R"(<svg viewBox="0 0 20 10">
  <rect width="10" height="10" fill="#f00"/><rect x="10" width="10" height="10" fill="#00f"/></svg>)";
// The raw string needs a delimiter of its own, since the text contains a closing bracket followed
// by a quote, which would end a plain one.
constexpr const char* kShade = R"svg(<svg viewBox="0 0 10 10"><defs><linearGradient id="g">
  <stop offset="0" stop-color="#f00"/><stop offset="1" stop-color="#00f"/></linearGradient></defs>
  <rect width="10" height="10" fill="url(#g)"/></svg>)svg";
constexpr const char* kDisc = R"(<svg viewBox="0 0 10 10"><circle cx="5" cy="5" r="4" fill="#e80"/></svg>)";

struct Screen {
  const char* name;
  int width;
  int height;
  Uint32 format = SDL_PIXELFORMAT_RGB888;
};

// The name also becomes part of the test's name through PrintToStringParamName, so it must be
// unique among the screens and made of letters and digits.
void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

// A little of everything that moves on the game's screens, with pictures that are scaled and turned, so that
// their edges are blended.
class PartialRedraw : public EngineTest, public testing::WithParamInterface<Screen> {
 protected:
  // The nodes are members and exist by the time this body runs; here they only get what they show.
  // The assets are set before anything is drawn.
  PartialRedraw() {
    host.assets = {{"art/flag.svg", kFlag}, {"art/disc.svg", kDisc}, {"art/shade.svg", kShade}};
    paper.Add<Image>(kWhite);
    poster.Add<Image>(Image("shade", ImageMode::Stretch));
    poster.SetScale(1.1f);
    badge.Add<Image>(kGreen);
    card.Add<Image>(Image("flag"));
    card.SetRotation(20);
    card.SetScale(1.15f);
    label.Add<Text>(TextStyle{.size = 44}, "A shift pays");
    bar.Add<Image>(Image("flag", ImageMode::Filled, 30)).SetFill(0.1f);
    auto& meterFill = meter.Add<Image>(Image(kGreen, 20));
    meterFill.SetMode(ImageMode::Filled);
    meterFill.SetFill(0.3f);
    fading.Add<Image>(Image("disc"));
    fading.Add<OpacityGroup>();
    ticket.Add<Image>(Image("flag", ImageMode::Sliced, 40));
    sparks.Add<ParticleEffect>(
        ParticleBurst{.sprite = "flag", .count = 6, .lifeSeconds = 0.5f, .speed = 300, .spin = 400});

    // The rows' container is 1600 high and the list 900, so there is something to scroll and the
    // list's edges cut rows.
    list.Add<ScrollView>().content = &rows;
    list.Add<Image>(kGreen.WithAlpha(0.3f));
    for (int i = 0; i < 12; ++i) {
      Node& row = rows.AddChild("row" + std::to_string(i), Placement{}.Row(i, 12, 10));
      // Half transparent over a list that lets its background through as well: a row that is
      // painted twice, or over its own old pixels, comes out in another colour.
      row.Add<Image>(kWhite.WithAlpha(0.5f));
      row.Add<Button>();
      row.AddChild("icon", Left(100)).Add<Image>(Image("disc"));
      row.AddChild("name", Fill().Inset(120, 0, 0, 0))
          .Add<Text>(TextStyle{.size = 40}, "Row " + std::to_string(i));
    }
    dialog.Add<Image>(kBlue);
    dialog.AddChild("title", Top(200, 40)).Add<Text>(TextStyle{.color = kWhite}.Centered(), "Are you sure?");
    dialog.Hide();
  }

  // Draws both ways and counts the pixels in which they differ. The whole redraw is a fresh painter's, which
  // keeps no raster from earlier frames, so that one kept under too loose a name shows.
  int Differences() { return Differences(partial); }
  // Draws the given screen as it stands and a new one from nothing, then compares pixel by pixel
  // with no tolerance. The given screen must have the size and format of the parameter, because
  // both pixel lists are read with the same index.
  int Differences(Offscreen& screen) {
    screen.Draw(*runtime);
    Offscreen whole{host, GetParam().width, GetParam().height, GetParam().format};
    whole.DrawWhole(*runtime);
    const std::vector<std::uint32_t> drawn = screen.Pixels();
    const std::vector<std::uint32_t> wanted = whole.Pixels();
    int differences = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) differences += drawn[i] != wanted[i] ? 1 : 0;
    return differences;
  }

  using Change = std::pair<const char*, std::function<void()>>;

  // Makes each change, draws each frame after it as the window draws them, and compares. A second screen
  // draws only after every other change, and has to catch up on what it missed.
  void ExpectTheSameAfterEach(std::span<const Change> changes) {
    // Both screens need a first drawing, or there would be no earlier picture for the changes to
    // be painted into.
    EXPECT_EQ(Differences(), 0) << "the first drawing";
    EXPECT_EQ(Differences(lagging), 0) << "the first drawing, on the second screen";
    for (std::size_t index = 0; index < changes.size(); ++index) {
      const auto& [change, make] = changes[index];
      make();
      // Several frames, so that what moves on its own after a change, such as sparks, is painted
      // at more than one stage. What goes wrong in an early frame stays on the kept screen unless
      // it is painted over, and can still be seen in the comparison after the fourth.
      for (int frame = 0; frame < 4; ++frame) {
        Frames(1);
        partial.Draw(*runtime);
      }
      EXPECT_EQ(Differences(), 0) << change;
      // True for index 1, 3, 5 and so on. At index 1 the second screen has to take in changes 0
      // and 1 and eight frames in one drawing.
      if (index % 2 == 1) EXPECT_EQ(Differences(lagging), 0) << change << ", on the second screen";
    }
  }

  // The order of these members is the order of the siblings, so a later one is painted over an
  // earlier one, and a parent has to come before its children.
  Node& paper = root().AddChild("paper");
  // Scaled, and so copied with its pixels blended.
  Node& poster = paper.AddChild("poster", Centered(300, 300).Moved(-250, -150));
  // Lies within the poster: its centre is 20 to the left of the poster's and 20 above it, and the
  // poster reaches 150 each way before it is scaled.
  Node& badge = paper.AddChild("badge", Centered(40, 40).Moved(-270, -130));
  Node& card = paper.AddChild("card", Centered(300, 150).Moved(-200, 300));
  Node& label = paper.AddChild("label", TopLeft(420, 160).Moved(40, -40));
  Node& bar = paper.AddChild("bar", Top(60, 260).Inset(80, 0));
  // A plain one, over the poster.
  Node& meter = paper.AddChild("meter", Centered(500, 50).Moved(-150, -100));
  Node& fading = paper.AddChild("fading", Centered(200, 200).Moved(300, 300));
  // Sliced, and under the sparks.
  Node& ticket = paper.AddChild("ticket", Centered(360, 140).Moved(300, 580));
  Node& sparks = paper.AddChild("sparks", Centered(40, 40).Moved(300, 500));
  Node& list = paper.AddChild("list", Bottom(900, 100).Inset(60, 0));
  Node& rows = list.AddChild("rows", Top(1600));
  Node& dialog = paper.AddChild("dialog", Fill(120));
  Offscreen partial{host, GetParam().width, GetParam().height, GetParam().format};
  Offscreen lagging{host, GetParam().width, GetParam().height, GetParam().format};
};

TEST_P(PartialRedraw, ShowsWhatAWholeRedrawShows) {
  // The list's rows are found by their place, so changes before a row change which one is meant:
  // once row2 has left, Child(5) is the row named row6. A change put in between shifts what
  // follows it.
  const Change changes[]{
      {"nothing", [] {}},
      {"a bar that fills", [&] { bar.Require<Image>().SetFill(0.55f); }},
      // Uncut, its cells are copied whole, and come out otherwise.
      {"a bar that fills up", [&] { bar.Require<Image>().SetFill(1); }},
      {"a bar that falls back", [&] { bar.Require<Image>().SetFill(0.3f); }},
      {"a plain bar that fills by a fraction", [&] { meter.Require<Image>().SetFill(0.6137f); }},
      {"a plain bar that empties", [&] { meter.Require<Image>().SetFill(0); }},
      {"a plain bar that fills up", [&] { meter.Require<Image>().SetFill(1); }},
      {"a plain bar that falls back", [&] { meter.Require<Image>().SetFill(0.25f); }},
      {"a badge that changes on a scaled picture", [&] { badge.Require<Image>().SetColor(kRed); }},
      {"a picture that goes under another", [&] { badge.SetSiblingIndex(poster.SiblingIndex()); }},
      {"a picture that moves by a fraction",
       [&] {
         // A fraction puts the picture's edges between pixels, so it cannot be moved by copying
         // its old pixels.
         card.SetAnchoredPosition(card.AnchoredPosition() + Vec2{0.3f, -7.6f});
       }},
      {"a picture that turns and grows",
       [&] {
         // Both its old bounds and its larger new ones have to be painted, or corners of the
         // smaller flag would stay behind.
         card.SetRotation(33);
         card.SetScale(1.4f);
       }},
      {"a text that lays out anew",
       [&] { label.Require<Text>().SetText("A shift pays for a day of rest and more"); }},
      {"a text that shrinks", [&] { label.Require<Text>().SetText("Paid"); }},
      {"a picture that fades", [&] { fading.Require<OpacityGroup>().SetAlpha(0.4f); }},
      {"a picture that fades out", [&] { fading.Require<OpacityGroup>().SetAlpha(0); }},
      {"a picture that comes back", [&] { fading.Require<OpacityGroup>().SetAlpha(1); }},
      {"sparks", [&] { sparks.Require<ParticleEffect>().Play(); }},
      {"a sliced picture that moves",
       [&] {
         // A sliced picture is put together from parts, and a move by a fraction makes each of
         // them round its edges anew.
         ticket.SetAnchoredPosition(ticket.AnchoredPosition() + Vec2{13.4f, 9.7f});
       }},
      {"a sliced picture that grows",
       [&] {
         ticket.SetSizeDelta(ticket.SizeDelta() + Vec2{31, 0});
       }},
      {"a list that scrolls", [&] { runtime->Wheel(list.WorldBounds().Center(), -170); }},
      {"a row that leaves the list", [&] { rows.Child(2).Destroy(); }},
      {"a row that goes to the top", [&] { rows.Child(5).SetSiblingIndex(0); }},
      {"a picture that moves into the list", [&] { card.MoveUnder(rows); }},
      {"a picture that moves out of a row", [&] { rows.Child(4).Child(0).MoveUnder(badge); }},
      {"a list that narrows, and its rows with it",
       [&] {
         list.SetSizeDelta(list.SizeDelta() - Vec2{90, 0});
       }},
      {"a row's button held down", [&] { runtime->PointerDown(rows.Child(6).WorldBounds().Center()); }},
      {"a row's button let go", [&] { runtime->PointerUp(rows.Child(6).WorldBounds().Center()); }},
      {"a colour that changes under the list's clip",
       [&] { rows.Child(0).Child(0).Require<Image>().SetColor(kRed); }},
      {"a dialog that opens", [&] { dialog.Show(); }},
      {"a text that changes under the dialog", [&] { label.Require<Text>().SetText("Hidden for now"); }},
      {"a dialog that grows", [&] { dialog.SetScale(1.05f); }},
      {"a dialog that closes", [&] { dialog.Hide(); }},
      {"a picture that is hidden", [&] { bar.Hide(); }},
      {"a picture that is shown", [&] { bar.Show(); }},
      {"a picture that is destroyed", [&] { fading.DestroyNow(); }},
  };
  ExpectTheSameAfterEach(changes);
}

// What hides, dims or mirrors other pictures, and what the keyboard types: the kitchen's screen under a
// dialog, a name being typed.
TEST_P(PartialRedraw, ShowsWhatAWholeRedrawShowsUnderCoversAndDims) {
  // A plain bar that runs under the kitchen's left edge, which cuts its clip.
  auto& gauge = paper.AddChild("gauge", Centered(300, 40).Moved(-500, -200)).Add<Image>(Image(kGreen, 10));
  gauge.SetMode(ImageMode::Filled);
  // The gauge runs from -650 to -350 about the paper's centre, and the kitchen's left edge lies at
  // 40 - 450 = -410. Filled by half the gauge ends at -500, clear of the kitchen; at 0.9 it ends
  // at -380, so the new part passes under the kitchen's edge.
  gauge.SetFill(0.5f);
  // Opaque and large, so once open it hides much of the scene and the painter has reason to leave
  // out what lies under it.
  Node& kitchen = paper.AddChild("kitchen", Centered(900, 1200).Moved(40, 100));
  kitchen.Add<Image>(Image("flag", ImageMode::Stretch));
  Node& counter = kitchen.AddChild("counter", Bottom(300, 40).Inset(60, 0));
  counter.Add<Image>(Image("disc", ImageMode::Tiled));
  Node& plate = kitchen.AddChild("plate", Centered(160, 160).Moved(-200, 0));
  plate.Add<Image>(Image("disc"));
  // A negative width mirrors the picture, so its left and right edges change places in every
  // computation of its bounds.
  plate.SetScale(Vec2{-1.2f, 1.2f});
  Node& missing = kitchen.AddChild("missing", Centered(120, 120).Moved(200, 0));
  // There is no such asset, so nothing is drawn here. It must not count as a cover for what lies
  // beneath.
  missing.Add<Image>(Image("nowhere", ImageMode::Stretch));
  Node& tray = kitchen.AddChild("tray", Centered(300, 80).Moved(0, -300));
  tray.Add<Image>(kGreen.WithAlpha(0.8f), 24).node().SetRotation(12);
  auto& field = kitchen.AddChild("field", Top(100, 200).Inset(80, 0)).Add<InputField>();
  // As the game's text fields, it looks the same whether it can be typed in or not.
  field.showsState = false;
  field.label = field.node().AddChild("label").Add<Text>(TextStyle{.size = 50});
  field.placeholder = field.node().AddChild("placeholder");
  // Sticks out 60 beyond the row's right edge, so that the list cuts it. The strip below does the
  // same by 80.
  Node& tag = rows.Child(1).AddChild("tag", Right(300).Moved(60, 0));
  tag.Add<Image>(Image("flag", ImageMode::Sliced, 20));
  Node& strip = rows.Child(3).AddChild("strip", Right(400).Moved(80, 0));
  strip.Add<Image>(Image("disc", ImageMode::Tiled));
  // Added after the fixture's dialog, so it lies over the dialog until the dialog is moved to the
  // top.
  Node& dim = paper.AddChild("dim", Fill());
  dim.Add<Image>(kBlack.WithAlpha(0.5f));
  dim.Hide();
  // Opened by the fourth change. The three before it run with the kitchen and everything in it
  // hidden.
  kitchen.Hide();

  const Change changes[]{
      {"a list that scrolls with cut pictures", [&] { runtime->Wheel(list.WorldBounds().Center(), -33); }},
      {"a colour that changes beside a cut picture",
       [&] { rows.Child(1).Child(0).Require<Image>().SetColor(kRed); }},
      {"a text that grows beside a cut picture", [&] { rows.Child(3).Child(1).SetScale(1.3f); }},
      {"a kitchen that opens over the others", [&] { kitchen.Show(); }},
      {"paper that lets the background through, so that the kitchen is the largest cover",
       [&] { paper.Require<Image>().SetColor(kWhite.WithAlpha(0.9f)); }},
      {"a picture that moves under the kitchen",
       [&] {
         // The poster's old and new places lie largely under the kitchen, so this may change
         // little on the screen and must not bring the poster through.
         poster.SetAnchoredPosition(poster.AnchoredPosition() + Vec2{0, 30});
       }},
      {"a bar that fills beside the kitchen's edge", [&] { bar.Require<Image>().SetFill(0.8f); }},
      {"a bar that fills under the kitchen's edge", [&] { gauge.SetFill(0.9f); }},
      {"a kitchen that moves over a bar that fills",
       [&] {
         // Cover and covered change together: the kitchen's edge goes from -410 to -423.3 while
         // the gauge fills on to -365, under it.
         kitchen.SetAnchoredPosition(kitchen.AnchoredPosition() + Vec2{-13.3f, 0});
         gauge.SetFill(0.95f);
       }},
      {"a kitchen that moves off a bar",
       [&] {
         // The edge goes back to -391.6 and lays bare a strip of the gauge, which has to show the
         // fill it was given while that strip was covered.
         kitchen.SetAnchoredPosition(kitchen.AnchoredPosition() + Vec2{31.7f, 0});
       }},
      {"a plate that turns in a mirror", [&] { plate.SetRotation(40); }},
      {"a counter that slides",
       [&] {
         counter.SetAnchoredPosition(counter.AnchoredPosition() + Vec2{37, 0});
       }},
      {"a tray that turns", [&] { tray.SetRotation(-7); }},
      // The kitchen is taken whole from the last frame, but it is drawn sooner than it was.
      {"a row that leaves the list under the kitchen", [&] { rows.Child(6).Destroy(); }},
      {"a name that is typed",
       [&] {
         // The field must have the keyboard before the text is typed.
         field.Select();
         runtime->TypeText("Orvia");
       }},
      {"a caret that goes home", [&] { runtime->PressKey(Key::Home); }},
      {"a field that is shut while it has the keyboard, and its caret goes",
       [&] {
         // With showsState off, only the caret's going changes the picture. The comparison draws
         // whether or not a paint is asked for, so that the runtime asks for one has to be checked
         // here by itself.
         field.SetInteractable(false);
         EXPECT_TRUE(runtime->NeedsPaint());
       }},
      {"a field that opens again", [&] { field.SetInteractable(true); }},
      {"a kitchen that moves by a fraction",
       [&] {
         // Moves the cover and everything in it off the pixel grid at once, so both the blended
         // edges and the strips laid bare are new.
         kitchen.SetAnchoredPosition(kitchen.AnchoredPosition() + Vec2{-3.3f, 11.7f});
       }},
      {"sparks over the kitchen",
       [&] {
         // The last index is one less than the count because the node is itself one of the
         // children. This puts the sparks above the dim, which was added after them.
         sparks.SetSiblingIndex(paper.ChildCount() - 1);
         sparks.Require<ParticleEffect>().Play();
       }},
      {"a dim that falls over all", [&] { dim.Show(); }},
      {"a name typed under the dim", [&] { runtime->TypeText(" Two"); }},
      {"a dialog over the dim",
       [&] {
         dialog.SetSiblingIndex(paper.ChildCount() - 1);
         dialog.Show();
       }},
      {"a dialog that closes and a dim that lifts",
       [&] {
         // Two layers go in one change, so what lies under both has to be painted again with
         // neither of them in it.
         dialog.Hide();
         dim.Hide();
       }},
      {"a kitchen that fades", [&] { kitchen.Add<OpacityGroup>().SetAlpha(0.7f); }},
      {"a kitchen that is gone", [&] { kitchen.Hide(); }},
  };
  ExpectTheSameAfterEach(changes);
}

// Cash flies over a kept picture of what lies under it: that picture must follow every change beneath, and be
// given up wherever anything else is painted over the cash.
TEST_P(PartialRedraw, ShowsWhatAWholeRedrawShowsAroundFlyingCash) {
  // Over everything in the scene.
  Node& toast = Application::PersistentRoot().AddChild("toast", Centered(400, 120).Moved(-200, -60));
  // Lets the cash show through, so a toast blended over an old picture of the cash would be seen.
  toast.Add<Image>(kBlue.WithAlpha(0.7f), 30);
  toast.Hide();
  // Grows and shrinks from its top left corner, where its gauge stays.
  Node& frame = paper.AddChild("frame", TopLeft(600, 80).Moved(100, -1300).Pivot(0, 1));
  // The frame cuts its gauge. The gauge begins at 20.3 and 10.6 from the corner and is 500 by 60,
  // so it fits while the frame is 600 by 80.
  frame.SetClips(true);
  auto& gauge = frame.AddChild("gauge", TopLeft(500, 60).Moved(20.3f, -10.6f)).Add<Image>(Image(kGreen, 10));
  gauge.SetMode(ImageMode::Filled);
  gauge.SetFill(0.8f);
  // A picture, over the plain bar.
  auto& stretched = paper.AddChild("stretched", Centered(300, 40).Moved(-200, -60))
                        .Add<Image>(Image("shade", ImageMode::Filled));
  stretched.SetFill(0.4f);
  // Added last, so at first the cash flies over the paper's other pictures, among them the poster,
  // the plain bar and the stretched one.
  Node& coins = paper.AddChild("coins", Centered(60, 60).Moved(-200, -120));
  // Lives four times as long as the sparks, to give the changes that follow time to happen beneath
  // it.
  auto& burst = coins.Add<ParticleEffect>(
      ParticleBurst{.sprite = "disc", .count = 12, .lifeSeconds = 2, .speed = 200, .spin = 300});
  const Change changes[]{
      {"cash that flies", [&] { burst.Play(); }},
      {"a badge that changes under flying cash", [&] { badge.Require<Image>().SetColor(kRed); }},
      {"a bar that fills under flying cash", [&] { meter.Require<Image>().SetFill(0.7f); }},
      {"a stretched bar that fills under flying cash", [&] { stretched.SetFill(0.75f); }},
      {"a poster that moves under flying cash",
       [&] {
         // The poster moves by a fraction under the cash, so the kept picture of what lies beneath
         // must be renewed both where the poster was and where it is now.
         poster.SetAnchoredPosition(poster.AnchoredPosition() + Vec2{3.3f, -2.2f});
       }},
      {"a dialog over flying cash", [&] { dialog.Show(); }},
      {"a bar that fills under the dialog and the cash", [&] { meter.Require<Image>().SetFill(0.9f); }},
      {"a dialog that closes over flying cash",
       [&] {
         // Played again so that cash is in flight just as the cover goes, whatever became of the
         // earlier burst.
         dialog.Hide();
         burst.Play();
       }},
      {"a toast over flying cash", [&] { toast.Show(); }},
      {"a toast that goes",
       [&] {
         toast.Hide();
         burst.Play();
       }},
      {"cash hidden in flight", [&] { coins.Hide(); }},
      {"a bar that fills with no cash", [&] { meter.Require<Image>().SetFill(0.2f); }},
      {"cash shown again",
       [&] {
         // While hidden the cash left nothing to paint around and a bar changed. The picture kept
         // beneath it must not date from before that.
         coins.Show();
         burst.Play();
       }},
      {"a whole redraw in flight", [&] { partial.DrawWhole(*runtime); }},
      {"a badge that changes after a whole redraw", [&] { badge.Require<Image>().SetColor(kBlue); }},
      {"textures lost in flight", [&] { partial.painter().ForgetTextures(); }},
      {"a bar that fills after textures are lost", [&] { meter.Require<Image>().SetFill(0.5f); }},
      {"cash that goes under the pictures",
       [&] {
         // Under the paper's other children now, so pictures are painted over the cash and it can
         // no longer be laid over a finished picture.
         coins.SetSiblingIndex(0);
         burst.Play();
       }},
      {"cash that comes back over them", [&] { coins.SetSiblingIndex(paper.ChildCount() - 1); }},
      {"a bar that fills and goes under another",
       [&] {
         // Fill and order change together. Painting just the newly filled part would leave the
         // rest of the bar on top of pictures that now cover it.
         meter.Require<Image>().SetFill(0.65f);
         meter.SetSiblingIndex(0);
       }},
      {"a frame that cuts a bar on two edges",
       [&] {
         // Leaves the frame 349.6 by 56.7. The gauge, filled to 420.3 across and reaching down to
         // 70.6, is now cut on the right and at the bottom.
         frame.SetSizeDelta(frame.SizeDelta() + Vec2{-250.4f, -23.3f});
       }},
      {"a frame that grows on two edges while its bar fills",
       [&] {
         // The frame becomes 670.3 by 87.8 and no longer cuts the gauge, which fills on to 495.3.
         // The parts that the frame uncovers have to be painted as well as the newly filled one.
         frame.SetSizeDelta(frame.SizeDelta() + Vec2{320.7f, 31.1f});
         gauge.SetFill(0.95f);
       }},
      {"a gauge that fills up", [&] { gauge.SetFill(1); }},
      {"a gauge that empties", [&] { gauge.SetFill(0); }},
      {"a stretched bar that fills up", [&] { stretched.SetFill(1); }},
      {"a stretched bar that falls back", [&] { stretched.SetFill(0.1f); }},
      {"cash whose effect is destroyed in flight",
       [&] {
         // Flown for three frames and drawn, so that the screen has cash to paint away when its
         // node goes within the same change, with no frame in between.
         burst.Play();
         Frames(3);
         partial.Draw(*runtime);
         coins.DestroyNow();
       }},
      {"a badge that changes after the cash is gone", [&] { badge.Require<Image>().SetColor(kRed); }},
      {"a bar that fills and goes over the others",
       [&] {
         // Now over the others, the whole bar has to appear where they covered it, not just the
         // part that it fills anew.
         meter.Require<Image>().SetFill(0.85f);
         meter.SetSiblingIndex(paper.ChildCount() - 1);
       }},
  };
  ExpectTheSameAfterEach(changes);
}

// At 540 by 960 a scene unit is half a pixel. The letterboxed screen is too wide for the scene and
// its height gives a scale of 963 / 1920, so edges that fall on whole pixels elsewhere fall
// between them here.
INSTANTIATE_TEST_SUITE_P(Screens, PartialRedraw,
                         testing::Values(Screen{"Half", 540, 960}, Screen{"Letterboxed", 701, 963},
                                         Screen{"Dense", 1080, 1920},
                                         // Three bytes a pixel, a format in which the renderer makes no
                                         // textures of its own.
                                         Screen{"Packed", 540, 960, SDL_PIXELFORMAT_RGB24}),
                         testing::PrintToStringParamName());

using Repainting = EngineTest;

TEST_F(Repainting, CoversOnlyTheRectanglesThatChanged) {
  Node& paper = root().AddChild("paper");
  paper.Add<Image>(kWhite);
  Node& box = paper.AddChild("box", BottomLeft(100, 100).Moved(200, 200));
  auto& image = box.Add<Image>(kGreen);
  Offscreen screen{host, 540, 960};
  // Draws, then adds up the rectangles painted in that drawing. A call uses up the changes made so
  // far, so the next one measures only what comes after it. Rectangles that overlapped would count
  // twice.
  const auto changedArea = [&] {
    screen.Draw(*runtime);
    int area = 0;
    for (const SDL_Rect& rect : screen.painter().Changed()) area += rect.w * rect.h;
    return area;
  };
  EXPECT_EQ(changedArea(), 540 * 960) << "the first drawing";
  image.SetColor(kGreen);
  EXPECT_EQ(changedArea(), 0) << "a colour set to the one it had";
  // 50 pixels square: a fill is not filtered.
  image.SetColor(kRed);
  EXPECT_EQ(changedArea(), 50 * 50);
  // 400 units are 200 pixels, so the two places lie well apart and are painted as two squares.
  box.SetAnchoredPosition(box.AnchoredPosition() + Vec2{400, 0});
  EXPECT_EQ(changedArea(), 2 * 50 * 50) << "where it was and where it is";
  // 20 units are 10 pixels, so the two places overlap. One rectangle of 60 by 50 makes 3000
  // pixels, where two squares would make 5000.
  box.SetAnchoredPosition(box.AnchoredPosition() + Vec2{20, 0});
  EXPECT_EQ(changedArea(), 60 * 50) << "both places as one";

  // Off the pixel grid across, where the painter rounds its edges.
  auto& bar = paper.AddChild("bar", BottomLeft(400, 40).Moved(100, 600.7f)).Add<Image>(Image(kGreen, 10));
  bar.SetMode(ImageMode::Filled);
  bar.SetFill(0.5f);
  // Takes in the new bar's first drawing, so that the next call measures only the step in its
  // fill.
  changedArea();
  // The bar is 200 by 20 pixels on the screen, and a tenth more of it is 20 pixels across.
  bar.SetFill(0.6f);
  EXPECT_EQ(changedArea(), 20 * 20) << "only the part of a bar that it fills anew";
}

// A window outlives the launches that it shows, whose scenes count their changes each from the start, and
// whose nodes may come to lie where the last one's lay: over a few launches, some do.
TEST_F(Repainting, TakesNothingFromTheLastLaunchesScene) {
  // Made once, outside the loop, so what it remembers of one launch is still there when the next
  // launch's scene is drawn.
  Offscreen screen{host, 540, 960};
  for (const char* words : {"One", "Two", "Three", "Four", "Five", "Six"}) {
    Launch();
    // Asked for again after each launch, since the nodes belong to the scene of that launch.
    Node& paper = root().AddChild("paper");
    paper.Add<Image>(kWhite);
    paper.AddChild("label", Centered(600, 200)).Add<Text>(TextStyle{.size = 60}, words);
    screen.Draw(*runtime);
    // New for each launch, so it has no memory of an earlier scene and shows what the kept screen
    // should.
    Offscreen whole{host, 540, 960};
    whole.DrawWhole(*runtime);
    EXPECT_EQ(screen.Pixels(), whole.Pixels()) << words;
    // Each launch counts more changes before it is drawn again than the next will have at first.
    for (int step = 0; step < 100; ++step) paper.SetAnchoredPosition({static_cast<float>(step % 2), 0});
    // Without this drawing the screen would not learn of the high count, and the next launch would
    // have nothing to be mistaken for.
    screen.Draw(*runtime);
  }
}

}  // namespace
