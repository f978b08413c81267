/*
 * Checks how pointer, wheel, keys and typed text reach the controls on the canvas, and what the
 * controls report back. A test builds nodes under the root, sends input through the runtime and
 * compares the notes that the subscribed callbacks leave, or the bounds and texts that result.
 * TakeNotes also empties the list, so each later check sees just what came after it. Coordinates
 * start at the bottom left, with y going up.
 */
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Controls : public EngineTest {
 protected:
  Button& AddButton(Node& parent, const char* name, const Placement& placement) {
    auto& button = parent.AddChild(name, placement).Add<Button>();
    button.onClick.Subscribe(Note(name));
    return button;
  }
  static ScrollView& AddView(Node& parent, const Placement& view, const Placement& content) {
    auto& scroll = parent.AddChild("view", view).Add<ScrollView>();
    scroll.content = scroll.node().AddChild("content", content);
    return scroll;
  }
  // The tap selects the field, so text and keys sent afterwards reach it.
  InputField& AddFocusedField(float width) {
    auto& field = root().AddChild("field", Centered(width, 100)).Add<InputField>();
    field.label = field.node().AddChild("label").Add<Text>();
    field.placeholder = field.node().AddChild("placeholder");
    Tap(field.node());
    return field;
  }
  void Drag(Vec2 from, Vec2 to) {
    runtime->PointerDown(from);
    runtime->PointerMove(to);
    runtime->PointerUp(to);
  }
  void Press(std::initializer_list<Key> keys) {
    for (const Key key : keys) runtime->PressKey(key);
  }
};

TEST_F(Controls, CopiedButtonKeepsAuthoredActionsAndLosesAttachedOnes) {
  Button& button = AddButton(root(), "attached", Bottom(100));
  button.authored = Action("Test.Replace");
  // The action changes the subscribers in the middle of a click: the attached one still runs in
  // that tap, the replacement does not.
  ActionTable::Add("Test.Replace", [&] {
    notes.emplace_back("authored");
    button.onClick.Clear();
    button.onClick.Subscribe(Note("replacement"));
  });
  Tap(button.node());
  EXPECT_THAT(TakeNotes(), ElementsAre("authored", "attached"));
  Tap(Instantiate(button.node(), root(), "copy"));
  EXPECT_THAT(TakeNotes(), ElementsAre("authored"));
}

TEST_F(Controls, HitTestHonoursBlockersClipsAndGroups) {
  Node& window = root().AddChild("window", BottomLeft(100, 100));
  Button& button = AddButton(window, "button", BottomLeft(200, 100));
  // x 150 is inside the button, 200 wide, but outside the window, 100 wide, so only clipping takes
  // it away.
  EXPECT_EQ(runtime->HitTest({150, 50}), &button.node());
  window.SetClips(true);
  EXPECT_EQ(runtime->HitTest({150, 50}), nullptr);

  Node& blocker = root().AddChild("blocker");
  blocker.Add<Image>(kClear);
  Tap(Vec2{50, 50});
  EXPECT_THAT(notes, IsEmpty());

  // The clear image stopped the tap until now; the group lets it through. The slider is not
  // draggable, and it and its image leave the tap to the button around them.
  blocker.Add<OpacityGroup>().catchesTaps = false;
  Node& progress = button.node().AddChild("progress");
  progress.Add<Slider>();
  progress.Add<Image>(kRed);
  Tap(Vec2{50, 50});
  EXPECT_THAT(notes, ElementsAre("button"));
}

TEST_F(Controls, TapNeedsTheSameControlStillThereOnRelease) {
  const std::vector<std::function<void(Button&)>> interruptions{
      [](Button& button) { button.SetInteractable(false); },
      [](Button& button) { button.node().Hide(); },
      [](Button& button) { button.node().Destroy(); },
      [](Button& button) {
        button.node().SetWorldPosition({900, 900});
      },
      [this](Button&) { AddButton(root(), "cover", Fill()); },
      [this](Button&) {
        // Still on the button, but 40 units from the press: such a move ends the tap even though
        // the release is back at the start.
        runtime->PointerMove({50, 90});
      },
      [this](Button&) { runtime->Pause(), runtime->Resume(); },
  };
  for (const auto& interrupt : interruptions) {
    Launch();
    Button& button = AddButton(root(), "button", BottomLeft(100, 100));
    runtime->PointerDown({50, 50});
    interrupt(button);
    // Changes that wait for a frame, such as Destroy, take effect before the release.
    Frames(1);
    runtime->PointerUp({50, 50});
    EXPECT_THAT(notes, IsEmpty());
  }
}

