/*
 * Builds a bubble of reward icons at a pin point, keeps it within the screen and shows it until a
 * tap. ChestRewardsPopup places the tooltip's root, hands it the rewards and has it built; only
 * then can ShowAndWaitForHideAsync grow it from the zero scale that Awake set. LateUpdate watches
 * for the tap, and HidePanel ends the wait. The config supplies the sizes, templates and sprites,
 * and the tooltip buttons report clicks and hold the pin points.
 */
#include "game/popups/chest_tooltip/chest_rewards_tooltip.hpp"

#include <cmath>

#include "engine/animation/tweens.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/format.hpp"
#include "engine/host/screen.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Kelvane::Zovavod {

namespace {

/// The share of the screen's width that a tooltip keeps from either edge.
constexpr float ScreenMargin = 0.02f;

/// Moves the body sideways, as little as it takes, to stay inside the screen; measured at full size, as the tooltip
/// grows in from nothing. A turned root moves it the other way.
void KeepOnScreen(Node& root, RectTransform& body, bool turned) {
  // The tooltip is normally still at zero scale here, which would give bounds without width and
  // end the function early, so the root is measured at full scale and then put back.
  const Vec3 scale = root.LocalScale();
  root.SetLocalScale(Vec3(1));
  const Rect bounds = body.ScreenBounds();
  root.SetLocalScale(scale);
  const float width = float(Screen::Size().x);
  const float margin = width * ScreenMargin;
  const float onScreen = bounds.Max.x - bounds.Min.x;
  // A body wider than the space between the margins cannot satisfy both edges and stays put: on a
  // screen 1000 wide the margin is 20, so anything over 960 is left alone.
  if (onScreen <= 0 || onScreen > width - 2 * margin) return;
  float shift = 0;
  // After the check above at most one edge can be out. With a margin of 20, a body from 5 to 305
  // gets a shift of 15.
  if (bounds.Min.x < margin) shift = margin - bounds.Min.x;
  if (bounds.Max.x > width - margin) shift = width - margin - bounds.Max.x;
  if (shift == 0) return;
  // Turns screen pixels into the body's own units: if 600 units cover 300 pixels, a shift of 15
  // becomes 30.
  const float local = shift * body.Size().x / onScreen;
  body.SetAnchoredPosition(body.AnchoredPosition() + Vec2(turned ? -local : local, 0));
}

}  // namespace

void DescribeEnum(Enum<ChestRewardsTooltipDirection>& values) {
  values.Add(ChestRewardsTooltipDirection::Upwards, "Upwards");
  values.Add(ChestRewardsTooltipDirection::Downwards, "Downwards");
}

void ChestRewardsTooltipGridSettings::Describe(Type<ChestRewardsTooltipGridSettings>& type) {
  using Self = ChestRewardsTooltipGridSettings;
  type.Field("_cellSize", &Self::CellSize);
  type.Field("_spacing", &Self::Spacing);
  type.Field("_startCorner", &Self::StartCorner);
  type.Field("_startAxis", &Self::StartAxis);
  type.Field("_childAlignment", &Self::ChildAlignment);
  type.Field("_constraint", &Self::Constraint);
}

void ChestRewardsPopupConfig::Describe(Type<ChestRewardsPopupConfig>& type) {
  using Self = ChestRewardsPopupConfig;
  type.Field("_leftRightBorder", &Self::LeftRightBorder);
  type.Field("_upperBorder", &Self::UpperBorder);
  type.Field("_lowerBorder", &Self::LowerBorder);
  type.Field("_iconsVerticalSpacing", &Self::IconsVerticalSpacing);
  type.Field("_iconsHorizontalSpacing", &Self::IconsHorizontalSpacing);
  type.Field("_contentSize", &Self::ContentSize);
  type.Field("_showAnimDuration", &Self::ShowAnimationDuration);
  type.Field("_animationEase", &Self::ShowAnimationEase);
  type.Field("_gridSettings", &Self::GridSettings);
  type.Field("_commonIconTemplate", &Self::CommonIconTemplate);
  type.Field("_coinsIconTemplate", &Self::CoinsIconTemplate);
  type.Field("_rewardIconsMap", &Self::RewardIconsMap);
}

