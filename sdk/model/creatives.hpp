#pragma once

#include <optional>
#include <string>

#include "engine/base/math.hpp"
#include "engine/describe/type_fwd.hpp"
#include "sdk/model/attributes.hpp"

namespace Kelvane::Tovrik {

enum class ScreenType { Custom, Image, NoUI, Bundle, SystemAlert, Playable, NotificationAlert };
enum class SplashscreenType { No, Popup, LoaderSplash };
void DescribeEnum(Enum<ScreenType>& values);

struct CreativeResource {
  enum class ArtifactType { Image, Bundle };
  friend void DescribeEnum(Enum<ArtifactType>& values);
  friend bool operator==(const CreativeResource&, const CreativeResource&) = default;

  ArtifactType Type = ArtifactType::Image;
  std::string Url;
};

/// How a campaign's creative is shown.
struct CampaignScreen {
  bool IsFullScreen() const { return Opacity >= 100; }
  std::string ToString() const;

  ScreenType Type = ScreenType::Custom;
  /// The id under which the game has bound the panel or the bonus processor that shows it.
  std::string ScreenId;
  std::optional<AttributeMap> Attributes;
  std::string PortraitUrl;
  std::string LandscapeUrl;
  float ButtonCloseTimeout = 0;
  Kelvane::Color Color;
  /// Of the background, in percent.
  float Opacity = 0;
  bool BlurBackground = false;
};

/// What is shown before an interstitial.
struct InterScreen {
  SplashscreenType Type = SplashscreenType::No;
  double MinTime = 0;
  double MaxTime = 0;
  double ExactTime = 0;
  double Timeout = 0;
  bool IsForced = false;
  std::optional<AttributeMap> Attributes;
};

/// The card of one product.
struct ProductCreative {
  std::string Title;
  std::string Text;
  std::optional<CreativeResource> Resource;
  std::string ActionButton;
  std::string CloseButton;
  std::optional<AttributeMap> Attributes;
};

/// An offer's badge on the game's screens.
struct LtoBadgeCreative {
  friend bool operator==(const LtoBadgeCreative&, const LtoBadgeCreative&) = default;

  std::string Tag;
  std::string Title;
  /// Shown in place of the countdown.
  std::string LabelText;
  std::optional<CreativeResource> Resource;
  std::string Placeholder;
  bool HasTimer = false;
  /// The countdown is shown from so many minutes before the end.
  int LastMinutesTimer = 0;
  std::optional<AttributeMap> Attributes;
};

}  // namespace Kelvane::Tovrik
