// Master: choosing the life that a launch goes on with: the save's, the backup's or a new one.
#include "core/save/loading.h"

#include <algorithm>

#include "core/save/data_serialization.h"
#include "core/save/life_transfer.h"
#include "core/save/soundness.h"
#include "core/save/time_away.h"
#include "minigames/stocks/stock_market.h"
#include "services/delta_dna_handler.h"

using namespace SaveManager;

namespace {

// A life that has run for less is still in its first session.
constexpr std::int64_t kFirstSessionSeconds = 11;
// A session counted below it is a first one.
constexpr int kSecondSession = 2;

// As it was before the first load.
PerLaunch<std::optional<PlayerData>> authoredLife;

// What was paid for with gems is in the settings too, and outlasts a save that is older or lost.
void RaiseToSettings(Master& master) {
  const auto raise = [](std::int64_t& level, const char* key) {
    level = std::max<std::int64_t>(level, Settings::GetInt(key, 1));
  };
  master.gems = std::max<double>(master.gems, Settings::GetFloat(Master::GemsPrefsKey));
  raise(master.bankTimeCapLevel, Master::BankTimePrefsKey);
  raise(master.bankInterestCapLevel, Master::BankInterestPrefsKey);
}

void BeginNewLife(Master& master) {
  if (DataSerialization::HasDamagedFile()) RaiseToSettings(master);
  master.stockMarket->ResetStocks();
}

void ResumeLife(Master& master, PlayerData data) {
  PrepareForPlay(data);
  master.loadStamp = DateTime::UtcNow();
  RestoreLife(master, data);
  RaiseToSettings(master);
  SettleTimeAway(master, master.loadStamp - data.timeStamp);
  if (data.currentStocks.empty()) master.stockMarket->ResetStocks();
  master.nextJob = master.GetNextJob();
  master.MirrorGrants();
}

// The count lives in the settings, which can be lost or damaged beside a sound save. A life read from a save
// that has been played goes on from a second session at least, and is never greeted as a newcomer again.
void FinishLoading(bool fromSave) {
  int sessions = DeltaDNAHandler::ConvertToInt(Settings::GetInt(kSessionsKey) + 1.0);
  if (fromSave && Master::TotalSeconds >= kFirstSessionSeconds) {
    sessions = std::max(sessions, kSecondSession);
  }
  Settings::SetInt(kSessionsKey, sessions);
  Master::FirstSession = Master::TotalSeconds < kFirstSessionSeconds || sessions < kSecondSession;
  Master::Loading = false;
}

}  // namespace

void Master::Load(bool fromBackup) {
  Loading = true;
  if (!*authoredLife) authoredLife = CollectPlayerData();

  std::optional<PlayerData> data = DataSerialization::BinaryLoad(SaveFileName, fromBackup);
  const bool fromSave = data.has_value();
  if (fromSave) {
    try {
      ResumeLife(*this, std::move(*data));
    } catch (const std::exception&) {
      DataSerialization::MarkDamaged(SaveFileName, fromBackup);
      // The screens are built next, and must not take anything from half a life.
      RestoreLife(*this, authoredLife->value());
      throw;
    }
  } else if (!fromBackup && DataSerialization::FileBackupExists(SaveFileName)) {
    Load(/*fromBackup=*/true);
    return;
  } else if (DataSerialization::HadDiskError()) {
    // The life may be whole. Rather than begin a new one unasked, let the player quit and try again.
    throw std::runtime_error("Cannot read " + DataSerialization::GetPathForFileName(SaveFileName) + ".");
  } else {
    BeginNewLife(*this);
  }
  FinishLoading(fromSave);
}

void SaveManager::LoadBackupOrNewLife(Master& master) {
  Master::Loading = true;
  RestoreLife(master, authoredLife->value());
  try {
    master.Load(/*fromBackup=*/true);
  } catch (const std::exception& failure) {
    Log::Warning("The backup cannot be used. " + Describe(failure, " "));
    BeginNewLife(master);
    FinishLoading(/*fromSave=*/false);
  }
}