void ChestRewardsPopupConfig::ConfigureTooltipGrid(GridLayout& grid, std::pair<int, int> columnsAndRows) const {
  grid.CellSize = GridSettings.CellSize;
  grid.Spacing = GridSettings.Spacing;
  grid.StartCorner = GridSettings.StartCorner;
  grid.StartAxis = GridSettings.StartAxis;
  grid.Alignment = GridSettings.ChildAlignment;
  grid.Constraint = GridSettings.Constraint;
  grid.ConstraintCount =
      GridSettings.Constraint == GridConstraint::FixedColumnCount ? columnsAndRows.first : columnsAndRows.second;
}

std::string ChestRewardsPopupConfig::MapRewardIcon(BonusType type) const {
  const auto found = RewardIconsMap.find(type);
  return found == RewardIconsMap.end() ? std::string() : found->second;
}

const Template& ChestRewardsPopupConfig::MapRewardTemplate(BonusType type) const {
  return type == BonusType::Coins ? *CoinsIconTemplate : *CommonIconTemplate;
}

void ChestRewardIcon::Describe(Type<ChestRewardIcon>& type) {
  type.Bases<Component>();
  type.Field("_rewardIcon", &ChestRewardIcon::_rewardIcon);
  type.Field("_rewardPlusIcon", &ChestRewardIcon::_rewardPlusIcon);
  type.Field("_rewardAmountText", &ChestRewardIcon::_rewardAmountText);
}

void ChestRewardIcon::SetRewardIcon(const std::string& sprite) {
  // MapRewardIcon gives an empty name for a kind without a picture; the icon then keeps the sprite
  // its template came with.
  if (!sprite.empty()) _rewardIcon->SetSprite(sprite);
}

void ChestRewardIcon::SetPlusIcon(int index, int columns, float spacing, float width) {
  if (!_rewardPlusIcon) return;
  Node& plus = _rewardPlusIcon->GetNode();
  // With three columns, icons 0 and 3 start a row and hide their plus, while 1, 2 and 4 show it.
  // The test for columns above zero also guards the remainder.
  plus.SetActive(columns > 0 && index % columns != 0);
  const Vec3 at = plus.LocalPosition();
  // Half the gap plus half an icon to the left: spacing 70 and width 125 give -97.5. Height and
  // depth stay as the template has them.
  plus.SetLocalPosition({-(spacing * 0.5f + width * 0.5f), at.y, at.z});
}

std::string ChestRewardIcon::AmountText(float amount) {
  // Exactly 1000 is still "x1000". Above it, 1500 gives 15 tenths and "1.5k", 2000 gives "2k", and
  // 1250 falls on a half and becomes "1.2k".
  if (amount > 1000) {
    // Tenths of a thousand, halves to even.
    const int tenths = int(std::nearbyint(amount / 100));
    if (tenths % 10 == 0) return FormatText("{0}k", tenths / 10);
    return FormatText("{0}.{1}k", tenths / 10, tenths % 10);
  }
  return FormatText("x{0}", int(amount));
}

void ChestRewardIcon::SetRewardAmount(float amount) {
  _rewardAmountText->GetNode().SetActive(amount > 0);
  if (amount > 0) _rewardAmountText->SetText(AmountText(amount));
}

std::optional<std::pair<int, int>> TooltipGridShape(int count) {
  if (count <= 0) return std::nullopt;
  // Up to three rewards share one row, four make two by two, and more use three columns. The row
  // count rounds up: 7 rewards give (7 + 2) / 3 = 3 rows.
  const int columns = count < 4 ? count : count == 4 ? 2 : ChestRewardsTooltip::ColumnsMaxAmount;
  return std::pair{columns, (count + columns - 1) / columns};
}

