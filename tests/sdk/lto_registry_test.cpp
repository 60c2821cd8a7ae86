/*
 * Checks how the registry of active offers follows the sets that the platform announces: what it
 * adds, updates, removes or refuses, and which events it raises meanwhile. A test fills
 * `_platform.Offers`, subscribes with `Listen` and then calls `Start`, because the offers found at
 * the start are announced during it. Later sets go through `Announce`, which raises them on
 * another thread and then runs frames so that the main thread takes them up. `_events` keeps the
 * order of what was heard and `_objects` the shared objects, so both order and identity can be
 * compared.
 */
#include "tests/sdk/sdk_test.hpp"

namespace Kelvane::Tovrik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lto = TovrikManager::Lto;

// Two offers made with the same arguments count as unchanged, so announcing one again raises no
// update; another `endSeconds` is enough to cause one.
LtoInfo Offer(std::string name, std::string spot, int endSeconds = 60) {
  LtoInfo offer;
  offer.CampaignName = std::move(name);
  offer.Spot = std::move(spot);
  offer.StartTime = DateTime::FromUnix(TimeSpan(0));
  offer.EndTime = DateTime::FromUnix(std::chrono::seconds(endSeconds));
  return offer;
}

/// Notes every event of the registry as "kind name", and keeps the objects that came with them.
class LtoRegistryTest : public SdkTest {
 protected:
  // Must come before `Start`, or the additions made during it are missed. A finish brings a plain
  // reference and no shared object, so it goes into `_events` alone and the two lists no longer
  // match index by index.
  void Listen() {
    const auto note = [this](std::string kind) {
      return [this, kind](const std::shared_ptr<LtoInfo>& offer) {
        _events.push_back(kind + " " + offer->CampaignName);
        _objects.push_back(offer);
      };
    };
    _listening += Lto::OnAdded().Subscribe(note("added"));
    _listening += Lto::OnUpdated().Subscribe(note("updated"));
    _listening += Lto::OnRemoved().Subscribe(note("removed"));
    _listening += Lto::OnFinished().Subscribe(
        [this](const LtoInfo& offer) { _events.push_back("finished " + offer.CampaignName); });
  }

  // The join comes first, so the raise is over and its work is waiting by the time the frames run.
  void Announce(std::vector<LtoInfo> offers) {
    std::thread([this, offers] { _platform.OnLtoDidUpdate.Raise(offers); }).join();
    RunFrames();
  }

  std::vector<std::string> _events;
  std::vector<std::shared_ptr<LtoInfo>> _objects;
  DisposableSet _listening;
};

TEST_F(LtoRegistryTest, AnOfferWhoseEntryInAnUpdateDoesNotReadKeepsItsEarlierStateAndANewOneStaysOut) {
  _platform.Offers = {Offer("A", "s1"), Offer("B", "s2", 90)};
  Listen();
  Start();
  const std::shared_ptr<LtoInfo> b = _objects[1];
  // The entry still carries its name, which is enough to keep B from being removed as missing. C
  // has no earlier state to fall back on, so it raises nothing.
  LtoInfo unreadable{.CampaignName = "B", .Unreadable = true};
  LtoInfo unknown{.CampaignName = "C", .Unreadable = true};
  Announce({Offer("A", "s1", 120), unreadable, unknown});
  EXPECT_THAT(_events, ElementsAre("added A", "added B", "updated A"));
  ASSERT_EQ(Lto::GetActiveLtoOffers().size(), 2u);
  EXPECT_EQ(Lto::GetActiveLtoOffers()[1], b);
  // The unreadable entry has neither end time nor spot, so 90 and "s2" show that its blank fields
  // were not copied over.
  EXPECT_EQ(b->EndTime, DateTime::FromUnix(std::chrono::seconds(90)));
  EXPECT_EQ(b->Spot, "s2");
}

TEST_F(LtoRegistryTest, OffersActiveAtStartAreAddedBeforeInitializeReturns) {
  _platform.Offers = {Offer("A", "mainLto1"), Offer("B", "mainLto2")};
  Listen();
  Start();
  // No frame has run since `Start`, so both events were raised inside it.
  EXPECT_THAT(_events, ElementsAre("added A", "added B"));
  ASSERT_EQ(Lto::GetActiveLtoOffers().size(), 2u);
  EXPECT_EQ(Lto::GetActiveLtoOffers()[0], _objects[0]);
}

