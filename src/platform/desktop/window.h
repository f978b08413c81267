// The game's window: it feeds the runtime with time and input, and draws when something has changed.
#pragma once

#include "platform/desktop/desktop_shell.h"
#include "platform/desktop/sdl_painter.h"

class Window {
 public:
  // Throws std::runtime_error when there is no display.
  explicit Window(const Host& host);

  // Until the game quits, the window is closed or a signal ends the process. Minimising pauses the app.
  void Run(Runtime& runtime, DesktopShell& shell);
  // Draws every frame whole, as a measure of what drawing only the changes saves.
  void SetDrawsWhole(bool drawsWhole) { drawsWhole_ = drawsWhole; }
  // The frames whose drawing changed the picture.
  std::uint64_t redraws() const { return redraws_; }

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
  };

  // Runs one frame that reaches up to that moment of real time.
  void StepTo(double time, Runtime& runtime);
  void Present(Runtime& runtime);
  // Points an accelerated renderer at the picture, which outlives the frame as its back buffers do not.
  // False when it cannot.
  bool TargetPicture();
  // True when input cut the sleep short.
  bool Sleep(const Runtime& runtime) const;
  void Handle(const SDL_Event& event, Runtime& runtime);
  void HandleWindowChange(Uint8 change, Runtime& runtime);
  Vec2 ToCanvas(int x, int y) const;

  const Host& host_;
  Video video_;
  SdlOwned<SDL_Window> window_;
  SdlOwned<SDL_Renderer> renderer_;
  SdlPainter painter_;
  // A software renderer draws into the window's own memory, which keeps the picture between frames.
  bool isSoftware_ = false;
  SdlOwned<SDL_Texture> picture_;
  bool drawsWhole_ = false;
  std::uint64_t redraws_ = 0;
  double lastFrameTime_ = 0;
  // The picture on the screen was lost or has the wrong size.
  bool isStale_ = true;
};
