/*
 * Holds what the reward screens build on: the view of one reward, the places where rewards come to
 * rest, the sprite for each bonus type and the tweens that move views. GetLayout prefers an
 * authored setup for the exact number of rewards and falls back to a grid from ComputeLayout. The
 * tweens in RewardsAnimationHelper hold their node through a Ref, so one that is destroyed midway
 * is left alone.
 */
#include "game/popups/claim/reward_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/animation/tweens.hpp"
#include "engine/base/format.hpp"
#include "engine/describe/json.hpp"
#include "engine/describe/type.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Kelvane::Zovavod {
namespace {

/// Of a computed layout: at most so many rewards a row, each at most so wide.
constexpr int ComputedRowLength = 4;
// Also the cell side from which a computed reward keeps its full scale; smaller cells shrink it.
constexpr float ComputedRewardSize = 240;

}  // namespace

void RewardView::Describe(Type<RewardView>& type) {
  type.Bases<Component>();
  type.Field("_rewardBody", &RewardView::_rewardBody);
  type.Field("_image", &RewardView::_image);
  type.Field("_amountText", &RewardView::_amountText);
  type.Field("_explosionFx", &RewardView::_explosionFx);
}

// Falls back to the view's own node, so callers can scale the result without a check.
Node& RewardView::RewardBody() const { return _rewardBody ? *_rewardBody : GetNode(); }

void RewardView::SetIcon(const std::string& sprite) {
  // An empty name keeps the template's image. GetSprite returns one for a type that it has no
  // sprite for.
  if (_image && !sprite.empty()) _image->SetSprite(sprite);
}

void RewardView::SetAmount(int amount) {
  // 3 gives "x3" and 1 gives "x1"; zero or less clears the text.
  if (_amountText) _amountText->SetText(amount < 1 ? "" : fmt::format("x{}", amount));
}

void RewardView::ShowExplosionFx() {
  if (_explosionFx) _explosionFx->SetActive(true);
}

void RewardPointsSetup::Describe(Type<RewardPointsSetup>& type) {
  type.Field("Amount", &RewardPointsSetup::Amount);
  type.Field("Points", &RewardPointsSetup::Points);
}

void RewardPointsSource::Describe(Type<RewardPointsSource>& type) {
  type.Bases<Component>();
  type.Field("_pointsSetups", &RewardPointsSource::_pointsSetups);
}

const RewardPointsSetup* RewardPointsSource::Find(int rewardCount) const {
  // Only an exact count matches: with setups for 1 and 3, a count of 2 finds nothing. Of two
  // setups with the same Amount the first wins.
  const auto found = std::ranges::find(_pointsSetups, rewardCount, &RewardPointsSetup::Amount);
  return found == _pointsSetups.end() ? nullptr : &*found;
}

std::optional<std::vector<Vec3>> RewardPointsSource::GetPoints(int rewardCount) const {
  const RewardPointsSetup* setup = Find(rewardCount);
  if (!setup) return std::nullopt;
  std::vector<Vec3> points;
  // An unset point still adds an entry, so that positions and scales stay matched by index.
  for (const Ref<Node>& point : setup->Points) points.push_back(point ? point->Position() : GetNode().Position());
  return points;
}

std::optional<std::vector<Vec3>> RewardPointsSource::GetScales(int rewardCount) const {
  const RewardPointsSetup* setup = Find(rewardCount);
  if (!setup) return std::nullopt;
  std::vector<Vec3> scales;
  for (const Ref<Node>& point : setup->Points) scales.push_back(point ? point->LocalScale() : Vec3(1));
  return scales;
}

int RewardPointsSource::GetMaxPoints() const {
  const auto largest = std::ranges::max_element(_pointsSetups, {}, &RewardPointsSetup::Amount);
  // The largest Amount declared, whatever the number of points in that setup; 0 without setups.
  return largest == _pointsSetups.end() ? 0 : largest->Amount;
}

RewardPointsSource::Layout RewardPointsSource::GetLayout(int rewardCount) const {
  if (rewardCount < 1) return {};
  const std::optional<std::vector<Vec3>> points = GetPoints(rewardCount);
  // A setup may list fewer points than its Amount says, and then the grid is used. One with more
  // is returned whole, so a layout can be longer than the count.
  if (!points || std::ssize(*points) < rewardCount) return ComputeLayout(rewardCount);
  // GetScales finds the same setup as GetPoints did, so it has a value here and as many entries.
  return {*points, *GetScales(rewardCount)};
}

