// The fixture for tests of the engine and the widgets: a running engine with an empty scene.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "support/test_host.h"

// Tells a function of each of its callbacks.
class Probe : public Copyable<Probe> {
 public:
  using Listener = std::function<void(Probe& probe, const std::string& callback)>;

  Probe() = default;
  explicit Probe(Listener listener) : listener_(std::move(listener)) {}

  Handle<Node> target;

 private:
  void OnCreate() override { Tell("create"); }
  void OnShow() override { Tell("show"); }
  void OnStart() override { Tell("start"); }
  void OnFrame() override { Tell("frame"); }
  void OnHide() override { Tell("hide"); }
  void OnDestroy() override { Tell("destroy"); }
  void OnPause() override { Tell("pause"); }
  void OnResume() override { Tell("resume"); }
  void OnQuit() override { Tell("quit"); }
  // Hands over the probe's handle, so that tests can see where it points once the relinker has
  // run.
  void Relink(const Relinker& relink) override { relink(target); }
  void Tell(const std::string& callback) {
    // A default probe has no listener, and calling an empty std::function would throw.
    if (listener_) listener_(*this, callback);
  }

  Listener listener_;
};

// Keeps a list of what is painted, in order, instead of drawing it. The strokes hold plain
// pointers to the components, so they must be read before those are destroyed.
class RecordingPainter : public Painter {
 public:
  struct Stroke {
    const Component* component;
    PaintArea area;
    std::optional<std::size_t> caret;
  };

  void PaintImage(const Image& image, const PaintArea& area) override {
    strokes.push_back({&image, area, {}});
  }
  void PaintText(const Text& text, const PaintArea& area, std::optional<std::size_t> caret) override {
    strokes.push_back({&text, area, caret});
  }

  std::vector<Stroke> strokes;
};

// Starts a runtime on a test host for each test. Errors in the engine end up in the host's log,
// and one still there at the end fails the test.
class EngineTest : public testing::Test {
 protected:
  EngineTest() { Launch(); }
  void TearDown() override {
    // Ending the runtime first lets exceptions logged during its shutdown count too.
    runtime.reset();
    EXPECT_THAT(host.Logged(LogType::Exception), testing::IsEmpty());
  }

  // Ends the running app, if any, without quitting it.
  void Launch() { runtime.emplace(host); }
  static Node& root() { return Application::SceneRoot(); }

  void Frames(int count, double seconds = 1.0 / 60) {
    for (int i = 0; i < count; ++i) {
      // The host's clock moves before the frame runs, so code in the frame reads the new time.
      host.Advance(seconds);
      runtime->Frame(seconds);
    }
  }
  void Tap(Vec2 point) {
    runtime->PointerDown(point);
    runtime->PointerUp(point);
  }
  void Tap(const Node& node) { Tap(node.WorldBounds().Center()); }
  std::vector<RecordingPainter::Stroke> Paint() {
    RecordingPainter painter;
    runtime->Paint(painter);
    return painter.strokes;
  }

  // Those that stay in the log fail the test.
  std::vector<std::string> TakeExceptions() {
    std::vector<std::string> exceptions = host.Logged(LogType::Exception);
    // Empties the whole log, including messages of other types.
    host.log.clear();
    return exceptions;
  }
  std::function<void()> Note(const char* text) {
    // The returned function writes to this fixture, so it must not be called after the fixture is
    // gone.
    return [this, text] { notes.emplace_back(text); };
  }
  std::vector<std::string> TakeNotes() { return std::exchange(notes, {}); }

  std::vector<std::string> notes;
  TestHost host;
  // Declared after the host it refers to, so it is destroyed before it.
  std::optional<Runtime> runtime;
};
