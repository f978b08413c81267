/*
 * Opens an SDL window with a renderer and runs the loop between the two and the runtime. Each turn
 * handles the waiting events, advances the runtime, lets the shell serve, draws if needed and
 * sleeps until the next frame or input. The time of the last frame decides both how long a step
 * lasts and how long the sleep may be. Window events and a rebuilt picture mark the screen as
 * stale, which makes the next drawing a whole one. SDL must start before the window opens and stop
 * after it closes, which the order of the members ensures.
 */
#include "platform/desktop/window.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <string_view>

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
// Game time that a stall of the process takes beyond this is dropped.
constexpr double kLongestFrameSeconds = 0.25;
constexpr double kPausedSleepSeconds = 0.25;
constexpr float kUnitsPerWheelNotch = 150;

constexpr int kPreferredHeight = 960;
constexpr int kLeastHeight = 320;
// Leaves room for the title bar.
constexpr int kDesktopMargin = 60;
constexpr int kIconPixels = 128;
constexpr const char* kIconSprite = "ui/app";

// A signal handler may safely write little more than this type, so it only raises the flag and the
// loop does the quitting.
volatile std::sig_atomic_t quitSignalled = 0;

// SDL would leave a signal alone that the parent process ignores, as shells do for background jobs.
void QuitOnSignals() {
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
    std::signal(number, [](int) { quitSignalled = 1; });
  }
}

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

// Left to itself, SDL would fall back to a video driver that shows nothing.
const char* DisplayDrivers() {
  // SDL tries the names in order, so Wayland's own driver is used only when X11 cannot be opened.
  if (IsSet("WAYLAND_DISPLAY")) return "x11,wayland";
  if (IsSet("DISPLAY")) return "x11";
  throw std::runtime_error("There is no display to open a window on.");
}

int WidthFor(int height) { return WholePixels(static_cast<float>(height) * kCanvasSize.x / kCanvasSize.y); }

SdlOwned<SDL_Window> OpenWindow(const std::string& title) {
  int height = kPreferredHeight;
  SDL_Rect desktop{};
  // A usable height of 2160 gives 1440, and one of 800 gives 740. If the desktop cannot be
  // measured, the preferred height stands.
  if (SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
    // Taller on a dense display, and never taller than the desktop.
    height =
        std::max(std::min(std::max(height, desktop.h * 2 / 3), desktop.h - kDesktopMargin), kLeastHeight);
  }
  // Stays hidden until Run shows it, when the renderer, the size limit and the icon are in place.
  return Own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WidthFor(height),
                              height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
             "open a window");
}

// Without a graphics card OpenGL runs on the processor, at three times the cost of SDL's software renderer.
bool IsOpenGlEmulated() {
  constexpr unsigned kGlRenderer = 0x1F01;
  // Without a current context the renderer does not draw through OpenGL, and there is nothing to
  // ask.
  if (SDL_GL_GetCurrentContext() == nullptr) return false;
  // Looked up at run time, so the program need not link to an OpenGL library.
  const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
  return name != nullptr && std::string_view(name).starts_with("llvmpipe");
}

