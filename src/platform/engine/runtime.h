// The engine as a host sees it. The window, the headless driver and the tests each supply a Host and feed
// one Runtime with frames and input. Game code never includes this.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/device.h"
#include "platform/engine/geometry.h"
#include "platform/engine/log.h"
#include "platform/engine/painter.h"
#include "platform/engine/time.h"

struct Launch;

class Host {
 public:
  virtual ~Host() = default;

  virtual const DeviceFacts& Device() const = 0;
  virtual DataFolder& Data() = 0;
  virtual std::optional<std::string> ReadAsset(std::string_view name) const = 0;
  // The paths of the content's files below a folder of it, from the content's root.
  virtual std::vector<std::string> ListAssets(std::string_view folder) const = 0;
  virtual DateTime UtcNow() const = 0;
  // Local time less universal time.
  virtual TimeSpan UtcOffset() const = 0;
  // Never runs backwards.
  virtual double RealSeconds() const = 0;
  virtual std::uint64_t RandomSeed() const = 0;
  // Hears the whole engine log, from the first entry on.
  virtual void OnLog(const LogEntry& /*entry*/) {}
};

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, SelectAll };

// One at a time in a process. It reads the settings, and keeps the engine log in a size-capped file of the
// data folder. Destroying it destroys the scenes and resets all statics, but runs no quit callback.
class Runtime {
 public:
  explicit Runtime(Host& host);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  // Starts new components; runs timed calls, the components' frames, sequences, tweens and the sequences
  // that wait for the frame's end; then destroys what is doomed. Does nothing while paused or after quitting.
  void Frame(double seconds);
  // Each runs its callbacks once, however often it is called. Input is ignored while paused.
  void Pause();
  void Resume();
  void Quit();
  bool IsPaused() const;
  bool HasQuit() const;

  // One pointer, in canvas units.
  void PointerDown(Vec2 point);
  void PointerMove(Vec2 point);
  void PointerUp(Vec2 point);
  // Positive units move the content down or right.
  void Wheel(Vec2 point, float units);
  void TypeText(std::string_view utf8);
  void PressKey(Key key);
  bool WantsKeyboard() const;
  // Runs an operation as though the player's input had asked for it, so that what it opens answers taps at
  // once. Unlike input, it lets an exception through.
  void ActAsPlayer(const std::function<void()>& act);

  // The topmost node that catches a tap there, or none.
  Node* HitTest(Vec2 point) const;
  // Every shown node of the scene and of the persistent root, in drawing order.
  std::vector<Node*> ShownNodes() const;

  // Whether anything shown has changed since the last Paint.
  bool NeedsPaint() const;
  // Everything; leaves out what is clipped away or fully transparent.
  void Paint(Painter& painter);
  // Only what has changed since the painter last painted with this memory.
  void Paint(Painter& painter, PaintMemory& memory);
  // How long the host may sleep if no input comes: 0 while something moves, 0.1 at most.
  double IdleSeconds() const;

 private:
  bool IsRunning() const { return !paused_ && !quit_; }
  void QuitIfAsked();
  void FlushFiles();
  template <class Event>
  void HandleInput(Event event);

  std::unique_ptr<Launch> launch_;
  bool paused_ = false;
  bool quit_ = false;
  double secondsSinceFlush_ = 0;
  // The scene's revision when it was last painted, and when the last frame began.
  std::uint64_t paintedRevision_ = 0;
  std::uint64_t frameRevision_ = 0;
};
