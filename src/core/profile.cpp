// Master: the character's name, gender and default avatar.
#include "core/localization.h"
#include "core/master.h"
#include "core/text_tools.h"
#include "progression/avatar_system.h"
#include "ui/choose_box.h"
#include "ui/ui_handler.h"

void Master::ChangeName() {
  // Runs on confirmation, so the input text is read then and not when the box opens.
  const auto rename = [this] {
    SetNameWithChooseBoxText();
    ui->UpdateProfile();
  };
  ui->ChoiceWithInput("CHANGE_NAME_TITLE", "CHANGE_NAME_BODY", ui->ClosingButton("CONFIRM_BUTTON", rename),
                      {.showBlocker = true, .showCloseButton = true});
}

void Master::SetNameWithChooseBoxText() { SetName(ui->chooseBox->GetInputFieldText()); }

void Master::SetName(const std::string& name) {
  // A blank name is replaced by the text in the language current at this moment, and that text is
  // what gets stored.
  characterName = IsBlank(name) ? LocalizationUtils::Get("STATS_NAME_NAMELESS") : name;
}

void Master::SetGender(int gender) {
  // Checked before the cast, which would accept numbers that match no gender. Nothing has changed
  // when this throws.
  if (gender < static_cast<int>(Gender::Man) || gender > static_cast<int>(Gender::Other)) {
    throw BadAction("No gender has the number " + std::to_string(gender) + ".");
  }
  SetCharacterGender(static_cast<Gender>(gender));
}

void Master::SetCharacterGender(Gender gender) {
  // Set first, because SelectDefaultAvatar reads it to pick the avatar.
  characterGender = gender;
  SelectDefaultAvatar();
}

void Master::SelectDefaultAvatar() {
  if (!AvatarSystem::instance) return;
  AvatarSystem& avatars = *AvatarSystem::instance;
  // Every gender but Woman gets "man_1", Other included. If the avatar isn't found, the selection
  // stays as it is.
  const char* name = characterGender == Gender::Woman ? "woman_1" : "man_1";
  if (Orvia::OrviaAvatar* avatar = avatars.GetAvatar(name)) avatars.SelectAvatar(avatar);
}