SdlOwned<SDL_Renderer> OpenRenderer(SDL_Window& window) {
  SdlOwned<SDL_Renderer> accelerated(
      SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (accelerated && !IsOpenGlEmulated()) return accelerated;
  // SDL allows one renderer per window, so the first has to go before the software one is made.
  accelerated.reset();
  // Or the finished picture would still go through OpenGL. Wayland has no other way.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return Own(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE), "draw in the window");
}

void Paste(Runtime& runtime) {
  // The caller owns the clipboard's text and has to release it with SDL_free.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  if (text) runtime.TypeText(text.get());
}

void HandleKey(const SDL_Keysym& key, Runtime& runtime) {
  // Other keys held with Ctrl fall through to the table, so Ctrl+Left acts as Left. Letters are
  // not handled below, because typed text arrives as SDL_TEXTINPUT.
  if ((key.mod & KMOD_CTRL) != 0) {
    if (key.sym == SDLK_a) return runtime.PressKey(Key::SelectAll);
    if (key.sym == SDLK_v) return Paste(runtime);
  }
  static constexpr std::pair<SDL_Keycode, Key> kKeys[]{
      {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},
      {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},
      {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}};
  for (const auto& [code, meaning] : kKeys) {
    if (key.sym == code) runtime.PressKey(meaning);
  }
}

// On a touch screen this also raises and lowers the keyboard.
void SwitchTextInput(bool wanted) {
  if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

Window::Video::Video() {
  // Hints about the driver count only before SDL_Init. A driver named in the environment takes
  // precedence, and then the check for a display is skipped.
  if (!IsSet("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, DisplayDrivers());
  // Keeps SDL from installing its own handlers for SIGINT and SIGTERM; those set below do the
  // work.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // SDL holds the screensaver off by default.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The click that brings the window to the front also reaches the game, instead of being
  // swallowed.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // The first finger arrives as the left mouse button.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) ThrowSdlError("open the display");
  QuitOnSignals();
}

Window::Window(const Host& host)
    : host_(host),
      window_(OpenWindow(host.Device().productName)),
      renderer_(OpenRenderer(*window_)),
      painter_(*renderer_, host) {
  // OpenRenderer may have returned either kind, so the renderer itself is asked.
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_.get(), &info);
  isSoftware_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // Making the renderer can make the window anew, which forgets an earlier limit.
  SDL_SetWindowMinimumSize(window_.get(), WidthFor(kLeastHeight), kLeastHeight);
  Bitmap icon = painter_.sprites().Rasterise(kIconSprite, kIconPixels, kIconPixels);
  SDL_SetWindowIcon(window_.get(), icon.AsSurface().get());
}

void Window::Run(Runtime& runtime, DesktopShell& shell) {
  SDL_ShowWindow(window_.get());
  // Taken afresh here, so that the time spent on loading does not count as the first frame.
  lastFrameTime_ = host_.RealSeconds();
  for (bool wasWoken = false; !runtime.HasQuit();) {
    // Read before the events are handled. After a sleep of 0.2 seconds that input ended, one step
    // covers about 0.183 seconds, then the input is handled, and the usual step covers the last
    // sixtieth.
    const double now = host_.RealSeconds();
    // The time slept passes before the input that ended the sleep, or what a tap starts would begin with a
    // jump.
    if (wasWoken && now - lastFrameTime_ > 2 * kFrameSeconds) StepTo(now - kFrameSeconds, runtime);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event, runtime);
    if (quitSignalled != 0) runtime.Quit();
    StepTo(now, runtime);
    shell.Serve();
    // Leaves before painting, since the picture of a game that has quit is of no use.
    if (runtime.HasQuit()) break;
    SwitchTextInput(runtime.WantsKeyboard());
    // While paused nothing is drawn, but a stale picture stays marked and is redrawn after
    // resuming.
    if (!runtime.IsPaused() && (isStale_ || runtime.NeedsPaint())) Present(runtime);
    wasWoken = Sleep(runtime);
  }
}

void Window::StepTo(double time, Runtime& runtime) {
  runtime.Frame(std::min(time - lastFrameTime_, kLongestFrameSeconds));
  // Moves on by the full time even when the step was capped: a stall of 3 seconds gives a step of
  // 0.25, and the other 2.75 are not made up later.
  lastFrameTime_ = time;
}

void Window::Present(Runtime& runtime) {
  // Has to come before `isStale_` is read, because TargetPicture sets it when it makes a new
  // texture. A software renderer never gets that far.
  const bool keepsPicture = isSoftware_ || TargetPicture();
  if (drawsWhole_ || isStale_ || !keepsPicture) {
    painter_.DrawWhole(runtime);
  } else {
    painter_.Draw(runtime);
  }
  isStale_ = false;
  const std::vector<SDL_Rect>& changed = painter_.Changed();
  // Done before the early return, so that the renderer is back on the window even when nothing
  // changed.
  if (picture_) SDL_SetRenderTarget(renderer_.get(), nullptr);
  if (changed.empty()) return;
  ++redraws_;
  if (picture_) {
    // Copies the whole picture, because a back buffer's contents are undefined after it has been
    // presented.
    SDL_RenderCopy(renderer_.get(), picture_.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer_.get());
  } else if (isSoftware_) {
    // Only the parts that changed go to the display.
    SDL_RenderFlush(renderer_.get());
    SDL_UpdateWindowSurfaceRects(window_.get(), changed.data(), static_cast<int>(changed.size()));
  } else {
    SDL_RenderPresent(renderer_.get());
  }
}

bool Window::TargetPicture() {
  if (SDL_RenderTargetSupported(renderer_.get()) != SDL_TRUE) return false;
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  int pictureWidth = 0;
  int pictureHeight = 0;
  if (picture_) SDL_QueryTexture(picture_.get(), nullptr, nullptr, &pictureWidth, &pictureHeight);
  // A new texture starts with undefined contents, so a change of size calls for a whole redraw.
  if (!picture_ || pictureWidth != width || pictureHeight != height) {
    isStale_ = true;
    picture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     width, height));
    // The copy replaces what lies beneath, whatever alpha the picture holds.
    if (picture_) SDL_SetTextureBlendMode(picture_.get(), SDL_BLENDMODE_NONE);
  }
  if (picture_ && SDL_SetRenderTarget(renderer_.get(), picture_.get()) == 0) return true;
  // Without a picture Present draws each frame whole, straight to the window.
  picture_.reset();
  return false;
}

