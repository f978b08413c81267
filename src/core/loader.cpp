/*
 * Starts an asynchronous scene load, then refreshes the bar once a frame until it ends.
 */
#include "core/loader.h"

void Loader::OnStart() {
  Scenes::LoadAsync(scene);
  StartSequence(ShowProgress());
}

Sequence Loader::ShowProgress() {
  while (Scenes::IsLoading()) {
    loadingBar->SetFill(Scenes::Progress());
    co_await NextFrame();
  }
}