TEST_F(LtoRegistryTest, AnEmptySetAtStartRaisesNothing) {
  Listen();
  Start();
  RunFrames();
  EXPECT_THAT(_events, IsEmpty());
  EXPECT_THAT(Lto::GetActiveLtoOffers(), IsEmpty());
}

TEST_F(LtoRegistryTest, ASetRemovesWhatItNoLongerNamesAndUpdatesTheRegistrysOwnObject) {
  _platform.Offers = {Offer("A", "s1"), Offer("B", "s2")};
  Listen();
  Start();
  const std::shared_ptr<LtoInfo> b = _objects[1];

  Announce({Offer("B", "s2")});
  EXPECT_THAT(_events, ElementsAre("added A", "added B", "removed A"));

  Announce({Offer("B", "s2", 120)});
  ASSERT_EQ(_events.back(), "updated B");
  // The same pointer as at the start: the update wrote the 120 into the existing object, so
  // whoever holds it sees the new end time.
  EXPECT_EQ(_objects.back(), b);
  EXPECT_EQ(b->EndTime, DateTime::FromUnix(std::chrono::seconds(120)));

  // An offer that comes back after it went is a new object.
  Announce({Offer("B", "s2", 120), Offer("A", "s1")});
  EXPECT_EQ(_events.back(), "added A");
  EXPECT_NE(_objects.back(), _objects[0]);
  EXPECT_EQ(Lto::GetActiveLtoOffers().size(), 2u);
}

TEST_F(LtoRegistryTest, AChangedSpotIsRefusedAndLoggedButTheOtherChangesHold) {
  _platform.Offers = {Offer("B", "s2")};
  Listen();
  Start();
  Announce({Offer("B", "elsewhere")});
  EXPECT_THAT(TakeErrors(),
              ElementsAre(testing::HasSubstr(
                  "[ID:2] Updated offer for B has been changed relatively to existing lto. Ignore spot change")));
  EXPECT_EQ(_events.back(), "updated B");
  EXPECT_EQ(_objects.back()->Spot, "s2");

  // The same spot change again is still a change, so it is announced again.
  Announce({Offer("B", "elsewhere")});
  EXPECT_EQ(TakeErrors().size(), 1u);
  // One addition and two updates. The refused spot is not stored, so the second comparison with
  // "s2" finds a difference again.
  EXPECT_EQ(_events.size(), 3u);
}

TEST_F(LtoRegistryTest, AFinishNoticeChangesNothingAndCompletingAsksThePlatform) {
  _platform.Offers = {Offer("B", "s2")};
  Listen();
  Start();
  std::thread([this] { _platform.OnLtoDidFinish.Raise(Offer("B", "s2")); }).join();
  EXPECT_THAT(_events, ElementsAre("added B"));
  RunFrames();
  EXPECT_THAT(_events, ElementsAre("added B", "finished B"));
  EXPECT_EQ(Lto::GetActiveLtoOffers().size(), 1u);

  Lto::CompleteActiveLto("B");
  EXPECT_EQ(_platform.Calls.back(), "CompleteOffer B");
  // Completing passes the request on and leaves the list alone; an offer goes when a later set no
  // longer names it.
  EXPECT_EQ(Lto::GetActiveLtoOffers().size(), 1u);
}

TEST_F(LtoRegistryTest, TheRegistryIsGuarded) {
  // `FAIL` returns from the test, so the last check is reached only after the guard has thrown.
  try {
    Lto::GetActiveLtoOffers();
    FAIL();
  } catch (const TovrikNotInitializedException& error) {
    EXPECT_THAT(error.what(), testing::EndsWith("before use Lto.GetActiveLtoOffers"));
  }
  EXPECT_THROW(Lto::CompleteActiveLto("B"), TovrikNotInitializedException);
}

}  // namespace
}  // namespace Kelvane::Tovrik
