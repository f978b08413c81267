// Ownership of SDL's objects, and its failures as exceptions.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

struct SdlDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlOwned = std::unique_ptr<T, SdlDeleter>;

[[noreturn]] inline void ThrowSdlError(const std::string& task) {
  throw std::runtime_error("Cannot " + task + ": " + SDL_GetError());
}

// Takes what an SDL function made, and throws when it made nothing.
template <class T>
SdlOwned<T> Own(T* object, const char* task) {
  if (object == nullptr) ThrowSdlError(task);
  return SdlOwned<T>(object);
}
