#include "game/data/launch/launch_source_helper.hpp"

#include "engine/describe/enum_info.hpp"

namespace Kelvane::Zovavod {

void DescribeEnum(Enum<LaunchSource>& values) {
  values.Add(LaunchSource::Icon, "Icon", "icon");
  values.Add(LaunchSource::Notification, "Notification", "notification");
  values.Add(LaunchSource::Other, "Other", "other");
}

void LaunchSourceHelper::SetDeepLinkParam(std::string link) {
  LastDeepLinkParam = std::move(link);
  _deepLinkSet.OnNext();
}

}  // namespace Kelvane::Zovavod
