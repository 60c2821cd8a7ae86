/*
 * Checks two widgets inside a running game: Make drives a level to Play, then instantiates a JSON
 * document with the game's container, so the widget and the test share the same wallet and
 * container manager.
 */
#include "core/panels/recycled_containers.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/graphics/text.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Core {
namespace {

class CoreWidgetsTest : public GameTest {
 protected:
  Node& Make(std::string document) {
    Drive("restart --level 2\nuntil Play");
    Assets::Current().Provide("widget.json", std::move(document));
    return Instantiate("widget", World::Current().ActiveScene().Root(), {.InjectFrom = &Resolve<Container>()});
  }
};

TEST_F(CoreWidgetsTest, CountBarRestartsFromTheNumberShown) {
  const Text& label =
      Make(R"({"text": "", "components": {"WalletCurrencyCountBar": {"Currency": "horseShoe", "CounterText": "#"}}})")
          .RequireComponent<Text>();
  Resolve<Wallet>().Set("horseShoe", 1000, "test");
  Drive("wait 0.5");
  EXPECT_NEAR(std::stoi(label.GetText()), 500, 60);

  // At this point the label shows about 500 while the wallet holds 1000. Counting from 500 to -20
  // over roughly a second loses some 26 in 0.05 seconds, within the tolerance of 60; a restart
  // from 1000 would show about 950 and fail.
  Resolve<Wallet>().Set("horseShoe", -20, "test");
  Drive("wait 0.05");
  EXPECT_NEAR(std::stoi(label.GetText()), 500, 60);
  Drive("wait 1");
  EXPECT_EQ(label.GetText(), "-20");
}

TEST_F(CoreWidgetsTest, RecycledContainerMakesItsCellsAheadAndGoesWithItsNode) {
  Node& node = Make(R"({"components": {"RecycledContainerComponent": {"_containerName": "Store",
                        "_items": [{"Template": "templates/widgets/badge", "PreCreatedItemsCount": 3}]}}})");
  auto& manager = Resolve<RecycledContainerManager>();
  EXPECT_EQ(manager.Get("Store")->PoolOf(Asset<Template>("templates/widgets/badge")).RestingCount(), 3);

  node.Destroy();
  _session.RunFrames(1);
  EXPECT_FALSE(manager.Get("Store"));
}

}  // namespace
}  // namespace Kelvane::Core
