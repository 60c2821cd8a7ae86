/*
 * Names the screen and artifact types for conversion to text, and formats a campaign's screen as
 * one line.
 */
#include "sdk/model/creatives.hpp"

#include "engine/base/format.hpp"
#include "engine/describe/enum_info.hpp"

namespace Kelvane::Tovrik {

void DescribeEnum(Enum<ScreenType>& values) {
  values.Add(ScreenType::Custom, "Custom");
  values.Add(ScreenType::Image, "Image");
  values.Add(ScreenType::NoUI, "NoUI");
  values.Add(ScreenType::Bundle, "Bundle");
  values.Add(ScreenType::SystemAlert, "SystemAlert");
  values.Add(ScreenType::Playable, "Playable");
  values.Add(ScreenType::NotificationAlert, "NotificationAlert");
}

// LtoInfo's text and the error for an unsupported badge resource take their names from here.
void DescribeEnum(Enum<CreativeResource::ArtifactType>& values) {
  values.Add(CreativeResource::ArtifactType::Image, "Image");
  values.Add(CreativeResource::ArtifactType::Bundle, "Bundle");
}

std::string CampaignScreen::ToString() const {
  // An Image screen with the id "shop" starts as "Type=Image; ScreenId=shop".
  return FormatText("Type={0}; ScreenId={1}; Opacity={2}; BlurBackground={3}", NameOf(Type), ScreenId, Opacity,
                    BlurBackground);
}

}  // namespace Kelvane::Tovrik
