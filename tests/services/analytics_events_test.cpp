/*
 * Covers the analytics events service from the number conversions of its parameters to the records
 * it leaves. The conversions are called directly, while the other tests run a TestGame, raise
 * events through DeltaDNAHandler, Master, the log or a purchase, and read back what the
 * "analytics" service recorded. Numbering is checked over the whole run of records, because the
 * count outlives a launch.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "services/delta_dna_handler.h"
#include "services/services_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(Converters, ClampCutAndTakeNotANumberAsZero) {
  using Int = std::numeric_limits<int>;
  using Long = std::numeric_limits<std::int64_t>;
  // Each row holds the input, then the int and the 64-bit result. 1e12 is too big for an int but
  // fits 64 bits, so only the first result is clamped. 0x1p63 is one above the largest 64-bit
  // value, so both are. A plain cast of such values, or of NAN, would be undefined behaviour.
  const std::vector<std::tuple<double, int, std::int64_t>> cases = {
      {3.99, 3, 3},
      {-3.99, -3, -3},
      {1e12, Int::max(), 1'000'000'000'000},
      {0x1p63, Int::max(), Long::max()},
      {-INFINITY, Int::min(), Long::min()},
      {NAN, 0, 0},
  };
  for (const auto& [value, asInt, asLong] : cases) {
    EXPECT_EQ(DeltaDNAHandler::ConvertToInt(value), asInt) << value;
    EXPECT_EQ(DeltaDNAHandler::ConvertToLong(value), asLong) << value;
  }
  // lowest() is the most negative float; min() would be the smallest positive normal one.
  EXPECT_EQ(DeltaDNAHandler::ConvertToFloat(-1e300), std::numeric_limits<float>::lowest());
  EXPECT_EQ(DeltaDNAHandler::ConvertToFloat(NAN), 0);
}

TEST(AnalyticsEvents, WaitForTheStartAndLeaveRecordsFirst) {
  TestGame game;
  ASSERT_FALSE(DeltaDNAHandler::HasStarted());
  DeltaDNAHandler::LogEvent(GameEvent{"prepared"});
  DeltaDNAHandler::LogEvent(EventInfo{"record", {{"own", 1}}});
  // Both events were logged before the start, so neither may show yet; the third second brings
  // them out.
  game.Wait(2);
  EXPECT_THAT(game.Events("analytics", "record"), IsEmpty());

  game.Wait(1);
  const SentEvent record = game.Events("analytics", "record").at(0);
  const SentEvent prepared = game.Events("analytics", "prepared").at(0);
  EXPECT_THAT(record.Keys(), ElementsAre("own", "timeInApp", "sequenceId"));
  EXPECT_GE(record.Get<std::int64_t>("timeInApp"), 2);
  // "prepared" was logged first, yet the record overtakes it and gets the lower number.
  EXPECT_LT(record.Get<std::int64_t>("sequenceId"), prepared.Get<std::int64_t>("sequenceId"));
  EXPECT_FALSE(DeltaDNAHandler::instance->IsInvoking("CheckQueue"));
}

TEST(AnalyticsEvents, AreNumberedWithoutGapsAcrossLaunches) {
  TestGame game;
  game.Wait(kServicesSettleSeconds);
  game.Restart();
  game.Wait(kServicesSettleSeconds);
  // Numbers start at 0 and run on through the restart. After the loop this holds the number of
  // events, so the check below it also rules out an empty list.
  std::int64_t expected = 0;
  for (const SentEvent& event : game.Events("analytics"))
    EXPECT_EQ(event.Get<std::int64_t>("sequenceId"), expected++);
  EXPECT_GT(expected, 1);

  // 16'777'216 is 2^24, from where a float can't hold every whole number: adding 1 gives
  // 16'777'217, which rounds back. The count therefore stays where it is after the event.
  Settings::SetFloat("DDNA_EVENT_COUNT", 16'777'216);
  DeltaDNAHandler::LogEvent(EventInfo{"late"});
  EXPECT_EQ(DeltaDNAHandler::GetEventCount(), 16'777'216);
}

TEST(AnalyticsEvents, AnErrorIsForwardedOnceAndAWarningNever) {
  TestGame game = GameWithServices();
  Log::Warning("mild");
  Log::Error("grave");
  DeltaDNAHandler::LogError("direct");
  const auto reports = game.Events("analytics", "error_log");
  ASSERT_THAT(reports, SizeIs(2));
  EXPECT_EQ(reports[0].Get("error_log_content"), "TYPE: Error - grave: ");
  EXPECT_EQ(reports[1].Get("error_log_content"), "direct");
}

TEST(AnalyticsEvents, FlowsLoseTheirSignAndBalancesAreClamped) {
  TestGame game = GameWithServices();
  Master::FireDDNAEconomyEvent("cash", -250.9, Master::EconomyEventSourceType::consumed, "store", "Pizza");
  const SentEvent flow = game.Events("analytics", "game_economy").at(0);
  // The amount -250.9 loses its sign and is cut, not rounded to 251. The direction is carried by
  // source_type alone.
  EXPECT_EQ(flow.Get<int>("resource_quantity"), 250);
  EXPECT_EQ(flow.Get("source_type"), "consumed");

  // 119 seconds are 1.98 minutes, reported as 1.
  Master::TotalSeconds = 119;
  game.master().bankBalance = 1e30;
  game.master().FireDDNAGameBalanceEvent();
  const SentEvent balance = game.Events("analytics", "game_balance").at(0);
  EXPECT_EQ(balance.Get<int>("total_play_time"), 1);
  EXPECT_EQ(balance.Get<int>("balance_bank_amt"), std::numeric_limits<int>::max());
  EXPECT_EQ(balance.Get("job_type"), "Unemployed");
}

TEST(AnalyticsEvents, APurchaseIsATransactionWithItsReceipt) {
  TestGame game = GameWithServices();
  game.Do("Purchaser.BuyProductID", "ov2.cashtier1");
  game.Wait(0.1);
  game.Tap("storeConfirm");
  game.Wait(0.1);
  const auto transactions = game.Events("analytics", "transaction");
  ASSERT_THAT(transactions, SizeIs(1));
  const SentEvent& transaction = transactions.front();
  EXPECT_EQ(transaction.Get("productID"), "ov2.cashtier1");
  EXPECT_GE(transaction.Get<int>("realCurrencyAmount"), 99);
  EXPECT_GT(transaction.Get<std::int64_t>("virtualCurrencyAmount"), 0);
  EXPECT_NE(transaction.Get("transactionReceiptSignature"), "");
  EXPECT_TRUE(transaction.Has("sequenceId"));
}

}  // namespace
