/*
 * Pins the byte layout of the saved notification list by encoding records and decoding them again,
 * whole or with single bytes changed. Decode gives an optional, so a damaged input yields no list
 * at all and not a shorter one. The byte positions used here follow from the layout, so a change
 * of format must move them too.
 */
#include "core/notifications/pending_notifications_file.hpp"

#include <gmock/gmock.h>

namespace Kelvane::Core {
namespace {

const DateTime Moment = DateTime(std::chrono::year(2026) / 3 / 14, DateTimeKind::Local) + std::chrono::hours(9);

TEST(PendingNotificationsFileTest, RecordsReadBackAsTheyWereWritten) {
  const std::vector<GameNotification> written = {{.Id = 7,
                                                  .Title = "Title",
                                                  .Body = "Bödy",
                                                  .Subtitle = std::string(200, 's'),
                                                  .Group = "game_channel0",
                                                  .BadgeNumber = 3,
                                                  .DeliveryTime = Moment},
                                                 {.Title = "No id", .DeliveryTime = Moment + std::chrono::days(1)}};
  const auto read = PendingNotificationsFile::Decode(PendingNotificationsFile::Encode(written));
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), 2u);
  EXPECT_EQ((*read)[0].Id, 7);
  EXPECT_EQ((*read)[0].Body, "Bödy");
  EXPECT_EQ((*read)[0].Subtitle.size(), 200u) << "a length above 127 takes two bytes";
  EXPECT_EQ((*read)[0].BadgeNumber, 3);
  EXPECT_EQ((*read)[0].DeliveryTime, Moment);
  EXPECT_EQ((*read)[0].DeliveryTime->Kind(), DateTimeKind::Local);
  EXPECT_FALSE((*read)[1].Id);
  EXPECT_FALSE((*read)[1].BadgeNumber);
}

TEST(PendingNotificationsFileTest, ARecordWithoutIdOrBadgeTakesItsFlagsFourEmptyStringsAndTheTime) {
  const std::string bytes = PendingNotificationsFile::Encode({GameNotification{.DeliveryTime = Moment}});
  // One leading byte and a four-byte count, then the record: a flag for the id, four one-byte zero
  // lengths, a flag for the badge and eight bytes of time, 19 in all.
  EXPECT_EQ(bytes.size(), 1 + 4 + (1 + 4 + 1 + 8));
  // The explicit length keeps the zero bytes, at which a plain literal would end. The count of 1
  // is stored low byte first.
  EXPECT_EQ(bytes.substr(0, 5), std::string("\0\1\0\0\0", 5));
}

TEST(PendingNotificationsFileTest, ADamagedFileReadsAsNoList) {
  const std::string good =
      PendingNotificationsFile::Encode({GameNotification{.Title = "Hello", .DeliveryTime = Moment}});
  std::string hugeCount = good;
  // Bytes 1 to 4 are the count, here made 0x7FFFFFFF, the largest positive one.
  hugeCount[1] = '\xFF', hugeCount[2] = '\xFF', hugeCount[3] = '\xFF', hugeCount[4] = '\x7F';
  std::string negativeCount = good;
  // Byte 4 is the count's highest, so 0xFF sets the sign bit.
  negativeCount[4] = '\xFF';
  std::string longString = good;
  // Byte 5 is the id flag and byte 6 the first string's length. It now claims 127 bytes where 17
  // of the 24 are left.
  longString[6] = '\x7F';
  std::string badFlag = good;
  badFlag[5] = '\x02';
  const struct {
    std::string Bytes;
    const char* Fault;
  } cases[] = {{"", "empty"},
               {good.substr(0, good.size() - 1), "cut short"},
               {hugeCount, "a count that the size cannot hold"},
               {negativeCount, "a negative count"},
               {longString, "a string longer than what is left"},
               {badFlag, "a flag that is neither 0 nor 1"}};
  for (const auto& [bytes, fault] : cases) EXPECT_FALSE(PendingNotificationsFile::Decode(bytes)) << fault;
  // The untouched bytes must still decode, or the refusals above would prove nothing about the
  // damage.
  EXPECT_TRUE(PendingNotificationsFile::Decode(good));
}

}  // namespace
}  // namespace Kelvane::Core
