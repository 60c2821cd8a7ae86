/*
 * Feeds text commands to a driver over a session that draws nothing, and checks the answers.
 * Single commands go through Execute, which throws on a failure, while whole scripts go through
 * Run, which reports success and writes one line for each answer.
 */
#include "tools/driver/driver.hpp"

#include <sstream>

#include <gtest/gtest.h>

#include "engine/base/log.hpp"
#include "engine/input/tilt.hpp"
#include "tools/driver/session.hpp"

namespace Kelvane::Tools {
namespace {

class DriverTest : public testing::Test {
 protected:
  /// Gives the number of answers too.
  std::pair<bool, int> Run(const std::string& script, bool strict) {
    std::istringstream input(script);
    std::ostringstream output;
    const bool succeeded = _driver.Run(input, output, strict);
    return {succeeded, static_cast<int>(std::ranges::count(output.str(), '\n'))};
  }

  // Declared before the driver, which is built on it.
  Session _session{{.Draws = false}};
  Driver _driver{_session};
};

TEST_F(DriverTest, ExpectationsFailWhenTheyShould) {
  _driver.Execute(
      R"(write save.json {"stars": 3, "name": "old farm", "events": [{"id": 1, "ok": true}, {"id": 2, "ok": true}]})");
  _driver.Execute("file save.json");
  // An index of -1 counts from the end, and an object matches an event that has at least its
  // fields.
  for (const std::string claim :
       {"stars == 3", "stars < 4", "name has farm", "name == old farm", "events.count == 2", "events.-1.id == 2",
        R"(events has {"id": 2})", R"(events counts 2 {"ok": true})", R"(events lacks {"id": 3})"}) {
    EXPECT_NO_THROW(_driver.Execute("expect content." + claim)) << claim;
  }
  // A missing key is not zero, and index 2 is past the end of two events.
  for (const std::string claim : {"stars != 3", "stars > 3", "coins == 0", "name has barn", "events.2.id == 1",
                                  R"(events has {"id": 2, "ok": false})", R"(events lacks {"id": 1})", "stars is 3"}) {
    EXPECT_THROW(_driver.Execute("expect content." + claim), Error) << claim;
  }
}

TEST_F(DriverTest, OnlyAStrictRunStopsAtAFailureOrMindsLoggedErrors) {
  const std::string script = "# a comment\n\nerrors # another\nnonsense\nerrors too much\nwait soon\n";
  // The comment and the blank line give no answer; the other four lines give one each, failed or
  // not. A strict run ends with the answer to "nonsense", its second.
  EXPECT_EQ(Run(script, false), std::pair(false, 4));
  EXPECT_EQ(Run(script, true), std::pair(false, 2));

  Log::Error("Something broke");
  EXPECT_TRUE(Run("errors\nexpect errors.count == 1", false).first);
  EXPECT_FALSE(Run("errors", true).first);
}

TEST_F(DriverTest, TiltHoldsThePhoneAsToldWhileTheGameReadsItAndLetsGoAtOff) {
  _driver.Execute("tilt 10 -20");
  _driver.Execute("wait 2");
  // The tilt is kept but reads as zero until the game enables it.
  EXPECT_EQ(_driver.Execute("tilt")["degrees"], Json::array({0, 0}));

  Tilt::SetEnabled(true);
  _driver.Execute("wait 2");
  const Json held = _driver.Execute("tilt");
  EXPECT_EQ(held["enabled"], true);
  EXPECT_EQ(held["degrees"], Json::array({10, -20}));

  _driver.Execute("tilt off");
  _driver.Execute("wait 2");
  EXPECT_EQ(_driver.Execute("tilt")["degrees"], Json::array({0, 0}));
  EXPECT_THROW(_driver.Execute("tilt on"), Error);
}

}  // namespace
}  // namespace Kelvane::Tools
