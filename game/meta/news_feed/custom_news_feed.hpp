#pragma once

#include <string>

#include "core/creatives/news_feed_panel.hpp"

namespace Kelvane::Zovavod {

/// A news entry of the farm: its unseen mark reads the game's word for it.
class CustomNewsFeedItem final : public Core::NewsFeedItem {
 public:
  static void Describe(Type<CustomNewsFeedItem>& type);

  void Init(Core::CommonConfig& config, Core::CommonProfile& profile, Core::ILocalizer& localizer,
            Core::ProductDef product, std::function<void(const Core::ProductDef&)> onClick, Ref<RectTransform> viewport,
            Core::NewsFeedStorageHandler& storage) override;

 protected:
  void SetText() override;

 private:
  Ref<Text> _viewedMarkerText;
  std::string _viewedMarkerKey = "unread";
  Core::ILocalizer* _localizer = nullptr;
};

/// The farm's news panel.
class CustomNewsFeedPanel final : public Core::NewsFeedPanel {
 public:
  static void Describe(Type<CustomNewsFeedPanel>& type) { type.Bases<Core::NewsFeedPanel>(); }
};

}  // namespace Kelvane::Zovavod