TEST_F(Controls, DragGoesToTheNearestViewThatMovesThatWay) {
  ScrollView& outer = AddView(root(), Bottom(1000), Top(3000));
  ScrollView& inner = AddView(*outer.content, Top(1000), Left(3000));
  inner.horizontal = true;
  inner.vertical = false;
  AddButton(*inner.content, "row", Fill());

  // 10 by 5 units is too little for a drag and stays a tap.
  Drag({500, 500}, {510, 505});
  EXPECT_THAT(TakeNotes(), ElementsAre("row"));
  // Mostly sideways, so the inner view moves by -200. The next drag goes mostly up and moves the
  // outer one by 300, from 1000 to 1300. The smaller part of each move is dropped.
  Drag({500, 500}, {300, 550});
  Drag({500, 500}, {450, 800});
  EXPECT_EQ(inner.content->WorldBounds().min.x, -200);
  EXPECT_EQ(outer.content->WorldBounds().max.y, 1300);
  // The wheel would go far past the start, but the content stops with its top at the view's top,
  // 1000.
  runtime->Wheel({500, 500}, 5000);
  EXPECT_EQ(outer.content->WorldBounds().max.y, 1000);
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Controls, FlickGlidesOnAndComesToRest) {
  const ScrollView& view = AddView(root(), Bottom(1000), Top(9000));
  runtime->PointerDown({500, 100});
  for (const float y : {130.0f, 160.0f, 190.0f, 220.0f}) {
    runtime->PointerMove({500, y});
    Frames(1);
  }
  runtime->PointerUp({500, 220});
  Frames(180);
  // The pull alone brings the top from 1000 to 1120, so the rest comes from the glide. An idle
  // time above zero shows that the glide has ended.
  EXPECT_GT(view.content->WorldBounds().max.y, 1400);
  EXPECT_GT(runtime->IdleSeconds(), 0);
}

TEST_F(Controls, ViewRevealsARowAndPullsShrunkenContentBack) {
  ScrollView& view = AddView(root(), Bottom(1000), Top(3000));
  const Node& row = view.content->AddChild("row", Top(250, 2000));
  view.Reveal(row);
  EXPECT_EQ(row.WorldBounds().min.y, 0);
  Frames(1);
  // Now shorter than the view's 1000, the content goes back to the view's top on the next frame.
  view.content->SetHeight(400);
  Frames(1);
  EXPECT_EQ(view.content->WorldBounds().max.y, 1000);
}

TEST_F(Controls, FieldEditsWholeCharactersAndIgnoresWhatIsNoText) {
  InputField& field = AddFocusedField(800);
  // Dropped are the line break, the delete character, a two-byte start without its second byte, an
  // overlong form, a surrogate and a cut-off character at the end. The bracket after the broken
  // start is kept.
  runtime->TypeText("aä\n\x7F\xC3(\xC0\xAF\xED\xA0\x80€\xF0\x9F");
  EXPECT_EQ(field.text(), "aä(€");
  // Two steps left from the end, the caret is between ä and the bracket: Backspace removes ä,
  // Right passes the bracket, Delete removes €, and the last Delete finds nothing.
  Press({Key::Left, Key::Left, Key::Backspace, Key::Right, Key::Delete, Key::Delete});
  EXPECT_EQ(field.label->text(), "a(");
  EXPECT_FALSE(field.label->style().rich);

  field.maxLength = 3;
  Press({Key::SelectAll});
  // The limit counts characters, so three ö fit although they take six bytes.
  runtime->TypeText("öööö");
  EXPECT_EQ(field.text(), "ööö");
  field.digitsOnly = true;
  Press({Key::SelectAll, Key::Backspace});
  EXPECT_TRUE(field.placeholder->IsShown());
  runtime->TypeText("-1.5x");
  EXPECT_EQ(field.text(), "15");
}

TEST_F(Controls, NarrowFieldShowsThePartAroundTheCaret) {
  const InputField& field = AddFocusedField(100);
  runtime->TypeText("äbcdefghijklmnö");
  EXPECT_EQ(field.label->text(), "klmnö");
  // The caret is a byte offset into the shown part: 6 here, as ö takes two bytes.
  EXPECT_EQ(Paint().at(0).caret, field.label->text().size());
  Press({Key::Home});
  EXPECT_EQ(field.label->text(), "äbcde");
  EXPECT_EQ(Paint().at(0).caret, 0U);
}

TEST_F(Controls, FieldLosesTheKeyboardToATapElsewhereButASheetOverItOrWhenHidden) {
  InputField& field = AddFocusedField(800);
  Tap(Vec2{5, 5});
  EXPECT_FALSE(runtime->WantsKeyboard());
  field.Select();
  EXPECT_TRUE(runtime->WantsKeyboard());
  Node& sheet = root().AddChild("sheet", Top(200));
  sheet.Add<KeyboardStays>();
  AddButton(sheet, "sheetButton", Fill());
  Tap(sheet);
  EXPECT_THAT(TakeNotes(), ElementsAre("sheetButton"));
  EXPECT_TRUE(runtime->WantsKeyboard());
  field.node().Hide();
  field.node().Show();
  EXPECT_FALSE(runtime->WantsKeyboard());
}

