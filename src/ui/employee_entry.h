// A row of the business's applicants or of its staff.
#pragma once

#include <vector>

#include "platform/engine/engine.h"

class EmployeeEntry : public Copyable<EmployeeEntry> {
 public:
  Handle<Text> employeeName, employeeCost, employeeEffectiveness;
  // For an applicant, `fire` rejects.
  Handle<Button> hire, fire;
  Handle<Text> fireText;
  Handle<Image> portrait;
  std::vector<Sprite> portraits;

 protected:
  void Relink(const Relinker& relink) override {
    relink(employeeName, employeeCost, employeeEffectiveness, hire, fire, fireText, portrait);
  }
};
