#include "platform/local/journal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/local/stand_in.h"
#include "support/memory_folder.h"

namespace {

TEST(Journal, EveryValueBecomesValidJson) {
  const JournalEntry entry = {"social",
                              "a\"b",
                              {{"none", std::monostate()},
                               {"flag", true},
                               {"long", std::int64_t{1} << 62U},
                               {"float", 0.1f},
                               {"nan", NAN},
                               {"huge", -1e300},
                               {"text", "Grüße\n\\"},
                               {"broken", "a\xFF"}}};
  // Both sides are parsed, so spacing and key order are free, but numbers compare exactly: the
  // float has to be written as 0.1, not as its longer double value.
  EXPECT_EQ(nlohmann::json::parse(ToJson(entry)), nlohmann::json::parse(R"({
    "service": "social", "name": "a\"b", "params": {"none": null, "flag": true, "long": 4611686018427387904,
    "float": 0.1, "nan": null, "huge": -1e300, "text": "Grüße\n\\", "broken": "a\uFFFD"}})"));
}

TEST(Journal, HoursOfEventsStayWithinTheCap) {
  MemoryFolder folder;
  {
    Journal journal(folder, nullptr);
    // The names alone come to 5 MB, over twice the upper bound, so old entries have to go while
    // more than a megabyte stays.
    for (int i = 0; i < 5000; ++i) journal.Record("analytics", std::string(1000, 'x'));
  }
  std::size_t bytes = 0;
  for (const auto& file : folder.files) bytes += file.second.size();
  EXPECT_GT(bytes, 1'000'000);
  EXPECT_LT(bytes, 2'300'000);
}

TEST(ServicesConfiguration, AValueThatNoStandInKnowsIsRefused) {
  const auto config =
      nlohmann::json::parse(R"({"review": "perhaps", "social": {"login": 3, "friends": [1]}})");
  EXPECT_THROW(ReadChoice(config, "review", {"ok"}), std::runtime_error);
  EXPECT_THROW(ReadChoice(config, "social/login", {"accepted"}), std::runtime_error);
  EXPECT_THROW(ReadTexts(config, "social/friends"), std::runtime_error);
  // The key is absent here, which yields the first choice instead of an exception.
  EXPECT_EQ(ReadChoice(config, "faults/social", {"none", "throws"}), "none");
}

}  // namespace
