/*
 * Extends the core news entry with a translated text on its viewed marker, refreshed whenever the
 * entry sets its texts.
 */
#include "game/meta/news_feed/custom_news_feed.hpp"

#include "core/localization/localizer.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Zovavod {

void CustomNewsFeedItem::Describe(Type<CustomNewsFeedItem>& type) {
  type.Bases<Core::NewsFeedItem>();
  type.Field("_viewedMarkerText", &CustomNewsFeedItem::_viewedMarkerText);
  type.Field("_viewedMarkerKey", &CustomNewsFeedItem::_viewedMarkerKey);
}

void CustomNewsFeedItem::Init(Core::CommonConfig& config, Core::CommonProfile& profile, Core::ILocalizer& localizer,
                              Core::ProductDef product, std::function<void(const Core::ProductDef&)> onClick,
                              Ref<RectTransform> viewport, Core::NewsFeedStorageHandler& storage) {
  // Stored before the base initialization, so that a SetText call made during it already finds the
  // localizer.
  _localizer = &localizer;
  Core::NewsFeedItem::Init(config, profile, localizer, std::move(product), std::move(onClick), std::move(viewport),
                           storage);
}

void CustomNewsFeedItem::SetText() {
  Core::NewsFeedItem::SetText();
  // The marker's text is optional in the layout; an entry without one keeps only the base's texts.
  if (_viewedMarkerText) _viewedMarkerText->SetText(_localizer->Translate(_viewedMarkerKey));
}

}  // namespace Kelvane::Zovavod