void ChestRewardsTooltip::Describe(Type<ChestRewardsTooltip>& type) {
  type.Bases<Component>();
  type.Field("_root", &ChestRewardsTooltip::_root);
  type.Field("_tooltipBody", &ChestRewardsTooltip::_tooltipBody);
  type.Field("_tooltipContentGrid", &ChestRewardsTooltip::_tooltipContentGrid);
}

// Keeps the tooltip unseen while it is built, and gives the popup's tween its starting size.
void ChestRewardsTooltip::Awake() { Root().SetLocalScale(Vec3(0)); }

void ChestRewardsTooltip::Initialize(Ref<RectTransform> pinPoint, const ChestRewardsPopupConfig& config,
                                     ChestRewardsTooltipDirection direction, std::vector<ChestRewardPair> rewardsList) {
  _pinPoint = pinPoint;
  // Only the address is kept, so the config must stay alive until BuildTooltip has run.
  _config = &config;
  _direction = direction;
  _rewardsList = std::move(rewardsList);
}

// Meant for one call per tooltip, after Initialize: it adds icons without removing earlier ones,
// and shifts the body from wherever it currently stands.
bool ChestRewardsTooltip::BuildTooltip() {
  const auto shape = TooltipGridShape(int(_rewardsList.size()));
  if (!shape || !_config) return false;
  const auto [columns, rows] = *shape;
  const ChestRewardsPopupConfig& config = *_config;
  config.ConfigureTooltipGrid(*_tooltipContentGrid, *shape);
  _tooltipContentGrid->ConstraintCount = columns;

  for (int index = 0; index < int(_rewardsList.size()); ++index) {
    const auto [kind, amount] = _rewardsList[index];
    Node& icon = Instantiate(config.MapRewardTemplate(kind), _tooltipContentGrid->GetNode());
    auto& view = icon.RequireComponent<ChestRewardIcon>();
    view.SetRewardIcon(config.MapRewardIcon(kind));
    view.SetRewardAmount(float(amount));
    view.SetPlusIcon(index, columns, config.IconsHorizontalSpacing, config.ContentSize.x);
  }

  // With the default sizes, three columns and two rows give 100 + 375 + 140 = 615 wide and 250 +
  // 70 + 15 = 335 high. The grid itself lays icons out by GridSettings, so its cell size and
  // spacing must agree with the sizes used here.
  const float width = 2 * config.LeftRightBorder + config.ContentSize.x * float(columns) +
                      config.IconsHorizontalSpacing * float(columns - 1);
  const float height = config.ContentSize.y * float(rows) + config.LowerBorder + config.UpperBorder +
                       config.IconsVerticalSpacing * float(rows - 1);
  Vec2 at = _tooltipBody->AnchoredPosition();
  // A single column, or a tooltip without a pin point, keeps the position the body already has.
  if (columns >= 2 && _pinPoint) {
    // Half the step from one icon to the next, 97.5 with the default sizes. Three columns pinned
    // in the right half may add another half icon, making 160.
    float offset = config.ContentSize.x * 0.5f + config.IconsHorizontalSpacing * 0.5f;
    const Vec2 screen = Vec2(Screen::Size());
    const float pin = _pinPoint->ScreenBounds().Center().x;
    const bool rightHalf = pin > screen.x * 0.5f;
    if (columns == 3 && rightHalf) {
      const Rect body{
          Vec2(std::trunc(at.x), std::trunc(at.y)),
          Vec2(std::trunc(at.x) + std::trunc(2 * config.ContentSize.x + width), std::trunc(at.y) + std::trunc(height))};
      const bool overlaps = body.Min.x < screen.x && body.Max.x > 0 && body.Min.y < screen.y && body.Max.y > 0;
      if (overlaps) offset += config.ContentSize.x * 0.5f;
    }
    float shift = rightHalf ? -offset : offset;
    // A tooltip that opens downwards is turned, so that on screen it still moves towards the middle.
    if (_direction == ChestRewardsTooltipDirection::Downwards) shift = -shift;
    at.x += shift;
  }
  _tooltipBody->SetSize({width, height});
  _tooltipBody->SetAnchoredPosition(at);
  if (_direction == ChestRewardsTooltipDirection::Downwards) {
    Root().SetLocalRotation(glm::angleAxis(glm::pi<float>(), Vec3(0, 0, 1)));
    // Turned back upright, the body must hang from its other edge to stay beyond the tail, below the pin.
    _tooltipBody->GetNode().SetLocalRotation(glm::angleAxis(glm::pi<float>(), Vec3(0, 0, 1)));
    const Vec2 pivot = _tooltipBody->Pivot();
    // Mirrors the pivot's height only: 0 becomes 1, and 0.5 stays as it is.
    _tooltipBody->SetPivot({pivot.x, 1 - pivot.y});
  }
  // Has to come last, because size, position, rotation and pivot all affect the bounds that it
  // measures.
  KeepOnScreen(Root(), *_tooltipBody, _direction == ChestRewardsTooltipDirection::Downwards);
  return true;
}

