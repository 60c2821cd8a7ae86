#include "tests/support/game_test.hpp"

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
  _session.Quit();
  EXPECT_THAT(_session.Errors(), testing::IsEmpty());
  Log::SetPrinting(true);
}

Json GameTest::Drive(std::string_view commands) {
  Json answer;
  for (const std::string& line : Strings::Split(commands, '\n')) {
    if (!Strings::IsBlank(line)) answer = _driver.Execute(Strings::Trim(line));
  }
  return answer;
}

void GameTest::Provide(std::string name, std::string content) {
  _installers.push_back([name, content](Container&) { Assets::Current().Provide(name, content); });
}

std::vector<Json> GameTest::Events(std::string_view name) {
  std::vector<Json> events;
  const Json journal = Drive("journal analytics-firebase");
  for (const Json& line : journal["lines"]) {
    if (line.value("event", "") == name) events.push_back(line["params"]);
  }
  return events;
}

std::vector<std::string> GameTest::TakeErrors() {
  std::vector<std::string> errors = _session.Errors();
  _session.ForgetErrors();
  return errors;
}

}  // namespace Kelvane
