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
  double lastFrameTime_ = 0;
  // The picture on the screen was lost or has the wrong size.
  bool isStale_ = true;
};
