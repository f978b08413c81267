/*
 * Builds small trees of nodes, moves time on by exact amounts and checks where the widgets have
 * put, coloured, copied or destroyed things. Models are made in code and copied with Instantiate
 * or a widget's own Create, so several tests also check that a copy works on its own parts and not
 * on the model's. Layout, motion and delayed destruction show only after Frames has run, while
 * SetValue and SetPoints are checked at once. Only the particle test needs a UIHandler, which
 * holds the pools.
 */
#include "support/engine_test.h"
#include "ui/ui_handler.h"
#include "ui/widgets/color_pulse.h"
#include "ui/widgets/filling_layout_group.h"
#include "ui/widgets/particle_kill.h"
#include "ui/widgets/simple_ui_line.h"
#include "ui/widgets/stepped_slider.h"
#include "ui/widgets/text_feedback_fx.h"
#include "ui/widgets/text_wave.h"
#include "ui/widgets/transform_utils.h"

namespace {

using testing::ElementsAre;

using Widgets = EngineTest;

TEST_F(Widgets, FillingGroupsSpreadTheirChildrenAndThenRest) {
  Node& row = root().AddChild("row", BottomLeft(400, 100));
  row.Add<FillingHorizontalLayoutGroup>();
  Node& column = root().AddChild("column", BottomLeft(100, 400));
  column.Add<FillingVerticalLayoutGroup>();
  for (int i = 0; i < 5; ++i) {
    row.AddChild("cell", Centered(10.3f, 10).Moved(7, 7));
    column.AddChild("cell", Centered(10, 10.3f));
  }
  Frames(1);
  // Five children share 400 with the outer ones on the edges, so they stand 100 apart: 0, 100,
  // 200, 300, 400. The row sets only x, which leaves y at the middle, 50, plus the 7 of the move.
  // The column counts from the top, so its second child is at 300.
  EXPECT_EQ(row.Child(1).WorldPosition(), (Vec2{100, 57}));
  EXPECT_EQ(column.Child(1).WorldPosition(), (Vec2{50, 300}));
  Paint();
  Frames(1);
  // A group that wrote new positions in every frame would keep asking for paint, even with nothing
  // changed.
  EXPECT_FALSE(runtime->NeedsPaint());

  const Node& kept = row.Child(3);
  TransformUtils::DestroyChildrenImmediate(row, {&kept});
  TransformUtils::DestroyChildren(column);
  Frames(1);
  // An only child goes to the middle, so the one kept moves from 300 to 200.
  EXPECT_EQ(kept.WorldPosition().x, 200);
  EXPECT_EQ(column.ChildCount(), 0);
}

TEST_F(Widgets, SteppedSliderMovesPiecewiseAndItsStepsFollow) {
  auto& stepped = root().Add<SteppedSlider>();
  stepped.slider = root().Add<Slider>();
  Node& model = root().AddChild("model");
  model.Hide();
  model.Add<SteppedSliderStep>();
  Node& dot = model.AddChild("dot");
  dot.Add<Image>();
  dot.Add<SteppedSliderStepImageColor>().reached = kRed;
  dot.Add<SteppedSliderStepImageMaterial>().notReached = Material::Grayscale;
  // The thresholds must rise, as each pair of neighbours bounds one stretch of the slider.
  for (const float threshold : {0.0f, 10.0f, 20.0f}) {
    Node& step = Instantiate(model, root());
    // A copy of the hidden model is hidden as well.
    step.Show();
    stepped.valuedSteps.push_back({threshold, step.Require<SteppedSliderStep>()});
  }

  struct Case {
    float value, shown;
    int reached;
  };
  // Three steps cut the slider into two equal halves. 15 lies midway between 10 and 20, which
  // gives 0.5 + 0.25 = 0.75. Values beyond the ends are held to them, so -5 still reaches the
  // first step, and a value equal to a threshold reaches it.
  for (const Case& expected : {Case{15, 0.75f, 2}, Case{25, 1, 3}, Case{-5, 0, 1}, Case{10, 0.5f, 2}}) {
    SCOPED_TRACE(expected.value);
    stepped.SetValue(expected.value);
    EXPECT_EQ(stepped.slider->value(), expected.shown);
    for (int i = 0; i < 3; ++i) {
      const Image& image = *stepped.valuedSteps[i].step->node().GetInChildren<Image>();
      EXPECT_EQ(image.color() == kRed, i < expected.reached);
      EXPECT_EQ(image.material() == Material::Default, i < expected.reached);
    }
  }
  // The last case above left the value at 10, so setting 10 again must notify nobody. Keep that
  // case last, or change both.
  stepped.valuedSteps[0].step->OnReachedState.Subscribe(
      [](bool) { ADD_FAILURE() << "The value is not new."; });
  stepped.SetValue(10);
}

TEST_F(Widgets, LineJoinsItsPointsAndReplacesItsOldSegments) {
  Node& chart = root().AddChild("chart");
  auto& line = chart.AddChild("line").Add<SimpleUILine>();
  line.imagePrefab = root().AddChild("model", BottomLeft(5, 5)).Add<Image>(kWhite);
  line.SetPoints({{0, 0}, {1, 1}, {2, 2}, {3, 3}});
  const std::vector<Vec2> points{{10, 10}, {40, 50}, {70, 20}};
  line.SetPoints(points);

  // The line's own node and two segments for three points. The three segments of the first call
  // must be gone already, as no frame runs in between.
  ASSERT_EQ(chart.ChildCount(), 3);
  EXPECT_NE(chart.Child(1).name(), chart.Child(2).name());
  for (int i = 0; i < 2; ++i) {
    const Node& segment = chart.Child(i + 1);
    EXPECT_LT((segment.WorldPosition() - points[i]).Length(), 0.01f);
    // A segment starts at its own position, and the right end of its middle line must land on the
    // next point. The first runs 30 across and 40 up, so it is 50 long.
    EXPECT_LT((segment.LocalToWorld()({segment.LocalRect().max.x, 0}) - points[i + 1]).Length(), 0.01f);
  }
}

TEST_F(Widgets, CopiedPulseSwingsItsOwnImageWhileItIsOn) {
  Node& model = root().AddChild("model");
  auto& source = model.Add<PulseColorUI>();
  source.Initialize(2, model.Add<Image>(), {kBlack, kWhite});
  auto& copy = Instantiate(source, root(), "copy");
  // Turned off after the copy was made, so only the source stops. If the copy still held the
  // source's image, the source would change colour too.
  source.on = false;
  Frames(1, 0.5);
  // At a speed of 2 the way from black to white takes half a second, and at 0.75 seconds the
  // colour is halfway back, at gray.
  EXPECT_EQ(copy.pulseImage->color(), kWhite);
  EXPECT_EQ(source.pulseImage->color(), kBlack);
  Frames(1, 0.25);
  EXPECT_EQ(copy.pulseImage->color(), kGray);
}

TEST_F(Widgets, FeedbackTextRisesFadesAndGoes) {
  Node& model = root().AddChild("earning", Centered(200, 50));
  model.Add<Text>();
  auto& prefab = model.Add<TextFeedbackFX>();
  prefab.upMove = 80;
  const auto create = [&]() -> Node& {
    return TextFeedbackFX::Create(prefab, {kRed, kWhite, {"+5"}}, {300, 400}, 0, root()).node();
  };
  // The handle becomes empty when the node is destroyed, which lets the end of the test ask
  // whether it is gone.
  const Handle<Node> first = create();
  EXPECT_NE(create().name(), first->name());

  Frames(1, 0.5);
  EXPECT_EQ(first->Require<Text>().text(), "+5");
  // In half a second the text climbs half of 80, from 400 to 440. Of its two seconds of life a
  // quarter has passed, so its alpha is down to 0.75. It still exists at 1.9 seconds and is gone
  // at 2.
  EXPECT_EQ(first->WorldPosition(), (Vec2{300, 440}));
  EXPECT_EQ(Paint().at(0).area.tint.a, 0.75f);
  Frames(1, 1.4);
  EXPECT_TRUE(first);
  Frames(1, 0.1);
  EXPECT_FALSE(first);
}

TEST_F(Widgets, FeedbackTextWithAWaveBobsAroundItsRise) {
  Node& model = root().AddChild("earning", Centered(200, 50));
  model.Add<Text>();
  auto& wave = model.Add<TextWave>();
  wave.amplitude = 0.2f;
  wave.wavesPerSecond = 1;
  auto& prefab = model.Add<TextFeedbackFX>();
  prefab.upMove = 80;
  const Node& copy = TextFeedbackFX::Create(prefab, {kRed, kWhite, {"+5"}}, {300, 400}, 0, root()).node();

  // The text is 50 high and centred on 400, so its bottom starts at 375 and climbs 20 in each
  // quarter of a second. The wave adds 10 after the first quarter, nothing after the second and
  // takes 10 away after the third.
  for (const float bottom : {375 + 20 + 10, 375 + 40, 375 + 60 - 10}) {
    Frames(1, 0.25);
    EXPECT_NEAR(copy.WorldBounds().min.y, bottom, 0.01);
  }
}

TEST_F(Widgets, ParticlePoolServesFirstInFirstOutAndMayRunDry) {
  UIHandler ui;
  ui.cashParticles = root().AddChild("cash");
  ui.schoolParticles = root().AddChild("school");
  for (int i = 0; i < 3; ++i) {
    Node& particle = ui.cashParticles->AddChild(ParticleKill::kCashParticle);
    particle.Hide();
    particle.Add<ParticleKill>().ui = ui;
  }
  ui.FillParticlePools();
  const auto shown = [&] {
    std::vector<std::string> paths;
    for (const auto* kill : root().GetAllInChildren<ParticleKill>()) paths.push_back(kill->node().Path());
    return paths;
  };

  ui.PushCashParticle();
  Frames(1, 0.5);
  // One of the three particles is already in flight, so only two of these four calls find one. The
  // other two must pass without effect.
  for (int i = 0; i < 4; ++i) ui.PushCashParticle();
  EXPECT_EQ(shown().size(), 3U);
  Frames(1, 0.5);
  // The first particle has ended and the two sent half a second later are still flying. The next
  // call takes the first one again, as it was the first to come back.
  EXPECT_THAT(shown(), ElementsAre("cash/2/cashParticle", "cash/3/cashParticle"));
  ui.PushCashParticle();
  Frames(1, 0.5);
  EXPECT_THAT(shown(), ElementsAre("cash/1/cashParticle"));
}

}  // namespace
