/*
 * Checks the plain calculations behind the claiming animation, namely item positions, target scale
 * and label text, without starting the game.
 */
#include "game/offers/endless_promo_animations.hpp"

#include <gmock/gmock.h>

namespace Kelvane::Zovavod::EndlessPromo {
namespace {

TEST(EndlessPromoAnimations, ItemsFlyInColumnsOfUpToThreeThatRepeat) {
  const float width = 300;
  // Neighbouring columns stand half the width apart, centred on zero: 150 for a width of 300. A
  // fourth item starts again at the first column.
  const auto columns = [width](int count) {
    std::vector<float> x;
    for (int index = 0; index < count; ++index)
      x.push_back(EndlessPromoClaimingAnimation::GetPositionX(index, count, width));
    return x;
  };
  EXPECT_THAT(columns(1), testing::ElementsAre(0));
  EXPECT_THAT(columns(2), testing::ElementsAre(-75, 75));
  EXPECT_THAT(columns(3), testing::ElementsAre(-150, 0, 150));
  EXPECT_THAT(columns(4), testing::ElementsAre(-150, 0, 150, -150));
}

TEST(EndlessPromoAnimations, AFlyingItemShrinksByTheLargerRatioAndItsLabelCountsUp) {
  for (const auto& [size, scale] : std::vector<std::pair<Vec2, float>>{
           {{200, 100}, 1.0f}, {{400, 400}, 0.25f}, {{50, 50}, 1.0f}, {{0, 10}, 1.0f}}) {
    // The scale never exceeds 1. For 200x100 the ratios are 0.5 and 1, and the larger wins; 50x50
    // would give 2 and stays at 1.
    EXPECT_FLOAT_EQ(EndlessPromoClaimingAnimation::GetTargetScale(size, {100, 100}), scale) << size.x << "x" << size.y;
  }
  EXPECT_EQ(EndlessPromoClaimingAnimation::ProcessLabelText("X10"), "+10");
  EXPECT_EQ(EndlessPromoClaimingAnimation::ProcessLabelText("x5"), "+5");
  EXPECT_EQ(EndlessPromoClaimingAnimation::ProcessLabelText("10"), "10");
}

}  // namespace
}  // namespace Kelvane::Zovavod::EndlessPromo