bool Window::Sleep(const Runtime& runtime) const {
  const auto millisecondsUntil = [this](double secondsAfterFrame) {
    // Counts from the last frame, so the time already spent on drawing shortens the sleep. A
    // moment that has passed gives 0.
    return static_cast<int>(std::max(lastFrameTime_ + secondsAfterFrame - host_.RealSeconds(), 0.0) * 1000);
  };
  const int idle = millisecondsUntil(runtime.IsPaused() ? kPausedSleepSeconds : runtime.IdleSeconds());
  // The conversion to milliseconds rounds down, and the extra one keeps the wait from ending
  // early. Passing no event leaves it in the queue for the loop to handle.
  const bool wasWoken = idle > 0 && SDL_WaitEventTimeout(nullptr, idle + 1) != 0;
  // Input ends an idle sleep, but never raises the frame rate.
  if (const int rest = millisecondsUntil(kFrameSeconds); rest > 0) SDL_Delay(rest);
  return wasWoken;
}

void Window::Handle(const SDL_Event& event, Runtime& runtime) {
  switch (event.type) {
    case SDL_QUIT:
      runtime.Quit();
      break;
    case SDL_WINDOWEVENT:
      HandleWindowChange(event.window.event, runtime);
      break;
    // A device reset loses the textures themselves, while a reset of the targets below loses only
    // their contents.
    case SDL_RENDER_DEVICE_RESET:
      painter_.ForgetTextures();
      picture_.reset();
      isStale_ = true;
      break;
    case SDL_RENDER_TARGETS_RESET:
      isStale_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT)
        runtime.PointerDown(ToCanvas(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      if ((event.motion.state & SDL_BUTTON_LMASK) != 0)
        runtime.PointerMove(ToCanvas(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) runtime.PointerUp(ToCanvas(event.button.x, event.button.y));
      break;
    case SDL_MOUSEWHEEL:
      // Both axes scroll the same way: one notch up gives 150 units, and one to the right gives
      // -150, like one down.
      runtime.Wheel(ToCanvas(event.wheel.mouseX, event.wheel.mouseY),
                    (event.wheel.preciseY - event.wheel.preciseX) * kUnitsPerWheelNotch);
      break;
    case SDL_TEXTINPUT:
      runtime.TypeText(event.text.text);
      break;
    case SDL_KEYDOWN:
      HandleKey(event.key.keysym, runtime);
      break;
    default:
      break;
  }
}

void Window::HandleWindowChange(Uint8 change, Runtime& runtime) {
  switch (change) {
    case SDL_WINDOWEVENT_MINIMIZED:
      runtime.Pause();
      break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      // These events also come when the app was not paused, as when Run first shows the window.
      if (runtime.IsPaused()) runtime.Resume();
      isStale_ = true;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      isStale_ = true;
      break;
    default:
      break;
  }
}

// Pointer positions are in the window's own measure, which on a dense display is not its pixels.
Vec2 Window::ToCanvas(int x, int y) const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  // The half aims at the centre of the position's square instead of its corner.
  const Vec2 point{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
  // The viewport is built from the window's size, not the renderer's, to match the measure of the
  // pointer.
  return Viewport::Letterboxed(width, height).CanvasToPixels().Inverse()(point);
}
