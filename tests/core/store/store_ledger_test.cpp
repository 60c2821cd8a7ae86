/*
 * Puts ledger texts on disk, reads them through StoreLedger and checks which order names it gives
 * next, which orders it still holds as unfinished and what it leaves in the folder. An order
 * passes through NameNextOrder, then Charge, then Finish, and a second StoreLedger on the same
 * path plays the next run of the game. The rule behind most cases is that a number once used in a
 * name must not be used again, whatever state the file is in.
 */
#include "core/store/store_ledger.hpp"

#include <filesystem>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/host/files.hpp"
#include "tests/support/host_test.hpp"

namespace Kelvane::Core {
namespace {

using testing::IsEmpty;

// An unfinished order as the file stores it, with no campaign. Its number 7 is what makes
// zovavod-test-8 the expected next name in the cases below.
constexpr std::string_view Order =
    R"({"order": "zovavod-test-7", "product": "hint_pack", "type": 0, "payout": [["hint", 5]], "price": 0.99,
        "currency": "EUR", "priceText": "0.99 EUR"})";

UnfinishedStorePurchase Bought(std::string order) {
  UnfinishedStorePurchase bought;
  bought.Charged = {.Result = StorePurchaseOutcome::Kind::Bought, .Price = 0.99, .OrderId = std::move(order)};
  bought.ProductId = "winter_pack";
  bought.Campaign = "winter_trail";
  bought.Payout = {{"lamp", 1}};
  return bought;
}

class StoreLedgerTest : public HostTest {
 protected:
  std::filesystem::path File() const { return Host::Current().DataFolder() / "store" / "ledger.json"; }
  void Keep(std::string_view text) const { Files::WriteAtomically(File(), text); }
  /// A directory where the ledger's draft goes makes every write of it fail.
  void BlockWrites() const { std::filesystem::create_directories(File().parent_path() / "temp_ledger.json"); }
};

TEST_F(StoreLedgerTest, ALedgerThatCannotBeTrustedIsSetAsideAndNoNameIsGivenTwice) {
  const std::string order(Order);
  // Stops right before the count, so that a case can put its own number between this and tail and
  // have everything else in the order well formed.
  const std::string wrongCount =
      "{\"order\": \"zovavod-test-9\", \"product\": \"p\", \"type\": 0, \"payout\": [[\"hint\", ";
  const std::string tail = "]], \"price\": 1, \"currency\": \"EUR\", \"priceText\": \"1 EUR\"}";
  struct Case {
    std::string Text;
    /// The first name the ledger then gives, and the orders it still delivers.
    std::string Next;
    size_t Unfinished;
  };
  // The next name comes from the larger of the stored counter and the highest order number found.
  // With next 2 and order 7 in the lists the answer is 8, and a missing next gives 8 as well. An
  // unusable next with no orders starts again at 1. A payout count such as 3e9, -5 or 1.5 costs
  // the order that holds it, while next 10 still counts and a good order beside it survives.
  const std::vector<Case> cases{
      {"{\"next\": 3, \"charged\": [", "zovavod-test-1", 0},  // damaged
      {"", "zovavod-test-1", 0},
      {"{\"next\": 2, \"charged\": [{\"order\": \"zovavod-test-7\", \"product\": \"hint_pack\"}], \"unfinished\": [" +
           order + "]}",
       "zovavod-test-8", 1},
      {"{\"charged\": [{\"order\": \"zovavod-test-7\", \"product\": \"hint_pack\"}], \"unfinished\": []}",
       "zovavod-test-8", 0},
      {"{\"next\": 9223372036854775807, \"charged\": [], \"unfinished\": [" + order + "]}", "zovavod-test-8", 1},
      {"{\"next\": 18446744073709551615, \"charged\": [], \"unfinished\": []}", "zovavod-test-1", 0},
      {"{\"next\": 10, \"charged\": [], \"unfinished\": [" + wrongCount + "3e9" + tail + "]}", "zovavod-test-10", 0},
      {"{\"next\": 10, \"charged\": [], \"unfinished\": [" + wrongCount + "2147483647" + tail + "]}", "zovavod-test-10",
       0},
      {"{\"next\": 10, \"charged\": [], \"unfinished\": [" + wrongCount + "-5" + tail + "]}", "zovavod-test-10", 0},
      {"{\"next\": 10, \"charged\": [], \"unfinished\": [" + wrongCount + "1.5" + tail + "," + order + "]}",
       "zovavod-test-10", 1},
      // A count that only reaches the highest name given would give that name again.
      {"{\"next\": 7, \"charged\": [{\"order\": \"zovavod-test-7\", \"product\": \"hint_pack\"}], \"unfinished\": [" +
           order + "]}",
       "zovavod-test-8", 1},
  };
  for (const Case& given : cases) {
    SCOPED_TRACE(given.Text);
    // Also removes the .unreadable copy that the case before left behind; with it still there, the
    // check for that file would pass without this case having written one.
    std::filesystem::remove_all(File().parent_path());
    Keep(given.Text);
    StoreLedger ledger(File());
    ledger.Read();
    EXPECT_TRUE(std::filesystem::exists(File().string() + ".unreadable"));
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("cannot be trusted")));
    EXPECT_EQ(ledger.Unfinished().size(), given.Unfinished);
    EXPECT_EQ(ledger.NameNextOrder({}), given.Next);
    // What of it reads is on disk again, and reads as trusted.
    if (given.Unfinished > 0) {
      StoreLedger again(File());
      EXPECT_THAT(again.Take(*Files::ReadText(File())), IsEmpty());
      EXPECT_EQ(again.Unfinished().size(), given.Unfinished);
    }
  }
}

