/*
 * Checks how Master turns its raw content lists into sorted lists, lookups by name and groups of
 * jobs. Initialize sorts and indexes; LateInitialize fills the groups and applies the pay
 * multiplier. The tests start from lists that are out of order on purpose, so that a missing sort
 * shows.
 */
#include <gmock/gmock.h>

#include "core/list_sorters.h"
#include "core/master.h"

namespace {

using namespace Orvia;
using testing::ElementsAre;
using testing::Key;

Job MakeJob(const char* label, double expReq, const char* major = "", const char* degree = "") {
  Job job;
  job.label = label;
  job.data.baseRate = 10;
  job.data.expReq = expReq;
  job.data.schoolReq.majorName = major;
  job.data.schoolReq.degreeLevel = degree;
  return job;
}

std::vector<std::string> Labels(const std::vector<Job*>& jobs) {
  std::vector<std::string> labels;
  labels.reserve(jobs.size());
  for (const Job* job : jobs) labels.push_back(job->label);
  return labels;
}

class ContentLists : public testing::Test {
 protected:
  ContentLists() {
    // Sorting must put the jobs without schooling first by experience, then the law jobs from
    // Associate to Doctor, and the criminal one last. Sweeper and Cook stand on both sides of the
    // border at 250.
    master.jobs = {MakeJob("Thief", 0, kCriminalJob, "Crime"),
                   MakeJob("Judge", 0, "law", "Doctor"),
                   MakeJob("Boss", 500),
                   MakeJob("Clerk", 0, "law", "Associate"),
                   MakeJob("Cook", 250),
                   MakeJob("Sweeper", 249)};
    for (const char* name : {"Music", "law"}) master.majors.emplace_back().majorName = name;
  }

  Master master;
};

TEST_F(ContentLists, AreSortedAndThenIndexed) {
  master.Initialize();
  // The dictionary keeps the order of the sorted list; by name, Boss would come first.
  EXPECT_THAT(master.jobDictionary, ElementsAre(Key("Sweeper"), Key("Cook"), Key("Boss"), Key("Clerk"),
                                                Key("Judge"), Key("Thief")));
  // The sort ignores case: by plain character codes the capital M would come before the small l.
  EXPECT_THAT(master.majorDictionary, ElementsAre(Key("law"), Key("Music")));
  EXPECT_EQ(master.GetJob("Boss"), &master.jobs.at(2));
  EXPECT_EQ(master.GetJob("boss"), nullptr);
  // A lookup by name does heed case. An unknown name gives index 0, which is also the place of the
  // first job, so this result alone cannot tell that a job is missing.
  EXPECT_EQ(master.GetJobIndex("boss"), 0);
}

TEST_F(ContentLists, JobsAreGroupedByKindAndExperience) {
  master.Initialize();
  master.LateInitialize();
  // An experience of 249 is still entry, 250 is mid and 500 is high. Jobs that need a degree or
  // are criminal stay out of these three groups.
  const auto [entry, mid, high] = ListSorters::SplitJobs(master.jobs);
  EXPECT_THAT(Labels(entry), ElementsAre("Sweeper"));
  EXPECT_THAT(Labels(mid), ElementsAre("Cook"));
  EXPECT_THAT(Labels(high), ElementsAre("Boss"));
  EXPECT_THAT(Labels(master.degreeJobDictionary.at("law")), ElementsAre("Clerk", "Judge"));
  // A major without jobs still has an entry, or at() would throw.
  EXPECT_THAT(Labels(master.degreeJobDictionary.at("Music")), ElementsAre());
  EXPECT_THAT(Labels(master.criminalJobs), ElementsAre("Thief"));

  std::vector<std::string> levels;
  for (const Job& job : master.jobs) levels.push_back(ListSorters::GetJobLevel(&job));
  EXPECT_THAT(levels, ElementsAre("entry", "mid", "high", "degree", "degree", "crime"));
}

TEST_F(ContentLists, TheMultiplierLiftsPayButKeepsHigherRaises) {
  master.multiplier = 0.5;
  // The base rate of 10 grows by half to 15. That lifts a rate of 12 but leaves one of 20 alone.
  // Initialize is not called, so the jobs still stand where the fixture put them.
  master.jobs.at(0).hourlyRate = 12;
  master.jobs.at(1).hourlyRate = 20;
  master.LateInitialize();
  EXPECT_EQ(master.jobs.at(0).hourlyRate, 15);
  EXPECT_EQ(master.jobs.at(1).hourlyRate, 20);
}

TEST_F(ContentLists, OnlyProductsMayShareAName) {
  // Of two products with the same id the lookup gives the earlier, and an empty id is not found at
  // all.
  for (const char* id : {"", "pack", "pack"}) master.IAPs.emplace_back().productID = id;
  master.Initialize();
  EXPECT_EQ(master.GetIAP("pack"), &master.IAPs.at(1));
  EXPECT_EQ(master.GetIAP(""), nullptr);

  // A second Cook, in contrast, must make Initialize throw, even though its experience differs.
  master.jobs.push_back(MakeJob("Cook", 1));
  EXPECT_THROW(master.Initialize(), std::invalid_argument);
}

}  // namespace
