/*
 * Plays the whole game through text commands and looks at what it answers. `Drive` hands each
 * command to the driver, and most of the other helpers build on it or on the session. Replaced
 * bindings and asset files gather as closures in `_installers`, which run when the game installs
 * its container, so a test adds them before the start that should see them. Logged errors stay
 * with the session until `TakeErrors` clears them or `TearDown` fails on them.
 */
#include "tests/support/game_test.hpp"

#include <cmath>

#include <fmt/format.h>

#include "engine/base/date_time.hpp"
#include "engine/base/log.hpp"
#include "engine/base/strings.hpp"

namespace Kelvane {

GameTest::GameTest() {
  Log::SetPrinting(false);
  _session.Options().Install = [this](Container& container) {
    for (const auto& install : _installers) install(container);
  };
}

void GameTest::TearDown() {
  // Quitting comes first, so that errors logged while the game closes are checked too.
  _session.Quit();
  EXPECT_THAT(_session.Errors(), testing::IsEmpty());
  Log::SetPrinting(true);
}

Json GameTest::Drive(std::string_view commands) {
  Json answer;
  for (const std::string& line : Strings::Split(commands, '\n')) {
    // A blank line leaves the previous answer in place, and text without a command gives a null
    // Json.
    if (!Strings::IsBlank(line)) answer = _driver.Execute(Strings::Trim(line));
  }
  return answer;
}

void GameTest::Provide(std::string name, std::string content) {
  _installers.push_back([name, content](Container&) { Assets::Current().Provide(name, content); });
}

void GameTest::ProvideTheModesButtonAtTheOfferSpot(const std::string& page, std::string_view after) {
  std::string document = Assets::Current().ReadFile(page);
  // The inserted text starts with a comma and ends without one, so `after` has to end a complete
  // field.
  document.insert(document.find(after) + after.size(), R"(, "_disabledLtoName": "mainLto2")");
  Provide(page, std::move(document));
}

void GameTest::ExpectTheModesButtonInPlaceOfTheOfferAtItsSpot(std::string_view modesButton) {
  const Json badge = {{"hasTimer", false}, {"labelText", "Offer"}};
  // Cut to whole seconds. Both offers began an hour before this and end a day after it, so they
  // are running during the checks.
  const double now = std::floor(TotalSeconds(_session.Clock().SinceUnixEpoch()));
  const auto at = [](double seconds) { return DateTime::FromUnix(FromSeconds(seconds)).ToIso8601(); };
  const auto offer = [&](const char* name, const char* spot) {
    return Json{{"name", name}, {"spot", spot}, {"start", at(now - 3600)}, {"end", at(now + 86400)}, {"badge", badge}};
  };
  const Json document = {{"featuresDelay", 0.1},
                         {"features", {{"current", {{"lto_positions", R"({"left": ["mainLto2", "mainLto1"]})"}}}}},
                         {"campaigns", Json::array()},
                         {"offers", {offer("beside", "mainLto1"), offer("covered", "mainLto2")}}};
  Drive("campaigns " + document.dump() + "\nwait 2");
  const auto visible = [this](std::string_view name) {
    return Drive(fmt::format("visible {}", name))["visible"].get<bool>();
  };
  ASSERT_TRUE(visible(modesButton));
  EXPECT_TRUE(visible("LtoLeft/mainLto1"));
  EXPECT_FALSE(visible("LtoLeft/mainLto2"));
  Drive("focus off\nfocus on\nwait 2");
  EXPECT_FALSE(visible("LtoLeft/mainLto2"));
}

std::vector<Json> GameTest::Events(std::string_view name) {
  std::vector<Json> events;
  const Json journal = Drive("journal analytics-firebase");
  for (const Json& line : journal["lines"]) {
    // A journal line without an "event" field reads as an empty name instead of throwing.
    if (line.value("event", "") == name) events.push_back(line["params"]);
  }
  return events;
}

std::vector<std::string> GameTest::TakeErrors() {
  std::vector<std::string> errors = _session.Errors();
  _session.ForgetErrors();
  return errors;
}

std::filesystem::path GameTest::Draft(std::string_view section) const {
  return _session.DataFolder() / "profiles" / fmt::format("temp_{}.json", section);
}

}  // namespace Kelvane
