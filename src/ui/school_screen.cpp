// The list of majors, and the class panel of one of them.
#include "core/formatting.h"
#include "core/localized_text.h"
#include "core/master.h"
#include "ui/list_entries.h"
#include "ui/list_rows.h"
#include "ui/ui_handler.h"

using Orvia::Major;

namespace {

// Shared by the list rows and the panel's card, so that both show a major's level and cost alike.
// The description is left to the caller, since a row tells what the major is and the card what
// comes next.
void WriteStanding(MajorEntry& entry, const Master& master, const Major& major) {
  TextExtensions::SetLocalizedKeyword(entry.majorName, major.majorNameLocKey);
  TextExtensions::SetLocalizedKeywordWithParams(entry.credits, master.GetMajorLevelLocKey(major.majorName),
                                                {{"number", Culture::Current().General(major.credits)}});
  entry.costText->SetText(MoneyText(master.GetCostOfClass(major.majorName)));
  entry.majorImage->SetSprite(major.data.icon);
}

// A degree's name in the player's language. English has the names as the degrees have them.
std::string DegreeName(const std::string& level) {
  return LocalizationUtils::TryGetLocalized("DEGREE_" + ToUpper(level));
}

std::string NextLevelText(const Master& master, const Major& major) {
  const std::string level = master.GetNextMajorLevel(major.majorName);
  // An empty level stands for no further one. Leaving here keeps the empty string from the credit
  // lookup and out of the sentence below.
  if (level.empty()) return LocalizationUtils::Get("CLASS_MENU_COMPLETED");
  return LocalizationUtils::GetWithParams(
      "CLASS_MENU_NEXT",
      {{"level", DegreeName(level)}, {"number", std::to_string(Master::GetCreditRequirement(level))}});
}

void WriteCard(MajorEntry& card, const Master& master, const Major& major) {
  WriteStanding(card, master, major);
  card.description->SetText(NextLevelText(master, major));
}

}  // namespace

void UIHandler::PopulateSchool() {
  SizeList(*schoolContent, master->majors.size());
  for (const Major& major : master->majors) {
    // The row's index is the size before the row is added: 0 for the first, 1 for the second.
    // UpdateSpecificMajor uses one index for both lists, so majorEntries has to start empty and
    // keep the order of master->majors.
    MajorEntry& row = AddListRow(*majorEntryPrefab, *schoolContent, majorEntries.size(), major.majorName);
    WriteStanding(row, *master, major);
    TextExtensions::SetLocalizedKeyword(row.description, major.data.descriptionLocKey);
    // The name is copied into the handler, which outlives this loop, and OpenSchoolPanel looks the
    // major up afresh at the tap.
    row.majorButton->onClick.Subscribe(*this, [this, name = major.majorName] { OpenSchoolPanel(name); });
    majorEntries.emplace_back(row);
  }
}

void UIHandler::UpdateSpecificMajor(int index) {
  const Major& major = master->majors.at(index);
  WriteStanding(*majorEntries.at(index), *master, major);
  // The panel stays open behind other screens, and must not show one major while its button attends another.
  if (major.majorName == schoolPanelMajor) WriteCard(*curMajorDesc, *master, major);
}

void UIHandler::OpenSchoolPanel(const std::string& majorName) {
  const Major* major = master->GetMajor(majorName);
  // An unknown name leaves the panel and schoolPanelMajor as they were.
  if (major == nullptr) return;
  OpenMenu(*schoolPanel);
  schoolPanelMajor = majorName;
  WriteCard(*curMajorDesc, *master, *major);
  // One panel serves all majors. Without clearing, a second opening would leave two handlers, and
  // one tap would attend the class twice.
  curMajorDesc->majorButton->onClick.Clear();
  // Reads schoolPanelMajor at the tap, so the button follows whichever major the panel was last
  // opened for.
  curMajorDesc->majorButton->onClick.Subscribe(*this, [this] { master->AttendClass(schoolPanelMajor); });
}
