// Master: saving the life, and the options that save, quit and reset.
#include "core/master.h"
#include "core/save/data_serialization.h"
#include "core/save/soundness.h"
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

// The settings follow the life, since some of them mirror what it was granted: ahead of it, they would hold a
// purchase that the store still has to deliver. They are retried by themselves, and their failure must not
// undo the save.
void FlushSettings() {
  try {
    Settings::Flush();
  } catch (const std::exception& failure) {
    Log::Warning(std::string("The settings were not written after the save. ") + failure.what());
  }
}

// Tells whether the life reached the disk.
bool TrySave() {
  if (!Master::instance || Master::Saving || Master::Loading || dataErased) return false;
  try {
    Master::instance->Save();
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
  DataSerialization::BinarySave(SaveFileName, &data);
  FlushSettings();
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
