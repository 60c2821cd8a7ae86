/*
 * Makes changes to a Wallet and compares the announcements it sends and the balances it then
 * reports. Changes gather in a frame that carries a source name, and the frame is announced when
 * it closes. The profile outlives the wallet, so Restart puts a new wallet on the old profile to
 * show what carries over: balances, caches of unfinished transactions and the remote starting
 * values.
 */
#include "core/wallet/wallet.hpp"

#include "core/config/common_config.hpp"
#include "core/config/remote_config_service.hpp"
#include "core/profile/common_profile.hpp"
#include "tests/support/fake_remote_config.hpp"
#include "tests/support/host_test.hpp"

namespace Kelvane::Core {
namespace {

using testing::ElementsAre;

class WalletTest : public HostTest {
 protected:
  // coin starts at 5, gem has no default and starts at 0, and boost is counted as time. The pig's
  // quality and its collection make up record names such as unique_rare_farm.
  WalletTest() {
    ReadJson(_config, R"({
      "Currencies": [{"Name": "coin", "Default": 5}, {"Name": "gem"}, {"Name": "boost", "ValueType": "Timer"}],
      "Collections": [{"Name": "farm", "Items": [{"Id": "element_3", "Name": "pig", "Quality": "Rare"}]}]})",
             JsonMode::Config);
    Restart();
  }

  void Restart() {
    _wallet = std::make_shared<Wallet>(_config, _profile, _remoteService, std::vector<WalletEnumeration*>());
    // Subscribes before Load, so that anything announced while loading is recorded too. _announced
    // is not cleared, and lines from before a restart stay in it.
    _watch = _wallet->OnChanged().Subscribe([this](const Wallet::Changes& changes) {
      std::string line = changes.Source + ":";
      for (const auto& record : changes.Records)
        line += fmt::format(" {} {:+} = {}", record.Currency, record.Change, record.Final);
      _announced.push_back(line);
    });
    _wallet->Load().Forget();
  }

  CommonConfig _config;
  CommonProfile _profile;
  FakeRemoteConfig _remote;
  RemoteConfigService _remoteService{&_remote, {}};
  std::shared_ptr<Wallet> _wallet;
  std::vector<std::string> _announced;
  Disposable _watch;
};

TEST_F(WalletTest, EachCallIsAnnouncedOnceAndInnerFramesFirst) {
  // The inner Add closes its frame while the outer one is still open, so it is announced first,
  // and 2.9 gems count as 2. The first touch of coin books its default as a record, +5 = 5, and
  // then -12 leaves -7: this path does not stop at zero. An unknown currency still announces its
  // source, with no records, and a change outside a frame goes under "default".
  _wallet->ChangeWallet(
      [&] {
        _wallet->Currencies.Change("coin", -12);
        _wallet->Add({{"gem", 2.9}, {"boost", 30}}, "inner");
      },
      "outer");
  _wallet->Add("unknown", 1, "nothing");
  _wallet->NonConsumables.Change(NonConsumableType::NoAds, true);
  EXPECT_THAT(_announced, ElementsAre("inner: gem +2 = 2 boost +30 = 30", "outer: coin +5 = 5 coin -12 = -7",
                                      "nothing:", "default: noads +1 = 1"));
}

TEST_F(WalletTest, AnActionThatThrowsStillClosesItsFrame) {
  // The gem is booked before the unknown farm-dragon throws, and it stays booked. The next change
  // appears under "default" and not "gift", which shows that the frame was closed.
  EXPECT_THROW(_wallet->Change("gift", {{"gem", 1}, {"farm-dragon", 1}}), ArgumentError);
  _wallet->Currencies.Change("gem", 1);
  EXPECT_THAT(_announced, ElementsAre("gift: gem +1 = 1", "default: gem +1 = 2"));
}

TEST_F(WalletTest, ARemoteStartingBalanceNeverReplacesWhatWasEarnedAndIsNotAskedForBeforeItIsThere) {
  _remote.Values = {{"default_gem_count", int64_t{20}}, {"default_coin_count", int64_t{30}}};
  _wallet->Add("gem", 3, "win");
  // Reading the balance does not count as using it, so the remote 30 can still replace this 5
  // below, while gem keeps its earned 3 against the remote 20.
  EXPECT_EQ(_wallet->Currencies.Get("coin").Value(), 5) << "its configured default: the remote values are not in yet";
  _remoteService.Load().Forget();
  EXPECT_EQ(_wallet->Currencies.Get("gem").Value(), 3);
  EXPECT_EQ(_wallet->Currencies.Get("coin").Value(), 30);
}

