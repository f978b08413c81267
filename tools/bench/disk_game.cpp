/*
 * Prepares the data folder for a benchmark by writing a save and settings, then playing the game
 * far enough to answer its opening dialogs.
 */
#include "bench/disk_game.h"

#include "core/master.h"
#include "core/save/save_manager.h"

namespace {

// No tutorial is still to come.
constexpr const char* kSettings = "SESSIONS=2\nPIGGY_IAP_TUTORIAL=1\nshowed_promote_tut_Cashier=1\n";

std::string SampleSave(Life life) {
  SaveManager::PlayerData data = SaveManager::Decode(ReadTestData("midgame.pgsd"));
  // An empty business earns nothing, so the amounts stand still.
  if (life == Life::MidGameAtRest) data.business = {};
  return SaveManager::Encode(data);
}

}  // namespace

LifeFolder::LifeFolder(Life life, const std::filesystem::path& parent) : TemporaryFolder(parent) {
  if (life == Life::FreshInstall) return;
  {
    DiskFolder disk(path());
    disk.Write(Master::SaveFileName, SampleSave(life));
    disk.Write("settings.txt", kSettings);
  }
  DiskGame game(path());
  // The order matters: the reward's button is looked for only after consent is given.
  for (const char* button : {"consentAccept", "acceptRewardBtn"}) {
    game.Wait(1);
    game.player().Tap(game.player().Find(button));
  }
  game.runtime().Quit();
}

void DiskGame::Wait(double seconds) {
  player().Wait(seconds);
  host_.log.clear();
}