void ChestRewardsPopup::Describe(Type<ChestRewardsPopup>& type) {
  type.Bases<Component>();
  type.Field("_config", &ChestRewardsPopup::_config);
  type.Field("_tooltip", &ChestRewardsPopup::_tooltip);
  type.Field("_tooltipDirection", &ChestRewardsPopup::_tooltipDirection);
}

bool ChestRewardsPopup::Initialize(Ref<RectTransform> pinPoint, std::vector<ChestRewardPair> rewards) {
  // Placed before building, since the fit to the screen is measured from where the root stands.
  // Without a pin point the root stays where it is.
  if (pinPoint) _tooltip->Root().SetPosition(pinPoint->GetNode().Position());
  _tooltip->Initialize(pinPoint, *_config, _tooltipDirection, std::move(rewards));
  return _tooltip->BuildTooltip();
}

Task<> ChestRewardsPopup::ShowAndWaitForHideAsync() {
  _completionSource.emplace();
  // The final wait goes through this local copy, so it does not read the member again after the
  // coroutine has been suspended.
  const CompletionSource<> hidden = *_completionSource;
  const Tween scaleIn = Tweens::Scale(_tooltip->Root(), 1, _config->ShowAnimationDuration)
                            .SetEase(_config->ShowAnimationEase)
                            .SetUnscaled();
  // A tap during the growth cancels the token through HidePanel, which stops the tween at the size
  // it has reached.
  const Disposable kill = _cancellationTokenSource.Token().Register([scaleIn] { scaleIn.Kill(); });
  co_await NextFrame();
  _listening = true;
  co_await scaleIn.AsTask().UnlessCanceled();
  co_await hidden.GetTask();
}

// Only ends the wait; nothing here takes the tooltip off the screen. It may be called before any
// show, when there is no source yet, and again by later taps, as listening is not switched off;
// TrySetResult allows for the repeats.
void ChestRewardsPopup::HidePanel() {
  if (_completionSource) _completionSource->TrySetResult();
  _cancellationTokenSource.Cancel();
}

void ChestRewardsPopup::LateUpdate() {
  if (_listening && Input::WasPointerPressed() && Input::TouchCount() < 2) HidePanel();
}

void BaseTooltipButton::Describe(Type<BaseTooltipButton>& type) {
  type.Bases<Component>();
  type.Field("_image", &BaseTooltipButton::_image);
  type.Field("_pinPoint", &BaseTooltipButton::_pinPoint);
}

void BaseTooltipButton::Start() {
  // Without a button of its own it is only a place that tooltips point at.
  auto* button = GetNode().GetComponent<Button>();
  if (!button) return;
  Own(button->OnClick().Subscribe([this] {
    // A count of zero passes too, so a click that arrives with no finger on the screen still
    // counts. AcceptsClick lets a subclass refuse it.
    if (Input::TouchCount() <= 1 && AcceptsClick()) _buttonClicked.OnNext(this);
  }));
}

void BaseTooltipButton::SetButtonInteractive(bool isOn) {
  // The switch is on a CanvasGroup, added at first use, so this also works on a node that has no
  // button.
  GetNode().GetOrAddComponent<CanvasGroup>().Interactable = isOn;
}

}  // namespace Kelvane::Zovavod
