// The people of the business: who applies, and hiring, rejecting and firing them.
#include "core/localization.h"
#include "core/master.h"
#include "progression/mission_system.h"
#include "services/delta_dna_handler.h"
#include "simulation/business.h"
#include "ui/ui_handler.h"

using Orvia::Employee;

namespace {

// For each point of effectiveness.
constexpr double kHiringFee = 5000;
constexpr double kSeverance = 2500;
// An applicant grows likelier with each second, and is certain after this many.
constexpr float kLongestWait = 30;

// The signed size lets an int index be compared directly, so a negative index or one left over
// from a longer list is refused, and an empty list refuses all of them.
bool Holds(const std::vector<Employee>& people, int index) {
  return index >= 0 && index < std::ssize(people);
}

// The person is copied out before the erase, because the erase shifts later entries into that
// slot. Callers check the index with Holds first.
Employee Take(std::vector<Employee>& people, int index) {
  Employee person = people.at(index);
  people.erase(people.begin() + index);
  return person;
}

void Announce(UIHandler& ui, const std::string& key, const Employee& person) {
  ui.Message(LocalizationUtils::GetWithParams(key, {{"name", person.employeeName}}), 1);
}

}  // namespace

// Pay follows quality. At level 4 the effectiveness falls between 2 and 4, and a person drawn at 3
// costs 15000 to hire and 7500 to fire.
Employee BusinessMethods::RandomEmployee(double level) {
  const float best = DeltaDNAHandler::ConvertToFloat(level);
  const double effectiveness = Random::Range(0.5f * best, best);
  return {GetRandomName(), kHiringFee * effectiveness, kSeverance * effectiveness, effectiveness};
}

std::string BusinessMethods::GetRandomName() {
  std::string name = Random::Pick(*firstNames) + " ";
  name += Random::Pick(*lastNamesFirst);
  name += Random::Pick(*lastNamesSecond);
  return name;
}

double Business::GetCombinedEffectiveness() const {
  double sum = 0;
  for (const Employee& employee : master->business.employees) sum += employee.effectiveness;
  return sum;
}

void Business::AwaitApplicant() {
  ++secondsSinceEmployee;
  // After 15 seconds the right side is 30 times the draw, so a draw below 0.5 brings someone.
  if (static_cast<float>(secondsSinceEmployee) <= kLongestWait * Random::Value()) return;
  // Resetting before the size check means a full list turns the newcomer away and the wait starts
  // again from zero.
  secondsSinceEmployee = 0;
  if (applicants.size() >= kMaxApplicants) return;
  applicants.push_back(BusinessMethods::RandomEmployee(master->business.level));
  master->ui->RefreshApplicants(applicants);
}

// A refusal for a full staff or too little cash leaves the applicant on the list. An index that no
// longer fits ends the call before the interstitial.
void Business::HireEmployee(int index) {
  if (!Holds(applicants, index)) return;
  if (master->business.employees.size() >= kMaxEmployees) {
    master->ui->Message("MESSAGE_EMP_MAX", 1);
  } else if (applicants.at(index).cost > master->cash) {
    master->ui->Message("MESSAGE_NOT_ENOUGH_CASH", 1);
  } else {
    Hire(Take(applicants, index));
  }
  master->ShowInterstitial("hire");
}

// The person must already be out of the applicants, since this redraws that list. Adding to the
// staff comes before RecountStaff so that the new total includes them.
void Business::Hire(const Employee& person) {
  Spend(person.cost);
  master->business.employees.push_back(person);
  master->ui->RefreshApplicants(applicants);
  RecountStaff();
  Announce(*master->ui, "MESSAGE_HIRE", person);
  ReportStaffChange("hire_employee", person, person.cost);
  ReportAction("hire_employees", "hire", person.cost);
  MissionSystem::LogAction("hire");
}

void Business::RejectEmployee(int index) {
  if (!Holds(applicants, index)) return;
  const Employee person = Take(applicants, index);
  master->ui->RefreshApplicants(applicants);
  Announce(*master->ui, "BIZ_MSG_REJECT", person);
  ReportAction("hire_employees", "reject", 0);
}

void Business::FireEmployee(int index) {
  // This must stay a reference, because Take has to erase from the stored staff and not from a
  // copy.
  std::vector<Employee>& employees = master->business.employees;
  if (!Holds(employees, index)) return;
  if (employees.at(index).severance > master->cash) {
    master->ui->Message("MESSAGE_NOT_ENOUGH_CASH", 1);
  } else {
    SendHome(Take(employees, index));
  }
  master->ShowInterstitial("fire");
}

// Expects the person to have left the staff list already, otherwise RecountStaff would still count
// them.
void Business::SendHome(const Employee& person) {
  Spend(person.severance);
  RecountStaff();
  Announce(*master->ui, "BIZ_MSG_FIRE", person);
  ReportStaffChange("fire_employee", person, person.severance);
  ReportAction("manage_employees", "fire", person.severance);
}

// Call this after each change to the staff list. The stored sum is rebuilt from the whole list
// instead of adjusted, so it cannot drift from it.
void Business::RecountStaff() {
  combinedEmployeeEffectiveness = GetCombinedEffectiveness();
  RefreshBusinessInfo();
  master->ui->RefreshEmployees(master->business.employees);
}

// The event name is also passed on as the reason for the spending, so one string labels both
// reports.
void Business::ReportStaffChange(const std::string& event, const Employee& person, double price) const {
  Master::LogEvent(
      event, {{"business_level", master->business.level}, {"employee_effectiveness", person.effectiveness}});
  ReportSpending(price, event);
}
