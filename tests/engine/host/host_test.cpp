/*
 * Drives the fixture's host by hand and checks the order and timing of what it reports: focus and
 * pause events, callbacks from Java plug-ins, and log hooks under several threads.
 */
#include "tests/support/host_test.hpp"

#include <thread>

namespace Kelvane {
namespace {

using testing::ElementsAre;

TEST_F(HostTest, APauseLiesInsideTheLossOfFocus) {
  std::vector<std::string> events;
  const auto focus = _host.OnFocusChanged().Subscribe([&](bool on) { events.push_back(on ? "focus" : "blur"); });
  const auto pause = _host.OnPauseChanged().Subscribe([&](bool on) { events.push_back(on ? "pause" : "resume"); });
  // The second false changes nothing and must raise no event, so four calls give two pairs.
  for (const bool focused : {true, false, false, true}) _host.SetFocused(focused);
  EXPECT_THAT(events, ElementsAre("blur", "pause", "resume", "focus"));
}

TEST_F(HostTest, AJavaPluginCallsBackAFrameLater) {
  bool accepted = false;
  const auto callback = std::make_shared<JavaProxy>("Callback");
  callback->On("OnAcceptClicked", [&](const JavaArguments&) { accepted = true; });
  const JavaObject plugin = _host.Java().Class("com.brivalo.plugin.gdpr.GdprPlugin");
  plugin->Call("showPopup", {JavaObject(), "Title", "Message", "Play", callback});
  // The callback is queued, not run inside Call, so the caller never sees it re-entered.
  EXPECT_FALSE(accepted);
  RunFrames();
  EXPECT_TRUE(accepted);
  EXPECT_EQ(ReadJournal("java").at(0)["method"], "showPopup");
  EXPECT_THROW(plugin->Call("unknown"), JavaError);
}

TEST_F(HostTest, ALogHookHearsEveryThreadButNotItself) {
  int lines = 0;
  Disposable hook = Log::AddHook([&](LogChannel, std::string_view) {
    ++lines;
    // Were this line sent back to the hook, it would call itself without end.
    Log::Info("from the hook");
  });
  const auto chatter = [] {
    for (int line = 0; line < 500; ++line) Log::Info("line");
  };
  {
    // Both threads join at the closing brace, so all 1000 lines are written before the hook is
    // disposed of.
    const std::jthread first(chatter);
    const std::jthread second(chatter);
  }
  hook.Dispose();
  Log::Info("unheard");
  EXPECT_EQ(lines, 1000);
}

}  // namespace
}  // namespace Kelvane
