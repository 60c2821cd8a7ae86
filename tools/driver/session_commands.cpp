/*
 * Registers the text commands by which a script steers a game session. Each handler reads its
 * words from `Arguments`, acts on the `Session`, and puts what it has to tell in the Json answer;
 * a word it cannot use ends the command with an ArgumentError. Helpers that look into the world,
 * the host or a container call `session.Game()` first, which starts the game when none runs. They
 * look these up anew for each command, because quit and restart replace the engine. Input commands
 * push an event and then run frames, so that the game has handled it when the command ends.
 */
#include <cmath>
#include <optional>

#include "core/ads/placeholder/placeholder_ad_network.hpp"
#include "core/audio/audio_service.hpp"
#include "core/notifications/notifications_platform.hpp"
#include "core/store/placeholder_store.hpp"
#include "engine/base/strings.hpp"
#include "engine/di/container.hpp"
#include "engine/input/tilt.hpp"
#include "engine/scene/world.hpp"
#include "tools/driver/commands.hpp"
#include "tools/driver/driver.hpp"
#include "tools/driver/head_start.hpp"
#include "tools/driver/session.hpp"

namespace Kelvane::Tools {
namespace {

/// The options are those of the command line, for a script that must say how it starts.
void Restart(Session& session, Arguments& arguments) {
  // Ended before the options are read, since they hold only from the next start. When an option is
  // refused, the game stays ended and the options read before it stay set.
  session.Quit();
  // These are the session's own options, so what the script does not name keeps its value from
  // earlier starts. Only the level differs: the start that uses it also clears it, and a plain
  // restart goes on from the progress in the data folder.
  SessionOptions& options = session.Options();
  while (!arguments.IsEmpty()) {
    const std::string option = arguments.Word();
    if (option == "--level") {
      const std::string level = arguments.Word();
      options.Level = HeadStart::ParseLevel(level);
      if (!options.Level)
        throw ArgumentError(fmt::format("--level takes a number from 1 or past-campaign, not {}", level));
    } else if (option == "--level-file") {
      options.LevelFile = arguments.Word();
    } else if (option == "--language") {
      options.Language = arguments.Word();
    } else if (option == "--size") {
      options.Size = Screen::ParseSize(arguments.Word());
    } else if (option == "--level-editor") {
      options.LevelEditorFolder = arguments.Word();
    } else {
      throw ArgumentError(fmt::format("There is no option \"{}\"", option));
    }
  }
  // Starts the game now rather than at the next command, so that a blank level file fails here,
  // where the script named it.
  session.Game();
}

/// Holds the phone tipped by X degrees about the screen's width and Y about its height, or as it says again after
/// "off"; and tells how it is held, smoothed.
void TiltPhone(Session& session, Arguments& arguments, Json& answer) {
  session.Game();
  // Without words the tilt is only told. A first word that is no number must switch the override
  // off, as "on" would give no angles to hold.
  if (!arguments.IsEmpty() && !arguments.NextIsNumber()) {
    if (arguments.Switch()) throw ArgumentError("tilt takes two angles, or off");
    Tilt::Override(std::nullopt);
  } else if (!arguments.IsEmpty()) {
    const float x = arguments.Number();
    const float y = arguments.Number();
    Tilt::Override(FromEuler({x, y, 0}));
  }
  const Vec3 degrees = ToEuler(Tilt::Attitude());
  answer["enabled"] = Tilt::IsEnabled();
  // Rounded to a tenth of a degree: 12.34 becomes 123.4, then 123, then 12.3.
  answer["degrees"] = {std::round(degrees.x * 10) / 10, std::round(degrees.y * 10) / 10};
}

/// By seconds, forwards or backwards, to a date that the clock can hold.
void MoveClock(Session& session, const std::string& word) {
  // The clock belongs to the session, so this needs no running game, and a later start does not
  // set the date back. Infinities and NaN are refused before any arithmetic is done with them.
  const std::optional<double> seconds = Strings::Parse<double>(word);
  if (!seconds || !std::isfinite(*seconds)) throw ArgumentError(fmt::format("\"{}\" is not a number", word));
  ManualClock& clock = session.Clock();
  const double now = TotalSeconds(clock.SinceUnixEpoch());
  // Both limits are seconds from the Unix epoch, the earliest being negative. Less the present
  // time, they say how far the clock may still move: at 1000 seconds past the epoch, -1000 leads
  // back to the epoch itself. This is checked in doubles, before the number is made into a time
  // span.
  const double earliest = TotalSeconds(DateTime() - DateTime::FromUnix({}));
  const double latest = TotalSeconds(DateTime::Max() - DateTime::FromUnix({}));
  if (!(*seconds >= earliest - now && *seconds <= latest - now))
    throw ArgumentError(fmt::format("The clock cannot be moved by {} seconds: it holds the years 1 to 9999", word));
  clock.SetUtc(DateTime::FromUnix(clock.SinceUnixEpoch() + FromSeconds(*seconds)));
}

/// The shells of level objects are kept for the whole run, as many as the fullest level so far has needed.
int PooledNodes() {
  // Stays zero when the first scene has no node of that name.
  int count = 0;
  if (Node* pool = World::Current().Scenes().front()->Root().Find("LevelObjects"))
    pool->ForEach([&](Node&) { ++count; });
  return count;
}

// The frame figures cover the time since the last report; nodes, tasks, memory and the clock are
// told as they stand now.
void ReportStatistics(Session& session, Json& answer) {
  session.Game();
  // Takes the measurements and leaves empty ones behind, so that the next report starts afresh.
  const FrameStatistics statistics = std::exchange(session.Statistics(), {});
  answer["frames"] = statistics.Frames();
  // 0.5 asks for the median, 0.99 for the time that all but the slowest hundredth of the frames
  // kept within, and 1 for the slowest frame.
  answer["cpu_ms_p50"] = statistics.CpuMilliseconds(0.5);
  answer["cpu_ms_p99"] = statistics.CpuMilliseconds(0.99);
  answer["frame_ms_p50"] = statistics.FrameMilliseconds(0.5);
  answer["frame_ms_p99"] = statistics.FrameMilliseconds(0.99);
  answer["frame_ms_max"] = statistics.FrameMilliseconds(1);
  answer["stall_ms"] = statistics.StallMilliseconds();
  answer["draw_calls"] = statistics.MostDrawCalls();
  answer["triangles"] = statistics.MostTriangles();
  answer["nodes"] = Node::Count();
  answer["pooled_nodes"] = PooledNodes();
  answer["tasks"] = Scope::Root().TaskCount();
  answer["rss_mb"] = Host::ResidentMegabytes();
  answer["clock_s"] = TotalSeconds(session.Clock().Elapsed());
}

Host& HostOf(Session& session) {
  session.Game();
  return Host::Current();
}

/// Scripts the stand-in ad network by an outcome's name, and tells what it is doing.
void Ads(Session& session, Arguments& arguments, Json& answer) {
  using Outcome = Core::PlaceholderAdNetwork::Outcome;
  session.Game();
  auto& network = World::Current().Scenes().front()->GetContainer()->Resolve<Core::PlaceholderAdNetwork>();
  if (!arguments.IsEmpty()) {
    const std::string name = arguments.Word();
    const auto outcomes = ValuesOf<Outcome>();
    // Compares with the wire names of the enum itself, so a new outcome is found without a change
    // here; only the error text lists them by hand.
    const auto outcome = std::ranges::find(outcomes, name, [](Outcome value) { return WireNameOf(value); });
    if (outcome == outcomes.end()) {
      throw ArgumentError(
          fmt::format("There is no ad outcome \"{}\": fill, no-fill, display-failure or early-close", name));
    }
    network.Script(*outcome);
  }
  answer["outcome"] = WireNameOf(network.Scripted());
  answer["showing"] = network.IsShowing();
  answer["remaining"] = network.Remaining();
}

/// Scripts the stand-in store by a mode's name, and tells its mode and prices.
void Store(Session& session, Arguments& arguments, Json& answer) {
  using Mode = Core::PlaceholderStore::Mode;
  session.Game();
  auto& store = World::Current().Scenes().front()->GetContainer()->Resolve<Core::PlaceholderStore>();
  if (!arguments.IsEmpty()) {
    const std::string name = arguments.Word();
    const auto modes = ValuesOf<Mode>();
    const auto mode = std::ranges::find(modes, name, [](Mode value) { return WireNameOf(value); });
    if (mode == modes.end())
      throw ArgumentError(fmt::format("There is no store mode \"{}\": ask, confirm, cancel or fail", name));
    store.Script(*mode);
  }
  // After the script, so that the store starts in the mode just chosen, and before its prices are
  // read.
  store.Start();
  answer["mode"] = WireNameOf(store.Scripted());
  Json prices = Json::object();
  // An amount of "4.99" and the code "USD" are told as "4.99 USD".
  for (const auto& [product, price] : store.Prices())
    prices[product] = price.GetAmountString() + " " + price.IsoCurrencyCode;
  answer["prices"] = std::move(prices);
}

/// The stand-in phone's notifications: how many are scheduled and which have been shown; `tap [DATA]` opens the newest
/// shown one, or the newest of that data.
void Notifications(Session& session, Arguments& arguments, Json& answer) {
  session.Game();
  auto& platform = World::Current().Scenes().front()->GetContainer()->Resolve<Core::DesktopNotificationsPlatform>();
  if (!arguments.IsEmpty()) {
    const std::string action = arguments.Word();
    if (action != "tap") throw ArgumentError("notifications takes nothing or tap [DATA]");
    const std::string data = arguments.IsEmpty() ? std::string() : arguments.Word();
    if (!platform.Tap(data))
      throw Error(data.empty() ? "No notification is shown" : "No notification " + data + " is shown");
    // One frame for the game to act on the tap before the lists below are read.
    session.RunFrames(1);
  }
  answer["scheduled"] = platform.Scheduled().size();
  answer["shown"] = Json::array();
  for (const Core::GameNotification& notification : platform.Shown()) {
    answer["shown"].push_back({{"data", Core::GetIntent(notification).Data.value_or("")},
                               {"title", notification.Title},
                               {"body", notification.Body}});
  }
}

}  // namespace

// The handlers keep references to the session, so it must outlive the driver's use of them. Adding
// them does not start the game.
void AddSessionCommands(Driver& driver, Session& session) {
  // Sixty frames make a second, so 0.5 runs 30 frames, however long they take to compute.
  driver.Add("wait", [&](Arguments& arguments, Json&) { session.RunSeconds(arguments.Number()); });
  driver.Add("swipe", [&](Arguments& arguments, Json&) {
    // Read into locals one after the other, because C++ leaves open in which order the arguments
    // of a call are evaluated, and the two points could change places. The swipe runs seven frames
    // from `from` to `to`, and an eighth for the release unless it is held.
    const Vec2 from = arguments.Point();
    const Vec2 to = arguments.Point();
    const bool held = !arguments.IsEmpty() && arguments.Word() == "hold";
    session.Swipe(from, to, /*secondary=*/false, held);
  });
  driver.Add("release", [&](Arguments& arguments, Json&) { session.Release(arguments.Point()); });
  driver.Add("right-release", [&](Arguments& arguments, Json&) { session.Release(arguments.Point(), true); });
  driver.Add("right-swipe", [&](Arguments& arguments, Json&) {
    const Vec2 from = arguments.Point();
    const Vec2 to = arguments.Point();
    const bool held = !arguments.IsEmpty() && arguments.Word() == "hold";
    session.Swipe(from, to, /*secondary=*/true, held);
  });
  // Takes the rest of the line, since key names such as "left ctrl" contain spaces.
  driver.Add("key", [&](Arguments& arguments, Json&) { session.PressKey(arguments.Rest()); });
  // The whole text arrives as one event in one frame, not key by key.
  driver.Add("type", [&](Arguments& arguments, Json&) {
    session.Game().Push(TextEvent{arguments.Rest()});
    session.RunFrames(1);
  });
  driver.Add("focus", [&](Arguments& arguments, Json&) {
    session.Game().Push(FocusEvent{arguments.Switch()});
    session.RunFrames(1);
  });
  // Negated, because the switch says offline while the host is told whether the network can be
  // reached.
  driver.Add("offline", [&](Arguments& arguments, Json&) { HostOf(session).SetNetworkReachable(!arguments.Switch()); });
  driver.Add("ads", [&](Arguments& arguments, Json& answer) { Ads(session, arguments, answer); });
  driver.Add("store", [&](Arguments& arguments, Json& answer) { Store(session, arguments, answer); });
  driver.Add("notifications", [&](Arguments& arguments, Json& answer) { Notifications(session, arguments, answer); });
  driver.Add("tilt", [&](Arguments& arguments, Json& answer) { TiltPhone(session, arguments, answer); });
  driver.Add("link", [&](Arguments& arguments, Json&) { HostOf(session).OpenDeepLink(arguments.Word()); });
  driver.Add("clock", [&](Arguments& arguments, Json&) { MoveClock(session, arguments.Word()); });
  // Only sets the option, which is read while the game starts: a game that is already running
  // keeps the way it had until a restart.
  driver.Add("consent", [&](Arguments& arguments, Json&) {
    const std::string how = arguments.Word();
    if (how != "ask" && how != "answer") throw ArgumentError("consent takes ask or answer");
    session.Options().AnswersConsent = how == "answer";
  });
  driver.Add("quit", [&](Arguments&, Json&) { session.Quit(); });
  driver.Add("restart", [&](Arguments& arguments, Json&) { Restart(session, arguments); });

  // Opens the graphics context if there is none yet, so photographs also work in a session that
  // does not draw its frames.
  driver.Add("shot", [&](Arguments& arguments, Json&) { session.Photograph().SavePng(arguments.Rest()); });
  // The session itself collects the errors, so they can be read without a running game and outlast
  // a restart until they are forgotten.
  driver.Add("errors", [&](Arguments&, Json& answer) { answer["errors"] = session.Errors(); });
  driver.Add("forget-errors", [&](Arguments&, Json&) { session.ForgetErrors(); });
  driver.Add("stats", [&](Arguments&, Json& answer) { ReportStatistics(session, answer); });
  driver.Add("music", [&](Arguments&, Json& answer) {
    session.Game();
    auto& audio = World::Current().Scenes().front()->GetContainer()->Resolve<Core::AudioService>();
    answer["playing"] = audio.PlayingSounds(Core::AudioType::Music);
  });
}

}  // namespace Kelvane::Tools