TEST_F(WalletTest, ARemoteStartingBalanceThatASaveCouldNotHoldIsRefused) {
  _remoteService.Load().Forget();
  // Pairs of remote value and expected balance; a refused value leaves the configured 5.
  // 4294967297 is 2^32 + 1 and would turn into 1 if cut to 32 bits, 2000000000 fits an int and is
  // refused anyway, and 0 is a valid balance that must not be taken for a missing one.
  for (const auto& [remote, balance] : std::vector<std::pair<int64_t, int>>{
           {-5, 5}, {4'294'967'297, 5}, {2'000'000'000, 5}, {1'000'000'000, 1'000'000'000}, {0, 0}}) {
    SCOPED_TRACE(remote);
    // The profile would otherwise carry the coin balance and its used mark over from the round
    // before, and the new remote value would not be tried.
    _profile.Wallet.Clear();
    _profile.UsedCurrencies.clear();
    _remote.Values = {{"default_coin_count", remote}};
    Restart();
    EXPECT_EQ(_wallet->Currencies.Get("coin").Value(), balance);
    EXPECT_EQ(TakeErrors().size(), balance == remote ? 0u : 1u);
  }
}

TEST_F(WalletTest, EveryCacheThatARunLeftIsAppliedAtTheNextStart) {
  _wallet->BeginTransactionsCaching();
  EXPECT_THROW(_wallet->BeginTransactionsCaching(), Error);
  _wallet->Change("video", {{"gem", 10}, {"boost", 60}, {"farm-pig", 1}});
  // While caching, announcements already show the balances to come, but the wallet itself still
  // reports 0 gems and no pig until the cache is applied.
  EXPECT_THAT(_announced, ElementsAre("video: gem +10 = 10 boost +60 = 60 unique_rare_farm +1 = 1"));
  EXPECT_EQ(_wallet->Currencies.Get("gem").Value(), 0);
  EXPECT_FALSE(_wallet->Collections.IsOwned("farm", "pig"));

  Restart();
  EXPECT_EQ(_wallet->Currencies.Get("gem").Value(), 10);
  EXPECT_TRUE(_wallet->Timers.HasTime("boost"));
  EXPECT_TRUE(_wallet->Collections.IsOwned("farm", "pig"));
  // The new wallet has no caching open: its start has already applied what the old one left.
  EXPECT_THROW(_wallet->FinishTransactionsCaching(), Error);
  // Applied once: the start after finds no cache, and the balance as it was; what is taken away then stays away.
  EXPECT_TRUE(_profile.WalletCache.empty());
  EXPECT_TRUE(_profile.TimersCache.empty());
  EXPECT_TRUE(_profile.CollectionsCache.empty());
  _wallet->Change("spent", {{"gem", -4}, {"boost", -60}, {"farm-pig", -1}});
  Restart();
  // 10 - 4 = 6; a cache applied a second time would give 16.
  EXPECT_EQ(_wallet->Currencies.Get("gem").Value(), 6);
  EXPECT_FALSE(_wallet->Timers.HasTime("boost"));
  EXPECT_FALSE(_wallet->Collections.IsOwned("farm", "pig"));
}

TEST_F(WalletTest, ATimerRunsOnFromItsExpiryOrFromNow) {
  _wallet->Add("boost", 60, "a");
  // After 30 of the 60 seconds 30 remain, so setting 100 is a change of +70. Removing 120 is more
  // than is left: the record shows the whole -120 and the remaining time reads 0. The last Add
  // counts from now, giving 10 and not a time reduced by the 20 that were overdrawn.
  _clock.Advance(std::chrono::seconds(30));
  _wallet->Set("boost", 100, "b");
  _wallet->Remove("boost", 120, "c");
  _wallet->Add("boost", 10, "d");
  EXPECT_THAT(_announced,
              ElementsAre("a: boost +60 = 60", "b: boost +70 = 100", "c: boost -120 = 0", "d: boost +10 = 10"));
}

TEST_F(WalletTest, ACollectionTellsNewItemsFromDuplicatesAndOwnsNoUnknownOne) {
  std::vector<std::string> added;
  const Disposable watch =
      _wallet->Collections.OnAdded().Subscribe([&](const auto& addition) { added.push_back(addition.Item); });
  // The first pig is new and the second a duplicate. The first removal takes the duplicate back,
  // and the second leaves no record, so the unique pig stays and OnAdded has fired once.
  _wallet->SetItems({{"farm", "pig"}, {"farm", "pig"}, {"farm", "pig", false}, {"farm", "pig", false}}, "chest");
  EXPECT_THAT(_announced,
              ElementsAre("chest: unique_rare_farm +1 = 1 duplicate_rare_farm +1 = 1 duplicate_rare_farm -1 = 0"));
  EXPECT_THAT(added, ElementsAre("pig"));
  // Asking about an unknown item answers false, whereas changing one throws.
  EXPECT_FALSE(_wallet->Collections.IsOwned("farm", "dragon"));
}

}  // namespace
}  // namespace Kelvane::Core
