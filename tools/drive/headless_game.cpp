/*
 * Starts the app and plays frames until it is playing or has quit, and throws after 3600 frames
 * without either.
 */
#include "drive/headless_game.h"

namespace {

constexpr int kMaxLoadingFrames = 3600;

}  // namespace

HeadlessGame::HeadlessGame(HeadlessHost& host, AppOptions options)
    : app_(host, std::move(options)), player_(host, app_.runtime()) {
  for (int frames = 0; !app_.IsPlaying() && !runtime().HasQuit(); ++frames) {
    if (frames == kMaxLoadingFrames) throw std::runtime_error("The game did not finish loading.");
    player_.Frame();
  }
}
