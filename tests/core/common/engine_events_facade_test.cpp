/*
 * Changes the host's focus and announces a quit, then checks which events the facade passes on
 * while guards suppress some of them. Suppression is counted per event type, so overlapping guards
 * each hold their own share and an event returns when its count reaches zero. The second test
 * reads those counts from the log.
 */
#include "core/common/engine_events_facade.hpp"

#include "core/services/service.hpp"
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
  // Paused has two holders here and this guard owns one of them, so its second Dispose must not
  // release anything more.
  ad.Dispose();
  ad.Dispose();
  _host.SetFocused(true);
  pause.Dispose();
  _host.SetFocused(false);
  _host.AnnounceQuit();

  // The first loss of focus is swallowed whole. Regaining it fires Resumed and FocusGain, as only
  // Paused is still held; the last loss fires both of its events.
  EXPECT_THAT(fired, ElementsAre(Resumed, FocusGain, FocusLost, Paused, AppQuit));
}

TEST_F(EngineEventsFacadeTest, ABuildWithCoreLoggingWritesEachChangeOfTheCountsOutsideTheEditor) {
  std::vector<std::string> lines;
  const Disposable hook = Log::AddHook([&](LogChannel, std::string_view line) { lines.emplace_back(line); });
  {
    EngineEventsFacade facade;
    const Disposable pause = facade.DisableEvents({Paused});
    facade.DisablePauseAndFocusEvents().Dispose();
  }
  {
    TemporaryFolder folder;
    // With an editor host the same calls write nothing, so the four lines expected below all come
    // from the first block.
    Host editor({.DataFolder = folder.Path(), .Editor = true});
    EngineEventsFacade facade;
    facade.DisableEvents({Paused}).Dispose();
  }
  if (!CoreLoggingBuilt()) {
    EXPECT_THAT(lines, testing::IsEmpty());
    return;
  }
  EXPECT_THAT(lines, ElementsAre(testing::EndsWith("[EngineEventsFacade]: Disabled Paused (1); "),
                                 testing::EndsWith("Disabled FocusGain (1); FocusLost (1); Paused (2); Resumed (1); "),
                                 testing::EndsWith("Enabled FocusGain (0); FocusLost (0); Paused (1); Resumed (0); "),
                                 testing::EndsWith("Enabled Paused (0); ")));
}

}  // namespace
}  // namespace Kelvane::Core
