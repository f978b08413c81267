/*
 * Turns the content vectors into name-to-index maps and into arrays of pointer groups, each in a
 * single pass. The indexes and pointers refer to the caller's own vector, so they go stale if it
 * is reordered or reallocated afterwards. The bands that split the ordinary jobs also name a job's
 * level, so a changed limit moves both.
 */
#include "core/list_sorters.h"

using namespace Orvia;

namespace {

constexpr double kMidBandExperience = 250;
constexpr double kHighBandExperience = 500;

// A limit belongs to the band above it: 249 gives 0, 250 gives 1 and 500 gives 2. Callers use the
// result as an array index, so it must stay within their three entries.
std::size_t ExperienceBand(const Job& job) {
  if (job.data.expReq < kMidBandExperience) return 0;
  return job.data.expReq < kHighBandExperience ? 1 : 2;
}

template <class Row>
OrderedMap<int> IndexByName(const std::vector<Row>& rows, std::string Row::*name) {
  OrderedMap<int> indexes;
  int index = 0;
  for (const Row& row : rows) indexes.Add(row.*name, index++);
  return indexes;
}

}  // namespace

OrderedMap<int> ListSorters::GetJobDictionary(const std::vector<Job>& jobs) {
  return IndexByName(jobs, &Job::label);
}

OrderedMap<int> ListSorters::GetItemDictionary(const std::vector<Item>& items) {
  return IndexByName(items, &Item::label);
}

OrderedMap<int> ListSorters::GetMajorDictionary(const std::vector<Major>& majors) {
  return IndexByName(majors, &Major::majorName);
}

OrderedMap<int> ListSorters::GetFurnitureDictionary(const std::vector<Furniture>& furniture) {
  return IndexByName(furniture, &Furniture::furnitureName);
}

OrderedMap<int> ListSorters::GetIAPDictionary(const std::vector<IAPData>& iaps, bool apple) {
  OrderedMap<int> indexes;
  // Skipped rows still advance the index, so a stored value is the row's position in iaps: if just
  // row 1 lacks an id, the ids map to 0, 2, 3 and so on.
  for (int index = 0; index < std::ssize(iaps); ++index) {
    const std::string& id = apple ? iaps[index].appleProductID : iaps[index].productID;
    if (!id.empty()) indexes.TryAdd(id, index);
  }
  return indexes;
}

ListSorters::Groups<Job, 3> ListSorters::SplitJobs(std::vector<Job>& jobs) {
  Groups<Job, 3> bands;
  for (Job& job : jobs) {
    if (job.Kind() == JobKind::Ordinary) bands.at(ExperienceBand(job)).push_back(&job);
  }
  return bands;
}

ListSorters::Groups<Item, 4> ListSorters::SplitItems(std::vector<Item>& items) {
  Groups<Item, 4> types;
  // The enum's number picks the group, and at() throws for a type beyond the fourth group instead
  // of writing outside the array.
  for (Item& item : items) types.at(static_cast<std::size_t>(item.data.type)).push_back(&item);
  return types;
}

ListSorters::Groups<Furniture, 2> ListSorters::SplitFurniture(std::vector<Furniture>& masterList) {
  Groups<Furniture, 2> groups;
  for (Furniture& piece : masterList) groups.at(piece.data.isLuxury ? 1 : 0).push_back(&piece);
  return groups;
}

ListSorters::Groups<Job, 2> ListSorters::DegreeJobs(std::vector<Job>& jobs) {
  Groups<Job, 2> groups;
  for (Job& job : jobs) {
    // Takes the jobs that SplitJobs leaves out, so the two methods together place each job once.
    if (job.Kind() != JobKind::Ordinary) groups.at(job.IsCriminal() ? 1 : 0).push_back(&job);
  }
  return groups;
}

std::vector<Job*> ListSorters::SubjectJobs(const std::vector<Job*>& jobs, const std::string& subject) {
  std::vector<Job*> matches = jobs;
  // Filters a copy, so the caller's list stays whole. The pointers are followed unchecked and must
  // not be null.
  std::erase_if(matches, [&](const Job* job) { return job->data.schoolReq.majorName != subject; });
  return matches;
}

std::string ListSorters::GetJobLevel(const Job* job) {
  constexpr std::array kBandNames = {"entry", "mid", "high"};
  // Null is handled first because the tests below dereference the job; it counts as the lowest
  // band.
  if (job == nullptr) return kBandNames.front();
  if (job->Kind() == JobKind::Ordinary) return kBandNames.at(ExperienceBand(*job));
  return job->IsCriminal() ? "crime" : "degree";
}
