// Master: bringing the game up, step by step, so that one failing step does not stop the others.
#include "core/master.h"
#include "core/save/loading.h"
#include "minigames/stocks/stock_market.h"
#include "monetization/ad_mediation.h"
#include "progression/achievement_system.h"
#include "services/delta_dna_handler.h"
#include "services/game_services_handler.h"
#include "services/pelk_gdpr.h"
#include "services/pelk_kit.h"
#include "simulation/business.h"
#include "ui/choose_box.h"
#include "ui/tutorial/tutorial_controller.h"
#include "ui/ui_handler.h"
#include "ui/vibration_handler.h"

namespace {

constexpr float kDragShareOfScreenHeight = 0.01f;
constexpr float kBannerCheckSeconds = 5;
constexpr float kLateTextsSeconds = 1;
constexpr const char* kFailurePrefix = "EXCEPTION - ";

// Only exceptions derived from std::exception are caught and logged; anything else thrown leaves
// the function and stops the start.
void RunStep(const std::function<void()>& step, const char* failurePrefix = kFailurePrefix) {
  try {
    step();
  } catch (const std::exception& failure) {
    DeltaDNAHandler::LogError(failurePrefix + Describe(failure, ": "));
  }
}

// A failed load does not end the start. It leaves dataCorrupt set, which OnStart reads to hold
// back the remote config, the clock and the banner, and it offers a single choice that leads to
// RestartWithBackup. The box is pinned and PelkGDPR set waiting here, and both are undone there.
void LoadOrOfferBackup(Master& master) {
  try {
    master.Load(/*fromBackup=*/false);
  } catch (const std::exception& failure) {
    master.ui->Choice("Data Error", "There appears to have been a problem loading your data.",
                      {{"Okay", [&master] { master.RestartWithBackup(); }}});
    master.ui->chooseBox->Pin();
    PelkGDPR::SetWaiting(true);
    master.dataCorrupt = true;
    Log::Warning(Describe(failure, " "));
    DeltaDNAHandler::LogError(kFailurePrefix + Describe(failure, ": "));
  }
}

void AwaitRemoteConfig(Master& master) {
  AdMediation::WhenInitialized([owner = Handle<Master>(master)] { owner->HandleRemoteConfig(); });
}

// Shows the banner at once and then every five seconds. The cancel comes first so that a second
// call replaces the repetition of that name and does not add another.
void KeepBannerUp(Master& master) {
  master.ShowBanner();
  master.CancelInvoke("ShowBanner");
  master.InvokeRepeating("ShowBanner", kBannerCheckSeconds, kBannerCheckSeconds,
                         [&master] { master.ShowBanner(); });
}

// This also runs after a failed load. RestartWithBackup then repeats the late initialization, the
// UI, the bus and the stock market's first draw on the life it has loaded.
void StartControllers(Master& master) {
  RunStep([&] { master.LateInitialize(); });
  RunStep(VibrationHandler::Initialize);
  RunStep([&] { master.ui->Initialize(); });
  RunStep([&] { master.bus->Initialize(); });
  RunStep([&] { master.stockMarket->InitialDraw(); });
  RunStep([] { TutorialController::instance->Initialize(); });
  RunStep(GameServicesHandler::Initialize);
  RunStep([] { AchievementSystem::instance->Initialize(); });
}

}  // namespace

void Master::OnGameStart() {
  PelkKit::OnInitialized->Subscribe(StartSdks);
  Log::Listen([](const LogEntry& entry) { LogCallback(entry.text, entry.stackTrace, entry.type); });
}

// Loading is raised only if this object becomes the instance, so one that is turned down leaves
// the flag as it is.
void Master::OnCreate() {
  // Until the load has run this is the authored life, which a quit or a pause must not save.
  if (BecomeInstance(instance)) Loading = true;
}

void Master::OnStart() {
  const auto screenHeight = static_cast<float>(Application::Device().screenHeight);
  // A screen 1920 pixels high gives 19.2, cut to a threshold of 19 pixels.
  Application::SetDragThreshold(static_cast<int>(screenHeight * kDragShareOfScreenHeight));

  RunStep([this] { Initialize(); }, /*failurePrefix=*/"");
  LoadOrOfferBackup(*this);
  // What depends on the life, or could take a tap, waits for RestartWithBackup after a failed load.
  if (!dataCorrupt) AwaitRemoteConfig(*this);
  StartControllers(*this);
  if (!dataCorrupt) {
    StartThirtySecondClock();
    KeepBannerUp(*this);
  }
  // Set after a failed load or step as well, so it tells that the steps were gone through, not
  // that each succeeded.
  Initialized = true;

  CheckHappyPill();
  StartSequence(PrivacyButtonCheck());
  ApplyStartUpFeatures();
  Invoke("RefreshHappyPillsHouseText", kLateTextsSeconds, [this] { RefreshHappyPillsHouseText(); });
}

// Runs when the player accepts the data error box. It first undoes what LoadOrOfferBackup set up,
// then loads, and then makes up for the steps that OnStart left out.
void Master::RestartWithBackup() {
  // Closed first, since the load may have the away earnings to show.
  ui->chooseBox->Unpin();
  ui->chooseBox->Close();
  PelkGDPR::SetWaiting(false);
  ui->CloseWarning();
  ui->UnloadInitialize();
  SaveManager::LoadBackupOrNewLife(*this);
  // LateInitialize already ran once in StartControllers, so its second run must not meet entries
  // from before this load.
  degreeJobDictionary.clear();
  LateInitialize();
  ui->Initialize();
  bus->Initialize();
  stockMarket->InitialDraw();
  StartThirtySecondClock();

  KeepBannerUp(*this);
  CheckHappyPill();
  ApplyStartUpFeatures();
  AwaitRemoteConfig(*this);
}
