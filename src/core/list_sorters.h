// Indexes the content lists by name, and groups their rows for the screens. Groups keep the list's order.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/ordered_map.h"
#include "core/records.h"

class ListSorters {
 public:
  template <class Row, std::size_t Count>
  using Groups = std::array<std::vector<Row*>, Count>;

  // Each throws for a repeated name.
  static OrderedMap<int> GetJobDictionary(const std::vector<Orvia::Job>& jobs);
  static OrderedMap<int> GetItemDictionary(const std::vector<Orvia::Item>& items);
  static OrderedMap<int> GetMajorDictionary(const std::vector<Orvia::Major>& majors);
  static OrderedMap<int> GetFurnitureDictionary(const std::vector<Orvia::Furniture>& furniture);
  // Skips rows without an id. A repeated id keeps its first index.
  static OrderedMap<int> GetIAPDictionary(const std::vector<Orvia::IAPData>& iaps, bool apple);

  // The ordinary jobs of the entry, mid and high experience bands.
  static Groups<Orvia::Job, 3> SplitJobs(std::vector<Orvia::Job>& jobs);
  // Food, books, luxuries, and a fourth group that stays empty.
  static Groups<Orvia::Item, 4> SplitItems(std::vector<Orvia::Item>& items);
  // Ordinary pieces, then luxuries.
  static Groups<Orvia::Furniture, 2> SplitFurniture(std::vector<Orvia::Furniture>& masterList);
  // Degree jobs, then criminal jobs.
  static Groups<Orvia::Job, 2> DegreeJobs(std::vector<Orvia::Job>& jobs);
  static std::vector<Orvia::Job*> SubjectJobs(const std::vector<Orvia::Job*>& jobs,
                                              const std::string& subject);
  // "entry", "mid", "high", "degree" or "crime", for analytics.
  static std::string GetJobLevel(const Orvia::Job* job);
};