TEST_F(StoreLedgerTest, ANewLedgerNamesNoOrderThatTheGameHasDeliveredAndTheNamesNeverOverflow) {
  StoreLedger fresh(File());
  fresh.Read();
  // 41 is the highest number among the names that carry the ledger's prefix; elsewhere-99 does not
  // count, though 99 is larger. The next call passes no names and still gets 43, so the ledger
  // remembers where it got to.
  EXPECT_EQ(fresh.NameNextOrder({"zovavod-test-41", "zovavod-test-3", "elsewhere-99"}), "zovavod-test-42");
  EXPECT_EQ(fresh.NameNextOrder({}), "zovavod-test-43");

  // This counter, 2^53 - 1, is still accepted and given out once. After that NameNextOrder returns
  // nullopt instead of a number, and a delivered order with an even higher number does not change
  // that.
  Keep(R"({"next": 9007199254740991, "charged": [], "unfinished": []})");
  StoreLedger last(File());
  last.Read();
  EXPECT_FALSE(std::filesystem::exists(File().string() + ".unreadable"));
  EXPECT_EQ(last.NameNextOrder({}), "zovavod-test-9007199254740991");
  EXPECT_EQ(last.NameNextOrder({}), std::nullopt);
  EXPECT_EQ(last.NameNextOrder({"zovavod-test-9223372036854775807"}), std::nullopt);
}

TEST_F(StoreLedgerTest, OrdersAreKeptWithTheirCampaignAndAnOlderLedgerStillReads) {
  {
    // This ledger is gone at the end of the block, so what the next one reports can come from
    // nowhere but the file.
    StoreLedger ledger(File());
    ASSERT_TRUE(ledger.Charge(Bought(*ledger.NameNextOrder({}))));
    ASSERT_TRUE(ledger.Charge(Bought(*ledger.NameNextOrder({}))));
    // Finishing takes the order off the unfinished list but not off the charged one, hence one
    // unfinished and two charged after the reload.
    ASSERT_TRUE(ledger.Finish({"zovavod-test-1"}));
  }
  StoreLedger read(File());
  read.Read();
  ASSERT_EQ(read.Unfinished().size(), 1u);
  EXPECT_EQ(read.Unfinished()[0].Charged.OrderId, "zovavod-test-2");
  EXPECT_EQ(read.Unfinished()[0].Campaign, "winter_trail");
  EXPECT_EQ(read.Charged().size(), 2u);
  EXPECT_EQ(read.NameNextOrder({}), "zovavod-test-3");

  StoreLedger older(File());
  EXPECT_THAT(older.Take(R"({"next": 8, "charged": [], "unfinished": [)" + std::string(Order) + "]}"), IsEmpty());
  ASSERT_EQ(older.Unfinished().size(), 1u);
  EXPECT_EQ(older.Unfinished()[0].Campaign, "");
}

TEST_F(StoreLedgerTest, AnOrderThatCannotBeWrittenIsNotChargedAndOneNotLetGoStays) {
  StoreLedger ledger(File());
  // Has to come before BlockWrites, so that there is one recorded order for the failing Finish to
  // leave in place.
  ASSERT_TRUE(ledger.Charge(Bought(*ledger.NameNextOrder({}))));
  BlockWrites();
  // A failed write must leave memory as the file is: order 2 enters neither list, and order 1
  // stays both charged and unfinished.
  EXPECT_FALSE(ledger.Charge(Bought(*ledger.NameNextOrder({}))));
  EXPECT_FALSE(ledger.Finish({"zovavod-test-1"}));
  EXPECT_EQ(ledger.Unfinished().size(), 1u);
  EXPECT_EQ(ledger.Charged().size(), 1u);
  // A name is not given again in the same run, though its order was never recorded.
  EXPECT_EQ(ledger.NameNextOrder({}), "zovavod-test-3");
}

TEST(PayableCount, OnlyWholeCountsThatASaveCanHoldArePaid) {
  for (const double count : {0.0, 1.0, 5.0, 1e9}) EXPECT_TRUE(IsPayableCount(count)) << count;
  // 2147483647 fits an int and is refused all the same, so the limit lies below the int maximum,
  // at 1e9 or above. NaN needs its own case because every ordered comparison with it is false, and
  // a test that merely looks for values out of range would let it through.
  for (const double count : {-1.0, 1.5, 3e9, 2147483647.0, std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity()})
    EXPECT_FALSE(IsPayableCount(count)) << count;
}

}  // namespace
}  // namespace Kelvane::Core
