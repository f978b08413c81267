/*
 * Checks that a persistent value and the settings store agree: a test changes one side and reads
 * the other, which shows when a change reaches the store and when a stored value is taken up.
 */
#include "core/persistent.h"

#include <gmock/gmock.h>

#include "support/test_host.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Persistent : public testing::Test {
 protected:
  TestHost host;
  Runtime runtime{host};
};

TEST_F(Persistent, AListIsStoredWithEachChangeUntilItIsReset) {
  PersistentListInt list("list", {1, 2});
  list.Add(1);
  EXPECT_EQ(Settings::GetString("list"), "1;2;1");
  list.Remove(1);
  // 5 is not in the list, so this removal must change nothing.
  list.Remove(5);
  EXPECT_THAT(PersistentListInt("list").value(), ElementsAre(2, 1));

  list.SetValue({});
  // An empty list that was stored still counts as stored, so the default {7} must not replace it.
  EXPECT_THAT(PersistentListInt("list", {7}).value(), IsEmpty());
  list.Reset();
  EXPECT_FALSE(Settings::HasKey("list"));
  EXPECT_THAT(list.value(), ElementsAre(1, 2));
}

TEST_F(Persistent, AListSkipsEmptyPiecesAndRefusesWrongOnes) {
  Settings::SetString("list", ";3;;4x");
  EXPECT_THAT(PersistentListString("list").value(), ElementsAre("3", "4x"));
  EXPECT_THROW(PersistentListInt("list").value(), std::invalid_argument);
}

TEST_F(Persistent, AValueIsReadOnce) {
  Settings::SetInt("flag", 2);
  PersistentBool flag("flag");
  EXPECT_TRUE(flag.value());
  Settings::SetInt("flag", 0);
  EXPECT_TRUE(flag.value());
  flag.Reset();
  EXPECT_FALSE(Settings::HasKey("flag"));
  EXPECT_TRUE(flag.value());
}

}  // namespace
