/*
 * Drives one launch for the host: input and frames go in, painting and sleep times come out, and
 * the parts of launch_ do the work. A quit request is a flag in the launch, acted on at the start
 * and end of a frame and after input, a pause or a resume. Two noted revisions of the scene graph
 * guide the host: the one from the last paint tells whether to paint, the one from the last
 * frame's start whether it may sleep.
 */
#include "platform/engine/runtime.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/internal/launch.h"
#include "platform/engine/random.h"

namespace {

constexpr double kLongestSleep = 0.1;
// With the longest sleep on top, a change is on the disk within a second.
constexpr double kFlushInterval = 0.85;

void RequireWritable(DataFolder& folder) {
  const std::string probe = "write-test.tmp";
  try {
    folder.Append(probe, "test");
    folder.Remove(probe);
  } catch (const std::exception& exception) {
    throw std::runtime_error("The data folder " + folder.Path() + " cannot be written: " + exception.what());
  }
}

}  // namespace

Runtime::Runtime(Host& host) {
  // Probed before the launch is built, so a folder that cannot be written ends the construction
  // with nothing to undo.
  RequireWritable(host.Data());
  launch_ = std::make_unique<Launch>(host);
  Random::Seed(host.RandomSeed());
  launch_->settings.Load();
}

// Defined here because unique_ptr needs the complete Launch to delete it, and the header only
// declares that type.
Runtime::~Runtime() = default;

void Runtime::Frame(double seconds) {
  QuitIfAsked();
  if (!IsRunning()) return;
  SceneGraph& graph = launch_->graph;
  Scheduler& scheduler = launch_->scheduler;
  // Taken before any of the frame's work, so that a change made during the frame keeps
  // IdleSeconds() at 0.
  frameRevision_ = graph.revision();

  scheduler.BeginFrame(seconds);
  launch_->loader.SwitchIfBuilt();
  graph.StartNewComponents();
  scheduler.RunTimers();
  // Repeated because timed calls may have created components, which are to start before the frames
  // run.
  graph.StartNewComponents();
  graph.RunFrames();
  scheduler.RunSequences();
  scheduler.RunTweens();
  graph.StartNewComponents();
  scheduler.RunEndOfFrame();
  launch_->loader.RunNextStep();

  graph.DestroyDoomed();
  // Before the memory goes, since a sequence's locals may still point into its owner.
  scheduler.DropEnded();
  graph.FreeDestroyed();

  secondsSinceFlush_ += scheduler.frameSeconds();
  if (secondsSinceFlush_ >= kFlushInterval) FlushFiles();
  QuitIfAsked();
}

void Runtime::FlushFiles() {
  secondsSinceFlush_ = 0;
  launch_->settings.FlushInBackground();
  launch_->log.Flush();
}

// --- The life cycle ---

void Runtime::Pause() {
  if (!IsRunning()) return;
  paused_ = true;
  launch_->input.CancelPress();
  launch_->graph.SendPause();
  FlushFiles();
  QuitIfAsked();
}

void Runtime::Resume() {
  if (!paused_ || quit_) return;
  paused_ = false;
  launch_->graph.SendResume();
  QuitIfAsked();
}

void Runtime::Quit() {
  // Set before the callbacks run, so a further Quit() from within one of them returns here at
  // once.
  if (std::exchange(quit_, true)) return;
  launch_->graph.SendQuit();
  FlushFiles();
}

void Runtime::QuitIfAsked() {
  if (launch_->quitAsked) Quit();
}

bool Runtime::IsPaused() const { return paused_; }

bool Runtime::HasQuit() const { return quit_; }

// --- Input ---

template <class Event>
void Runtime::HandleInput(Event event) {
  if (!IsRunning()) return;
  Input& input = launch_->input;
  // An exception from the event stops here, so the quit check below still runs.
  Guarded([&] { input.ActAsPlayer([&] { event(input); }); });
  QuitIfAsked();
}

void Runtime::PointerDown(Vec2 point) {
  HandleInput([point](Input& input) { input.PointerDown(point); });
}

void Runtime::PointerMove(Vec2 point) {
  HandleInput([point](Input& input) { input.PointerMove(point); });
}

void Runtime::PointerUp(Vec2 point) {
  HandleInput([point](Input& input) { input.PointerUp(point); });
}

void Runtime::Wheel(Vec2 point, float units) {
  HandleInput([point, units](Input& input) { input.Wheel(point, units); });
}

void Runtime::TypeText(std::string_view utf8) {
  HandleInput([utf8](Input& input) { input.TypeText(utf8); });
}

void Runtime::PressKey(Key key) {
  HandleInput([key](Input& input) { input.PressKey(key); });
}

void Runtime::ActAsPlayer(const std::function<void()>& act) { launch_->input.ActAsPlayer(act); }

bool Runtime::WantsKeyboard() const { return launch_->input.Focused() != nullptr; }

Node* Runtime::HitTest(Vec2 point) const { return launch_->input.HitTest(point); }

// --- Drawing ---

std::vector<Node*> Runtime::ShownNodes() const { return launch_->graph.ShownNodes(); }

bool Runtime::NeedsPaint() const { return paintedRevision_ != launch_->graph.revision(); }

void Runtime::Paint(Painter& painter) {
  PaintMemory blank;
  Paint(painter, blank);
}

void Runtime::Paint(Painter& painter, PaintMemory& memory) {
  // Noted before painting, so that a change made while painting still counts as unpainted.
  paintedRevision_ = launch_->graph.revision();
  launch_->graph.Paint(painter, memory);
}

double Runtime::IdleSeconds() const {
  // While paused or after quitting, pending work is no reason to hurry, since Frame() would not do
  // it.
  if (!IsRunning()) return kLongestSleep;
  const SceneGraph& graph = launch_->graph;
  if (frameRevision_ != graph.revision() || graph.HasPendingWork() || launch_->loader.IsLoading()) return 0;
  return std::min(launch_->scheduler.SecondsUntilDue(), kLongestSleep);
}
