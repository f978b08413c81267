/*
 * Reads the majors and then the jobs, whose school requirements are checked against the list of
 * majors, so ReadMajors has to run first and its result be passed on. Ordinary and criminal jobs
 * share one record: for a criminal job the requirement's fields hold a marker name and the risk in
 * place of a major and its credits. Both readers end by checking that what the game depends on is
 * there.
 */
#include "scene/tables/careers.h"

#include <algorithm>

#include "core/master.h"

using Orvia::Job;
using Orvia::Major;

namespace {

// The upper limit of a risk, counted in thousandths: 250 stands for a quarter.
constexpr double kCertainRisk = 1000;

// There are three outcomes: "risk" gives the criminal marker with the risk stored in credits,
// "major" gives a major and a degree, and neither leaves the requirement at its defaults.
Major ReadSchoolRequirement(const Row& row, const std::vector<Major>& majors) {
  Major requirement;
  if (row.Has("risk")) {
    requirement.majorName = Orvia::kCriminalJob;
    requirement.degreeLevel = "Crime";
    requirement.credits = row.Positive("risk");
    row.Require(requirement.credits <= kCertainRisk, "\"risk\" is per mille, 1000 at most");
    // Without this check a row with both fields would lose its major unnoticed, since the risk is
    // looked at first.
    row.Require(!row.Has("major"), "a criminal job needs no major");
  } else if (row.Has("major")) {
    requirement.majorName = row.String("major");
    requirement.degreeLevel = row.String("degree");
    const auto isRequired = [&](const Major& major) { return major.majorName == requirement.majorName; };
    row.Require(std::any_of(majors.begin(), majors.end(), isRequired), "majors.json has no such major");
    // "Crime" is the degree that the branch above sets itself, so it is ruled out by name before
    // the credit requirement is asked for.
    row.Require(
        requirement.degreeLevel != "Crime" && Master::GetCreditRequirement(requirement.degreeLevel) > 0,
        "\"degree\" must be Associate, Bachelor, Master or Doctor");
  }
  return requirement;
}

Job ReadJob(const Row& row, const std::vector<Major>& majors) {
  Job job;
  job.label = row.String("label");
  job.labelLocKey = row.Key("labelLocKey");
  job.energyRate = row.Positive("energyRate");
  job.data = {.expReq = row.Number("expReq", 0),
              .schoolReq = ReadSchoolRequirement(row, majors),
              .baseRate = row.Positive("baseRate"),
              .vitReq = row.Number("vitReq", 0),
              .stamReq = row.Number("stamReq", 0),
              .resReq = row.Number("resReq", 0),
              .intReq = row.Number("intReq", 0),
              .chaReq = row.Number("chaReq", 0),
              .icon = row.Picture("icon")};
  // A job starts at its base rate; the two fields are separate, so the hourly rate can change
  // while the base stays.
  job.hourlyRate = job.data.baseRate;
  return job;
}

}  // namespace

std::vector<Major> ReadMajors(Content& content) {
  const Row table = content.Load("majors.json");
  std::vector<Major> majors;
  for (const Row& row : table.NamedRows("majors", "majorName")) {
    // This reference holds only until the next emplace_back, which may move the vector's elements,
    // so it must not be kept beyond this pass of the loop.
    Major& major = majors.emplace_back();
    major.majorName = row.String("majorName");
    // A job that required a major of this name could not be told from a criminal one by its
    // requirement's name.
    row.Require(major.majorName != Orvia::kCriminalJob, "this name marks criminal jobs");
    major.majorNameLocKey = row.Key("majorNameLocKey");
    major.data.intReq = row.Number("intReq", 0);
    major.data.chaReq = row.Number("chaReq", 0);
    major.data.descriptionLocKey = row.Key("descriptionLocKey");
    major.data.icon = row.Picture("icon");
  }
  table.Require(!majors.empty(), "the school needs a major");
  return majors;
}

std::vector<Job> ReadJobs(Content& content, const std::vector<Major>& majors) {
  const Row table = content.Load("jobs.json");
  std::vector<Job> jobs;
  for (const Row& row : table.NamedRows("jobs", "label")) jobs.push_back(ReadJob(row, majors));
  for (const std::string label : {"Dishwasher", "Cashier"}) {
    const auto isIt = [&](const Job& job) {
      // The kind is checked along with the label, so giving one of these jobs a risk in the table
      // is refused just like removing it.
      return job.label == label && job.Kind() == Orvia::JobKind::Ordinary;
    };
    table.Require(std::any_of(jobs.begin(), jobs.end(), isIt),
                  "the ordinary job \"" + label + "\" is missing");
  }
  return jobs;
}
