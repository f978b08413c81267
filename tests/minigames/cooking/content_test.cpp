/*
 * Swaps one passage of a content file for a faulty one and expects the complaint about it to name
 * the fault.
 */
#include <gmock/gmock.h>

#include "support/content_fault.h"

namespace {

TEST(CookingContent, FaultsThatWouldBreakTheEventAreRefused) {
  struct Case {
    std::string file, text, replacement, fault;
  };
  // Each replacement is still valid JSON, so only a check of its meaning can refuse it: February
  // 30 parses well, but is no date.
  const std::vector<Case> cases{
      {"live_event.json", R"("days": 7)", R"("days": 0)", "recurringDuration"},
      {"live_event.json", R"("month": 1, "day": 8)", R"("month": 2, "day": 30)", "no such date"},
      {"live_event.json", R"("medal": "Gold")", R"("medal": "Tin")", "no such medal"},
      {"cooking.json", R"(["bun", "patty"])", R"(["bun", "cheese"])", "a stage on the way"},
      {"cooking.json", R"("grill", "grill", "fryer")", R"("grill", "grill")", "lacks a station"},
      {"cooking.json", R"(["grill", "plate"])", R"(["grill"])", "end station"},
      {"cooking.json", R"(["GardenBurger"])", R"(["CheesyFries"])", "tutorial"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    EXPECT_THAT(ContentFault(c.file, c.text, c.replacement), testing::HasSubstr(c.fault));
  }
}

}  // namespace