RewardPointsSource::Layout RewardPointsSource::ComputeLayout(int rewardCount) const {
  const auto* rect = GetNode().GetComponent<RectTransform>();
  // Without a rect the area is one full row, 960 by 240.
  const Vec2 size = rect ? rect->Size() : Vec2(ComputedRewardSize * ComputedRowLength, ComputedRewardSize);
  // Both divisions round up. Five rewards give (5 + 3) / 4 = 2 rows and (5 + 1) / 2 = 3 columns,
  // so they stand as 3 and 2 rather than 4 and 1. The count must be at least 1, or `rows` would be
  // zero in the next division; GetLayout sees to that.
  const int rows = (rewardCount + ComputedRowLength - 1) / ComputedRowLength;
  const int columns = (rewardCount + rows - 1) / rows;
  const Vec2 cell = size / Vec2(float(columns), float(rows));
  // The tighter side decides, and nothing is enlarged. Five rewards in 960 by 240 get cells of 320
  // by 120, hence a scale of 120 / 240 = 0.5.
  const float scale = std::min(1.f, std::min(cell.x, cell.y) / ComputedRewardSize);
  Layout layout;
  for (int index = 0; index < rewardCount; ++index) {
    const int row = index / columns;
    // The last row may be short; it is centred.
    const int inRow = std::min(columns, rewardCount - row * columns);
    // Offsets are counted from the middle of the row. In that example the second row holds two
    // rewards, at x = -160 and 160, and the rows lie at y = 60 and -60, the first on top.
    const float x = (float(index % columns) - float(inRow - 1) / 2) * cell.x;
    const float y = (float(rows - 1) / 2 - float(row)) * cell.y;
    // The offsets are local to this node, so its own transform carries over to the places.
    layout.Positions.push_back(GetNode().TransformPoint({x, y, 0}));
    layout.Scales.emplace_back(scale);
  }
  return layout;
}

std::shared_ptr<RewardViewSource> RewardViewSource::Load(Assets& assets, const std::string& address) {
  auto source = std::make_shared<RewardViewSource>();
  source->_sprites = FromJson<std::map<BonusType, std::string>>(assets.ReadFile(address + ".json"), JsonMode::Exact);
  return source;
}

std::string RewardViewSource::GetSprite(BonusType type) const {
  // A type that is not in the map is no error; it gives an empty name, which SetIcon ignores.
  const auto found = _sprites.find(type);
  return found == _sprites.end() ? std::string() : found->second;
}

namespace RewardsAnimationHelper {

Task<> Scale(Node& reward, Vec3 toScale, const Curve& curve, float duration) {
  // The outer lambda reads the starting scale when the tween calls it, and the one it returns
  // applies each step. The curve's value is the share of the way: from 0 to 2, a value of 0.5
  // gives 1, and 1.1 overshoots to 2.2.
  return Tweens::Custom(reward, duration,
                        [&reward, toScale, curve] {
                          return [target = Ref<Node>(reward), from = reward.LocalScale(), toScale, curve](float t) {
                            if (Node* node = target.Get())
                              node->SetLocalScale(from + (toScale - from) * curve.Evaluate(t));
                          };
                        })
      .AsTask();
}

Task<> Move(Node& reward, Vec3 toPosition, const Curve& curve, float duration) {
  return Tweens::Custom(reward, duration,
                        [&reward, toPosition, curve] {
                          // The curve is captured by value, because the tween goes on after this
                          // call has returned and the caller's curve may be gone.
                          return [target = Ref<Node>(reward), from = reward.Position(), toPosition, curve](float t) {
                            if (Node* node = target.Get())
                              node->SetPosition(from + (toPosition - from) * curve.Evaluate(t));
                          };
                        })
      .AsTask();
}

Task<> Rotate(Node& reward, Quat toRotation, const Curve& curve, float duration) {
  return Tweens::Custom(reward, duration,
                        [&reward, toRotation, curve] {
                          return
                              [target = Ref<Node>(reward), from = reward.LocalRotation(), toRotation, curve](float t) {
                                // Works on the local rotation, unlike Move, which sets the
                                // position through SetPosition. The node is looked up again at
                                // each step.
                                if (Node* node = target.Get())
                                  node->SetLocalRotation(Lerp(from, toRotation, curve.Evaluate(t)));
                              };
                        })
      .AsTask();
}

}  // namespace RewardsAnimationHelper
}  // namespace Kelvane::Zovavod
