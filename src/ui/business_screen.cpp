// The business screen's price tag and its two lists of people.
#include <numeric>

#include "core/formatting.h"
#include "core/localized_text.h"
#include "core/master.h"
#include "simulation/business.h"
#include "ui/employee_entry.h"
#include "ui/list_rows.h"
#include "ui/ui_handler.h"

using Orvia::Employee;

namespace {

// By the name, so that a person keeps their face from list to list and from launch to launch.
const Sprite& PortraitOf(const std::string& name, const std::vector<Sprite>& portraits) {
  // Adds up the character codes and takes the remainder: "Al" is 65 + 108 = 173, which with 10
  // portraits picks index 3. An empty name picks the first. The list must not be empty, and a
  // change to its length or order gives people other faces.
  return portraits.at(std::accumulate(name.begin(), name.end(), std::size_t{0}) % portraits.size());
}

// Rebuilds the rows with what applicants and employees have in common.
void ListPeople(const std::vector<Employee>& people, const EmployeeEntry& prefab, Node& content,
                UIHandler::Rows<EmployeeEntry>& rows) {
  // Has to come first: below, rows.size() is both the index and the name of the row being added,
  // so it must start from zero.
  DestroyRows(rows);
  SizeList(content, people.size());
  for (const Employee& person : people) {
    EmployeeEntry& row = AddListRow(prefab, content, rows.size(), std::to_string(rows.size()));
    row.portrait->SetSprite(PortraitOf(person.employeeName, row.portraits));
    row.employeeName->SetText(person.employeeName);
    row.employeeEffectiveness->SetText(
        LocalizationUtils::GetWithGrouped("BIZ_MENU_EMP_ENTRY_EFF", person.effectiveness, 2));
    rows.emplace_back(row);
  }
}

}  // namespace

void UIHandler::UpdateBusinessCostText() {
  TextExtensions::SetLocalizedParam(businessOpenCostText, "number",
                                    DoubleExtensions::MakeString(Business::kOpeningPrice));
}

// Row i belongs to applicant i, as ListPeople adds the rows in list order. The button actions keep
// that index and not the person, so the rows must be rebuilt whenever the list changes, or a tap
// would reach someone else.
void UIHandler::RefreshApplicants(const std::vector<Employee>& currentApplicants) {
  ListPeople(currentApplicants, *employeeEntryPrefab, *hireEmpContent, hireEmpEntries);
  for (int i = 0; i < std::ssize(currentApplicants); ++i) {
    EmployeeEntry& row = *hireEmpEntries.at(i);
    row.employeeCost->SetText(MoneyText(currentApplicants.at(i).cost));
    row.fireText->SetText(LocalizationUtils::Get("BIZ_MENU_REJECT_BUTTON"));
    row.hire->onClick.Subscribe(*this, [this, i] { master->bus->HireEmployee(i); });
    row.fire->onClick.Subscribe(*this, [this, i] { master->bus->RejectEmployee(i); });
  }
}

// Works like RefreshApplicants on the staff's own rows, but the cost text shows the severance and
// the second button fires.
void UIHandler::RefreshEmployees(const std::vector<Employee>& currentEmployees) {
  ListPeople(currentEmployees, *employeeEntryPrefab, *manageEmpContent, manageEmpEntries);
  for (int i = 0; i < std::ssize(currentEmployees); ++i) {
    EmployeeEntry& row = *manageEmpEntries.at(i);
    row.employeeCost->SetText(
        LocalizationUtils::GetWithMoney("BIZ_MENU_EMP_ENTRY_FIRE", currentEmployees.at(i).severance));
    row.fireText->SetText(LocalizationUtils::Get("BIZ_MENU_FIRE_BUTTON"));
    // Both lists share one prefab, and someone already employed has no use for its hire button.
    row.hire->node().Hide();
    row.fire->onClick.Subscribe(*this, [this, i] { master->bus->FireEmployee(i); });
  }
}
