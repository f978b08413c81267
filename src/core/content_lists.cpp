// Master: sorting and indexing the authored lists, and finding their rows by name.
#include <algorithm>
#include <utility>

#include "core/list_sorters.h"
#include "core/master.h"

using namespace Orvia;

namespace {

// An unknown name gives null. The indexes hold positions in the list, so at() throws if the list
// has shrunk since they were built, and a reordered list would give the wrong row.
auto* FindRow(auto& rows, const OrderedMap<int>& indexes, const std::string& name) {
  const auto entry = indexes.find(name);
  return entry == indexes.end() ? nullptr : &rows.at(entry->second);
}

// Pairs compare by their first part, so the degree's credits decide and experience only breaks
// ties.
std::pair<int, double> CareerOrder(const Job& job) {
  return {Master::GetCreditRequirement(job.data.schoolReq.degreeLevel), job.data.expReq};
}

// The order follows the current culture, so a major's index may differ from one culture to
// another.
bool Alphabetically(const std::string& left, const std::string& right) {
  return Culture::Current().Precedes(left, right);
}

}  // namespace

void Master::Initialize() {
  // Sorting has to come before indexing, because the dictionaries below map a name to its
  // position. A stable sort keeps rows that compare equal in their authored order. Furniture and
  // IAPs are not sorted here.
  std::ranges::stable_sort(jobs, {}, CareerOrder);
  std::ranges::stable_sort(items, {}, [](const Item& item) { return item.data.price; });
  std::ranges::stable_sort(majors, Alphabetically, &Major::majorName);

  jobDictionary = ListSorters::GetJobDictionary(jobs);
  itemDictionary = ListSorters::GetItemDictionary(items);
  majorDictionary = ListSorters::GetMajorDictionary(majors);
  furnitureDictionary = ListSorters::GetFurnitureDictionary(furniture);
  IAPNameDict = ListSorters::GetIAPDictionary(IAPs, /*apple=*/false);
  appleIAPNameDict = ListSorters::GetIAPDictionary(IAPs, /*apple=*/true);
}

void Master::LateInitialize() {
  const auto [degree, criminal] = ListSorters::DegreeJobs(jobs);
  degreeJobs = degree;
  // degreeJobs has to be set by now, since each major's jobs are picked out of it.
  for (const Major& major : majors) {
    degreeJobDictionary.Add(major.majorName, ListSorters::SubjectJobs(degreeJobs, major.majorName));
  }
  criminalJobs = criminal;
  // This only ever raises a rate: with a multiplied base of 10, a rate of 12 stays and one of 8
  // becomes 10.
  for (Job& job : jobs) job.hourlyRate = std::max(job.hourlyRate, Multiply(job.data.baseRate));
}

Job* Master::GetJob(const std::string& jobName) { return FindRow(jobs, jobDictionary, jobName); }

const Job* Master::GetJob(const std::string& jobName) const { return FindRow(jobs, jobDictionary, jobName); }

// An unknown name gives 0, which is also the first job's index; GetJob gives null and so tells the
// two apart. The other index getters work the same way.
int Master::GetJobIndex(const std::string& jobName) const { return jobDictionary.ValueOr(jobName, 0); }

Item* Master::GetItem(const std::string& itemName) { return FindRow(items, itemDictionary, itemName); }

const Item* Master::GetItem(const std::string& itemName) const {
  return FindRow(items, itemDictionary, itemName);
}

int Master::GetItemIndex(const std::string& itemName) const { return itemDictionary.ValueOr(itemName, 0); }

Major* Master::GetMajor(const std::string& majorName) { return FindRow(majors, majorDictionary, majorName); }

const Major* Master::GetMajor(const std::string& majorName) const {
  return FindRow(majors, majorDictionary, majorName);
}

int Master::GetMajorIndex(const std::string& majorName) const {
  return majorDictionary.ValueOr(majorName, 0);
}

Furniture* Master::GetFurniture(const std::string& furnitureName) {
  return FindRow(furniture, furnitureDictionary, furnitureName);
}

const Furniture* Master::GetFurniture(const std::string& furnitureName) const {
  return FindRow(furniture, furnitureDictionary, furnitureName);
}

int Master::GetFurnitureIndex(const std::string& furnitureName) const {
  return furnitureDictionary.ValueOr(furnitureName, 0);
}

// Looks in IAPNameDict only, so a name known just to appleIAPNameDict is not found.
IAPData* Master::GetIAP(const std::string& productID) { return FindRow(IAPs, IAPNameDict, productID); }

const IAPData* Master::GetIAP(const std::string& productID) const {
  return FindRow(IAPs, IAPNameDict, productID);
}
