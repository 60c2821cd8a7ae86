/*
 * Checks when the network time counts as protected, with a hand-driven source in place of the
 * server's. A test loads the service, pushes a sync through the source and reads the protected
 * flag and the offset. On a phone host protection comes from a sync alone; on an editor host it
 * also returns by itself some time after a mark took it away.
 */
#include "core/network/network_time_service.hpp"

#include "engine/reactive/subject.hpp"
#include "tests/support/host_test.hpp"

namespace Kelvane::Core {
namespace {

// The service gets a plain pointer to this source, so the tests declare the source first and it is
// destroyed last.
struct SyncSource final : IServerTimeSource {
  Observable<std::optional<Tovrik::ContextSyncTime>> OnSync() const override { return Syncs; }
  Subject<std::optional<Tovrik::ContextSyncTime>> Syncs;
};

using NetworkTimeServiceTest = HostTest;

TEST_F(NetworkTimeServiceTest, OnAPhoneOnlyASyncWithBothTimesProtectsTheTimeAndInTheEditorEverySyncDoes) {
  // Builds a new source and service for each call, so no verdict carries over from the one before.
  // Load comes before OnNext because a subject passes a value to those already subscribed.
  const auto protectedAfter = [](const std::optional<Tovrik::ContextSyncTime>& sync) {
    SyncSource source;
    NetworkTimeService time(&source);
    time.Load().Forget();
    source.Syncs.OnNext(sync);
    return time.IsNetworkTimeProtected().Value();
  };
  const Tovrik::ContextSyncTime both{.LocalTimeMillis = 1000, .RemoteTimeMillis = 5000};
  EXPECT_TRUE(protectedAfter(both));
  EXPECT_FALSE(protectedAfter(std::nullopt));
  EXPECT_FALSE(protectedAfter(Tovrik::ContextSyncTime{.LocalTimeMillis = 1000}));

  TemporaryFolder folder;
  Host editor({.DataFolder = folder.Path(), .Editor = true});
  EXPECT_TRUE(protectedAfter(std::nullopt));
}

TEST_F(NetworkTimeServiceTest, InTheEditorTheTimeIsProtectedAgainAMomentAfterItWasMarkedUnprotected) {
  TemporaryFolder folder;
  Host editor({.DataFolder = folder.Path(), .Editor = true});
  SyncSource source;
  NetworkTimeService time(&source);
  time.Load().Forget();
  // The offset is remote minus local: 61000 - 1000 = 60000 ms, the one minute expected below.
  source.Syncs.OnNext(Tovrik::ContextSyncTime{.LocalTimeMillis = 1000, .RemoteTimeMillis = 61000});
  time.MarkAsUnprotected();
  EXPECT_FALSE(time.IsNetworkTimeProtected().Value());
  EXPECT_EQ(time.NetworkTimeDelta(), std::chrono::minutes(1)) << "the offset stays";
  RunSeconds(NetworkTimeService::EditorResyncSeconds - 0.5f);
  time.MarkAsUnprotected();
  // With R as the resync delay, the marks fall at 0 and R - 0.5, and this wait ends at 2R - 1. The
  // second mark's delay runs out at 2R - 0.5, which the last wait of one second passes.
  RunSeconds(NetworkTimeService::EditorResyncSeconds - 0.5f);
  EXPECT_FALSE(time.IsNetworkTimeProtected().Value()) << "each mark waits its own time";
  RunSeconds(1);
  EXPECT_TRUE(time.IsNetworkTimeProtected().Value());
  EXPECT_EQ(time.NetworkTimeDelta(), std::chrono::minutes(1));
}

TEST_F(NetworkTimeServiceTest, OnAPhoneOnlyTheNextSyncProtectsTheTimeAgain) {
  SyncSource source;
  NetworkTimeService time(&source);
  time.Load().Forget();
  source.Syncs.OnNext(Tovrik::ContextSyncTime{.LocalTimeMillis = 1000, .RemoteTimeMillis = 5000});
  time.MarkAsUnprotected();
  // Waits a second longer than the editor's delay, to show that no timer restores protection here.
  RunSeconds(NetworkTimeService::EditorResyncSeconds + 1);
  EXPECT_FALSE(time.IsNetworkTimeProtected().Value());
}

}  // namespace
}  // namespace Kelvane::Core
