#include "game/ui/components.hpp"
#include "game/ui/widgets/switch_toggle.hpp"
#include "game/ui/widgets/ui_pointer_targets.hpp"
#include "tests/support/interface_test.hpp"

namespace Kelvane::Zovavod {
namespace {

class GameWidgetsTest : public InterfaceTest {
 protected:
  GameWidgetsTest() { RegisterUiComponents(_world.Registry()); }
};

TEST(UiPointerTargets, RewardsWithoutAButtonOfTheirOwnFlyToTheStack) {
  using enum BonusType;
  const std::pair<BonusType, UiPointerTargetType> cases[] = {
      {CollectionWildCard, UiPointerTargetType::Collections},
      {Revive, UiPointerTargetType::AnimalsStack},
      {Coins, UiPointerTargetType::AnimalsStack},
      {NoAds, UiPointerTargetType::AnimalsStack},
      {BonusType(9), UiPointerTargetType::AnimalsStack},
  };
  for (const auto& [bonus, target] : cases)
    EXPECT_EQ(UiPointerTargets::GetBonusTargetType(bonus), target) << static_cast<int>(bonus);
}

TEST_F(GameWidgetsTest, SwitchToggleTakesNoTapWhileItSlides) {
  auto& toggle = Show(R"({"size": [200, 100], "image": "sprites/ui/glow",
      "components": {"HitArea": {}, "SwitchToggle": {"_onImage": "#On", "_offImage": "#Off", "_onText": "#OnText", "_offText": "#OffText"}},
      "children": [{"name": "On", "at": [50, 0], "size": 100, "image": "sprites/ui/glow"},
                   {"name": "Off", "at": [-50, 0], "size": 100, "image": "sprites/ui/glow"},
                   {"name": "OnText", "text": "On"}, {"name": "OffText", "text": "Off"}]})")
                     .RequireComponent<SwitchToggle>();
  std::vector<bool> told;
  const Disposable watch = toggle.OnValueChanged().Subscribe([&](bool isOn) { told.push_back(isOn); });
  Tap("Off");
  Tap("Off");
  EXPECT_THAT(told, testing::ElementsAre(true));

  RunSeconds(0.5f);
  Tap("On");
  EXPECT_THAT(told, testing::ElementsAre(true, false));
  EXPECT_FALSE(toggle.IsOn());
}

}  // namespace
}  // namespace Kelvane::Zovavod
