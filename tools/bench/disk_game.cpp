#include "disk_game.h"

#include "core/master.h"
#include "core/save/save_manager.h"

namespace {

std::string SampleSave(Life life) {
  SaveManager::PlayerData data = SaveManager::Decode(ReadTestData("midgame.pgsd"));
  if (life == Life::MidGameAtRest) data.business = {};
  return SaveManager::Encode(data);
}

}  // namespace

LifeFolder::LifeFolder(Life life, const std::filesystem::path& parent) : TemporaryFolder(parent) {
  if (life == Life::FreshInstall) return;
  {
    DiskFolder disk(path());
    disk.Write(Master::SaveFileName, SampleSave(life));
    disk.Write("settings.txt", "SESSIONS=2\n");
  }
  DiskGame game(path());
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
