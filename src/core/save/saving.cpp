// Master: saving the life, and the options that save, quit and reset.
#include "core/master.h"
#include "core/save/data_serialization.h"
#include "core/save/soundness.h"
#include "monetization/purchaser.h"
#include "ui/choose_box.h"
#include "ui/ui_handler.h"

using SaveManager::DataSerialization;

namespace {

// The data was reset, and the quit that follows must not bring the life back.
PerLaunch<bool> dataErased{false};

class SavingScope {
 public:
  SavingScope() { Master::Saving = true; }
  SavingScope(const SavingScope&) = delete;
  SavingScope& operator=(const SavingScope&) = delete;
  ~SavingScope() { Master::Saving = false; }
};

// The settings go first, since they record what has been claimed: behind the life, a daily reward or a
// mission paid in it would be offered again. What they mirror of a purchase is held back until both save
// files hold the purchase. They are retried by themselves, and their failure must not cost the life as well.
void FlushSettings() {
  try {
    Settings::Flush();
  } catch (const std::exception& failure) {
    Log::Warning(std::string("The settings were not written before the save. ") + failure.what());
  }
}

// Tells whether the life reached the disk.
bool TrySave() {
  if (!Master::instance || Master::Saving || Master::Loading || dataErased) return false;
  try {
    Master::instance->Save();
    // A purchase that an earlier save could not store holds the settings back; the disk takes writes again.
    if (Master::instance->purchaser) Master::instance->purchaser->StoreWhatAwaits();
    return true;
  } catch (const std::exception& failure) {
    Log::Exception(failure);
    return false;
  }
}

void Confirm(UIHandler& ui, const std::string& question, const std::string& answer,
             std::function<void()> action) {
  ui.Choice("WARNING_SAVE_TITLE", question, {ui.ClosingButton(answer, std::move(action))});
  ui.chooseBox->ShowCloseButton();
}

}  // namespace

// Rules call this halfway through, between taking and giving, so a failure is logged and goes no further.
void Master::ForceSave() { TrySave(); }

void Master::Save() {
  if (dataErased) return;
  const SavingScope saving;
  SaveManager::PlayerData data = CollectPlayerData();
  PrepareForSaving(data);
  FlushSettings();
  DataSerialization::BinarySave(SaveFileName, &data);
  Log::Info("Game saved!");
}

void Master::SaveButton() { ui->Message(TrySave() ? "MESSAGE_SAVE" : "MESSAGE_NOT_SAVED", 1); }

void Master::SaveAndQuitButton() {
  Confirm(*ui, "WARNING_SAVE_MSG", "CONFIRM_BUTTON", [this] { SaveAndQuit(); });
}

void Master::SaveAndQuit() {
  if (TrySave()) {
    Application::Quit();
  } else {
    ui->Message("MESSAGE_NOT_SAVED", 1);
  }
}

void Master::ResetDataButton() {
  Confirm(*ui, "WARNING_DELETE_MSG", "WARNING_DELETE_BUTTON", [this] { ResetData(); });
  ui->chooseBox->centerImageButton->SetColor(kRed);
  ui->chooseBox->centerText->SetColor(kWhite);
}

void Master::ResetData() {
  // The backup goes first: left alone by a reset that is cut short, it would be loaded as the life.
  DataSerialization::DeleteFile(DataSerialization::GetBackupName(SaveFileName));
  DataSerialization::DeleteFile(SaveFileName);
  dataErased = true;
  Application::Quit();
  Settings::EraseForGood();
}
