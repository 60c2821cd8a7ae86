#include "core/common/engine_events_facade.hpp"

#include "tests/support/host_test.hpp"

namespace Kelvane::Core {
namespace {

using enum EngineEventType;
using testing::ElementsAre;
using EngineEventsFacadeTest = HostTest;

TEST_F(EngineEventsFacadeTest, SuppressedAppEventsAreDroppedUntilTheirLastGuardIsReleased) {
  EngineEventsFacade facade;
  std::vector<EngineEventType> fired;
  const Disposable watch = facade.OnEventFired().Subscribe([&](EngineEventType type) { fired.push_back(type); });

  Disposable ad = facade.DisablePauseAndFocusEvents();
  Disposable pause = facade.DisableEvents({Paused});
  _host.SetFocused(false);
  ad.Dispose();
  ad.Dispose();
  _host.SetFocused(true);
  pause.Dispose();
  _host.SetFocused(false);
  _host.AnnounceQuit();

  EXPECT_THAT(fired, ElementsAre(Resumed, FocusGain, FocusLost, Paused, AppQuit));
}

}  // namespace
}  // namespace Kelvane::Core