TEST_F(Controls, DropdownOpensOnScreenAndReportsAChoice) {
  auto& dropdown = root().AddChild("dropdown", Bottom(100)).Add<Dropdown>();
  dropdown.caption = dropdown.node().Add<Text>();
  dropdown.itemTemplate = dropdown.node().AddChild("item", Top(100));
  dropdown.itemTemplate->Hide();
  dropdown.itemTemplate->Add<Button>();
  dropdown.itemTemplate->Add<Text>();
  // Only the shown text goes through display. The item's node keeps the plain option as its name,
  // so the test finds Law and reads LAW.
  dropdown.display = ToUpper;
  dropdown.SetOptions({"Art", "Law"});
  ActionTable::Add("Test.Changed", Note("changed"));
  dropdown.onValueChanged = Action("Test.Changed");

  Tap(dropdown.node());
  Tap(*Handle<Node>(root().Find("Law")));
  EXPECT_EQ(dropdown.caption->text(), "LAW");
  Tap(dropdown.node());
  // A tap outside the list closes it without a choice, and so does hiding the dropdown below;
  // hence the single note at the end.
  Tap(Vec2{500, 1500});
  EXPECT_EQ(root().Find("Law"), nullptr);
  Tap(dropdown.node());
  dropdown.node().Hide();
  EXPECT_EQ(root().Find("Law"), nullptr);
  EXPECT_THAT(notes, ElementsAre("changed"));
}

TEST_F(Controls, ToggleAndSliderReportOnlyWhatThePlayerDoes) {
  auto& toggle = root().AddChild("toggle", Top(100)).Add<Toggle>();
  toggle.onChanged.Subscribe([this](bool on) { notes.emplace_back(on ? "on" : "off"); });
  auto& slider = root().AddChild("slider", BottomLeft(400, 100)).Add<Slider>();
  slider.fillArea = slider.node().AddChild("fill");
  slider.draggable = true;
  slider.onChanged.Subscribe([this](float value) { notes.push_back(Culture().General(value)); });

  toggle.SetOn(true);
  slider.SetValue(7);
  Tap(toggle.node());
  // The press at 200 of 400 gives 0.5 and the move to 100 gives 0.25. The pointer may leave the
  // slider's height while it is held.
  Drag({200, 50}, {100, 500});
  EXPECT_THAT(notes, ElementsAre("off", "0.5", "0.25"));
  EXPECT_EQ(slider.fillArea->Size().x, 100);
}

// A window that opens over a button the player is tapping.
TEST_F(Controls, AGuardHoldsFromTheDrawnFrameUnlessThePlayerAskedForWhatOpened) {
  AddButton(root(), "behind", Fill());
  Node& window = root().AddChild("window", Centered(400, 400));
  window.Hide();
  window.Add<TapGuard>();
  AddButton(window, "answer", Fill());
  const Vec2 middle{kCanvasSize.x / 2, kCanvasSize.y / 2};

  // Shown by a clock in a frame so slow that the guard's time has passed before it is drawn.
  window.Show();
  // Time passes without a frame, and the guard counts from the drawn one: the tap after 24 frames
  // is still refused, the one after 25 gets through.
  host.Advance(TapGuard::kSeconds + 0.1);
  Tap(middle);
  Frames(24);
  Tap(middle);
  EXPECT_THAT(TakeNotes(), IsEmpty());
  Frames(1);
  Tap(middle);
  EXPECT_THAT(TakeNotes(), ElementsAre("answer"));

  // A service answers the player's tap on the next frame, or only after a long while.
  for (const int frames : {1, 70}) {
    window.Hide();
    std::function<void()> answer;
    // The wrapped answer remembers that the player asked. After one frame that still counts and
    // the tap works at once; after 70 frames the guard holds.
    runtime->ActAsPlayer([&] { answer = TapGuard::AnsweringNow([&window] { window.Show(); }); });
    Frames(frames);
    answer();
    Tap(middle);
    EXPECT_EQ(TakeNotes().size(), frames == 1 ? 1U : 0U) << frames;
  }

  window.Hide();
  runtime->ActAsPlayer([&window] {
    window.Show();
    window.Require<TapGuard>().OpenedUnasked();
  });
  Tap(middle);
  EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST(ActionArguments, AreReadWholeOrRefused) {
  float number = 0;
  int whole = 0;
  ReadArgument("-1.5", number);
  EXPECT_EQ(number, -1.5f);
  // The whole text has to be a number in range. 1e99 is too big for a float, and 2147483648 below
  // is one above the largest int.
  for (const char* text : {"", "1,5", "1 ", "nan", "1e99", "x"})
    EXPECT_THROW(ReadArgument(text, number), BadAction) << text;
  for (const char* text : {"", "1.0", "2147483648"})
    EXPECT_THROW(ReadArgument(text, whole), BadAction) << text;
}

}  // namespace
