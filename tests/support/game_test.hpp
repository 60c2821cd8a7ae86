#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/di/container.hpp"
#include "tools/driver/driver.hpp"
#include "tools/driver/session.hpp"

namespace Kelvane {

/// The whole game behind the driver, started by the first command. Logged errors fail the test, unless it takes them.
class GameTest : public testing::Test {
 protected:
  GameTest();
  /// Quits while whatever a test has bound into the game still exists.
  void TearDown() override;

  /// Writes the record of a player whom the farm's tutorial has led through it, for a test that brings its own save.
  static constexpr std::string_view FarmTaught =
      R"(write profiles/MetaTutorialProgress.json {"Version": "5.0.0", "Completed": [1321, 1341, 1380, 1381, 1400, 1382, 1383, 1401, 1390, 1342]})";

  /// Writes the record of a player who has been welcomed to card collections, whose first cards would otherwise cover
  /// the farm of a save past the level that opens the album.
  static constexpr std::string_view CollectionsWelcomed =
      R"(write profiles/CollectionsProgress.json {"Version": "5.0.0", "IsIntroFlowDone": true})";

  /// Takes the cards of a claim of cards alone, which covers the farm, such as the cards of an offer.
  static constexpr std::string_view TakeClaimedCards =
      "until ContinueButtonPopup/Continue 20\ntap ContinueButtonPopup/Continue";
  /// Goes through the welcome of a player who reaches card collections: its popup, then its cards.
  static constexpr std::string_view TakeTheWelcome =
      "until CollectionsIntroPopup/Body/Continue 20\ntap CollectionsIntroPopup/Body/Continue\n"
      "until ContinueButtonPopup/Continue 20\ntap ContinueButtonPopup/Continue";

  /// Runs driver commands, one a line, and gives the last answer. A command that fails throws.
  Json Drive(std::string_view commands);
  /// From the newest scene's container.
  template <class T>
  T& Resolve(std::string_view id = {}) {
    return World::Current().ActiveScene().GetContainer()->Resolve<T>(id);
  }

  /// Makes every start of the game bind this object in place of its own `Contract`.
  template <class Contract>
  void Replace(Contract& replacement) {
    _installers.push_back([&replacement](Container& container) {
      container.Unbind<Contract>();
      container.BindInstance(replacement);
    });
  }
  /// Makes every start of the game find this asset file in place of the shipped one.
  void Provide(std::string name, std::string content);

  /// Makes every start find the page's template with its event-mode button standing at the offer spot "mainLto2", set
  /// right after the page's field `after`: the shipped spot has no picture for its icon yet.
  void ProvideTheModesButtonAtTheOfferSpot(const std::string& page, std::string_view after);
  /// On a farm whose event-mode button stands at the offer spot "mainLto2": offers there and at "mainLto1" come, and
  /// only the one beside the button shows, also once the offers have come again.
  void ExpectTheModesButtonInPlaceOfTheOfferAtItsSpot(std::string_view modesButton);
  /// The parameters of each analytics event of that name so far.
  std::vector<Json> Events(std::string_view name);
  std::vector<std::string> TakeErrors();
  /// The draft through which the saved section of that name is written: a folder in its place makes the writes fail.
  std::filesystem::path Draft(std::string_view section) const;

  std::vector<std::function<void(Container&)>> _installers;
  Tools::Session _session{{.Draws = false}};
  Tools::Driver _driver{_session};
};

}  // namespace Kelvane
