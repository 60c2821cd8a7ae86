#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/curve.hpp"
#include "engine/assets/assets.hpp"
#include "engine/async/task.hpp"
#include "engine/scene/component.hpp"
#include "game/data/rewards/bonus_type.hpp"
#include "game/ui/animation_params.hpp"

namespace Kelvane {
class Image;
class Text;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

/// One reward as a screen spreads it. Positions are in the world.
struct RewardViewData {
  /// The picture's address; empty shows none.
  std::string Sprite;
  Vec3 ShowPosition{};
  /// Of the point it stands on, times the view's own.
  Vec3 ShowScale{1};
  int Amount = 0;
  BonusType Bonus = BonusType::None;
};

/// A spread reward while it is on screen.
struct RewardItemData {
  Ref<class RewardView> View;
  BonusType Bonus = BonusType::None;
  Vec3 ShowPosition{};
  Vec3 ShowScale{1};
};

/// A reward's icon with its amount, which springs out of where it came from and bursts where it lands.
class RewardView : public Component {
 public:
  static void Describe(Type<RewardView>& type);

  Node& RewardBody() const;
  void SetIcon(const std::string& sprite);
  /// "x5"; nothing below 1.
  void SetAmount(int amount);
  void ShowExplosionFx();

 private:
  Ref<Node> _rewardBody;
  Ref<Image> _image;
  Ref<Text> _amountText;
  Ref<Node> _explosionFx;
};

/// The places of one number of rewards.
struct RewardPointsSetup {
  static void Describe(Type<RewardPointsSetup>& type);

  int Amount = 0;
  std::vector<Ref<Node>> Points;
};

/// Where the rewards of a screen stand, for each number of them that it has a layout for.
class RewardPointsSource final : public Component {
 public:
  struct Layout {
    std::vector<Vec3> Positions;
    std::vector<Vec3> Scales;
  };

  static void Describe(Type<RewardPointsSource>& type);

  /// World positions, in order; none without a layout for the count.
  std::optional<std::vector<Vec3>> GetPoints(int rewardCount) const;
  std::optional<std::vector<Vec3>> GetScales(int rewardCount) const;
  /// The largest count that has a layout; 0 with none.
  int GetMaxPoints() const;
  /// The authored layout of the count, or one laid out in rows over the source's rectangle when there is none, so that
  /// a chest with more rewards than its screen foresaw still opens.
  Layout GetLayout(int rewardCount) const;

 private:
  const RewardPointsSetup* Find(int rewardCount) const;
  Layout ComputeLayout(int rewardCount) const;

  std::vector<RewardPointsSetup> _pointsSetups;
};

/// The picture of each kind of reward, a document of `BonusType` names and picture addresses.
class RewardViewSource {
 public:
  static std::shared_ptr<RewardViewSource> Load(Assets& assets, const std::string& address);

  /// Empty for a kind without one.
  std::string GetSprite(BonusType type) const;

 private:
  std::map<BonusType, std::string> _sprites;
};

/// The curve-driven tweens of the reward screens. Each is tied to the node, dies with it, and follows the curve
/// unclamped.
namespace RewardsAnimationHelper {
Task<> Scale(Node& reward, Vec3 toScale, const Curve& curve, float duration);
Task<> Move(Node& reward, Vec3 toPosition, const Curve& curve, float duration);
/// Of the local rotation.
Task<> Rotate(Node& reward, Quat toRotation, const Curve& curve, float duration);
}  // namespace RewardsAnimationHelper

}  // namespace Kelvane::Zovavod
