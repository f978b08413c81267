/*
 * Checks when timers, sequences and tweens run and when they end. The tests start them on one
 * owner, step time with Frames, by default a sixtieth of a second each, and compare notes,
 * counters or logged exceptions. All of them end with their owner, and the time they leave until
 * the next work decides how long the host may sleep.
 */
#include <stdexcept>

#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Scheduling : public EngineTest {
 protected:
  Probe& owner = root().AddChild("owner").Add<Probe>();
};

TEST_F(Scheduling, RepeatFasterThanAFrameKeepsItsPaceAndCancelsItself) {
  for (const int framesPerSecond : {1, 7, 60, 1000}) {
    SCOPED_TRACE(framesPerSecond);
    const double start = Time::Game();
    int ticks = 0;
    double took = 0;
    // Inside a tick the game time is the moment it was due: 52 times 0.008 is 0.416, even when a
    // single frame of one second runs them all. The cancel from inside stops the rest, though a
    // second has room for 125.
    owner.InvokeRepeating("tick", 0.008f, 0.008f, [&] {
      took = Time::Game() - start;
      if (++ticks == 52) owner.CancelInvoke("tick");
    });
    Frames(framesPerSecond, 1.0 / framesPerSecond);
    EXPECT_EQ(ticks, 52);
    EXPECT_NEAR(took, 0.416, 1e-6);
    EXPECT_FALSE(owner.IsInvoking("tick"));
  }
}

TEST_F(Scheduling, EverySixtiethFrameReachesTheNextSecond) {
  int seconds = 0;
  owner.InvokeRepeating("clock", 1, 1, [&] { ++seconds; });
  // Ten minutes of added sixtieths: rounding must not move a tick to the frame before or after.
  for (int expected = 0; expected < 600; ++expected) {
    Frames(59);
    ASSERT_EQ(seconds, expected);
    Frames(1);
    ASSERT_EQ(seconds, expected + 1);
  }
}

TEST_F(Scheduling, TimersRunInTimeOrderAndCountFromTheTimerThatStartedThem) {
  owner.Invoke("a", 0.5f, Note("0.5"));
  // c counts from 0.1, when b was due, so it comes at 0.4, ahead of the timers at 0.5, although
  // one frame runs them all.
  owner.Invoke("b", 0.1f, [this] { owner.Invoke("c", 0.3f, Note("0.1 + 0.3")); });
  owner.Invoke("d", 0.35f, Note("0.35"));
  owner.Invoke("e", 0.5f, Note("0.5 too"));
  owner.node().Hide();
  Frames(1, 1);
  EXPECT_THAT(notes, ElementsAre("0.35", "0.1 + 0.3", "0.5", "0.5 too"));
}

TEST_F(Scheduling, RepeatThatThrowsGoesOn) {
  owner.InvokeRepeating("bad", 0.25f, 0.25f, [] { throw std::runtime_error("oops"); });
  Frames(1, 0.75);
  EXPECT_THAT(TakeExceptions(), ElementsAre("oops", "oops", "oops"));
}

TEST_F(Scheduling, FrameEndsAlthoughTimersHaveNoDelay) {
  // Each call starts the next with no delay, so running due timers until none is left would never
  // end the frame.
  const std::function<void()> again = [&] { owner.Invoke("again", 0, again); };
  again();
  owner.InvokeRepeating("endless", 0, -1, [] {});
  Frames(2);
  EXPECT_TRUE(owner.IsInvoking("again"));
}

Sequence ThreeWaits(std::vector<std::string>* notes) {
  notes->push_back("begun");
  co_await EndOfFrame();
  notes->push_back("end of frame");
  co_await NextFrame();
  notes->push_back("next frame");
  co_await Seconds(0.5f);
  throw std::runtime_error("waited");
}

TEST_F(Scheduling, SequenceWaitsAsAskedAndItsFailureIsLogged) {
  owner.Invoke("start", 0, [this] { owner.StartSequence(ThreeWaits(&notes)); });
  Frames(1);
  EXPECT_THAT(TakeNotes(), ElementsAre("begun", "end of frame"));
  Frames(1);
  EXPECT_THAT(TakeNotes(), ElementsAre("next frame"));
  // Half a second is 30 frames, so after 29 nothing has been thrown yet.
  Frames(29);
  EXPECT_THAT(TakeExceptions(), IsEmpty());
  Frames(1);
  EXPECT_THAT(TakeExceptions(), ElementsAre("waited"));
}

Sequence EachFrame(std::function<void()> call) {
  while (true) {
    co_await NextFrame();
    call();
  }
}

TEST_F(Scheduling, SequenceMayStopItself) {
  SequenceId id = SequenceId::None;
  // EachFrame waits for a frame before it calls, so id is set by the time the lambda reads it.
  id = owner.StartSequence(EachFrame([&] {
    owner.StopSequence(id);
    notes.emplace_back("once");
  }));
  Frames(3);
  EXPECT_THAT(notes, ElementsAre("once"));
}

TEST_F(Scheduling, EverythingEndsWithItsOwner) {
  // The count falls back to 1 only when the sequence has released its captures, although it was
  // running when it destroyed its owner.
  const auto held = std::make_shared<int>();
  owner.StartSequence(EachFrame([this, held] { owner.node().DestroyNow(); }));
  owner.StartSequence(EachFrame(Note("sequence")));
  owner.Invoke("later", 0.1f, Note("timer"));
  TweenScale(owner.node(), 2, 0.1f, {.onComplete = Note("tween")});
  Frames(30);
  EXPECT_THAT(notes, IsEmpty());
  EXPECT_EQ(held.use_count(), 1);
}

TEST_F(Scheduling, TweenEndsExactlyAtItsGoalUnlessStopped) {
  Node& node = root().AddChild("node", Centered(10, 10));
  TweenWorldPosition(node, {100, 300}, 0.5f, {Ease::OutBack, Note("arrived")});
  TweenScale(owner.node(), 3, 0.5f, {Ease::Linear, Note("grown")});
  // Halfway, OutBack has already passed x 100 and must still land there. The linear scale from 1
  // to 3 is at 2, where the stop leaves it.
  Frames(15);
  EXPECT_LT(node.WorldPosition().x, 100) << "it overshoots";
  StopTweens(owner.node());
  Frames(15);
  EXPECT_EQ(node.WorldPosition(), (Vec2{100, 300}));
  EXPECT_FLOAT_EQ(owner.node().scale().x, 2);
  EXPECT_THAT(notes, ElementsAre("arrived"));
}

TEST_F(Scheduling, HostSleepsUntilTheNextTimerAndNotWhileSomethingMoves) {
  Frames(2);
  EXPECT_EQ(runtime->IdleSeconds(), 0.1);
  owner.Invoke("soon", 0.04f, [] {});
  EXPECT_NEAR(runtime->IdleSeconds(), 0.04, 1e-6);
  TweenScale(owner.node(), 2, 1);
  EXPECT_EQ(runtime->IdleSeconds(), 0);
  Frames(61);
  EXPECT_EQ(runtime->IdleSeconds(), 0.1);
}

}  // namespace
